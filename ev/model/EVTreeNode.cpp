/*
 * Builds, copies and frees one decision node, answers questions about its place in the tree and
 * sets its screen rectangles. Actions are packed from slot 0, and the counting and copying loops
 * stop at the first empty slot, so a gap would hide the actions after it. Links run both ways: an
 * action points down to its child, and the child's m_pParent points back up. DeepCopy sets both
 * sides, and the upward walks of IsFirstBet and GetIndexInParent rely on them.
 */
#include "ev/model/EVTreeNode.h"

#include "common/Formatting.h"
#include "common/AppSettings.h"

#include <algorithm>

CEVTreeNode::CEVTreeNode()
{
    // The known-card arrays have no initial values in the class, so both constructors must clear
    // them before anything reads them.
    ClearKnownCards();
    InitRects(Setting::EVArrowWidthPreflop.nDefault);
}

// A seat of -1 also stands for a board card, so an empty slot is told by its rank and suit of -1
// or by the count.
void CEVTreeNode::ClearKnownCards()
{
    std::fill(std::begin(m_nKnownCardRank), std::end(m_nKnownCardRank), -1);
    std::fill(std::begin(m_nKnownCardSuit), std::end(m_nKnownCardSuit), -1);
    std::fill(std::begin(m_nKnownCardSeat), std::end(m_nKnownCardSeat), -1);
    m_nKnownCards = 0;
}

// Not copied (they start as in a new node): the opponent count, the known cards, the number, the EV
// text rectangle, the history line, the two board texts, the open-board flag and the engine's flags.
CEVTreeNode::CEVTreeNode(const CEVTreeNode& other) : EVEquityNode()
{
    ClearKnownCards();
    // Slots after the source's first empty one stay null from their initial values, which keeps
    // the copy packed.
    for (int i = 0; i < kMaxEVActions && other.m_pActions[i]; ++i)
        m_pActions[i] = new CEVTreeAction(*other.m_pActions[i]);
    for (int s = 0; s < kEVSeats; ++s) {
        CopySeatValues(m_Seats[s], other.m_Seats[s]);
        m_bUsed[s] = other.m_bUsed[s];
    }
    m_nStreet = other.m_nStreet;
    m_nPlayer = other.m_nPlayer;
    m_dPot = other.m_dPot;
    m_dToCall = other.m_dToCall;
    m_dOdds = other.m_dOdds;
    m_dStack = other.m_dStack;
    m_dEquity = other.m_dEquity;
    m_dWin = other.m_dWin;
    m_dTie = other.m_dTie;
    m_bEquityCalculated = other.m_bEquityCalculated;
    m_dEV = other.m_dEV;
    m_dUnrakedEV = other.m_dUnrakedEV;
    m_dPaidRake = other.m_dPaidRake;
    m_dRakeback = other.m_dRakeback;
    m_dEVError = other.m_dEVError;
    m_bEVCalculated = other.m_bEVCalculated;
    m_nDepth = other.m_nDepth;
    m_bFoldEnd = other.m_bFoldEnd;
    m_bShowdown = other.m_bShowdown;
    m_bAutoFold = other.m_bAutoFold;
    m_dLastRaise = other.m_dLastRaise;
    m_nLastRaiseChoice = other.m_nLastRaiseChoice;
    m_strNote = other.m_strNote;
    std::copy(std::begin(other.m_dInvested), std::end(other.m_dInvested), m_dInvested);
    m_rcCell = other.m_rcCell;
    m_rcHeader = other.m_rcHeader;
    m_rcSpare = other.m_rcSpare;
    m_rcPlayer = other.m_rcPlayer;
    std::copy(std::begin(other.m_rcHeaderPart), std::end(other.m_rcHeaderPart), m_rcHeaderPart);
    m_rcEquityText = other.m_rcEquityText;
    m_bHotEquity = other.m_bHotEquity;
    m_bHotEV = other.m_bHotEV;
}

CEVTreeNode::~CEVTreeNode()
{
    for (CEVTreeAction* pAction : m_pActions)
        delete pAction;
}

CEVTreeNode* CEVTreeNode::DeepCopy(const CEVTreeNode* pNode)
{
    if (!pNode)
        return nullptr;
    CEVTreeNode* pCopy = new CEVTreeNode(*pNode);
    for (int i = 0; i < kMaxEVActions && pCopy->m_pActions[i]; ++i) {
        // The copied action still points at the source's child, so that pointer must be replaced,
        // even by null. Left as it is, two trees would own one node and it would be freed twice.
        CEVTreeNode* pChild = DeepCopy(pNode->m_pActions[i]->m_pChild);
        pCopy->m_pActions[i]->m_pChild = pChild;
        if (pChild)
            pChild->m_pParent = pCopy;
    }
    return pCopy;
}

CEVTreeAction* CEVTreeNode::AddAction()
{
    const int nCount = GetActionCount();
    if (nCount >= kMaxEVActions)
        return nullptr;
    // The count is also the index of the first empty slot, so the new action closes up to the
    // others.
    m_pActions[nCount] = new CEVTreeAction();
    return m_pActions[nCount];
}

int CEVTreeNode::GetActionCount() const
{
    int nCount = 0;
    while (nCount < kMaxEVActions && m_pActions[nCount])
        ++nCount;
    return nCount;
}

int CEVTreeNode::GetIndexInParent() const
{
    if (!m_pParent)
        return -1;
    for (int i = 0; i < kMaxEVActions && m_pParent->m_pActions[i]; ++i)
        if (m_pParent->m_pActions[i]->m_pChild == this)
            return i;
    return -1;
}

// Wraps past the last seat, so the result can be lower than nFrom: with seats 2 and 5 in the hand,
// 3 gives 5 and 6 gives 2. A negative nFrom counts as 0.
int CEVTreeNode::GetNextUsedSeat(int nFrom) const
{
    for (int s = std::max(nFrom, 0); s < kEVSeats; ++s)
        if (m_bUsed[s])
            return s;
    for (int s = 0; s < kEVSeats; ++s)
        if (m_bUsed[s])
            return s;
    return 9;
}

// Walks up while the parent is on the same street and looks at the action taken at each step.
// Checks and folds are passed over, so after a check the next bet is still the first; after a call
// or bet it is not. The call that led to this street is not looked at, as its node is on the
// street before.
bool CEVTreeNode::IsFirstBet() const
{
    if (m_nStreet < 1)
        return false;
    for (const CEVTreeNode* pNode = this; pNode->m_pParent && pNode->m_pParent->m_nStreet == m_nStreet;
         pNode = pNode->m_pParent) {
        const int nIndex = pNode->GetIndexInParent();
        if (nIndex < 0)
            continue;
        const int nKind = pNode->m_pParent->m_pActions[nIndex]->m_nKind;
        if (nKind == CEVTreeAction::kCall || nKind == CEVTreeAction::kBetRaise)
            return false;
    }
    return true;
}

// The word for a bet depends on the actions above the node, so a label can change although the
// action itself did not.
std::string CEVTreeNode::GetActionLabel(int nAction) const
{
    if (nAction < 0 || nAction >= kMaxEVActions || !m_pActions[nAction])
        return std::string();
    const CEVTreeAction& action = *m_pActions[nAction];
    const std::string strAmount = FormatFigure(action.m_dAmount, 2);
    switch (action.m_nKind) {
    case CEVTreeAction::kFold:
        return "Fold";
    case CEVTreeAction::kCall:
        return "Call " + strAmount;
    case CEVTreeAction::kBetRaise:
        return (IsFirstBet() ? "Bet " : "Raise ") + strAmount;
    case CEVTreeAction::kCheck:
        return "Check";
    default:
        return std::string();
    }
}

void CEVTreeNode::InitRects(int nArrowWidth)
{
    m_rcCell = {0, 0, nArrowWidth, 100};
    m_rcPlayer = {0, 0, 54, 21};
    m_rcHeader = {0, -21, 163, 1};
    // The three parts lie side by side above the cell, each 55 wide: 0 to 55, 55 to 110, 110 to
    // 165.
    m_rcHeaderPart[0] = {0, -21, 55, 1};
    m_rcHeaderPart[1] = {55, -21, 110, 1};
    m_rcHeaderPart[2] = {110, -21, 165, 1};
    m_nHotState = 0;
}

void CEVTreeNode::MoveRects(int dx, int dy)
{
    m_rcCell.Offset(dx, dy);
    m_rcHeader.Offset(dx, dy);
    m_rcSpare.Offset(dx, dy);
    m_rcPlayer.Offset(dx, dy);
    for (EVRect& rc : m_rcHeaderPart)
        rc.Offset(dx, dy);
}

EVEquityInput* CEVTreeNode::GetEquityInput(int nIndex)
{
    if (nIndex < 0 || nIndex >= kMaxEVActions || !m_pActions[nIndex])
        return nullptr;
    // Points into the action, so it is valid only as long as that action lives.
    return &m_pActions[nIndex]->m_Input;
}
