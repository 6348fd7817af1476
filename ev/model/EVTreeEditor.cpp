/*
 * Edits the decision tree in place: actions are added, removed and reordered, ranges and
 * conditions are changed, and a whole hand history is replayed into a new tree. Edits that push an
 * undo step do so before their first change, and edits of the tree's structure end with a new
 * layout. InsertAction is the common path for growing the tree by a played action; checkdowns,
 * spared turns and the replay of a hand go through it and continue from the child it returns.
 * Preflop actions carry range texts that depend on the actions before them, while actions on later
 * streets carry conditions.
 */
#include "ev/model/EVTreeEditor.h"

#include "common/AppSettings.h"
#include "common/CardText.h"
#include "common/Formatting.h"
#include "platform/base/NumberText.h"
#include "ev/model/EVHandCheck.h"
#include "ev/model/EVTreeBetting.h"
#include "ev/model/PayoutStructures.h"
#include "ev/model/UndoStackEV.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

CHandRangeBase RangeOf(const std::string& strText, const std::string& strKeyword)
{
    CHandRangeBase range(strKeyword);
    range.SetText(strText, kNoRankings);
    return range;
}

// The text with every ", " written as ",".
std::string CompactCommas(std::string strText)
{
    // The search resumes at the same comma, so several spaces after one comma are all removed.
    for (size_t n = strText.find(", "); n != std::string::npos; n = strText.find(", ", n))
        strText.erase(n + 1, 1);
    return strText;
}

} // namespace

CEVTreeEditor::CEVTreeEditor(CEVTreeData& tree, CUndoStackEV& undo, CUndoStackEV& redo)
    : m_tree(tree), m_undo(undo), m_redo(redo)
{
}

int CEVTreeEditor::Decimals() const
{
    return m_tree.Settings().m_nDecimals;
}

const std::string& CEVTreeEditor::Keyword() const
{
    return m_tree.Settings().m_strRandom;
}

// Must run before the edit, because the snapshot is taken from the tree as it stands. The redo
// steps go, since they would lead on from a state the new edit has left.
void CEVTreeEditor::PushUndo()
{
    m_undo.PushSnapshot(m_tree);
    m_redo.RemoveAll();
}

bool CEVTreeEditor::CanInsertAction(const CEVTreeNode& node) const
{
    if (node.GetActionCount() >= kMaxEVActions)
        return false;
    return node.LeavesHandsUntaken(Keyword(), Decimals());
}

// Returns the new child, or null with nothing changed and no undo step when the node has no free
// slot or no hands left. The kind may be changed on the way, so a caller that needs the one used
// reads it from the action.
CEVTreeNode* CEVTreeEditor::InsertAction(CEVTreeNode& node, int nKind, double dAmount, int nChoice)
{
    if (!CanInsertAction(node))
        return nullptr;
    // A raise nobody could answer is a call, and a call with nothing to call is a check.
    if (nKind == CEVTreeAction::kBetRaise && !CEVTreeBetting(m_tree).CanRaise(&node))
        nKind = CEVTreeAction::kCall;
    // Comes after the raise test so that both can apply: a raise that cannot be answered with
    // nothing to call turns into a call and then into a check.
    if (nKind == CEVTreeAction::kCall && node.m_dToCall == 0.0)
        nKind = CEVTreeAction::kCheck;
    PushUndo();
    // Taken before AddAction, so it is the index the new action will have, and 0 means that no
    // earlier action has taken hands.
    const int nIndex = node.GetActionCount();
    auto* pChild = new CEVTreeNode();
    // The seats are copied first because the next player is then looked up on the child itself.
    std::copy(std::begin(node.m_bUsed), std::end(node.m_bUsed), pChild->m_bUsed);
    pChild->m_pParent = &node;
    pChild->m_nStreet = node.m_nStreet;
    pChild->m_nDepth = node.m_nDepth + 1;
    pChild->m_nPlayer = pChild->GetNextUsedSeat(node.m_nPlayer + 1);
    CEVTreeAction& action = *node.AddAction();
    action.m_nKind = nKind;
    action.m_pChild = pChild;
    if (node.m_nStreet > 0) {
        action.m_Conditions.Copy(*CConditionsEVORList::CreateAllHands());
        action.m_TextInfo.m_strLine[0] = action.m_Conditions.GetAt(0)->GetDisplayText(
            m_tree.Settings().m_nEVPostflopLongNames != 0, m_tree.Settings().m_nDecimalsPercentages,
            m_tree.PlayabilityNames());
    } else {
        // The first action takes the player's whole range, a later one only what the actions
        // before it left. If the first took AA and KK, the second starts with the range without
        // them.
        action.RangeText() = nIndex == 0 ? node.GetPlayerRangeText(Keyword(), Decimals())
                                         : node.GetRemainingHandsText(nIndex, Keyword(), Decimals());
        action.m_TextInfo.m_strAvailable = action.RangeText();
    }
    switch (nKind) {
    case CEVTreeAction::kFold:
        action.m_dAmount = 0.0;
        // Only the child loses the seat: at this node the player is still in the hand, and the
        // other actions of the node must not see him as folded.
        if (node.m_nPlayer >= 0 && node.m_nPlayer < kEVSeats)
            pChild->m_bUsed[node.m_nPlayer] = 0;
        break;
    case CEVTreeAction::kBetRaise:
        action.m_dAmount = dAmount;
        node.m_dLastRaise = dAmount;
        node.m_nLastRaiseChoice = nChoice;
        break;
    default: // call and check match what is to call
        action.m_dAmount = node.m_dToCall;
        break;
    }
    // Comes after the switch, when the action's kind and amount and the seats still in the hand
    // are set for the betting to work from.
    CEVTreeBetting(m_tree).FillChildNode(*pChild);
    m_tree.Relayout();
    return pChild;
}

// Returns the last node reached, or null when not even the first check could be inserted. Each
// check pushes its own undo step, so undoing takes them back one by one. The loop is bounded at 4
// * 10 + 4 = 44 checks.
CEVTreeNode* CEVTreeEditor::InsertCheckdown(CEVTreeNode& node)
{
    CEVTreeNode* pNode = &node;
    // Each check ends a street at the latest after every seat had its turn.
    for (int i = 0;
         i < 4 * kEVSeats + 4 && pNode->m_nStreet <= 3 && !pNode->m_bShowdown && !pNode->m_bFoldEnd; ++i) {
        CEVTreeNode* pChild = InsertAction(*pNode, CEVTreeAction::kCheck);
        if (!pChild)
            return pNode == &node ? nullptr : pNode;
        pNode = pChild;
    }
    return pNode == &node ? nullptr : pNode;
}

bool CEVTreeEditor::DeleteAction(CEVTreeNode& node, int nAction)
{
    const int nCount = node.GetActionCount();
    if (nAction < 0 || nAction >= nCount)
        return false;
    PushUndo();
    // The subtree goes before the action, which holds the only pointer used here to reach it.
    CEVTreeData::DeleteTree(node.m_pActions[nAction]->m_pChild);
    delete node.m_pActions[nAction];
    // Closes the gap, because loops over the actions stop at the first null. Deleting action 1 of
    // four moves 2 to 1 and 3 to 2, and slot 3 becomes null.
    for (int i = nAction; i + 1 < nCount; ++i)
        node.m_pActions[i] = node.m_pActions[i + 1];
    node.m_pActions[nCount - 1] = nullptr;
    m_tree.Relayout();
    return true;
}

bool CEVTreeEditor::SwapActions(CEVTreeNode& node, int i, int j)
{
    const int nCount = node.GetActionCount();
    if (i < 0 || j < 0 || i >= nCount || j >= nCount || i == j)
        return false;
    // Swaps the pointers, so each action keeps its child and texts. The layout stacks children in
    // slot order and has to be made again.
    std::swap(node.m_pActions[i], node.m_pActions[j]);
    m_tree.Relayout();
    return true;
}

namespace {

// Gives every node whose actions leave hands untaken (and that has no fold node of its own yet) the empty
// action slot that InsertFoldNodes turns into the collecting fold.
void AddFoldSlots(CEVTreeNode* pNode, const std::string& strKeyword, int nDecimals)
{
    if (!pNode)
        return;
    const int nActions = pNode->GetActionCount();
    bool bSlot = false;
    for (int i = 0; i < nActions; ++i) {
        const CEVTreeNode* pChild = pNode->m_pActions[i]->m_pChild;
        // A childless action already is a slot to fill, and a fold node or an action of the
        // remaining hands already collects what is left; in these cases no slot is added. The
        // recursion below runs either way.
        bSlot = bSlot || !pChild || pChild->m_bAutoFold || pNode->m_pActions[i]->TakesRemainingHands();
        AddFoldSlots(pNode->m_pActions[i]->m_pChild, strKeyword, nDecimals);
    }
    if (nActions > 0 && !bSlot && pNode->LeavesHandsUntaken(strKeyword, nDecimals))
        pNode->AddAction(); // null when all slots are used: then nothing is added
}

void CollectFoldNodes(const CEVTreeNode* pNode, std::vector<const CEVTreeNode*>& apFolds)
{
    if (!pNode)
        return;
    if (pNode->m_bAutoFold)
        apFolds.push_back(pNode);
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i)
        CollectFoldNodes(pNode->m_pActions[i]->m_pChild, apFolds);
}

} // namespace

// The fold nodes are collected before and after the insertion, and only those missing from the
// first list get their betting filled in, so existing ones keep their figures. Comparing pointers
// works because no node is deleted in between.
void CEVTreeEditor::InsertFoldNodesAutomatically()
{
    if (!m_tree.m_pRoot)
        return;
    PushUndo();
    std::vector<const CEVTreeNode*> apBefore;
    CollectFoldNodes(m_tree.m_pRoot, apBefore);
    AddFoldSlots(m_tree.m_pRoot, Keyword(), Decimals());
    m_tree.InsertFoldNodes(m_tree.m_pRoot);
    std::vector<const CEVTreeNode*> apAfter;
    CollectFoldNodes(m_tree.m_pRoot, apAfter);
    // A new fold node follows the betting as a fold inserted by hand does.
    for (const CEVTreeNode* pFold : apAfter)
        if (std::find(apBefore.begin(), apBefore.end(), pFold) == apBefore.end() && pFold->m_pParent)
            CEVTreeBetting(m_tree).FillChildNode(*const_cast<CEVTreeNode*>(pFold));
    m_tree.Relayout();
}

// Returns bit 1 when some combination gained weight and bit 2 when some lost it; an unselected
// combination counts as 0. From AA to AA,KK gives 1, from AA to KK gives 3, and the same hands
// written differently give 0.
int CEVTreeEditor::CompareRanges(const std::string& strOld, const std::string& strNew,
                                 const std::string& strKeyword)
{
    const CHandRangeBase oldRange = RangeOf(strOld, strKeyword);
    const CHandRangeBase newRange = RangeOf(strNew, strKeyword);
    int nResult = 0;
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot) {
        const bool bOld = oldRange.m_bComboSelected[nSlot] != 0;
        const bool bNew = newRange.m_bComboSelected[nSlot] != 0;
        const double dOld = bOld ? oldRange.m_dComboWeight[nSlot] : 0.0;
        const double dNew = bNew ? newRange.m_dComboWeight[nSlot] : 0.0;
        if (dNew > dOld)
            nResult |= 1;
        else if (dNew < dOld)
            nResult |= 2;
    }
    return nResult;
}

int CEVTreeEditor::ApplyPreflopRange(CEVTreeNode& node, int nAction, const std::string& strNew)
{
    if (nAction < 0 || nAction >= node.GetActionCount() || node.m_nStreet != 0)
        return kRangeUnchanged;
    CEVTreeAction& action = *node.m_pActions[nAction];
    // An action of all remaining hands is compared by the hands that text stands for at its
    // position, not by the text.
    const std::string strOld = action.TakesRemainingHands()
                                   ? node.GetRemainingHandsText(nAction, Keyword(), Decimals())
                                   : action.RangeHands();
    const int nChange = CompareRanges(strOld, strNew, Keyword());
    if (nChange == 0)
        return kRangeUnchanged;
    PushUndo();
    int nResult = kRangeChanged;
    action.RangeText() = CompactCommas(strNew);
    // The later actions may now hold hands this one took. They are cut in ascending order, because
    // what is left for action k depends on the ranges before it, already cut. With AA, then KK,QQ,
    // changing the first to AA,KK leaves QQ for the second.
    if (nChange & 1) {
        nResult |= kHandsAdded;
        for (int k = nAction + 1; k < node.GetActionCount(); ++k) {
            CEVTreeAction& later = *node.m_pActions[k];
            // This text follows the earlier actions by itself; cutting it would freeze it into a
            // fixed list.
            if (later.TakesRemainingHands())
                continue;
            CHandRangeBase range = RangeOf(later.RangeHands(), Keyword());
            range.IntersectText(node.GetRemainingHandsText(k, Keyword(), Decimals()), 1, kNoRankings);
            later.RangeText() = range.GetText(0, Decimals());
        }
    }
    RefreshAvailableHands(node);
    // The player can only hold later what he held here. If his raise shrinks from AA,KK to AA, KK
    // also leaves his later preflop ranges below this action. The flag says that he acts again
    // before the flop, even if none of those ranges had to change.
    if ((nChange & 2) && CEVTreeData::HasNodeOf(action.m_pChild, 0, node.m_nPlayer)) {
        nResult |= kLaterSeatReduced;
        RestrictPreflopRanges(action.m_pChild, node.m_nPlayer, action.RangeHands());
    }
    return nResult;
}

void CEVTreeEditor::ApplyPostflopConditions(CEVTreeNode& node, int nAction,
                                            const CConditionsEVORList& conditions)
{
    if (nAction < 0 || nAction >= node.GetActionCount())
        return;
    PushUndo();
    CEVTreeAction& action = *node.m_pActions[nAction];
    action.m_Conditions.Copy(conditions);
    const bool bLong = m_tree.Settings().m_nEVPostflopLongNames != 0;
    const int nDecimals = m_tree.Settings().m_nDecimalsPercentages;
    // Runs over every line slot, not just the new conditions, so that lines of a longer earlier
    // list are cleared.
    for (int n = 0; n < CEVTreeNodeTextInfo::kMaxLines; ++n)
        action.m_TextInfo.m_strLine[n] =
            n < action.m_Conditions.GetCount()
                ? action.m_Conditions.GetAt(n)->GetDisplayText(bLong, nDecimals, m_tree.PlayabilityNames())
                : std::string();
}

// Visits the whole subtree but changes only preflop nodes of the given seat. Ranges are
// intersected and never widened, so weights outside strRange are lost until an undo.
void CEVTreeEditor::RestrictPreflopRanges(CEVTreeNode* pNode, int nSeat, const std::string& strRange) const
{
    if (!pNode)
        return;
    for (int i = 0; i < pNode->GetActionCount(); ++i)
        RestrictPreflopRanges(pNode->m_pActions[i]->m_pChild, nSeat, strRange);
    if (pNode->m_nStreet != 0 || pNode->m_nPlayer != nSeat)
        return;
    for (int i = 0; i < pNode->GetActionCount(); ++i) {
        CEVTreeAction& action = *pNode->m_pActions[i];
        if (action.RangeText().empty() || action.TakesRemainingHands())
            continue;
        CHandRangeBase range = RangeOf(action.RangeHands(), Keyword());
        range.IntersectText(strRange, 1, kNoRankings);
        action.RangeText() = range.GetText(0, Decimals());
    }
}

void CEVTreeEditor::RefreshAvailableHands(CEVTreeNode& node) const
{
    for (int k = 0; k < node.GetActionCount(); ++k)
        node.m_pActions[k]->m_TextInfo.m_strAvailable =
            k == 0 ? node.GetPlayerRangeText(Keyword(), Decimals())
                   : node.GetRemainingHandsText(k, Keyword(), Decimals());
}

void CEVTreeEditor::GetOtherRanges(const CEVTreeNode& node, std::string astrRanges[kEVSeats])
{
    for (int s = 0; s < kEVSeats; ++s)
        astrRanges[s].clear();
    // Walks from the node to the root and overwrites on the way, so the action nearest the root
    // wins: a seat that raised and later called ends with the text of its raise. Seats that did
    // not act stay empty.
    for (const CEVTreeNode* pChild = &node; pChild->m_pParent; pChild = pChild->m_pParent) {
        const int nIndex = pChild->GetIndexInParent();
        const CEVTreeNode& parent = *pChild->m_pParent;
        if (nIndex >= 0 && parent.m_nPlayer >= 0 && parent.m_nPlayer < kEVSeats)
            astrRanges[parent.m_nPlayer] = parent.m_pActions[nIndex]->m_TextInfo.m_strLine[0];
    }
}

// Holds when the player cannot raise and his total is not below that of any other seat still in
// the hand; an equal total counts as covering. Folded seats have m_bUsed 0 at the node and are not
// compared.
bool CEVTreeEditor::CoversEveryone(const CEVTreeNode& node) const
{
    const CEVTreeBetting betting(m_tree);
    if (betting.CanRaise(&node) || node.m_nPlayer < 0 || node.m_nPlayer >= kEVSeats)
        return false;
    double adSeat[kEVSeats];
    betting.GetSeatTotals(&node, adSeat);
    for (int s = 0; s < kEVSeats; ++s)
        if (s != node.m_nPlayer && node.m_bUsed[s] &&
            CEVTreeBetting::IsAmountBelow(adSeat[node.m_nPlayer], adSeat[s]))
            return false;
    return true;
}

CEVTreeNode* CEVTreeEditor::PlaySparedTurns(CEVTreeNode& node)
{
    // A player left alone with chips behind who already covers every other player in the hand has no
    // decision the history writes: nobody could answer a bet, and what he would call goes back to him. He
    // checks or calls, and the hand goes to its showdown.
    CEVTreeNode* pNode = &node;
    for (int i = 0; i < kEVSeats && !pNode->m_bFoldEnd && !pNode->m_bShowdown && CoversEveryone(*pNode);
         ++i) {
        // No line of the history stands for this turn, so the node must not keep one.
        pNode->m_strHistoryLine.clear();
        CEVTreeNode* pChild =
            InsertAction(*pNode, pNode->m_dToCall > 0.0 ? CEVTreeAction::kCall : CEVTreeAction::kCheck);
        if (!pChild)
            break;
        pNode = pChild;
    }
    return pNode;
}

// Replaces the whole tree and returns the last node reached. A fault stops the replay, but what
// was built up to it stays in the tree, with the reason in pstrFault. The game figures are set
// before CreateRoot, which posts the blinds for the seats in use and limits them to the stacks.
CEVTreeNode* CEVTreeEditor::TakeHand(const EVHand& hand, std::string* pstrFault)
{
    if (pstrFault)
        pstrFault->clear();
    CEVTreeData::DeleteTree(m_tree.m_pRoot);
    m_tree.m_pRoot = nullptr;
    m_undo.RemoveAll();
    m_redo.RemoveAll();
    m_tree.m_nStartTree = 0;
    m_tree.m_dSB = hand.dSB;
    m_tree.m_dBB = hand.dBB;
    m_tree.m_dPot = std::max(0.0, hand.dDeadMoney);
    m_tree.m_bCashGame = hand.bTournament ? 0 : 1;
    m_tree.m_strNote.clear();
    // Payouts that pay every place the same were never set: a tournament tree gets the usual ones.
    if (hand.bTournament && std::adjacent_find(std::begin(m_tree.m_dPayout), std::end(m_tree.m_dPayout),
                                               std::not_equal_to<>()) == std::end(m_tree.m_dPayout)) {
        // The search looks for two neighbouring payouts that differ, so reaching the end means
        // that all ten are equal.
        SetDefaultPayouts(m_tree.m_dPayout);
    }
    for (auto& anCard : m_tree.m_nBoard)
        anCard[0] = anCard[1] = -1;
    std::string strBoard = hand.strBoard;
    strBoard.erase(std::remove(strBoard.begin(), strBoard.end(), ' '), strBoard.end());
    // Each card takes two characters once the spaces are gone: "Ah Kd 7c" becomes six characters,
    // which fill cards 0 to 2, while card 3 would need eight. The other cards stay at -1.
    for (int i = 0; i < 5 && size_t(2 * i + 2) <= strBoard.size(); ++i)
        ParseCardText(strBoard.substr(size_t(2 * i), 2), m_tree.m_nBoard[i][0], m_tree.m_nBoard[i][1]);
    int nPlayers = 0;
    for (int s = 0; s < kEVSeats; ++s) {
        m_tree.m_bUsed[s] = hand.abSeat[s] ? 1 : 0;
        if (hand.abSeat[s]) {
            m_tree.m_dStack[s] = hand.adStack[s];
            ++nPlayers;
        }
    }
    // The field holds the players less two: six players give 4. Fewer than two are kept at 0.
    m_tree.m_nTableSize = std::clamp(nPlayers - 2, 0, 8);
    // A player all in by less than the ante plays for as much of each ante as he put in.
    double adAnte[kEVSeats] = {};
    for (const EVHand::Posting& posting : hand.aPostings)
        if (posting.nSeat >= 0 && posting.nSeat < kEVSeats)
            adAnte[posting.nSeat] += posting.dAmount;
    // Needs m_bUsed and the summed postings first, since it compares the antes of the seats in
    // use.
    m_tree.SetSeatAntes(adAnte);
    CEVTreeNode* pNode = m_tree.CreateRoot();
    std::string strFault;
    std::string strLastLine;
    for (int nStreet = 0; nStreet < 4 && strFault.empty(); ++nStreet) {
        // The street's line: its cards, and its place after the betting of the street before.
        if (const std::string& strStreetLine = hand.astrStreetLine[nStreet]; !strStreetLine.empty()) {
            std::string strReason = CheckHandBoard(hand, nStreet);
            if (strReason.empty() && nStreet > pNode->m_nStreet) {
                // The history may go on to the next street without a line for a player who had no
                // decision left. His turns are played here, so that the street check sees the node
                // after them.
                pNode = PlaySparedTurns(*pNode);
                strReason = CheckHandStreet(m_tree, *pNode, nStreet);
            }
            if (!strReason.empty()) {
                strFault = DescribeHandFault(hand, strReason, strStreetLine);
                break;
            }
            strLastLine = strStreetLine;
        }
        for (const EVHand::Action& action : hand.aStreets[nStreet]) {
            EVHandStep step;
            // The action's own fault first (a player who folded, one out of turn); else its street's.
            std::string strReason = CheckHandAction(m_tree, *pNode, hand, action, step);
            if (strReason.empty())
                strReason = CheckHandStreet(m_tree, *pNode, nStreet);
            const std::string& strLine = action.strLine.empty() ? action.strText : action.strLine;
            if (!strReason.empty()) {
                strFault = DescribeHandFault(hand, strReason, strLine);
                break;
            }
            // A negative kind adds no action to the tree, and the last line read stays the one
            // before.
            if (step.nKind < 0)
                continue;
            strLastLine = strLine;
            // The text belongs to the node where the player decides, not to the child his action
            // leads to, so it is set before moving on.
            pNode->m_strHistoryLine = action.strText;
            CEVTreeNode* pChild = InsertAction(*pNode, step.nKind, step.dAmount, 0);
            if (!pChild) {
                strFault = DescribeHandFault(hand, "the node has no room for another action", strLine);
                break;
            }
            pNode = pChild;
        }
    }
    if (strFault.empty())
        pNode = PlaySparedTurns(*pNode);
    // A hand that ends at a decision stops in the middle, after the last line read.
    if (strFault.empty() && !pNode->m_bFoldEnd && !pNode->m_bShowdown) {
        // A hand without street lines or inserted actions is reported at its last posting.
        if (strLastLine.empty() && !hand.aPostings.empty())
            strLastLine = hand.aPostings.back().strLine;
        // GetSeatName gets the number of players and the seat counted back from the big blind:
        // seat 9 gives 0, seat 7 gives 2.
        strFault =
            DescribeHandFault(hand,
                              "the hand stops before its end (the " +
                                  GetSeatName(m_tree.m_nTableSize + 2, 9 - pNode->m_nPlayer) + " is to act)",
                              strLastLine);
    }
    if (pstrFault)
        *pstrFault = strFault;
    // The building is no step to undo.
    m_undo.RemoveAll();
    // InsertAction lays out the tree itself, but a hand that adds no action never reaches it, and
    // its root needs a layout too.
    m_tree.Relayout();
    return pNode;
}
