#pragma once

#include <string>

// Hands written as the two rooms write them, for the parser, the pool and the import window.

// A six-seat cash hand: seats 1, 3, 4 and 6, big blind at seat 4, the hero on the button (seat 1).
inline const char* const kStarsCashHand =
    R"(PokerStars Hand #123456789012:  Hold'em No Limit ($0.01/$0.02 USD) - 2009/08/11 22:00:00 CET [2009/08/11 16:00:00 ET]
Table 'Alpha' 6-max Seat #1 is the button
Seat 1: Hero ($2.00 in chips)
Seat 3: Villain ($1.50 in chips)
Seat 4: Bigs ($3.10 in chips)
Seat 6: Cutter ($2.25 in chips)
Villain: posts small blind $0.01
Bigs: posts big blind $0.02
*** HOLE CARDS ***
Dealt to Hero [Ts 9c]
Cutter: folds
Hero: raises $0.04 to $0.06
Villain: calls $0.05
Bigs: folds
*** FLOP *** [Ah 7c Kd]
Villain: checks
Hero: bets $0.10
Villain: calls $0.10
*** TURN *** [Ah 7c Kd] [2s]
Villain: checks
Hero: checks
*** RIVER *** [Ah 7c Kd 2s] [Qh]
Villain: bets $0.20
Hero: folds
Uncalled bet ($0.20) returned to Villain
Villain collected $0.34 from pot
*** SUMMARY ***
Total pot $0.34 | Rake $0
Board [Ah 7c Kd 2s Qh]
Seat 1: Hero (button) folded on the River
Seat 3: Villain (small blind) collected ($0.34)
)";

// A tournament hand with antes; everyone folds to the hero in the big blind (seat 5).
inline const char* const kStarsTournamentHand =
    R"(PokerStars Hand #987654321: Tournament #456, $1+$0.10 USD Hold'em No Limit - Level I (10/20) - 2012/01/01 12:00:00 ET
Table '456 1' 9-max Seat #2 is the button
Seat 1: Alice (1500 in chips)
Seat 2: Bob (1500 in chips)
Seat 3: Carl (1480 in chips)
Seat 5: Hero (1520 in chips)
Alice: posts the ante 10
Bob: posts the ante 10
Carl: posts the ante 10
Hero: posts the ante 10
Carl: posts small blind 10
Hero: posts big blind 20
*** HOLE CARDS ***
Dealt to Hero [Ac Ad]
Alice: folds
Bob: folds
Carl: folds
Hero collected 60 from pot
*** SUMMARY ***
Seat 5: Hero (big blind) collected (60)
)";

// An 888poker cash hand: decimal commas, "10" cards, the winner in the summary.
inline const char* const k888CashHand = R"(#Game No : 555000111
***** 888poker Hand History for Game 555000111 *****
0,05/0,10 Blinds No Limit Holdem - *** 17 08 2012 15:02:03
Table Athens 6 Max (Real Money)
Seat 2 is the button
Seat 1: Hero ( 10,50 )
Seat 2: Anna ( 5,00 )
Seat 4: Ben ( 12,25 )
Anna posts small blind [0,05]
Ben posts big blind [0,10]
** Dealing down cards **
Dealt to Hero [ 10d, 10c ]
Hero raises [0,30]
Anna folds
Ben calls [0,20]
** Dealing flop ** [ 7Herz, 6Kreuz, 2Pik ]
Ben checks
Hero bets [0,50]
Ben folds
** Summary **
Hero collected [ 0,95 ]
)";

// An 888poker tournament hand with antes.
inline const char* const k888TournamentHand = R"(#Game No : 777
***** 888poker Hand History for Game 777 *****
100/200 Blinds No Limit Holdem - *** 01 02 2013 09:08:07
Tournament #42 Buy In: $5 + $0.50
Table Rome 6 Max (Real Money)
Seat 1: Dora ( 5000 )
Seat 3: Hero ( 6000 )
Seat 5: Emil ( 7000 )
Dora posts ante [25]
Hero posts ante [25]
Emil posts ante [25]
Hero posts small blind [100]
Emil posts big blind [200]
** Dealing down cards **
Dealt to Hero [ Ks, Qs ]
Dora folds
Hero calls [100]
Emil checks
** Dealing flop ** [ Ah, 10s, 2c ]
Hero checks
Emil checks
** Dealing turn ** [ Jd ]
Hero bets [400]
Emil folds
** Summary **
Hero collected [ 950 ]
)";

// A hand history of at least nMinBytes: the fixture hands over and over, the cash hand numbered 1, 2, 3 ...
// in file order; *pnHands gets the number of hands.
inline std::string MakeLargeHandHistory(size_t nMinBytes, int* pnHands)
{
    const std::string strCash = kStarsCashHand;
    const size_t nNumber = strCash.find("123456789012");
    std::string strText;
    strText.reserve(nMinBytes + 4 * strCash.size());
    int nHands = 0;
    while (strText.size() < nMinBytes) {
        strText +=
            strCash.substr(0, nNumber) + std::to_string(++nHands) + strCash.substr(nNumber + 12) + "\n";
        strText += std::string(k888CashHand) + "\n";
        ++nHands;
    }
    *pnHands = nHands;
    return strText;
}
