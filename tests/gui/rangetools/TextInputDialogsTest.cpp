/*
 * Drives text-entry dialogs for boards, a hand ranking and a range note through real modal runs. A
 * typical test queues an action with WhenModal and then calls DoModal, whose loop runs the action
 * against the open dialog. The action types, clicks and stores what it sees in locals of the test,
 * which are compared once DoModal has returned. The queueing must come before DoModal, and the
 * action must end the dialog. Only the layout test shows its dialogs without a modal loop, because
 * it measures control rectangles before and after a resize.
 */
#include "common/ui/MessageBox.h"
#include "platform/ui/DialogIds.h"
#include "rangetools/TextEditBoardsDialog.h"
#include "rangetools/TextEditDialog.h"
#include "rangetools/TextEditRangeDialog.h"
#include "sharedobjects/WindowServices.h"
#include "tests/gui/rangetools/RangeToolsTestSupport.h"
#include "tests/support/WindowTestContext.h"

#include <wx/button.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

namespace {

// Works for each dialog here because they share the field's id through their common base class.
// The result is null if no control has that id or the control is not a wxTextCtrl, and callers use
// it without a check.
wxTextCtrl* Field(wxDialog& dialog)
{
    return dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CTextInputDialogBase::IDC_TEXT_EDIT));
}

// Selects the field's text, so that typing replaces it.
void ClearField(wxDialog& dialog)
{
    // The focus comes first: keys typed through the display go to the focused window, not to a
    // control named by the test.
    Field(dialog)->SetFocus();
    Field(dialog)->SelectAll();
    // Lets the focus and selection changes take effect before the caller sends its first key.
    HandlePendingEvents();
}

// The steps build on each other within one dialog, so their order matters: "as" gives "As", then "
// kd" is typed behind it and gives "AsKd". A step added in the middle changes the expected text of
// those after it.
TEST(TextEditBoardsDialogTest, TypedTextIsNormalisedAndAddFollowsValidity)
{
    struct Step
    {
        const char* pszTyped; // appended to what the field holds
        const char* pszShown;
        bool bAdd;
    };
    const Step aSteps[] = {
        {"as", "As", false},
        {" kd", "AsKd", false},   // two cards
        {",7c", "AsKd7c", true},  // comma and blank vanish while typing
        {"/", "AsKd7c/", true},   // a slash alone: no dead cards
        {"2", "AsKd7c/2", false}, // odd dead part
        {"h", "AsKd7c/2h", true},
        {"\n", "AsKd7c/2h\n", true}, // an empty line is ignored
        {"2h 2d 2s", "AsKd7c/2h\n2h2d2s", true},
        {"/as", "AsKd7c/2h\n2h2d2s/As", true},
        {"as", "AsKd7c/2h\n2h2d2s/AsAs", false}, // a card twice
    };
    CTextEditBoardsDialog dialog(nullptr, TestWindowContext());
    std::vector<wxString> aShown;
    std::vector<bool> aAdd;
    bool bStartsDisabled = true;
    // Capturing by reference is sound because the action runs inside DoModal below, while the
    // locals are still alive.
    WhenModal(&dialog, [&] {
        bStartsDisabled = !dialog.FindWindow(IDOK)->IsEnabled();
        for (const Step& step : aSteps) {
            Type(step.pszTyped);
            // Values are only recorded here. A failing ASSERT would return from the lambda before
            // the click that ends the dialog.
            aShown.push_back(Field(dialog)->GetValue());
            aAdd.push_back(dialog.FindWindow(IDOK)->IsEnabled());
        }
        // Back to a valid text; Add ends the dialog.
        wxUIActionSimulator().Char(WXK_BACK);
        // Two presses, as a card is two characters: the last line goes from "2h2d2s/AsAs" back to
        // "2h2d2s/As", which enables Add again for the click below.
        wxUIActionSimulator().Char(WXK_BACK);
        HandlePendingEvents();
        ClickOn(dialog.FindWindow(IDOK));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(bStartsDisabled);
    // Guards the loop, which uses one index for the steps and both recorded lists.
    ASSERT_EQ(aShown.size(), std::size(aSteps));
    for (size_t i = 0; i < aShown.size(); ++i) {
        SCOPED_TRACE(aSteps[i].pszTyped);
        EXPECT_EQ(aShown[i], aSteps[i].pszShown);
        EXPECT_EQ(aAdd[i], aSteps[i].bAdd);
    }
    // The field separates its lines with "\n", the output with "\r\n".
    EXPECT_EQ(dialog.m_strBoards, "AsKd7c/2h\r\n2h2d2s/As");
}

// The text pasted is a complete flop, so only Cancel keeps it out of m_strBoards.
TEST(TextEditBoardsDialogTest, CancelLeavesTheOutputAndPastedTextIsNormalised)
{
    CTextEditBoardsDialog dialog(nullptr, TestWindowContext());
    wxString strShown;
    WhenModal(&dialog, [&] {
        Field(dialog)->SetValue("ad, kh, 2c"); // a paste arrives as one change
        // Read without handling events in between, so the text must already be normalised when
        // SetValue returns.
        strShown = Field(dialog)->GetValue();
        PressButton(&dialog, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(strShown, "AdKh2c");
    EXPECT_EQ(dialog.m_strBoards, "");
}

// The field keeps its top-left corner and the buttons keep their distance to the bottom-right corner.
template <class TDialog> void ExpectLayoutFollowsResize(TDialog& dialog, const wxSize& grow)
{
    // All rectangles are taken before the resize, as the checks below compare against them.
    // Callers show the dialog first.
    const wxSize clientBefore = dialog.GetClientSize();
    const wxRect rcField = Field(dialog)->GetRect();
    const wxRect rcOK = dialog.FindWindow(IDOK)->GetRect();
    const wxRect rcCancel = dialog.FindWindow(IDCANCEL)->GetRect();
    dialog.SetSize(dialog.GetSize() + grow);
    // The new size may arrive only after SetSize has returned, so the layout is not looked at
    // until the client area has changed.
    ASSERT_TRUE(WaitFor([&] { return dialog.GetClientSize() != clientBefore; }));
    HandlePendingEvents();
    // The growth is measured instead of taken from the argument, so the checks also hold if the
    // window gets another size than asked for. With a growth of 120 x 90 the field becomes that
    // much larger, while the buttons move by it and keep their size.
    const wxSize delta = dialog.GetClientSize() - clientBefore;
    EXPECT_EQ(Field(dialog)->GetRect(), wxRect(rcField.GetPosition(), rcField.GetSize() + delta));
    EXPECT_EQ(dialog.FindWindow(IDOK)->GetRect(), wxRect(rcOK.GetPosition() + delta, rcOK.GetSize()));
    EXPECT_EQ(dialog.FindWindow(IDCANCEL)->GetRect(),
              wxRect(rcCancel.GetPosition() + delta, rcCancel.GetSize()));
    // Nothing overlaps: the field ends above the buttons, OK ends left of Cancel.
    EXPECT_LT(Field(dialog)->GetRect().GetBottom(), dialog.FindWindow(IDOK)->GetRect().GetTop());
    EXPECT_LT(dialog.FindWindow(IDOK)->GetRect().GetRight(),
              dialog.FindWindow(IDCANCEL)->GetRect().GetLeft());
}

TEST(TextInputDialogsTest, AResizedDialogKeepsTheFieldCornerAndTheButtonsInTheCorner)
{
    {
        CTextEditBoardsDialog dialog(nullptr, TestWindowContext());
        // The minimum: 450 pixels high, wider than the field's right edge.
        EXPECT_EQ(dialog.GetMinSize().y, 450);
        EXPECT_GT(dialog.GetMinSize().x, Field(dialog)->GetRect().GetRight());
        dialog.Show();
        ExpectLayoutFollowsResize(dialog, wxSize(120, 90));
        SaveScreenshot(&dialog, "text-edit-boards");
        dialog.Hide();
    }
    // Both dialogs go through the base class pointer, so one body checks the same layout and the
    // same minimum size for each.
    for (const bool bRanking : {true, false}) {
        SCOPED_TRACE(bRanking ? "ranking" : "note");
        std::unique_ptr<CTextInputDialogBase> pDialog;
        if (bRanking)
            pDialog = std::make_unique<CTextEditDialog>(nullptr);
        else
            pDialog = std::make_unique<CTextEditRangeDialog>(nullptr, TestWindowContext());
        pDialog->Show();
        ExpectLayoutFollowsResize(*pDialog, wxSize(200, 150));
        EXPECT_EQ(pDialog->GetMinSize(), wxSize(400, 300));
        pDialog->Hide();
    }
}

// The editing form of a full ranking: "AA, AKs, AKo, AQs, ...".
std::string FullRanking()
{
    // From high to low. The 13 ranks give 13 pairs and 78 unequal combinations, each of those
    // suited and offsuit: 13 + 2 x 78 = 169 hands.
    const std::string strRanks = "AKQJT98765432";
    std::string strText;
    for (size_t i = 0; i < strRanks.size(); ++i)
        for (size_t j = i; j < strRanks.size(); ++j) {
            // The braces matter: they make a string of the two characters, such as "AK".
            // Parentheses would take the first character as a repeat count.
            const std::string strPair{strRanks[i], strRanks[j]};
            // Joined by a bare comma; the blanks that the ranking test expects in the field are
            // put in by the dialog.
            if (!strText.empty())
                strText += ",";
            strText += i == j ? strPair : strPair + "s," + strPair + "o";
        }
    return strText;
}

// One dialog takes all cases in turn, which is what shows that it stays open: after a fault the
// next case can still be typed and confirmed. Input is case-sensitive here, so "aks" is a fault
// and is not rewritten as the boards dialog would do.
TEST(TextEditDialogTest, FaultsAreShownWithTheTokenAndTheDialogStaysOpen)
{
    struct Case
    {
        const char* pszTyped;
        const char* pszMessage;
    };
    const Case aCases[] = {
        {"AK", "Missing suit 'AK'"},
        {"AA, AAs", "Invalid pocket pair 'AAs'"},
        {"AKx", "Invalid suit 'AKx'"},
        {"aks", "Invalid card 'aks'"},
        {"AKso", "Invalid hand 'AKso'"},
        {"<b>", "Invalid card '&lt;b>'"}, // shown as text, not read as mark-up
        {"AA, KK, AA", "Duplicate hand 'AA'"},
        {"AA, KK, QQ", "Invalid hand ranking. A hand ranking must contain 169 combos.\r\nThis hand ranking "
                       "contains 3 combos"},
    };
    CTextEditDialog dialog(nullptr);
    dialog.m_strText = "AA";
    CMessageBoxRecorder recorder;
    std::vector<wxString> aMessages;
    std::vector<wxString> aLeft;
    wxString strOpened;
    WhenModal(&dialog, [&] {
        strOpened = Field(dialog)->GetValue();
        for (const Case& c : aCases) {
            ClearField(dialog);
            Type(c.pszTyped);
            // Cleared just before the click, so a case that brings no message cannot pass with the
            // text of the case before it.
            recorder.Clear();
            ClickOn(dialog.FindWindow(IDOK));
            aMessages.push_back(recorder.GetLastText());
            aLeft.push_back(Field(dialog)->GetValue());
        }
        PressButton(&dialog, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_strText, "AA"); // Cancel leaves it
    EXPECT_EQ(strOpened, "AA");
    ASSERT_EQ(aMessages.size(), std::size(aCases));
    for (size_t i = 0; i < aMessages.size(); ++i) {
        SCOPED_TRACE(aCases[i].pszTyped);
        EXPECT_EQ(aMessages[i], wxString::FromUTF8(aCases[i].pszMessage));
        // A rejected text stays in the field exactly as typed, ready to be corrected.
        EXPECT_EQ(aLeft[i], aCases[i].pszTyped);
    }
}

TEST(TextEditDialogTest, AFullRankingComesBackInStoredForm)
{
    CTextEditDialog dialog(nullptr);
    dialog.m_strText = FullRanking();
    wxString strShown;
    WhenModal(&dialog, [&] {
        strShown = Field(dialog)->GetValue();
        SaveScreenshot(&dialog, "text-edit-ranking");
        ClickOn(dialog.FindWindow(IDOK));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(strShown.StartsWith("AA, AKs, AKo, AQs"));
    // Each of the 169 hands takes three characters and there are no separators, 507 in all.
    EXPECT_EQ(dialog.m_strText.size(), 169U * 3);
    // Pairs also carry a suffix in this form, "AAo", which keeps the width at three.
    EXPECT_EQ(dialog.m_strText.substr(0, 9), "AAoAKsAKo");
}

// The placeholder is display only: confirming it untouched does not save it as the note. A note
// with a bare comma gets a blank behind it, both in the field and in the saved text.
TEST(TextEditRangeDialogTest, PlaceholderCaptionAndCommas)
{
    struct Case
    {
        const char* pszNote;
        const char* pszTyped; // typed after selecting everything; nullptr leaves the field
        const char* pszShown;
        const char* pszSaved;
    };
    const Case aCases[] = {
        {"", nullptr, "<please type note here>", ""},
        {"tight,loose", nullptr, "tight, loose", "tight, loose"},
        {"", "3bet vs BTN", "<please type note here>", "3bet vs BTN"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszNote);
        CTextEditRangeDialog dialog(nullptr, TestWindowContext());
        // Note and caption are inputs and have to be set before DoModal.
        dialog.m_strNote = c.pszNote;
        dialog.m_strCaption = "Note of range \"Small\"";
        wxString strShown;
        WhenModal(&dialog, [&] {
            strShown = Field(dialog)->GetValue();
            if (c.pszTyped) {
                // Selects the placeholder too, so the typed note replaces it and is not appended
                // to it.
                ClearField(dialog);
                Type(c.pszTyped);
            }
            // True for the first case alone, so the picture shows the untouched placeholder.
            if (!*c.pszNote && !c.pszTyped)
                SaveScreenshot(&dialog, "text-edit-note");
            ClickOn(dialog.FindWindow(IDOK));
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(strShown, c.pszShown);
        EXPECT_EQ(dialog.m_strNote, c.pszSaved);
        EXPECT_EQ(dialog.GetTitle(), "Note of range \"Small\"");
    }
}

TEST(TextEditRangeDialogTest, APlacementPastTheRightEdgeIsPulledBack)
{
    // The expected positions derive from the actual screen, so the test does not depend on one
    // resolution.
    const wxRect rcScreen = TestWindowContext().Services().GetVirtualScreen();
    struct Case
    {
        int nX, nY;
        int nExpectedX, nExpectedY;
    };
    // GetRight is the last pixel inside the rectangle, hence the + 1. If it is 1919, a dialog of
    // width 500 asked for at 1819 has to open at 1420 and covers 1420 to 1919. The second
    // placement fits and must stay as it is.
    const Case aCases[] = {
        {rcScreen.GetRight() - 100, 50, rcScreen.GetRight() - 500 + 1, 50},
        {100, 60, 100, 60},
    };
    for (const Case& c : aCases) {
        CTextEditRangeDialog dialog(nullptr, TestWindowContext());
        dialog.m_nX = c.nX;
        dialog.m_nY = c.nY;
        dialog.m_nWidth = 500;
        dialog.m_nHeight = 320;
        wxRect rc;
        WhenModal(&dialog, [&] {
            // Taken while the dialog is open, since the requested placement is applied for the
            // modal run.
            rc = dialog.GetRect();
            PressButton(&dialog, IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(rc.GetSize(), wxSize(500, 320));
        EXPECT_EQ(rc.x, c.nExpectedX);
        EXPECT_EQ(rc.y, c.nExpectedY);
    }
}

} // namespace
