#include "app/model/EquityGraphCalculation.h"

#include "core/cards/Deck.h"
#include "core/engine/AnalysisEquity.h"
#include "core/engine/RangeCombos.h"
#include "tests/core/engine/EngineTestSupport.h"
#include "tests/support/DefaultDecimals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

class EquityGraphCalculationTest : public ::testing::Test
{
  protected:
    void SetUp() override { StartEngineForTests(); }
    void TearDown() override { SetEquityPartCount(0); }
};

std::string ComboText(const RangeCombo& combo)
{
    return ComboLabel(CardMaskOf(combo.nCard1) | CardMaskOf(combo.nCard2));
}

// Equity of every combination of strRange against strOpponent by dealing every runout with the reference
// evaluator; combinations that meet no opponent combination are left out.
std::map<std::string, double> ReferenceEquities(const std::string& strRange, const std::string& strOpponent,
                                                const std::string& strBoard, const std::string& strDead)
{
    std::map<std::string, double> equities;
    for (const RangeCombo& combo : ListRangeCombos(strRange)) {
        const std::string strCombo = ComboText(combo);
        const OracleResult result = EnumerateByHand({strCombo, strOpponent}, strBoard, strDead, 5);
        if (result.dTotalWeight > 0.0)
            equities[strCombo] = result.adEquity[0];
    }
    return equities;
}

std::map<std::string, GraphComboRecord> ByLabel(const std::vector<GraphComboRecord>& records)
{
    std::map<std::string, GraphComboRecord> byLabel;
    for (const GraphComboRecord& record : records)
        EXPECT_TRUE(byLabel.emplace(record.strLabel, record).second) << "twice: " << record.strLabel;
    return byLabel;
}

void ExpectCurveMatches(const std::vector<GraphComboRecord>& curve, const std::string& strRange,
                        const std::string& strOpponent, const std::string& strBoard,
                        const std::string& strDead)
{
    const std::map<std::string, double> expected =
        ReferenceEquities(strRange, strOpponent, strBoard, strDead);
    const std::map<std::string, GraphComboRecord> actual = ByLabel(curve);
    ASSERT_EQ(actual.size(), expected.size());
    std::map<std::string, double> weights;
    for (const RangeCombo& combo : ListRangeCombos(strRange))
        weights[ComboText(combo)] = combo.dWeight;
    for (const auto& [strLabel, dEquity] : expected) {
        SCOPED_TRACE(strLabel);
        ASSERT_TRUE(actual.count(strLabel));
        EXPECT_NEAR(actual.at(strLabel).dEquity, dEquity, 1e-9);
        EXPECT_EQ(actual.at(strLabel).dWeight, weights[strLabel]);
    }
}

struct BoardCase
{
    const char* pszHero;
    const char* pszVillain;
    const char* pszBoard;
    const char* pszDead;
};

// Weighted ranges with combinations blocked by the board and the dead cards, on each street.
const BoardCase s_aBoardCases[] = {
    {"AhKh, 50:QQ, 7s6s, 25:Td9d", "JJ+, 30:AKo, 9h8h", "Qs8h2d7c5c", ""},
    {"AhKh, 50:QQ, 7s6s, 25:Td9d", "JJ+, 30:AKo, 9h8h", "Qs8h2d7c", "Ac"},
    {"AKs, 60:QQ, 76s", "TT+, 40:AQo", "Qs8h2d", "Kd"},
};

TEST_F(EquityGraphCalculationTest, EveryCombinationMatchesAnEnumerationOfEveryRunout)
{
    for (const BoardCase& c : s_aBoardCases) {
        SCOPED_TRACE(c.pszBoard);
        EquityGraphCurves curves;
        ASSERT_TRUE(CalculateEquityGraphTable(c.pszHero, c.pszVillain, c.pszBoard, c.pszDead, nullptr,
                                              nullptr, curves));
        ExpectCurveMatches(curves.hero, c.pszHero, c.pszVillain, c.pszBoard, c.pszDead);
        ExpectCurveMatches(curves.villain, c.pszVillain, c.pszHero, c.pszBoard, c.pszDead);
    }
}

TEST_F(EquityGraphCalculationTest, PartsGiveTheRecordsOfOnePartInItsOrder)
{
    // Sorted curves keep equal equities in the order the records came: that order must not depend on
    // which part took which combination.
    const BoardCase& c = s_aBoardCases[2];
    const auto sortedCurves = [&](int nParts) {
        SetEquityPartCount(nParts);
        EquityGraphCurves curves;
        EXPECT_TRUE(CalculateEquityGraphTable(c.pszHero, c.pszVillain, c.pszBoard, c.pszDead, nullptr,
                                              nullptr, curves));
        SortGraphRecords(curves.hero);
        SortGraphRecords(curves.villain);
        return curves;
    };
    const auto same = [](const std::vector<GraphComboRecord>& a, const std::vector<GraphComboRecord>& b,
                         int nParts) {
        ASSERT_EQ(a.size(), b.size()) << nParts << " parts";
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].strLabel, b[i].strLabel) << nParts << " parts, record " << i;
            EXPECT_EQ(a[i].dEquity, b[i].dEquity) << nParts << " parts, " << a[i].strLabel;
        }
    };
    const EquityGraphCurves single = sortedCurves(1);
    ASSERT_FALSE(single.hero.empty());
    for (const int nParts : {2, 3, 7, 8}) {
        const EquityGraphCurves parts = sortedCurves(nParts);
        same(single.hero, parts.hero, nParts);
        same(single.villain, parts.villain, nParts);
    }
}

TEST_F(EquityGraphCalculationTest, RiverPairingsAreWholeWinsTiesOrLosses)
{
    // One villain combination on a river: each hero combination wins (100), ties (50) or loses (0).
    // Villain AcQd holds A Q T 9 8 with the board's deuces.
    EquityGraphCurves curves;
    ASSERT_TRUE(CalculateEquityGraphTable("AsKd, QhJh, 4c3c, AhKc, AdQh", "AcQd", "Ts9s8d2h2c", "", nullptr,
                                          nullptr, curves));
    const std::map<std::string, GraphComboRecord> hero = ByLabel(curves.hero);
    const std::map<std::string, double> expected = {
        {"AsKd", 100.0}, // A K T 9 8 beats A Q T 9 8
        {"QhJh", 100.0}, // queen-high straight
        {"4c3c", 0.0},   // T 9 8 kickers lose to the ace
        {"KcAh", 100.0}, // label: the club is the higher engine card
        {"AdQh", 50.0},  // the same five cards
    };
    ASSERT_EQ(hero.size(), expected.size());
    for (const auto& [strLabel, dEquity] : expected)
        EXPECT_EQ(hero.at(strLabel).dEquity, dEquity) << strLabel;
}

struct StopState
{
    int nCalls = 0;
    int nStopAt = 0;
};

int StopAtCall(void* pContext, int, double dPercent, double*)
{
    auto* pState = static_cast<StopState*>(pContext);
    if (dPercent >= 100.0)
        return 1;
    return ++pState->nCalls == pState->nStopAt ? 0 : 1;
}

TEST_F(EquityGraphCalculationTest, StopEndsWithinOneCombination)
{
    // 8 + 12 combinations: every combination moves the percentage, so every one reports.
    const char* pszHero = "AKs, QQ, JTs";
    const char* pszVillain = "AQo";
    SetEquityPartCount(1);
    StopState state{0, 3};
    EquityGraphCurves curves;
    EXPECT_FALSE(CalculateEquityGraphTable(pszHero, pszVillain, "2c3d4h", "", &state, StopAtCall, curves));
    EXPECT_EQ(state.nCalls, 3);
    EXPECT_EQ(curves.hero.size(), 3u);
    EXPECT_TRUE(curves.villain.empty());

    // With several parts every record kept is a finished one: it equals the full run's record.
    EquityGraphCurves full;
    ASSERT_TRUE(CalculateEquityGraphTable(pszHero, pszVillain, "2c3d4h", "", nullptr, nullptr, full));
    SetEquityPartCount(4);
    StopState first{0, 1};
    EXPECT_FALSE(CalculateEquityGraphTable(pszHero, pszVillain, "2c3d4h", "", &first, StopAtCall, curves));
    const auto fullHero = ByLabel(full.hero), fullVillain = ByLabel(full.villain);
    for (const GraphComboRecord& record : curves.hero)
        EXPECT_EQ(record.dEquity, fullHero.at(record.strLabel).dEquity) << record.strLabel;
    for (const GraphComboRecord& record : curves.villain)
        EXPECT_EQ(record.dEquity, fullVillain.at(record.strLabel).dEquity) << record.strLabel;
}

TEST_F(EquityGraphCalculationTest, BlockedCombinationsAndShortBoardsGiveNoRecords)
{
    EquityGraphCurves curves;
    // KhKd holds a board card; AA loses its three combinations with the dead Ad.
    ASSERT_TRUE(CalculateEquityGraphTable("KhKd, AA", "KsKc", "Kh7c2d", "Ad", nullptr, nullptr, curves));
    for (const GraphComboRecord& record : curves.hero) {
        EXPECT_EQ(record.strLabel.find("Kh"), std::string::npos);
        EXPECT_EQ(record.strLabel.find("Ad"), std::string::npos);
    }
    EXPECT_EQ(curves.hero.size(), 3u); // AA without Ad: AsAc, AsAh, AcAh
    // Two board cards never reach the runout table.
    EXPECT_TRUE(CalculateEquityGraphTable("AA", "KK", "2c3d", "", nullptr, nullptr, curves));
    EXPECT_TRUE(curves.hero.empty());
}

TEST_F(EquityGraphCalculationTest, PreflopRecordsAgreeWithTheExactEnumeration)
{
    const char* pszHero = "AhKh, 50:7c7d";
    const char* pszVillain = "QsQd, JcTc";
    EquityGraphCurves curves;
    ASSERT_TRUE(CalculatePreflopGraphCurves(pszHero, pszVillain, kDefaultDecimals, kNoRankings, nullptr,
                                            nullptr, curves));
    ASSERT_EQ(curves.hero.size(), 2u);
    ASSERT_EQ(curves.villain.size(), 2u);

    // Exact equity of one combination against each opponent combination; the opponent's weights then
    // average the pairs (every pair that can be dealt has the same number of boards).
    const auto exact = [](const std::string& strCombo, const std::string& strOpponent) {
        double dSum = 0.0, dWeights = 0.0;
        for (const RangeCombo& opponent : ListRangeCombos(strOpponent)) {
            std::vector<CardMask> masks(2 * kComboListEntries);
            int anCounts[2] = {0, 1};
            for (const RangeCombo& combo : ListRangeCombos(strCombo))
                masks[anCounts[0]++] = CardMaskOf(combo.nCard1) | CardMaskOf(combo.nCard2);
            masks[kComboListEntries] = CardMaskOf(opponent.nCard1) | CardMaskOf(opponent.nCard2);
            double adWin[2], adTieShare[2];
            if (EnumerateHeadsUpCombos(masks.data(), anCounts, CardMask{}, CardMask{}, adWin, adTieShare,
                                       2) != 0)
                continue;
            dSum += opponent.dWeight * (adWin[0] + adTieShare[0]);
            dWeights += opponent.dWeight;
        }
        return dSum / dWeights;
    };
    for (const GraphComboRecord& record : curves.hero)
        EXPECT_NEAR(record.dEquity, exact(record.strLabel, pszVillain), 0.01) << record.strLabel;
    for (const GraphComboRecord& record : curves.villain)
        EXPECT_NEAR(record.dEquity, exact(record.strLabel, pszHero), 0.01) << record.strLabel;
    // Weights travel with their combinations: AhKh at 100, 7c7d at 50.
    for (const GraphComboRecord& record : curves.hero)
        EXPECT_EQ(record.dWeight, record.strLabel.find('7') != std::string::npos ? 50.0 : 100.0)
            << record.strLabel;
}

TEST_F(EquityGraphCalculationTest, PreflopStopLeavesBothCurvesEmpty)
{
    StopState state{0, 2};
    EquityGraphCurves curves;
    EXPECT_FALSE(CalculatePreflopGraphCurves("AA, KK", "QQ", kDefaultDecimals, kNoRankings, &state,
                                             StopAtCall, curves));
    EXPECT_TRUE(curves.hero.empty());
    EXPECT_TRUE(curves.villain.empty());
}

TEST_F(EquityGraphCalculationTest, CurvesAreSortedWithRunningWeights)
{
    const CurrentStreetGraph graph = CalculateCurrentStreetGraph(
        "AhKh, 50:QQ, 7s6s, 25:Td9d", "JJ+, 30:AKo", "Qs8h2d7c", "", kDefaultDecimals, {}, nullptr, nullptr);
    ASSERT_TRUE(graph.bCompleted);
    EXPECT_EQ(graph.dHeroCombos, static_cast<double>(graph.curves.hero.size()));
    double dSum = 0.0;
    for (size_t i = 0; i < graph.curves.hero.size(); ++i) {
        const GraphComboRecord& record = graph.curves.hero[i];
        if (i > 0) {
            EXPECT_LE(record.dEquity, graph.curves.hero[i - 1].dEquity);
        }
        EXPECT_EQ(record.dCumulativeWeight, dSum);
        dSum += record.dWeight;
    }
    // Preflop headings count weighted combinations: 4 x 100 % + 6 x 50 % = 7.
    const CurrentStreetGraph preflop =
        CalculateCurrentStreetGraph("AKs, 50:QQ", "JJ", "", "", kDefaultDecimals, {}, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(preflop.dHeroCombos, 7.0);
    EXPECT_EQ(FormatHeroHeading(preflop.dHeroCombos), "Hero range: 7 combos");
    EXPECT_EQ(FormatVillainHeading(12.345), "Villain range: 12.35 combos");
}

TEST_F(EquityGraphCalculationTest, ListRowsShowWeightsBelowHundred)
{
    struct Case
    {
        GraphComboRecord record;
        int nDecimals;
        std::array<std::string, 3> expected;
    } const cases[] = {
        {{57.254, 100.0, "AsKh", 0.0}, 1, {"3", "AsKh", "57.25%"}},
        {{50.0, 50.0, "QdQh", 0.0}, 0, {"3", "50: QdQh", "50%"}},
        {{12.5, 33.26, "7s6s", 0.0}, 1, {"3", "33.3: 7s6s", "12.5%"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatGraphListRow(3, c.record, c.nDecimals), c.expected) << c.record.strLabel;
}

} // namespace
