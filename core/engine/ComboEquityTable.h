#pragma once

#include "core/cards/CardMask.h"
#include "core/cards/EngineCards.h"

#include <cstdint>
#include <string>

// Work table of the exact per-combination runs (equity graph, hand-range calculator, heat map): for every
// combination of two sides, the hand value on every runout of the board, computed once before the pairs
// are compared, so that pairing a hero and a villain combination only compares integers.
//
// About 50 MB: allocate it on the heap, one per run. Not changed while workers read it.

// Runouts of a board of three cards: two cards out of the 49 left, 49 x 48 / 2.
constexpr int kMaxRunouts = 1176;

// One runout of one combination. Records past a block's count are left unset (a table is 50 MB, most of
// which a run never touches).
struct RunoutRecord
{
    uint64_t nMask;  // the runout's cards as CardMask bits (none on a river)
    uint32_t nValue; // hand value of hole cards + board + runout (larger is better); 0 = cannot be dealt

    CardMask Mask() const { return CardMask{nMask}; }
};

// One combination and its runouts.
struct ComboRunoutBlock
{
    CardMask mask; // the two hole cards
    RunoutRecord aRunouts[kMaxRunouts];
    int nCount = 0; // runouts in use
};

// One side of the table (the hero's or the villain's range).
struct ComboEquitySide
{
    ComboRunoutBlock aBlocks[kMaxRangeCombos];
    double adWeights[kMaxRangeCombos] = {}; // percent, 0-100
    std::string astrLabels[kMaxRangeCombos];
    // Range-model cards of each combination (rank 0 = A ... 12 = 2, suit 0 = d, 1 = h, 2 = s, 3 = c), for
    // callers that address cells of the hand matrix.
    int anR1[kMaxRangeCombos] = {};
    int anS1[kMaxRangeCombos] = {};
    int anR2[kMaxRangeCombos] = {};
    int anS2[kMaxRangeCombos] = {};
    int nCount = 0; // combinations; after a graph run, the records gathered for this side
};

class CComboEquityTable
{
  public:
    CComboEquityTable();

    // Empties every block, both counts and the board mask; every villain weight becomes 100.
    void Reset();

    // Appends a combination to a side: its mask, weight and label (the two card texts, higher engine card
    // first, "KdAh" style: spades, clubs, diamonds, hearts, aces first within a suit) and its range-model
    // cards. Returns its index, or -1 when the side is full or the mask does not hold two cards.
    int AddCombo(ComboEquitySide& side, CardMask mask, double dWeight);

    // Lists every runout of m_board (5 - board cards from the deck without the board and dead cards, in
    // the order of increasing card numbers) into every block of both sides and values each combination
    // on each runout: 0 when it shares a card with the dead cards, the board or the runout. Returns the
    // number of runouts (1, the empty runout, on a river), or -1 when the board does not hold 3 to 5
    // cards or shares a card with the dead cards; the blocks are then left without runouts.
    int BuildRunouts(CardMask dead);

    CardMask m_board;
    ComboEquitySide m_hero;
    ComboEquitySide m_villain;
};

// Lists the sets of nCards cards (0-2) out of the deck without the known cards, in the order of
// increasing card numbers, into pRunouts (room for kMaxRunouts). Returns their number; -1 for another
// card count, or when two cards are asked of more than 49 free cards (more sets than the room holds).
int ListRunouts(CardMask known, int nCards, CardMask* pRunouts);

// The label of a two-card mask: its cards as MaskToText gives them, without blanks ("AsKh").
std::string ComboLabel(CardMask mask);
