/*
 * Checks the colour, the suit combinations and the bar geometry of a heatmap cell. Colours come
 * either from a computed scale or from a picture, which MakeScale builds in memory so that each
 * row has its own colour. The geometry tests take their column count from the class combinations,
 * so a wrong count also shows up in the bar widths. CellRgb builds the expected colours.
 */
#include "controls/model/HeatmapCellModel.h"

#include <gtest/gtest.h>

namespace {

// A 32-bit scale picture 2 pixels wide whose row y has red = y, green = 255 - y, blue = 7 in column 1.
ColorScalePixels MakeScale(int nHeight)
{
    ColorScalePixels scale;
    scale.m_nWidth = 2;
    scale.m_nHeight = nHeight;
    scale.m_nBytesPerPixel = 4;
    // Column 0 stays all zero, so a reader that takes the wrong column gets black instead of the
    // row colour.
    scale.m_aBytes.assign(size_t(2 * nHeight * 4), 0);
    for (int y = 0; y < nHeight; ++y) {
        // A row is 2 x 4 = 8 bytes without padding, and the + 1 selects the second pixel. Row 3
        // starts its pixel at (3 x 2 + 1) x 4 = 28. The bytes are stored blue, green, red.
        unsigned char* pPixel = &scale.m_aBytes[size_t((y * 2 + 1) * 4)];
        pPixel[0] = 7;
        // The row number must fit in a byte, so heights above 256 would repeat colours.
        pPixel[1] = static_cast<unsigned char>(255 - y);
        pPixel[2] = static_cast<unsigned char>(y);
    }
    return scale;
}

COLORREF CellRgb(int r, int g, int b)
{
    return COLORREF(r | (g << 8) | (b << 16));
}

TEST(HeatmapCellModelTest, BuiltInScaleRunsFromRedOverYellowToGreen)
{
    struct Case
    {
        double dPercent;
        int nPlayers;
        COLORREF crExpected;
    };
    const Case aCases[] = {
        {0, 2, CellRgb(255, 0, 0)},
        {50, 2, CellRgb(255, 255, 0)},
        {100, 2, CellRgb(0, 255, 0)},
        {25, 2, CellRgb(255, 127, 0)}, // 255 x 25 / 50 = 127.5
        {75, 2, CellRgb(127, 255, 0)}, // 255 - 255 x 25 / 50 = 127.5
        {25, 4, CellRgb(255, 255, 0)}, // four players: yellow at 100 / 4
        {10, 10, CellRgb(255, 255, 0)},
        {25, 1, CellRgb(255, 127, 0)},  // one player: yellow at 50
        {25, 11, CellRgb(255, 127, 0)}, // eleven players: yellow at 50
        {55, 4, CellRgb(153, 255, 0)},  // 255 - 255 x 30 / 75 = 153
        // Outside 0..100 the ends of the scale, never a wrapped colour byte.
        {-5, 2, CellRgb(255, 0, 0)},
        {130, 2, CellRgb(0, 255, 0)},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.dPercent << "% with " << c.nPlayers << " players");
        // The null picture selects the computed scale, where the player count moves the yellow
        // point.
        EXPECT_EQ(GetHeatmapColorForValue(c.dPercent, c.nPlayers, nullptr), c.crExpected);
    }
}

TEST(HeatmapCellModelTest, ScalePictureRowsAreClampedToTheInnerRows)
{
    // The top row stands for 100 percent. Of the rows 0 to 99 the outer two are not used: 100
    // percent would give row 0 and is moved to 1, and 0 percent would give 100 and is moved to 98.
    const ColorScalePixels scale = MakeScale(100);
    struct Case
    {
        double dPercent;
        int nRow;
    };
    // row = trunc(100 - percent) within 1 .. 98; the players do not matter with a picture.
    const Case aCases[] = {{100, 1}, {0, 98}, {50, 50}, {99.5, 1}, {37.2, 62}, {-10, 98}, {250, 1}};
    for (int nPlayers : {2, 6}) {
        for (const Case& c : aCases) {
            SCOPED_TRACE(testing::Message() << c.dPercent << "% " << nPlayers << " players");
            // The red byte equals the row, so a failure shows which row was read. 37.2 percent
            // gives 62.8, cut to row 62, with red 62 and green 193.
            EXPECT_EQ(GetHeatmapColorForValue(c.dPercent, nPlayers, &scale),
                      CellRgb(c.nRow, 255 - c.nRow, 7));
        }
    }
}

TEST(HeatmapCellModelTest, UnreadableScalePictureFallsBackToTheBuiltInScale)
{
    // Each picture breaks one need: two rows leave no inner row, 100 bytes are too few for the 800
    // of a full picture, and a width of 1 has no second column. Yellow proves the fallback, since
    // the picture's own colours have blue 7.
    ColorScalePixels tooLow = MakeScale(2);
    ColorScalePixels truncated = MakeScale(100);
    truncated.m_aBytes.resize(100);
    ColorScalePixels narrow = MakeScale(100);
    narrow.m_nWidth = 1;
    for (const ColorScalePixels* pScale : {&tooLow, &truncated, &narrow})
        EXPECT_EQ(GetHeatmapColorForValue(50, 2, pScale), CellRgb(255, 255, 0));
}

TEST(HeatmapCellModelTest, ClassesHaveTheirCombinationCounts)
{
    struct Case
    {
        int nRow, nColumn;
        size_t nCount;
    };
    // (0, 0) AA, (0, 1) AKs above the diagonal, (1, 0) AKo below it, outside positions none.
    const Case aCases[] = {{0, 0, 6}, {12, 12, 6}, {0, 1, 4}, {1, 0, 12}, {-1, 0, 0}, {0, 13, 0}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nRow << "," << c.nColumn);
        // The listed combinations are fed back to the membership test, so the two functions must
        // agree.
        const std::vector<SuitPair> aCombos = GetHeatmapClassCombos(c.nRow, c.nColumn);
        EXPECT_EQ(aCombos.size(), c.nCount);
        for (const SuitPair& combo : aCombos)
            EXPECT_TRUE(IsHeatmapClassCombo(c.nRow, c.nColumn, combo.m_nSuit1, combo.m_nSuit2));
    }
    // A suited class holds only equal suits; an offsuit class never does.
    for (const SuitPair& combo : GetHeatmapClassCombos(0, 1))
        EXPECT_EQ(combo.m_nSuit1, combo.m_nSuit2);
    EXPECT_FALSE(IsHeatmapClassCombo(1, 0, 2, 2));
    // Both pairs have equal suits and would pass a plain equality test. They fail because a suit
    // must lie in 0 to 3.
    EXPECT_FALSE(IsHeatmapClassCombo(0, 1, -1, -1));
    EXPECT_FALSE(IsHeatmapClassCombo(0, 1, 4, 4));
}

TEST(HeatmapCellModelTest, BarColumnsDivideTheInnerWidthByTheCombinationCount)
{
    // An inner rectangle 36 pixels wide: pair columns 6 wide, suited 9, offsuit 3.
    struct Case
    {
        int nRow, nColumn, nColumnWidth;
    };
    // 36 divides evenly by 6, 4 and 12, so the expected widths need no rounding.
    const Case aCases[] = {{3, 3, 6}, {2, 7, 9}, {7, 2, 3}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nRow << "," << c.nColumn);
        const int nCount = static_cast<int>(GetHeatmapClassCombos(c.nRow, c.nColumn).size());
        int nExpectedLeft = 1;
        for (int n = 0; n < nCount; ++n) {
            const BarSpan span = GetHeatmapBarSpan(1, 1, 36, 27, n, nCount, 100);
            EXPECT_EQ(span.m_nLeft, nExpectedLeft);
            EXPECT_EQ(span.m_nRight - span.m_nLeft, c.nColumnWidth);
            // Each column must start where the one before it ended, without gap or overlap. The
            // right edge is exclusive, so the last one is 1 + 36 = 37.
            nExpectedLeft = span.m_nRight;
        }
        EXPECT_EQ(nExpectedLeft, 37);
    }
}

TEST(HeatmapCellModelTest, BarHeightFollowsTheWeightWithOnePixelAtLeast)
{
    struct Case
    {
        double dWeight;
        int nHeight;
    };
    // Inner height 27: 0.5 % gives 0.135 pixels, raised to one; 50 % 13.5 -> 13; 0 nothing.
    const Case aCases[] = {{0.5, 1}, {50, 13}, {100, 27}, {0, 0}, {-1, 0}, {150, 27}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.dWeight);
        const BarSpan span = GetHeatmapBarSpan(1, 1, 36, 27, 0, 6, c.dWeight);
        // The bar hangs from the top of the cell and grows downwards, so the top stays at 1
        // whatever the weight.
        EXPECT_EQ(span.m_nTop, 1);
        EXPECT_EQ(span.m_nBottom - span.m_nTop, c.nHeight);
    }
    // Valid indexes run from 0 to count - 1. Index 6 of 6 and index -1 give an empty span even at
    // full weight.
    EXPECT_TRUE(GetHeatmapBarSpan(1, 1, 36, 27, 6, 6, 100).IsEmpty());
    EXPECT_TRUE(GetHeatmapBarSpan(1, 1, 36, 27, -1, 6, 100).IsEmpty());
}

} // namespace
