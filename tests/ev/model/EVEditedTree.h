#pragma once

#include "ev/model/EVTreeEditor.h"

#include <gtest/gtest.h>

#include <vector>

// A new tree for the seats (every other seat unused), as the New command starts it; the old tree is
// deleted.
inline CEVTreeNode* StartEditedTree(CEVTreeData& tree, const std::vector<int>& anSeats)
{
    CEVTreeData::DeleteTree(tree.m_pRoot);
    tree.m_pRoot = nullptr;
    for (int s = 0; s < kEVSeats; ++s)
        tree.m_bUsed[s] = 0;
    for (int s : anSeats)
        tree.m_bUsed[s] = 1;
    tree.m_nTableSize = int(anSeats.size()) - 2;
    return tree.CreateRoot();
}

// Inserts one action through the editor; with pszHands the action takes those hands (a preflop range).
inline CEVTreeNode* InsertEdited(CEVTreeEditor& editor, CEVTreeNode* pNode, int nKind, double dAmount,
                                 const char* pszHands)
{
    CEVTreeNode* pChild = editor.InsertAction(*pNode, nKind, dAmount);
    EXPECT_NE(pChild, nullptr);
    if (pszHands && pChild)
        pNode->m_pActions[pNode->GetActionCount() - 1]->RangeText() = pszHands;
    return pChild;
}
