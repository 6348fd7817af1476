#include "analysis/model/HeatmapScale.h"

#include <gtest/gtest.h>

namespace {

COLORREF PixelAt(const ColorScalePixels& scale, int x, int y)
{
    const unsigned char* p = &scale.m_aBytes[size_t((y * scale.m_nWidth + x) * 3)];
    return COLORREF(p[2]) | COLORREF(p[1]) << 8 | COLORREF(p[0]) << 16;
}

constexpr COLORREF Rgb(int r, int g, int b)
{
    return COLORREF(r) | COLORREF(g) << 8 | COLORREF(b) << 16;
}

} // namespace

TEST(HeatmapScaleTest, RowsFollowTheStopsForTheNumberOfPlayers)
{
    struct Case
    {
        int nPlayers;
        double dPercent;
        COLORREF expected;
    };
    const Case aCases[] = {
        {2, 0.0, Rgb(128, 0, 0)},
        {2, 25.0, Rgb(255, 0, 0)},
        {2, 50.0, Rgb(255, 255, 0)},
        {2, 72.5, Rgb(0, 255, 0)},
        {2, 100.0, Rgb(0, 129, 0)},  // share 50: green at 50 + 0.45 x 50
        {2, 37.5, Rgb(255, 128, 0)}, // halfway red to yellow: 127.5 rounds up
        {3, 100.0 / 3, Rgb(255, 255, 0)},
        {3, 100.0 / 6, Rgb(255, 0, 0)},
        {3, 100.0 / 3 + 0.45 * 200.0 / 3, Rgb(0, 255, 0)},
        {10, 10.0, Rgb(255, 255, 0)},
        {10, 5.0, Rgb(255, 0, 0)},
        {10, 2.5, Rgb(192, 0, 0)},
        {10, 50.5, Rgb(0, 255, 0)},  // 10 + 0.45 x 90
        {0, 50.0, Rgb(255, 255, 0)}, // no players: the two-player scale, no division by zero
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nPlayers << " players at " << c.dPercent);
        EXPECT_EQ(GetHeatmapScaleColor(c.dPercent, c.nPlayers), c.expected);
    }
}

TEST(HeatmapScaleTest, PictureHasFrameAndRowsFromHundredToZero)
{
    // The inner rows 1 to 399 run from 100 % down to 0 % in 398 steps: row y shows 100 x (399 - y) / 398,
    // row 200 is 50 %, row 250 37.44 %, row 300 24.87 %, row 359 10.05 %. Worked out by hand from the stops.
    struct Case
    {
        int nPlayers, y;
        COLORREF expected;
    };
    const Case aCases[] = {
        {2, 1, Rgb(0, 129, 0)},     {2, 50, Rgb(0, 185, 0)},     {2, 200, Rgb(255, 255, 0)},
        {2, 250, Rgb(255, 127, 0)}, {2, 300, Rgb(254, 0, 0)},    {2, 399, Rgb(128, 0, 0)},
        {3, 1, Rgb(0, 129, 0)},     {3, 200, Rgb(113, 255, 0)},  {3, 266, Rgb(254, 255, 0)},
        {3, 300, Rgb(255, 126, 0)}, {3, 399, Rgb(128, 0, 0)},    {10, 1, Rgb(0, 129, 0)},
        {10, 200, Rgb(3, 255, 0)},  {10, 359, Rgb(255, 255, 0)}, {10, 399, Rgb(128, 0, 0)},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nPlayers << " players, row " << c.y);
        const ColorScalePixels scale = BuildHeatmapColorScale(c.nPlayers);
        ASSERT_TRUE(scale.IsUsable());
        EXPECT_EQ(scale.m_nWidth, 29);
        EXPECT_EQ(scale.m_nHeight, 401);
        for (int y : {0, 400})
            EXPECT_EQ(PixelAt(scale, 5, y), Rgb(64, 64, 64));
        for (int x : {0, 28})
            EXPECT_EQ(PixelAt(scale, x, c.y), Rgb(64, 64, 64));
        for (int x : {1, 14, 27})
            EXPECT_EQ(PixelAt(scale, x, c.y), c.expected) << x;
    }
    // The cells read the picture back: the share's colour is yellow, give or take the row it falls on.
    for (int nPlayers : {2, 3, 10}) {
        SCOPED_TRACE(nPlayers);
        const ColorScalePixels scale = BuildHeatmapColorScale(nPlayers);
        const COLORREF cr = GetHeatmapColorForValue(100.0 / nPlayers, nPlayers, &scale);
        EXPECT_EQ(cr & 0xFF, 255u);
        EXPECT_GE((cr >> 8) & 0xFF, 240u);
        EXPECT_EQ((cr >> 16) & 0xFF, 0u);
    }
}

TEST(HeatmapScaleTest, ShareBarPercent)
{
    struct Case
    {
        int nPlayers, nPercent;
    };
    for (const Case& c : {Case{2, 50}, Case{3, 33}, Case{7, 14}, Case{10, 10}, Case{0, 0}, Case{1, 100}})
        EXPECT_EQ(GetHeatmapSharePercent(c.nPlayers), c.nPercent) << c.nPlayers;
}
