/*
 * Deals training questions of two hero cards and five board cards and checks which cards may come
 * up. BuildHeroCombos turns a range text into weighted combinations; CTrainerDealer::Deal draws
 * from them, honours locked slots and an optional flop filter, and writes the result into a
 * TrainerDeal. That deal is input as well as output: locked slots are read from it, so it must
 * hold a valid question before anything is locked. When Deal returns false the cards stay as they
 * were.
 */
#include "trainers/model/TrainerDealer.h"

#include "tests/core/range/PairRankings.h"
#include "tests/support/DefaultDecimals.h"
#include "trainers/model/TrainerFlopSets.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Nothing here checks that the text was a card, so pass only valid ones such as "Ah".
RangeCard Card(const char* pszText)
{
    RangeCard card;
    ParseCardText(pszText, card.m_nRank, card.m_nSuit);
    return card;
}

std::string Text(const RangeCard& card)
{
    return RankIndexToText(card.m_nRank) + SuitIndexToText(card.m_nSuit);
}

// The slot order shows in the text: the same two cards swapped give "KdAh" instead of "AhKd", and
// the locking test relies on that.
std::string HeroText(const TrainerDeal& deal)
{
    return Text(deal.m_aCards[TRAINER_HERO1]) + Text(deal.m_aCards[TRAINER_HERO2]);
}

void ExpectSevenDifferentCards(const TrainerDeal& deal)
{
    // A set drops repeats, so seven entries mean seven different cards. The ranges are checked
    // first, as the text functions get these numbers as indexes.
    std::set<std::string> cards;
    for (const RangeCard& card : deal.m_aCards) {
        EXPECT_TRUE(card.m_nRank >= 0 && card.m_nRank < 13 && card.m_nSuit >= 0 && card.m_nSuit < 4);
        cards.insert(Text(card));
    }
    EXPECT_EQ(cards.size(), 7u);
}

const bool s_abNoLocks[TRAINER_SLOTS] = {};

// The hero's percentage tokens select the classes of the ranking choice the trainer hands in: "1%" is QQ+
// in ranking 0 of the pair rankings (3 pairs x 6 combinations), "50:1%/2" is 44, 33 and 22 at 50.
TEST(TrainerDealerTest, HeroCombosReadPercentagesWithTheRankingChoice)
{
    EXPECT_EQ(BuildHeroCombos("1%", "random", kDefaultDecimals, PairRankingChoice()).size(), 18u);
    const std::vector<TrainerHeroCombo> combos =
        BuildHeroCombos("50:1%/2", "random", kDefaultDecimals, PairRankingChoice());
    ASSERT_EQ(combos.size(), 18u);
    EXPECT_EQ(combos.front().m_dWeight, 50.0);
    EXPECT_TRUE(BuildHeroCombos("1%", "random", kDefaultDecimals, kNoRankings).empty());
}

TEST(TrainerDealerTest, HeroCombosCarryTheirWeights)
{
    struct Case
    {
        const char* pszRange;
        size_t nCombos;
        double dFirstWeight;
        double dLastWeight;
    };
    // AA and KK have 6 combinations each and keep the order of the range text, so the first weight
    // belongs to AA and the last to KK. "random" is every pair of cards, 52 x 51 / 2 = 1326. Empty
    // and unreadable ranges give an empty list, and their weights here are not looked at.
    const Case aCases[] = {
        {"AhKd", 1, 100, 100},      {"AA", 6, 100, 100}, {"AA,50:KK", 12, 100, 50},
        {"random", 1326, 100, 100}, {"", 0, 0, 0},       {"no range", 0, 0, 0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszRange);
        const std::vector<TrainerHeroCombo> combos =
            BuildHeroCombos(c.pszRange, "random", kDefaultDecimals, kNoRankings);
        ASSERT_EQ(combos.size(), c.nCombos);
        if (combos.empty())
            continue;
        EXPECT_EQ(combos.front().m_dWeight, c.dFirstWeight);
        EXPECT_EQ(combos.back().m_dWeight, c.dLastWeight);
        for (const TrainerHeroCombo& combo : combos)
            EXPECT_FALSE(combo.m_card1 == combo.m_card2);
    }
}

TEST(TrainerDealerTest, OneCombinationIsAlwaysDealtAndNoCardTwice)
{
    const std::vector<TrainerHeroCombo> combos =
        BuildHeroCombos("AhKd", "random", kDefaultDecimals, kNoRankings);
    CTrainerDealer dealer;
    TrainerDeal deal;
    for (int i = 0; i < 200; ++i) {
        // The empty filter lets every flop pass. With no slot locked, the cards left from the
        // previous round have no influence on this one.
        ASSERT_TRUE(dealer.Deal(combos, s_abNoLocks, {}, deal));
        EXPECT_EQ(HeroText(deal), "AhKd");
        ExpectSevenDifferentCards(deal);
    }
}

// A weight of 0 passes one draw in a hundred: with AA at 100 and KK at 0, half the draws pick KK, and of
// those 1 % are kept, so KK makes 0.5 % / 50.5 % = 0.99 % of the deals.
TEST(TrainerDealerTest, WeightZeroIsDealtAboutOnceInAHundredDraws)
{
    const std::vector<TrainerHeroCombo> combos = {{Card("Ah"), Card("Ad"), 100}, {Card("Kh"), Card("Kd"), 0}};
    CTrainerDealer dealer;
    // A fixed seed makes the count the same on every run with the same generator, so this test
    // can't fail by chance now and then.
    dealer.m_random.Seed(7);
    TrainerDeal deal;
    int nKings = 0;
    const int nDeals = 20000;
    for (int i = 0; i < nDeals; ++i) {
        ASSERT_TRUE(dealer.Deal(combos, s_abNoLocks, {}, deal));
        nKings += HeroText(deal) == "KhKd" ? 1 : 0;
    }
    // About 198 of the 20000 deals should be kings. The standard deviation is near 0.07 percentage
    // points, so a tolerance of 0.3 is some four times that.
    EXPECT_NEAR(100.0 * nKings / nDeals, 0.99, 0.3);
}

TEST(TrainerDealerTest, LockedCardsStay)
{
    const std::vector<TrainerHeroCombo> combos =
        BuildHeroCombos("random", "random", kDefaultDecimals, kNoRankings);
    CTrainerDealer dealer;
    TrainerDeal deal;
    // An open deal first, to have real cards in the slots that are locked below.
    ASSERT_TRUE(dealer.Deal(combos, s_abNoLocks, {}, deal));
    struct Case
    {
        const char* pszName;
        std::vector<int> anLocked;
    };
    const Case aCases[] = {
        {"first hero card, second flop card, river", {TRAINER_HERO1, TRAINER_FLOP2, TRAINER_RIVER}},
        {"second hero card and the turn", {TRAINER_HERO2, TRAINER_TURN}},
        {"the whole flop", {TRAINER_FLOP1, TRAINER_FLOP2, TRAINER_FLOP3}},
        {"both hero cards", {TRAINER_HERO1, TRAINER_HERO2}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        bool abLocked[TRAINER_SLOTS] = {};
        for (int nSlot : c.anLocked)
            abLocked[nSlot] = true;
        // Taken once per case, from the last deal of the case before. The loop feeds each result
        // back in, so a locked card that slipped in any round would differ from this copy. A
        // locked hero card came from a combination in that very slot, so at least one combination
        // always fits.
        const TrainerDeal locked = deal;
        for (int i = 0; i < 100; ++i) {
            ASSERT_TRUE(dealer.Deal(combos, abLocked, {}, deal));
            for (int nSlot : c.anLocked)
                EXPECT_TRUE(deal.m_aCards[nSlot] == locked.m_aCards[nSlot]);
            ExpectSevenDifferentCards(deal);
        }
    }
}

TEST(TrainerDealerTest, FlopsFollowTheFilter)
{
    const std::vector<TrainerHeroCombo> combos =
        BuildHeroCombos("random", "random", kDefaultDecimals, kNoRankings);
    RangeCard representative[3];
    ASSERT_TRUE(ParseFlopCards("AhKh7c", representative));
    // The lambda holds the representative flop by reference, so that array must outlive every deal
    // that uses the filter.
    const CTrainerDealer::FlopFilter filter = [&](const RangeCard flop[3]) {
        return MatchesFlopStructure(flop, representative, 1, false);
    };
    CTrainerDealer dealer;
    TrainerDeal deal;
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(dealer.Deal(combos, s_abNoLocks, filter, deal));
        // Runs the filter again on the finished deal. It reads three cards from this pointer, so
        // the flop slots must stay next to each other and in order.
        EXPECT_TRUE(filter(&deal.m_aCards[TRAINER_FLOP1]));
        ExpectSevenDifferentCards(deal);
    }
}

TEST(TrainerDealerTest, AHopelessDealGivesUpAndKeepsTheQuestion)
{
    CTrainerDealer dealer;
    TrainerDeal deal;
    const std::vector<TrainerHeroCombo> combos =
        BuildHeroCombos("AhKd", "random", kDefaultDecimals, kNoRankings);
    // One successful deal first, so that there is a real question for the failures to leave
    // untouched.
    ASSERT_TRUE(dealer.Deal(combos, s_abNoLocks, {}, deal));
    const TrainerDeal before = deal;
    auto unchanged = [&] {
        for (int nSlot = 0; nSlot < TRAINER_SLOTS; ++nSlot)
            if (!(deal.m_aCards[nSlot] == before.m_aCards[nSlot]))
                return false;
        return true;
    };
    // No flop passes the filter.
    EXPECT_FALSE(dealer.Deal(
        combos, s_abNoLocks, [](const RangeCard*) { return false; }, deal));
    EXPECT_TRUE(unchanged());
    // Hero's second card is locked as the ace, and the only combination starts with it.
    bool abLocked[TRAINER_SLOTS] = {};
    // A lock is matched slot by slot: the combination has the ace first and the king second, and
    // it isn't tried the other way round. With the ace locked in the second slot no draw can fit,
    // though both cards are in the range.
    abLocked[TRAINER_HERO2] = true;
    deal.m_aCards[TRAINER_HERO2] = Card("Ah");
    deal.m_aCards[TRAINER_HERO1] = Card("Kd");
    const TrainerDeal swapped = deal;
    EXPECT_FALSE(dealer.Deal(combos, abLocked, {}, deal));
    EXPECT_TRUE(HeroText(deal) == HeroText(swapped));
    // No combination at all.
    EXPECT_FALSE(dealer.Deal({}, s_abNoLocks, {}, deal));
}

// The same seed, combinations and locks must give the same cards in all slots, for 20 questions in
// a row. Rejected draws use up random numbers too, so a change to the order or number of draws
// inside Deal alters every later question of a seed.
TEST(TrainerDealerTest, ASeedRepeatsTheQuestions)
{
    const std::vector<TrainerHeroCombo> combos =
        BuildHeroCombos("QQ+,AKs", "random", kDefaultDecimals, kNoRankings);
    CTrainerDealer first;
    CTrainerDealer second;
    first.m_random.Seed(42);
    second.m_random.Seed(42);
    TrainerDeal a;
    TrainerDeal b;
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(first.Deal(combos, s_abNoLocks, {}, a));
        ASSERT_TRUE(second.Deal(combos, s_abNoLocks, {}, b));
        for (int nSlot = 0; nSlot < TRAINER_SLOTS; ++nSlot)
            EXPECT_TRUE(a.m_aCards[nSlot] == b.m_aCards[nSlot]);
    }
}

} // namespace
