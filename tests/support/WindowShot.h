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

// The part of the X screen the window covers, as a user sees it (pixel probes of drawn controls), read from
// the X server at each call as imagemagick's import reads it: a copy through the toolkit's drawing surface of
// the screen may give a picture of the screen from some time before. Parts off the screen are black.
inline wxImage GrabScreenArea(wxWindow* pWindow)
{
    const wxRect rect(pWindow->GetScreenPosition(), pWindow->GetSize());
    using GetDisplay = void* (*)();
    using GetRoot = unsigned long (*)(void* pDisplay);
    using GetImage = void* (*)(void* pDisplay, unsigned long nDrawable, int x, int y, unsigned nWidth,
                               unsigned nHeight, unsigned long nPlanes, int nFormat);
    using GetPixel = unsigned long (*)(void* pImage, int x, int y);
    using DestroyImage = int (*)(void* pImage);
    using TrapPush = void (*)();
    using TrapPop = void (*)();
    static const auto s_pGetDisplay = FindToolkitCall<GetDisplay>("gdk_x11_get_default_xdisplay");
    static const auto s_pGetRoot = FindToolkitCall<GetRoot>("XDefaultRootWindow");
    static const auto s_pGetImage = FindToolkitCall<GetImage>("XGetImage");
    static const auto s_pGetPixel = FindToolkitCall<GetPixel>("XGetPixel");
    static const auto s_pDestroyImage = FindToolkitCall<DestroyImage>("XDestroyImage");
    static const auto s_pTrapPush = FindToolkitCall<TrapPush>("gdk_error_trap_push");
    static const auto s_pTrapPop = FindToolkitCall<TrapPop>("gdk_error_trap_pop_ignored");
    void* pDisplay = s_pGetDisplay ? s_pGetDisplay() : nullptr;
    if (!pDisplay || !s_pGetRoot || !s_pGetImage || !s_pGetPixel || !s_pDestroyImage || !s_pTrapPush ||
        !s_pTrapPop) {
        wxBitmap bitmap(rect.width, rect.height, 24);
        {
            wxMemoryDC dc(bitmap);
            wxScreenDC screen;
            dc.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
        }
        return bitmap.ConvertToImage();
    }
    wxImage image(rect.width, rect.height); // black
    const wxRect onScreen = rect.Intersect(wxRect(wxPoint(0, 0), wxGetDisplaySize()));
    if (onScreen.IsEmpty())
        return image;
    constexpr unsigned long kAllPlanes = ~0UL;
    constexpr int kZPixmap = 2;
    s_pTrapPush();
    void* pImage = s_pGetImage(pDisplay, s_pGetRoot(pDisplay), onScreen.x, onScreen.y,
                               unsigned(onScreen.width), unsigned(onScreen.height), kAllPlanes, kZPixmap);
    s_pTrapPop();
    if (!pImage)
        return wxImage();
    // The X server's 24-bit true colour: red, green and blue from the high byte down.
    for (int y = 0; y < onScreen.height; ++y)
        for (int x = 0; x < onScreen.width; ++x) {
            const unsigned long nPixel = s_pGetPixel(pImage, x, y);
            image.SetRGB(onScreen.x - rect.x + x, onScreen.y - rect.y + y, (nPixel >> 16) & 0xFF,
                         (nPixel >> 8) & 0xFF, nPixel & 0xFF);
        }
    s_pDestroyImage(pImage);
    return image;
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
