/*
 * Drives the main frame's recent-file lists by adding paths and sending menu events, then checks
 * the File menu's labels and the size of the full list. Stored lists are overwritten before the
 * fixture builds the frame, so a test sees only its own entries. The full list takes paths of
 * every kind, while the menu shows a narrower choice, so their counts can differ.
 */
#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "common/ui/MessageBox.h"
#include "controls/InputWithBackground.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/WxText.h"
#include "tests/support/TestEnvironment.h"

#include <wx/menu.h>

#include <vector>

namespace {

// Every test starts with empty lists in the settings.
class RecentFilesTest : public CMainFrameFixture
{
  protected:
    void SetUp() override
    {
        // Must come before the base SetUp, which creates the frame: a new frame takes up the lists
        // kept in the settings, so entries from an earlier test would otherwise show in its menu.
        RecentFileLists().Write(*App().m_pIniProfile);
        CMainFrameFixture::SetUp();
    }
};

// The recent-file entries of the File menu, top to bottom.
std::vector<wxString> RecentMenuLabels(CMainFrame& frame)
{
    std::vector<wxString> aLabels;
    wxMenuBar* pMenuBar = frame.GetMenuBar();
    // Ids without a menu item are skipped, so the result is only as long as the menu's current
    // entries.
    for (int nId = ID_FILE_MRU_FIRST; nId <= ID_FILE_MRU_LAST; ++nId)
        if (wxMenuItem* pItem = pMenuBar->FindItem(nId))
            aLabels.push_back(pItem->GetItemLabelText());
    return aLabels;
}

TEST_F(RecentFilesTest, FileMenuListsOnlyScenarioFiles)
{
    EXPECT_EQ(RecentMenuLabels(*m_pFrame), (std::vector<wxString>{"Recent File"}));
    m_pFrame->AddToRecentFileList("/data/first.tbf");
    m_pFrame->AddToRecentFileList("/data/tree.bev");
    m_pFrame->AddToRecentFileList("/data/second.tbf");
    m_pFrame->AddToRecentFileList("/data/notes.txt");
    // Newest first, numbered by place among the scenario files: second.tbf was added third but
    // gets 1.
    EXPECT_EQ(RecentMenuLabels(*m_pFrame),
              (std::vector<wxString>{"1 /data/second.tbf", "2 /data/first.tbf"}));
    // The full list keeps every kind for the EV window.
    EXPECT_EQ(m_pFrame->GetRecentFiles().m_fullList.GetSize(), 4);
}

TEST_F(RecentFilesTest, ChoosingAnEntryLoadsTheScenario)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("recent");
    const std::string strPath = JoinPath(strFolder, "hand.tbf");
    ASSERT_TRUE(WriteFileAtomic(strPath, "Player5=JJ+\r\n"));
    m_pFrame->AddToRecentFileList(ToWx(JoinPath(strFolder, "gone.tbf")));
    m_pFrame->AddToRecentFileList(ToWx(strPath));

    wxCommandEvent choose(wxEVT_MENU, ID_FILE_MRU_FIRST);
    m_pFrame->ProcessWindowEvent(choose);
    EXPECT_EQ(Rows().Range(5)->GetValue(), "JJ+");

    // A file that is gone is named in a message and leaves the menu (but stays in the full list).
    CMessageBoxRecorder recorder;
    // The opened hand.tbf still stands first, so the missing file is reached through the second
    // id.
    wxCommandEvent chooseGone(wxEVT_MENU, ID_FILE_MRU_FIRST + 1);
    m_pFrame->ProcessWindowEvent(chooseGone);
    EXPECT_NE(recorder.GetLastText().Find("gone.tbf does not exist"), wxNOT_FOUND);
    EXPECT_EQ(RecentMenuLabels(*m_pFrame).size(), 1u);
    EXPECT_EQ(m_pFrame->GetRecentFiles().m_fullList.GetSize(), 2);
}

TEST_F(RecentFilesTest, ListsAreKeptAcrossStarts)
{
    m_pFrame->AddToRecentFileList("/data/kept.tbf");
    DestroyFrame();
    CreateFrame();
    const std::vector<wxString> aLabels = RecentMenuLabels(*m_pFrame);
    ASSERT_FALSE(aLabels.empty());
    EXPECT_EQ(aLabels[0], "1 /data/kept.tbf");
}

} // namespace
