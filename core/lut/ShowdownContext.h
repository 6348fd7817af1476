#pragma once

#include <cstdint>

// Work record of the lookup-table evaluator: up to ten known hands in; per hand the boards it wins alone,
// the boards it ties and its share of the tied boards, over all C(52 - 2n, 5) boards, out.
//
// Cards are evaluator cards 1..52: card = 1 + 4 x (rank - 1) + suit, rank 1 = deuce ... 13 = ace,
// suit 0 clubs, 1 diamonds, 2 hearts, 3 spades ("2c" = 1, "2d" = 2 ... "As" = 52).
//
// Calling order for one deal: ResetShowdown, SetShowdownHand for entries 1..n in order, optionally
// SetShowdownDeadCards, PrepareShowdown, EvaluateShowdown, then read entries 1..n (nPlayer names the player
// of each entry). The counters only grow, so a context is reset before the next deal. One evaluation at a
// time: EvaluateShowdown also rewrites the flush cache kept in the "LUT Suits Evals" table.

constexpr int kShowdownMaxHands = 10;

struct ShowdownHand
{
    int nCard1 = 0; // 1..52; 0 ends the hand list
    int nCard2 = 0;
    int nPlayer = 0;     // 1-based position at which the hand was given; entries are reordered
    int nSuitedSuit = 0; // suited hand: its suit (renumbered 1..4 after PrepareShowdown); else 0
    int bPair = 0;       // 1 for a pocket pair
    int nHighRank = 0;   // ranks 1..13, equal for a pair
    int nLowRank = 0;
    int anSuitRank[5] = {}; // hand that is not suited: [s] = rank of its card of renumbered suit s, else 0
    int nWins = 0;          // boards this hand wins alone
    int nTies = 0;          // boards on which it shares the best value
    double dTieShare = 0.0; // sum over tied boards of 1 / (hands sharing); 5 to 10 hands only
    int nTies2 = 0;         // boards tied by exactly 2, 3 or 4 hands but not all; 2 to 4 hands only
    int nTies3 = 0;
    int nTies4 = 0;
    int nTiesAll = 0; // boards tied by all hands; 2 to 4 hands only
};

struct ShowdownContext
{
    int nHands = 0;
    ShowdownHand aHands[kShowdownMaxHands + 1]; // entries 1..10; entry 0 is not used
    int anSuitMap[5] = {};    // [card suit + 1] = renumbered suit 1..4, 0 when no hole card has it
    int anGroupFirst[5] = {}; // suit groups of the sorted entries: group 0 the hands that are not suited,
    int anGroupLast[5] = {};  // group s those suited in renumbered suit s; empty when first > last
    int anOwner[5][14] = {};  // [renumbered suit][rank] = entry holding that card (kShowdownDeadCard for a
                              // dead card), 0 when in the deck
    int anRemaining[14] = {}; // [rank] = cards of that rank still in the deck
    int nSuitedSuits = 0;     // suited hands hold renumbered suits 1..nSuitedSuits
    int nHeldSuits = 0;       // hole cards hold renumbered suits 1..nHeldSuits
    int nDeckCards = 0;       // 52 - 2n - dead cards
    uint64_t nDeadCards = 0;  // bit card - 1 per dead card: held by no hand and never on a board
};

// Owner of a dead card in the deck grid.
constexpr int kShowdownDeadCard = kShowdownMaxHands + 1;

// Empties the context: no hands, counters 0, full deck. A null context is ignored.
void ResetShowdown(ShowdownContext* pContext);

// Stores the two cards (1..52) of entry nEntry (1..10). Entries outside 1..10 are ignored.
void SetShowdownHand(ShowdownContext* pContext, int nEntry, int nCard1, int nCard2);

// Sets the dead cards (bit card - 1 per card 1..52). ResetShowdown clears them. A null context is ignored.
void SetShowdownDeadCards(ShowdownContext* pContext, uint64_t nDeadCards);

// Decodes the hands, sorts them (SortShowdownHands), renumbers the suits so that suits of suited hands come
// first, then the other held suits, then the suits holding only dead cards, and builds the suit groups and
// the deck grid without the hole and dead cards. Returns 1, or 0 when a card is held twice or is dead and
// held (the context must not be evaluated then) or the context is null.
int PrepareShowdown(ShowdownContext* pContext);

// Orders entries 1..nHands by suited suit ascending (not suited first), pairs first, high rank descending,
// low rank descending, with a fixed compare-exchange network per count (2..10; other counts are left alone).
void SortShowdownHands(ShowdownContext* pContext);

// Counts, for the prepared hands (2..10), every one of the C(52 - 2n, 5) boards: per entry nWins and nTies;
// for 2 to 4 hands also nTies2, nTies3, nTies4 and nTiesAll, for 5 to 10 hands dTieShare. Over all
// entries nWins plus the tie shares add up to C(52 - 2n, 5). Other hand counts leave the counters 0.
// pLutRanks is the "LUT Ranks" block (read only); the flush cache slots of the "LUT Suits Evals" block
// pLutSuitsEvals are rewritten.
void EvaluateShowdown(ShowdownContext* pContext, const uint32_t* pLutRanks, uint32_t* pLutSuitsEvals);
