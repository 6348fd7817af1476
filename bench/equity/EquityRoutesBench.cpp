// brantel-bench equity-routes: times one standard case or more for every route of CalculateEquity.

#include "bench/equity/BenchCommands.h"

#include "core/engine/EquityCalculation.h"
#include "core/engine/RandomGenerators.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Runs a fixed table of cases through one CalculateEquity call each and prints a line per case
// with its fastest time and the equities. Each case supplies the players' ranges, the card text,
// the street and the trial count, which together are meant to lead the call down a different
// route. The engine is started once before the table and shut down after it, so its start-up is in
// no timing. A failing case is reported in its own line and the remaining ones still run; the exit
// code then tells that something failed.
struct RouteCase
{
    const char* pszRoute;
    // Board cards come first and dead cards follow a '|', so "|2c" is an empty board with one dead
    // card.
    const char* pszBoardAndDead;
    int nStreet;
    // Zero in all cases but the last, which asks for 1,000,000 trials.
    int nTrials;
    // One text per player, in seat order; the results come back under the same indices. A case
    // must not have more than kMaxEquityPlayers entries, as the result arrays have that size.
    std::vector<const char*> players;
};

const RouteCase s_aRouteCases[] = {
    {"heads-up preflop tables", "", 2, 0, {"AcKs", "QhQd"}},
    {"heads-up preflop tables, ranges", "", 2, 0, {"QQ+,AKs", "JJ-99,AQs,KQs"}},
    {"heads-up, dead cards only", "|2c", 2, 0, {"AcKs", "QhQd"}},
    {"heads-up on a flop", "Ah7c2d", 2, 0, {"QQ+,AK", "JJ-88,AQs,KQ"}},
    {"multiway preflop, 3 fixed hands", "", 2, 0, {"AcKs", "QhQd", "JcTc"}},
    {"multiway preflop, 3 ranges", "", 2, 0, {"QQ+,AKs", "JJ-99,AQs", "AJo+,KQ"}},
    {"multiway preflop, 6 fixed hands", "", 2, 0, {"AhKh", "QsQd", "7c7d", "JcTd", "5s4s", "Ad9c"}},
    {"multiway preflop, 10 fixed hands",
     "",
     2,
     0,
     {"AcAd", "KcKd", "QcQd", "JcJd", "TcTd", "9s8s", "7h6h", "5s4s", "AhKs", "2h3h"}},
    {"multiway to the flop, 3 fixed hands", "", 0, 0, {"AcKs", "QhQd", "JcTc"}},
    {"multiway on a flop, 4 fixed hands", "Ah7c2d", 2, 0, {"AcKs", "QhQd", "JcTc", "9s9h"}},
    {"multiway on a flop, 4 ranges", "Ah7c2d", 2, 0, {"QQ+,AK", "JJ-88,AQs,KQ", "A2s-A9s,T9s,98s", "77-22"}},
    {"multiway on a turn, 6 ranges",
     "Kh9c4d2s",
     2,
     0,
     {"AA,KK,AK", "QQ-TT,AQs", "T9s,98s,87s", "JJ,AJs", "55,44", "33,22"}},
    {"Monte Carlo, 6 fixed hands, 1,000,000 trials",
     "",
     2,
     1000000,
     {"AhKh", "QsQd", "7c7d", "JcTd", "5s4s", "Ad9c"}},
};

} // namespace

int RunEquityRoutesBench(int argc, char** argv)
{
    long long nRepeat = 3;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc) {
            char* pEnd = nullptr;
            nRepeat = std::strtoll(argv[++i], &pEnd, 10);
            // Text after the number, as in "3x", leaves pEnd short of the end and is refused. An
            // empty argument parses as 0 and fails the lower bound.
            if (*pEnd != '\0' || nRepeat < 1 || nRepeat > 1000)
                return std::fprintf(stderr, "--repeat needs a count from 1 to 1000\n"), 2;
        } else {
            return std::fprintf(stderr, "unknown argument %s\n", argv[i]), 2;
        }
    }

    InitEquityEngine("random");
    int nFailed = 0;
    std::printf("%-48s %12s  %s\n", "route", "best ms", "equities");
    for (const RouteCase& routeCase : s_aRouteCases) {
        EquityRanges ranges;
        for (size_t i = 0; i < routeCase.players.size(); ++i)
            ranges[i] = routeCase.players[i];
        double adEquity[kMaxEquityPlayers] = {};
        double adWin[kMaxEquityPlayers] = {};
        double adTie[kMaxEquityPlayers] = {};
        // Larger than any real time, so the first repetition replaces it.
        double dBest = 1e300;
        int nResult = 0;
        for (long long r = 0; r < nRepeat; ++r) {
            // Every repetition starts from the same seed, so the repeats of a sampled case differ
            // in time and not in the random numbers they start from. It stands before the clock is
            // read to stay out of the timing.
            SetEngineRandomSeed(true, 1);
            const auto tStart = std::chrono::steady_clock::now();
            nResult = CalculateEquity(ranges, routeCase.pszBoardAndDead, routeCase.nTrials, adEquity, adWin,
                                      adTie, nullptr, nullptr, routeCase.nStreet, nullptr);
            const std::chrono::duration<double, std::milli> tElapsed =
                std::chrono::steady_clock::now() - tStart;
            dBest = std::min(dBest, tElapsed.count());
        }
        std::string strEquities;
        for (size_t i = 0; i < routeCase.players.size(); ++i) {
            char szEquity[32];
            std::snprintf(szEquity, sizeof szEquity, "%s%.4f", i ? " / " : "", adEquity[i]);
            strEquities += szEquity;
        }
        // The code of the last repetition decides. A nonzero one replaces the equities in the
        // printed line, since the arrays may then hold nothing meaningful.
        if (nResult != 0) {
            strEquities = "result " + std::to_string(nResult);
            ++nFailed;
        }
        std::printf("%-48s %12.3f  %s\n", routeCase.pszRoute, dBest, strEquities.c_str());
    }
    ShutdownEquityEngine();
    return nFailed == 0 ? 0 : 1;
}
