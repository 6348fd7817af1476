#pragma once

#include "rangeeditor/model/SelectionProgress.h"

#include <string>
#include <vector>

class CHandRangeBase;
class CPlayabilities;

// Everything the selection by equity reads besides the candidate range.
struct EquitySelectionInput
{
    explicit EquitySelectionInput(int nWeightDecimals) : nDecimals(nWeightDecimals) {}
    // Most decimals of the weights the other ranges are read with (the Decimals setting).
    int nDecimals;
    // The other players' non-empty ranges in slot order (the edited player's slot left out).
    std::vector<std::string> otherRanges;
    std::string strBoard;
    std::string strDead;
    int nStreet = 2; // 0 to the flop, 1 to the turn, 2 to the river (limited to 0-2)
    double dEquityFrom = 0.0, dEquityTo = 100.0; // equity span, percent
    double dBestFrom = 0.0, dBestTo = 100.0;     // "Only best" band: percent positions of the kept hands
    // The playability profile applied to every equity; null or bUse false: none.
    const CPlayabilities* pPlayabilities = nullptr;
    int nPlayability = -1;
    bool bUsePlayability = false;
};

// One hand that lies in the span: its equity (percent, after the playability profile) and its text (a
// class such as "AKs" or a combination such as "AhKd").
struct EquityEntry
{
    double dEquity = 0.0;
    std::string strHand;
};

// The first estimate's trials and the margin (percentage points) around a bound within which the equity
// is computed again (exactly against one opponent, else with kRefineTrials trials).
constexpr int kEstimateTrials = 50000;
constexpr int kRefineTrials = 1000000;
constexpr double kRefineMargin = 2.5;

// Equity e of a hand of ranks r1, r2 (range-model ranks, suited flag) after the profile: e x f / 100 or
// e + f, limited to 0-100; e itself without a profile.
double ApplyPlayabilityToEquity(const EquitySelectionInput& input, int r1, int r2, bool bSuited,
                                double dEquity);

// Ascending order of two doubles: -1 when the first is smaller, 1 when it is larger, 0 when they are
// equal, unordered (NaN) or either pointer is null.
int CompareDoubles(const double* pFirst, const double* pSecond);

// Evaluates every hand of the candidates against the other ranges and returns those whose equity lies in
// the span, lowest equity first. Preflop against one range (no board, no dead cards) each complete class
// is one hand, valued from the precomputed tables; otherwise every combination is estimated by Monte
// Carlo and computed again near a bound. A hand that cannot be dealt is left out. pProgress (may be null)
// is told of every combination of the general route; a stop ends the run after the current hand. No
// other range: nothing is evaluated.
std::vector<EquityEntry> EvaluateHandEquities(const CHandRangeBase& candidates,
                                              const EquitySelectionInput& input,
                                              ISelectionProgress* pProgress);

// Why EvaluateHandEquities can value no hand for this input: preflop against one range (no board, no dead
// cards) the hands are read from the street's precomputed table, and the program refused it (a sentence
// naming the file); "" when the input takes another route or the table is loaded.
std::string DescribeRefusedSelectionTable(const EquitySelectionInput& input);

// The hands of entries (sorted) in the band: positions n x from / 100 up to, not including, n x to / 100,
// both truncated, selected in result (weight 100).
void SelectEquityBand(const std::vector<EquityEntry>& entries, double dBestFrom, double dBestTo,
                      CHandRangeBase& result);
