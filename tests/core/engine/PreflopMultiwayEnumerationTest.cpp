/*
 * Checks exact preflop equities by getting the same figures in different ways and comparing them
 * player by player. The small helpers each turn a list of range strings into one EquityOutcome,
 * through the preflop routine, the board-by-board enumeration or the general entry, and
 * ExpectSameResults compares two of those. Equities are percentages, so a full set of players adds
 * up to 100. The engine, its random seed and its part count are shared by the whole process: the
 * fixture starts the engine before each test, and a test that changes the part count sets it back
 * to 0 before it ends.
 */
#include "core/engine/MultiwayEquity.h"

#include "core/engine/EquityCalculation.h"
#include "core/engine/RandomGenerators.h"
#include "tests/core/engine/EngineTestSupport.h"
#include "tests/core/engine/EquityTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the preflop routine, with or without a recorder. The recorder receives the player count and
// the address of the caller's equity array before the call, because the reports arrive while the
// routine is still running and are checked against that array.
EquityOutcome EnumeratePreflop(const std::vector<std::string>& players,
                               ProgressRecorder* pProgressRecorder = nullptr)
{
    EquityOutcome result;
    if (pProgressRecorder) {
        pProgressRecorder->nPlayers = static_cast<int>(players.size());
        pProgressRecorder->pCallerEquity = result.adEquity;
    }
    result.nCode = EnumeratePreflopMultiwayEquity(
        static_cast<int>(players.size()), RangesOf(players), result.adEquity, result.adWin, result.adTie,
        pProgressRecorder, pProgressRecorder ? ProgressRecorder::Callback : nullptr);
    return result;
}

// The same question answered by dealing every board one by one.
EquityOutcome EnumerateBoardByBoard(const std::vector<std::string>& players, const std::string& strDead = "")
{
    // The empty third argument means no board cards are known; the dead cards travel in their own
    // argument here, without the bar the general entry expects.
    EquityOutcome result;
    result.nCode = EnumerateMultiwayEquity(static_cast<int>(players.size()), RangesOf(players), "", strDead,
                                           result.adEquity, result.adWin, result.adTie, nullptr, nullptr,
                                           EquityStreetRiver);
    return result;
}

// The question through the entry, with the dead cards given after the bar.
EquityOutcome CalculateWithDeadCards(const std::vector<std::string>& players, const std::string& strDead)
{
    // A simulation count of 0 asks for the exact result, so the answer can be held against an
    // enumeration at a tolerance of 1e-9.
    EquityOutcome result;
    result.nCode = CalculateEquity(RangesOf(players), "|" + strDead, 0, result.adEquity, result.adWin,
                                   result.adTie, nullptr, nullptr, EquityStreetRiver, nullptr);
    return result;
}

// Compares the first nPlayers entries of two results, in percentage points. A failed ASSERT leaves
// only this helper, not the test that called it, so clean-up placed after a call still runs.
void ExpectSameResults(const EquityOutcome& a, const EquityOutcome& b, int nPlayers, double dTolerance)
{
    ASSERT_EQ(a.nCode, 0);
    ASSERT_EQ(b.nCode, 0);
    for (int p = 0; p < nPlayers; ++p) {
        EXPECT_NEAR(a.adEquity[p], b.adEquity[p], dTolerance) << "player " << p;
        EXPECT_NEAR(a.adWin[p], b.adWin[p], dTolerance) << "player " << p;
        EXPECT_NEAR(a.adTie[p], b.adTie[p], dTolerance) << "player " << p;
    }
}

class PreflopMultiwayEnumerationTest : public ::testing::Test
{
  protected:
    void SetUp() override { StartEngineForTests(); }
};

TEST_F(PreflopMultiwayEnumerationTest, ThreeFixedHands)
{
    const EquityOutcome result = EnumeratePreflop({"AcKs", "QhQd", "JcTc"});
    ASSERT_EQ(result.nCode, 0);
    // The expected values carry four decimals, so the tolerance is half a unit of the last one.
    // They add up to 100: 37.5018 + 44.7739 + 17.7243.
    EXPECT_NEAR(result.adEquity[0], 37.5018, 0.00005);
    EXPECT_NEAR(result.adEquity[1], 44.7739, 0.00005);
    EXPECT_NEAR(result.adEquity[2], 17.7243, 0.00005);
    ExpectSameResults(result, EnumerateBoardByBoard({"AcKs", "QhQd", "JcTc"}), 3, 1e-9);
}

TEST_F(PreflopMultiwayEnumerationTest, AgreesWithTheBoardByBoardEnumeration)
{
    // The cases cover 3, 4, 5, 7 and 10 players. The first has weighted ranges whose hands can
    // collide, as AA and AcKc both may need the ace of clubs; the second has four hands that
    // differ by suit alone, so many boards are split.
    const std::vector<std::vector<std::string>> aCases = {
        {"AA,50:KK", "QhQd", "AcKc,JsTs"},
        {"AhKh", "AsKs", "AdKd", "AcKc"},
        {"7c7d", "8s8h", "KsQs", "Ah2h", "Td9d"},
        {"AhKd", "AsKc", "AdKh", "QcJs", "Tc9c", "2s2d", "5h4h"},
        // Ten hands: 32 cards left, C(32, 5) = 201,376 boards.
        {"AcAd", "KcKd", "QcQd", "JcJd", "TcTd", "9s8s", "7h6h", "5s4s", "AhKs", "2h3h"},
    };
    for (const std::vector<std::string>& players : aCases) {
        SCOPED_TRACE(players[0] + " " + players[1] + " ... (" + std::to_string(players.size()) + " players)");
        ExpectSameResults(EnumeratePreflop(players), EnumerateBoardByBoard(players),
                          static_cast<int>(players.size()), 1e-9);
    }
}

TEST_F(PreflopMultiwayEnumerationTest, SixFixedHandsAgreeWithALongMonteCarloRun)
{
    const std::vector<std::string> players = {"AhKh", "QsQd", "7c7d", "JcTd", "5s4s", "Ad9c"};
    const EquityOutcome exact = EnumeratePreflop(players);
    ASSERT_EQ(exact.nCode, 0);
    // The fixed seed makes the sample repeat from run to run, so the tolerance below either holds
    // or fails every time. An equity lies between 0 and 100, so one trial deviates by at most 50
    // points (standard deviation); over ten million trials that is 50 / 3162, about 0.016. The
    // allowed 0.05 is roughly three times as much.
    SetEngineRandomSeed(true, 20261212);
    EquityOutcome sample;
    sample.nCode = CalculateEquity(RangesOf(players), "", 10000000, sample.adEquity, sample.adWin,
                                   sample.adTie, nullptr, nullptr, EquityStreetRiver, nullptr);
    ASSERT_EQ(sample.nCode, 0);
    double dSum = 0.0;
    for (int p = 0; p < 6; ++p) {
        EXPECT_NEAR(exact.adEquity[p], sample.adEquity[p], 0.05) << "player " << p;
        dSum += exact.adEquity[p];
    }
    EXPECT_NEAR(dSum, 100.0, 1e-9);
}

TEST_F(PreflopMultiwayEnumerationTest, ScalingTheWeightsOfARangeChangesNothing)
{
    // Nine pairs in clubs and diamonds, one per rank. The last player holds hearts and spades
    // only, so no deal is lost to a shared card. The loop takes n - 1 of these hands, which covers
    // tables of up to ten players.
    const std::vector<std::string> aFixed = {"2c2d", "3c3d", "4c4d", "5c5d", "6c6d",
                                             "7c7d", "8c8d", "9c9d", "TcTd"};
    for (int n = 3; n <= kMaxEquityPlayers; ++n) {
        SCOPED_TRACE(n);
        std::vector<std::string> players(aFixed.begin(), aFixed.begin() + (n - 1));
        // Only the ratio of the weights should count. 100 to 50 here and 40 to 20 below are both 2
        // to 1 and must agree, while the third range is 1 to 1 and must differ.
        players.push_back("AhAs,50:3h3s");
        const EquityOutcome half = EnumeratePreflop(players);
        players.back() = "40:AhAs,20:3h3s";
        const EquityOutcome scaled = EnumeratePreflop(players);
        players.back() = "AhAs,3h3s";
        const EquityOutcome full = EnumeratePreflop(players);
        ExpectSameResults(half, scaled, n, 1e-9);
        // The aces do far better than the treys: halving the treys raises the last player.
        EXPECT_GT(half.adEquity[n - 1], full.adEquity[n - 1]);
    }
}

TEST_F(PreflopMultiwayEnumerationTest, DealsThatShareACardAreSkipped)
{
    // Both of the first two players may hold AhKh; those deals are skipped.
    const std::vector<std::string> players = {"AhKh,QcQd", "AhKh,JcJd", "TcTd,9c9d"};
    ExpectSameResults(EnumeratePreflop(players), EnumerateBoardByBoard(players), 3, 1e-9);
}

TEST_F(PreflopMultiwayEnumerationTest, ReportsWithItsOwnArrayAndStopsOnRequest)
{
    // Deals in which the first two players share a card are skipped and counted as done.
    const std::vector<std::string> players = {"AA,KK,QQ", "AA,JJ,TT", "99,88"};
    ProgressRecorder full;
    const EquityOutcome complete = EnumeratePreflop(players, &full);
    ASSERT_EQ(complete.nCode, 0);
    // One start, then rising work: the last report must be exactly 100, and the loop below
    // therefore leaves it out and checks the earlier ones alone.
    EXPECT_EQ(full.nStarts, 1);
    ASSERT_GE(full.progress.size(), 2u);
    EXPECT_EQ(full.progress.back(), 100.0);
    for (size_t i = 0; i + 1 < full.progress.size(); ++i) {
        EXPECT_GT(full.progress[i], 0.0);
        EXPECT_LE(full.progress[i], 100.0);
    }
    // The reports hand over the routine's own percentages; the caller's array stays 0 until the end.
    EXPECT_TRUE(full.bCallerZeroAtReports);
    EXPECT_NE(full.data.front(), static_cast<const double*>(complete.adEquity));

    ProgressRecorder stopping;
    // Asks for the stop at the very first report. A stop is not an error: the code stays 0, and
    // one closing report of 100 follows, which makes two in all.
    stopping.nStopAt = 0;
    const EquityOutcome stopped = EnumeratePreflop(players, &stopping);
    EXPECT_EQ(stopped.nCode, 0);
    ASSERT_EQ(stopping.progress.size(), 2u);
    EXPECT_LT(stopping.progress[0], 100.0);
    EXPECT_EQ(stopping.progress[1], 100.0);
    double dSum = 0.0;
    for (int p = 0; p < 3; ++p) {
        // The results are those of the deals before the stop, as reported then.
        EXPECT_NEAR(stopped.adEquity[p], stopping.firstReport[p], 1e-9);
        dSum += stopped.adEquity[p];
    }
    EXPECT_NEAR(dSum, 100.0, 1e-9);
    // Guards against a stop that is ignored: had all deals been played, the two equities would be
    // equal.
    EXPECT_NE(stopped.adEquity[0], complete.adEquity[0]);
}

TEST_F(PreflopMultiwayEnumerationTest, FailuresAnswerTheirCodes)
{
    // Every deal shares the ace of hearts: no weight at all.
    EquityOutcome result = EnumeratePreflop({"AhKh", "AhQh", "JJ"});
    // When no deal is possible the equities are set to 0, so a caller doesn't read stale figures
    // or a division by a zero total weight.
    EXPECT_EQ(result.nCode, -9);
    EXPECT_EQ(result.adEquity[0], 0.0);
    EXPECT_EQ(result.adEquity[1], 0.0);

    // A missing tie array is refused with its own code although the engine is running and the
    // ranges are valid.
    double adEquity[3];
    double adWin[3];
    EXPECT_EQ(EnumeratePreflopMultiwayEquity(3, RangesOf({"AA", "KK", "QQ"}), adEquity, adWin, nullptr,
                                             nullptr, nullptr),
              -4);

    // With the engine shut down the call must fail before the first progress report. Unlike the -9
    // case, the equity is expected to read 7.0 and not 0.0, so this refusal doesn't clear the
    // array.
    ShutdownEquityEngine();
    ProgressRecorder recorder;
    result = EnumeratePreflop({"AA", "KK", "QQ"}, &recorder);
    // Brought back before the checks, so the engine is up again whatever they find.
    InitEquityEngine("random");
    EXPECT_EQ(result.nCode, -3);
    EXPECT_EQ(recorder.nStarts, 0);
    EXPECT_EQ(result.adEquity[0], 7.0);
}

TEST_F(PreflopMultiwayEnumerationTest, CalculateEquityRoutesThreeOrMorePlayersWithoutKnownCards)
{
    const std::vector<std::string> players = {"AcKs", "QhQd", "JcTc", "9h9s"};
    EquityOutcome viaEntry;
    viaEntry.nCode = CalculateEquity(RangesOf(players), "", 0, viaEntry.adEquity, viaEntry.adWin,
                                     viaEntry.adTie, nullptr, nullptr, EquityStreetRiver, nullptr);
    // The tolerance is a thousand times tighter than between different methods, as the entry
    // should hand the question to this very routine.
    ExpectSameResults(viaEntry, EnumeratePreflop(players), 4, 1e-12);
}

TEST_F(PreflopMultiwayEnumerationTest, DeadCardsGiveTheBoardByBoardResult)
{
    // Dead cards act twice: they leave the deck and they thin out the ranges. In the third case
    // the queen of spades cuts QQ from six combinations to three and removes AsQs and KsQs.
    // Two-player cases are included, since the entry must honour dead cards at any table size.
    struct Case
    {
        std::vector<std::string> players;
        const char* pszDead;
    } const aCases[] = {
        {{"AcKs", "QhQd"}, "2c"},
        {{"AcKs", "QhQd"}, "Ad2h3h4h5h"}, // dead cards in the suits of both hands and in a suit of none
        {{"QQ+,AKs", "JJ-99,AQs-AJs,KQs"}, "Qs9c"},
        {{"AhKh", "7c7d", "QsJs"}, "2s3d"},
        {{"AA,KK,50:AKs", "QQ-TT", "87s,76s"}, "Ac8h7h"},
        {{"AhKd", "AsKc", "QcJs", "Tc9c", "2s2d"}, "3c4d5s"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.players[0] + " / " + c.players[1] + " dead " + c.pszDead);
        ExpectSameResults(CalculateWithDeadCards(c.players, c.pszDead),
                          EnumerateBoardByBoard(c.players, c.pszDead), static_cast<int>(c.players.size()),
                          1e-9);
    }
}

TEST_F(PreflopMultiwayEnumerationTest, EveryPartCountGivesTheOnePartResult)
{
    // Splitting the work must not change the answer. The comparison still needs a tolerance,
    // because partial sums added in another order round differently.
    struct Case
    {
        std::vector<std::string> players;
        const char* pszDead;
    } const aCases[] = {
        {{"QQ+,AKs", "JJ-99,AQs-AJs,KQs", "22+"}, ""},
        {{"AA,50:KK", "QQ,JJ", "87s,76s", "22"}, "2c7h"},
        {{"AKs,AA", "JJ-99"}, "Ks"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.players[0] + " / " + c.players[1] + " ... dead " + c.pszDead);
        SetEquityPartCount(1);
        const EquityOutcome one = CalculateWithDeadCards(c.players, c.pszDead);
        for (const int nParts : {3, 8}) {
            SetEquityPartCount(nParts);
            ExpectSameResults(CalculateWithDeadCards(c.players, c.pszDead), one,
                              static_cast<int>(c.players.size()), 1e-9);
        }
        // The part count outlives the call that used it, so each case puts it back.
        SetEquityPartCount(0);
    }
}

TEST_F(PreflopMultiwayEnumerationTest, StopOnManyPartsReturnsTheReportedDeals)
{
    const std::vector<std::string> players = {"QQ+,AKs", "JJ-99,AQs-AJs,KQs", "22+"};
    SetEquityPartCount(4);
    ProgressRecorder stopping;
    stopping.nStopAt = 0;
    const EquityOutcome stopped = EnumeratePreflop(players, &stopping);
    // Reset before the assertions: a failed ASSERT would leave the test here and carry four parts
    // into the tests that follow.
    SetEquityPartCount(0);
    ASSERT_EQ(stopped.nCode, 0);
    // Four parts still produce a single sequence of reports: the one that was answered with a stop
    // and the closing one.
    ASSERT_EQ(stopping.progress.size(), 2u);
    EXPECT_LT(stopping.progress[0], 100.0);
    // The other parts may have gone on meanwhile; the results are those of the report.
    for (int p = 0; p < 3; ++p)
        EXPECT_NEAR(stopped.adEquity[p], stopping.firstReport[p], 1e-9);
}

} // namespace
