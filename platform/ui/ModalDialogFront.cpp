#include "platform/ui/ModalDialogFront.h"

#include "platform/ui/ToolkitCalls.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <vector>

namespace {

// The X protocol's values the stacking read uses (Xlib's own headers would bring their macros into the
// sources built together with this one).
constexpr unsigned long kAtomWindow = 33; // XA_WINDOW
constexpr int kSuccess = 0;

// The X window of a top-level window; 0 when it has none yet.
unsigned long XWindowOf(const wxWindow* pWindow)
{
    using GetWindow = void* (*)(void*);
    using WindowId = unsigned long (*)(void*);
    static const auto s_pGetWindow = FindToolkitCall<GetWindow>("gtk_widget_get_window");
    static const auto s_pWindowId = FindToolkitCall<WindowId>("gdk_x11_window_get_xid");
    if (!pWindow || !s_pGetWindow || !s_pWindowId || !pWindow->GetHandle())
        return 0;
    void* pGdkWindow = s_pGetWindow(pWindow->GetHandle());
    return pGdkWindow ? s_pWindowId(pGdkWindow) : 0;
}

// The window manager's stacking of its client windows, bottom first; empty without a window manager that
// keeps the list.
std::vector<unsigned long> ReadStackingOrder()
{
    using DefaultDisplay = void* (*)();
    using InternAtom = unsigned long (*)(void*, const char*, int);
    using RootWindow = unsigned long (*)(void*);
    using GetProperty = int (*)(void*, unsigned long, unsigned long, long, long, int, unsigned long,
                                unsigned long*, int*, unsigned long*, unsigned long*, unsigned char**);
    using Free = int (*)(void*);
    static const auto s_pDisplay = FindToolkitCall<DefaultDisplay>("gdk_x11_get_default_xdisplay");
    static const auto s_pInternAtom = FindToolkitCall<InternAtom>("XInternAtom");
    static const auto s_pRoot = FindToolkitCall<RootWindow>("XDefaultRootWindow");
    static const auto s_pGetProperty = FindToolkitCall<GetProperty>("XGetWindowProperty");
    static const auto s_pFree = FindToolkitCall<Free>("XFree");
    std::vector<unsigned long> aWindows;
    void* pDisplay =
        s_pDisplay && s_pInternAtom && s_pRoot && s_pGetProperty && s_pFree ? s_pDisplay() : nullptr;
    if (!pDisplay)
        return aWindows;
    const unsigned long nList = s_pInternAtom(pDisplay, "_NET_CLIENT_LIST_STACKING", 1);
    if (nList == 0)
        return aWindows;
    unsigned long nType = 0;
    int nFormat = 0;
    unsigned long nItems = 0, nAfter = 0;
    unsigned char* pData = nullptr;
    // At most 4096 windows: a desktop has far fewer.
    if (s_pGetProperty(pDisplay, s_pRoot(pDisplay), nList, 0, 4096, 0, kAtomWindow, &nType, &nFormat, &nItems,
                       &nAfter, &pData) == kSuccess &&
        pData && nType == kAtomWindow && nFormat == 32) {
        const auto* pIds = reinterpret_cast<const unsigned long*>(pData);
        aWindows.assign(pIds, pIds + nItems);
    }
    if (pData)
        s_pFree(pData);
    return aWindows;
}

bool IsCandidate(const wxWindow* pWindow, const wxWindow* pExcept)
{
    return pWindow != pExcept && pWindow->IsShown() && !pWindow->IsBeingDeleted();
}

// True when pWindow is pDialog or stands above it in the chain of parents (the dialog opened it).
bool BelongsToDialog(const wxWindow* pWindow, const wxDialog* pDialog)
{
    for (const wxWindow* p = pWindow; p; p = p->GetParent())
        if (p == pDialog)
            return true;
    return false;
}

// Makes the toolkit's window of pDialog transient for pOver's: the window manager keeps it above it.
void StandAbove(wxDialog* pDialog, wxWindow* pOver)
{
    using SetTransient = void (*)(void*, void*);
    static const auto s_pSetTransient = FindToolkitCall<SetTransient>("gtk_window_set_transient_for");
    if (s_pSetTransient && pDialog->GetHandle() && pOver && pOver->GetHandle())
        s_pSetTransient(pDialog->GetHandle(), pOver->GetHandle());
}

} // namespace

wxWindow* FindTopmostProgramWindow(const wxWindow* pExcept)
{
    const std::vector<unsigned long> aStacking = ReadStackingOrder();
    for (auto it = aStacking.rbegin(); it != aStacking.rend(); ++it)
        for (wxWindow* pWindow : wxTopLevelWindows)
            if (IsCandidate(pWindow, pExcept) && XWindowOf(pWindow) == *it)
                return pWindow;
    if (wxWindow* pActive = wxGetActiveWindow())
        if (wxWindow* pTop = wxGetTopLevelParent(pActive); pTop && IsCandidate(pTop, pExcept))
            return pTop;
    for (wxWindow* pWindow : wxTopLevelWindows)
        if (IsCandidate(pWindow, pExcept))
            return pWindow;
    return nullptr;
}

void OpenModalDialogInFront(wxDialog* pDialog)
{
    if (!pDialog)
        return;
    // The toolkit makes the dialog transient for its parent as it shows it: the window it stands above is
    // chosen once it is shown, from its modal loop.
    wxTheApp->CallAfter([pAlive = wxWeakRef<wxDialog>(pDialog)] {
        if (!pAlive || !pAlive->IsModal())
            return;
        // A window the dialog opened itself stands above it anyway.
        wxWindow* pTop = FindTopmostProgramWindow(pAlive);
        if (pTop && !BelongsToDialog(pTop, pAlive))
            BringModalDialogToFront(pAlive, pTop);
    });
}

void BringModalDialogToFront(wxDialog* pDialog, wxWindow* pActivated)
{
    if (!pDialog || !pActivated || !pDialog->IsShown() || BelongsToDialog(pActivated, pDialog))
        return;
    // The dialog stands above the highest window of the program: the activated one when the window manager
    // raised it, else the one above it (a window given the focus as it opens, before the manager stacks
    // it, need not be raised). Standing above a lower window only, the dialog would sink below the other.
    wxWindow* pOver = FindTopmostProgramWindow(pDialog);
    if (!pOver || BelongsToDialog(pOver, pDialog))
        pOver = pActivated;
    StandAbove(pDialog, pOver);
    pDialog->Raise();
}
