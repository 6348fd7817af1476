#pragma once

#include "core/range/HandRangeBase.h"
#include "rangetools/model/Playabilities.h"

#include <string>
#include <vector>

// The hand-range calculator's search: the hands of a from-range whose all-in equity against the other
// players' ranges lies between a lower and an upper bound. Window-free; runs on the calling thread (the
// exact route adds worker threads of its own and joins them before it returns).

// How the hands are valued, chosen by the shape of the input (ChooseHandRangeCalculatorPath).
enum class HandRangeCalculatorPath
{
    PreflopTables,   // one opponent, no board, no dead cards: precomputed preflop equities per combination
    ExactTable,      // one opponent and a board of 3-5 cards: exact enumeration per combination
    ClassSimulation, // otherwise, no board and no single combination in any range: Monte Carlo per class
    ComboSimulation, // otherwise: Monte Carlo per combination
};

// Name of a route for reports ("preflop tables", "exact table", "class simulation", "combo simulation").
const char* HandRangeCalculatorPathName(HandRangeCalculatorPath path);

struct HandRangeCalculatorInput
{
    std::string strFromRange;                    // the keyword "random" for all hands
    std::vector<std::string> astrOpponentRanges; // the other players' non-empty ranges, in position order
    std::string strBoard;                        // cards one after another, "" before the flop
    std::string strDeadCards;
    double dEquityFrom = 0.0; // lower bound L, percent
    double dEquityTo = 100.0; // upper bound U, percent; a hand qualifies when L <= v <= U
    int nMethod = 0;          // 0: equity with tie shares; 1: winning percentage only
    // Playability correction of every value by a copy of the chosen profile (a default profile, an
    // offset of 0 everywhere, corrects nothing but the limits 0-100).
    bool bUsePlayability = false;
    PlayabilityProfile playability;
    // Monte Carlo trials per hand class and per combination, and again for a value within 0.5 of a bound.
    int nClassTrials = 500000;
    int nClassRefineTrials = 5000000;
    int nComboTrials = 50000;
    int nComboRefineTrials = 10000000;
};

// What a run tells its progress window, on the calling thread.
class IHandRangeCalculatorProgress
{
  public:
    virtual ~IHandRangeCalculatorProgress() = default;
    // The run's positions go from 0 to nRange (1326 combinations, 169 classes, or 100 percent).
    virtual void SetRange(int nRange) = 0;
    // Position nPosition is reached. False when the user asked to stop: the run ends at once, keeping the
    // hands found so far.
    virtual bool Step(int nPosition) = 0;
};

struct HandRangeCalculatorOutcome
{
    HandRangeCalculatorPath path = HandRangeCalculatorPath::PreflopTables;
    // The qualifying hands with the weights they have in the from-range.
    CHandRangeBase result;
    bool bCancelled = false;
    // The preflop tables' route when the program refused the river's table: nothing is computed and this
    // names the file ("" otherwise).
    std::string strRefusedTable;
};

HandRangeCalculatorPath ChooseHandRangeCalculatorPath(const HandRangeCalculatorInput& input);

// The whole search on the route its input calls for. The engine must be started. Without opponents the
// result is empty. pProgress may be null.
HandRangeCalculatorOutcome RunHandRangeCalculator(const HandRangeCalculatorInput& input,
                                                  IHandRangeCalculatorProgress* pProgress);

// The value compared with the bounds: equity (method 0) or winning percentage (method 1), then the
// playability correction for the class of the ranks (range-model rank indexes, A = 0) and suitedness.
double HandRangeCalculatorValue(const HandRangeCalculatorInput& input, double dEquity, double dWin,
                                int nRank1, int nRank2, bool bSuited);
