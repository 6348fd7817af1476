/*
 * Checks the hand range calculator against figures worked out independently of it. The accuracy
 * tests value each hand with an enumeration or an exact equity run, choose an equity band, run the
 * calculator and compare the selected slots with the hands whose figure lies in that band. The
 * bounds are placed between neighbouring values, so whole sets can be compared without a
 * tolerance. The other tests look at the choice of the route, the weights, the playability factors
 * and stopping early. All of them share one engine and one random sequence seeded at the start of
 * the suite, so reordering tests can shift the sampled figures.
 */
#include "rangeeditor/model/HandRangeCalculation.h"

#include "core/cards/Deck.h"
#include "core/engine/EquityCalculation.h"
#include "core/engine/EquityEngine.h"
#include "core/engine/RandomGenerators.h"
#include "core/engine/RangeCombos.h"
#include "tests/core/engine/EngineTestSupport.h"
#include "tests/support/DefaultDecimals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

// Equity and winning share of one combination against a range.
struct Exact
{
    // Both figures are percentages from 0 to 100, the same scale as the calculator's bounds. A
    // hand that splits every pot has 50 here and 0 in dWin.
    double dEquity = 0.0;
    double dWin = 0.0;
};

// Slot of each from-range combination with its exact figures.
std::map<int, Exact> EnumerateRange(const std::string& strFrom, const std::string& strVillain,
                                    const std::string& strBoard, const std::string& strDead)
{
    // The from-range is split into single combinations, and each is played alone against the whole
    // villain range. The hand's own weight in the from-range therefore plays no part in its
    // figure.
    std::map<int, Exact> result;
    for (const RangeCombo& hero : ListRangeCombos(strFrom)) {
        const OracleResult exact = EnumerateByHand(
            {CardToText(hero.nCard1) + CardToText(hero.nCard2), strVillain}, strBoard, strDead, 5);
        // A total weight of 0 means that no deal is possible, for instance when the hand shares a
        // card with the board or the dead cards. Such a hand gets no entry, so it is expected to
        // be absent from the result even in a band that starts at 0.
        if (exact.dTotalWeight > 0)
            result[hero.nSlot] = {exact.adEquity[0], exact.adWin[0]};
    }
    return result;
}

std::set<int> SelectedSlots(const CHandRangeBase& range)
{
    // Only the selection flags count here; the weights have their own test further down.
    std::set<int> slots;
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot)
        if (range.m_bComboSelected[nSlot])
            slots.insert(nSlot);
    return slots;
}

// Bounds that lie halfway between neighbouring distinct values, so no hand's value is near a bound.
std::vector<std::pair<double, double>> ClearBands(std::vector<double> values)
{
    // Sorting comes first because std::unique compares neighbours only, and because it keeps b - a
    // from being negative.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end(), [](double a, double b) { return b - a < 1e-6; }),
                 values.end());
    std::vector<double> cuts{0.0};
    // The values 20, 40 and 70 give a step of 1 and the cuts 0, 30, 55 and 100. The lower limit of
    // 1 is needed because 3 / 4 is 0 in whole numbers and the loop would never end. With 20 values
    // the step is 5, so only the gaps at 1, 6, 11 and 16 are cut and the number of bands stays
    // small.
    for (size_t i = 1; i < values.size(); i += std::max<size_t>(1, values.size() / 4))
        cuts.push_back((values[i - 1] + values[i]) / 2.0);
    cuts.push_back(100.0);
    std::vector<std::pair<double, double>> bands;
    // Each cut is paired with the next one and then with every second one above it, which yields
    // narrow and wide bands. The cuts 0, 30, 55 and 100 give 0-30, 0-100, 30-55 and 55-100.
    for (size_t i = 0; i + 1 < cuts.size(); ++i)
        for (size_t j = i + 1; j < cuts.size(); j += 2)
            bands.emplace_back(cuts[i], cuts[j]);
    return bands;
}

// Engine and seed are set once for the suite. The part count is changed inside single tests, so
// TearDown puts it back to 0 after each test, also when an assertion ended it early.
class HandRangeCalculationTest : public testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        InitEquityEngine("random");
        SetEngineRandomSeed(true, 7);
    }
    static void TearDownTestSuite() { SetEngineRandomSeed(false); }
    void TearDown() override { SetEquityPartCount(0); }

    static HandRangeCalculatorInput Input(const std::string& strFrom, std::vector<std::string> opponents,
                                          const std::string& strBoard = "", const std::string& strDead = "")
    {
        // Method, bounds, trial counts and playability keep the defaults of the struct; a test
        // sets only those it is about.
        HandRangeCalculatorInput input;
        input.strFromRange = strFrom;
        input.astrOpponentRanges = std::move(opponents);
        input.strBoard = strBoard;
        input.strDeadCards = strDead;
        return input;
    }
};

TEST_F(HandRangeCalculationTest, RouteFollowsTheShapeOfTheInput)
{
    using P = HandRangeCalculatorPath;
    struct Case
    {
        std::string strFrom;
        std::vector<std::string> opponents;
        std::string strBoard, strDead;
        P expected;
    };
    // One string is one opponent, however many tokens it holds: "QQ+, AhKd" still goes to the
    // tables, while the same tokens in two strings are two opponents and lead to a simulation. A
    // board of three to five cards gives the exact table only against a single opponent.
    const Case aCases[] = {
        {"AA,KK", {"QQ+"}, "", "", P::PreflopTables},
        {"AA,KK", {"QQ+"}, "", "2s", P::ClassSimulation},         // a dead card leaves the tables out
        {"AA,KK", {"QQ+, AhKd"}, "", "", P::PreflopTables},       // one opponent decides before the tokens
        {"AA,KK", {"QQ+", " AhKd "}, "", "", P::ComboSimulation}, // a single combination, blanks trimmed
        {"AA, KsQs", {"QQ+", "JJ"}, "", "", P::ComboSimulation},  // ... also in the from-range
        {"AA,KK", {"QQ+", "JJ"}, "", "", P::ClassSimulation},
        {"AA,KK", {"QQ+"}, "Kd7c2h", "", P::ExactTable},
        {"AA,KK", {"QQ+"}, "Kd7c2h5s", "", P::ExactTable},
        {"AA,KK", {"QQ+"}, "Kd7c2h5s9d", "", P::ExactTable},
        {"AA,KK", {"QQ+"}, "Kd7c", "", P::ComboSimulation}, // too short for the runout table
        {"AA,KK", {"QQ+"}, "Kd", "", P::ComboSimulation},
        {"AA,KK", {"QQ+", "JJ"}, "Kd7c2h", "", P::ComboSimulation},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.strFrom + " vs " + c.opponents[0] + " on " + c.strBoard + "|" + c.strDead);
        EXPECT_EQ(ChooseHandRangeCalculatorPath(Input(c.strFrom, c.opponents, c.strBoard, c.strDead)),
                  c.expected);
    }
}

TEST_F(HandRangeCalculationTest, ExactRouteFindsExactlyTheHandsInTheBand)
{
    struct Case
    {
        std::string strFrom, strVillain, strBoard, strDead;
        int nParts;
    };
    // Each row runs with a different number of parts, since the way the work is split must not
    // change the selection.
    const Case aCases[] = {
        {"TT+,AJs+,KQo,98s,65s,A5s", "50:QQ+,AKs,T9s,JTo", "Qc7d2h", "", 3},
        {"22+,AQs+,KQs,T9s,87o", "JJ+,AK,75:KQs", "Js8d3c9h", "2d", 1},
        // A straight on the board: pairs below it chop, so win-only values fall well below equities.
        {"AA,KK,99,44,A2s", "QQ,JJ,T9s", "5h6c7d8s2c", "", 2},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.strFrom + " on " + c.strBoard);
        SetEquityPartCount(c.nParts);
        const std::map<int, Exact> exact = EnumerateRange(c.strFrom, c.strVillain, c.strBoard, c.strDead);
        // Guards against an enumeration that comes out nearly empty and would leave ClearBands
        // with hardly any gaps to cut.
        ASSERT_GT(exact.size(), 5u);
        for (int nMethod : {0, 1}) {
            std::vector<double> values;
            for (const auto& [nSlot, e] : exact)
                values.push_back(nMethod == 0 ? e.dEquity : e.dWin);
            // The bands are built anew for each method, because a bound that is clear of all
            // equities may lie close to a win share.
            for (const auto& [dFrom, dTo] : ClearBands(values)) {
                HandRangeCalculatorInput input = Input(c.strFrom, {c.strVillain}, c.strBoard, c.strDead);
                input.nMethod = nMethod;
                input.dEquityFrom = dFrom;
                input.dEquityTo = dTo;
                const HandRangeCalculatorOutcome outcome = RunHandRangeCalculator(input, nullptr);
                std::set<int> expected;
                for (const auto& [nSlot, e] : exact) {
                    const double v = nMethod == 0 ? e.dEquity : e.dWin;
                    // Both bounds belong to the band. This matters at the ends: a hand with a win
                    // share of exactly 0 has to be found in a band that starts at 0.
                    if (v >= dFrom && v <= dTo)
                        expected.insert(nSlot);
                }
                EXPECT_EQ(outcome.path, HandRangeCalculatorPath::ExactTable);
                EXPECT_FALSE(outcome.bCancelled);
                EXPECT_EQ(SelectedSlots(outcome.result), expected)
                    << "method " << nMethod << " band " << dFrom << " to " << dTo;
            }
        }
    }
}

TEST_F(HandRangeCalculationTest, WinOnlyDropsAChoppingPairBelowTheBound)
{
    // The straight on the board plays for every hand: 22 chops every pot against QQ and JJ.
    const std::map<int, Exact> exact = EnumerateRange("2d2h", "QQ,JJ", "4h5c6d7s8c", "");
    ASSERT_EQ(exact.size(), 1u);
    const Exact e = exact.begin()->second;
    ASSERT_DOUBLE_EQ(e.dEquity, 50.0);
    ASSERT_DOUBLE_EQ(e.dWin, 0.0);
    // With a lower bound of 35 the equity of 50 passes but the win share of 0 does not, so method
    // 0 selects the one combination and method 1 none.
    for (int nMethod : {0, 1}) {
        HandRangeCalculatorInput input = Input("2d2h", {"QQ,JJ"}, "4h5c6d7s8c");
        input.nMethod = nMethod;
        input.dEquityFrom = 35.0;
        EXPECT_EQ(RunHandRangeCalculator(input, nullptr).result.CountCombos(), nMethod == 0 ? 1 : 0);
    }
}

TEST_F(HandRangeCalculationTest, PreflopTablesAgreeWithEnumerationWithinTheirRounding)
{
    const std::string strFrom = "AcKs,AhKh,7s6s,TcTd,Jd9c";
    const std::map<int, Exact> exact = EnumerateRange(strFrom, "QhQd", "", "");
    // None of the five hands shares a card with QhQd, so none may drop out.
    ASSERT_EQ(exact.size(), 5u);
    const double dRounding = 0.02; // hundredths of the win and of the tie share
    for (const auto& [nSlot, e] : exact) {
        SCOPED_TRACE(nSlot);
        for (int nMethod : {0, 1}) {
            const double v = nMethod == 0 ? e.dEquity : e.dWin;
            HandRangeCalculatorInput input = Input(strFrom, {"QhQd"});
            input.nMethod = nMethod;
            // The band is 0.04 wide around the hand's own figure and only this slot is expected.
            // The test fails when the table figure is off by more than the allowance, and also
            // when another of the five hands falls into the band.
            input.dEquityFrom = v - dRounding;
            input.dEquityTo = v + dRounding;
            const HandRangeCalculatorOutcome outcome = RunHandRangeCalculator(input, nullptr);
            EXPECT_EQ(outcome.path, HandRangeCalculatorPath::PreflopTables);
            EXPECT_EQ(SelectedSlots(outcome.result), std::set<int>{nSlot}) << "method " << nMethod;
        }
    }
}

TEST_F(HandRangeCalculationTest, SimulationRoutesAgreeWithExactEquities)
{
    struct Case
    {
        std::string strFrom;
        std::vector<std::string> opponents;
        std::string strBoard, strDead;
        HandRangeCalculatorPath path;
    };
    const Case aCases[] = {
        {"AA,KK,AKs,T9s,72o,55", {"QQ"}, "", "2s", HandRangeCalculatorPath::ClassSimulation},
        {"AhKh,QcQd,7s6s,Tc9c,2d2h,AsJd",
         {"JJ", "KdTd"},
         "Kc7h2c",
         "",
         HandRangeCalculatorPath::ComboSimulation},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.strFrom);
        // The exact equity of every hand the route values (a whole class or one combination).
        EquityRanges ranges;
        // Entry 0 is left for the hand being valued; the opponents follow from entry 1.
        for (size_t i = 0; i < c.opponents.size(); ++i)
            ranges[i + 1] = c.opponents[i];
        // Dead cards follow the board after a bar, so an empty board with 2s dead becomes "|2s".
        const std::string strBoardDead = c.strBoard + (c.strDead.empty() ? "" : "|" + c.strDead);
        std::map<int, double> exact; // slot -> equity
        CHandRangeBase from;
        from.SetText(c.strFrom, kNoRankings);
        for (const RangeCombo& combo : ListRangeCombos(c.strFrom)) {
            CHandRangeBase one;
            one.SetComboFlag(SlotRank1(combo.nSlot), SlotSuit1(combo.nSlot), SlotRank2(combo.nSlot),
                             SlotSuit2(combo.nSlot), 1);
            // The class route gives one value to a whole class, so the reference has to do the
            // same: each slot of AKs is valued with the text of the entire class. The combination
            // route is compared with the single hand, such as AhKh.
            if (c.path == HandRangeCalculatorPath::ClassSimulation)
                one.SetClassFlag(SlotRank1(combo.nSlot), SlotRank2(combo.nSlot), 1);
            ranges[0] = one.GetText(0, kDefaultDecimals);
            double adEquity[3] = {}, adWin[3] = {}, adTie[3] = {};
            ASSERT_EQ(CalculateEquity(ranges, strBoardDead, 0, adEquity, adWin, adTie, nullptr, nullptr, 2,
                                      nullptr),
                      0)
                << ranges[0];
            // All slots of a class receive the same figure here; ClearBands merges such duplicates
            // before it cuts.
            exact[combo.nSlot] = adEquity[0];
        }
        // Bands whose bounds keep 2 % away from every hand: far beyond the sampling error of 50,000 trials.
        std::vector<double> values;
        for (const auto& [nSlot, v] : exact)
            values.push_back(v);
        int nBands = 0;
        for (const auto& [dFrom, dTo] : ClearBands(values)) {
            // The outer bounds 0 and 100 are tested like the others, so a hand above 98 rules out
            // the bands that end at 100. The standard error of 50,000 trials is at most 0.5 /
            // sqrt(50000), about 0.22 %, which makes 2 % roughly nine of them.
            bool bClear = true;
            for (double v : values)
                bClear = bClear && std::fabs(v - dFrom) > 2.0 && std::fabs(v - dTo) > 2.0;
            if (!bClear)
                continue;
            ++nBands;
            HandRangeCalculatorInput input = Input(c.strFrom, c.opponents, c.strBoard, c.strDead);
            input.dEquityFrom = dFrom;
            input.dEquityTo = dTo;
            input.nClassTrials = 50000;
            const HandRangeCalculatorOutcome outcome = RunHandRangeCalculator(input, nullptr);
            EXPECT_EQ(outcome.path, c.path);
            std::set<int> expected;
            for (const auto& [nSlot, v] : exact)
                if (v >= dFrom && v <= dTo)
                    expected.insert(nSlot);
            EXPECT_EQ(SelectedSlots(outcome.result), expected) << "band " << dFrom << " to " << dTo;
        }
        // Without this count, values lying close together could cause every band to be skipped,
        // and the test would pass without running the calculator once.
        EXPECT_GE(nBands, 3);
    }
}

TEST_F(HandRangeCalculationTest, ResultCarriesTheFromRangeWeights)
{
    // The bounds stay at their defaults, which take in all three parts of the range, so that only
    // the weights are in question.
    HandRangeCalculatorInput input = Input("AA,50:AKs,25:7h6h", {"QQ"});
    const HandRangeCalculatorOutcome outcome = RunHandRangeCalculator(input, nullptr);
    EXPECT_EQ(outcome.result.CountCombos(), 4 + 6 + 1);
    // 4 x 0.5 + 6 + 0.25 weighted combinations.
    EXPECT_DOUBLE_EQ(outcome.result.GetWeightedComboCount(), 8.25);
    CHandRangeBase result = outcome.result;
    EXPECT_EQ(result.GetText(0, kDefaultDecimals), "100:AA,50:AKs,25:7h6h");
}

TEST_F(HandRangeCalculationTest, PlayabilityUsesTheClassOfEachCombination)
{
    HandRangeCalculatorInput input;
    input.bUsePlayability = true;
    // The grid is addressed by rank, with 0 for the ace and 1 for the king. Suited hands have the
    // higher card as the row, offsuit hands have it as the column, and pairs lie on the diagonal.
    input.playability.m_dFactor[0][1] = 10.0;  // AKs
    input.playability.m_dFactor[1][0] = -20.0; // AKo
    input.playability.m_dFactor[0][0] = 80.0;  // AA
    struct Case
    {
        std::string strHand;
        bool bPercentage;
        double dExpected;
    };
    // Every value starts from the equity of 50. Plain factors are added: 50 - 20 = 30, 50 + 10 =
    // 60, and 50 + 80 = 130 is capped at 100. A percentage takes that share of the equity: 10 %
    // gives 5, 80 % gives 40, and -20 % would give -10, which is raised to 0. QdJs has no factor
    // and stays at 50.
    const Case aCases[] = {
        {"KsAh", false, 30.0}, {"AsKh", false, 30.0}, {"AhKh", false, 60.0}, {"AdAs", false, 100.0},
        {"KsAh", true, 0.0},   {"AhKh", true, 5.0},   {"AdAs", true, 40.0},  {"QdJs", false, 50.0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.strHand);
        input.playability.m_bIsPercentage = c.bPercentage;
        const RangeCombo combo = ListRangeCombos(c.strHand).at(0);
        const int r1 = SlotRank1(combo.nSlot), r2 = SlotRank2(combo.nSlot);
        const bool bSuited = SlotSuit1(combo.nSlot) == SlotSuit2(combo.nSlot) && r1 != r2;
        EXPECT_DOUBLE_EQ(HandRangeCalculatorValue(input, 50.0, 10.0, r1, r2, bSuited), c.dExpected);
    }
}

// Stops at a chosen step and remembers what it was told.
struct StopAt : IHandRangeCalculatorProgress
{
    explicit StopAt(int nStep) : nStopAt(nStep) {}
    void SetRange(int n) override { nRange = n; }
    // False asks the calculator to stop. With nStopAt at 30 the first 29 calls return true and the
    // thirtieth returns false.
    bool Step(int) override { return ++nSteps < nStopAt; }
    int nStopAt;
    int nRange = 0;
    int nSteps = 0;
};

TEST_F(HandRangeCalculationTest, StopKeepsTheHandsFoundSoFar)
{
    struct Case
    {
        HandRangeCalculatorInput input;
        int nRange;
    };
    // One input for each of the four routes, with the range its progress is told: 1326
    // combinations, 169 classes, or 100 for the exact table.
    const Case aCases[] = {
        {Input("random", {"QQ+"}), 1326},
        {Input("random", {"QQ+"}, "Kd7c2h"), 100},
        {Input("random", {"QQ+", "JJ"}), 169},
        {Input("random", {"QQ+", "JJ"}, "Kd7c2h5s9d"), 1326},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(HandRangeCalculatorPathName(ChooseHandRangeCalculatorPath(c.input)));
        SetEquityPartCount(1);
        HandRangeCalculatorInput input = c.input;
        // Few trials are enough, because the band takes in any value and the accuracy does not
        // matter here.
        input.nClassTrials = input.nComboTrials = 2000;
        StopAt stop(30);
        const HandRangeCalculatorOutcome outcome = RunHandRangeCalculator(input, &stop);
        EXPECT_TRUE(outcome.bCancelled);
        EXPECT_EQ(stop.nRange, c.nRange);
        // Exactly 30 calls: no further Step may follow the one that returned false.
        EXPECT_EQ(stop.nSteps, 30);
        // Everything qualifies in 0-100: what was found is what was visited before the stop.
        EXPECT_GT(outcome.result.CountCombos(), 0);
        EXPECT_LT(outcome.result.CountCombos(), 1326);
    }
}

TEST_F(HandRangeCalculationTest, NoOpponentsGiveAnEmptyResult)
{
    // Without an opponent there is no equity to compare, so nothing is selected.
    EXPECT_EQ(RunHandRangeCalculator(Input("AA", {}), nullptr).result.CountCombos(), 0);
}

} // namespace
