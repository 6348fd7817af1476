#include "controls/model/TipPlacement.h"

#include <gtest/gtest.h>

namespace {

bool Covers(const TipPosition& pos, int nWidth, int nHeight, int nX, int nY, int nPointerWidth,
            int nPointerHeight)
{
    // The pointer's picture: from its hot spot nPointerWidth x nPointerHeight to the lower right.
    return pos.nX < nX + nPointerWidth && nX < pos.nX + nWidth && pos.nY < nY + nPointerHeight &&
           nY < pos.nY + nHeight;
}

TEST(TipPlacementTest, GoesBelowAboveRightOrLeftOfThePointerWhereItFits)
{
    const PlacementRect rcArea{0, 0, 1366, 768};
    struct Case
    {
        const char* pszWhat;
        int nX, nY, nWidth, nHeight;
        int nExpectedX, nExpectedY;
    };
    const Case aCases[] = {
        {"below", 100, 100, 300, 200, 100, 120},                             // 100 + the pointer's 20
        {"below, pulled in from the right", 1300, 100, 300, 200, 1066, 120}, // 1366 - 300
        {"above", 100, 600, 300, 200, 100, 396},                             // 600 - 4 - 200
        // A 520-pixel range tip on a 768-pixel screen fits neither below nor above a row at 300: right of
        // the pointer, its top at the pointer's height pulled up to end at the screen's bottom.
        {"right", 200, 300, 500, 520, 216, 248},           // 768 - 520
        {"right, pulled up", 200, 100, 500, 700, 216, 68}, // 768 - 700
        {"left", 1000, 300, 500, 520, 496, 248},           // 1000 - 4 - 500
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        const TipPosition pos = PlaceTipBesidePointer(c.nX, c.nY, c.nWidth, c.nHeight, rcArea);
        EXPECT_EQ(pos.nX, c.nExpectedX);
        EXPECT_EQ(pos.nY, c.nExpectedY);
        EXPECT_FALSE(Covers(pos, c.nWidth, c.nHeight, c.nX, c.nY, 16, 20));
        EXPECT_TRUE(TipFitsBesidePointer(c.nX, c.nY, c.nWidth, c.nHeight, rcArea));
    }
}

TEST(TipPlacementTest, ATipLargerThanEveryRoomStaysOffThePointerAndStartsInsideTheArea)
{
    const PlacementRect rcArea{0, 20, 1024, 768};
    // 900 wide and 760 high: no side holds it; the right has the most room (1024 - 316).
    const TipPosition pos = PlaceTipBesidePointer(300, 400, 900, 760, rcArea);
    EXPECT_EQ(pos.nX, 316);
    EXPECT_EQ(pos.nY, 20);
    EXPECT_FALSE(Covers(pos, 900, 760, 300, 400, 16, 20));
}

TEST(TipPlacementTest, ATipThatFitsOnNoSideStaysInsideTheAreaOffTheHotSpot)
{
    // A 570 x 530 range tip for a field's middle on a 1024 x 768 screen: 558 pixels right of the pointer,
    // 446 left of it, 498 below and 246 above. It goes as far right as the screen allows, its left edge
    // (1024 - 570 = 454) right of the hot spot, its bottom on the screen's (768 - 530 = 238).
    const TipPosition pos = PlaceTipBesidePointer(450, 300, 570, 530, PlacementRect{0, 0, 1024, 768});
    EXPECT_EQ(pos.nX, 454);
    EXPECT_EQ(pos.nY, 238);
}

TEST(TipPlacementTest, ATipThatFitsOffTheHotSpotNowhereGoesBesideThePointerCutByTheEdge)
{
    // A 560 x 579 range tip for a list row at (528, 569) on a 1024 x 768 screen: every place inside the
    // screen covers the hot spot. Above has the most room (569 - 4 = 565 against 480 right, 524 left and 179
    // below): the tip ends 4 pixels above the pointer, its top 14 pixels above the screen.
    const PlacementRect rcArea{0, 0, 1024, 768};
    EXPECT_FALSE(TipFitsBesidePointer(528, 569, 560, 579, rcArea));
    const TipPosition pos = PlaceTipBesidePointer(528, 569, 560, 579, rcArea);
    EXPECT_EQ(pos.nX, 464); // 1024 - 560
    EXPECT_EQ(pos.nY, -14); // 569 - 4 - 579
    EXPECT_FALSE(Covers(pos, 560, 579, 528, 569, 16, 20));
    // Near the screen's right edge the left has the most room: the tip ends left of the pointer.
    const TipPosition posLeft = PlaceTipBesidePointer(1000, 400, 1010, 700, rcArea);
    EXPECT_EQ(posLeft.nX, -14); // 1000 - 4 - 1010
    EXPECT_FALSE(Covers(posLeft, 1010, 700, 1000, 400, 16, 20));
}

TEST(TipPlacementTest, KeepsToAWorkAreaThatDoesNotStartAtZero)
{
    // A second monitor right of the first, its work area below a 30-pixel panel.
    const PlacementRect rcArea{1366, 30, 2646, 1024};
    const TipPosition pos = PlaceTipBesidePointer(1370, 35, 200, 100, rcArea);
    EXPECT_EQ(pos.nX, 1370);
    EXPECT_EQ(pos.nY, 55);
    const TipPosition posRight = PlaceTipBesidePointer(2640, 35, 200, 100, rcArea);
    EXPECT_EQ(posRight.nX, 2446); // 1366 + 1280 - 200
}

} // namespace
