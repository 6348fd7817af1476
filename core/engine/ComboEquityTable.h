#pragma once

#include "core/cards/CardMask.h"
#include "core/cards/EngineCards.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Work table of the exact per-combination runs (equity graph, hand-range calculator): for every
// combination of two sides, the hand value on every runout of the board, computed once before the pairs
// are compared, so that pairing a hero and a villain combination only compares integers.
//
// Sized to the run: each side holds its combinations' values runout after runout, one combination after
// another (count x runouts values), and the runout list is held once. A table taken with
// LeaseComboEquityTable keeps its buffers from run to run. Not changed while workers read it.

// Runouts of a board of three cards: two cards out of the 49 left, 49 x 48 / 2.
constexpr int kMaxRunouts = 1176;

// One side of the table (the hero's or the villain's range).
struct ComboEquitySide
{
    std::vector<CardMask> masks;     // the two hole cards of each combination
    std::vector<double> weights;     // percent, 0-100
    std::vector<std::string> labels; // "KdAh" style (see AddCombo)
    // Range-model cards of each combination (rank 0 = A ... 12 = 2, suit 0 = d, 1 = h, 2 = s, 3 = c), for
    // callers that address cells of the hand matrix.
    std::vector<int> r1s, s1s, r2s, s2s;
    // Hand value of combination i on runout r at i x runouts + r (larger is better); 0 when the
    // combination shares a card with the dead cards, the board or the runout.
    std::vector<uint32_t> values;
    int nCount = 0; // combinations
};

class CComboEquityTable
{
  public:
    CComboEquityTable();

    // Empties both sides, the runouts and the board mask; the buffers keep their room.
    void Reset();

    // Appends a combination to a side: its mask, weight and label (the two card texts, higher engine card
    // first, "KdAh" style: spades, clubs, diamonds, hearts, aces first within a suit) and its range-model
    // cards. Returns its index, or -1 when the side is full or the mask does not hold two cards.
    int AddCombo(ComboEquitySide& side, CardMask mask, double dWeight);

    // Lists every runout of m_board (5 - board cards from the deck without the board and dead cards, in
    // the order of increasing card numbers) and values each combination of both sides on each runout: 0
    // when it shares a card with the dead cards, the board or the runout. The combinations are valued in
    // nParts parts (part 0 on the calling thread, the others on threads of their own, joined before this
    // returns); the values do not depend on the part count. Returns the number of runouts (1, the empty
    // runout, on a river), or -1 when the board does not hold 3 to 5 cards or shares a card with the dead
    // cards; the table then holds no runout.
    int BuildRunouts(CardMask dead, int nParts = 1);

    int GetRunoutCount() const { return static_cast<int>(m_runouts.size()); }
    CardMask GetRunout(int r) const { return m_runouts[static_cast<size_t>(r)]; }
    // The values of combination i of a side on every runout (GetRunoutCount of them).
    const uint32_t* ValuesOf(const ComboEquitySide& side, int i) const
    {
        return side.values.data() + static_cast<size_t>(i) * m_runouts.size();
    }

    CardMask m_board;
    ComboEquitySide m_hero;
    ComboEquitySide m_villain;

  private:
    std::vector<CardMask> m_runouts;
};

// Returns a table to the tables kept for later runs.
struct ComboEquityTableReturn
{
    void operator()(CComboEquityTable* pTable) const;
};
using ComboEquityTableLease = std::unique_ptr<CComboEquityTable, ComboEquityTableReturn>;

// An empty table for one run: one that an earlier run gave back (so that its buffers need not be
// allocated again) or a new one. It goes back when the lease ends. Safe from any thread; runs that
// overlap get tables of their own.
ComboEquityTableLease LeaseComboEquityTable();

// Wins, losses and ties of a against b over n runouts, counting only the runouts on which both values
// are non-zero (both combinations can be dealt).
struct RunoutOutcomes
{
    int nWins = 0;
    int nLosses = 0;
    int nTies = 0;
};
inline RunoutOutcomes CompareRunoutValues(const uint32_t* a, const uint32_t* b, int n)
{
    int nWins = 0, nTies = 0, nBoth = 0;
    for (int i = 0; i < n; ++i) {
        const uint32_t x = a[i], y = b[i];
        const int nDealt = (x != 0) & (y != 0);
        nBoth += nDealt;
        nWins += nDealt & (x > y);
        nTies += nDealt & (x == y);
    }
    return {nWins, nBoth - nWins - nTies, nTies};
}

// Lists the sets of nCards cards (0-2) out of the deck without the known cards, in the order of
// increasing card numbers, into pRunouts (room for kMaxRunouts). Returns their number; -1 for another
// card count, or when two cards are asked of more than 49 free cards (more sets than the room holds).
int ListRunouts(CardMask known, int nCards, CardMask* pRunouts);

// Values every mask of pMasks (nCount two-card masks) on every runout: pValues[i x nRunouts + r] = the
// hand value of mask i + board + runout r, 0 when mask i shares a card with board | dead or with the
// runout. All runouts hold the same number of cards. nParts parts as BuildRunouts.
void ValueCombosOnRunouts(const CardMask* pMasks, int nCount, CardMask board, CardMask dead,
                          const CardMask* pRunouts, int nRunouts, uint32_t* pValues, int nParts);

// The label of a two-card mask: its cards as MaskToText gives them, without blanks ("AsKh").
std::string ComboLabel(CardMask mask);
