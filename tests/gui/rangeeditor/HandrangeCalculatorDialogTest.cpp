#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "app/EquityCalculatorDialog.h"
#include "common/AppContext.h"
#include "common/IniProfile.h"
#include "controls/EditWithBackground.h"
#include "controls/InputWithBackground.h"
#include "controls/NativeStyle.h"
#include "controls/ProgressDialog.h"
#include "core/engine/EquityEngine.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandrangeCalculatorDialog.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/ScreenshotSupport.h"
#include "tests/support/WindowShot.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/html/htmlwin.h>
#include <wx/textctrl.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <memory>

namespace {

class HandrangeCalculatorDialogTest : public CMainFrameFixture
{
  protected:
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        CIniProfile& ini = GetSettingsStore();
        for (const char* pszKey : {"HandrangeCalculatorFrom", "HandrangeCalculatorTo"})
            ini.WriteString("Global", pszKey, "");
        for (const char* pszSection : {"EquitycalculatorDialogFrom", "EquitycalculatorDialogTo"}) {
            ini.WriteString(pszSection, "HandrangeCalculatorPot", "0");
            ini.WriteString(pszSection, "HandrangeCalculatorLastToCall", "0");
        }
    }

    // The window as the main window fills it for row nOwn, shown modeless.
    std::unique_ptr<CHandrangeCalculatorDialog> Open(const std::string& strFrom,
                                                     const std::vector<std::string>& rows, int nOwn,
                                                     const std::string& strBoard = "")
    {
        auto pDialog = std::make_unique<CHandrangeCalculatorDialog>(m_pFrame);
        for (size_t r = 0; r < rows.size(); ++r)
            pDialog->m_astrPositionRanges[r] = int(r) == nOwn ? std::string() : rows[r];
        pDialog->m_strFromRange = strFrom;
        pDialog->m_nOwnPosition = nOwn;
        pDialog->m_strBoard = strBoard;
        pDialog->Initialize();
        pDialog->Move(0, 0);
        pDialog->Show();
        pDialog->Raise();
        HandlePendingEvents(100);
        return pDialog;
    }

    // A window opened from a click gets the keyboard once it is raised, as a window manager would do.
    static void Activate(wxWindow& window)
    {
        window.Raise();
        WaitFor([&] { return wxWindow::FindFocus() != nullptr; }, 1000);
    }

    static wxTextCtrl* Field(wxWindow& window, int nId)
    {
        return static_cast<wxTextCtrl*>(window.FindWindow(nId));
    }

    // Replaces the field's text by the typed one (or deletes it) through the display.
    static void TypeInto(wxWindow& window, int nId, const wxString& strText)
    {
        ASSERT_TRUE(ClickIntoField(Field(window, nId)));
        PressKey('a', wxMOD_CONTROL);
        if (strText.empty())
            PressKey(WXK_DELETE);
        else
            TypeKeys(strText);
        HandlePendingEvents(50);
    }

    static wxString PageText(wxWindow& window)
    {
        return static_cast<wxHtmlWindow*>(window.FindWindow(IDC_RC_RESULTS))->ToText();
    }

    // Types the rows' ranges into the main window as a user does and ticks their active boxes.
    void TypeRows(const std::vector<wxString>& rows)
    {
        m_pFrame->Move(0, 0);
        HandlePendingEvents(50);
        for (size_t r = 0; r < rows.size(); ++r) {
            if (rows[r].empty())
                continue;
            ASSERT_TRUE(ClickIntoField(Rows().Range(r)));
            TypeKeys(rows[r]);
            if (!Rows().ActiveBox(r)->GetValue())
                ClickWindow(Rows().ActiveBox(r));
        }
    }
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
    ASSERT_TRUE(
        WaitFor([&] { return !dialog.IsCalculating() && dialog.GetResult().CountCombos() > 0; }, 10000));
    EXPECT_EQ(dialog.GetResult().CountCombos(), 12); // 6 of AA and 6 of KK
    EXPECT_TRUE(PageText(dialog).Contains("Hand range contains 12 hands."));
    EXPECT_TRUE(PageText(dialog).Contains("equity of 35.00 % or higher:"));
    EXPECT_TRUE(dialog.FindWindow(IDC_RC_TAKE)->IsEnabled());
    SaveWindowShot(&dialog, "handrange-calculator");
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
    PressButton(&dialog, IDC_RC_CANCEL);
}

TEST_F(HandrangeCalculatorDialogTest, TakeFromThePositionMenuSetsAnEmptyRow)
{
    TypeRows({"AA,KK,AKs", "QQ+"});
    std::vector<MenuEntry> entries;
    std::vector<std::string> markups;
    AnswerModalAsUser([&](wxDialog& window) {
        auto& dialog = static_cast<CHandrangeCalculatorDialog&>(window);
        Activate(dialog);
        EXPECT_EQ(dialog.GetOpponentRanges(), std::vector<std::string>{"QQ+"});
        TypeInto(dialog, IDC_RC_EQUITY_FROM, "35");
        TypeInto(dialog, IDC_RC_EQUITY_TO, "100");
        ClickWindow(dialog.FindWindow(IDC_RC_CALCULATE));
        ASSERT_TRUE(WaitFor([&] { return dialog.GetResult().CountCombos() > 0; }, 10000))
            << Field(dialog, IDC_RC_EQUITY_FROM)->GetValue() << " "
            << Field(dialog, IDC_RC_EQUITY_TO)->GetValue() << " " << dialog.GetPageHtml();
        SaveWindowShot(&dialog, "handrange-calculator-main");
        // The labels as the toolkit draws them, mark-up included.
        dialog.Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
            event.Skip();
            if (event.GetMenu() && markups.empty())
                for (wxMenuItem* pItem : event.GetMenu()->GetMenuItems())
                    markups.push_back(GetNativeMenuItemMarkup(pItem));
        });
        CMenuWatch watch(&dialog, [&](const std::vector<MenuEntry>& menu) {
            entries = menu;
            SaveScreenshot("handrange-calculator-position-menu.png");
            CMenuWatch::ChooseWithKeys(menu, "UTG+2: ");
        });
        wxWindow* pTake = dialog.FindWindow(IDC_RC_TAKE);
        ClickWindow(pTake, wxMOUSE_BTN_LEFT, wxPoint(pTake->GetSize().x - 6, pTake->GetSize().y / 2));
        WaitFor([&] { return !dialog.IsModal(); }, 3000);
    });
    ClickWindow(Dlg().FindWindow(IDC_RANGE_CALCULATOR));
    ASSERT_TRUE(WaitFor([&] { return Rows().Range(2)->GetValue() == "KK+"; }, 15000))
        << Rows().Range(2)->GetValue();
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries[0].strLabel, "UTG: ");
    EXPECT_TRUE(entries[0].bEnabled); // the own row
    EXPECT_EQ(entries[1].strLabel, "UTG+1: QQ+");
    EXPECT_FALSE(entries[1].bEnabled); // an opponent's row
    EXPECT_TRUE(entries[2].bEnabled);
    EXPECT_EQ(Rows().Range(1)->GetValue(), "QQ+");
    // The own and the empty rows are bold, the opponent's is not.
    ASSERT_EQ(markups.size(), 10u);
    for (size_t i = 0; i < markups.size(); ++i) {
        SCOPED_TRACE(markups[i]);
        EXPECT_EQ(markups[i].rfind("<b>", 0) == 0, i != 1);
    }
}

TEST_F(HandrangeCalculatorDialogTest, CancelLeavesTheMainWindowAsItWas)
{
    TypeRows({"AA,KK,AKs", "QQ+"});
    wxString astrBefore[3];
    for (int r = 0; r < 3; ++r)
        astrBefore[r] = Rows().Range(size_t(r))->GetValue();
    AnswerModalAsUser([&](wxDialog& window) {
        auto& dialog = static_cast<CHandrangeCalculatorDialog&>(window);
        Activate(dialog);
        TypeInto(dialog, IDC_RC_EQUITY_TO, "100");
        ClickWindow(dialog.FindWindow(IDC_RC_CALCULATE));
        ASSERT_TRUE(WaitFor([&] { return dialog.GetResult().CountCombos() > 0; }, 10000));
        ClickWindow(dialog.FindWindow(IDC_RC_CANCEL));
        WaitFor([&] { return !dialog.IsModal(); }, 3000);
    });
    ClickWindow(Dlg().FindWindow(IDC_RANGE_CALCULATOR));
    HandlePendingEvents(300);
    EXPECT_EQ(FindModalDialog(), nullptr);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(Rows().Range(size_t(r))->GetValue(), astrBefore[r]) << r;
    EXPECT_TRUE(astrBefore[2].empty());
}

TEST_F(HandrangeCalculatorDialogTest, AllInCallResultFollowsBothFieldsAndBecomesTheLowerBound)
{
    auto pDialog = Open("AA,KK,AKs", {"", "QQ+"}, 0);
    CHandrangeCalculatorDialog& dialog = *pDialog;
    bool bAnswered = false;
    AnswerModalAsUser([&](wxDialog& window) {
        auto& calc = static_cast<CEquityCalculatorDialog&>(window);
        EXPECT_EQ(calc.GetTitle(), "Preflop all-in call");
        Activate(calc);
        wxWindow* pTake = calc.FindWindow(IDOK);
        struct Case
        {
            int nId;
            wxString strTyped;
            wxString strResult;
        };
        const Case aCases[] = {
            {IDC_EC_POT, "1500", ""},           // the call is still 0
            {IDC_EC_TO_CALL, "500", "25.00 %"}, // 500 / 2000
            {IDC_EC_POT, "100", "83.33 %"},     // 500 / 600
            {IDC_EC_TO_CALL, "", ""},           // an empty field: no figure to take
            {IDC_EC_TO_CALL, "100", "50.00 %"}, // 100 / 200
            {IDC_EC_POT, "800", "11.11 %"},     // 100 / 900
            {IDC_EC_TO_CALL, "200", "20.00 %"}, // 200 / 1000
        };
        for (const Case& c : aCases) {
            SCOPED_TRACE(c.strTyped);
            TypeInto(calc, c.nId, c.strTyped);
            EXPECT_EQ(Field(calc, IDC_EC_RESULT)->GetValue(), c.strResult);
            EXPECT_EQ(pTake->IsEnabled(), !c.strResult.empty());
        }
        SaveWindowShot(&calc, "preflop-all-in-call");
        bAnswered = true;
        ClickWindow(pTake);
    });
    ClickWindow(dialog.FindWindow(IDC_RC_CALL_FROM));
    ASSERT_TRUE(WaitFor([&] { return bAnswered && !FindModalDialog(); }, 20000));
    EXPECT_EQ(Field(dialog, IDC_RC_EQUITY_FROM)->GetValue(), "20.00 %");
    EXPECT_EQ(Field(dialog, IDC_RC_EQUITY_TO)->GetValue(), "20.00 %"); // raised to the lower bound
    // The opener's section keeps the last figures.
    EXPECT_EQ(GetSettingsStore().GetString("EquitycalculatorDialogFrom", "HandrangeCalculatorPot", ""),
              "800");
    EXPECT_EQ(GetSettingsStore().GetString("EquitycalculatorDialogFrom", "HandrangeCalculatorLastToCall", ""),
              "200");
    EXPECT_EQ(GetSettingsStore().GetString("EquitycalculatorDialogTo", "HandrangeCalculatorPot", ""), "0");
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
    ASSERT_TRUE(WaitFor([&] { return dialog.GetResult().CountCombos() > 0; }, 10000));
    // The menu opens, its entries are read and Escape closes it.
    CMenuWatch watch(&dialog);
    wxWindow* pTake = dialog.FindWindow(IDC_RC_TAKE);
    ClickWindow(pTake, wxMOUSE_BTN_LEFT, wxPoint(pTake->GetSize().x - 6, pTake->GetSize().y / 2));
    WaitFor([&] { return !watch.GetEntries().empty(); }, 3000);
    HandlePendingEvents(300);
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
