// The EV window's hand-history import with the program's hand list: a hand taken from the list becomes the
// window's tree; taking hands asks nothing until the tree holds changes, and every question and file dialog
// stands above the window the user works in.
#include "app/HandHistoryDialog.h"
#include "common/ui/MessageBox.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "platform/base/FileIO.h"
#include "platform/ui/DialogIds.h"
#include "tests/gui/app/support/HandListClicks.h"
#include "tests/gui/ev/TreeEditingFixture.h"
#include "tests/sharedobjects/model/HandHistoryFixtures.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WindowManager.h"
#include "tests/support/WindowShot.h"

#include <gtest/gtest.h>

#include <wx/filedlg.h>

namespace {

class CEVHandHistoryTest : public CTreeEditingTest
{
  protected:
    // Imports the hands (separated as PokerStars separates them, by two empty lines) into the EV window;
    // its hand list once it stands on the screen, null when none came.
    CHandHistoryDialog* Import(const std::vector<const char*>& apszHands)
    {
        std::string strText;
        for (const char* pszHand : apszHands)
            strText += std::string(pszHand) + "\n\n";
        const std::string strFile = CTestEnvironment::MakeScratchFolder("evhands") + "/hands.txt";
        EXPECT_TRUE(WriteFileAtomic(strFile, strText));
        if (!m_pFrame->ImportHandHistoryFile(strFile) || !m_pFrame->GetHandHistoryDialog())
            return nullptr;
        auto* pList = dynamic_cast<CHandHistoryDialog*>(m_pFrame->GetHandHistoryDialog()->GetListWindow());
        if (pList && !WaitFor([&] { return pList->IsShownOnScreen(); }, kEventLimit))
            return nullptr;
        return pList;
    }

    // Once the window manager has framed the dialog: whether it stands above the hand list.
    static void ExpectAboveList(wxDialog& dialog, CHandHistoryDialog* pList)
    {
        ASSERT_TRUE(WaitFor([&] { return CWindowManager::IsFramed(&dialog); }, kEventLimit));
        ASSERT_TRUE(CWindowManager::SettledPlaces());
        const unsigned long nDialog = CWindowManager::FindWindow(&dialog);
        const unsigned long nList = CWindowManager::FindWindow(pList);
        EXPECT_TRUE(WaitFor([&] { return CWindowManager::StackedAbove(nDialog, nList); }, kEventLimit))
            << "\"" << dialog.GetTitle()
            << "\" opened behind the hand list:" << CWindowManager::StackingText();
    }

    // Brings the list forward (the tree taken before stands in front of it), clicks the row and "Take to
    // EV calculation" as a user does.
    static void TakeRow(CHandHistoryDialog* pList, int nRow)
    {
        pList->Raise();
        EXPECT_TRUE(WaitUntilActive(*pList));
        ClickListRow(pList->GetList(), nRow);
        ClickWindow(pList->FindWindow(IDOK));
        HandlePendingEvents();
    }
};

} // namespace

TEST_F(CEVHandHistoryTest, AnImportedHandIsTakenFromTheHistoryList)
{
    {
        CMessageBoxRecorder recorder;
        EXPECT_FALSE(m_pFrame->ImportHandHistoryFile("/nonexistent/hands.txt"));
        EXPECT_EQ(recorder.GetBoxes().size(), 1u);
    }
    CHandHistoryDialog* pList = Import({kStarsCashHand});
    ASSERT_NE(pList, nullptr);
    pList->GetList()->SelectItem(0);
    pList->TakeSelected();
    HandlePendingEvents();
    ASSERT_NE(m_tree.m_pRoot, nullptr);
    EXPECT_EQ(m_tree.m_pRoot->m_strHistoryLine, "Cutter folds");
    // A taken tree is the user's until saved.
    EXPECT_TRUE(m_pView->m_bModified);
    EXPECT_EQ(m_pFrame->GetTitle(), "Untitled - Brantel EV-Calculation");
}

// Two hands taken one after the other: the second asks to save the first tree before it replaces it, once;
// No replaces it.
TEST_F(CEVHandHistoryTest, TheSecondOfTwoHandsTakenInARowAsksToSaveTheFirst)
{
    CHandHistoryDialog* pList = Import({kStarsBracketNamesHand, kStarsAnteAllInHand});
    ASSERT_NE(pList, nullptr);
    ASSERT_EQ(pList->GetList()->GetItemCount(), 2);
    // The hand with brackets in its names: the hero in the cut-off.
    EXPECT_EQ(pList->GetList()->GetItemText(0, 5), "CO");
    EXPECT_EQ(pList->GetList()->GetItemText(0, 6), "f/f/r/f/r/f/c");
    SaveWindowShot(pList, "hand-list-bracketed-names");
    CMessageBoxRecorder recorder;
    recorder.QueueAnswer(IDNO);
    recorder.QueueAnswer(IDNO);
    TakeRow(pList, 0);
    ASSERT_TRUE(WaitFor([&] { return m_tree.m_pRoot && m_tree.m_pRoot->m_strHistoryLine == "Zed folds"; },
                        kEventLimit));
    m_pFrame->Raise();
    HandlePendingEvents();
    SaveWindowShot(m_pFrame, "ev-window-bracketed-names-tree");
    TakeRow(pList, 1);
    ASSERT_TRUE(WaitFor(
        [&] {
            return m_tree.m_pRoot &&
                   m_tree.m_pRoot->m_strHistoryLine == "Cora raises 2625 to 3425 and is all-in";
        },
        kEventLimit));
    EXPECT_EQ(m_tree.m_dPot, 200.0);
    ASSERT_EQ(recorder.GetBoxes().size(), 1u) << recorder.GetLastText();
    EXPECT_EQ(recorder.GetBoxes()[0].strText, "Save changes to Untitled?");
    m_pFrame->Raise();
    HandlePendingEvents();
    SaveWindowShot(m_pFrame, "ev-window-ante-tree");
}

// Under a window manager: the next take's save question for a taken tree stands above the hand list
// the user works in; the import's file dialog stands above the list as well.
TEST_F(CEVHandHistoryTest, QuestionsAndFileDialogsStandAboveTheHandList)
{
    CHandHistoryDialog* pList = Import({kStarsBracketNamesHand, kStarsAnteAllInHand});
    ASSERT_NE(pList, nullptr);
    const CWindowManager manager;
    ASSERT_TRUE(manager.IsRunning()) << "openbox and xdotool are needed";
    TakeRow(pList, 0);
    ASSERT_TRUE(WaitFor([&] { return m_tree.m_pRoot != nullptr; }, kEventLimit));
    ASSERT_TRUE(CWindowManager::SettledPlaces());
    bool bAsked = false;
    AnswerModal([&](wxDialog& box) {
        bAsked = true;
        EXPECT_TRUE(box.GetTitle().Contains("EV")) << box.GetTitle();
        ExpectAboveList(box, pList);
        PressButton(&box, IDNO);
    });
    TakeRow(pList, 1);
    EXPECT_TRUE(WaitFor([&] { return bAsked && m_tree.m_dPot == 200.0; }, kEventLimit));

    // File > Import hand history from the EV window while the list is open.
    wxWindow* pStatusBar = m_pFrame->GetStatusBar();
    ASSERT_NE(pStatusBar, nullptr);
    ClickWindow(pStatusBar, wxMOUSE_BTN_LEFT, wxPoint(10, pStatusBar->GetSize().y / 2));
    ASSERT_TRUE(CWindowManager::SettledPlaces());
    bool bChose = false;
    AnswerModal([&](wxDialog& files) {
        bChose = true;
        EXPECT_NE(dynamic_cast<wxFileDialog*>(&files), nullptr);
        ExpectAboveList(files, pList);
        EXPECT_TRUE(CancelFileDialog(files));
    });
    wxCommandEvent command(wxEVT_MENU, ID_EV_IMPORT_HISTORY);
    m_pFrame->GetEventHandler()->ProcessEvent(command);
    EXPECT_TRUE(bChose);
}
