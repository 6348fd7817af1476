#include "core/engine/MonteCarloEquity.h"

#include "core/cards/Deck.h"
#include "core/engine/EquityCalculation.h"
#include "core/engine/HeadsUpPreflopEquity.h"
#include "core/engine/RandomGenerators.h"
#include "tests/core/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class MonteCarloEquityTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        StartEngineForTests();
        SetEngineRandomSeed(true, 4711);
    }
    void TearDown() override
    {
        SetEngineRandomSeed(false);
        EnableFastBitDeposit(true);
    }
};

// Both ways of dealing the board: by rank through the bit deposit where the processor has a fast one,
// and by redrawing (elsewhere both runs redraw).
constexpr bool kDealingModes[] = {true, false};

struct Sample
{
    int nResult = 0;
    double adEquity[kMaxEquityPlayers] = {};
    double adWin[kMaxEquityPlayers] = {};
    double adTie[kMaxEquityPlayers] = {};
};

Sample Sampled(const std::vector<std::string>& players, const std::string& strBoard,
               const std::string& strDead, int nTrials, int nStreet = 2, const int* pFolded = nullptr,
               EquityProgressCallback pCallback = nullptr, void* pContext = nullptr)
{
    EquityRanges ranges;
    for (size_t i = 0; i < players.size(); ++i)
        ranges[i] = players[i];
    Sample sample;
    sample.nResult = MonteCarloMultiwayEquity(static_cast<int>(players.size()), ranges, strBoard, strDead,
                                              nTrials, sample.adEquity, sample.adWin, sample.adTie, pContext,
                                              pCallback, nStreet, pFolded);
    return sample;
}

} // namespace

TEST_F(MonteCarloEquityTest, FixedSeedLandsNearTheExactValue)
{
    struct Case
    {
        std::vector<std::string> players;
        const char* pszBoard;
        int nStreet;
        int nBoardTarget;
    } const aCases[] = {
        {{"AA", "KK"}, "", 2, 5},
        {{"QQ+,AKs", "JJ-99,AQs-AJs,KQs"}, "9h8c2d", 2, 5},
        {{"AhKh", "7c7d", "QsJs"}, "Kd7h2s", 2, 5},
        {{"AKs,TT", "99,87s", "QJo"}, "Kd7h", 0, 3},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.players[0] + " / " + c.players[1] + " on " + c.pszBoard);
        OracleResult exact;
        if (std::string(c.pszBoard).empty()) {
            // Before the flop the exact values come from the river tables (each entry within 0.005).
            EquityRanges ranges;
            ranges[0] = c.players[0];
            ranges[1] = c.players[1];
            ASSERT_EQ(CalculateHeadsUpPreflopEquity(ranges, exact.adEquity, exact.adWin, exact.adTie, nullptr,
                                                    nullptr, 2),
                      0);
        } else {
            exact = EnumerateByHand(c.players, c.pszBoard, "", c.nBoardTarget);
        }
        for (bool bFastDeposit : kDealingModes) {
            SCOPED_TRACE(bFastDeposit ? "dealt by rank" : "redrawn");
            EnableFastBitDeposit(bFastDeposit);
            SetEngineRandomSeed(true, 4711);
            const Sample sample = Sampled(c.players, c.pszBoard, "", 3000000, c.nStreet);
            ASSERT_EQ(sample.nResult, 0);
            for (size_t p = 0; p < c.players.size(); ++p)
                EXPECT_NEAR(sample.adEquity[p], exact.adEquity[p], 0.1) << "player " << p + 1;
        }
    }
}

TEST_F(MonteCarloEquityTest, ImpossibleOrEmptyInputAnswersMinusNine)
{
    // Every deal shares the ace of hearts: nothing is accepted in 100,000 trials.
    EXPECT_EQ(Sampled({"AhKh,AhQh", "AhJh"}, "", "", 1000000).nResult, -9);
    // No player, and a player without combinations.
    EXPECT_EQ(Sampled({}, "", "", 1000).nResult, -9);
    EXPECT_EQ(Sampled({"AA", "nonsense"}, "", "", 1000).nResult, -9);
    // Only weightless combinations.
    EXPECT_EQ(Sampled({"0:AA", "KK"}, "", "", 1000).nResult, -9);
    // Ten players with 31 dead cards leave too few cards for the board.
    EXPECT_EQ(Sampled({"random", "random", "random", "random", "random", "random", "random", "random",
                       "random", "random"},
                      "", "2h3h4h5h6h7h8h9hThJhQhKhAh2d3d4d5d6d7d8d9dTdJdQdKdAd2c3c4c5c6c", 1000)
                  .nResult,
              -9);
}

TEST_F(MonteCarloEquityTest, FoldedPlayerKeepsItsCardsButNeverWins)
{
    const int abFolded[kMaxEquityPlayers] = {0, 1, 0};
    const Sample sample = Sampled({"QQ", "AA", "KK"}, "", "", 200000, 2, abFolded);
    ASSERT_EQ(sample.nResult, 0);
    EXPECT_EQ(sample.adEquity[1], 0.0);
    EXPECT_EQ(sample.adWin[1], 0.0);
    EXPECT_NEAR(sample.adEquity[0] + sample.adEquity[2], 100.0, 1e-9);
    // QQ against KK alone is about 18 %; the folded aces do not change the winner of any deal.
    EXPECT_NEAR(sample.adEquity[0], 18.0, 1.0);
}

TEST_F(MonteCarloEquityTest, ComboListsGiveWinAndTieShare)
{
    // AhKd against AsKc (river: 2.17 % win each, 47.83 % tie share) and a two-player list layout.
    std::vector<CardMask> masks(2 * 1326);
    std::vector<double> weights(2 * 1326, 100.0);
    int nCard;
    auto maskOf = [&](const char* pszA, const char* pszB) {
        CardMask mask;
        TextToCard(pszA, nCard);
        mask |= CardMaskOf(nCard);
        TextToCard(pszB, nCard);
        mask |= CardMaskOf(nCard);
        return mask;
    };
    masks[0] = maskOf("Ah", "Kd");
    masks[1326] = maskOf("As", "Kc");
    const int anCounts[2] = {1, 1};
    double adWin[2], adTieShare[2];
    ASSERT_EQ(MonteCarloComboEquity(masks.data(), weights.data(), anCounts, 2, CardMask{}, 0, CardMask{},
                                    2000000, adWin, adTieShare, 2),
              0);
    EXPECT_NEAR(adWin[0], 2.17, 0.1);
    EXPECT_NEAR(adTieShare[0], 47.83, 0.1);
    EXPECT_NEAR(adWin[0] + adWin[1] + adTieShare[0] + adTieShare[1], 100.0, 1e-9);
}

TEST_F(MonteCarloEquityTest, FixedSeedRepeatsExactly)
{
    const Sample first = Sampled({"QQ+,AKs", "22+", "random"}, "", "", 100000);
    SetEngineRandomSeed(true, 4711);
    const Sample second = Sampled({"QQ+,AKs", "22+", "random"}, "", "", 100000);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(first.adEquity[p], second.adEquity[p]);
}

TEST_F(MonteCarloEquityTest, EveryPartCountRepeatsWithItsSeedAndLandsWithinFourStandardErrors)
{
    // Narrow ranges: every trial is an accepted deal, so the standard error of an equity e (a share of
    // each deal between 0 and 1) is at most sqrt(e (1 - e) / trials).
    struct Case
    {
        std::vector<std::string> players;
        const char* pszBoard;
    } const aCases[] = {
        {{"QQ+,AKs", "JJ-99,AQs-AJs,KQs"}, "9h8c2d"},
        {{"AhKh", "7c7d", "QsJs"}, "Kd7h"},
    };
    constexpr int kTrials = 1000000;
    for (const Case& c : aCases) {
        const OracleResult exact = EnumerateByHand(c.players, c.pszBoard, "", 5);
        for (const int nParts : {1, 3, 7}) {
            SCOPED_TRACE(c.players[0] + " on " + c.pszBoard + ", parts " + std::to_string(nParts));
            SetEquityPartCount(nParts);
            SetEngineRandomSeed(true, 4711);
            const Sample first = Sampled(c.players, c.pszBoard, "", kTrials);
            SetEngineRandomSeed(true, 4711);
            const Sample second = Sampled(c.players, c.pszBoard, "", kTrials);
            SetEquityPartCount(0);
            ASSERT_EQ(first.nResult, 0);
            for (size_t p = 0; p < c.players.size(); ++p) {
                EXPECT_EQ(first.adEquity[p], second.adEquity[p]);
                EXPECT_EQ(first.adTie[p], second.adTie[p]);
                const double e = exact.adEquity[p] / 100.0;
                const double dStandardError = 100.0 * std::sqrt(e * (1.0 - e) / kTrials);
                EXPECT_NEAR(first.adEquity[p], exact.adEquity[p], 4.0 * dStandardError) << "player " << p + 1;
            }
        }
    }
}

TEST_F(MonteCarloEquityTest, CardDisjointDealsAreDrawnInProportionToTheirWeights)
{
    // On a complete board every set of hands has one outcome, so the exact values are the weighted
    // averages over the card-disjoint sets of hands: any other chance of drawing a set (sets refused or
    // favoured because their hands overlap other players' ranges, weights applied twice or not at all)
    // moves them. Two million deals give a standard error near 0.035 points.
    struct Case
    {
        std::vector<std::string> players;
        const char* pszBoard;
    } const aCases[] = {
        // 100, 93 and 101 combinations that share most cards: the first two players are drawn together,
        // the third separately, and its collisions with them are refused.
        {{"88+,ATs+,KQs,ATo+", "99+,AJs+,KQs,KJs,AJo+,KQo", "TT+,A9s+,KTs+,AQo+,KJo+"}, "2c7d9hJs3c"},
        // Weighted ranges drawn as one group.
        {{"50:AA,KK,25:AKs", "AA,KK,QQ,AK", "75:QQ+,100:AQs+"}, "2c7d9hJs3c"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.players[0] + " / " + c.players[1] + " / " + c.players[2]);
        const OracleResult exact = EnumerateByHand(c.players, c.pszBoard, "", 5);
        const Sample sample = Sampled(c.players, c.pszBoard, "", 2000000);
        ASSERT_EQ(sample.nResult, 0);
        for (size_t p = 0; p < c.players.size(); ++p) {
            EXPECT_NEAR(sample.adEquity[p], exact.adEquity[p], 0.12) << "player " << p + 1;
            EXPECT_NEAR(sample.adWin[p], exact.adWin[p], 0.12) << "player " << p + 1;
            EXPECT_NEAR(sample.adTie[p], exact.adTie[p], 0.12) << "player " << p + 1;
        }
    }
}

namespace {

// Progress calls end rounds of trials in the middle of the sampler's pieces.
int CountProgress(void* pContext, int nFlag, double, double*)
{
    if (nFlag == 0)
        ++*static_cast<int*>(pContext);
    return 1;
}

} // namespace

TEST_F(MonteCarloEquityTest, ASeedGivesTheSameFiguresForEveryPartCount)
{
    struct Case
    {
        std::vector<std::string> players;
        const char* pszBoard;
        int nTrials;
        bool bProgress;
    } const aCases[] = {
        {{"QQ+,AKs", "JJ-99,AQs-AJs,KQs"}, "9h8c2d", 300000, false},
        // Wide ranges drawn in separate groups: rejected trials.
        {{"QQ+,AKs", "22+", "random"}, "", 250000, true},
        {{"AhKh", "7c7d", "QsJs"}, "Kd7h", 50001, true},
    };
    for (const bool bHardwareDeposit : kDealingModes) {
        EnableFastBitDeposit(bHardwareDeposit);
        for (const Case& c : aCases) {
            std::vector<Sample> samples;
            for (const int nParts : {1, 2, 3, 7, 8}) {
                SCOPED_TRACE(c.players[0] + " on " + c.pszBoard + ", parts " + std::to_string(nParts) +
                             (bHardwareDeposit ? ", bit deposit" : ", redrawing"));
                SetEquityPartCount(nParts);
                SetEngineRandomSeed(true, 4711);
                int nProgress = 0;
                const Sample sample = Sampled(c.players, c.pszBoard, "", c.nTrials, 2, nullptr,
                                              c.bProgress ? CountProgress : nullptr, &nProgress);
                SetEquityPartCount(0);
                ASSERT_EQ(sample.nResult, 0);
                EXPECT_EQ(nProgress > 0, c.bProgress);
                if (!samples.empty())
                    for (size_t p = 0; p < c.players.size(); ++p) {
                        EXPECT_EQ(samples[0].adEquity[p], sample.adEquity[p]) << "player " << p + 1;
                        EXPECT_EQ(samples[0].adWin[p], sample.adWin[p]) << "player " << p + 1;
                        EXPECT_EQ(samples[0].adTie[p], sample.adTie[p]) << "player " << p + 1;
                    }
                samples.push_back(sample);
            }
        }
    }
}
