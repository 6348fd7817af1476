/*
 * Paints a group's colour and number as a small framed button and reports clicks to the owner.
 * Colours and the current group are read from the shared range at the moment of drawing, so a
 * changed range shows after a repaint. Draw paints the focus ring first, then frame, corner
 * points, fill and number, with the Get functions deciding what is shown. Left clicks and Space
 * arrive through the base class's OnClick, right clicks through a handler of its own.
 */
#include "controls/OwnerdrawedColorSelectionButton.h"

#include "common/ui/Drawing.h"
#include "common/ui/FontContainer.h"
#include "core/range/RangeWithGroups.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WxText.h"
#include "platform/ui/WindowOwners.h"

#include <wx/dc.h>

COwnerdrawedColorSelectionButton::COwnerdrawedColorSelectionButton(wxWindow* pParent,
                                                                   const CControlDrawing& drawing,
                                                                   wxWindowID nId, const wxPoint& pos,
                                                                   const wxSize& size)
    : COwnerDrawnControl(drawing)
{
    // A keyboard stop: Tab reaches it, Space clicks it, the focus ring follows the focus.
    EnableKeyboard();
    // wxWANTS_CHARS lets the arrow keys and Enter reach the base's OnKeyDown instead of being
    // taken by dialog navigation.
    Create(pParent, nId, pos, size, wxWANTS_CHARS);
    EnableClicks();
    Bind(wxEVT_RIGHT_DOWN, &COwnerdrawedColorSelectionButton::OnRightDown, this);
}

bool COwnerdrawedColorSelectionButton::IsCurrent() const
{
    return m_pGroupedRange && m_pGroupedRange->m_nCurrentGroup == m_nGroup;
}

COLORREF COwnerdrawedColorSelectionButton::GetFillColor() const
{
    if (!IsEnabled() || !m_pGroupedRange)
        return kDisabledFill;
    return m_pGroupedRange->GetGroupColor(m_nGroup);
}

wxString COwnerdrawedColorSelectionButton::GetNumberText() const
{
    if (!m_bShowNumber)
        return wxString();
    return m_nGroup == 0 ? wxString("*") : wxString::Format("%d", m_nGroup);
}

COLORREF COwnerdrawedColorSelectionButton::GetNumberColor() const
{
    // Tested before the enabled state: the current group's number and the "*" stay black even on a
    // disabled button.
    if (IsCurrent() || m_nGroup == 0)
        return 0x000000;
    if (!IsEnabled())
        return kDisabledText;
    return IsDarkColor(GetFillColor()) ? 0xFFFFFF : 0x000000;
}

bool COwnerdrawedColorSelectionButton::IsNumberBold() const
{
    return IsCurrent();
}

void COwnerdrawedColorSelectionButton::Draw(wxDC& dc, const wxRect& rect)
{
    // r and b lie one past the last pixel. In a 22 x 22 button at 0 the frame takes pixels 1 and
    // 20, the focus ring 2 to 3 and 18 to 19, and the fill 4 to 17.
    const int l = rect.GetLeft(), t = rect.GetTop(), r = rect.GetRight() + 1, b = rect.GetBottom() + 1;
    // A two-pixel ring between frame and colour while focused.
    if (HasFocus()) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(ToWxColour(kFocusRing)));
        // The whole area inside the frame is painted; the fill drawn later leaves only the ring
        // visible.
        dc.DrawRectangle(l + 2, t + 2, r - l - 4, b - t - 4);
    }
    // The frame lies on the rectangle shrunk by one pixel, its corners rounded by three shades.
    const int fl = l + 1, ft = t + 1, fr = r - 1, fb = b - 1;
    // Lines and points as filled rectangles: crisp on every kind of DC.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToWxColour(kFrame)));
    // The edges stop two pixels short of the frame's ends: at 22 pixels the top runs from 3 to 18
    // and leaves 2 and 19 to the corner shades.
    dc.DrawRectangle(fl + 2, ft, fr - fl - 4, 1);
    dc.DrawRectangle(fr - 1, ft + 2, 1, fb - ft - 4);
    dc.DrawRectangle(fl + 2, fb - 1, fr - fl - 4, 1);
    dc.DrawRectangle(fl, ft + 2, 1, fb - ft - 4);
    const auto plot = [&dc](COLORREF cr, std::initializer_list<wxPoint> aPoints) {
        dc.SetBrush(wxBrush(ToWxColour(cr)));
        for (const wxPoint& point : aPoints)
            dc.DrawRectangle(point.x, point.y, 1, 1);
    };
    // Plotted after the ring because these points lie on its outermost pixels.
    plot(kCornerInner, {{fl + 1, ft + 1}, {fr - 2, ft + 1}, {fr - 2, fb - 2}, {fl + 1, fb - 2}});
    plot(kCornerOuter, {{fl + 1, ft},
                        {fl, ft + 1},
                        {fr - 2, ft},
                        {fr - 1, ft + 1},
                        {fr - 1, fb - 2},
                        {fr - 2, fb - 1},
                        {fl + 1, fb - 1},
                        {fl, fb - 2}});
    plot(kCornerLight, {{fl + 1, ft + 2},
                        {fl + 2, ft + 1},
                        {fr - 2, ft + 2},
                        {fr - 3, ft + 1},
                        {fr - 3, fb - 2},
                        {fr - 2, fb - 3},
                        {fl + 1, fb - 3},
                        {fl + 2, fb - 2}});
    // The colour: the rectangle shrunk by four pixels.
    const wxRect rcFill(l + 4, t + 4, r - l - 8, b - t - 8);
    FillGlossyRect(dc, rcFill.GetLeft(), rcFill.GetTop(), rcFill.GetRight() + 1, rcFill.GetBottom() + 1,
                   GetFillColor());
    const wxString strNumber = GetNumberText();
    if (strNumber.empty())
        return;
    dc.SetFont(*Drawing().Fonts().GetFont("MS Sans Serif", -11, IsNumberBold()));
    dc.SetTextForeground(ToWxColour(GetNumberColor()));
    wxRect rcText = rcFill;
    rcText.width -= 1;
    if (m_nGroup == 0)
        rcText.y += 3; // "*" sits high in its cell
    dc.DrawLabel(strNumber, rcText, wxALIGN_CENTER);
}

void COwnerdrawedColorSelectionButton::OnClick()
{
    wxCommandEvent event(wxEVT_BUTTON, GetId());
    event.SetEventObject(this);
    ProcessWindowEvent(event);
}

void COwnerdrawedColorSelectionButton::UpdateAccessible()
{
    SetAccessibleRole(this, "push button");
    wxString strName = GetToolTipText();
    if (strName.empty() && m_pGroupedRange)
        strName = ToWx(m_pGroupedRange->GetGroupName(m_nGroup));
    if (strName.empty())
        strName = m_nGroup == 0 ? wxString("Entire range") : wxString::Format("Group %d", m_nGroup);
    // SetReadName keeps a name that already ends in this one after a colon, so the call at each
    // paint does not strip the qualification.
    SetReadName(strName);
}

// Sent on the press itself, with no wait for a release as with the left button.
void COwnerdrawedColorSelectionButton::OnRightDown(wxMouseEvent&)
{
    SendMessageToOwnerChain(this, WM_COLOR_BUTTON_RCLICK, static_cast<std::uintptr_t>(GetId()), 0);
}
