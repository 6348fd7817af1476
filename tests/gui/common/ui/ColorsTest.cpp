/*
 * Checks the colour helpers on packed COLORREF values: lightness, the two darkness tests, scaling,
 * integer clamping and the channel order in which red, green and blue are packed.
 */
#include "common/ui/Colors.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorsTest, LightnessIsMaxPlusMinHalved)
{
    struct Case
    {
        COLORREF cr;
        int nLightness;
    };
    const Case aCases[] = {
        {RGB(200, 100, 50), 125}, // (200 + 50) / 2
        {RGB(255, 0, 0), 127},    // 255 / 2 in integers
        {RGB(0, 0, 0), 0},        {RGB(255, 255, 255), 255}, {RGB(10, 250, 30), 130},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.cr);
        EXPECT_EQ(GetColorLightness(c.cr), c.nLightness);
    }
}

TEST(ColorsTest, DarkTestsSwitchAtTheirThresholds)
{
    // With pure reds the lightness is half the red value, so these pairs sit right at each limit:
    // 109 is dark and 110 is not, 80 is very dark and 81 is not.
    EXPECT_TRUE(IsDarkColor(RGB(218, 0, 0)));      // lightness 109
    EXPECT_FALSE(IsDarkColor(RGB(220, 0, 0)));     // lightness 110
    EXPECT_TRUE(IsVeryDarkColor(RGB(160, 0, 0)));  // 80
    EXPECT_FALSE(IsVeryDarkColor(RGB(162, 0, 0))); // 81
}

TEST(ColorsTest, ScaleColorCutsAndCaps)
{
    struct Case
    {
        COLORREF cr;
        double dFactor;
        COLORREF crExpected;
    };
    const Case aCases[] = {
        {RGB(250, 100, 0), 1.08, RGB(255, 108, 0)},     // 270 capped, 108 exactly
        {RGB(228, 234, 239), 0.58, RGB(132, 135, 138)}, // 132.24, 135.72, 138.62 cut toward zero
        {RGB(240, 228, 228), 1.2, RGB(255, 255, 255)},  {RGB(10, 20, 30), -1.0, RGB(0, 0, 0)},
        {RGB(10, 20, 30), 0.0, RGB(0, 0, 0)},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.dFactor);
        EXPECT_EQ(ScaleColor(c.cr, c.dFactor), c.crExpected);
    }
}

TEST(ColorsTest, ClampIntRaisesFirstThenLowers)
{
    struct Case
    {
        int nValue, nLower, nUpper, nExpected;
    };
    // In the last case the bounds are crossed: 5 is raised to 30, then lowered to 20. Clamping in
    // the opposite order would give 30.
    const Case aCases[] = {{5, 10, 20, 10}, {25, 10, 20, 20}, {15, 10, 20, 15}, {5, 30, 20, 20}};
    for (const Case& c : aCases) {
        int nValue = c.nValue;
        // ClampInt changes its first argument in place, so it works on a copy of the constant
        // case.
        ClampInt(nValue, c.nLower, c.nUpper);
        EXPECT_EQ(nValue, c.nExpected) << c.nValue << " in " << c.nLower << ".." << c.nUpper;
    }
}

TEST(ColorsTest, RgbPacksRedInTheLowByte)
{
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x563412u);
    EXPECT_EQ(GetRValue(0x563412u), 0x12);
    EXPECT_EQ(GetGValue(0x563412u), 0x34);
    EXPECT_EQ(GetBValue(0x563412u), 0x56);
}

} // namespace
