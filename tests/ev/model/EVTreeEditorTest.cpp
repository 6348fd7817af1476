#include "ev/model/EVTreeEditor.h"

#include "ev/model/EVDiagramTexts.h"
#include "ev/model/UndoStackEV.h"
#include "tests/ev/model/EVTreeBuilder.h"
#include "tests/support/DefaultDecimals.h"

#include <gtest/gtest.h>

namespace {

class CEVTreeEditorTest : public ::testing::Test
{
  protected:
    ~CEVTreeEditorTest() override { CEVTreeData::DeleteTree(m_tree.m_pRoot); }

    // Heads-up: the small blind raises AA,KK (the big blind re-raises with AA, the small blind then
    // calls with KK,AA or folds the rest), calls with QQ,JJ, folds the rest.
    CEVTreeNode* BuildPreflop()
    {
        CEVTreeNode* pRoot = m_build.Root({8, 9}, 8);
        CEVTreeNode* pBB = m_build.Act(pRoot, CEVTreeAction::kBetRaise, 3.0, 9);
        m_build.Act(pRoot, CEVTreeAction::kCall, 0.5, 9, 1);
        m_build.Act(pRoot, CEVTreeAction::kFold, 0.0, 9);
        pRoot->m_pActions[0]->RangeText() = "AA,KK";
        pRoot->m_pActions[1]->RangeText() = "QQ,JJ";
        pRoot->m_pActions[2]->RangeText() = CEVTreeData::kAllRemainingHands;
        CEVTreeNode* pSB = m_build.Act(pBB, CEVTreeAction::kBetRaise, 9.0, 8);
        pBB->m_pActions[0]->RangeText() = "AA";
        m_build.Act(pSB, CEVTreeAction::kCall, 6.0, 9);
        m_build.Act(pSB, CEVTreeAction::kFold, 0.0, 9);
        pSB->m_pActions[0]->RangeText() = "KK,AA";
        pSB->m_pActions[1]->RangeText() = CEVTreeData::kAllRemainingHands;
        return pRoot;
    }

    CEVTreeData m_tree{nullptr};
    CEVTreeBuilder m_build{m_tree};
    CUndoStackEV m_undo;
    CUndoStackEV m_redo;
    CEVTreeEditor m_editor{m_tree, m_undo, m_redo};
};

} // namespace

TEST(CEVTreeEditorCompareTest, ComparesCombinationByCombination)
{
    struct Case
    {
        const char* pszOld;
        const char* pszNew;
        int nExpected; // 1 added or heavier, 2 dropped or lighter
    };
    const Case aCases[] = {
        {"AA,KK", "KK,AA", 0},             // same combinations, other order
        {"AA", "AA,KK", 1},                // KK added
        {"AA,KK", "AA", 2},                // KK dropped
        {"AA", "KK", 3},                   // both
        {"50:AA", "AA", 1},                // heavier
        {"AA", "50:AA", 2},                // lighter
        {"AKs", "AhKh,AdKd,AsKs,AcKc", 0}, // the class written as its four combinations
        {"", "", 0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::string(c.pszOld) + " -> " + c.pszNew);
        EXPECT_EQ(CEVTreeEditor::CompareRanges(c.pszOld, c.pszNew, "random"), c.nExpected);
    }
}

TEST_F(CEVTreeEditorTest, AddedHandsReduceTheLaterActionsWithOneUndoStep)
{
    CEVTreeNode* pRoot = BuildPreflop();
    const int nResult = m_editor.ApplyPreflopRange(*pRoot, 0, "AA, KK, QQ");
    EXPECT_EQ(nResult, CEVTreeEditor::kRangeChanged | CEVTreeEditor::kHandsAdded);
    EXPECT_EQ(pRoot->m_pActions[0]->RangeText(), "AA,KK,QQ"); // ", " written as ","
    EXPECT_EQ(pRoot->m_pActions[1]->RangeText(), "JJ");       // QQ now goes to the raise
    EXPECT_EQ(pRoot->m_pActions[2]->RangeText(), CEVTreeData::kAllRemainingHands);
    EXPECT_EQ(pRoot->m_pActions[0]->m_TextInfo.m_strAvailable, "random");
    EXPECT_EQ(pRoot->m_pActions[1]->m_TextInfo.m_strAvailable,
              pRoot->GetRemainingHandsText(1, "random", kDefaultDecimals));
    ASSERT_EQ(m_undo.GetSize(), 1);
    // The snapshot holds the tree before the edit.
    EXPECT_EQ(m_undo.GetTop().m_pRoot->m_pActions[0]->RangeText(), "AA,KK");
}

TEST_F(CEVTreeEditorTest, DeletedHandsRestrictTheSeatsLaterPreflopDecisions)
{
    CEVTreeNode* pRoot = BuildPreflop();
    m_redo.PushSnapshot(m_tree);
    const int nResult = m_editor.ApplyPreflopRange(*pRoot, 0, "AA");
    EXPECT_EQ(nResult, CEVTreeEditor::kRangeChanged | CEVTreeEditor::kLaterSeatReduced);
    EXPECT_EQ(pRoot->m_pActions[1]->RangeText(), "QQ,JJ"); // nothing added: the others stay
    CEVTreeNode* pSB = pRoot->m_pActions[0]->m_pChild->m_pActions[0]->m_pChild;
    EXPECT_EQ(pSB->m_pActions[0]->RangeText(), "AA");
    EXPECT_EQ(pSB->m_pActions[1]->RangeText(), CEVTreeData::kAllRemainingHands);
    EXPECT_EQ(m_undo.GetSize(), 1);
    EXPECT_TRUE(m_redo.IsEmpty());
}

TEST_F(CEVTreeEditorTest, AnUnchangedRangeRecordsNothing)
{
    CEVTreeNode* pRoot = BuildPreflop();
    EXPECT_EQ(m_editor.ApplyPreflopRange(*pRoot, 0, "KK,AA"), CEVTreeEditor::kRangeUnchanged);
    EXPECT_EQ(m_editor.ApplyPreflopRange(*pRoot, 7, "22"), CEVTreeEditor::kRangeUnchanged); // no such action
    EXPECT_EQ(pRoot->m_pActions[0]->RangeText(), "AA,KK");
    EXPECT_TRUE(m_undo.IsEmpty());
}

TEST_F(CEVTreeEditorTest, PostflopConditionsAreCopiedWithTheirLines)
{
    CEVTreeNode* pRoot = BuildPreflop();
    CEVTreeNode* pFlop = pRoot->m_pActions[1]->m_pChild;
    m_build.Act(pFlop, CEVTreeAction::kCheck, 0.0, 8);
    auto pAll = CConditionsEVORList::CreateAllHands();
    auto pTwo = CConditionsEVORList::ParseSaveText(pAll->GetSaveText() + "|" + pAll->GetSaveText());
    ASSERT_NE(pTwo, nullptr);
    ASSERT_EQ(pTwo->GetCount(), 2);
    m_editor.ApplyPostflopConditions(*pFlop, 0, *pTwo);
    const CEVTreeAction& action = *pFlop->m_pActions[0];
    EXPECT_EQ(action.m_Conditions.GetSaveText(), pTwo->GetSaveText());
    EXPECT_FALSE(action.m_TextInfo.m_strLine[0].empty());
    EXPECT_FALSE(action.m_TextInfo.m_strLine[1].empty());
    EXPECT_TRUE(action.m_TextInfo.m_strLine[2].empty());
    EXPECT_EQ(m_undo.GetSize(), 1);
}

TEST_F(CEVTreeEditorTest, OtherRangesAreTheSeatsFirstLinesNearestTheRoot)
{
    CEVTreeNode* pRoot = BuildPreflop();
    CEVTreeNode* pSB = pRoot->m_pActions[0]->m_pChild->m_pActions[0]->m_pChild;
    CEVTreeNode* pEnd = pSB->m_pActions[0]->m_pChild;
    std::string astr[kEVSeats];
    CEVTreeEditor::GetOtherRanges(*pEnd, astr);
    EXPECT_EQ(astr[8], "AA,KK"); // the root's raise, not the later call
    EXPECT_EQ(astr[9], "AA");
    EXPECT_EQ(astr[0], "");
}

namespace {

// A root as the New command makes it: blinds posted, the first used seat to act.
CEVTreeNode* NewRoot(CEVTreeData& tree, std::initializer_list<int> seats)
{
    for (int s : seats)
        tree.m_bUsed[s] = 1;
    return tree.CreateRoot();
}

struct NodeFigures
{
    const char* pszStep;
    int nPlayer;
    int nStreet;
    double dPot;
    double dToCall;
    double dStack;
    int bFoldEnd;
    int bShowdown;
};

void ExpectFigures(const CEVTreeNode* pNode, const NodeFigures& f)
{
    SCOPED_TRACE(f.pszStep);
    ASSERT_NE(pNode, nullptr);
    EXPECT_EQ(pNode->m_nPlayer, f.nPlayer);
    EXPECT_EQ(pNode->m_nStreet, f.nStreet);
    EXPECT_DOUBLE_EQ(pNode->m_dPot, f.dPot);
    EXPECT_DOUBLE_EQ(pNode->m_dToCall, f.dToCall);
    EXPECT_DOUBLE_EQ(pNode->m_dStack, f.dStack);
    EXPECT_EQ(pNode->m_bFoldEnd, f.bFoldEnd);
    EXPECT_EQ(pNode->m_bShowdown, f.bShowdown);
}

} // namespace

TEST_F(CEVTreeEditorTest, HeadsUpInsertionsFollowTheBetting)
{
    // Blinds 0.5 / 1, stacks 100, no pot before the blinds; heads-up the table size is 0.
    m_tree.m_nTableSize = 0;
    CEVTreeNode* pRoot = NewRoot(m_tree, {8, 9});
    CEVTreeNode* pLimp = m_editor.InsertAction(*pRoot, CEVTreeAction::kCall);
    // SB completes 0.5: pot 2, BB has his option with nothing to call.
    ExpectFigures(pLimp, {"limp", 9, 0, 2.0, 0.0, 99.0, 0, 0});
    EXPECT_EQ(pRoot->m_pActions[0]->m_dAmount, 0.5);
    EXPECT_EQ(pRoot->m_pActions[0]->RangeText(), "random"); // the first action takes the player's range
    // A call with nothing to call is a check (kind 3); it closes preflop, the BB acts first on the flop.
    CEVTreeNode* pFlop = m_editor.InsertAction(*pLimp, CEVTreeAction::kCall);
    EXPECT_EQ(pLimp->m_pActions[0]->m_nKind, CEVTreeAction::kCheck);
    ExpectFigures(pFlop, {"flop", 9, 1, 2.0, 0.0, 99.0, 0, 0});
    // BB bets 1.5 (total on the flop): pot 3.5, SB faces 1.5.
    CEVTreeNode* pBet = m_editor.InsertAction(*pFlop, CEVTreeAction::kBetRaise, 1.5, 3);
    ExpectFigures(pBet, {"bet", 8, 1, 3.5, 1.5, 99.0, 0, 0});
    EXPECT_EQ(pFlop->m_dLastRaise, 1.5);
    EXPECT_EQ(pFlop->m_nLastRaiseChoice, 3);
    EXPECT_TRUE(pFlop->m_pActions[0]->m_Conditions.IsAllHands()); // postflop: all hands
    // SB raises to 5: pot 3.5 + 5 = 8.5; BB had 1.5 in, faces 3.5.
    CEVTreeNode* pRaise = m_editor.InsertAction(*pBet, CEVTreeAction::kBetRaise, 5.0);
    ExpectFigures(pRaise, {"raise", 9, 1, 8.5, 3.5, 99.0 - 1.5, 0, 0});
    // A fold there ends the hand without showdown. (Its filter is emptied so that the call may follow:
    // a postflop action taking all hands leaves none for another.)
    CEVTreeNode* pFold = m_editor.InsertAction(*pRaise, CEVTreeAction::kFold);
    ASSERT_NE(pFold, nullptr);
    EXPECT_EQ(pFold->m_bFoldEnd, 1);
    EXPECT_EQ(pFold->m_bUsed[9], 0);
    pRaise->m_pActions[0]->m_Conditions.RemoveAll();
    // BB calls 3.5: pot 12, the turn, BB first; his stack 100 - 1 - 5 = 94.
    CEVTreeNode* pTurn = m_editor.InsertAction(*pRaise, CEVTreeAction::kCall);
    ExpectFigures(pTurn, {"turn", 9, 2, 12.0, 0.0, 94.0, 0, 0});
    // Checked down from the turn: two checks per street to the showdown node past the river.
    CEVTreeNode* pEnd = m_editor.InsertCheckdown(*pTurn);
    ExpectFigures(pEnd, {"checkdown", 9, 4, 12.0, 0.0, 94.0, 0, 1});
    EXPECT_EQ(pEnd->m_nDepth, pTurn->m_nDepth + 4);
    // Every insertion made one undo step.
    EXPECT_EQ(m_undo.GetSize(), 5 + 4 + 1);
}

TEST_F(CEVTreeEditorTest, ThreeWayRaiseAboveTheNextStackLowersToCallAndPot)
{
    // Button, SB, BB of a three-handed table; the big blind has only 10.
    m_tree.m_nTableSize = 1;
    m_tree.m_dStack[9] = 10.0;
    CEVTreeNode* pRoot = NewRoot(m_tree, {7, 8, 9});
    ExpectFigures(pRoot, {"root", 7, 0, 1.5, 1.0, 100.0, 0, 0});
    // BU raises to 3: pot 4.5; SB has 0.5 in and faces 2.5.
    CEVTreeNode* pSB = m_editor.InsertAction(*pRoot, CEVTreeAction::kBetRaise, 3.0);
    ExpectFigures(pSB, {"BU raise", 8, 0, 4.5, 2.5, 99.5, 0, 0});
    // SB folds: BB faces 2 more, two players are left.
    CEVTreeNode* pBB = m_editor.InsertAction(*pSB, CEVTreeAction::kFold);
    ExpectFigures(pBB, {"SB fold", 9, 0, 4.5, 2.0, 9.0, 0, 0});
    // BB re-raises to 8 (pot 4.5 + 8 - 1 = 11.5); BU (3 in) faces 5.
    CEVTreeNode* pBU = m_editor.InsertAction(*pBB, CEVTreeAction::kBetRaise, 8.0);
    ExpectFigures(pBU, {"BB raise", 7, 0, 11.5, 5.0, 97.0, 0, 0});
    // BU raises to 30: pot 11.5 + 30 - 3 = 38.5; BB (8 in) would face 22 but has only 10 - 8 = 2
    // behind: to-call and pot lowered by the excess 20.
    CEVTreeNode* pLast = m_editor.InsertAction(*pBU, CEVTreeAction::kBetRaise, 30.0);
    ExpectFigures(pLast, {"BU raise", 9, 0, 18.5, 2.0, 2.0, 0, 0});
}

TEST_F(CEVTreeEditorTest, DeleteAndMoveKeepTheActionListPacked)
{
    m_tree.m_nTableSize = 0;
    CEVTreeNode* pRoot = NewRoot(m_tree, {8, 9});
    // Each action takes part of the range so that the next one has hands left.
    ASSERT_NE(m_editor.InsertAction(*pRoot, CEVTreeAction::kBetRaise, 3.0), nullptr);
    pRoot->m_pActions[0]->RangeText() = "AA";
    CEVTreeNode* pCallChild = m_editor.InsertAction(*pRoot, CEVTreeAction::kCall);
    ASSERT_NE(pCallChild, nullptr);
    pRoot->m_pActions[1]->RangeText() = "KK";
    ASSERT_NE(m_editor.InsertAction(*pRoot, CEVTreeAction::kFold), nullptr);
    m_editor.InsertAction(*pCallChild, CEVTreeAction::kCheck);
    ASSERT_EQ(pRoot->GetActionCount(), 3);

    struct Case
    {
        int i;
        int j;
        bool bDone;
    };
    const Case aCases[] = {{0, -1, false}, {2, 3, false}, {1, 1, false}, {0, 2, true}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::to_string(c.i) + "<->" + std::to_string(c.j));
        EXPECT_EQ(m_editor.SwapActions(*pRoot, c.i, c.j), c.bDone);
    }
    EXPECT_EQ(pRoot->m_pActions[0]->m_nKind, CEVTreeAction::kFold);
    EXPECT_EQ(pRoot->m_pActions[2]->m_nKind, CEVTreeAction::kBetRaise);

    const int nUndo = m_undo.GetSize();
    EXPECT_FALSE(m_editor.DeleteAction(*pRoot, 3));
    EXPECT_EQ(m_undo.GetSize(), nUndo);
    ASSERT_TRUE(m_editor.DeleteAction(*pRoot, 1)); // the call with its subtree
    EXPECT_EQ(pRoot->GetActionCount(), 2);
    EXPECT_EQ(pRoot->m_pActions[1]->m_nKind, CEVTreeAction::kBetRaise);
    EXPECT_EQ(pRoot->m_pActions[2], nullptr);
    EXPECT_EQ(m_undo.GetSize(), nUndo + 1);
}

TEST_F(CEVTreeEditorTest, AnInsertionIsRefusedWhenNoHandIsLeft)
{
    m_tree.m_nTableSize = 0;
    CEVTreeNode* pRoot = NewRoot(m_tree, {8, 9});
    m_editor.InsertAction(*pRoot, CEVTreeAction::kCall); // takes "random"
    const int nUndo = m_undo.GetSize();
    EXPECT_FALSE(m_editor.CanInsertAction(*pRoot));
    EXPECT_EQ(m_editor.InsertAction(*pRoot, CEVTreeAction::kFold), nullptr);
    EXPECT_EQ(m_undo.GetSize(), nUndo);
    pRoot->m_pActions[0]->RangeText() = "AA";
    ASSERT_TRUE(m_editor.CanInsertAction(*pRoot));
    CEVTreeNode* pFold = m_editor.InsertAction(*pRoot, CEVTreeAction::kFold);
    ASSERT_NE(pFold, nullptr);
    EXPECT_EQ(pRoot->m_pActions[1]->RangeText(),
              pRoot->GetRemainingHandsText(1, "random", kDefaultDecimals)); // what AA leaves
    // A twenty-first action is refused by the operation itself.
    for (int i = 2; i < kMaxEVActions; ++i)
        pRoot->AddAction();
    EXPECT_FALSE(m_editor.CanInsertAction(*pRoot));
}

TEST_F(CEVTreeEditorTest, AutomaticFoldNodesCollectTheHandsNoActionTakes)
{
    m_tree.m_nTableSize = 0;
    CEVTreeNode* pRoot = NewRoot(m_tree, {8, 9});
    CEVTreeNode* pBB = m_editor.InsertAction(*pRoot, CEVTreeAction::kBetRaise, 3.0);
    pRoot->m_pActions[0]->RangeText() = "AA,KK";
    m_editor.InsertAction(*pBB, CEVTreeAction::kCall); // takes all of the BB's hands: no fold there
    const int nUndo = m_undo.GetSize();
    m_editor.InsertFoldNodesAutomatically();
    EXPECT_EQ(m_undo.GetSize(), nUndo + 1);
    ASSERT_EQ(pRoot->GetActionCount(), 2);
    const CEVTreeAction& fold = *pRoot->m_pActions[1];
    EXPECT_EQ(fold.m_nKind, CEVTreeAction::kFold);
    EXPECT_EQ(fold.RangeText(), CEVTreeData::kAllRemainingHands);
    ASSERT_NE(fold.m_pChild, nullptr);
    EXPECT_EQ(fold.m_pChild->m_bAutoFold, 1);
    EXPECT_EQ(pBB->GetActionCount(), 1);
    // Once there, it is not added again.
    m_editor.InsertFoldNodesAutomatically();
    EXPECT_EQ(pRoot->GetActionCount(), 2);

    // Saved and read back, the fold node is again the end of the tree it was, and the text is the same.
    const std::string strText = m_tree.GetTreeText();
    CEVTreeData reloaded(nullptr);
    ASSERT_TRUE(reloaded.ParseTreeText(strText, {}));
    ASSERT_EQ(reloaded.m_pRoot->GetActionCount(), 2);
    const CEVTreeNode* pReloadedFold = reloaded.m_pRoot->m_pActions[1]->m_pChild;
    ASSERT_NE(pReloadedFold, nullptr);
    EXPECT_EQ(pReloadedFold->m_bAutoFold, 1);
    EXPECT_EQ(reloaded.m_pRoot->m_pActions[0]->m_pChild->m_bAutoFold, 0);
    EXPECT_EQ(reloaded.m_pRoot->m_pActions[0]->m_pChild->m_pActions[0]->m_pChild->m_bAutoFold, 0);
    EXPECT_EQ(reloaded.GetTreeText(), strText);
    CEVTreeData::DeleteTree(reloaded.m_pRoot);
    reloaded.m_pRoot = nullptr;
}

// Button 5000, small blind 3000, big blind 2000, blinds 100 / 200, all three limp to the flop. Once a
// seat is all in, he is never asked to act again; when nobody left could bet against another, the hand
// goes to the showdown, and each end node says how the hand ends.
TEST_F(CEVTreeEditorTest, AllInSeatsAreNeverAskedToAct)
{
    m_tree.m_dSB = 100;
    m_tree.m_dBB = 200;
    m_tree.m_dPot = 0;
    m_tree.m_nTableSize = 1;
    for (int s = 0; s < kEVSeats; ++s)
        m_tree.m_bUsed[s] = s >= 7 ? 1 : 0;
    m_tree.m_dStack[7] = 5000;
    m_tree.m_dStack[8] = 3000;
    m_tree.m_dStack[9] = 2000;
    CEVTreeNode* pBU = m_tree.CreateRoot();
    CEVTreeNode* pSB = m_editor.InsertAction(*pBU, CEVTreeAction::kCall);
    ASSERT_NE(pSB, nullptr);
    CEVTreeNode* pBB = m_editor.InsertAction(*pSB, CEVTreeAction::kCall);
    ASSERT_NE(pBB, nullptr);
    CEVTreeNode* pFlop = m_editor.InsertAction(*pBB, CEVTreeAction::kCall);
    ASSERT_NE(pFlop, nullptr);
    ASSERT_EQ(pFlop->m_nStreet, 1);
    ASSERT_EQ(pFlop->m_nPlayer, 8);
    CEVTreeNode* pFlopBB = m_editor.InsertAction(*pFlop, CEVTreeAction::kCall);
    ASSERT_TRUE(pFlopBB && pFlopBB->m_nPlayer == 9);
    CEVTreeNode* pFlopBU = m_editor.InsertAction(*pFlopBB, CEVTreeAction::kBetRaise, 1800);
    ASSERT_TRUE(pFlopBU && pFlopBU->m_nPlayer == 7);
    CEVTreeNode* pFlopSB = m_editor.InsertAction(*pFlopBU, CEVTreeAction::kCall);
    ASSERT_TRUE(pFlopSB && pFlopSB->m_nPlayer == 8);
    EXPECT_FALSE(pFlopSB->m_bShowdown);

    // The small blind folds: the big blind is all in, the button has matched him: showdown, nobody acts.
    CEVTreeNode* pEnd = m_editor.InsertAction(*pFlopSB, CEVTreeAction::kFold);
    ASSERT_NE(pEnd, nullptr);
    EXPECT_EQ(pEnd->m_bShowdown, 1);
    EXPECT_EQ(pEnd->m_bFoldEnd, 0);
    EXPECT_EQ(GetEndNodeText(m_tree, *pEnd), "showdown");

    // The small blind calls instead: the turn goes on between him and the button; after his check the big
    // blind, all in, is skipped.
    ASSERT_TRUE(m_editor.DeleteAction(*pFlopSB, 0));
    CEVTreeNode* pTurn = m_editor.InsertAction(*pFlopSB, CEVTreeAction::kCall);
    ASSERT_NE(pTurn, nullptr);
    EXPECT_EQ(pTurn->m_bShowdown, 0);
    EXPECT_EQ(pTurn->m_nStreet, 2);
    EXPECT_EQ(pTurn->m_nPlayer, 8);
    CEVTreeNode* pTurnBU = m_editor.InsertAction(*pTurn, CEVTreeAction::kCall);
    ASSERT_NE(pTurnBU, nullptr);
    EXPECT_EQ(pTurnBU->m_nPlayer, 7);
    EXPECT_EQ(pTurnBU->m_nStreet, 2);
    EXPECT_GT(pTurnBU->m_dStack, 0.0);

    // The fold of the hands no action takes leaves the small blind, who still has to answer the big blind,
    // his decision: 100 to call, pot 300.
    pBU->m_pActions[0]->RangeText() = "22+";
    m_editor.InsertFoldNodesAutomatically();
    ASSERT_EQ(pBU->GetActionCount(), 2);
    const CEVTreeNode* pAutoFold = pBU->m_pActions[1]->m_pChild;
    ASSERT_NE(pAutoFold, nullptr);
    EXPECT_EQ(pAutoFold->m_bAutoFold, 0);
    EXPECT_EQ(pAutoFold->m_nPlayer, 8);
    EXPECT_EQ(pAutoFold->m_dToCall, 100);
    EXPECT_EQ(pAutoFold->m_dPot, 300);
    EXPECT_EQ(GetEndNodeText(m_tree, *pAutoFold), "");
    EXPECT_EQ(GetEndNodeText(m_tree, *pBU), "");
}

// Heads-up, the fold ends the hand without a showdown.
TEST_F(CEVTreeEditorTest, FoldHeadsUpIsWonWithoutShowdown)
{
    m_tree.m_nTableSize = 0;
    CEVTreeNode* pRoot = m_build.Root({8, 9}, 8);
    CEVTreeNode* pEnd = m_editor.InsertAction(*pRoot, CEVTreeAction::kFold);
    EXPECT_EQ(pEnd->m_bFoldEnd, 1);
    EXPECT_EQ(GetEndNodeText(m_tree, *pEnd), "won without showdown");
}

// A hand is taken only as far as the tree follows it: an action of another seat than the one to act, of a
// player without a seat, or after the hand has ended stops the line there, and nothing of it is put in.
TEST_F(CEVTreeEditorTest, ATakenHandStopsWhereTheTreeNoLongerFollowsIt)
{
    struct Case
    {
        const char* pszName;
        std::vector<EVHand::Action> aPreflop;
        int nNodes; // on the line, the root included
    };
    // Heads-up: the small blind (8) acts first, then the big blind (9).
    const Case aCases[] = {
        {"as played", {{5, "SB calls", "0.5", 8}, {4, "BB checks", "", 9}}, 3},
        {"another seat's turn", {{5, "BB calls", "0.5", 9}, {4, "SB checks", "", 8}}, 1},
        {"no seat", {{5, "X calls", "0.5", -1}}, 1},
        {"after the end", {{2, "SB folds", "", 8}, {4, "BB checks", "", 9}}, 2},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        EVHand hand;
        hand.dSB = 0.5;
        hand.dBB = 1.0;
        hand.abSeat[8] = hand.abSeat[9] = true;
        hand.adStack[8] = hand.adStack[9] = 100.0;
        hand.aStreets[0] = c.aPreflop;
        m_editor.TakeHand(hand);
        int nNodes = 1;
        for (const CEVTreeNode* pNode = m_tree.m_pRoot; pNode->GetActionCount() == 1;
             pNode = pNode->m_pActions[0]->m_pChild)
            ++nNodes;
        EXPECT_EQ(nNodes, c.nNodes);
    }
}
