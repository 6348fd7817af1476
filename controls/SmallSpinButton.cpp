/*
 * Draws an up-down control as two halves with an arrow each and turns a mouse press into a spin
 * event. A press stores which half is held in m_nPressed, repaints and then sends the event; the
 * release sets the field back to 0 and repaints. Draw reads that field to darken the held half.
 */
#include "controls/SmallSpinButton.h"

#include <wx/dc.h>
#include <wx/spinbutt.h>

CSmallSpinButton::CSmallSpinButton(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId,
                                   const wxPoint& pos, const wxSize& size)
    : COwnerDrawnControl(pParent, drawing, nId, pos, size)
{
    Bind(wxEVT_LEFT_DOWN, &CSmallSpinButton::OnLeftDown, this);
    // The second press of a quick pair arrives as a double click, not as another button down:
    // without this, fast clicking would lose steps.
    Bind(wxEVT_LEFT_DCLICK, &CSmallSpinButton::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) {
        m_nPressed = 0;
        Refresh();
    });
}

void CSmallSpinButton::OnLeftDown(wxMouseEvent& event)
{
    if (!IsEnabled())
        return;
    // The same halving as in Draw: at a height of 21, y 0 to 9 is up and 10 to 20 is down.
    const bool bUp = event.GetY() < GetClientSize().y / 2;
    m_nPressed = bUp ? 1 : -1;
    Refresh();
    wxSpinEvent spin(bUp ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN, GetId());
    spin.SetEventObject(this);
    // Handlers run before this returns, so the pressed half is stored beforehand.
    ProcessWindowEvent(spin);
}

void CSmallSpinButton::Draw(wxDC& dc, const wxRect& rect)
{
    const bool bEnabled = IsEnabled();
    const wxColour colourFace(0xE6, 0xE6, 0xE6), colourPressed(0xC8, 0xC8, 0xC8);
    const wxColour colourFrame(0x90, 0x90, 0x90);
    const wxColour colourArrow = bEnabled ? wxColour(0x30, 0x30, 0x30) : wxColour(0xA0, 0xA0, 0xA0);
    const int nHalf = rect.height / 2;
    for (int nPart = 0; nPart < 2; ++nPart) {
        // The lower half takes the odd pixel: a height of 21 gives 10 and 11.
        const wxRect rcHalf(rect.x, rect.y + nPart * nHalf, rect.width,
                            nPart == 0 ? nHalf : rect.height - nHalf);
        const bool bPressed = m_nPressed == (nPart == 0 ? 1 : -1);
        dc.SetPen(wxPen(colourFrame));
        dc.SetBrush(wxBrush(bPressed ? colourPressed : colourFace));
        dc.DrawRectangle(rcHalf);
        // A small triangle in the middle of the half, pointing up or down.
        const int cx = rcHalf.x + rcHalf.width / 2, cy = rcHalf.y + rcHalf.height / 2;
        // A quarter of the shorter side, at least 2: a half of 20 x 16 gives 4.
        const int s = std::max(2, std::min(rcHalf.width, rcHalf.height) / 4);
        const wxPoint aUp[] = {{cx - s, cy + s / 2}, {cx + s, cy + s / 2}, {cx, cy - s / 2 - 1}};
        const wxPoint aDown[] = {{cx - s, cy - s / 2}, {cx + s, cy - s / 2}, {cx, cy + s / 2 + 1}};
        dc.SetPen(wxPen(colourArrow));
        dc.SetBrush(wxBrush(colourArrow));
        dc.DrawPolygon(3, nPart == 0 ? aUp : aDown);
    }
}
