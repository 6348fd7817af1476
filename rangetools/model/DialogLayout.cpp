/*
 * Computes single control edges for a dialog layout and keeps a window rectangle from shrinking
 * below its minimum size. Both functions work on plain numbers and rectangles, and reach controls
 * through the lookup alone.
 */
#include "rangetools/model/DialogLayout.h"

int GetControlEdge(const ControlRectLookup& dialog, bool bVertical, int* pResult, const int* pBase,
                   int /*nControl*/, int nReference, int nOffset, const EdgeRect* /*pRect*/, int nExtent)
{
    // The base is copied before anything is stored, so pResult and pBase may point to the same
    // variable.
    const int nBase = pBase ? *pBase : 0;
    int nValue = nBase;
    if (nReference == EDGE_CLIENT) {
        nValue = nExtent - nOffset;
    } else if (nReference == EDGE_EXTENT) {
        if (pBase)
            nValue = nBase + nOffset;
    } else {
        EdgeRect rc;
        if (dialog && dialog(nReference, rc))
            nValue = (bVertical ? rc.nTop : rc.nLeft) - nOffset;
    }
    if (pResult)
        *pResult = nValue;
    return nValue;
}

void ApplyMinimumTrackingSize(EdgeRect& rc, int nEdge, int nMinWidth, int nMinHeight)
{
    // Width and height are corrected separately, so a corner drag can move two edges. For 100 to
    // 250 with a minimum of 200, dragging the left edge gives 50 to 250; dragging the right edge
    // gives 100 to 300.
    if (rc.Width() < nMinWidth) {
        if (nEdge == WMSZ_LEFT || nEdge == WMSZ_TOPLEFT || nEdge == WMSZ_BOTTOMLEFT)
            rc.nLeft = rc.nRight - nMinWidth;
        else
            rc.nRight = rc.nLeft + nMinWidth;
    }
    if (rc.Height() < nMinHeight) {
        if (nEdge == WMSZ_TOP || nEdge == WMSZ_TOPLEFT || nEdge == WMSZ_TOPRIGHT)
            rc.nTop = rc.nBottom - nMinHeight;
        else
            rc.nBottom = rc.nTop + nMinHeight;
    }
}
