/*
 * Turns card text into a mask and separates board text from dead-card text at the first bar.
 */
#pragma once
// TEMPORARY stand-in until the card layer's text functions land. Not for commit.
#include "core/cards/CardMask.h"
#include "core/cards/Deck.h"
#include <string>
inline int CardsTextToMask(const std::string& strText, CardMask& mask)
{
    mask = CardMask{};
    std::string s;
    for (char c : strText)
        if (c != ' ' && c != ',')
            s += c;
    int n = 0;
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
        if (s[i] == '?')
            continue;
        int c;
        if (TextToCard(s.substr(i, 2), c)) {
            mask |= CardMaskOf(c);
            ++n;
        }
    }
    // Counts cards read, not distinct ones: "AhAh" gives 2 with one card in the mask, which is how
    // RunEquityWorkers notices a repeated board card.
    return n;
}
inline void SplitBoardAndDeadCards(const std::string& strText, std::string& strBoard, std::string& strDead)
{
    const size_t n = strText.find('|');
    if (n == std::string::npos) {
        strBoard = strText;
        strDead.clear();
    } else {
        strBoard = strText.substr(0, n);
        strDead = strText.substr(n + 1);
    }
}
