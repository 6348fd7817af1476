/*
 * Exercises the calculations behind several small controls: value texts, bar widths, tick
 * positions and the header cells of a gap table. Each function turns plain numbers into a text, a
 * number or a rectangle, so the tests need no window and do not depend on each other.
 */
#include "controls/model/SmallControlRules.h"

#include <gtest/gtest.h>

namespace {

TEST(SmallControlRulesTest, CheckButtonValueTexts)
{
    struct Case
    {
        double dValue;
        bool bAsPercentage;
        int nTotal;
        // Length of the caption: with 0 or 1 characters the value stands bare, with the longer
        // captions tested here it is put in brackets.
        size_t nCaption;
        const char* pszText;
    };
    const Case aCases[] = {
        {110.0, true, 22100, 1, "0.50%"},                                 // one-letter caption: no brackets
        {110.0, true, 22100, 6, "(0.50%)"},                               // 110 x 100 / 22100 = 0.4977
        {1755.0, true, 1755, 0, "100.00%"}, {3.0, true, 0, 5, "(0.00%)"}, // no total: no division by zero
        {1234.0, false, 0, 5, "(1234)"},    {2.5, false, 100, 1, "(2)"},  // "%0.0lf" rounds half to even
    };
    for (const Case& c : aCases)
        EXPECT_EQ(GetCheckValueText(c.dValue, c.bAsPercentage, c.nTotal, c.nCaption), c.pszText) << c.pszText;
}

TEST(SmallControlRulesTest, SliderTooltipDropsTrailingZeros)
{
    struct Case
    {
        double dValue;
        const char* pszText;
    };
    // The value is rounded to one decimal before a trailing zero is dropped, so 99.96 becomes
    // "100.0" and then "100 %".
    const Case aCases[] = {
        {12.5, "12.5 %"}, {12.0, "12 %"}, {0.0, "0 %"}, {33.349, "33.3 %"}, {99.96, "100 %"}};
    for (const Case& c : aCases)
        EXPECT_EQ(GetSliderTooltipText(c.dValue), c.pszText);
}

TEST(SmallControlRulesTest, LevelBarAndPercentageScale)
{
    // The full bar is 24 pixels wide, 50 % gives 24 x 50 / 100 = 12, and negative values are held
    // at 0.
    EXPECT_EQ(GetPercentLevelBarWidth(50.0), 12);
    EXPECT_EQ(GetPercentLevelBarWidth(100.0), 24);
    EXPECT_EQ(GetPercentLevelBarWidth(-3.0), 0);
    EXPECT_EQ(GetPercentLevelText(12.26, 1), "12.3%");
    EXPECT_EQ(GetPercentLevelText(40.0, 2), "40%");
    // A scale 200 pixels high with its bottom at 200: 0 % on the last pixel row, 100 % at the top.
    EXPECT_EQ(GetPercentageBarTickY(200, 200, 0), 199);
    // 200 - 200 x 50 / 100 = 100. The same sum for 0 % would give 200, one row below the scale,
    // hence the 199 above.
    EXPECT_EQ(GetPercentageBarTickY(200, 200, 50), 100);
    EXPECT_EQ(GetPercentageBarTickY(200, 200, 100), 0);
    EXPECT_EQ(GetPercentageBarTickY(200, 200, 37), 126); // 200 - 7400 / 100
}

TEST(SmallControlRulesTest, GapTableHeaderCells)
{
    // A 300 x 180 table (cells 50 x 30) at (10, 20).
    struct Case
    {
        int nColumn, nRow;
        int l, t, r, b;
    };
    // Header cells overlap their neighbours by a pixel. Column 1 starts at 10 + 50 = 60 and ends
    // at 60 + 50 + 1 = 111; row 1 starts at 20 + 30 - 1 = 49. Cells inside the table and column 6,
    // past the last one, give an empty rectangle.
    const Case aCases[] = {
        {1, 0, 60, 20, 111, 50},  {5, 0, 260, 20, 311, 50}, {0, 1, 10, 49, 61, 80},
        {0, 3, 10, 109, 61, 140}, {0, 0, 0, 0, 0, 0}, // the corner is no header
        {2, 2, 0, 0, 0, 0},       {6, 0, 0, 0, 0, 0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nColumn << "," << c.nRow);
        const GapCellRect rc = GetGapTableHeaderCell(10, 20, 300, 180, c.nColumn, c.nRow);
        EXPECT_EQ(rc.m_nLeft, c.l);
        EXPECT_EQ(rc.m_nTop, c.t);
        EXPECT_EQ(rc.m_nRight, c.r);
        EXPECT_EQ(rc.m_nBottom, c.b);
    }
    // Column n stands for n - 1 gaps, except that the last column gathers everything above 3.
    EXPECT_STREQ(GetGapTableHeaderText(1), "no gaps");
    EXPECT_STREQ(GetGapTableHeaderText(3), "2 gaps");
    EXPECT_STREQ(GetGapTableHeaderText(5), ">3 gaps");
    EXPECT_STREQ(GetGapTableHeaderText(0), "");
}

} // namespace
