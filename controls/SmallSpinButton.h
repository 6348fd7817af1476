#pragma once

#include "controls/OwnerDrawnControl.h"

// A narrow up-down control drawn by ourselves (the toolkit's spin button needs more room than a matrix
// cell leaves it): an upper and a lower arrow half. A press on a half sends wxEVT_SPIN_UP or
// wxEVT_SPIN_DOWN (a wxSpinEvent with the control's id) to the control's own handlers.
class CSmallSpinButton : public COwnerDrawnControl
{
  public:
    CSmallSpinButton(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId, const wxPoint& pos,
                     const wxSize& size);

    void Draw(wxDC& dc, const wxRect& rect) override;

  private:
    void OnLeftDown(wxMouseEvent& event);

    int m_nPressed = 0; // 1 upper half, -1 lower half, while the button is held
};
