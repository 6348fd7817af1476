#include "controls/OwnerDrawnControl.h"

#include <wx/dcbuffer.h>

COwnerDrawnControl::COwnerDrawnControl(wxWindow* pParent, wxWindowID nId, const wxPoint& pos,
                                       const wxSize& size, long nStyle)
{
    Create(pParent, nId, pos, size, nStyle);
}

bool COwnerDrawnControl::Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size,
                                long nStyle)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxControl::Create(pParent, nId, pos, size, nStyle | wxBORDER_NONE))
        return false;
    Bind(wxEVT_PAINT, &COwnerDrawnControl::OnPaint, this);
    return true;
}

void COwnerDrawnControl::SetLabel(const wxString& strLabel)
{
    if (strLabel == GetLabel())
        return;
    wxControl::SetLabel(strLabel);
    Refresh();
}

wxSize COwnerDrawnControl::DoGetBestSize() const
{
    // Owner-drawn controls are placed with explicit sizes; this is only the fallback.
    return wxSize(80, 20);
}

void COwnerDrawnControl::OnPaint(wxPaintEvent& event)
{
    wxAutoBufferedPaintDC dc(this);
    const wxWindow* pParent = GetParent();
    dc.SetBackground(wxBrush(pParent ? pParent->GetBackgroundColour() : GetBackgroundColour()));
    dc.Clear();
    Draw(dc, wxRect(GetClientSize()));
}

void COwnerDrawnControl::EnableClicks()
{
    Bind(wxEVT_LEFT_DOWN, &COwnerDrawnControl::OnClickDown, this);
    Bind(wxEVT_LEFT_DCLICK, &COwnerDrawnControl::OnClickDown, this);
    Bind(wxEVT_LEFT_UP, &COwnerDrawnControl::OnClickUp, this);
}

void COwnerDrawnControl::OnClickDown(wxMouseEvent&)
{
    m_bPressed = true;
    if (!HasCapture())
        CaptureMouse();
}

void COwnerDrawnControl::OnClickUp(wxMouseEvent& event)
{
    if (HasCapture())
        ReleaseMouse();
    const bool bClick = m_bPressed && wxRect(GetClientSize()).Contains(event.GetPosition());
    m_bPressed = false;
    if (bClick && IsEnabled())
        OnClick();
}
