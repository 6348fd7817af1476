// brantel-bench equity: one CalculateEquity call (or the mean of --repeat calls), its results and time.

#include "bench/equity/BenchCommands.h"

#include "core/engine/EquityCalculation.h"
#include "core/engine/RandomGenerators.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool ReadIntArgument(const char* pszText, long long nMin, long long nMax, long long& nValue)
{
    char* pEnd = nullptr;
    const long long n = std::strtoll(pszText, &pEnd, 10);
    if (pEnd == pszText || *pEnd != '\0' || n < nMin || n > nMax)
        return false;
    nValue = n;
    return true;
}

} // namespace

int RunEquityBench(int argc, char** argv)
{
    long long nTrials = 0;
    long long nStreet = EquityStreetRiver;
    long long nRepeat = 1;
    long long nSeed = -1;
    std::string strBoard;
    EquityRanges ranges;
    int nPlayers = 0;
    for (int i = 0; i < argc; ++i) {
        const bool bHasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--mc") == 0 && bHasValue) {
            if (!ReadIntArgument(argv[++i], 1, 2147483647, nTrials))
                return std::fprintf(stderr, "--mc needs a trial count from 1 to 2147483647\n"), 2;
        } else if (std::strcmp(argv[i], "--street") == 0 && bHasValue) {
            if (!ReadIntArgument(argv[++i], 0, 2, nStreet))
                return std::fprintf(stderr, "--street needs 0, 1 or 2\n"), 2;
        } else if (std::strcmp(argv[i], "--board") == 0 && bHasValue) {
            strBoard = argv[++i];
        } else if (std::strcmp(argv[i], "--seed") == 0 && bHasValue) {
            if (!ReadIntArgument(argv[++i], 0, 4294967295LL, nSeed))
                return std::fprintf(stderr, "--seed needs a number from 0 to 4294967295\n"), 2;
        } else if (std::strcmp(argv[i], "--repeat") == 0 && bHasValue) {
            if (!ReadIntArgument(argv[++i], 1, 1000000, nRepeat))
                return std::fprintf(stderr, "--repeat needs a count from 1 to 1000000\n"), 2;
        } else if (argv[i][0] == '-' && argv[i][1] == '-') {
            return std::fprintf(stderr, "unknown option %s\n", argv[i]), 2;
        } else {
            if (nPlayers == kMaxEquityPlayers)
                return std::fprintf(stderr, "at most %d ranges\n", kMaxEquityPlayers), 2;
            if (argv[i][0] == '\0')
                return std::fprintf(stderr, "range %d is empty\n", nPlayers + 1), 2;
            ranges[nPlayers++] = argv[i];
        }
    }
    if (nPlayers < 2)
        return std::fprintf(stderr, "give two to ten ranges\n"), 2;

    InitEquityEngine("random");
    if (nSeed >= 0)
        SetEngineRandomSeed(true, static_cast<uint32_t>(nSeed));

    double adEquity[kMaxEquityPlayers] = {};
    double adWin[kMaxEquityPlayers] = {};
    double adTie[kMaxEquityPlayers] = {};
    int nResult = 0;
    const auto tStart = std::chrono::steady_clock::now();
    for (long long r = 0; r < nRepeat; ++r)
        nResult = CalculateEquity(ranges, strBoard, static_cast<int>(nTrials), adEquity, adWin, adTie,
                                  nullptr, nullptr, static_cast<int>(nStreet), nullptr);
    const std::chrono::duration<double> tElapsed = std::chrono::steady_clock::now() - tStart;

    for (int i = 0; i < nPlayers; ++i)
        std::printf("player %d: equity %.4f win %.4f tie %.4f\n", i + 1, adEquity[i], adWin[i], adTie[i]);
    std::printf("result %d\n", nResult);
    std::printf("seconds %.6f\n", tElapsed.count() / static_cast<double>(nRepeat));
    ShutdownEquityEngine();
    return nResult == 0 ? 0 : 1;
}
