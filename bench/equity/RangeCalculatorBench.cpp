// brantel-bench range-calculator: one hand-range calculator run, its route, the hands found and the
// seconds it took.

#include "bench/equity/BenchCommands.h"
#include "bench/equity/BenchSupport.h"

#include "app/model/AllInCall.h"
#include "platform/base/NumberText.h"
#include "rangeeditor/model/HandRangeCalculation.h"
#include "common/SettingKeys.h"

#include <cstdio>
#include <optional>

namespace {

// "L:U" into the two bounds; false when it is not two numbers.
bool ParseBand(const std::string& strText, double& dFrom, double& dTo)
{
    // Splits at the first colon, so "40:60" gives 40 and 60. The lower bound may already be
    // written when the upper one fails to parse; the caller then leaves without using either.
    const size_t nColon = strText.find(':');
    return nColon != std::string::npos && ParseDoubleC(strText.substr(0, nColon), dFrom) &&
           ParseDoubleC(strText.substr(nColon + 1), dTo);
}

} // namespace

// Turns the command line into one calculator input, runs it once and prints the outcome. The first
// positional range is the one hands are picked from; the others, one to nine, are the opponents.
// The arguments are all checked before the engine starts, so the early returns need no shutdown.
int RunRangeCalculatorBench(int argc, char** argv)
{
    const char* pszUsage = "usage: range-calculator [--board B] [--dead D] [--band L:U | --call POT:CALL] "
                           "[--method 0|1] [--seed N] FROM OPP1 [OPP2 ...]";
    CBenchArguments args;
    long long nMethod = 0, nSeed = -1;
    if (!args.Parse(argc, argv, {"board", "dead", "band", "call", "method", "seed"}) ||
        !args.GetInt("method", 0, 1, 0, nMethod) || !args.GetInt("seed", 0, 0xFFFFFFFF, -1, nSeed) ||
        args.Positional().size() < 2 || args.Positional().size() > 10)
        return Usage(pszUsage);
    HandRangeCalculatorInput input;
    input.strFromRange = args.Positional()[0];
    input.astrOpponentRanges.assign(args.Positional().begin() + 1, args.Positional().end());
    input.strBoard = args.GetText("board");
    input.strDeadCards = args.GetText("dead");
    input.nMethod = static_cast<int>(nMethod);
    // The band from 40 to 60 applies when neither --band nor --call is given.
    input.dEquityFrom = 40.0;
    input.dEquityTo = 60.0;
    if (!args.GetText("band").empty() && !ParseBand(args.GetText("band"), input.dEquityFrom, input.dEquityTo))
        return Usage(pszUsage);
    // Read after --band and therefore stronger: if both are given, the call replaces both bounds.
    // The equity the call needs becomes the lower bound, and the upper one is 100, so every hand
    // good enough to call fits the band.
    if (!args.GetText("call").empty()) {
        const std::string strCall = args.GetText("call");
        const size_t nColon = strCall.find(':');
        const std::optional<double> dEquity =
            nColon == std::string::npos
                ? std::nullopt
                : MinimumCallEquity(strCall.substr(0, nColon), strCall.substr(nColon + 1));
        // Covers a text without a colon as well as a pot and call for which no minimum equity came
        // back.
        if (!dEquity)
            return Usage(pszUsage);
        input.dEquityFrom = *dEquity;
        input.dEquityTo = 100.0;
    }
    StartEngine(nSeed);
    const CStopwatch watch;
    HandRangeCalculatorOutcome outcome = RunHandRangeCalculator(input, nullptr);
    const double dSeconds = watch.Seconds();
    std::printf("route %s, band %.2f to %.2f\nhands found: %d combinations, %s\nseconds: %.3f\n",
                HandRangeCalculatorPathName(outcome.path), input.dEquityFrom, input.dEquityTo,
                outcome.result.CountCombos(), outcome.result.GetText(0, Setting::Decimals.nDefault).c_str(),
                dSeconds);
    ShutdownEquityEngine();
    return 0;
}
