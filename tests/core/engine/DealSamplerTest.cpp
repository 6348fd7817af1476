#include "core/engine/DealSampler.h"

#include "core/cards/HandEvaluator.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Fixed test sequence (SplitMix64 from a test seed).
struct TestSequence
{
    SplitMix64 mix{2024};
    uint64_t Next64() { return mix.Next(); }
    uint32_t Next32() { return static_cast<uint32_t>(mix.Next() >> 32); }
};

} // namespace

TEST(DealSamplerTest, BothDealsGiveEverySetOfFreeCardsTheSameChance)
{
    // A deck of seven live cards, two of them held by hands: three board cards out of the five free ones
    // form C(5, 3) = 10 sets, each expected 10,000 times in 100,000 deals. The chi-square statistic has 9
    // degrees of freedom; 34 is beyond its 99.99th percentile.
    const CardMask live{0x7Full << 16}; // deuce to eight of one suit
    const CardMask hands{(1ull << 17) | (1ull << 20)};
    const SamplerDeck deck(~live);
    ASSERT_EQ(deck.nCount, 7u);
    const RankDraws draws(3, 5);
    for (bool bByRank : {false, true}) {
        if (bByRank && !HasFastBitDeposit())
            continue;
        SCOPED_TRACE(bByRank ? "by rank" : "redrawn");
        TestSequence sequence;
        std::map<uint64_t, int> counts;
        for (int n = 0; n < 100000; ++n) {
            CardMask used = hands;
            CardMask cards;
            HandKey nKey = 0;
            if (bByRank)
                deck.DealByRank(draws, used, cards, nKey, sequence.Next64());
            else
                deck.Deal(3, used, cards, nKey, [&] { return sequence.Next32(); });
            ASSERT_EQ(CountMaskCards(cards), 3);
            ASSERT_FALSE(cards.Overlaps(hands));
            ASSERT_EQ((cards & live), cards);
            ASSERT_EQ(used, hands | cards);
            ASSERT_EQ(nKey, MaskKey(cards));
            ++counts[cards.nBits];
        }
        ASSERT_EQ(counts.size(), 10u);
        double dChiSquare = 0.0;
        for (const auto& [nBits, nCount] : counts)
            dChiSquare += (nCount - 10000.0) * (nCount - 10000.0) / 10000.0;
        EXPECT_LT(dChiSquare, 34.0);
    }
}

TEST(DealSamplerTest, DealByRankCompletesAFullBoardFromTheFreeCards)
{
    if (!HasFastBitDeposit())
        GTEST_SKIP() << "no fast bit deposit on this processor";
    // Three hands and a flop known: two cards come from the 43 left, and over many deals every one of
    // them turns up (each with chance 2 / 43, about 4,650 times in 100,000 deals).
    const CardMask flop{(1ull << 0) | (1ull << 17) | (1ull << 34)};
    const CardMask hands{(1ull << 5) | (1ull << 6) | (1ull << 21) | (1ull << 22) | (1ull << 40) |
                         (1ull << 50)};
    const SamplerDeck deck(flop);
    const RankDraws draws(2, 52 - 3 - 6);
    TestSequence sequence;
    int anSeen[64] = {};
    for (int n = 0; n < 100000; ++n) {
        CardMask used = hands;
        CardMask cards = flop;
        HandKey nKey = MaskKey(flop);
        deck.DealByRank(draws, used, cards, nKey, sequence.Next64());
        ASSERT_EQ(CountMaskCards(cards), 5);
        ASSERT_EQ(nKey, MaskKey(cards));
        const uint64_t nDealt = cards.nBits & ~flop.nBits;
        for (int b = 0; b < 64; ++b)
            anSeen[b] += (nDealt >> b) & 1;
    }
    for (int b = 0; b < 64; ++b) {
        SCOPED_TRACE(b);
        const bool bFree = (kFullDeckMask.nBits >> b & 1) && !((flop | hands).nBits >> b & 1);
        if (bFree)
            EXPECT_NEAR(anSeen[b], 100000.0 * 2 / 43, 400.0);
        else
            EXPECT_EQ(anSeen[b], 0);
    }
}
