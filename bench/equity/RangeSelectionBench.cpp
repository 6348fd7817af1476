// brantel-bench select-equity and prev-weights: the long runs of the hand-range dialog's selections on
// fixed cases.

#include "bench/equity/BenchCommands.h"
#include "bench/equity/BenchSupport.h"

#include "core/range/HandRangeBase.h"
#include "rangeeditor/model/DialogRandom.h"
#include "rangeeditor/model/EquitySelection.h"
#include "rangeeditor/model/HandRangeEditModel.h"
#include "rangeeditor/model/PreviousRangeWeights.h"
#include "common/SettingKeys.h"

#include <cstdio>

// The settings the edit models read: the defaults.
static const CAppSettings kSettings;

// Evaluates the first positional range as the candidates against all the others and counts the
// entries returned for the equity band. Just the evaluation is timed; parsing the candidates and
// filling the input come before the timer.
int RunSelectEquityBench(int argc, char** argv)
{
    CBenchArguments arguments;
    long long nSeed = 1;
    if (!arguments.Parse(argc, argv, {"board", "from", "to", "seed"}) ||
        !arguments.GetInt("seed", -1, 0xFFFFFFFFLL, 1, nSeed) || arguments.Positional().size() < 2)
        return Usage("select-equity needs a candidate range and at least one other range");
    // The bounds are whole percentages from 0 to 100 and are converted to double for the input
    // below.
    long long nFrom = 40, nTo = 60;
    if (!arguments.GetInt("from", 0, 100, 40, nFrom) || !arguments.GetInt("to", 0, 100, 60, nTo))
        return 2;
    StartEngine(nSeed);
    CHandRangeBase candidates;
    candidates.SetText(arguments.Positional()[0], kNoRankings);
    EquitySelectionInput input(Setting::Decimals.nDefault);
    input.otherRanges.assign(arguments.Positional().begin() + 1, arguments.Positional().end());
    input.strBoard = arguments.GetText("board");
    input.dEquityFrom = double(nFrom);
    input.dEquityTo = double(nTo);
    CStopwatch timer;
    const std::vector<EquityEntry> entries = EvaluateHandEquities(candidates, input, nullptr);
    const double dSeconds = timer.Seconds();
    std::printf("select-equity: %d candidate combinations, %zu hands in %lld-%lld %%\n",
                candidates.CountCombos(), entries.size(), nFrom, nTo);
    return Finish(0, dSeconds);
}

// Weights the player's range by the earlier ranges and prints the result. The calculation leaves
// its result in the model, so the weighted range is read from there after the timer has been read.
int RunPreviousWeightsBench(int argc, char** argv)
{
    CBenchArguments arguments;
    long long nRefreshes = 5;
    if (!arguments.Parse(argc, argv, {"refreshes"}) ||
        !arguments.GetInt("refreshes", 1, 1000, 5, nRefreshes) || arguments.Positional().size() < 2)
        return Usage("prev-weights needs the player's range and at least one earlier range");
    // Stands in for the dialog's progress display. Refresh counts its calls and answers true from
    // the nWanted-th on, which is how --refreshes limits a sampled run: with 3 wanted the answers
    // are false, false, true. Step answers false each time, so it never asks for anything.
    struct Refreshes : ISelectionProgress
    {
        bool Step(int, int) override { return false; }
        bool Refresh() override { return ++nDone >= nWanted; }
        long long nDone = 0, nWanted = 0;
    } progress;
    progress.nWanted = nRefreshes;
    CHandRangeEditModel model(kSettings);
    model.SetEntireRangeText(arguments.Positional()[0]);
    const std::vector<std::string> earlier(arguments.Positional().begin() + 1, arguments.Positional().end());
    CDialogRandom random;
    CStopwatch timer;
    // The random source is handed over as a callable that refers to the local generator, which
    // therefore has to live until the call returns.
    CalculateWeightsFromPreviousRanges(
        model, earlier, [&] { return random.NextRandom128(); }, &progress);
    const double dSeconds = timer.Seconds();
    // A single earlier range is reported as exact with 0 refreshes; two or more are reported as
    // Monte Carlo with the number counted by Refresh.
    std::printf("prev-weights: %zu earlier ranges, %s, %lld refreshes of %d passes\n", earlier.size(),
                earlier.size() == 1 ? "exact" : "Monte Carlo", earlier.size() == 1 ? 0LL : progress.nDone,
                kPreviousWeightsRefreshPasses);
    std::printf("weighted range: %s\n",
                model.m_range.GetGroupRange(0).GetText(0, Setting::Decimals.nDefault).c_str());
    return Finish(0, dSeconds);
}
