#include "common/ui/MessageBox.h"
#include "controls/OwnerdrawedListBox.h"
#include "controls/OwnerdrawedStatic.h"
#include "ev/ChildFormViewEV.h"
#include "ev/EVSampleDialog.h"
#include "ev/MainFrameEV.h"
#include "ev/model/EVTreeData.h"
#include "ev/model/UndoStackEV.h"
#include "platform/base/FileIO.h"
#include "platform/ui/DialogIds.h"
#include "sharedobjects/model/SharedObjects.h"
#include "tests/gui/ev/EVFrameTestSupport.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowShot.h"
#include "tests/support/WindowTestContext.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class CEVSampleDialogTest : public ::testing::Test
{
  protected:
    CEVSampleDialogTest()
        : m_tree(*TestWindowContext().Shared().m_pEVTreeData),
          m_strSite(TestWindowContext().Shared().m_strWebSiteURL)
    {
        // The server's folder: the index and two trees, one of them beyond the size cap.
        m_strFolder = CTestEnvironment::MakeScratchFolder("evsamples");
        std::filesystem::create_directories(m_strFolder + "/SamplesEV");
        std::string strTree;
        EXPECT_TRUE(ReadFileBytes(std::string(BRANTEL_EV_TREES) + "/heads-up-known-flop.bev", strTree));
        EXPECT_TRUE(
            WriteFileAtomic(m_strFolder + "/SamplesEV/index.ini",
                            "Known flop=Board: As Kd 7c|SB against BB\r\nHuge=far too long\r\n=no name\r\n"));
        EXPECT_TRUE(WriteFileAtomic(m_strFolder + "/SamplesEV/Known flop.bev", strTree));
        EXPECT_TRUE(WriteFileAtomic(m_strFolder + "/SamplesEV/Huge.bev",
                                    strTree + std::string(kMaxSampleTreeBytes, '\n')));
        m_pServer = std::make_unique<loopback::CHttpServer>(m_strFolder);
        EXPECT_TRUE(m_pServer->IsReady());
        TestWindowContext().Shared().m_strWebSiteURL =
            "http://127.0.0.1:" + std::to_string(m_pServer->GetPort());

        m_pFrame = OpenEVFrame();
    }
    ~CEVSampleDialogTest() override
    {
        CloseEVFrame(m_pFrame);
        TestWindowContext().Shared().m_strWebSiteURL = m_strSite;
    }

    void ImportSample()
    {
        wxCommandEvent command(wxEVT_MENU, ID_EV_IMPORT_SAMPLE);
        m_pFrame->GetEventHandler()->ProcessEvent(command);
    }

    CEVTreeData& m_tree;
    std::string m_strSite;
    std::string m_strFolder;
    std::unique_ptr<loopback::CHttpServer> m_pServer;
    CMainFrameEV* m_pFrame = nullptr;
};

// True once the dialog no longer waits for the server.
bool WaitForDownload(wxDialog& dialog)
{
    auto* pSamples = dynamic_cast<CEVSampleDialog*>(&dialog);
    return pSamples && WaitFor([&] { return !pSamples->IsDownloading(); }, 30000);
}

COwnerdrawedListBox* List(wxDialog& dialog)
{
    return dynamic_cast<COwnerdrawedListBox*>(dialog.FindWindow(IDC_EVSAMPLE_LIST));
}

} // namespace

TEST_F(CEVSampleDialogTest, TheIndexListsSamplesAndADoubleClickTakesOne)
{
    CMessageBoxRecorder recorder;
    AnswerModalAsUser([&](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetLabel(), "Brantel EV samples");
        // The dialog stands at once; the index arrives off the window's thread.
        SaveWindowShot(&dialog, "ev-samples-reading");
        ASSERT_TRUE(WaitForDownload(dialog));
        COwnerdrawedListBox* pList = List(dialog);
        ASSERT_EQ(pList->GetCount(), 2); // the line without a name is skipped
        EXPECT_EQ(pList->GetString(0), "Known flop");
        EXPECT_EQ(pList->GetString(1), "Huge");
        EXPECT_EQ(dialog.FindWindow(IDC_EVSAMPLE_PREVIEW)->GetLabel(), "Board: As Kd 7c\r\nSB against BB");
        SaveWindowShot(&dialog, "ev-samples");
        // The over-long tree is refused with a message; the dialog stays.
        pList->SetSelection(1);
        ClickWindow(dialog.FindWindow(IDOK));
        ASSERT_TRUE(WaitForDownload(dialog));
        ASSERT_EQ(recorder.GetBoxes().size(), 1u);
        EXPECT_TRUE(recorder.GetLastText().Contains("too large"));
        EXPECT_TRUE(dialog.IsShown());
        // A double click on the first name takes it.
        const wxRect rcItem = pList->GetItemRect(0);
        const wxPoint pt = pList->ClientToScreen(wxPoint(rcItem.x + 20, rcItem.y + rcItem.height / 2));
        DoubleClickAt(pt);
        EXPECT_TRUE(WaitFor([&] { return !dialog.IsModal(); }, 30000)); // once the tree has arrived
    });
    ImportSample();
    ASSERT_NE(m_tree.m_pRoot, nullptr);
    EXPECT_EQ(m_pFrame->GetTitle(), "Known flop - Brantel EV-Calculation");
    EXPECT_TRUE(m_tree.m_pRoot->m_bEVCalculated); // loaded and calculated
    EXPECT_FALSE(m_pFrame->GetView()->m_bModified);
}

TEST_F(CEVSampleDialogTest, AStoppedServerIsReportedAndAModifiedTreeIsOfferedForSavingFirst)
{
    ASSERT_TRUE(m_pFrame->OpenTreeFile(std::string(BRANTEL_EV_TREES) + "/heads-up-known-flop.bev"));
    const std::string strText = m_tree.GetTreeText();
    m_pFrame->GetView()->m_bModified = true;
    {
        CMessageBoxRecorder recorder;
        recorder.QueueAnswer(IDCANCEL);
        ImportSample();
        ASSERT_EQ(recorder.GetBoxes().size(), 1u);
        EXPECT_TRUE(recorder.GetLastText().Contains("Save changes to"));
    }
    m_pFrame->GetView()->m_bModified = false;
    m_pServer->Stop();
    {
        CMessageBoxRecorder recorder;
        // The dialog opens, says that the server cannot be reached and closes itself: no input, so no
        // wait for it to take the keys (it may be gone before it would).
        AnswerModal([](wxDialog& dialog) { EXPECT_TRUE(WaitFor([&] { return !dialog.IsModal(); }, 30000)); });
        ImportSample();
        ASSERT_EQ(recorder.GetBoxes().size(), 1u);
        EXPECT_EQ(recorder.GetLastText(), "Cannot acces to the sample server.");
    }
    EXPECT_EQ(m_tree.GetTreeText(), strText);
}
