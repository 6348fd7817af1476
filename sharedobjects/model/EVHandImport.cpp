#include "sharedobjects/model/EVHandImport.h"

#include "sharedobjects/model/HandHistoryParser.h"

#include <cmath>
#include <limits>

namespace {

// The seat of a position number (9 - position), -1 for none.
int SeatOf(int nPosition)
{
    return nPosition >= 0 && nPosition < kEVSeats ? 9 - nPosition : -1;
}

} // namespace

EVHand MakeEVHand(const CHandHistoryParser& parser)
{
    EVHand hand;
    hand.dSB = parser.GetSmallBlind();
    hand.dBB = parser.GetBigBlind();
    hand.bTournament = parser.IsTournament();
    hand.bRaisesAdd = parser.GetRoom() == CHandHistoryParser::ROOM_888POKER;
    hand.strBoard = parser.GetFlopText() + parser.GetTurnText() + parser.GetRiverText();
    const std::string* apCards[] = {&parser.GetFlopText(), &parser.GetTurnText(), &parser.GetRiverText()};
    for (int nStreet = 1; nStreet < 4; ++nStreet) {
        hand.astrStreetLine[nStreet] = parser.GetStreetLine(nStreet + 1);
        hand.astrStreetCards[nStreet] = *apCards[nStreet - 1];
    }
    // The postings before the deal (the antes) are the pot before the first action, and each player's
    // stack is what they leave him: an ante that puts a player all in leaves him nothing to bet.
    const HandHistoryStreet& postings = *parser.GetActionList(0);
    for (int i = 0; i < postings.m_nCount; ++i) {
        const HandHistoryAction& entry = postings.GetEntry(i);
        const double dAmount = parser.GetAmountValue(entry.strAmount);
        hand.dDeadMoney += dAmount;
        const int s = SeatOf(entry.nPosition);
        hand.aPostings.push_back({s, dAmount, entry.strLine});
        if (s < 0)
            continue;
        if (!hand.abSeat[s]) {
            // The parser's stack here is the seat's less the entry's amount.
            hand.abSeat[s] = true;
            hand.adStack[s] = entry.dStack + dAmount;
        }
        hand.adStack[s] -= dAmount;
    }
    // Players without postings sit with the stack they started with. The entry after the counted ones
    // stands for a big blind who never acted preflop (a walk, or a blind posted all in).
    const HandHistoryStreet& preflop = *parser.GetActionList(1);
    for (int i = 0; i < static_cast<int>(preflop.m_aEntries.size()); ++i) {
        const HandHistoryAction& entry = preflop.GetEntry(i);
        const bool bBigBlindStandIn =
            i >= preflop.m_nCount && entry.strPlayer.empty() && entry.nPosition >= 0;
        const int s = bBigBlindStandIn ? 9 : SeatOf(entry.nPosition);
        if (s < 0 || hand.abSeat[s])
            continue;
        hand.abSeat[s] = true;
        hand.adStack[s] = entry.dStack;
    }
    // A blind posted all in for less never acts: his posting alone seats him, with all he had.
    for (const HandHistoryBlind& blind : parser.GetPostedBlinds()) {
        const int s = SeatOf(blind.nPosition);
        if (s < 0 || hand.abSeat[s])
            continue;
        hand.abSeat[s] = true;
        hand.adStack[s] = blind.dStack;
    }
    // Every other player dealt in (the parser gives players sitting out no position) has a seat too, with
    // the stack his seat line gives, though the hand stops before he acts: the tree then waits for him.
    for (int nPosition = 0; nPosition < kEVSeats; ++nPosition) {
        const int s = SeatOf(nPosition);
        const std::string strSeatLine = parser.GetSeatLine(nPosition);
        if (hand.abSeat[s] || strSeatLine.empty())
            continue;
        double dStack = std::numeric_limits<double>::quiet_NaN();
        parser.ReadWholeAmount(parser.GetSeatStackText(nPosition), dStack);
        hand.abSeat[s] = true;
        hand.adStack[s] = dStack;
    }
    for (int nStreet = 0; nStreet < 4; ++nStreet) {
        const HandHistoryStreet* pStreet = parser.GetActionList(nStreet + 1);
        for (int i = 0; pStreet && i < pStreet->m_nCount; ++i) {
            const HandHistoryAction& entry = pStreet->GetEntry(i);
            const std::string strText = entry.strPlayer + " " + HandHistoryStreet::GetKindText(entry.nKind) +
                                        (entry.strAmount.empty() ? "" : " " + entry.strAmount);
            // The amount in the plain form the tree reads, whatever the room's number form; a raise "by X
            // to Y" keeps X for the check that it is Y less the bet.
            const size_t nTo = entry.strAmount.find(" to ");
            const std::string strBy = nTo == std::string::npos
                                          ? std::string()
                                          : parser.GetPlainAmount(entry.strAmount.substr(0, nTo));
            hand.aStreets[nStreet].push_back({entry.nKind, strText, parser.GetPlainAmount(entry.strAmount),
                                              SeatOf(entry.nPosition), entry.strLine, strBy});
        }
    }
    hand.strName = "#" + parser.GetHandNumber();
    for (int s = 0; s < kEVSeats; ++s) {
        if (!hand.abSeat[s])
            continue;
        hand.astrSeatLine[s] = parser.GetSeatLine(9 - s);
        hand.astrStackText[s] = parser.GetSeatStackText(9 - s);
        // A chip count that is no amount is no stack, whatever number its digits start.
        double dWritten = 0.0;
        if (!parser.ReadWholeAmount(hand.astrStackText[s], dWritten))
            hand.adStack[s] = std::numeric_limits<double>::quiet_NaN();
        else if (std::isinf(dWritten))
            hand.adStack[s] = dWritten;
    }
    return hand;
}
