#include "common/AppSettings.h"
#include "ev/model/EVTreeBetting.h"
#include "ev/model/EVTreeData.h"
#include "tests/ev/model/EVTreeBuilder.h"

#include <gtest/gtest.h>

namespace {

// A tree object without settings store, with blinds 0.5/1 and no starting pot; deletes its tree.
class CEVArithmeticTest : public ::testing::Test
{
  protected:
    ~CEVArithmeticTest() override { CEVTreeData::DeleteTree(m_tree.m_pRoot); }

    CEVTreeData m_tree{nullptr};
    CEVTreeBuilder m_build{m_tree};
    CEVTreeBetting m_betting{m_tree};
};

enum
{
    kFold = CEVTreeAction::kFold,
    kCall = CEVTreeAction::kCall,
    kRaise = CEVTreeAction::kBetRaise,
    kCheck = CEVTreeAction::kCheck
};

} // namespace

TEST_F(CEVArithmeticTest, PreflopInvestmentsCountBlindsUntilTheOwnRaise)
{
    CEVTreeNode* pNode = m_build.Root({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0);
    EXPECT_EQ(pNode->m_dInvested[0], 0.0); // UTG has no blind
    for (int s = 1; s <= 8; ++s)
        pNode = m_build.Act(pNode, kFold, 0, s);
    CEVTreeNode* pSB = pNode;
    EXPECT_EQ(pSB->m_dInvested[0], 0.5); // the small blind
    CEVTreeNode* pBB = m_build.Act(pSB, kCall, 0.5, 9);
    EXPECT_EQ(pBB->m_dInvested[0], 1.0); // the big blind, nobody raised
    CEVTreeNode* pSB2 = m_build.Act(pBB, kRaise, 4, 8);
    EXPECT_EQ(pSB2->m_dInvested[0], 1.0); // blind 0.5 + call 0.5
    // Pot: blinds 0.5 + 1, the call adds 0.5, the raise to 4 adds 4 - 1 (already in) = 3: 5.
    EXPECT_DOUBLE_EQ(pSB2->m_dPot, 5.0);
    CEVTreeNode* pBB2 = m_build.Act(pSB2, kCall, 3, 9);
    EXPECT_EQ(pBB2->m_dInvested[0], 4.0); // his own raise to 4, not 4 + blind
    EXPECT_DOUBLE_EQ(pBB2->m_dPot, 8.0);  // 5 + the call of 3
    EXPECT_DOUBLE_EQ(m_betting.GetTotalInvested(pBB2), 4.0);
    EXPECT_EQ(m_betting.CountFoldedPlayers(pBB2), 8);
    int anActive[kEVSeats];
    EXPECT_EQ(m_betting.CountActivePlayers(pBB2, anActive, false), 2);
    EXPECT_EQ(anActive[8] + anActive[9], 2);
    // The highest bet of the street: the raise to 4 (the seeds are 0.5 and 1).
    EXPECT_DOUBLE_EQ(m_betting.GetHighestBet(pBB2), 4.0);
}

TEST_F(CEVArithmeticTest, AllInPlayersLeaveTheActiveCountWhenStacksAreChecked)
{
    CEVTreeNode* pRoot = m_build.Root({8, 9}, 8);
    pRoot->m_dStack = 10;
    CEVTreeNode* pBB = m_build.Act(pRoot, kRaise, 10, 9); // 10 - 10 <= 0: all in
    int anActive[kEVSeats];
    EXPECT_EQ(m_betting.CountActivePlayers(pBB, anActive, false), 2);
    EXPECT_EQ(m_betting.CountActivePlayers(pBB, anActive, true), 1);
    EXPECT_EQ(anActive[8], 0);
}

TEST_F(CEVArithmeticTest, FirstBetOnlyAfterTheFlopAndUntilSomeoneCallsOrBets)
{
    CEVTreeNode* pPre = m_build.Root({8, 9}, 8, 0);
    EXPECT_FALSE(pPre->IsFirstBet());
    CEVTreeNode* pFlop = m_build.Act(pPre, kCall, 0.5, 9, 1);
    EXPECT_TRUE(pFlop->IsFirstBet()); // the preflop call lies on another street
    CEVTreeNode* pAfterCheck = m_build.Act(pFlop, kCheck, 0, 8);
    EXPECT_TRUE(pAfterCheck->IsFirstBet());
    CEVTreeNode* pAfterBet = m_build.Act(pAfterCheck, kRaise, 3, 9);
    EXPECT_FALSE(pAfterBet->IsFirstBet());
    CEVTreeNode* pAfterCheckCall = m_build.Act(pFlop, kCall, 0, 8);
    EXPECT_FALSE(pAfterCheckCall->IsFirstBet());
}

TEST_F(CEVArithmeticTest, HeadsUpRoundStaysOpenUntilTheBigBlindActs)
{
    CEVTreeNode* pRoot = m_build.Root({8, 9}, 8);
    CEVTreeNode* pBB = m_build.Act(pRoot, kCall, 0.5, 9);
    // Seat 8 has acted with a bet of 0.5 + 0.5 = 1; seat 9 has not acted.
    EXPECT_FALSE(m_betting.IsRoundClosed(pBB, 0));
    CEVTreeNode* pAfter = m_build.Act(pBB, kCall, 0, 8, 1);
    // Both acted, both bets 1.
    EXPECT_TRUE(m_betting.IsRoundClosed(pAfter, 0));
    // The flop round has not started: seat 8 has not acted on it.
    EXPECT_FALSE(m_betting.IsRoundClosed(pAfter, 1));
    // After a raise the caller's seat is behind: bets 1 and 4.
    CEVTreeNode* pRaised = m_build.Act(pBB, kRaise, 4, 8);
    EXPECT_FALSE(m_betting.IsRoundClosed(pRaised, 0));
    // The small blind folds: only the big blind is left and has acted.
    CEVTreeNode* pFolded = m_build.Act(pRaised, kFold, 0, 9);
    EXPECT_TRUE(m_betting.IsRoundClosed(pFolded, 0));
}

TEST_F(CEVArithmeticTest, RaiseSizesAtThePreflopRoot)
{
    CEVTreeNode* pRoot = m_build.Root({0, 8, 9}, 0);
    // Not a first bet; H = 1 (big blind), P = 1.5 (blinds), I = 0.
    EXPECT_DOUBLE_EQ(m_betting.GetMinRaise(pRoot), 2.0);                // 2 x H
    EXPECT_DOUBLE_EQ(m_betting.GetPotRaise(pRoot), 3.0);                // tree pot 0 + 3 x BB
    EXPECT_DOUBLE_EQ(m_betting.GetHalfPotRaise(pRoot), 2.25);           // (3 + 1.5 - 0) x 0.5
    EXPECT_DOUBLE_EQ(m_betting.GetTwoThirdsPotRaise(pRoot), 4.0 / 1.5); // (2.5 + 1.5) / 1.5
    // (2.3333333333 x 1 + 1.5) / 1.3333333333: the ten-decimal constants, not 7/3 and 4/3.
    EXPECT_NEAR(m_betting.GetThreeQuartersPotRaise(pRoot), 3.8333333333 / 1.3333333333, 1e-12);
    EXPECT_EQ(m_betting.GetPotRaise(nullptr), 0.0);
}

TEST_F(CEVArithmeticTest, RaiseSizesOnTheFlop)
{
    m_tree.m_dPot = 8.5; // with the blinds the flop starts with 10 in the pot
    CEVTreeNode* pFlop = m_build.Root({8, 9}, 8, 1);
    ASSERT_DOUBLE_EQ(pFlop->m_dPot, 10.0);
    // First bet: P = 10.
    EXPECT_DOUBLE_EQ(m_betting.GetMinRaise(pFlop), 1.0); // the big blind
    EXPECT_DOUBLE_EQ(m_betting.GetPotRaise(pFlop), 10.0);
    EXPECT_DOUBLE_EQ(m_betting.GetHalfPotRaise(pFlop), 5.0);
    EXPECT_DOUBLE_EQ(m_betting.GetTwoThirdsPotRaise(pFlop), 20.0 / 3.0);
    EXPECT_DOUBLE_EQ(m_betting.GetThreeQuartersPotRaise(pFlop), 7.5);

    // Facing a bet of 6: H = 6, P = 16, I = 0, to call 6.
    CEVTreeNode* pFacing = m_build.Act(pFlop, kRaise, 6, 9);
    pFacing->m_dToCall = 6;
    ASSERT_DOUBLE_EQ(pFacing->m_dPot, 16.0);
    EXPECT_DOUBLE_EQ(m_betting.GetStreetStartPot(pFacing), 10.0); // the tree's pot counted once
    EXPECT_DOUBLE_EQ(m_betting.GetMinRaise(pFacing), 12.0);
    // Call 6 makes 22, raising the pot makes the total 6 + 22 = 28: 10 + 3 x (0 + 6).
    EXPECT_DOUBLE_EQ(m_betting.GetPotRaise(pFacing), 28.0);
    EXPECT_DOUBLE_EQ(m_betting.GetHalfPotRaise(pFacing), 17.0);            // (18 + 16 - 0) x 0.5
    EXPECT_DOUBLE_EQ(m_betting.GetTwoThirdsPotRaise(pFacing), 31.0 / 1.5); // (15 + 16) / 1.5
    EXPECT_NEAR(m_betting.GetThreeQuartersPotRaise(pFacing), (2.3333333333 * 6 + 16) / 1.3333333333, 1e-12);
    EXPECT_DOUBLE_EQ(m_betting.GetStreetStartPot(m_tree.m_pRoot), 10.0);
}

TEST_F(CEVArithmeticTest, CanRaiseOnlyWithChipsBehindTheCall)
{
    CEVTreeNode* pRoot = m_build.Root({8, 9}, 8);
    pRoot->m_dStack = 5;
    pRoot->m_dToCall = 5;
    EXPECT_FALSE(m_betting.CanRaise(pRoot));
    pRoot->m_dToCall = 4;
    EXPECT_TRUE(m_betting.CanRaise(pRoot));
    EXPECT_TRUE(m_betting.CanRaise(nullptr));
}

TEST_F(CEVArithmeticTest, LeafHeightsAndColumns)
{
    constexpr int L = CEVTreeData::kLineHeight;
    // The tree lays out with the arrow widths of the settings it was handed.
    CAppSettings settings;
    settings.m_nEVArrowWidthPreflop += 16;
    m_tree.SetSettings(settings);
    CEVTreeNode* pRoot = m_build.Root({8, 9}, 8);
    CEVTreeNode* pBB = m_build.Act(pRoot, kCall, 0.5, 9);
    CEVTreeNode* pFlopLate = m_build.Act(pBB, kCheck, 0, 9, 1);
    CEVTreeNode* pFold = m_build.Act(pRoot, kFold, 0, 9);
    pFold->m_bFoldEnd = 1;
    CEVTreeNode* pFlopEarly = m_build.Act(pRoot, kCall, 3, 9, 1);

    EXPECT_EQ(m_tree.LayoutNode(pFold, 0, 0), 2 * L + 25); // a fold end: 57, not 100
    EXPECT_EQ(m_tree.LayoutNode(pFlopLate, 0, 0), 100);

    m_tree.Relayout();
    // The root's first action has a child, so each child row is at least 100 high.
    EXPECT_EQ(pRoot->m_rcCell, (EVRect{0, 0, settings.m_nEVArrowWidthPreflop, 100}));
    EXPECT_EQ(pFold->m_rcCell.top, 100);
    EXPECT_EQ(pFlopEarly->m_rcCell.top, 200);
    // Street 0's column holds two preflop nodes on the longest path: 2 x the preflop width; both flop
    // nodes start there.
    EXPECT_EQ(pFlopLate->m_rcCell.left, 2 * settings.m_nEVArrowWidthPreflop);
    EXPECT_EQ(pFlopEarly->m_rcCell.left, 2 * settings.m_nEVArrowWidthPreflop);
    EXPECT_EQ(pFlopEarly->m_rcHeader.left, pFlopEarly->m_rcCell.left); // moved together
    EXPECT_EQ(m_tree.GetStreetWidth(pRoot, 0, false), 2 * settings.m_nEVArrowWidthPreflop);
    m_tree.m_nZoom = 50;
    EXPECT_EQ(m_tree.GetStreetWidth(pRoot, 0, true), settings.m_nEVArrowWidthPreflop);
    // Leaf bottoms: 100, 200 (fold row), 300; zoomed by a half.
    EXPECT_EQ(m_tree.GetDiagramHeight(), 150);
    EVRect rc{3, 5, 101, -21};
    m_tree.ScaleRect(rc);
    EXPECT_EQ(rc, (EVRect{1, 2, 50, -10}));
}

TEST_F(CEVArithmeticTest, PostflopRowsAreAsHighAsTheirConditionLines)
{
    constexpr int L = CEVTreeData::kLineHeight;
    CEVTreeNode* pRoot = m_build.Root({8, 9}, 8, 1);
    pRoot->AddAction(); // first action without a child
    for (int i = 0; i < 9; ++i)
        pRoot->m_pActions[0]->m_Conditions.Add(std::make_unique<CConditionsEVANDList>());
    // A leaf whose first action has nine AND lists is 9 x 16 = 144 high.
    EXPECT_EQ(m_tree.LayoutNode(pRoot, 0, 0), 9 * L);
    CEVTreeNode* pFold = m_build.Act(pRoot, kFold, 0, 9);
    pFold->m_bFoldEnd = 1;
    pRoot->m_pActions[1]->m_Conditions.Add(std::make_unique<CConditionsEVANDList>());
    // The fold row: the larger of 57 and 16 x 1 + 16.
    EXPECT_EQ(m_tree.LayoutNode(pRoot, 0, 0), 2 * L + 25);
}
