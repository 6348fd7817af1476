/*
 * Drives the colour theme dialog, the colour picker and the colorizing dialog while they are
 * modal. Each test first registers an answer, then opens the window by a frame command or DoModal;
 * the answer checks the window and closes it, and the test goes on with what is left behind. For
 * themes that is the messages recorded by the fixture, the application's current index and the
 * value in the profile. The theme tests change this shared index and key, so they set both back to
 * 0 at the end.
 */
#include "controls/OwnerDrawButton.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/RangeSlider.h"
#include "rangetools/ColorDialogWithCaption.h"
#include "rangetools/ColorThemeDialog.h"
#include "rangetools/ColorizingDialog.h"
#include "tests/gui/mainwin/rangetools/ColorThemeTestSupport.h"
#include "tests/support/WindowTestContext.h"

#include <wx/choice.h>

namespace {

using ColorThemeDialogTest = CColorThemeFixture;

// Choosing a theme is announced immediately as a preview, but only OK keeps it. The same choice is
// therefore made twice, once closed with Cancel and once with OK.
TEST_F(ColorThemeDialogTest, AChoiceIsSentAtOnceAndTheStoredThemeAfterClosing)
{
    const CColorThemePool& pool = *App().m_pColorThemePool;
    // Theme 2 is chosen below, so the pool needs at least three entries.
    ASSERT_GE(pool.GetSize(), 3);
    struct Case
    {
        int nButton;
        int nStoredAfter; // ColorTheme after the dialog (stored 0 before)
    };
    for (const Case& c : {Case{IDCANCEL, 0}, Case{IDOK, 2}}) {
        SCOPED_TRACE(c.nButton);
        // The index in memory and the one in the profile start equal, so the second pass does not
        // depend on the first.
        App().m_nColorTheme = 0;
        App().m_pIniProfile->WriteInt("Global", "ColorTheme", 0);
        // Drops the messages of the previous pass; aSent below must hold this pass only.
        m_aReceived.clear();
        AnswerModalAsUser([&](wxDialog& dialog) {
            auto& themes = dynamic_cast<CColorThemeDialog&>(dialog);
            auto* pChoice = dynamic_cast<wxChoice*>(themes.FindWindow(CColorThemeDialog::IDC_THEMES));
            ASSERT_NE(pChoice, nullptr);
            EXPECT_EQ(pChoice->GetSelection(), 0);
            pChoice->SetSelection(2);
            // SetSelection changes the control without sending an event, so the event a user's
            // choice would cause is built and sent by hand.
            wxCommandEvent choice(wxEVT_CHOICE, CColorThemeDialog::IDC_THEMES);
            choice.SetEventObject(pChoice);
            choice.SetInt(2);
            pChoice->ProcessWindowEvent(choice);
            // The preview takes theme 2: cell colours 0-17 and the sliders' four colours 18-21.
            const auto& crTheme = pool.GetEntry(2)->m_crColors;
            EXPECT_EQ(themes.GetCell(0)->GetColorTheme()[0], crTheme[0]);
            EXPECT_EQ(themes.GetCell(10)->GetColorTheme()[3], crTheme[3]);
            EXPECT_EQ(themes.GetSlider(true)->m_crSpan, crTheme[21]);
            EXPECT_EQ(themes.GetSlider(false)->m_crTrackBackground, crTheme[18]);
            Shot(&themes, "color-theme-dialog");
            PressButton(&themes, c.nButton);
        });
        RunCommand(ID_COLOR_THEMES);
        // Cancel must give 0, 2, 0 and OK 0, 2, 2: the last message either takes the preview back
        // or confirms it.
        std::vector<std::uintptr_t> aSent;
        for (const auto& received : ReceivedOf(WM_COLOR_THEME_CHANGED))
            aSent.push_back(received.wParam);
        // At opening (the stored theme), the choice, and the stored theme sent by the frame afterwards.
        EXPECT_EQ(aSent, (std::vector<std::uintptr_t>{0, 2, std::uintptr_t(c.nStoredAfter)}));
        EXPECT_EQ(App().m_nColorTheme, c.nStoredAfter);
        // The fallback -5 is neither expected value, so a missing key cannot pass for a stored
        // theme.
        EXPECT_EQ(App().m_pIniProfile->GetInt("Global", "ColorTheme", -5), c.nStoredAfter);
    }
    App().m_nColorTheme = 0;
    App().m_pIniProfile->WriteInt("Global", "ColorTheme", 0);
}

// With index 99 nothing is selected, and wxNOT_FOUND, which is -1, is what OK then stores.
TEST_F(ColorThemeDialogTest, AStoredIndexOutsideThePoolOpensWithoutSelectionAndOKStoresMinusOne)
{
    App().m_nColorTheme = 99;
    AnswerModalAsUser([&](wxDialog& dialog) {
        auto* pChoice = dynamic_cast<wxChoice*>(dialog.FindWindow(CColorThemeDialog::IDC_THEMES));
        EXPECT_EQ(pChoice->GetSelection(), wxNOT_FOUND);
        PressButton(&dialog, IDOK);
    });
    RunCommand(ID_COLOR_THEMES);
    // No message goes out at opening here, unlike with a valid stored index.
    EXPECT_TRUE(ReceivedOf(WM_COLOR_THEME_CHANGED).size() == 1); // only the frame's, after closing
    EXPECT_EQ(App().m_pIniProfile->GetInt("Global", "ColorTheme", 5), -1);
    App().m_nColorTheme = 0;
    App().m_pIniProfile->WriteInt("Global", "ColorTheme", 0);
}

// Checks where the picker ends up for a requested point, and that Cancel leaves its colour alone.
TEST_F(ColorThemeDialogTest, PickerIsKeptOnTheVirtualScreen)
{
    const wxRect rcScreen = App().m_rcVirtualScreen;
    ASSERT_FALSE(rcScreen.IsEmpty());
    // Both are exclusive edges, one past the last pixel: a screen starting at 0 and 1920 wide
    // gives 1920. The sums of position and size below are exclusive too, so they compare exactly.
    const int nRight = rcScreen.x + rcScreen.width, nBottom = rcScreen.y + rcScreen.height;
    struct Case
    {
        const char* pszName;
        wxPoint requested;
        bool bAbove;
        // Expected: which edge is checked (0 none, 1 bottom, 2 right, 3 top) of the placed dialog.
        int nEdge;
    };
    // The first two points lie 20 pixels from an edge and the third 10 below the top, too little
    // room for the dialog, so it has to be shifted.
    const Case aCases[] = {
        {"near the bottom: moved up to end at the bottom", {100, nBottom - 20}, false, 1},
        {"near the right edge: moved left to end at it", {nRight - 20, 100}, false, 2},
        {"above a point near the top: moved down", {100, rcScreen.y + 10}, true, 3},
        {"with room: exactly at the point", {120, 140}, false, 0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        CColorDialogWithCaption picker(0x123456, m_pFrame, ApplicationWindowContext());
        // Position, direction and caption are set before DoModal, since the window is placed and
        // titled by the time the answer runs.
        picker.m_nX = c.requested.x;
        picker.m_nY = c.requested.y;
        picker.m_bAbove = c.bAbove;
        picker.m_strCaption = "Please choose";
        wxRect rcPlaced;
        AnswerModalAsUser([&](wxDialog& dialog) {
            // The rectangle is copied while the dialog is on screen and compared after it has
            // closed.
            rcPlaced = dialog.GetScreenRect();
            EXPECT_EQ(dialog.GetTitle(), "Please choose");
            PressButton(&dialog, IDCANCEL);
        });
        EXPECT_EQ(picker.DoModal(), IDCANCEL);
        EXPECT_EQ(picker.GetColor(), 0x123456u);
        switch (c.nEdge) {
        case 1:
            EXPECT_EQ(rcPlaced.y + rcPlaced.height, nBottom);
            // Only the vertical position may be corrected here; x stays as requested.
            EXPECT_EQ(rcPlaced.x, c.requested.x);
            break;
        case 2:
            EXPECT_EQ(rcPlaced.x + rcPlaced.width, nRight);
            break;
        case 3:
            EXPECT_EQ(rcPlaced.y, rcScreen.y);
            break;
        default:
            EXPECT_EQ(rcPlaced.GetPosition(), c.requested);
        }
    }
}

TEST_F(ColorThemeDialogTest, ColorizingShowsTheMatrixAndClosesWithClose)
{
    AnswerModalAsUser([&](wxDialog& dialog) {
        auto& colorizing = dynamic_cast<CColorizingDialog&>(dialog);
        // The four corners stand for the 13 by 13 matrix. Ids run row by row, so the last cell,
        // row 12 and column 12, is the first id plus 168.
        for (int r : {0, 12})
            for (int c : {0, 12}) {
                wxWindow* pCell = colorizing.FindWindow(CColorizingDialog::IDC_CELL_FIRST + 13 * r + c);
                ASSERT_NE(pCell, nullptr);
                EXPECT_EQ(pCell, colorizing.GetCell(r, c));
                EXPECT_TRUE(pCell->IsShownOnScreen());
            }
        // The pitch of 31 pixels between neighbours.
        EXPECT_EQ(colorizing.GetCell(0, 1)->GetPosition().x - colorizing.GetCell(0, 0)->GetPosition().x, 31);
        EXPECT_EQ(colorizing.GetCell(1, 0)->GetPosition().y - colorizing.GetCell(0, 0)->GetPosition().y, 31);
        Shot(&colorizing, "colorizing-dialog");
        PressButton(&colorizing, CColorizingDialog::IDC_SAVE_SCREENSHOT); // no action
        // Still modal, so the button did not close the dialog and OK below is what ends it.
        EXPECT_TRUE(colorizing.IsModal());
        PressButton(&colorizing, IDOK);
    });
    RunCommand(ID_COLORIZING);
}

} // namespace
