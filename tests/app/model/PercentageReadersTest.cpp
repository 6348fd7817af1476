// The calculations the main window's ranges go to read percentage tokens ("10%") in the ranking choice they
// are handed, selecting the hands the main window's range field shows for them.
#include "app/model/EquityGraphCalculation.h"
#include "app/model/MainDialogInput.h"
#include "app/model/NextStreetDistribution.h"
#include "app/model/RowEntryRules.h"

#include "core/engine/RandomGenerators.h"
#include "core/range/HandRangeBase.h"
#include "tests/core/engine/EngineTestSupport.h"
#include "tests/core/range/PairRankings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Starts the engine before a test and afterwards puts back the two engine-wide settings, the
// random seed and the equity part count, so that the fixed seed set by NextStreetText does not
// carry over into later tests.
class PercentageReadersTest : public ::testing::Test
{
  protected:
    void SetUp() override { StartEngineForTests(); }
    void TearDown() override
    {
        SetEngineRandomSeed(false);
        SetEquityPartCount(0);
    }
};

// The weighted combinations of a text read without rankings.
std::string Combos(const std::string& strText)
{
    // Parsing and printing again gives one spelling for equal ranges, so "QQ+" can be compared
    // with a text that names the same hands differently. A percentage token still left in the text
    // selects nothing here, which is how an unresolved token shows up.
    CHandRangeBase range;
    range.SetText(strText, kNoRankings);
    return range.GetText(4, 2);
}

// std::to_string prints six decimals, so two equal texts mean the same records in the same order,
// with equity and weight equal to that precision.
std::string CurveText(const std::vector<GraphComboRecord>& records)
{
    std::string strText;
    for (const GraphComboRecord& record : records)
        strText += record.strLabel + "=" + std::to_string(record.dEquity) + "/" +
                   std::to_string(record.dWeight) + " ";
    return strText;
}

// What one reader computes for the hero and villain texts, as text to compare.
using Reader = std::function<std::string(const std::string&, const std::string&, const RankingChoice&)>;

// An empty strBoard asks for the graph before the flop. The combination counts are appended so
// that a range read wrongly shows even where the curves agree.
std::string GraphText(const std::string& strBoard, const std::string& strHero, const std::string& strVillain,
                      const RankingChoice& ranking)
{
    const CurrentStreetGraph graph =
        CalculateCurrentStreetGraph(strHero, strVillain, strBoard, "", 2, ranking, nullptr, nullptr);
    return CurveText(graph.curves.hero) + "| " + CurveText(graph.curves.villain) + "| " +
           std::to_string(graph.dHeroCombos) + " " + std::to_string(graph.dVillainCombos);
}

// The progress the preflop graph reports (100 x records / both combination counts), as text.
std::string PreflopProgressText(const std::string& strHero, const std::string& strVillain,
                                const RankingChoice& ranking)
{
    // The address of strText travels through the calculation as the untyped context, and the
    // callback casts it back, so both places must agree on std::string. Percentages are cut to
    // whole numbers, 33.9 becoming "33 ". The curves are thrown away, as GraphText compares them.
    std::string strText;
    EquityGraphCurves curves;
    CalculatePreflopGraphCurves(
        strHero, strVillain, 2, ranking, &strText,
        [](void* pContext, int, double dPercent, double*) {
            *static_cast<std::string*>(pContext) += std::to_string(static_cast<int>(dPercent)) + " ";
            return 1;
        },
        curves);
    return strText;
}

std::string NextStreetText(const std::string& strHero, const std::string& strVillain,
                           const RankingChoice& ranking)
{
    // Seeding here, on each call, makes two runs with the same ranges draw the same numbers.
    // Without it the texts could differ by chance, and the comparison would say nothing about the
    // ranges.
    SetEngineRandomSeed(true, 7);
    NextStreetInput input;
    input.ranges = {strHero, strVillain};
    input.strBoard = "Ah9d7c2s";
    input.nQuality = 5;
    input.nSeed = 3;
    input.ranking = ranking;
    const NextStreetResult result = CalculateNextStreetDistribution(input, nullptr);
    std::string strText = std::to_string(result.nTotal) + ":";
    for (int n : result.cumulative)
        strText += " " + std::to_string(n);
    return strText;
}

std::string EngineRunText(const std::string& strHero, const std::string& strVillain,
                          const RankingChoice& ranking)
{
    MainDialogInput input;
    input.rows[0].strText = strHero;
    input.rows[1].strText = strVillain;
    input.rows[0].bActive = input.rows[1].bActive = true;
    // The ranking choice is applied while the run is collected. Passing the collected texts
    // through Combos afterwards proves that the percentages were already replaced by hands.
    const EngineRun run = CollectEngineRun(input, ranking, "random");
    // The engine reads the texts without rankings.
    std::string strText;
    for (int k = 0; k < run.nRanges; ++k)
        strText += Combos(run.strRange[k]) + " | ";
    return strText;
}

TEST_F(PercentageReadersTest, EveryReaderSelectsTheClassesOfTheChoice)
{
    struct Case
    {
        const char* pszName;
        Reader read;
    };
    const Case readers[] = {
        {"equity graph on the flop", [](const std::string& h, const std::string& v,
                                        const RankingChoice& r) { return GraphText("Ah9d7c", h, v, r); }},
        {"equity graph before the flop", [](const std::string& h, const std::string& v,
                                            const RankingChoice& r) { return GraphText("", h, v, r); }},
        {"equity graph's progress before the flop", PreflopProgressText},
        {"next-street distribution", NextStreetText},
        {"main window's engine run", EngineRunText},
        {"Ctrl adds a recent input to a row",
         [](const std::string& h, const std::string& v, const RankingChoice& r) {
             return Combos(CombineRangeTexts(h, v, false, "random", 2, r));
         }},
        {"Ctrl+Shift removes a recent input from a row",
         [](const std::string& h, const std::string& v, const RankingChoice& r) {
             return Combos(CombineRangeTexts("random", h, true, "random", 2, r)) + " | " +
                    Combos(CombineRangeTexts("random", v, true, "random", 2, r));
         }},
    };
    // "1%" is QQ+ in ranking 0 of the pair rankings, "1%/2" is 44,33,22 (ranking 1).
    const char* pszHero = "1%";
    const char* pszVillain = "50:1%/2,AKs";
    // Each reader runs three times: with the hands written out and no choice, with percentages and
    // the pair rankings, and with percentages and no choice. The first two must agree. The third
    // must differ, which shows that the reader's result really depends on the choice it was
    // handed.
    for (const Case& c : readers) {
        SCOPED_TRACE(c.pszName);
        const std::string strSame = c.read("QQ+", "50:44,33,22,AKs", {});
        EXPECT_EQ(c.read(pszHero, pszVillain, PairRankingChoice()), strSame);
        // Without the choice the tokens select nothing, so the result differs.
        EXPECT_NE(c.read(pszHero, pszVillain, {}), strSame);
    }
}

} // namespace
