/*
 * Checks the texts, colours and card positions shown in list cells. The column functions take a
 * row pointer and a column number and answer a null row or an unknown column with an empty string.
 * The other functions work on single values: an age, a difference, a board string. Rounding is
 * checked closely, because some values are rounded and others are cut.
 */
#include "controls/model/ListCellTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatTimeAgoTest, BoundsOfTheTable)
{
    struct Case
    {
        std::int64_t nAge;
        const char* pszText;
    };
    // Rows come in pairs on both sides of a limit. The count is a whole division, so the singular
    // text lasts until two full units have passed: 119 seconds is still one minute, and 120 is
    // two.
    const Case aCases[] = {
        {-500, "one minute ago"}, // a future time
        {0, "one minute ago"},       {119, "one minute ago"},
        {120, "2 minutes ago"},      {3599, "59 minutes ago"},
        {3600, "one hour ago"},      {7199, "one hour ago"},
        {7200, "2 hours ago"},       {86399, "23 hours ago"},
        {86400, "one day ago"},      {172799, "one day ago"},
        {172800, "2 days ago"},      {604799, "6 days ago"},
        {604800, "one week ago"},    {1209600, "2 weeks ago"},
        {2591999, "4 weeks ago"},   // 2,591,999 / 604,800 = 4.29
        {2592000, "one month ago"}, // 30 days
        {5183999, "one month ago"},  {5184000, "2 months ago"},
        {31535999, "12 months ago"}, // 31,535,999 / 2,592,000 = 12.17
        {31536000, "one year ago"},  {63071999, "one year ago"},
        {63072000, "2 years ago"},   {315360000, "10 years ago"},
    };
    // A fixed present keeps the results independent of the clock.
    const std::int64_t nNow = 1'800'000'000;
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nAge);
        // The event time comes first and the present second, so a negative age puts the event in
        // the future.
        EXPECT_EQ(FormatTimeAgo(nNow - c.nAge, nNow), c.pszText);
    }
}

TEST(FormatTimeAgoTest, TextsComeFromTheCaller)
{
    TimeAgoTexts texts;
    // The placeholder takes the count, 7200 / 3600 = 2. A text without one, like the days text,
    // comes back unchanged.
    texts.strHours = "vor %0d Stunden";
    texts.strDays = "no count here";
    EXPECT_EQ(FormatTimeAgo(0, 7200, texts), "vor 2 Stunden");
    EXPECT_EQ(FormatTimeAgo(0, 172800, texts), "no count here");
}

TEST(ListCellTextsTest, MultipleFlopEquities)
{
    // The first field is a zero-based index, shown as 4 + 1 = 5. Equities are rounded to two
    // decimals, so 52.126 becomes 52.13%.
    const MultipleFlopEquityRow row{4, "AsKd7c", 52.126, 48.5, 7.25, 44.25};
    const char* const apszTexts[] = {"5", "AsKd7c", "52.13%", "48.50%", "7.25%", "44.25%", ""};
    // Column 6 is one past the last column and must be empty.
    for (int nColumn = 0; nColumn < 7; ++nColumn)
        EXPECT_EQ(GetCellTextMFE(&row, nColumn), apszTexts[nColumn]) << nColumn;
    EXPECT_EQ(GetCellTextMFE(&row, -1), "");
    EXPECT_EQ(GetCellTextMFE(nullptr, 0), "");
}

TEST(ListCellTextsTest, RangeReductionWithZeroAndTwoDecimals)
{
    const RangeReductionRow row{0, "QQ+,AK", 34.0, "Ah7c2d", "QQ+,AK", 25.5};
    struct Case
    {
        int nDecimals;
        const char* apszTexts[8];
    };
    // 25.5 x 100 / 34 = 75; with 0 decimals 25.5 (exact in binary) rounds half to even: 26.
    const Case aCases[] = {
        {0, {"1", "QQ+,AK", "34", "Ah7c2d", "QQ+,AK", "26", "75%", ""}},
        {2, {"1", "QQ+,AK", "34", "Ah7c2d", "QQ+,AK", "25.5", "75%", ""}},
    };
    for (const Case& c : aCases)
        for (int nColumn = 0; nColumn < 8; ++nColumn)
            EXPECT_EQ(GetCellTextMFRR(&row, nColumn, c.nDecimals), c.apszTexts[nColumn])
                << c.nDecimals << " " << nColumn;
    const RangeReductionRow same{1, "AA", 6.0, "2c3c4c", "AA", 6.0};
    EXPECT_EQ(GetCellTextMFRR(&same, 6, 2), "100%");
    // The starting count is zero here, so a plain division for the percentage would have no usable
    // result; 0% is expected.
    const RangeReductionRow empty{1, "", 0.0, "2c3c4c", "", 0.0};
    EXPECT_EQ(GetCellTextMFRR(&empty, 6, 2), "0%");
    EXPECT_EQ(GetCellTextMFRR(nullptr, 1, 2), "");
}

TEST(ListCellTextsTest, HeatmapPlainAndAveraged)
{
    HeatmapRow row;
    row.strHand = "50:AhKd";
    row.dEquity = 61.256;
    row.dWin = 58.0;
    row.dTie = 6.5;
    row.dLoss = 35.5;
    row.nPlayabilityKind = 0;
    row.dPlayabilityFactor = -2.5;
    row.dPlayabilityEquity = 58.756;
    row.dCombinations = 12.0;
    row.dPercentOfRange = 0.905;
    const char* const apszPlain[] = {"50:AhKd", "61.26%", "58.00%", "6.50%",  "35.50%",
                                     "- 2.5",   "58.76%", "12",     "0.91 %", ""};
    for (int nColumn = 0; nColumn < 10; ++nColumn)
        EXPECT_EQ(GetCellTextHeatmap(&row, nColumn), apszPlain[nColumn]) << nColumn;
    row.bAveraged = true;
    // The two bytes are the UTF-8 form of "Ø", put before the value with a blank.
    EXPECT_EQ(GetCellTextHeatmap(&row, 1), "\xC3\x98 61.26%");
    EXPECT_EQ(GetCellTextHeatmap(&row, 6), "\xC3\x98 58.76%");
    EXPECT_EQ(GetCellTextHeatmap(&row, 2), "58.00%"); // only the two equities are marked

    struct Factor
    {
        int nKind;
        double dFactor;
        const char* pszText;
    };
    // Kind 0 writes the sign apart from the number, and zero gets a minus. Kind 1 writes a
    // percentage without its sign, so -12.345 shows as 12.35%. The other kinds tested show dashes
    // whatever the factor.
    const Factor aFactors[] = {{0, 0.0, "- 0"},        {0, 1.5, "+ 1.5"}, {1, 80.0, "80%"},
                               {1, -12.345, "12.35%"}, {2, 5.0, "---"},   {-1, 5.0, "---"}};
    for (const Factor& f : aFactors) {
        row.nPlayabilityKind = f.nKind;
        row.dPlayabilityFactor = f.dFactor;
        EXPECT_EQ(GetCellTextHeatmap(&row, 5), f.pszText) << f.nKind << " " << f.dFactor;
    }
    EXPECT_EQ(GetCellTextHeatmap(nullptr, 0), "");
}

TEST(ListCellTextsTest, DifferenceScale)
{
    struct Case
    {
        double dValue;
        COLORREF crColor;
    };
    // Up to 15 green is full and red is 15.3 times the value, cut. Above 15 red is full and green
    // falls by 15.3 for each unit past 15. From 30 on the colour is pure red, so green drops from
    // 25 to 0 at that limit.
    const Case aCases[] = {
        {0.0, 0x00FF00},
        {10.0, 0x00FF99},                // red 153
        {15.0, 0x00FFE5},                // red 229 (15.3 x 15 = 229.5)
        {20.0, 0x00B2FF},                // green 255 - 76.5 = 178.5 -> 178
        {29.99, 0x0000FF + 0x0100 * 25}, // green 255 - 229.347 = 25.65 -> 25
        {30.0, 0x0000FF},
        {75.0, 0x0000FF},
    };
    for (const Case& c : aCases)
        EXPECT_EQ(GetDifferenceScaleColor(c.dValue), c.crColor) << c.dValue;
}

TEST(ListCellTextsTest, BoardCardsShownWhileTheyFit)
{
    struct Case
    {
        const char* pszBoard;
        int nStart, nWidth;
        std::vector<int> aOffsets;
    };
    // The first three cards stand 21 apart and the next two 26 apart. A card is shown if start +
    // offset + 20 is less than the width, which is why 64 and 65 differ. Fewer than six characters
    // show no card.
    const Case aCases[] = {
        {"AsKd7c", 2, 200, {0, 21, 42}},
        {"AsKd7c2", 2, 200, {0, 21, 42}},      // 7 characters: no turn yet
        {"AsKd7c2h", 2, 200, {0, 21, 42, 68}}, // 8 characters show four
        {"AsKd7c2h3d", 4, 200, {0, 21, 42, 68, 94}},
        {"AsKd7c2h3d", 2, 64, {0, 21}}, // 2 + 42 + 20 = 64 is not left of 64: the third card is left out
        {"AsKd7c2h3d", 2, 65, {0, 21, 42}},
        {"AsKd", 2, 200, {}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszBoard);
        EXPECT_EQ(GetBoardCardOffsets(c.pszBoard, c.nStart, c.nWidth), c.aOffsets);
    }
}

TEST(ListCellTextsTest, HistoryBoardCellParts)
{
    // The bar ends the board and the slash ends the dead cards. Without these separators the whole
    // text is the board and the other two parts stay empty.
    const HistoryBoardCell cell = SplitHistoryBoardCell("AsKd7c2h|Qc/1101");
    EXPECT_EQ(cell.strBoard, "AsKd7c2h");
    EXPECT_EQ(cell.strDead, "Qc");
    EXPECT_EQ(cell.strFlags, "1101");
    const HistoryBoardCell plain = SplitHistoryBoardCell("AsKd7c");
    EXPECT_EQ(plain.strBoard, "AsKd7c");
    EXPECT_EQ(plain.strDead, "");
    EXPECT_EQ(plain.strFlags, "");
}

} // namespace
