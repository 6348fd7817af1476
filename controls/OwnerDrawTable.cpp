/*
 * Draws the ruled 6 x 6 frame with its ten header cells and records where those cells ended up.
 * Draw computes each header's rectangle, stores it in m_rcCells and paints it; GetCellRect later
 * answers from that store. The answers therefore date from the last Draw, and a new size counts
 * only after a repaint.
 */
#include "controls/OwnerDrawTable.h"

#include "controls/model/SmallControlRules.h"

#include <wx/dc.h>

namespace {

const wxColour s_aPen[2] = {wxColour(140, 140, 140), wxColour(40, 40, 40)}; // disabled, enabled
const wxColour s_aHeader[2] = {wxColour(240, 240, 240), wxColour(220, 220, 220)};
const wxColour s_aText[2] = {wxColour(160, 160, 160), wxColour(0, 0, 0)};

wxRect ToRect(const GapCellRect& rc)
{
    // The corner-point constructor of wxRect includes both points, so the exclusive right and
    // bottom edges lose one pixel: left 10 and right 20 give a width of 10.
    return wxRect(wxPoint(rc.m_nLeft, rc.m_nTop), wxPoint(rc.m_nRight - 1, rc.m_nBottom - 1));
}

} // namespace

COwnerDrawTable::COwnerDrawTable(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId,
                                 const wxPoint& pos, const wxSize& size)
    : COwnerDrawnControl(pParent, drawing, nId, pos, size)
{
}

wxRect COwnerDrawTable::GetCellRect(unsigned nColumn, unsigned nRow) const
{
    if (nColumn > 5 || nRow > 5)
        return wxRect();
    wxRect rc = m_rcCells[nColumn * 6 + nRow];
    if (rc.IsEmpty())
        return wxRect();
    return rc.Deflate(1);
}

void COwnerDrawTable::Draw(wxDC& dc, const wxRect& rectItem)
{
    const int e = IsEnabled() ? 1 : 0;
    const int L = rectItem.x, T = rectItem.y, nWidth = rectItem.width - 1, nHeight = rectItem.height;
    // Whole-pixel division: a width of 200 gives nWidth = 199 and cw = 33, so the last vertical
    // line stands at L + 198.
    const int cw = nWidth / 6, ch = nHeight / 6, nBottom = T + nHeight;
    dc.SetPen(wxPen(s_aPen[e]));
    dc.SetBrush(wxBrush(s_aHeader[e]));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(s_aText[e]);
    dc.SetFont(GetFont());

    auto drawHeader = [&](int nColumn, int nRow, int nText) {
        const wxRect rc = ToRect(GetGapTableHeaderCell(L, T, nWidth, nHeight, nColumn, nRow));
        m_rcCells[size_t(nColumn * 6 + nRow)] = rc;
        dc.DrawRectangle(rc);
        dc.DrawLabel(wxString::FromUTF8(GetGapTableHeaderText(nText)), rc, wxALIGN_CENTRE);
    };
    for (int i = 0; i <= 6; ++i) {
        if (i >= 1 && i <= 5)
            drawHeader(i, 0, i);
        dc.DrawLine(L + cw * i, i > 0 ? T : T + ch, L + cw * i, nBottom - 1);
    }
    for (int j = 0; j <= 6; ++j) {
        if (j >= 1 && j <= 5)
            drawHeader(0, j, j);
        dc.DrawLine(j > 0 ? L : L + cw, T + ch * j - 1, L + 6 * cw + 1, T + ch * j - 1);
    }
}
