#include "ev/model/ICMEquity.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <vector>

namespace {

// Every finishing order with its Malmuth-Harville probability: the next place goes to an unplaced player
// with chips in proportion to his chips; when no chips are left, the last unplaced player takes it (if
// he is alone), else nobody is paid for it. Returns player nPlayer's expected payout.
double BruteForce(const std::vector<double>& payouts, std::vector<double> stacks, int nPlayer)
{
    const int n = int(stacks.size());
    std::vector<int> placed(size_t(n), 0);
    double dValue = 0.0;
    auto walk = [&](auto&& self, int k, double dProbability) -> void {
        if (k >= int(payouts.size()) || k >= n)
            return;
        double dRemaining = 0.0;
        for (int i = 0; i < n; ++i)
            if (!placed[size_t(i)])
                dRemaining += stacks[size_t(i)];
        if (dRemaining <= 0.0) {
            int nLeft = 0;
            for (int i = 0; i < n; ++i)
                nLeft += placed[size_t(i)] ? 0 : 1;
            if (nLeft == 1 && !placed[size_t(nPlayer)])
                dValue += dProbability * payouts[size_t(k)];
            return;
        }
        for (int i = 0; i < n; ++i) {
            if (placed[size_t(i)] || stacks[size_t(i)] <= 0.0)
                continue;
            const double p = dProbability * stacks[size_t(i)] / dRemaining;
            if (i == nPlayer) {
                dValue += p * payouts[size_t(k)];
                continue;
            }
            placed[size_t(i)] = 1;
            self(self, k + 1, p);
            placed[size_t(i)] = 0;
        }
    };
    walk(walk, 0, 1.0);
    return dValue;
}

double Icm(std::vector<double> payouts, std::vector<double> stacks, int nPlayer)
{
    return CalculateICMEquity(payouts.data(), int(payouts.size()), stacks.data(), int(stacks.size()),
                              nPlayer);
}

} // namespace

TEST(ICMEquityTest, KnownValues)
{
    // Equal stacks share 50 + 30 equally.
    EXPECT_NEAR(Icm({50, 30}, {100, 100}, 0), 40.0, 1e-12);
    // 5000/3000/2000 for 50/30/20: about 38.39, 32.75, 28.86, together 100.
    const std::vector<double> stacks = {5000, 3000, 2000};
    EXPECT_NEAR(Icm({50, 30, 20}, stacks, 0), 38.39, 0.005);
    EXPECT_NEAR(Icm({50, 30, 20}, stacks, 1), 32.75, 0.005);
    EXPECT_NEAR(Icm({50, 30, 20}, stacks, 2), 28.86, 0.005);
    EXPECT_LT(Icm({50, 30, 20}, stacks, 0), 50.0); // below its chip share
    // Winner takes all: chip share times the payout.
    EXPECT_NEAR(Icm({100}, {30, 70}, 0), 30.0, 1e-12);
    // A player without chips gets nothing while others hold chips.
    EXPECT_EQ(Icm({60, 40}, {0, 50, 50}, 0), 0.0);
    // Busted heads-up: the other player wins, the busted one is the only one left for second place.
    EXPECT_NEAR(Icm({60, 40}, {0, 50}, 0), 40.0, 1e-12);
    // No chips at all: finite, nothing paid.
    EXPECT_EQ(Icm({60, 40}, {0, 0, 0}, 1), 0.0);
}

TEST(ICMEquityTest, AgreesWithEveryFinishingOrder)
{
    std::mt19937 rng(20261212);
    std::uniform_int_distribution<int> stackDist(0, 5000);
    std::uniform_int_distribution<int> zeroDist(0, 3);
    for (int nPlayers = 2; nPlayers <= 7; ++nPlayers) {
        for (int nPayouts = 1; nPayouts <= 7; ++nPayouts) {
            std::vector<double> stacks(static_cast<size_t>(nPlayers));
            for (double& s : stacks)
                s = zeroDist(rng) == 0 ? 0.0 : double(stackDist(rng));
            std::vector<double> payouts(static_cast<size_t>(nPayouts));
            for (int k = 0; k < nPayouts; ++k)
                payouts[size_t(k)] = 50.0 / (k + 1);
            double dSum = 0.0;
            int nWithChips = 0;
            for (int p = 0; p < nPlayers; ++p) {
                SCOPED_TRACE(testing::Message()
                             << nPlayers << " players, " << nPayouts << " payouts, player " << p);
                const std::vector<double> before = stacks;
                const double dIcm = Icm(payouts, stacks, p);
                EXPECT_NEAR(dIcm, BruteForce(payouts, stacks, p), 1e-9);
                EXPECT_EQ(stacks, before);
                dSum += dIcm;
                nWithChips += stacks[size_t(p)] > 0.0 ? 1 : 0;
            }
            // The places that players with chips can fill are paid out in full.
            if (nWithChips > 0) {
                const int nFilled = std::min(nWithChips, nPayouts);
                const double dPool = std::accumulate(payouts.begin(), payouts.begin() + nFilled, 0.0);
                const double dLastStanding =
                    nWithChips == nPlayers - 1 && nFilled < nPayouts ? payouts[size_t(nFilled)] : 0.0;
                EXPECT_NEAR(dSum, dPool + dLastStanding, 1e-9);
            }
        }
    }
}

TEST(ICMEquityTest, BadArgumentsGiveZero)
{
    double adStacks[2] = {10, 20};
    const double adPayouts[1] = {100};
    EXPECT_EQ(CalculateICMEquity(adPayouts, 0, adStacks, 2, 0), 0.0);
    EXPECT_EQ(CalculateICMEquity(adPayouts, 1, adStacks, 2, 2), 0.0);
    EXPECT_EQ(CalculateICMEquity(adPayouts, 1, adStacks, 2, -1), 0.0);
    EXPECT_EQ(CalculateICMEquity(nullptr, 1, adStacks, 2, 0), 0.0);
    EXPECT_EQ(CalculateICMPlaceEquity(adPayouts, 1, adStacks, 2, 30, 0, 1), 0.0);
}
