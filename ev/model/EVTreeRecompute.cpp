// The tree's figures computed again from the root after the game's blinds, starting pot, stacks or table
// size changed under it.
#include "ev/model/EVTreeData.h"

#include "common/CardText.h"
#include "common/Formatting.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const s_apszStreets[] = {"preflop", "flop", "turn", "river"};

// What decides whether the actions made at a node can still be made there. Pot, stack and amount
// to call are left out on purpose: they may change while the actions stay and are fitted to them.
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

// Gives texts such as "SB preflop". Seats are named in reverse order, hence 9 - nSeat, and the
// clamps keep a seat or street out of range from reading outside the names.
std::string CEVTreeData::DescribeNode(const CEVTreeNode& node) const
{
    const int nSeat = std::clamp(node.m_nPlayer, 0, kEVSeats - 1);
    return GetSeatName(m_nTableSize + 2, 9 - nSeat) + " " + s_apszStreets[std::clamp(node.m_nStreet, 0, 3)];
}

// The order matters: the amounts invested are computed first because the amount to call reads
// them, and the odds need both pot and amount to call. With 0.5 invested, a highest bet of 1 and a
// pot of 1.5, there is 0.5 to call at odds of 3. LimitToStack comes last, on the finished figures.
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

// Changes the action to one that can be made with the node's present figures and returns whether
// the change is worth naming. The node must be filled already. A bet's amount is the seat's total
// on the street, while a call's amount is what is added, so the two are measured differently
// below.
bool CEVTreeData::FitActionToNode(CEVTreeNode& node, int nAction) const
{
    CEVTreeAction& action = *node.m_pActions[nAction];
    const int nKind = action.m_nKind;
    const double dAmount = action.m_dAmount;
    const int s = std::clamp(node.m_nStreet, 0, 3);
    // Calls and checks take what there is to call now; a call of more than the stack is all in.
    auto passive = [&] {
        // Also turns a call into a check when nothing is left to call, and a check into a call
        // when something is.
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
        // With 1 invested and a stack of 9, a raise to 20 is cut to 10. If 9 is to call, 1 + 9 is
        // not below 10, so it becomes a call of 9.
        if (!CanRaise(&node) || !IsAmountBelow(node.m_dInvested[s] + node.m_dToCall, action.m_dAmount))
            passive();
        return action.m_nKind != nKind || action.m_dAmount != dAmount;
    }
    default:
        return false;
    }
}

// Gives the label from before the recomputation. Asking the node now could give another word,
// since the actions above it may have changed already: a "Raise 6" under a bet that became a check
// would read "Bet 6". A node or action without an entry gets its present label.
std::string CEVTreeData::LabelBefore(const ActionLabels& labels, const CEVTreeNode& node, int i)
{
    const auto found = labels.find(&node);
    return found != labels.end() && size_t(i) < found->second.size() ? found->second[size_t(i)]
                                                                     : node.GetActionLabel(i);
}

// Starts at the first seat in the hand and moves on past seats that cannot act, for at most
// kEVSeats steps. When no seat has chips to act with, the first seat in the hand stays.
void CEVTreeData::SeatRootPlayer(CEVTreeNode& root) const
{
    root.m_nPlayer = root.GetNextUsedSeat(0);
    int anCanAct[kEVSeats];
    if (CountSeatsWithChips(&root, anCanAct) > 0)
        for (int i = 0; i < kEVSeats && !anCanAct[root.m_nPlayer]; ++i)
            root.m_nPlayer = root.GetNextUsedSeat(root.m_nPlayer + 1);
}

// Empties the node and reports its actions on one line, such as "BB flop: Check, Bet 3". The
// caller passes the node's name because the node may be refilled by now, and DescribeNode would
// then name the new seat or street.
void CEVTreeData::RemoveActions(CEVTreeNode& node, const std::string& strNode, const ActionLabels& labels,
                                EVRecomputeResult& result)
{
    std::string strActions;
    for (int k = 0; k < kMaxEVActions && node.m_pActions[k]; ++k) {
        // The label must be read before the action is deleted, and the child's subtree is freed
        // before the action that holds the pointer to it.
        strActions += (k > 0 ? ", " : "") + LabelBefore(labels, node, k);
        DeleteTree(node.m_pActions[k]->m_pChild);
        delete node.m_pActions[k];
        node.m_pActions[k] = nullptr;
    }
    result.astrRemoved.push_back(strNode + ": " + strActions);
}

void CEVTreeData::CollectActionLabels(const CEVTreeNode* pNode, ActionLabels& labels)
{
    if (!pNode)
        return;
    // This reference is still used after deeper calls have inserted into labels, so ActionLabels
    // must be a map whose insertions keep references valid, as those of std::map do.
    std::vector<std::string>& astrLabels = labels[pNode];
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i) {
        astrLabels.push_back(pNode->GetActionLabel(i));
        CollectActionLabels(pNode->m_pActions[i]->m_pChild, labels);
    }
}

// Expects the node's own figures to be filled. Each action is fitted first, then its child is
// filled from it, then the child's actions are treated the same way, so a change runs down the
// whole line below it.
void CEVTreeData::RecomputeNode(CEVTreeNode& node, const ActionLabels& labels,
                                EVRecomputeResult& result) const
{
    for (int i = 0; i < kMaxEVActions && node.m_pActions[i]; ++i) {
        const std::string strBefore = LabelBefore(labels, node, i);
        // An amount that moved only by the rounding of the file's figures shows the same label: nothing to
        // name.
        if (FitActionToNode(node, i) && node.GetActionLabel(i) != strBefore)
            result.astrChanged.push_back(DescribeNode(node) + ": " + strBefore + " is now " +
                                         node.GetActionLabel(i));
        CEVTreeNode* pChild = node.m_pActions[i]->m_pChild;
        if (!pChild)
            continue;
        // State and name are taken before FillChildNode overwrites the seat and street they come
        // from.
        const NodeState before = StateOf(*pChild);
        const std::string strChild = DescribeNode(*pChild);
        FillChildNode(*pChild);
        // A child without actions just takes its new state: nothing was decided there, so nothing
        // is lost or reported.
        if (!(StateOf(*pChild) == before) && pChild->GetActionCount() > 0) {
            // Another seat or street acts here now, or the hand ends: the actions that were made here
            // cannot be made any more.
            RemoveActions(*pChild, strChild, labels, result);
            // Filled again with the action list empty; the recursion below then finds nothing to
            // do in this node.
            FillChildNode(*pChild);
        }
        RecomputeNode(*pChild, labels, result);
    }
}

// Needs a root. The labels are collected before anything changes, and from the tree m_pRoot points
// to at this moment, because they are looked up by node address.
EVRecomputeResult CEVTreeData::RecomputeRoot()
{
    EVRecomputeResult result;
    ActionLabels labels;
    CollectActionLabels(m_pRoot, labels);
    // A seat that lost the chips to act opens no more: the root is the next seat's decision.
    const NodeState before = StateOf(*m_pRoot);
    const std::string strRoot = DescribeNode(*m_pRoot);
    SeatRootPlayer(*m_pRoot);
    FillRootNode(*m_pRoot);
    if (!(StateOf(*m_pRoot) == before) && m_pRoot->GetActionCount() > 0) {
        RemoveActions(*m_pRoot, strRoot, labels, result);
        FillRootNode(*m_pRoot);
    }
    RecomputeNode(*m_pRoot, labels, result);
    return result;
}

// Works on the game figures already stored in the tree. A trial run puts a copy in m_pRoot so that
// the methods reading it see the copy; the result holds texts and no node pointers, so it outlives
// that copy. The layout is redone only when the changes are kept.
EVRecomputeResult CEVTreeData::RecomputeTree(bool bApply)
{
    if (!m_pRoot)
        return EVRecomputeResult();
    // A trial run works on a copy: the tree stays as it is.
    CEVTreeNode* pKept = nullptr;
    if (!bApply) {
        pKept = m_pRoot;
        m_pRoot = CEVTreeNode::DeepCopy(pKept);
    }
    const EVRecomputeResult result = RecomputeRoot();
    if (!bApply) {
        DeleteTree(m_pRoot);
        m_pRoot = pKept;
    } else {
        Relayout();
    }
    return result;
}

bool CEVTreeData::SameDecisions(const CEVTreeNode& node, const CEVTreeNode& computed) const
{
    const int nActions = node.GetActionCount();
    if (nActions != computed.GetActionCount())
        return false;
    // Nodes where nothing was decided count as the same, whatever their player, pot or stack.
    if (nActions == 0)
        return true;
    // Two amounts are the same when IsAmountBelow puts neither below the other.
    const auto same = [](double d, double dOther) {
        return !IsAmountBelow(d, dOther) && !IsAmountBelow(dOther, d);
    };
    if (node.m_nPlayer != computed.m_nPlayer || node.m_nStreet != computed.m_nStreet ||
        !same(node.m_dPot, computed.m_dPot) || !same(node.m_dToCall, computed.m_dToCall) ||
        !same(node.m_dStack, computed.m_dStack))
        return false;
    for (int i = 0; i < nActions; ++i) {
        const CEVTreeAction& action = *node.m_pActions[i];
        const CEVTreeAction& other = *computed.m_pActions[i];
        // The null checks come before the recursion: it is reached with a child on one side only
        // if the other side has one too.
        if (action.m_nKind != other.m_nKind || !same(action.m_dAmount, other.m_dAmount) ||
            (action.m_pChild == nullptr) != (other.m_pChild == nullptr) ||
            (action.m_pChild && !SameDecisions(*action.m_pChild, *other.m_pChild)))
            return false;
    }
    return true;
}

// Goes further than a trial run, which leaves some changes unnamed. If the file has a call of 1
// where the game gives a call of 2, with chips left behind, no text reports it, but SameDecisions
// between the kept tree and the recomputed copy finds it.
bool CEVTreeData::FitsItsGame()
{
    if (!m_pRoot)
        return true;
    CEVTreeNode* pKept = m_pRoot;
    m_pRoot = CEVTreeNode::DeepCopy(pKept);
    const EVRecomputeResult result = RecomputeRoot();
    const bool bFits =
        result.astrChanged.empty() && result.astrRemoved.empty() && SameDecisions(*pKept, *m_pRoot);
    DeleteTree(m_pRoot);
    m_pRoot = pKept;
    return bFits;
}

// Has to list the same figures as SetGameFigures; one missing from either would be lost when
// figures are saved and put back.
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
    std::copy(std::begin(m_dPayout), std::end(m_dPayout), figures.adPayout);
    return figures;
}

// Stores the figures and nothing more: CheckGameFigures judges them and RecomputeTree brings the
// nodes in line with them.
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
    std::copy(std::begin(figures.adPayout), std::end(figures.adPayout), m_dPayout);
}

// Returns a sentence on the first figure that breaks a rule, or an empty text when none does.
// Single figures are checked before they are compared with one another, as a comparison with a
// value that is not a number is false and would let it through.
std::string CEVTreeData::CheckGameFigures() const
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
        {"The small blind", m_dSB, kMaxGameAmount, true},
        {"The big blind", m_dBB, kMaxGameAmount, false},
        {"The rake", m_dRake, 100.0, true},
        {"The rake cap", m_dCap, kMaxGameAmount, true},
        {"The rakeback", m_dRakeback, 100.0, true},
        {"The pot before the first action", m_dPot, kMaxGameAmount, true},
    };
    // For a maximum of 100 the sentence ends in "from 0 to 100." where zero is allowed, else in
    // "above 0 and at most 100."
    const auto refuse = [](const std::string& strField, double dValue, double dMax, bool bZeroAllowed) {
        const std::string strMax = FormatDouble(dMax, 0);
        return strField + " (" + FormatDoubleOrExponent(dValue, 2) + ")" +
               (bZeroAllowed ? " must be a number from 0 to " + strMax + "."
                             : " must be a number above 0 and at most " + strMax + ".");
    };
    // isfinite is needed because a value that is not a number fails both range comparisons and
    // would seem to be inside.
    const auto outside = [](double d, double dMax, bool bZeroAllowed) {
        return !std::isfinite(d) || (bZeroAllowed ? d < 0.0 : d <= 0.0) || d > dMax;
    };
    for (const Field& field : aFields)
        if (outside(field.dValue, field.dMax, field.bZeroAllowed))
            return refuse(field.pszName, field.dValue, field.dMax, field.bZeroAllowed);
    if (m_dSB > m_dBB)
        return "The small blind (" + FormatDoubleOrExponent(m_dSB, 2) + ") must be at most the big blind (" +
               FormatDoubleOrExponent(m_dBB, 2) + ").";
    for (int s = 0; s < kEVSeats; ++s)
        if (m_bUsed[s] && outside(m_dStack[s], kMaxGameAmount, false))
            return refuse("The stack of " + GetSeatName(m_nTableSize + 2, 9 - s), m_dStack[s], kMaxGameAmount,
                          false);
    // The number of players is checked only once there is a tree.
    if (m_pRoot && GetPlayerCount() < 2)
        return "The hand has " + std::to_string(GetPlayerCount()) + " player" +
               (GetPlayerCount() == 1 ? "" : "s") + ": it needs at least two.";
    const double dLargest = GetLargestStack();
    // Without players there is no stack to compare with. A big blind equal to the largest stack
    // passes; 10 against a largest stack of 8 does not.
    if (GetPlayerCount() > 0 && m_dBB > dLargest)
        return "The big blind (" + FormatDoubleOrExponent(m_dBB, 2) +
               ") must be at most the largest stack (" + FormatDoubleOrExponent(dLargest, 2) + ").";
    return std::string();
}
