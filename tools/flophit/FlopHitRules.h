#pragma once

#include <cstdint>

// The rules that put a combination into the flop-hit count entries 0-47 on a flop: a flop-only hand
// classifier (made hand, flush draw, straight draw, written as the hand classifier's codes) and the
// table that maps those codes onto the entries.
//
// Cards are range-model cards: rank 0 = A ... 12 = 2, suit 0 = d, 1 = h, 2 = s, 3 = c; a smaller rank
// index is a higher card.
//
// The entries (code of the flop-hit statistics in brackets). Kinds: M = made hand (exactly one of the
// entries 0-25 and 28 per flop), O = second split of the no-pair hands, D = draw.
//
//  0 [0]   M straight flush
//  1 [10]  M four of a kind with a pocket pair (two board cards of its rank)
//  2 [11]  M four of a kind with one hole card (trips on the board of a hole card's rank)
//  3 [20]  M full house: pocket pair and trips on the board of another rank
//  4 [21]  M full house using a set: pocket pair, one board card of its rank and a board pair
//  5 [22]  M full house with two different hole cards (A-K on A-A-K or A-K-K)
//  6 [30]  M nut flush (both hole cards on the flop; the higher one is the best card of the suit missing)
//  7 [31]  M any other flush
//  8 [40]  M nut straight: the highest straight holding all three board ranks (not a straight flush)
//  9 [41]  M any other straight
// 10 [50]  M set: pocket pair and exactly one board card of its rank
// 11 [51]  M trips with one hole card: no pocket pair, a board pair of a hole card's rank
// 12 [52]  M trips on the board, no hole card of that rank, no pocket pair
// 13 [60]  M two pair with both hole cards, each pairing a different board rank
// 14 [61]  M pocket pair above every board card and a board pair
// 15 [62]  M pocket pair inside the board's first gap and a board pair
// 16 [63]  M any other pocket pair (not on the board) and a board pair
// 17 [64]  M two pair with one hole card: board X-X-Y, a hole card of rank Y
// 18 [70]  M overpair on an unpaired board
// 19 [71]  M top pair, any kicker
// 20 [72]  M pocket pair inside the first gap of an unpaired board
// 21 [73]  M second pair, any kicker
// 22 [74]  M pocket pair below the second board card, unpaired board
// 23 [75]  M third pair, any kicker
// 24 [80]  M no pair, both hole cards above the highest board card
// 25 [81]  M no pair, exactly one hole card above the highest board card
// 26 [90]  O no pair, an ace in the hand (= 40 + 42)
// 27 [91]  O no pair, no ace in the hand (= 41 + 43 + 28)
// 28 [100] M nothing: no pair, no hole card above the highest board card
// 29 [110] D open-ended straight draw or double belly buster, one or two hole cards
// 30 [111] D gutshot, one or two hole cards
// 31 [113] D backdoor straight draw "0-gap" (two turn ranks make an open-ender, two a gutshot)
// 32 [114] D backdoor straight draw "1-gap" (one and two)
// 33 [115] D backdoor straight draw "2-gap" (none and two)
// 34 [116] D backdoor straight draw "3-gap" (none and four)
// 35 [120] D nut flush draw, two hole cards
// 36 [121] D other flush draw, two hole cards
// 37 [122] D nut flush draw, one hole card
// 38 [123] D other flush draw, one hole card
// 39 [124] D any backdoor flush draw (= 44 + 45 + 46 + 47)
// 40 [94]  O two overcards with an ace
// 41 [95]  O two overcards without an ace
// 42 [92]  O one overcard with an ace
// 43 [93]  O one overcard without an ace
// 44 [126] D backdoor flush draw, one hole card, nut or 2nd nut
// 45 [127] D backdoor flush draw, one hole card, weaker
// 46 [128] D backdoor flush draw, two hole cards, nut or 2nd nut
// 47 [129] D backdoor flush draw, two hole cards, weaker
//
// "No pair" is the hand without a pocket pair, without a hole card that pairs the board and without
// trips on the board: a board pair alone is ignored (A-K on 7-7-2 has two overcards). Draws count only
// while the made hand is below a flush; flush draws beside a made straight count.

struct FlopCard
{
    int r;
    int s;
};

// Classifier codes of the hand on the flop; -1 where it has none.
struct FlopCodes
{
    int m_nMade;
    int m_nFlushDraw;
    int m_nStraightDraw;
};

// The three cards of the board and the two hole cards are distinct, valid cards.
FlopCodes ClassifyFlop(FlopCard h1, FlopCard h2, const FlopCard board[3]);

// Bit k set when the combination falls into entry k on the flop. Never 0 (a made-hand entry is always
// set).
std::uint64_t FlopHitEntries(FlopCard h1, FlopCard h2, const FlopCard board[3]);
