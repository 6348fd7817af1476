#include "common/ui/WindowPlacer.h"

#include "common/IniProfile.h"
#include "common/WindowPlacement.h"
#include "platform/ui/ToolkitCalls.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/settings.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {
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

// True once the window manager holds the shown window in its frame and the toolkit counts the frame in the
// window's outer size.
bool IsFramed(wxWindow* pWnd)
{
    struct Rectangle
    {
        int x, y, width, height;
    };
    using GetWindow = void* (*)(void*);
    using GetFrameExtents = void (*)(void*, Rectangle*);
    using GetOrigin = int (*)(void*, int*, int*);
    static const auto s_pGetWindow = FindToolkitCall<GetWindow>("gtk_widget_get_window");
    static const auto s_pGetFrameExtents = FindToolkitCall<GetFrameExtents>("gdk_window_get_frame_extents");
    static const auto s_pGetOrigin = FindToolkitCall<GetOrigin>("gdk_window_get_origin");
    void* pGdkWindow = s_pGetWindow ? s_pGetWindow(pWnd->GetHandle()) : nullptr;
    if (!pGdkWindow || !s_pGetFrameExtents || !s_pGetOrigin)
        return false;
    Rectangle frame{};
    s_pGetFrameExtents(pGdkWindow, &frame);
    int nX = 0, nY = 0;
    s_pGetOrigin(pGdkWindow, &nX, &nY);
    const wxSize size = pWnd->GetSize();
    return (frame.y < nY || frame.x < nX) && size.x >= frame.width && size.y >= frame.height;
}

// The window's outer rectangle as the window manager placed it (its frame), the toolkit's idea of it when
// the window has no frame yet.
wxRect OuterRect(wxWindow* pWnd)
{
    struct Rectangle
    {
        int x, y, width, height;
    };
    using GetWindow = void* (*)(void*);
    using GetFrameExtents = void (*)(void*, Rectangle*);
    static const auto s_pGetWindow = FindToolkitCall<GetWindow>("gtk_widget_get_window");
    static const auto s_pGetFrameExtents = FindToolkitCall<GetFrameExtents>("gdk_window_get_frame_extents");
    void* pGdkWindow = s_pGetWindow ? s_pGetWindow(pWnd->GetHandle()) : nullptr;
    if (pGdkWindow && s_pGetFrameExtents && pWnd->IsShownOnScreen() && IsFramed(pWnd)) {
        Rectangle frame{};
        s_pGetFrameExtents(pGdkWindow, &frame);
        return wxRect(frame.x, frame.y, frame.width, frame.height);
    }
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

// Centres the framed window, by its frame, on its parent's frame (on the work area without a shown parent);
// the frame's new top-left corner.
wxPoint CentreFramedWindow(wxWindow* pWnd)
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
    MoveOuterCorner(pWnd, pt);
    return pt;
}

// The re-centred windows watched by KeepCentredPlace.
std::set<wxWindow*> s_keepingPlace;

// A window manager still placing a window it has just framed may put it back where the window asked to
// stand before: for a short while the window is moved to its centred place again when that happens. The
// watch ends once the window stands still there, or moves anywhere else (the user's or its own move).
void KeepCentredPlace(wxWindow* pWnd, const wxPoint& ptBefore, const wxPoint& ptCentred)
{
    constexpr int kTickMs = 100;
    constexpr int kLastTick = 15;
    constexpr int kSteadyTicks = 2;
    if (ptBefore == ptCentred || !wxTheApp || !s_keepingPlace.insert(pWnd).second)
        return;
    auto* pTimer = new wxTimer;
    const wxWeakRef<wxWindow> pWatched(pWnd);
    auto pTicks = std::make_shared<std::pair<int, int>>(0, 0); // ticks in all, ticks standing still
    pTimer->Bind(wxEVT_TIMER, [pTimer, pWatched, pWnd, ptBefore, ptCentred, pTicks](wxTimerEvent&) {
        bool bDone = !pWatched || pWatched->IsBeingDeleted() || ++pTicks->first > kLastTick;
        if (!bDone) {
            const wxPoint pt = OuterRect(pWnd).GetPosition();
            if (pt == ptBefore) {
                MoveOuterCorner(pWnd, ptCentred);
                pTicks->second = 0;
            } else {
                bDone = pt != ptCentred || ++pTicks->second >= kSteadyTicks;
            }
        }
        if (bDone) {
            pTimer->Stop();
            s_keepingPlace.erase(pWnd);
            wxTheApp->CallAfter([pTimer] { delete pTimer; });
        }
    });
    pTimer->Start(kTickMs);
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
        if (bFramed)
            RestoreClientSizeKeptUntilFramed(pWnd);
        else
            s_clientSizesUntilFramed.erase(pWnd);
        if (bFramed && bCentre) {
            const wxPoint ptBefore = OuterRect(pWnd).GetPosition();
            KeepCentredPlace(pWnd, ptBefore, CentreFramedWindow(pWnd));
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
    const WindowPlacementKeys keys = ReadWindowPlacementKeys(*pProfile, strSection, bSize);
    const wxRect rcWindow(pWnd->GetPosition(), pWnd->GetSize());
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
    const wxRect rcWindow = OuterRect(pWnd);
    const wxRect rcArea = NearestWorkArea(rcWindow);
    // A minimum size larger than the work area would keep the window hanging over its edge.
    wxSize minSize = pWnd->GetMinSize();
    if (minSize.x > rcArea.width || minSize.y > rcArea.height) {
        minSize.x = std::min(minSize.x, rcArea.width);
        minSize.y = std::min(minSize.y, rcArea.height);
        pWnd->SetMinSize(minSize);
    }
    const PlacementRect rc = FitRectIntoArea(ToPlacementRect(rcWindow), std::max(0, minSize.x),
                                             std::max(0, minSize.y), ToPlacementRect(rcArea));
    if (rc.Width() != rcWindow.width || rc.Height() != rcWindow.height)
        pWnd->SetSize(pWnd->GetSize() + wxSize(rc.Width() - rcWindow.width, rc.Height() - rcWindow.height));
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
    return s_waitingForFrame.count(p) > 0 || s_keepingPlace.count(p) > 0;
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
