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
    for (int nPlayers : {2, 3, 10}) {
        SCOPED_TRACE(nPlayers);
        const ColorScalePixels scale = BuildHeatmapColorScale(nPlayers);
        ASSERT_TRUE(scale.IsUsable());
        EXPECT_EQ(scale.m_nWidth, 29);
        EXPECT_EQ(scale.m_nHeight, 401);
        for (int y : {0, 400})
            EXPECT_EQ(PixelAt(scale, 5, y), Rgb(64, 64, 64));
        EXPECT_EQ(PixelAt(scale, 0, 200), Rgb(64, 64, 64));
        EXPECT_EQ(PixelAt(scale, 1, 1), Rgb(0, 129, 0));
        EXPECT_EQ(PixelAt(scale, 1, 399), Rgb(128, 0, 0));
        for (int y : {1, 100, 250, 399})
            EXPECT_EQ(PixelAt(scale, 1, y), GetHeatmapScaleColor(100.0 * (399 - y) / 398.0, nPlayers));
        // The cells read the picture back: the share's colour is yellow.
        EXPECT_EQ(GetHeatmapColorForValue(100.0 / nPlayers, nPlayers, &scale),
                  PixelAt(scale, 1, int(401 - 401 * (100.0 / nPlayers) / 100)));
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
