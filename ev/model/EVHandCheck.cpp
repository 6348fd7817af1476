// A played hand checked against the betting rules of a tree before it is taken.
#include "ev/model/EVHandCheck.h"

#include "common/CardText.h"
#include "common/Formatting.h"
#include "ev/model/EVTreeBetting.h"
#include "ev/model/EVTreeData.h"
#include "ev/model/EVTreeGameFit.h"
#include "ev/model/TreeFileValues.h"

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

// The most a message shows of a value, a hand's name and a line of the file.
constexpr size_t kMaxShownValue = 24;
constexpr size_t kMaxShownName = 40;
constexpr size_t kMaxShownLine = 200;

const char* const s_apszStreets[] = {"preflop", "flop", "turn", "river"};
const char* const s_apszBettingOf[] = {"before the flop", "of the flop", "of the turn", "of the river"};

// A text of the file as a message shows it: at most nMax bytes of it, not cut inside a character.
std::string Shown(const std::string& strText, size_t nMax = kMaxShownValue)
{
    if (strText.size() <= nMax)
        return strText;
    size_t nCut = nMax;
    // Not inside a UTF-8 sequence.
    while (nCut > 0 && (static_cast<unsigned char>(strText[nCut]) & 0xC0) == 0x80)
        --nCut;
    return strText.substr(0, nCut) + "...";
}

std::string Figure(double d)
{
    return FormatDoubleOrExponent(d, 2);
}

// Two amounts that differ by no more than rounding; an infinite amount is the same as none.
bool Same(double d, double dOther)
{
    return std::isfinite(d) && std::isfinite(dOther) && !CEVTreeBetting::IsAmountBelow(d, dOther) &&
           !CEVTreeBetting::IsAmountBelow(dOther, d);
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
    if (!betting.IsBettingOpenTo(&node))
        return "a raise where the player may only call or fold: since he acted he faces only raises short of "
               "a full raise";
    if (!CEVTreeBetting::IsAmountBelow(dHighest, dTotal))
        return "a raise to " + Figure(dTotal) + " is not above the bet of " + Figure(dHighest);
    const bool bAllIn = !CEVTreeBetting::IsAmountBelow(dTotal, dHas);
    const double dLeast = betting.GetLeastRaiseTo(&node);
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
                   Figure(dTotal - dHighest) + " more, not " +
                   (std::isfinite(dBy) ? Figure(dBy) : Shown(action.strRaiseBy));
    }
    return std::string();
}

} // namespace

std::string DescribeHandFault(const EVHand& hand, const std::string& strReason, const std::string& strLine)
{
    return "The hand " + Shown(hand.strName, kMaxShownName) + " was not taken: " + strReason + ".\n" +
           Shown(strLine, kMaxShownLine);
}

std::string CheckHandBoard(const EVHand& hand, int nStreet)
{
    if (nStreet < 1 || nStreet > 3 ||
        (hand.astrStreetCards[nStreet].empty() && hand.astrStreetLine[nStreet].empty()))
        return std::string();
    int anBoard[5][2];
    for (auto& anCard : anBoard)
        anCard[0] = anCard[1] = -1;
    int nFirst = 0;
    std::string strFault;
    for (int s = 1; s <= nStreet && strFault.empty(); ++s) {
        const int nCount = s == 1 ? 3 : 1;
        const std::string& strCards = hand.astrStreetCards[s];
        if (s == nStreet && strCards.size() != size_t(2 * nCount))
            strFault = "the " + std::string(s_apszStreets[s]) + " (" + Shown(strCards) + ") is not " +
                       (nCount == 3 ? "three cards" : "one card");
        for (int c = 0; c < nCount && size_t(2 * c + 2) <= strCards.size() && strFault.empty(); ++c) {
            int& nRank = anBoard[nFirst + c][0];
            int& nSuit = anBoard[nFirst + c][1];
            ParseCardText(std::string_view(strCards).substr(size_t(2 * c), 2), nRank, nSuit);
            if (s == nStreet && (nRank < 0 || nSuit < 0))
                strFault =
                    "the " +
                    (nCount == 3 ? "flop card " + std::to_string(c + 1) : std::string(s_apszStreets[s])) +
                    " (" + strCards.substr(size_t(2 * c), 2) + ") is no card";
        }
        nFirst += nCount;
    }
    // The reader's own check of the board the tree would hold.
    int nCard = -1;
    if (strFault.empty())
        strFault = FindBoardFault(anBoard, nCard);
    return strFault.empty() ? std::string() : "an impossible board: " + strFault;
}

std::string CheckHandStreet(const CEVTreeData& tree, const CEVTreeNode& node, int nStreet)
{
    if (node.m_bFoldEnd || node.m_bShowdown || nStreet == node.m_nStreet || nStreet < 0 || nStreet > 3 ||
        node.m_nStreet < 0 || node.m_nStreet > 3)
        return std::string();
    if (nStreet > node.m_nStreet)
        return "the " + std::string(s_apszStreets[nStreet]) + " is dealt before the betting " +
               s_apszBettingOf[node.m_nStreet] + " is over (the " + SeatName(tree, node.m_nPlayer) +
               " is to act)";
    return "the betting " + std::string(s_apszBettingOf[nStreet]) + " is over before this line";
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
    if (bAmount && dAmount < 0.0)
        return "a negative amount (" + Shown(TotalPart(action.strAmount)) + ")";
    if (bAmount && dAmount == 0.0)
        return nKind == kHandBet                              ? "a bet of 0"
               : nKind == kHandCall                           ? "a call of 0"
               : hand.bRaisesAdd || action.strRaiseBy.empty() ? "a raise of 0"
                                                              : "a raise to 0";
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
