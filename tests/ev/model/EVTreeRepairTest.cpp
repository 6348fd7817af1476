// Trees saved by earlier versions in states the program no longer makes are repaired on loading: a seat
// the header lists whom no node lets act, and nodes with more than one fold.
#include "ev/model/EVTreeRepair.h"
#include "ev/model/EVTreeGameFit.h"

#include "ev/model/TreeFileText.h"
#include "ev/model/UndoStackEV.h"
#include "platform/base/FileIO.h"
#include "tests/ev/model/EVEditedTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

int CountFolds(const CEVTreeNode& node)
{
    int nFolds = 0;
    for (int i = 0; i < node.GetActionCount(); ++i)
        nFolds += node.m_pActions[i]->m_nKind == CEVTreeAction::kFold ? 1 : 0;
    return nFolds;
}

// Whether some node of the subtree lets the seat act.
bool SeatActs(const CEVTreeNode* pNode, int nSeat)
{
    if (!pNode)
        return false;
    if (pNode->m_nPlayer == nSeat && !pNode->m_bFoldEnd && !pNode->m_bShowdown && !pNode->m_bAutoFold)
        return true;
    for (int i = 0; i < pNode->GetActionCount(); ++i)
        if (SeatActs(pNode->m_pActions[i]->m_pChild, nSeat))
            return true;
    return false;
}

// A fold of the hands no other action takes, as the fold inserted for them is saved.
void MakeCatchAllFold(CEVTreeAction& action)
{
    action.m_nKind = CEVTreeAction::kFold;
    action.m_dAmount = 0;
    action.m_Conditions.RemoveAll();
    action.m_TextInfo = CEVTreeNodeTextInfo();
    action.RangeText() = CEVTreeData::kAllRemainingHands;
}

// A copy of the node's action nAction (with a copy of its subtree) appended to the node.
CEVTreeAction& AppendCopy(CEVTreeNode& node, int nAction)
{
    CEVTreeAction& copy = *node.AddAction();
    copy = *node.m_pActions[nAction];
    copy.m_pChild = CEVTreeNode::DeepCopy(node.m_pActions[nAction]->m_pChild);
    if (copy.m_pChild)
        copy.m_pChild->m_pParent = &node;
    return copy;
}

// The node's actions deleted with everything below them.
void RemoveAllActions(CEVTreeNode& node)
{
    for (int i = node.GetActionCount() - 1; i >= 0; --i) {
        CEVTreeData::DeleteTree(node.m_pActions[i]->m_pChild);
        delete node.m_pActions[i];
        node.m_pActions[i] = nullptr;
    }
}

// Behind a fold of the BU (the root's action nFold) the SB completes and the BB's decision follows.
void LeadOnAfterFold(CEVTreeNode& root, int nFold)
{
    CEVTreeAction& fold = *root.m_pActions[nFold];
    CEVTreeData::DeleteTree(fold.m_pChild);
    fold.m_pChild = CEVTreeNode::DeepCopy(root.m_pActions[0]->m_pChild);
    fold.m_pChild->m_pParent = &root;
    fold.m_pChild->m_bUsed[7] = 0;
    RemoveAllActions(*fold.m_pChild->m_pActions[0]->m_pChild);
}

class CEVTreeRepairTest : public ::testing::Test
{
  protected:
    // The limped pot with the flop all-in (BuildLimpedAllInTree); the BU also folds the rest preflop.
    CEVTreeRepairTest()
    {
        m_pBUFlop = BuildLimpedAllInTree(m_tree, m_editor)[5];
        EXPECT_NE(m_editor.InsertAction(*m_tree.m_pRoot, CEVTreeAction::kFold), nullptr);
    }
    ~CEVTreeRepairTest() override { CEVTreeData::DeleteTree(m_tree.m_pRoot); }

    CEVTreeData m_tree{nullptr};
    CUndoStackEV m_undo;
    CUndoStackEV m_redo;
    CEVTreeEditor m_editor{m_tree, m_undo, m_redo};
    CEVTreeNode* m_pBUFlop = nullptr; // the BU facing the all-in on the flop
};

} // namespace

// Each damaged tree is saved, read back and repaired: the repair is named in one line, the repaired tree
// follows its game once computed for it, and read again after saving it needs no repair.
TEST_F(CEVTreeRepairTest, LoadedTreesLoseUnplayedSeatsAndDuplicateFolds)
{
    struct Case
    {
        const char* pszName;
        std::function<void(CEVTreeData&, CEVTreeNode& buFlop)> fnDamage;
        std::vector<std::string> astrRepairs;
        std::function<void(const CEVTreeData&)> fnCheck;
    };
    const Case aCases[] = {
        {"a CO with 6000 outside the table of three",
         [](CEVTreeData& t, CEVTreeNode&) {
             t.m_bUsed[6] = 1;
             t.m_dStack[6] = 6000;
         },
         {"CO (stack 6000): taken out of the game, no node lets the seat act"},
         [](const CEVTreeData& t) {
             EXPECT_EQ(t.m_bUsed[6], 0);
             EXPECT_EQ(t.GetPlayerCount(), 3);
         }},
        // Put in, the CO would open and the BU's line would go: the CO goes instead.
        {"a CO with 6000 at a table of four whom no node lets act, over the BU's line",
         [](CEVTreeData& t, CEVTreeNode&) {
             t.m_nTableSize = 2;
             t.m_bUsed[6] = 1;
             t.m_dStack[6] = 6000;
         },
         {"CO (stack 6000): taken out of the game, no node lets the seat act and putting it into the tree "
          "would change the actions the tree holds"},
         [](const CEVTreeData& t) {
             EXPECT_EQ(t.GetPlayerCount(), 3);
             EXPECT_EQ(t.m_pRoot->m_nPlayer, 7);
         }},
        {"a CO at a table of four over a root without actions",
         [](CEVTreeData& t, CEVTreeNode&) {
             t.m_nTableSize = 2;
             t.m_bUsed[6] = 1;
             RemoveAllActions(*t.m_pRoot);
         },
         {"CO (stack 100): put into the tree, the game's table holds the seat"},
         [](const CEVTreeData& t) {
             EXPECT_EQ(t.GetPlayerCount(), 4);
             EXPECT_EQ(t.m_pRoot->m_nPlayer, 6); // the CO opens
             EXPECT_TRUE(SeatActs(t.m_pRoot, 6));
         }},
        // Read without the BB, the BU's fold ended the hand; with the BB put in, the SB owes the BB an answer
        // there, as reading the saved tree finds.
        {"a BB whom the root leaves out, behind the BU's fold of the remaining hands",
         [](CEVTreeData& t, CEVTreeNode&) {
             CEVTreeNode& root = *t.m_pRoot;
             RemoveAllActions(root);
             CEVTreeAction& kept = *root.AddAction();
             MakeCatchAllFold(kept);
             kept.m_pChild = new CEVTreeNode();
             kept.m_pChild->m_pParent = &root;
             root.m_bUsed[9] = 0;
         },
         {"BB (stack 100): put into the tree, the game's table holds the seat"},
         [](const CEVTreeData& t) {
             const CEVTreeNode& after = *t.m_pRoot->m_pActions[0]->m_pChild;
             EXPECT_EQ(after.m_nPlayer, 8);
             EXPECT_EQ(after.m_dToCall, 0.5);
             EXPECT_FALSE(after.m_bFoldEnd || after.m_bShowdown || after.m_bAutoFold);
         }},
        // The BU's second fold leads on to the blinds' decisions: the fold kept goes on with them.
        {"two folds before the flop, the second followed by the blinds' line",
         [](CEVTreeData& t, CEVTreeNode&) {
             CEVTreeNode& root = *t.m_pRoot;
             CEVTreeAction& fold = *root.m_pActions[1];
             fold.RangeText() = "KK";
             AppendCopy(root, 1).RangeText() = "QQ";
             LeadOnAfterFold(root, 2);
         },
         {"BU preflop: 2 folds made one"},
         [](const CEVTreeData& t) {
             const CEVTreeAction& fold = *t.m_pRoot->m_pActions[1];
             EXPECT_EQ(fold.RangeText(), "KK,QQ");
             ASSERT_NE(fold.m_pChild, nullptr);
             EXPECT_GT(fold.m_pChild->GetActionCount(), 0);
         }},
        {"two folds of the remaining hands after the all-in",
         [](CEVTreeData&, CEVTreeNode& buFlop) {
             MakeCatchAllFold(AppendCopy(buFlop, 0));
             MakeCatchAllFold(AppendCopy(buFlop, 0));
         },
         {"BU flop: 2 folds made one"},
         [](const CEVTreeData&) {}},
        {"three folds before the flop, the second of the remaining hands",
         [](CEVTreeData& t, CEVTreeNode&) {
             CEVTreeNode& root = *t.m_pRoot;
             root.m_pActions[1]->RangeText() = CEVTreeData::kAllRemainingHands;
             AppendCopy(root, 1).RangeText() = "KK";
             std::swap(root.m_pActions[1], root.m_pActions[2]); // call AA, fold KK, fold the rest
             AppendCopy(root, 2);
         },
         {"BU preflop: 3 folds made one"},
         [](const CEVTreeData& t) {
             EXPECT_EQ(t.m_pRoot->m_pActions[1]->RangeText(), CEVTreeData::kAllRemainingHands);
         }},
        {"two folds of ranges before the flop",
         [](CEVTreeData& t, CEVTreeNode&) {
             CEVTreeNode& root = *t.m_pRoot;
             root.m_pActions[1]->RangeText() = "KK";
             AppendCopy(root, 1).RangeText() = "QQ";
         },
         {"BU preflop: 2 folds made one"},
         [](const CEVTreeData& t) { EXPECT_EQ(t.m_pRoot->m_pActions[1]->RangeText(), "KK,QQ"); }},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        CEVTreeData damaged(nullptr);
        ASSERT_TRUE(damaged.ParseTreeText(m_tree.GetTreeText(), {}));
        CEVTreeNode* pBUFlop = damaged.m_pRoot->m_pActions[0]
                                   ->m_pChild->m_pActions[0]
                                   ->m_pChild->m_pActions[0]
                                   ->m_pChild->m_pActions[0]
                                   ->m_pChild->m_pActions[0]
                                   ->m_pChild;
        ASSERT_EQ(pBUFlop->m_nPlayer, 7);
        c.fnDamage(damaged, *pBUFlop);

        CEVTreeData loaded(nullptr);
        ASSERT_TRUE(loaded.ParseTreeText(damaged.GetTreeText(), {}));
        CEVTreeData::DeleteTree(damaged.m_pRoot);
        EXPECT_EQ(RepairLoadedTree(loaded), c.astrRepairs);
        CEVTreeGameFit fit(loaded);
        EXPECT_EQ(fit.CheckGameFigures(), "");
        if (!fit.FitsItsGame())
            fit.RecomputeTree(true);
        EXPECT_TRUE(fit.FitsItsGame());
        // One fold at every node.
        std::function<void(const CEVTreeNode*)> expectOneFold = [&](const CEVTreeNode* pNode) {
            if (!pNode)
                return;
            EXPECT_LE(CountFolds(*pNode), 1) << loaded.DescribeNode(*pNode);
            for (int i = 0; i < pNode->GetActionCount(); ++i)
                expectOneFold(pNode->m_pActions[i]->m_pChild);
        };
        expectOneFold(loaded.m_pRoot);
        // Every seat of the header is in the hand the tree plays.
        for (int s = 0; s < kEVSeats; ++s)
            EXPECT_EQ(loaded.m_bUsed[s], loaded.m_pRoot->m_bUsed[s]) << s;
        c.fnCheck(loaded);

        CEVTreeData again(nullptr);
        ASSERT_TRUE(again.ParseTreeText(loaded.GetTreeText(), {}));
        EXPECT_TRUE(RepairLoadedTree(again).empty());
        EXPECT_EQ(NodeFiguresText(again.m_pRoot), NodeFiguresText(loaded.m_pRoot));
        CEVTreeData::DeleteTree(again.m_pRoot);
        CEVTreeData::DeleteTree(loaded.m_pRoot);
    }
}

// Trees the program saved need no repair: nothing is named and nothing changes.
TEST(CEVTreeRepairLoadTest, SavedTreesNeedNoRepair)
{
    for (const auto& entry : std::filesystem::directory_iterator(BRANTEL_EV_TREES)) {
        if (entry.path().extension() != ".bev")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(entry.path().string(), bytes, 1u << 20));
        CEVTreeData tree(nullptr);
        ASSERT_TRUE(tree.ParseTreeText(DecodeTreeFileBytes(bytes), {}));
        const std::string strBefore = tree.GetTreeText();
        EXPECT_TRUE(RepairLoadedTree(tree).empty());
        EXPECT_EQ(tree.GetTreeText(), strBefore);
        CEVTreeData::DeleteTree(tree.m_pRoot);
    }
}

// Two folds of the BU that each lead on to the blinds' decisions cannot be one without losing a line: the
// node stays as it is, and its line says so; every decision of the tree is still there.
TEST_F(CEVTreeRepairTest, FoldsThatEachLeadOnStayAsTheyAre)
{
    CEVTreeNode& root = *m_tree.m_pRoot;
    root.m_pActions[1]->RangeText() = "KK";
    LeadOnAfterFold(root, 1);
    AppendCopy(root, 1).RangeText() = "QQ";
    const std::string strBefore = m_tree.GetTreeText();
    CEVTreeData loaded(nullptr);
    ASSERT_TRUE(loaded.ParseTreeText(strBefore, {}));
    EXPECT_EQ(
        RepairLoadedTree(loaded),
        std::vector<std::string>{"BU preflop: 2 folds left as they are, 2 of them are followed by actions"});
    EXPECT_EQ(loaded.GetTreeText(), strBefore);
    CEVTreeData::DeleteTree(loaded.m_pRoot);
}
