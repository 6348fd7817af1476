#pragma once

// brantel-bench subcommands of the analysis windows' equity routines and of the EV calculation. Each
// takes the arguments after its name and returns the exit code (0 success, 1 a failed calculation, 2 a
// usage error). --seed N fixes the generators of the sampling routines.

// heads-up-combos [--board CARDS] [--dead CARDS] [--street 0|1|2] RANGE1 RANGE2
int RunHeadsUpCombosBench(int argc, char** argv);
// fixed-hands [--board CARDS] [--trials N] [--seed N] HAND1 [... HAND10]
int RunFixedHandsBench(int argc, char** argv);
// ranges-mc [--board CARDS] [--trials N] [--seed N] RANGE1 [... RANGE10]
int RunRangesMonteCarloBench(int argc, char** argv);
// scenarios --scenarios "5d,6d,..." [--board CARDS] [--dead CARDS] [--reports ROUNDS] [--seed N] RANGE1 ...
int RunScenariosBench(int argc, char** argv);
// heat-map --heroes RANGE [--board CARDS] [--dead CARDS] [--street 0|1|2] [--reports ROUNDS] [--seed N]
//          RANGE2 [... RANGE10]
int RunHeatMapBench(int argc, char** argv);
// groups --groups "AA;KK;..." [--board CARDS] [--dead CARDS] [--street 0|1|2] [--passes N] [--seed N]
//        RANGE2 [... RANGE10]
int RunGroupsBench(int argc, char** argv);
// ev [--nodes N] [--records N] [--iterations N] [--board CARDS] [--seed N] SEAT1 SEAT2 [... SEAT10]
int RunEVEquitiesBench(int argc, char** argv);
// ev-heads-up [--nodes N] [--records N] [--board CARDS] SEAT1 SEAT2
int RunEVHeadsUpBench(int argc, char** argv);
