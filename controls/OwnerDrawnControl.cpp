/*
 * Gives the derived controls their painting, clicking and keyboard behaviour. A paint event clears
 * to the parent's background, brings the accessible data up to date, calls Draw and puts the focus
 * frame on top. Mouse and key handlers are bound only by EnableClicks and EnableKeyboard; both
 * lead to OnClick, which derived classes override. A control that wants the keyboard uses the
 * constructor without a window, calls EnableKeyboard and then Create.
 */
#include "controls/OwnerDrawnControl.h"

#include "controls/GridFocus.h"
#include "platform/ui/Accessible.h"

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/toplevel.h>

// wxControl's version is named explicitly because the virtual call would come back here through
// the override.
const wxVisualAttributes& GetOwnerDrawnDefaultAttributes(const wxControl& control)
{
    // The toolkit's answer comes from the style of the control's widget, the plain container every
    // owner-drawn control has; asking it takes longer than a small control's whole paint.
    static const wxVisualAttributes s_attributes = control.wxControl::GetDefaultAttributes();
    return s_attributes;
}

COwnerDrawnControl::COwnerDrawnControl(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId,
                                       const wxPoint& pos, const wxSize& size, long nStyle)
    : CHandedDrawing(drawing)
{
    Create(pParent, nId, pos, size, nStyle);
}

bool COwnerDrawnControl::Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size,
                                long nStyle)
{
    // wxAutoBufferedPaintDC in OnPaint requires this style, which also keeps the toolkit from
    // erasing the background first.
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
    UpdateAccessible();
    Refresh();
}

void COwnerDrawnControl::DoSetToolTip(wxToolTip* pTip)
{
    wxControl::DoSetToolTip(pTip);
    UpdateAccessible();
}

void COwnerDrawnControl::SetReadName(const wxString& strName)
{
    // With "Paired flop: Rainbow" already read, "Rainbow" changes nothing, while "Monotone"
    // replaces the whole name, qualification included.
    const wxString strRead = GetAccessibleName(this);
    if (strRead != strName && !strRead.EndsWith(": " + strName))
        SetAccessibleName(this, strName);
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
    UpdateAccessible();
    Draw(dc, wxRect(GetClientSize()));
    if (m_bKeyboard && HasFocus())
        wxRendererNative::Get().DrawFocusRect(this, dc, wxRect(GetClientSize()), 0);
}

void COwnerDrawnControl::EnableClicks()
{
    Bind(wxEVT_LEFT_DOWN, &COwnerDrawnControl::OnClickDown, this);
    // The second of two quick presses arrives as a double click, not as a press; without this
    // binding it would be lost.
    Bind(wxEVT_LEFT_DCLICK, &COwnerDrawnControl::OnClickDown, this);
    Bind(wxEVT_LEFT_UP, &COwnerDrawnControl::OnClickUp, this);
}

void COwnerDrawnControl::EnableKeyboard()
{
    m_bKeyboard = true;
    Bind(wxEVT_KEY_DOWN, &COwnerDrawnControl::OnKeyDown, this);
    RepaintOnFocusChange(this);
}

void COwnerDrawnControl::OnKeyDown(wxKeyEvent& event)
{
    // Shift counts as a modifier here too, so combined keys go on to the default handling.
    if (event.HasAnyModifiers()) {
        event.Skip();
        return;
    }
    int nDx = 0, nDy = 0;
    switch (event.GetKeyCode()) {
    case WXK_SPACE:
        if (IsEnabled())
            OnClick();
        return;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        // Enter stays the dialog's: its default button (OK) acts.
        if (auto* pTop = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this))) {
            auto* pDefault = dynamic_cast<wxButton*>(pTop->GetDefaultItem());
            if (pDefault && pDefault->IsEnabled()) {
                wxCommandEvent click(wxEVT_BUTTON, pDefault->GetId());
                click.SetEventObject(pDefault);
                pDefault->ProcessWindowEvent(click);
                return;
            }
        }
        event.Skip();
        return;
    case WXK_LEFT:
        nDx = -1;
        break;
    case WXK_RIGHT:
        nDx = 1;
        break;
    case WXK_UP:
        nDy = -1;
        break;
    case WXK_DOWN:
        nDy = 1;
        break;
    default:
        event.Skip();
        return;
    }
    const auto isMember = [](wxWindow* pWindow) {
        auto* pControl = dynamic_cast<COwnerDrawnControl*>(pWindow);
        return pControl && pControl->m_bKeyboard;
    };
    // With no neighbour on that side the focus stays where it is and the key is still used up.
    if (wxWindow* pNext = FindGridNeighbour(this, nDx, nDy, isMember))
        pNext->SetFocus();
}

void COwnerDrawnControl::OnClickDown(wxMouseEvent&)
{
    m_bPressed = true;
    // A press can arrive while the capture is still held; each capture needs its own release, so
    // it is not taken twice.
    if (!HasCapture())
        CaptureMouse();
}

void COwnerDrawnControl::OnClickUp(wxMouseEvent& event)
{
    // The capture is given up before OnClick, so a window opened from there does not run with the
    // mouse held.
    if (HasCapture())
        ReleaseMouse();
    const bool bClick = m_bPressed && wxRect(GetClientSize()).Contains(event.GetPosition());
    m_bPressed = false;
    if (bClick && IsEnabled())
        OnClick();
}
