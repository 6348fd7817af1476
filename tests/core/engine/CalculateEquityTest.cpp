/*
 * Checks CalculateEquity from the caller's side: return codes, the sequence of callback calls and
 * the figures left in the result arrays. Tests pass range texts to the Calculate helper, which
 * prefills the arrays with a marker and can hook up a Recorder as callback and context; the
 * assertions then read the returned Outcome and the recorded calls. The engine is shared by the
 * tests, so the fixture starts it before each one, and the test that shuts it down starts it
 * again. The last test counts processors and changes the CPU affinity for a moment.
 */
#include "core/engine/EquityCalculation.h"
#include "core/engine/RandomGenerators.h"

#include "tests/core/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <vector>

namespace {

struct CallRecord
{
    // 1 marks a start call, 0 a progress call or the closing call.
    int nFlag;
    double dValue;
    // Tells whether a data pointer came with the call; the pointer itself is not kept beyond it.
    bool bData;
};

struct Recorder
{
    std::vector<CallRecord> calls;
    int nStopAfter = -1; // progress calls to allow before answering 0; -1 never stops

    // Static so that it fits a plain function pointer; the Recorder arrives through pContext,
    // which must not be null. The call is stored before the count, so it counts itself: with
    // nStopAfter = 0 the first progress call gives nProgress 1 > 0 and answers 0, with 2 the third
    // one does. Start calls are answered 1 whatever nStopAfter holds.
    static int Callback(void* pContext, int nFlag, double dValue, double* pData)
    {
        auto* pThis = static_cast<Recorder*>(pContext);
        pThis->calls.push_back({nFlag, dValue, pData != nullptr});
        if (nFlag == 0 && pThis->nStopAfter >= 0) {
            int nProgress = 0;
            for (const CallRecord& call : pThis->calls)
                nProgress += call.nFlag == 0;
            return nProgress > pThis->nStopAfter ? 0 : 1;
        }
        return 1;
    }
};

struct Outcome
{
    int nResult = 0;
    double adEquity[kMaxEquityPlayers];
    double adWin[kMaxEquityPlayers];
    double adTie[kMaxEquityPlayers];
};

// Runs one calculation and returns the code and the arrays by value. players must not have more
// entries than EquityRanges has slots, since the copy loop does not check. The callback is passed
// together with a recorder or not at all, so it gets no null context.
Outcome Calculate(const std::vector<std::string>& players, const std::string& strBoardAndDead,
                  int nTrials = 0, int nStreet = 2, Recorder* pRecorder = nullptr,
                  const int* pFolded = nullptr)
{
    EquityRanges ranges;
    for (size_t i = 0; i < players.size(); ++i)
        ranges[i] = players[i];
    Outcome outcome;
    for (int i = 0; i < kMaxEquityPlayers; ++i)
        outcome.adEquity[i] = outcome.adWin[i] = outcome.adTie[i] = 7.0; // must be overwritten
    outcome.nResult =
        CalculateEquity(ranges, strBoardAndDead, nTrials, outcome.adEquity, outcome.adWin, outcome.adTie,
                        pRecorder, pRecorder ? Recorder::Callback : nullptr, nStreet, pFolded);
    return outcome;
}

class CalculateEquityTest : public ::testing::Test
{
  protected:
    void SetUp() override { StartEngineForTests(); }
};

} // namespace

TEST_F(CalculateEquityTest, AfterShutdownAnswersMinusThreeWithoutCallbackUntilRestarted)
{
    ShutdownEquityEngine();
    EXPECT_FALSE(GetEquityEngine().IsReady());
    EXPECT_EQ(GetEquityEngine().GetLutRanks(), nullptr);
    Recorder recorder;
    const Outcome outcome = Calculate({"AA", "KK"}, "", 0, 2, &recorder);
    // Restarted ahead of the checks on outcome, which is already captured, so that later calls
    // find a running engine.
    InitEquityEngine("random");
    EXPECT_EQ(outcome.nResult, -3);
    EXPECT_TRUE(recorder.calls.empty());
    // The marker is still there: this refusal comes before the arrays are touched.
    EXPECT_EQ(outcome.adEquity[0], 7.0);
    EXPECT_EQ(Calculate({"AA", "KK"}, "").nResult, 0);
}

TEST_F(CalculateEquityTest, MissingResultArrayAnswersMinusFourAfterTheStartCall)
{
    const EquityRanges ranges = {"AA", "KK"};
    double adEquity[2], adWin[2];
    Recorder recorder;
    // One null array out of three is enough for the refusal. The recorded start call shows that
    // this check runs after it, unlike the check for a stopped engine, which makes no call.
    EXPECT_EQ(
        CalculateEquity(ranges, "", 0, adEquity, adWin, nullptr, &recorder, Recorder::Callback, 2, nullptr),
        -4);
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].nFlag, 1);
    EXPECT_FALSE(recorder.calls[0].bData);
}

TEST_F(CalculateEquityTest, ReturnCodesOfTheInputCheck)
{
    struct Case
    {
        std::vector<std::string> players;
        const char* pszBoardAndDead;
        int nExpected;
    } const aCases[] = {
        {{"AhAd", "AhKs"}, "", -9},        // two single combinations sharing the ace of hearts
        {{"AhAd", "AhKs,QQ"}, "", 0},      // a range of several combinations is never refused
        {{"AhKd", "QQ"}, "Ah7c2d", -9},    // a single combination on a board card
        {{"AhKd", "QQ"}, "7c2d5s|Ah", -9}, // ... or on a dead card
        {{"AhKd", ""}, "", 0},             // one player: nothing is computed
        {{"", "KK"}, "", 0},               // no player at all
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.players[0] + " / " + c.players[1] + " / " + c.pszBoardAndDead);
        const Outcome outcome = Calculate(c.players, c.pszBoardAndDead);
        EXPECT_EQ(outcome.nResult, c.nExpected);
        // An empty first range counts as no player, even with KK behind it, so that case checks no
        // slot.
        const int nPlayers = c.players[0].empty() ? 0 : (c.players[1].empty() ? 1 : 2);
        // Runs that are refused or have nothing to compute must clear the slots; an untouched
        // marker would make the sum 21.0.
        if (c.nExpected != 0 || nPlayers < 2) {
            for (int i = 0; i < nPlayers; ++i)
                EXPECT_EQ(outcome.adEquity[i] + outcome.adWin[i] + outcome.adTie[i], 0.0);
        }
    }
}

TEST_F(CalculateEquityTest, RoutesHeadsUpCasesAndReportsTheEnd)
{
    Recorder recorder;
    Outcome outcome = Calculate({"AcKs", "QhQd"}, "", 0, 2, &recorder);
    ASSERT_EQ(outcome.nResult, 0);
    EXPECT_NEAR(outcome.adEquity[0], 42.8352, 0.01);
    // The start call and the closing 100.0 are the whole sequence; no step in between is reported
    // here.
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(recorder.calls.front().nFlag, 1);
    EXPECT_EQ(recorder.calls.back().nFlag, 0);
    EXPECT_EQ(recorder.calls.back().dValue, 100.0);

    recorder.calls.clear();
    outcome = Calculate({"AhKh", "7c7d"}, "Kd7h2s", 0, 2, &recorder);
    ASSERT_EQ(outcome.nResult, 0);
    EXPECT_NEAR(outcome.adEquity[0], 5.2525, 0.00005);
    EXPECT_EQ(recorder.calls.back().dValue, 100.0);

    // Street 0 ignores the turn card: the 2s stays in the deck, so the deuces keep all six combinations.
    const Outcome flopOnly = Calculate({"22", "AA"}, "AhKd7c2s", 0, 0);
    const Outcome flop = Calculate({"22", "AA"}, "AhKd7c", 0, 0);
    ASSERT_EQ(flopOnly.nResult, 0);
    EXPECT_EQ(flopOnly.adEquity[0], flop.adEquity[0]);
    // On street 2 the 2s is a board card: the deuces keep three combinations, and these now hold a
    // set, so the equity has to differ.
    EXPECT_NE(Calculate({"22", "AA"}, "AhKd7c2s", 0, 2).adEquity[0], flop.adEquity[0]);
}

TEST_F(CalculateEquityTest, TwoRangesOnABoardAddUp)
{
    const Outcome outcome = Calculate({"QQ+,AKs", "JJ-99,AQs-AJs,KQs"}, "9h8c2d");
    ASSERT_EQ(outcome.nResult, 0);
    EXPECT_NEAR(outcome.adEquity[0] + outcome.adEquity[1], 100.0, 1e-9);
    // A split pot appears in both tie figures, so adding adTie[1] as well would count it twice.
    EXPECT_NEAR(outcome.adWin[0] + outcome.adWin[1] + outcome.adTie[0], 100.0, 1e-9);
}

TEST_F(CalculateEquityTest, MonteCarloProgressStartsAt1536AndStopsOnRequest)
{
    SetEngineRandomSeed(true, 20240601);
    Recorder recorder;
    recorder.nStopAfter = 0; // stop at the first progress call
    // A million trials would run far beyond the first progress point, so ending after four calls
    // shows that the answer 0 was obeyed.
    const Outcome outcome = Calculate({"AA", "KK"}, "", 1000000, 2, &recorder);
    EXPECT_EQ(outcome.nResult, 0);
    // start (entry), start (sampler), first progress, last call
    ASSERT_EQ(recorder.calls.size(), 4u);
    EXPECT_EQ(recorder.calls[0].nFlag, 1);
    EXPECT_EQ(recorder.calls[1].nFlag, 1);
    EXPECT_EQ(recorder.calls[2].nFlag, 0);
    EXPECT_EQ(recorder.calls[2].dValue, 1536.0); // 1.5 x 1024 trials
    EXPECT_TRUE(recorder.calls[2].bData);
    // The closing call repeats the trial count at the stop, not the 100.0 of an exact run.
    EXPECT_EQ(recorder.calls[3].dValue, recorder.calls[2].dValue);
    EXPECT_NEAR(outcome.adEquity[0] + outcome.adEquity[1], 100.0, 1e-9);
    EXPECT_GT(outcome.adEquity[0], 60.0); // about 82 % from roughly a thousand deals
}

TEST_F(CalculateEquityTest, ProcessorsAreCountedFromTheCpuAffinity)
{
    cpu_set_t saved;
    ASSERT_EQ(sched_getaffinity(0, sizeof(saved), &saved), 0);
    // Takes the first CPU of the saved mask and not simply CPU 0, which this process may not be
    // allowed to use.
    int nFirst = 0;
    while (!CPU_ISSET(nFirst, &saved))
        ++nFirst;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(nFirst, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
    const int nOne = CountAvailableProcessors();
    // Put back before the second count, which needs the full mask; later tests would otherwise
    // stay on one CPU.
    sched_setaffinity(0, sizeof(saved), &saved);
    EXPECT_EQ(nOne, 1);
    EXPECT_EQ(CountAvailableProcessors(), CPU_COUNT(&saved));
}
