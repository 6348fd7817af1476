#pragma once

// The subcommands of brantel-bench. Each takes the arguments after its own name and returns the process
// exit code (0 success, 1 a failed calculation, 2 a usage error). A new subcommand is one function and
// one row of s_aBenchCommands in BenchMain.cpp.

struct BenchCommand
{
    const char* pszName;
    const char* pszUsage; // arguments after the name
    int (*pfnRun)(int argc, char** argv);
};

// brantel-bench equity [--mc TRIALS] [--street 0|1|2] [--board "board|dead"] [--seed N] [--repeat N]
//                      RANGE1 RANGE2 [... RANGE10]
int RunEquityBench(int argc, char** argv);

// brantel-bench equity-routes [--repeat N]: the best of N timings (default 3) of standard cases for every
// route of CalculateEquity.
int RunEquityRoutesBench(int argc, char** argv);

// brantel-bench icm [--players N] [--payouts K]: ICM values of every seat of one table (1-10 players and
// payouts, default 10 and 10), memoised and by the plain recursion over every finishing order.
int RunIcmBench(int argc, char** argv);

// brantel-bench equity-graph [--board CARDS] [--next range-range|hand-range|hand-hand --quality 0-5]
//                            [--seed N] HERO VILLAIN [...]: the current-street curves of two ranges (record
// counts, first and last records) or one next-street distribution (counted results, lowest and highest
// bucket), and the seconds.
int RunEquityGraphBench(int argc, char** argv);

// brantel-bench ev-tree FILE.bev [--iterations N] [--seed N] [--threads N] [--payouts LIST] [--stop-after S]:
// the time of the whole EV calculation of a decision-tree file (EVIterations N, default 1000; a tournament
// tree with the payouts of places 1, 2, ..., default 50,30,20), with the root's equity and EV and every
// action's line; with --stop-after, the progress window's Stop pressed once the process has used S
// processor-seconds, and how long the run took to end after it.
int RunEVTreeBench(int argc, char** argv);
// brantel-bench hs-distribution --flop CARDS [--turn CARD] [--river CARD] [--repeat N] RANGE: one
// classification of the range against the street's authored hand-strength tree (mean of N, default 20).
int RunHsDistributionBench(int argc, char** argv);
// brantel-bench flop-filter [--definition TEXT] [--known CARDS] [--distinct] [--wheels] [--repeat N]: the
// best of N timings (default 5) of GetFlopFilterFlops and of a full recount of the flop-filter window.
int RunFlopFilterBench(int argc, char** argv);

// brantel-bench heatmap-calc [--board CARDS] [--dead CARDS] [--street 0|1|2] [--seconds N] [--seed N]
// [--follow 0|1] [--busy-ms N] HERO VILLAIN [...]: one heat-map run (the sampling route stops after N
// seconds, default 5): its route, the combinations with a value and the seconds; followed as the window
// follows it, the processors it kept busy.
int RunHeatmapCalcBench(int argc, char** argv);
// brantel-bench select-equity [--board CARDS] [--from N] [--to N] [--seed N] CANDIDATES OTHER1 [...]: the
// range dialog's selection by equity over the candidates (span default 40-60 %, so many hands are
// computed a second time), the hands kept and the seconds.
int RunSelectEquityBench(int argc, char** argv);
// brantel-bench prev-weights [--refreshes N] RANGE EARLIER1 [...]: weights from earlier ranges, exactly
// with one earlier range, else N refreshes (default 5) of the Monte Carlo run.
int RunPreviousWeightsBench(int argc, char** argv);
// brantel-bench range-calculator [--board B] [--dead D] [--band L:U | --call POT:CALL] [--method 0|1]
// [--seed N] FROM OPP1 [OPP2 ...]: one hand-range calculator run (band default 40-60 %, a call gives the
// band from its minimum equity to 100 %), its route, the hands found and the seconds.
int RunRangeCalculatorBench(int argc, char** argv);

// brantel-bench threads [--repeat N] [--deals N]: the equity graph, the range calculator and the heat map
// against one opponent on 9h8c2d, the heat map's sampling route for 40 and 213 hero combinations and a
// Monte Carlo run of three ranges (N deals, default 100 million), each with the default part count and
// with one part side by side: median seconds, processor seconds and processors kept busy.
int RunThreadsBench(int argc, char** argv);
