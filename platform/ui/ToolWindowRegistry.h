#pragma once

#include <wx/window.h>
#include <wx/weakref.h>

#include <type_traits>

#include <functional>
#include <map>

class wxIconizeEvent;
class wxTopLevelWindow;

// The modeless tool windows a frame opens: at most one window per kind (a small integer the frame
// chooses). A window is a top-level window of its own; the registry only points at it. Asking for a kind
// that is open activates the open window; the windows are minimised and restored with the frame (and
// restoring one of them restores a minimised frame) and destroyed with it, in the order of their kinds. A
// window's closing message makes the frame forget it (Forget); a window destroyed in any other way is
// forgotten as well, so the registry never holds a window that is gone. User-interface thread only.
class CToolWindowRegistry
{
  public:
    // Follows the frame's minimising and restoring; a null frame follows nothing.
    explicit CToolWindowRegistry(wxTopLevelWindow* pFrame = nullptr);
    ~CToolWindowRegistry();
    CToolWindowRegistry(const CToolWindowRegistry&) = delete;
    CToolWindowRegistry& operator=(const CToolWindowRegistry&) = delete;

    // The open window of the kind, null when none is open.
    wxWindow* Get(int nKind) const;
    template <class T> T* Get(int nKind) const { return dynamic_cast<T*>(Get(nKind)); }

    // The open window of the kind, activated (and restored when minimised); otherwise the window that
    // fnCreate makes (null: nothing opens), registered and shown. Returns the window or null.
    wxWindow* Open(int nKind, const std::function<wxWindow*()>& fnCreate);
    // Registers a window made elsewhere as the kind's window (replacing the pointer to another one).
    void Add(int nKind, wxWindow* pWindow);
    // Forgets the kind's window (its closing message); the window is not touched.
    void Forget(int nKind);

    // Minimises every open window, or restores them (the frame's own minimising and restoring).
    void MinimiseAll();
    void RestoreAll();
    // True between MinimiseAll and RestoreAll.
    bool IsMinimised() const { return m_bMinimised; }
    // Destroys every open window in the order of the kinds and forgets them.
    void DestroyAll();
    int GetOpenCount() const;

  private:
    void OnFrameIconize(wxIconizeEvent& event);

    wxTopLevelWindow* m_pFrame = nullptr;
    std::map<int, wxWeakRef<wxWindow>> m_windows;
    bool m_bMinimised = false;
};
