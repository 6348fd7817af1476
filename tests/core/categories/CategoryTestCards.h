#pragma once

#include "common/CardText.h"
#include "core/categories/HandCategoryInfo.h"
#include "core/categories/HandClassifier.h"

#include <string>
#include <string_view>

// Hands and boards written as card texts ("AhKd", "Kh7c2d") for the classifier tests.
namespace categorytest {

struct CardPair
{
    int m_nRank = -1;
    int m_nSuit = -1;
};

inline CardPair ReadCard(std::string_view text)
{
    CardPair card;
    ParseCardText(text, card.m_nRank, card.m_nSuit);
    return card;
}

// Classifies the four-character hand on a board of up to five cards written together.
inline HandCategoryInfo Classify(std::string_view hand, std::string_view board)
{
    CardPair b[5];
    for (size_t i = 0; i < 5 && 2 * i + 2 <= board.size(); ++i)
        b[i] = ReadCard(board.substr(2 * i, 2));
    const CardPair h1 = ReadCard(hand.substr(0, 2));
    const CardPair h2 = ReadCard(hand.substr(2, 2));
    HandCategoryInfo info;
    ClassifyHand(h1.m_nRank, h1.m_nSuit, h2.m_nRank, h2.m_nSuit, b[0].m_nRank, b[0].m_nSuit, b[1].m_nRank,
                 b[1].m_nSuit, b[2].m_nRank, b[2].m_nSuit, b[3].m_nRank, b[3].m_nSuit, b[4].m_nRank,
                 b[4].m_nSuit, info);
    return info;
}

} // namespace categorytest
