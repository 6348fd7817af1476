// The hand-range calculator as the main window opens it: the rows it is filled from and takes its result
// to, and the all-in call it opens.
#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "app/EquityCalculatorDialog.h"
#include "controls/NativeStyle.h"
#include "tests/gui/rangeeditor/HandrangeCalculatorTestSupport.h"
#include "tests/support/ScreenshotSupport.h"
#include "tests/support/WindowShot.h"
#include "tests/support/WindowTestContext.h"

namespace {

// Joins the main frame fixture with the calculator helpers, so a test can either drive the real
// rows of the main window or open the calculator directly through Open.
class HandrangeCalculatorDialogTest : public CMainFrameFixture, protected CHandrangeCalculatorHelpers
{
  protected:
    void SetUp() override
    {
        // The base SetUp comes first because m_pFrame is read below to become the helpers' parent
        // window.
        CMainFrameFixture::SetUp();
        ClearCalculatorSettings();
        m_pParent = m_pFrame;
    }

    // Types the rows' ranges into the main window as a user does and ticks their active boxes.
    void TypeRows(const std::vector<wxString>& rows)
    {
        // The frame is moved and the move processed before the first click, so the fields no
        // longer change place while they are being clicked.
        m_pFrame->Move(0, 0);
        HandlePendingEvents();
        for (size_t r = 0; r < rows.size(); ++r) {
            // An empty string skips the row but still counts as a position, so the index in the
            // vector is the row in the window: {"", "QQ+"} would fill row 1 only.
            if (rows[r].empty())
                continue;
            ASSERT_TRUE(ClickIntoField(Rows().Range(r)));
            TypeKeys(rows[r]);
            // A click toggles the box, so one that is already ticked must be left alone.
            if (!Rows().ActiveBox(r)->GetValue())
                ClickWindow(Rows().ActiveBox(r));
        }
    }
};

} // namespace

// Row 0 is the own row and row 1 the opponent. The result against QQ+ within 35 to 100 percent
// goes to the still empty row 2, where KK+ must appear.
TEST_F(HandrangeCalculatorDialogTest, TakeFromThePositionMenuSetsAnEmptyRow)
{
    TypeRows({"AA,KK,AKs", "QQ+"});
    std::vector<MenuEntry> entries;
    std::vector<std::string> markups;
    // The answer is set up before the click that opens the dialog, because it has to run while the
    // dialog is modal. It fills entries and markups by reference, and they are checked once the
    // dialog has gone.
    AnswerModalAsUser([&](wxDialog& window) {
        auto& dialog = static_cast<CHandrangeCalculatorDialog&>(window);
        Activate(dialog);
        // Only the other rows count as opponents: the AA,KK,AKs of row 0 must not be in this list.
        EXPECT_EQ(dialog.GetOpponentRanges(), std::vector<std::string>{"QQ+"});
        TypeInto(dialog, IDC_RC_EQUITY_FROM, "35");
        TypeInto(dialog, IDC_RC_EQUITY_TO, "100");
        ClickWindow(dialog.FindWindow(IDC_RC_CALCULATE));
        // The figures may arrive some time after the click, so the result is polled. On a timeout
        // the two bounds and the page are printed to show what was calculated.
        ASSERT_TRUE(WaitFor([&] { return dialog.GetResult().CountCombos() > 0; }, kEventLimit))
            << Field(dialog, IDC_RC_EQUITY_FROM)->GetValue() << " "
            << Field(dialog, IDC_RC_EQUITY_TO)->GetValue() << " " << dialog.GetPageHtml();
        SaveWindowShot(&dialog, "handrange-calculator-main");
        // The labels as the toolkit draws them, mark-up included.
        dialog.Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
            // Skip lets the event travel on to the other handlers of the menu.
            event.Skip();
            // Only the first menu opened is recorded; a later one would otherwise append its
            // labels and upset the count of ten.
            if (event.GetMenu() && markups.empty())
                for (wxMenuItem* pItem : event.GetMenu()->GetMenuItems())
                    markups.push_back(GetNativeMenuItemMarkup(pItem));
        });
        // The watch is a local of this answer and must exist before the click below opens the
        // menu.
        CMenuWatch watch(&dialog, [&](const std::vector<MenuEntry>& menu) {
            entries = menu;
            SaveScreenshot("handrange-calculator-position-menu.png");
            CMenuWatch::ChooseWithKeys(menu, "UTG+2: ");
        });
        wxWindow* pTake = dialog.FindWindow(IDC_RC_TAKE);
        // The menu is opened by a click 6 pixels inside the right edge at half height: on a button
        // of 100 by 24 that is the point (94, 12).
        ClickWindow(pTake, wxMOUSE_BTN_LEFT, wxPoint(pTake->GetSize().x - 6, pTake->GetSize().y / 2));
        // Stays in the answer until the dialog has ended, so that the watch and the handler's
        // captures live as long as the menu is in use.
        WaitFor([&] { return !dialog.IsModal(); }, kEventLimit);
    });
    ClickWindow(Dlg().FindWindow(IDC_RANGE_CALCULATOR));
    // The row is polled because the taken range may reach it only after the click has returned.
    ASSERT_TRUE(WaitFor([&] { return Rows().Range(2)->GetValue() == "KK+"; }, kEventLimit))
        << Rows().Range(2)->GetValue();
    // An entry's index equals its row, which is what the checks below rely on: 0 is the own row, 1
    // the opponent's, 2 the empty target.
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries[0].strLabel, "UTG: ");
    EXPECT_TRUE(entries[0].bEnabled); // the own row
    EXPECT_EQ(entries[1].strLabel, "UTG+1: QQ+");
    EXPECT_FALSE(entries[1].bEnabled); // an opponent's row
    EXPECT_TRUE(entries[2].bEnabled);
    // Taking the range to row 2 must leave the opponent's text alone.
    EXPECT_EQ(Rows().Range(1)->GetValue(), "QQ+");
    // The own and the empty rows are bold, the opponent's is not.
    ASSERT_EQ(markups.size(), 10u);
    for (size_t i = 0; i < markups.size(); ++i) {
        SCOPED_TRACE(markups[i]);
        // rfind with start position 0 can match only at the beginning, so this asks whether the
        // label starts with the bold tag. Only entry 1 must not.
        EXPECT_EQ(markups[i].rfind("<b>", 0) == 0, i != 1);
    }
}

// A range is calculated first, so Cancel has a real result to drop.
TEST_F(HandrangeCalculatorDialogTest, CancelLeavesTheMainWindowAsItWas)
{
    TypeRows({"AA,KK,AKs", "QQ+"});
    wxString astrBefore[3];
    // The texts are read back from the fields instead of being taken from the typed strings, so
    // any rewriting by the field itself does not count as a change.
    for (int r = 0; r < 3; ++r)
        astrBefore[r] = Rows().Range(size_t(r))->GetValue();
    AnswerModalAsUser([&](wxDialog& window) {
        auto& dialog = static_cast<CHandrangeCalculatorDialog&>(window);
        Activate(dialog);
        TypeInto(dialog, IDC_RC_EQUITY_TO, "100");
        ClickWindow(dialog.FindWindow(IDC_RC_CALCULATE));
        ASSERT_TRUE(WaitFor([&] { return dialog.GetResult().CountCombos() > 0; }, kEventLimit));
        ClickWindow(dialog.FindWindow(IDC_RC_CANCEL));
        WaitFor([&] { return !dialog.IsModal(); }, kEventLimit);
    });
    ClickWindow(Dlg().FindWindow(IDC_RANGE_CALCULATOR));
    HandlePendingEvents();
    EXPECT_EQ(FindModalDialog(), nullptr);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(Rows().Range(size_t(r))->GetValue(), astrBefore[r]) << r;
    // Row 2 has to be empty beforehand, otherwise the comparison would say little about a result
    // wrongly written to a free row.
    EXPECT_TRUE(astrBefore[2].empty());
}

// Opens the all-in call from the button of the lower bound and follows its figure back into the
// calculator, which the helper opens here without the main window's rows.
TEST_F(HandrangeCalculatorDialogTest, AllInCallResultFollowsBothFieldsAndBecomesTheLowerBound)
{
    auto pDialog = Open("AA,KK,AKs", {"", "QQ+"}, 0);
    CHandrangeCalculatorDialog& dialog = *pDialog;
    // Without this flag the wait below could end at once, since there is also no modal dialog
    // before the call window opens.
    bool bAnswered = false;
    AnswerModalAsUser([&](wxDialog& window) {
        auto& calc = static_cast<CEquityCalculatorDialog&>(window);
        EXPECT_EQ(calc.GetTitle(), "Preflop all-in call");
        Activate(calc);
        wxWindow* pTake = calc.FindWindow(IDOK);
        // Each case types into one field and the other keeps its value from the cases before, so
        // their order matters: pot 100 gives 83.33 % only because 500 to call is still there.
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
            // The figure can be taken only while there is one; an empty result must disable the
            // button.
            EXPECT_EQ(pTake->IsEnabled(), !c.strResult.empty());
        }
        SaveWindowShot(&calc, "preflop-all-in-call");
        // Set before the click, which closes the window.
        bAnswered = true;
        ClickWindow(pTake);
    });
    ClickWindow(dialog.FindWindow(IDC_RC_CALL_FROM));
    ASSERT_TRUE(WaitFor([&] { return bAnswered && !FindModalDialog(); }, 20000));
    // The last case left 200 to call into a pot of 800, and 200 / 1000 is the 20 % taken over.
    EXPECT_EQ(Field(dialog, IDC_RC_EQUITY_FROM)->GetValue(), "20.00 %");
    EXPECT_EQ(Field(dialog, IDC_RC_EQUITY_TO)->GetValue(), "20.00 %"); // raised to the lower bound
    // The opener's section keeps the last figures.
    EXPECT_EQ(ApplicationWindowContext().Store().GetString("EquitycalculatorDialogFrom",
                                                           "HandrangeCalculatorPot", ""),
              "800");
    EXPECT_EQ(ApplicationWindowContext().Store().GetString("EquitycalculatorDialogFrom",
                                                           "HandrangeCalculatorLastToCall", ""),
              "200");
    // The upper bound has a section of its own, which a call opened from the lower bound must not
    // touch.
    EXPECT_EQ(ApplicationWindowContext().Store().GetString("EquitycalculatorDialogTo",
                                                           "HandrangeCalculatorPot", ""),
              "0");
    PressButton(&dialog, IDC_RC_CANCEL);
}
