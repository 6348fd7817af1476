/*
 * Runs heatmap calculations end to end and compares what they leave in the model with
 * independently counted results. A fixture pairs one model with one calculation; a test fills an
 * input of hero and opponent ranges, board, dead cards and street, runs Calculate, which returns
 * how the run ended, then reads values per hero combination from the model. Small ranges are
 * checked against full enumeration, sampled ones within a tolerance or for repeatability. Sampling
 * runs are ended by calling Stop from a pump or report hook, so hooks, thread count and time limit
 * have to be set before Calculate. The remaining tests cover route choice, the reasons for an
 * empty result, playability and percentage tokens.
 */
#include "analysis/model/HeatmapCalculation.h"
#include "analysis/model/HeatmapModel.h"

#include "core/cards/CardConversion.h"
#include "core/cards/EngineCards.h"
#include "core/engine/ComboEquityTable.h"
#include "core/engine/RandomGenerators.h"
#include "core/range/HandRangeBase.h"
#include "tests/core/cards/ReferenceEvaluator.h"
#include "tests/core/engine/EngineTestSupport.h"
#include "tests/core/range/PairRankings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Result of BruteForce in percent. The -1 defaults survive when no showdown was possible, and the
// threaded test expects the model to hold the same -1 for such a combination.
struct Exact
{
    double dEquity = -1.0;
    double dWin = -1.0;
    double dTie = -1.0;
};

// Every runout of the street dealt one by one around the board and dead cards, every villain
// combination weighed by min(weight, 100) / 100, hands valued by the slow reference evaluator.
Exact BruteForce(int r1, int s1, int r2, int s2, const std::string& strVillain, const std::string& strBoard,
                 const std::string& strDead, int nStreet)
{
    const std::vector<int> board = CardsOf(strBoard);
    const std::vector<int> dead = CardsOf(strDead);
    const int h1 = RangeCardToEngineCard(r1, s1), h2 = RangeCardToEngineCard(r2, s2);
    bool abKnown[52] = {};
    for (int c : board)
        abKnown[c] = true;
    for (int c : dead)
        abKnown[c] = true;
    std::vector<std::vector<int>> runouts;
    // Streets 0, 1 and 2 end with 3, 4 and 5 board cards, so a flop at street 2 leaves 3 + 2 - 3 =
    // 2 to come. A board longer than the street gives a negative number, no runouts and a result
    // of -1, which is why callers pass the board already cut to the street.
    const int nToCome = 3 + nStreet - static_cast<int>(board.size());
    // One empty runout makes the showdown loop run once on the finished board; an empty list would
    // count nothing.
    if (nToCome == 0)
        runouts.push_back({});
    for (int a = 0; a < 52 && nToCome >= 1; ++a) {
        if (abKnown[a])
            continue;
        if (nToCome == 1)
            runouts.push_back({a});
        // Starting at a + 1 lists each unordered pair once. With three known cards that is 49 * 48
        // / 2 = 1176 runouts.
        for (int b = a + 1; b < 52 && nToCome == 2; ++b)
            if (!abKnown[b])
                runouts.push_back({a, b});
    }
    CHandRangeBase villain;
    villain.SetText(strVillain, kNoRankings);
    double W = 0, L = 0, T = 0, N = 0;
    for (int vr1 = 0; vr1 < 13; ++vr1)
        for (int vr2 = 0; vr2 < 13; ++vr2)
            for (int vs1 = 0; vs1 < 4; ++vs1)
                for (int vs2 = 0; vs2 < 4; ++vs2) {
                    if (!CHandRangeBase::IsValidCombo(vr1, vs1, vr2, vs2) ||
                        !villain.GetComboFlag(vr1, vs1, vr2, vs2))
                        continue;
                    const int v1 = RangeCardToEngineCard(vr1, vs1), v2 = RangeCardToEngineCard(vr2, vs2);
                    // Weights above 100 count as full: 150 gives 1.0, 50 gives 0.5. The production
                    // code has to read weights the same way for the comparison to hold.
                    const double g = std::min(villain.GetComboWeight(vr1, vs1, vr2, vs2), 100.0) / 100.0;
                    for (const std::vector<int>& runout : runouts) {
                        std::vector<int> used = {h1, h2, v1, v2};
                        used.insert(used.end(), runout.begin(), runout.end());
                        // A deal is dropped when two of the hole and runout cards coincide or when
                        // one is a known card. Runouts already avoid known cards, so the second
                        // check matters for the hole cards: a hero holding the ace of hearts on a
                        // board with that ace loses every runout and ends with N = 0.
                        bool bClash = false;
                        for (size_t i = 0; i < used.size(); ++i)
                            for (size_t j = i + 1; j < used.size(); ++j)
                                bClash = bClash || used[i] == used[j];
                        for (int c : used)
                            bClash = bClash || abKnown[c];
                        if (bClash)
                            continue;
                        std::vector<int> mine = {h1, h2}, theirs = {v1, v2};
                        for (std::vector<int>* pHand : {&mine, &theirs}) {
                            pHand->insert(pHand->end(), board.begin(), board.end());
                            pHand->insert(pHand->end(), runout.begin(), runout.end());
                        }
                        // The larger code is the better hand and equal codes are a tie. Each hand
                        // has two hole cards plus the full board, so five cards on the flop and
                        // seven on the river.
                        const uint32_t a = reference::BestCode(mine.data(), int(mine.size()));
                        const uint32_t b = reference::BestCode(theirs.data(), int(theirs.size()));
                        (a > b ? W : a < b ? L : T) += g;
                        N += g;
                    }
                }
    // A tie is worth half a win. With W = 3, T = 2 and N = 10 the equity is 40, the win share 30
    // and the tie share 20. The guard avoids dividing by zero when every deal clashed.
    Exact exact;
    if (N > 0)
        exact = {100.0 * (W + T / 2) / N, 100.0 * W / N, 100.0 * T / N};
    return exact;
}

// GoogleTest builds a new fixture object for each test, so model values, hooks, thread count and
// time limit set in one test do not reach the next.
class HeatmapCalculationTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        StartEngineForTests();
        // The fixed seed makes the sampling tests repeatable. It is set through a free function
        // rather than on the fixture's objects, so TearDown has to switch it off again.
        SetEngineRandomSeed(true, 4711);
    }
    void TearDown() override { SetEngineRandomSeed(false); }

    // Row 0 is the hero and row 1 the first opponent; multiway tests fill rows 2 and up on the
    // returned input. The default street 2 plays the board out to the river.
    static HeatmapInput Input(const std::string& strHero, const std::string& strVillain,
                              const std::string& strBoard = "", const std::string& strDead = "",
                              int nStreet = 2)
    {
        HeatmapInput input;
        input.astrRanges[0] = strHero;
        input.astrRanges[1] = strVillain;
        input.strBoard = strBoard;
        input.strDead = strDead;
        input.nStreet = nStreet;
        return input;
    }

    // The order of these two members matters: m_calc is built from a reference to m_model, so the
    // model has to be constructed first and destroyed last.
    CHeatmapModel m_model;
    CHeatmapCalculation m_calc{m_model};
};

} // namespace

TEST(HeatmapRouteTest, RouteFollowsPlayersAndKnownCards)
{
    struct Case
    {
        int nPlayers, nBoard;
        bool bDead, bSingle;
        HeatmapRoute expected;
    };
    // Two players use the lookup only with no cards known and the threaded count from three board
    // cards on; one or two board cards, or a dead card before the flop, mean sampling. A lone
    // player without cards gets None unless bSingle is set. Exact is not an expected value here,
    // although the multiway tests below see it from GetLastRoute after a run on a board.
    const Case aCases[] = {
        {2, 0, false, false, HeatmapRoute::Lookup},     {2, 3, false, false, HeatmapRoute::Threaded},
        {2, 5, true, false, HeatmapRoute::Threaded},    {2, 0, true, false, HeatmapRoute::MonteCarlo},
        {2, 1, false, false, HeatmapRoute::MonteCarlo}, {2, 2, true, false, HeatmapRoute::MonteCarlo},
        {3, 0, false, false, HeatmapRoute::MonteCarlo}, {10, 4, false, false, HeatmapRoute::MonteCarlo},
        {1, 0, false, false, HeatmapRoute::None},       {1, 0, false, true, HeatmapRoute::MonteCarlo},
        {1, 3, false, false, HeatmapRoute::MonteCarlo}, {1, 0, true, false, HeatmapRoute::MonteCarlo},
        {0, 3, false, false, HeatmapRoute::None},       {2, 6, false, false, HeatmapRoute::None},
        {3, 6, false, false, HeatmapRoute::None},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nPlayers << " players, " << c.nBoard << " board cards");
        EXPECT_EQ(ChooseHeatmapRoute(c.nPlayers, c.nBoard, c.bDead, c.bSingle), c.expected);
    }
}

TEST_F(HeatmapCalculationTest, ThreadedRouteEqualsBruteForceOnEveryStreet)
{
    struct Case
    {
        const char* pszHero;
        const char* pszVillain;
        const char* pszBoard;
        const char* pszDead;
        int nStreet;
    };
    const Case aCases[] = {
        {"AKs,77", "50:QQ,JTs", "Ah9d7c", "", 2},        // two cards to come; AhKh blocked by the board
        {"KQo", "150:AA,TT", "Ts9s2d8c", "Qd", 2},       // the turn, a dead card, weight read as at most 100
        {"A5s,99", "75:KK,QJs,100:22", "9h5s2c", "", 1}, // to the turn only: one card to come
        {"JJ,AKo", "AQs,20:55", "AhKd7c8s", "2h", 0},    // cut to the flop: the empty runout
        {"T9s", "88,50:KQs", "Jc8d2s3h4h", "As", 2},     // the river
    };
    for (const Case& c : aCases) {
        // The same cases run on one worker and on three, so a result that depended on how the work
        // is divided would show up against the same exact numbers.
        for (int nThreads : {1, 3}) {
            SCOPED_TRACE(testing::Message() << c.pszHero << " vs " << c.pszVillain << " on " << c.pszBoard
                                            << ", " << nThreads << " threads");
            m_calc.SetThreadCount(nThreads);
            // An ASSERT, because comparing values after a run that did not complete would only add
            // misleading failures.
            ASSERT_EQ(m_calc.Calculate(Input(c.pszHero, c.pszVillain, c.pszBoard, c.pszDead, c.nStreet)),
                      HeatmapRunEnd::Completed);
            EXPECT_EQ(m_calc.GetLastRoute(), HeatmapRoute::Threaded);
            // The reference needs the cut board: four cards at street 0 would otherwise give 3 + 0
            // - 4 = -1 cards to come and no showdown at all.
            const std::string strBoard = CutBoardToStreet(c.pszBoard, c.nStreet);
            for (const HeatmapCombo& h : ExpandRangeToCombos(c.pszHero, "random")) {
                const Exact exact =
                    BruteForce(h.r1, h.s1, h.r2, h.s2, c.pszVillain, strBoard, c.pszDead, c.nStreet);
                // The model's getters take both ranks and then both suits, while BruteForce takes
                // rank and suit card by card. All arguments are plain numbers, so a mix-up
                // compiles. Blocked combinations are compared too, as -1 against -1.
                EXPECT_NEAR(m_model.GetEquity(h.r1, h.r2, h.s1, h.s2), exact.dEquity, 1e-9);
                EXPECT_NEAR(m_model.GetWin(h.r1, h.r2, h.s1, h.s2), exact.dWin, 1e-9);
                EXPECT_NEAR(m_model.GetTie(h.r1, h.r2, h.s1, h.s2), exact.dTie, 1e-9);
                // Mark 1 goes with a combination that has its own computed value. Blocked
                // combinations have none, so their mark is not checked.
                if (exact.dEquity >= 0) {
                    EXPECT_EQ(m_model.GetMark(h.r1, h.r2, h.s1, h.s2), 1);
                }
            }
        }
    }
}

TEST_F(HeatmapCalculationTest, ThreeOrMorePlayersOnABoardAreCountedExactly)
{
    struct Case
    {
        std::vector<std::string> ranges; // hero first
        const char* pszBoard;
        const char* pszDead;
        int nStreet;
    };
    const Case aCases[] = {
        {{"AKs,77,T9s", "JJ+,50:AQs", "T9s+,88,30:KQo"}, "Jh7h2c5d", "", 2},  // one card to come
        {{"AhKh,8s8d", "QQ,AKs", "76s,25:99"}, "Jh7h2c", "Qc", 2},            // two cards, a dead card
        {{"AKo,55", "KK+,A5s", "JTs,22"}, "Kh5h2c9d", "", 1},                 // to the turn only
        {{"T9s,AA", "88,KQs", "J9s,33", "50:JJ,A2s"}, "Jc8d2s3h4h", "As", 2}, // four players on the river
        {{"QQ,AK", "JJ+", "AKs,KQs"}, "QhJd2h7s7c", "", 2},                   // a paired board: ties
    };
    for (const Case& c : aCases) {
        HeatmapInput input = Input(c.ranges[0], c.ranges[1], c.pszBoard, c.pszDead, c.nStreet);
        // Input covers rows 0 and 1; the third and later players go straight into their rows.
        for (size_t i = 2; i < c.ranges.size(); ++i)
            input.astrRanges[i] = c.ranges[i];
        const std::string strBoard = CutBoardToStreet(c.pszBoard, c.nStreet);
        for (int nThreads : {1, 4}) {
            SCOPED_TRACE(testing::Message()
                         << c.ranges[0] << " on " << c.pszBoard << ", " << nThreads << " threads");
            m_calc.SetThreadCount(nThreads);
            ASSERT_EQ(m_calc.Calculate(input), HeatmapRunEnd::Completed);
            EXPECT_EQ(m_calc.GetLastRoute(), HeatmapRoute::Exact);
            for (const HeatmapCombo& h : ExpandRangeToCombos(c.ranges[0], "random")) {
                std::vector<std::string> ranges = c.ranges;
                // The hero's range is narrowed to the single combination under test, so that entry
                // 0 of the enumeration is the value of this combination and not the mean over the
                // whole range.
                ranges[0] = ComboLabel(h.mask);
                SCOPED_TRACE(ranges[0]);
                // The last argument is the number of board cards at showdown: 4 for street 1, 5
                // for street 2.
                const OracleResult exact =
                    EnumerateByHand(ranges, strBoard, c.pszDead, c.nStreet == 2 ? 5 : 3 + c.nStreet);
                // Zero total weight means this combination cannot be dealt beside the opponents
                // and known cards. The model must then hold exactly -1, and the enumeration's own
                // figures are not used.
                if (exact.dTotalWeight == 0.0) {
                    EXPECT_EQ(m_model.GetEquity(h.r1, h.r2, h.s1, h.s2), -1.0);
                    continue;
                }
                EXPECT_NEAR(m_model.GetEquity(h.r1, h.r2, h.s1, h.s2), exact.adEquity[0], 1e-9);
                EXPECT_NEAR(m_model.GetWin(h.r1, h.r2, h.s1, h.s2), exact.adWin[0], 1e-9);
                EXPECT_NEAR(m_model.GetTie(h.r1, h.r2, h.s1, h.s2), exact.adTie[0], 1e-9);
                EXPECT_EQ(m_model.GetMark(h.r1, h.r2, h.s1, h.s2), 1);
            }
        }
    }
}

TEST_F(HeatmapCalculationTest, WideMultiwayRangesSampleAndNarrowOnesAreExact)
{
    // Two full ranges against the hero on a flop: far more sets of hands than a second allows.
    m_calc.SetTimeLimit(1);
    HeatmapInput input = Input("AA", "random", "Ah9d7c");
    input.astrRanges[2] = "random";
    int nPumps = 0;
    // Stopping at the third pump keeps the test short; which route was taken is all this half
    // checks.
    m_calc.SetPumpHook([&] {
        if (++nPumps == 3)
            m_calc.Stop();
    });
    EXPECT_EQ(m_calc.Calculate(input), HeatmapRunEnd::Stopped);
    EXPECT_EQ(m_calc.GetLastRoute(), HeatmapRoute::MonteCarlo);

    // A stop during the exact route keeps the values of the steps done, each an estimate over a spread
    // of the runouts.
    input.astrRanges[1] = "QQ+,AKs";
    input.astrRanges[2] = "TT-88";
    m_calc.SetPumpHook({});
    // The report hook fires after values were written, so stopping there leaves the first step's
    // results in the model. Clearing the pump hook above makes this the one place that stops the
    // run.
    m_calc.SetReportHook([&] { m_calc.Stop(); }); // after the first step
    EXPECT_EQ(m_calc.Calculate(input), HeatmapRunEnd::Stopped);
    EXPECT_EQ(m_calc.GetLastRoute(), HeatmapRoute::Exact);
    EXPECT_EQ(m_model.CountValues(), 3); // AA without the ace of hearts
    const HeatmapCombo aces = ExpandRangeToCombos("AsAc", "random").at(0);
    // The tolerance is a wide 10 percentage points because the stopped run has seen only part of
    // the runouts, while the enumeration covers all of them.
    EXPECT_NEAR(m_model.GetEquity(aces.r1, aces.r2, aces.s1, aces.s2),
                EnumerateByHand({"AsAc", "QQ+,AKs", "TT-88"}, "Ah9d7c", "", 5).adEquity[0], 10.0);
}

TEST_F(HeatmapCalculationTest, AStopFromTheThreadedRoutesReportKeepsTheCombinationsWrittenBeforeIt)
{
    // KK (6 combinations, none holding a board card) against any hand on a flop: one report a combination.
    m_calc.SetThreadCount(1);
    int nReports = 0;
    // With one thread and one report per combination, the third report comes when exactly three
    // combinations are written. Three values, and no more than three reports, show that nothing is
    // worked on after Stop.
    m_calc.SetReportHook([&] {
        if (++nReports == 3)
            m_calc.Stop();
    });
    EXPECT_EQ(m_calc.Calculate(Input("KK", "random", "Ah9d7c")), HeatmapRunEnd::Stopped);
    EXPECT_EQ(m_calc.GetLastRoute(), HeatmapRoute::Threaded);
    EXPECT_EQ(nReports, 3);
    EXPECT_EQ(m_model.CountValues(), 3);
}

TEST_F(HeatmapCalculationTest, LookupRouteEqualsExactHeadsUpEnumeration)
{
    // Each hero combination against the villain range: the weighted mean over the villain's combinations,
    // which preflop all face the same number of boards.
    const std::string strVillain = "QhQd,50:JsJc";
    ASSERT_EQ(m_calc.Calculate(Input("AhKh,7c2d", strVillain)), HeatmapRunEnd::Completed);
    EXPECT_EQ(m_calc.GetLastRoute(), HeatmapRoute::Lookup);
    struct Case
    {
        const char* pszHand;
        int r1, s1, r2, s2;
    };
    // Ranks count down from the ace: A is 0, K is 1, 7 is 7 and 2 is 12; in suits d is 0, h is 1
    // and c is 3. The order of the ranks matters: suited AK is addressed as (1, 0) with the higher
    // index first, offsuit 72 as (7, 12) with the lower first.
    const Case aCases[] = {{"AhKh", 1, 1, 0, 1}, {"7c2d", 7, 3, 12, 0}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszHand);
        const OracleResult exact = EnumerateByHand({c.pszHand, strVillain}, "", "", 5);
        // The tolerance is 0.03 percentage points, against 1e-9 for the routes that count a board
        // out.
        EXPECT_NEAR(m_model.GetEquity(c.r1, c.r2, c.s1, c.s2), exact.adEquity[0], 0.03);
        EXPECT_NEAR(m_model.GetWin(c.r1, c.r2, c.s1, c.s2), exact.adWin[0], 0.03);
        EXPECT_NEAR(m_model.GetTie(c.r1, c.r2, c.s1, c.s2), exact.adTie[0], 0.03);
    }
    // Only the two combinations named in the hero's range get a value, not the other suits of
    // their classes.
    EXPECT_EQ(m_model.CountValues(), 2);
}

TEST_F(HeatmapCalculationTest, MonteCarloRouteLandsNearTheExactValue)
{
    // A dead card before the flop samples. About 40 reports of 102,400 showdowns: the standard error of
    // the equity is below 0.1 percentage points; 0.5 is five of them.
    int nReports = 0;
    // The hero has one combination, so all 40 reports refine the same value: 40 * 102,400 =
    // 4,096,000 showdowns. Even at the widest spread, a standard deviation of 50 points, that
    // gives an error near 0.025.
    m_calc.SetReportHook([&] {
        if (++nReports == 40)
            m_calc.Stop();
    });
    EXPECT_EQ(m_calc.Calculate(Input("AhKh", "QQ", "", "2c")), HeatmapRunEnd::Stopped);
    EXPECT_EQ(m_calc.GetLastRoute(), HeatmapRoute::MonteCarlo);
    const OracleResult exact = EnumerateByHand({"AhKh", "QQ"}, "", "2c", 5);
    EXPECT_NEAR(m_model.GetEquity(1, 0, 1, 1), exact.adEquity[0], 0.5);
    EXPECT_NEAR(m_model.GetWin(1, 0, 1, 1), exact.adWin[0], 0.5);
    EXPECT_NEAR(m_model.GetTie(1, 0, 1, 1), exact.adTie[0], 0.5);
}

TEST_F(HeatmapCalculationTest, SamplingOnSeveralThreadsGivesTheOneThreadValues)
{
    // Three players before the flop with a dead card sample; with the fixed seed every thread count
    // writes the same values.
    HeatmapInput input = Input("AKs,QQ+,T9s,JTs,KQo", "JJ+,AQs+", "", "2c");
    input.astrRanges[2] = "T9s+,88-66";
    const std::vector<HeatmapCombo> heroes = ExpandRangeToCombos(input.astrRanges[0], "random");
    std::vector<std::vector<double>> runs;
    // The seed is set once in SetUp and not between these runs, so equal results also require that
    // a run does not carry on from the random state its predecessor left behind.
    for (const int nThreads : {1, 4, 8}) {
        SCOPED_TRACE(nThreads);
        m_calc.SetThreadCount(nThreads);
        int nReports = 0;
        m_calc.SetReportHook([&] {
            // The hero's range has 4 + 18 + 4 + 4 + 12 = 42 combinations and the dead card blocks
            // none, so the run stops after 168 reports. Stopping by report count rather than by
            // time gives each thread count the same amount of work.
            if (++nReports == 4 * static_cast<int>(heroes.size()))
                m_calc.Stop();
        });
        EXPECT_EQ(m_calc.Calculate(input), HeatmapRunEnd::Stopped);
        EXPECT_EQ(m_calc.GetLastRoute(), HeatmapRoute::MonteCarlo);
        std::vector<double> values;
        for (const HeatmapCombo& c : heroes)
            for (const double d :
                 {m_model.GetEquity(c.r1, c.r2, c.s1, c.s2), m_model.GetWin(c.r1, c.r2, c.s1, c.s2),
                  m_model.GetTie(c.r1, c.r2, c.s1, c.s2)})
                values.push_back(d);
        runs.push_back(values);
    }
    EXPECT_GT(m_model.CountValues(), 30); // most combinations were reported
    // The doubles are compared for exact equality, so partial sums have to be combined in an order
    // that does not depend on the number of threads.
    EXPECT_EQ(runs[1], runs[0]);
    EXPECT_EQ(runs[2], runs[0]);
}

TEST_F(HeatmapCalculationTest, MultiwayPreflopCellsHoldTheirClassMeans)
{
    int nReports = 0;
    m_calc.SetReportHook([&] {
        if (++nReports == 60)
            m_calc.Stop();
    });
    HeatmapInput input = Input("AKs,QQ", "random");
    input.astrRanges[2] = "random";
    EXPECT_EQ(m_calc.Calculate(input), HeatmapRunEnd::Stopped);
    // The pairs are the model cells of the hero's two classes: (1, 0) is AKs and (2, 2) is QQ.
    for (const auto& [r1, r2] : {std::pair{1, 0}, std::pair{2, 2}}) {
        // Suits of -1 ask for the value of the whole class instead of one combination.
        const double dMean = m_model.GetEquity(r1, r2, -1, -1);
        EXPECT_GT(dMean, 0.0);
        for (const HeatmapCombo& combo : ExpandRangeToCombos(r1 == r2 ? "QQ" : "AKs", "random")) {
            EXPECT_DOUBLE_EQ(m_model.GetEquity(r1, r2, combo.s1, combo.s2), dMean);
            // Mark -1 sets a combination that carries its class's mean apart from one with a value
            // of its own, which the tests on a board see as 1.
            EXPECT_EQ(m_model.GetMark(r1, r2, combo.s1, combo.s2), -1);
        }
    }
}

TEST_F(HeatmapCalculationTest, StopEndsEveryWorkerAndNothingChangesAfterwards)
{
    int nPumps = 0;
    // Starts as Completed so that the check for Busy below fails if the hook is never called.
    HeatmapRunEnd nested = HeatmapRunEnd::Completed;
    m_calc.SetThreadCount(4);
    m_calc.SetPumpHook([&] {
        if (++nPumps == 1) {
            // The nested start must be refused without disturbing the running calculation, which
            // still has to end as Stopped.
            nested = m_calc.Calculate(Input("AA", "KK")); // a start from inside the run's pumping
            m_calc.Stop();
        }
    });
    EXPECT_EQ(m_calc.Calculate(Input("random", "random", "Ah9d7c")), HeatmapRunEnd::Stopped);
    EXPECT_EQ(nested, HeatmapRunEnd::Busy);
    EXPECT_FALSE(m_calc.IsBusy());
    const int nValues = m_model.CountValues();
    // The full grid would be 49 * 48 / 2 = 1176 hero combinations beside three board cards; fewer
    // values show that the run was cut short.
    EXPECT_LT(nValues, 1176);
    // The first call empties the list of changed classes. The pause then gives a worker that
    // outlived Calculate time to write, which would show up as a new change or a different count.
    m_model.TakeChangedClasses();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(m_model.TakeChangedClasses().empty());
    EXPECT_EQ(m_model.CountValues(), nValues);

    // Start again: an empty model, then only the new run's values.
    m_calc.SetPumpHook({});
    EXPECT_EQ(m_calc.Calculate(Input("AA", "KK", "Ah9d7c")), HeatmapRunEnd::Completed);
    EXPECT_EQ(m_model.CountValues(), 3); // AA without the ace of hearts
}

TEST_F(HeatmapCalculationTest, UnusableBoardsComputeNothingOrSample)
{
    EXPECT_EQ(m_calc.Calculate(Input("AA", "KK", "Ah9d7c8s2c3d")), HeatmapRunEnd::Nothing);
    EXPECT_EQ(m_calc.GetLastRoute(), HeatmapRoute::None);
    EXPECT_EQ(m_model.CountValues(), 0);
    // An empty range is no player, so the hero is alone with no known cards and there is nothing
    // to compute.
    EXPECT_EQ(m_calc.Calculate(Input("AA", "")), HeatmapRunEnd::Nothing); // one player, no cards

    for (const char* pszBoard : {"Ah", "Ah9d"}) {
        SCOPED_TRACE(pszBoard);
        // Stops at the first pump, since the check is about the route and not about values.
        m_calc.SetPumpHook([&] { m_calc.Stop(); });
        EXPECT_EQ(m_calc.Calculate(Input("AA", "KK", pszBoard)), HeatmapRunEnd::Stopped);
        EXPECT_EQ(m_calc.GetLastRoute(), HeatmapRoute::MonteCarlo);
    }
}

// A run that cannot compute anything names the reason; one that can names none.
TEST_F(HeatmapCalculationTest, RunThatCannotComputeSaysWhy)
{
    struct Case
    {
        std::vector<std::string> ranges;
        const char* pszBoard;
        const char* pszReason;
    };
    // Cases with an empty reason must compute. Opponents are numbered from 1, so opponent 2 is the
    // third range of the row. On 2c3d4h both players can hold aces because the four aces split
    // into two pairs, whereas AhAd on the board leaves one pair for two players.
    const Case aCases[] = {
        {{"AA", "KK"}, "Ah9d7c8s2c3d", "The board holds more than five cards."},
        {{"AA"}, "", "The heatmap needs the range of an opponent."},
        {{"AhKd", "QQ"}, "AhKd7c", "No hand of the hero's range can be dealt with the board and dead cards."},
        {{"QQ", "JJ", "AhKd"},
         "Ah7c2d",
         "No hand of the range of opponent 2 can be dealt with the board and dead cards."},
        {{"JJ-88,KQs", "QQ+,AKs,AQo", "22+,A2s+,K9s+,QTs+,JTs,T9s,98s,87s,76s,65s"}, "Ah7c2d", ""},
        // Each range keeps AsAc alone beside the board; the players cannot both hold it.
        {{"AA", "AA"},
         "AhAd2c",
         "No hand of the hero's range can be dealt beside the opponents' hands, the board and dead cards."},
        {{"AA", "AA", "KK"},
         "AhAd2c",
         "No hand of the hero's range can be dealt beside the opponents' hands, the board and dead cards."},
        {{"AA", "KK", "AA"},
         "AhAd2c5s",
         "No hand of the hero's range can be dealt beside the opponents' hands, the board and dead cards."},
        {{"random", "KsKc", "KsKh"},
         "2c",
         "The opponents' ranges cannot be dealt together with the board and dead cards."},
        {{"AA", "AA"}, "2c3d4h", ""},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszReason);
        HeatmapInput input;
        std::copy(c.ranges.begin(), c.ranges.end(), input.astrRanges.begin());
        input.strBoard = c.pszBoard;
        const HeatmapRunEnd end = m_calc.Calculate(input);
        EXPECT_EQ(m_calc.GetNothingReason(), c.pszReason);
        // Ties three signs together: a reason is given exactly when the run ends as Nothing and
        // exactly when the model holds no value.
        EXPECT_EQ(end == HeatmapRunEnd::Nothing, *c.pszReason != 0);
        EXPECT_EQ(m_model.CountValues() == 0, *c.pszReason != 0);
    }
}

// Players who need the same cards are found whatever the order of the rows: wide ranges no longer hide a
// clash of two narrow ones. The hero's hands clash when the hero holds AA; else the opponents' do.
TEST_F(HeatmapCalculationTest, UndealablePlayersAreFoundInEveryOrder)
{
    struct Case
    {
        std::vector<std::string> ranges;
        const char* pszBoard;
    };
    const Case aCases[] = {
        {{"AA", "random", "random", "AA"}, "AhAd2c"},             // AsAc alone is left to either AA
        {{"AA", "random", "QQ", "random", "AA", "KK"}, "AhAd2c"}, // six rows
        {{"AsKs", "random", "random", "random", "KsQs"}, ""},     // the two hands share Ks
    };
    for (const Case& c : aCases) {
        std::vector<std::string> order = c.ranges;
        // next_permutation visits every arrangement only when it starts from the sorted one. Equal
        // rows are not swapped with each other, so the three cases give 6, 180 and 20 orders.
        std::sort(order.begin(), order.end());
        do {
            SCOPED_TRACE(testing::Message()
                         << "rows " << ::testing::PrintToString(order) << " on " << c.pszBoard);
            HeatmapInput input;
            std::copy(order.begin(), order.end(), input.astrRanges.begin());
            input.strBoard = c.pszBoard;
            // The clashing hands are AA in the first two cases and AsKs with KsQs in the third.
            // With one of them in row 0 the hero is part of the clash; with random, QQ or KK
            // there, both clashing hands belong to opponents and the other message is due.
            const bool bHeroClashes = order[0] != "random" && order[0] != "QQ" && order[0] != "KK";
            EXPECT_EQ(m_calc.Calculate(input), HeatmapRunEnd::Nothing);
            EXPECT_EQ(m_calc.GetNothingReason(),
                      bHeroClashes
                          ? "No hand of the hero's range can be dealt beside the opponents' hands, the "
                            "board and dead cards."
                          : "The opponents' ranges cannot be dealt together with the board and dead "
                            "cards.");
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST_F(HeatmapCalculationTest, PlayabilityProfileAdjustsWrittenValues)
{
    HeatmapPlayability playability;
    playability.bUse = true;
    // With bPercentage off the factor is added in percentage points, as the KK check shows: -10.0
    // lowers the equity by 10.
    playability.bPercentage = false;
    playability.adFactor[0][0] = 150.0; // AA: clamped to 100
    playability.adFactor[1][1] = -10.0; // KK
    // The profile has to be in place before Calculate, because the adjusted value is written
    // during the run. GetEquity keeps the unadjusted value beside it.
    m_calc.SetPlayability(playability);
    ASSERT_EQ(m_calc.Calculate(Input("AA,KK", "QQ", "2c3d4h")), HeatmapRunEnd::Completed);
    EXPECT_DOUBLE_EQ(m_model.GetPlayabilityEquity(0, 0, 1, 0), 100.0);
    EXPECT_NEAR(m_model.GetPlayabilityEquity(1, 1, 1, 0), m_model.GetEquity(1, 1, 1, 0) - 10.0, 1e-12);
}

TEST_F(HeatmapCalculationTest, PercentageTokensSelectTheClassesOfTheChoiceOnEveryRoute)
{
    // "1%" is QQ+ in the pair rankings' ranking 0, "1%/2" is 44,33,22 (tests/core/range/PairRankings.h).
    struct Case
    {
        std::vector<std::string> ranges; // with percentage tokens, hero first
        std::vector<std::string> same;   // the same hands without them
        const char* pszBoard;
        HeatmapRoute route;
    };
    const Case aCases[] = {
        {{"1%", "1%/2"}, {"QQ+", "44,33,22"}, "", HeatmapRoute::Lookup},
        {{"1%", "50:1%/2,AKs"}, {"QQ+", "50:44,33,22,AKs"}, "Ah9d7c", HeatmapRoute::Threaded},
        {{"1%", "1%/2", "AKs"}, {"QQ+", "44,33,22", "AKs"}, "Jh7h2c5d", HeatmapRoute::Exact},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.ranges[1] + " on " + c.pszBoard);
        HeatmapInput given = Input("", "", c.pszBoard);
        HeatmapInput same = given;
        for (size_t i = 0; i < c.ranges.size(); ++i) {
            given.astrRanges[i] = c.ranges[i];
            same.astrRanges[i] = c.same[i];
        }
        // Only this input gets the ranking choice; the other spells out the same hands and needs
        // none.
        given.ranking = PairRankingChoice();
        ASSERT_EQ(m_calc.Calculate(same), HeatmapRunEnd::Completed);
        EXPECT_EQ(m_calc.GetLastRoute(), c.route);
        const int nValues = m_model.CountValues();
        // The first run's equities are copied out because the next Calculate starts from an empty
        // model.
        std::vector<double> expected;
        for (const HeatmapCombo& h : ExpandRangeToCombos(c.same[0], "random"))
            expected.push_back(m_model.GetEquity(h.r1, h.r2, h.s1, h.s2));
        ASSERT_EQ(m_calc.Calculate(given), HeatmapRunEnd::Completed);
        EXPECT_EQ(m_calc.GetLastRoute(), c.route);
        EXPECT_EQ(m_model.CountValues(), nValues);
        EXPECT_GT(nValues, 0);
        size_t k = 0;
        // Both loops expand the same range text, so k walks the saved values in the same order.
        // Equality is exact: the tokens must lead to the very same calculation, not merely a close
        // one.
        for (const HeatmapCombo& h : ExpandRangeToCombos(c.same[0], "random"))
            EXPECT_EQ(m_model.GetEquity(h.r1, h.r2, h.s1, h.s2), expected[k++]);
    }
}
