/*
 * Paints the suit combinations of one hand class as a grid coloured by what a range holds, and
 * reports clicks on held cells to the parent. The column is the suit of the first rank, the row
 * that of the second. Draw and OnLeftDown both ask Holds, so a click counts only where the range
 * holds the combination. The range is read anew each time and not watched, so the owner must
 * repaint after changing it.
 */
#include "controls/OwnerDrawSpecialButton.h"

#include "common/ui/Colors.h"
#include "controls/model/SuitGrid.h"
#include "core/range/HandRangeBase.h"
#include "platform/ui/PrivateMessages.h"

#include <wx/dc.h>

#include <array>

namespace {

wxColour ToColour(COLORREF cr)
{
    // A COLORREF keeps red in its lowest byte: 0x85FFFF becomes red 255, green 255, blue 133, a
    // light yellow.
    return wxColour(cr & 0xFF, (cr >> 8) & 0xFF, (cr >> 16) & 0xFF);
}

void FillRect(wxDC& dc, const wxRect& rc, COLORREF cr)
{
    // Without a pen the brush fills exactly rc, with no outline in another colour.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToColour(cr)));
    dc.DrawRectangle(rc);
}

} // namespace

COwnerDrawSpecialButton::COwnerDrawSpecialButton(const CControlDrawing& drawing, CHandRangeBase* pRange)
    : COwnerDrawnControl(drawing), m_pRange(pRange)
{
}

bool COwnerDrawSpecialButton::Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos,
                                     const wxSize& size)
{
    if (!COwnerDrawnControl::Create(pParent, nId, pos, size))
        return false;
    // The resolution is rounded, the cell size cut: 120 dots per inch give 11 pixels. This
    // overwrites an earlier SetCellSize, so call that after Create.
    const int nDpi = static_cast<int>(96.0 * GetDPIScaleFactor() + 0.5);
    m_nCellWidth = m_nCellHeight = nDpi * 9 / 96;
    Bind(wxEVT_LEFT_DOWN, &COwnerDrawSpecialButton::OnLeftDown, this);
    return true;
}

void COwnerDrawSpecialButton::SetCellSize(int cx, int cy)
{
    m_nCellWidth = cx;
    m_nCellHeight = cy;
}

bool COwnerDrawSpecialButton::Holds(CHandRangeBase* pRange, int nColumn, int nRow, bool bMarked) const
{
    if (!pRange || m_nRank1 < 0 || m_nRank1 > 12 || m_nRank2 < 0 || m_nRank2 > 12)
        return false;
    // NormalizeCombo reorders the cards in place, so it works on copies and the members stay as
    // the owner set them. Range lookups here use the normalised order.
    int r1 = m_nRank1, s1 = nColumn, r2 = m_nRank2, s2 = nRow;
    CHandRangeBase::NormalizeCombo(r1, s1, r2, s2);
    if (!CHandRangeBase::IsValidCombo(r1, s1, r2, s2))
        return false;
    return bMarked ? pRange->GetComboMark(r1, s1, r2, s2) != 0 : pRange->GetComboFlag(r1, s1, r2, s2) != 0;
}

void COwnerDrawSpecialButton::Draw(wxDC& dc, const wxRect& rect)
{
    const int w = m_nCellWidth;
    const int h = m_nCellHeight;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            if (!IsSuitGridCell(m_nRank1, m_nRank2, i, j))
                continue;
            // The cell runs from (w i, h j) to ((i + 1) w - 1, (j + 1) h - 1), both included.
            wxRect rc(rect.x + w * i, rect.y + h * j, w, h);
            FillRect(dc, rc, kCellFace);
            dc.SetPen(wxPen(ToColour(kCellLight)));
            dc.DrawLine(rc.GetLeft(), rc.GetBottom(), rc.GetLeft(), rc.GetTop());
            // DrawLine leaves out its end point, so the ends lie one pixel further. The line
            // before stops short of the corner, which this one paints.
            dc.DrawLine(rc.GetLeft(), rc.GetTop(), rc.GetRight() + 1, rc.GetTop());
            dc.SetPen(wxPen(ToColour(kCellShadow)));
            // The last column and the last row get no shadow on their outer side.
            if (i < 3)
                dc.DrawLine(rc.GetRight(), rc.GetTop(), rc.GetRight(), rc.GetBottom() + 1);
            if (j < 3)
                dc.DrawLine(rc.GetLeft(), rc.GetBottom(), rc.GetRight() + 1, rc.GetBottom());
            // Cells the range does not hold end here, so the compare colour appears on held cells
            // only.
            if (!Holds(m_pRange, i, j, false))
                continue;
            // Moving the corner by one keeps the light top and left lines but covers the shadow: a
            // 9 x 9 cell gets an 8 x 8 fill.
            rc.x += 1;
            rc.y += 1;
            rc.width -= 1;
            rc.height -= 1;
            const bool bMarked = Holds(m_pRange, i, j, true);
            FillRect(dc, rc, bMarked ? kMarked : kHeld);
            int r1 = m_nRank1, s1 = i, r2 = m_nRank2, s2 = j;
            CHandRangeBase::NormalizeCombo(r1, s1, r2, s2);
            // In an 8 pixel high fill the lower 4 rows turn lighter. The height test keeps the
            // strip from being empty or negative in small cells.
            if (m_pRange->GetComboWeight(r1, s1, r2, s2) < 100.0 && rc.height > 4)
                FillRect(dc, wxRect(rc.x, rc.y + 4, rc.width, rc.height - 4),
                         bMarked ? kMarkedPartly : kHeldPartly);
            // Painted last, this covers the held or marked colour and the lighter strip. A null
            // compare range makes Holds return false.
            if (Holds(m_pCompareRange, i, j, true))
                FillRect(dc, rc, kCompared);
        }
    // The black frame along the right and bottom edges.
    dc.SetPen(wxPen(ToColour(kFrame)));
    dc.DrawLine(rect.GetRight(), rect.GetTop(), rect.GetRight(), rect.GetBottom());
    // The end lies one pixel left of the rectangle because the end point is not drawn.
    dc.DrawLine(rect.GetRight(), rect.GetBottom(), rect.GetLeft() - 1, rect.GetBottom());
}

void COwnerDrawSpecialButton::OnLeftDown(wxMouseEvent& event)
{
    int nColumn = 0, nRow = 0;
    const wxPoint pt = event.GetPosition();
    if (HitSuitGridCell(pt.x, pt.y, m_nCellWidth, m_nCellHeight, nColumn, nRow) &&
        IsSuitGridCell(m_nRank1, m_nRank2, nColumn, nRow) && Holds(m_pRange, nColumn, nRow, false)) {
        // The cards go out in grid order, not normalised, so a receiver must normalise them before
        // a range lookup like the one in Holds.
        std::array<int, 4> aCards = {m_nRank1, nColumn, m_nRank2, nRow};
        CMessageEvent message(WM_GRID_BUTTON_CLICK, 0, reinterpret_cast<std::intptr_t>(aCards.data()));
        message.m_payload = aCards;
        SendPrivateMessage(GetParent(), message);
    }
    // Skip lets the default handling of the mouse press go on, whether or not a cell was hit.
    event.Skip();
}
