/*
 * Checks three simulations that report through a callback: scenario cards, heat-map cells and hand
 * groups. Each test hands over a recorder as the callback's context; it stores the reports and
 * returns 0 at a chosen one to end the run. The test then checks how many reports came, in which
 * order, and how close the last ones are to exact values. A run ended by its callback returns 0, a
 * refused one -9. The closing test ends many heat-map runs at varying reports, some with a second
 * run inside the callback, to show that each of them returns.
 */
#include "core/engine/AnalysisEquity.h"

#include "core/engine/HeadsUpEquity.h"
#include "core/engine/RandomGenerators.h"
#include "tests/core/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

class AnalysisSimulationTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        StartEngineForTests();
        SetEngineRandomSeed(true, 77);
    }
    void TearDown() override { SetEngineRandomSeed(false); }
};

// Exact equity of strA against strB in percent. A scenario is checked by adding its card to the
// board text: "Jh7h2c" with "5d" becomes "Jh7h2c5d".
double ExactEquity(const std::string& strA, const std::string& strB, const std::string& strBoard, int nStreet)
{
    EquityRanges ranges;
    ranges[0] = strA;
    ranges[1] = strB;
    double adEquity[2] = {};
    double adWin[2] = {};
    double adTie[2] = {};
    EXPECT_EQ(0, RunEquityWorkers(ranges, strBoard, "", adEquity, adWin, adTie, nullptr, nullptr, nStreet));
    return adEquity[0];
}

// The position in the list is the player's index. Heat-map tests leave the first text empty,
// because the hero's cards come from the combination arrays instead.
EquityRanges Ranges(const std::vector<std::string>& texts)
{
    EquityRanges ranges;
    for (size_t i = 0; i < texts.size(); ++i)
        ranges[i] = texts[i];
    return ranges;
}

// ---- Scenarios ----

struct ScenarioReport
{
    // 1 marks the start call, 0 the report of a scenario.
    int nFlag;
    std::string strScenario;
    // Running equity of the first player in percent, or -1 for a scenario that cannot be dealt.
    double dEquity;
};

// Holds the countdown as well as the reports, so one object serves one run unless nStopAtReport is
// set again.
struct ScenarioRecorder
{
    std::vector<ScenarioReport> reports;
    int nStopAtReport = 1; // the callback returns 0 at this report of flag 0

    // A static member has the type of a plain function, so it can be passed as the callback; the
    // object itself comes back through pContext.
    static int Callback(void* pContext, int nFlag, const std::string& strScenario, double dEquity)
    {
        auto* pThis = static_cast<ScenarioRecorder*>(pContext);
        pThis->reports.push_back({nFlag, strScenario, dEquity});
        // The start call is recorded but does not use up the countdown.
        if (nFlag != 0)
            return 1;
        // With nStopAtReport = 3 the reports return 1, 1 and 0; with the default of 1 the first
        // report already ends the run.
        return --pThis->nStopAtReport > 0 ? 1 : 0;
    }
};

TEST_F(AnalysisSimulationTest, ScenarioRunWithoutACallbackIsRefused)
{
    // The scenario, hands and board are the kind that other tests run with success, so the missing
    // callback is what causes the refusal.
    EXPECT_EQ(-9,
              SimulateScenarioEquity({"5d"}, 2, Ranges({"AhKh", "QQ"}), "Jh7h2c", "", 0, nullptr, nullptr));
}

TEST_F(AnalysisSimulationTest, ScenariosReportUntilTheCallbackStopsAndImpossibleOnesReportMinusOne)
{
    // "Ah" is held by player 1's only combination: never dealt. "8h8d9d" repeats no card but lengthens the
    // board to six cards: never dealt either.
    const std::vector<std::string> scenarios = {"5d", "Ah", "Qc", "8h8d9d"};
    ScenarioRecorder recorder;
    // The trials of all rounds are shared by the four scenarios: 40 * 2000 / 4 = 20,000 each. The
    // undealable ones take their turn in the reports too, hence the factor 4.
    recorder.nStopAtReport = 4 * 40; // 40 report rounds of 2000 trials: 20,000 trials per scenario
    ASSERT_EQ(0, SimulateScenarioEquity(scenarios, 2, Ranges({"AhKh", "QQ"}), "Jh7h2c", "", 0, &recorder,
                                        ScenarioRecorder::Callback));

    ASSERT_EQ(1u + 160u, recorder.reports.size()); // the start call, then exactly up to the stop
    EXPECT_EQ(1, recorder.reports[0].nFlag);
    EXPECT_EQ("", recorder.reports[0].strScenario);
    for (size_t k = 1; k < recorder.reports.size(); ++k) {
        EXPECT_EQ(0, recorder.reports[k].nFlag);
        // Report 0 is the start call, so scenario 0 is found at k = 1, 5, 9 and so on.
        EXPECT_EQ(scenarios[(k - 1) % scenarios.size()], recorder.reports[k].strScenario); // in turn
    }
    // Start of the last full round: with 161 reports this is index 157, and (157 - 1) % 4 = 0, so
    // pLast[i] belongs to scenarios[i].
    const ScenarioReport* pLast = &recorder.reports[recorder.reports.size() - 4];
    EXPECT_EQ(-1.0, pLast[1].dEquity);
    EXPECT_EQ(-1.0, pLast[3].dEquity);
    // 20,000 trials: one standard error is about 0.35 points.
    EXPECT_NEAR(ExactEquity("AhKh", "QQ", "Jh7h2c5d", EquityStreetRiver), pLast[0].dEquity, 1.5);
    EXPECT_NEAR(ExactEquity("AhKh", "QQ", "Jh7h2cQc", EquityStreetRiver), pLast[2].dEquity, 1.5);
}

TEST_F(AnalysisSimulationTest, ScenarioStopAtTheFirstReportEndsTheRunAtOnce)
{
    ScenarioRecorder recorder;
    ASSERT_EQ(0, SimulateScenarioEquity({"5d", "6d", "7d"}, 2, Ranges({"AhKh", "QQ"}), "Jh7h2c", "", 0,
                                        &recorder, ScenarioRecorder::Callback));
    ASSERT_EQ(2u, recorder.reports.size()); // the start call and the stopping report, none after it
    EXPECT_EQ("5d", recorder.reports[1].strScenario);
    // A value above zero shows that the scenario had been sampled before its first report.
    EXPECT_GT(recorder.reports[1].dEquity, 0.0);
}

TEST_F(AnalysisSimulationTest, NoScenarioEndsAfterTheStartCall)
{
    ScenarioRecorder recorder;
    EXPECT_EQ(0, SimulateScenarioEquity({}, 2, Ranges({"AhKh", "QQ"}), "Jh7h2c", "", 0, &recorder,
                                        ScenarioRecorder::Callback));
    // The recorder would also have stored a report of flag 0, so a size of 1 shows that none was
    // made.
    ASSERT_EQ(1u, recorder.reports.size());
    EXPECT_EQ(1, recorder.reports[0].nFlag);
}

// ---- Heat map ----

struct HeatMapReport
{
    int nFlag;
    // The hero combination the report is about, in the index form that HeroCombos uses; together
    // the four values identify the cell.
    int r1, r2, s1, s2;
    // Accumulated weights, not percentages: the equity in percent is 100 * dEquity / dTotal. A
    // cell that was never dealt has dTotal 0 and must not be divided.
    double dEquity, dWin, dTie, dTotal;
};

// Calls with flag 2 are neither stored nor counted, because the tests expect exact numbers of
// reports and these calls vary with the speed of the machine.
struct HeatMapRecorder
{
    std::vector<HeatMapReport> reports;
    int nStopAtReport = 1;

    static int Callback(void* pContext, int nFlag, int r1, int r2, int s1, int s2, double dEquity,
                        double dWin, double dTie, double dTotal)
    {
        auto* pThis = static_cast<HeatMapRecorder*>(pContext);
        if (nFlag == 2) // a wait, as often as the machine's speed makes it
            return 1;
        pThis->reports.push_back({nFlag, r1, r2, s1, s2, dEquity, dWin, dTie, dTotal});
        if (nFlag != 0)
            return 1;
        return --pThis->nStopAtReport > 0 ? 1 : 0;
    }
};

// Range-model cards: rank 0 = A ... 12 = 2, suit 0 = d, 1 = h, 2 = s, 3 = c.
struct HeroCombos
{
    // Parallel arrays: index i in all of them, and in texts, is the same combination. Add is the
    // one place that appends, which keeps them equally long.
    std::vector<int> r1, r2, s1, s2;
    // The same cards as text, for the hand-by-hand enumeration. Tests that do not compare with it
    // pass an empty text.
    std::vector<std::string> texts;

    // Takes the cards one after the other, rank then suit, while the engine call takes both ranks
    // before both suits. AhKh is Add(0, 1, 1, 1, "AhKh").
    void Add(int nR1, int nS1, int nR2, int nS2, const std::string& strText)
    {
        r1.push_back(nR1);
        s1.push_back(nS1);
        r2.push_back(nR2);
        s2.push_back(nS2);
        texts.push_back(strText);
    }
    int Count() const { return static_cast<int>(r1.size()); }
};

// The number of players is the size of the list, so it must include the hero's empty entry in
// front.
int RunHeatMap(const HeroCombos& heroes, const std::vector<std::string>& players, const std::string& strBoard,
               HeatMapRecorder& recorder, int nStreet)
{
    return CalculateHeatMapEquities(heroes.Count(), heroes.r1.data(), heroes.r2.data(), heroes.s1.data(),
                                    heroes.s2.data(), static_cast<int>(players.size()), Ranges(players),
                                    strBoard, "", &recorder, HeatMapRecorder::Callback, nStreet);
}

TEST_F(AnalysisSimulationTest, HeatMapWithoutACallbackIsRefused)
{
    HeroCombos heroes;
    heroes.Add(0, 1, 1, 1, "AhKh");
    EXPECT_EQ(-9, CalculateHeatMapEquities(1, heroes.r1.data(), heroes.r2.data(), heroes.s1.data(),
                                           heroes.s2.data(), 2, Ranges({"", "QQ"}), "Jh7h2c", "", nullptr,
                                           nullptr, EquityStreetRiver));
}

TEST_F(AnalysisSimulationTest, HeatMapStoppedAtTheFirstReportStopsAfterTheFirstPass)
{
    // 1100 hero combinations: the first pass alone reaches 1024 draws.
    HeroCombos heroes;
    // The limit is tested only between first ranks, each of which adds 13 * 16 - 4 = 204
    // combinations: five ranks give 1020, so a sixth follows and the loop ends at 1224. What
    // matters is that the count exceeds 1024.
    for (int r1 = 0; r1 < 13 && heroes.Count() < 1100; ++r1)
        for (int r2 = 0; r2 < 13; ++r2)
            for (int s1 = 0; s1 < 4; ++s1)
                for (int s2 = 0; s2 < 4; ++s2)
                    if (r1 != r2 || s1 != s2)
                        heroes.Add(r1, s1, r2, s2, "");
    HeatMapRecorder recorder;
    ASSERT_EQ(0, RunHeatMap(heroes, {"", "QQ"}, "Jh7h2c", recorder, EquityStreetRiver));
    ASSERT_EQ(2u, recorder.reports.size());
    EXPECT_EQ(1, recorder.reports[0].nFlag);
    const HeatMapReport& report = recorder.reports[1];
    EXPECT_EQ(0, report.nFlag);
    // One pass: at most one accepted draw of 100 boards for the reported cell, each weighing 1.
    EXPECT_LE(report.dTotal, 100.0);
    EXPECT_LE(report.dEquity, report.dTotal);
    // A board cannot be both won and tied, so the two weights together stay within the total.
    EXPECT_LE(report.dWin + report.dTie, report.dTotal);
}

TEST_F(AnalysisSimulationTest, HeatMapReportsAfterEvery1024CombinationDraws)
{
    // AhKh against QQ on Jh7h2c: no draw is ever rejected, so every draw adds 100 boards of weight 1.
    HeroCombos heroes;
    heroes.Add(0, 1, 1, 1, "AhKh");
    HeatMapRecorder recorder;
    recorder.nStopAtReport = 3;
    ASSERT_EQ(0, RunHeatMap(heroes, {"", "QQ"}, "Jh7h2c", recorder, EquityStreetRiver));
    ASSERT_EQ(4u, recorder.reports.size());
    // Sums of whole numbers of this size are exact in a double, so plain equality is right here.
    EXPECT_EQ(1024.0 * 100, recorder.reports[1].dTotal);
    EXPECT_EQ(2048.0 * 100, recorder.reports[2].dTotal);
    EXPECT_EQ(3072.0 * 100, recorder.reports[3].dTotal);
    EXPECT_EQ(0, recorder.reports[3].r1);
    EXPECT_EQ(1, recorder.reports[3].r2);
    EXPECT_EQ(1, recorder.reports[3].s1);
    EXPECT_EQ(1, recorder.reports[3].s2);
}

TEST_F(AnalysisSimulationTest, HeatMapCellsWithAFixedSeedLandNearTheExactValue)
{
    struct Case
    {
        const char* pszBoard;
        int nStreet;
    } const aCases[] = {
        {"Jh7h2c", EquityStreetRiver},
        {"Jh7h2c5d9s", EquityStreetFlop}, // only the flop counts: no card to come, five cards valued
        {"Jh7h2c5d9s", EquityStreetTurn}, // flop and turn, the river ignored
    };
    HeroCombos heroes;
    heroes.Add(0, 1, 1, 1, "AhKh");
    heroes.Add(9, 2, 9, 3, "5s5c"); // range-model rank 9 = 5
    heroes.Add(5, 2, 6, 2, "9s8s");
    heroes.Add(3, 1, 3, 0, "JhJd"); // holds a board card: never dealt
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::string(c.pszBoard) + " street " + std::to_string(c.nStreet));
        HeatMapRecorder recorder;
        // 30 rounds of four cells. At 1024 draws a round each cell gets 30 * 1024 / 4 = 7,680
        // draws, less those rejected for colliding cards.
        recorder.nStopAtReport = 4 * 30;
        ASSERT_EQ(0, RunHeatMap(heroes, {"", "QQ", "T9s"}, c.pszBoard, recorder, c.nStreet));
        ASSERT_EQ(121u, recorder.reports.size());
        // The reports carry running sums, so a later one replaces an earlier one for the same
        // cell, and the entry left at the end rests on the most draws.
        std::map<std::tuple<int, int, int, int>, HeatMapReport> latest;
        for (size_t k = 1; k < recorder.reports.size(); ++k) {
            const HeatMapReport& report = recorder.reports[k];
            latest[{report.r1, report.r2, report.s1, report.s2}] = report;
        }
        for (int i = 0; i < heroes.Count(); ++i) {
            SCOPED_TRACE(heroes.texts[i]);
            const auto it = latest.find({heroes.r1[i], heroes.r2[i], heroes.s1[i], heroes.s2[i]});
            ASSERT_NE(latest.end(), it);
            const HeatMapReport& report = it->second;
            // The cell that holds a board card is checked for a total of zero and then left out,
            // as the percentages below divide by the total.
            if (i == 3) {
                EXPECT_EQ(0.0, report.dTotal);
                continue;
            }
            ASSERT_GT(report.dTotal, 0.0);
            // The reference sees only the board cards that count, at two characters each: nStreet
            // 0 leaves 6 characters or three cards, 1 leaves 8 or four cards. On the river the
            // text has just six characters, and substr stops at its end. The last argument is the
            // number of board cards valued.
            const OracleResult exact = EnumerateByHand(
                {heroes.texts[i], "QQ", "T9s"}, std::string(c.pszBoard).substr(0, 6 + 2 * c.nStreet), "",
                c.nStreet == EquityStreetRiver ? 5 : 3 + c.nStreet);
            // About 7,000 draws of 100 boards each per cell.
            EXPECT_NEAR(exact.adEquity[0], 100.0 * report.dEquity / report.dTotal, 1.5);
            EXPECT_NEAR(exact.adWin[0], 100.0 * report.dWin / report.dTotal, 1.5);
            EXPECT_NEAR(exact.adTie[0], 100.0 * report.dTie / report.dTotal, 1.5);
        }
    }
}

TEST_F(AnalysisSimulationTest, HeatMapWithAFixedSeedRepeatsWhateverThePartCount)
{
    // 48 hero combinations: enough for several parts. Every report of every run must be the same.
    HeroCombos heroes;
    // The inner limit makes the count exactly 48, all with an ace: 6 pairs of aces, 16 ace-kings,
    // 16 ace-queens and the first 10 ace-jacks. Starting r2 at r1, and s1 < s2 for pairs, keeps a
    // combination from appearing twice.
    for (int r1 = 0; r1 < 4; ++r1)
        for (int r2 = r1; r2 < 4; ++r2)
            for (int s1 = 0; s1 < 4; ++s1)
                for (int s2 = 0; s2 < 4 && heroes.Count() < 48; ++s2)
                    if (r1 != r2 || s1 < s2)
                        heroes.Add(r1, s1, r2, s2, "");
    ASSERT_EQ(heroes.Count(), 48);
    std::vector<std::vector<HeatMapReport>> runs;
    // The closing 1 repeats the first run, so a result that changes without a change of part count
    // is noticed too.
    for (const int nParts : {1, 2, 3, 4, 7, 8, 1}) {
        SCOPED_TRACE(nParts);
        // Each run must start from the same random state, so the seed of SetUp is set again before
        // every one.
        SetEngineRandomSeed(true, 77);
        HeatMapRecorder recorder;
        recorder.nStopAtReport = 5 * 48;
        ASSERT_EQ(0, CalculateHeatMapEquities(heroes.Count(), heroes.r1.data(), heroes.r2.data(),
                                              heroes.s1.data(), heroes.s2.data(), 3,
                                              Ranges({"", "QQ+", "T9s+"}), "Jh7h2c", "", &recorder,
                                              HeatMapRecorder::Callback, EquityStreetRiver, nParts));
        // Equal sizes are also what allows the comparison below to use the index k for every run.
        ASSERT_EQ(recorder.reports.size(), 1u + 5 * 48);
        runs.push_back(recorder.reports);
    }
    // Runs that dealt nothing would be equal as well; the sum shows that the comparison was about
    // real results.
    double dTotal = 0.0;
    for (size_t k = 0; k < runs[0].size(); ++k) {
        dTotal += runs[0][k].dTotal;
        for (size_t r = 1; r < runs.size(); ++r) {
            const HeatMapReport &a = runs[0][k], &b = runs[r][k];
            EXPECT_EQ(std::tie(a.nFlag, a.r1, a.r2, a.s1, a.s2), std::tie(b.nFlag, b.r1, b.r2, b.s1, b.s2));
            // Exact equality on purpose: even adding the same weights in a different order for
            // another part count could change the last bits and would fail here.
            EXPECT_EQ(std::tie(a.dEquity, a.dWin, a.dTie, a.dTotal),
                      std::tie(b.dEquity, b.dWin, b.dTie, b.dTotal))
                << "report " << k << " of run " << r;
        }
    }
    EXPECT_GT(dTotal, 0.0);
}

// ---- Groups ----

struct GroupReport
{
    // 1 marks the report of a group, 0 the report that closes a pass.
    int nFlag;
    int nGroupId;
    // Percentages, unlike the accumulated weights of the heat map.
    double dEquity, dWin, dTie;
};

struct GroupRecorder
{
    std::vector<GroupReport> reports;
    int nStopAtPass = 1; // the callback returns 0 at this pass report

    static int Callback(void* pContext, int nFlag, int nGroupId, double dEquity, double dWin, double dTie)
    {
        auto* pThis = static_cast<GroupRecorder*>(pContext);
        pThis->reports.push_back({nFlag, nGroupId, dEquity, dWin, dTie});
        // Group reports cannot end the run here. Only the report closing a pass counts down, so
        // the recorded reports form whole passes.
        if (nFlag != 0)
            return 1;
        return --pThis->nStopAtPass > 0 ? 1 : 0;
    }
};

TEST_F(AnalysisSimulationTest, GroupRunWithoutACallbackIsRefused)
{
    EXPECT_EQ(-9, MonteCarloGroupEquities(Ranges({"AA,KK", "QQ"}), 1, {"AA", "KK"}, {1, 2}, "Jh7h2c", "",
                                          nullptr, nullptr, EquityStreetRiver));
}

TEST_F(AnalysisSimulationTest, GroupsReportOncePerPassAndConverge)
{
    // 7h7c holds a board card: a group without any combination to deal, reported with zeros.
    const std::vector<std::string> groups = {"AA", "KK", "72o", "7h7c"};
    const std::vector<int> ids = {11, 12, 13, 14};
    GroupRecorder recorder;
    recorder.nStopAtPass = 3;
    ASSERT_EQ(0, MonteCarloGroupEquities(Ranges({"AA,KK,72o", "QQ"}), 1, groups, ids, "Jh7h2c", "", &recorder,
                                         GroupRecorder::Callback, EquityStreetRiver));
    // Each pass gives four group reports and one closing report. There is no start call as in the
    // other two simulations, so the first group is at index 0.
    ASSERT_EQ(3u * 5u, recorder.reports.size());
    for (size_t k = 0; k < recorder.reports.size(); ++k) {
        const GroupReport& report = recorder.reports[k];
        // Closing reports are at indexes 4, 9 and 14 and carry the group id 0, which is none of
        // the ids given.
        if (k % 5 == 4) {
            EXPECT_EQ(0, report.nFlag);
            EXPECT_EQ(0, report.nGroupId);
            continue;
        }
        EXPECT_EQ(1, report.nFlag);
        EXPECT_EQ(ids[k % 5], report.nGroupId);
    }
    // After three passes every group has 90,000 trials: one standard error is below 0.2 points.
    for (size_t g = 0; g < 3; ++g) {
        SCOPED_TRACE(groups[g]);
        const GroupReport& first = recorder.reports[g];
        // The third pass starts at index 2 * 5 = 10.
        const GroupReport& last = recorder.reports[10 + g];
        const double dExact = ExactEquity(groups[g], "QQ", "Jh7h2c", EquityStreetRiver);
        EXPECT_NEAR(dExact, last.dEquity, 0.8);
        // The first pass may land close to the exact value by chance, so the later one is allowed
        // to be up to 0.3 points further away.
        EXPECT_LE(std::abs(last.dEquity - dExact), std::abs(first.dEquity - dExact) + 0.3);
        // Heads-up, a tie splits the pot two ways.
        EXPECT_NEAR(last.dWin + last.dTie / 2.0, last.dEquity, 1e-9);
    }
    // Index 10 + 3: the undealable group in the last pass.
    EXPECT_EQ(0.0, recorder.reports[13].dEquity);
}

TEST_F(AnalysisSimulationTest, GroupsAgainstAPlayerWithoutCombinationsAreRefused)
{
    GroupRecorder recorder;
    // The opponent's only combination holds the seven of hearts from the board, which leaves
    // nothing to deal against.
    EXPECT_EQ(-9, MonteCarloGroupEquities(Ranges({"AA", "7h7c"}), 1, {"AA"}, {1}, "Jh7h2c", "", &recorder,
                                          GroupRecorder::Callback, EquityStreetRiver));
    // Every deal collides: given up after 100,000 trials, in the fourth pass.
    recorder.nStopAtPass = 10;
    // At 30,000 trials a pass, the limit of 100,000 falls into the fourth pass. The callback would
    // stop only at the tenth, so it cannot be what ends this run.
    EXPECT_EQ(-9, MonteCarloGroupEquities(Ranges({"AhKh", "AhQh"}), 1, {"AhKh"}, {1}, "", "", &recorder,
                                          GroupRecorder::Callback, EquityStreetRiver));
}

} // namespace

namespace {

// A heat-map run on five players on the river, the hero 112 combinations, that its callback ends at a chosen
// report; with nNestAt > 0 that report of the run starts and ends a second run on the same thread, as a
// window handling its events from the callback may, while the first run's parts wait for its reports.
struct HeatMapStopper
{
    int nStopAtReport = 1;
    // At 0 no run is nested, because nReports is already at least 1 when the two are compared.
    int nNestAt = 0;
    // Counts reports of flag 0 only and is not reset, so each run needs its own object.
    int nReports = 0;

    static HeroCombos& Heroes()
    {
        // Built once on first use and then shared by all runs, the nested ones included; Run only
        // reads it.
        static HeroCombos heroes = [] {
            HeroCombos combos;
            // Pairs 77+ and AK..AT of every suit pair.
            for (int r1 = 0; r1 < 8; ++r1)
                for (int s1 = 0; s1 < 4; ++s1)
                    for (int s2 = s1 + 1; s2 < 4; ++s2)
                        combos.Add(r1, s1, r1, s2, "");
            // Four kickers with 16 suit combinations each give 64, which with the 8 * 6 = 48 pairs
            // makes the 112 combinations.
            for (int r2 = 1; r2 < 5; ++r2)
                for (int s1 = 0; s1 < 4; ++s1)
                    for (int s2 = 0; s2 < 4; ++s2)
                        combos.Add(0, s1, r2, s2, "");
            return combos;
        }();
        return heroes;
    }

    // Returns the engine's result code. The object passes itself as the context, so it has to live
    // until the run has returned.
    int Run(int nParts)
    {
        const HeroCombos& heroes = Heroes();
        return CalculateHeatMapEquities(heroes.Count(), heroes.r1.data(), heroes.r2.data(), heroes.s1.data(),
                                        heroes.s2.data(), 5,
                                        Ranges({"", "random", "random", "2s4h", "random"}), "9dQh4dQcJc", "",
                                        this, Callback, EquityStreetRiver, nParts);
    }

    static int Callback(void* pContext, int nFlag, int, int, int, int, double, double, double, double)
    {
        auto* pThis = static_cast<HeatMapStopper*>(pContext);
        // Start and waiting calls let the run go on and are not counted, so the stop depends on
        // reports alone.
        if (nFlag != 0)
            return 1;
        ++pThis->nReports;
        if (pThis->nReports == pThis->nNestAt) {
            // The inner object keeps nNestAt at 0, so the nesting is one level deep. Its run has
            // ended before the outer callback returns.
            HeatMapStopper inner;
            inner.nStopAtReport = pThis->nStopAtReport;
            EXPECT_EQ(0, inner.Run(8));
        }
        return pThis->nReports < pThis->nStopAtReport ? 1 : 0;
    }
};

} // namespace

// The returning of every run is the main point: parts left waiting for a report that never comes
// would hang the test rather than fail an expectation.
TEST_F(AnalysisSimulationTest, HeatMapRunsStoppedAtAnyReportAllEnd)
{
    struct Case
    {
        const char* pName;
        bool bNested;
        int nRuns;
    };
    const Case cases[] = {{"alone", false, 120}, {"a run inside the callback", true, 40}};
    // A generator of its own with a fixed start, so the same stops, nesting points and part counts
    // are tried each time.
    SplitMix64 pick{12345};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pName);
        for (int n = 0; n < c.nRuns; ++n) {
            HeatMapStopper stopper;
            // Stops from 1 to 600 reach from the first report to the sixth round, since five
            // rounds of 112 cells make 560 reports.
            stopper.nStopAtReport = 1 + static_cast<int>(pick.Next() % 600);
            // Lies between 1 and the stop, so the inner run does take place; it may fall on the
            // very report that ends the outer one.
            if (c.bNested)
                stopper.nNestAt =
                    1 + static_cast<int>(pick.Next() % static_cast<uint64_t>(stopper.nStopAtReport));
            const int nParts = 1 + static_cast<int>(pick.Next() % 8);
            ASSERT_EQ(0, stopper.Run(nParts));
            // A report delivered after the stop would make nReports the larger number.
            EXPECT_EQ(stopper.nStopAtReport, stopper.nReports);
        }
    }
}
