// brantel-bench: times the engine's entries from the command line.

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
