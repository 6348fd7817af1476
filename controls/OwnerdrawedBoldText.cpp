#include "controls/OwnerdrawedBoldText.h"

#include "controls/OwnerdrawedStatic.h"

#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/settings.h>

COwnerdrawedBoldText::COwnerdrawedBoldText(wxWindow* pParent, wxWindowID nId, const wxString& strText,
                                           const wxPoint& pos, const wxSize& size)
{
    Create(pParent, nId, strText, pos, size);
}

bool COwnerdrawedBoldText::Create(wxWindow* pParent, wxWindowID nId, const wxString& strText,
                                  const wxPoint& pos, const wxSize& size)
{
    m_crText = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    if (!COwnerDrawnControl::Create(pParent, nId, pos, size))
        return false;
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
    wxFont font = GetFont();
    font.SetWeight(wxFONTWEIGHT_BOLD);
    dc.SetFont(font);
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

wxSize COwnerdrawedBoldText::DoGetBestSize() const
{
    wxFont font = GetFont();
    font.SetWeight(wxFONTWEIGHT_BOLD);
    wxClientDC dc(const_cast<COwnerdrawedBoldText*>(this));
    dc.SetFont(font);
    const wxSize size = dc.GetTextExtent(GetLabel().empty() ? wxString("X") : GetLabel());
    return wxSize(size.x + 4, size.y + 4);
}
