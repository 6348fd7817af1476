#pragma once

#include "controls/ControlDrawing.h"

#include <wx/control.h>

class wxDC;

// The toolkit's default colours and font of an owner-drawn control, which its paint DC takes (see
// COwnerDrawnControl::GetDefaultAttributes).
const wxVisualAttributes& GetOwnerDrawnDefaultAttributes(const wxControl& control);

// Base of the owner-drawn controls: paints through a buffered DC, first with the parent's background
// colour (so parts a control leaves unpainted show the parent), then Draw. Draw paints the whole control
// into the rectangle it is given, so tests call it on a memory DC. Fonts come from the control's drawing
// (handed at construction).
class COwnerDrawnControl : public wxControl, public CHandedDrawing
{
  public:
    explicit COwnerDrawnControl(const CControlDrawing& drawing) : CHandedDrawing(drawing) {}
    COwnerDrawnControl(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long nStyle = 0);
    bool Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long nStyle = 0);

    // Paints the control into rect (the client rectangle when painting the window).
    virtual void Draw(wxDC& dc, const wxRect& rect) = 0;

    // Labels set with SetLabel repaint the control and change what a reader reads.
    void SetLabel(const wxString& strLabel) override;

    // Only keyboard stops take the focus (EnableKeyboard).
    bool AcceptsFocus() const override { return m_bKeyboard && wxControl::AcceptsFocus(); }

    // Looked up once for all owner-drawn controls rather than from the toolkit's style at each paint.
    wxVisualAttributes GetDefaultAttributes() const override { return GetOwnerDrawnDefaultAttributes(*this); }

  protected:
    wxSize DoGetBestSize() const override;
    // A tip set changes what a reader reads (a picture reads as its tip).
    void DoSetToolTip(wxToolTip* pTip) override;
    // Sets the name a reader reads, keeping the qualification the window's naming gave it to tell it from a
    // like-named control of its page ("Paired flop: Rainbow").
    void SetReadName(const wxString& strName);

    // Makes a press and release of the left button inside the enabled control call OnClick (the mouse
    // is captured while the button is held, so a release outside is no click).
    void EnableClicks();
    // Makes the control a keyboard stop: Tab reaches it, a dotted frame shows the focus, Space calls
    // OnClick, and the arrow keys move the focus to the nearest such control beside, above or below it (the
    // cells of a grid). Called before Create: the toolkit settles at creation whether a window takes the
    // focus.
    void EnableKeyboard();
    virtual void OnClick() {}

    // Called before each paint, so that what a screen reader reads (SetAccessibleName, role, state) follows
    // what the control shows; the owner changes the control and repaints it.
    virtual void UpdateAccessible() {}

  private:
    void OnPaint(wxPaintEvent& event);
    void OnClickDown(wxMouseEvent& event);
    void OnClickUp(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    bool m_bPressed = false;
    bool m_bKeyboard = false;
};
