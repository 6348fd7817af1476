#pragma once

#include "controls/ControlDrawing.h"
#include "controls/OwnerDrawnControl.h"

#include <wx/control.h>

class CSmallSpinButton;
class wxDC;
class wxSpinEvent;

// One cell of the playability-profile editor's 13 x 13 grid: the hand class of the cell and its
// playability factor on a colour scale, with a small spin control (id 30000) at its right edge. The
// owner keeps the profile and sets m_dValue and m_bPercentage directly. Through the owner chain it sends
//   WM_PLAYABILITY_SPIN   after a spin step (wParam 1 for +1, 2 for +0.1, 3 for -1, 4 for -0.1; lParam
//                         the column in the low word and the row in the high word),
//   WM_PLAYABILITY_CLICK  after a left press (wParam column, lParam row),
//   WM_PLAYABILITY_RCLICK after a right press (the same).
// Up on the spin raises the value, down lowers it, by 1 in percentage mode and 0.1 in additive mode.
// The cells of a grid are one keyboard stop: Tab enters at the first and leaves from any, the arrow keys
// move over them, Space presses the focused cell, + and - step it as its spin does; a dotted frame shows
// the focus. A reader finds each as a table cell named by its hand class.
class COwnerdrawedPlayabilityButton : public wxControl, public CHandedDrawing
{
  public:
    static constexpr int SPIN_ID = 30000;
    static constexpr int SPIN_WIDTH = 17;

    COwnerdrawedPlayabilityButton(const CControlDrawing& drawing, int nColumn, int nRow);
    bool Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size);

    // Paints the cell's face (the rectangle less the spin's 17 pixels at the right).
    void Draw(wxDC& dc, const wxRect& rect);
    wxString GetHandName() const;
    CSmallSpinButton* GetSpin() const { return m_pSpin; }

    double m_dValue = 0.0;
    bool m_bPercentage = false;

    wxVisualAttributes GetDefaultAttributes() const override { return GetOwnerDrawnDefaultAttributes(*this); }

  private:
    void Step(int nDelta);
    void OnSpinUp(wxSpinEvent& event);
    void OnSpinDown(wxSpinEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    int m_nColumn;
    int m_nRow;
    CSmallSpinButton* m_pSpin = nullptr;
};
