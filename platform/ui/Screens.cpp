/*
 * Works out usable screen areas from wxDisplay and asks the X server whether a window is really on
 * view. UniteRects does the geometry for GetVirtualScreenRect, while GetWorkAreaOf picks one
 * display for a window. IsViewableInWindowManagerFrame stands apart: it goes below wxWidgets to X
 * calls looked up at run time.
 */
#include "platform/ui/Screens.h"

#include "platform/ui/ToolkitCalls.h"

#include <wx/display.h>
#include <wx/window.h>

#include <vector>

// Types and constants only: the calls are found in the running process (FindToolkitCall).
#include <X11/Xlib.h>

wxRect UniteRects(const wxRect* pRects, int nCount)
{
    wxRect rcUnion;
    for (int i = 0; i < nCount; ++i) {
        // Empty rectangles are skipped so that they cannot stretch the union towards their
        // position. Areas 1920 x 1040 at (0, 0) and 1280 x 1024 at (1920, 0) give 3200 x 1040 at
        // (0, 0).
        if (pRects[i].IsEmpty())
            continue;
        rcUnion = rcUnion.IsEmpty() ? pRects[i] : rcUnion.Union(pRects[i]);
    }
    return rcUnion;
}

wxRect GetVirtualScreenRect()
{
    std::vector<wxRect> aAreas;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
        aAreas.push_back(wxDisplay(i).GetClientArea());
    wxRect rcVirtual = UniteRects(aAreas.data(), static_cast<int>(aAreas.size()));
    if (rcVirtual.IsEmpty() && wxDisplay::GetCount() > 0)
        rcVirtual = wxDisplay(0u).GetGeometry();
    return rcVirtual;
}

wxRect GetWorkAreaOf(const wxWindow* pWnd)
{
    // Without a display there is no index 0 to fall back on below, so the result is an empty
    // rectangle.
    if (wxDisplay::GetCount() == 0)
        return wxRect();
    // A hidden window is not asked for its display; its parent decides instead.
    int nDisplay = pWnd && pWnd->IsShown() ? wxDisplay::GetFromWindow(pWnd) : wxNOT_FOUND;
    if (nDisplay == wxNOT_FOUND && pWnd && pWnd->GetParent())
        nDisplay = wxDisplay::GetFromWindow(pWnd->GetParent());
    return wxDisplay(nDisplay == wxNOT_FOUND ? 0u : unsigned(nDisplay)).GetClientArea();
}

bool IsViewableInWindowManagerFrame(const wxWindow* pWnd)
{
    using GetWindow = void* (*)(void*);
    using DefaultDisplay = Display* (*)();
    using WindowId = unsigned long (*)(void*);
    using QueryTree = Status (*)(Display*, Window, Window*, Window*, Window**, unsigned*);
    using GetAttributes = Status (*)(Display*, Window, XWindowAttributes*);
    using Free = int (*)(void*);
    // The lookups are static, so each is done once, on the first call, and its result is kept even
    // when it is null.
    static const auto s_pGetWindow = FindToolkitCall<GetWindow>("gtk_widget_get_window");
    static const auto s_pDefaultDisplay = FindToolkitCall<DefaultDisplay>("gdk_x11_get_default_xdisplay");
    static const auto s_pWindowId = FindToolkitCall<WindowId>("gdk_x11_window_get_xid");
    static const auto s_pQueryTree = FindToolkitCall<QueryTree>("XQueryTree");
    static const auto s_pGetAttributes = FindToolkitCall<GetAttributes>("XGetWindowAttributes");
    static const auto s_pFree = FindToolkitCall<Free>("XFree");
    if (!pWnd || !s_pGetWindow || !s_pDefaultDisplay || !s_pWindowId || !s_pQueryTree || !s_pGetAttributes ||
        !s_pFree)
        return true;
    void* pGdkWindow = s_pGetWindow(pWnd->GetHandle());
    Display* pDisplay = s_pDefaultDisplay();
    if (!pGdkWindow || !pDisplay)
        return false;
    const Window nWindow = s_pWindowId(pGdkWindow);
    Window nRoot = 0, nParent = 0;
    Window* pChildren = nullptr;
    unsigned nChildren = 0;
    if (!s_pQueryTree(pDisplay, nWindow, &nRoot, &nParent, &pChildren, &nChildren))
        return false;
    // Only the parent is of interest, but XQueryTree allocates the list of children and leaves
    // freeing it to the caller.
    if (pChildren)
        s_pFree(pChildren);
    XWindowAttributes attributes{};
    // A window still directly under the root has not been taken into a frame. IsViewable also
    // requires every ancestor to be mapped, so an unmapped frame gives false.
    return nParent != nRoot && s_pGetAttributes(pDisplay, nWindow, &attributes) &&
           attributes.map_state == IsViewable;
}
