/*
 * Tests the poker mathematics sheet through its visible controls: keys, spin clicks and mouse
 * moves go in, and labels, fields and help tips are read back. The fixture opens a fresh sheet for
 * each test and destroys it afterwards, so tests start from the default values and do not depend
 * on each other. Within a test the steps do build on earlier input. A page has to be selected
 * through Page before its controls are clicked or typed into.
 */
#include "trainers/MathematicsSheet.h"

#include "controls/CardSelectDialog.h"
#include "controls/OwnerDrawOneCardButton.h"
#include "controls/PPHtmlPanel.h"
#include "controls/PPToolTip.h"
#include "platform/ui/DialogIds.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowShot.h"
#include "tests/support/WindowTestContext.h"
#include "tests/support/WindowTestSupport.h"
#include "trainers/MathematicsPages.h"

#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace {

// The pages reuse control ids, for example IDC_MATH_STACK_RESULT on the fifth and sixth page. The
// helpers therefore search from a page and not from the sheet, where the first match could belong
// to another page.
class MathematicsSheetTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_pSheet = new CMathematicsSheet("Brantel - Poker mathematics", nullptr, TestWindowContext(), 0);
        m_pSheet->Move(20, 20);
        m_pSheet->Show();
        // The sheet should be on the screen before it is raised, since the tests send it real
        // mouse and key input.
        WaitFor([&] { return m_pSheet->IsShownOnScreen(); });
        m_pSheet->Raise();
        HandlePendingEvents();
    }
    void TearDown() override
    {
        // Closing a main window closes the sheet as well.
        if (m_pSheet)
            m_pSheet->Destroy();
        // Destroy only schedules the deletion of a top-level window; handling the events lets it
        // happen before the next test opens its own sheet.
        HandlePendingEvents();
    }

    // The index counts from 0, while the comments in the tests count pages from 1: "Page 4" is
    // Page(3). Selecting the page also makes it visible, which clicks and keys need.
    wxWindow* Page(int nPage)
    {
        wxNotebook* pNotebook = m_pSheet->GetNotebook();
        pNotebook->SetSelection(static_cast<size_t>(nPage));
        HandlePendingEvents();
        return pNotebook->GetPage(static_cast<size_t>(nPage));
    }
    static wxTextCtrl* Field(wxWindow* pPage, int nId)
    {
        // The cast is unchecked, so nId must belong to a text field on this page.
        return static_cast<wxTextCtrl*>(pPage->FindWindow(nId));
    }
    // The label can hold colour codes such as "\033C2" around the number, so tests search it for a
    // part instead of comparing the whole.
    static wxString Result(wxWindow* pPage, int nId) { return pPage->FindWindow(nId)->GetLabel(); }

    // Selects the field's text with a click and Ctrl+A and types over it.
    static void TypeInto(wxTextCtrl* pField, const wxString& strText)
    {
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(ClickIntoField(pField));
        PressKey('a', wxMOD_CONTROL);
        TypeKeys(strText);
    }

    // Turns null by itself when the sheet is destroyed, which is what TearDown's check relies on.
    wxWeakRef<CMathematicsSheet> m_pSheet;
};

TEST_F(MathematicsSheetTest, OpensOnFoldFrequencyWithOnlyClose)
{
    EXPECT_EQ(m_pSheet->GetNotebook()->GetSelection(), 0);
    EXPECT_EQ(m_pSheet->GetNotebook()->GetPageText(0), "Foldfrequency");
    EXPECT_EQ(m_pSheet->GetNotebook()->GetPageText(5), "Commiting Stack");
    ASSERT_NE(m_pSheet->FindWindow(IDOK), nullptr);
    EXPECT_EQ(m_pSheet->FindWindow(IDOK)->GetLabel(), "&Close");
    // The one button has the OK id although it reads "Close"; there is no Cancel to look for.
    EXPECT_EQ(m_pSheet->FindWindow(IDCANCEL), nullptr);
}

TEST_F(MathematicsSheetTest, EveryPageShowsItsDefaultsAndResults)
{
    struct Case
    {
        int nPage;
        int nResult;
        const char* pszShown;
    };
    // Two of these can be followed by hand: risk 3 against reward 1.5 gives 3 / 4.5 = 66.7 %, and
    // odds of 22.5 to 1 give 1 / 23.5 = 4.3 %. The blank in "22.5 " makes sure that no further
    // digit follows.
    const Case aCases[] = {
        {0, IDC_MATH_FOLD_FREQUENCY, "66.7 %"}, {1, IDC_MATH_ODDS, "22.5 "},
        {1, IDC_MATH_PROBABILITY, "4.3 %"},     {2, IDC_MATH_OVERCARD_RESULT, "0.000 %"},
        {3, IDC_MATH_EXPECTED_VALUE, "-0.441"}, {3, IDC_MATH_BREAK_EVEN, "48.193"},
        {4, IDC_MATH_STACK_RESULT, "17.54 %"},  {5, IDC_MATH_STACK_RESULT, "18.0 BB"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszShown);
        EXPECT_NE(Result(Page(c.nPage), c.nResult).Find(c.pszShown), wxNOT_FOUND)
            << Result(Page(c.nPage), c.nResult);
    }
    // Page 4 opens in "Fixed" mode with the fold equity of the ranges, 100 - 5 / 15 x 100.
    wxWindow* pPage4 = Page(3);
    EXPECT_EQ(Field(pPage4, IDC_MATH_FOLD_EQUITY)->GetValue(), "66.7");
    EXPECT_TRUE(static_cast<wxRadioButton*>(pPage4->FindWindow(IDC_MATH_FIXED))->GetValue());
    EXPECT_FALSE(pPage4->FindWindow(IDC_MATH_OPEN_RAISE)->IsEnabled());
    EXPECT_NE(Result(pPage4, IDC_MATH_EXPECTED_VALUE).Find("\033C2"), wxNOT_FOUND); // red
    EXPECT_NE(Result(pPage4, IDC_MATH_BREAK_EVEN).Find("\033C8"), wxNOT_FOUND);     // green
    for (int nPage = 0; nPage < CMathematicsSheet::kPageCount; ++nPage) {
        // Selects the page again so that the picture shows it.
        Page(nPage);
        SaveWindowShot(m_pSheet, wxString::Format("mathematics-page%d", nPage + 1).c_str());
    }
}

TEST_F(MathematicsSheetTest, TypingRecomputesAndOutOfRangeValuesAreCorrected)
{
    wxWindow* pPage = Page(0);
    TypeInto(Field(pPage, IDC_MATH_VILLAINS), "2");
    // Both villains have to fold, so each must do so with the square root of 3 / 4.5, which is
    // 81.6 %.
    EXPECT_NE(Result(pPage, IDC_MATH_FOLD_FREQUENCY).Find("81.6 %"), wxNOT_FOUND);
    TypeInto(Field(pPage, IDC_MATH_VILLAINS), "12"); // "1" then "12", which becomes 9
    EXPECT_EQ(Field(pPage, IDC_MATH_VILLAINS)->GetValue(), "9");
    // The lower end of the range: 0 becomes 1, just as 12 became 9 at the upper end.
    TypeInto(Field(pPage, IDC_MATH_VILLAINS), "0");
    EXPECT_EQ(Field(pPage, IDC_MATH_VILLAINS)->GetValue(), "1");
    // Letters count as 0: risking nothing needs no folds.
    TypeInto(Field(pPage, IDC_MATH_RISK), "abc");
    EXPECT_EQ(Field(pPage, IDC_MATH_RISK)->GetValue(), "abc");
    EXPECT_NE(Result(pPage, IDC_MATH_FOLD_FREQUENCY).Find("0.0 %"), wxNOT_FOUND);
    TypeInto(Field(pPage, IDC_MATH_REWARD), "-3");
    // A negative number is replaced in the field by the lower limit, whereas the letters above
    // stay as typed and only count as 0.
    EXPECT_EQ(Field(pPage, IDC_MATH_REWARD)->GetValue(), "0.0");

    // Page 4 with ranges: the fold equity follows open-raise and call; a call above the open-raise lifts it.
    wxWindow* pPage4 = Page(3);
    ClickWindow(pPage4->FindWindow(IDC_MATH_RANGES));
    EXPECT_TRUE(pPage4->FindWindow(IDC_MATH_OPEN_RAISE)->IsEnabled());
    // Typed key by key, "2" already lowers the call to 2.0; then 20 and 5 give 100 - 5 / 20 x 100.
    TypeInto(Field(pPage4, IDC_MATH_OPEN_RAISE), "20");
    // The call had to come down to 2.0 when the field held just "2". The following "0" makes the
    // open-raise 20 but does not bring the old call back, so the call is typed anew below.
    EXPECT_EQ(Field(pPage4, IDC_MATH_CALL_3BET)->GetValue(), "2.0");
    TypeInto(Field(pPage4, IDC_MATH_CALL_3BET), "5");
    EXPECT_EQ(Field(pPage4, IDC_MATH_FOLD_EQUITY)->GetValue(), "75.0");
    TypeInto(Field(pPage4, IDC_MATH_CALL_3BET), "30");
    // At "3" the call is still below 20 and nothing moves; at "30" it passes the open-raise and
    // takes it along. The fold equity is then 100 - 30 / 30 x 100 = 0.
    EXPECT_EQ(Field(pPage4, IDC_MATH_OPEN_RAISE)->GetValue(), "30.0");
    EXPECT_EQ(Field(pPage4, IDC_MATH_FOLD_EQUITY)->GetValue(), "0.0");

    // Page 5 with rake: 10 / (57 x 0.95).
    wxWindow* pPage5 = Page(4);
    ClickWindow(pPage5->FindWindow(IDC_MATH_RAKE));
    EXPECT_NE(Result(pPage5, IDC_MATH_STACK_RESULT).Find("18.47 %"), wxNOT_FOUND);
    // An empty pot divides by zero and shows "-".
    TypeInto(Field(pPage5, IDC_MATH_STACK_POT), "0");
    EXPECT_NE(Result(pPage5, IDC_MATH_STACK_RESULT).Find("- %"), wxNOT_FOUND);
}

TEST_F(MathematicsSheetTest, DecimalSpinsStepByHalfIntegerSpinsByOne)
{
    wxWindow* pPage = Page(0);
    wxWindow* pRiskSpin = pPage->FindWindow(IDC_MATH_RISK_SPIN);
    const wxSize spin = pRiskSpin->GetSize();
    // A quarter of the height is the middle of the upper half, which steps up; three quarters hits
    // the lower half, which steps down. The risk goes from 3.0 to 3.5 and with two steps down to
    // 2.5.
    ClickWindow(pRiskSpin, wxMOUSE_BTN_LEFT, wxPoint(spin.x / 2, spin.y / 4));
    EXPECT_EQ(Field(pPage, IDC_MATH_RISK)->GetValue(), "3.5");
    ClickWindow(pRiskSpin, wxMOUSE_BTN_LEFT, wxPoint(spin.x / 2, spin.y * 3 / 4));
    ClickWindow(pRiskSpin, wxMOUSE_BTN_LEFT, wxPoint(spin.x / 2, spin.y * 3 / 4));
    EXPECT_EQ(Field(pPage, IDC_MATH_RISK)->GetValue(), "2.5");
    wxWindow* pVillainSpin = pPage->FindWindow(IDC_MATH_VILLAINS_SPIN);
    // The click points still come from the size of the risk spin, so both spins need to be about
    // equally large.
    ClickWindow(pVillainSpin, wxMOUSE_BTN_LEFT, wxPoint(spin.x / 2, spin.y / 4));
    EXPECT_EQ(Field(pPage, IDC_MATH_VILLAINS)->GetValue(), "2");
    ClickWindow(pVillainSpin, wxMOUSE_BTN_LEFT, wxPoint(spin.x / 2, spin.y * 3 / 4));
    // The first step down leads from 2 to 1, this one meets the lower limit.
    ClickWindow(pVillainSpin, wxMOUSE_BTN_LEFT, wxPoint(spin.x / 2, spin.y * 3 / 4));
    EXPECT_EQ(Field(pPage, IDC_MATH_VILLAINS)->GetValue(), "1"); // not below its range
    // Recomputed: 2.5 / 4 = 62.5 %.
    EXPECT_NE(Result(pPage, IDC_MATH_FOLD_FREQUENCY).Find("62.5 %"), wxNOT_FOUND);
}

TEST_F(MathematicsSheetTest, OvercardsOfAHandPickedWithTheCardSelection)
{
    wxWindow* pPage = Page(2);
    // Queued before the click on the select button, because that click opens the modal dialog
    // which needs the answer.
    AnswerModalAs<CCardSelectDialog>([](CCardSelectDialog& dialog) {
        // The preset hand Ad Kh is replaced by Td Th (the card dialog's own clicks are tested with it).
        for (auto [nRank, nSuit] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{4, 0}, std::pair{4, 1}}) {
            // Ids run through the suits in blocks of 13 ranks, counted from the ace: the ten of
            // the second suit is 1 x 13 + 4 = 17 above the first id. The first two clicks take
            // back the preset cards, the other two choose the tens.
            wxCommandEvent click(wxEVT_BUTTON, IDC_CARD_SELECT_FIRST + nSuit * 13 + nRank);
            dialog.GetCardButton(nRank, nSuit)->ProcessWindowEvent(click);
        }
        wxCommandEvent ok(wxEVT_BUTTON, IDOK);
        dialog.FindWindow(IDOK)->ProcessWindowEvent(ok);
    });
    ClickWindow(pPage->FindWindow(IDC_MATH_HERO_SELECT));
    HandlePendingEvents();
    // Sixteen of the 50 unseen cards are higher than a ten. A flop without any of them has the
    // chance C(34,3) / C(50,3) = 5984 / 19600 = 30.531 %, which leaves 69.469 %.
    EXPECT_NE(Result(pPage, IDC_MATH_OVERCARD_RESULT).Find("69.469 %"), wxNOT_FOUND)
        << Result(pPage, IDC_MATH_OVERCARD_RESULT);
}

TEST_F(MathematicsSheetTest, HelpIconShowsItsPageWhileTheSheetIsActive)
{
    wxWindow* pPage = Page(1);
    auto* pMath = static_cast<CMathematicsPage*>(pPage);
    m_pSheet->Raise();
    // Help texts are given out only while the sheet is active, as the end of this test checks, so
    // activation has to be complete first.
    WaitFor([&] { return m_pSheet->IsActive(); }, kEventLimit);
    ASSERT_TRUE(m_pSheet->IsActive());
    EXPECT_NE(pMath->GetHelpText(IDC_MATH_HELP1).Find("Outs"), wxNOT_FOUND);
    // Resting the mouse on the icon shows the tip.
    const wxRect icon = pPage->FindWindow(IDC_MATH_HELP1)->GetScreenRect();
    wxUIActionSimulator().MouseMove(icon.x + icon.width / 2, icon.y + icon.height / 2);
    HandlePendingEvents();
    // One pixel further, still on the icon: this makes sure the icon sees the mouse move even if
    // the pointer already stood at its centre.
    wxUIActionSimulator().MouseMove(icon.x + icon.width / 2 + 1, icon.y + icon.height / 2);
    EXPECT_TRUE(WaitFor([&] { return pMath->GetHelpTip().IsTipShown(); }, kEventLimit));
    EXPECT_NE(pMath->GetHelpTip().GetShownText().Find("flush draw"), wxNOT_FOUND);
    SaveWindowShot(m_pSheet, "mathematics-help-tip");
    // The screen corner is outside the sheet, which SetUp moved to 20, 20.
    wxUIActionSimulator().MouseMove(0, 0);
    HandlePendingEvents();
    // Another active window takes the tips away.
    auto* pOther = new wxFrame(nullptr, wxID_ANY, "other");
    pOther->Show();
    pOther->Raise();
    // Activation moves to the other frame with a delay, so the text is not asked for until the
    // sheet has lost it.
    WaitFor([&] { return !m_pSheet->IsActive(); }, kEventLimit);
    EXPECT_TRUE(pMath->GetHelpText(IDC_MATH_HELP1).empty());
    pOther->Destroy();
}

// Every help icon of every page, its tip opened by resting the mouse on it: each text run of the tip stands
// inside the tip (a two-column table wider than the tip's width had its explanations cut at the right).
TEST_F(MathematicsSheetTest, EveryHelpTipShowsItsTextWhole)
{
    for (int nPage = 0; nPage < CMathematicsSheet::kPageCount; ++nPage) {
        wxWindow* pPage = Page(nPage);
        auto* pMath = static_cast<CMathematicsPage*>(pPage);
        m_pSheet->Raise();
        ASSERT_TRUE(WaitFor([&] { return m_pSheet->IsActive(); }, kEventLimit));
        // Relies on the help icon ids being consecutive. A page with fewer icons returns null for
        // the rest, which are skipped.
        for (int nIcon = IDC_MATH_HELP1; nIcon <= IDC_MATH_HELP4; ++nIcon) {
            wxWindow* pIcon = pPage->FindWindow(nIcon);
            if (!pIcon)
                continue;
            SCOPED_TRACE(testing::Message() << "page " << nPage << ", icon " << nIcon);
            const wxRect icon = pIcon->GetScreenRect();
            wxUIActionSimulator().MouseMove(icon.x + icon.width / 2, icon.y + icon.height / 2);
            HandlePendingEvents();
            wxUIActionSimulator().MouseMove(icon.x + icon.width / 2 + 1, icon.y + icon.height / 2);
            // A visible tip is not enough: it could still be the one of the icon before. Its text
            // has to match this icon's help text as well.
            ASSERT_TRUE(WaitFor(
                [&] {
                    return pMath->GetHelpTip().IsTipShown() &&
                           pMath->GetHelpTip().GetShownText() == pMath->GetHelpText(nIcon);
                },
                kEventLimit));
            CPPHtmlPanel* pPanel = pMath->GetHelpTip().GetTipPanel();
            // The tip has been shown before logging starts, so the refresh is needed to have its
            // text runs painted again and recorded.
            pPanel->GetDrawer().EnableRunLog(true);
            pPanel->Refresh();
            // Must stay a reference: the paint that fills the log comes during the wait below, and
            // a copy would remain empty.
            const std::vector<HtmlRunRecord>& runs = pPanel->GetDrawer().GetRunLog();
            // Without this check an empty log would let the loop below pass without having looked
            // at a single run.
            ASSERT_TRUE(WaitFor([&] { return !runs.empty(); }, kEventLimit)) << "the tip was not painted";
            const wxRect rcPanel = pPanel->GetClientRect();
            // The whole rectangle of a run has to lie in the client area, so text cut at any edge
            // fails, not only at the right.
            for (const HtmlRunRecord& run : runs)
                EXPECT_TRUE(rcPanel.Contains(run.rc))
                    << "\"" << run.strText << "\" at " << run.rc.x << "," << run.rc.y << " " << run.rc.width
                    << "x" << run.rc.height << " in a tip of " << rcPanel.width << "x" << rcPanel.height;
            pPanel->GetDrawer().EnableRunLog(false);
        }
    }
}

} // namespace
