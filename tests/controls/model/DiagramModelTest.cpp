#include "controls/model/DiagramModel.h"

#include <gtest/gtest.h>

namespace {

DiagramValues NoBars()
{
    DiagramValues aValues;
    for (auto& aRank : aValues)
        aRank.fill(-1.0);
    return aValues;
}

// A client of 600 x 494: plot (36, 19) - (586, 440), W = 550, H = 421, pitch 10, depth 6, base 446.
DiagramLayout Layout()
{
    return GetDiagramLayout(0, 0, 600, 494);
}

TEST(DiagramModelTest, LayoutFollowsTheClientRectangle)
{
    const DiagramLayout layout = Layout();
    EXPECT_EQ(layout.m_nPlotLeft, 36);
    EXPECT_EQ(layout.m_nPlotTop, 19);
    EXPECT_EQ(layout.m_nWidth, 550);
    EXPECT_EQ(layout.m_nHeight, 421);
    EXPECT_EQ(layout.m_nPitch, 10);
    EXPECT_EQ(layout.m_nDepth, 6);
    EXPECT_EQ(layout.m_nBase, 446);
    EXPECT_EQ(layout.m_nFloor, 12);
    // Aces stand in the last slot: 36 + 550 x 12 / 13 = 543; the spade bar two pitches further.
    EXPECT_EQ(GetDiagramBarX(layout, 0, 2), 543 + 20);
    EXPECT_EQ(GetDiagramBarX(layout, 12, 0), 36);
    // A client too small for the margins gives an empty plot, not a negative one.
    const DiagramLayout tiny = GetDiagramLayout(0, 0, 20, 20);
    EXPECT_EQ(tiny.m_nWidth, 0);
    EXPECT_EQ(tiny.m_nHeight, 0);
}

TEST(DiagramModelTest, BarHeightsAndLines)
{
    const DiagramLayout layout = Layout();
    struct Case
    {
        double dValue;
        int nBarHeight;
    };
    // trunc(421 x v / 100)
    const Case aCases[] = {{0, 0}, {50, 210}, {100, 421}, {37.9, 159}, {-1, -1}};
    for (const Case& c : aCases)
        EXPECT_EQ(GetDiagramBarHeight(layout, c.dValue), c.nBarHeight) << c.dValue;
    // The reference line at 37.9 stands where 37 does: 446 - 37 x 421 / 100 - 6 = 285.
    EXPECT_EQ(GetDiagramLineY(layout, 37.9), 285);
    EXPECT_EQ(GetDiagramLineY(layout, 37.9), GetDiagramLineY(layout, 37));
    EXPECT_NE(GetDiagramLineY(layout, 38), GetDiagramLineY(layout, 37));
}

TEST(DiagramModelTest, ThresholdAndSuitSwitchChooseTheGreyRow)
{
    struct Case
    {
        int nSuit;
        double dValue;
        int nThreshold;
        bool bShow;
        int nRow;
    };
    const Case aCases[] = {
        {1, 40.0, 40, true, 1},  // equal to the threshold keeps the suit colour
        {1, 39.99, 40, true, 5}, // below it turns grey
        {3, 90.0, 40, false, 7}, // a switched-off suit is grey whatever its value
        {0, 0.0, 0, true, 0},
    };
    for (const Case& c : aCases)
        EXPECT_EQ(GetDiagramColorRow(c.nSuit, c.dValue, c.nThreshold, c.bShow), c.nRow) << c.dValue;
    EXPECT_EQ(GetDiagramColors(1)[0], COLORREF(0x0E0EA3));
    EXPECT_EQ(GetDiagramColors(6)[1], COLORREF(0xD3D8D8));
    EXPECT_EQ(GetDiagramColors(99), GetDiagramColors(4));
}

TEST(DiagramModelTest, HitsOnlyInsideABar)
{
    const DiagramLayout layout = Layout();
    DiagramValues aValues = NoBars();
    aValues[0][1] = 50.0; // Ah: x 553..562, top at trunc(446 - 210.5 - 6) = 229
    aValues[12][3] = 10.0;
    struct Case
    {
        int nX, nY;
        bool bHit;
        int nRank, nSuit;
    };
    const Case aCases[] = {
        {555, 300, true, 0, 1},      {555, 230, true, 0, 1},
        {555, 229, false, 0, 0},     // on the top edge: above the bar
        {555, 100, false, 0, 0},     // above the bar
        {545, 300, false, 0, 0},     // the diamond beside it has no bar
        {36 + 41, 430, false, 0, 0}, // the gap after the fourth suit bar of the deuces' slot
        {36 + 35, 430, true, 12, 3}, {20, 300, false, 0, 0}, // left of the plot
        {555, 445, false, 0, 0},                             // below the plot
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nX << "," << c.nY);
        int nRank = -1, nSuit = -1;
        EXPECT_EQ(HitDiagramBar(layout, aValues, c.nX, c.nY, nRank, nSuit), c.bHit);
        if (c.bHit) {
            EXPECT_EQ(nRank, c.nRank);
            EXPECT_EQ(nSuit, c.nSuit);
        }
    }
}

TEST(DiagramModelTest, SuitFlagsText)
{
    EXPECT_EQ(FormatDiagramSuits({true, false, true, true}), "1011");
    EXPECT_EQ(FormatDiagramSuits({false, false, false, false}), "0000");
}

} // namespace
