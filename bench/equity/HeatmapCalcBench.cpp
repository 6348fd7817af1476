// brantel-bench heatmap-calc: one heat-map run on the command line's ranges, its route, the combinations
// that got a value and the seconds it took. With --follow 1 the run gets the heat-map window's pump hook,
// its drawing replaced by reading the figures of every combination of the changed classes, as the window
// copies them into its cells; --busy-ms N holds the calling thread N ms each time the hook handles the
// window's events, as a window's painting does. The processors kept busy, against the threads the run
// may use, show whether the window's thread holds the sampling up.

#include "bench/equity/BenchCommands.h"
#include "bench/equity/BenchSupport.h"

#include "analysis/model/HeatmapCalculation.h"
#include "analysis/model/HeatmapModel.h"
#include "core/range/HandRangeBase.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <thread>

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

// Reads what the window's cells show of the classes that changed since the last call; returns a sum of
// the figures so that the reads are not left out.
double ReadChangedClasses(CHeatmapModel& model)
{
    double dSum = 0;
    for (const int nClass : model.TakeChangedClasses()) {
        const int r1 = nClass / 13, r2 = nClass % 13;
        for (int s1 = 0; s1 < 4; ++s1)
            for (int s2 = 0; s2 < 4; ++s2)
                if (CHandRangeBase::IsValidCombo(r1, s1, r2, s2))
                    dSum += model.GetEquity(r1, r2, s1, s2) + model.GetWin(r1, r2, s1, s2) +
                            model.GetTie(r1, r2, s1, s2) + model.GetPlayabilityEquity(r1, r2, s1, s2) +
                            model.GetMark(r1, r2, s1, s2);
    }
    return dSum;
}

// Times the threads of this process have given up the processor to wait.
long VoluntarySwitches()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw;
}

} // namespace

int RunHeatmapCalcBench(int argc, char** argv)
{
    CBenchArguments args;
    long long nStreet = 2, nSeconds = 5, nSeed = -1, nFollow = 0, nBusyMs = 0;
    if (!args.Parse(argc, argv, {"board", "dead", "street", "seconds", "seed", "follow", "busy-ms"}) ||
        !args.GetInt("street", 0, 2, 2, nStreet) || !args.GetInt("seconds", 1, 3600, 5, nSeconds) ||
        !args.GetInt("seed", 0, 0xFFFFFFFF, -1, nSeed) || !args.GetInt("follow", 0, 1, 0, nFollow) ||
        !args.GetInt("busy-ms", 0, 1000, 0, nBusyMs) || args.Positional().empty() ||
        args.Positional().size() > 10)
        return std::fprintf(stderr,
                            "usage: heatmap-calc [--board CARDS] [--dead CARDS] [--street 0|1|2] "
                            "[--seconds N] [--seed N] [--follow 0|1] [--busy-ms N] HERO VILLAIN [...]\n"),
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
    double dRead = 0;
    int nDraws = 0;
    if (nFollow != 0)
        calc.SetPumpHook(MakeHeatmapFollowHook(
            [&] {
                dRead += ReadChangedClasses(*pModel);
                ++nDraws;
            },
            [nBusyMs] { std::this_thread::sleep_for(std::chrono::milliseconds(nBusyMs)); }));
    const double dCpuStart = ProcessCpuSeconds();
    const long nWaitsStart = VoluntarySwitches();
    const auto start = std::chrono::steady_clock::now();
    calc.Calculate(input);
    const double dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double dCpuSeconds = ProcessCpuSeconds() - dCpuStart;
    const long nWaits = VoluntarySwitches() - nWaitsStart;
    std::printf("route %s, %d threads\ncombinations with a value: %d\nseconds: %.3f\ncpu seconds: %.3f\n",
                RouteName(calc.GetLastRoute()), calc.GetThreadCount(), pModel->CountValues(), dSeconds,
                dCpuSeconds);
    if (nFollow != 0)
        std::printf("draws: %d (figures read: %.0f)\nprocessors busy: %.2f (%.2f of the threads)\n"
                    "waits a second per thread: %.0f\n",
                    nDraws, dRead, dCpuSeconds / dSeconds, dCpuSeconds / dSeconds / calc.GetThreadCount(),
                    static_cast<double>(nWaits) / dSeconds / calc.GetThreadCount());
    return 0;
}
