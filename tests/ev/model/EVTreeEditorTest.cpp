#include "ev/model/EVTreeEditor.h"

#include "ev/model/UndoStackEV.h"
#include "tests/ev/model/EVTreeBuilder.h"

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
        {"AA,KK", "KK,AA", 0},        // same combinations, other order
        {"AA", "AA,KK", 1},           // KK added
        {"AA,KK", "AA", 2},           // KK dropped
        {"AA", "KK", 3},              // both
        {"50:AA", "AA", 1},           // heavier
        {"AA", "50:AA", 2},           // lighter
        {"AKs", "AhKh,AdKd,AsKs,AcKc", 0}, // the class written as its four combinations
        {"", "", 0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::string(c.pszOld) + " -> " + c.pszNew);
        EXPECT_EQ(CEVTreeEditor::CompareRanges(c.pszOld, c.pszNew), c.nExpected);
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
    EXPECT_EQ(pRoot->m_pActions[1]->m_TextInfo.m_strAvailable, pRoot->GetRemainingHandsText(1));
    ASSERT_EQ(m_undo.GetSize(), 1);
    // The snapshot holds the tree before the edit.
    EXPECT_EQ(m_undo.GetTop().m_pRoot->m_pActions[0]->RangeText(), "AA,KK");
}

TEST_F(CEVTreeEditorTest, DeletedHandsRestrictTheSeatsLaterPreflopDecisions)
{
    CEVTreeNode* pRoot = BuildPreflop();
    m_redo.PushRoot(CEVTreeNode::DeepCopy(pRoot));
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
