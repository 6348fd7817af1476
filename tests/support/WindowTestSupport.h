#pragma once

// Helpers of the window tests: waits on the event loop and clicks made as the user makes them.
#include "platform/ui/ToolkitCalls.h"
#include "tests/support/GuiTestGuards.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <poll.h>
#include <initializer_list>
#include <utility>
#include <vector>

// How long a test waits for an event of the window before it gives up: long enough for a loaded machine;
// a wait ends as soon as its event comes.
constexpr long kEventLimit = 20000;

// Handles the events that are waiting. Test code runs inside a handler too (a modal dialog's answer, a
// timer during a calculation whose progress pumps the events): wxYield does nothing there, as the program
// is already handling events, and a click made by the test would reach the program only after the test's
// handler returned. Events are handled here then as well, unless the program is handling only some kinds
// of events (a clipboard wait): those others must wait for it. False when nothing could be handled.
inline bool HandleWaitingEvents()
{
    wxEventLoopBase* pLoop = wxEventLoopBase::GetActive();
    if (!pLoop)
        return wxTheApp->Yield(true);
    if (!pLoop->IsYielding() || (pLoop->IsEventAllowedInsideYield(wxEVT_CATEGORY_USER_INPUT) &&
                                 pLoop->IsEventAllowedInsideYield(wxEVT_CATEGORY_UI)))
        return pLoop->YieldFor(wxEVT_CATEGORY_ALL);
    return false;
}

// True when an event of the toolkit or a queued call of the program waits to be handled. Asking the toolkit
// also drops wxWidgets' idle source, which is always ready and would end every wait at once.
inline bool EventsWaiting()
{
    return wxTheApp->Pending() || wxTheApp->HasPendingEvents();
}

// Sleeps until the toolkit has something to handle (input from the X server, a timer, a frame of its clock,
// a call queued by another thread) or nMaxMilliseconds have passed, without handling it: the handling is
// left to HandleWaitingEvents, which knows when it may handle events.
inline void WaitForToolkitEvents(long nMaxMilliseconds)
{
    if (EventsWaiting())
        return;
    using GetContext = void* (*)();
    using Acquire = int (*)(void* pContext);
    using Prepare = int (*)(void* pContext, int* pPriority);
    using Query = int (*)(void* pContext, int nPriority, int* pTimeout, pollfd* pFds, int nFds);
    using Check = int (*)(void* pContext, int nPriority, pollfd* pFds, int nFds);
    using Release = void (*)(void* pContext);
    static const auto s_pGetContext = FindToolkitCall<GetContext>("g_main_context_default");
    static const auto s_pAcquire = FindToolkitCall<Acquire>("g_main_context_acquire");
    static const auto s_pPrepare = FindToolkitCall<Prepare>("g_main_context_prepare");
    static const auto s_pQuery = FindToolkitCall<Query>("g_main_context_query");
    static const auto s_pCheck = FindToolkitCall<Check>("g_main_context_check");
    static const auto s_pRelease = FindToolkitCall<Release>("g_main_context_release");
    void* pContext = s_pGetContext ? s_pGetContext() : nullptr;
    if (!pContext || !s_pAcquire || !s_pPrepare || !s_pQuery || !s_pCheck || !s_pRelease ||
        !s_pAcquire(pContext)) {
        wxMilliSleep(5);
        return;
    }
    // The toolkit's own round (prepare, query, poll, check) without the dispatch: what is ready stays ready
    // for the next round that handles events. GLib's poll records have the layout of poll()'s.
    static std::vector<pollfd> s_aFds(16);
    int nPriority = 0;
    int nTimeout = -1;
    const bool bReady = s_pPrepare(pContext, &nPriority) != 0;
    int nFds = 0;
    while ((nFds = s_pQuery(pContext, nPriority, &nTimeout, s_aFds.data(), int(s_aFds.size()))) >
           int(s_aFds.size()))
        s_aFds.resize(size_t(nFds));
    const long nWait = bReady         ? 0
                       : nTimeout < 0 ? nMaxMilliseconds
                                      : std::min<long>(nTimeout, nMaxMilliseconds);
    poll(s_aFds.data(), nfds_t(nFds), int(std::max(0L, nWait)));
    s_pCheck(pContext, nPriority, s_aFds.data(), nFds);
    s_pRelease(pContext);
}

// Runs the event loop until the condition holds or nMaxMilliseconds have passed; returns the condition.
// Events are handled as they come, idle time once after each batch of them (and every kIdleRepeat while
// none come, for the program's timed idle work); in between the wait sleeps on the toolkit's sources and
// looks at the condition every kPoll (a condition another process changes sends no event).
inline bool RunEventsUntil(const std::function<bool()>& fnCondition, long nMaxMilliseconds)
{
    constexpr long kPoll = 10;
    constexpr long kIdleRepeat = 50;
    wxStopWatch watch;
    wxStopWatch idle;
    bool bIdleDue = true;
    while (!fnCondition()) {
        const long nLeft = nMaxMilliseconds - watch.Time();
        if (nLeft < 0)
            return false;
        if (bIdleDue || idle.Time() >= kIdleRepeat || EventsWaiting()) {
            if (!HandleWaitingEvents())
                wxMilliSleep(5);
            bIdleDue = false;
            idle.Start();
        } else {
            WaitForToolkitEvents(std::min(nLeft, kPoll));
        }
    }
    return true;
}

// Runs the event loop until the condition holds or nMaxMilliseconds have passed; returns the condition.
inline bool WaitFor(const std::function<bool()>& fnCondition, long nMaxMilliseconds = kEventLimit)
{
    return RunEventsUntil(fnCondition, nMaxMilliseconds);
}

// Runs the event loop for about nMilliseconds.
inline void RunEventsFor(long nMilliseconds)
{
    RunEventsUntil([] { return false; }, nMilliseconds);
}

// Waits until the X server has handled every request the program sent so far, so that the events it sends
// back for them (exposures, focus, configure, input the requests caused) are queued here.
inline void SyncWithDisplay()
{
    using GetDisplay = void* (*)();
    using Sync = void (*)(void* pDisplay);
    static const auto s_pGetDisplay = FindToolkitCall<GetDisplay>("gdk_display_get_default");
    static const auto s_pSync = FindToolkitCall<Sync>("gdk_display_sync");
    if (s_pGetDisplay && s_pSync)
        if (void* pDisplay = s_pGetDisplay())
            s_pSync(pDisplay);
}

// Handles events until the program is idle: the X server has answered what was sent, and neither an event, a
// queued call nor a frame of the toolkit's clock (layout and repaint, every 17 ms) came for
// kQuietMilliseconds. Idle time is handled once after each batch of events, and the display synced once
// after each; between batches the wait sleeps on the toolkit's sources. A timer that ticks faster than that
// ends the wait after kBusyLimit, with a note on the test's output.
inline void HandlePendingEvents()
{
    constexpr long kQuietMilliseconds = 30;
    constexpr long kBusyLimit = 2000;
    wxStopWatch total;
    wxStopWatch quiet;
    bool bSyncDue = true;
    bool bIdleDue = true;
    for (;;) {
        if (total.Time() > kBusyLimit) {
            std::fprintf(stderr, "HandlePendingEvents: events kept coming for %ld ms\n", kBusyLimit);
            return;
        }
        if (bSyncDue)
            SyncWithDisplay();
        bSyncDue = false;
        if (EventsWaiting()) {
            // The yield handles idle time after the events.
            if (!HandleWaitingEvents())
                wxMilliSleep(2);
            bSyncDue = true;
            bIdleDue = false;
            quiet.Start();
            continue;
        }
        if (bIdleDue) {
            wxTheApp->ProcessIdle();
            bSyncDue = true;
            bIdleDue = false;
            continue;
        }
        const long nLeft = kQuietMilliseconds - quiet.Time();
        if (nLeft <= 0)
            return;
        WaitForToolkitEvents(nLeft);
    }
}

// Counts the events of the given types (that fnMatch accepts) the program handles while it lives, so that a
// test waits for what it means (a click made through the display arriving, a repaint, a tip deciding)
// instead of sleeping on it.
class CEventWatch : public wxEventFilter
{
  public:
    CEventWatch(std::initializer_list<wxEventType> types, std::function<bool(wxEvent&)> fnMatch = {})
        : m_aTypes(types), m_fnMatch(std::move(fnMatch))
    {
        wxEvtHandler::AddFilter(this);
    }
    ~CEventWatch() override { wxEvtHandler::RemoveFilter(this); }
    CEventWatch(const CEventWatch&) = delete;
    CEventWatch& operator=(const CEventWatch&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (std::find(m_aTypes.begin(), m_aTypes.end(), event.GetEventType()) != m_aTypes.end() &&
            (!m_fnMatch || m_fnMatch(event)))
            ++m_nCount;
        return Event_Skip;
    }

    int GetCount() const { return m_nCount; }

    // Waits until such an event has been handled (with everything its handlers did); false after the limit.
    bool Wait(long nMaxMilliseconds = kEventLimit) const
    {
        return WaitFor([this] { return m_nCount > 0; }, nMaxMilliseconds);
    }

  private:
    std::vector<wxEventType> m_aTypes;
    std::function<bool(wxEvent&)> m_fnMatch;
    int m_nCount = 0;
};

// Clicks the button nId of the window as the user would.
inline void PressButton(wxWindow* pWindow, int nId)
{
    auto* pButton = dynamic_cast<wxButton*>(pWindow->FindWindow(nId));
    ASSERT_NE(pButton, nullptr) << "no button " << nId;
    wxCommandEvent click(wxEVT_BUTTON, nId);
    click.SetEventObject(pButton);
    pButton->GetEventHandler()->ProcessEvent(click);
}

// Shows the top-level window and raises it, waits until it stands on the screen and has painted (a paint
// event of it or of a window in it; one already on the screen needs none), then until the program is idle.
inline bool ShowAndWaitForPaint(wxWindow* pTop)
{
    const bool bWasShown = pTop->IsShownOnScreen();
    const CEventWatch painted({wxEVT_PAINT}, [pTop](wxEvent& event) {
        auto* pWindow = dynamic_cast<wxWindow*>(event.GetEventObject());
        return pWindow && wxGetTopLevelParent(pWindow) == pTop;
    });
    pTop->Show();
    pTop->Raise();
    const bool bShown = WaitFor(
        [&] { return pTop->IsShownOnScreen() && (bWasShown || painted.GetCount() > 0); }, kEventLimit);
    HandlePendingEvents();
    return bShown;
}
