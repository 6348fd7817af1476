#pragma once

#include <wx/control.h>

class wxDC;

// Base of the owner-drawn controls: paints through a buffered DC, first with the parent's background
// colour (so parts a control leaves unpainted show the parent), then Draw. Draw paints the whole control
// into the rectangle it is given, so tests call it on a memory DC.
class COwnerDrawnControl : public wxControl
{
  public:
    COwnerDrawnControl() = default;
    COwnerDrawnControl(wxWindow* pParent, wxWindowID nId, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long nStyle = 0);
    bool Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long nStyle = 0);

    // Paints the control into rect (the client rectangle when painting the window).
    virtual void Draw(wxDC& dc, const wxRect& rect) = 0;

    // Labels set with SetLabel repaint the control.
    void SetLabel(const wxString& strLabel) override;

    bool AcceptsFocus() const override { return false; }

  protected:
    wxSize DoGetBestSize() const override;

    // Makes a press and release of the left button inside the enabled control call OnClick (the mouse
    // is captured while the button is held, so a release outside is no click).
    void EnableClicks();
    virtual void OnClick() {}

  private:
    void OnPaint(wxPaintEvent& event);
    void OnClickDown(wxMouseEvent& event);
    void OnClickUp(wxMouseEvent& event);

    bool m_bPressed = false;
};
