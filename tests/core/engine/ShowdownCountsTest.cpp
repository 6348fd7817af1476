/*
 * Checks the win and tie counters of EvaluateShowdown, which works from lookup tables, against
 * known counts and against a slow reference. The reference deals every board and values each hand
 * with the card layer's evaluator, so the two share little beyond the card parsing. Both return
 * one Counts per player in input order. As a further check, the pot shares of a deal must add up
 * to its number of boards, since each board gives away exactly one pot.
 */
#include "core/lut/ShowdownContext.h"

#include "core/cards/CardEnumeration.h"
#include "core/cards/CardMask.h"
#include "core/cards/HandEvaluator.h"
#include "tests/core/engine/ShowdownTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Engine card (rank + 13 x suit, suits h d c s) of an evaluator card.
int EngineCard(int nCard)
{
    // Evaluator cards run from 1 to 52 with four suits to a rank, in the order clubs, diamonds,
    // hearts, spades. The ace of spades is 52: 51 / 4 gives rank 12 and 51 % 4 gives spades.
    static const int s_anSuit[4] = {kSuitClubs, kSuitDiamonds, kSuitHearts, kSuitSpades};
    return MakeCard((nCard - 1) / 4, s_anSuit[(nCard - 1) % 4]);
}

// Counters of one player, read back through nPlayer.
struct Counts
{
    int nWins = 0;
    int nTies = 0;
    int nTies2 = 0;
    int nTies3 = 0;
    int nTiesAll = 0;
    double dTieShare = 0.0;
};

// Preparing the context reorders the hands, so each result is filed under nPlayer - 1 and not
// under its sorted position. The check is an EXPECT because ASSERT can't be used in a function
// that returns a value.
std::vector<Counts> Evaluate(const std::vector<std::string>& hands)
{
    ShowdownContext context;
    EXPECT_EQ(PrepareHands(context, hands), 1);
    EvaluateShowdown(&context, TestLutRanks(), TestLutSuitsEvals());
    std::vector<Counts> counts(hands.size());
    for (int k = 1; k <= context.nHands; ++k) {
        const ShowdownHand& hand = context.aHands[k];
        Counts& c = counts[hand.nPlayer - 1];
        c.nWins = hand.nWins;
        c.nTies = hand.nTies;
        c.nTies2 = hand.nTies2;
        c.nTies3 = hand.nTies3;
        c.nTiesAll = hand.nTiesAll;
        c.dTieShare = hand.dTieShare;
    }
    return counts;
}

// Every board dealt one by one and valued with the card layer's evaluator.
std::vector<Counts> EvaluateBoardByBoard(const std::vector<std::string>& hands)
{
    const int n = static_cast<int>(hands.size());
    std::vector<CardMask> holes(n);
    std::vector<HandKey> keys(n);
    CardMask dead;
    // Each hand's mask and key are built once; a board then only needs its own added to them. The
    // dead mask collects the cards of all hands, so no board repeats a held card.
    for (int k = 0; k < n; ++k) {
        for (int i = 0; i < 2; ++i) {
            const int nCard = EngineCard(ShowdownCard(hands[k].substr(2 * i, 2)));
            holes[k] |= CardMaskOf(nCard);
            keys[k] += CardKey(nCard);
        }
        dead |= holes[k];
    }
    std::vector<Counts> counts(n);
    std::vector<HandValue> values(n);
    EnumerateCardSets(5, dead, [&](CardMask board, HandKey nKey) {
        HandValue nBest = 0;
        for (int k = 0; k < n; ++k) {
            values[k] = EvaluateKeyed(nKey + keys[k], board | holes[k]);
            nBest = std::max(nBest, values[k]);
        }
        // The number of hands sharing the best value: 1 is a win, anything more is a split in
        // which each of them takes 1 / b of the pot.
        const int b = static_cast<int>(std::count(values.begin(), values.end(), nBest));
        for (int k = 0; k < n; ++k) {
            if (values[k] != nBest)
                continue;
            Counts& c = counts[k];
            if (b == 1) {
                ++c.nWins;
                continue;
            }
            ++c.nTies;
            c.dTieShare += 1.0 / b;
            // The split counters apply to at most four hands. A split among all hands is tested
            // first, so with two players a tie counts in nTiesAll and nTies2 stays 0. What is left
            // for nTies3 is three of four.
            if (n <= 4) {
                if (b == n)
                    ++c.nTiesAll;
                else if (b == 2)
                    ++c.nTies2;
                else
                    ++c.nTies3;
            }
        }
    });
    return counts;
}

int Binomial5(int n)
{
    // Multiplying first keeps the division exact, as five consecutive factors are divisible by
    // 120. The largest use, n = 48, gives 205,476,480 before dividing, which fits an int.
    return n * (n - 1) * (n - 2) * (n - 3) * (n - 4) / 120;
}

TEST(ShowdownCountsTest, KnownShowdownCounts)
{
    struct Case
    {
        std::vector<std::string> hands;
        std::vector<int> wins;
        std::vector<int> ties2;
        std::vector<int> ties3;
        int nTiesAll;
    };
    // The counts of a case can be checked by hand. In the last one the wins add up to 533,524, the
    // three-way splits are the same 546,609 boards seen by three players, and 5,875 are split by
    // all four: together 1,086,008.
    const Case aCases[] = {
        // 1,712,304 = C(48, 5) boards.
        {{"AcAd", "KcQc"}, {1426798, 277634}, {0, 0}, {0, 0}, 7872},
        {{"AhKd", "AsKc"}, {37210, 37210}, {0, 0}, {0, 0}, 1637884},
        // 1,086,008 = C(44, 5) boards.
        {{"AhKd", "AsKc", "AdKh", "QcJs"},
         {11206, 22536, 11206, 488576},
         {0, 0, 0, 0},
         {546609, 546609, 546609, 0},
         5875},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.hands[0] + " " + c.hands[1]);
        const std::vector<Counts> counts = Evaluate(c.hands);
        for (size_t p = 0; p < c.hands.size(); ++p) {
            SCOPED_TRACE(c.hands[p]);
            EXPECT_EQ(counts[p].nWins, c.wins[p]);
            EXPECT_EQ(counts[p].nTies2, c.ties2[p]);
            EXPECT_EQ(counts[p].nTies3, c.ties3[p]);
            EXPECT_EQ(counts[p].nTiesAll, c.nTiesAll);
            EXPECT_EQ(counts[p].nTies, c.ties2[p] + c.ties3[p] + c.nTiesAll);
        }
    }
}

TEST(ShowdownCountsTest, ThreeHandsShareEveryBoard)
{
    // Each deal of three hands adds C(46, 5) = 1,370,754 boards of pot shares.
    const std::vector<Counts> counts = Evaluate({"AcKs", "QhQd", "JcTc"});
    // A board split by two adds two halves and one split by three adds three thirds, so each board
    // weighs 1. nTies3 isn't needed, because with three hands that split is counted in nTiesAll.
    double dShares = 0.0;
    for (const Counts& c : counts)
        dShares += c.nWins + c.nTies2 / 2.0 + c.nTiesAll / 3.0;
    EXPECT_DOUBLE_EQ(dShares, 1370754.0);
}

// Deals chosen to reach every branch: flush boards of held and unheld suits, straight flushes, paired boards
// against flushes, suited hands of one suit, pairs of every player count.
TEST(ShowdownCountsTest, AgreesWithBoardByBoardCount)
{
    const std::vector<std::vector<std::string>> aDeals = {
        {"AsKs", "QsJs"},
        {"2h3h", "4h5d"},
        {"7c7d", "AhKh"},
        {"AsKs", "7h7d", "QcJd"},
        {"9h8h", "6h5h", "AcAd"},
        {"AhKd", "AsKc", "AdKh", "QcJs"},
        {"2s3s", "4s5s", "6s7s", "KdKc"},
        {"AcAd", "AhKs", "KcKd", "QsQh", "Jc9c"},
        {"Ts9s", "8s7s", "6s5s", "4s3s", "2sAh", "KhKd"},
        {"AcKc", "AdKd", "AhKh", "AsKs", "QcQd", "QhQs", "JcTd"},
        {"2c3d", "4h5s", "6c7d", "8h9s", "TcJd", "QhKs", "AcAd", "2h2s"},
        {"AcAd", "KcKd", "QcQd", "JcJd", "TcTd", "9c9d", "8c8d", "7c7d", "6c6d"},
        {"AcAd", "KcKd", "QcQd", "JcJd", "TcTd", "9c9d", "8c8d", "7c7d", "6c6d", "5c5d"},
    };
    for (const std::vector<std::string>& deal : aDeals) {
        SCOPED_TRACE(deal[0] + " " + deal[1] + " ... (" + std::to_string(deal.size()) + " hands)");
        const std::vector<Counts> fast = Evaluate(deal);
        const std::vector<Counts> slow = EvaluateBoardByBoard(deal);
        double dShares = 0.0;
        for (size_t p = 0; p < deal.size(); ++p) {
            SCOPED_TRACE(deal[p]);
            EXPECT_EQ(fast[p].nWins, slow[p].nWins);
            EXPECT_EQ(fast[p].nTies, slow[p].nTies);
            if (deal.size() <= 4) {
                EXPECT_EQ(fast[p].nTies2, slow[p].nTies2);
                EXPECT_EQ(fast[p].nTies3, slow[p].nTies3);
                EXPECT_EQ(fast[p].nTiesAll, slow[p].nTiesAll);
                dShares += fast[p].nWins + fast[p].nTies2 / 2.0 + fast[p].nTies3 / 3.0 +
                           static_cast<double>(fast[p].nTiesAll) / deal.size();
            } else {
                // Beyond four hands the split sizes aren't kept apart and only the summed share is
                // available. Fractions such as 1/3 added hundreds of thousands of times in another
                // order don't match to the last bit, hence the tolerance.
                EXPECT_NEAR(fast[p].dTieShare, slow[p].dTieShare, 1e-6);
                EXPECT_EQ(fast[p].nTies2 + fast[p].nTies3 + fast[p].nTiesAll, 0);
                dShares += fast[p].nWins + fast[p].dTieShare;
            }
        }
        // Five hands leave 42 cards and C(42, 5) = 850,668 boards; a board missed or counted twice
        // would show here.
        EXPECT_NEAR(dShares, Binomial5(52 - 2 * static_cast<int>(deal.size())), 1e-6);
    }
}

TEST(ShowdownCountsTest, AgreesWithBoardByBoardCountOnRandomDeals)
{
    // The seed is fixed, so a failure can be repeated with the same standard library; how
    // std::shuffle uses the generator is left to the library.
    std::mt19937 rng(20261212);
    for (int nTrial = 0; nTrial < 36; ++nTrial) {
        // Runs through 2 to 10 hands, four deals of each size in 36 trials.
        const int n = 2 + nTrial % 9;
        std::vector<int> deck(52);
        for (int c = 0; c < 52; ++c)
            deck[c] = c + 1;
        std::shuffle(deck.begin(), deck.end(), rng);
        std::vector<std::string> deal;
        for (int k = 0; k < n; ++k) {
            std::string strHand;
            for (int i = 0; i < 2; ++i) {
                // Consecutive cards of one shuffled deck, so no card is dealt twice. The text uses
                // the same numbering as EngineCard: card 52 becomes "As".
                const int nCard = deck[2 * k + i];
                strHand += "23456789TJQKA"[(nCard - 1) / 4];
                strHand += "cdhs"[(nCard - 1) % 4];
            }
            deal.push_back(strHand);
        }
        std::string strDeal;
        for (const std::string& str : deal)
            strDeal += str + " ";
        SCOPED_TRACE(strDeal);
        const std::vector<Counts> fast = Evaluate(deal);
        const std::vector<Counts> slow = EvaluateBoardByBoard(deal);
        for (int p = 0; p < n; ++p) {
            EXPECT_EQ(fast[p].nWins, slow[p].nWins) << deal[p];
            EXPECT_EQ(fast[p].nTies, slow[p].nTies) << deal[p];
            // The reference adds up tie shares at every table size, but the evaluator leaves
            // dTieShare at 0 for up to four hands, where the split counters carry that
            // information.
            EXPECT_NEAR(fast[p].dTieShare, n <= 4 ? 0.0 : slow[p].dTieShare, 1e-6) << deal[p];
        }
    }
}

} // namespace
