/*
 * Checks how a showdown is set up before any board is counted: hands are sorted, suits renumbered,
 * hands grouped by suit, and the remaining deck worked out. Most tests go through PrepareHands and
 * then read the context's fields, while the sorting test fills the hands itself and calls
 * SortShowdownHands alone. Hands, players, suits and groups count from 1; group 0 holds the hands
 * that aren't suited.
 */
#include "core/lut/ShowdownContext.h"

#include "tests/core/engine/ShowdownTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ShowdownContextTest, SortPutsUnsuitedPairsFirstAndSuitedHandsLast)
{
    ShowdownContext context;
    ASSERT_EQ(PrepareHands(context, {"AsKs", "7h7d", "QcJd"}), 1);
    ASSERT_EQ(context.nHands, 3);
    // Entry 0 is a filler, since the sorted hands start at index 1. AsKs came in first and ends up
    // third, so nPlayer is what leads back from a sorted hand to its player.
    const int anCards[4][2] = {{},
                               {ShowdownCard("7h"), ShowdownCard("7d")},
                               {ShowdownCard("Qc"), ShowdownCard("Jd")},
                               {ShowdownCard("As"), ShowdownCard("Ks")}};
    const int anPlayers[4] = {0, 2, 3, 1};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(context.aHands[k].nCard1, anCards[k][0]);
        EXPECT_EQ(context.aHands[k].nCard2, anCards[k][1]);
        EXPECT_EQ(context.aHands[k].nPlayer, anPlayers[k]);
    }
    // Spades (the suited hand) become suit 1; the pair's and QcJd's suits follow in order of appearance.
    EXPECT_EQ(context.aHands[3].nSuitedSuit, 1);
    EXPECT_EQ(context.nSuitedSuits, 1);
    EXPECT_EQ(context.nHeldSuits, 4);
    EXPECT_EQ(context.anGroupFirst[0], 1);
    EXPECT_EQ(context.anGroupLast[0], 2);
    EXPECT_EQ(context.anGroupFirst[1], 3);
    EXPECT_EQ(context.anGroupLast[1], 3);
    // A pocket pair is not suited: its cards sit in two suit slots.
    EXPECT_EQ(context.aHands[1].nSuitedSuit, 0);
    EXPECT_EQ(context.aHands[1].bPair, 1);
    // Ranks run from 1 for a deuce to 13 for an ace, so a seven is 6. The pair must show that rank
    // in exactly two of its four suit slots.
    int nSlots = 0;
    for (int s = 1; s <= 4; ++s)
        nSlots += context.aHands[1].anSuitRank[s] == 6;
    EXPECT_EQ(nSlots, 2);
    // Three hands take six of 52 cards. One ace is held, which leaves three, and two sevens are
    // held, which leaves two.
    EXPECT_EQ(context.nDeckCards, 46);
    EXPECT_EQ(context.anRemaining[13], 3);
    EXPECT_EQ(context.anRemaining[6], 2);
}

TEST(ShowdownContextTest, SuitsOfSuitedHandsAreNumberedFirstInCardSuitOrder)
{
    ShowdownContext context;
    // AsKs is given first, yet hearts become suit 1: numbering follows the suit order of the
    // cards, not the order of the players.
    ASSERT_EQ(PrepareHands(context, {"AsKs", "QhJh", "9s8s"}), 1);
    EXPECT_EQ(context.nSuitedSuits, 2);
    EXPECT_EQ(context.nHeldSuits, 2);
    EXPECT_EQ(context.anSuitMap[3], 1); // hearts
    EXPECT_EQ(context.anSuitMap[4], 2); // spades
    EXPECT_EQ(context.anGroupFirst[1], 1);
    EXPECT_EQ(context.anGroupLast[1], 1);
    EXPECT_EQ(context.anGroupFirst[2], 2);
    EXPECT_EQ(context.anGroupLast[2], 3);
    // No hand is unsuited here; an empty group is marked by a first index beyond its last, so a
    // loop from first to last doesn't run.
    EXPECT_GT(context.anGroupFirst[0], context.anGroupLast[0]);
    EXPECT_EQ(context.aHands[1].nPlayer, 2);
    EXPECT_EQ(context.anOwner[1][11], 1); // Qh
    EXPECT_EQ(context.anOwner[2][13], 2); // As, of AsKs sorted after QhJh
}

TEST(ShowdownContextTest, EveryNetworkSortsEveryZeroOneInput)
{
    // A network sorts every input when it sorts every input of keys 0 and 1; here 0 is a pair, 1 is not.
    for (int n = 2; n <= kShowdownMaxHands; ++n) {
        // Each bit of nBits decides one hand. With n = 3 and nBits = 5, hands 1 and 3 aren't pairs
        // and hand 2 is, so the sorted bPair values must read 1, 0, 0. Ten hands need 1,024 such
        // inputs.
        for (int nBits = 0; nBits < (1 << n); ++nBits) {
            ShowdownContext context;
            ResetShowdown(&context);
            context.nHands = n;
            for (int k = 1; k <= n; ++k) {
                const bool bOne = (nBits >> (k - 1)) & 1;
                context.aHands[k].bPair = bOne ? 0 : 1;
                // Equal ranks leave bPair as the difference the sort has to act on.
                context.aHands[k].nHighRank = context.aHands[k].nLowRank = 5;
                context.aHands[k].nPlayer = k;
            }
            SortShowdownHands(&context);
            for (int k = 2; k <= n; ++k)
                ASSERT_GE(context.aHands[k - 1].bPair, context.aHands[k].bPair)
                    << "n " << n << " input " << nBits;
        }
    }
}

TEST(ShowdownContextTest, CardHeldTwiceIsRefused)
{
    struct Case
    {
        std::vector<std::string> hands;
        int nExpected;
    };
    // The repeated card may sit in the first or second place, or twice within one hand. The last
    // case shares ranks but no card and must be accepted.
    const Case aCases[] = {
        {{"AsKs", "AsQd"}, 0},
        {{"AhKd", "QcKd"}, 0},
        {{"AhAh", "KdQd"}, 0},
        {{"AhKd", "AcKs"}, 1},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.hands[0] + " " + c.hands[1]);
        ShowdownContext context;
        EXPECT_EQ(PrepareHands(context, c.hands), c.nExpected);
    }
    // A null context is answered with 0, and resetting one must simply return.
    EXPECT_EQ(PrepareShowdown(nullptr), 0);
    ResetShowdown(nullptr);
}

TEST(ShowdownContextTest, TenHandsLeaveThirtyTwoCards)
{
    ShowdownContext context;
    // Ten ranks in clubs and diamonds keep the twenty cards distinct; one repeated card would make
    // the answer 0.
    ASSERT_EQ(PrepareHands(context,
                           {"AcAd", "KcKd", "QcQd", "JcJd", "TcTd", "9c9d", "8c8d", "7c7d", "6c6d", "5c5d"}),
              1);
    EXPECT_EQ(context.nHands, 10);
    EXPECT_EQ(context.nDeckCards, 32);
}

} // namespace
