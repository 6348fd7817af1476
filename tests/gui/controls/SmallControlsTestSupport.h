#pragma once
// Mouse helpers of the small-control tests: moves and clicks go through the X server.

#include "tests/support/WindowTestSupport.h"

#include <wx/app.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

// Moves the mouse to a client point of the window.
inline void MoveTo(wxWindow* pWindow, const wxPoint& ptClient)
{
    const wxPoint pt = pWindow->ClientToScreen(ptClient);
    wxUIActionSimulator().MouseMove(pt);
    HandlePendingEvents();
}

inline void ClickAt(wxWindow* pWindow, const wxPoint& ptClient, int nButton = wxMOUSE_BTN_LEFT)
{
    MoveTo(pWindow, ptClient);
    wxUIActionSimulator().MouseClick(nButton);
    HandlePendingEvents();
}

// Presses the left button at one client point, moves in steps to another and releases there.
inline void DragFromTo(wxWindow* pWindow, const wxPoint& ptFrom, const wxPoint& ptTo, int nSteps = 8)
{
    wxUIActionSimulator simulator;
    MoveTo(pWindow, ptFrom);
    simulator.MouseDown();
    HandlePendingEvents();
    for (int i = 1; i <= nSteps; ++i) {
        const wxPoint pt = ptFrom + (ptTo - ptFrom) * i / nSteps;
        simulator.MouseMove(pWindow->ClientToScreen(pt));
        HandlePendingEvents();
    }
    simulator.MouseUp();
    HandlePendingEvents();
}
