#pragma once

#include <type_traits> // wx/weakref.h uses it without including it
#include <wx/weakref.h>

class wxWindow;

// While the object lives, the top-level window takes no input from the user: no click, key, wheel turn
// or dropped file reaches it or any of its controls (its menu bar and tool bar included), while it looks
// as before and its close box still asks it to close. Unlike disabling the window, this leaves the
// toolkit's styles alone: disabling a main window restyles and redraws every one of its controls as
// greyed, which holds the user-interface thread up for a third of a second each time. A modal dialog lets
// go of the toolkit's grab meanwhile, as a disabled one does, so that the program's other windows (the
// progress window above it) take their clicks. Blocks of one window nest. Where the toolkit offers no way to
// hold the input back, the window is disabled instead. User-interface thread only.
class CWindowInputBlock
{
  public:
    // pWindow: a top-level window, or null (nothing is blocked).
    explicit CWindowInputBlock(wxWindow* pWindow);
    ~CWindowInputBlock();
    CWindowInputBlock(const CWindowInputBlock&) = delete;
    CWindowInputBlock& operator=(const CWindowInputBlock&) = delete;

  private:
    wxWeakRef<wxWindow> m_pWindow;
    bool m_bDisabled = false; // the fallback: the window was disabled
};

// True while a CWindowInputBlock holds the input of the window's top-level window back.
bool IsWindowInputBlocked(const wxWindow* pWindow);
