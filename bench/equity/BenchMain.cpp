// brantel-bench: times the engine's entries from the command line.

#include "bench/equity/AnalysisBench.h"
#include "bench/equity/BenchCommands.h"

#include <cstdio>
#include <cstring>

namespace {

const BenchCommand s_aBenchCommands[] = {
    {"equity",
     "[--mc TRIALS] [--street 0|1|2] [--board \"board|dead\"] [--seed N] [--repeat N] RANGE1 RANGE2 "
     "[... RANGE10]",
     RunEquityBench},
    {"equity-routes", "[--repeat N]", RunEquityRoutesBench},
    {"heads-up-combos", "[--board CARDS] [--dead CARDS] [--street 0|1|2] RANGE1 RANGE2",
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
};

void PrintUsage()
{
    std::fprintf(stderr, "usage:\n");
    for (const BenchCommand& command : s_aBenchCommands)
        std::fprintf(stderr, "  brantel-bench %s %s\n", command.pszName, command.pszUsage);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        PrintUsage();
        return 2;
    }
    for (const BenchCommand& command : s_aBenchCommands)
        if (std::strcmp(argv[1], command.pszName) == 0)
            return command.pfnRun(argc - 2, argv + 2);
    PrintUsage();
    return 2;
}
