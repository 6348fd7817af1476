#pragma once

#include "core/cards/CardMask.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// A slow evaluator written straight from the rules, used as the oracle for the fast one.
// The code of a five-card hand is the category (0 high card ... 8 straight flush) followed by the
// ranks that decide ties, in the order they decide them, packed into base-16 digits.
namespace reference {

inline uint32_t FiveCardCode(const int* pCards)
{
    // Group the ranks by count, larger groups first, higher ranks first within a count.
    std::array<int, kRankCount> anCounts{};
    bool bFlush = true;
    for (int n = 0; n < 5; ++n) {
        ++anCounts[CardRank(pCards[n])];
        if (CardSuit(pCards[n]) != CardSuit(pCards[0]))
            bFlush = false;
    }
    std::vector<std::pair<int, int>> groups; // (count, rank)
    for (int r = 0; r < kRankCount; ++r) {
        if (anCounts[r] > 0)
            groups.push_back({anCounts[r], r});
    }
    std::sort(groups.rbegin(), groups.rend());

    bool bStraight = false;
    int nStraightTop = -1;
    if (groups.size() == 5) {
        if (groups[0].second - groups[4].second == 4) {
            bStraight = true;
            nStraightTop = groups[0].second;
        } else if (groups[0].second == kRankAce && groups[1].second == 3) { // A-5-4-3-2
            bStraight = true;
            nStraightTop = 3;
        }
    }

    int nCategory;
    if (bStraight && bFlush)
        nCategory = 8;
    else if (groups[0].first == 4)
        nCategory = 7;
    else if (groups[0].first == 3 && groups[1].first == 2)
        nCategory = 6;
    else if (bFlush)
        nCategory = 5;
    else if (bStraight)
        nCategory = 4;
    else if (groups[0].first == 3)
        nCategory = 3;
    else if (groups[0].first == 2 && groups[1].first == 2)
        nCategory = 2;
    else if (groups[0].first == 2)
        nCategory = 1;
    else
        nCategory = 0;

    uint32_t nCode = static_cast<uint32_t>(nCategory);
    if (bStraight) {
        nCode = nCode * 16 + static_cast<uint32_t>(nStraightTop);
        for (int n = 1; n < 5; ++n)
            nCode *= 16;
        return nCode;
    }
    for (int n = 0; n < 5; ++n)
        nCode =
            nCode * 16 + (n < static_cast<int>(groups.size()) ? static_cast<uint32_t>(groups[n].second) : 0);
    return nCode;
}

// Best five-card code among all five-card subsets of 5 to 7 cards.
inline uint32_t BestCode(const int* pCards, int nCards)
{
    uint32_t nBest = 0;
    int aPick[5];
    for (int a = 0; a < nCards; ++a)
        for (int b = a + 1; b < nCards; ++b)
            for (int c = b + 1; c < nCards; ++c)
                for (int d = c + 1; d < nCards; ++d)
                    for (int e = d + 1; e < nCards; ++e) {
                        aPick[0] = pCards[a], aPick[1] = pCards[b], aPick[2] = pCards[c];
                        aPick[3] = pCards[d], aPick[4] = pCards[e];
                        nBest = std::max(nBest, FiveCardCode(aPick));
                    }
    return nBest;
}

inline int CategoryOfCode(uint32_t nCode)
{
    return static_cast<int>(nCode >> 20);
}

} // namespace reference
