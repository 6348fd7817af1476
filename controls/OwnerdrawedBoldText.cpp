#include "controls/OwnerdrawedBoldText.h"

#include "controls/OwnerdrawedStatic.h"

#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/settings.h>

COwnerdrawedBoldText::COwnerdrawedBoldText(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId,
                                           const wxString& strText, const wxPoint& pos, const wxSize& size)
    : COwnerDrawnControl(drawing)
{
    Create(pParent, nId, strText, pos, size);
}

bool COwnerdrawedBoldText::Create(wxWindow* pParent, wxWindowID nId, const wxString& strText,
                                  const wxPoint& pos, const wxSize& size)
{
    m_crText = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    if (!COwnerDrawnControl::Create(pParent, nId, pos, size))
        return false;
    // A label without a font or colours of its own has the toolkit's defaults, the same for every label;
    // the window keeps them as its own. Asking the toolkit restyles the control, which costs more the more
    // controls share its parent: a window of a few hundred controls paid a large part of its making for it
    // at each measure and paint, so it is asked once.
    static wxVisualAttributes s_attrDefault;
    if (!s_attrDefault.font.IsOk())
        s_attrDefault = GetDefaultAttributes();
    if (!m_font.IsOk())
        m_font = s_attrDefault.font;
    if (!m_foregroundColour.IsOk())
        m_foregroundColour = s_attrDefault.colFg;
    if (!m_backgroundColour.IsOk())
        m_backgroundColour = s_attrDefault.colBg;
    SetLabel(strText);
    return true;
}

void COwnerdrawedBoldText::Draw(wxDC& dc, const wxRect& rect)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToWxColour(STATIC_BACKGROUND)));
    dc.DrawRectangle(rect);
    const wxString strText = GetLabel();
    if (strText.empty())
        return;
    const wxFont oldFont = dc.GetFont();
    dc.SetFont(GetBoldFont());
    dc.SetTextForeground(ToWxColour(IsEnabled() ? m_crText : BOLD_TEXT_DISABLED));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    wxRect textRect = rect;
    textRect.x += 1;
    textRect.width -= 1;
    int nAlign = wxALIGN_CENTER_VERTICAL | wxALIGN_LEFT;
    if (m_bCenter) {
        nAlign = wxALIGN_CENTER_VERTICAL | wxALIGN_CENTER_HORIZONTAL;
    } else if (m_bAlignRight) {
        nAlign = wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT;
        textRect.width -= 2;
    }
    dc.SetClippingRegion(rect);
    dc.DrawLabel(strText, textRect, nAlign);
    dc.DestroyClippingRegion();
    if (oldFont.IsOk())
        dc.SetFont(oldFont);
}

wxFont COwnerdrawedBoldText::GetBoldFont() const
{
    wxFont font = GetFont();
    font.SetWeight(wxFONTWEIGHT_BOLD);
    return font;
}

wxSize COwnerdrawedBoldText::DoGetBestSize() const
{
    wxClientDC dc(const_cast<COwnerdrawedBoldText*>(this));
    dc.SetFont(GetBoldFont());
    const wxSize size = dc.GetTextExtent(GetLabel().empty() ? wxString("X") : GetLabel());
    return wxSize(size.x + 4, size.y + 4);
}
