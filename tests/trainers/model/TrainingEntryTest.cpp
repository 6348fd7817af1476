/*
 * Covers the list of answered estimates: the text of its columns, sorting, the scenario text and
 * the summary, and then the rules for typing an estimate. Entry builds the rows and Order reduces
 * a sorted list to its indexes, so an expected order is just a list of numbers. The index is
 * stored from 0 and serves as each row's identity, while the shown number is one higher.
 */
#include "trainers/model/TrainingEntry.h"

#include "trainers/model/EstimateInput.h"

#include <gtest/gtest.h>

namespace {

// Sets just the five fields these tests read; the others keep what the constructor gives them.
CTrainingEntry Entry(int nIndex, const char* pszCards, const char* pszBoard, double dEstimated,
                     double dEquity)
{
    CTrainingEntry entry;
    entry.m_nIndex = nIndex;
    entry.m_strCards = pszCards;
    entry.m_strBoard = pszBoard;
    entry.m_dEstimated = dEstimated;
    entry.m_dEquity = dEquity;
    return entry;
}

std::vector<int> Order(const CTrainingEntryArray& entries)
{
    std::vector<int> order;
    for (const CTrainingEntry& entry : entries)
        order.push_back(entry.m_nIndex);
    return order;
}

TEST(TrainingEntryTest, ColumnsShowTheDifferences)
{
    struct Case
    {
        double dEstimated, dEquity;
        const char* pszAbsolute;
        const char* pszRelative;
    };
    // The relative difference is divided by the larger of the two values, not by the equity: 40
    // against 50 gives 10 / 50, but 60 against 50 gives 10 / 60. It can't pass 100 %, and two
    // zeros give 0.
    const Case aCases[] = {
        {40, 50, "10.0 %", "20.0 %"},                           // 10 / 50
        {60, 50, "10.0 %", "16.7 %"},                           // 10 / 60
        {50, 50, "0.0 %", "0.0 %"},   {0, 0, "0.0 %", "0.0 %"}, // nothing is divided by zero
        {30, 0, "30.0 %", "100.0 %"},                           // 30 / 30
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszRelative);
        const CTrainingEntry entry = Entry(4, "AhKd", "7c8d9h", c.dEstimated, c.dEquity);
        EXPECT_EQ(GetEntryColumnText(entry, TRAINING_COLUMN_ABSOLUTE), c.pszAbsolute);
        EXPECT_EQ(GetEntryColumnText(entry, TRAINING_COLUMN_RELATIVE), c.pszRelative);
    }
    const CTrainingEntry entry = Entry(4, "AhKd", "7c8d9h", 42.5, 61.26);
    const char* const apszColumns[] = {"5", "AhKd", "7c8d9h", "42.5 %", "61.3 %"};
    // The first five columns are addressed by position, so this order is fixed: number, cards,
    // board, estimate, equity. The column count itself is one past the last column and yields
    // empty text.
    for (int nColumn = 0; nColumn < 5; ++nColumn)
        EXPECT_EQ(GetEntryColumnText(entry, nColumn), apszColumns[nColumn]);
    EXPECT_EQ(GetEntryColumnText(entry, TRAINING_COLUMNS), "");
}

// Five answers whose keys order differently in every column.
TEST(TrainingEntryTest, EveryColumnSortsBothWays)
{
    const CTrainingEntryArray entries = {
        Entry(0, "AhKd", "7c8d9h", 40, 50),    // abs 10, rel 20
        Entry(1, "2c3d", "AdKdQd", 60, 50),    // abs 10, rel 16.7
        Entry(2, "KsKh", "", 20, 80),          // abs 60, rel 75
        Entry(3, "QhJh", "2c2d2h", 70, 72),    // abs 2, rel 2.8
        Entry(4, "AsAd", "Jc9c3s4h", 100, 90), // abs 10, rel 10
    };
    struct Case
    {
        int nColumn;
        std::vector<int> ascending;
    };
    // Cards and boards compare by their highest card, then the next, not by hand strength: KK
    // stands below AK, and 222 below 987. In the relative column, rows 0 and 1 would tie at 10 /
    // 50 if divided by the equity; the shown 20.0 and 16.7 put row 1 first.
    const Case aCases[] = {
        {TRAINING_COLUMN_INDEX, {0, 1, 2, 3, 4}},
        {TRAINING_COLUMN_CARDS, {1, 3, 2, 0, 4}}, // 32, QJ, KK, AK, AA
        {TRAINING_COLUMN_BOARD, {2, 3, 0, 4, 1}}, // none, 222, 987, J93, AKQ
        {TRAINING_COLUMN_ESTIMATED, {2, 0, 1, 3, 4}},
        {TRAINING_COLUMN_EQUITY, {1, 0, 3, 2, 4}},   // 50 twice: equal keys end up reversed
        {TRAINING_COLUMN_RELATIVE, {3, 4, 1, 0, 2}}, // by the shown value, not by abs / equity
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nColumn);
        // A fresh copy for each column, because the order of equal keys depends on the order
        // before the sort.
        CTrainingEntryArray sorted = entries;
        SortEntries(sorted, c.nColumn, false);
        const std::vector<int>& ascending = c.ascending;
        EXPECT_EQ(Order(sorted), ascending);
        // Sorts the list that is already ascending, as a second click on a column would. The two
        // rows with equity 50 stood as 1, 0 and turn round once more to 0, 1.
        SortEntries(sorted, c.nColumn, true);
        std::vector<int> descending(ascending.rbegin(), ascending.rend());
        if (c.nColumn == TRAINING_COLUMN_EQUITY)
            descending = {4, 2, 3, 0, 1}; // reversed again
        EXPECT_EQ(Order(sorted), descending);
    }
    // An unknown column makes all rows equal. The sign is the reverse of strcmp: 1 means that the
    // first entry comes earlier, so index 0 against 1 gives 1 ascending and -1 descending.
    EXPECT_EQ(CompareEntries(entries[0], entries[1], 99, false), 0);
    EXPECT_EQ(CompareEntries(entries[0], entries[1], TRAINING_COLUMN_INDEX, false), 1);
    EXPECT_EQ(CompareEntries(entries[0], entries[1], TRAINING_COLUMN_INDEX, true), -1);
}

TEST(TrainingEntryTest, ScenarioTextNamesHeroAndVillains)
{
    // Fields are joined by bars: cards, hero's position, board, then a range and a position for
    // each villain, paired by their place in the two lists. Position -1 and an empty board leave
    // their fields empty but keep the bars, and commas inside a range are left alone.
    const CTrainingEntry entry = Entry(0, "AhKd", "7c8d9h", 40, 50);
    EXPECT_EQ(BuildScenarioText(entry, 8, {"range1", "range2"}, {7, 9}),
              "AhKd|SB|7c8d9h|range1|BU|range2|BB|");
    EXPECT_EQ(BuildScenarioText(Entry(0, "2c2d", "", 1, 2), -1, {"QQ+, AKs"}, {0}), "2c2d|||QQ+, AKs|UTG|");
}

TEST(TrainingEntryTest, SummaryShowsBiggestSmallestAndAverage)
{
    // Without any answer the summary is empty, not a row of zeros. The average here is (2 + 6) / 2
    // = 4.
    TrainingStatistics statistics;
    EXPECT_EQ(BuildTrainingSummary(statistics, "B: ", "S: ", "A: "), "");
    statistics.Add(2.0);
    statistics.Add(6.0);
    // The literal is split after each \x1B because a hex escape takes in every hex digit that
    // follows, and E and F are such digits.
    EXPECT_EQ(BuildTrainingSummary(statistics, "B: ", "S: ", "A: "), "B: \x1B"
                                                                     "E6.0 %\x1B"
                                                                     "F\r\nS: \x1B"
                                                                     "E2.0 %\x1B"
                                                                     "F\r\nA: \x1B"
                                                                     "E4.0 %\x1B"
                                                                     "F\r\n");
}

TEST(EstimateInputTest, TypedEstimatesFollowTheFieldRules)
{
    // The filter returns 0 for a character to drop, here the x and the %, and turns the comma into
    // a point. The digit '0' is not the value 0, so it would be kept.
    std::string strTyped;
    for (char c : std::string("4x2,5%"))
        if (const char cTaken = FilterEstimateChar(c))
            strTyped += cTaken;
    EXPECT_EQ(strTyped, "42.5");
    struct Case
    {
        const char* pszText;
        double dPosition;
        bool bClamped;
    };
    // The slider has two positions per percent, so 42.5 lands on 85 and 100 on 200. Text above 100
    // is cut to the end, and an empty field or a lone point reads as 0.
    const Case aCases[] = {
        {"42.5", 85, false}, {"100", 200, false}, {"150", 200, true}, {"", 0, false}, {".", 0, false},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText);
        // Starts at a value no row expects, so a call that left the position unset would show. The
        // returned bool reports that the value was cut, not that reading succeeded.
        double dPosition = -1;
        EXPECT_EQ(ReadEstimate(c.pszText, dPosition), c.bClamped);
        EXPECT_EQ(dPosition, c.dPosition);
    }
    EXPECT_EQ(FormatSliderEstimate(85), "42.5 %");
    EXPECT_EQ(FormatSliderEstimate(0), "0.0 %");
}

} // namespace
