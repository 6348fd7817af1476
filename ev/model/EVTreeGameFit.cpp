// The tree's figures computed again from the root after the game's blinds, starting pot, stacks or table
// size changed under it.
#include "ev/model/EVTreeGameFit.h"

#include "common/CardText.h"
#include "common/Formatting.h"

#include <algorithm>
#include <cmath>

namespace {

struct NodeState
{
    int nPlayer, nStreet, bShowdown, bFoldEnd, bAutoFold;
    bool operator==(const NodeState&) const = default;
};

NodeState StateOf(const CEVTreeNode& node)
{
    return {node.m_nPlayer, node.m_nStreet, node.m_bShowdown, node.m_bFoldEnd, node.m_bAutoFold};
}

} // namespace

bool CEVTreeGameFit::FitActionToNode(CEVTreeNode& node, int nAction) const
{
    CEVTreeAction& action = *node.m_pActions[nAction];
    const int nKind = action.m_nKind;
    const double dAmount = action.m_dAmount;
    const int s = std::clamp(node.m_nStreet, 0, 3);
    // Calls and checks take what there is to call now; a call of more than the stack is all in.
    auto passive = [&] {
        action.m_nKind = node.m_dToCall > 0.0 ? CEVTreeAction::kCall : CEVTreeAction::kCheck;
        action.m_dAmount = node.m_dToCall;
    };
    switch (nKind) {
    case CEVTreeAction::kFold:
        action.m_dAmount = 0.0;
        return false;
    case CEVTreeAction::kCall:
    case CEVTreeAction::kCheck:
        passive();
        // A call that is all in now is named; one that only follows the new blinds is not.
        return action.m_nKind != nKind || (action.m_dAmount != dAmount && node.m_dToCall > 0.0 &&
                                           !CEVTreeBetting::IsAmountBelow(node.m_dToCall, node.m_dStack));
    case CEVTreeAction::kBetRaise: {
        // A bet larger than the stack is all in; one that no longer tops the bet faced, or that nobody
        // could answer, is a call.
        const double dAllIn = node.m_dInvested[s] + node.m_dStack;
        action.m_dAmount = std::min(dAmount, dAllIn);
        if (!m_betting.CanRaise(&node) ||
            !CEVTreeBetting::IsAmountBelow(node.m_dInvested[s] + node.m_dToCall, action.m_dAmount))
            passive();
        return action.m_nKind != nKind || action.m_dAmount != dAmount;
    }
    default:
        return false;
    }
}

std::string CEVTreeGameFit::LabelBefore(const ActionLabels& labels, const CEVTreeNode& node, int i)
{
    const auto found = labels.find(&node);
    return found != labels.end() && size_t(i) < found->second.size() ? found->second[size_t(i)]
                                                                     : node.GetActionLabel(i);
}

void CEVTreeGameFit::RemoveActions(CEVTreeNode& node, const std::string& strNode, const ActionLabels& labels,
                                   EVRecomputeResult& result)
{
    std::string strActions;
    for (int k = 0; k < kMaxEVActions && node.m_pActions[k]; ++k) {
        strActions += (k > 0 ? ", " : "") + LabelBefore(labels, node, k);
        CEVTreeData::DeleteTree(node.m_pActions[k]->m_pChild);
        delete node.m_pActions[k];
        node.m_pActions[k] = nullptr;
    }
    result.astrRemoved.push_back(strNode + ": " + strActions);
}

void CEVTreeGameFit::CollectActionLabels(const CEVTreeNode* pNode, ActionLabels& labels)
{
    if (!pNode)
        return;
    std::vector<std::string>& astrLabels = labels[pNode];
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i) {
        astrLabels.push_back(pNode->GetActionLabel(i));
        CollectActionLabels(pNode->m_pActions[i]->m_pChild, labels);
    }
}

void CEVTreeGameFit::RecomputeNode(CEVTreeNode& node, const ActionLabels& labels,
                                   EVRecomputeResult& result) const
{
    for (int i = 0; i < kMaxEVActions && node.m_pActions[i]; ++i) {
        const std::string strBefore = LabelBefore(labels, node, i);
        // An amount that moved only by the rounding of the file's figures shows the same label: nothing to
        // name.
        if (FitActionToNode(node, i) && node.GetActionLabel(i) != strBefore)
            result.astrChanged.push_back(m_tree.DescribeNode(node) + ": " + strBefore + " is now " +
                                         node.GetActionLabel(i));
        CEVTreeNode* pChild = node.m_pActions[i]->m_pChild;
        if (!pChild)
            continue;
        const NodeState before = StateOf(*pChild);
        const std::string strChild = m_tree.DescribeNode(*pChild);
        m_betting.FillChildNode(*pChild);
        if (!(StateOf(*pChild) == before)) {
            // The figures of the node as it was (an end node's, another seat's) are not the node's now, as
            // when reading reopens an end node.
            pChild->m_dEquity = pChild->m_dWin = pChild->m_dTie = pChild->m_dEV = 0.0;
            pChild->m_bEquityCalculated = pChild->m_bEVCalculated = 0;
        }
        if (!(StateOf(*pChild) == before) && pChild->GetActionCount() > 0) {
            // Another seat or street acts here now, or the hand ends: the actions that were made here
            // cannot be made any more.
            RemoveActions(*pChild, strChild, labels, result);
            m_betting.FillChildNode(*pChild);
        }
        RecomputeNode(*pChild, labels, result);
    }
}

EVRecomputeResult CEVTreeGameFit::RecomputeRoot()
{
    EVRecomputeResult result;
    ActionLabels labels;
    CollectActionLabels(m_tree.m_pRoot, labels);
    // A seat that lost the chips to act opens no more: the root is the next seat's decision.
    const NodeState before = StateOf(*m_tree.m_pRoot);
    const std::string strRoot = m_tree.DescribeNode(*m_tree.m_pRoot);
    m_betting.SeatRootPlayer(*m_tree.m_pRoot);
    m_betting.FillRootNode(*m_tree.m_pRoot);
    if (!(StateOf(*m_tree.m_pRoot) == before) && m_tree.m_pRoot->GetActionCount() > 0) {
        RemoveActions(*m_tree.m_pRoot, strRoot, labels, result);
        m_betting.FillRootNode(*m_tree.m_pRoot);
    }
    RecomputeNode(*m_tree.m_pRoot, labels, result);
    return result;
}

EVRecomputeResult CEVTreeGameFit::RecomputeTree(bool bApply)
{
    if (!m_tree.m_pRoot)
        return EVRecomputeResult();
    // A trial run works on a copy: the tree stays as it is.
    CEVTreeNode* pKept = nullptr;
    if (!bApply) {
        pKept = m_tree.m_pRoot;
        m_tree.m_pRoot = CEVTreeNode::DeepCopy(pKept);
    }
    const EVRecomputeResult result = RecomputeRoot();
    if (!bApply) {
        CEVTreeData::DeleteTree(m_tree.m_pRoot);
        m_tree.m_pRoot = pKept;
    } else {
        m_tree.Relayout();
    }
    return result;
}

bool CEVTreeGameFit::SameDecisions(const CEVTreeNode& node, const CEVTreeNode& computed) const
{
    const int nActions = node.GetActionCount();
    if (nActions != computed.GetActionCount())
        return false;
    if (nActions == 0)
        return true;
    const auto same = [](double d, double dOther) {
        return !CEVTreeBetting::IsAmountBelow(d, dOther) && !CEVTreeBetting::IsAmountBelow(dOther, d);
    };
    if (node.m_nPlayer != computed.m_nPlayer || node.m_nStreet != computed.m_nStreet ||
        !same(node.m_dPot, computed.m_dPot) || !same(node.m_dToCall, computed.m_dToCall) ||
        !same(node.m_dStack, computed.m_dStack))
        return false;
    for (int i = 0; i < nActions; ++i) {
        const CEVTreeAction& action = *node.m_pActions[i];
        const CEVTreeAction& other = *computed.m_pActions[i];
        if (action.m_nKind != other.m_nKind || !same(action.m_dAmount, other.m_dAmount) ||
            (action.m_pChild == nullptr) != (other.m_pChild == nullptr) ||
            (action.m_pChild && !SameDecisions(*action.m_pChild, *other.m_pChild)))
            return false;
    }
    return true;
}

bool CEVTreeGameFit::FitsItsGame()
{
    if (!m_tree.m_pRoot)
        return true;
    CEVTreeNode* pKept = m_tree.m_pRoot;
    m_tree.m_pRoot = CEVTreeNode::DeepCopy(pKept);
    const EVRecomputeResult result = RecomputeRoot();
    const bool bFits =
        result.astrChanged.empty() && result.astrRemoved.empty() && SameDecisions(*pKept, *m_tree.m_pRoot);
    CEVTreeData::DeleteTree(m_tree.m_pRoot);
    m_tree.m_pRoot = pKept;
    return bFits;
}

std::string CEVTreeGameFit::CheckGameFigures() const
{
    // The limits of the set-up dialogs' fields.
    struct Field
    {
        const char* pszName;
        double dValue;
        double dMax;
        bool bZeroAllowed;
    };
    const Field aFields[] = {
        {"The small blind", m_tree.m_dSB, kMaxGameAmount, true},
        {"The big blind", m_tree.m_dBB, kMaxGameAmount, false},
        {"The rake", m_tree.m_dRake, 100.0, true},
        {"The rake cap", m_tree.m_dCap, kMaxGameAmount, true},
        {"The rakeback", m_tree.m_dRakeback, 100.0, true},
        {"The pot before the first action", m_tree.m_dPot, kMaxGameAmount, true},
    };
    const auto refuse = [](const std::string& strField, double dValue, double dMax, bool bZeroAllowed) {
        const std::string strMax = FormatDouble(dMax, 0);
        return strField + " (" + FormatDoubleOrExponent(dValue, 2) + ")" +
               (bZeroAllowed ? " must be a number from 0 to " + strMax + "."
                             : " must be a number above 0 and at most " + strMax + ".");
    };
    const auto outside = [](double d, double dMax, bool bZeroAllowed) {
        return !std::isfinite(d) || (bZeroAllowed ? d < 0.0 : d <= 0.0) || d > dMax;
    };
    for (const Field& field : aFields)
        if (outside(field.dValue, field.dMax, field.bZeroAllowed))
            return refuse(field.pszName, field.dValue, field.dMax, field.bZeroAllowed);
    if (m_tree.m_dSB > m_tree.m_dBB)
        return "The small blind (" + FormatDoubleOrExponent(m_tree.m_dSB, 2) +
               ") must be at most the big blind (" + FormatDoubleOrExponent(m_tree.m_dBB, 2) + ").";
    // A seat whose ante put it all in holds nothing: that takes antes in the pot before the first action.
    for (int s = 0; s < kEVSeats; ++s)
        if (m_tree.m_bUsed[s] && !(m_tree.m_dStack[s] == 0.0 && m_tree.m_dPot > 0.0) &&
            outside(m_tree.m_dStack[s], kMaxGameAmount, false))
            return refuse("The stack of " + GetSeatName(m_tree.m_nTableSize + 2, 9 - s), m_tree.m_dStack[s],
                          kMaxGameAmount, false);
    if (m_tree.m_pRoot && m_tree.GetPlayerCount() < 2)
        return "The hand has " + std::to_string(m_tree.GetPlayerCount()) + " player" +
               (m_tree.GetPlayerCount() == 1 ? "" : "s") + ": it needs at least two.";
    const double dLargest = m_tree.GetLargestStack();
    if (m_tree.GetPlayerCount() > 0 && m_tree.m_dBB > dLargest)
        return "The big blind (" + FormatDoubleOrExponent(m_tree.m_dBB, 2) +
               ") must be at most the largest stack (" + FormatDoubleOrExponent(dLargest, 2) + ").";
    return std::string();
}
