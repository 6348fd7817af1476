/*
 * Runs the name dialog modally and checks its OK button, its results and its place on the screen.
 * AnswerModal is given a callback before DoModal, because DoModal returns only once the dialog is
 * closed. The callback acts on the open dialog, copies what it sees into locals and ends by
 * pressing a button; the checks follow after DoModal.
 */
#include "controls/NameInputDialog.h"

#include "platform/ui/DialogIds.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/button.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(NameInputDialogTest, OkFollowsTheTextAndTheNameComesBackAsTyped)
{
    CNameInputDialog dialog(nullptr);
    dialog.m_strPrompt = "Enter a name for the new folder:";
    // Collects the button's state after each step, so that the whole sequence is compared at once.
    std::vector<bool> aOkStates;
    wxString strPrompt, strTitle;
    AnswerModal([&](wxDialog&) {
        wxWindow* pOK = dialog.FindWindow(IDOK);
        strPrompt = dialog.FindWindow(IDC_NAME_PROMPT)->GetLabel();
        strTitle = dialog.GetTitle();
        aOkStates.push_back(pOK->IsEnabled()); // empty preset
        // wxTextCtrl::SetValue sends the text event as typing does; ChangeValue would not.
        dialog.GetEdit()->SetValue("x");
        aOkStates.push_back(pOK->IsEnabled());
        dialog.GetEdit()->SetValue("");
        aOkStates.push_back(pOK->IsEnabled());
        dialog.GetEdit()->SetValue("  My ranges ");
        aOkStates.push_back(pOK->IsEnabled());
        PressButton(&dialog, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(aOkStates, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(dialog.m_strName, "  My ranges "); // not trimmed
    EXPECT_EQ(strPrompt, "Enter a name for the new folder:");
    EXPECT_EQ(strTitle, "");
}

TEST(NameInputDialogTest, PresetNameEnablesOkAndCancelAnswersTwo)
{
    CNameInputDialog dialog(nullptr);
    dialog.m_strName = "Old name";
    dialog.m_strCaption = "Rename";
    bool bEnabled = false;
    wxString strField;
    AnswerModal([&](wxDialog&) {
        bEnabled = dialog.FindWindow(IDOK)->IsEnabled();
        strField = dialog.GetEdit()->GetValue();
        PressButton(&dialog, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(bEnabled);
    EXPECT_EQ(strField, "Old name");
    EXPECT_EQ(dialog.GetTitle(), "Rename");
}

TEST(NameInputDialogTest, PlacedAboveThePoint)
{
    struct Case
    {
        const char* pszName;
        int nX, nY;
        bool bAlignRight;
    };
    const Case aCases[] = {
        {"right-aligned", 600, 400, true}, {"centred", 501, 400, false}, {"no y", 600, -1, true}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        CNameInputDialog dialog(nullptr);
        dialog.m_nPlaceX = c.nX;
        dialog.m_nPlaceY = c.nY;
        dialog.m_bAlignRight = c.bAlignRight;
        wxRect rc;
        AnswerModal([&](wxDialog&) {
            // Read while the dialog is open, before the button ends it.
            rc = dialog.GetRect();
            PressButton(&dialog, IDCANCEL);
        });
        dialog.DoModal();
        if (c.nY == -1) {
            EXPECT_NE(rc.GetBottom() + 1, c.nY); // left where it opens
            continue;
        }
        // GetBottom is the last row inside the rectangle: with y 300 and height 100 it is 399, so
        // the dialog ends right above row 400.
        EXPECT_EQ(rc.GetBottom() + 1, c.nY);
        // With a width of 200, right-aligned at 600 starts at 400, and centred at 501 starts at
        // 401.
        EXPECT_EQ(rc.x, c.bAlignRight ? c.nX - rc.width : c.nX - rc.width / 2);
    }
}

} // namespace
