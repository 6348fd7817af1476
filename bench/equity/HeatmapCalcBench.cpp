// brantel-bench heatmap-calc: one heat-map run on the command line's ranges, its route, the combinations
// that got a value and the seconds it took.

#include "bench/equity/BenchCommands.h"
#include "bench/equity/BenchSupport.h"

#include "analysis/model/HeatmapCalculation.h"
#include "analysis/model/HeatmapModel.h"

#include <chrono>
#include <cstdio>

namespace {

const char* RouteName(HeatmapRoute route)
{
    switch (route) {
    case HeatmapRoute::Lookup:
        return "lookup";
    case HeatmapRoute::Threaded:
        return "threaded";
    case HeatmapRoute::MonteCarlo:
        return "monte-carlo";
    case HeatmapRoute::Exact:
        return "exact";
    default:
        return "none";
    }
}

} // namespace

int RunHeatmapCalcBench(int argc, char** argv)
{
    CBenchArguments args;
    long long nStreet = 2, nSeconds = 5, nSeed = -1;
    if (!args.Parse(argc, argv, {"board", "dead", "street", "seconds", "seed"}) ||
        !args.GetInt("street", 0, 2, 2, nStreet) || !args.GetInt("seconds", 1, 3600, 5, nSeconds) ||
        !args.GetInt("seed", 0, 0xFFFFFFFF, -1, nSeed) || args.Positional().empty() ||
        args.Positional().size() > 10)
        return std::fprintf(stderr, "usage: heatmap-calc [--board CARDS] [--dead CARDS] [--street 0|1|2] "
                                    "[--seconds N] [--seed N] HERO VILLAIN [...]\n"),
               2;
    StartEngine(nSeed);
    HeatmapInput input;
    for (size_t i = 0; i < args.Positional().size(); ++i)
        input.astrRanges[i] = args.Positional()[i];
    input.strBoard = args.GetText("board");
    input.strDead = args.GetText("dead");
    input.nStreet = static_cast<int>(nStreet);

    auto pModel = std::make_unique<CHeatmapModel>();
    CHeatmapCalculation calc(*pModel);
    calc.SetTimeLimit(static_cast<int>(nSeconds)); // the sampling route ends only by its time limit
    if (BenchThreadsOption() > 0)
        calc.SetThreadCount(BenchThreadsOption());
    const double dCpuStart = ProcessCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    calc.Calculate(input);
    const double dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double dCpuSeconds = ProcessCpuSeconds() - dCpuStart;
    std::printf("route %s, %d threads\ncombinations with a value: %d\nseconds: %.3f\ncpu seconds: %.3f\n",
                RouteName(calc.GetLastRoute()), calc.GetThreadCount(), pModel->CountValues(), dSeconds,
                dCpuSeconds);
    return 0;
}
