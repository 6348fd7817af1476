#pragma once

// A drag across the rank buttons of the flop-filter window, made through the X server.
#include "tests/support/WindowTestSupport.h"

#include <wx/uiaction.h>
#include <wx/window.h>

#include <functional>

// Presses the left button on the window nFirstId of the dialog, moves over the windows up to nLastId in
// turn, runs fnHeld while the button is still down and releases it.
inline void DragAcross(wxWindow& dialog, int nFirstId, int nLastId, const std::function<void()>& fnHeld = {})
{
    wxUIActionSimulator mouse;
    const auto moveTo = [&](int nId) {
        const wxRect rc = dialog.FindWindow(nId)->GetScreenRect();
        mouse.MouseMove(rc.GetLeft() + 5, rc.GetTop() + 8);
        HandlePendingEvents();
    };
    moveTo(nFirstId);
    mouse.MouseDown();
    HandlePendingEvents();
    for (int nId = nFirstId + 1; nId <= nLastId; ++nId)
        moveTo(nId);
    if (fnHeld)
        fnHeld();
    mouse.MouseUp();
    HandlePendingEvents();
}
