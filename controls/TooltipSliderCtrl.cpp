/*
 * Refreshes the slider's tip from m_dValue on mouse enter and motion, since writing the field
 * alone changes no text.
 */
#include "controls/TooltipSliderCtrl.h"

#include "controls/model/SmallControlRules.h"

#include <wx/tooltip.h>

CTooltipSliderCtrl::CTooltipSliderCtrl(wxWindow* pParent, wxWindowID nId, int nValue, int nMin, int nMax,
                                       const wxPoint& pos, const wxSize& size, long nStyle)
    : wxSlider(pParent, nId, nValue, nMin, nMax, pos, size, nStyle)
{
    SetToolTip(GetTooltipText());
    Bind(wxEVT_ENTER_WINDOW, &CTooltipSliderCtrl::OnMouse, this);
    Bind(wxEVT_MOTION, &CTooltipSliderCtrl::OnMouse, this);
}

wxString CTooltipSliderCtrl::GetTooltipText() const
{
    return wxString::FromUTF8(GetSliderTooltipText(m_dValue));
}

void CTooltipSliderCtrl::OnMouse(wxMouseEvent& event)
{
    const wxString strText = GetTooltipText();
    // The tip is replaced only when its text differs, so plain motion leaves it alone.
    if (!GetToolTip() || GetToolTip()->GetTip() != strText)
        SetToolTip(strText);
    // Lets the slider's own mouse handling run too.
    event.Skip();
}
