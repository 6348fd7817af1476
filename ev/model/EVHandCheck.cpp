// A played hand checked against the betting rules of a tree before it is taken.
#include "ev/model/EVHandCheck.h"

#include "common/CardText.h"
#include "common/Formatting.h"
#include "ev/model/EVTreeBetting.h"
#include "ev/model/EVTreeGameFit.h"
#include "ev/model/EVTreeRepair.h"
#include "ev/model/UndoStackEV.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Hand action kinds (HandHistoryStreet's).
enum
{
    kHandFold = 2,
    kHandBet = 3,
    kHandCheck = 4,
    kHandCall = 5,
    kHandRaise = 6,
};

// A text of the file as a message shows it: at most 24 characters of it.
std::string Shown(const std::string& strText)
{
    constexpr size_t kMax = 24;
    if (strText.size() <= kMax)
        return strText;
    size_t nCut = kMax;
    // Not inside a UTF-8 sequence.
    while (nCut > 0 && (static_cast<unsigned char>(strText[nCut]) & 0xC0) == 0x80)
        --nCut;
    return strText.substr(0, nCut) + "...";
}

std::string Figure(double d)
{
    return FormatDoubleOrExponent(d, 2);
}

bool Same(double d, double dOther)
{
    return !CEVTreeBetting::IsAmountBelow(d, dOther) && !CEVTreeBetting::IsAmountBelow(dOther, d);
}

// An amount in the plain form the hand gives (a number in the C locale's form, blanks, brackets and "$"
// around it, "and is all-in" after it). False when the text is anything else; a number too large for a
// double reads as infinity.
bool ReadPlainAmount(std::string strText, double& dValue)
{
    TrimChars(strText, "[]$ \t", true, true);
    const char* pBegin = strText.data();
    const char* pEnd = pBegin + strText.size();
    const auto result = std::from_chars(pBegin, pEnd, dValue, std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range)
        dValue = std::numeric_limits<double>::infinity();
    else if (result.ec != std::errc())
        return false;
    std::string strRest(result.ptr, pEnd);
    TrimChars(strRest, "[]$ \t", true, true);
    return strRest.empty() || strRest == "and is all-in";
}

// The part of an amount after " to " ("0.04 to 0.06" gives "0.06").
std::string TotalPart(const std::string& strAmount)
{
    const size_t nTo = strAmount.find(" to ");
    return nTo == std::string::npos ? strAmount : strAmount.substr(nTo + 4);
}

std::string SeatName(const CEVTreeData& tree, int nSeat)
{
    return GetSeatName(tree.m_nTableSize + 2, 9 - nSeat);
}

// The least total a bet or raise on the node's street must reach unless it puts the player all in: the
// highest bet and the last full raise above the one before it (at least the big blind).
double LeastRaiseTo(const CEVTreeData& tree, const CEVTreeNode& node)
{
    std::vector<double> adBets;
    for (const CEVTreeNode* pChild = &node;
         pChild->m_pParent && pChild->m_pParent->m_nStreet == node.m_nStreet; pChild = pChild->m_pParent) {
        const int nIndex = pChild->GetIndexInParent();
        if (nIndex >= 0 && pChild->m_pParent->m_pActions[nIndex]->m_nKind == CEVTreeAction::kBetRaise)
            adBets.push_back(pChild->m_pParent->m_pActions[nIndex]->m_dAmount);
    }
    double dHighest = node.m_nStreet == 0 ? tree.m_dBB : 0.0;
    double dRaise = tree.m_dBB;
    for (auto it = adBets.rbegin(); it != adBets.rend(); ++it) {
        if (!CEVTreeBetting::IsAmountBelow(dHighest, *it))
            continue;
        // A raise all in for less than a full one leaves the least raise as it was.
        if (!CEVTreeBetting::IsAmountBelow(*it - dHighest, dRaise))
            dRaise = *it - dHighest;
        dHighest = *it;
    }
    return dHighest + dRaise;
}

// Why the actor of a hand's line is not the one the node lets act.
std::string WrongActor(const CEVTreeData& tree, const CEVTreeNode& node, int nSeat)
{
    if (nSeat < 0 || nSeat >= kEVSeats || !tree.m_bUsed[nSeat])
        return "the player has no seat in the hand";
    if (!node.m_bUsed[nSeat])
        return "the player has folded";
    double adSeat[kEVSeats];
    CEVTreeBetting(tree).GetSeatTotals(&node, adSeat);
    if (!CEVTreeBetting::IsAmountBelow(adSeat[nSeat], tree.m_dStack[nSeat]))
        return "the player is all in and acts no more";
    return "the player acts out of turn (the " + SeatName(tree, node.m_nPlayer) + " is to act)";
}

// The checks of a bet or raise to dTotal (the player's total on the street).
std::string CheckBetOrRaise(const CEVTreeData& tree, const CEVTreeNode& node, const EVHand::Action& action,
                            double dTotal)
{
    const CEVTreeBetting betting(tree);
    const int s = std::clamp(node.m_nStreet, 0, 3);
    const double dHas = node.m_dInvested[s] + node.m_dStack;
    const double dHighest = betting.GetHighestBet(&node);
    if (!std::isfinite(dTotal) || dTotal <= 0.0 || CEVTreeBetting::IsAmountBelow(dHas, dTotal))
        return "no stack can make " +
               (std::isfinite(dTotal) ? Figure(dTotal) : Shown(TotalPart(action.strAmount))) +
               " (the player has " + Figure(dHas) + ")";
    const bool bBet = action.nKind == kHandBet;
    if (bBet && dHighest > 0.0)
        return "a bet facing a bet of " + Figure(dHighest);
    if (!bBet && dHighest <= 0.0)
        return "a raise with no bet to raise";
    if (!betting.CanRaise(&node))
        return "nobody left in the hand could answer a raise";
    if (!CEVTreeBetting::IsAmountBelow(dHighest, dTotal))
        return "a raise to " + Figure(dTotal) + " is not above the bet of " + Figure(dHighest);
    const bool bAllIn = !CEVTreeBetting::IsAmountBelow(dTotal, dHas);
    const double dLeast = LeastRaiseTo(tree, node);
    if (!bAllIn && CEVTreeBetting::IsAmountBelow(dTotal, dLeast))
        return (bBet ? "a bet of " + Figure(dTotal) + " is below the least bet of "
                     : "a raise to " + Figure(dTotal) + " is below the least raise, to ") +
               Figure(dLeast);
    if (!action.strRaiseBy.empty()) {
        double dBy = 0.0;
        if (!ReadPlainAmount(action.strRaiseBy, dBy))
            return "the amount (" + Shown(action.strRaiseBy) + ") is not a number";
        if (!Same(dBy, dTotal - dHighest))
            return "a raise to " + Figure(dTotal) + " over the bet of " + Figure(dHighest) + " is " +
                   Figure(dTotal - dHighest) + " more, not " + Figure(dBy);
    }
    return std::string();
}

} // namespace

std::string DescribeHandFault(const EVHand& hand, const std::string& strReason, const std::string& strLine)
{
    return "The hand " + hand.strName + " was not taken: " + strReason + ".\n" + strLine;
}

std::string FindHandFault(const EVHand& hand)
{
    for (const EVHand::Posting& posting : hand.aPostings)
        if (!std::isfinite(posting.dAmount) || posting.dAmount < 0.0)
            return DescribeHandFault(hand, "an ante of " + Figure(posting.dAmount) + " is below 0",
                                     posting.strLine);
    for (int s = 0; s < kEVSeats; ++s) {
        if (!hand.abSeat[s])
            continue;
        double dStart = hand.adStack[s];
        for (const EVHand::Posting& posting : hand.aPostings)
            if (posting.nSeat == s)
                dStart += posting.dAmount;
        // The chip count as the file writes it where no number can stand for it.
        const std::string& strText = hand.astrStackText[s];
        if (std::isnan(dStart))
            return DescribeHandFault(hand, "the stack (" + Shown(strText) + ") is not a number",
                                     hand.astrSeatLine[s]);
        if (dStart > CEVTreeGameFit::kMaxGameAmount)
            return DescribeHandFault(hand,
                                     "the stack (" + (strText.empty() ? Figure(dStart) : Shown(strText)) +
                                         ") must be at most " +
                                         FormatDouble(CEVTreeGameFit::kMaxGameAmount, 0),
                                     hand.astrSeatLine[s]);
        if (dStart <= 0.0)
            return DescribeHandFault(hand, "the stack (" + Figure(dStart) + ") must be above 0",
                                     hand.astrSeatLine[s]);
        if (CEVTreeBetting::IsAmountBelow(hand.adStack[s], 0.0)) {
            for (const EVHand::Posting& posting : hand.aPostings)
                if (posting.nSeat == s)
                    return DescribeHandFault(hand, "the ante is more than the stack (" + Figure(dStart) + ")",
                                             posting.strLine);
        }
    }
    return std::string();
}

std::string CheckHandAction(const CEVTreeData& tree, const CEVTreeNode& node, const EVHand& hand,
                            const EVHand::Action& action, EVHandStep& step)
{
    step = EVHandStep();
    const int nKind = action.nKind;
    if (nKind != kHandFold && nKind != kHandBet && nKind != kHandCheck && nKind != kHandCall &&
        nKind != kHandRaise)
        return std::string();
    if (node.m_bFoldEnd || node.m_bShowdown)
        return "the hand is over before this line";
    if (action.nSeat != node.m_nPlayer)
        return WrongActor(tree, node, action.nSeat);
    double dAmount = 0.0;
    const bool bAmount = nKind == kHandBet || nKind == kHandCall || nKind == kHandRaise;
    if (bAmount && !ReadPlainAmount(TotalPart(action.strAmount), dAmount))
        return "the amount (" + Shown(TotalPart(action.strAmount)) + ") is not a number";
    switch (nKind) {
    case kHandFold:
        step = {CEVTreeAction::kFold, 0.0};
        return std::string();
    case kHandCheck:
        if (CEVTreeBetting::IsAmountBelow(0.0, node.m_dToCall))
            return "a check facing " + Figure(node.m_dToCall) + " to call";
        step = {CEVTreeAction::kCheck, 0.0};
        return std::string();
    case kHandCall: {
        if (!CEVTreeBetting::IsAmountBelow(0.0, node.m_dToCall))
            return "a call with nothing to call";
        const double dCall = std::min(node.m_dToCall, node.m_dStack);
        if (!std::isfinite(dAmount) || CEVTreeBetting::IsAmountBelow(node.m_dStack, dAmount))
            return "a call of " +
                   (std::isfinite(dAmount) ? Figure(dAmount) : Shown(TotalPart(action.strAmount))) +
                   " is more than the player has (" + Figure(node.m_dStack) + ")";
        if (!Same(dAmount, dCall))
            return "a call of " + Figure(dAmount) + " where the call is " + Figure(dCall);
        step = {CEVTreeAction::kCall, node.m_dToCall};
        return std::string();
    }
    default: {
        // A room that writes what a raise puts in: the player's street total is that and what he had in.
        if (hand.bRaisesAdd && nKind == kHandRaise && std::isfinite(dAmount))
            dAmount += node.m_dInvested[std::clamp(node.m_nStreet, 0, 3)];
        std::string strFault = CheckBetOrRaise(tree, node, action, dAmount);
        if (strFault.empty())
            step = {CEVTreeAction::kBetRaise, dAmount};
        return strFault;
    }
    }
}

std::string CheckHandTake(const EVHand& hand, const CEVTreeData& like)
{
    std::string strFault = FindHandFault(hand);
    if (!strFault.empty())
        return strFault;
    CEVTreeData probe(nullptr);
    probe.SetSettings(like.Settings());
    CUndoStackEV undo;
    CUndoStackEV redo;
    CEVTreeEditor(probe, undo, redo).TakeHand(hand, &strFault);
    if (strFault.empty())
        if (const std::string strGame = CEVTreeGameFit(probe).CheckGameFigures(); !strGame.empty())
            strFault = "The hand " + hand.strName + " was not taken: its game makes no hand.\n" + strGame;
    if (strFault.empty()) {
        // The tree saved and opened again: what opening a file repairs or computes again would change it.
        CEVTreeData reread(nullptr);
        reread.SetSettings(like.Settings());
        const bool bRead = reread.ParseTreeText(probe.GetTreeText(), {}) && reread.WasReadWhole();
        std::vector<std::string> astrChanges = bRead ? RepairLoadedTree(reread) : std::vector<std::string>();
        if (bRead && astrChanges.empty()) {
            CEVTreeGameFit fit(reread);
            if (!fit.FitsItsGame()) {
                const EVRecomputeResult result = fit.RecomputeTree(false);
                astrChanges = result.astrChanged;
                astrChanges.insert(astrChanges.end(), result.astrRemoved.begin(), result.astrRemoved.end());
                if (astrChanges.empty())
                    astrChanges.push_back("the figures of its nodes");
            }
        }
        if (!bRead)
            astrChanges.push_back("the tree could not be read again");
        if (!astrChanges.empty())
            strFault = "The hand " + hand.strName +
                       " was not taken: the tree it makes would change when it is opened again.\n" +
                       astrChanges.front();
        CEVTreeData::DeleteTree(reread.m_pRoot);
        reread.m_pRoot = nullptr;
    }
    CEVTreeData::DeleteTree(probe.m_pRoot);
    probe.m_pRoot = nullptr;
    return strFault;
}
