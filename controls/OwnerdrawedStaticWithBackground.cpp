/*
 * Fills white below a 6-pixel strip and inside a one-pixel ring: a 100 by 50 rectangle at the
 * origin gives 98 by 42 at (1, 7), and heights up to 8 give nothing.
 */
#include "controls/OwnerdrawedStaticWithBackground.h"

#include <wx/dc.h>

void COwnerdrawedStaticWithBackground::Draw(wxDC& dc, const wxRect& rect)
{
    wxRect white = rect;
    white.y += 6;
    white.height -= 6;
    white.Deflate(1);
    if (white.IsEmpty())
        return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(white);
}
