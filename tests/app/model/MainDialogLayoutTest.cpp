#include "app/model/MainDialogLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(MainDialogLayoutTest, WideningMovesRightAnchoredAndStretchesRangeFields)
{
    // Measured in a 700-pixel dialog, applied at 900: the right-hand block moves by 200, the range field
    // keeps its left edge and widens by 200.
    struct Case
    {
        LayoutAnchor anchor;
        LayoutRect rcMeasured;
        int nWidth;
        LayoutRect rcExpected;
    };
    const Case aCases[] = {
        {LayoutAnchor::Right, {600, 40, 66, 24}, 900, {800, 40, 66, 24}},
        {LayoutAnchor::Right, {600, 40, 66, 24}, 500, {400, 40, 66, 24}},
        {LayoutAnchor::Stretch, {200, 40, 300, 24}, 900, {200, 40, 500, 24}},
        {LayoutAnchor::Stretch, {200, 40, 300, 24}, 600, {200, 40, 200, 24}},
        // Narrower than the template: the field shrinks down to 0, never below.
        {LayoutAnchor::Stretch, {200, 40, 300, 24}, 350, {200, 40, 0, 24}},
        {LayoutAnchor::Stretch, {200, 40, 300, 24}, 100, {200, 40, 0, 24}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nWidth);
        const LayoutRecord record = MeasureLayout(c.anchor, c.rcMeasured, 700);
        EXPECT_EQ(ApplyLayout(record, c.nWidth), c.rcExpected);
    }
}

TEST(MainDialogLayoutTest, ChainedListFollowsTheListAbove)
{
    // Row 1's list sits 36 pixels below row 0's; when row 0's list is placed at 100, row 1's goes to 136.
    const LayoutRecord first = MeasureLayout(LayoutAnchor::RightChained, {500, 40, 44, 30}, 700, 0, true);
    const LayoutRecord second = MeasureLayout(LayoutAnchor::RightChained, {500, 76, 44, 30}, 700, 40, false);
    EXPECT_EQ(second.nChainDistance, 36);
    EXPECT_EQ(ApplyLayout(first, 800, 0, 100, true), (LayoutRect{600, 100, 44, 30}));
    EXPECT_EQ(ApplyLayout(second, 800, 100, 999, false), (LayoutRect{600, 136, 44, 30}));
}

TEST(MainDialogLayoutTest, ResultsCountAsShownOnlyAboveTenPixelsOfSlack)
{
    EXPECT_FALSE(AreResultsShownForHeight(454, 444));
    EXPECT_TRUE(AreResultsShownForHeight(455, 444));
    EXPECT_FALSE(AreResultsShownForHeight(300, 444));
}

TEST(MainDialogLayoutTest, ResultsToggleAddsTwoHundredPixelsWithinTheScreen)
{
    struct Case
    {
        bool bShown;
        int nTop;
        int nScreenBottom;
        int nExpected;
    };
    const Case aCases[] = {
        {false, 100, 1200, 644},  // 444 + 200
        {false, 700, 1200, 500},  // cut at the screen's bottom: 1200 - 700
        {false, 1000, 1200, 444}, // no room at all: the compact height
        {true, 100, 1200, 444},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nTop);
        EXPECT_EQ(ToggledResultHeight(c.bShown, 444, c.nTop, c.nScreenBottom), c.nExpected);
    }
}

TEST(MainDialogLayoutTest, ResultPanelFillsTheSpaceBelowClearAll)
{
    // "Clear all" at left edge 6, the copy button beside it and 10 pixels taller: the panel spans
    // 7 .. width - 7, from the copy button's bottom (400 + 40) + 6 to 6 above the client bottom.
    const ResultPanelPlacement placement = PlaceResultPanel({6, 405, 110, 30}, {118, 400, 190, 40}, 780, 700);
    EXPECT_EQ(placement.rcPanel, (LayoutRect{7, 446, 766, 700 - 6 - 446}));
    EXPECT_EQ(placement.rcCopy, (LayoutRect{118, 400, 190, 40}));
    EXPECT_TRUE(placement.bCopyVisible);

    // Too low for a panel: height 0; the copy button stays in its row.
    const ResultPanelPlacement low = PlaceResultPanel({6, 405, 110, 30}, {118, 400, 190, 40}, 780, 450);
    EXPECT_EQ(low.rcPanel.nHeight, 0);
    EXPECT_TRUE(low.bCopyVisible);
}

TEST(MainDialogLayoutTest, CtrlDigitNamesTheRowsRangeButton)
{
    struct Case
    {
        int nChar;
        bool bShorthanded;
        int nExpected;
    };
    const Case aCases[] = {
        {'1', false, 1261}, {'5', false, 1265}, {'0', false, 1270}, {'1', true, 1265},
        {'6', true, 1270},  {'7', true, 1271},  {'0', true, 1274},  {'a', false, 0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nChar);
        EXPECT_EQ(RowCommandForDigit(c.nChar, c.bShorthanded), c.nExpected);
    }
}

} // namespace
