#pragma once

#include "core/engine/EVEquity.h"

#include <string>
#include <vector>

// A played hand as the tree building takes it (the window side fills it from the hand-history parser).
struct EVHand
{
    // Action kinds of the hand history: 2 fold, 3 bet, 4 check, 5 call, 6 raise; others are skipped.
    struct Action
    {
        int nKind = 0;
        std::string strText;    // the history line shown at the node where it was taken
        std::string strAmount;  // "$0.04 to $0.06": the amount is the text after " to ", else all of it
        int nSeat = -1;         // the acting player's seat; -1 when the hand does not place him
        std::string strLine;    // the line of the hand as written, for messages
        std::string strRaiseBy; // a raise "by X to Y": X in the same form; empty when the hand gives none
    };
    // A posting before the deal (an ante) with its line.
    struct Posting
    {
        int nSeat = -1;
        double dAmount = 0.0;
        std::string strLine;
    };
    double dSB = 0.0; // the blind levels (a blind posted all in for less is the poster's all-in)
    double dBB = 0.0;
    double dDeadMoney = 0.0; // the pot before the blinds: the antes
    bool bTournament = false;
    bool bRaisesAdd = false; // a raise's amount is what it puts in (888poker), not the player's street total
    std::string strBoard;    // up to five two-character cards, blanks allowed
    // The line that deals each street (1 flop, 2 turn, 3 river; 0 unused) and the cards it deals as read,
    // empty where the hand has none: for the board's checks and messages.
    std::string astrStreetLine[4];
    std::string astrStreetCards[4];
    double adStack[kEVSeats] = {}; // as the antes leave them; not a number where the chip count is none,
                                   // infinity where it is too large for a number
    std::string astrStackText[kEVSeats]; // each seat's chip count as written
    bool abSeat[kEVSeats] = {};          // seat 9 - position for every player of the hand
    std::vector<Action> aStreets[4];     // preflop to river
    std::string strName;                 // "#123456" as messages name the hand
    std::string astrSeatLine[kEVSeats];  // each seat's line as written, for messages
    std::vector<Posting> aPostings;      // the antes, in the order of their lines
};
