#include "ev/EVCalculationWindows.h"

#include "common/IniProfile.h"
#include "common/ui/MessageBox.h"
#include "common/ui/MessageBoxDialog.h"
#include "controls/ProgressDialog.h"
#include "platform/ui/WindowInputBlock.h"
#include "tests/gui/ev/EVCalculationFrame.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/WindowTestContext.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include <cstdlib>

namespace {

// Saves a picture of the screen when BRANTEL_SHOT_DIR names a folder.
void SaveShot(const char* pszName)
{
    const char* pszFolder = std::getenv("BRANTEL_SHOT_DIR");
    if (!pszFolder)
        return;
    const wxString strPath = wxString::FromUTF8(pszFolder) + "/" + pszName;
    const wxScopedCharBuffer path = strPath.utf8_str();
    const char* aArgs[] = {"import", "-window", "root", path.data(), nullptr};
    EXPECT_EQ(wxExecute(aArgs, wxEXEC_SYNC | wxEXEC_NODISABLE), 0);
}

class CEVCalculationWindowsTest : public CEVCalculationFrameTest
{
  protected:
    CEVCalculationWindowsTest()
    {
        EXPECT_TRUE(TestWindowContext().Store().WriteInt("EV", "EVMessageboxChecked4", 0));
    }
};

} // namespace

TEST_F(CEVCalculationWindowsTest, WarningOpensAtTheBoardFieldAndItsTickIsStored)
{
    CIniProfile& profile = TestWindowContext().Store();
    CEVCalculator calculator(m_tree, m_settings, &profile);
    calculator.SetEquitySource(&m_source);
    CEVWarningBox warning(m_pFrame, [](int nAnchor) { return wxPoint(300 + 10 * nAnchor, 200); });
    CEVProgressWindow progress(m_pFrame);
    calculator.SetWarningSink(&warning);
    calculator.SetProgressSink(&progress);

    bool bAnswered = false;
    AnswerModalAsUser([&](wxDialog& dialog) {
        bAnswered = true;
        EXPECT_TRUE(IsEVMessageBoxOpen());
        EXPECT_EQ(dialog.GetLabel(), "Brantel EV-Calculation");
        // The flop field's anchor (anchor 1).
        EXPECT_EQ(dialog.GetScreenPosition(), wxPoint(310, 200));
        auto* pBox = dynamic_cast<CMessageBoxDialog*>(&dialog);
        ASSERT_NE(pBox, nullptr);
        wxCheckBox* pCheck = pBox->GetCheckBox();
        ASSERT_NE(pCheck, nullptr);
        EXPECT_EQ(pCheck->GetLabel(), "Don't show this message again");
        EXPECT_TRUE(pCheck->IsShownOnScreen());
        // The check box lies inside the box, below the text and above the button.
        wxWindow* pOK = dialog.FindWindow(IDOK);
        ASSERT_NE(pOK, nullptr);
        EXPECT_LT(pCheck->GetScreenRect().GetBottom(), pOK->GetScreenRect().GetTop());
        EXPECT_TRUE(dialog.GetScreenRect().Contains(pCheck->GetScreenRect()));
        ClickWindow(pCheck);
        EXPECT_TRUE(pCheck->IsChecked());
        SaveShot("ev-warning-box.png");
        ClickWindow(pOK);
    });
    EXPECT_TRUE(calculator.CalculateTree(m_tree.m_pRoot));
    EXPECT_TRUE(bAnswered);
    EXPECT_FALSE(IsEVMessageBoxOpen());
    EXPECT_EQ(profile.GetInt("EV", "EVMessageboxChecked4", 0), 1);
    // The progress window has gone and given its owner back.
    EXPECT_EQ(progress.GetDialog(), nullptr);
    EXPECT_TRUE(m_pFrame->IsEnabled());
    EXPECT_FALSE(IsWindowInputBlocked(m_pFrame));
    // The flag holds: the next run shows no box (an unanswered box would fail the test).
    EXPECT_TRUE(calculator.CalculateTree(m_tree.m_pRoot));
}

TEST_F(CEVCalculationWindowsTest, CheckBoxSetsItsBitInTheResult)
{
    struct Case
    {
        bool bTick;
        int nExpected;
    };
    for (const Case& c : {Case{true, IDOK | MB_RESULT_CHECKED}, Case{false, IDOK}}) {
        SCOPED_TRACE(c.bTick);
        AnswerModalAsUser([&](wxDialog& dialog) {
            if (c.bTick)
                ClickWindow(static_cast<CMessageBoxDialog&>(dialog).GetCheckBox());
            ClickWindow(dialog.FindWindow(IDOK));
        });
        EXPECT_EQ(ShowMessageBoxEVAt(m_pFrame, "The flop is unknown.", MB_OK | MB_ICONINFORMATION, 200, 150),
                  c.nExpected);
    }
    // Other boxes have no check box.
    CMessageBoxRecorder recorder;
    ShowMessageBoxEV(m_pFrame, MB_OK, "%s", "plain");
    ShowMessageBoxEVAt(m_pFrame, "placed", MB_OK, 10, 10);
    ASSERT_EQ(recorder.GetBoxes().size(), 2u);
    EXPECT_TRUE(recorder.GetBoxes()[0].strCheckBox.empty());
    EXPECT_EQ(recorder.GetBoxes()[1].strCheckBox, "Don't show this message again");
}

TEST_F(CEVCalculationWindowsTest, StopButtonOfTheProgressWindowClearsTheRun)
{
    ASSERT_TRUE(TestWindowContext().Store().WriteInt("EV", "EVMessageboxChecked4", 1));
    CEVCalculator calculator(m_tree, m_settings, &TestWindowContext().Store());
    calculator.SetEquitySource(&m_source);
    CEVProgressWindow progress(m_pFrame);
    calculator.SetProgressSink(&progress);
    // Three players: the preflop pass asks the stop button after its engine run. Press Stop as a user
    // once the window stands, from inside that run.
    m_tree.m_bUsed[7] = 1;
    CStopPressingSource stopper;
    stopper.fnEachRun = [&] { EXPECT_TRUE(progress.GetDialog()->m_bOwnerDisabled); };
    calculator.SetEquitySource(&stopper);
    EXPECT_FALSE(calculator.CalculateTree(m_tree.m_pRoot));
    EXPECT_TRUE(stopper.bStopped);
    EXPECT_EQ(m_tree.m_pRoot->m_pActions[0]->m_Frequency.m_strText, "");
    EXPECT_TRUE(m_pFrame->IsEnabled());
    EXPECT_FALSE(IsWindowInputBlocked(m_pFrame));
}
