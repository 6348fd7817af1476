#include "analysis/model/HeatmapModel.h"
#include "analysis/model/HeatmapSelection.h"
#include "analysis/model/HeatmapTable.h"

#include "core/range/HandRangeBase.h"
#include "tests/support/DefaultDecimals.h"

#include <gtest/gtest.h>

namespace {

// Equity e (win e - 1, tie 2, playability equity e) for combination (r1, s1, r2, s2).
void Put(CHeatmapModel& model, int r1, int s1, int r2, int s2, double e)
{
    model.SetComboValues(r1, r2, e, e - 1.0, 2.0, e, 1, s1, s2);
}

HeatmapTableSource Source(const CHeatmapModel& model, const CHandRangeBase& hero,
                          const CHandRangeBase& selected)
{
    HeatmapTableSource source;
    source.pModel = &model;
    source.pHero = &hero;
    source.pSelected = &selected;
    return source;
}

std::vector<std::string> Hands(const std::vector<HeatmapListRow>& rows)
{
    std::vector<std::string> hands;
    for (const HeatmapListRow& row : rows)
        hands.push_back(row.strHand);
    return hands;
}

} // namespace

TEST(HeatmapTableTest, RowTextsOfClassesAndCombinations)
{
    CHandRangeBase hero;
    hero.SetText("AA,KQo,QdJd,QsJs,QcJc,50:AKs,40:QhJh",
                 kNoRankings); // a prefix holds for the items after it
    struct Case
    {
        int r1, s1, r2, s2;
        bool bShowAll;
        const char* pszExpected;
    };
    const Case aCases[] = {
        {0, -1, 0, -1, false, "AA"},
        {1, -1, 0, -1, false, "50:AKs"}, // suited: the lower rank is r1
        {1, -1, 2, -1, false, "KQo"},
        {3, -1, 2, -1, false,
         "\xC3\x98"
         "85:QJs"},                     // weights 40, 100, 100, 100: mean 85, mixed
        {1, 1, 0, 1, false, "50:AhKh"}, // higher card first
        {1, 0, 2, 1, false, "KdQh"},
        {1, 0, 0, 1, false, ""},    // not a combination of the class
        {0, -1, 0, -1, true, ""},   // all singular: a class has no text
        {0, 1, 0, 0, true, "AdAh"}, // equal ranks: suit order
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszExpected);
        EXPECT_EQ(FormatHeatmapRowText(hero, c.r1, c.s1, c.r2, c.s2, c.bShowAll, 0), c.pszExpected);
    }
}

TEST(HeatmapTableTest, ClassRowsForWholeClassesAndCombinationRowsForTheRest)
{
    CHeatmapModel model;
    CHandRangeBase hero, selected;
    hero.SetText("AA,AKs,50:KQo", kNoRankings);
    selected.SetText("AA,AhKh,AsKs,50:KdQh", kNoRankings);
    model.SetComboValues(0, 0, 80.0, 79.0, 2.0, 80.0, 1, -1, -1);  // AA
    model.SetComboValues(1, 0, 60.0, 55.0, 10.0, 60.0, 1, -1, -1); // AKs
    Put(model, 1, 0, 2, 1, 45.0);                                  // KdQh
    CHeatmapTable table;
    HeatmapTableSource source = Source(model, hero, selected);
    table.BuildListRows(source);
    EXPECT_EQ(Hands(table.GetClassRows()), std::vector<std::string>({"AA"}));
    EXPECT_EQ(Hands(table.GetComboRows()), std::vector<std::string>({"AhKh", "AsKs", "50:KdQh"}));
    EXPECT_EQ(Hands(table.GetListRows()), std::vector<std::string>({"AA", "AhKh", "AsKs", "50:KdQh"}));
    const HeatmapListRow& aa = table.GetListRows()[0];
    EXPECT_DOUBLE_EQ(aa.dCombinations, 6.0);
    EXPECT_DOUBLE_EQ(aa.dPercentOfRange, 6.0 * 100.0 / 8.5); // 6 + 1 + 1 + 0.5 combinations selected
    EXPECT_DOUBLE_EQ(aa.dLoss, 100.0 - 81.0);
    EXPECT_DOUBLE_EQ(table.GetListRows()[3].dCombinations, 0.5);

    source.bShowAllSingular = true;
    table.BuildListRows(source);
    EXPECT_EQ(Hands(table.GetListRows()), std::vector<std::string>({"AdAh", "AdAs", "AhAs", "AdAc", "AhAc",
                                                                    "AsAc", "AhKh", "AsKs", "50:KdQh"}));

    // Marks follow the selection over every computed combination, also those the last build left out.
    selected.Clear();
    table.BuildListRows(source);
    ASSERT_TRUE(table.GetListRows().empty());
    selected.SetText("AA,AhKh", kNoRankings);
    MarkSelectedCombos(model, selected);
    EXPECT_EQ(model.GetMark(1, 0, 1, 1), 1);
    EXPECT_EQ(model.GetMark(1, 0, 2, 2), 0);
    EXPECT_EQ(model.GetMark(1, 2, 0, 1), 0);
    EXPECT_EQ(model.GetMark(0, 0, 3, 2), 1);
}

TEST(HeatmapTableTest, ColumnClicksSortBothWaysWithTiesInHandOrder)
{
    CHeatmapModel model;
    CHandRangeBase hero, selected;
    hero.SetText("AA,KK,QQ,JJ", kNoRankings);
    selected.SetText("AA,KK,QQ,JJ", kNoRankings);
    model.SetComboValues(0, 0, 50.0, 49.0, 2.0, 50.0, 1, -1, -1);
    model.SetComboValues(1, 1, 70.0, 69.0, 2.0, 70.0, 1, -1, -1);
    model.SetComboValues(2, 2, 50.0, 49.0, 2.0, 50.0, 1, -1, -1);
    model.SetComboValues(3, 3, 60.0, 59.0, 2.0, 60.0, 1, -1, -1);
    HeatmapSortState sort;
    CHeatmapTable table(sort);
    table.BuildListRows(Source(model, hero, selected));
    table.SortRows(0); // direction at its start value: descending hand order
    EXPECT_EQ(Hands(table.GetListRows()), std::vector<std::string>({"AA", "KK", "QQ", "JJ"}));
    EXPECT_EQ(table.OnColumnClick(1), 0);
    EXPECT_TRUE(sort.bAscending);
    EXPECT_EQ(Hands(table.GetListRows()), std::vector<std::string>({"QQ", "AA", "JJ", "KK"}));
    EXPECT_EQ(table.OnColumnClick(1), 1);
    EXPECT_EQ(Hands(table.GetListRows()), std::vector<std::string>({"KK", "JJ", "AA", "QQ"}));
    table.OnColumnClick(0); // the hand column's own first click: ascending
    EXPECT_EQ(Hands(table.GetListRows()), std::vector<std::string>({"JJ", "QQ", "KK", "AA"}));
}

TEST(HeatmapTableTest, CsvTextHoldsHeaderAndFieldsExactly)
{
    CHeatmapModel model;
    CHandRangeBase hero, selected;
    hero.SetText("AA,50:KQs", kNoRankings);
    selected.SetText("AA,50:KhQh", kNoRankings);
    model.SetComboValues(0, 0, 85.2, 84.83, 0.74, 85.2, 1, -1, -1);
    model.SetComboValues(2, 1, 40.0, 38.0, 4.0, 40.0, 1, 1, 1);
    model.SetComboValues(2, 1, 44.0, 42.0, 4.0, 44.0, 1, 2, 2);
    CHeatmapTable table;
    HeatmapTableSource source = Source(model, hero, selected);
    source.playability.bUse = true;
    source.playability.adFactor[0][0] = 5.0;  // AA
    source.playability.adFactor[1][2] = -2.5; // KQs: an offset profile
    table.BuildListRows(source);
    EXPECT_EQ(table.FormatCsv(), "Hand;Equity;Win;Tie;Loss;Play.-factor;Play.equity;Combos;% of range\r\n"
                                 "AA;85.20%;84.83%;0.74%;14.43%;+5;85.20%;6;92.31%\r\n"
                                 "50:KhQh;40.00%;38.00%;4.00%;58.00%;-2.5;40.00%;0.5;7.69%\r\n");

    CHeatmapTable empty;
    EXPECT_EQ(empty.FormatCsv(), "Hand;Equity;Win;Tie;Loss;Play.-factor;Play.equity;Combos;% of range\r\n");
}

TEST(HeatmapTableTest, ProfileChangeRewritesPlayabilityEquities)
{
    CHeatmapModel model;
    CHandRangeBase hero, selected;
    hero.SetText("AA,KhKd", kNoRankings);
    selected.SetText("AA,KhKd", kNoRankings);
    model.SetComboValues(0, 0, 80.0, 79.0, 2.0, 80.0, 1, -1, -1);
    Put(model, 0, 1, 0, 0, 90.0); // AhAd higher than the other five
    Put(model, 1, 1, 1, 0, 70.0);
    CHeatmapTable table;
    HeatmapTableSource source = Source(model, hero, selected);
    table.BuildListRows(source);
    source.playability.bUse = true;
    source.playability.bPercentage = true;
    source.playability.adFactor[0][0] = 50.0;
    source.playability.adFactor[1][1] = 200.0;
    table.UpdatePlayabilityResults(source, model);
    EXPECT_DOUBLE_EQ(table.GetListRows()[0].dPlayabilityEquity,
                     (5 * 80.0 + 90.0) / 6 * 0.5); // the class mean
    EXPECT_DOUBLE_EQ(model.GetPlayabilityEquity(0, 0, 1, 0), 45.0);
    EXPECT_DOUBLE_EQ(model.GetPlayabilityEquity(0, 0, 2, 0), 40.0);
    EXPECT_EQ(table.GetListRows()[0].nPlayabilityKind, 1);
    EXPECT_DOUBLE_EQ(table.GetListRows()[1].dPlayabilityEquity, 100.0); // 140 limited
    EXPECT_DOUBLE_EQ(model.GetPlayabilityEquity(1, 1, 1, 0), 100.0);
}

TEST(HeatmapTableTest, DefaultExportNames)
{
    struct Case
    {
        std::array<std::string, 10> astrRanges;
        const char* pszBoard;
        const char* pszExpected;
    };
    const Case aCases[] = {
        {{"AA,KK,QQ,JJ", "random"}, "AhKd7c", "[AA,KK,QQ...] vs. [random] Board=AhKd7c"},
        {{"50:AA", "**", "KQs/"}, "", "[50.AA] vs. [xx] vs. [KQs-]"},
        {{"AKs"}, "", "[AKs]"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszExpected);
        EXPECT_EQ(GetDefaultHeatmapExportName(c.astrRanges, c.pszBoard), c.pszExpected);
    }
}

TEST(HeatmapSelectionTest, WindowsPickPositionsOfTheAscendingOrder)
{
    // Ten combinations of AKo (r1 0, r2 1) with playability equities 30, 35, ..., 75, the first two
    // combinations of weight 50 in the hero's range.
    CHeatmapModel model;
    CHandRangeBase hero;
    hero.SetText("AKo", kNoRankings);
    std::vector<std::pair<int, int>> combos;
    for (int s1 = 0; s1 < 4; ++s1)
        for (int s2 = 0; s2 < 4; ++s2)
            if (s1 != s2 && combos.size() < 10)
                combos.push_back({s1, s2});
    for (size_t i = 0; i < combos.size(); ++i)
        Put(model, 0, combos[i].first, 1, combos[i].second, 30.0 + 5.0 * i);
    hero.SetComboWeight(0, combos[1].first, 1, combos[1].second, 50.0);
    struct Case
    {
        HeatmapFilter filter;
        bool bChanged;
        std::vector<int> expected; // indexes into combos
    };
    const Case aCases[] = {
        {{35, 100, 0, 100}, true, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, // both bounds inclusive
        {{0, 75, 0, 20}, true, {0, 1}},                         // the two lowest of ten
        {{0, 100, 50, 50}, true, {}},                           // l = u: empty
        {{0, 100, 60, 0}, true, {6, 7, 8, 9}},                  // an end of 0 means all
        {{40, 35, 0, 100}, true, {}},                           // from above to
        {{0, 100, 80, 30}, false, {}},                          // start above end: kept
    };
    CHandRangeBase selected;
    selected.SetText("22", kNoRankings);
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.filter.dEquityFrom << "-" << c.filter.dEquityTo << ", "
                                        << c.filter.dBestFrom << "-" << c.filter.dBestTo);
        CHandRangeBase before = selected;
        EXPECT_EQ(SelectFilteredCombos(model, hero, c.filter, selected), c.bChanged);
        if (!c.bChanged) {
            EXPECT_EQ(selected.GetText(0, kDefaultDecimals), before.GetText(0, kDefaultDecimals));
            continue;
        }
        EXPECT_EQ(selected.CountCombos(), int(c.expected.size()));
        for (int i : c.expected) {
            const auto [s1, s2] = combos[size_t(i)];
            EXPECT_TRUE(selected.GetComboFlag(0, s1, 1, s2)) << i;
            EXPECT_DOUBLE_EQ(selected.GetComboWeight(0, s1, 1, s2), i == 1 ? 50.0 : 100.0) << i;
        }
    }
}

TEST(HeatmapSelectionTest, CountsLineRemovesKnownCards)
{
    CHandRangeBase selected;
    selected.SetText("AA", kNoRankings);
    struct Case
    {
        std::array<std::string, 10> astrRanges;
        const char* pszBoard;
        const char* pszDead;
        const char* pszExpected;
    };
    const Case aCases[] = {
        // 6 x 100 / 1326 = 0.45; without Ah: 3 of C(49, 2) = 1176.
        {{"AA", "random"},
         "AhKd7c",
         "",
         "Range contains \033E6\033F/1326 hands (0.5%), \033E3\033F/1176 hands (0.3%) with card removal."},
        // A one-hand range and a dead card: AA without As, Ac: 1 of C(49, 2) = 1176.
        {{"AA", "AsQd"},
         "",
         "Ac",
         "Range contains \033E6\033F/1326 hands (0.5%), \033E1\033F/1176 hands (0.1%) with card removal."},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszExpected);
        EXPECT_EQ(FormatHeatmapCountsLine(selected, c.astrRanges, c.pszBoard, c.pszDead, "random", 1),
                  c.pszExpected);
    }
}

// A window that hides every computed combination says which and how many it hides, with the bounds as
// the edits show them; a window that keeps one, or a model without values, says nothing.
TEST(HeatmapSelectionTest, HiddenLineNamesTheWindowThatHidesEveryComputedCombination)
{
    struct Case
    {
        const char* pszWhat;
        HeatmapFilter filter; // equity from, to, best from, to
        bool bValues;
        int nSuit; // -1: the whole class AA, else the first suit of one combination
        const char* pszExpected;
    };
    const Case aCases[] = {
        {"all below",
         {35.0, 100.0, 0.0, 100.0},
         true,
         -1,
         "The \033E6\033F computed hands lie outside \"Equity from\" 35.00 % \"to\" 100.00 %."},
        {"one above",
         {0.0, 20.0, 0.0, 100.0},
         true,
         1,
         "The \033E1\033F computed hand lies outside \"Equity from\" 0.00 % \"to\" 20.00 %."},
        {"inside", {20.0, 100.0, 0.0, 100.0}, true, -1, ""},
        {"bound on the value", {30.0, 100.0, 0.0, 100.0}, true, -1, ""},
        {"no values", {35.0, 100.0, 0.0, 100.0}, false, -1, ""},
        // Six inside: positions trunc(6 x 50 / 100) = 3 up to 3 keep none.
        {"only best empty",
         {20.0, 100.0, 50.0, 50.0},
         true,
         -1,
         "The \033E6\033F computed hands inside \"Equity from\" 20.00 % \"to\" 100.00 % lie outside "
         "\"Only best\" 50.00 % \"to\" 50.00 %."},
        // One inside: trunc(1 x 90 / 100) = 0 keeps none.
        {"only best below one",
         {0.0, 100.0, 0.0, 90.0},
         true,
         1,
         "The \033E1\033F computed hand inside \"Equity from\" 0.00 % \"to\" 100.00 % lies outside "
         "\"Only best\" 0.00 % \"to\" 90.00 %."},
        {"only best keeps some", {20.0, 100.0, 0.0, 50.0}, true, -1, ""},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        CHeatmapModel model;
        if (c.bValues)
            model.SetComboValues(0, 0, 30.0, 29.0, 2.0, 30.0, 1, c.nSuit, c.nSuit < 0 ? -1 : 0);
        CHandRangeBase hero, selected;
        hero.SetText("AA", kNoRankings);
        SelectFilteredCombos(model, hero, c.filter, selected);
        EXPECT_EQ(FormatHeatmapHiddenLine(model, c.filter, selected), c.pszExpected);
    }
}

TEST(HeatmapSelectionTest, BoundTexts)
{
    EXPECT_EQ(FormatHeatmapBound(35.0), "35.00 %");
    EXPECT_EQ(FormatHeatmapBound(100.0), "100.00 %");
    struct Case
    {
        const char* pszText;
        double dValue;
    };
    const Case aCases[] = {{"37.50 %", 37.5}, {"  12", 12.0},   {"abc", 0.0},
                           {"", 0.0},         {"150 %", 150.0}, {"-3.5", -3.5}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText);
        EXPECT_DOUBLE_EQ(ParseHeatmapBound(c.pszText), c.dValue);
    }
    EXPECT_DOUBLE_EQ(TruncateToHalfPercent(37.8), 37.5);
    EXPECT_DOUBLE_EQ(TruncateToHalfPercent(37.4), 37.0);
    EXPECT_DOUBLE_EQ(TruncateToHalfPercent(-0.7), -0.5);
}
