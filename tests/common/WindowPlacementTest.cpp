/*
 * Checks how saved window keys become a decision to centre, move or maximise, and how those keys
 * pass through an ini profile. DecideWindowPlacement works on plain numbers, so its tests fill the
 * keys by hand. The profile tests write placements with WriteWindowPlacementKeys and read them
 * back, in one case feeding the result into the decision. The remaining tests cover the choice of
 * the nearest monitor and the fitting of a window into a work area.
 */
#include "common/WindowPlacement.h"

#include "common/IniProfile.h"
#include "tests/common/DataHomeFixture.h"

#include <gtest/gtest.h>

namespace {

// One 1920 x 1040 work area (a 40-pixel panel below it).
constexpr PlacementRect kScreen{0, 0, 1920, 1040};
// With kHeight, the window size used when a position has to be pulled back: on kScreen the limits
// are 1920 - 400 = 1520 for the left edge and 1040 - 300 = 740 for the top.
constexpr int kWidth = 400;
constexpr int kHeight = 300;

// Leaves the state and size keys at their defaults and passes false for the size flag, so the
// result depends on the position and the screen alone.
PlacementDecision Decide(int nLeft, int nTop, const PlacementRect& rcScreen = kScreen)
{
    WindowPlacementKeys keys;
    keys.nLeft = nLeft;
    keys.nTop = nTop;
    return DecideWindowPlacement(keys, false, rcScreen, kWidth, kHeight, 4);
}

TEST(WindowPlacementTest, PositionsArePulledIntoTheVirtualScreen)
{
    struct Case
    {
        const char* pszWhy;
        int nLeft, nTop;
        int nX, nY;
    };
    // Only the top left corner is tested against the screen. Left 1800 stays although the window
    // then reaches 2200, and 1920 still counts as inside, while 5000 is past the edge and becomes
    // 1520.
    const Case cases[] = {
        {"inside stays", 100, 200, 100, 200},
        {"right of the screen: right edge minus width", 5000, 100, 1920 - kWidth, 100},
        {"below the screen: bottom minus height", 100, 3000, 100, 1040 - kHeight},
        {"left of the screen: left edge", -500, 100, 0, 100},
        {"Left -1 with Top 200 is a position, not centring", -1, 200, 0, 200},
        {"left edge inside, right part outside: not moved back", 1800, 100, 1800, 100},
        {"exactly at the right edge stays", 1920, 100, 1920, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        const PlacementDecision decision = Decide(c.nLeft, c.nTop);
        EXPECT_EQ(decision.action, PlacementDecision::Move);
        EXPECT_EQ(decision.nX, c.nX);
        EXPECT_EQ(decision.nY, c.nY);
        // Decide passes false for the size flag, so no row may ask for a resize.
        EXPECT_FALSE(decision.bSize);
    }
}

TEST(WindowPlacementTest, SecondMonitorLeftOfThePrimaryCounts)
{
    // The rectangle spans both monitors, so its left edge is -1280 and a negative position can be
    // valid: -1000 stays, whereas -500 on kScreen is pulled to 0.
    const PlacementRect rcTwoScreens{-1280, 0, 1920, 1040};
    const PlacementDecision decision = Decide(-1000, 50, rcTwoScreens);
    EXPECT_EQ(decision.action, PlacementDecision::Move);
    EXPECT_EQ(decision.nX, -1000);
    // Left -1 lies inside this wider screen and is kept; the same keys give 0 on kScreen.
    EXPECT_EQ(Decide(-1, 200, rcTwoScreens).nX, -1);
}

TEST(WindowPlacementTest, MissingOrMinimisedPositionsCentre)
{
    struct Case
    {
        int nLeft, nTop;
    };
    // Both values at -1 mean that nothing was saved, while -32000 in either one is enough to
    // centre. A lone -1 is an ordinary position, as the first table shows.
    for (const Case& c : {Case{-1, -1}, Case{-32000, 10}, Case{10, -32000}}) {
        SCOPED_TRACE(std::to_string(c.nLeft) + "," + std::to_string(c.nTop));
        EXPECT_EQ(Decide(c.nLeft, c.nTop).action, PlacementDecision::Center);
    }
}

TEST(WindowPlacementTest, SizeIsUsedOnlyWhenBothDimensionsArePositive)
{
    WindowPlacementKeys keys;
    keys.nLeft = 10;
    keys.nTop = 20;
    keys.nWidth = 640;
    keys.nHeight = 480;
    PlacementDecision decision = DecideWindowPlacement(keys, true, kScreen, kWidth, kHeight, 4);
    EXPECT_TRUE(decision.bSize);
    EXPECT_EQ(decision.nWidth, 640);
    EXPECT_EQ(decision.nHeight, 480);
    // One dimension of 0 drops the whole size, even though the width is still 640; the position is
    // used all the same.
    keys.nHeight = 0;
    decision = DecideWindowPlacement(keys, true, kScreen, kWidth, kHeight, 4);
    EXPECT_EQ(decision.action, PlacementDecision::Move);
    EXPECT_FALSE(decision.bSize);
    decision = DecideWindowPlacement(keys, false, kScreen, kWidth, kHeight, 4);
    EXPECT_FALSE(decision.bSize);
}

TEST(WindowPlacementTest, MaximisedStateMaximisesNearTheSavedCorner)
{
    WindowPlacementKeys keys;
    // The state decides here: with it set to maximised, the answer comes from the maximised
    // corner, not from the normal position.
    keys.nState = kPlacementMaximized;
    keys.nLeftMaximized = 1916;
    keys.nTopMaximized = -4;
    const PlacementDecision decision = DecideWindowPlacement(keys, true, kScreen, kWidth, kHeight, 4);
    EXPECT_EQ(decision.action, PlacementDecision::Maximize);
    // The last argument is added to the saved left value: 1916 + 4 = 1920. The top stays at -4 and
    // is not pulled to the screen edge.
    EXPECT_EQ(decision.nX, 1920);
    EXPECT_EQ(decision.nY, -4);
}

using WindowPlacementKeysTest = CDataHomeFixture;

TEST_F(WindowPlacementKeysTest, MinimisedWindowKeepsItsNormalPlacement)
{
    CIniProfile profile;
    WriteWindowPlacementKeys(profile, "Heatmap", true, kPlacementNormal, PlacementRect{100, 50, 700, 450});
    // This second write may change only the state. If it stored the -32000 corner, the window
    // would lose its normal position and be centred next time.
    WriteWindowPlacementKeys(profile, "Heatmap", true, kPlacementMinimized,
                             PlacementRect{-32000, -32000, -31840, -31970});
    const WindowPlacementKeys keys = ReadWindowPlacementKeys(profile, "Heatmap", true);
    EXPECT_EQ(keys.nState, kPlacementMinimized);
    EXPECT_EQ(keys.nLeft, 100);
    EXPECT_EQ(keys.nTop, 50);
    // The rectangle holds edges but the keys hold sizes: 700 - 100 = 600 and 450 - 50 = 400.
    EXPECT_EQ(keys.nWidth, 600);
    EXPECT_EQ(keys.nHeight, 400);
    // It reopens at that normal position.
    const PlacementDecision decision = DecideWindowPlacement(keys, true, kScreen, kWidth, kHeight, 4);
    EXPECT_EQ(decision.action, PlacementDecision::Move);
    EXPECT_EQ(decision.nX, 100);
    EXPECT_EQ(decision.nY, 50);
    EXPECT_EQ(decision.nWidth, 600);
}

TEST_F(WindowPlacementKeysTest, MaximisedWindowWritesOnlyItsMaximisedCorner)
{
    CIniProfile profile;
    WriteWindowPlacementKeys(profile, "EV", true, kPlacementNormal, PlacementRect{30, 40, 530, 440});
    // The normal keys from the first write must survive this one, so that the window has a size
    // and place to return to: left 30 and width 530 - 30 = 500.
    WriteWindowPlacementKeys(profile, "EV", true, kPlacementMaximized, PlacementRect{1916, -4, 3844, 1084});
    const WindowPlacementKeys keys = ReadWindowPlacementKeys(profile, "EV", true);
    EXPECT_EQ(keys.nState, kPlacementMaximized);
    EXPECT_EQ(keys.nLeftMaximized, 1916);
    EXPECT_EQ(keys.nTopMaximized, -4);
    EXPECT_EQ(keys.nLeft, 30);
    EXPECT_EQ(keys.nWidth, 500);
}

TEST_F(WindowPlacementKeysTest, PositionOnlyWritesLeftAndTop)
{
    CIniProfile profile;
    // With the flag false the corner goes into Left and Top even for a maximised state, and no
    // state or size is stored.
    WriteWindowPlacementKeys(profile, "Snake", false, kPlacementMaximized, PlacementRect{7, 8, 100, 100});
    EXPECT_EQ(profile.GetInt("Snake", "Left", 0), 7);
    EXPECT_EQ(profile.GetInt("Snake", "Top", 0), 8);
    // The default -9 comes back only if the key is absent, since neither the state nor the width
    // passed in has that value.
    EXPECT_EQ(profile.GetInt("Snake", "State", -9), -9);
    EXPECT_EQ(profile.GetInt("Snake", "Width", -9), -9);
}

TEST_F(WindowPlacementKeysTest, MissingKeysReadAsDefaults)
{
    CIniProfile profile;
    const WindowPlacementKeys keys = ReadWindowPlacementKeys(profile, "Nowhere", true);
    // The defaults are chosen to work together: -1 for both coordinates leads to centring, and a
    // size of 0 is never applied.
    EXPECT_EQ(keys.nLeft, -1);
    EXPECT_EQ(keys.nTop, -1);
    EXPECT_EQ(keys.nWidth, 0);
    EXPECT_EQ(keys.nHeight, 0);
    EXPECT_EQ(keys.nState, 0);
    EXPECT_EQ(DecideWindowPlacement(keys, true, kScreen, kWidth, kHeight, 4).action,
              PlacementDecision::Center);
}

} // namespace

namespace {

TEST(NearestRectTest, MaximisedWindowGoesBackToTheNearestMonitor)
{
    // The right edge belongs to the next monitor: x = 1919 is in the first, x = 1920 in the
    // second. A point outside both goes to the closer one; -300 is 300 pixels from the first and
    // 2220 from the second.
    const std::vector<PlacementRect> monitors = {{0, 0, 1920, 1080}, {1920, 0, 3840, 1080}};
    struct Case
    {
        int nX, nY;
        int nExpected;
    };
    const Case cases[] = {
        {1920, -4, 1},   // saved corner of a window maximised on the second monitor plus the frame
        {1919, 500, 0},  // last column of the first
        {5000, 500, 1},  // right of everything
        {-300, 2000, 0}, // below and left of everything
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nX) + "," + std::to_string(c.nY));
        EXPECT_EQ(FindNearestRect(monitors, c.nX, c.nY), c.nExpected);
    }
    // With no monitors there is no index to give, so callers must check for -1 before using the
    // result.
    EXPECT_EQ(FindNearestRect({}, 0, 0), -1);
}

} // namespace

TEST(FitRectIntoAreaTest, WindowsEndInsideTheWorkAreaShrinkingNotBelowTheirMinimum)
{
    // A 1024 x 768 screen with a 28-pixel panel at its top.
    constexpr PlacementRect kArea{0, 28, 1024, 768};
    struct Case
    {
        const char* pszWhy;
        PlacementRect rcWindow;
        int nMinWidth, nMinHeight;
        PlacementRect rcExpected;
    };
    // A window that fits is moved, not shrunk: 700 high at 100 would end at 800, so it moves up 32
    // to 68. One that is too high for the 768 - 28 = 740 available shrinks, but not below its
    // minimum. With a minimum of 760 it starts at 28 and ends at 788, so the top stays visible and
    // the bottom runs over.
    const Case aCases[] = {
        {"inside: unchanged", {100, 100, 500, 400}, 0, 0, {100, 100, 500, 400}},
        {"700 high at y = 100: moves up to end at the bottom",
         {10, 100, 610, 800},
         600,
         700,
         {10, 68, 610, 768}},
        {"747 high at y = 40, minimum 600: shrinks to the area's 740",
         {10, 40, 610, 787},
         600,
         600,
         {10, 28, 610, 768}},
        {"taller than the area, may shrink: fills its height",
         {10, 40, 610, 840},
         600,
         500,
         {10, 28, 610, 768}},
        {"taller than the area, minimum 760: shrinks to 760 from the top",
         {10, 40, 610, 840},
         600,
         760,
         {10, 28, 610, 788}},
        {"above the panel: moves below it", {100, 0, 500, 300}, 0, 0, {100, 28, 500, 328}},
        {"right part outside: moves back", {900, 100, 1300, 400}, 0, 0, {624, 100, 1024, 400}},
        {"wider than the area, minimum 900: shrinks, left edge inside",
         {-50, 100, 1150, 400},
         900,
         0,
         {0, 100, 1024, 400}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszWhy);
        const PlacementRect rc = FitRectIntoArea(c.rcWindow, c.nMinWidth, c.nMinHeight, kArea);
        EXPECT_EQ(rc.left, c.rcExpected.left);
        EXPECT_EQ(rc.top, c.rcExpected.top);
        EXPECT_EQ(rc.right, c.rcExpected.right);
        EXPECT_EQ(rc.bottom, c.rcExpected.bottom);
    }
}
