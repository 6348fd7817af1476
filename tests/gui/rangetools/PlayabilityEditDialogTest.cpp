/*
 * Runs the playability editor and the profile chooser in their real modal loops and checks cells,
 * buttons and messages against the shared profile store. Nearly every editor test goes through
 * RunEditor(), which hands the open dialog to a callback and closes it afterwards if the callback
 * has not. A profile is a 13 by 13 table of factors and is either an offset or a percentage
 * profile; the kind decides the size of a step and which names are allowed. Two things outlive a
 * dialog, the profiles in the store and the value held for painting, so the fixture clears both. A
 * changed profile raises a question on Cancel, whose answer has to be queued first.
 */
#include "common/Clipboard.h"
#include "common/ui/MessageBox.h"
#include "controls/NameInputDialog.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedPlayabilityButton.h"
#include "controls/SmallSpinButton.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/WxText.h"
#include "rangetools/ChoosePlayabilityDialog.h"
#include "rangetools/PlayabilityEditDialog.h"
#include "rangetools/model/Playabilities.h"
#include "rangetools/model/PlayabilityNames.h"
#include "sharedobjects/model/SharedObjects.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowShot.h"
#include "tests/support/WindowTestContext.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

class PlayabilityEditDialogTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_pStore = TestWindowContext().Shared().m_pPlayabilities.get();
        ASSERT_NE(m_pStore, nullptr);
        ASSERT_GE(m_pStore->GetCount(), 4);
        // The held value is reached through static functions and belongs to no single dialog, so
        // one left by an earlier test would make Space or a click paint here.
        CPlayabilityEditDialog::DropHeldValue();
    }
    // User profiles stand behind the predefined ones. Deleting from the end therefore removes them
    // all, stops at the first predefined profile and never shifts an index still to be visited.
    void TearDown() override
    {
        // The user profiles of the test go.
        while (m_pStore->GetCount() > 0 && m_pStore->IsUserdefined(m_pStore->GetCount() - 1))
            EXPECT_TRUE(m_pStore->DeleteProfile(m_pStore->GetCount() - 1));
        CPlayabilityEditDialog::DropHeldValue();
    }

    // Index of the first predefined profile of the kind.
    int FirstOfKind(bool bPercentage) const
    {
        for (int p = 0; p < m_pStore->GetCount(); ++p)
            if (m_pStore->IsPercentage(p) == bPercentage && !m_pStore->IsUserdefined(p))
                return p;
        // No predefined profile of the kind. Handed on to RunEditor(), -1 would not fail but open
        // the editor on the profile it picks itself, so a test that depends on the kind should
        // check for it.
        return -1;
    }

    // Adds a user profile with all factors d.
    void AddUserProfile(const std::string& strName, bool bPercentage, double d)
    {
        std::array<std::array<double, 13>, 13> dFactor;
        for (auto& row : dFactor)
            row.fill(d);
        // The -1 stands where an existing profile's index could be given, so the profile is added
        // at the end and callers find it at GetCount() - 1. A failed assertion here leaves only
        // this helper, not the calling test.
        ASSERT_TRUE(m_pStore->SaveProfile(CPlayabilities::FormatValues(dFactor), strName, bPercentage, -1));
    }

    // Runs the editor with nProfile; fnAct runs once it is on screen, then Close ends it.
    void RunEditor(int nProfile, std::function<void(CPlayabilityEditDialog&)> fnAct)
    {
        CPlayabilityEditDialog dialog(nullptr, TestWindowContext(), nProfile);
        // Set up before DoModal(), which blocks until the dialog ends. A fatal assertion inside
        // fnAct returns from fnAct alone, so the lines after it still close the dialog and the run
        // does not hang.
        AnswerModalAsUser([&](wxDialog&) {
            fnAct(dialog);
            // Many callbacks press Cancel themselves, and by then the modal loop is over; ending
            // it a second time would be an error in wxWidgets.
            if (dialog.IsModal())
                dialog.EndDialog(IDCANCEL);
        });
        dialog.DoModal();
    }

    // Takes a picture only when the environment variable names a folder, so an ordinary run needs
    // neither the folder nor the import tool.
    static void Shot(wxWindow* pWindow, const char* pszName)
    {
        const char* pszFolder = std::getenv("BRANTEL_SCREENSHOTS");
        if (!pszFolder)
            return;
        // Lets outstanding paint events through first, since the picture is cut from the screen
        // and not drawn by the window.
        HandlePendingEvents();
        const wxRect rect = pWindow->GetScreenRect();
        // Runs synchronously: the test goes on to change the window, and the picture has to be
        // finished before that.
        wxExecute(wxString::Format("import -window root -crop %dx%d+%d+%d %s/%s.png", rect.width, rect.height,
                                   rect.x, rect.y, pszFolder, pszName),
                  wxEXEC_SYNC);
    }

    CPlayabilities* m_pStore = nullptr;
};

TEST_F(PlayabilityEditDialogTest, OpensOnTheFirstUserProfileOrTheFirstProfile)
{
    // -1 leaves the choice to the editor. With no user profile in the store that is entry 0, and
    // after one has been added below it is that one.
    RunEditor(-1, [&](CPlayabilityEditDialog& dialog) {
        EXPECT_EQ(dialog.m_nProfile, 0);
        EXPECT_EQ(dialog.GetShownName(), m_pStore->GetName(0));
        EXPECT_DOUBLE_EQ(dialog.GetCell(0, 1)->m_dValue, m_pStore->GetFactor(0, 0, 1));
        // Row and column both run from the ace down. Right of the diagonal the hand is suited,
        // left of it offsuit, so (0, 1) is AKs and its mirror (1, 0) is AKo.
        EXPECT_EQ(dialog.GetCell(0, 1)->GetHandName(), "AKs");
        EXPECT_EQ(dialog.GetCell(1, 0)->GetHandName(), "AKo");
        EXPECT_FALSE(dialog.FindWindow(CPlayabilityEditDialog::IDC_DELETE)->IsEnabled());
    });
    AddUserProfile("Mine", false, 1.5);
    const int nMine = m_pStore->GetCount() - 1;
    RunEditor(-1, [&](CPlayabilityEditDialog& dialog) {
        EXPECT_EQ(dialog.m_nProfile, nMine);
        EXPECT_EQ(dialog.GetShownName(), "Mine");
        EXPECT_TRUE(dialog.FindWindow(CPlayabilityEditDialog::IDC_DELETE)->IsEnabled());
        // The list marks a user profile with a degree sign, given here as its two UTF-8 bytes,
        // while the name shown for the profile comes without it.
        EXPECT_EQ(ToUtf8(dialog.GetProfileList()->GetString(unsigned(nMine))), "Mine\xC2\xB0");
        EXPECT_EQ(dialog.GetProfileList()->GetItemData(nMine), 1);
    });
}

TEST_F(PlayabilityEditDialogTest, OneCtrlStepRaisesEveryCellOfAnOffsetProfile)
{
    const int nOffset = FirstOfKind(false);
    ASSERT_GE(nOffset, 0);
    RunEditor(nOffset, [&](CPlayabilityEditDialog& dialog) {
        Shot(&dialog, "playability-editor-offset");
        CSmallSpinButton* pSpin = dialog.GetCell(4, 7)->GetSpin();
        ASSERT_NE(pSpin, nullptr);
        const wxRect rc = pSpin->GetScreenRect();
        wxUIActionSimulator simulator;
        // Ctrl has to be down through the whole click, because it is what spreads the step from
        // this one cell to the table. It is released before the checks, so a failing one cannot
        // leave the key pressed for later tests.
        simulator.KeyDown(WXK_CONTROL);
        simulator.MouseMove(rc.x + rc.width / 2, rc.y + 2); // the upper half: up
        HandlePendingEvents();
        simulator.MouseClick();
        HandlePendingEvents();
        simulator.KeyUp(WXK_CONTROL);
        HandlePendingEvents();
        for (int r = 0; r < 13; ++r)
            for (int c = 0; c < 13; ++c)
                ASSERT_NEAR(dialog.GetCell(r, c)->m_dValue, m_pStore->GetFactor(nOffset, r, c) + 0.1, 1e-9)
                    << r << "," << c;
        EXPECT_TRUE(dialog.IsModified());
        // A predefined profile: Save stays off.
        EXPECT_FALSE(dialog.FindWindow(CPlayabilityEditDialog::IDC_SAVE)->IsEnabled());
        // Cancel on a changed profile asks first. The recorder has to exist and hold its Yes
        // before the button is pressed; the dialog then closes and RunEditor() finds nothing left
        // to end.
        CMessageBoxRecorder boxes;
        boxes.QueueAnswer(IDYES);
        PressButton(&dialog, IDCANCEL);
        EXPECT_TRUE(boxes.GetLastText().Contains("has been changed!"));
    });
}

TEST_F(PlayabilityEditDialogTest, PickUpAndDragPaintCells)
{
    const int nTight = FirstOfKind(true);
    RunEditor(nTight, [&](CPlayabilityEditDialog& dialog) {
        const double dHeld = dialog.GetCell(0, 0)->m_dValue;
        // The drag below paints (5, 5). If that cell already had the held value, the check could
        // not tell painting from doing nothing.
        ASSERT_NE(dHeld, dialog.GetCell(5, 5)->m_dValue);
        ClickWindow(dialog.GetCell(0, 0), wxMOUSE_BTN_RIGHT, wxPoint(8, 8));
        EXPECT_DOUBLE_EQ(CPlayabilityEditDialog::GetHeldValue(), dHeld);
        // A click sets one cell; a drag paints the cells it passes.
        ClickWindow(dialog.GetCell(12, 12), wxMOUSE_BTN_LEFT, wxPoint(8, 8));
        EXPECT_DOUBLE_EQ(dialog.GetCell(12, 12)->m_dValue, dHeld);
        wxUIActionSimulator simulator;
        const auto at = [&](int r, int c) {
            return dialog.GetCell(r, c)->GetScreenRect().GetPosition() + wxPoint(8, 8);
        };
        simulator.MouseMove(at(5, 2));
        HandlePendingEvents();
        simulator.MouseDown();
        HandlePendingEvents();
        // One move for each cell, with the events handled in between, so every cell on the way
        // sees the pointer. A single jump from column 2 to column 6 could pass over those in the
        // middle.
        for (int c = 3; c <= 6; ++c) {
            simulator.MouseMove(at(5, c));
            HandlePendingEvents();
        }
        simulator.MouseUp();
        HandlePendingEvents();
        for (int c = 2; c <= 6; ++c)
            EXPECT_DOUBLE_EQ(dialog.GetCell(5, c)->m_dValue, dHeld) << c;
        // The first cell past the end of the drag still has its stored factor: painting stops
        // where the pointer stopped.
        EXPECT_DOUBLE_EQ(dialog.GetCell(5, 7)->m_dValue, m_pStore->GetFactor(nTight, 5, 7));
        EXPECT_TRUE(dialog.IsModified());
        // Another right click drops the value.
        ClickWindow(dialog.GetCell(9, 9), wxMOUSE_BTN_RIGHT, wxPoint(8, 8));
        // Zero stands for no value held.
        EXPECT_EQ(CPlayabilityEditDialog::GetHeldValue(), 0.0);
        CMessageBoxRecorder boxes;
        boxes.QueueAnswer(IDYES);
        PressButton(&dialog, IDCANCEL);
    });
}

// + and - on a focused cell step its value as the cell's spin arrows do (a tenth in an offset profile, one
// in a percentage profile), the arrow keys move to the next cell, and no other cell changes. Keys go
// through the X server; "+" is typed with Shift, or on the number pad.
TEST_F(PlayabilityEditDialogTest, PlusAndMinusStepTheFocusedCell)
{
    // One key press with the modifiers it needs: on the layout assumed here, plus is '=' together
    // with Shift.
    struct Key
    {
        int nCode;
        int nModifiers;
    };
    struct Case
    {
        const char* pszName;
        bool bPercentage;
        std::vector<Key> aKeys;
        int nRow, nColumn; // the cell the keys end on
        // The sum over all keys of the case, not the size of one step: two presses of a tenth give
        // 0.2, two of minus one give -2.
        double dChange;
    };
    // The keys start from cell (2, 7), focused in the loop below, so one step right ends on (2, 8)
    // and one step down on (3, 7).
    const Case aCases[] = {
        {"offset, + twice", false, {{'=', wxMOD_SHIFT}, {'=', wxMOD_SHIFT}}, 2, 7, 0.2},
        {"offset, - once", false, {{'-', wxMOD_NONE}}, 2, 7, -0.1},
        {"percentage, right, then number-pad +",
         true,
         {{WXK_RIGHT, wxMOD_NONE}, {WXK_NUMPAD_ADD, wxMOD_NONE}},
         2,
         8,
         1.0},
        {"percentage, down, then - twice",
         true,
         {{WXK_DOWN, wxMOD_NONE}, {'-', wxMOD_NONE}, {'-', wxMOD_NONE}},
         3,
         7,
         -2.0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        const int nProfile = FirstOfKind(c.bPercentage);
        ASSERT_GE(nProfile, 0);
        // Each case opens its own editor and saves nothing, so the stored factors stay a valid
        // base for the next one.
        RunEditor(nProfile, [&](CPlayabilityEditDialog& dialog) {
            dialog.GetCell(2, 7)->SetFocus();
            ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == dialog.GetCell(2, 7); }, kEventLimit));
            for (const Key& key : c.aKeys)
                PressKey(key.nCode, key.nModifiers);
            EXPECT_EQ(wxWindow::FindFocus(), dialog.GetCell(c.nRow, c.nColumn));
            for (int r = 0; r < 13; ++r)
                for (int col = 0; col < 13; ++col) {
                    const double dStored = m_pStore->GetFactor(nProfile, r, col);
                    const bool bTarget = r == c.nRow && col == c.nColumn;
                    // Checks the whole table and not just the target, so a step that also reached
                    // the cell passed on the way would fail. The tolerance is there because tenths
                    // have no exact binary form.
                    ASSERT_NEAR(dialog.GetCell(r, col)->m_dValue, dStored + (bTarget ? c.dChange : 0.0), 1e-9)
                        << r << "," << col;
                }
            EXPECT_TRUE(dialog.IsModified());
            CMessageBoxRecorder boxes;
            boxes.QueueAnswer(IDYES);
            PressButton(&dialog, IDCANCEL);
        });
    }
}

// Space on a focused cell puts the value held with a right click there, as a left click does; without a
// held value it changes nothing. The cell in the mirrored place (AKo for AKs) keeps its value.
TEST_F(PlayabilityEditDialogTest, SpacePutsTheHeldValueOnTheFocusedCell)
{
    const int nTight = FirstOfKind(true);
    RunEditor(nTight, [&](CPlayabilityEditDialog& dialog) {
        COwnerdrawedPlayabilityButton* pCell = dialog.GetCell(2, 7);
        // (7, 2) is the same two ranks with the other suitedness. Its value is kept to show that
        // painting does not carry over to the mirrored cell.
        const double dBefore = pCell->m_dValue, dMirrored = dialog.GetCell(7, 2)->m_dValue;
        pCell->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == pCell; }, kEventLimit));
        // SetUp() dropped any held value, so this first Space has nothing to put down.
        PressKey(WXK_SPACE);
        EXPECT_DOUBLE_EQ(pCell->m_dValue, dBefore);
        EXPECT_FALSE(dialog.IsModified());

        const double dHeld = dialog.GetCell(12, 12)->m_dValue;
        // With equal values the second Space would change nothing visible and the test would prove
        // nothing.
        ASSERT_NE(dHeld, dBefore);
        ClickWindow(dialog.GetCell(12, 12), wxMOUSE_BTN_RIGHT, wxPoint(8, 8));
        ASSERT_DOUBLE_EQ(CPlayabilityEditDialog::GetHeldValue(), dHeld);
        // The right click went to another cell, so the focus is put back before Space is sent.
        pCell->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == pCell; }, kEventLimit));
        PressKey(WXK_SPACE);
        EXPECT_DOUBLE_EQ(pCell->m_dValue, dHeld);
        EXPECT_DOUBLE_EQ(dialog.GetCell(7, 2)->m_dValue, dMirrored);
        EXPECT_TRUE(dialog.IsModified());
        CMessageBoxRecorder boxes;
        boxes.QueueAnswer(IDYES);
        PressButton(&dialog, IDCANCEL);
    });
}

TEST_F(PlayabilityEditDialogTest, SaveAsOnAPredefinedProfileCreatesAUserProfileOfTheSameKind)
{
    for (bool bPercentage : {true, false}) {
        SCOPED_TRACE(bPercentage);
        // The first pass leaves a user profile behind, but FirstOfKind() skips those, so both
        // passes start from a predefined profile.
        const int nSource = FirstOfKind(bPercentage);
        const std::string strName = m_pStore->GetName(nSource);
        RunEditor(nSource, [&](CPlayabilityEditDialog& dialog) {
            if (bPercentage)
                Shot(&dialog, "playability-editor-percentage");
            EXPECT_FALSE(dialog.FindWindow(CPlayabilityEditDialog::IDC_SAVE)->IsEnabled());
            // A second handler inside the running editor, for the name prompt on top of it. It has
            // to be in place before Save As is pressed. Accepting the proposed name unchanged also
            // shows that the proposal can be stored.
            AnswerModalAsUser([&](wxDialog& prompt) {
                auto* pEdit = dynamic_cast<wxTextCtrl*>(prompt.FindWindow(IDC_NAME_EDIT));
                EXPECT_EQ(ToUtf8(pEdit->GetValue()), "copy of " + strName);
                PressButton(&prompt, IDOK);
            });
            PressButton(&dialog, CPlayabilityEditDialog::IDC_SAVE_AS);
            const int nNew = m_pStore->GetCount() - 1;
            EXPECT_EQ(dialog.m_nProfile, nNew);
            EXPECT_EQ(dialog.GetShownName(), "copy of " + strName);
            EXPECT_TRUE(dialog.FindWindow(CPlayabilityEditDialog::IDC_DELETE)->IsEnabled());
        });
        const int nNew = m_pStore->GetCount() - 1;
        EXPECT_TRUE(m_pStore->IsUserdefined(nNew));
        EXPECT_EQ(m_pStore->IsPercentage(nNew), bPercentage);
        // Compares the 13 cells from (0, 12) over (6, 6) to (12, 0): one in every row and every
        // column, and on both sides of the pair diagonal.
        for (int r = 0; r < 13; ++r)
            EXPECT_DOUBLE_EQ(m_pStore->GetFactor(nNew, r, 12 - r), m_pStore->GetFactor(nSource, r, 12 - r));
    }
}

TEST_F(PlayabilityEditDialogTest, SaveAsRefusesNamesTheFileCannotHoldAndSaysWhy)
{
    struct Case
    {
        const char* pszWhat;
        std::string strName; // pasted into the name field
        const char* pszSaid;
    };
    // The first name is a single byte over the limit. The second would be fine for a percentage
    // profile and is refused because the source below is an offset profile and Save As keeps the
    // kind.
    const Case aCases[] = {
        {"too long", std::string(kMaxPlayabilityNameBytes + 1, 'x'), "too long to be stored"},
        {"tilde of an offset profile", "~Loose", "Only the name of a percentage profile may begin with"},
    };
    const int nSource = FirstOfKind(false);
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        const int nBefore = m_pStore->GetCount();
        // Declared outside the editor run, because the boxes are counted after the editor has
        // closed.
        CMessageBoxRecorder boxes;
        RunEditor(nSource, [&](CPlayabilityEditDialog& dialog) {
            AnswerModalAsUser([&](wxDialog& prompt) {
                wxWindow* pEdit = prompt.FindWindow(IDC_NAME_EDIT);
                ASSERT_TRUE(ClickIntoField(pEdit));
                SetClipboardText(c.strName);
                // Selects the proposed name first, so that the paste replaces it; otherwise the
                // text would be added to "copy of ...".
                PressKey('a', wxMOD_CONTROL);
                PressKey('v', wxMOD_CONTROL);
                // The paste is carried out later than the key press. Pressing OK at once could
                // submit the old name, which would be accepted.
                ASSERT_TRUE(WaitFor(
                    [&] { return ToUtf8(dynamic_cast<wxTextCtrl*>(pEdit)->GetValue()) == c.strName; }));
                PressButton(&prompt, IDOK);
            });
            PressButton(&dialog, CPlayabilityEditDialog::IDC_SAVE_AS);
        });
        EXPECT_EQ(m_pStore->GetCount(), nBefore);
        ASSERT_EQ(boxes.GetBoxes().size(), 1u);
        EXPECT_TRUE(boxes.GetLastText().Contains(c.pszSaid)) << boxes.GetLastText();
    }
}

TEST_F(PlayabilityEditDialogTest, SaveWritesTheCellsOfAUserProfile)
{
    AddUserProfile("Mine", true, 90);
    const int nMine = m_pStore->GetCount() - 1;
    RunEditor(nMine, [&](CPlayabilityEditDialog& dialog) {
        CSmallSpinButton* pSpin = dialog.GetCell(0, 0)->GetSpin();
        const wxRect rc = pSpin->GetScreenRect();
        // No Ctrl this time, so the step stays in one cell: (0, 0) goes from 90 to 89 and its
        // neighbour keeps 90.
        ClickWindow(pSpin, wxMOUSE_BTN_LEFT, wxPoint(rc.width / 2, rc.height - 3)); // the lower half: down
        EXPECT_DOUBLE_EQ(dialog.GetCell(0, 0)->m_dValue, 89.0);
        EXPECT_DOUBLE_EQ(dialog.GetCell(0, 1)->m_dValue, 90.0);
        EXPECT_TRUE(dialog.FindWindow(CPlayabilityEditDialog::IDC_SAVE)->IsEnabled());
        PressButton(&dialog, CPlayabilityEditDialog::IDC_SAVE);
        EXPECT_FALSE(dialog.IsModified());
    });
    EXPECT_DOUBLE_EQ(m_pStore->GetFactor(nMine, 0, 0), 89.0);
    // A new store reads the profiles when it is constructed, with no separate load call, so 89
    // here shows that Save reached the disk and not just the shared store.
    CPlayabilities fresh;
    EXPECT_DOUBLE_EQ(fresh.GetFactor(nMine, 0, 0), 89.0);
    EXPECT_EQ(fresh.GetName(nMine), "Mine");
}

TEST_F(PlayabilityEditDialogTest, DeletingTheLastUserProfileSelectsTheLastEntry)
{
    AddUserProfile("One", false, 1);
    AddUserProfile("Two", false, 2);
    // The index of the last entry is also the count once that entry is deleted. If "One" is at 10
    // and "Two" at 11, then 11 entries remain and the selection has to fall back to 10.
    const int nTwo = m_pStore->GetCount() - 1;
    RunEditor(nTwo, [&](CPlayabilityEditDialog& dialog) {
        CMessageBoxRecorder boxes;
        boxes.QueueAnswer(IDYES);
        PressButton(&dialog, CPlayabilityEditDialog::IDC_DELETE);
        EXPECT_EQ(boxes.GetLastText(),
                  "Do you really want to delete the selected user-defined playability profile \"Two\"?");
        EXPECT_EQ(dialog.m_nProfile, nTwo - 1);
        EXPECT_EQ(dialog.GetShownName(), "One");
        EXPECT_EQ(int(dialog.GetProfileList()->GetCount()), nTwo);
        // "One" was filled with 1 and "Two" with 2, so this shows that the cells were loaded anew
        // and not just the name.
        EXPECT_DOUBLE_EQ(dialog.GetCell(3, 3)->m_dValue, 1.0);
    });
    EXPECT_EQ(m_pStore->GetCount(), nTwo);
}

TEST_F(PlayabilityEditDialogTest, ExportToAnUpperCaseTxtPathWritesAProfileFile)
{
    const std::string strFolder = GetDataFolder();
    struct Case
    {
        const char* pszName;
        bool bZude;
    };
    // The path is all that differs between the passes, so it alone has to settle the format:
    // custom factors for zude.txt, a profile file for the other two.
    for (const Case& c : {Case{"profiles.TXT", false}, Case{"zude.txt", true}, Case{"all.plb", false}}) {
        SCOPED_TRACE(c.pszName);
        const std::string strPath = JoinPath(strFolder, c.pszName);
        // An existing file: the question, then Yes replaces it.
        ASSERT_TRUE(WriteFileAtomic(strPath, "old"));
        RunEditor(0, [&](CPlayabilityEditDialog& dialog) {
            CMessageBoxRecorder boxes;
            boxes.QueueAnswer(IDYES);
            dialog.ExportToFile(strPath);
            // The first box is the question about the existing file, which uses up the queued Yes;
            // the second reports success.
            ASSERT_EQ(boxes.GetBoxes().size(), 2u);
            EXPECT_TRUE(boxes.GetBoxes()[0].strText.Contains(c.bZude ? "This ZUDE custom factor file ["
                                                                     : "This playability file ["));
            EXPECT_TRUE(boxes.GetLastText().Contains(c.bZude
                                                         ? "ZUDE custom factors successfully written"
                                                         : "Userdefined playability profiles successfully"));
        });
        std::string strBytes;
        ASSERT_TRUE(ReadFileBytes(strPath, strBytes));
        // rfind with position 0 can match only at the start, which makes it a test for a prefix.
        // Comparing both results with bZude demands the right beginning and rules out the other
        // format's.
        EXPECT_EQ(strBytes.rfind("AA: ", 0) == 0, c.bZude);
        EXPECT_EQ(strBytes.rfind("[~Tight]\r\n", 0) == 0, !c.bZude);
        RemoveFile(strPath);
    }
}

TEST_F(PlayabilityEditDialogTest, ChooserListsPercentageProfilesAndReturnsTheStoreIndex)
{
    // Store indexes in list order: entry i of the chooser stands for aPercentage[i]. If the
    // percentage profiles were at 1 and 3, choosing entry 1 would have to return 3.
    std::vector<int> aPercentage;
    for (int p = 0; p < m_pStore->GetCount(); ++p)
        if (m_pStore->IsPercentage(p))
            aPercentage.push_back(p);
    // The test selects entry 1, so the list needs at least two.
    ASSERT_GE(aPercentage.size(), 2u);
    CChoosePlayabilityDialog chooser(nullptr, TestWindowContext());
    AnswerModalAsUser([&](wxDialog& dialog) {
        auto& choose = dynamic_cast<CChoosePlayabilityDialog&>(dialog);
        EXPECT_EQ(choose.GetProfileList()->GetCount(), aPercentage.size());
        choose.GetProfileList()->SetSelection(1);
        PressButton(&choose, IDOK);
    });
    EXPECT_EQ(chooser.DoModal(), IDOK);
    EXPECT_EQ(chooser.m_nProfile, aPercentage[1]);
}

// Each profile's name and its kind stand whole in the box: the box leaves room for the icon, the name,
// the gap and the kind in its font beside the drop-down button.
TEST_F(PlayabilityEditDialogTest, ChooserShowsEveryProfileWhole)
{
    CChoosePlayabilityDialog chooser(nullptr, TestWindowContext());
    AnswerModalAsUser([&](wxDialog& dialog) {
        auto& choose = dynamic_cast<CChoosePlayabilityDialog&>(dialog);
        COwnerdrawedCombobox* pList = choose.GetProfileList();
        const int nRoom = pList->GetSize().x - pList->GetButtonSize().x;
        for (unsigned i = 0; i < pList->GetCount(); ++i) {
            const wxString strShown = pList->GetString(i) + " (percentage of equity realization)";
            SCOPED_TRACE(strShown);
            // Besides the text, 18 pixels before it and 6 after it must fit: a text 300 pixels
            // wide needs 324 beside the button. Name and kind are measured as one string.
            EXPECT_GE(nRoom, 18 + pList->GetTextExtent(strShown).x + 6);
        }
        SaveWindowShot(&dialog, "playability-chooser");
        // The keyboard goes to the box as it does when the window manager activates the dialog.
        dialog.Raise();
        // Any window inside the dialog will do as the focus. The null check comes first because no
        // window of the program may have the focus yet.
        WaitFor(
            [&] { return wxWindow::FindFocus() && wxGetTopLevelParent(wxWindow::FindFocus()) == &dialog; },
            kEventLimit);
        PressKey(WXK_ESCAPE);
        // Waits until Escape has taken effect, so the result of DoModal() below comes from the key
        // and from nothing else in this handler.
        EXPECT_TRUE(WaitFor([&] { return !dialog.IsModal(); }, kEventLimit));
    });
    EXPECT_EQ(chooser.DoModal(), IDCANCEL);
}

} // namespace
