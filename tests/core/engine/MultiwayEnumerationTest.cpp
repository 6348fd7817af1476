#include "core/engine/MultiwayEquity.h"

#include "core/engine/EquityCalculation.h"
#include "tests/core/engine/EngineTestSupport.h"
#include "tests/core/engine/EquityTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

EquityOutcome Enumerate(const std::vector<std::string>& players, const std::string& strBoard,
                        const std::string& strDead, int nStreet,
                        ProgressRecorder* pProgressRecorder = nullptr)
{
    EquityOutcome result;
    result.nCode = EnumerateMultiwayEquity(
        static_cast<int>(players.size()), RangesOf(players), strBoard, strDead, result.adEquity, result.adWin,
        result.adTie, pProgressRecorder, pProgressRecorder ? ProgressRecorder::Callback : nullptr, nStreet);
    return result;
}

EquityOutcome Calculate(const std::vector<std::string>& players, const std::string& strBoardAndDead,
                        int nStreet)
{
    EquityOutcome result;
    result.nCode = CalculateEquity(RangesOf(players), strBoardAndDead, 0, result.adEquity, result.adWin,
                                   result.adTie, nullptr, nullptr, nStreet, nullptr);
    return result;
}

class MultiwayEnumerationTest : public ::testing::Test
{
  protected:
    void SetUp() override { StartEngineForTests(); }
};

TEST_F(MultiwayEnumerationTest, AgreesWithDealingEveryHandOneByOne)
{
    struct Case
    {
        std::vector<std::string> players;
        const char* pszBoard;
        const char* pszDead;
        int nStreet;
        int nBoardTarget;           // board cards the street reaches
        const char* pszOracleBoard; // the board cards the street keeps
    };
    const Case aCases[] = {
        {{"AhKh", "QQ", "JTs"}, "Qh7h2c", "", 2, 5, "Qh7h2c"},
        {{"AhKh", "50:QQ,KK", "JTs,98s", "7c7d"}, "Qh7h2c", "", 2, 5, "Qh7h2c"},
        // A large range, first or last: the innermost loop sums it through its value index.
        {{"22+,A2s+,50:KQ", "AhKh", "QQ"}, "Qh7h2c", "", 2, 5, "Qh7h2c"},
        {{"AhKh", "JJ", "22+,A2s+,50:KQ"}, "Qh7h2c", "", 2, 5, "Qh7h2c"},
        // The turn and river of the text are cut away on the flop street, the river on the turn street.
        {{"AK", "QQ", "JTs"}, "Kd9c5s4h2d", "", 0, 3, "Kd9c5s"},
        {{"AK", "QQ", "JTs"}, "Kd9c5s4h2d", "", 1, 4, "Kd9c5s4h"},
        // Dead cards only: the whole flop is dealt.
        {{"AhKd", "QsQc", "Jh9h"}, "", "2c3c4c5c6c7c", 0, 3, ""},
        {{"AA", "KhQh"}, "", "Ks", 1, 4, ""},
        // Ranges alike in every suit: boards that a renaming of the suits maps onto each other are valued
        // once; a dead card or a board card keeps only the renamings that leave it in place.
        {{"AA,KK", "QQ", "JTs,50:98s"}, "", "", 0, 3, ""},
        {{"AA,KK", "QQ", "JTs,50:98s"}, "", "2c", 0, 3, ""},
        {{"AA,KK", "QQ,JJ", "AKs"}, "Ah7h2h", "", 1, 4, "Ah7h2h"},
        // A single combination's cards never come on the board; the suits of the others stay alike.
        {{"AhKh", "QQ", "JJ"}, "", "", 0, 3, ""},
        // A complete board: one board, the showdown of the ranges.
        {{"AA,KK", "QQ,JJ", "AKs,T9s"}, "Ah9s5d3c2h", "", 2, 5, "Ah9s5d3c2h"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.players[1] + " on " + c.pszBoard + " street " + std::to_string(c.nStreet));
        const EquityOutcome result = Enumerate(c.players, c.pszBoard, c.pszDead, c.nStreet);
        const OracleResult oracle = EnumerateByHand(c.players, c.pszOracleBoard, c.pszDead, c.nBoardTarget);
        ASSERT_EQ(result.nCode, 0);
        double dSum = 0.0;
        for (size_t p = 0; p < c.players.size(); ++p) {
            EXPECT_NEAR(result.adEquity[p], oracle.adEquity[p], 1e-9) << p;
            EXPECT_NEAR(result.adWin[p], oracle.adWin[p], 1e-9) << p;
            EXPECT_NEAR(result.adTie[p], oracle.adTie[p], 1e-9) << p;
            EXPECT_LE(result.adWin[p], result.adEquity[p] + 1e-9);
            EXPECT_LE(result.adEquity[p], result.adWin[p] + result.adTie[p] + 1e-9);
            dSum += result.adEquity[p];
        }
        EXPECT_NEAR(dSum, 100.0, 1e-9);
    }
}

TEST_F(MultiwayEnumerationTest, ThreeEqualHandsSplitEveryPot)
{
    // Broadway on the board: every hand plays it.
    const EquityOutcome result = Enumerate({"2c3c", "2d3d", "2h4s"}, "AsKdQhJcTd", "", 2);
    ASSERT_EQ(result.nCode, 0);
    for (int p = 0; p < 3; ++p) {
        EXPECT_NEAR(result.adEquity[p], 100.0 / 3, 1e-9);
        EXPECT_EQ(result.adWin[p], 0.0);
        EXPECT_NEAR(result.adTie[p], 100.0, 1e-9);
    }
}

TEST_F(MultiwayEnumerationTest, WeightsEnterEveryDealForEveryPlayerCount)
{
    // The first n - 1 players hold fixed small pairs; the last one holds AA and JJ, the set of jacks at half
    // weight. Scaling all weights of a range leaves the result alone; a change of one weight ratio moves it.
    const std::vector<std::string> aPairs = {"2c2d", "3c3d", "4c4d", "5c5d", "6c6d",
                                             "7c7d", "8c8d", "9c9d", "TcTd"};
    for (int n = 2; n <= kMaxEquityPlayers; ++n) {
        SCOPED_TRACE(n);
        std::vector<std::string> players(aPairs.begin(), aPairs.begin() + (n - 1));
        players.push_back("AA,50:JJ");
        const EquityOutcome half = Enumerate(players, "Js8h4h", "", 2);
        players.back() = "40:AA,20:JJ";
        const EquityOutcome scaled = Enumerate(players, "Js8h4h", "", 2);
        players.back() = "AA,JJ";
        const EquityOutcome full = Enumerate(players, "Js8h4h", "", 2);
        const OracleResult oracle = EnumerateByHand(players, "Js8h4h", "", 5);
        ASSERT_EQ(half.nCode, 0);
        for (int p = 0; p < n; ++p) {
            EXPECT_NEAR(half.adEquity[p], scaled.adEquity[p], 1e-9) << p;
            EXPECT_NEAR(full.adEquity[p], oracle.adEquity[p], 1e-9) << p;
        }
        // The set of jacks wins more often than the aces: halving it lowers the last player.
        EXPECT_LT(half.adEquity[n - 1], full.adEquity[n - 1]);
    }
}

TEST_F(MultiwayEnumerationTest, NoPossibleDealAnswersMinusNine)
{
    struct Case
    {
        std::vector<std::string> players;
        const char* pszBoard;
        const char* pszDead;
        int nStreet;
    };
    const Case aCases[] = {
        {{"AhAd", "AA", "KK"}, "AsAc7d", "", 2},     // the second player's aces are all known or held
        {{"AA", "KK", "QQ"}, "7d8d9d", "2d3d", 2},   // fine so far ...
        {{"AA", "KK", "QQ"}, "7d8d9dTdJdQd", "", 2}, // six board cards: nothing to deal
        {{"AhKh", "AhQh", "JJ"}, "2c3c4c", "", 2},   // every deal shares the ace of hearts
    };
    const int anExpected[] = {-9, 0, -9, -9};
    for (size_t i = 0; i < std::size(aCases); ++i) {
        const Case& c = aCases[i];
        SCOPED_TRACE(i);
        const EquityOutcome result = Enumerate(c.players, c.pszBoard, c.pszDead, c.nStreet);
        EXPECT_EQ(result.nCode, anExpected[i]);
        if (anExpected[i] == -9) {
            EXPECT_EQ(result.adEquity[0], 0.0);
            EXPECT_EQ(result.adEquity[1], 0.0);
        }
    }
}

TEST_F(MultiwayEnumerationTest, StopAtTheFirstReportKeepsTheDealsSoFar)
{
    ProgressRecorder recorder;
    recorder.nStopAt = 0;
    recorder.nPlayers = 3;
    const EquityOutcome stopped = Enumerate({"AA,KK,QQ", "JJ,TT,99", "AK,AQ"}, "", "2c", 0, &recorder);
    EXPECT_EQ(stopped.nCode, 0);
    EXPECT_EQ(recorder.nStarts, 1);
    // The report, then the last call.
    ASSERT_EQ(recorder.progress.size(), 2u);
    // The boards started by all parts when the calling thread's part looks: before the end, but how early
    // depends on how far the other parts have come meanwhile.
    EXPECT_GT(recorder.progress[0], 0.0);
    EXPECT_LT(recorder.progress[0], 100.0);
    EXPECT_EQ(recorder.progress[1], 100.0);
    double dSum = 0.0;
    for (int p = 0; p < 3; ++p)
        dSum += stopped.adEquity[p];
    // The results are those of the deals of the report, whatever the other parts did meanwhile.
    ASSERT_EQ(recorder.firstReport.size(), 3u);
    for (int p = 0; p < 3; ++p)
        EXPECT_NEAR(stopped.adEquity[p], recorder.firstReport[p], 1e-9);
    EXPECT_NEAR(dSum, 100.0, 1e-9);

    ProgressRecorder full;
    const EquityOutcome complete = Enumerate({"AA,KK,QQ", "JJ,TT,99", "AK,AQ"}, "", "2c", 0, &full);
    ASSERT_EQ(complete.nCode, 0);
    EXPECT_GT(full.progress.size(), 2u);
    EXPECT_EQ(full.progress.back(), 100.0);
    EXPECT_NE(complete.adEquity[0], stopped.adEquity[0]);
}

TEST_F(MultiwayEnumerationTest, EveryPartCountGivesTheOnePartResult)
{
    struct Case
    {
        std::vector<std::string> players;
        const char* pszBoard;
        const char* pszDead;
        int nStreet;
    } const aCases[] = {
        {{"AhKh", "50:QQ,KK", "JTs,98s", "7c7d"}, "Qh7h2c", "", 2},
        {{"QQ+,AKs", "JJ-99,AQs-AJs,KQs", "22+"}, "9h8c2d", "", 2},
        {{"AA,KK", "QQ,JJ", "AKs"}, "", "2c", 0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.players[1] + " on " + c.pszBoard + " dead " + c.pszDead);
        SetEquityPartCount(1);
        const EquityOutcome one = Enumerate(c.players, c.pszBoard, c.pszDead, c.nStreet);
        ASSERT_EQ(one.nCode, 0);
        for (const int nParts : {3, 8}) {
            SetEquityPartCount(nParts);
            const EquityOutcome many = Enumerate(c.players, c.pszBoard, c.pszDead, c.nStreet);
            ASSERT_EQ(many.nCode, 0);
            for (size_t p = 0; p < c.players.size(); ++p) {
                EXPECT_NEAR(one.adEquity[p], many.adEquity[p], 1e-9);
                EXPECT_NEAR(one.adWin[p], many.adWin[p], 1e-9);
                EXPECT_NEAR(one.adTie[p], many.adTie[p], 1e-9);
            }
        }
        SetEquityPartCount(0);
    }
}

TEST_F(MultiwayEnumerationTest, CalculateEquityHonoursTheStreetOfThreeOrMorePlayers)
{
    const std::vector<std::string> players = {"AcKs", "QhQd", "JcTc"};
    struct Case
    {
        const char* pszBoardAndDead;
        int nStreet;
        const char* pszOracleBoard;
        const char* pszOracleDead;
        int nBoardTarget;
    };
    const Case aCases[] = {
        {"", 0, "", "", 3},
        {"", 1, "", "", 4},
        {"Ah7c2d", 0, "Ah7c2d", "", 3},
        {"Ah7c2d", 1, "Ah7c2d", "", 4},
        {"Ah7c2d9s", 0, "Ah7c2d", "", 3},
        {"Ah7c2d|5s", 1, "Ah7c2d", "5s", 4},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::string(c.pszBoardAndDead) + " street " + std::to_string(c.nStreet));
        const EquityOutcome result = Calculate(players, c.pszBoardAndDead, c.nStreet);
        const OracleResult oracle =
            EnumerateByHand(players, c.pszOracleBoard, c.pszOracleDead, c.nBoardTarget);
        ASSERT_EQ(result.nCode, 0);
        for (int p = 0; p < 3; ++p) {
            EXPECT_NEAR(result.adEquity[p], oracle.adEquity[p], 1e-9) << p;
            EXPECT_NEAR(result.adTie[p], oracle.adTie[p], 1e-9) << p;
        }
    }
}

} // namespace
