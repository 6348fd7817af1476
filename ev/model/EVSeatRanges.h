#pragma once

#include "ev/model/EVHandEnd.h"

#include <string>

class CAppSettings;
class CEVTreeAction;
class CEVTreeData;
class CEVTreeNode;

// The hand at a node of a tree: each seat's range there, the hands of an action, the stacks and pots, and the
// board its showdowns are dealt on. The ranges of a fold valued for the hands of another action (FoldedAs)
// are a copy in which the player who folds holds those hands. Nothing here owns the tree or the settings.
class CEVSeatRanges
{
  public:
    CEVSeatRanges(CEVTreeData& tree, const CAppSettings& settings) : m_tree(tree), m_settings(settings) {}

    // The hand at the node: the seats' stacks before it, what each has put in (at most its stack), who is
    // still in, the rake of a cash game; nFolder (a seat, or -1) counts as folded as well.
    EVHandEnd GetHandEnd(const CEVTreeNode* pNode, int nFolder = -1) const;
    // The range of a seat at the node: the hands of his last action on the path, all hands before it.
    std::string GetSeatRangeText(const CEVTreeNode* pNode, int nSeat) const;
    // The hands of the node's action.
    std::string GetActionRangeText(const CEVTreeNode& node, int nAction) const;
    // The hands of a preflop action, "all remaining hands" resolved (with the settings' keyword and
    // decimals).
    std::string PreflopActionHands(const CEVTreeNode& node, int nAction) const;
    // The board a showdown is dealt on: the tree's cards from the flop on as far as they are given in a
    // row (10, 8, 6 letters, or none).
    std::string GetShowdownBoard() const;

    // The same ranges with the seat holding the hands strRange of the action (null: the ranges as they are).
    CEVSeatRanges FoldedAs(const CEVTreeAction* pAction, int nSeat, const std::string& strRange) const;
    // The action whose hands a fold is valued for, null when none; its seat.
    const CEVTreeAction* GetFoldedAs() const { return m_pFoldedAs; }
    int GetFoldedAsSeat() const { return m_nFoldedAsSeat; }

  private:
    CEVTreeData& m_tree;
    const CAppSettings& m_settings;
    const CEVTreeAction* m_pFoldedAs = nullptr;
    int m_nFoldedAsSeat = -1;
    std::string m_strFoldedAs;
};
