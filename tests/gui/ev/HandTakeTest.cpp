// Trees built from real hand histories: the pot, stacks, amounts to call and actions of each node are the
// hand's own figures (antes, blinds posted all in for less, names with brackets).
#include "ev/ChildFormViewEV.h"
#include "ev/model/EVTreeData.h"
#include "sharedobjects/model/HandHistoryParser.h"
#include "tests/gui/ev/TreeEditingFixture.h"
#include "tests/sharedobjects/model/HandHistoryFixtures.h"
#include "tests/support/WindowShot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using A = CEVTreeAction;

// One node on the line of play and the action taken there.
struct Step
{
    int nPlayer;
    double dPot; // not compared when negative
    double dToCall, dStack;
    int nKind;
    double dAmount;
};

class CHandTakeTest : public CTreeEditingTest
{
  protected:
    // Takes the hand into the window's tree; false when it is no valid hand.
    bool Take(const char* pszText)
    {
        CHandHistoryParser hand;
        hand.Parse(pszText);
        if (!hand.IsParsed())
            return false;
        m_pView->TakeHandFromHistory(hand);
        return m_tree.m_pRoot != nullptr;
    }

    // The game the take set: blinds, the pot before the first action, cash game or not, table size.
    void ExpectGame(double dSB, double dBB, double dPot, int bCashGame, int nTableSize) const
    {
        EXPECT_EQ(m_tree.m_dSB, dSB);
        EXPECT_EQ(m_tree.m_dBB, dBB);
        EXPECT_EQ(m_tree.m_dPot, dPot);
        EXPECT_EQ(m_tree.m_bCashGame, bCashGame);
        EXPECT_EQ(m_tree.m_nTableSize, nTableSize);
    }

    // Compares the line from the root (each node with one action) with the expected steps; the node the
    // line ends at.
    const CEVTreeNode* ExpectLine(const std::vector<Step>& aSteps)
    {
        const CEVTreeNode* pNode = m_tree.m_pRoot;
        for (size_t i = 0; i < aSteps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i + 1));
            const Step& step = aSteps[i];
            if (!pNode || pNode->GetActionCount() != 1) {
                ADD_FAILURE() << "the line ends before this step";
                return pNode;
            }
            EXPECT_EQ(pNode->m_nPlayer, step.nPlayer);
            if (step.dPot >= 0) {
                EXPECT_NEAR(pNode->m_dPot, step.dPot, 1e-9);
            }
            EXPECT_NEAR(pNode->m_dToCall, step.dToCall, 1e-9);
            EXPECT_NEAR(pNode->m_dStack, step.dStack, 1e-9);
            EXPECT_EQ(pNode->m_pActions[0]->m_nKind, step.nKind);
            EXPECT_NEAR(pNode->m_pActions[0]->m_dAmount, step.dAmount, 1e-9);
            pNode = pNode->m_pActions[0]->m_pChild;
        }
        EXPECT_NE(pNode, nullptr);
        if (pNode) {
            EXPECT_EQ(pNode->GetActionCount(), 0) << "an action nobody made";
        }
        return pNode;
    }
};

} // namespace

// Antes 4 x 50, blinds 400/800, the cut-off all in for the 3425 the ante left her: the antes are the pot
// before the first action, the stacks are what the antes leave, and the all-in call ends at the showdown.
TEST_F(CHandTakeTest, AntesAreThePotBeforeTheFirstActionAndComeOffTheStacks)
{
    std::fill(std::begin(m_tree.m_dPayout), std::end(m_tree.m_dPayout), 100.0); // never chosen
    ASSERT_TRUE(Take(kStarsAnteAllInHand));
    ExpectGame(400, 800, 200, 0, 2);
    // Cut-off, button, small and big blind in seats 6 to 9, each stack less the ante.
    const double adStacks[] = {3425, 11150, 8910, 15280};
    for (int s = 6; s <= 9; ++s) {
        EXPECT_EQ(m_tree.m_bUsed[s], 1) << s;
        EXPECT_EQ(m_tree.m_dStack[s], adStacks[s - 6]) << s;
    }
    // Root pot 200 + 400 + 800; after the raise to 3425: 4825; the big blind calls 3425 - 800.
    const CEVTreeNode* pEnd = ExpectLine({{6, 1400, 800, 3425, A::kBetRaise, 3425},
                                          {7, 4825, 3425, 11150, A::kFold, 0},
                                          {8, 4825, 3025, 8510, A::kFold, 0},
                                          {9, 4825, 2625, 14480, A::kCall, 2625}});
    ASSERT_NE(pEnd, nullptr);
    EXPECT_EQ(pEnd->m_bShowdown, 1);
    EXPECT_NEAR(pEnd->m_dPot, 7450, 1e-9); // "Total pot 7450"
    // A tournament tree with payouts nobody chose gets the usual three places.
    EXPECT_EQ(std::vector<double>(std::begin(m_tree.m_dPayout), std::begin(m_tree.m_dPayout) + 4),
              (std::vector<double>{50, 30, 20, 0}));
    // Payouts chosen before are kept.
    const double adChosen[kEVSeats] = {65, 35};
    std::copy(std::begin(adChosen), std::end(adChosen), m_tree.m_dPayout);
    ASSERT_TRUE(Take(kStarsAnteAllInHand));
    EXPECT_EQ(std::vector<double>(std::begin(m_tree.m_dPayout), std::begin(m_tree.m_dPayout) + 3),
              (std::vector<double>{65, 35, 0}));
}

// The big blind posts 11 of 20 all in (antes 8 x 3): the blinds stay 10/20, the big blind is all in with
// 11 and never acts; the hero calls the whole 20, the 9 over the big blind's 11 go back to him.
TEST_F(CHandTakeTest, ABigBlindPostedAllInForLessStaysTheLevel)
{
    ASSERT_TRUE(Take(kStarsAllInBlindHand));
    ExpectGame(10, 20, 24, 0, 6);
    EXPECT_EQ(m_tree.m_dStack[9], 11.0);
    EXPECT_EQ(m_tree.m_dStack[4], 1497.0); // the hero, MP2
    // Seats 2 to 8 act, the big blind (9) never: he is all in. Root pot 24 + 10 + 11; after the hero's
    // call 65.
    const CEVTreeNode* pEnd = ExpectLine({{2, 45, 20, 1477, A::kFold, 0},
                                          {3, 45, 20, 2207, A::kFold, 0},
                                          {4, 45, 20, 1497, A::kCall, 20},
                                          {5, 65, 20, 887, A::kFold, 0},
                                          {6, 65, 20, 1372, A::kFold, 0},
                                          {7, 65, 20, 1647, A::kFold, 0},
                                          {8, 65, 10, 1497, A::kFold, 0}});
    ASSERT_NE(pEnd, nullptr);
    EXPECT_EQ(pEnd->m_bShowdown, 1);
    EXPECT_NEAR(pEnd->m_dPot, 56, 1e-9); // "Total pot 56": 24 + 10 + 11 + 11
    SaveWindowShot(m_pFrame, "ev-window-all-in-blind-tree");
}

// The same on 888poker, where only the hand line names the level: antes 3 x 25, the big blind all in with
// 125, the small blind completes to 200 and the 75 over the big blind's 125 go back to him.
TEST_F(CHandTakeTest, An888BigBlindPostedAllInForLessStaysTheLevel)
{
    ASSERT_TRUE(Take(k888AllInBlindHand));
    ExpectGame(100, 200, 75, 0, 1);
    EXPECT_EQ(m_tree.m_dStack[9], 125.0);
    const CEVTreeNode* pEnd =
        ExpectLine({{7, 300, 200, 4975, A::kFold, 0}, {8, 300, 100, 5875, A::kCall, 100}});
    ASSERT_NE(pEnd, nullptr);
    EXPECT_EQ(pEnd->m_bShowdown, 1);
    EXPECT_NEAR(pEnd->m_dPot, 325, 1e-9); // "Emil collected [ 325 ]"
}

// A big blind posted all in for less, and a raise called by a player who folds later: the chips the two
// put in over the big blind's level are a side pot the raiser takes, still chips of the hand, so the
// showdown pot is the hand's total pot.
TEST_F(CHandTakeTest, ChipsOfACallerWhoFoldsLaterStayInTheShowdownPot)
{
    struct Case
    {
        const char* pszName;
        const char* pszHand;
        double dSB, dBB, dDeadPot;
        int bCashGame, nTableSize;
        std::vector<Step> aSteps;
        double dTotalPot; // "Total pot" of the hand
    };
    const Case aCases[] = {
        // Antes 30 + 25 + 11 = 66 at the root; the hero raises to 180 (246), Olga calls (426); on the flop
        // the hero bets 300 (726), Olga folds and the 300 go back: 30 + 25 + 11 + 180 + 180.
        {"tournament, antes, big blind all in for 11",
         kStarsAllInBlindFoldedCallerHand,
         25,
         50,
         30,
         0,
         4,
         {{4, 66, 50, 1885, A::kFold, 0},
          {5, 66, 50, 2345, A::kBetRaise, 180},
          {6, 246, 180, 1255, A::kCall, 180},
          {7, 426, 180, 3000, A::kFold, 0},
          {8, 426, 155, 1445, A::kFold, 0},
          {5, 426, 0, 2165, A::kBetRaise, 300},
          {6, 726, 300, 1075, A::kFold, 0}},
         426},
        // 50 + 40 = 90 at the root; raise to 300 (390), call (690), the flop bet of 450 folded to and
        // returned: 50 + 40 + 300 + 300.
        {"cash, big blind all in for 40",
         kStarsCashAllInBlindFoldedCallerHand,
         50,
         100,
         0,
         1,
         3,
         {{5, 90, 100, 12000, A::kBetRaise, 300},
          {6, 390, 300, 9500, A::kCall, 300},
          {7, 690, 300, 10000, A::kFold, 0},
          {8, 690, 250, 7950, A::kFold, 0},
          {5, 690, 0, 11700, A::kBetRaise, 450},
          {6, 1140, 450, 9200, A::kFold, 0}},
         690},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        ASSERT_TRUE(Take(c.pszHand));
        ExpectGame(c.dSB, c.dBB, c.dDeadPot, c.bCashGame, c.nTableSize);
        const CEVTreeNode* pEnd = ExpectLine(c.aSteps);
        ASSERT_NE(pEnd, nullptr);
        EXPECT_EQ(pEnd->m_bShowdown, 1);
        EXPECT_NEAR(pEnd->m_dPot, c.dTotalPot, 1e-9);
    }
}

// Names with brackets take their own seats; nothing of the tree taken before stays.
TEST_F(CHandTakeTest, NamesWithBracketsTakeTheirSeats)
{
    ASSERT_TRUE(Take(kStarsAnteAllInHand));
    m_tree.m_dStack[9] = 17100.8;
    m_tree.m_strNote = "the tree before";
    ASSERT_TRUE(Take(kStarsBracketNamesHand));
    ExpectGame(0.05, 0.10, 0, 1, 4);
    EXPECT_EQ(m_tree.m_strNote, "");
    EXPECT_EQ(m_tree.GetBoardText(1), "8c5h2dKs");
    // EP Zed, MP J.R., CO hero, BU Büro.Max 2, SB Ann (NL), BB Bo (Two Words) in seats 4 to 9.
    const double adStacks[] = {12.30, 4.75, 10.12, 10.40, 9.85, 10};
    for (int s = 0; s < kEVSeats; ++s) {
        EXPECT_EQ(m_tree.m_bUsed[s], s >= 4 ? 1 : 0) << s;
        if (s >= 4) {
            EXPECT_EQ(m_tree.m_dStack[s], adStacks[s - 4]) << s;
        }
    }
    // Preflop to 1 each (pot 2.10 with the big blind's 0.10), the flop bet of 1.20 called, the turn bet
    // folded to.
    const CEVTreeNode* pEnd = ExpectLine({{4, 0.15, 0.10, 12.30, A::kFold, 0},
                                          {5, 0.15, 0.10, 4.75, A::kFold, 0},
                                          {6, 0.15, 0.10, 10.12, A::kBetRaise, 0.30},
                                          {7, 0.45, 0.30, 10.40, A::kFold, 0},
                                          {8, 0.45, 0.25, 9.80, A::kBetRaise, 1},
                                          {9, 1.40, 0.90, 9.90, A::kFold, 0},
                                          {6, 1.40, 0.70, 9.82, A::kCall, 0.70},
                                          {8, 2.10, 0, 8.85, A::kBetRaise, 1.20},
                                          {6, 3.30, 1.20, 9.12, A::kCall, 1.20},
                                          {8, 4.50, 0, 7.65, A::kCheck, 0},
                                          {6, 4.50, 0, 7.92, A::kBetRaise, 2.10},
                                          {8, 6.60, 2.10, 7.65, A::kFold, 0}});
    ASSERT_NE(pEnd, nullptr);
    EXPECT_EQ(pEnd->m_bFoldEnd, 1);
    EXPECT_EQ(m_tree.m_pRoot->m_strHistoryLine, "Zed folds");
}
