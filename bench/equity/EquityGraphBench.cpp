// brantel-bench equity-graph: the current-street curves of two ranges, or one next-street distribution.

#include "app/model/EquityGraphCalculation.h"
#include "app/model/NextStreetDistribution.h"
#include "bench/equity/BenchCommands.h"
#include "bench/equity/BenchSupport.h"
#include "common/SettingKeys.h"

namespace {

// Measures one of two calculations and prints a short summary instead of the full result. The
// --next option decides which: without it the two positional ranges become hero and villain
// curves, with it up to ten ranges feed one distribution over 101 buckets. On both paths the
// arguments are checked before the engine starts, and the stopwatch spans just the calculation, so
// neither start-up nor printing counts in the seconds. A run that did not complete still prints
// its figures, but hands Finish a 1 instead of a 0.
void PrintCurve(const char* pszName, const std::vector<GraphComboRecord>& curve)
{
    std::printf("%s records %zu\n", pszName, curve.size());
    if (curve.empty())
        return;
    std::printf("%s first %s %.4f\n", pszName, curve.front().strLabel.c_str(), curve.front().dEquity);
    std::printf("%s last %s %.4f\n", pszName, curve.back().strLabel.c_str(), curve.back().dEquity);
}

int RunCurrentStreet(const std::vector<std::string>& ranges, const std::string& strBoard)
{
    if (ranges.size() != 2)
        return Usage("the current-street graph needs exactly two ranges");
    // This path passes a fixed -1, so a --seed on the command line has no effect on the
    // current-street graph.
    StartEngine(-1);
    const CStopwatch watch;
    const CurrentStreetGraph graph = CalculateCurrentStreetGraph(
        ranges[0], ranges[1], strBoard, "", Setting::Decimals.nDefault, {}, nullptr, nullptr);
    const double dSeconds = watch.Seconds();
    PrintCurve("hero", graph.curves.hero);
    PrintCurve("villain", graph.curves.villain);
    return Finish(graph.bCompleted ? 0 : 1, dSeconds);
}

int RunNextStreet(const std::vector<std::string>& ranges, const std::string& strBoard,
                  const std::string& strMethod, long long nQuality, long long nSeed)
{
    NextStreetInput input;
    if (strMethod == "range-range")
        input.method = NextStreetMethod::RangeVsRange;
    else if (strMethod == "hand-range")
        input.method = NextStreetMethod::HandVsRange;
    else if (strMethod == "hand-hand")
        input.method = NextStreetMethod::HandVsHand;
    else
        return Usage("--next is range-range, hand-range or hand-hand");
    if (ranges.empty() || ranges.size() > static_cast<size_t>(kMaxEquityPlayers))
        return Usage("give one to ten ranges");
    input.ranges = ranges;
    input.strBoard = strBoard;
    input.nQuality = static_cast<int>(nQuality);
    // The input's seed is unsigned, so a negative one becomes 0; a plain cast would turn -1 into
    // 4294967295. StartEngine below still gets the signed value.
    input.nSeed = static_cast<uint32_t>(nSeed < 0 ? 0 : nSeed);
    StartEngine(nSeed);
    const CStopwatch watch;
    const NextStreetResult result = CalculateNextStreetDistribution(input, nullptr);
    const double dSeconds = watch.Seconds();
    std::printf("results %d of %d\n", result.cumulative[100], result.nTotal);
    int nLowest = -1, nHighest = -1;
    // The counts are cumulative, so bucket k holds something exactly when its total exceeds that
    // of k - 1. With totals of 0 up to bucket 39, 3 from 40 and 5 from 55, the lowest is 40 and
    // the highest 55. If nothing was counted, both stay -1.
    for (int k = 0; k <= 100; ++k)
        if (result.cumulative[static_cast<size_t>(k)] >
            (k > 0 ? result.cumulative[static_cast<size_t>(k - 1)] : 0)) {
            nHighest = k;
            if (nLowest < 0)
                nLowest = k;
        }
    std::printf("lowest bucket %d\nhighest bucket %d\n", nLowest, nHighest);
    if (result.bNoResult)
        std::printf("no result\n");
    return Finish(result.bCompleted ? 0 : 1, dSeconds);
}

} // namespace

int RunEquityGraphBench(int argc, char** argv)
{
    CBenchArguments args;
    long long nQuality = 2, nSeed = -1;
    if (!args.Parse(argc, argv, {"board", "next", "quality", "seed"}) ||
        !args.GetInt("quality", 0, 5, 2, nQuality) || !args.GetInt("seed", -1, 4294967295LL, -1, nSeed))
        return 2;
    if (args.GetText("next").empty())
        return RunCurrentStreet(args.Positional(), args.GetText("board"));
    return RunNextStreet(args.Positional(), args.GetText("board"), args.GetText("next"), nQuality, nSeed);
}
