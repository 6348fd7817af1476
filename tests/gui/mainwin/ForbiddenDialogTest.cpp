/*
 * Checks the dialog that edits the application's list of forbidden process names and the switch
 * for checking them. Every test starts with two entries that cannot be deleted, then builds the
 * dialog directly, without the main window. Names added through the dialog go into the same pool,
 * so the tests compare the rows shown with the pool's content. Questions the dialog asks are
 * answered from a queue, which has to be filled before the button that raises them is pressed.
 */
#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "app/ForbiddenDialog.h"
#include "common/ui/MessageBox.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/button.h>
#include <wx/checkbox.h>

namespace {

class ForbiddenDialogTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_pPool = GetBrantelApp()->m_pForbiddenPool.get();
        // The pool belongs to the application and outlives each test, so it is emptied before the
        // known entries go in.
        m_pPool->RemoveAllEntries();
        m_pPool->AddEntry("poker.exe", false);
        m_pPool->AddEntry("holdem.exe", false);
    }

    void TearDown() override
    {
        m_pPool->RemoveAllEntries();
        // The switch is application state as well; the test that turns it off would otherwise
        // leave it off for later tests.
        GetBrantelApp()->m_bCheckForbidden = 1;
    }

    // Borrowed from the application, which owns the pool.
    CForbiddenPool* m_pPool = nullptr;
};

TEST_F(ForbiddenDialogTest, UserNamesCarryTheirMarkAndOnlyTheyCanBeDeleted)
{
    CForbiddenDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetTitle(), "Forbidden processes");
    EXPECT_EQ(dialog.GetRowCount(), 2);
    EXPECT_EQ(dialog.GetSelection(), 0);
    EXPECT_FALSE(dialog.FindWindow(CForbiddenDialog::IDC_DELETE)->IsEnabled());

    dialog.AddName(" mine.exe ");
    ASSERT_EQ(dialog.GetRowCount(), 3);
    EXPECT_EQ(dialog.GetRowText(2), wxString::FromUTF8(" mine.exe \xC2\xB0")); // shown as typed
    // The mark is part of the row text only; the pool keeps the bare name with its spaces.
    EXPECT_EQ(m_pPool->GetAt(2)->m_strName, " mine.exe ");
    // The Delete button follows the selection: row 1 came from SetUp, row 2 was added through the
    // dialog.
    dialog.SetSelection(1);
    EXPECT_FALSE(dialog.FindWindow(CForbiddenDialog::IDC_DELETE)->IsEnabled());
    dialog.SetSelection(2);
    EXPECT_TRUE(dialog.FindWindow(CForbiddenDialog::IDC_DELETE)->IsEnabled());

    CMessageBoxRecorder recorder;
    // No leaves all 3 entries; the Yes queued later takes the count to 2 in both pool and list.
    recorder.QueueAnswer(IDNO);
    PressButton(&dialog, CForbiddenDialog::IDC_DELETE);
    EXPECT_EQ(recorder.GetLastText(), "Do you really want to delete the selected process \" mine.exe \"?");
    EXPECT_EQ(m_pPool->GetSize(), 3);
    recorder.QueueAnswer(IDYES);
    PressButton(&dialog, CForbiddenDialog::IDC_DELETE);
    EXPECT_EQ(m_pPool->GetSize(), 2);
    EXPECT_EQ(dialog.GetRowCount(), 2);
}

// The first row is selected after an add; when it is the user's own, it can be deleted at once.
TEST_F(ForbiddenDialogTest, AnAddedFirstRowCanBeDeletedAtOnce)
{
    // Emptied before the dialog is built, so the added name becomes row 0.
    m_pPool->RemoveAllEntries();
    CForbiddenDialog dialog(nullptr);
    dialog.AddName("mine.exe");
    ASSERT_EQ(dialog.GetRowCount(), 1);
    EXPECT_EQ(dialog.GetSelection(), 0);
    EXPECT_TRUE(dialog.FindWindow(CForbiddenDialog::IDC_DELETE)->IsEnabled());
}

TEST_F(ForbiddenDialogTest, SwitchingTheGuardOffAsksFirst)
{
    CForbiddenDialog dialog(nullptr);
    CMessageBoxRecorder recorder;
    auto* pCheck = static_cast<wxCheckBox*>(dialog.FindWindow(CForbiddenDialog::IDC_CHECK_BACKGROUND));
    EXPECT_TRUE(pCheck->GetValue());
    // Registered before ShowModal, which does not return until the handler has ended the dialog.
    AnswerModal([&](wxDialog&) {
        pCheck->SetValue(false);
        recorder.QueueAnswer(IDNO);
        PressButton(&dialog, IDOK);
        EXPECT_TRUE(dialog.IsModal()); // "No" keeps the dialog open
        dialog.Close();
    });
    EXPECT_EQ(dialog.ShowModal(), IDCANCEL);
    // One question in total: it came from OK, and closing the dialog afterwards asked nothing.
    ASSERT_EQ(recorder.GetBoxes().size(), 1u);
    // Only the first 40 characters are compared.
    EXPECT_EQ(recorder.GetLastText().substr(0, 40), "It is highliy recommended to let the Bra");
    EXPECT_EQ(GetBrantelApp()->m_bCheckForbidden, 1);

    AnswerModal([&](wxDialog&) {
        // Cleared again, so this pass does not depend on what the cancelled one left in the box.
        pCheck->SetValue(false);
        recorder.QueueAnswer(IDYES);
        PressButton(&dialog, IDOK);
    });
    EXPECT_EQ(dialog.ShowModal(), IDOK);
    EXPECT_EQ(GetBrantelApp()->m_bCheckForbidden, 0);
    // The default of -1 tells a missing entry from a stored 0.
    EXPECT_EQ(GetBrantelApp()->m_pIniProfile->GetInt("Global", "CheckForbiddenProcesses", -1), 0);
}

TEST_F(ForbiddenDialogTest, EmptyListSelectsNothing)
{
    m_pPool->RemoveAllEntries();
    CForbiddenDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetRowCount(), 0);
    EXPECT_EQ(dialog.GetSelection(), wxNOT_FOUND);
    EXPECT_FALSE(dialog.FindWindow(CForbiddenDialog::IDC_DELETE)->IsEnabled());
    // The minimum width must not shrink with an empty list.
    EXPECT_GE(dialog.GetMinSize().x, 300);
}

} // namespace
