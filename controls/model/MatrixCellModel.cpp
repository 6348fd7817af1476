/*
 * Works out what one cell of the 13 x 13 hand matrix shows and where its bars go, without drawing
 * anything. A compute function turns a range into a MatrixCellFigures: first the display state and
 * brush, then a share per group, last the cut that fits the shares to the denominator.
 * LayoutMatrixBars takes the finished struct and maps the shares to pixel rectangles, so it relies
 * on the cut having run. No state is kept between calls.
 */
#include "controls/model/MatrixCellModel.h"

#include "common/CardText.h"
#include "common/Formatting.h"

#include <cmath>

namespace {

bool IsMatrixPosition(int nRow, int nColumn)
{
    return IsRankIndex(nRow) && IsRankIndex(nColumn);
}

// Calls fn(suit 1, suit 2) for every valid combination of the class at (row, column).
template <typename Fn> void ForEachCombo(int nRow, int nColumn, Fn fn)
{
    for (int s1 = 0; s1 < kSuitCount; ++s1)
        for (int s2 = 0; s2 < kSuitCount; ++s2)
            if (CHandRangeBase::IsValidCombo(nColumn, s1, nRow, s2))
                fn(s1, s2);
}

// Step 2: the display state and brush index from the weight and selection ranges.
void SetDisplayState(MatrixCellFigures& f, const CHandRangeBase& selection, const CHandRangeBase& weights,
                     int nRow, int nColumn, const MatrixCellFlags& flags)
{
    f.dAverageWeight = weights.GetClassAverageWeight(unsigned(nColumn), unsigned(nRow));
    f.bHasValues = weights.m_bHasValues != 0;
    f.dAverageValue = weights.GetClassAverageValue(unsigned(nColumn), unsigned(nRow));
    // The order decides: a forced state beats whatever the ranges say, and an average weight of 0
    // shows as unselected even when the whole class is selected.
    if (flags.bForced)
        f.nDisplayState = flags.nForcedState;
    else if (f.dAverageWeight == 0.0)
        f.nDisplayState = MATRIX_STATE_UNSELECTED;
    else if (selection.IsClassComplete(nColumn, nRow))
        f.nDisplayState = MATRIX_STATE_SELECTED;
    else if (selection.HasAnyComboInClass(nColumn, nRow))
        f.nDisplayState = MATRIX_STATE_PARTIAL;
    else
        f.nDisplayState = MATRIX_STATE_UNSELECTED;

    // Disabling changes only the brush; nDisplayState keeps what was found above. A partly
    // selected class shares brush 1 with a complete one unless card removal is on.
    if (flags.bDisabled)
        f.nBrushIndex = 4;
    else if (f.nDisplayState == MATRIX_STATE_SELECTED)
        f.nBrushIndex = 1;
    else if (f.nDisplayState == MATRIX_STATE_MARKED)
        f.nBrushIndex = 3;
    else if (f.nDisplayState == MATRIX_STATE_PARTIAL)
        f.nBrushIndex = flags.bCardRemovalEffect ? 2 : 1;
    else
        f.nBrushIndex = 0;
    f.bSelectedFrame = f.nBrushIndex >= 1 && f.nBrushIndex <= 3;
}

// Shares above the denominator are scaled down so that they sum to it.
void CutShares(MatrixCellFigures& f)
{
    f.dTotal = 0.0;
    for (double d : f.aShares)
        f.dTotal += d;
    // With a denominator of 4 and shares 3 and 3 the total is 6, and each share becomes 4 * 3 / 6
    // = 2. Smaller totals are left alone, and dTotal keeps the value before the cut.
    if (f.dDenominator < f.dTotal && f.dTotal > 0.0)
        for (double& d : f.aShares)
            d = f.dDenominator * d / f.dTotal;
}

} // namespace

MatrixTheme GetDefaultMatrixTheme()
{
    return {0xF7EFE7, 0xBDE7FF, 0xC6DECE, 0xBDBDBD, 0xFFB56B, 0xFFB56B, 0xFFB56B, 0xE78400, 0xE78400,
            0xE78400, 0x00FFFF, 0x000000, 0x525252, 0x525252, 0x7B7B7B, 0xB5B5B5, 0xADADAD, 0x000000};
}

std::string GetMatrixClassText(int nRow, int nColumn)
{
    if (!IsMatrixPosition(nRow, nColumn))
        return std::string();
    if (nRow == nColumn)
        return RankIndexToText(nRow) + RankIndexToText(nColumn);
    if (nColumn > nRow)
        return RankIndexToText(nRow) + RankIndexToText(nColumn) + "s";
    // Below the diagonal the column has the higher rank (the smaller index), so it comes first:
    // row 1, column 0 gives "AKo".
    return RankIndexToText(nColumn) + RankIndexToText(nRow) + "o";
}

int GetMatrixClassComboCount(int nRow, int nColumn)
{
    return nRow == nColumn ? 6 : (nColumn > nRow ? 4 : 12);
}

int GetMatrixUnselectedColorIndex(int nRow, int nColumn)
{
    return nRow == nColumn ? 2 : (nColumn > nRow ? 1 : 0);
}

int GetMatrixFontSizeClass(int nWidth)
{
    if (nWidth <= 35)
        return 0;
    if (nWidth <= 38)
        return 1;
    if (nWidth <= 41)
        return 2;
    if (nWidth <= 46)
        return 3;
    return 4;
}

double GetMatrixSelectedWeightShare(const CHandRangeBase& range, int nRow, int nColumn)
{
    if (!IsMatrixPosition(nRow, nColumn))
        return 0.0;
    double dSum = 0.0;
    ForEachCombo(nRow, nColumn, [&](int s1, int s2) {
        if (range.GetComboFlag(nColumn, s1, nRow, s2))
            dSum += range.GetComboWeight(nColumn, s1, nRow, s2);
    });
    // Unselected combinations add nothing but still count in the divisor: two of the four AKs
    // combinations at weight 100 give 200 / 4 = 50.
    return dSum / GetMatrixClassComboCount(nRow, nColumn);
}

MatrixCellFigures ComputeMatrixCellFigures(CRangeWithGroups& range, int nRow, int nColumn,
                                           const MatrixCellFlags& flags)
{
    MatrixCellFigures f;
    if (!IsMatrixPosition(nRow, nColumn))
        return f;
    f.nCombos = GetMatrixClassComboCount(nRow, nColumn);
    const int cur = range.m_nCurrentGroup;
    f.nCurrentGroup = cur;
    const int par = cur > 0 ? range.GetParentGroup(cur) : 0;
    const bool bSecond = flags.bCardRemovalEffect;
    // For a subgroup the selection comes from its parent and the weights from the group itself;
    // for group 0 both are the same range. A negative current group reads group 0 for both, but
    // its shares below stay 0.
    const CHandRangeBase& selection = bSecond ? range.GetGroupSecondRange(par) : range.GetGroupRange(par);
    const int nWeightGroup = cur >= 0 ? cur : 0;
    const CHandRangeBase& weights =
        bSecond ? range.GetGroupSecondRange(nWeightGroup) : range.GetGroupRange(nWeightGroup);
    SetDisplayState(f, selection, weights, nRow, nColumn, flags);
    f.dShare = bSecond ? range.GetClassComboShare2(cur, nRow, nColumn)
                       : range.GetClassComboShare(cur, nRow, nColumn);
    f.dCurrentClassShare = range.GetClassShare(cur, nColumn, nRow);

    const int n = range.GetGroupArraySize();
    // Shares are indexed by group number. There is at least one entry, so aShares[0] can be
    // written even when the group array is empty.
    f.aShares.assign(size_t(n > 0 ? n : 1), 0.0);
    if (cur == 0) {
        const CHandRangeBase& root = range.GetGroupRange(0);
        f.dDenominator = f.nCombos;
        ForEachCombo(nRow, nColumn, [&](int s1, int s2) {
            if (root.GetComboFlag(nColumn, s1, nRow, s2))
                f.aShares[0] += root.GetComboWeight(nColumn, s1, nRow, s2) / 100.0;
        });
        f.bHasSelection = root.HasAnyComboInClass(nColumn, nRow) != 0;
    } else if (cur > 0) {
        std::vector<int> aSiblings;
        // The current group is in this list too, since its parent is also par. Empty slots are
        // skipped before their parent is asked for.
        for (int k = 1; k < n; ++k)
            if (range.GetGroup(k) && range.GetParentGroup(k) == par)
                aSiblings.push_back(k);
        ForEachCombo(nRow, nColumn, [&](int s1, int s2) {
            if (!selection.GetComboFlag(nColumn, s1, nRow, s2))
                return;
            const double wp = selection.GetComboWeight(nColumn, s1, nRow, s2);
            f.dDenominator += wp / 100.0;
            for (int k : aSiblings) {
                const CHandRangeBase& active = range.GetGroupActiveRange(k);
                if (!active.GetComboFlag(nColumn, s1, nRow, s2))
                    continue;
                const double wk = active.GetComboWeight(nColumn, s1, nRow, s2);
                // A parent weight of 50 and a group weight of 40 add 0.5 to the denominator and
                // 0.4 * 0.5 = 0.2 to the share, so the group fills 40 % of the parent. Method 1
                // multiplies by the group's class share instead of the parent's weight.
                const double dFactor = flags.nDrawingMethod == 1 ? range.GetClassShare(k, nColumn, nRow) : wp;
                f.aShares[size_t(k)] += (wk / 100.0) * (dFactor / 100.0);
            }
        });
        double dSum = 0.0;
        for (double d : f.aShares)
            dSum += d;
        f.bHasSelection = dSum > 0.0;
    }
    CutShares(f);
    return f;
}

MatrixCellFigures ComputePlainMatrixCellFigures(const CHandRangeBase& range, int nRow, int nColumn,
                                                const MatrixCellFlags& flags)
{
    MatrixCellFigures f;
    if (!IsMatrixPosition(nRow, nColumn))
        return f;
    f.nCombos = GetMatrixClassComboCount(nRow, nColumn);
    SetDisplayState(f, range, range, nRow, nColumn, flags);
    f.aShares.assign(1, range.GetWeightedClassComboCount(nRow, nColumn));
    f.dShare = f.aShares[0];
    f.dDenominator = f.nCombos;
    // Drawing method 2 shrinks the bar area by this value, so a plain range supplies its average
    // weight in place of a group's class share.
    f.dCurrentClassShare = f.dAverageWeight;
    f.bHasSelection = range.HasAnyComboInClass(nColumn, nRow) != 0;
    CutShares(f);
    return f;
}

MatrixBarLayout LayoutMatrixBars(const MatrixCellFigures& f, const MatrixRect& rcInner, int nDrawingMethod,
                                 int nDrawingDirection, int nSoloGroup, const std::vector<bool>& aDark)
{
    MatrixBarLayout layout;
    const int n = int(f.aShares.size());
    const bool bHorizontal = nDrawingDirection != 0;
    const bool bRectangle = nDrawingMethod == 2;

    // Drawing method 2 shrinks the bar area across the stacking direction by the current group's share.
    MatrixRect rcArea = rcInner;
    if (bRectangle) {
        if (!bHorizontal)
            rcArea.nRight = int(rcInner.nLeft + rcInner.Width() * f.dCurrentClassShare / 100.0);
        else
            rcArea.nBottom = int(rcInner.nTop + rcInner.Height() * f.dCurrentClassShare / 100.0);
    }
    const double dScale =
        bRectangle ? (bHorizontal ? rcArea.Width() : rcArea.Height()) : double(rcInner.Height());
    const int nStart = bHorizontal ? rcArea.nLeft : rcArea.nTop;
    const bool bSquare = rcArea.Width() == rcArea.Height();

    double dPos = 0.0;
    double dDarkCover = 0.0;
    for (int k = 0; k < n; ++k) {
        const double s = f.aShares[size_t(k)];
        // Without this skip, the one-pixel minimum below would give a bar to groups that hold
        // nothing of the class.
        if (s == 0.0)
            continue;
        double dLen = 0.0;
        // Method 1 measures against all combinations, the others against the denominator. With
        // height 40, N = 4 and both share and denominator 2, method 1 gives 20 pixels and method 0
        // gives 40.
        if (nDrawingMethod == 1)
            dLen = f.nCombos > 0 ? rcInner.Height() * s / f.nCombos : 0.0;
        else
            dLen = f.dDenominator > 0.0 ? dScale * s / f.dDenominator : 0.0;

        MatrixBar bar;
        bar.nGroup = k;
        bar.rc = rcArea;
        if (bRectangle && k == 0) {
            // Group 0 covers the whole bar area and never counts as dark cover.
        } else {
            int nFrom = int(nStart + dPos);
            // The 0.01 absorbs sums that fall just short of a whole pixel: three equal shares of
            // 40 pixels end at 13, 26 and 40, not at 39.
            int nTo = int(nStart + dPos + dLen + 0.01);
            if (nTo <= nFrom) {
                nTo = nFrom + 1;
                // A bar too thin to reach the next pixel is drawn one pixel long and pushes later
                // bars on by that much: from 5.2 with length 0.3 it covers pixel 5, and the next
                // starts at 6.2. Method 2 from left to right advances by the real length.
                if (!(bRectangle && bHorizontal))
                    dLen = 1.0;
            }
            if (bHorizontal) {
                bar.rc.nLeft = nFrom;
                bar.rc.nRight = nTo;
            } else {
                bar.rc.nTop = nFrom;
                bar.rc.nBottom = nTo;
            }
        }
        // A solo index outside the groups hides nothing. Hidden bars keep their place and length
        // in the layout, so the solo group's bar does not move.
        const bool bSoloOther = nSoloGroup >= 0 && nSoloGroup < n && k != nSoloGroup;
        bar.bBackground = bSoloOther;
        bar.bDark = !bSoloOther && size_t(k) < aDark.size() && aDark[size_t(k)];
        if (bar.bDark && !(bRectangle && k == 0))
            dDarkCover += bHorizontal ? bar.rc.Width() : bar.rc.Height();
        layout.aBars.push_back(bar);
        dPos += dLen;
        // Method 2 also needs a square bar area: a 40 x 40 cell at class share 50 has a 20 x 40
        // area and does not count as fully dark.
        if (bRectangle && dDarkCover >= dScale && bSquare)
            layout.bFullyDark = true;
    }
    if (!bRectangle)
        layout.bFullyDark = dDarkCover >= rcInner.Height();
    layout.bLastDark = !layout.aBars.empty() && layout.aBars.back().bDark;
    if (bRectangle && f.dTotal > 0.0) {
        layout.bOutsideFill = true;
        layout.rcOutside = rcInner;
        if (!bHorizontal)
            layout.rcOutside.nLeft = rcArea.nRight;
        else
            layout.rcOutside.nTop = rcArea.nBottom;
    }
    return layout;
}

std::string FormatMatrixCornerNumber(int nShowCombos, double dShare, double dAverageWeight, int nCombos)
{
    switch (nShowCombos) {
    case 1:
        return FormatDouble(dShare, 2);
    case 2:
        return FormatDouble(dAverageWeight, 2) + "%";
    case 3:
        return FormatDouble(nCombos > 0 ? dShare * 100.0 / nCombos : 0.0, 2) + "%";
    }
    return std::string();
}
