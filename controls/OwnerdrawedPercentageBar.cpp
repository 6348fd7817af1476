/*
 * Paints a vertical scale in a single pass, with m_nPercentage as the only state. The ticks and
 * the red marker take their rows from the same helper, and the marker is drawn later, so it covers
 * a black tick on the same row. Labels go on last.
 */
#include "controls/OwnerdrawedPercentageBar.h"

#include "common/ui/FontContainer.h"
#include "controls/model/SmallControlRules.h"

#include <wx/dc.h>

COwnerdrawedPercentageBar::COwnerdrawedPercentageBar(wxWindow* pParent, const CControlDrawing& drawing,
                                                     wxWindowID nId, const wxPoint& pos, const wxSize& size)
    : COwnerDrawnControl(pParent, drawing, nId, pos, size)
{
}

void COwnerdrawedPercentageBar::Draw(wxDC& dc, const wxRect& rect)
{
    const int nLeft = rect.x, nBottom = rect.y + rect.height, h = rect.height;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(0xF5, 0xF5, 0xF5)));
    dc.DrawRectangle(rect);
    dc.SetPen(*wxBLACK_PEN);
    for (int p = 0; p <= 100; p += 10) {
        const int y = GetPercentageBarTickY(nBottom, h, p);
        dc.DrawLine(nLeft, y, nLeft + 4, y);
    }
    const int yValue = GetPercentageBarTickY(nBottom, h, m_nPercentage);
    dc.SetPen(wxPen(*wxRED));
    dc.DrawLine(nLeft, yValue, nLeft + 4, yValue);

    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // 12 pixels of character height: the figures stand 8 pixels high.
    dc.SetFont(*Drawing().Fonts().GetFont("Tahoma", -12, false));
    dc.SetTextForeground(*wxBLACK);
    dc.DrawLabel("100%", wxRect(nLeft + 4, rect.y, rect.width - 4, h), wxALIGN_LEFT | wxALIGN_TOP);
    // At 50 the red value label would land on this black one, so the fixed label is left out.
    if (m_nPercentage != 50)
        dc.DrawLabel("50%", wxRect(nLeft + 6, rect.y, rect.width - 6, h),
                     wxALIGN_LEFT | wxALIGN_CENTRE_VERTICAL);
    dc.DrawLabel("0%", wxRect(nLeft + 6, rect.y, rect.width - 6, h), wxALIGN_LEFT | wxALIGN_BOTTOM);
    // Multiplying first matters: dividing a value below 100 by 100 would give 0. With h = 200, 25
    // % lies 50 pixels above the bottom. The 16-pixel label box starts at y - 7, which centres the
    // text near that row.
    const int y = nBottom - h * m_nPercentage / 100;
    dc.SetTextForeground(*wxRED);
    dc.DrawLabel(wxString::Format("%d%%", m_nPercentage), wxRect(nLeft + 6, y - 7, rect.width - 6, 16),
                 wxALIGN_LEFT | wxALIGN_CENTRE_VERTICAL);
}
