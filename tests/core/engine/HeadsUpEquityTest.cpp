#include "core/engine/EquityCalculation.h"
#include "core/engine/HeadsUpEquity.h"
#include "core/engine/HeadsUpPreflopEquity.h"
#include "core/engine/PreflopEquities.h"

#include "tests/core/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class HeadsUpEquityTest : public ::testing::Test
{
  protected:
    void SetUp() override { StartEngineForTests(); }
};

struct Results
{
    int nResult = 0;
    double adEquity[2] = {-1, -1};
    double adWin[2] = {-1, -1};
    double adTie[2] = {-1, -1};
};

Results RunHeadsUp(const std::string& strA, const std::string& strB, const std::string& strBoard,
                   const std::string& strDead, int nStreet,
                   HeadsUpCounting eCounting = HeadsUpCounting::Choose)
{
    EquityRanges ranges;
    ranges[0] = strA;
    ranges[1] = strB;
    Results r;
    r.nResult = RunEquityWorkers(ranges, strBoard, strDead, r.adEquity, r.adWin, r.adTie, nullptr, nullptr,
                                 nStreet, eCounting);
    return r;
}

void ExpectAddsUp(const Results& r)
{
    EXPECT_NEAR(r.adEquity[0] + r.adEquity[1], 100.0, 1e-9);
    EXPECT_NEAR(r.adWin[0] + r.adWin[1] + r.adTie[0], 100.0, 1e-9);
    EXPECT_EQ(r.adTie[0], r.adTie[1]);
}

} // namespace

TEST_F(HeadsUpEquityTest, MatchesDealingEveryPairOnEveryCompletion)
{
    struct Case
    {
        const char* pszA;
        const char* pszB;
        const char* pszBoard; // as handed to the routine
        const char* pszDead;
        int nStreet;
        const char* pszOracleBoard; // the board cards that count
    } const aCases[] = {
        {"AhKh", "7c7d", "Kd7h2s", "", 2, "Kd7h2s"},
        {"QQ+,AKs", "JJ-99,AQs-AJs,KQs", "9h8c2d", "", 2, "9h8c2d"},
        {"50:AA,KK,30:AKs", "QQ,JJ,AKo", "Td9d", "", 1, "Td9d"},
        {"AKs,QQ", "JJ,T9s", "Ah", "", 1, "Ah"},
        {"AhKh", "QsQd,JJ", "2c", "", 2, "2c"}, // 249,900 completions
        {"random", "22+", "AhKd7c2s", "", 2, "AhKd7c2s"},
        {"AA,KK", "AA,KK,QQ", "8c7c6c5c", "", 0, "8c7c6c"},
        {"22", "AA", "AhKd7c2s", "", 0, "AhKd7c"},
        {"A2s+,KQo", "TT+", "Jc4d3d", "Ac2d", 2, "Jc4d3d"},
        {"AhKh", "QQ", "Kd7h2s3c4d", "", 2, "Kd7h2s3c4d"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::string(c.pszA) + " vs " + c.pszB + " on " + c.pszBoard);
        const Results r = RunHeadsUp(c.pszA, c.pszB, c.pszBoard, c.pszDead, c.nStreet);
        const OracleResult oracle =
            EnumerateByHand({c.pszA, c.pszB}, c.pszOracleBoard, c.pszDead, 3 + c.nStreet);
        ASSERT_EQ(r.nResult, 0);
        for (int p = 0; p < 2; ++p) {
            EXPECT_NEAR(r.adEquity[p], oracle.adEquity[p], 1e-9);
            EXPECT_NEAR(r.adWin[p], oracle.adWin[p], 1e-9);
            EXPECT_NEAR(r.adTie[p], oracle.adTie[p], 1e-9);
        }
        ExpectAddsUp(r);
    }
}

TEST_F(HeadsUpEquityTest, KnownFlopResult)
{
    // AhKh against 7c7d on Kd7h2s: the kings need running cards or a backdoor flush.
    const Results r = RunHeadsUp("AhKh", "7c7d", "Kd7h2s", "", 2);
    EXPECT_NEAR(r.adEquity[0], 5.2525, 0.00005);
}

TEST_F(HeadsUpEquityTest, RangeAgainstItselfIsEven)
{
    const Results r = RunHeadsUp("QQ+,AKs,T9s", "QQ+,AKs,T9s", "9h8c2d", "", 2);
    ASSERT_EQ(r.nResult, 0);
    EXPECT_NEAR(r.adEquity[0], 50.0, 1e-9);
    EXPECT_NEAR(r.adWin[0], r.adWin[1], 1e-9);
    ExpectAddsUp(r);
}

TEST_F(HeadsUpEquityTest, NoDealablePairGivesMinusNine)
{
    // Every pair shares the ace of hearts.
    Results r = RunHeadsUp("AhKh,AhQh", "AhJh", "2c3d4s", "", 2);
    EXPECT_EQ(r.nResult, -9);
    // A board with more cards than the street deals.
    r = RunHeadsUp("AA", "KK", "2c3d4s5h6h7h", "", 2);
    EXPECT_EQ(r.nResult, -9);
    // Every combination of a range on a dead card.
    r = RunHeadsUp("AA", "KhKd", "2c3d4s", "Kh", 2);
    EXPECT_EQ(r.nResult, -9);
}

TEST_F(HeadsUpEquityTest, WeightsScaleOutWhenUniform)
{
    const Results full = RunHeadsUp("QQ+,AKs", "JJ-99,AQs-AJs,KQs", "9h8c2d", "", 2);
    const Results half = RunHeadsUp("50:QQ+,AKs", "JJ-99,AQs-AJs,KQs", "9h8c2d", "", 2);
    EXPECT_NEAR(full.adEquity[0], half.adEquity[0], 1e-9);
}

TEST_F(HeadsUpEquityTest, PreflopTablesSumOverRanges)
{
    struct Case
    {
        const char* pszA;
        const char* pszB;
        int nStreet;
        double dEquityA; // percent
        double dTolerance;
    } const aCases[] = {
        {"AcKs", "QhQd", 2, 42.8352, 0.01},
        {"AA", "AA", 2, 50.0, 1e-9},
        {"KK", "KK", 0, 50.0, 1e-9},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::string(c.pszA) + " vs " + c.pszB);
        EquityRanges ranges;
        ranges[0] = c.pszA;
        ranges[1] = c.pszB;
        Results r;
        ASSERT_EQ(
            CalculateHeadsUpPreflopEquity(ranges, r.adEquity, r.adWin, r.adTie, nullptr, nullptr, c.nStreet),
            0);
        EXPECT_NEAR(r.adEquity[0], c.dEquityA, c.dTolerance);
        ExpectAddsUp(r);
    }
}

TEST_F(HeadsUpEquityTest, PreflopSumAgreesWithTheTablesOwnPairs)
{
    // A range sum is the weighted mean of its pairs' entries: check it against a sum by hand over the
    // four AK suited hands against QQ's six pairs, all on the river tables.
    EquityRanges ranges;
    ranges[0] = "AKs";
    ranges[1] = "QQ";
    Results r;
    ASSERT_EQ(CalculateHeadsUpPreflopEquity(ranges, r.adEquity, r.adWin, r.adTie, nullptr, nullptr, 2), 0);
    double dSum = 0.0;
    int nPairs = 0;
    for (int s = 0; s < 4; ++s)
        for (int q1 = 0; q1 < 4; ++q1)
            for (int q2 = 0; q2 < q1; ++q2) {
                double dEquity, dWin, dTie;
                if (LookupPreflopEquity(0, s, 1, s, 2, q1, 2, q2, dEquity, dWin, dTie, 2)) {
                    dSum += dEquity;
                    ++nPairs;
                }
            }
    EXPECT_EQ(nPairs, 24);
    EXPECT_NEAR(r.adEquity[0], dSum / nPairs, 1e-9);
}

TEST_F(HeadsUpEquityTest, PreflopWeightsAndStreets)
{
    EquityRanges ranges;
    ranges[0] = "AKs,QQ";
    ranges[1] = "JJ,T9s";
    Results full, half, flop;
    CalculateHeadsUpPreflopEquity(ranges, full.adEquity, full.adWin, full.adTie, nullptr, nullptr, 2);
    CalculateHeadsUpPreflopEquity(ranges, flop.adEquity, flop.adWin, flop.adTie, nullptr, nullptr, 0);
    ranges[0] = "50:AKs,QQ";
    CalculateHeadsUpPreflopEquity(ranges, half.adEquity, half.adWin, half.adTie, nullptr, nullptr, 2);
    EXPECT_NEAR(full.adEquity[0], half.adEquity[0], 1e-9);
    EXPECT_GT(std::abs(full.adEquity[0] - flop.adEquity[0]), 1.0);

    // No pair can be dealt: every combination holds the ace of hearts.
    ranges[0] = "AhKh,AhQh";
    ranges[1] = "AhJh,AhTh";
    Results none;
    EXPECT_EQ(
        CalculateHeadsUpPreflopEquity(ranges, none.adEquity, none.adWin, none.adTie, nullptr, nullptr, 2),
        -9);
    EXPECT_EQ(none.adEquity[0] + none.adWin[0] + none.adTie[0] + none.adEquity[1], 0.0);
}

TEST_F(HeadsUpEquityTest, OnePartAndManyPartsAgree)
{
    SetEquityPartCount(1); // one part on the calling thread
    const Results one = RunHeadsUp("QQ+,AKs,A5s", "JJ-99,AQs-AJs,KQs,76s", "9h8c", "", 2);
    SetEquityPartCount(8); // eight parts, seven on threads of their own
    const Results many = RunHeadsUp("QQ+,AKs,A5s", "JJ-99,AQs-AJs,KQs,76s", "9h8c", "", 2);
    SetEquityPartCount(0);
    ASSERT_EQ(one.nResult, 0);
    ASSERT_EQ(many.nResult, 0);
    for (int p = 0; p < 2; ++p) {
        EXPECT_NEAR(one.adEquity[p], many.adEquity[p], 1e-9);
        EXPECT_NEAR(one.adTie[p], many.adTie[p], 1e-9);
    }
}

TEST_F(HeadsUpEquityTest, CountingEveryPairMatchesTheValueOrderToTheLastBit)
{
    struct Case
    {
        const char* pszA;
        const char* pszB;
        const char* pszBoard;
        const char* pszDead;
        int nStreet;
    } const aCases[] = {
        {"QQ+,AKs", "JJ-99,AQs-AJs,KQs", "9h8c2d", "", 2},
        {"QQ+,AKs", "random", "9h8c2d", "", 2},                     // the larger range second
        {"random", "AA,KK,QQ", "9h8c2d", "", 2},                    // the larger range first
        {"22+,AK,AQ", "22+,AK,AQ", "Td9d4s", "", 2},                // every combination in both ranges
        {"QQ+,AKs,T9s", "TT+,AQs+,KQs,T9s,98s", "9h8c2dKs", "", 2}, // turn, shared combinations
        {"AhKh", "QsQd,JJ,T9s", "Kd7h2s", "Qh", 2},                 // dead card
        {"A2s+,KQo", "TT+", "Jc4d3d", "Ac2d", 2},                   // dead cards on both ranges
        {"AA,KK", "AA,KK,QQ", "8c7c6c5c", "", 0},                   // flop only: the turn card ignored
        {"TT+,AJs+", "77-22,A5s-A2s", "8c7c6c", "", 1},             // dealt to the turn
        {"AhKh", "QQ", "Kd7h2s3c4d", "", 2},                        // river: one completion
        {"7c6c,7d6d,7h6h", "AsAc,8s8c,QQ", "9c8d5s", "", 2},        // straights and sets tie and split
        {"50:AA,KK,30:AKs", "QQ,JJ,AKo", "Td9d7h", "", 2},          // weights: counted in value order
        {"QQ+,AKs,A5s", "JJ-99,AQs-AJs,KQs,76s", "9h8c", "", 2},    // three cards to come
        {"AsKs,QQ", "JsTs,9s8s,AhQh", "2s3s4d", "", 2},             // flushes on the turn and river
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::string(c.pszA) + " vs " + c.pszB + " on " + c.pszBoard + "|" + c.pszDead);
        const Results byValue =
            RunHeadsUp(c.pszA, c.pszB, c.pszBoard, c.pszDead, c.nStreet, HeadsUpCounting::ValueOrder);
        const Results byPair =
            RunHeadsUp(c.pszA, c.pszB, c.pszBoard, c.pszDead, c.nStreet, HeadsUpCounting::EveryPair);
        ASSERT_EQ(byValue.nResult, 0);
        ASSERT_EQ(byPair.nResult, 0);
        for (int p = 0; p < 2; ++p) {
            EXPECT_EQ(byPair.adEquity[p], byValue.adEquity[p]);
            EXPECT_EQ(byPair.adWin[p], byValue.adWin[p]);
            EXPECT_EQ(byPair.adTie[p], byValue.adTie[p]);
        }
    }
}

TEST_F(HeadsUpEquityTest, CountingEveryPairOnManyPartsMatchesTheValueOrder)
{
    // Enough hands for eight parts, whose shares of the completions end within runs of shared turns.
    SetEquityPartCount(8);
    const Results byValue = RunHeadsUp("QQ+,AKs", "random", "9h8c2d", "", 2, HeadsUpCounting::ValueOrder);
    const Results byPair = RunHeadsUp("QQ+,AKs", "random", "9h8c2d", "", 2, HeadsUpCounting::EveryPair);
    SetEquityPartCount(0);
    ASSERT_EQ(byValue.nResult, 0);
    ASSERT_EQ(byPair.nResult, 0);
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(byPair.adEquity[p], byValue.adEquity[p]);
        EXPECT_EQ(byPair.adTie[p], byValue.adTie[p]);
    }
}

TEST_F(HeadsUpEquityTest, CountingEveryPairFindsNoDealablePair)
{
    // Every pair shares the ace of hearts; every combination of the second range on a dead card.
    EXPECT_EQ(RunHeadsUp("AhKh,AhQh", "AhJh", "2c3d4s", "", 2, HeadsUpCounting::EveryPair).nResult, -9);
    EXPECT_EQ(RunHeadsUp("AA", "KhKd", "2c3d4s", "Kh", 2, HeadsUpCounting::EveryPair).nResult, -9);
}
