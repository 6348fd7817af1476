/*
 * Reads the equity engine's card texts into card numbers and masks, and splits board from dead
 * cards. Single cards go through ParseCardString, which adds a strict length check to TextToCard.
 */
#include "core/cards/EngineCards.h"

#include "common/CardText.h"
#include "common/StartupTables.h"
#include "core/cards/Deck.h"

int ParseCardString(std::string_view strText, int& nCard)
{
    if (strText.size() != 2)
        return -1;
    return TextToCard(strText, nCard) ? 2 : 0;
}

int ParseCardString(const char* pszText, int& nCard)
{
    // A string_view must not be built from a null pointer.
    if (pszText == nullptr)
        return -1;
    return ParseCardString(std::string_view(pszText), nCard);
}

int CardsTextToMask(const std::string& strText, CardMask& mask)
{
    mask = CardMask{};
    std::string strCards;
    for (char c : strText) {
        if (c != ' ' && c != ',')
            strCards += c;
    }
    int nCount = 0;
    // "Ah, Kd 7" is first packed to "AhKd7"; the loop takes two pieces and the lone "7" is
    // dropped.
    for (size_t n = 0; n + 1 < strCards.size(); n += 2) {
        if (strCards[n] == '?')
            continue;
        int nCard = -1;
        if (ParseCardString(std::string_view(strCards).substr(n, 2), nCard) != 2)
            continue;
        mask |= CardMaskOf(nCard);
        ++nCount;
    }
    return nCount;
}

void SplitBoardAndDeadCards(const std::string& strText, std::string& strBoard, std::string& strDead)
{
    const size_t nBar = strText.find('|');
    if (nBar == std::string::npos) {
        strBoard = strText;
        strDead.clear();
        return;
    }
    strBoard = strText.substr(0, nBar);
    strDead = strText.substr(nBar + 1);
}

int CardNameToIndex(std::string_view strText)
{
    for (int n = 0; n < kCardCount; ++n) {
        // The result is shifted by one to keep 0 free for no match.
        if (g_aCardNames[n] == strText)
            return n + 1;
    }
    return 0;
}
