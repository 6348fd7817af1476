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
    stack.PushRoot(nullptr);
    EXPECT_TRUE(stack.IsEmpty());
    EXPECT_EQ(stack.GetTop().m_pRoot, nullptr);
    EXPECT_EQ(stack.Pop().m_pRoot, nullptr);
}

TEST(UndoStackEVTest, UndoAndRedoHandTreesBackAndForthWithoutDoubleFrees)
{
    CEVTreeData tree(nullptr);
    CUndoStackEV undo, redo;
    tree.m_pRoot = Version(0);
    // Three changes: snapshot, empty redo, change.
    for (double d : {1.0, 2.0, 3.0}) {
        undo.PushRoot(CEVTreeNode::DeepCopy(tree.m_pRoot));
        redo.RemoveAll();
        tree.m_pRoot->m_pActions[0]->m_dAmount = d;
    }
    EXPECT_EQ(VersionOf(undo.GetTop().m_pRoot), 2.0);
    // Three undos: the current root goes to redo, the popped one becomes the root.
    for (double d : {2.0, 1.0, 0.0}) {
        ASSERT_FALSE(undo.IsEmpty());
        redo.PushRoot(tree.m_pRoot);
        tree.m_pRoot = undo.Pop().m_pRoot;
        EXPECT_EQ(VersionOf(tree.m_pRoot), d);
    }
    // Three redos give back the third change.
    for (int i = 0; i < 3; ++i) {
        undo.PushRoot(tree.m_pRoot);
        tree.m_pRoot = redo.Pop().m_pRoot;
    }
    EXPECT_EQ(VersionOf(tree.m_pRoot), 3.0);
    EXPECT_EQ(undo.GetSize(), 3);
    // One undo, then a change empties the redo stack (and frees its tree).
    redo.PushRoot(tree.m_pRoot);
    tree.m_pRoot = undo.Pop().m_pRoot;
    undo.PushRoot(CEVTreeNode::DeepCopy(tree.m_pRoot));
    redo.RemoveAll();
    EXPECT_TRUE(redo.IsEmpty());
    CEVTreeData::DeleteTree(tree.m_pRoot);
    // The stacks' destructors free the rest; LeakSanitizer reports anything left.
}
