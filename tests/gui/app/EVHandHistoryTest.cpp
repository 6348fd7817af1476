// The EV window's hand-history import with the program's hand list: a hand taken from the list becomes the
// window's tree.
#include "app/HandHistoryDialog.h"
#include "common/ui/MessageBox.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "platform/base/FileIO.h"
#include "tests/gui/ev/TreeEditingFixture.h"
#include "tests/sharedobjects/model/HandHistoryFixtures.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

TEST_F(CTreeEditingTest, AnImportedHandIsTakenFromTheHistoryList)
{
    const std::string strFile = CTestEnvironment::MakeScratchFolder("evhands") + "/hands.txt";
    ASSERT_TRUE(WriteFileAtomic(strFile, kStarsCashHand));
    {
        CMessageBoxRecorder recorder;
        EXPECT_FALSE(m_pFrame->ImportHandHistoryFile(strFile + ".missing"));
        EXPECT_EQ(recorder.GetBoxes().size(), 1u);
    }
    ASSERT_TRUE(m_pFrame->ImportHandHistoryFile(strFile));
    ASSERT_NE(m_pFrame->GetHandHistoryDialog(), nullptr);
    auto* pList = dynamic_cast<CHandHistoryDialog*>(m_pFrame->GetHandHistoryDialog()->GetListWindow());
    ASSERT_NE(pList, nullptr);
    ASSERT_TRUE(WaitFor([&] { return pList->IsShownOnScreen(); }, kEventLimit));
    pList->GetList()->SelectItem(0);
    pList->TakeSelected();
    HandlePendingEvents();
    ASSERT_NE(m_tree.m_pRoot, nullptr);
    EXPECT_EQ(m_tree.m_pRoot->m_strHistoryLine, "Cutter folds");
    EXPECT_TRUE(m_pView->m_bModified);
    EXPECT_EQ(m_pFrame->GetTitle(), "Untitled - Brantel EV-Calculation");
}
