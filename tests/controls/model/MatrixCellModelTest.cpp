#include "controls/model/MatrixCellModel.h"

#include <gtest/gtest.h>

namespace {

// Matrix positions: row 0 column 1 is AKs, row 1 column 0 is AKo.
constexpr int AA = 0;

TEST(MatrixCellModelTest, PositionsNameTheirClasses)
{
    struct Case
    {
        int nRow, nColumn;
        const char* pszText;
        int nCombos;
    };
    const Case aCases[] = {
        {0, 0, "AA", 6},  {0, 1, "AKs", 4},  {1, 0, "AKo", 12},  {12, 12, "22", 6},
        {3, 8, "J6s", 4}, {8, 3, "J6o", 12}, {11, 12, "32s", 4}, {13, 0, "", 12},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(GetMatrixClassText(c.nRow, c.nColumn), c.pszText);
        EXPECT_EQ(GetMatrixClassComboCount(c.nRow, c.nColumn), c.nCombos);
    }
}

TEST(MatrixCellModelTest, FontClassesSwitchAtTheirWidths)
{
    struct Case
    {
        int nWidth, nClass;
    };
    const Case aCases[] = {{20, 0}, {35, 0}, {36, 1}, {38, 1}, {39, 2},
                           {41, 2}, {42, 3}, {46, 3}, {47, 4}, {90, 4}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nWidth);
        EXPECT_EQ(GetMatrixFontSizeClass(c.nWidth), c.nClass);
    }
}

class MatrixCellFiguresTest : public ::testing::Test
{
  protected:
    void SetGroups(const char* pszRoot) { m_range.SetGroup(0, pszRoot, 0x808080, 0); }
    MatrixCellFigures Figures(int nRow, int nColumn, MatrixCellFlags flags = {})
    {
        return ComputeMatrixCellFigures(m_range, nRow, nColumn, flags);
    }
    CRangeWithGroups m_range;
};

TEST_F(MatrixCellFiguresTest, DisplayStateFollowsSelectionAndWeights)
{
    struct Case
    {
        const char* pszRoot;
        int nRow, nColumn;
        bool bCardRemoval;
        int nState, nBrush;
    };
    const Case aCases[] = {
        {"AKs", 0, 1, false, MATRIX_STATE_SELECTED, 1},
        {"AKs", 1, 0, false, MATRIX_STATE_UNSELECTED, 0},   // AKo not in the range
        {"AhKh", 0, 1, false, MATRIX_STATE_PARTIAL, 1},     // partial looks selected without card removal
        {"0:AKs", 0, 1, false, MATRIX_STATE_UNSELECTED, 0}, // selected, but every weight is 0
        {"50:AA", AA, AA, false, MATRIX_STATE_SELECTED, 1},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszRoot);
        SetGroups(c.pszRoot);
        const MatrixCellFigures f = Figures(c.nRow, c.nColumn);
        EXPECT_EQ(f.nDisplayState, c.nState);
        EXPECT_EQ(f.nBrushIndex, c.nBrush);
        EXPECT_EQ(f.bSelectedFrame, c.nBrush != 0);
    }
}

TEST_F(MatrixCellFiguresTest, PartialClassTakesTheCardRemovalBrushWhenShown)
{
    SetGroups("AhKh");
    m_range.UpdateSecondRanges("", -1);
    MatrixCellFlags flags;
    flags.bCardRemovalEffect = true;
    EXPECT_EQ(Figures(0, 1, flags).nBrushIndex, 2);
    flags.bDisabled = true;
    EXPECT_EQ(Figures(0, 1, flags).nBrushIndex, 4);
    EXPECT_FALSE(Figures(0, 1, flags).bSelectedFrame);
    flags = {};
    flags.bForced = true;
    flags.nForcedState = MATRIX_STATE_MARKED;
    EXPECT_EQ(Figures(5, 5, flags).nBrushIndex, 3); // 77 is not in the range, but the state is forced
}

TEST_F(MatrixCellFiguresTest, RootGroupShareIsTheWeightedComboCount)
{
    SetGroups("50:AA");
    const MatrixCellFigures f = Figures(AA, AA);
    EXPECT_DOUBLE_EQ(f.dDenominator, 6.0);
    ASSERT_EQ(f.aShares.size(), 1u);
    EXPECT_DOUBLE_EQ(f.aShares[0], 3.0); // 6 combinations x 50 %
    EXPECT_DOUBLE_EQ(f.dShare, 3.0);
    EXPECT_DOUBLE_EQ(f.dAverageWeight, 50.0);
    EXPECT_TRUE(f.bHasSelection);
    EXPECT_DOUBLE_EQ(f.dCurrentClassShare, 50.0);
}

TEST_F(MatrixCellFiguresTest, SiblingGroupsShareTheParentSelection)
{
    SetGroups("AA,KK");
    m_range.SetGroup(1, "AhAd", 0x0000FF, 0); // one pair combination
    m_range.SetGroup(2, "50:AA", 0xFF0000, 0);
    m_range.SetGroup(3, "AA", 0x00FF00, 1); // a child of group 1, not a sibling
    m_range.m_nCurrentGroup = 1;
    MatrixCellFigures f = Figures(AA, AA);
    ASSERT_EQ(f.aShares.size(), 4u);
    EXPECT_DOUBLE_EQ(f.dDenominator, 6.0);
    EXPECT_DOUBLE_EQ(f.aShares[0], 0.0);
    EXPECT_DOUBLE_EQ(f.aShares[1], 1.0);
    EXPECT_DOUBLE_EQ(f.aShares[2], 3.0);
    EXPECT_DOUBLE_EQ(f.aShares[3], 0.0);
    EXPECT_TRUE(f.bHasSelection);

    // Two full siblings claim 12 combinations of 6: both are cut to half.
    m_range.SetGroup(1, "AA", 0x0000FF, 0);
    m_range.SetGroup(2, "AA", 0xFF0000, 0);
    f = Figures(AA, AA);
    EXPECT_DOUBLE_EQ(f.dTotal, 12.0);
    EXPECT_DOUBLE_EQ(f.aShares[1], 3.0);
    EXPECT_DOUBLE_EQ(f.aShares[2], 3.0);
}

TEST_F(MatrixCellFiguresTest, ParentWeightsDiscountTheChildren)
{
    SetGroups("50:KK");
    m_range.SetGroup(1, "KK", 0x0000FF, 0);
    m_range.m_nCurrentGroup = 1;
    MatrixCellFlags flags;
    const MatrixCellFigures f = Figures(1, 1, flags);
    EXPECT_DOUBLE_EQ(f.dDenominator, 3.0); // 6 x 50 %
    EXPECT_DOUBLE_EQ(f.aShares[1], 3.0);   // 6 x 100 % x 50 %
    flags.nDrawingMethod = 1;              // each combination counted with the class share of group 1
    EXPECT_DOUBLE_EQ(Figures(1, 1, flags).aShares[1], 3.0);
}

MatrixCellFigures MakeFigures(std::vector<double> aShares, double dDenominator, int nCombos,
                              double dClassShare = 100.0)
{
    MatrixCellFigures f;
    f.aShares = std::move(aShares);
    f.dDenominator = dDenominator;
    f.nCombos = nCombos;
    f.dCurrentClassShare = dClassShare;
    for (double d : f.aShares)
        f.dTotal += d;
    return f;
}

TEST(MatrixBarLayoutTest, BarsStackFromTheTopOrTheLeft)
{
    const MatrixRect rcInner{1, 1, 28, 28}; // a 29 x 29 cell: inner 27 x 27
    const MatrixCellFigures f = MakeFigures({0.0, 1.0, 3.0}, 6.0, 6);

    MatrixBarLayout layout = LayoutMatrixBars(f, rcInner, 0, 0, -1, {});
    ASSERT_EQ(layout.aBars.size(), 2u); // group 0 has no share
    // 27 x 1 / 6 = 4.5 -> 1 .. 5; then 27 x 3 / 6 = 13.5 from 5.5 -> 5 .. 19.
    EXPECT_EQ(layout.aBars[0].nGroup, 1);
    EXPECT_EQ(layout.aBars[0].rc, (MatrixRect{1, 1, 28, 5}));
    EXPECT_EQ(layout.aBars[1].rc, (MatrixRect{1, 5, 28, 19}));

    layout = LayoutMatrixBars(f, rcInner, 0, 1, -1, {});
    EXPECT_EQ(layout.aBars[0].rc, (MatrixRect{1, 1, 5, 28}));
    EXPECT_EQ(layout.aBars[1].rc, (MatrixRect{5, 1, 19, 28}));

    // Method 1 measures against all six combinations: same here, as D = N.
    layout = LayoutMatrixBars(MakeFigures({0.0, 1.0, 3.0}, 3.0, 6), rcInner, 1, 0, -1, {});
    EXPECT_EQ(layout.aBars[1].rc, (MatrixRect{1, 5, 28, 19}));
    // Method 0 against the parent's 3 combinations: 9 and 27 pixels, cut at nothing.
    layout = LayoutMatrixBars(MakeFigures({0.0, 1.0, 2.0}, 3.0, 6), rcInner, 0, 0, -1, {});
    EXPECT_EQ(layout.aBars[0].rc, (MatrixRect{1, 1, 28, 10}));
    EXPECT_EQ(layout.aBars[1].rc, (MatrixRect{1, 10, 28, 28}));
}

TEST(MatrixBarLayoutTest, TinyBarsAreOnePixel)
{
    const MatrixRect rcInner{1, 1, 28, 28};
    const MatrixBarLayout layout =
        LayoutMatrixBars(MakeFigures({0.001, 0.001}, 12.0, 12), rcInner, 0, 0, -1, {});
    ASSERT_EQ(layout.aBars.size(), 2u);
    EXPECT_EQ(layout.aBars[0].rc, (MatrixRect{1, 1, 28, 2}));
    EXPECT_EQ(layout.aBars[1].rc, (MatrixRect{1, 2, 28, 3})); // the widened bar counted one pixel
}

TEST(MatrixBarLayoutTest, DarkBarsDecideTheTextColours)
{
    const MatrixRect rcInner{1, 1, 28, 28};
    // Full class in one very dark group: fully dark.
    MatrixBarLayout layout =
        LayoutMatrixBars(MakeFigures({0.0, 6.0}, 6.0, 6), rcInner, 0, 0, -1, {false, true});
    EXPECT_TRUE(layout.bFullyDark);
    EXPECT_TRUE(layout.bLastDark);
    // Half dark, then a light group last: mixed, not last dark.
    layout = LayoutMatrixBars(MakeFigures({0.0, 3.0, 3.0}, 6.0, 6), rcInner, 0, 0, -1, {false, true, false});
    EXPECT_FALSE(layout.bFullyDark);
    EXPECT_FALSE(layout.bLastDark);
    // A solo group hides the others, which then never count as dark.
    layout = LayoutMatrixBars(MakeFigures({0.0, 3.0, 3.0}, 6.0, 6), rcInner, 0, 0, 2, {false, true, true});
    EXPECT_TRUE(layout.aBars[0].bBackground);
    EXPECT_FALSE(layout.aBars[0].bDark);
    EXPECT_FALSE(layout.aBars[1].bBackground);
    EXPECT_FALSE(layout.bFullyDark);
    // A solo index outside the groups shows them all.
    layout = LayoutMatrixBars(MakeFigures({0.0, 3.0, 3.0}, 6.0, 6), rcInner, 0, 0, 7, {false, true, true});
    EXPECT_FALSE(layout.aBars[0].bBackground);
    EXPECT_TRUE(layout.bFullyDark);
}

TEST(MatrixBarLayoutTest, RectangleMethodShrinksTheBarArea)
{
    const MatrixRect rcInner{1, 1, 28, 28};
    // Root group at 50 %: the bar area is the left half (27 x 50 / 100 = 13.5 -> right edge 14), the rest
    // takes the background.
    MatrixBarLayout layout = LayoutMatrixBars(MakeFigures({3.0}, 6.0, 6, 50.0), rcInner, 2, 0, -1, {true});
    ASSERT_EQ(layout.aBars.size(), 1u);
    EXPECT_EQ(layout.aBars[0].rc, (MatrixRect{1, 1, 14, 28}));
    EXPECT_TRUE(layout.bOutsideFill);
    EXPECT_EQ(layout.rcOutside, (MatrixRect{14, 1, 28, 28}));
    EXPECT_FALSE(layout.bFullyDark); // group 0 never counts as dark cover
    // Children of a 50 % parent, left to right: the area is the upper half, bars split its width.
    layout =
        LayoutMatrixBars(MakeFigures({0.0, 1.5, 1.5}, 3.0, 6, 50.0), rcInner, 2, 1, -1, {false, true, true});
    ASSERT_EQ(layout.aBars.size(), 2u);
    EXPECT_EQ(layout.aBars[0].rc, (MatrixRect{1, 1, 14, 14}));  // 27 x 1.5 / 3 = 13.5
    EXPECT_EQ(layout.aBars[1].rc, (MatrixRect{14, 1, 28, 14})); // 14.5 .. 28.01
    EXPECT_EQ(layout.rcOutside, (MatrixRect{1, 14, 28, 28}));
    EXPECT_FALSE(layout.bFullyDark); // the dark cover spans the width, but the area is not square
}

TEST(MatrixCellModelTest, CornerNumbersFollowTheDisplayOption)
{
    EXPECT_EQ(FormatMatrixCornerNumber(0, 4.5, 75.0, 6), "");
    EXPECT_EQ(FormatMatrixCornerNumber(1, 4.5, 75.0, 6), "4.5");
    EXPECT_EQ(FormatMatrixCornerNumber(2, 4.5, 75.0, 6), "75%");
    EXPECT_EQ(FormatMatrixCornerNumber(3, 4.5, 75.0, 6), "75%"); // 4.5 x 100 / 6
    EXPECT_EQ(FormatMatrixCornerNumber(3, 1.0, 100.0, 12), "8.33%");
}

TEST(MatrixCellModelTest, SelectedWeightShareAveragesOverTheWholeClass)
{
    CHandRangeBase range;
    range.SetText("AhAd,50:AsAc", kNoRankings);
    EXPECT_NEAR(GetMatrixSelectedWeightShare(range, AA, AA), 150.0 / 6, 1e-9);
    EXPECT_DOUBLE_EQ(GetMatrixSelectedWeightShare(range, 1, 1), 0.0);
}

} // namespace
