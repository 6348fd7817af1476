// Betting arithmetic along the path from a node up to the root.
#include "ev/model/EVTreeBetting.h"

#include "ev/model/EVHandEnd.h"

#include <algorithm>
#include <vector>
#include <cmath>

namespace {

// Calls f(ancestor, action of the ancestor toward the path) for every ancestor of the node, nearest
// first; an ancestor that does not lead to the path (a detached node) is skipped. f returns false to stop.
template <class F> void ForEachAncestorAction(const CEVTreeNode* pNode, F f)
{
    // The node's own actions are not visited, only those already taken above it, so for null or
    // for a root f is not called.
    for (const CEVTreeNode* pChild = pNode; pChild && pChild->m_pParent; pChild = pChild->m_pParent) {
        const int nIndex = pChild->GetIndexInParent();
        if (nIndex < 0)
            continue;
        if (!f(*pChild->m_pParent, *pChild->m_pParent->m_pActions[nIndex]))
            return;
    }
}

// Guards the arrays of kEVSeats entries below: a path node whose m_nPlayer is not a seat must not
// be used as an index.
bool IsSeat(int nSeat)
{
    return nSeat >= 0 && nSeat < kEVSeats;
}

} // namespace

// The margin grows with dOther but is at least 1e-9: against 200 it is 2e-7, so 199.9999999 does
// not count as below 200. Comparisons of summed chips go through here, since a plain < could leave
// a seat owing a rounding error.
bool CEVTreeBetting::IsAmountBelow(double d, double dOther)
{
    return d < dOther - 1e-9 * std::max(1.0, std::abs(dOther));
}

// m_dInvested describes only the node's own player, so the sum over the four streets is his total,
// not the table's. It is valid once ComputeInvested has run for the current m_nPlayer.
double CEVTreeBetting::GetTotalInvested(const CEVTreeNode* pNode) const
{
    if (!pNode)
        return 0.0;
    return pNode->m_dInvested[0] + pNode->m_dInvested[1] + pNode->m_dInvested[2] + pNode->m_dInvested[3];
}

bool CEVTreeBetting::CanRaise(const CEVTreeNode* pNode) const
{
    if (!pNode)
        return true;
    // m_dStack is what is left behind at the node, not the starting stack: with 50 left and 50 to
    // call nothing remains to raise with.
    if (pNode->m_dStack - pNode->m_dToCall <= 0.0)
        return false;
    // A raise nobody could answer plays as a call: another seat in the hand needs chips behind.
    int anWithChips[kEVSeats];
    CountSeatsWithChips(pNode, anWithChips);
    for (int s = 0; s < kEVSeats; ++s)
        if (anWithChips[s] && s != pNode->m_nPlayer)
            return true;
    return false;
}

namespace {

// The street's betting up to the node: the highest bet, the last full raise, and whether a full raise came
// after the last action of the node's player.
struct StreetRaises
{
    double dHighest = 0.0;
    double dFullRaise = 0.0;
    bool bOpen = true;
};

// Replays the street's actions from its first to its last, because whether a raise is full depends
// on the raises before it. With a big blind of 2, a raise to 6 is full and sets dFullRaise to 4;
// an all-in to 8 adds only 2, so dHighest becomes 8 while dFullRaise stays 4. The next raise must
// then reach 12, and the player who made it 6 finds the betting closed to him.
StreetRaises WalkStreetRaises(const CEVTreeNode& node, double dBB)
{
    std::vector<const CEVTreeNode*> aPath;
    // Collects the nodes upward and stops at the first parent on another street. At the first node
    // of a street the path is empty, so the betting is open and the least bet is one big blind.
    for (const CEVTreeNode* pChild = &node;
         pChild->m_pParent && pChild->m_pParent->m_nStreet == node.m_nStreet; pChild = pChild->m_pParent)
        aPath.push_back(pChild);
    StreetRaises raises;
    // Before the flop the whole big blind is the opening bet, even if its seat could post only
    // part of it.
    raises.dHighest = node.m_nStreet == 0 ? dBB : 0.0;
    raises.dFullRaise = dBB;
    // The path was gathered from the node upward, so it is read backwards to get the order of
    // play.
    for (auto it = aPath.rbegin(); it != aPath.rend(); ++it) {
        const CEVTreeNode& parent = *(*it)->m_pParent;
        const int nIndex = (*it)->GetIndexInParent();
        if (nIndex < 0)
            continue;
        const CEVTreeAction& action = *parent.m_pActions[nIndex];
        if (action.m_nKind == CEVTreeAction::kBetRaise &&
            CEVTreeBetting::IsAmountBelow(raises.dHighest, action.m_dAmount)) {
            // Must be tested before dHighest moves, since the size of a raise is measured from the
            // bet it tops.
            if (!CEVTreeBetting::IsAmountBelow(action.m_dAmount - raises.dHighest, raises.dFullRaise)) {
                raises.dFullRaise = action.m_dAmount - raises.dHighest;
                raises.bOpen = true;
            }
            raises.dHighest = action.m_dAmount;
        }
        // His own action, whatever it was, closes the betting to him until a full raise opens it again.
        if (parent.m_nPlayer == node.m_nPlayer)
            raises.bOpen = false;
    }
    return raises;
}

} // namespace

double CEVTreeBetting::GetLeastRaiseTo(const CEVTreeNode* pNode) const
{
    if (!pNode)
        return 0.0;
    const StreetRaises raises = WalkStreetRaises(*pNode, m_tree.m_dBB);
    return raises.dHighest + raises.dFullRaise;
}

bool CEVTreeBetting::IsBettingOpenTo(const CEVTreeNode* pNode) const
{
    return !pNode || WalkStreetRaises(*pNode, m_tree.m_dBB).bOpen;
}

double CEVTreeBetting::GetPostedBlind(int nSeat) const
{
    const double dBlind = nSeat == 8 ? m_tree.m_dSB : nSeat == 9 ? m_tree.m_dBB : 0.0;
    // The clamp only keeps the index valid for a number that is no seat; its blind is 0, so the
    // result is 0 as well. A big blind of 2 with a stack of 1 posts 1.
    return std::min(dBlind, std::max(0.0, m_tree.m_dStack[std::clamp(nSeat, 0, kEVSeats - 1)]));
}

// Goes up the path for each street and adds the player's calls until it meets his latest raise. A
// raise amount is his total on the street and so covers everything he put in before it, while a
// call amount is only what the call adds. Raising to 6 and later calling 12 more gives 18.
void CEVTreeBetting::ComputeInvested(CEVTreeNode* pNode) const
{
    if (!pNode)
        return;
    const int nPlayer = pNode->m_nPlayer;
    for (int s = 0; s < 4; ++s) {
        double dRaise = 0.0;
        double dCalls = 0.0;
        ForEachAncestorAction(pNode, [&](const CEVTreeNode& r, const CEVTreeAction& a) {
            if (r.m_nStreet != s || r.m_nPlayer != nPlayer)
                return true;
            if (a.m_nKind == CEVTreeAction::kBetRaise) {
                dRaise = a.m_dAmount;
                return false;
            }
            if (a.m_nKind == CEVTreeAction::kCall)
                dCalls += a.m_dAmount;
            return true;
        });
        // The blind counts only if he has not raised, because a raise total already includes it:
        // the big blind of 2 that calls 4 more has 6 in.
        if (s == 0 && dRaise == 0.0)
            dCalls += GetPostedBlind(nPlayer);
        pNode->m_dInvested[s] = dRaise + dCalls;
    }
}

// Converts the path's amounts to chips added and sums them per seat over all streets. It reads
// m_dInvested of the ancestors, so a tree has to be filled from the root down; a stale parent
// makes the totals below it wrong.
void CEVTreeBetting::GetSeatTotals(const CEVTreeNode* pNode, double adSeat[kEVSeats]) const
{
    std::fill(adSeat, adSeat + kEVSeats, 0.0);
    adSeat[8] = GetPostedBlind(8);
    adSeat[9] = GetPostedBlind(9);
    ForEachAncestorAction(pNode, [&](const CEVTreeNode& r, const CEVTreeAction& a) {
        if (!IsSeat(r.m_nPlayer))
            return true;
        double dAdded = a.m_dAmount;
        // A raise is stored as the street total, so what the seat already had in on that street
        // comes off: a big blind of 2 raising to 8 adds 6, and its total becomes 2 + 6 = 8.
        if (a.m_nKind == CEVTreeAction::kBetRaise && !r.IsFirstBet() && r.m_nStreet >= 0 && r.m_nStreet < 4)
            dAdded -= r.m_dInvested[r.m_nStreet];
        adSeat[r.m_nPlayer] += dAdded;
        return true;
    });
}

// The sum is uncapped and does not depend on who acts at the node; LimitToStack later cuts it down
// for a player who cannot cover the bet.
double CEVTreeBetting::GetPotAtNode(const CEVTreeNode* pNode) const
{
    double adSeat[kEVSeats];
    GetSeatTotals(pNode, adSeat);
    double dPot = m_tree.m_dPot;
    for (double d : adSeat)
        dPot += d;
    return dPot;
}

// Needs the node's pot, to-call, stack and investments already set, so it comes last when a node
// is filled. A showdown node gets only a new pot, since nobody has a call to make there.
void CEVTreeBetting::LimitToStack(CEVTreeNode* pNode) const
{
    if (!pNode)
        return;
    CEVTreeNode& node = *pNode;
    node.m_dStack = std::max(0.0, node.m_dStack);
    double adSeat[kEVSeats];
    GetSeatTotals(pNode, adSeat);
    if (node.m_bShowdown) {
        // Every chip put in stays in the pot, the folded seats' too, but for the chips of the seat that
        // put in most that nobody matched: the pot the hand's end shares out.
        EVHandEnd end;
        CountActivePlayers(pNode, end.abInHand, false);
        end.dDeadPot = m_tree.m_dPot;
        m_tree.GetSeatAntes(end.adAnte);
        for (int s = 0; s < kEVSeats; ++s)
            end.adIn[s] = adSeat[s];
        node.m_dPot = end.GetPlayedPot();
        return;
    }
    if (node.m_dToCall <= node.m_dStack)
        return;
    node.m_dToCall = node.m_dStack;
    // The most he can match from any one seat over the whole hand. With 10 invested, 30 left and
    // 50 to call, to-call becomes 30 and the limit 40, so a seat that put in 60 counts for 40 in
    // the pot and in the odds.
    const double dLimit = GetTotalInvested(pNode) + node.m_dStack;
    double dPot = m_tree.m_dPot;
    for (double d : adSeat)
        dPot += std::min(d, dLimit);
    node.m_dPot = dPot;
    node.m_dOdds = node.m_dToCall != 0.0 ? node.m_dPot / node.m_dToCall : 0.0;
}

double CEVTreeBetting::GetStreetStartPot(const CEVTreeNode* pNode) const
{
    if (!pNode)
        return 0.0;
    if (pNode->m_nStreet == 0)
        return m_tree.m_dPot;
    const CEVTreeNode* pFirst = pNode;
    // Climbs to the node whose parent is on an earlier street, or to the root if the tree starts
    // on this street.
    while (pFirst->m_pParent && pFirst->m_pParent->m_nStreet >= pNode->m_nStreet)
        pFirst = pFirst->m_pParent;
    // The first node's pot already holds the tree's starting pot.
    return pFirst->m_dPot;
}

double CEVTreeBetting::GetHighestBet(const CEVTreeNode* pNode) const
{
    if (!pNode)
        return 0.0;
    double adBet[kEVSeats] = {};
    // The full blinds are used, not GetPostedBlind, so a blind posted short does not lower the
    // price for the others.
    if (pNode->m_nStreet == 0) {
        adBet[8] = m_tree.m_dSB;
        adBet[9] = m_tree.m_dBB;
    }
    ForEachAncestorAction(pNode, [&](const CEVTreeNode& r, const CEVTreeAction& a) {
        // Raise amounts are street totals and decide the maximum. A call stores only what it adds,
        // so one that pays what was owed cannot exceed the bet it answers: the big blind of 2
        // calling a raise to 6 is entered as 4, and the highest stays 6.
        if (r.m_nStreet == pNode->m_nStreet && IsSeat(r.m_nPlayer))
            adBet[r.m_nPlayer] = std::max(adBet[r.m_nPlayer], a.m_dAmount);
        return true;
    });
    return std::max(0.0, *std::max_element(std::begin(adBet), std::end(adBet)));
}

// Gathers for the street how far each seat's bet reaches and whether it has acted, then looks for
// a seat with chips that fails either test. Both are needed: when the small blind completes to 2,
// the big blind already matches the highest bet but has not acted, so the round stays open for
// him.
bool CEVTreeBetting::IsRoundClosed(const CEVTreeNode* pNode, int nStreet) const
{
    if (!pNode)
        return true;
    int anIn[kEVSeats];
    CountActivePlayers(pNode, anIn, false);
    double adBet[kEVSeats] = {};
    if (nStreet == 0) {
        adBet[8] = m_tree.m_dSB;
        adBet[9] = m_tree.m_dBB;
    }
    int anActed[kEVSeats] = {};
    // The clamp protects the index into the four m_dInvested entries; the comparison with the
    // path's streets uses nStreet as given.
    const int s = std::clamp(nStreet, 0, 3);
    ForEachAncestorAction(pNode, [&](const CEVTreeNode& r, const CEVTreeAction& a) {
        const int q = r.m_nPlayer;
        if (r.m_nStreet != nStreet || !IsSeat(q))
            return true;
        if (anIn[q])
            anActed[q] = 1;
        // Brings all kinds to a street total: a call adds to what the seat had in, a raise is
        // already a total, and a check or kNotChosen leaves the seat where it was. A fold changes
        // nothing, so the earlier bets of a folded seat still count toward the highest. Taking the
        // maximum makes the upward order of the walk irrelevant.
        switch (a.m_nKind) {
        case CEVTreeAction::kCall:
            adBet[q] = std::max(adBet[q], r.m_dInvested[s] + a.m_dAmount);
            break;
        case CEVTreeAction::kBetRaise:
            adBet[q] = std::max(adBet[q], a.m_dAmount);
            break;
        case CEVTreeAction::kCheck:
        case CEVTreeAction::kNotChosen:
            adBet[q] = std::max(adBet[q], r.m_dInvested[s]);
            break;
        default:
            break;
        }
        return true;
    });
    // The bet to match is the highest, an all-in one included; only a seat that cannot put in more
    // (all in) may stay below it.
    const double dHighest = *std::max_element(std::begin(adBet), std::end(adBet));
    int anCanAct[kEVSeats];
    CountSeatsWithChips(pNode, anCanAct);
    // Seats that folded or are all in are already 0 in anCanAct and cannot hold the round open.
    for (int q = 0; q < kEVSeats; ++q)
        if (anCanAct[q] && (!anActed[q] || IsAmountBelow(adBet[q], dHighest)))
            return false;
    return true;
}

int CEVTreeBetting::CountSeatsWithChips(const CEVTreeNode* pNode, int anSeats[kEVSeats]) const
{
    CountActivePlayers(pNode, anSeats, false);
    double adTotal[kEVSeats];
    GetSeatTotals(pNode, adTotal);
    int nCount = 0;
    for (int s = 0; s < kEVSeats; ++s) {
        // A blind seat without chips for its blind is all in with what it posted, be it nothing; a seat
        // without chips from the start (its ante put it all in) never acts.
        const bool bPosted = adTotal[s] > 0.0 || (s == 8 && m_tree.m_dSB > 0.0) ||
                             (s == 9 && m_tree.m_dBB > 0.0) || m_tree.m_dStack[s] <= 0.0;
        // The tolerant comparison keeps a seat whose summed bets miss its stack by a rounding
        // error from counting as having chips. A seat with a stack of 100 and 100 put in over the
        // streets is cleared here.
        if (anSeats[s] && bPosted && !IsAmountBelow(adTotal[s], m_tree.m_dStack[s]))
            anSeats[s] = 0;
        nCount += anSeats[s];
    }
    return nCount;
}

bool CEVTreeBetting::GoesToShowdown(const CEVTreeNode* pNode) const
{
    if (!pNode)
        return false;
    int anCanAct[kEVSeats];
    if (CountSeatsWithChips(pNode, anCanAct) > 1)
        return false;
    // Asks about the parent's street because FillNewNode may already have moved the node to the
    // next one, where nobody has acted. If a flop all-in is called by a seat with chips left, the
    // child stands on the turn; only the flop's round shows that the betting is over.
    return IsRoundClosed(pNode, pNode->m_pParent ? pNode->m_pParent->m_nStreet : pNode->m_nStreet);
}

// Needs root.m_bUsed filled beforehand, as both the seat search and the chip count read it.
void CEVTreeBetting::SeatRootPlayer(CEVTreeNode& root) const
{
    root.m_nPlayer = root.GetNextUsedSeat(0);
    int anCanAct[kEVSeats];
    // If no seat has chips, the first used seat stays, since the search would find nobody. The
    // loop makes at most one lap of the table.
    if (CountSeatsWithChips(&root, anCanAct) > 0)
        for (int i = 0; i < kEVSeats && !anCanAct[root.m_nPlayer]; ++i)
            root.m_nPlayer = root.GetNextUsedSeat(root.m_nPlayer + 1);
}

// The investments come first because to-call and stack are computed from them, and the limit comes
// last because it reads all the others. With blinds of 1 and 2, stacks of 100, no starting pot and
// seat 8 to act: invested 1, pot 3, to call 1, stack 99, odds 3.
void CEVTreeBetting::FillRootNode(CEVTreeNode& root) const
{
    ComputeInvested(&root);
    const int s = std::clamp(root.m_nStreet, 0, 3);
    root.m_dPot = GetPotAtNode(&root);
    root.m_dToCall = std::max(0.0, GetHighestBet(&root) - root.m_dInvested[s]);
    root.m_dStack = m_tree.m_dStack[std::clamp(root.m_nPlayer, 0, kEVSeats - 1)] - GetTotalInvested(&root);
    root.m_dOdds = root.m_dToCall != 0.0 ? root.m_dPot / root.m_dToCall : 0.0;
    LimitToStack(&root);
}

// The order matters: figures for the next seat, then a possible change of street, then passing
// over all-in seats, then the end flags, and the limit last. The pot is computed once, as it
// depends only on the path and not on who acts.
void CEVTreeBetting::FillNewNode(CEVTreeNode& child, int nKind) const
{
    child.m_dPot = GetPotAtNode(&child);
    // Everything here belongs to the current player and street, so it runs again whenever either
    // of them changes.
    auto fill = [&] {
        ComputeInvested(&child);
        const int s = std::clamp(child.m_nStreet, 0, 3);
        child.m_dToCall = std::max(0.0, GetHighestBet(&child) - child.m_dInvested[s]);
        const int P = std::clamp(child.m_nPlayer, 0, kEVSeats - 1);
        child.m_dStack = m_tree.m_dStack[P] - GetTotalInvested(&child);
        child.m_dOdds = child.m_dToCall != 0.0 ? child.m_dPot / child.m_dToCall : 0.0;
    };
    // A seat that is all in is never the one to act while another can.
    auto skipAllIn = [&] {
        int anCanAct[kEVSeats];
        if (CountSeatsWithChips(&child, anCanAct) == 0)
            return;
        // Stops at the first seat with chips, after one lap at most; each step refills the node,
        // because the figures of the seat passed over do not fit the next one.
        for (int i = 0; i < kEVSeats && !anCanAct[std::clamp(child.m_nPlayer, 0, kEVSeats - 1)]; ++i) {
            child.m_nPlayer = child.GetNextUsedSeat(child.m_nPlayer + 1);
            fill();
        }
    };
    auto setEndFlags = [&] {
        int anIn[kEVSeats];
        const int nIn = CountActivePlayers(&child, anIn, false);
        // Comes before the showdown test, and the flag has to be cleared: a fold to a river bet
        // also completes the round, so the code above has already marked a showdown although only
        // one seat is left.
        if (nKind == CEVTreeAction::kFold && nIn <= 1) {
            child.m_bFoldEnd = 1;
            child.m_bShowdown = 0;
            return;
        }
        // Nobody left who could still bet against another, and every bet answered: the hand goes to the
        // showdown.
        if (nIn >= 2 && GoesToShowdown(&child)) {
            child.m_bFoldEnd = 0;
            child.m_bShowdown = 1;
        }
    };
    fill();
    // Once the river is complete m_nStreet becomes 4, so code that indexes by street has to check
    // or clamp it.
    if (child.m_nStreet <= 3 && IsRoundClosed(&child, child.m_nStreet)) {
        ++child.m_nStreet;
        if (child.m_nStreet > 3) {
            child.m_bShowdown = 1;
        } else {
            // Table size 0 means two seats; there the big blind, seat 9, opens the later streets.
            // At larger tables the search starts at the small blind, seat 8, and goes on to the
            // next seat in use if that one has folded.
            child.m_nPlayer = m_tree.m_nTableSize == 0 ? child.GetNextUsedSeat(9) : child.GetNextUsedSeat(8);
            fill();
        }
    }
    if (child.m_nStreet <= 3)
        skipAllIn();
    setEndFlags();
    // Whatever led here, nobody is asked for more than his stack.
    LimitToStack(&child);
}

// The status is lost as soon as the node gets an action of its own, since it then is a decision
// and no longer an end.
bool CEVTreeBetting::IsCollectingFold(const CEVTreeNode& child)
{
    const int nIndex = child.GetIndexInParent();
    if (nIndex < 0 || child.GetActionCount() > 0)
        return false;
    const CEVTreeAction& action = *child.m_pParent->m_pActions[nIndex];
    return action.m_nKind == CEVTreeAction::kFold && action.RangeText() == CEVTreeData::kAllRemainingHands;
}

void CEVTreeBetting::FillChildNode(CEVTreeNode& child) const
{
    const int nIndex = child.GetIndexInParent();
    if (nIndex < 0)
        return;
    const CEVTreeNode& parent = *child.m_pParent;
    const int nKind = parent.m_pActions[nIndex]->m_nKind;
    // The seats must be settled before the next player is looked up, or the seat that just folded
    // could be asked again.
    std::copy(std::begin(parent.m_bUsed), std::end(parent.m_bUsed), child.m_bUsed);
    if (nKind == CEVTreeAction::kFold && IsSeat(parent.m_nPlayer))
        child.m_bUsed[parent.m_nPlayer] = 0;
    child.m_nDepth = parent.m_nDepth + 1;
    // Taken from the parent, not from the child's old value: FillNewNode advances the street
    // itself, so filling the same node twice still gives the same result.
    child.m_nStreet = std::clamp(parent.m_nStreet, 0, 3);
    child.m_nPlayer = child.GetNextUsedSeat(parent.m_nPlayer + 1);
    // FillNewNode sets the flags that apply but does not clear all the others, so old ones have to
    // go first.
    child.m_bFoldEnd = child.m_bShowdown = child.m_bAutoFold = 0;
    std::fill(std::begin(child.m_dInvested), std::end(child.m_dInvested), 0.0);
    FillNewNode(child, nKind);
    // The fold F7 adds for the hands no other action takes ends the tree there, unless a seat still owes
    // an answer on the street: then it is that seat's decision, as after a fold from the node menu.
    const bool bOwesAnswer = !child.m_bShowdown && !child.m_bFoldEnd && child.m_nStreet == parent.m_nStreet;
    // If the first of three seats folds the rest of his hands before the flop, the next seat still
    // has to act and the node stays a decision. If the fold completes the street, the node becomes
    // the collecting end instead of opening the next street.
    if (IsCollectingFold(child) && !bOwesAnswer) {
        child.m_bFoldEnd = child.m_bShowdown = 0;
        child.m_bAutoFold = 1;
    }
}

void CEVTreeBetting::ReopenUnansweredBets(CEVTreeNode* pNode) const
{
    if (!pNode)
        return;
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i)
        ReopenUnansweredBets(pNode->m_pActions[i]->m_pChild);
    const int nIndex = pNode->GetIndexInParent();
    if ((!pNode->m_bShowdown && !pNode->m_bAutoFold) || pNode->GetActionCount() > 0 || nIndex < 0)
        return;
    // The decision is worked out on a scratch node, so the real one stays untouched if it turns
    // out to be a proper end.
    auto* pTrial = new CEVTreeNode();
    CEVTreeNode& trial = *pTrial;
    trial.m_pParent = pNode->m_pParent;
    // The trial stands in the node's place while it is filled: the path is the node's.
    CEVTreeAction& action = *pNode->m_pParent->m_pActions[nIndex];
    action.m_pChild = pTrial;
    FillChildNode(trial);
    // The real node goes back before the result is used, so the trial is out of the tree by the
    // time it is deleted.
    action.m_pChild = pNode;
    // No end flag on the trial means that some seat still has to decide. Only the betting figures
    // are copied, so the node remains the same object in the tree.
    if (!trial.m_bShowdown && !trial.m_bFoldEnd && !trial.m_bAutoFold) {
        CEVTreeNode& n = *pNode;
        n.m_bShowdown = n.m_bAutoFold = 0;
        n.m_nStreet = trial.m_nStreet;
        n.m_nPlayer = trial.m_nPlayer;
        n.m_dPot = trial.m_dPot;
        n.m_dToCall = trial.m_dToCall;
        n.m_dOdds = trial.m_dOdds;
        n.m_dStack = trial.m_dStack;
        std::copy(std::begin(trial.m_dInvested), std::end(trial.m_dInvested), n.m_dInvested);
        // The end node's figures are no decision's.
        n.m_dEquity = n.m_dWin = n.m_dTie = n.m_dEV = 0.0;
        n.m_bEquityCalculated = n.m_bEVCalculated = 0;
    }
    delete pTrial;
}

// Starts from the node's own m_bUsed and removes the seats that folded on the path, so the result
// holds even if those flags still include a folded seat. For null every entry is 0.
int CEVTreeBetting::CountActivePlayers(const CEVTreeNode* pNode, int anActive[kEVSeats],
                                       bool bCheckStacks) const
{
    for (int s = 0; s < kEVSeats; ++s)
        anActive[s] = pNode && pNode->m_bUsed[s] ? 1 : 0;
    ForEachAncestorAction(pNode, [&](const CEVTreeNode& r, const CEVTreeAction& a) {
        if (!IsSeat(r.m_nPlayer))
            return true;
        if (a.m_nKind == CEVTreeAction::kFold || (bCheckStacks && r.m_dStack - a.m_dAmount <= 0.0))
            anActive[r.m_nPlayer] = 0;
        return true;
    });
    return int(std::count(anActive, anActive + kEVSeats, 1));
}

int CEVTreeBetting::CountFoldedPlayers(const CEVTreeNode* pNode) const
{
    int anFolded[kEVSeats] = {};
    ForEachAncestorAction(pNode, [&](const CEVTreeNode& r, const CEVTreeAction& a) {
        if (a.m_nKind == CEVTreeAction::kFold && IsSeat(r.m_nPlayer))
            anFolded[r.m_nPlayer] = 1;
        return true;
    });
    return int(std::count(anFolded, anFolded + kEVSeats, 1));
}

// Doubles the highest bet and ignores the size of the last raise, so it can differ from
// GetLeastRaiseTo: after a raise from 2 to 6 this gives 12, while the least full raise is to 10.
double CEVTreeBetting::GetMinRaise(const CEVTreeNode* pNode) const
{
    if (!pNode)
        return 0.0;
    return pNode->IsFirstBet() ? m_tree.m_dBB : 2.0 * GetHighestBet(pNode);
}

namespace {

// A node past the river has street 4 and no entry in m_dInvested, so it yields 0.
double InvestedOnStreet(const CEVTreeNode& node)
{
    return node.m_nStreet >= 0 && node.m_nStreet < 4 ? node.m_dInvested[node.m_nStreet] : 0.0;
}

} // namespace

// The result is a street total, not the chips added. With a pot of 10 at the start of the flop and
// a bet of 5, it is 10 + 3 * 5 = 25: calling makes the pot 20, and 20 more on top of the 5 reaches
// 25.
double CEVTreeBetting::GetPotRaise(const CEVTreeNode* pNode) const
{
    if (!pNode)
        return 0.0;
    if (pNode->IsFirstBet())
        return pNode->m_dPot;
    // The root takes three big blinds on top of the starting pot, whatever its player has posted:
    // 6 for a big blind of 2 and no starting pot.
    if (!pNode->m_pParent)
        return GetStreetStartPot(pNode) + 3.0 * m_tree.m_dBB;
    return GetStreetStartPot(pNode) + 3.0 * (InvestedOnStreet(*pNode) + pNode->m_dToCall);
}

double CEVTreeBetting::GetHalfPotRaise(const CEVTreeNode* pNode) const
{
    if (!pNode)
        return 0.0;
    const double P = pNode->m_dPot;
    if (pNode->IsFirstBet())
        return P * 0.5;
    // The highest bet H plus half the pot after a call, H + (P + H - invested) / 2, put over one
    // divisor. With P 15, H 5 and nothing invested it is 15: the call makes the pot 20, and half
    // of that goes on top of 5.
    return (3.0 * GetHighestBet(pNode) + P - InvestedOnStreet(*pNode)) * 0.5;
}

double CEVTreeBetting::GetTwoThirdsPotRaise(const CEVTreeNode* pNode) const
{
    if (!pNode)
        return 0.0;
    const double P = pNode->m_dPot;
    if (pNode->IsFirstBet())
        return (P + P) / 3.0;
    // The same rule with two thirds of the pot after the call, divided through by 1.5: P 15 and H
    // 5 give 27.5 / 1.5, about 18.33, which is 5 plus two thirds of 20.
    return (2.5 * GetHighestBet(pNode) + P - InvestedOnStreet(*pNode)) / 1.5;
}

double CEVTreeBetting::GetThreeQuartersPotRaise(const CEVTreeNode* pNode) const
{
    if (!pNode)
        return 0.0;
    const double P = pNode->m_dPot;
    if (pNode->IsFirstBet())
        return P * 3.0 * 0.25;
    // Again the same rule with three quarters; the constants are 7/3 and 4/3. P 15 and H 5 give
    // 20, which is 5 plus three quarters of 20.
    return (2.3333333333 * GetHighestBet(pNode) + P - InvestedOnStreet(*pNode)) / 1.3333333333;
}
