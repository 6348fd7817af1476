#include "common/ui/WindowPlacer.h"

#include "common/IniProfile.h"
#include "common/WindowPlacement.h"
#include "platform/ui/Screens.h"
#include "platform/ui/ToolkitCalls.h"

#include <wx/display.h>
#include <wx/settings.h>
#include <wx/app.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

// Types and constants only: the calls are found in the running process (FindToolkitCall).
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {
// How long the window manager is given to tell the frame of a window not shown yet, in milliseconds.
constexpr long long kFrameAnswerWaitMs = 1000;

PlacementRect ToPlacementRect(const wxRect& rc)
{
    return PlacementRect{rc.x, rc.y, rc.x + rc.width, rc.y + rc.height};
}

// Moves the window, keeping its size, to the top-left corner of the monitor and maximises it there.
void MaximizeOnMonitor(unsigned nDisplay, wxWindow* pWnd)
{
    if (nDisplay < wxDisplay::GetCount())
        pWnd->Move(wxDisplay(nDisplay).GetGeometry().GetTopLeft());
    if (auto* pTop = dynamic_cast<wxTopLevelWindow*>(pWnd))
        pTop->Maximize(true);
}

unsigned NearestDisplay(int nX, int nY)
{
    std::vector<PlacementRect> monitors;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
        monitors.push_back(ToPlacementRect(wxDisplay(i).GetGeometry()));
    const int nIndex = FindNearestRect(monitors, nX, nY);
    return nIndex < 0 ? 0u : static_cast<unsigned>(nIndex);
}

// The window as the toolkit has it on the screen: the frame the window manager put around it (the window's
// own rectangle while it has none), the origin and size of its own area, and whether it is withdrawn. Empty
// when the toolkit cannot tell.
struct ToolkitFrame
{
    wxRect rcFrame;
    wxPoint ptOrigin;
    wxSize size;
    bool bWithdrawn = false;
};

std::optional<ToolkitFrame> ReadToolkitFrame(wxWindow* pWnd)
{
    struct Rectangle
    {
        int x, y, width, height;
    };
    using GetWindow = void* (*)(void*);
    using GetFrameExtents = void (*)(void*, Rectangle*);
    using GetOrigin = int (*)(void*, int*, int*);
    using GetInt = int (*)(void*);
    constexpr int kWithdrawn = 1 << 0;
    static const auto s_pGetWindow = FindToolkitCall<GetWindow>("gtk_widget_get_window");
    static const auto s_pGetFrameExtents = FindToolkitCall<GetFrameExtents>("gdk_window_get_frame_extents");
    static const auto s_pGetOrigin = FindToolkitCall<GetOrigin>("gdk_window_get_origin");
    static const auto s_pGetState = FindToolkitCall<GetInt>("gdk_window_get_state");
    static const auto s_pGetWidth = FindToolkitCall<GetInt>("gdk_window_get_width");
    static const auto s_pGetHeight = FindToolkitCall<GetInt>("gdk_window_get_height");
    void* pGdkWindow = s_pGetWindow ? s_pGetWindow(pWnd->GetHandle()) : nullptr;
    if (!pGdkWindow || !s_pGetFrameExtents || !s_pGetOrigin || !s_pGetState || !s_pGetWidth || !s_pGetHeight)
        return std::nullopt;
    Rectangle frame{};
    s_pGetFrameExtents(pGdkWindow, &frame);
    ToolkitFrame result;
    result.rcFrame = wxRect(frame.x, frame.y, frame.width, frame.height);
    s_pGetOrigin(pGdkWindow, &result.ptOrigin.x, &result.ptOrigin.y);
    result.size = wxSize(s_pGetWidth(pGdkWindow), s_pGetHeight(pGdkWindow));
    result.bWithdrawn = (s_pGetState(pGdkWindow) & kWithdrawn) != 0;
    return result;
}

// True once the window manager holds the shown window in its frame, shown there, and the toolkit counts the
// frame in the window's outer size. The window manager tells the frame's size before it has put the window
// into it; the window is mapped only after that.
bool IsFramed(wxWindow* pWnd)
{
    const std::optional<ToolkitFrame> frame = ReadToolkitFrame(pWnd);
    if (!frame || frame->bWithdrawn)
        return false;
    const wxSize size = pWnd->GetSize();
    return (frame->rcFrame.y < frame->ptOrigin.y || frame->rcFrame.x < frame->ptOrigin.x) &&
           size.x >= frame->rcFrame.width && size.y >= frame->rcFrame.height &&
           IsViewableInWindowManagerFrame(pWnd);
}

// The widths of the four sides of the frame a window manager puts around a window.
struct FrameExtents
{
    int nLeft = 0, nRight = 0, nTop = 0, nBottom = 0;

    wxSize Size() const { return wxSize(nLeft + nRight, nTop + nBottom); }
};

// The frames the window manager said it will put around windows not shown yet (FrameToldBeforeShow).
// Without an answer, the window is not asked again.
std::map<wxWindow*, std::optional<FrameExtents>> s_framesTold;

// The X calls the frame request makes, found in the running process; all null when one is missing.
struct XCalls
{
    Display* (*pDefaultDisplay)() = nullptr;
    unsigned long (*pWindowId)(void*) = nullptr;
    Atom (*pInternAtom)(Display*, const char*, Bool) = nullptr;
    Status (*pSendEvent)(Display*, Window, Bool, long, XEvent*) = nullptr;
    int (*pFlush)(Display*) = nullptr;
    int (*pDeleteProperty)(Display*, Window, Atom) = nullptr;
    int (*pGetWindowProperty)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                              unsigned long*, unsigned char**) = nullptr;
    int (*pFree)(void*) = nullptr;

    static const XCalls& Get()
    {
        static const XCalls s_calls = [] {
            XCalls calls;
            FindToolkitCall(calls.pDefaultDisplay, "gdk_x11_get_default_xdisplay");
            FindToolkitCall(calls.pWindowId, "gdk_x11_window_get_xid");
            FindToolkitCall(calls.pInternAtom, "XInternAtom");
            FindToolkitCall(calls.pSendEvent, "XSendEvent");
            FindToolkitCall(calls.pFlush, "XFlush");
            FindToolkitCall(calls.pDeleteProperty, "XDeleteProperty");
            FindToolkitCall(calls.pGetWindowProperty, "XGetWindowProperty");
            FindToolkitCall(calls.pFree, "XFree");
            const bool bAll = calls.pDefaultDisplay && calls.pWindowId && calls.pInternAtom &&
                              calls.pSendEvent && calls.pFlush && calls.pDeleteProperty &&
                              calls.pGetWindowProperty && calls.pFree;
            return bAll ? calls : XCalls();
        }();
        return s_calls;
    }

    // The 32-bit items (at most four) of the window's property, read from the server without taking events
    // from the toolkit's queue; empty when the window has no such property.
    std::vector<long> ReadProperty(Display* pDisplay, Window nWindow, const char* pszProperty,
                                   Atom nType) const
    {
        Atom nActualType = 0;
        int nFormat = 0;
        unsigned long nItems = 0, nAfter = 0;
        unsigned char* pData = nullptr;
        std::vector<long> items;
        if (pGetWindowProperty(pDisplay, nWindow, pInternAtom(pDisplay, pszProperty, False), 0, 4, False,
                               nType, &nActualType, &nFormat, &nItems, &nAfter, &pData) == Success &&
            pData && nFormat == 32)
            items.assign(reinterpret_cast<const long*>(pData), reinterpret_cast<const long*>(pData) + nItems);
        if (pData)
            pFree(pData);
        return items;
    }
};

// Realizes the top-level window before it is shown, as the toolkit does before it asks for the frame
// itself: a window of the default allocation would be laid out at its natural size first, which the
// toolkit is kept from, and the window is given the size event its own first show would send.
void RealizeBeforeShow(wxWindow* pWnd)
{
    struct Allocation
    {
        int x, y, width, height;
    };
    using IsRealized = int (*)(void*);
    using AllocationCall = void (*)(void*, Allocation*);
    using Realize = void (*)(void*);
    static const auto s_pIsRealized = FindToolkitCall<IsRealized>("gtk_widget_get_realized");
    static const auto s_pGetAllocation = FindToolkitCall<AllocationCall>("gtk_widget_get_allocation");
    static const auto s_pSetAllocation = FindToolkitCall<AllocationCall>("gtk_widget_set_allocation");
    static const auto s_pRealize = FindToolkitCall<Realize>("gtk_widget_realize");
    void* pWidget = pWnd->GetHandle();
    if (!s_pIsRealized || !s_pGetAllocation || !s_pSetAllocation || !s_pRealize || s_pIsRealized(pWidget))
        return;
    Allocation alloc{};
    s_pGetAllocation(pWidget, &alloc);
    const bool bDefault = alloc.width == 1;
    if (bDefault) {
        alloc.width = 2;
        s_pSetAllocation(pWidget, &alloc);
    }
    s_pRealize(pWidget);
    if (bDefault) {
        alloc.width = 1;
        s_pSetAllocation(pWidget, &alloc);
    }
    pWnd->SendSizeEvent();
    pWnd->GTKSizeRevalidate();
}

// The size of the toolkit's window inside the frame (menu and tool bars too), as it will ask the window
// manager for it when shown.
wxSize ToolkitWindowSize(wxWindow* pWnd)
{
    using GetSize = void (*)(void*, int*, int*);
    static const auto s_pGetSize = FindToolkitCall<GetSize>("gtk_window_get_size");
    int nWidth = 0, nHeight = 0;
    if (!s_pGetSize || !pWnd->GetHandle())
        return pWnd->GetClientSize();
    s_pGetSize(pWnd->GetHandle(), &nWidth, &nHeight);
    return wxSize(nWidth, nHeight);
}

// Tells the window manager, which decides from them whether the frame gets a resize handle, that a window
// of a fixed size cannot be resized: the toolkit sets these hints itself only when it shows the window.
void HintFixedSize(wxWindow* pWnd, void* pGdkWindow)
{
    struct Geometry
    {
        int nMinWidth, nMinHeight, nMaxWidth, nMaxHeight, nBaseWidth, nBaseHeight, nWidthInc, nHeightInc;
        double dMinAspect, dMaxAspect;
        int nGravity;
    };
    using GetResizable = int (*)(void*);
    using SetGeometryHints = void (*)(void*, const Geometry*, int);
    static const auto s_pGetResizable = FindToolkitCall<GetResizable>("gtk_window_get_resizable");
    static const auto s_pSetHints = FindToolkitCall<SetGeometryHints>("gdk_window_set_geometry_hints");
    constexpr int kMinSizeHint = 1 << 1, kMaxSizeHint = 1 << 2;
    if (!s_pGetResizable || !s_pSetHints || s_pGetResizable(pWnd->GetHandle()))
        return;
    const wxSize size = ToolkitWindowSize(pWnd);
    const Geometry hints{size.x, size.y, size.x, size.y, 0, 0, 0, 0, 0.0, 0.0, 0};
    s_pSetHints(pGdkWindow, &hints, kMinSizeHint | kMaxSizeHint);
}

// The frame each window manager (known by the window it names as its own) last told for a window that can be
// resized and for one that cannot; for a manager that left the question unanswered, the frame it last put.
std::map<std::pair<long, bool>, FrameExtents> s_framesAnswered;

// The manager that left the question unanswered without ever answering it (its check window), 0 for none.
long s_nUnansweredManager = 0;

// The kind of frame the running window manager puts around the top-level window: the manager (its check
// window) and whether the window is resizable. None without a manager.
std::optional<std::pair<long, bool>> FrameKind(wxWindow* pWnd)
{
    using GetResizable = int (*)(void*);
    static const auto s_pGetResizable = FindToolkitCall<GetResizable>("gtk_window_get_resizable");
    const XCalls& x = XCalls::Get();
    Display* pDisplay = x.pDefaultDisplay ? x.pDefaultDisplay() : nullptr;
    if (!pDisplay || !pWnd->GetHandle())
        return std::nullopt;
    const std::vector<long> manager =
        x.ReadProperty(pDisplay, DefaultRootWindow(pDisplay), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (manager.empty())
        return std::nullopt;
    return std::make_pair(manager[0], !s_pGetResizable || s_pGetResizable(pWnd->GetHandle()));
}

// Notes the frame the window manager has put around the framed window as the frame of its kind, for a
// manager that left the question unanswered (too busy to answer in time).
void NoteFramePut(wxWindow* pWnd)
{
    const std::optional<std::pair<long, bool>> kind = FrameKind(pWnd);
    const std::optional<ToolkitFrame> frame = ReadToolkitFrame(pWnd);
    if (!kind || kind->first != s_nUnansweredManager || !frame)
        return;
    const wxRect& rc = frame->rcFrame;
    const wxPoint& pt = frame->ptOrigin;
    const FrameExtents extents{pt.x - rc.x, rc.x + rc.width - pt.x - frame->size.x, pt.y - rc.y,
                               rc.y + rc.height - pt.y - frame->size.y};
    if (extents.nLeft >= 0 && extents.nRight >= 0 && extents.nTop >= 0 && extents.nBottom >= 0 &&
        extents.Size() != wxSize(0, 0))
        s_framesAnswered[*kind] = extents;
}

// Asks the window manager which frame it will put around the top-level window, not shown yet, and waits a
// while for its answer. A manager that has answered before but is too busy to answer now is taken to put
// the frame it told last for a window of the same kind: the window is still shown where it stays. False
// without an answer.
bool AskFrameExtents(wxWindow* pWnd, FrameExtents& extents)
{
    using GetScreen = void* (*)();
    using InternAtom = void* (*)(const char*, int);
    using SupportsHint = int (*)(void*, void*);
    using GetWindow = void* (*)(void*);
    static const auto s_pGetScreen = FindToolkitCall<GetScreen>("gdk_screen_get_default");
    static const auto s_pInternAtom = FindToolkitCall<InternAtom>("gdk_atom_intern");
    static const auto s_pSupportsHint = FindToolkitCall<SupportsHint>("gdk_x11_screen_supports_net_wm_hint");
    static const auto s_pGetWindow = FindToolkitCall<GetWindow>("gtk_widget_get_window");
    const XCalls& x = XCalls::Get();
    void* pScreen = s_pGetScreen ? s_pGetScreen() : nullptr;
    Display* pDisplay = x.pDefaultDisplay ? x.pDefaultDisplay() : nullptr;
    if (!pScreen || !pDisplay || !s_pInternAtom || !s_pSupportsHint || !s_pGetWindow || !pWnd->GetHandle() ||
        !s_pSupportsHint(pScreen, s_pInternAtom("_NET_REQUEST_FRAME_EXTENTS", 0)))
        return false;
    const std::optional<std::pair<long, bool>> kind = FrameKind(pWnd);
    if (!kind)
        return false;
    // A window manager that left the question unanswered without ever answering it is not asked again: the
    // frame it has put around a window of the same kind since is taken.
    const bool bUnanswered = kind->first == s_nUnansweredManager;
    if (bUnanswered && s_framesAnswered.count(*kind) == 0)
        return false;
    RealizeBeforeShow(pWnd);
    void* pGdkWindow = s_pGetWindow(pWnd->GetHandle());
    if (!pGdkWindow)
        return false;
    HintFixedSize(pWnd, pGdkWindow);
    if (bUnanswered) {
        extents = s_framesAnswered[*kind];
        return true;
    }
    const Window nWindow = x.pWindowId(pGdkWindow);
    x.pDeleteProperty(pDisplay, nWindow, x.pInternAtom(pDisplay, "_NET_FRAME_EXTENTS", False));
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = nWindow;
    request.xclient.message_type = x.pInternAtom(pDisplay, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    x.pSendEvent(pDisplay, DefaultRootWindow(pDisplay), False,
                 SubstructureNotifyMask | SubstructureRedirectMask, &request);
    x.pFlush(pDisplay);
    // The answer is a property of the window, set in a few milliseconds. It is taken away once read: the
    // toolkit would otherwise take it for the frame of a window already framed.
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(kFrameAnswerWaitMs)) {
        const std::vector<long> sides = x.ReadProperty(pDisplay, nWindow, "_NET_FRAME_EXTENTS", XA_CARDINAL);
        if (sides.size() == 4) {
            x.pDeleteProperty(pDisplay, nWindow, x.pInternAtom(pDisplay, "_NET_FRAME_EXTENTS", False));
            x.pFlush(pDisplay);
            extents = FrameExtents{int(sides[0]), int(sides[1]), int(sides[2]), int(sides[3])};
            s_framesAnswered[*kind] = extents;
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (const auto it = s_framesAnswered.find(*kind); it != s_framesAnswered.end()) {
        extents = it->second;
        return true;
    }
    const bool bAnsweredBefore =
        std::any_of(s_framesAnswered.begin(), s_framesAnswered.end(),
                    [&](const auto& entry) { return entry.first.first == kind->first; });
    if (!bAnsweredBefore)
        s_nUnansweredManager = kind->first;
    return false;
}

// The frame the window manager said it will put around the top-level window, asked (with bAsk) once, when
// the window is placed before it is first shown; null when it has not said.
const FrameExtents* FrameToldBeforeShow(wxWindow* pWnd, bool bAsk = false)
{
    if (const auto it = s_framesTold.find(pWnd); it != s_framesTold.end())
        return it->second ? &*it->second : nullptr;
    if (!bAsk || !pWnd->IsTopLevel() || pWnd->IsShown() || pWnd->IsBeingDeleted() || !pWnd->GetHandle())
        return nullptr;
    FrameExtents extents;
    std::optional<FrameExtents> told;
    if (AskFrameExtents(pWnd, extents))
        told = extents;
    pWnd->Bind(wxEVT_DESTROY, [pWnd](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() == pWnd)
            s_framesTold.erase(pWnd);
    });
    const auto& entry = *s_framesTold.insert_or_assign(pWnd, told).first;
    return entry.second ? &*entry.second : nullptr;
}

// The window's outer rectangle as the window manager placed it (its frame); when the window has no frame
// yet, its own with the frame the window manager said it will get, else the toolkit's idea of it.
wxRect OuterRect(wxWindow* pWnd)
{
    if (pWnd->IsShownOnScreen() && IsFramed(pWnd))
        if (const std::optional<ToolkitFrame> frame = ReadToolkitFrame(pWnd))
            return frame->rcFrame;
    if (const FrameExtents* pFrame = FrameToldBeforeShow(pWnd))
        return wxRect(pWnd->GetPosition(), ToolkitWindowSize(pWnd) + pFrame->Size());
    return wxRect(pWnd->GetPosition(), pWnd->GetSize());
}

// Moves the window's outer top-left corner to the point. The toolkit skips a move to the place it believes
// the window already has, which a window not yet shown may not have (the window manager then places it
// where it likes): the request goes to the toolkit's window itself as well.
void MoveOuterCorner(wxWindow* pWnd, const wxPoint& pt)
{
    pWnd->Move(pt);
    using MoveWindow = void (*)(void*, int, int);
    static const auto s_pMove = FindToolkitCall<MoveWindow>("gtk_window_move");
    if (s_pMove && pWnd->IsTopLevel() && pWnd->GetHandle())
        s_pMove(pWnd->GetHandle(), pt.x, pt.y);
}

// The work area of the monitor nearest to the window's centre.
wxRect NearestWorkArea(const wxRect& rcWindow)
{
    std::vector<PlacementRect> areas;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
        areas.push_back(ToPlacementRect(wxDisplay(i).GetClientArea()));
    const wxPoint centre = rcWindow.GetPosition() + rcWindow.GetSize() / 2;
    const PlacementRect& rc = areas[size_t(std::max(0, FindNearestRect(areas, centre.x, centre.y)))];
    return wxRect(rc.left, rc.top, rc.Width(), rc.Height());
}

// Where the window's frame stands centred on its parent's frame (on the work area without a shown parent):
// the frame's top-left corner.
wxPoint CentredPlace(wxWindow* pWnd)
{
    const wxRect rcWindow = OuterRect(pWnd);
    const int nDisplay = wxDisplay::GetFromWindow(pWnd);
    const wxRect rcArea = wxDisplay(nDisplay == wxNOT_FOUND ? 0u : unsigned(nDisplay)).GetClientArea();
    wxRect rcOn = rcArea;
    if (wxWindow* pParent = pWnd->GetParent() ? wxGetTopLevelParent(pWnd->GetParent()) : nullptr;
        pParent && pParent->IsShownOnScreen() && OuterRect(pParent).Intersects(rcArea))
        rcOn = OuterRect(pParent);
    const wxPoint pt(rcOn.x + (rcOn.width - rcWindow.width) / 2,
                     rcOn.y + (rcOn.height - rcWindow.height) / 2);
    return pt;
}

// How long a shown window is watched for the window manager's frame, in milliseconds: a window manager
// that is running frames the window sooner or later (later on a busy machine); without one no frame comes.
constexpr long long kFrameWaitMs = 3000;
constexpr long long kFrameWaitUnderManagerMs = 20000;

// True when a window manager runs on the window's screen.
bool HasWindowManager()
{
    using GetDefaultScreen = void* (*)();
    using GetManagerName = const char* (*)(void*);
    static const auto s_pGetScreen = FindToolkitCall<GetDefaultScreen>("gdk_screen_get_default");
    static const auto s_pGetName = FindToolkitCall<GetManagerName>("gdk_x11_screen_get_window_manager_name");
    void* pScreen = s_pGetScreen ? s_pGetScreen() : nullptr;
    if (!pScreen || !s_pGetName)
        return false;
    const char* pszName = s_pGetName(pScreen);
    return pszName && std::string(pszName) != "unknown";
}

// The windows waiting for their frame (FitAgainOnceFramed), and those of them to be centred then.
std::set<wxWindow*> s_waitingForFrame;
std::set<wxWindow*> s_centreOnceFramed;

// The client size each window not yet framed was last given (KeepClientSizeUntilFramed).
std::map<wxWindow*, wxSize> s_clientSizesUntilFramed;

// Gives the window the client size it was given before its frame came: the toolkit keeps the outer size of
// a window whose frame comes after its size, and its client loses the frame's height.
void RestoreClientSizeKeptUntilFramed(wxWindow* pWnd)
{
    const auto it = s_clientSizesUntilFramed.find(pWnd);
    if (it == s_clientSizesUntilFramed.end())
        return;
    const wxSize size = it->second;
    s_clientSizesUntilFramed.erase(it);
    if (pWnd->GetClientSize() != size)
        pWnd->SetClientSize(size);
}

// The window manager's frame comes around a window only once it is shown, and a new start of the program
// does not know its size before: the window is fitted into the work area again once it is framed.
void FitAgainOnceFramed(wxWindow* pWnd, bool bCentre = false)
{
    if (bCentre)
        s_centreOnceFramed.insert(pWnd);
    if (!s_waitingForFrame.insert(pWnd).second)
        return;
    // When the window was first seen shown without its frame (milliseconds of the steady clock, 0 before);
    // -1 once done. The handlers stay bound, idle, once done: one unbound inside itself would be freed
    // while it runs.
    auto pState = std::make_shared<long long>(0);
    pWnd->Bind(wxEVT_DESTROY, [pWnd, pState](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() == pWnd && *pState >= 0) {
            *pState = -1;
            s_waitingForFrame.erase(pWnd);
            s_centreOnceFramed.erase(pWnd);
        }
    });
    pWnd->Bind(wxEVT_IDLE, [pWnd, pState](wxIdleEvent& event) {
        event.Skip();
        if (*pState < 0 || !pWnd->IsShownOnScreen())
            return;
        // Without a window manager no frame ever comes; a window is not watched for ever. The wait is
        // timed, not counted in idle events: a busy program sees many of them before the frame comes.
        const long long nNow = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count();
        if (*pState == 0)
            *pState = nNow;
        const bool bFramed = IsFramed(pWnd);
        if (!bFramed && (nNow - *pState < kFrameWaitMs ||
                         (nNow - *pState < kFrameWaitUnderManagerMs && HasWindowManager())))
            return;
        *pState = -1;
        s_waitingForFrame.erase(pWnd);
        const bool bCentre = s_centreOnceFramed.erase(pWnd) > 0;
        if (bFramed) {
            NoteFramePut(pWnd);
            RestoreClientSizeKeptUntilFramed(pWnd);
        } else
            s_clientSizesUntilFramed.erase(pWnd);
        if (bFramed && bCentre) {
            const wxPoint ptBefore = OuterRect(pWnd).GetPosition();
            const wxPoint ptCentred = CentredPlace(pWnd);
            if (ptCentred != ptBefore)
                MoveOuterCorner(pWnd, ptCentred);
        }
        if (bFramed)
            FitWindowIntoWorkArea(pWnd);
    });
}

} // namespace

void ApplyWindowPlacement(wxWindow* pWnd, const CIniProfile* pProfile, const std::string& strSection,
                          bool bSize, const wxRect& rcVirtualScreen)
{
    if (!pWnd || !pProfile)
        return;
    FrameToldBeforeShow(pWnd, true);
    const WindowPlacementKeys keys = ReadWindowPlacementKeys(*pProfile, strSection, bSize);
    const wxRect rcWindow = OuterRect(pWnd);
    const int nFrameHeight = std::max(0, wxSystemSettings::GetMetric(wxSYS_FRAMESIZE_Y, pWnd));
    const PlacementDecision decision = DecideWindowPlacement(keys, bSize, ToPlacementRect(rcVirtualScreen),
                                                             rcWindow.width, rcWindow.height, nFrameHeight);
    switch (decision.action) {
    case PlacementDecision::Maximize:
        MaximizeOnMonitor(NearestDisplay(decision.nX, decision.nY), pWnd);
        break;
    case PlacementDecision::Center:
        CentreWindowOnParent(pWnd);
        return;
    case PlacementDecision::Move:
        // The size is the client size, as stored: the toolkit knows it before the window manager frames the
        // window, the outer size it knows only after.
        if (decision.bSize) {
            pWnd->SetClientSize(decision.nWidth, decision.nHeight);
            KeepClientSizeUntilFramed(pWnd);
        }
        MoveOuterCorner(pWnd, wxPoint(decision.nX, decision.nY));
        // A window not shown yet comes to the top when it is shown; raising it would show it now, before
        // its owner has finished building it.
        if (pWnd->IsShown())
            pWnd->Raise();
        break;
    }
    FitWindowIntoWorkArea(pWnd);
}

void CentreWindowOnParent(wxWindow* pWnd)
{
    if (!pWnd)
        return;
    // A window not shown yet whose frame the window manager has told is centred by that frame at once, at the
    // size it is shown at: shrunk into the work area first.
    if (!pWnd->IsShown() && FrameToldBeforeShow(pWnd, true)) {
        FitWindowIntoWorkArea(pWnd);
        MoveOuterCorner(pWnd, CentredPlace(pWnd));
        FitWindowIntoWorkArea(pWnd);
        return;
    }
    pWnd->CentreOnParent();
    MoveOuterCorner(pWnd, pWnd->GetPosition());
    if (!pWnd->IsShownOnScreen() || !IsFramed(pWnd))
        FitAgainOnceFramed(pWnd, true);
    FitWindowIntoWorkArea(pWnd);
}

void FitWindowIntoWorkArea(wxWindow* pWnd)
{
    if (!pWnd || wxDisplay::GetCount() == 0)
        return;
    if (auto* pTop = dynamic_cast<wxTopLevelWindow*>(pWnd);
        pTop && (pTop->IsMaximized() || pTop->IsIconized()))
        return;
    FrameToldBeforeShow(pWnd, true);
    const wxRect rcWindow = OuterRect(pWnd);
    const wxRect rcArea = NearestWorkArea(rcWindow);
    // A minimum size larger than the work area would keep the window hanging over its edge. The toolkit's
    // sizes may leave out the frame (not known to it yet): the minimum is brought to the area with it.
    const wxSize szUncounted = rcWindow.GetSize() - pWnd->GetSize();
    wxSize minSize = pWnd->GetMinSize();
    const wxSize maxMinSize = rcArea.GetSize() - szUncounted;
    if (minSize.x > maxMinSize.x || minSize.y > maxMinSize.y) {
        minSize.x = std::min(minSize.x, maxMinSize.x);
        minSize.y = std::min(minSize.y, maxMinSize.y);
        pWnd->SetMinSize(minSize);
    }
    const PlacementRect rc =
        FitRectIntoArea(ToPlacementRect(rcWindow), minSize.x > 0 ? minSize.x + szUncounted.x : 0,
                        minSize.y > 0 ? minSize.y + szUncounted.y : 0, ToPlacementRect(rcArea));
    // Resized through its client area: the toolkit shows a window of a fixed size as large as its client
    // area asks to be, which only a new client size changes before the window is shown.
    if (rc.Width() != rcWindow.width || rc.Height() != rcWindow.height)
        pWnd->SetClientSize(pWnd->GetClientSize() +
                            wxSize(rc.Width() - rcWindow.width, rc.Height() - rcWindow.height));
    if (rc.left != rcWindow.x || rc.top != rcWindow.y || rc.Width() != rcWindow.width ||
        rc.Height() != rcWindow.height)
        MoveOuterCorner(pWnd, wxPoint(rc.left, rc.top));
    if (!pWnd->IsShownOnScreen() || !IsFramed(pWnd)) {
        if (!s_clientSizesUntilFramed.count(pWnd))
            KeepClientSizeUntilFramed(pWnd);
        FitAgainOnceFramed(pWnd);
    }
}

bool IsAwaitingFrame(const wxWindow* pWnd)
{
    auto* p = const_cast<wxWindow*>(pWnd);
    return s_waitingForFrame.count(p) > 0;
}

namespace {

// Looks every few milliseconds whether the window stands framed, and then calls its function once.
class COnceFramed : public wxTimer
{
  public:
    COnceFramed(wxWindow* pWnd, std::function<void()> fn) : m_pWnd(pWnd), m_fn(std::move(fn))
    {
        Start(kLookMs);
    }

    void Notify() override
    {
        if (!m_pWnd) {
            Finish();
            return;
        }
        if (!m_pWnd->IsShownOnScreen())
            return;
        const auto tNow = std::chrono::steady_clock::now();
        if (!m_tShown)
            m_tShown = tNow;
        const long long nWaited =
            std::chrono::duration_cast<std::chrono::milliseconds>(tNow - *m_tShown).count();
        // Without a window manager the window stands where it was put.
        const bool bFramed = IsFramed(m_pWnd.get()) && !IsAwaitingFrame(m_pWnd.get());
        if (!bFramed && nWaited < kFrameWaitUnderManagerMs && HasWindowManager())
            return;
        m_pWnd->CallAfter(m_fn);
        Finish();
    }

  private:
    static constexpr int kLookMs = 20;

    void Finish()
    {
        Stop();
        // Not from inside its own Notify.
        wxTheApp->CallAfter([this] { delete this; });
    }

    wxWeakRef<wxWindow> m_pWnd;
    std::function<void()> m_fn;
    std::optional<std::chrono::steady_clock::time_point> m_tShown;
};

} // namespace

void CallOnceFramed(wxWindow* pWnd, std::function<void()> fn)
{
    if (pWnd && fn)
        new COnceFramed(pWnd, std::move(fn));
}

wxSize OuterWindowSize(wxWindow* pWnd)
{
    if (!pWnd)
        return wxDefaultSize;
    FrameToldBeforeShow(pWnd, true);
    return OuterRect(pWnd).GetSize();
}

wxSize GetWorkAreaClientSize(wxWindow* pWnd)
{
    const wxRect rcArea = GetWorkAreaOf(pWnd);
    if (!pWnd || rcArea.IsEmpty())
        return wxSize();
    return rcArea.GetSize() - (OuterWindowSize(pWnd) - pWnd->GetClientSize());
}

wxRect OuterWindowRect(wxWindow* pWnd)
{
    return pWnd ? OuterRect(pWnd) : wxRect();
}

void MoveWindowTo(wxWindow* pWnd, const wxPoint& pt)
{
    if (!pWnd)
        return;
    s_centreOnceFramed.erase(pWnd);
    MoveOuterCorner(pWnd, pt);
}

void KeepClientSizeUntilFramed(wxWindow* pWnd)
{
    if (!pWnd || !pWnd->IsTopLevel())
        return;
    // A size given once the frame is there needs no keeping, and an older one kept must not come back.
    if (auto* pTop = dynamic_cast<wxTopLevelWindow*>(pWnd);
        (pWnd->IsShownOnScreen() && IsFramed(pWnd)) ||
        (pTop && (pTop->IsMaximized() || pTop->IsIconized()))) {
        s_clientSizesUntilFramed.erase(pWnd);
        return;
    }
    const auto [it, bNew] = s_clientSizesUntilFramed.insert_or_assign(pWnd, pWnd->GetClientSize());
    if (bNew)
        pWnd->Bind(wxEVT_DESTROY, [pWnd](wxWindowDestroyEvent& event) {
            event.Skip();
            if (event.GetEventObject() == pWnd)
                s_clientSizesUntilFramed.erase(pWnd);
        });
}

void StoreWindowPlacement(wxWindow* pWnd, CIniProfile* pProfile, const std::string& strSection, bool bSize)
{
    if (!pWnd || !pProfile)
        return;
    int nState = kPlacementNormal;
    if (auto* pTop = dynamic_cast<wxTopLevelWindow*>(pWnd)) {
        if (pTop->IsIconized())
            nState = kPlacementMinimized;
        else if (pTop->IsMaximized())
            nState = kPlacementMaximized;
    }
    // The frame's place and the client size: ApplyWindowPlacement takes them back the same way.
    WriteWindowPlacementKeys(*pProfile, strSection, bSize, nState,
                             ToPlacementRect(wxRect(OuterRect(pWnd).GetPosition(), pWnd->GetClientSize())));
}
