/*
 * Paints solid rectangles and softened cell frames on a device context, every frame pixel going
 * through FillSolidRect.
 */
#include "controls/CellFrame.h"

#include <wx/dc.h>

void FillSolidRect(wxDC& dc, int nLeft, int nTop, int nRight, int nBottom, COLORREF cr)
{
    if (nRight <= nLeft || nBottom <= nTop)
        return;
    // The transparent pen keeps the fill to exactly width by height pixels; pen and brush stay set
    // on the dc afterwards.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToWxColour(cr)));
    dc.DrawRectangle(nLeft, nTop, nRight - nLeft, nBottom - nTop);
}

void DrawSoftCellFrame(wxDC& dc, int l, int t, int r, int b, COLORREF crLine, COLORREF crOuter,
                       COLORREF crInner)
{
    FillSolidRect(dc, l + 1, t, r - 1, t + 1, crLine);
    FillSolidRect(dc, l, t + 1, l + 1, b - 1, crLine);
    FillSolidRect(dc, r - 1, t + 1, r, b - 1, crLine);
    FillSolidRect(dc, l + 1, b - 1, r - 1, b, crLine);
    // These points lie on the edges just drawn, so they must come later to replace crLine there.
    const wxPoint aOuter[] = {{l, t + 1},     {l + 1, t},     {r - 2, t},     {r - 1, t + 1},
                              {r - 1, b - 2}, {r - 2, b - 1}, {l + 1, b - 1}, {l, b - 2}};
    for (const wxPoint& pt : aOuter)
        FillSolidRect(dc, pt.x, pt.y, pt.x + 1, pt.y + 1, crOuter);
    const wxPoint aInner[] = {{l + 1, t + 1}, {r - 2, t + 1}, {r - 2, b - 2}, {l + 1, b - 2}};
    for (const wxPoint& pt : aInner)
        FillSolidRect(dc, pt.x, pt.y, pt.x + 1, pt.y + 1, crInner);
}
