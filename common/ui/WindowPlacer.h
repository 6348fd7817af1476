#pragma once

#include <wx/gdicmn.h>

#include <functional>
#include <string>

class CIniProfile;
class wxWindow;

// The placement rule of every remembering window (common/WindowPlacement.h) applied to real windows and
// monitors. Both do nothing for a null window or profile. One measure both ways: Left and Top are the
// window's outer top-left corner (with the window manager's frame), Width and Height its client size, the
// one size the toolkit knows before the window manager has framed a window of a new start. The outer size
// of a window not shown yet counts the frame the window manager says it will put around it.

// Puts the window where its section of the profile says: maximised on the nearest monitor, centred on its
// parent, or moved (and with bSize sized) into rcVirtualScreen, the union of the monitors' work areas; then
// fitted into the work area (FitWindowIntoWorkArea).
void ApplyWindowPlacement(wxWindow* pWnd, const CIniProfile* pProfile, const std::string& strSection,
                          bool bSize, const wxRect& rcVirtualScreen);

// Keeps a shown-to-be window inside the work area of the monitor nearest to its centre (FitRectIntoArea):
// a window taller or wider than the area shrinks, not below its minimum size, and moves inside; a minimum
// size larger than the area is lowered to the area's. A window not yet framed by the window manager is
// fitted once more when it is (its outer size is known only then). Does nothing for a null or maximised
// window.
void FitWindowIntoWorkArea(wxWindow* pWnd);

// Keeps the window's client size as it is now until the window manager has framed the window: the toolkit
// keeps the outer size of a window whose frame comes after its size was given, the client losing the
// frame's height, and the window is given this client size back once framed. A later call replaces the
// size. Does nothing for a null, framed, maximised or minimised window.
void KeepClientSizeUntilFramed(wxWindow* pWnd);

// Centres the window, by its frame, on its parent's frame and keeps it inside the work area. A window not
// shown yet is placed by the frame the window manager says it will get, asked before it is shown, so that it
// is shown where it stays; without that answer it is centred again once framed.
void CentreWindowOnParent(wxWindow* pWnd);

// True while the window waits for the window manager's frame to be fitted (and maybe centred) again.
bool IsAwaitingFrame(const wxWindow* pWnd);

// Calls fn from the event loop once the top-level window stands on the screen where it stays: shown, in the
// window manager's frame and fitted again (or once no frame has come within the wait for one); without a
// window manager once it is shown. A box shown then over the window stands over it. Not called when the
// window goes first.
void CallOnceFramed(wxWindow* pWnd, std::function<void()> fn);

// Moves the window's outer top-left corner to the point, its own place: a centring waiting for the window
// manager's frame (CentreWindowOnParent) is given up. Does nothing for a null window.
void MoveWindowTo(wxWindow* pWnd, const wxPoint& pt);

// The window's outer rectangle, with the window manager's frame: the measure MoveWindowTo moves by. An
// empty rectangle for a null window.
wxRect OuterWindowRect(wxWindow* pWnd);

// The window's outer size, with the window manager's frame; for a window not shown yet, with the frame the
// window manager says it will put around it (asked here), else the toolkit's idea of it.
wxSize OuterWindowSize(wxWindow* pWnd);

// The client size that the work area of the window's screen (GetWorkAreaOf) leaves the window inside the
// window manager's frame; an empty size without a screen.
wxSize GetWorkAreaClientSize(wxWindow* pWnd);

// Writes the window's placement into its section.
void StoreWindowPlacement(wxWindow* pWnd, CIniProfile* pProfile, const std::string& strSection, bool bSize);
