/*
 * Tests drawing a street card, a flop, a hand and a random range from a replaceable source of
 * numbers. Fixed sequences make a draw predictable down to the card, while the C generator is used
 * where just the rules matter: dealt cards must be free and different. Known cards are passed in
 * as a list, and a draw that hits one is repeated. Too few free cards or an empty list of filtered
 * flops come back as result codes. Ranks count down from 0 for the ace, and suits 0 to 3 are d, h,
 * s and c.
 */
#include "app/model/RandomCards.h"

#include "core/range/HandRangeBase.h"
#include "core/range/PredefinedHandRanges.h"
#include "platform/base/Folders.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A fixed sequence of "rand()" values, repeated.
RandomSource Sequence(std::vector<int> aValues)
{
    // The position lives behind a shared pointer, so copies of the returned function go on through
    // one common sequence instead of starting again. aValues must not be empty, because the
    // position is taken modulo its size.
    auto pIndex = std::make_shared<size_t>(0);
    return [aValues, pIndex] { return aValues[(*pIndex)++ % aValues.size()]; };
}

// Lists the cards numbered nFree to 51 as known, where card i has rank i / 4 and suit i % 4. The
// free ones are therefore the lowest numbers: 3 leaves Ad, Ah and As, and 52 gives an empty list.
std::vector<RangeCard> AllCardsBut(int nFree)
{
    std::vector<RangeCard> aCards;
    for (int i = nFree; i < 52; ++i)
        aCards.push_back(RangeCard{i / 4, i % 4});
    return aCards;
}

bool Contains(const std::vector<RangeCard>& aCards, const RangeCard& card)
{
    for (const RangeCard& other : aCards)
        if (other.m_nRank == card.m_nRank && other.m_nSuit == card.m_nSuit)
            return true;
    return false;
}

TEST(RandomCardsTest, CardIsRankThenSuitFromTheGenerator)
{
    // 27 mod 13 = 1 (K), 6 mod 4 = 2 (s).
    RandomSource random = Sequence({27, 6});
    RangeCard card;
    ASSERT_EQ(DrawRandomStreetCard({}, random, card), RANDOM_CARDS_OK);
    EXPECT_EQ(GetCardsText(&card, 1), "Ks");
}

TEST(RandomCardsTest, KnownCardsAreDrawnAgain)
{
    // First Ks (known), then Ad.
    RandomSource random = Sequence({1, 2, 0, 0});
    RangeCard card;
    ASSERT_EQ(DrawRandomStreetCard({RangeCard{1, 2}}, random, card), RANDOM_CARDS_OK);
    EXPECT_EQ(GetCardsText(&card, 1), "Ad");
}

// One free card is enough for a street card, two for a hand and three for a flop. The shortage has
// to be found before drawing, since repeating a draw until it hits a free card would not end when
// none is left.
TEST(RandomCardsTest, TooManyKnownCardsGiveTheMessageCase)
{
    struct Case
    {
        int nFree;
        RandomCardsResult street;
        RandomCardsResult flop;
        RandomCardsResult hand;
    };
    const Case aCases[] = {
        {0, RANDOM_CARDS_TOO_MANY_KNOWN, RANDOM_CARDS_TOO_MANY_KNOWN, RANDOM_CARDS_TOO_MANY_KNOWN},
        {1, RANDOM_CARDS_OK, RANDOM_CARDS_TOO_MANY_KNOWN, RANDOM_CARDS_TOO_MANY_KNOWN},
        {2, RANDOM_CARDS_OK, RANDOM_CARDS_TOO_MANY_KNOWN, RANDOM_CARDS_OK}, // 50 known: no flop
        {3, RANDOM_CARDS_OK, RANDOM_CARDS_OK, RANDOM_CARDS_OK},             // 49 known: a flop
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nFree);
        const std::vector<RangeCard> aKnown = AllCardsBut(c.nFree);
        RandomSource random = GetCRandomSource();
        RangeCard card, card2;
        RandomFlop flop;
        EXPECT_EQ(DrawRandomStreetCard(aKnown, random, card), c.street);
        EXPECT_EQ(DrawRandomFlop(aKnown, nullptr, random, flop), c.flop);
        EXPECT_EQ(DrawRandomHand(aKnown, random, card, card2), c.hand);
    }
}

TEST(RandomCardsTest, DuplicatesAmongTheKnownCardsCountOnce)
{
    std::vector<RangeCard> aKnown = AllCardsBut(3);
    aKnown.push_back(aKnown.front()); // 50 entries, 49 cards
    // Subtracting the list's length would give 52 - 50 = 2 and wrongly refuse a flop.
    EXPECT_EQ(CountFreeCards(aKnown), 3);
}

TEST(RandomCardsTest, DealtCardsAreFreeAndDifferent)
{
    // A fixed seed makes the draws repeatable from run to run.
    std::srand(7);
    RandomSource random = GetCRandomSource();
    for (int nFree : {3, 5, 52}) {
        SCOPED_TRACE(nFree);
        const std::vector<RangeCard> aKnown = AllCardsBut(nFree);
        for (int i = 0; i < 50; ++i) {
            RandomFlop flop;
            ASSERT_EQ(DrawRandomFlop(aKnown, nullptr, random, flop), RANDOM_CARDS_OK);
            std::set<int> cards;
            for (const RangeCard& card : flop) {
                EXPECT_FALSE(Contains(aKnown, card));
                // Turns the card back into its number from 0 to 51, so a repeated card leaves the
                // set smaller than three.
                cards.insert(card.m_nRank * 4 + card.m_nSuit);
            }
            EXPECT_EQ(cards.size(), 3u);
            RangeCard card1, card2;
            // The hand is drawn against the same known cards, not against the flop just dealt, so
            // the two may overlap. With three free cards they must.
            ASSERT_EQ(DrawRandomHand(aKnown, random, card1, card2), RANDOM_CARDS_OK);
            EXPECT_FALSE(Contains(aKnown, card1));
            EXPECT_FALSE(Contains(aKnown, card2));
            EXPECT_FALSE(card1.m_nRank == card2.m_nRank && card1.m_nSuit == card2.m_nSuit);
        }
    }
}

// A single number picks the flop from the list. A null list means no filter, as in the tests
// above, while an empty one means that the filter let nothing through and has its own result.
TEST(RandomCardsTest, FilteredFlopsPickByIndexOrReportAnEmptyList)
{
    const std::vector<RandomFlop> aFlops = {
        {RangeCard{0, 0}, RangeCard{1, 1}, RangeCard{2, 2}},
        {RangeCard{3, 3}, RangeCard{4, 0}, RangeCard{5, 1}},
    };
    RandomSource random = Sequence({5}); // 5 mod 2 = 1
    RandomFlop flop;
    ASSERT_EQ(DrawRandomFlop({}, &aFlops, random, flop), RANDOM_CARDS_OK);
    EXPECT_EQ(GetCardsText(flop.data(), 3), "JcTd9h");
    const std::vector<RandomFlop> aNone;
    EXPECT_EQ(DrawRandomFlop({}, &aNone, random, flop), RANDOM_CARDS_NO_FILTERED_FLOP);
}

TEST(RandomCardsTest, RandomRangeSpansTheDrawnPercentagesOfRankingTwo)
{
    // Set before rankings is constructed, so that the rankings come from the source data.
    SetProgramFolderOverride(BRANTEL_SOURCE_DATA);
    CPredefinedHandRanges rankings;
    ASSERT_GT(rankings.GetCount(), 2);
    // a = 59 mod 100 + 1 = 60, b = 9 mod 100 + 1 = 10: swapped to 10 % - 60 %.
    RandomSource random = Sequence({59, 9});
    // Besides returning the text, the call leaves its ranking and its marked classes in rankings,
    // and the checks below read them from there.
    const std::string strText = BuildRandomRangeText(rankings, random);
    SetProgramFolderOverride("");
    EXPECT_EQ(rankings.GetCurrentRanking(), 2);
    ASSERT_FALSE(strText.empty());
    // The marked classes are exactly those placed from 10 % to 60 % of ranking 2.
    int nMarked = 0;
    for (int nGrid = 0; nGrid < kClassCount; ++nGrid) {
        const double dPosition = rankings.GetClassPosition(2, nGrid);
        SCOPED_TRACE(nGrid);
        EXPECT_EQ(rankings.IsClassSelected(nGrid), dPosition >= 10.0 && dPosition <= 60.0);
        nMarked += rankings.IsClassSelected(nGrid) ? 1 : 0;
    }
    // Guards against a loop that agrees because nothing was marked and no position fell between
    // the bounds.
    EXPECT_GT(nMarked, 20);
    CHandRangeBase range;
    EXPECT_TRUE(range.IsValidText(strText, kNoRankings));
}

} // namespace
