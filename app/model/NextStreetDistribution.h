#pragma once

#include "core/range/HandRankingsSource.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The next-street equity distribution: player 1's equity, as a whole percent (equity + 0.5 truncated),
// over the possible or sampled next streets (the flops preflop, the turn cards on a flop, the river cards
// on a turn), counted in 101 buckets.

enum class NextStreetMethod
{
    RangeVsRange = 0, // every range stays whole
    HandVsRange = 1,  // one combination of range 1 at a time against the other ranges
    HandVsHand = 2,   // one combination of every range at a time
};

constexpr int kEquityBuckets = 101;
using EquityHistogram = std::array<int, kEquityBuckets>;

struct NextStreetInput
{
    std::vector<std::string> ranges; // the non-empty range texts, player 1 first (1-10)
    std::string strBoard;            // 0, 3 or 4 cards; dead cards play no part
    NextStreetMethod method = NextStreetMethod::RangeVsRange;
    int nQuality = 2;      // 0 = best and slowest ... 5 = fastest (range vs. range only)
    uint32_t nSeed = 0;    // seed of the picks of combinations and boards
    RankingChoice ranking; // what the percentage tokens of the range texts are read with
};

// What the run shows while it works. Both are called on the calling thread.
class INextStreetProgress
{
  public:
    virtual ~INextStreetProgress() = default;
    // Progress: the bar at nPosition of 0-nRange and the whole percent done. Returns false to stop.
    virtual bool Step(int nPosition, int nRange, int nPercent) = 0;
    // The cumulative histogram so far and the divisor the graph draws it with.
    virtual void Publish(const EquityHistogram& cumulative, int nTotal) = 0;
};

struct NextStreetResult
{
    EquityHistogram cumulative{}; // the last histogram published (cumulative)
    int nTotal = 0;               // its divisor: the counted results at a normal end, else the start value
    bool bCompleted = false;      // ended normally: the method's results are present
    bool bNoResult = false;       // nothing can be counted: "No results found. ..." is shown
    bool bSteps = false;          // range vs. range drawn in steps (next card known, or the all-full case)
};

// Runs the chosen method (see the header of this file); returns what the graph shows afterwards. With no
// progress object the run cannot be stopped and shows nothing on the way.
NextStreetResult CalculateNextStreetDistribution(const NextStreetInput& input,
                                                 INextStreetProgress* pProgress);

// Cumulative copy of a histogram: c[0] = h[0], c[k] = c[k - 1] + h[k].
EquityHistogram CumulateHistogram(const EquityHistogram& histogram);

// The range-vs-range preflop sampling of quality 1-5: samples, trials per sample and redraw step.
struct SampledFlopSettings
{
    int nSamples;
    int nTrials;
    int nRedrawStep;
};
SampledFlopSettings GetSampledFlopSettings(int nQuality);

// Trials per candidate card of range vs. range on a flop or turn, per range: 10,000 for quality 0 down
// to 500 for quality 5.
int GetCandidateTrials(int nQuality);
