/*
 * Checks the card numbers, their texts and mask bits, and the enumeration of card sets built on
 * them. Card numbers and mask bits order the suits differently, so the first test pins both for
 * the same cards. The enumeration tests pass a callback that receives each dealt set, and
 * optionally its key, and that can end the run by returning false. Dead cards are given as a mask
 * and must not turn up in a dealt set.
 */
#include "core/cards/Deck.h"

#include "core/cards/CardEnumeration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CDeckTest, CardNumbersFollowRankPlusThirteenTimesSuit)
{
    struct Case
    {
        const char* pszText;
        int nCard;
        uint64_t nBit; // bit of the card in the 64-bit mask
    };
    // Two cards per suit fix both where the suit starts and that ranks rise with the bits. Tc has
    // rank 8 and suit 2: number 8 + 13 x 2 = 34, bit 48 + 8 = 56.
    const Case aCases[] = {
        {"2h", 0, 16},  // hearts: word 0, bits 16-28
        {"Ah", 12, 28}, //
        {"2d", 13, 0},  // diamonds: word 0, bits 0-12
        {"Ad", 25, 12}, //
        {"2c", 26, 48}, // clubs: word 1, bits 16-28
        {"Tc", 34, 56}, //
        {"2s", 39, 32}, // spades: word 1, bits 0-12
        {"As", 51, 44}, //
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText);
        int nCard = -1;
        ASSERT_TRUE(TextToCard(c.pszText, nCard));
        EXPECT_EQ(nCard, c.nCard);
        EXPECT_EQ(CardToText(c.nCard), c.pszText);
        EXPECT_EQ(g_aCardMasks[c.nCard].nBits, 1ull << c.nBit);
    }
}

TEST(CDeckTest, TextToCardIgnoresCaseAndRejectsUnknownLetters)
{
    int nCard = -1;
    EXPECT_TRUE(TextToCard("aH", nCard));
    EXPECT_EQ(nCard, 12);
    EXPECT_TRUE(TextToCard("tS", nCard));
    EXPECT_EQ(nCard, 47);
    // 99 is no card number; it must survive all four refused texts.
    nCard = 99;
    EXPECT_FALSE(TextToCard("Xh", nCard));
    EXPECT_FALSE(TextToCard("Ax", nCard));
    EXPECT_FALSE(TextToCard("1h", nCard));
    EXPECT_FALSE(TextToCard("A", nCard));
    EXPECT_EQ(nCard, 99);
    EXPECT_EQ(CardToText(52), "");
    EXPECT_EQ(CardToText(-1), "");
}

TEST(CDeckTest, MasksCountAndListTheirCards)
{
    // The 52 single-card masks are distinct single bits that cover exactly the full deck.
    CardMask all;
    for (int n = 0; n < kCardCount; ++n) {
        EXPECT_EQ(CountMaskCards(g_aCardMasks[n]), 1);
        // The overlap has to be tested before the card is added, since afterwards each card would
        // overlap itself.
        EXPECT_FALSE(all.Overlaps(g_aCardMasks[n]));
        all |= g_aCardMasks[n];
    }
    EXPECT_EQ(all, kFullDeckMask);
    EXPECT_EQ(CountMaskCards(all), 52);

    // The cards are Ah (12), Kc (37), 2d (13) and As (51). Kc is bit 48 + 11 = 59 of the whole
    // mask, which is bit 27 of word 1.
    const CardMask mask = CardMaskOf(12) | CardMaskOf(11 + 26) | CardMaskOf(0 + 13) | CardMaskOf(51);
    EXPECT_EQ(CountMaskCards(mask), 4);
    EXPECT_EQ(mask.Word0(), (1u << 28) | 1u);
    EXPECT_EQ(mask.Word1(), (1u << 12) | (1u << 27));
    // Highest card number first: spades, clubs, diamonds, hearts.
    EXPECT_EQ(MaskToText(mask), "As Kc 2d Ah");
    EXPECT_EQ(MaskToText(CardMask{}), "");
    // The ranks of a suit come shifted down to bit 0: the ace of hearts is bit 28 in the mask but
    // bit 12 here.
    EXPECT_EQ(mask.SuitRanks(kSuitHearts), 1u << 12);
    // The complement stays within the 52 card bits; the unused bits between the suits remain
    // clear.
    EXPECT_EQ((~mask).nBits, kFullDeckMask.nBits & ~mask.nBits);
}

TEST(CCardEnumerationTest, VisitsSetsFromTheHighestCardDown)
{
    // Dead: As (51) and Ks (50). The first sets are {Qs, Js}, {Qs, Ts}, ...; the last is {3h, 2h}.
    const CardMask dead = CardMaskOf(51) | CardMaskOf(50);
    std::vector<std::vector<int>> sets;
    // A callback that returns nothing cannot stop the run, so the result is true.
    EXPECT_TRUE(EnumerateCardSets(2, dead, [&](CardMask dealt) {
        int anCards[kCardCount];
        const int n = MaskToCards(dealt, anCards);
        sets.emplace_back(anCards, anCards + n);
    }));
    ASSERT_EQ(sets.size(), 1225u); // C(50, 2)
    EXPECT_EQ(sets[0], (std::vector<int>{49, 48}));
    EXPECT_EQ(sets[1], (std::vector<int>{49, 47}));
    // Card 49 pairs with each of 48 to 0, which makes 49 sets at indexes 0 to 48; index 49 then
    // starts with card 48.
    EXPECT_EQ(sets[48], (std::vector<int>{49, 0}));
    EXPECT_EQ(sets[49], (std::vector<int>{48, 47}));
    EXPECT_EQ(sets.back(), (std::vector<int>{1, 0}));
}

TEST(CCardEnumerationTest, CountsKeysAndStops)
{
    struct Case
    {
        int nCards;
        int nDead;
        long long nExpected;
    };
    const Case aCases[] = {
        {0, 0, 1},      // one empty set
        {1, 3, 49},     //
        {3, 4, 17296},  // C(48, 3)
        {5, 9, 962598}, // C(43, 5)
        {9, 45, 0},     // fewer live cards than wanted
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nCards);
        CardMask dead;
        // Spreads the dead cards over the deck without repeats, as the step 52 / (nDead + 1) is
        // above 1 for each case. Four dead cards are 0, 10, 20 and 31.
        for (int n = 0; n < c.nDead; ++n)
            dead |= CardMaskOf(n * 52 / (c.nDead + 1));
        long long nCount = 0;
        bool bKeysMatch = true;
        // The key handed to the callback must equal the one computed afresh from the mask. The
        // results are gathered in one flag, so a run of 962,598 sets ends in a single expectation.
        EXPECT_TRUE(EnumerateCardSets(c.nCards, dead, [&](CardMask dealt, HandKey nKey) {
            ++nCount;
            bKeysMatch = bKeysMatch && nKey == MaskKey(dealt) && !dealt.Overlaps(dead) &&
                         CountMaskCards(dealt) == c.nCards;
        }));
        EXPECT_EQ(nCount, c.nExpected);
        EXPECT_TRUE(bKeysMatch);
    }

    int nSeen = 0;
    // The tenth call returns 10 < 10, which is false: the enumeration ends there and reports false
    // itself.
    EXPECT_FALSE(EnumerateCardSets(3, CardMask{}, [&](CardMask) { return ++nSeen < 10; }));
    EXPECT_EQ(nSeen, 10);
}

TEST(CCardEnumerationTest, RejectsCountsOutsideZeroToNine)
{
    for (int nCards : {-1, 10}) {
        // Capturing has to start before the call, and reading the captured text ends it, so each
        // round starts its own capture.
        testing::internal::CaptureStderr();
        int nSeen = 0;
        EXPECT_FALSE(EnumerateCardSets(nCards, CardMask{}, [&](CardMask) { ++nSeen; }));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "ENUMERATE_N_CARDS: n-cards must be in range 0..9\n");
        EXPECT_EQ(nSeen, 0);
    }
}

} // namespace
