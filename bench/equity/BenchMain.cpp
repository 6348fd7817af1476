// brantel-bench: times the engine's entries from the command line.

#include "bench/equity/AnalysisBench.h"
#include "bench/equity/BenchCommands.h"
#include "bench/equity/BenchSupport.h"
#include "core/engine/EquityEngine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const BenchCommand s_aBenchCommands[] = {
    {"equity",
     "[--mc TRIALS] [--street 0|1|2] [--board \"board|dead\"] [--seed N] [--repeat N] RANGE1 RANGE2 "
     "[... RANGE10]",
     RunEquityBench},
    {"equity-routes", "[--repeat N]", RunEquityRoutesBench},
    {"icm", "[--players N] [--payouts K]", RunIcmBench},
    {"ev-tree", "FILE.bev [--iterations N] [--seed N] [--threads N] [--payouts 50,30,20] [--stop-after S]",
     RunEVTreeBench},
    {"hs-distribution", "--flop CARDS [--turn CARD] [--river CARD] [--repeat N] RANGE",
     RunHsDistributionBench},
    {"heads-up-combos", "[--board CARDS] [--dead CARDS] [--street 0|1|2] [--repeat N] RANGE1 RANGE2",
     RunHeadsUpCombosBench},
    {"fixed-hands", "[--board CARDS] [--trials N] [--seed N] HAND1 [... HAND10]", RunFixedHandsBench},
    {"ranges-mc", "[--board CARDS] [--trials N] [--seed N] RANGE1 [... RANGE10]", RunRangesMonteCarloBench},
    {"scenarios",
     "--scenarios \"5d,6d,...\" [--board CARDS] [--dead CARDS] [--reports ROUNDS] [--seed N] RANGE1 [...]",
     RunScenariosBench},
    {"heat-map",
     "--heroes RANGE [--board CARDS] [--dead CARDS] [--street 0|1|2] [--reports ROUNDS] [--seed N] RANGE2 "
     "[...]",
     RunHeatMapBench},
    {"groups",
     "--groups \"AA;KK;...\" [--board CARDS] [--dead CARDS] [--street 0|1|2] [--passes N] [--seed N] RANGE2 "
     "[...]",
     RunGroupsBench},
    {"ev", "[--nodes N] [--records N] [--iterations N] [--board CARDS] [--seed N] SEAT1 SEAT2 [...]",
     RunEVEquitiesBench},
    {"ev-heads-up", "[--nodes N] [--records N] [--board CARDS] SEAT1 SEAT2", RunEVHeadsUpBench},
    {"equity-graph",
     "[--board CARDS] [--next range-range|hand-range|hand-hand --quality 0-5] [--seed N] HERO VILLAIN [...]",
     RunEquityGraphBench},
    {"heatmap-calc",
     "[--board CARDS] [--dead CARDS] [--street 0|1|2] [--seconds N] [--seed N] [--follow 0|1] HERO VILLAIN "
     "[...]",
     RunHeatmapCalcBench},
    {"flop-filter", "[--definition TEXT] [--known CARDS] [--distinct] [--wheels] [--repeat N]",
     RunFlopFilterBench},
    {"select-equity", "[--board CARDS] [--from N] [--to N] [--seed N] CANDIDATES OTHER1 [...]",
     RunSelectEquityBench},
    {"prev-weights", "[--refreshes N] RANGE EARLIER1 [...]", RunPreviousWeightsBench},
    {"range-calculator",
     "[--board B] [--dead D] [--band L:U | --call POT:CALL] [--method 0|1] [--seed N] FROM OPP1 [OPP2 ...]",
     RunRangeCalculatorBench},
    {"threads", "[--repeat N] [--deals N]", RunThreadsBench},
};

void PrintUsage()
{
    std::fprintf(stderr, "usage:\n");
    for (const BenchCommand& command : s_aBenchCommands)
        std::fprintf(stderr, "  brantel-bench %s [--threads N] %s\n", command.pszName, command.pszUsage);
    std::fprintf(stderr, "  --threads N: the engine's part count (default: the processor count)\n");
}

// Takes "--threads N" out of the arguments and sets the engine's part count from it. False on a bad count.
bool TakeThreadsOption(int& argc, char** argv)
{
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--threads") != 0)
            continue;
        char* pEnd = nullptr;
        const long n = i + 1 < argc ? std::strtol(argv[i + 1], &pEnd, 10) : 0;
        if (i + 1 >= argc || pEnd == argv[i + 1] || *pEnd != '\0' || n < 1 || n > 1024)
            return false;
        SetEquityPartCount(static_cast<int>(n));
        BenchThreadsOption() = static_cast<int>(n);
        for (int j = i + 2; j < argc; ++j)
            argv[j - 2] = argv[j];
        argc -= 2;
        --i;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        PrintUsage();
        return 2;
    }
    int nArgs = argc - 2;
    if (!TakeThreadsOption(nArgs, argv + 2))
        return std::fprintf(stderr, "--threads needs a count from 1 to 1024\n"), 2;
    for (const BenchCommand& command : s_aBenchCommands)
        if (std::strcmp(argv[1], command.pszName) == 0)
            return command.pfnRun(nArgs, argv + 2);
    PrintUsage();
    return 2;
}
