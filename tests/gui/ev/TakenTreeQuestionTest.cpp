// A tree taken from a hand history is the user's work: every route that closes or replaces it asks
// "Save changes?" first, as for a tree built by hand, and Cancel keeps it.
#include "common/ui/MessageBox.h"
#include "ev/model/TreeFileText.h"
#include "platform/base/FileIO.h"
#include "sharedobjects/model/HandHistoryParserPool.h"
#include "tests/gui/ev/TreeEditingFixture.h"
#include "tests/sharedobjects/model/HandHistoryFixtures.h"
#include "tests/support/TestEnvironment.h"

#include <functional>
#include <string>

TEST_F(CTreeEditingTest, EveryRouteThatClosesOrReplacesATakenTreeAsksFirst)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("evtakenquestion");
    const std::string strHands = strFolder + "/hands.txt";
    ASSERT_TRUE(
        WriteFileAtomic(strHands, std::string(kStarsAnteAllInShowdownHand) + "\n" + kStarsThousandsCashHand));
    const std::string strTree = strFolder + "/other.bev";
    ASSERT_TRUE(WriteFileAtomic(strTree, EncodeTreeFileBytes(m_tree.GetTreeText())));
    // The hand list belongs to the main window, which this test program does not build: the pool is read.
    m_pFrame->ImportHandHistoryFile(strHands);
    ASSERT_EQ(TestWindowContext().Shared().m_pHandHistoryParserPoolEV->GetSize(), 2);
    m_pFrame->m_fnChooseFile = [strTree](bool, const std::string&) { return strTree; };
    struct Route
    {
        const char* pszName;
        std::function<void()> fnGo;
    };
    const Route aRoutes[] = {
        {"Alt+F4 on the window",
         [&] {
             m_pFrame->Raise();
             m_pView->SetFocus();
             ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == m_pView; }, kEventLimit));
             PressKey(WXK_F4, wxMOD_ALT);
         }},
        {"New", [&] { ClickWindow(m_pFrame->GetToolBarButton(0)); }},
        {"Load", [&] { ClickWindow(m_pFrame->GetToolBarButton(1)); }},
        {"the next hand of the list", [&] { m_pFrame->TakeHand(1); }},
    };
    for (const Route& route : aRoutes) {
        SCOPED_TRACE(route.pszName);
        m_pView->m_bModified = false;
        m_pFrame->TakeHand(0);
        ASSERT_NE(m_tree.m_pRoot, nullptr);
        EXPECT_EQ(m_pFrame->m_strFileName, "Untitled");
        EXPECT_TRUE(m_pView->m_bModified);
        const std::string strTaken = m_tree.GetTreeText();
        CMessageBoxRecorder recorder;
        recorder.QueueAnswer(IDCANCEL);
        route.fnGo();
        ASSERT_TRUE(WaitFor([&] { return !recorder.GetBoxes().empty(); }, kEventLimit));
        HandlePendingEvents();
        EXPECT_EQ(recorder.GetBoxes().size(), 1u);
        EXPECT_EQ(recorder.GetBoxes()[0].strText, "Save changes to Untitled?");
        // Cancel keeps the taken tree in its window.
        EXPECT_TRUE(m_pFrame->IsShown());
        EXPECT_EQ(m_tree.GetTreeText(), strTaken);
        EXPECT_EQ(m_pFrame->m_strFileName, "Untitled");
    }
}
