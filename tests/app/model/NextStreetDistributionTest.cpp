#include "app/model/NextStreetDistribution.h"

#include "core/cards/Deck.h"
#include "core/cards/HandEvaluator.h"
#include "core/engine/RandomGenerators.h"
#include "core/engine/RangeCombos.h"
#include "tests/core/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

class NextStreetDistributionTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        StartEngineForTests();
        SetEngineRandomSeed(true, 7);
    }
    void TearDown() override { SetEngineRandomSeed(false); }
};

// Records what the run shows and stops it at a chosen step.
class CRecordingProgress : public INextStreetProgress
{
  public:
    bool Step(int, int nRange, int) override
    {
        m_nRange = nRange;
        return ++m_nSteps != m_nStopAt;
    }
    void Publish(const EquityHistogram&, int) override { ++m_nPublished; }

    int m_nStopAt = -1;
    int m_nSteps = 0;
    int m_nRange = 0;
    int m_nPublished = 0;
};

EquityHistogram Uncumulate(const EquityHistogram& cumulative)
{
    EquityHistogram histogram{};
    for (size_t k = 0; k < histogram.size(); ++k)
        histogram[k] = cumulative[k] - (k > 0 ? cumulative[k - 1] : 0);
    return histogram;
}

int Bucket(double dEquity)
{
    return static_cast<int>(dEquity + 0.5);
}

// Player 1's exact equity on a complete board of five cards (hole cards and board as text).
double ShowdownEquity(const std::string& strHero, const std::string& strVillain,
                      const std::vector<int>& board)
{
    const auto value = [&](const std::string& strHole) {
        std::vector<int> cards = CardsOf(strHole);
        cards.insert(cards.end(), board.begin(), board.end());
        return EvaluateCardList(cards.data(), static_cast<int>(cards.size()));
    };
    const HandValue nHero = value(strHero), nVillain = value(strVillain);
    return nHero > nVillain ? 100.0 : nHero == nVillain ? 50.0 : 0.0;
}

std::vector<int> RiverCards(const std::string& strKnown)
{
    const std::vector<int> known = CardsOf(strKnown);
    std::vector<int> rivers;
    for (int c = 0; c < 52; ++c)
        if (std::find(known.begin(), known.end(), c) == known.end())
            rivers.push_back(c);
    return rivers;
}

TEST_F(NextStreetDistributionTest, SingleCombinationsOnATurnCountEveryRiverExactly)
{
    struct Case
    {
        const char* pszHero;
        const char* pszVillain;
        const char* pszTurn;
    } const cases[] = {
        {"AhKh", "QsQd", "Qh8h2d7c"}, // flush draw against a set
        {"AdKc", "AsKd", "Qh8h2c7c"}, // the same ranks: mostly split pots
        {"7s6s", "AcAd", "5s4d2h9c"}, // straight draws against an overpair
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszTurn);
        NextStreetInput input;
        input.ranges = {c.pszHero, c.pszVillain};
        input.strBoard = c.pszTurn;
        input.nQuality = 5;
        const NextStreetResult result = CalculateNextStreetDistribution(input, nullptr);
        ASSERT_TRUE(result.bCompleted);
        EXPECT_TRUE(result.bSteps);

        EquityHistogram expected{};
        const std::vector<int> turn = CardsOf(c.pszTurn);
        const std::vector<int> rivers = RiverCards(std::string(c.pszTurn) + c.pszHero + c.pszVillain);
        for (int nRiver : rivers) {
            std::vector<int> board = turn;
            board.push_back(nRiver);
            ++expected[static_cast<size_t>(Bucket(ShowdownEquity(c.pszHero, c.pszVillain, board)))];
        }
        EXPECT_EQ(Uncumulate(result.cumulative), expected);
        EXPECT_EQ(result.nTotal, static_cast<int>(rivers.size()));
        EXPECT_EQ(result.cumulative[100], result.nTotal);
    }
}

TEST_F(NextStreetDistributionTest, WiderRangesAtBestQualityFollowTheExactRiverEquities)
{
    const std::string strHero = "AA, KQs, 50:87s", strVillain = "QQ+, AKo, 55";
    const std::string strTurn = "Qh8h2d7c";
    NextStreetInput input;
    input.ranges = {strHero, strVillain};
    input.strBoard = strTurn;
    input.nQuality = 0;
    const NextStreetResult result = CalculateNextStreetDistribution(input, nullptr);
    ASSERT_TRUE(result.bCompleted);

    std::vector<int> exact;
    for (int nRiver : RiverCards(strTurn))
        exact.push_back(
            Bucket(EnumerateByHand({strHero, strVillain}, strTurn + CardToText(nRiver), "", 5).adEquity[0]));
    std::sort(exact.begin(), exact.end());
    std::vector<int> sampled;
    const EquityHistogram histogram = Uncumulate(result.cumulative);
    for (int k = 0; k <= 100; ++k)
        sampled.insert(sampled.end(), static_cast<size_t>(histogram[static_cast<size_t>(k)]), k);
    ASSERT_EQ(sampled.size(), exact.size());
    // 20,000 trials per river: a standard error of at most 0.36 percentage points, so matching the
    // sorted lists moves no river more than two buckets.
    for (size_t i = 0; i < exact.size(); ++i)
        EXPECT_LE(std::abs(sampled[i] - exact[i]), 2) << i;
}

// Frequencies of the buckets of a run, against exact probabilities, within four standard errors.
void ExpectFrequencies(const NextStreetResult& result, const std::map<int, double>& probabilities)
{
    const EquityHistogram histogram = Uncumulate(result.cumulative);
    const double n = result.nTotal;
    for (const auto& [nBucket, p] : probabilities) {
        const double dTolerance = 4.0 * std::sqrt(p * (1.0 - p) / n);
        EXPECT_NEAR(histogram[static_cast<size_t>(nBucket)] / n, p, dTolerance) << "bucket " << nBucket;
    }
}

// Exact bucket probabilities of one combination pair after another (each pair equally likely) and then
// each river left (equally likely), among the rivers whose bucket is at least 1.
std::map<int, double> RiverBucketProbabilities(const std::vector<std::pair<std::string, std::string>>& pairs,
                                               const std::string& strTurn)
{
    std::map<int, double> probabilities;
    double dCounted = 0.0;
    for (const auto& [strHero, strVillain] : pairs) {
        const std::vector<int> rivers = RiverCards(strTurn + strHero + strVillain);
        for (int nRiver : rivers) {
            std::vector<int> board = CardsOf(strTurn);
            board.push_back(nRiver);
            const int nBucket = Bucket(ShowdownEquity(strHero, strVillain, board));
            if (nBucket >= 1) {
                probabilities[nBucket] += 1.0 / static_cast<double>(rivers.size());
                dCounted += 1.0 / static_cast<double>(rivers.size());
            }
        }
    }
    for (auto& entry : probabilities)
        entry.second /= dCounted;
    return probabilities;
}

TEST_F(NextStreetDistributionTest, HandVsHandMatchesTheDistributionOfPairsAndRivers)
{
    const std::string strTurn = "Th7h2d3c";
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const char* pszHero : {"AhKh", "QcQd"})
        for (const char* pszVillain : {"JsJc", "9h8h", "AsKc"})
            pairs.emplace_back(pszHero, pszVillain);
    const std::map<int, double> probabilities = RiverBucketProbabilities(pairs, strTurn);

    NextStreetInput input;
    input.ranges = {"AhKh, QcQd", "JsJc, 9h8h, AsKc"};
    input.strBoard = strTurn;
    input.method = NextStreetMethod::HandVsHand;
    input.nSeed = 11;
    const NextStreetResult result = CalculateNextStreetDistribution(input, nullptr);
    ASSERT_TRUE(result.bCompleted);
    EXPECT_EQ(result.nTotal, 10000);
    EXPECT_EQ(result.cumulative[100], 10000);
    ExpectFrequencies(result, probabilities);
}

TEST_F(NextStreetDistributionTest, HandVsRangeMatchesTheDistributionOfHeroCombinationsAndRivers)
{
    // The villain range is one combination, so every sampled river equity is exact; the hero's JsJc
    // meets the villain's Js and is never picked.
    const std::string strVillain = "JsTs", strTurn = "Th7h2d3c";
    const std::map<int, double> probabilities =
        RiverBucketProbabilities({{"AhKh", strVillain}, {"QcQd", strVillain}, {"7s6s", strVillain}}, strTurn);

    NextStreetInput input;
    input.ranges = {"AhKh, QcQd, 7s6s, JsJc", strVillain};
    input.strBoard = strTurn;
    input.method = NextStreetMethod::HandVsRange;
    input.nSeed = 5;
    const NextStreetResult result = CalculateNextStreetDistribution(input, nullptr);
    ASSERT_TRUE(result.bCompleted);
    EXPECT_EQ(result.nTotal, 20000);
    EXPECT_EQ(result.cumulative[100], 20000);
    ExpectFrequencies(result, probabilities);
}

TEST_F(NextStreetDistributionTest, ShortcutsAndNoResultCases)
{
    struct Case
    {
        std::vector<std::string> ranges;
        const char* pszBoard;
        NextStreetMethod method;
        bool bCompleted;
        bool bNoResult;
        int nTotal;
        int nStepBucket; // bucket holding everything, -1 = none
    } const cases[] = {
        // Every range full: one step at 100 / N, without simulating.
        {{"random", "random", "random"}, "", NextStreetMethod::RangeVsRange, true, false, 100, 33},
        {{"**", "random"}, "Qh8h2d", NextStreetMethod::RangeVsRange, true, false, 100, 50},
        // Two single combinations sharing a card.
        {{"AhKh", "AhQd"}, "", NextStreetMethod::RangeVsRange, false, true, 0, -1},
        {{"AhKh", "AhQd"}, "", NextStreetMethod::HandVsHand, false, true, 0, -1},
        // A board of two cards computes nothing and is done.
        {{"AA", "KK"}, "2c3d", NextStreetMethod::RangeVsRange, true, false, 0, -1},
        // Every hero combination is blocked by the board: the picks are refused.
        {{"AhKh", "QQ"}, "Ah7c2d", NextStreetMethod::HandVsRange, false, true, 0, -1},
        // A hand that never wins on a river: no counted result after 99 samples.
        {{"3c2c", "AsAd"}, "AhAc7d7s", NextStreetMethod::HandVsRange, false, true, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ranges[0] + " vs " + c.ranges[1] + " on " + c.pszBoard);
        NextStreetInput input;
        input.ranges = c.ranges;
        input.strBoard = c.pszBoard;
        input.method = c.method;
        const NextStreetResult result = CalculateNextStreetDistribution(input, nullptr);
        EXPECT_EQ(result.bCompleted, c.bCompleted);
        EXPECT_EQ(result.bNoResult, c.bNoResult);
        if (c.bCompleted) {
            EXPECT_EQ(result.nTotal, c.nTotal);
        }
        if (c.nStepBucket >= 0) {
            EXPECT_EQ(Uncumulate(result.cumulative)[static_cast<size_t>(c.nStepBucket)], 100);
            EXPECT_EQ(result.cumulative[100], 100);
        }
    }
}

TEST_F(NextStreetDistributionTest, StopKeepsTheStartTotalAndMarksNothing)
{
    CRecordingProgress progress;
    progress.m_nStopAt = 3;
    NextStreetInput input;
    input.ranges = {"AA, KK", "QQ, AKs"};
    input.strBoard = "Qh8h2d";
    input.nQuality = 5;
    const NextStreetResult result = CalculateNextStreetDistribution(input, &progress);
    EXPECT_FALSE(result.bCompleted);
    EXPECT_EQ(progress.m_nSteps, 3);
    EXPECT_EQ(result.nTotal, 49); // the turn cards left by the flop: the start value
    EXPECT_LE(result.cumulative[100], 2);
}

TEST_F(NextStreetDistributionTest, SampledFlopsRiseToTheirCount)
{
    CRecordingProgress progress;
    NextStreetInput input;
    input.ranges = {"AA, KK, AKs", "QQ-99, AQs"};
    input.nQuality = 5; // 100 sampled flops
    const NextStreetResult result = CalculateNextStreetDistribution(input, &progress);
    ASSERT_TRUE(result.bCompleted);
    EXPECT_FALSE(result.bSteps);
    EXPECT_EQ(progress.m_nRange, 100);
    EXPECT_GT(result.nTotal, 90); // flops on which player 1's equity rounds to 0 are not counted
    EXPECT_EQ(result.cumulative[100], result.nTotal);
    EXPECT_GE(progress.m_nPublished, 10);
}

} // namespace
