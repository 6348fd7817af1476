#pragma once

#include "core/engine/DealableCombos.h"
#include "core/engine/EquityEngine.h"

#include <array>
#include <string>
#include <vector>

// Equities of the action records of decision-tree nodes, for the EV calculation. The tree's own node
// and action classes derive from the records here, so the engine reads and writes them without knowing
// the tree.

constexpr int kEVSeats = 10;
constexpr int kMaxEVActions = 20; // action records per node

// One seat of an action record.
struct EVSeatResult
{
    std::string strRange; // the seat's range for this action; empty = not in the hand
    int nHero = 0;        // non-zero: the results are also copied into the record's hero results
    double dEquity = 0.0; // results in percent, 0-100
    double dWin = 0.0;
    double dTie = 0.0;
    // The standard error of dEquity where the deals were sampled (percentage points); 0 where exact.
    double dEquityError = 0.0;
    double dEquitySum = 0.0; // Monte Carlo accumulators of weighted pot shares, outright wins and ties
    double dWinSum = 0.0;
    double dTieSum = 0.0;
    std::vector<DealableCombo> combos; // the range's combinations clear of the node's board, as last dealt

    // Clears the results, the accumulators and the combinations; keeps the range and the hero flag.
    void ClearResults();
};

// The equity part of an action record.
struct EVEquityInput
{
    std::array<EVSeatResult, kEVSeats> aSeats;
    double dTotalWeight = 0.0;   // weight of the accepted deals (Monte Carlo)
    int anSeatsInPlay[kEVSeats]; // seats with a range text, in seat order; -1 past the last
    int nSeatsInPlay = 0;
    double dHeroEquity = 0.0; // copy of the hero seat's results, percent
    double dHeroWin = 0.0;
    double dHeroTie = 0.0;
    // Set by the caller: a record of two seats whose figures the caller computes exactly. The Monte Carlo
    // entry deals none for it (its stream's seed is drawn as for any record, so the others' deals stay the
    // same) and sets bLeftExact where the two ranges can be dealt.
    bool bTwoSeatsExact = false;
    bool bLeftExact = false;

    EVEquityInput();

    // Empties every range text, clears every hero flag, result, accumulator and combination list, the
    // seats in play (all -1, count 0), the hero results, the total weight and both exact-record flags.
    void Reset();

    // Clears the results of the seats with a range text, the total weight, the hero results and
    // bLeftExact, and lists those seats as the seats in play. Returns their number.
    int PrepareSeats();
};

// The part of a tree node that the engine reads (street, board, in-play flag, action records) and writes
// (calculated flag). The tree's node class supplies the records.
class EVEquityNode
{
  public:
    virtual ~EVEquityNode() = default;

    // Action record nIndex (0 to kMaxEVActions - 1) of the node; null past the last one.
    virtual EVEquityInput* GetEquityInput(int nIndex) = 0;

    int m_nStreet = 0;            // 0 preflop, 1 flop, 2 turn, 3 river
    std::string m_strEquityBoard; // the node's equity board: 6, 8 or 10 letters of cards, or empty
    int m_bInPlay = 0;            // only nodes with this set are sampled by CalculateEVEquities
    int m_bCalculated = 0;        // set to 1 by the engine once the node's records are computed
};

// Progress of the EV calculation: (context, the caller's node array, position of the progress bar in
// percent between the two bounds given to the routine, reset flag 0). Returning 0 stops the calculation.
using EVProgressCallback = int (*)(void* pContext, EVEquityNode* const* ppNodes, int nPosition, int bReset);

// Monte Carlo equities of every action record of the nodes with the in-play flag. The board is the first
// node's board text (strBoard is not read): preflop nodes deal all five cards, flop nodes keep its first
// three cards, turn nodes its first four (or three when it holds only a flop), river nodes all five (or
// four, or three). Each record runs nIterations / nNodes trials (nIterations: EVIterations x 1000).
// A record with fewer than two seats in play is reset and skipped; a record with a seat whose range
// holds no combination clear of the board keeps zeroed results. Results: equity, win and tie per seat in
// percent, the hero seat's also in the record; the node's calculated flag is set after its records.
// Progress: after 1024 trials and then every nNodes x nIterations / 100 trials the interim equities are
// written and the callback (may be null) gets nFrom + (100 x trials / nIterations) x (nTo - nFrom) / 100;
// a return of 0 stops the calculation, which returns 0.
// Returns 0; -4 when the context, the node array or its first node is null or nNodes is below 1; -9 when
// no deal has been accepted after the first 100,000 trials of the calculation.
int CalculateEVEquities(void* pContext, EVEquityNode* const* ppNodes, int nNodes, const std::string& strBoard,
                        int nIterations, EVProgressCallback pCallback, int nFrom, int nTo);

// Exact heads-up equities of every action record of every node: each record must hold exactly two seats
// with a range text; with the node's own board they are enumerated (dealt to the river), without one
// they come from the preflop tables. The results go into the two seats (and the hero results); the
// node's calculated flag is set and the callback (may be null) gets nFrom + (100 x i / nNodes) x (nTo -
// nFrom) / 100 after node i (0-based). strBoard and nUnused are not read.
// Returns 0 (also when the callback stops the calculation); -4 as CalculateEVEquities; -9 at the first
// record that does not hold exactly two seats or whose two ranges cannot be dealt together: that record
// is left with cleared results and the nodes after it untouched.
int CalculateEVHeadsUpEquity(void* pContext, EVEquityNode* const* ppNodes, int nNodes,
                             const std::string& strBoard, int nUnused, EVProgressCallback pCallback,
                             int nFrom, int nTo);
