// The tree's figures computed again from the root after the game's blinds, starting pot, stacks or table
// size changed under it.
#include "ev/model/EVTreeData.h"

#include "common/CardText.h"

#include <algorithm>

namespace {

const char* const s_apszStreets[] = {"preflop", "flop", "turn", "river"};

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

std::string CEVTreeData::DescribeNode(const CEVTreeNode& node) const
{
    const int nSeat = std::clamp(node.m_nPlayer, 0, kEVSeats - 1);
    return GetSeatName(m_nTableSize + 2, 9 - nSeat) + " " + s_apszStreets[std::clamp(node.m_nStreet, 0, 3)];
}

void CEVTreeData::FillRootNode(CEVTreeNode& root) const
{
    ComputeInvested(&root);
    const int s = std::clamp(root.m_nStreet, 0, 3);
    root.m_dPot = GetPotAtNode(&root);
    root.m_dToCall = std::max(0.0, GetHighestBet(&root) - root.m_dInvested[s]);
    root.m_dStack = m_dStack[std::clamp(root.m_nPlayer, 0, kEVSeats - 1)] - GetTotalInvested(&root);
    root.m_dOdds = root.m_dToCall != 0.0 ? root.m_dPot / root.m_dToCall : 0.0;
    LimitToStack(&root);
}

bool CEVTreeData::FitActionToNode(CEVTreeNode& node, int nAction) const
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
                                           !IsAmountBelow(node.m_dToCall, node.m_dStack));
    case CEVTreeAction::kBetRaise: {
        // A bet larger than the stack is all in; one that no longer tops the bet faced, or that nobody
        // could answer, is a call.
        const double dAllIn = node.m_dInvested[s] + node.m_dStack;
        action.m_dAmount = std::min(dAmount, dAllIn);
        if (!CanRaise(&node) || !IsAmountBelow(node.m_dInvested[s] + node.m_dToCall, action.m_dAmount))
            passive();
        return action.m_nKind != nKind || action.m_dAmount != dAmount;
    }
    default:
        return false;
    }
}

void CEVTreeData::SeatRootPlayer(CEVTreeNode& root) const
{
    root.m_nPlayer = root.GetNextUsedSeat(0);
    int anCanAct[kEVSeats];
    if (CountSeatsWithChips(&root, anCanAct) > 0)
        for (int i = 0; i < kEVSeats && !anCanAct[root.m_nPlayer]; ++i)
            root.m_nPlayer = root.GetNextUsedSeat(root.m_nPlayer + 1);
}

void CEVTreeData::RemoveActions(CEVTreeNode& node, const std::string& strNode, EVRecomputeResult& result)
{
    std::string strActions;
    for (int k = 0; k < kMaxEVActions && node.m_pActions[k]; ++k) {
        strActions += (k > 0 ? ", " : "") + node.GetActionLabel(k);
        DeleteTree(node.m_pActions[k]->m_pChild);
        delete node.m_pActions[k];
        node.m_pActions[k] = nullptr;
    }
    result.astrRemoved.push_back(strNode + ": " + strActions);
}

void CEVTreeData::RecomputeNode(CEVTreeNode& node, EVRecomputeResult& result) const
{
    for (int i = 0; i < kMaxEVActions && node.m_pActions[i]; ++i) {
        const std::string strBefore = node.GetActionLabel(i);
        if (FitActionToNode(node, i))
            result.astrChanged.push_back(DescribeNode(node) + ": " + strBefore + " is now " +
                                         node.GetActionLabel(i));
        CEVTreeNode* pChild = node.m_pActions[i]->m_pChild;
        if (!pChild)
            continue;
        const NodeState before = StateOf(*pChild);
        const std::string strChild = DescribeNode(*pChild);
        FillChildNode(*pChild);
        if (!(StateOf(*pChild) == before) && pChild->GetActionCount() > 0) {
            // Another seat or street acts here now, or the hand ends: the actions that were made here
            // cannot be made any more.
            RemoveActions(*pChild, strChild, result);
            FillChildNode(*pChild);
        }
        RecomputeNode(*pChild, result);
    }
}

EVRecomputeResult CEVTreeData::RecomputeTree(bool bApply)
{
    EVRecomputeResult result;
    if (!m_pRoot)
        return result;
    // A trial run works on a copy: the tree stays as it is.
    CEVTreeNode* pKept = nullptr;
    if (!bApply) {
        pKept = m_pRoot;
        m_pRoot = CEVTreeNode::DeepCopy(pKept);
    }
    // A seat that lost the chips to act opens no more: the root is the next seat's decision.
    const NodeState before = StateOf(*m_pRoot);
    const std::string strRoot = DescribeNode(*m_pRoot);
    SeatRootPlayer(*m_pRoot);
    FillRootNode(*m_pRoot);
    if (!(StateOf(*m_pRoot) == before) && m_pRoot->GetActionCount() > 0) {
        RemoveActions(*m_pRoot, strRoot, result);
        FillRootNode(*m_pRoot);
    }
    RecomputeNode(*m_pRoot, result);
    if (!bApply) {
        DeleteTree(m_pRoot);
        m_pRoot = pKept;
    } else {
        Relayout();
    }
    return result;
}

EVGameFigures CEVTreeData::GetGameFigures() const
{
    EVGameFigures figures;
    figures.nTableSize = m_nTableSize;
    figures.dSB = m_dSB;
    figures.dBB = m_dBB;
    figures.dRake = m_dRake;
    figures.dCap = m_dCap;
    figures.dRakeback = m_dRakeback;
    figures.dPot = m_dPot;
    std::copy(std::begin(m_dStack), std::end(m_dStack), figures.adStack);
    std::copy(std::begin(m_bUsed), std::end(m_bUsed), figures.abUsed);
    return figures;
}

void CEVTreeData::SetGameFigures(const EVGameFigures& figures)
{
    m_nTableSize = figures.nTableSize;
    m_dSB = figures.dSB;
    m_dBB = figures.dBB;
    m_dRake = figures.dRake;
    m_dCap = figures.dCap;
    m_dRakeback = figures.dRakeback;
    m_dPot = figures.dPot;
    std::copy(std::begin(figures.adStack), std::end(figures.adStack), m_dStack);
    std::copy(std::begin(figures.abUsed), std::end(figures.abUsed), m_bUsed);
}
