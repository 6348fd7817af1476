#pragma once

#include "core/range/RangeWithGroups.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The window-free rules of one hand-matrix cell: which hand class a matrix position stands for, what
// the shown grouped range holds of it (display state, group shares, corner numbers) and where the bars
// of the groups go. A cell at (row, column) uses rank indices 0 = A ... 12 = 2; it is a pair on the
// diagonal, suited above it (column > row) and offsuit below it. The range model sees the class as
// (column, row) and its combinations as (column, suit 1, row, suit 2).

using COLORREF = std::uint32_t;

// The eighteen colours of a cell theme, in the order SetColorTheme takes them:
//   0-2 unselected offsuit, suited, pair   3 disabled   4-6 selected offsuit, suited, pair
//   7-9 card removal offsuit, suited, pair   10 marked   11-13 frame line, outer and inner corner
//   pixels of a selected cell   14-16 the same for an unselected cell   17 stored, not drawn.
constexpr int MATRIX_THEME_COLORS = 18;
using MatrixTheme = std::array<COLORREF, MATRIX_THEME_COLORS>;
MatrixTheme GetDefaultMatrixTheme();

// The application's matrix drawing options (settings DrawingMethod, DrawingDirection, TextDrawingMethod
// and the six text colours) and background colour.
struct MatrixDrawingOptions
{
    int nDrawingMethod = 0;     // 0 parent as 100 %, 1 all hands as 100 %, 2 rectangle with parent weights
    int nDrawingDirection = 0;  // 0 top to bottom, 1 left to right
    int nTextDrawingMethod = 1; // 0 one colour, 1 smart automatic colours, 2 inverted colours
    COLORREF crTDM1Color = 0x000000;
    COLORREF crTDM2Color1 = 0x000000; // method 1, light background
    COLORREF crTDM2Color2 = 0xFFFFFF; // method 1, dark background
    COLORREF crTDM2Color3 = 0xC0C0C0; // method 1, mixed background
    COLORREF crTDM3Color1 = 0x000000; // method 2, elsewhere
    COLORREF crTDM3Color2 = 0xFFFFFF; // method 2, over very dark bars
    COLORREF crBackground = 0xF5F5F5; // the application's window background
};

// The class text ("AA", "AKs", "AKo") of a matrix position; "" outside 0..12.
std::string GetMatrixClassText(int nRow, int nColumn);
// 6 for a pair, 4 suited, 12 offsuit.
int GetMatrixClassComboCount(int nRow, int nColumn);
// Theme colour indices of the position's hand type: unselected (0-2), selected (4-6), card removal (7-9).
int GetMatrixUnselectedColorIndex(int nRow, int nColumn);
// The font size class of a cell nWidth pixels wide: up to 35 class 0, 36-38 1, 39-41 2, 42-46 3, else 4.
int GetMatrixFontSizeClass(int nWidth);

// Display states of a cell.
enum MatrixDisplayState
{
    MATRIX_STATE_UNSELECTED = 0,
    MATRIX_STATE_SELECTED = 1,
    MATRIX_STATE_PARTIAL = 2,
    MATRIX_STATE_MARKED = 3,
    MATRIX_STATE_DISABLED = 4,
};

// The cell's flags that change what the range figures mean.
struct MatrixCellFlags
{
    bool bCardRemovalEffect = false;
    bool bForced = false;
    int nForcedState = 0;
    bool bDisabled = false;
    int nDrawingMethod = 0;
};

// What a cell reads from its range at one paint.
struct MatrixCellFigures
{
    int nCombos = 0;             // N: valid combinations of the class
    int nCurrentGroup = 0;       // cur
    int nDisplayState = 0;       // MatrixDisplayState
    int nBrushIndex = 0;         // 0 unselected, 1 selected, 2 card removal, 3 marked, 4 disabled
    bool bSelectedFrame = false; // frame colours 11-13 (else 14-16)
    double dShare = 0.0;         // weighted combinations of the class in the current group
    double dAverageWeight = 100; // of the class in the weight range (100 when nothing is selected)
    bool bHasValues = false;     // the weight range carries combination values
    double dAverageValue = 0.0;  // of the class in the weight range
    std::vector<double> aShares; // s[k] per group, after the cut to D
    double dDenominator = 0.0;   // D
    double dTotal = 0.0;         // T, before the cut
    bool bHasSelection = false;
    double dCurrentClassShare = 100.0; // GetClassShare of cur and the class (drawing method 2)
};

// Steps 1-3 and 6b of painting a cell of a grouped range. The grouped range is read only (its accessors
// are not const).
MatrixCellFigures ComputeMatrixCellFigures(CRangeWithGroups& range, int nRow, int nColumn,
                                           const MatrixCellFlags& flags);
// The same for a cell of a plain range: the range is both selection and weight range, with one group
// (group 0) whose share is the class's weighted combination count.
MatrixCellFigures ComputePlainMatrixCellFigures(const CHandRangeBase& range, int nRow, int nColumn,
                                                const MatrixCellFlags& flags);

// Sum of the weights of the class's combinations selected in the range, divided by N: percent 0..100.
double GetMatrixSelectedWeightShare(const CHandRangeBase& range, int nRow, int nColumn);

// A rectangle from (nLeft, nTop) inclusive to (nRight, nBottom) exclusive.
struct MatrixRect
{
    int nLeft = 0, nTop = 0, nRight = 0, nBottom = 0;
    int Width() const { return nRight - nLeft; }
    int Height() const { return nBottom - nTop; }
    bool operator==(const MatrixRect&) const = default;
};

struct MatrixBar
{
    int nGroup = 0;
    MatrixRect rc;
    bool bDark = false;       // the bar's colour is very dark (never for a solo-hidden bar)
    bool bBackground = false; // painted in the background colour (another group is solo)
};

struct MatrixBarLayout
{
    std::vector<MatrixBar> aBars; // in drawing order
    bool bFullyDark = false;
    bool bLastDark = false;
    bool bOutsideFill = false; // drawing method 2: rcOutside takes the background colour
    MatrixRect rcOutside;
};

// Step 6f: the bars inside the inner rectangle. aDark[k] tells whether group k's bar colour is very dark
// (missing entries count as not dark); nSoloGroup -1 shows all groups.
MatrixBarLayout LayoutMatrixBars(const MatrixCellFigures& figures, const MatrixRect& rcInner,
                                 int nDrawingMethod, int nDrawingDirection, int nSoloGroup,
                                 const std::vector<bool>& aDark);

// Step 10: the corner number for ShowCombos 1-3 ("" for 0 or a value outside 1..3).
std::string FormatMatrixCornerNumber(int nShowCombos, double dShare, double dAverageWeight, int nCombos);
