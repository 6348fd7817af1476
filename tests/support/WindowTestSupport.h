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
// of events (a clipboard wait): those others must wait for it.
inline void HandleWaitingEvents()
{
    wxEventLoopBase* pLoop = wxEventLoopBase::GetActive();
    if (!pLoop)
        wxTheApp->Yield(true);
    else if (!pLoop->IsYielding() || (pLoop->IsEventAllowedInsideYield(wxEVT_CATEGORY_USER_INPUT) &&
                                      pLoop->IsEventAllowedInsideYield(wxEVT_CATEGORY_UI)))
        pLoop->YieldFor(wxEVT_CATEGORY_ALL);
}

// Runs the event loop until the condition holds or nMaxMilliseconds have passed; returns the condition.
inline bool WaitFor(const std::function<bool()>& fnCondition, long nMaxMilliseconds = kEventLimit)
{
    wxStopWatch watch;
    while (!fnCondition()) {
        if (watch.Time() > nMaxMilliseconds)
            return false;
        HandleWaitingEvents();
        wxMilliSleep(5);
    }
    return true;
}

// Runs the event loop for about nMilliseconds.
inline void RunEventsFor(long nMilliseconds)
{
    wxStopWatch watch;
    while (watch.Time() < nMilliseconds) {
        HandleWaitingEvents();
        wxMilliSleep(5);
    }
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
// kQuietMilliseconds. A timer that ticks faster than that ends the wait after kBusyLimit, with a note on the
// test's output.
inline void HandlePendingEvents()
{
    constexpr long kQuietMilliseconds = 30;
    constexpr long kBusyLimit = 2000;
    wxStopWatch total;
    wxStopWatch quiet;
    for (;;) {
        if (total.Time() > kBusyLimit) {
            std::fprintf(stderr, "HandlePendingEvents: events kept coming for %ld ms\n", kBusyLimit);
            return;
        }
        SyncWithDisplay();
        if (wxTheApp->Pending() || wxTheApp->HasPendingEvents()) {
            HandleWaitingEvents();
            quiet.Start();
            continue;
        }
        wxTheApp->ProcessIdle();
        if (quiet.Time() >= kQuietMilliseconds)
            return;
        wxMilliSleep(2);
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
