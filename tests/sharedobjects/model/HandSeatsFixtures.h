#pragma once

// Hands with players sitting out, and with a player all in by less than the ante.

// Cash 0.05/0.10, six seats: Cal (seat 3) sits out between the small blind (seat 2) and the big blind
// (seat 4). Dealt in: Abe BU, Bix SB, Dee BB, Hero MP3, Fay CO.
inline const char* const kStarsSitOutBetweenBlindsHand =
    R"(PokerStars Hand #250000000101:  Hold'em No Limit ($0.05/$0.10 USD) - 2021/06/05 20:00:00 CET [2021/06/05 14:00:00 ET]
Table 'Vega II' 9-max Seat #1 is the button
Seat 1: Abe ($10 in chips)
Seat 2: Bix ($10 in chips)
Seat 3: Cal ($10 in chips) is sitting out
Seat 4: Dee ($10 in chips)
Seat 5: Hero ($10 in chips)
Seat 6: Fay ($10 in chips)
Bix: posts small blind $0.05
Dee: posts big blind $0.10
*** HOLE CARDS ***
Dealt to Hero [Ah Kh]
Hero: raises $0.20 to $0.30
Fay: folds
Abe: folds
Bix: calls $0.25
Dee: folds
*** FLOP *** [Qs 7d 2c]
Bix: checks
Hero: bets $0.40
Bix: folds
Uncalled bet ($0.40) returned to Hero
Hero collected $0.70 from pot
*** SUMMARY ***
Total pot $0.70 | Rake $0
Board [Qs 7d 2c]
Seat 1: Abe (button) folded before Flop (didn't bet)
Seat 2: Bix (small blind) folded on the Flop
Seat 4: Dee (big blind) folded before Flop
Seat 5: Hero collected ($0.70)
Seat 6: Fay folded before Flop (didn't bet)
)";

// Seven seats, Cal (seat 3) sits out between the blinds and Eli (seat 5) after the big blind. Dealt in:
// Abe BU, Bix SB, Dee BB, Hero MP3, Gus CO.
inline const char* const kStarsTwoSitOutHand =
    R"(PokerStars Hand #250000000102:  Hold'em No Limit ($0.05/$0.10 USD) - 2021/06/05 20:01:00 CET [2021/06/05 14:01:00 ET]
Table 'Vega II' 9-max Seat #1 is the button
Seat 1: Abe ($10 in chips)
Seat 2: Bix ($10 in chips)
Seat 3: Cal ($10 in chips) is sitting out
Seat 4: Dee ($10 in chips)
Seat 5: Eli ($12 in chips) is sitting out
Seat 6: Hero ($10 in chips)
Seat 7: Gus ($10 in chips)
Bix: posts small blind $0.05
Dee: posts big blind $0.10
*** HOLE CARDS ***
Dealt to Hero [Ah Kh]
Hero: raises $0.20 to $0.30
Gus: calls $0.30
Abe: folds
Bix: folds
Dee: calls $0.20
*** FLOP *** [Qs 7d 2c]
Dee: checks
Hero: bets $0.50
Gus: folds
Dee: folds
Uncalled bet ($0.50) returned to Hero
Hero collected $0.95 from pot
*** SUMMARY ***
Total pot $0.95 | Rake $0
Board [Qs 7d 2c]
Seat 1: Abe (button) folded before Flop (didn't bet)
Seat 2: Bix (small blind) folded before Flop
Seat 4: Dee (big blind) folded on the Flop
Seat 6: Hero collected ($0.95)
Seat 7: Gus folded on the Flop
)";

// Five seats, Bix (seat 2) sits out between the button (seat 1) and the small blind (seat 3), moved in from
// another table. Dealt in: Abe BU, Cal SB, Dee BB, Hero CO.
inline const char* const kStarsSitOutBeforeSmallBlindHand =
    R"(PokerStars Hand #250000000103: Tournament #3200000003, $5+$0.50 USD Hold'em No Limit - Level II (15/30) - 2021/06/05 21:00:00 CET [2021/06/05 15:00:00 ET]
Table '3200000003 2' 9-max Seat #1 is the button
Seat 1: Abe (1500 in chips)
Seat 2: Bix (1500 in chips) out of hand (moved from another table into small blind)
Seat 3: Cal (1500 in chips)
Seat 4: Dee (1500 in chips)
Seat 5: Hero (1500 in chips)
Cal: posts small blind 15
Dee: posts big blind 30
*** HOLE CARDS ***
Dealt to Hero [Ah Kh]
Hero: raises 60 to 90
Abe: calls 90
Cal: folds
Dee: folds
*** FLOP *** [Qs 7d 2c]
Hero: bets 120
Abe: folds
Uncalled bet (120) returned to Hero
Hero collected 225 from pot
*** SUMMARY ***
Total pot 225 | Rake 0
)";

// The same in 888poker's form: Bix sits out between the button and the small blind.
inline const char* const k888SitOutBeforeSmallBlindHand =
    R"(#Game No : 600100501
***** 888poker Hand History for Game 600100501 *****
15/30 Blinds No Limit Holdem - *** 05 06 2021 21:00:00
Tournament #600100 $5 + $0.50 - Table #2 9 Max (Real Money)
Seat 1 is the button
Total number of players : 4
Seat 1: Abe ( 1500 )
Seat 2: Bix ( 1500 ) is sitting out
Seat 3: Cal ( 1500 )
Seat 4: Dee ( 1500 )
Seat 5: Hero ( 1500 )
Cal posts small blind [15]
Dee posts big blind [30]
** Dealing down cards **
Dealt to Hero [ Ah, Kh ]
Hero raises [90]
Abe calls [90]
Cal folds
Dee folds
** Dealing flop ** [ Qs, 7d, 2c ]
Hero bets [120]
Abe folds
** Summary **
Hero collected [ 225 ]
)";

// Heads-up, an ante of 4: Bo has 2 chips, posts them as his ante and is all in. Ab's big blind and the 2
// of his ante Bo cannot match go back: the showdown is for 2 + 2.
inline const char* const kStarsAllInByLessThanTheAnteHand =
    R"(PokerStars Hand #250000000104: Tournament #3200000004, $5+$0.50 USD Hold'em No Limit - Level IV (20/40) - 2021/06/05 22:00:00 CET [2021/06/05 16:00:00 ET]
Table '3200000004 1' 9-max Seat #1 is the button
Seat 1: Bo (2 in chips)
Seat 2: Ab (3000 in chips)
Bo: posts the ante 2 and is all-in
Ab: posts the ante 4
Ab: posts big blind 40
*** HOLE CARDS ***
Uncalled bet (42) returned to Ab
*** FLOP *** [Kc 8d 3s]
*** TURN *** [Kc 8d 3s] [2h]
*** RIVER *** [Kc 8d 3s 2h] [7c]
*** SHOW DOWN ***
Ab collected 4 from pot
*** SUMMARY ***
Total pot 4 | Rake 0
)";

// Three players, an ante of 10: Cy is all in by his ante of 6; Ab and Bo check it down. The main pot is
// 3 x 6 (Cy's to win), the side pot 2 x 4 of the antes and the blinds' 2 x 100.
inline const char* const k888AllInByLessThanTheAnteHand =
    R"(#Game No : 600100502
***** 888poker Hand History for Game 600100502 *****
50/100 Blinds No Limit Holdem - *** 05 06 2021 22:10:00
Tournament #600100 $5 + $0.50 - Table #3 9 Max (Real Money)
Seat 1 is the button
Total number of players : 3
Seat 1: Cy ( 6 )
Seat 2: Ab ( 3000 )
Seat 3: Bo ( 3000 )
Cy posts ante [6]
Ab posts ante [10]
Bo posts ante [10]
Ab posts small blind [50]
Bo posts big blind [100]
** Dealing down cards **
Dealt to Ab [ Ah, Kh ]
Ab calls [50]
Bo checks
** Dealing flop ** [ Qs, 7d, 2c ]
Ab checks
Bo checks
** Dealing turn ** [ 9h ]
Ab checks
Bo checks
** Dealing river ** [ 4s ]
Ab checks
Bo checks
** Summary **
Ab shows [ Ah, Kh ]
Bo shows [ Jc, Jd ]
Cy shows [ 5s, 5d ]
Bo collected [ 226 ]
)";
