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

// An 888poker tournament hand at 100/200 whose big blind posts 125 all in (the ante took 25 of his 150);
// the small blind completes to the level's 200, the 75 over the big blind's 125 go back to him.
inline const char* const k888AllInBlindHand = R"(#Game No : 778
***** 888poker Hand History for Game 778 *****
100/200 Blinds No Limit Holdem - *** 01 02 2013 09:10:00
Tournament #42 Buy In: $5 + $0.50
Table Rome 6 Max (Real Money)
Seat 1: Dora ( 5000 )
Seat 3: Hero ( 6000 )
Seat 5: Emil ( 150 )
Dora posts ante [25]
Hero posts ante [25]
Emil posts ante [25]
Hero posts small blind [100]
Emil posts big blind [125]
** Dealing down cards **
Dealt to Hero [ Ks, Qs ]
Dora folds
Hero calls [100]
** Dealing flop ** [ Ah, 10s, 2c ]
** Dealing turn ** [ Jd ]
** Dealing river ** [ 3c ]
** Summary **
Emil collected [ 325 ]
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

// A tournament hand with antes 4 x 50 at blinds 400/800: the cut-off (Cora, seat 1) moves all in for the
// 3425 the ante leaves her, the big blind (the hero) calls.
inline const char* const kStarsAnteAllInHand =
    R"(PokerStars Hand #168234567890: Tournament #1945678901, $3.19+$0.31 USD Hold'em No Limit - Level VIII (400/800) - 2017/03/12 21:14:03 CET [2017/03/12 16:14:03 ET]
Table '1945678901 12' 9-max Seat #2 is the button
Seat 1: Cora (3475 in chips)
Seat 2: Buck (11200 in chips)
Seat 3: Sami (8960 in chips)
Seat 4: Hero (15330 in chips)
Cora: posts the ante 50
Buck: posts the ante 50
Sami: posts the ante 50
Hero: posts the ante 50
Sami: posts small blind 400
Hero: posts big blind 800
*** HOLE CARDS ***
Dealt to Hero [Ac Qd]
Cora: raises 2625 to 3425 and is all-in
Buck: folds
Sami: folds
Hero: calls 2625
*** FLOP *** [7s 2d Kc]
*** TURN *** [7s 2d Kc] [9h]
*** RIVER *** [7s 2d Kc 9h] [3c]
*** SHOW DOWN ***
Hero: shows [Ac Qd] (high card Ace)
Cora: shows [Jh Jd] (a pair of Jacks)
Cora collected 7450 from pot
*** SUMMARY ***
Total pot 7450 | Rake 0
Board [7s 2d Kc 9h 3c]
Seat 1: Cora showed [Jh Jd] and won (7450) with a pair of Jacks
Seat 2: Buck (button) folded before Flop (didn't bet)
Seat 3: Sami (small blind) folded before Flop
Seat 4: Hero (big blind) showed [Ac Qd] and lost with high card Ace
)";

// Eight players, antes 8 x 3 at blinds 10/20; the big blind (Bo, seat 2) has 11 left after his ante and
// posts them all in. The hero (seat 5) calls 20, everyone else folds.
inline const char* const kStarsAllInBlindHand =
    R"(PokerStars Hand #154321098765: Tournament #1712345678, $0.98+$0.02 USD Hold'em No Limit - Level II (10/20) - 2016/06/05 19:02:11 CET [2016/06/05 13:02:11 ET]
Table '1712345678 4' 9-max Seat #8 is the button
Seat 1: Ugo (1510 in chips)
Seat 2: Bo (14 in chips)
Seat 3: Cid (1480 in chips)
Seat 4: Dan (2210 in chips)
Seat 5: Hero (1500 in chips)
Seat 6: Fay (890 in chips)
Seat 7: Gil (1375 in chips)
Seat 8: Hal (1650 in chips)
Ugo: posts the ante 3
Bo: posts the ante 3
Cid: posts the ante 3
Dan: posts the ante 3
Hero: posts the ante 3
Fay: posts the ante 3
Gil: posts the ante 3
Hal: posts the ante 3
Ugo: posts small blind 10
Bo: posts big blind 11 and is all-in
*** HOLE CARDS ***
Dealt to Hero [8h 8d]
Cid: folds
Dan: folds
Hero: calls 20
Fay: folds
Gil: folds
Hal: folds
Ugo: folds
Uncalled bet (9) returned to Hero
*** FLOP *** [Qs 4c 2h]
*** TURN *** [Qs 4c 2h] [Jd]
*** RIVER *** [Qs 4c 2h Jd] [6s]
*** SHOW DOWN ***
Hero: shows [8h 8d] (a pair of Eights)
Bo: shows [Ad 9c] (high card Ace)
Hero collected 56 from pot
Bo finished the tournament in 8th place
*** SUMMARY ***
Total pot 56 | Rake 0
Board [Qs 4c 2h Jd 6s]
Seat 1: Ugo (small blind) folded before Flop
Seat 2: Bo (big blind) showed [Ad 9c] and lost with high card Ace
Seat 5: Hero showed [8h 8d] and won (56) with a pair of Eights
)";

// A zoom cash hand whose names hold brackets, blanks, dots, digits and a non-ASCII letter: "Ann (NL)" in
// the small blind, "Bo (Two Words)" in the big blind, the hero in the cut-off.
inline const char* const kStarsBracketNamesHand =
    R"(PokerStars Zoom Hand #171234567890:  Hold'em No Limit ($0.05/$0.10) - 2017/05/18 16:27:35 CET [2017/05/18 10:27:35 ET]
Table 'Donati' 6-max Seat #1 is the button
Seat 1: Büro.Max 2 ($10.40 in chips)
Seat 2: Ann (NL) ($9.85 in chips)
Seat 3: Bo (Two Words) ($10 in chips)
Seat 4: Zed ($12.30 in chips)
Seat 5: J.R. ($4.75 in chips)
Seat 6: Hero ($10.12 in chips)
Ann (NL): posts small blind $0.05
Bo (Two Words): posts big blind $0.10
*** HOLE CARDS ***
Dealt to Hero [Qs Qd]
Zed: folds
J.R.: folds
Hero: raises $0.20 to $0.30
Büro.Max 2: folds
Ann (NL): raises $0.70 to $1
Bo (Two Words): folds
Hero: calls $0.70
*** FLOP *** [8c 5h 2d]
Ann (NL): bets $1.20
Hero: calls $1.20
*** TURN *** [8c 5h 2d] [Ks]
Ann (NL): checks
Hero: bets $2.10
Ann (NL): folds
Uncalled bet ($2.10) returned to Hero
Hero collected $4.41 from pot
Hero: doesn't show hand
*** SUMMARY ***
Total pot $4.50 | Rake $0.09
Board [8c 5h 2d Ks]
Seat 1: Büro.Max 2 (button) folded before Flop (didn't bet)
Seat 2: Ann (NL) (small blind) folded on the Turn
Seat 3: Bo (Two Words) (big blind) folded before Flop
Seat 4: Zed folded before Flop (didn't bet)
Seat 5: J.R. folded before Flop (didn't bet)
Seat 6: Hero collected ($4.41)
)";

// Six players, antes 6 x 5 at blinds 25/50; the big blind (Sven, seat 6) has 11 left after his ante and
// posts them all in. The hero raises to 180, Olga calls, and folds to the hero's flop bet: the 169 each
// put in over the big blind's level stay in the side pot the hero takes.
inline const char* const kStarsAllInBlindFoldedCallerHand =
    R"(PokerStars Hand #171234567001: Tournament #2012345678, $1.50+$0.15 USD Hold'em No Limit - Level III (25/50) - 2017/05/06 20:11:12 CET [2017/05/06 14:11:12 ET]
Table '2012345678 3' 6-max Seat #4 is the button
Seat 1: Nils (1890 in chips)
Seat 2: Hero (2350 in chips)
Seat 3: Olga (1260 in chips)
Seat 4: Pit (3005 in chips)
Seat 5: Rut (1475 in chips)
Seat 6: Sven (16 in chips)
Nils: posts the ante 5
Hero: posts the ante 5
Olga: posts the ante 5
Pit: posts the ante 5
Rut: posts the ante 5
Sven: posts the ante 5
Rut: posts small blind 25
Sven: posts big blind 11 and is all-in
*** HOLE CARDS ***
Dealt to Hero [Ah Kd]
Nils: folds
Hero: raises 130 to 180
Olga: calls 180
Pit: folds
Rut: folds
*** FLOP *** [Kc 8d 3s]
Hero: bets 300
Olga: folds
Uncalled bet (300) returned to Hero
*** TURN *** [Kc 8d 3s] [5h]
*** RIVER *** [Kc 8d 3s 5h] [Jc]
*** SHOW DOWN ***
Hero: shows [Ah Kd] (a pair of Kings)
Sven: shows [7c 7d] (a pair of Sevens)
Hero collected 352 from side pot
Hero collected 74 from main pot
*** SUMMARY ***
Total pot 426 Main pot 74. Side pot 352. | Rake 0
Board [Kc 8d 3s 5h Jc]
Seat 1: Nils folded before Flop (didn't bet)
Seat 2: Hero showed [Ah Kd] and won (426) with a pair of Kings
Seat 3: Olga folded on the Flop
Seat 4: Pit (button) folded before Flop (didn't bet)
Seat 5: Rut (small blind) folded before Flop
Seat 6: Sven (big blind) showed [7c 7d] and lost with a pair of Sevens
)";

// A cash hand at $50/$100: the big blind (Walt, seat 3) posts his $40 all in, the hero raises to $300,
// Xena calls and folds to the hero's flop bet.
inline const char* const kStarsCashAllInBlindFoldedCallerHand =
    R"(PokerStars Hand #212345678902:  Hold'em No Limit ($50/$100 USD) - 2020/02/02 22:00:00 CET [2020/02/02 16:00:00 ET]
Table 'Beta' 6-max Seat #1 is the button
Seat 1: Ulf ($10000 in chips)
Seat 2: Vera ($8000 in chips)
Seat 3: Walt ($40 in chips)
Seat 4: Hero ($12000 in chips)
Seat 5: Xena ($9500 in chips)
Vera: posts small blind $50
Walt: posts big blind $40 and is all-in
*** HOLE CARDS ***
Dealt to Hero [Qs Qd]
Hero: raises $200 to $300
Xena: calls $300
Ulf: folds
Vera: folds
*** FLOP *** [9h 6c 2d]
Hero: bets $450
Xena: folds
Uncalled bet ($450) returned to Hero
*** TURN *** [9h 6c 2d] [Ts]
*** RIVER *** [9h 6c 2d Ts] [3h]
*** SHOW DOWN ***
Hero: shows [Qs Qd] (a pair of Queens)
Walt: shows [Ah 4h] (high card Ace)
Hero collected $530 from side pot
Hero collected $160 from main pot
*** SUMMARY ***
Total pot $690 Main pot $160. Side pot $530. | Rake $0
Board [9h 6c 2d Ts 3h]
Seat 1: Ulf (button) folded before Flop (didn't bet)
Seat 2: Vera (small blind) folded before Flop
Seat 3: Walt (big blind) showed [Ah 4h] and lost with high card Ace
Seat 4: Hero showed [Qs Qd] and won ($690) with a pair of Queens
Seat 5: Xena folded on the Flop
)";

// A cash hand at $0.10/$0.25 without antes: the small blind (Sam, seat 3) posts his $0.06 all in, the
// cut-off calls, the button (the hero) raises to $1, the big blind folds, the cut-off calls; the flop bet
// of $1.50 is called and the hand is checked down: Sam shows down for the main pot of 4 x $0.06.
inline const char* const kStarsSmallBlindAllInHand =
    R"(PokerStars Hand #220000000001:  Hold'em No Limit ($0.10/$0.25 USD) - 2021/03/05 20:15:00 CET [2021/03/05 14:15:00 ET]
Table 'Gamma' 6-max Seat #2 is the button
Seat 1: Cleo ($20 in chips)
Seat 2: Hero ($25 in chips)
Seat 3: Sam ($0.06 in chips)
Seat 4: Bea ($10 in chips)
Sam: posts small blind $0.06 and is all-in
Bea: posts big blind $0.25
*** HOLE CARDS ***
Dealt to Hero [Ah Kd]
Cleo: calls $0.25
Hero: raises $0.75 to $1
Bea: folds
Cleo: calls $0.75
*** FLOP *** [9s 5c 2h]
Cleo: checks
Hero: bets $1.50
Cleo: calls $1.50
*** TURN *** [9s 5c 2h] [Jd]
Cleo: checks
Hero: checks
*** RIVER *** [9s 5c 2h Jd] [3s]
Cleo: checks
Hero: checks
*** SHOW DOWN ***
Cleo: shows [Qh Qc] (a pair of Queens)
Hero: shows [Ah Kd] (high card Ace)
Cleo collected $5.07 from side pot
Sam: shows [7d 7h] (a pair of Sevens)
Cleo collected $0.24 from main pot
*** SUMMARY ***
Total pot $5.31 Main pot $0.24. Side pot $5.07. | Rake $0
Board [9s 5c 2h Jd 3s]
Seat 1: Cleo showed [Qh Qc] and won ($5.31) with a pair of Queens
Seat 2: Hero (button) showed [Ah Kd] and lost with high card Ace
Seat 3: Sam (small blind) showed [7d 7h] and lost with a pair of Sevens
Seat 4: Bea (big blind) folded before Flop
)";

// The same hand as 888poker writes it.
inline const char* const k888SmallBlindAllInHand = R"(#Game No : 600100200
***** 888poker Hand History for Game 600100200 *****
$0.10/$0.25 Blinds No Limit Holdem - *** 05 03 2021 20:15:00
Table Oslo 6 Max (Real Money)
Seat 2 is the button
Seat 1: Cleo ( $20 )
Seat 2: Hero ( $25 )
Seat 3: Sam ( $0.06 )
Seat 4: Bea ( $10 )
Sam posts small blind [$0.06]
Bea posts big blind [$0.25]
** Dealing down cards **
Dealt to Hero [ Ah, Kd ]
Cleo calls [$0.25]
Hero raises [$1]
Bea folds
Cleo calls [$0.75]
** Dealing flop ** [ 9s, 5c, 2h ]
Cleo checks
Hero bets [$1.50]
Cleo calls [$1.50]
** Dealing turn ** [ Jd ]
Cleo checks
Hero checks
** Dealing river ** [ 3s ]
Cleo checks
Hero checks
** Summary **
Cleo shows [ Qh, Qc ]
Hero shows [ Ah, Kd ]
Sam shows [ 7d, 7h ]
Cleo collected [ $5.31 ]
)";

// An 888poker cash hand with decimal commas in every amount, played to a river showdown: the hero on the
// button raises to 0,30, the small blind folds, the big blind calls; flop bet 0,50 called, turn bet 1,40
// called, river checked: pot 0,15 + 0,30 + 0,20 + 2 x 0,50 + 2 x 1,40 = 4,45.
inline const char* const k888DecimalCommaShowdownHand = R"(#Game No : 555000222
***** 888poker Hand History for Game 555000222 *****
0,05/0,10 Blinds No Limit Holdem - *** 18 08 2012 21:30:00
Table Athens 6 Max (Real Money)
Seat 1 is the button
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
Ben calls [0,50]
** Dealing turn ** [ Jd ]
Ben bets [1,40]
Hero calls [1,40]
** Dealing river ** [ 3c ]
Ben checks
Hero checks
** Summary **
Ben shows [ 9h, 9s ]
Hero shows [ 10d, 10c ]
Hero collected [ 4,45 ]
)";

// A tournament hand at 30/60 with antes 6 x 8: Eli (seat 5, MP) has 8 and his ante puts him all in. The
// hero raises to 260, the big blind calls, and the hand is checked down: Eli shows down for the 48 of the
// antes, the hero and Cal for the 550 of the side pot.
inline const char* const kStarsAnteAllInShowdownHand =
    R"(PokerStars Hand #230000000001: Tournament #3000000001, $1.50+$0.15 USD Hold'em No Limit - Level V (30/60) - 2021/04/10 20:00:00 CET [2021/04/10 14:00:00 ET]
Table '3000000001 7' 6-max Seat #1 is the button
Seat 1: Abe (2000 in chips)
Seat 2: Bix (1500 in chips)
Seat 3: Cal (2500 in chips)
Seat 4: Dee (1800 in chips)
Seat 5: Eli (8 in chips)
Seat 6: Hero (3000 in chips)
Abe: posts the ante 8
Bix: posts the ante 8
Cal: posts the ante 8
Dee: posts the ante 8
Eli: posts the ante 8 and is all-in
Hero: posts the ante 8
Bix: posts small blind 30
Cal: posts big blind 60
*** HOLE CARDS ***
Dealt to Hero [As Qs]
Dee: folds
Hero: raises 200 to 260
Abe: folds
Bix: folds
Cal: calls 200
*** FLOP *** [Kd 7c 2h]
Cal: checks
Hero: checks
*** TURN *** [Kd 7c 2h] [9s]
Cal: checks
Hero: checks
*** RIVER *** [Kd 7c 2h 9s] [4d]
Cal: checks
Hero: checks
*** SHOW DOWN ***
Cal: shows [Jh Jc] (a pair of Jacks)
Hero: shows [As Qs] (high card Ace)
Cal collected 550 from side pot
Eli: shows [6c 6d] (a pair of Sixes)
Cal collected 48 from main pot
*** SUMMARY ***
Total pot 598 Main pot 48. Side pot 550. | Rake 0
Board [Kd 7c 2h 9s 4d]
Seat 1: Abe (button) folded before Flop (didn't bet)
Seat 2: Bix (small blind) folded before Flop
Seat 3: Cal (big blind) showed [Jh Jc] and won (598) with a pair of Jacks
Seat 4: Dee folded before Flop (didn't bet)
Seat 5: Eli showed [6c 6d] and lost with a pair of Sixes
Seat 6: Hero showed [As Qs] and lost with high card Ace
)";

// The same hand as 888poker writes it.
inline const char* const k888AnteAllInShowdownHand = R"(#Game No : 600100300
***** 888poker Hand History for Game 600100300 *****
30/60 Blinds No Limit Holdem - *** 10 04 2021 20:00:00
Tournament #77 Buy In: $1.50 + $0.15
Table Lima 6 Max (Real Money)
Seat 1 is the button
Seat 1: Abe ( 2000 )
Seat 2: Bix ( 1500 )
Seat 3: Cal ( 2500 )
Seat 4: Dee ( 1800 )
Seat 5: Eli ( 8 )
Seat 6: Hero ( 3000 )
Abe posts ante [8]
Bix posts ante [8]
Cal posts ante [8]
Dee posts ante [8]
Eli posts ante [8]
Hero posts ante [8]
Bix posts small blind [30]
Cal posts big blind [60]
** Dealing down cards **
Dealt to Hero [ As, Qs ]
Dee folds
Hero raises [260]
Abe folds
Bix folds
Cal calls [200]
** Dealing flop ** [ Kd, 7c, 2h ]
Cal checks
Hero checks
** Dealing turn ** [ 9s ]
Cal checks
Hero checks
** Dealing river ** [ 4d ]
Cal checks
Hero checks
** Summary **
Cal shows [ Jh, Jc ]
Hero shows [ As, Qs ]
Eli shows [ 6c, 6d ]
Cal collected [ 598 ]
)";

// A tournament hand whose amounts group their thousands with commas: antes 4 x 200 at 1,000/2,000; the
// hero raises to 4,500, the big blind calls, check-raises the hero's flop bet of 6,000 all in to 33,500 and
// is called; turn and river are dealt: 800 + 1,000 + 2 x 4,500 + 2 x 33,500 = 77,800.
inline const char* const kStarsThousandsTournamentHand =
    R"(PokerStars Hand #240000000001: Tournament #3100000001, $10+$1 USD Hold'em No Limit - Level XX (1,000/2,000) - 2021/05/01 21:00:00 CET [2021/05/01 15:00:00 ET]
Table '3100000001 2' 9-max Seat #1 is the button
Seat 1: Kai (45,300 in chips)
Seat 2: Lea (61,850 in chips)
Seat 3: Max (38,200 in chips)
Seat 4: Hero (52,475 in chips)
Kai: posts the ante 200
Lea: posts the ante 200
Max: posts the ante 200
Hero: posts the ante 200
Lea: posts small blind 1,000
Max: posts big blind 2,000
*** HOLE CARDS ***
Dealt to Hero [Kh Kc]
Hero: raises 2,500 to 4,500
Kai: folds
Lea: folds
Max: calls 2,500
*** FLOP *** [8d 4s 2c]
Max: checks
Hero: bets 6,000
Max: raises 27,500 to 33,500 and is all-in
Hero: calls 27,500
*** TURN *** [8d 4s 2c] [Jh]
*** RIVER *** [8d 4s 2c Jh] [5d]
*** SHOW DOWN ***
Max: shows [Ah 8h] (a pair of Eights)
Hero: shows [Kh Kc] (a pair of Kings)
Hero collected 77,800 from pot
Max finished the tournament in 4th place
*** SUMMARY ***
Total pot 77,800 | Rake 0
Board [8d 4s 2c Jh 5d]
Seat 1: Kai (button) folded before Flop (didn't bet)
Seat 2: Lea (small blind) folded before Flop
Seat 3: Max (big blind) showed [Ah 8h] and lost with a pair of Eights
Seat 4: Hero showed [Kh Kc] and won (77,800) with a pair of Kings
)";

// A cash hand at $5/$10 with thousands in commas: Ann raises to $35, Bob three-bets to $1,100, Ann calls;
// Bob bets Ann's last $400 on the flop and she calls all in; turn and river are dealt: $3,010.
inline const char* const kStarsThousandsCashHand =
    R"(PokerStars Hand #240000000002:  Hold'em No Limit ($5/$10 USD) - 2021/05/02 22:00:00 CET [2021/05/02 16:00:00 ET]
Table 'Delta' 6-max Seat #1 is the button
Seat 1: Ann ($1,500 in chips)
Seat 2: Bob ($2,250.50 in chips)
Seat 3: Hero ($1,980 in chips)
Bob: posts small blind $5
Hero: posts big blind $10
*** HOLE CARDS ***
Dealt to Hero [7d 2c]
Ann: raises $25 to $35
Bob: raises $1,065 to $1,100
Hero: folds
Ann: calls $1,065
*** FLOP *** [Qc 9h 3d]
Bob: bets $400
Ann: calls $400 and is all-in
*** TURN *** [Qc 9h 3d] [6s]
*** RIVER *** [Qc 9h 3d 6s] [Kd]
*** SHOW DOWN ***
Bob: shows [Ac Ad] (a pair of Aces)
Ann: shows [Qs Jh] (a pair of Queens)
Bob collected $3,010 from pot
*** SUMMARY ***
Total pot $3,010 | Rake $0
Board [Qc 9h 3d 6s Kd]
Seat 1: Ann (button) showed [Qs Jh] and lost with a pair of Queens
Seat 2: Bob (small blind) showed [Ac Ad] and won ($3,010) with a pair of Aces
Seat 3: Hero (big blind) folded before Flop
)";

// An 888poker tournament hand whose stacks group their thousands with a blank and with a comma: antes
// 3 x 100 at 500/1,000; the hero raises to 2,500, the big blind calls, raises the hero's flop bet of 3,000
// all in to 47,400 and the hero calls all in for his last 42,900; turn and river are dealt.
inline const char* const k888ThousandsTournamentHand = R"(#Game No : 600100400
***** 888poker Hand History for Game 600100400 *****
500/1,000 Blinds No Limit Holdem - *** 03 05 2021 19:30:00
Tournament #88 Buy In: $10 + $1
Table Kyiv 6 Max (Real Money)
Seat 3 is the button
Seat 1: Ida ( 50 000 )
Seat 2: Jon ( 50,000 )
Seat 3: Hero ( 48,500 )
Ida posts ante [100]
Jon posts ante [100]
Hero posts ante [100]
Ida posts small blind [500]
Jon posts big blind [1,000]
** Dealing down cards **
Dealt to Hero [ Qd, Qh ]
Hero raises [2,500]
Ida folds
Jon calls [1,500]
** Dealing flop ** [ Ts, 7h, 3c ]
Jon checks
Hero bets [3,000]
Jon raises [47,400]
Hero calls [42,900]
** Dealing turn ** [ 2d ]
** Dealing river ** [ Kc ]
** Summary **
Jon shows [ As, Ts ]
Hero shows [ Qd, Qh ]
Hero collected [ 97,600 ]
)";

// An 888poker cash hand in euros with a point grouping the thousands and a decimal comma ("1.234,50 €"),
// played to a river showdown: 0,50 + 2 x 3 + 2 x 4,50 + 2 x 10 = 35,50.
inline const char* const k888EuroCashHand = R"(#Game No : 600100500
***** 888poker Hand History for Game 600100500 *****
0,50 €/1 € Blinds No Limit Holdem - *** 04 05 2021 23:10:00
Table Paris 6 Max (Real Money)
Seat 2 is the button
Seat 2: Hero ( 1.234,50 € )
Seat 4: Ugo ( 800 € )
Seat 5: Vic ( 95,25 € )
Ugo posts small blind [0,50 €]
Vic posts big blind [1 €]
** Dealing down cards **
Dealt to Hero [ Ah, Jh ]
Hero raises [3 €]
Ugo folds
Vic calls [2 €]
** Dealing flop ** [ Jd, 8s, 4c ]
Vic checks
Hero bets [4,50 €]
Vic calls [4,50 €]
** Dealing turn ** [ 2h ]
Vic checks
Hero checks
** Dealing river ** [ 9d ]
Vic bets [10 €]
Hero calls [10 €]
** Summary **
Vic shows [ 8h, 8d ]
Hero shows [ Ah, Jh ]
Hero collected [ 35,50 € ]
)";

// A cash hand at 50/100 played to a river showdown: the cut-off raises to 250, the big blind calls, bets
// 300 on the flop and is called, turn and river are checked: 50 + 2 x 250 + 2 x 300 = 1150.
inline const char* const kStarsRaiseAndBetHand =
    R"(PokerStars Hand #250000000001:  Hold'em No Limit (50/100) - 2021/06/01 20:00:00 CET [2021/06/01 14:00:00 ET]
Table 'Epsilon' 6-max Seat #1 is the button
Seat 1: Ab (5000 in chips)
Seat 2: Bo (5000 in chips)
Seat 3: Cy (5000 in chips)
Seat 4: Di (5000 in chips)
Bo: posts small blind 50
Cy: posts big blind 100
*** HOLE CARDS ***
Dealt to Di [Ah Kd]
Di: raises 150 to 250
Ab: folds
Bo: folds
Cy: calls 150
*** FLOP *** [Kc 8d 3s]
Cy: bets 300
Di: calls 300
*** TURN *** [Kc 8d 3s] [2h]
Cy: checks
Di: checks
*** RIVER *** [Kc 8d 3s 2h] [7c]
Cy: checks
Di: checks
*** SHOW DOWN ***
Cy: shows [8h 8c] (three of a kind, Eights)
Di: shows [Ah Kd] (a pair of Kings)
Cy collected 1150 from pot
*** SUMMARY ***
Total pot 1150 | Rake 0
Board [Kc 8d 3s 2h 7c]
Seat 1: Ab (button) folded before Flop (didn't bet)
Seat 2: Bo (small blind) folded before Flop
Seat 3: Cy (big blind) showed [8h 8c] and won (1150) with three of a kind, Eights
Seat 4: Di showed [Ah Kd] and lost with a pair of Kings
)";

// The same hand as 888poker writes it.
inline const char* const k888RaiseAndBetHand = R"(#Game No : 600100600
***** 888poker Hand History for Game 600100600 *****
50/100 Blinds No Limit Holdem - *** 01 06 2021 20:00:00
Table Quito 6 Max (Real Money)
Seat 1 is the button
Seat 1: Ab ( 5000 )
Seat 2: Bo ( 5000 )
Seat 3: Cy ( 5000 )
Seat 4: Di ( 5000 )
Bo posts small blind [50]
Cy posts big blind [100]
** Dealing down cards **
Dealt to Di [ Ah, Kd ]
Di raises [250]
Ab folds
Bo folds
Cy calls [150]
** Dealing flop ** [ Kc, 8d, 3s ]
Cy bets [300]
Di calls [300]
** Dealing turn ** [ 2h ]
Cy checks
Di checks
** Dealing river ** [ 7c ]
Cy checks
Di checks
** Summary **
Cy shows [ 8h, 8c ]
Di shows [ Ah, Kd ]
Cy collected [ 1150 ]
)";

// A tournament hand at 50/100 with antes 6 x 10 whose big blind (Cal, seat 3) has 10: his ante puts him
// all in and no big blind is posted. The hero (cut-off, seat 6) raises to 300 and the small blind calls;
// checked down: Cal plays for the 60 of the antes, the others for the 600 of the side pot.
inline const char* const kStarsBigBlindAllInByAnteHand =
    R"(PokerStars Hand #250000000002: Tournament #3200000001, $5+$0.50 USD Hold'em No Limit - Level V (50/100) - 2021/06/02 21:00:00 CET [2021/06/02 15:00:00 ET]
Table '3200000001 3' 6-max Seat #1 is the button
Seat 1: Abe (3000 in chips)
Seat 2: Bix (2500 in chips)
Seat 3: Cal (10 in chips)
Seat 4: Dee (1800 in chips)
Seat 5: Eli (2200 in chips)
Seat 6: Hero (4000 in chips)
Abe: posts the ante 10
Bix: posts the ante 10
Cal: posts the ante 10 and is all-in
Dee: posts the ante 10
Eli: posts the ante 10
Hero: posts the ante 10
Bix: posts small blind 50
*** HOLE CARDS ***
Dealt to Hero [Ah Kh]
Dee: folds
Eli: folds
Hero: raises 200 to 300
Abe: folds
Bix: calls 250
*** FLOP *** [Qs 7d 2c]
Bix: checks
Hero: checks
*** TURN *** [Qs 7d 2c] [9h]
Bix: checks
Hero: checks
*** RIVER *** [Qs 7d 2c 9h] [4s]
Bix: checks
Hero: checks
*** SHOW DOWN ***
Bix: shows [Jc Jd] (a pair of Jacks)
Hero: shows [Ah Kh] (high card Ace)
Bix collected 600 from side pot
Cal: shows [5s 5d] (a pair of Fives)
Bix collected 60 from main pot
*** SUMMARY ***
Total pot 660 Main pot 60. Side pot 600. | Rake 0
Board [Qs 7d 2c 9h 4s]
Seat 1: Abe (button) folded before Flop (didn't bet)
Seat 2: Bix (small blind) showed [Jc Jd] and won (660) with a pair of Jacks
Seat 3: Cal (big blind) showed [5s 5d] and lost with a pair of Fives
Seat 4: Dee folded before Flop (didn't bet)
Seat 5: Eli folded before Flop (didn't bet)
Seat 6: Hero showed [Ah Kh] and lost with high card Ace
)";

// The same hand as 888poker writes it.
inline const char* const k888BigBlindAllInByAnteHand = R"(#Game No : 600100700
***** 888poker Hand History for Game 600100700 *****
50/100 Blinds No Limit Holdem - *** 02 06 2021 21:00:00
Tournament #99 Buy In: $5 + $0.50
Table Lima 6 Max (Real Money)
Seat 1 is the button
Seat 1: Abe ( 3000 )
Seat 2: Bix ( 2500 )
Seat 3: Cal ( 10 )
Seat 4: Dee ( 1800 )
Seat 5: Eli ( 2200 )
Seat 6: Hero ( 4000 )
Abe posts ante [10]
Bix posts ante [10]
Cal posts ante [10]
Dee posts ante [10]
Eli posts ante [10]
Hero posts ante [10]
Bix posts small blind [50]
** Dealing down cards **
Dealt to Hero [ Ah, Kh ]
Dee folds
Eli folds
Hero raises [300]
Abe folds
Bix calls [250]
** Dealing flop ** [ Qs, 7d, 2c ]
Bix checks
Hero checks
** Dealing turn ** [ 9h ]
Bix checks
Hero checks
** Dealing river ** [ 4s ]
Bix checks
Hero checks
** Summary **
Bix shows [ Jc, Jd ]
Hero shows [ Ah, Kh ]
Cal shows [ 5s, 5d ]
Bix collected [ 660 ]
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
