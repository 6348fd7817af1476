#include "controls/PPToolTip.h"

#include "controls/PPHtmlPanel.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/button.h>
#include <wx/popupwin.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

class PPToolTipTest : public CControlHost
{
  protected:
    void SetUp() override
    {
        CControlHost::SetUp();
        m_pButton = new wxButton(m_pPanel, 1337, "Flop", wxPoint(10, 10), wxSize(80, 30));
        m_pEdit = new wxPanel(m_pPanel, 1241, wxPoint(10, 60), wxSize(200, 40));
        ShowAndSettle();
        m_tooltip.Create(m_pPanel);
        m_tooltip.SetEffectBk(2, 5);
        m_tooltip.SetColorBk(0xFFFFFF, 0xFFFFFF, 0xEDE3E3);
    }
    void TearDown() override
    {
        m_tooltip.RemoveAllTools();
        CControlHost::TearDown();
    }

    // A mouse move as the window receives it.
    static void Move(wxWindow* pWindow, const wxPoint& pt)
    {
        wxMouseEvent event(wxEVT_MOTION);
        event.SetPosition(pt);
        event.SetEventObject(pWindow);
        pWindow->GetEventHandler()->ProcessEvent(event);
    }

    // Puts the mouse pointer on the point of the window through the X server (a tip shows only for the tool
    // the pointer stands on); done before the tools are added, the moves the test makes up are the only
    // ones the tooltip sees.
    static void PointAt(wxWindow* pWindow, const wxPoint& pt)
    {
        wxUIActionSimulator simulator;
        simulator.MouseMove(pWindow->ClientToScreen(pt));
        HandlePendingEvents();
    }

    wxButton* m_pButton = nullptr;
    wxPanel* m_pEdit = nullptr;
    CPPToolTip m_tooltip{BuiltInControlDrawing()};
};

TEST_F(PPToolTipTest, TipAppearsAfterItsDelayAndVanishesAfterItsDisplayTime)
{
    m_tooltip.SetInitialDelay(60);
    m_tooltip.SetDisplayTime(400);
    PointAt(m_pButton, wxPoint(5, 5));
    m_tooltip.AddTool(m_pButton, "<b>Random</b> flop");
    Move(m_pButton, wxPoint(5, 5));
    // Timed from the move: on a busy machine the tip can be seen shown well after it was.
    wxStopWatch sinceMove;
    EXPECT_FALSE(m_tooltip.IsTipShown()); // timers never fire inside the move
    ASSERT_TRUE(WaitFor([&] { return m_tooltip.IsTipShown(); }));
    EXPECT_EQ(m_tooltip.GetShownText(), "<b>Random</b> flop");
    // Below the pointer, and drawn: the text's ink on the gradient.
    const wxPoint ptTip = m_tooltip.GetTipWindow()->GetScreenPosition();
    EXPECT_EQ(ptTip.y, m_pButton->ClientToScreen(wxPoint(5, 5)).y + 20);
    const wxSize size = m_tooltip.GetTipPanel()->GetClientSize();
    CCanvas canvas(size.x, size.y);
    m_tooltip.GetTipPanel()->Draw(canvas.Dc(), wxRect(size));
    EXPECT_GT(
        CountPixels(canvas.Image(), wxRect(size), [](COLORREF cr) { return GetColorLightness(cr) < 60; }),
        20);

    ASSERT_TRUE(WaitFor([&] { return !m_tooltip.IsTipShown(); }));
    EXPECT_GE(sinceMove.Time(), 440); // a timer never fires early: the delay, then the display time
    // Resting on the same tool brings no new tip.
    Move(m_pButton, wxPoint(6, 6));
    EXPECT_TRUE(WaitFor([&] { return !m_tooltip.IsTipDue(); }, kEventLimit));
    HandlePendingEvents();
    EXPECT_FALSE(m_tooltip.IsTipShown());
}

TEST_F(PPToolTipTest, OwnerSuppliesOrWithholdsTheText)
{
    std::vector<int> aIds;
    bool bAnswer = true;
    m_pPanel->Bind(WM_TOOLTIP_DISPLAY, [&](CPPToolTipDisplayEvent& event) {
        aIds.push_back(event.m_nToolId);
        EXPECT_EQ(event.m_pToolWindow, m_pEdit);
        EXPECT_EQ(event.m_ptMouse, wxPoint(30, 12));
        if (bAnswer)
            event.m_strText = "Range: <b>AhKd</b>";
    });
    m_tooltip.SetInitialDelay(20);
    PointAt(m_pEdit, wxPoint(30, 12));
    m_tooltip.AddTool(m_pEdit); // text supplied when shown
    Move(m_pEdit, wxPoint(30, 12));
    ASSERT_TRUE(WaitFor([&] { return m_tooltip.IsTipShown(); }));
    EXPECT_EQ(m_tooltip.GetShownText(), "Range: <b>AhKd</b>");
    ASSERT_EQ(aIds.size(), 1u);
    EXPECT_EQ(aIds[0], 1241);

    // Leaving hides it; an empty answer shows nothing.
    wxUIActionSimulator simulator;
    simulator.MouseMove(m_pPanel->ClientToScreen(wxPoint(400, 300)));
    EXPECT_TRUE(WaitFor([&] { return !m_tooltip.IsTipShown(); }));
    bAnswer = false;
    simulator.MouseMove(m_pEdit->ClientToScreen(wxPoint(30, 12)));
    ASSERT_TRUE(WaitFor([&] { return aIds.size() == 2; }));
    HandlePendingEvents();
    EXPECT_FALSE(m_tooltip.IsTipShown());
}

// A tip taken away while the pointer stays on its tool (another window's tip over it, the tool's own leave
// handed to a window inside it) comes again once the pointer moves on the tool; one its display time ended
// does not.
TEST_F(PPToolTipTest, ATipTakenAwayComesBackWhenThePointerMovesOnTheTool)
{
    m_tooltip.SetInitialDelay(20);
    PointAt(m_pEdit, wxPoint(5, 5));
    m_tooltip.AddTool(m_pButton, "flop");
    m_tooltip.AddTool(m_pEdit, "range");
    Move(m_pButton, wxPoint(5, 5));
    Move(m_pEdit, wxPoint(5, 5));
    ASSERT_TRUE(WaitFor([&] { return m_tooltip.IsTipShown(); }));
    EXPECT_EQ(m_tooltip.GetShownText(), "range");
    m_tooltip.HideTip();
    Move(m_pEdit, wxPoint(6, 5));
    ASSERT_TRUE(WaitFor([&] { return m_tooltip.IsTipShown(); }));
    EXPECT_EQ(m_tooltip.GetShownText(), "range");
}

// The pointer may reach a tool with an enter and no motion (a window over the tool went away), and the
// leave of the tool it came from may be handed over after the new tool's motion (a jump across windows):
// the new tool's tip comes either way.
TEST_F(PPToolTipTest, TheWayThePointerComesDoesNotDecideTheTip)
{
    struct Case
    {
        const char* pszName;
        wxEventType nArrival; // what the new tool receives
        bool bLateLeave;      // the old tool's leave comes after it
    };
    const Case aCases[] = {{"enter without motion", wxEVT_ENTER_WINDOW, false},
                           {"the old tool's leave after the motion", wxEVT_MOTION, true}};
    m_tooltip.SetInitialDelay(20);
    PointAt(m_pEdit, wxPoint(5, 5));
    m_tooltip.AddTool(m_pButton, "flop");
    m_tooltip.AddTool(m_pEdit, "range");
    const auto send = [](wxWindow* pWindow, wxEventType nType) {
        wxMouseEvent event(nType);
        event.SetPosition(wxPoint(5, 5));
        event.SetEventObject(pWindow);
        pWindow->GetEventHandler()->ProcessEvent(event);
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        Move(m_pButton, wxPoint(5, 5));
        send(m_pEdit, c.nArrival);
        if (c.bLateLeave)
            send(m_pButton, wxEVT_LEAVE_WINDOW);
        ASSERT_TRUE(WaitFor([&] { return m_tooltip.IsTipShown(); }));
        EXPECT_EQ(m_tooltip.GetShownText(), "range");
        m_tooltip.HideTip();
    }
}

// A motion handed over after the pointer has gone on (a busy program) restarts the delay of a tool the
// pointer is no longer on: that tool shows no tip.
TEST_F(PPToolTipTest, NoTipForAToolThePointerHasLeft)
{
    m_tooltip.SetInitialDelay(20);
    PointAt(m_pButton, wxPoint(5, 5));
    m_tooltip.AddTool(m_pButton, "flop");
    m_tooltip.AddTool(m_pEdit, "range");
    const CEventWatch asked({WM_TOOLTIP_DISPLAY});
    Move(m_pEdit, wxPoint(5, 5));
    ASSERT_TRUE(m_tooltip.IsTipDue());
    EXPECT_TRUE(WaitFor([&] { return !m_tooltip.IsTipDue(); }, kEventLimit));
    HandlePendingEvents();
    EXPECT_FALSE(m_tooltip.IsTipShown());
    EXPECT_EQ(asked.GetCount(), 0);
    // The pointer's own tool, moved on, shows its tip.
    Move(m_pButton, wxPoint(6, 5));
    ASSERT_TRUE(WaitFor([&] { return m_tooltip.IsTipShown(); }));
    EXPECT_EQ(m_tooltip.GetShownText(), "flop");
}

// A tip window shown again may stand for a moment at its former place before it moves to its new one, which
// may lie over the pointer. The tip takes no pointer input: the tool does not hear the pointer leave, the tip
// stays, and a click there reaches the tool beneath.
TEST_F(PPToolTipTest, ATipWindowPassingOverThePointerTakesNothingFromTheTool)
{
    m_tooltip.SetInitialDelay(20);
    const wxPoint ptPointer(30, 12);
    PointAt(m_pEdit, ptPointer);
    m_tooltip.AddTool(m_pEdit, "range");
    Move(m_pEdit, ptPointer);
    ASSERT_TRUE(WaitFor([&] { return m_tooltip.IsTipShown(); }));
    const wxPoint ptPlaced = m_tooltip.GetTipWindow()->GetScreenPosition();
    ASSERT_FALSE(m_tooltip.GetTipWindow()->GetScreenRect().Contains(wxGetMousePosition()));
    const CEventWatch left({wxEVT_LEAVE_WINDOW},
                           [&](wxEvent& event) { return event.GetEventObject() == m_pEdit; });
    m_tooltip.GetTipWindow()->Move(wxGetMousePosition() - wxPoint(10, 10));
    // Once the X server has moved the window, what it sent for the move has been handled.
    SyncWithDisplay();
    HandlePendingEvents();
    ASSERT_TRUE(m_tooltip.GetTipWindow()->GetScreenRect().Contains(wxGetMousePosition()));
    EXPECT_EQ(left.GetCount(), 0) << "the tip took the pointer from its tool";
    EXPECT_TRUE(m_tooltip.IsTipShown());
    const CEventWatch pressed({wxEVT_LEFT_DOWN},
                              [&](wxEvent& event) { return event.GetEventObject() == m_pEdit; });
    wxUIActionSimulator().MouseClick();
    EXPECT_TRUE(pressed.Wait()) << "the click on the tip's place did not reach the tool beneath";
    m_tooltip.GetTipWindow()->Move(ptPlaced);
    HandlePendingEvents();
    EXPECT_EQ(left.GetCount(), 0);
}

TEST_F(PPToolTipTest, ToolAreasOfOneWindowHaveTheirOwnTips)
{
    m_tooltip.SetInitialDelay(20);
    m_tooltip.AddToolArea(m_pEdit, wxRect(0, 0, 200, 20), "first row", 1);
    m_tooltip.AddToolArea(m_pEdit, wxRect(0, 20, 200, 20), "second row", 2);
    wxUIActionSimulator simulator;
    simulator.MouseMove(m_pEdit->ClientToScreen(wxPoint(50, 5)));
    ASSERT_TRUE(WaitFor([&] { return m_tooltip.GetShownText() == "first row"; }));
    // Another tool: hidden, then its own delay.
    simulator.MouseMove(m_pEdit->ClientToScreen(wxPoint(50, 25)));
    EXPECT_TRUE(WaitFor([&] { return m_tooltip.GetShownText() == "second row"; }));

    // A destroyed tool window takes its tools along.
    EXPECT_EQ(m_tooltip.GetToolCount(), 2u);
    m_pEdit->Destroy();
    EXPECT_EQ(m_tooltip.GetToolCount(), 0u);
    EXPECT_FALSE(m_tooltip.IsTipShown());
}

} // namespace
