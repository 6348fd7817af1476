#pragma once

#include "ev/model/EVTreeBetting.h"

#include <string>
#include <unordered_map>
#include <vector>

// What computing a tree again for changed game figures did to its actions, one line per action.
struct EVRecomputeResult
{
    // "BU preflop: Raise 6000 is now Raise 5000": actions that can no longer be made as they were.
    std::vector<std::string> astrChanged;
    // "BU flop: Call 99, Fold": actions deleted with their subtrees because another seat or street acts
    // at their node now, or the hand ends there.
    std::vector<std::string> astrRemoved;
};

// The fit of a tree to its game: whether the set-up dialogs take the game's figures, whether the tree's
// decisions are what the betting rules make of them, and the tree computed again from the root when they
// are not. The tree must outlive the object. User-interface thread only.
class CEVTreeGameFit
{
  public:
    explicit CEVTreeGameFit(CEVTreeData& tree) : m_tree(tree), m_betting(tree) {}

    // Computes every node again from the root for the tree's current blinds, starting pot, stacks and
    // table size: pots, amounts to call, stacks, investments, who acts on which street and the end flags,
    // as CEVTreeBetting::FillChildNode makes them; ranges, conditions and notes stay. A call or check
    // takes what there is to call; a bet or raise above the player's stack is all in, and one that no
    // longer tops the bet faced or that nobody could answer becomes a call or check. Where another seat or
    // street acts at a node with actions now, or the hand ends there, its actions and their subtrees are
    // deleted. Lays the tree out. With bApply false the tree stays as it is and the result tells what
    // applying would do.
    EVRecomputeResult RecomputeTree(bool bApply);
    // Whether every decision of the tree (a node with actions) holds what RecomputeTree would make of it:
    // the same seat and street, pot, amount to call and stack, and its actions the same kinds and amounts,
    // up to the rounding of their sums. End nodes are not compared: a tree whose decisions fit keeps the
    // figures its file gives them. The tree stays as it is.
    bool FitsItsGame();
    // Why the set-up dialogs would not take the game of the tree, naming the value ("The small blind (5)
    // must be at most the big blind (1)."); empty when they take it. Checks the blinds, rake, cap,
    // rakeback, starting pot and the stacks of the seats in use (a stack of 0 only beside antes in the
    // starting pot: the seat's ante put it all in); with a root also that two seats are in use.
    std::string CheckGameFigures() const;
    // The largest blind, stack or starting pot the set-up dialogs take.
    static constexpr double kMaxGameAmount = 1e9;

  private:
    // Makes the node's action fit the node's figures (see RecomputeTree); true when it can no longer be
    // made as it was.
    bool FitActionToNode(CEVTreeNode& node, int nAction) const;
    // The labels of each node's actions as they were before the tree was computed again: the messages name
    // the actions as the diagram showed them.
    using ActionLabels = std::unordered_map<const CEVTreeNode*, std::vector<std::string>>;
    static void CollectActionLabels(const CEVTreeNode* pNode, ActionLabels& labels);
    // Action i's label in labels, or as it reads now when labels lack it.
    static std::string LabelBefore(const ActionLabels& labels, const CEVTreeNode& node, int i);
    // Deletes the node's actions with their subtrees, naming them (as labels has them) in the result as
    // made at strNode.
    static void RemoveActions(CEVTreeNode& node, const std::string& strNode, const ActionLabels& labels,
                              EVRecomputeResult& result);
    void RecomputeNode(CEVTreeNode& node, const ActionLabels& labels, EVRecomputeResult& result) const;
    // RecomputeTree on the tree's root itself (there is one), without the layout.
    EVRecomputeResult RecomputeRoot();
    // The decisions of the two subtrees agree (see FitsItsGame).
    bool SameDecisions(const CEVTreeNode& node, const CEVTreeNode& computed) const;

    CEVTreeData& m_tree;
    CEVTreeBetting m_betting;
};
