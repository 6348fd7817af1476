#pragma once

#include "ev/model/EVTreeData.h"
#include "ev/model/EVTreeBetting.h"

// Builds small trees the way the editing operations fill new nodes: the child takes over the parent's
// seats in the hand, gets its street, player, depth and parent, then its investments and pot.
class CEVTreeBuilder
{
  public:
    explicit CEVTreeBuilder(CEVTreeData& tree) : m_tree(tree) {}

    // A root for the given seats in the hand, its investments and pot filled; becomes the tree's root.
    CEVTreeNode* Root(std::initializer_list<int> seats, int nPlayer, int nStreet = 0)
    {
        auto* pRoot = new CEVTreeNode();
        for (int s : seats)
            pRoot->m_bUsed[s] = 1;
        pRoot->m_nPlayer = nPlayer;
        pRoot->m_nStreet = nStreet;
        CEVTreeBetting(m_tree).ComputeInvested(pRoot);
        pRoot->m_dPot = CEVTreeBetting(m_tree).GetPotAtNode(pRoot);
        m_tree.m_pRoot = pRoot;
        return pRoot;
    }

    // Adds an action of nKind and nAmount to pParent leading to a new node of nPlayer on nStreet.
    CEVTreeNode* Act(CEVTreeNode* pParent, int nKind, double dAmount, int nPlayer, int nStreet = -1)
    {
        CEVTreeAction* pAction = pParent->AddAction();
        pAction->m_nKind = nKind;
        pAction->m_dAmount = dAmount;
        auto* pChild = new CEVTreeNode();
        pChild->m_pParent = pParent;
        pChild->m_nStreet = nStreet < 0 ? pParent->m_nStreet : nStreet;
        pChild->m_nPlayer = nPlayer;
        pChild->m_nDepth = pParent->m_nDepth + 1;
        for (int s = 0; s < kEVSeats; ++s)
            pChild->m_bUsed[s] = pParent->m_bUsed[s];
        pAction->m_pChild = pChild;
        CEVTreeBetting(m_tree).ComputeInvested(pChild);
        pChild->m_dPot = CEVTreeBetting(m_tree).GetPotAtNode(pChild);
        return pChild;
    }

  private:
    CEVTreeData& m_tree;
};
