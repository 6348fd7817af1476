#include "common/ui/MessageBox.h"
#include "controls/EditWithBackground.h"
#include "controls/InputWithBackground.h"
#include "controls/NativeStyle.h"
#include "controls/ProgressDialog.h"
#include "core/engine/EquityEngine.h"
#include "platform/ui/WindowInputBlock.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandrangeCalculatorDialog.h"
#include "sharedobjects/model/SharedObjects.h"
#include "tests/gui/rangeeditor/HandrangeCalculatorTestSupport.h"
#include "tests/support/RefusedTableFolder.h"
#include "tests/support/ScreenshotSupport.h"
#include "tests/support/WindowShot.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

namespace {

// The window over a plain frame of its own, with the main window's seat count chosen by the test.
class HandrangeCalculatorDialogTest : public ::testing::Test, protected CHandrangeCalculatorHelpers
{
  protected:
    void SetUp() override
    {
        TestWindowContext().Settings().m_nOnlyShorthanded = m_bShorthanded ? 1 : 0;
        TestWindowContext().Settings().m_nUseDeadCards = 1;
        ClearCalculatorSettings();
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "Brantel");
        m_pFrame->Show();
        m_pParent = m_pFrame;
        HandlePendingEvents();
    }

    void TearDown() override
    {
        m_pFrame->Destroy();
        HandlePendingEvents();
        TestWindowContext().Settings().m_nOnlyShorthanded = 0;
    }

    bool m_bShorthanded = false;
    wxFrame* m_pFrame = nullptr;
};

} // namespace

TEST_F(HandrangeCalculatorDialogTest, BoundsAreLimitedWhenLeftAndACommaTypesAPoint)
{
    auto pDialog = Open("AA,KK,AKs", {"", "QQ+"}, 0);
    CHandrangeCalculatorDialog& dialog = *pDialog;
    EXPECT_EQ(dialog.GetTitle(), "Hand range calculator (UTG)");
    struct Case
    {
        wxString strFrom, strTo; // set before typing
        int nTypedInto;
        wxString strTyped;
        wxString strFromAfter, strToAfter; // once the field is left
    };
    const Case aCases[] = {
        {"", "", IDC_RC_EQUITY_FROM, "150", "100.00 %", "100.00 %"}, // the upper bound follows
        {"20.00 %", "60.00 %", IDC_RC_EQUITY_TO, "-5", "0.00 %", "0.00 %"},
        {"10.00 %", "90.00 %", IDC_RC_EQUITY_FROM, "12,5", "12.50 %", "90.00 %"},
        {"10.00 %", "90.00 %", IDC_RC_EQUITY_TO, "33,25", "10.00 %", "33.25 %"},
        {"10.00 %", "90.00 %", IDC_RC_EQUITY_FROM, "95", "95.00 %", "95.00 %"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.strTyped);
        Field(dialog, IDC_RC_EQUITY_FROM)->SetValue(c.strFrom);
        Field(dialog, IDC_RC_EQUITY_TO)->SetValue(c.strTo);
        TypeInto(dialog, c.nTypedInto, c.strTyped);
        wxString strShown = c.strTyped;
        strShown.Replace(",", ".");
        EXPECT_EQ(Field(dialog, c.nTypedInto)->GetValue(), strShown);
        ClickIntoField(
            Field(dialog, c.nTypedInto == IDC_RC_EQUITY_FROM ? IDC_RC_EQUITY_TO : IDC_RC_EQUITY_FROM));
        EXPECT_EQ(Field(dialog, IDC_RC_EQUITY_FROM)->GetValue(), c.strFromAfter);
        EXPECT_EQ(Field(dialog, IDC_RC_EQUITY_TO)->GetValue(), c.strToAfter);
    }
    PressButton(&dialog, IDC_RC_CANCEL);
    EXPECT_FALSE(dialog.IsShown());
}

TEST_F(HandrangeCalculatorDialogTest, CalculateWaitsForAnUpperBoundAboveTheLowerOne)
{
    auto pDialog = Open("AA,KK,AKs", {"", "QQ+"}, 0);
    CHandrangeCalculatorDialog& dialog = *pDialog;
    wxWindow* pCalculate = dialog.FindWindow(IDC_RC_CALCULATE);
    // Stored bounds are empty: both 0.
    EXPECT_FALSE(pCalculate->IsEnabled());
    EXPECT_FALSE(dialog.FindWindow(IDC_RC_TAKE)->IsEnabled());
    struct Case
    {
        int nId;
        wxString strTyped;
        bool bEnabled;
    };
    const Case aCases[] = {
        {IDC_RC_EQUITY_FROM, "40", false}, // 40 to 0
        {IDC_RC_EQUITY_TO, "40", false},   // 40 to 40
        {IDC_RC_EQUITY_TO, "40.5", true},  {IDC_RC_EQUITY_FROM, "41", false}, {IDC_RC_EQUITY_FROM, "0", true},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.strTyped);
        TypeInto(dialog, c.nId, c.strTyped);
        EXPECT_EQ(pCalculate->IsEnabled(), c.bEnabled);
    }
    // AA and KK against QQ+ keep above 35 %, AKs falls below it.
    TypeInto(dialog, IDC_RC_EQUITY_FROM, "35");
    TypeInto(dialog, IDC_RC_EQUITY_TO, "100");
    ClickWindow(pCalculate);
    ASSERT_TRUE(WaitFor([&] { return !dialog.IsCalculating() && dialog.GetResult().CountCombos() > 0; },
                        kEventLimit));
    EXPECT_EQ(dialog.GetResult().CountCombos(), 12); // 6 of AA and 6 of KK
    EXPECT_TRUE(PageText(dialog).Contains("Hand range contains 12 hands."));
    EXPECT_TRUE(PageText(dialog).Contains("equity of 35.00 % or higher:"));
    EXPECT_TRUE(dialog.FindWindow(IDC_RC_TAKE)->IsEnabled());
    SaveWindowShot(&dialog, "handrange-calculator");
    PressButton(&dialog, IDC_RC_CANCEL);
}

// Preflop against one range each hand is read from the river's precomputed table: with a table the program
// refused, Calculate names it in one message and the page shows no hand.
TEST_F(HandrangeCalculatorDialogTest, ARefusedTableIsNamedOnceAndNoHandIsShown)
{
    CMessageBoxRecorder boxes;
    const CRefusedRiverTableFolder folder(TestWindowContext().Settings().m_strRandom);
    boxes.Clear(); // the start's own message about the table
    auto pDialog = Open("AA,KK,AKs", {"", "QQ"}, 0);
    CHandrangeCalculatorDialog& dialog = *pDialog;
    TypeInto(dialog, IDC_RC_EQUITY_TO, "100");
    ClickWindow(dialog.FindWindow(IDC_RC_CALCULATE));
    ASSERT_TRUE(WaitFor([&] { return !boxes.GetBoxes().empty(); }, kEventLimit));
    HandlePendingEvents();
    EXPECT_EQ(boxes.GetBoxes().size(), 1u);
    EXPECT_EQ(ToUtf8(boxes.GetLastText()),
              "Could not compute any results. Simulation is either impossible or impractical to complete.\n" +
                  folder.GetRefusalText());
    EXPECT_EQ(dialog.GetResult().CountCombos(), 0);
    EXPECT_EQ(PageText(dialog).Trim().Trim(false), "");
    EXPECT_FALSE(dialog.HasCalculated());
    PressButton(&dialog, IDC_RC_CANCEL);
}

TEST_F(HandrangeCalculatorDialogTest, StopKeepsTheHandsFoundAndSaysTheResultIsIncomplete)
{
    // Two opponents on a flop: every combination is simulated, long enough to be stopped.
    auto pDialog = Open("random", {"", "QQ+", "JJ"}, 0, "Kd7c2h");
    CHandrangeCalculatorDialog& dialog = *pDialog;
    TypeInto(dialog, IDC_RC_EQUITY_TO, "100");
    // The run pumps the events of a real event loop only (waits of the tests are yields, in which it
    // could not), so the clicks come from a timer of a loop of the test's own: Calculate first, then
    // Stop once the progress window stands on the screen.
    wxEventLoop loop;
    wxTimer timer;
    int nPhase = 0, nTicks = 0;
    const auto click = [](wxWindow* pWindow) {
        const wxRect rc = pWindow->GetScreenRect();
        wxUIActionSimulator simulator;
        simulator.MouseMove(rc.x + rc.width / 2, rc.y + rc.height / 2);
        simulator.MouseClick();
    };
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        CProgressDialog* pProgress = dialog.GetProgress();
        if (++nTicks > 1200 || (dialog.HasCalculated() && !pProgress)) {
            timer.Stop();
            loop.Exit();
        } else if (nPhase == 0) {
            nPhase = 1;
            click(dialog.FindWindow(IDC_RC_CALCULATE));
        } else if (nPhase == 1 && pProgress && pProgress->GetWindow() &&
                   pProgress->GetWindow()->IsShownOnScreen() && nTicks > 3) {
            nPhase = 2;
            click(pProgress->GetWindow()->FindWindow(IDC_PROGRESS_STOP));
        }
    });
    timer.Start(50);
    loop.Run();
    EXPECT_EQ(nPhase, 2);
    const wxString strPage = PageText(dialog);
    EXPECT_TRUE(strPage.Contains("Operation cancelled !")) << strPage;
    EXPECT_TRUE(strPage.Contains("Results are not complete.")) << strPage;
    // Everything qualifies between 0 and 100: the hands visited before the stop, far from all 1326.
    EXPECT_GT(dialog.GetResult().CountCombos(), 0);
    EXPECT_LT(dialog.GetResult().CountCombos(), 1000);
    EXPECT_TRUE(dialog.IsEnabled());
    EXPECT_FALSE(IsWindowInputBlocked(&dialog));
    PressButton(&dialog, IDC_RC_CANCEL);
}

TEST_F(HandrangeCalculatorDialogTest, SpinArrowsStepByHalfAPercentAndPushTheOtherBound)
{
    auto pDialog = Open("AA,KK,AKs", {"", "QQ+"}, 0);
    CHandrangeCalculatorDialog& dialog = *pDialog;
    // The arrows are the two halves of the spin control: minus on the left, plus on the right.
    const auto click = [&](int nSpin, bool bUp) {
        wxWindow* pSpin = dialog.FindWindow(nSpin);
        const wxSize size = pSpin->GetSize();
        ClickWindow(pSpin, wxMOUSE_BTN_LEFT, wxPoint(bUp ? size.x * 3 / 4 : size.x / 4, size.y / 2));
    };
    struct Case
    {
        int nSpin;
        bool bUp;
        wxString strFrom, strTo;
    };
    const Case aCases[] = {
        {IDC_RC_SPIN_FROM, true, "0.50 %", "0.50 %"}, // the upper bound is raised with it
        {IDC_RC_SPIN_FROM, true, "1.00 %", "1.00 %"},
        {IDC_RC_SPIN_TO, true, "1.00 %", "1.50 %"},
        {IDC_RC_SPIN_TO, false, "1.00 %", "1.00 %"},
        {IDC_RC_SPIN_TO, false, "0.50 %", "0.50 %"}, // the lower bound is lowered with it
        {IDC_RC_SPIN_FROM, false, "0.00 %", "0.50 %"},
        {IDC_RC_SPIN_FROM, false, "0.00 %", "0.50 %"}, // not below 0
    };
    for (const Case& c : aCases) {
        click(c.nSpin, c.bUp);
        EXPECT_EQ(Field(dialog, IDC_RC_EQUITY_FROM)->GetValue(), c.strFrom);
        EXPECT_EQ(Field(dialog, IDC_RC_EQUITY_TO)->GetValue(), c.strTo);
    }
    EXPECT_DOUBLE_EQ(dialog.GetEquityFrom(), 0.0);
    EXPECT_DOUBLE_EQ(dialog.GetEquityTo(), 0.5);
    EXPECT_TRUE(dialog.FindWindow(IDC_RC_CALCULATE)->IsEnabled());
    PressButton(&dialog, IDC_RC_CANCEL);
}

namespace {

class HandrangeCalculatorSixHandedTest : public HandrangeCalculatorDialogTest
{
  protected:
    void SetUp() override
    {
        m_bShorthanded = true;
        HandrangeCalculatorDialogTest::SetUp();
    }
};

} // namespace

TEST_F(HandrangeCalculatorSixHandedTest, PositionMenuListsMp2ToBb)
{
    auto pDialog = Open("AA,KK,AKs", {"", "", "", "", "", "QQ+", "", "JJ"}, 4);
    CHandrangeCalculatorDialog& dialog = *pDialog;
    TypeInto(dialog, IDC_RC_EQUITY_TO, "100");
    ClickWindow(dialog.FindWindow(IDC_RC_CALCULATE));
    ASSERT_TRUE(WaitFor([&] { return dialog.GetResult().CountCombos() > 0; }, kEventLimit));
    // The menu opens, its entries are read and Escape closes it.
    CMenuWatch watch(&dialog);
    wxWindow* pTake = dialog.FindWindow(IDC_RC_TAKE);
    ClickWindow(pTake, wxMOUSE_BTN_LEFT, wxPoint(pTake->GetSize().x - 6, pTake->GetSize().y / 2));
    WaitFor([&] { return !watch.GetEntries().empty(); }, kEventLimit);
    HandlePendingEvents();
    const std::vector<MenuEntry> entries = watch.GetEntries();
    const std::vector<std::pair<wxString, bool>> expected = {{"MP2: ", true}, {"MP3: QQ+", false},
                                                             {"CO: ", true},  {"BU: JJ", false},
                                                             {"SB: ", true},  {"BB: ", true}};
    ASSERT_EQ(entries.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].strLabel, expected[i].first);
        EXPECT_EQ(entries[i].bEnabled, expected[i].second) << expected[i].first;
    }
    EXPECT_TRUE(dialog.IsShown()); // Escape closed the menu only
    PressButton(&dialog, IDC_RC_CANCEL);
}
