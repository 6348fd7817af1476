/*
 * Converts a parsed hand history into the hand that the tree building starts from. Seats and
 * stacks are gathered from the preflop actions and then the postings, whose sum also yields the
 * dead money; the actions of the four rounds follow as text.
 */
#include "ev/EVHandImport.h"

#include "common/Formatting.h"
#include "platform/base/NumberText.h"
#include "sharedobjects/model/HandHistoryParser.h"

namespace {

double AmountOf(std::string strAmount)
{
    // The trimming brings the number to the front for LeadingDoubleC: "[$2.50]" becomes "2.50".
    TrimChars(strAmount, "[]$ ", true, true);
    return LeadingDoubleC(strAmount);
}

} // namespace

EVHand MakeEVHand(const CHandHistoryParser& parser)
{
    EVHand hand;
    hand.dSB = parser.GetSmallBlind();
    hand.dBB = parser.GetBigBlind();
    hand.bTournament = parser.IsTournament();
    hand.strBoard = parser.GetFlopText() + parser.GetTurnText() + parser.GetRiverText();
    // Every player who posted or acted preflop takes his seat; the preflop entries hold the stack at the
    // start of the hand, the postings the stack less what was posted.
    double dPosted = 0.0;
    // List 1 must come first: the first entry to take a seat sets its stack, and the postings fill
    // only seats still free.
    for (int nList : {1, 0}) {
        const HandHistoryStreet* pStreet = parser.GetActionList(nList);
        if (!pStreet)
            continue;
        for (const HandHistoryAction& entry : pStreet->m_aEntries) {
            const double dAmount = nList == 0 ? AmountOf(entry.strAmount) : 0.0;
            dPosted += dAmount;
            // Position 0 becomes seat 9 and position 9 seat 0; positions outside 0 to 9 are
            // skipped below.
            const int s = 9 - entry.nPosition;
            if (entry.nPosition < 0 || s < 0 || hand.abSeat[s])
                continue;
            hand.abSeat[s] = true;
            hand.adStack[s] = entry.dStack + dAmount;
        }
    }
    // Blinds 1 and 2 with postings of 5 in total leave 2; the floor of 0 covers postings smaller
    // than the blinds.
    hand.dDeadMoney = std::max(0.0, dPosted - hand.dSB - hand.dBB);
    for (int nStreet = 0; nStreet < 4; ++nStreet) {
        const HandHistoryStreet* pStreet = parser.GetActionList(nStreet + 1);
        for (int i = 0; pStreet && i < pStreet->m_nCount; ++i) {
            const HandHistoryAction& entry = pStreet->GetEntry(i);
            const std::string strText = entry.strPlayer + " " + HandHistoryStreet::GetKindText(entry.nKind) +
                                        (entry.strAmount.empty() ? "" : " " + entry.strAmount);
            hand.aStreets[nStreet].push_back({entry.nKind, strText, entry.strAmount});
        }
    }
    return hand;
}
