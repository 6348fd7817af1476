#pragma once

#include <wx/spinbutt.h>

// The spin button beside an equity field (CEditWithBackgroundSpin); it draws no border of its own, so
// the pair looks like one control.
class CSpinButtonCtrlBorder : public wxSpinButton
{
  public:
    CSpinButtonCtrlBorder(wxWindow* pParent, wxWindowID nId, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize)
        : wxSpinButton(pParent, nId, pos, size, wxSP_VERTICAL | wxSP_ARROW_KEYS | wxBORDER_NONE)
    {
    }
};
