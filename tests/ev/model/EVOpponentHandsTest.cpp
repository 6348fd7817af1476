// The weight of the other seats' deals that fit a set of cards, against every pair of their hands counted one
// by one, and the deals of their hands against the shares of those pairs.
#include "ev/model/EVOpponentHands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <vector>

namespace {

using SeatCombo = CEVOpponentHands::Combo;

std::uint64_t CardOfBit(int c)
{
    return std::uint64_t(1) << c;
}

// A range of about nCombos different hands of random weights.
std::vector<SeatCombo> RandomRange(std::mt19937& random, int nCombos)
{
    std::vector<SeatCombo> aCombos;
    std::map<std::pair<int, int>, bool> seen;
    for (int i = 0; i < nCombos; ++i) {
        const int a = int(random() % 52);
        const int b = int(random() % 52);
        if (a == b || seen[{std::min(a, b), std::max(a, b)}])
            continue;
        seen[{std::min(a, b), std::max(a, b)}] = true;
        aCombos.push_back({a, b, 0.1 + 0.9 * double(random() % 1000) / 1000.0});
    }
    return aCombos;
}

// Every hand of each seat free of the cards and of the hands before it, weights multiplied.
double CountDeals(const std::vector<std::vector<SeatCombo>>& aSeats, size_t i, std::uint64_t nCards)
{
    if (i == aSeats.size())
        return 1.0;
    double d = 0.0;
    for (const SeatCombo& o : aSeats[i])
        if (!(nCards & (CardOfBit(o.c1) | CardOfBit(o.c2))))
            d += o.dWeight * CountDeals(aSeats, i + 1, nCards | CardOfBit(o.c1) | CardOfBit(o.c2));
    return d;
}

TEST(CEVOpponentHandsTest, WeightCountsEveryDealOfOneOrTwoSeatsThatFitsTheCards)
{
    std::mt19937 random(17);
    for (int nSeats = 0; nSeats <= 2; ++nSeats)
        for (int nTrial = 0; nTrial < 40; ++nTrial) {
            std::vector<std::vector<SeatCombo>> aSeats;
            CEVOpponentHands others;
            for (int s = 0; s < nSeats; ++s) {
                // Small and large ranges, some sharing many cards.
                aSeats.push_back(RandomRange(random, nTrial % 2 ? 40 : 600));
                others.AddSeat(aSeats.back());
            }
            std::uint64_t nCards = 0;
            const int nCount = int(random() % 10);
            for (int i = 0; i < nCount; ++i)
                nCards |= CardOfBit(int(random() % 52));
            SCOPED_TRACE(::testing::Message() << nSeats << " seats, trial " << nTrial);
            EXPECT_TRUE(others.IsExact());
            const double dExpected = CountDeals(aSeats, 0, nCards);
            EXPECT_NEAR(others.Weight(nCards), dExpected, 1e-9 * std::max(1.0, dExpected));
        }
}

// Two seats holding a few hands that share cards: each pair of hands is dealt as often as its share of the
// weight of all pairs that share no card.
TEST(CEVOpponentHandsTest, DealsGiveEveryPairOfHandsItsShare)
{
    const std::vector<SeatCombo> aFirst = {{0, 1, 1.0}, {0, 2, 0.5}, {3, 4, 1.0}};
    const std::vector<SeatCombo> aSecond = {{1, 2, 1.0}, {3, 5, 0.25}, {6, 7, 1.0}};
    CEVOpponentHands others;
    others.AddSeat(aFirst);
    others.AddSeat(aSecond);
    std::map<std::uint64_t, double> expected;
    double dTotal = 0.0;
    for (const SeatCombo& a : aFirst)
        for (const SeatCombo& b : aSecond) {
            const std::uint64_t na = CardOfBit(a.c1) | CardOfBit(a.c2);
            const std::uint64_t nb = CardOfBit(b.c1) | CardOfBit(b.c2);
            if ((na & nb) || ((na | nb) & CardOfBit(9)))
                continue;
            expected[na | nb] += a.dWeight * b.dWeight;
            dTotal += a.dWeight * b.dWeight;
        }
    SplitMix64 random{99};
    std::map<std::uint64_t, double> dealt;
    const int nDeals = 200000;
    for (int n = 0; n < nDeals; ++n) {
        std::uint64_t nUsed = CardOfBit(9);
        ASSERT_TRUE(others.Deal(random, nUsed));
        dealt[nUsed & ~CardOfBit(9)] += 1.0;
    }
    for (const auto& [nHands, dCount] : dealt)
        EXPECT_TRUE(expected.count(nHands)) << "a deal that uses a card twice: " << nHands;
    for (const auto& [nHands, dWeight] : expected) {
        const double p = dWeight / dTotal;
        EXPECT_NEAR(dealt[nHands] / nDeals, p, 4 * std::sqrt(p * (1 - p) / nDeals));
    }
    // Nothing fits: the deal gives up.
    std::uint64_t nAll = ~std::uint64_t(0) >> 12;
    EXPECT_FALSE(others.Deal(random, nAll));
}

} // namespace
