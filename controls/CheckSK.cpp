/*
 * Draws and runs a check box with an optional number behind its caption and optional pictures for
 * its indicator. Setters and mouse handlers change a field and repaint at once, and Draw derives
 * the whole picture from those fields. A click toggles the state and queues a button command for
 * the parent. GetSizeForValue repeats Draw's layout arithmetic, so a change of spacing in one has
 * to be made in the other.
 */
#include "controls/CheckSK.h"

#include "controls/model/SmallControlRules.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/ResourceCatalogue.h"

#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/tooltip.h>

#include <algorithm>

namespace {

constexpr COLORREF s_crFace = 0xF5F5F5;
constexpr COLORREF s_crDisabledText = 0x808080;

// Pictures count only as a pair; with either one invalid the round indicator is drawn instead.
bool IsPair(const wxBitmap& bmp1, const wxBitmap& bmp2)
{
    return bmp1.IsOk() && bmp2.IsOk();
}

} // namespace

CCheckSK::CCheckSK(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId,
                   const wxString& strCaption, const wxPoint& pos, const wxSize& size, long nStyle)
    : COwnerDrawnControl(drawing), m_nStyle(nStyle)
{
    // A keyboard stop: Tab reaches it and Space checks it, as a check box.
    EnableKeyboard();
    // The caller's style bits are not passed to the window; they stay in m_nStyle, where Draw
    // reads them.
    Create(pParent, nId, pos, size, wxWANTS_CHARS);
    wxControl::SetLabel(strCaption);
    EnableClicks();
    Bind(wxEVT_MOTION, &CCheckSK::OnMouseMove, this);
    Bind(wxEVT_ENTER_WINDOW, &CCheckSK::OnMouseMove, this);
    Bind(wxEVT_LEAVE_WINDOW, &CCheckSK::OnMouseLeave, this);
    // Read before it is first painted: the window names its controls when it is shown.
    UpdateAccessible();
}

void CCheckSK::RepaintNow()
{
    // Refresh only marks the window as stale; Update paints it before returning, so a new state
    // shows even if the caller goes on working.
    Refresh();
    Update();
}

void CCheckSK::SetValue(double dValue)
{
    m_dValue = dValue;
    // No setter switches the number off again.
    m_bShowValue = true;
    RepaintNow();
}

void CCheckSK::SetPercentageBase(bool bAsPercentage, int nTotal)
{
    m_bAsPercentage = bAsPercentage;
    m_nTotal = nTotal;
    RepaintNow();
}

wxString CCheckSK::GetValueText() const
{
    if (!m_bShowValue)
        return wxString();
    return wxString::FromUTF8(GetCheckValueText(m_dValue, m_bAsPercentage, m_nTotal, GetLabel().length()));
}

// Example with a 15 pixel indicator, a caption 40 wide and a number 30 wide: 3 + 15 + 3 + 40 + 4 +
// 30 + 3 = 98 pixels. With a blank caption it is max(20, 21) + 30 + 3 = 54.
wxSize CCheckSK::GetSizeForValue(const wxString& strValue) const
{
    // As Draw lays it out: 3 pixels inside the edges, the indicator and 3 pixels, the caption, 4 pixels and
    // the number; a blank caption puts the number 20 pixels from the left edge.
    const bool bIcons = IsPair(m_bmpChecked, m_bmpUnchecked);
    const wxSize indicator = bIcons ? m_bmpChecked.GetSize() : wxSize(m_nIndicatorSize, m_nIndicatorSize);
    wxCoord nValueWidth = 0, nValueHeight = 0, nCaptionWidth = 0, nCaptionHeight = 0;
    GetTextExtent(strValue, &nValueWidth, &nValueHeight);
    const wxString strCaption = GetLabel();
    const wxFont fontBold = GetFont().Bold();
    // The dc needs a non-const window but is used for measuring only. The bold font is set on it
    // because Draw writes the caption in bold, which is wider than the control's own font.
    wxClientDC dc(const_cast<CCheckSK*>(this));
    dc.SetFont(fontBold);
    dc.GetMultiLineTextExtent(strCaption, &nCaptionWidth, &nCaptionHeight);
    int nWidth;
    if (strCaption.Strip(wxString::leading).empty())
        nWidth = std::max(20, 3 + indicator.x + 3) + nValueWidth + 3;
    else
        nWidth = 3 + indicator.x + 3 + nCaptionWidth + (strValue.empty() ? 0 : 4 + nValueWidth) + 3;
    // Text gets 6 pixels extra for the 3 pixel margins above and below; the indicator gets none,
    // as pictures are drawn from the very top edge.
    const int nHeight = std::max({indicator.y, nValueHeight + 6, nCaptionHeight + 6});
    return wxSize(nWidth, nHeight);
}

void CCheckSK::SetIcons(const wxBitmap& bmpChecked, const wxBitmap& bmpUnchecked)
{
    // One invalid bitmap clears both, so a control never shows a picture in one state and the
    // drawn indicator in the other.
    const bool bPair = IsPair(bmpChecked, bmpUnchecked);
    m_bmpChecked = bPair ? bmpChecked : wxNullBitmap;
    m_bmpUnchecked = bPair ? bmpUnchecked : wxNullBitmap;
    RepaintNow();
}

void CCheckSK::SetHoverIcons(const wxBitmap& bmpChecked, const wxBitmap& bmpUnchecked)
{
    const bool bPair = IsPair(bmpChecked, bmpUnchecked);
    m_bmpHoverChecked = bPair ? bmpChecked : wxNullBitmap;
    m_bmpHoverUnchecked = bPair ? bmpUnchecked : wxNullBitmap;
    RepaintNow();
}

void CCheckSK::SetIcons(int nCheckedId, int nUncheckedId)
{
    SetIcons(LoadResourceIcon(nCheckedId), LoadResourceIcon(nUncheckedId));
}

void CCheckSK::SetHoverIcons(int nCheckedId, int nUncheckedId)
{
    SetHoverIcons(LoadResourceIcon(nCheckedId), LoadResourceIcon(nUncheckedId));
}

void CCheckSK::SetTooltipText(const wxString& strText)
{
    if (!strText.empty())
        SetToolTip(strText);
}

void CCheckSK::UpdateAccessible()
{
    SetAccessibleRole(this, "check box");
    // A blank caption (a box of a grid) reads as its tip.
    wxString strName = GetLabel().Strip(wxString::both);
    if (strName.empty() && GetToolTip())
        strName = GetToolTip()->GetTip();
    SetReadName(strName);
    wxString strState = m_bChecked ? "checked" : "not checked";
    if (!GetValueText().empty())
        strState += ", " + GetValueText();
    SetAccessibleDescription(this, strState);
}

void CCheckSK::SetCheck(int nState)
{
    // State 2 is not kept apart: GetCheck then returns 1. No command is sent from here, so the
    // parent can call this inside its own click handler without starting another round.
    m_bChecked = nState == 1 || nState == 2;
    RepaintNow();
}

void CCheckSK::OnClick()
{
    // The state changes first; the command arrives after this handler has returned.
    m_bChecked = !m_bChecked;
    RepaintNow();
    wxCommandEvent command(wxEVT_BUTTON, GetId());
    command.SetEventObject(this);
    // The event is copied into the parent's queue, so the local object may go out of scope.
    wxPostEvent(GetParent(), command);
}

void CCheckSK::OnMouseMove(wxMouseEvent& event)
{
    const bool bInside = wxRect(GetClientSize()).Contains(event.GetPosition());
    // A drag that began elsewhere does not light the control up as it passes over with the left
    // button down. If the control is already hovered the handler goes on, so dragging out still
    // ends the hover.
    if (event.LeftIsDown() && !m_bHover)
        return;
    if (!bInside) {
        if (m_bHover) {
            m_bHover = false;
            RepaintNow();
        }
        return;
    }
    if (!m_bHover) {
        m_bHover = true;
        RepaintNow();
    }
}

void CCheckSK::OnMouseLeave(wxMouseEvent&)
{
    if (!m_bHover)
        return;
    m_bHover = false;
    RepaintNow();
}

void CCheckSK::Draw(wxDC& dc, const wxRect& rectItem)
{
    const bool bDisabled = !IsEnabled();
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetPen(wxPen(ToWxColour(s_crFace)));
    dc.SetBrush(wxBrush(ToWxColour(s_crFace)));
    dc.DrawRectangle(rectItem);
    wxRect rect = rectItem;
    rect.Deflate(3);

    // Indicator square at the left end, or at the right end with left text.
    const bool bIcons = IsPair(m_bmpChecked, m_bmpUnchecked);
    const int nSize = bIcons ? m_bmpChecked.GetWidth() : m_nIndicatorSize;
    // Centred in the deflated rectangle, then 2 pixels lower: for an item 21 high at y 0 and a 15
    // pixel indicator, 3 + 0 + 2 = 5.
    const int nIndicatorTop = rect.y + (rect.height - nSize) / 2 + 2;
    int nIndicatorLeft;
    if (m_nStyle & CHECK_LEFT_TEXT) {
        // GetRight is the last pixel inside, hence the + 1. In an item 100 wide the deflated
        // rectangle ends at 96, so a 15 pixel indicator starts at 82 and the caption keeps 82 - 3
        // - 3 = 76 pixels.
        nIndicatorLeft = rect.GetRight() + 1 - nSize;
        rect.width = std::max(0, nIndicatorLeft - 3 - rect.x);
    } else {
        nIndicatorLeft = rect.x;
        const int nLeft = rect.x + nSize + 3;
        // The width is taken before x moves, because GetRight is computed from x and would shift
        // with it. The lower limit of 0 covers a control narrower than its indicator.
        rect.width = std::max(0, rect.GetRight() + 1 - nLeft);
        rect.x = nLeft;
    }

    if (bIcons) {
        const wxBitmap& bmp = m_bChecked ? m_bmpChecked : m_bmpUnchecked;
        // Pictures start at the item's top edge; nIndicatorTop applies to the drawn circle only.
        dc.DrawBitmap(bDisabled ? bmp.ConvertToDisabled() : bmp, nIndicatorLeft, rectItem.y, true);
        // The hover picture goes over the normal one, which stays visible through its transparent
        // parts.
        if (m_bHover && IsPair(m_bmpHoverChecked, m_bmpHoverUnchecked))
            dc.DrawBitmap(m_bChecked ? m_bmpHoverChecked : m_bmpHoverUnchecked, nIndicatorLeft, rectItem.y,
                          true);
    } else {
        // The disabled colour takes precedence over the checked and unchecked ones.
        const COLORREF crFill = bDisabled ? FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW))
                                : m_bChecked ? m_crChecked
                                             : m_crUnchecked;
        dc.SetBrush(wxBrush(ToWxColour(crFill)));
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawEllipse(nIndicatorLeft, nIndicatorTop, nSize, nSize);
        // The second, smaller ellipse keeps the fill but has a pen in the unchecked colour, giving
        // a ring inside the black outline.
        dc.SetPen(wxPen(ToWxColour(m_crUnchecked)));
        dc.DrawEllipse(nIndicatorLeft + 1, nIndicatorTop + 1, nSize - 2, nSize - 2);
    }

    // Caption in bold, vertically centred; a left-aligned caption stands one pixel higher. It starts
    // right of the indicator (reaching 18 pixels further left would write over the indicator).
    wxFont fontOwn = GetFont();
    wxFont fontBold = fontOwn.Bold();
    const wxString strCaption = GetLabel();
    dc.SetTextForeground(ToWxColour(
        bDisabled ? s_crDisabledText : FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT))));
    dc.SetFont(fontBold);
    // wxALIGN_LEFT is zero, so left alignment shows as neither of these bits being set.
    const long nAlign = m_nStyle & (wxALIGN_CENTRE_HORIZONTAL | wxALIGN_RIGHT);
    wxRect rcCaption = rect;
    if (nAlign != wxALIGN_CENTRE_HORIZONTAL && nAlign != wxALIGN_RIGHT)
        rcCaption.y -= 1;
    wxSize sizeCaption;
    if (!strCaption.empty()) {
        sizeCaption = dc.GetMultiLineTextExtent(strCaption);
        dc.DrawLabel(strCaption, rcCaption, int(nAlign) | wxALIGN_CENTRE_VERTICAL);
    }

    // The number after the caption, in the control's own font.
    if (m_bShowValue) {
        // The number follows the caption's real end, not its rectangle. Centred example: x 21,
        // width 76 and a caption of 40 give 21 + 116 / 2 = 79.
        int nCaptionRight;
        if (nAlign == wxALIGN_RIGHT)
            nCaptionRight = rcCaption.GetRight() + 1;
        else if (nAlign == wxALIGN_CENTRE_HORIZONTAL)
            nCaptionRight = rcCaption.x + (rcCaption.width + sizeCaption.x) / 2;
        else
            nCaptionRight = rcCaption.x + sizeCaption.x;
        // A blank's width between caption and number keeps "A" and "5.00%" apart.
        wxRect rcValue(nCaptionRight + 4, rcCaption.y, 100, rcCaption.height);
        if (strCaption.Strip(wxString::leading).empty())
            rcValue = wxRect(20, rcCaption.y, 100, rcCaption.height + 1);
        dc.SetFont(fontOwn);
        dc.DrawLabel(GetValueText(), rcValue, wxALIGN_LEFT | wxALIGN_CENTRE_VERTICAL);
    }
}
