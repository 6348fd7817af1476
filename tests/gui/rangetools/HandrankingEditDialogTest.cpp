/*
 * Drives the hand ranking editor with simulated drags, clicks and key presses and compares the
 * matrix, cells 0 to 168, before and after each step. Each test gets its own dialog, opened
 * without a parent on ranking 0 of the shared store. Shown() reads the order from the cells
 * themselves, so the tests judge what the user sees and compare it with the dialog's own
 * arrangement where both matter. Modal prompts and message boxes need their answers set up before
 * the call that opens them, because that call does not return until they are closed.
 */
#include "common/ui/MessageBox.h"
#include "controls/NameInputDialog.h"
#include "core/range/PredefinedHandRanges.h"
#include "platform/ui/DialogIds.h"
#include "rangetools/HandrankingEditDialog.h"
#include "rangetools/TextEditDialog.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/gui/rangetools/RangeToolsTestSupport.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowTestContext.h"

#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class HandrankingEditDialogTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_pStore = TestWindowContext().Shared().m_pPredefinedHandRanges.get();
        ASSERT_NE(m_pStore, nullptr);
        ASSERT_GT(m_pStore->GetCount(), 0);
        // Ranking 0 has to be a predefined one: the tests expect Save and Delete to be disabled on
        // it, and Save As to propose a name made from its own.
        ASSERT_FALSE(m_pStore->IsUserdefined(0));
        m_pDialog = new CHandrankingEditDialog(nullptr, TestWindowContext(), 0);
        m_pDialog->Show();
        // The simulated mouse works in screen coordinates, so the cells need their final place on
        // screen before a test asks for their rectangles.
        ASSERT_TRUE(WaitFor([&] { return m_pDialog->IsShownOnScreen(); }));
        HandlePendingEvents();
    }
    void TearDown() override
    {
        m_pDialog->Hide();
        // Destroy() on a top-level window only schedules the deletion, so the events are handled
        // once more and m_pDialog is not to be used from here on.
        m_pDialog->Destroy();
        HandlePendingEvents();
    }

    // Drags from one cell to another (nTarget -1: to a point outside the matrix) through the display.
    void Drag(int nSource, int nTarget)
    {
        wxUIActionSimulator simulator;
        const wxRect rcSource = m_pDialog->GetCell(nSource)->GetScreenRect();
        // Both end points lie ten pixels inside their cells. With equal indexes start and end are
        // the same point, so the button goes down and up on one cell.
        const wxPoint to = nTarget >= 0
                               ? m_pDialog->GetCell(nTarget)->GetScreenRect().GetPosition() + wxPoint(10, 10)
                               : m_pDialog->GetScreenRect().GetPosition() + wxPoint(20, 20);
        simulator.MouseMove(rcSource.GetPosition() + wxPoint(10, 10));
        HandlePendingEvents();
        simulator.MouseDown();
        HandlePendingEvents();
        const wxPoint from = rcSource.GetPosition() + wxPoint(10, 10);
        // The way is split in five moves so that the dialog sees motion and not one jump.
        // Multiplying before dividing makes the last move land exactly: for a distance of 52
        // pixels the offsets are 10, 20, 31, 41 and 52.
        for (int i = 1; i <= 5; ++i) {
            simulator.MouseMove(from + (to - from) * i / 5);
            HandlePendingEvents();
        }
        simulator.MouseUp();
        HandlePendingEvents();
    }

    // Collects the classes cell by cell instead of calling GetArrangement(), so a matrix that was
    // not refreshed after a change shows up as a difference.
    HandRankingArrangement Shown() const
    {
        HandRankingArrangement arrangement;
        for (int i = 0; i < kArrangementSize; ++i)
            arrangement[i] = m_pDialog->GetCellClass(i);
        return arrangement;
    }

    CPredefinedHandRanges* m_pStore = nullptr;
    CHandrankingEditDialog* m_pDialog = nullptr;
};

TEST_F(HandrankingEditDialogTest, DraggingTheFirstClassToTheEndShiftsTheOthersAndBackRestores)
{
    const HandRankingArrangement before = Shown();
    EXPECT_EQ(before, m_pDialog->GetArrangement());
    Drag(0, 168);
    const HandRankingArrangement after = Shown();
    // The drag inserts and does not swap: the class from cell 1 is now in cell 0, the one from
    // cell 168 in cell 167. A swap would leave cells 1 to 167 as they were.
    for (int i = 0; i < 168; ++i)
        ASSERT_EQ(after[i], before[i + 1]) << i;
    EXPECT_EQ(after[168], before[0]);
    EXPECT_TRUE(m_pDialog->IsModified());
    EXPECT_TRUE(m_pDialog->FindWindow(CHandrankingEditDialog::IDC_UNDO)->IsEnabled());
    // A predefined ranking: Save stays disabled even after changes.
    EXPECT_FALSE(m_pDialog->FindWindow(CHandrankingEditDialog::IDC_SAVE)->IsEnabled());
    EXPECT_FALSE(m_pDialog->FindWindow(CHandrankingEditDialog::IDC_DELETE)->IsEnabled());
    Drag(168, 0);
    EXPECT_EQ(Shown(), before);
    // The order is back at the start, yet both drags count: the way back is a change of its own
    // and not an undo.
    EXPECT_EQ(m_pDialog->GetUndoStack().GetSize(), 2);
}

TEST_F(HandrankingEditDialogTest, OwnCellAndOutsideChangeNothingButPushAnUndoStep)
{
    const HandRankingArrangement before = Shown();
    // This drag and the undo after it put one entry on the redo stack, which the next drag is then
    // expected to clear.
    Drag(5, 20);
    const HandRankingArrangement afterFirst = Shown();
    m_pDialog->OnUndo();
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(m_pDialog->GetRedoStack().GetSize(), 1);
    Drag(40, 40); // onto its own cell
    EXPECT_EQ(Shown(), before);
    // One and not two: the undo took the entry of the first drag off again, and the drag onto the
    // own cell pushed a new one.
    EXPECT_EQ(m_pDialog->GetUndoStack().GetSize(), 1);
    EXPECT_TRUE(m_pDialog->GetRedoStack().IsEmpty()); // a new drag empties the redo stack
    Drag(40, -1);                                     // released outside the matrix
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(m_pDialog->GetUndoStack().GetSize(), 2);
    (void)afterFirst;
}

TEST_F(HandrankingEditDialogTest, UndoAndRedoAcrossTwoDrags)
{
    const HandRankingArrangement start = Shown();
    Drag(0, 3);
    const HandRankingArrangement first = Shown();
    // Goes against the reading order, unlike the first drag, so both directions of shifting pass
    // through undo and redo.
    Drag(20, 14);
    const HandRankingArrangement second = Shown();
    EXPECT_NE(first, start);
    EXPECT_NE(second, first);
    ClickOn(m_pDialog->FindWindow(CHandrankingEditDialog::IDC_UNDO));
    EXPECT_EQ(Shown(), first);
    ClickOn(m_pDialog->FindWindow(CHandrankingEditDialog::IDC_REDO));
    EXPECT_EQ(Shown(), second);
    ClickOn(m_pDialog->FindWindow(CHandrankingEditDialog::IDC_UNDO));
    ClickOn(m_pDialog->FindWindow(CHandrankingEditDialog::IDC_UNDO));
    EXPECT_EQ(Shown(), start);
    // Both steps are taken back, so nothing is left to undo and the button has to go off.
    EXPECT_FALSE(m_pDialog->FindWindow(CHandrankingEditDialog::IDC_UNDO)->IsEnabled());
}

TEST_F(HandrankingEditDialogTest, SaveAsStoresAUserRankingThatAFreshStoreReadsBack)
{
    Drag(0, 168);
    const HandRankingArrangement arranged = Shown();
    // A new ranking is appended, so the old count is also the index at which it is found
    // afterwards.
    const int nBefore = m_pStore->GetCount();
    wxString strProposed;
    // Has to be set up before OnSaveAs(), which stays inside the name prompt until this handler
    // presses OK.
    AnswerModal([&](wxDialog& dialog) {
        auto& nameDialog = static_cast<CNameInputDialog&>(dialog);
        strProposed = nameDialog.GetEdit()->GetValue();
        nameDialog.GetEdit()->SetValue("My order");
        PressButton(&dialog, IDOK);
    });
    m_pDialog->OnSaveAs();
    ASSERT_EQ(m_pStore->GetCount(), nBefore + 1);
    EXPECT_EQ(strProposed, "copy of " + wxString::FromUTF8(m_pStore->GetRankingName(0)));
    EXPECT_FALSE(m_pDialog->IsModified());
    EXPECT_EQ(m_pDialog->GetCurrentRanking(), nBefore);
    EXPECT_TRUE(m_pDialog->FindWindow(CHandrankingEditDialog::IDC_DELETE)->IsEnabled());

    // A second store knows nothing of the first one's memory; what it lists must have been written
    // out by Save As.
    CPredefinedHandRanges fresh;
    fresh.LoadRankings();
    ASSERT_EQ(fresh.GetCount(), nBefore + 1);
    EXPECT_EQ(fresh.GetRankingName(nBefore), "My order");
    EXPECT_TRUE(fresh.IsUserdefined(nBefore));
    HandRankingArrangement readBack = GetGridArrangement();
    LoadStoredRanking(fresh.GetRankingText(nBefore), readBack);
    EXPECT_EQ(readBack, arranged);

    // Delete asks first and removes it again.
    CMessageBoxRecorder recorder;
    recorder.QueueAnswer(IDYES);
    m_pDialog->OnDelete();
    EXPECT_EQ(recorder.GetLastText(),
              "Do you really want to delete the selected user-defined hand ranking \"My order\"?");
    EXPECT_EQ(m_pStore->GetCount(), nBefore);
}

TEST_F(HandrankingEditDialogTest, SaveAsRefusesANameTheFileCannotKeep)
{
    const int nBefore = m_pStore->GetCount();
    // 2,500 bytes: the user file's name line holds 2,000, so the ranking would be gone after a reload.
    for (const wxString& strName : {wxString(2500, 'n'), wxString(" padded ")}) {
        AnswerModal([&](wxDialog& dialog) {
            static_cast<CNameInputDialog&>(dialog).GetEdit()->SetValue(strName);
            PressButton(&dialog, IDOK);
        });
        // A new recorder for each name, so the text checked below cannot come from the previous
        // pass.
        CMessageBoxRecorder recorder;
        m_pDialog->OnSaveAs();
        EXPECT_NE(recorder.GetLastText().Find("cannot be stored"), wxNOT_FOUND);
        EXPECT_EQ(m_pStore->GetCount(), nBefore);
    }
}

TEST_F(HandrankingEditDialogTest, EditAsTextRefusesABadTextWithTheMessage)
{
    CMessageBoxRecorder recorder;
    wxString strShown;
    AnswerModal([&](wxDialog& dialog) {
        auto* pField = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CTextInputDialogBase::IDC_TEXT_EDIT));
        strShown = pField->GetValue();
        pField->SetValue("AA, KK, AKx");
        PressButton(&dialog, IDOK);
        HandlePendingEvents();
        // The refused text leaves the dialog open after OK. Without this Cancel, OnEditText()
        // would not return.
        PressButton(&dialog, IDCANCEL);
    });
    m_pDialog->OnEditText();
    EXPECT_TRUE(strShown.StartsWith("AA, KK, QQ") || strShown.StartsWith("AA, "));
    EXPECT_EQ(recorder.GetLastText(), "Invalid suit 'AKx'");
    EXPECT_FALSE(m_pDialog->IsModified());
}

// Space on a cell picks its hand class up, the arrow keys walk the matrix, Space on another cell puts the
// class down there (the classes between move up one place, as after a drag); Space twice on one cell
// changes nothing. Keys go through the X server.
TEST_F(HandrankingEditDialogTest, SpaceAndArrowKeysMoveAHandClass)
{
    struct Case
    {
        const char* pszName;
        int nSource;
        std::vector<int> aArrows;
        int nTarget;
    };
    // Cells count row by row, 13 to a row, so one step down from 1 ends on 14. All cases share one
    // dialog, and the modified flag stays set once a class has moved; the case that changes
    // nothing therefore has to come first.
    const Case aCases[] = {
        {"onto itself", 5, {}, 5},
        {"two cells right", 0, {WXK_RIGHT, WXK_RIGHT}, 2},
        {"a row down", 1, {WXK_DOWN}, 14},
        {"back to the left", 20, {WXK_LEFT, WXK_LEFT, WXK_LEFT}, 17},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        const HandRankingArrangement before = Shown();
        m_pDialog->GetCell(c.nSource)->SetFocus();
        // Focus may arrive later than the call; a key sent too early would go to another window.
        ASSERT_TRUE(
            WaitFor([&] { return wxWindow::FindFocus() == m_pDialog->GetCell(c.nSource); }, kEventLimit));
        PressKey(WXK_SPACE);
        for (const int nArrow : c.aArrows)
            PressKey(nArrow);
        EXPECT_EQ(wxWindow::FindFocus(), m_pDialog->GetCell(c.nTarget));
        EXPECT_EQ(Shown(), before) << "nothing moves before the class is put down";
        PressKey(WXK_SPACE);
        // The class taken out of its place and inserted at the target.
        std::vector<HandClassCell> aExpected(before.begin(), before.end());
        const HandClassCell moved = aExpected[size_t(c.nSource)];
        // Erasing first makes nTarget the final index in both directions. From 1 to 14, the
        // classes at 2 to 14 move to 1 to 13; from 20 to 17, those at 17 to 19 move to 18 to 20.
        aExpected.erase(aExpected.begin() + c.nSource);
        aExpected.insert(aExpected.begin() + c.nTarget, moved);
        const HandRankingArrangement after = Shown();
        EXPECT_TRUE(std::equal(after.begin(), after.end(), aExpected.begin()));
        EXPECT_EQ(after, m_pDialog->GetArrangement());
        // The first case leaves the ranking as it was; every later one changes it.
        EXPECT_EQ(m_pDialog->IsModified(), c.nSource != c.nTarget);
    }
}

TEST_F(HandrankingEditDialogTest, Screenshot)
{
    SaveScreenshot(m_pDialog, "handranking-editor");
    // The matrix fills the square above "Edit as text..." and every cell is a whole square.
    const wxRect rcFirst = m_pDialog->GetCell(0)->GetRect();
    const wxRect rcLast = m_pDialog->GetCell(168)->GetRect();
    EXPECT_EQ(rcFirst.width, rcFirst.height);
    EXPECT_LT(rcLast.GetBottom(),
              m_pDialog->FindWindow(CHandrankingEditDialog::IDC_EDIT_TEXT)->GetRect().GetTop());
    // 130 pixels over 13 columns come to 10 for each cell, enough to show even though cells grow
    // by whole pixels.
    m_pDialog->SetSize(m_pDialog->GetSize() + wxSize(130, 130));
    HandlePendingEvents();
    EXPECT_GT(m_pDialog->GetCell(0)->GetRect().width, rcFirst.width);
    SaveScreenshot(m_pDialog, "handranking-editor-larger");
}

} // namespace
