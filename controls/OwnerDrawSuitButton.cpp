/*
 * Paints one picture of a sheet as a push button. GetSourceRect turns row, column and state into a
 * rectangle on the sheet, Draw puts that part through the mask at the top-left of its target, and
 * OnLeftUp turns a release into a button command. Until SetBitmaps has handed over both images,
 * nothing is drawn.
 */
#include "controls/OwnerDrawSuitButton.h"

#include "controls/OwnerDrawCardButton.h"

COwnerDrawSuitButton::COwnerDrawSuitButton(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId,
                                           const wxPoint& pos, const wxSize& size)
    : COwnerDrawnControl(drawing)
{
    Create(pParent, nId, pos, size);
}

bool COwnerDrawSuitButton::Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size)
{
    if (!COwnerDrawnControl::Create(pParent, nId, pos, size))
        return false;
    Bind(wxEVT_LEFT_UP, &COwnerDrawSuitButton::OnLeftUp, this);
    return true;
}

void COwnerDrawSuitButton::SetBitmaps(const wxImage* pPictures, const wxImage* pMask)
{
    m_pBmpPictures = pPictures;
    m_pBmpMask = pMask;
}

wxRect COwnerDrawSuitButton::GetSourceRect(int nState) const
{
    if (m_nRow == -1 && m_nColumn == -1)
        return wxRect(480, 0, 40, 27);
    // A row and column of -4 in the normal state give x = 17 * 1 and y = 16 * (4 - 2), so the
    // picture at (17, 32).
    if (m_nRow == m_nColumn && m_nRow <= -2 && m_nRow >= -6)
        return wxRect(17 * nState, 16 * (-m_nRow - 2), 16, 16);
    if (m_nRow < 0 || m_nColumn < 0)
        return wxRect();
    return wxRect(160 * nState + 40 * m_nColumn, 28 * m_nRow, 40, 27);
}

// A button without a window counts as enabled, so its state depends on m_bSelected alone.
void COwnerDrawSuitButton::Draw(wxDC& dc, const wxRect& rect)
{
    if (!m_pBmpPictures || !m_pBmpMask)
        return;
    // The sheet's sets run selected, normal, disabled.
    const int nState = GetHandle() && !IsEnabled() ? 2 : m_bSelected ? 0 : 1;
    const wxRect source = GetSourceRect(nState);
    if (!source.IsEmpty())
        DrawMaskedPicture(dc, *m_pBmpPictures, *m_pBmpMask, source, rect.x, rect.y);
}

void COwnerDrawSuitButton::OnLeftUp(wxMouseEvent& event)
{
    if (!IsEnabled() || !wxRect(GetClientSize()).Contains(event.GetPosition()))
        return;
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    ProcessWindowEvent(click);
}
