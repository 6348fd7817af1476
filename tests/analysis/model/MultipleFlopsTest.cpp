#include "analysis/model/FlopFilterPoolEntry.h"
#include "analysis/model/FlopSetTable.h"
#include "analysis/model/FlopText.h"
#include "analysis/model/MultipleFlopResults.h"
#include "analysis/model/RangeReduction.h"
#include "analysis/model/HandStrengthConditions.h"
#include "common/AppSettings.h"
#include "common/IniProfile.h"
#include "core/range/HandRangeBase.h"
#include "platform/base/FileIO.h"
#include "tests/support/DefaultDecimals.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Flops = std::vector<std::string>;

TEST(FlopSetTableTest, FirstSetKeepsTheFileOrderLaterSetsAreSorted)
{
    FlopSetTable table;
    const std::string strNote = ReadFlopSets(table, "2c3d4h\n" // before any set: ignored
                                                    "[Mixed]\r\n"
                                                    "  7cKdAh  \r\n" // trimmed and sorted: AhKd7c
                                                    "2s2d2h\n"
                                                    "AhKd7\n" // five characters
                                                    "\n"
                                                    "KsQsJs\n"
                                                    "[Low]\n"
                                                    "5c4c3c\n"
                                                    "9h8h7h\n"
                                                    "AhAhKd\n" // a card twice
                                                    "7d6d5d"); // no line end
    EXPECT_EQ(strNote, "");
    ASSERT_EQ(table.GetFileSetCount(), 2);
    EXPECT_EQ(table.m_strNames, (Flops{"Mixed", "Low"}));
    EXPECT_EQ(table.GetFlops(0), (Flops{"AhKd7c", "2d2h2s", "KsQsJs"}));
    EXPECT_EQ(table.GetFlops(1), (Flops{"9h8h7h", "7d6d5d", "5c4c3c"}));
    EXPECT_TRUE(table.GetFlops(2).empty()); // the flop-filter set
    EXPECT_TRUE(table.GetFlops(3).empty());
}

TEST(FlopSetTableTest, SetsAndFlopsBeyondTheTableAreCutWithANote)
{
    std::string strText;
    for (int n = 0; n < 11; ++n)
        strText += "[Set " + std::to_string(n) + "]\nAhKd7c\n";
    FlopSetTable table;
    EXPECT_NE(ReadFlopSets(table, strText).find("only the first nine"), std::string::npos);
    EXPECT_EQ(table.GetFileSetCount(), 9);
    EXPECT_EQ(table.m_strNames.back(), "Set 8");

    strText = "[Big]\n";
    for (int n = 0; n < FlopSetTable::kMaxFlops + 5; ++n)
        strText += "AhKd7c\n";
    EXPECT_NE(ReadFlopSets(table, strText).find("only the first 22100"), std::string::npos);
    EXPECT_EQ(table.GetFlops(0).size(), size_t(FlopSetTable::kMaxFlops));
}

// The shipped file: six to nine sets, every line of a set a flop, no flop twice in a set.
TEST(FlopSetTableTest, ShippedSetsAreWhole)
{
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines(std::string(BRANTEL_SOURCE_DATA) + "/MultipleFlopsEquities.ini", lines));
    std::string strText;
    size_t nFlopLines = 0;
    for (const std::string& strLine : lines) {
        strText += strLine + "\n";
        nFlopLines += !strLine.empty() && strLine[0] != '[';
    }
    FlopSetTable table;
    EXPECT_EQ(ReadFlopSets(table, strText), "");
    EXPECT_GE(table.GetFileSetCount(), 7); // the window opens on the seventh entry
    EXPECT_LE(table.GetFileSetCount(), 9);
    size_t nFlops = 0;
    for (int nSet = 0; nSet < table.GetFileSetCount(); ++nSet) {
        const Flops& flops = table.GetFlops(nSet);
        SCOPED_TRACE(table.m_strNames[size_t(nSet)]);
        EXPECT_GE(flops.size(), 6u);
        EXPECT_EQ(std::set<std::string>(flops.begin(), flops.end()).size(), flops.size());
        nFlops += flops.size();
    }
    EXPECT_EQ(nFlops, nFlopLines);
}

class FlopFilterSetTest : public ::testing::Test
{
  protected:
    void SetUp() override { ASSERT_TRUE(m_store.WriteString("FlopFilter", "CurrentFlopFilterMFE", "")); }
    void TearDown() override { EXPECT_TRUE(m_store.WriteString("FlopFilter", "CurrentFlopFilterMFE", "")); }

    CIniProfile m_store;
    CAppSettings m_settings;
};

TEST_F(FlopFilterSetTest, TheSetHoldsTheFlopsOfTheStoredFilter)
{
    FlopSetTable table;
    ReadFlopSets(table, "[One]\nAhKd7c\n");
    // Nothing stored: every flop, canonical, in flop-table order.
    EXPECT_EQ(FillFlopFilterSet(table, m_store, m_settings, "CurrentFlopFilterMFE"), 22100);
    EXPECT_EQ(GetFlopFilterSetLabel(m_store, m_settings, "CurrentFlopFilterMFE"),
              "use flop filter (22100 flops)");
    const Flops& flops = table.GetFlops(1);
    EXPECT_EQ(flops.front(), "AdAhAs");
    EXPECT_EQ(flops.back(), "2h2s2c");
    for (const std::string& strFlop : flops)
        ASSERT_EQ(SortFlopText(strFlop), strFlop);
    // Trips of aces only: four flops.
    CFlopFilterPoolEntry filter;
    filter.m_bUnpaired = filter.m_bPaired = 0;
    for (int r = 1; r < 13; ++r)
        filter.m_bTripsRanks[r] = 0;
    ASSERT_TRUE(m_store.WriteString("FlopFilter", "CurrentFlopFilterMFE", filter.GetDefinitionText()));
    EXPECT_EQ(FillFlopFilterSet(table, m_store, m_settings, "CurrentFlopFilterMFE"), 4);
    EXPECT_EQ(table.GetFlops(1), (Flops{"AdAhAs", "AdAhAc", "AdAsAc", "AhAsAc"}));
    EXPECT_EQ(GetFlopFilterSetLabel(m_store, m_settings, "CurrentFlopFilterMFE"),
              "use flop filter (4 flops)");
    // The distinct table has one trips flop per rank.
    m_settings.m_nFlopFilterDistinct = 1;
    EXPECT_EQ(FillFlopFilterSet(table, m_store, m_settings, "CurrentFlopFilterMFE"), 1);
    EXPECT_EQ(table.GetFlops(1), (Flops{"AdAhAs"}));
    // A filter that lets nothing through.
    filter.m_bTrips = 0;
    ASSERT_TRUE(m_store.WriteString("FlopFilter", "CurrentFlopFilterMFE", filter.GetDefinitionText()));
    EXPECT_EQ(FillFlopFilterSet(table, m_store, m_settings, "CurrentFlopFilterMFE"), 0);
    EXPECT_TRUE(table.GetFlops(1).empty());
    EXPECT_EQ(table.GetFlops(0), (Flops{"AhKd7c"}));
}

TEST(MultipleFlopEquityRowsTest, CellsCsvAndAverages)
{
    std::vector<MultipleFlopEquityRow> rows = {{0, "AhKd7c", 55.5, 50.25, 10.5, 39.25},
                                               {1, "2d2h2c", 40, 29.75, 20, 50.25}};
    EXPECT_EQ(GetCellTextMFE(&rows[0], 0), "1");
    EXPECT_EQ(GetCellTextMFE(&rows[0], 1), "AhKd7c");
    EXPECT_EQ(GetCellTextMFE(&rows[0], 2), "55.50%");
    EXPECT_EQ(GetCellTextMFE(&rows[0], 6), "");
    EXPECT_EQ(BuildMfeCsv(rows), "Number;Flop;Equity;Win;Tie;Loss\r\n"
                                 "1;AhKd7c;55.50%;50.25%;10.50%;39.25%\r\n"
                                 "2;2d2h2c;40.00%;29.75%;20.00%;50.25%\r\n");
    // (55.5 + 40) / 2 = 47.75, (50.25 + 29.75) / 2 = 40, (10.5 + 20) / 2 = 15.25, (39.25 + 50.25) / 2
    // = 44.75.
    EXPECT_EQ(
        BuildMfeAveragesText(rows),
        "\xC3\x98 equity = 47.75%, \xC3\x98 win = 40.00%, \xC3\x98 tie = 15.25%, \xC3\x98 loss = 44.75%");
    EXPECT_EQ(BuildMfeAveragesText({}),
              "\xC3\x98 equity = 0.00%, \xC3\x98 win = 0.00%, \xC3\x98 tie = 0.00%, \xC3\x98 loss = 0.00%");
}

TEST(MultipleFlopEquityRowsTest, SortingByEveryColumnBothWays)
{
    const std::vector<MultipleFlopEquityRow> rows = {
        {0, "KdQh2c", 50, 45, 5, 50}, {1, "AhKd7c", 60, 40, 20, 40}, {2, "2d2h2c", 30, 30, 0, 70}};
    struct Case
    {
        int nColumn;
        std::vector<int> ascending; // numbers in ascending order
    };
    const Case cases[] = {
        {0, {0, 1, 2}}, {1, {2, 0, 1}}, {2, {2, 0, 1}}, {3, {2, 1, 0}}, {4, {2, 0, 1}}, {5, {1, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nColumn);
        for (bool bAscending : {true, false}) {
            std::vector<MultipleFlopEquityRow> sorted = rows;
            SortMultipleFlopResults(sorted, c.nColumn, bAscending);
            std::vector<int> numbers;
            for (const MultipleFlopEquityRow& row : sorted)
                numbers.push_back(row.nIndex);
            std::vector<int> expected = c.ascending;
            if (!bAscending)
                std::reverse(expected.begin(), expected.end());
            EXPECT_EQ(numbers, expected);
        }
    }
    ResultSortState state;
    EXPECT_TRUE(state.Click(2));  // first click ascending
    EXPECT_FALSE(state.Click(2)); // then descending
    EXPECT_TRUE(state.Click(3));  // each column keeps its own flag
    EXPECT_EQ(state.m_nPrevious, 3);
}

TEST(MultipleFlopEquityRowsTest, CalculationRangesTrialsAndExportNames)
{
    std::array<std::string, 10> players;
    players[0] = "AA,KK";
    players[2] = "QQ+, AKs";
    players[5] = "random";
    const auto ranges = BuildMfeCalculationRanges(players, 2);
    EXPECT_EQ(ranges[0], "QQ+, AKs");
    EXPECT_EQ(ranges[1], "AA, KK");
    EXPECT_EQ(ranges[2], "random");
    EXPECT_EQ(ranges[3], "");
    EXPECT_EQ(GetMfeTrials(2), 0);
    EXPECT_EQ(GetMfeTrials(3), 15000000);

    struct Case
    {
        std::array<std::string, 10> ranges;
        const char* pszName;
    };
    const Case cases[] = {
        {{"50:AA,KK"}, "[50:AA,KK]"}, // eight characters stay whole, the colon too
        {{"AA,KK,QQ+", "random"}, "[AA,KK,QQ...] vs. [random]"},
        {{"", "A*s/K*"}, "[Axs-Kx]"},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetMfeExportFileName(c.ranges), c.pszName);
    EXPECT_EQ(GetMfrrExportFileName("A*s", "Dry/wet"), "Axs on Dry-wet");
}

// A tree of three conditions below a folder: overpair, top set, nothing.
CConditionTree MakeTree()
{
    CConditionTree tree;
    BuildHandStrengthTree(
        {"Made hands!1,X,111,0", ".Overpair!3,141,111,1", ".Top set!2,163,111,1", "Nothing!9,119,111,1"}, 0,
        tree);
    return tree;
}

std::string Normal(const std::string& strRange)
{
    CHandRangeBase range;
    range.SetText(strRange, kNoRankings);
    return range.GetText(0, kDefaultDecimals);
}

TEST(RangeReductionTest, KeepsTheCombinationsOfTheTickedConditionsWithTheirWeights)
{
    const CConditionTree tree = MakeTree();
    ASSERT_EQ(tree.GetCount(), 4);
    struct Case
    {
        std::vector<bool> ticked; // by tree item
        const char* pszExpected;
        double dHands;
    };
    // 50:AA,KK on Kh7c2d: AA is an overpair (6 combinations at half weight), KK a top set with the three
    // combinations that avoid Kh.
    const Case cases[] = {
        {{false, false, false, false}, "", 0},
        {{false, true, false, false}, "50:AA", 3},
        {{false, false, true, false}, "KdKs,KdKc,KsKc", 3},
        {{true, true, true, true}, "50:AA,100:KdKs,KdKc,KsKc", 6},
    };
    for (const Case& c : cases) {
        bool bCut = true;
        std::vector<HandCategoryFilter> filters = BuildReductionFilters(tree, c.ticked, bCut);
        EXPECT_FALSE(bCut);
        std::string strReduced;
        double dHands = -1;
        ASSERT_TRUE(
            ReduceRangeOnFlop("50:AA,100:KK", filters, "Kh7c2d", strReduced, dHands, kDefaultDecimals));
        EXPECT_EQ(strReduced, Normal(c.pszExpected)) << c.pszExpected;
        EXPECT_DOUBLE_EQ(dHands, c.dHands);
    }
    EXPECT_DOUBLE_EQ(CountWeightedCombos("50:AA,100:KK"), 9); // 6 x 0.5 + 6: the flop's Kh is not removed
    bool bCut = false;
    std::vector<HandCategoryFilter> filters = BuildReductionFilters(tree, {}, bCut);
    std::string strReduced;
    double dHands = 0;
    EXPECT_FALSE(ReduceRangeOnFlop("AA", filters, "Kh7c", strReduced, dHands, kDefaultDecimals));
    EXPECT_FALSE(ReduceRangeOnFlop("AA", filters, "KhXc2d", strReduced, dHands, kDefaultDecimals));
}

TEST(RangeReductionTest, RowsCellsCsvAndSorting)
{
    std::vector<RangeReductionRow> rows = {{0, "AA, KK", 12, "Kh7c2d", "AA", 6},
                                           {1, "AA, KK", 12, "2d2h2c", "", 0},
                                           {2, "AA, KK", 12, "AhKd7c", "KK", 9}};
    EXPECT_EQ(GetCellTextMFRR(&rows[0], 6, 2), "50%");
    EXPECT_EQ(GetCellTextMFRR(&rows[2], 5, 2), "9");
    EXPECT_EQ(BuildMfrrCsv({rows[0]}, 2),
              "number;original range;#hands;flop;reduced range;#hands;percentage\r\n"
              "1;AA,KK;12;Kh7c2d;AA;6;50%\r\n");
    struct Case
    {
        int nColumn;
        std::vector<int> ascending;
    };
    const Case cases[] = {{3, {1, 0, 2}}, {4, {1, 0, 2}}, {5, {1, 0, 2}}, {6, {1, 0, 2}}, {0, {0, 1, 2}}};
    for (const Case& c : cases) {
        std::vector<RangeReductionRow> sorted = rows;
        SortRangeReductionResults(sorted, c.nColumn, true);
        std::vector<int> numbers;
        for (const RangeReductionRow& row : sorted)
            numbers.push_back(row.nIndex);
        EXPECT_EQ(numbers, c.ascending) << c.nColumn;
    }
}

TEST(RangeTooltipTest, PairHandLongRangeAndEmpty)
{
    // AA: 6 combinations, 0.45 % of 1326; the aces' pair cell (first of 169) holds 6.00, their share 100.
    const std::string strPair = MakeRangeTooltipHtml("AA", "random", 2);
    EXPECT_NE(strPair.find("Range: AA<br><hr color=black>"), std::string::npos);
    EXPECT_NE(strPair.find("<b>6</b>/1326 combinations (<b>0.45%</b>)"), std::string::npos);
    EXPECT_NE(strPair.find("matrix=6.00|0.00|"), std::string::npos);
    EXPECT_NE(strPair.find("?100.00|0.00|"), std::string::npos);
    EXPECT_NE(strPair.find("width=495 height=455"), std::string::npos);
    // One combination at full weight: two card pictures, the mended table nesting.
    const std::string strHand = MakeRangeTooltipHtml("AhKd", "random", 1);
    EXPECT_EQ(strHand.find("Range:"), std::string::npos);
    // The shaded faces 3300 + 13 x suit + rank: Ah 3313, Kd 3301.
    EXPECT_NE(strHand.find("Hand: <bmp idres=3313 mask><bmp idres=3301 mask></td>"), std::string::npos);
    EXPECT_NE(strHand.find("</td></tr></table><hr color=black>"), std::string::npos);
    EXPECT_NE(strHand.find("<b>1</b>/1326 combinations (<b>0.1%</b>)"), std::string::npos);
    // At half weight it is a range.
    EXPECT_NE(MakeRangeTooltipHtml("50:AhKd", "random", 1).find("Range: <b>50: </b>AhKd"), std::string::npos);
    // 1,001 characters: the first 1,000 and " ...".
    std::string strLong = "AA";
    while (strLong.size() < 1001)
        strLong += ",AA";
    strLong.resize(1001);
    const std::string strCut = MakeRangeTooltipHtml(strLong, "random", 2);
    EXPECT_NE(strCut.find(" ...<br>"), std::string::npos);
    EXPECT_EQ(MakeRangeTooltipHtml("", "random", 2), "");
    EXPECT_EQ(MakeRangeTooltipHtml("<b>", "random", 2), "");
}

TEST(RangeReductionTest, PredefinedMethodsComeFromTheUserOrTheFile)
{
    const std::string s30 = "0123456789012345678901234567|9"; // 30 characters, "7" at index 27
    const std::string s90(90, '1');
    const std::vector<std::string> file = {"Made hands=1|11|0", "Draws=0|01|2", "x=skipped", "Long=file"};
    const auto names = [](const std::vector<ReductionMethod>& methods) {
        std::vector<std::string> out;
        for (const ReductionMethod& m : methods)
            out.push_back(m.strName + "=" + m.strState);
        return out;
    };
    // Without the user's lines the file's, sorted after the empty entry.
    EXPECT_EQ(names(LoadReductionMethods({}, file)),
              (std::vector<std::string>{"=", "Draws=0|01|2", "Long=file", "Made hands=1|11|0"}));
    // The user's lines: a value of 28 to 63 characters has its 28th character three times; a listed name
    // with a value of at most 88 characters takes the file's value as it stands; names are compared
    // exactly.
    EXPECT_EQ(
        names(LoadReductionMethods({"mine = " + s30, "Made hands=abc", "Long=" + s90, "Mine=again"}, file)),
        (std::vector<std::string>{"=", "Long=" + s90, "Made hands=1|11|0",
                                  "mine=01234567890123456789012345677"
                                  "7|9",
                                  "Mine=again"}));
}

} // namespace
