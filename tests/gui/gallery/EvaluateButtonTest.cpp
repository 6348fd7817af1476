// The Evaluate button after its menu, under a window manager: a street chosen from the menu of the button's
// strip by the keyboard evaluates to that street, whether the pointer rests on the strip meanwhile or not,
// and the next single click on the button evaluates again.
#include "tests/gui/mainwin/MainWindowTestSupport.h"
#include "tests/support/ScreenshotSupport.h"
#include "tests/support/WindowManager.h"

#include "common/ui/BrowserHtmlWindow.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct StreetCase
{
    const char* pszEntry;   // the menu's entry
    const char* pszNotice;  // what the result page then says; "" for none
    const char* pszCaption; // a word of the button's caption for that street
    bool bPointerLeaves;    // the hand takes the pointer off the strip for the keys (else it rests there)
};

const StreetCase kStreets[] = {
    {"Evaluate only to flop", "calculated only to flop", "flop", false},
    {"Evaluate only to turn", "calculated only to turn", "turn", true},
    {"Standard all-in evaluation (to river)", "", "uate", false},
    {"Evaluate only to turn", "calculated only to turn", "turn", false},
};

class EvaluateButtonTest : public CMainFrameFixture
{
  protected:
    // The manager runs before the window opens, as on a desktop, and ends while the window still stands:
    // it then tells the window its frame is gone. Ended after the window, it would tell no one, and the
    // toolkit would take the frame it last told for the frame of the next test's windows.
    std::optional<CWindowManager> m_manager{std::in_place};

    // The street chosen is a setting the window keeps: the next test starts from the river again.
    void TearDown() override
    {
        if (m_pFrame)
            Dlg().SetEvaluationStreet(2);
        m_manager.reset();
        CMainFrameFixture::TearDown();
    }

    // The result page emptied, then filled by an evaluation: true once it shows both hands' lines and the
    // street's notice (none for the river).
    bool WaitForResults(const StreetCase& c)
    {
        CBrowserHtmlWindow* pPanel = Results().Browser();
        return WaitFor(
            [&] {
                const wxString strText = pPanel->ToText();
                const bool bNotice =
                    *c.pszNotice ? strText.Contains(c.pszNotice) : !strText.Contains("calculated only to");
                return strText.Contains("AA") && strText.Contains("KK") && bNotice;
            },
            kEventLimit);
    }
};

} // namespace

TEST_F(EvaluateButtonTest, FirstClickAfterAStreetChosenByKeysEvaluates)
{
    ASSERT_TRUE(m_manager->IsRunning()) << "openbox and xdotool are needed";
    ASSERT_TRUE(WaitFor([&] { return CWindowManager::FindWindow(m_pFrame) != 0; }, kEventLimit));
    EXPECT_TRUE(CWindowManager::SettledPlaces());
    ASSERT_TRUE(WaitUntilActive(*m_pFrame));
    // Two shown rows take part, their ranges set as typed: the Evaluate button follows.
    std::vector<size_t> aPlaying;
    for (size_t nRow = 0; nRow < 10 && aPlaying.size() < 2; ++nRow)
        if (Rows().Range(nRow)->IsShownOnScreen()) {
            Rows().Range(nRow)->SetValue(aPlaying.empty() ? "AA" : "KK");
            Rows().ActiveBox(nRow)->SetValue(true);
            aPlaying.push_back(nRow);
        }
    ASSERT_EQ(aPlaying.size(), 2u);
    wxButton* pEvaluate = Results().EvaluateButton();
    ASSERT_TRUE(WaitFor([&] { return pEvaluate->IsEnabled(); }, kEventLimit));
    CBrowserHtmlWindow* pPanel = Results().Browser();
    const wxPoint ptAway = Rows().Range(aPlaying.front())->GetScreenPosition() + wxPoint(4, 4);
    for (const StreetCase& c : kStreets) {
        SCOPED_TRACE(std::string(c.pszEntry) + (c.bPointerLeaves ? ", the pointer off the strip" : ""));
        // The menu of the strip at the button's left, the entry chosen by Down and Return.
        pPanel->SetPage(wxString());
        CMenuWatch menu(&Dlg(), [&](const std::vector<MenuEntry>& aEntries) {
            if (c.bPointerLeaves)
                wxUIActionSimulator().MouseMove(ptAway);
            CMenuWatch::ChooseWithKeys(aEntries, c.pszEntry);
        });
        ASSERT_TRUE(WaitForMenuAnswer(
            [&] { ClickWindow(pEvaluate, wxMOUSE_BTN_LEFT, wxPoint(5, pEvaluate->GetSize().y / 2)); }, true));
        ASSERT_TRUE(WaitForResults(c)) << pPanel->ToText();

        EXPECT_TRUE(WaitFor([&] { return !Dlg().IsCalculating() && pEvaluate->IsEnabled(); }, kEventLimit));
        EXPECT_TRUE(pEvaluate->GetLabel().Contains(c.pszCaption)) << pEvaluate->GetLabel();
        // One click on the button's middle, the pointer coming from the rows as a hand brings it.
        pPanel->SetPage(wxString());
        HandlePendingEvents();
        ClickWindow(pEvaluate);
        EXPECT_TRUE(WaitForResults(c)) << "the first click after the menu did nothing: " << pPanel->ToText();
        SaveScreenshot(
            ("evaluate-first-click-" + std::string(c.pszCaption) + "-" + ScreenLabel() + ".png").c_str());
    }
}
