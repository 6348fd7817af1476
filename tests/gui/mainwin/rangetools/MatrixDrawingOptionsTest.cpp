/*
 * Drives the matrix drawing options dialog through its frame command and checks that changes apply
 * at once, that Cancel takes them back and that OK writes them to the profile. The fixture sets
 * known starting values in the application and subscribes to its settings, counting each change to
 * a matrix option. An answer registered beforehand works the dialog while it is modal; afterwards
 * the tests compare the application's values, the counter and the profile. The last test moves the
 * mouse pointer to check the tips of the information icons.
 */
#include "tests/gui/mainwin/rangetools/ColorThemeTestSupport.h"

#include "controls/OwnerdrawedColorSelectionButton.h"
#include "controls/PPToolTip.h"
#include "platform/ui/DialogIds.h"
#include "rangetools/MatrixDrawingOptionsDialog.h"

#include <wx/popupwin.h>
#include <wx/radiobut.h>
#include <wx/uiaction.h>

namespace {

// Adds to the colour theme fixture a settings subscription that lasts exactly as long as one test.
class MatrixDrawingOptionsTest : public CColorThemeFixture
{
  protected:
    void SetUp() override
    {
        CColorThemeFixture::SetUp();
        // Distinct text colours, so each button shows its own.
        App().m_nDrawingMethod = 0;
        // The three values differ from one another, so a button wired to the wrong setting shows a
        // wrong colour.
        App().m_crTDM2Color1 = 0x101010;
        App().m_crTDM3Color1 = 0x202020;
        App().m_crTDM3Color2 = 0xE0E0E0;
        // What the open windows are told: the changed matrix drawing options.
        m_subscription = App().Subscribe([this](const SettingKey& changed) {
            // Other settings may change as well; only matrix options may move the counter, or the
            // exact counts in the tests would not hold.
            if (CMatrixDrawingOptionsDialog::IsOption(changed))
                ++m_nMatrixChanges;
        });
    }
    int m_nMatrixChanges = 0;
    CSettingsSubscription m_subscription;

    void TearDown() override
    {
        // The callback uses this fixture's counter, so it is detached before the settings are
        // reset and the windows torn down. The reset below is therefore not counted.
        m_subscription.Reset();
        App().m_nDrawingMethod = 0;
        CColorThemeFixture::TearDown();
    }
};

// The click changes the drawing method from 0 to 1 and Cancel changes it back, so the open windows
// are told twice.
TEST_F(MatrixDrawingOptionsTest, TreatAllHandsRedrawsAtOnceAndCancelRestores)
{
    AnswerModalAsUser([&](wxDialog& dialog) {
        Shot(&dialog, "matrix-drawing-options");
        auto* pRadio = dynamic_cast<wxRadioButton*>(dialog.FindWindow(1209));
        ASSERT_NE(pRadio, nullptr);
        // Method 0 from SetUp corresponds to button 1208, and clicking 1209 has to give method 1.
        EXPECT_TRUE(dynamic_cast<wxRadioButton*>(dialog.FindWindow(1208))->GetValue());
        ClickWindow(pRadio);
        EXPECT_TRUE(pRadio->GetValue());
        EXPECT_EQ(App().m_nDrawingMethod, 1);
        // One notice while the dialog is still open: the change does not wait for OK.
        EXPECT_EQ(m_nMatrixChanges, 1);
        PressButton(&dialog, IDCANCEL);
    });
    RunCommand(ID_MATRIX_DRAWING_OPTIONS);
    EXPECT_EQ(App().m_nDrawingMethod, 0);
    EXPECT_EQ(m_nMatrixChanges, 2);
    // Getting the fallback back means that the key does not exist.
    EXPECT_EQ(App().m_pIniProfile->GetInt("Global", "DrawingMethod", -5), -5); // nothing written
}

// Only one colour is changed, yet OK writes every option: the two colours compared directly, four
// numbers and four more colours make the ten keys.
TEST_F(MatrixDrawingOptionsTest, Button1525ChangesTDM3Color1OnlyAndOKWritesAllTenKeys)
{
    COLORREF crChosen = 0;
    AnswerModalAsUser([&](wxDialog& dialog) {
        auto& options = dynamic_cast<CMatrixDrawingOptionsDialog&>(dialog);
        // The third text method's buttons show its own colours.
        EXPECT_EQ(options.GetColorButton(1525)->GetFillColor(), 0x202020u);
        EXPECT_EQ(options.GetColorButton(1526)->GetFillColor(), 0xE0E0E0u);
        EXPECT_EQ(options.GetColorButton(1522)->GetFillColor(), 0x101010u);
        EXPECT_TRUE(options.GetColorButton(1525)->GetNumberText().empty());
        // The picker opens on top of the options dialog, so its answer is registered inside the
        // outer one and before the click that needs it.
        AnswerColorPicker("Please choose the new text color on light background", 8, &crChosen);
        ClickWindow(options.GetColorButton(1525));
        EXPECT_EQ(options.GetColorButton(1525)->GetFillColor(), crChosen);
        // Picking one colour is a single change; a second notice would mean that another option
        // moved too.
        EXPECT_EQ(m_nMatrixChanges, 1);
        PressButton(&options, IDOK);
    });
    RunCommand(ID_MATRIX_DRAWING_OPTIONS);
    EXPECT_EQ(App().m_crTDM3Color1, crChosen);
    EXPECT_EQ(App().m_crTDM2Color1, 0x101010u);
    const CIniProfile& ini = *App().m_pIniProfile;
    // The fallback 0x999999 is not among the colours set in SetUp, so a key that was not written
    // shows up in these comparisons.
    EXPECT_EQ(ini.GetColor("Global", "TDM3Color1", 0x999999), crChosen);
    EXPECT_EQ(ini.GetColor("Global", "TDM2Color1", 0x999999), 0x101010u);
    for (const char* pszKey : {"DrawingMethod", "DrawingDirection", "ShowCombos", "TextDrawingMethod"})
        EXPECT_NE(ini.GetInt("Global", pszKey, -5), -5) << pszKey;
    for (const char* pszKey : {"TDM1Color", "TDM2Color2", "TDM2Color3", "TDM3Color2"})
        EXPECT_NE(ini.GetColor("Global", pszKey, 0x999999), 0x999999u) << pszKey;
}

// Moves the pointer over two icons in turn and then away, checking the tip's text and that it
// disappears.
TEST_F(MatrixDrawingOptionsTest, HoveringAnInformationIconShowsItsTip)
{
    AnswerModalAsUser([&](wxDialog& dialog) {
        auto& options = dynamic_cast<CMatrixDrawingOptionsDialog&>(dialog);
        struct Case
        {
            int nIcon;
            const char* pszHeading;
        };
        const Case aCases[] = {
            {CMatrixDrawingOptionsDialog::IDC_INFO_PARTS,
             "You have three options to display the colored part of a range."},
            {CMatrixDrawingOptionsDialog::IDC_INFO_NUMBERS,
             "You have four options to display numer in the lower right corner."},
        };
        wxUIActionSimulator simulator;
        for (const Case& c : aCases) {
            SCOPED_TRACE(c.nIcon);
            const wxRect rc = options.FindWindow(c.nIcon)->GetScreenRect();
            // Aims at the centre of the icon: a left edge at 100 and a width of 16 give x 108.
            simulator.MouseMove(rc.x + rc.width / 2, rc.y + rc.height / 2);
            // The tip need not appear at once, so it is waited for.
            ASSERT_TRUE(WaitFor([&] { return options.GetToolTip().IsTipShown(); }, kEventLimit));
            EXPECT_TRUE(options.GetToolTip().GetShownText().Contains(c.pszHeading));
            EXPECT_TRUE(options.GetToolTip().GetShownText().Contains("<bmp idres="));
            if (c.nIcon == CMatrixDrawingOptionsDialog::IDC_INFO_PARTS)
                Shot(options.GetToolTip().GetTipWindow(), "matrix-drawing-options-tip");
        }
        // Elsewhere no tip.
        const wxRect rcOK = options.FindWindow(IDOK)->GetScreenRect();
        simulator.MouseMove(rcOK.x + 5, rcOK.y + 5);
        // A tip that is only due would still pop up later, so the wait ends when none is shown and
        // none is pending.
        EXPECT_TRUE(
            WaitFor([&] { return !options.GetToolTip().IsTipShown() && !options.GetToolTip().IsTipDue(); },
                    kEventLimit));
        HandlePendingEvents();
        // Checked again after the pending events, which could have brought a tip back.
        EXPECT_FALSE(options.GetToolTip().IsTipShown());
        PressButton(&options, IDCANCEL);
    });
    RunCommand(ID_MATRIX_DRAWING_OPTIONS);
}

} // namespace
