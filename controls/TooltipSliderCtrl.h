#pragma once

#include <wx/slider.h>

// A slider whose tooltip shows a percentage that its owner keeps up to date in m_dValue ("12.5 %"). The
// text is taken when the mouse enters or moves over the slider, so the tip always shows the value of
// that moment.
class CTooltipSliderCtrl : public wxSlider
{
  public:
    CTooltipSliderCtrl(wxWindow* pParent, wxWindowID nId, int nValue, int nMin, int nMax,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long nStyle = wxSL_HORIZONTAL);

    // The tooltip's text for m_dValue.
    wxString GetTooltipText() const;

    double m_dValue = 0.0; // percent, written by the owner

  private:
    void OnMouse(wxMouseEvent& event);
};
