// The EV window opened from the main window: the news page first, then the window on a new tree; a second
// command only activates it; closing the main window closes it. While it is active the recent files are
// its trees, and choosing one opens it there.
#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "ev/HTMLDialogEV.h"
#include "common/ui/MessageBox.h"
#include "ev/ChildFormViewEV.h"
#include "ev/MainFrameEV.h"
#include "ev/model/EVTreeData.h"
#include "ev/StartNewDecisionTreeDialog.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/DialogIds.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/sharedobjects/model/HandHistoryFixtures.h"
#include "tests/support/TestEnvironment.h"

#include <wx/menu.h>

#include <filesystem>

namespace {

class EVWindowOpeningTest : public CMainFrameFixture
{
  protected:
    void TearDown() override
    {
        SetProgramFolderOverride("");
        CMainFrameFixture::TearDown();
    }

    // The recent-file entries of a File menu, top to bottom.
    static std::vector<wxString> RecentLabels(wxFrame& frame)
    {
        std::vector<wxString> aLabels;
        for (int nId = ID_FILE_MRU_FIRST; nId <= ID_FILE_MRU_LAST; ++nId)
            if (wxMenuItem* pItem = frame.GetMenuBar()->FindItem(nId))
                aLabels.push_back(pItem->GetItemLabelText());
        return aLabels;
    }

    // The EV window opened by the main window's command, its new-tree dialog cancelled.
    CMainFrameEV* OpenEVWindow()
    {
        SetProgramFolderOverride(CTestEnvironment::MakeScratchFolder("ev-no-news"));
        AnswerModal([](wxDialog& dialog) { dialog.EndModal(IDCANCEL); });
        Command();
        WaitFor([&] { return Dlg().m_pEVFrame != nullptr; }, kEventLimit);
        HandlePendingEvents();
        return dynamic_cast<CMainFrameEV*>(Dlg().m_pEVFrame);
    }

    // The EV window with a tree taken from a hand, which its close asks to save; null when it did not come.
    CMainFrameEV* OpenEVWindowWithATakenTree()
    {
        CMainFrameEV* pEV = OpenEVWindow();
        const std::string strHands = CTestEnvironment::MakeScratchFolder("ev-taken") + "/hands.txt";
        if (!pEV || !WriteFileAtomic(strHands, kStarsAnteAllInShowdownHand) ||
            !pEV->ImportHandHistoryFile(strHands))
            return nullptr;
        pEV->TakeHand(0);
        return pEV;
    }

    void Command()
    {
        wxCommandEvent command(wxEVT_MENU, ID_EV_CALCULATION);
        m_pFrame->ProcessWindowEvent(command);
        HandlePendingEvents();
    }
};

TEST_F(EVWindowOpeningTest, NewsFirstThenTheWindowOnANewTreeOpenedOnce)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("ev-program");
    ASSERT_TRUE(WriteFileAtomic(strFolder + "/EVNews.html", "<html><body>EV news of the day</body></html>"));
    SetProgramFolderOverride(strFolder);

    std::vector<std::string> aOpened;
    AnswerModal([&](wxDialog& dialog) {
        aOpened.push_back(dynamic_cast<CHTMLDialogEV*>(&dialog) ? "news" : "other");
        dialog.EndModal(IDOK);
    });
    AnswerModal([&](wxDialog& dialog) {
        aOpened.push_back(dynamic_cast<CStartNewDecisionTreeDialog*>(&dialog) ? "new tree" : "other");
        dialog.EndModal(IDCANCEL);
    });
    Command();
    ASSERT_TRUE(WaitFor([&] { return aOpened.size() == 2; }, kEventLimit));
    EXPECT_EQ(aOpened, (std::vector<std::string>{"news", "new tree"}));
    auto* pEV = dynamic_cast<CMainFrameEV*>(Dlg().m_pEVFrame);
    ASSERT_NE(pEV, nullptr);
    EXPECT_TRUE(pEV->IsShown());

    // Open already: only brought forward, no news and no new tree (an unanswered dialog would fail).
    Command();
    EXPECT_EQ(Dlg().m_pEVFrame, pEV);

    // The main window's end closes it; the dialog forgets it.
    wxWeakRef<wxWindow> pWeak(pEV);
    DestroyFrame();
    EXPECT_TRUE(WaitFor([&] { return !pWeak; }, kEventLimit));
    CreateFrame();
}

TEST_F(EVWindowOpeningTest, WithoutNewsTheWindowOpensAtOnceAndClosingForgetsIt)
{
    ASSERT_NE(OpenEVWindow(), nullptr);
    Dlg().m_pEVFrame->Close();
    EXPECT_TRUE(WaitFor([&] { return Dlg().m_pEVFrame == nullptr; }, kEventLimit));
}

TEST_F(EVWindowOpeningTest, RecentFilesAreTheTreesWhileTheEVWindowIsActiveAndOpenThere)
{
    DestroyFrame();
    RecentFileLists().Write(*App().m_pIniProfile);
    CreateFrame();
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("ev-recent");
    const std::string strTree = strFolder + "/known flop.bev";
    const std::string strGone = strFolder + "/gone.bev";
    std::filesystem::copy_file(std::string(BRANTEL_EV_TREES) + "/heads-up-known-flop.bev", strTree);
    for (const std::string& strPath : {strFolder + "/first.tbf", strGone, strTree, strFolder + "/second.tbf"})
        m_pFrame->AddToRecentFileList(wxString::FromUTF8(strPath));
    const std::vector<wxString> aScenarios{"1 " + strFolder + "/second.tbf", "2 " + strFolder + "/first.tbf"};
    const std::vector<wxString> aTrees{"1 " + strTree, "2 " + strGone};

    CMainFrameEV* pEV = OpenEVWindow();
    ASSERT_NE(pEV, nullptr);
    // Whichever window becomes active, the menus list its files.
    m_pFrame->Raise();
    ASSERT_TRUE(WaitFor([&] { return m_pFrame->IsActive(); }, kEventLimit));
    EXPECT_TRUE(WaitFor([&] { return RecentLabels(*m_pFrame) == aScenarios; }, kEventLimit));
    pEV->Raise();
    ASSERT_TRUE(WaitFor([&] { return pEV->IsActive(); }, kEventLimit));
    EXPECT_TRUE(WaitFor([&] { return RecentLabels(*pEV) == aTrees; }, kEventLimit));

    // The first entry loads the tree in the EV window.
    wxCommandEvent first(wxEVT_MENU, ID_FILE_MRU_FIRST);
    pEV->ProcessWindowEvent(first);
    EXPECT_EQ(pEV->GetTitle(), "known flop - Brantel EV-Calculation");
    EXPECT_NE(App().m_pEVTreeData->m_pRoot, nullptr);
    // A tree that is gone is named in a message and leaves the menu.
    CMessageBoxRecorder recorder;
    wxCommandEvent second(wxEVT_MENU, ID_FILE_MRU_FIRST + 1);
    pEV->ProcessWindowEvent(second);
    EXPECT_NE(recorder.GetLastText().Find("gone.bev"), wxNOT_FOUND);
    EXPECT_EQ(RecentLabels(*pEV), (std::vector<wxString>{"1 " + strTree}));
    pEV->m_bAskOnClose = false;
    pEV->Close();
    EXPECT_TRUE(WaitFor([&] { return Dlg().m_pEVFrame == nullptr; }, kEventLimit));
}

// A tree taken from a hand is the user's work: the main window's close box asks for it as for a tree built
// by hand, and Cancel keeps the program running with the tree.
TEST_F(EVWindowOpeningTest, TheMainWindowsCloseBoxAsksForATakenTree)
{
    CMainFrameEV* pEV = OpenEVWindowWithATakenTree();
    ASSERT_NE(pEV, nullptr);
    ASSERT_NE(App().m_pEVTreeData->m_pRoot, nullptr);
    EXPECT_EQ(pEV->GetTitle(), "Untitled - Brantel EV-Calculation");
    wxWeakRef<CMainFrame> pFrame(m_pFrame);
    {
        CMessageBoxRecorder recorder;
        recorder.QueueAnswer(IDCANCEL);
        m_pFrame->Close(); // as the close box asks
        ASSERT_TRUE(WaitFor([&] { return !recorder.GetBoxes().empty(); }, kEventLimit));
        HandlePendingEvents();
        EXPECT_EQ(recorder.GetLastText(), "Save changes to Untitled?");
    }
    EXPECT_TRUE(pFrame);
    EXPECT_EQ(Dlg().m_pEVFrame, pEV);
    EXPECT_NE(App().m_pEVTreeData->m_pRoot, nullptr);
    pEV->GetView()->m_bModified = false;
    pEV->m_bAskOnClose = false;
    pEV->Close();
    EXPECT_TRUE(WaitFor([&] { return Dlg().m_pEVFrame == nullptr; }, kEventLimit));
}

// A close box pressed while a dialog is open waits for the dialog to end, and what the windows store
// meanwhile goes into one batch of settings; when the EV window's question then keeps the program, that batch
// is written at once rather than held until the program ends.
TEST_F(EVWindowOpeningTest, AClosePutOffByADialogThenRefusedLeavesNoSettingsHeldBack)
{
    CMainFrameEV* pEV = OpenEVWindowWithATakenTree();
    ASSERT_NE(pEV, nullptr);
    wxWeakRef<CMainFrame> pFrame(m_pFrame);
    {
        CMessageBoxRecorder recorder;
        recorder.QueueAnswer(IDCANCEL);
        AnswerModal([this](wxDialog&) { m_pFrame->Close(); }); // as the close box asks
        wxDialog dialog(m_pFrame, wxID_ANY, "Open dialog");
        dialog.ShowModal();
        ASSERT_TRUE(WaitFor([&] { return !recorder.GetBoxes().empty(); }, kEventLimit));
        HandlePendingEvents();
        EXPECT_EQ(recorder.GetLastText(), "Save changes to Untitled?");
    }
    EXPECT_TRUE(pFrame);
    EXPECT_FALSE(App().m_pIniProfile->InWriteBatch());
    pEV->GetView()->m_bModified = false;
    pEV->m_bAskOnClose = false;
    pEV->Close();
    EXPECT_TRUE(WaitFor([&] { return Dlg().m_pEVFrame == nullptr; }, kEventLimit));
}

} // namespace
