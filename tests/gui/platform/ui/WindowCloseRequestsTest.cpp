#include "platform/ui/WindowCloseRequests.h"

#include "platform/ui/EventLoop.h"
#include "platform/ui/PopupMenus.h"
#include "platform/ui/ToolkitCalls.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>

#include <gtest/gtest.h>

namespace {

// GDK's close request (GDK_DELETE) for the window, put into its event queue as the window manager's close
// box puts it. GdkEventAny's head, declared here so that the toolkit's headers stay out of the test.
bool PutCloseRequest(wxWindow& window)
{
    struct EventAny
    {
        int nType;
        void* pWindow;
        signed char bSendEvent;
    };
    using GetWindow = void* (*)(void* pWidget);
    using NewEvent = EventAny* (*)(int nType);
    using EventCall = void (*)(EventAny * pEvent);
    using Ref = void* (*)(void* pObject);
    const auto pGetWindow = FindToolkitCall<GetWindow>("gtk_widget_get_window");
    const auto pNew = FindToolkitCall<NewEvent>("gdk_event_new");
    const auto pPut = FindToolkitCall<EventCall>("gdk_event_put");
    const auto pFree = FindToolkitCall<EventCall>("gdk_event_free");
    const auto pRef = FindToolkitCall<Ref>("g_object_ref");
    void* pGdkWindow = pGetWindow ? pGetWindow(window.GetHandle()) : nullptr;
    if (!pGdkWindow || !pNew || !pPut || !pFree || !pRef)
        return false;
    constexpr int kDelete = 0; // GDK_DELETE
    EventAny* pEvent = pNew(kDelete);
    pEvent->pWindow = pRef(pGdkWindow); // the event gives its window back when it is freed
    pEvent->bSendEvent = 1;
    pPut(pEvent);
    pFree(pEvent);
    return true;
}

// A shown window whose close requests always reach its close handler.
class WindowCloseRequestsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_frame.Show();
        ASSERT_TRUE(WaitFor([&] { return m_frame.IsShownOnScreen(); }));
        AcceptCloseRequestsAlways(&m_frame);
    }

    void TearDown() override { m_frame.Hide(); }

    wxFrame m_frame{nullptr, wxID_ANY, "owner"};
};

// While a modal dialog runs, the toolkit drops a close request for any other window. A request that comes
// right after a yield (after which wxWidgets puts the toolkit's own event function back) still reaches
// the window's close handler.
TEST_F(WindowCloseRequestsTest, ARequestRightAfterAYieldReachesTheWindow)
{
    wxDialog dialog(&m_frame, wxID_ANY, "modal");
    int nCloses = 0;
    m_frame.Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& event) {
        ++nCloses;
        event.Veto();
        dialog.EndModal(wxID_OK);
    });
    wxTimer limit;
    limit.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { dialog.EndModal(wxID_CANCEL); });
    // From a timer inside the dialog's loop, as from any event: the loop's next round handles the request
    // before any idle time.
    wxTimer act;
    act.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxTheApp->Yield(true);
        EXPECT_TRUE(PutCloseRequest(m_frame));
        limit.StartOnce(3000);
    });
    act.StartOnce(50);
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_EQ(nCloses, 1);
}

// A pop-up menu opened from inside a calculation's handling of events (a yield for every kind of event, no
// loop of its own) grabs the input: a close request for another window still reaches its close handler.
TEST_F(WindowCloseRequestsTest, ARequestWhileAMenuOfACalculationStandsReachesTheWindow)
{
    wxDialog dialog(&m_frame, wxID_ANY, "window of the calculation");
    wxMenu menu;
    menu.Append(wxID_ANY, "choice");
    int nCloses = 0;
    m_frame.Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& event) {
        ++nCloses;
        event.Veto();
        CancelPopupMenu(&menu);
    });
    wxTimer limit;
    limit.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { CancelPopupMenu(&menu); });
    // From inside the menu's loop.
    wxTimer request;
    request.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        EXPECT_TRUE(PutCloseRequest(m_frame));
        limit.StartOnce(kEventLimit);
    });
    bool bMenuReturned = false;
    wxTimer popup;
    popup.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        request.StartOnce(50);
        EXPECT_TRUE(dialog.PopupMenu(&menu));
        bMenuReturned = true;
    });
    // The calculation: it handles events until the menu opened from them has returned.
    wxTimer calculation;
    calculation.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        popup.StartOnce(10);
        wxStopWatch watch;
        while (!bMenuReturned && watch.Time() < 2 * kEventLimit)
            PumpMessages();
        dialog.EndModal(wxID_OK);
    });
    calculation.StartOnce(50);
    dialog.ShowModal();
    EXPECT_TRUE(bMenuReturned);
    EXPECT_EQ(nCloses, 1);
}

} // namespace
