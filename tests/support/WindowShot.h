#pragma once

// Pictures of windows for looking at them: saved only when BRANTEL_SHOT_DIR names a folder.
#include "tests/support/WindowTestSupport.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <cstdlib>
#include <functional>

// Copies the part of the X screen the window covers into <BRANTEL_SHOT_DIR>/<name>.png (imagemagick's
// import reads the X server itself, so the picture is what a user sees).
inline void SaveWindowShot(wxWindow* pWindow, const char* pszName)
{
    const char* pszDir = std::getenv("BRANTEL_SHOT_DIR");
    if (!pszDir || !pWindow)
        return;
    HandlePendingEvents();
    const wxRect rect = pWindow->GetScreenRect();
    wxExecute(wxString::Format("import -window root -crop %dx%d+%d+%d %s/%s.png", rect.width, rect.height,
                               rect.x, rect.y, pszDir, pszName),
              wxEXEC_SYNC);
}

// The part of the X screen the window covers, as a user sees it (pixel probes of drawn controls).
inline wxImage GrabScreenArea(wxWindow* pWindow)
{
    const wxRect rect(pWindow->GetScreenPosition(), pWindow->GetSize());
    wxBitmap bitmap(rect.width, rect.height, 24);
    {
        wxMemoryDC dc(bitmap);
        wxScreenDC screen;
        dc.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    }
    return bitmap.ConvertToImage();
}

// Grabs the window's part of the screen until fnDrawn accepts the picture (the repaint has reached the
// screen) or the limit has passed; gives the last picture.
inline wxImage WaitForScreenArea(wxWindow* pWindow, const std::function<bool(const wxImage&)>& fnDrawn,
                                 long nMaxMilliseconds = kEventLimit)
{
    wxImage image;
    WaitFor(
        [&] {
            image = GrabScreenArea(pWindow);
            return image.IsOk() && fnDrawn(image);
        },
        nMaxMilliseconds);
    return image;
}
