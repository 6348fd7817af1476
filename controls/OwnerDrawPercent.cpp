/*
 * Shows a percentage as text with a small bar above it, the bar's width following the percentage
 * and its colour the level. A changed value repaints at once, while new brushes or settings show
 * only at the next paint.
 */
#include "controls/OwnerDrawPercent.h"

#include "common/AppSettings.h"
#include "common/ui/FontContainer.h"
#include "controls/model/SmallControlRules.h"

#include <wx/dc.h>

namespace {

constexpr COLORREF s_crNeutral = 0xC0C0C0;
constexpr COLORREF s_crDisabledFill = 0xF5F5F5;
constexpr COLORREF s_crDisabled = 0xA6A6A6;

} // namespace

COwnerDrawPercent::COwnerDrawPercent(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId,
                                     const wxPoint& pos, const wxSize& size)
    : COwnerDrawnControl(pParent, drawing, nId, pos, size)
{
}

void COwnerDrawPercent::SetValue(int nLevel, double dPercent)
{
    if (nLevel == m_nLevel && dPercent == m_dPercent)
        return;
    m_nLevel = nLevel;
    m_dPercent = dPercent;
    Refresh();
    // Refresh only marks the window for painting; Update makes the paint happen before SetValue
    // returns.
    Update();
}

wxString COwnerDrawPercent::GetText() const
{
    return wxString::FromUTF8(GetPercentLevelText(m_dPercent, m_pSettings->m_nDecimals));
}

void COwnerDrawPercent::Draw(wxDC& dc, const wxRect& rect)
{
    ++m_nPaintCount;
    const bool bEnabled = IsEnabled();
    if (m_nLevel >= 0) {
        const int nWidth = GetPercentLevelBarWidth(m_dPercent);
        // The disabled fill comes before the level colour. A level past the table takes the
        // neutral grey, such as level 3 with three colours; the cast is sound because the level is
        // not negative here.
        const COLORREF crFill = !bEnabled                                  ? s_crDisabledFill
                                : size_t(m_nLevel) < m_aBrushColors.size() ? m_aBrushColors[size_t(m_nLevel)]
                                                                           : s_crNeutral;
        // The extra pixel belongs to the outline: at 100 % the width of 24 gives a rectangle 25
        // pixels wide. Its height of 5 leaves three rows of fill.
        const wxRect rcBar(rect.x, rect.y + 1, nWidth + 1, 5);
        dc.SetBrush(wxBrush(ToWxColour(crFill)));
        dc.SetPen(wxPen(ToWxColour(bEnabled ? 0x000000 : s_crDisabled)));
        dc.DrawRectangle(rcBar);
    }
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetFont(*Drawing().Fonts().GetFont("Tahoma", 13, false));
    dc.SetTextForeground(ToWxColour(bEnabled ? 0x000000 : s_crDisabled));
    // Text alone is centred vertically; under a bar it starts 4 pixels lower, and the height
    // shrinks by 4 to keep the bottom edge.
    if (m_nLevel == -1)
        dc.DrawLabel(GetText(), rect, wxALIGN_LEFT | wxALIGN_CENTRE_VERTICAL);
    else
        dc.DrawLabel(GetText(), wxRect(rect.x, rect.y + 4, rect.width, rect.height - 4),
                     wxALIGN_LEFT | wxALIGN_TOP);
}
