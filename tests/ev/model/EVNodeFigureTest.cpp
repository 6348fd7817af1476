// A node's EV figures are what its actions' figures say, weighted by how often each action is taken: in a
// tournament, at a cash table without rake, and with rake and rakeback (taken once, inside the actions).
#include "ev/model/EVCalculator.h"

#include "ev/model/EVTreeEditor.h"
#include "ev/model/TreeFileText.h"
#include "ev/model/UndoStackEV.h"
#include "platform/base/FileIO.h"
#include "tests/ev/model/EVCalculatorFakes.h"
#include "tests/ev/model/EVEditedTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class CEVNodeFigureTest : public ::testing::Test, public CEVCalculatorFixture
{
  protected:
    CEVNodeFigureTest()
    {
        // The equities the fake engine gives the ranges of the trees below (equity, win, tie).
        m_source.m_values["random"] = {50.0, 47.97, 4.06};
        m_source.m_values["TT+,AKs,AKo"] = {64.0, 61.0, 6.0};
        m_source.m_values["55+,A8s+,KTs+,QTs+,JTs,ATo+,KJo+"] = {56.0, 53.0, 6.0};
    }
    ~CEVNodeFigureTest() override
    {
        CEVTreeData::DeleteTree(m_tree.m_pRoot);
        m_tree.m_pRoot = nullptr;
    }

    CEVTreeNode* Insert(CEVTreeNode* pNode, int nKind, double dAmount = 0.0, const char* pszHands = nullptr)
    {
        return InsertEdited(m_editor, pNode, nKind, dAmount, pszHands);
    }

    // Button, small blind and big blind with the stacks given; blinds and payouts as given.
    void SetUpGame(bool bCash, double dSB, double dBB, const std::vector<double>& stacks, double dRake)
    {
        m_tree.m_bCashGame = bCash ? 1 : 0;
        m_tree.m_dSB = dSB;
        m_tree.m_dBB = dBB;
        m_tree.m_dPot = 0;
        m_tree.m_dRake = dRake;
        m_tree.m_dCap = 3.0;
        m_tree.m_dRakeback = 15.0;
        int s = kEVSeats - int(stacks.size());
        for (double d : stacks)
            m_tree.m_dStack[s++] = d;
        for (double& d : m_tree.m_dPayout)
            d = 0;
        m_tree.m_dPayout[0] = 50;
        m_tree.m_dPayout[1] = 30;
        m_tree.m_dPayout[2] = 20;
    }

    // Three-handed push or fold: the button moves all in or folds, each blind calls or folds.
    void BuildPushOrFold() { BuildPushOrFoldTree(m_editor, StartEditedTree(m_tree, {7, 8, 9})); }

    // Heads-up: the small blind limps with every hand, the big blind checks behind.
    void BuildLimpCheck()
    {
        CEVTreeNode* pSB = StartEditedTree(m_tree, {8, 9});
        CEVTreeNode* pBB = Insert(pSB, CEVTreeAction::kCall);
        Insert(pBB, CEVTreeAction::kCall);
    }

    // Three-handed at 0.5 / 1: the button raises, limps or folds; the blinds answer each.
    void BuildRaiseLimpOrFold()
    {
        CEVTreeNode* pBU = StartEditedTree(m_tree, {7, 8, 9});
        CEVTreeNode* pSBRaised = Insert(pBU, CEVTreeAction::kBetRaise, 3, "88+,ATs+,AJo+");
        CEVTreeNode* pSBLimped = Insert(pBU, CEVTreeAction::kCall, 0, "22+,A2s+,KTs+,QTs+,JTs,ATo+,KJo+");
        Insert(pBU, CEVTreeAction::kFold);
        CEVTreeNode* pBBAfterCall = Insert(pSBRaised, CEVTreeAction::kCall, 0, "TT+,AKs,AKo");
        CEVTreeNode* pBBAfterFold = Insert(pSBRaised, CEVTreeAction::kFold);
        Insert(pBBAfterCall, CEVTreeAction::kCall, 0, "TT+,AKs,AKo");
        Insert(pBBAfterCall, CEVTreeAction::kFold);
        Insert(pBBAfterFold, CEVTreeAction::kCall, 0, "55+,A8s+,KTs+,QTs+,JTs,ATo+,KJo+");
        Insert(pBBAfterFold, CEVTreeAction::kFold);
        CEVTreeNode* pBBLimped =
            Insert(pSBLimped, CEVTreeAction::kCall, 0, "55+,A8s+,KTs+,QTs+,JTs,ATo+,KJo+");
        Insert(pSBLimped, CEVTreeAction::kFold);
        Insert(pBBLimped, CEVTreeAction::kCall);
    }

    CUndoStackEV m_undo;
    CUndoStackEV m_redo;
    CEVTreeEditor m_editor{m_tree, m_undo, m_redo};
};

// Every node below pNode that has actions, parents first.
void ForEachDecisionNode(CEVTreeNode* pNode, const std::function<void(CEVTreeNode&)>& fn)
{
    if (!pNode || pNode->GetActionCount() == 0)
        return;
    fn(*pNode);
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i)
        ForEachDecisionNode(pNode->m_pActions[i]->m_pChild, fn);
}

} // namespace

// Each node's EV (and at a cash table its EV before rake, the rake it pays and the rakeback it gets) is
// the sum over its actions of frequency x the action's same figure, as both are shown.
TEST_F(CEVNodeFigureTest, EveryNodeShowsTheFrequencyWeightedEVOfItsActions)
{
    struct Case
    {
        const char* pszName;
        bool bCash;
        double dSB, dBB;
        std::vector<double> stacks; // button (three-handed), small blind, big blind
        double dRake;               // percent; cap 3, rakeback 15 %
        std::function<void()> fnBuild;
        bool bMixed; // some node splits its hands between several actions
    };
    const Case aCases[] = {
        {"tournament, push or fold",
         false,
         100,
         200,
         {5000, 3000, 2000},
         5.0,
         [this] { BuildPushOrFold(); },
         true},
        {"cash game without rake, push or fold",
         true,
         100,
         200,
         {5000, 3000, 2000},
         0.0,
         [this] { BuildPushOrFold(); },
         true},
        {"raked cash game, one action taken every time",
         true,
         0.5,
         1,
         {100, 100},
         5.0,
         [this] { BuildLimpCheck(); },
         false},
        {"raked cash game, raise, limp or fold",
         true,
         0.5,
         1,
         {100, 100, 100},
         5.0,
         [this] { BuildRaiseLimpOrFold(); },
         true},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        SetUpGame(c.bCash, c.dSB, c.dBB, c.stacks, c.dRake);
        c.fnBuild();
        ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
        int nMixedNodes = 0;
        double dRakePaid = 0.0;
        ForEachDecisionNode(m_tree.m_pRoot, [&](CEVTreeNode& node) {
            SCOPED_TRACE("node of seat " + std::to_string(node.m_nPlayer) + ", pot " +
                         std::to_string(node.m_dPot));
            ASSERT_TRUE(node.m_bEVCalculated);
            double dEV = 0.0, dUnraked = 0.0, dRake = 0.0, dRakeback = 0.0, dFrequencies = 0.0;
            int nSplit = 0;
            for (int i = 0; i < node.GetActionCount(); ++i) {
                const CEVTreeAction& action = *node.m_pActions[i];
                const double f = action.m_Frequency.m_dPercent / 100;
                dFrequencies += f;
                nSplit += f > 0.0 && f < 1.0 ? 1 : 0;
                dEV += f * action.m_Input.m_dEV;
                dUnraked += f * action.m_Input.m_dUnrakedEV;
                dRake += f * action.m_Input.m_dPaidRake;
                dRakeback += f * action.m_Input.m_dRakeback;
                dRakePaid += action.m_Input.m_dPaidRake;
            }
            EXPECT_NEAR(dFrequencies, 1.0, 1e-9);
            nMixedNodes += nSplit > 1 ? 1 : 0;
            EXPECT_NEAR(node.m_dEV, dEV, 1e-9);
            if (c.bCash) {
                EXPECT_NEAR(node.m_dUnrakedEV, dUnraked, 1e-9);
                EXPECT_NEAR(node.m_dPaidRake, dRake, 1e-9);
                EXPECT_NEAR(node.m_dRakeback, dRakeback, 1e-9);
            }
        });
        EXPECT_EQ(nMixedNodes > 0, c.bMixed);
        // The raked rows pay rake somewhere, the others nowhere.
        EXPECT_EQ(dRakePaid > 0.0, c.bCash && c.dRake > 0.0);
    }
}

// Heads-up at 0.5 / 1, rake 5 % up to 3, rakeback 15 %, random against random: the limp and the check each
// win a pot of 2 half the time before rake; the rake of that pot, 0.1, is paid half the time.
// The same tree is stored as heads-up-rake.bev (the benchmark's case).
TEST_F(CEVNodeFigureTest, HeadsUpLimpAndCheckShowTheirRakedEVOnTheNodes)
{
    for (const char* pszFile : {static_cast<const char*>(nullptr), "heads-up-rake.bev"}) {
        SCOPED_TRACE(pszFile ? pszFile : "built with the editor");
        SetUpGame(true, 0.5, 1, {100, 100}, 5.0);
        if (pszFile) {
            std::string bytes;
            ASSERT_TRUE(ReadFileBytes(std::string(BRANTEL_EV_TREES) + "/" + pszFile, bytes));
            const std::string strText = DecodeTreeFileBytes(bytes);
            CEVTreeData::DeleteTree(m_tree.m_pRoot);
            m_tree.m_pRoot = nullptr;
            ASSERT_TRUE(m_tree.ParseTreeText(strText, {}));
            EXPECT_EQ(m_tree.GetTreeText(), strText); // the file is the tree as the program writes it
        } else {
            BuildLimpCheck();
        }
        ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
        const CEVTreeNode& sb = *m_tree.m_pRoot;
        ASSERT_EQ(sb.GetActionCount(), 1);
        const CEVTreeNode& bb = *sb.m_pActions[0]->m_pChild;
        ASSERT_EQ(bb.GetActionCount(), 1);
        // The limp: 0.5 before rake, 0.1 x 0.5 rake, 15 % of it back: 0.5 - 0.05 + 0.0075.
        EXPECT_NEAR(sb.m_pActions[0]->m_Input.m_dEV, 0.4575, 1e-9);
        EXPECT_NEAR(sb.m_dEV, 0.4575, 1e-9);
        // The check: 2 x 0.5 = 1 before rake, less the same rake: 1 - 0.05 + 0.0075.
        EXPECT_NEAR(bb.m_pActions[0]->m_Input.m_dEV, 0.9575, 1e-9);
        EXPECT_NEAR(bb.m_dEV, 0.9575, 1e-9);
        EXPECT_NEAR(bb.m_dPaidRake, 0.05, 1e-9);
        EXPECT_NEAR(bb.m_dRakeback, 0.0075, 1e-9);
    }
}

// Equal payouts: every seat's prize equity is the same whatever happens, so every EV is 0. What folding
// leaves and what a call leaves are computed apart and differ in their last places; the figures show 0,
// not that difference.
TEST_F(CEVNodeFigureTest, EVsThatAreZeroUpToRoundingAreZero)
{
    SetUpGame(false, 100, 200, {5000, 3000, 2000}, 0.0);
    for (int i = 0; i < 3; ++i)
        m_tree.m_dPayout[i] = 100.0 / 3;
    BuildPushOrFold();
    ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
    int nNodes = 0;
    ForEachDecisionNode(m_tree.m_pRoot, [&](CEVTreeNode& node) {
        SCOPED_TRACE("node of seat " + std::to_string(node.m_nPlayer));
        ++nNodes;
        EXPECT_TRUE(node.m_bEVCalculated);
        EXPECT_EQ(node.m_dEV, 0.0);
        for (int i = 0; i < node.GetActionCount(); ++i)
            EXPECT_EQ(node.m_pActions[i]->m_Input.m_dEV, 0.0) << node.GetActionLabel(i);
    });
    EXPECT_EQ(nNodes, 4);
}
