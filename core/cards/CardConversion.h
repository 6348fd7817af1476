#pragma once

#include "core/cards/CardMask.h"
#include "core/cards/RangeEncoding.h"

// Every conversion between the card encodings:
// - range-model card (rank index 0 = A ... 12 = 2, suit index d h s c; RangeEncoding.h),
// - range card code rank x 4 + suit (0 = Ad ... 51 = 2c; RangeCardIndex),
// - engine card rank + 13 x suit (rank 0 = deuce, suits h d c s; CardMask.h),
// - CardMask bits (CardMaskOf).
// Out-of-range input gives -1, false or the empty mask, never an index outside the tables.

// The range-model suit order d h s c and the engine's h d c s differ by swapping neighbours (d <-> h,
// s <-> c), so one map serves both ways.
constexpr int SwapSuitOrder(int nSuit)
{
    return nSuit ^ 1;
}

// The engine card of a range-model card; -1 when the rank or suit is out of range.
constexpr int RangeCardToEngineCard(int nRank, int nSuit)
{
    if (!IsRankIndex(nRank) || !IsSuitIndex(nSuit))
        return -1;
    return MakeCard(kRankCount - 1 - nRank, SwapSuitOrder(nSuit));
}

// The range-model rank and suit of an engine card; false (both left as they were) when the card is not
// 0-51.
constexpr bool EngineCardToRangeCard(int nCard, int& nRank, int& nSuit)
{
    if (nCard < 0 || nCard >= kCardCount)
        return false;
    nRank = kRankCount - 1 - CardRank(nCard);
    nSuit = SwapSuitOrder(CardSuit(nCard));
    return true;
}

// The engine card of a range card code (rank x 4 + suit); -1 when the code is not 0-51.
constexpr int RangeCardCodeToEngineCard(int nCode)
{
    if (nCode < 0 || nCode >= kCardCount)
        return -1;
    return RangeCardToEngineCard(nCode / kSuitCount, nCode % kSuitCount);
}

// The mask of one range-model card; empty when the rank or suit is out of range.
constexpr CardMask RangeCardMask(int nRank, int nSuit)
{
    const int nCard = RangeCardToEngineCard(nRank, nSuit);
    return nCard < 0 ? CardMask{} : CardMaskOf(nCard);
}

// The mask of two range-model cards (a hand; one card when both are the same).
constexpr CardMask RangeHandMask(int r1, int s1, int r2, int s2)
{
    return RangeCardMask(r1, s1) | RangeCardMask(r2, s2);
}
