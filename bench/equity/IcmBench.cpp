// brantel-bench icm: times CalculateICMEquity for every seat of one table against the plain recursion
// over every finishing order (the reference it replaces).

#include "bench/equity/BenchCommands.h"

#include "ev/model/ICMEquity.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Every ordering of the players over the paid places, as the model is usually written down.
double PlainPlaceEquity(const double* adPayouts, int nPayouts, double* adStacks, int nPlayers,
                        double dRemaining, int nPlayer, int nPlace)
{
    // The chance of taking this place is the player's share of the chips still in play. With
    // stacks 1000 and 1250 and payouts 50 and 33.33, the first player gets 1000 / 2250 * 50 =
    // 22.22 for first place. The loop adds 1250 / 2250 * 33.33 = 18.52 for the other player
    // winning, 40.74 in all.
    double dValue = adStacks[nPlayer] / dRemaining * adPayouts[nPlace];
    if (nPlace + 1 >= nPayouts)
        return dValue;
    for (int i = 0; i < nPlayers; ++i) {
        const double s = adStacks[i];
        // A zero stack marks a player who already holds a better place in this ordering.
        if (i == nPlayer || s <= 0.0)
            continue;
        // The stack is taken out for the recursion and put back afterwards. Without the restore,
        // later orderings would miss this player and the caller's array would come back changed.
        adStacks[i] = 0.0;
        const double dSub =
            PlainPlaceEquity(adPayouts, nPayouts, adStacks, nPlayers, dRemaining - s, nPlayer, nPlace + 1);
        adStacks[i] = s;
        dValue += s * dSub / dRemaining;
    }
    return dValue;
}

template <class F> double SecondsFor(F f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int RunIcmBench(int argc, char** argv)
{
    int nPlayers = 10;
    int nPayouts = 10;
    for (int i = 0; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--players") == 0)
            nPlayers = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--payouts") == 0)
            nPayouts = std::atoi(argv[i + 1]);
        else
            return 2;
    }
    // The bounds keep the plain recursion affordable: ten players and ten payouts already mean 9!
    // = 362,880 deepest calls for each seat.
    if (nPlayers < 1 || nPlayers > 10 || nPayouts < 1 || nPayouts > 10)
        return 2;
    std::vector<double> stacks(static_cast<size_t>(nPlayers));
    std::vector<double> payouts(static_cast<size_t>(nPayouts));
    for (int i = 0; i < nPlayers; ++i)
        stacks[size_t(i)] = 1000.0 + 250.0 * i;
    // Falling payouts: 50, 33.33, 25 and so on, down to 9.09 for the tenth.
    for (int k = 0; k < nPayouts; ++k)
        payouts[size_t(k)] = 100.0 / (k + 2);

    // The recursion expects the chips in play from its caller, so they are summed once, outside
    // both timings.
    double dTotal = 0.0;
    for (double s : stacks)
        dTotal += s;
    std::vector<double> memo(stacks.size()), plain(stacks.size());
    const double dMemo = SecondsFor([&] {
        for (int p = 0; p < nPlayers; ++p)
            memo[size_t(p)] = CalculateICMEquity(payouts.data(), nPayouts, stacks.data(), nPlayers, p);
    });
    const double dPlain = SecondsFor([&] {
        for (int p = 0; p < nPlayers; ++p)
            plain[size_t(p)] =
                PlainPlaceEquity(payouts.data(), nPayouts, stacks.data(), nPlayers, dTotal, p, 0);
    });
    // The largest gap over all seats shows whether the two methods agree, apart from rounding.
    double dMaxDiff = 0.0;
    for (size_t p = 0; p < stacks.size(); ++p)
        dMaxDiff = std::max(dMaxDiff, std::abs(memo[p] - plain[p]));
    std::printf("icm: %d players, %d payouts, all seats: memoised %.6f s, every ordering %.6f s, "
                "largest difference %.3g\n",
                nPlayers, nPayouts, dMemo, dPlain, dMaxDiff);
    return 0;
}
