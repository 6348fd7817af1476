#include "ev/model/EVTreeData.h"
#include "ev/model/UndoStackEV.h"
#include "tests/ev/model/EVTreeBuilder.h"

#include <gtest/gtest.h>

namespace {

// A tree whose root amount marks its version.
CEVTreeNode* Version(double dAmount)
{
    auto* pRoot = new CEVTreeNode();
    pRoot->AddAction()->m_dAmount = dAmount;
    pRoot->m_pActions[0]->m_pChild = new CEVTreeNode();
    pRoot->m_pActions[0]->m_pChild->m_pParent = pRoot;
    return pRoot;
}

double VersionOf(const CEVTreeNode* pRoot)
{
    return pRoot ? pRoot->m_pActions[0]->m_dAmount : -1;
}

} // namespace

TEST(UndoStackEVTest, EmptyStackGivesNullRootsAndIgnoresNullEntries)
{
    CUndoStackEV stack;
    stack.Push(nullptr);
    stack.PushTree(nullptr, EVGameFigures());
    CEVTreeData tree(nullptr);
    stack.PushSnapshot(tree); // no root: nothing to record
    EXPECT_TRUE(stack.IsEmpty());
    EXPECT_EQ(stack.GetTop().m_pRoot, nullptr);
    EXPECT_EQ(stack.Pop().m_pRoot, nullptr);
}

// Each change records the tree with its game (here the big blind, set to the version); undo and redo
// hand both back together, as the window's Undo and Redo do.
TEST(UndoStackEVTest, UndoAndRedoHandTreesBackAndForthWithTheirGameWithoutDoubleFrees)
{
    CEVTreeData tree(nullptr);
    CUndoStackEV undo, redo;
    tree.m_pRoot = Version(0);
    tree.m_dBB = 0;
    // Swaps the tree on screen for the top of one stack, as the window does.
    const auto swap = [&](CUndoStackEV& from, CUndoStackEV& to) {
        ASSERT_FALSE(from.IsEmpty());
        const CUndoStackEntryEV entry = from.Pop();
        to.PushTree(tree.m_pRoot, tree.GetGameFigures());
        tree.m_pRoot = entry.m_pRoot;
        tree.SetGameFigures(entry.m_game);
    };
    // Three changes: snapshot, empty redo, change.
    for (double d : {1.0, 2.0, 3.0}) {
        undo.PushSnapshot(tree);
        redo.RemoveAll();
        tree.m_pRoot->m_pActions[0]->m_dAmount = d;
        tree.m_dBB = d;
    }
    EXPECT_EQ(VersionOf(undo.GetTop().m_pRoot), 2.0);
    EXPECT_EQ(undo.GetTop().m_game.dBB, 2.0);
    // Three undos: the current tree goes to redo, the popped one becomes the tree, with its game.
    for (double d : {2.0, 1.0, 0.0}) {
        swap(undo, redo);
        EXPECT_EQ(VersionOf(tree.m_pRoot), d);
        EXPECT_EQ(tree.m_dBB, d);
    }
    // Three redos give back the third change.
    for (int i = 0; i < 3; ++i)
        swap(redo, undo);
    EXPECT_EQ(VersionOf(tree.m_pRoot), 3.0);
    EXPECT_EQ(tree.m_dBB, 3.0);
    EXPECT_EQ(undo.GetSize(), 3);
    // One undo, then a change empties the redo stack (and frees its tree).
    swap(undo, redo);
    undo.PushSnapshot(tree);
    redo.RemoveAll();
    EXPECT_TRUE(redo.IsEmpty());
    CEVTreeData::DeleteTree(tree.m_pRoot);
    // The stacks' destructors free the rest; LeakSanitizer reports anything left.
}
