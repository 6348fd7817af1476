/*
 * Checks how a playability value turns into a button fill, text colour and label, in percentage
 * mode and in additive mode. It also checks what step a spin delta causes and how the legend rows
 * are labelled, coloured and laid out in pixels. The expectations are literal tables and values
 * compared with the results of free functions, so no test depends on another. Button and legend
 * colours are checked apart because the two can differ for the same band.
 */
#include "controls/model/PlayabilityScale.h"

#include <gtest/gtest.h>

namespace {

// Puts red in the lowest byte, as COLORREF does, so Rgb(0, 0, 255) is 0xFF0000. The components are
// not masked: a value above 255 would spill into the next one.
COLORREF Rgb(int r, int g, int b)
{
    return COLORREF(r | (g << 8) | (b << 16));
}

constexpr COLORREF s_crBlack = 0x000000;
constexpr COLORREF s_crWhite = 0xFFFFFF;

TEST(PlayabilityScaleTest, ButtonColoursAndTextsInBothModes)
{
    struct Case
    {
        double dValue;
        bool bPercentage;
        COLORREF crFill, crText;
        const char* pszText;
    };
    // Many values sit next to a band edge: 0.5 is still yellow while 0.51 is green, and -3.0 is
    // darker than -2.9. The colour follows the exact value but the text is shortened, so 50.0 and
    // 50.5 both read "50 %" with different fills. Exactly 100 has its own fill and is written
    // without the blank.
    const Case aCases[] = {
        {100.0, true, Rgb(0, 186, 0), s_crBlack, "100%"}, // exactly 100 is not above 100
        {100.4, true, Rgb(0, 145, 0), s_crBlack, "100 %"}, {85.0, true, Rgb(119, 255, 0), s_crBlack, "85 %"},
        {50.0, true, Rgb(149, 0, 0), s_crWhite, "50 %"},   {50.5, true, Rgb(191, 0, 0), s_crWhite, "50 %"},
        {-7.0, true, Rgb(149, 0, 0), s_crWhite, "-7 %"},   {0.0, false, Rgb(255, 255, 0), s_crBlack, "0.0"},
        {-3.0, false, Rgb(64, 0, 0), s_crWhite, "-3.0"},   {-2.9, false, Rgb(128, 0, 0), s_crWhite, "-2.9"},
        {2.6, false, Rgb(0, 0, 255), s_crWhite, "2.6"},    {3.01, false, Rgb(0, 0, 154), s_crWhite, "3.0"},
        {0.5, false, Rgb(255, 255, 0), s_crBlack, "0.5"},  {0.51, false, Rgb(0, 255, 0), s_crBlack, "0.5"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.dValue << (c.bPercentage ? " percent" : " additive"));
        const PlayabilityColors colors = GetPlayabilityColors(c.dValue, c.bPercentage);
        EXPECT_EQ(colors.m_crFill, c.crFill);
        EXPECT_EQ(colors.m_crText, c.crText);
        EXPECT_EQ(GetPlayabilityValueText(c.dValue, c.bPercentage), c.pszText);
    }
}

TEST(PlayabilityScaleTest, SpinStepsLowerOnUpDeltasAndRaiseOnNegativeOnes)
{
    struct Case
    {
        int nDelta;
        bool bPercentage;
        double dChange;
        int nCode;
    };
    // Only the sign of the delta counts, not its size: -5 changes the value by 0.1, just as -1
    // does. Zero goes with the positive deltas. The code tells both direction and mode, 1 and 3
    // for percentage, 2 and 4 for additive.
    const Case aCases[] = {{1, true, -1.0, 3},  {0, true, -1.0, 3},  {-1, true, 1.0, 1},
                           {1, false, -0.1, 4}, {-1, false, 0.1, 2}, {-5, false, 0.1, 2}};
    for (const Case& c : aCases) {
        const PlayabilitySpinStep step = GetPlayabilitySpinStep(c.nDelta, c.bPercentage);
        EXPECT_DOUBLE_EQ(step.m_dChange, c.dChange) << c.nDelta;
        EXPECT_EQ(step.m_nCode, c.nCode) << c.nDelta;
    }
}

TEST(PlayabilityScaleTest, LegendRows)
{
    const std::vector<PlayabilityLegendRow> aPercent = GetPlayabilityLegendRows(true);
    ASSERT_EQ(aPercent.size(), 12u);
    EXPECT_EQ(aPercent[0].m_strLabel, "> 100 %");
    EXPECT_EQ(aPercent[0].m_crFill, Rgb(0, 145, 0));
    EXPECT_EQ(aPercent[6].m_strLabel, "> 70 %");
    EXPECT_EQ(aPercent[11].m_strLabel, "> 0 %");
    EXPECT_EQ(aPercent[11].m_crFill, Rgb(149, 0, 0));

    const std::vector<PlayabilityLegendRow> aAdditive = GetPlayabilityLegendRows(false);
    ASSERT_EQ(aAdditive.size(), 13u);
    EXPECT_EQ(aAdditive[0].m_strLabel, "> 3.0");
    EXPECT_EQ(aAdditive[1].m_strLabel, "2.6 to 3.0");
    EXPECT_EQ(aAdditive[1].m_crFill, Rgb(0, 0, 215)); // darker than the button's (0, 0, 255)
    EXPECT_EQ(aAdditive[6].m_strLabel, "-0.5 to 0.6");
    EXPECT_EQ(aAdditive[6].m_crFill, Rgb(255, 255, 0));
    EXPECT_EQ(aAdditive[11].m_strLabel, "-3.0 to -2.5");
    EXPECT_EQ(aAdditive[12].m_strLabel, "< -3.0");
    EXPECT_EQ(aAdditive[12].m_crFill, Rgb(64, 0, 0));
}

TEST(PlayabilityScaleTest, LegendRowsOverlapByOnePixelExceptTheLast)
{
    // 120 pixels in 12 rows: row a from 10 a to 10 (a + 1) + 1, the last to 120.
    int nTop = 0, nBottom = 0;
    GetPlayabilityLegendRowSpan(0, 120, 0, 12, nTop, nBottom);
    EXPECT_EQ(nTop, 0);
    EXPECT_EQ(nBottom, 11);
    GetPlayabilityLegendRowSpan(0, 120, 11, 12, nTop, nBottom);
    EXPECT_EQ(nTop, 110);
    EXPECT_EQ(nBottom, 120);
    // 100 pixels in 13 rows: row 5 from 500 / 13 = 38 to 600 / 13 + 1 = 47.
    GetPlayabilityLegendRowSpan(0, 100, 5, 13, nTop, nBottom);
    // Both divisions drop the fraction: 500 / 13 is 38.46 and 600 / 13 is 46.15, and the overlap
    // pixel is added after that.
    EXPECT_EQ(nTop, 38);
    EXPECT_EQ(nBottom, 47);
}

} // namespace
