/*
 * Paints a legend as a stack of filled, labelled rows. The row list is fetched again at each
 * drawing, so a change of m_bPercentage shows at the next repaint, and the row count and heights
 * follow from the list.
 */
#include "controls/OwnerdrawedPlayabilityBar.h"

#include "common/ui/Colors.h"
#include "common/ui/FontContainer.h"
#include "controls/model/PlayabilityScale.h"

#include <wx/dc.h>

COwnerdrawedPlayabilityBar::COwnerdrawedPlayabilityBar(wxWindow* pParent, const CControlDrawing& drawing,
                                                       wxWindowID nId, const wxPoint& pos, const wxSize& size)
    : COwnerDrawnControl(pParent, drawing, nId, pos, size)
{
}

void COwnerdrawedPlayabilityBar::Draw(wxDC& dc, const wxRect& rect)
{
    // The two lowest pixel rows are left out of the legend, and the row spans below are computed
    // from this reduced height.
    const wxRect rcArea(rect.x, rect.y, rect.width, rect.height - 2);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(rcArea);
    LogFont logFont;
    logFont.lfHeight = 15;
    logFont.lfWeight = 400;
    logFont.lfQuality = 4; // antialiased
    logFont.SetFaceName("Arial");
    dc.SetFont(*Drawing().Fonts().GetFont(logFont));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const std::vector<PlayabilityLegendRow> aRows = GetPlayabilityLegendRows(m_bPercentage);
    const int n = static_cast<int>(aRows.size());
    for (int a = 0; a < n; ++a) {
        int nTop = 0, nBottom = 0;
        GetPlayabilityLegendRowSpan(rcArea.y, rcArea.height, a, n, nTop, nBottom);
        const wxRect rcRow(rcArea.x, nTop, rcArea.width, nBottom - nTop);
        const COLORREF crFill = aRows[size_t(a)].m_crFill;
        // Only the brush changes per row; the black pen selected above stays in the dc and
        // outlines each one.
        dc.SetBrush(wxBrush(ToWxColour(crFill)));
        dc.DrawRectangle(rcRow);
        dc.SetTextForeground(IsDarkColor(crFill) ? *wxWHITE : *wxBLACK);
        dc.DrawLabel(wxString::FromUTF8(aRows[size_t(a)].m_strLabel), rcRow, wxALIGN_CENTRE);
    }
}
