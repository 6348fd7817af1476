#include "controls/RichEditCtrlWithBorder.h"

#include "common/ui/Colors.h"
#include "controls/model/EditFieldRules.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/ScrollBars.h"
#include "platform/ui/WindowOwners.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include <cstdint>

namespace {
// Fields lower than this (pixels) never show scroll bars.
constexpr int kMinScrollbarFieldHeight = 48;
} // namespace

CRichEditCtrlWithBorder::CRichEditCtrlWithBorder(wxWindow* pParent, wxWindowID nId, const wxString& strText,
                                                 const wxPoint& pos, const wxSize& size, long nStyle)
    : wxRichTextCtrl(pParent, nId, strText, pos, size, nStyle | wxBORDER_NONE)
{
    Bind(wxEVT_RIGHT_DOWN, &CRichEditCtrlWithBorder::OnRightDown, this);
    Bind(wxEVT_CONTEXT_MENU, &CRichEditCtrlWithBorder::OnContextMenu, this);
    // A field of a line or two has no room for GTK's scroll bar (shown there, the bar is allocated less
    // than its minimum); the wheel and the keys still scroll it.
    if (size.y > 0 && size.y < kMinScrollbarFieldHeight)
        ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_NEVER);
    else
        ShowScrollBarsBesidePage(this);
}

void CRichEditCtrlWithBorder::PaintBackground(wxDC& dc)
{
    wxRichTextCtrl::PaintBackground(dc);
    if (!m_bBorder)
        return;
    // The paint DC is scrolled: the frame goes on the visible client edge, in logical coordinates.
    const wxSize size = GetClientSize();
    const wxPoint origin(dc.DeviceToLogicalX(0), dc.DeviceToLogicalY(0));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(ToWxColour(EDIT_BORDER_ENABLED)));
    dc.DrawRectangle(origin.x, origin.y, size.x, size.y);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.DrawRectangle(origin.x + 1, origin.y + 1, size.x - 2, size.y - 2);
}

void CRichEditCtrlWithBorder::OnRightDown(wxMouseEvent& event)
{
    SendMessageToOwnerChain(this, WM_RICHEDIT_RCLICK, 0, reinterpret_cast<std::intptr_t>(this));
}

void CRichEditCtrlWithBorder::OnContextMenu(wxContextMenuEvent& event)
{
    // The owner shows the menu for this field on WM_RICHEDIT_RCLICK.
}
