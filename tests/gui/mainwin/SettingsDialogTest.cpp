/*
 * Drives the modal settings dialog and checks what reaches the application object's members and
 * the "Global" section of its ini profile. Each test registers an answering lambda before it calls
 * DoModal, because that call blocks and the lambda is what ends the dialog. Control values read in
 * the lambda go to captured locals and are compared after DoModal has returned. The fixture first
 * puts members and keys into a known state, so no test depends on what an earlier one left behind.
 */
#include "app/SettingsDialog.h"

#include "app/BrantelApp.h"
#include "common/AppSettings.h"
#include "common/IniProfile.h"
#include "platform/ui/DialogIds.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowTestSupport.h"
#include "tests/support/GuiTestGuards.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>

#include <gtest/gtest.h>

namespace {

CBrantelApp& App()
{
    return *GetBrantelApp();
}

// The cast gives null both for an id that is not in the dialog and for a control of another class.
// The callers dereference the result at once, so T must match the class the dialog creates for
// that id.
template <class T> T* Control(wxDialog& dialog, int nId)
{
    return dynamic_cast<T*>(dialog.FindWindow(nId));
}

class SettingsDialogTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The three times and the two decimal counts all differ, so a control filled from the
        // wrong member, or a key written from the wrong control, shows up as a wrong number.
        App().m_nEvaluationTime = 10;
        App().m_nEvaluationTime2 = 20;
        App().m_nEvaluationTime3 = 30;
        App().m_nDecimals = 2;
        App().m_nDecimalsPercentages = 3;
        App().m_nReEvalIfBoardChanged = 1;
        App().m_nReEvalIfRangeChanged = 0;
        App().m_nAllowMatrixResizing = 1;
        App().m_nSaveRangesOnlyAtEnd = 1;
        CIniProfile& ini = *App().m_pIniProfile;
        // A blank entry reads as GetInt's default. With the default -99 a test can therefore tell
        // a key that was written from one that was left alone.
        for (const char* pszKey :
             {"EvaluationTime", "EvaluationTime2", "EvaluationTime3", "Decimals", "DecimalsPercentages",
              "ReEvalIfBoardChanged", "ReEvalIfRangeChanged", "AllowMatrixResizing", "SaveRangesOnlyAtEnd"})
            ini.WriteString("Global", pszKey, "");
    }
};

TEST_F(SettingsDialogTest, OkWritesTheNineKeysAndTheMembers)
{
    bool bShownAtEnd = false, bBoard = false;
    int nShownTime = -1;
    AnswerModal([&](wxDialog& dialog) {
        HandlePendingEvents();
        SaveScreenshot(&dialog, "settings");
        nShownTime = Control<wxSpinCtrl>(dialog, CSettingsDialog::IDC_EVALUATION_TIME)->GetValue();
        bShownAtEnd = Control<wxRadioButton>(dialog, CSettingsDialog::IDC_SAVE_AT_END)->GetValue();
        bBoard = Control<wxCheckBox>(dialog, CSettingsDialog::IDC_REEVAL_BOARD)->GetValue();
        // The hidden controls are never shown.
        EXPECT_FALSE(dialog.FindWindow(CSettingsDialog::IDC_ALLOW_RESIZING)->IsShown());
        EXPECT_FALSE(dialog.FindWindow(CSettingsDialog::IDC_DECIMALS_PERCENTAGES)->IsShown());
        // Four settings change here; the other five keep the values from SetUp.
        Control<wxSpinCtrl>(dialog, CSettingsDialog::IDC_EVALUATION_TIME2)->SetValue(45);
        Control<wxSpinCtrl>(dialog, CSettingsDialog::IDC_DECIMALS)->SetValue(4);
        Control<wxCheckBox>(dialog, CSettingsDialog::IDC_REEVAL_RANGE)->SetValue(true);
        Control<wxRadioButton>(dialog, CSettingsDialog::IDC_SAVE_EVERY_CHANGE)->SetValue(true);
        PressButton(&dialog, IDOK);
    });
    CSettingsDialog dialog(nullptr);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(nShownTime, 10);
    EXPECT_TRUE(bShownAtEnd);
    EXPECT_TRUE(bBoard);
    struct Key
    {
        const char* pszKey;
        int nValue;
    };
    // OK writes the untouched and the hidden settings too. The values 45, 4, 1
    // (ReEvalIfRangeChanged) and 0 come from the lambda's changes, the other five from SetUp.
    const Key aKeys[] = {{"EvaluationTime", 10},      {"EvaluationTime2", 45},
                         {"EvaluationTime3", 30},     {"Decimals", 4},
                         {"DecimalsPercentages", 3},  {"ReEvalIfBoardChanged", 1},
                         {"ReEvalIfRangeChanged", 1}, {"AllowMatrixResizing", 1},
                         {"SaveRangesOnlyAtEnd", 0}};
    for (const Key& key : aKeys)
        EXPECT_EQ(App().m_pIniProfile->GetInt("Global", key.pszKey, -99), key.nValue) << key.pszKey;
    EXPECT_EQ(App().m_nEvaluationTime2, 45);
    EXPECT_EQ(App().m_nDecimals, 4);
    // Percentage tokens write weights with it at once.
    EXPECT_EQ(App().GetRankingChoice().m_nWeightDecimals, 4);
    EXPECT_EQ(App().m_nReEvalIfRangeChanged, 1);
    EXPECT_EQ(App().m_nSaveRangesOnlyAtEnd, 0);
}

TEST_F(SettingsDialogTest, CancelWritesNothing)
{
    AnswerModal([&](wxDialog& dialog) {
        Control<wxSpinCtrl>(dialog, CSettingsDialog::IDC_EVALUATION_TIME)->SetValue(99);
        Control<wxRadioButton>(dialog, CSettingsDialog::IDC_SAVE_EVERY_CHANGE)->SetValue(true);
        PressButton(&dialog, IDCANCEL);
    });
    CSettingsDialog dialog(nullptr);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(App().m_nEvaluationTime, 10);
    EXPECT_EQ(App().m_nSaveRangesOnlyAtEnd, 1);
    // Still the default: the key is as blank as SetUp left it, although the field showed 99 when
    // Cancel was pressed.
    EXPECT_EQ(App().m_pIniProfile->GetInt("Global", "EvaluationTime", -99), -99);
}

// Typed through the X server: the main window's time turns "-5" into "0" while the field has the focus;
// the heat map's time is not checked while typing.
TEST_F(SettingsDialogTest, NegativeMainWindowTimeBecomesZeroWhileTyping)
{
    wxString strMain, strHeatmap;
    bool bFocusKept = false;
    AnswerModalAsUser([&](wxDialog& dialog) {
        auto* pMain = Control<wxSpinCtrl>(dialog, CSettingsDialog::IDC_EVALUATION_TIME);
        auto* pHeatmap = Control<wxSpinCtrl>(dialog, CSettingsDialog::IDC_EVALUATION_TIME2);
        ClickWindow(pMain, wxMOUSE_BTN_LEFT, wxPoint(10, pMain->GetSize().y / 2));
        // Selects the old number so that the typed keys replace it; otherwise "-5" would be
        // inserted into "10".
        PressKey('a', wxMOD_CONTROL);
        TypeKeys("-5");
        // The correction may come later than the key strokes. The result of the wait is not
        // needed, since strMain is compared after the dialog has closed.
        WaitFor([&] { return pMain->GetTextValue() == "0"; }, kEventLimit);
        strMain = pMain->GetTextValue();
        // A wxSpinCtrl can hold its text in a child window, which then has the focus in its place,
        // so a focused child of pMain counts as well.
        bFocusKept =
            pMain->HasFocus() || (wxWindow::FindFocus() && wxWindow::FindFocus()->GetParent() == pMain);
        ClickWindow(pHeatmap, wxMOUSE_BTN_LEFT, wxPoint(10, pHeatmap->GetSize().y / 2));
        PressKey('a', wxMOD_CONTROL);
        TypeKeys("-5");
        strHeatmap = pHeatmap->GetTextValue();
        // Ends the dialog so that DoModal returns. Both texts have been read by now, while the
        // controls still exist.
        PressKey(WXK_ESCAPE);
    });
    CSettingsDialog dialog(nullptr);
    dialog.DoModal();
    EXPECT_EQ(strMain, "0");
    EXPECT_TRUE(bFocusKept);
    EXPECT_EQ(strHeatmap, "-5");
}

} // namespace
