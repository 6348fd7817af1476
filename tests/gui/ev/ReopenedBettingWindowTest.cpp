// The two all-in spots that reopen the betting, built with the pointer: heads-up the big blind's all-in
// over the small blind's limp, three-handed the small blind's all-in over the button's raise. The seat
// that has to answer gets its decision, whose node menu offers fold and call; saved and opened again the
// tree is the same.
#include "ev/EVRangeEditors.h"
#include "ev/RaiseDialog.h"
#include "common/ui/MessageBox.h"
#include "tests/gui/ev/TreeEditingFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WindowShot.h"

#include <string>
#include <utility>
#include <vector>

namespace {

class CReopenedBettingWindowTest : public CTreeEditingTest
{
  protected:
    CReopenedBettingWindowTest()
    {
        // Without the calculation the saved text holds no Monte Carlo figures.
        TestWindowContext().Settings().m_nEVAutomaticHU = 0;
        TestWindowContext().Settings().m_nEVAutomaticMW = 0;
    }
    ~CReopenedBettingWindowTest() override
    {
        TestWindowContext().Settings().m_nEVAutomaticHU = 1;
        TestWindowContext().Settings().m_nEVAutomaticMW = 1;
    }

    // The node's menu opens under the pointer and offers to answer the bet: fold or call; nobody else has
    // chips to answer a raise.
    void ExpectDecision(const CEVTreeNode& node, int nPlayer, double dToCall)
    {
        EXPECT_EQ(node.m_nPlayer, nPlayer);
        EXPECT_EQ(node.m_nStreet, 0);
        EXPECT_EQ(node.m_dToCall, dToCall);
        EXPECT_FALSE(node.m_bShowdown);
        EXPECT_FALSE(node.m_bFoldEnd);
        EXPECT_FALSE(node.m_bAutoFold);
        CEVPopupMenu* pMenu = OpenNodeMenu(const_cast<CEVTreeNode&>(node));
        ASSERT_NE(pMenu, nullptr);
        const auto& aEntries = pMenu->GetEntries();
        ASSERT_GE(aEntries.size(), 3u);
        std::vector<std::pair<wxString, bool>> aFirst;
        for (size_t i = 0; i < 3; ++i)
            aFirst.emplace_back(aEntries[i].strLabel, aEntries[i].bEnabled);
        EXPECT_EQ(aFirst, (std::vector<std::pair<wxString, bool>>{
                              {"&fold", true}, {"&call", true}, {"&raise ...", false}}));
        m_pView->CloseMenu();
    }

    // Raises at the node through the raise dialog's option (the pot or all in); the menu's row has no
    // mnemonic when there is nothing to call.
    CEVTreeNode* RaiseWith(CEVTreeNode& node, int nOption)
    {
        AnswerModalAsUser([&](wxDialog& dialog) {
            ClickWindow(dialog.FindWindow(nOption));
            ClickWindow(dialog.FindWindow(IDOK));
        });
        return Choose(node, node.m_dToCall == 0.0 ? "raise ..." : "&raise ...");
    }

    // Saves the tree under the name and opens the file again: the same text.
    void ExpectSameAfterSaveAndOpen(const char* pszName)
    {
        const std::string strPath = CTestEnvironment::MakeScratchFolder("evreopened") + "/" + pszName;
        m_pFrame->m_fnChooseFile = [&](bool, const std::string&) { return strPath; };
        const std::string strText = m_tree.GetTreeText();
        ASSERT_TRUE(m_pFrame->SaveTree(true));
        ASSERT_TRUE(m_pFrame->OpenTreeFile(strPath));
        EXPECT_EQ(m_tree.GetTreeText(), strText);
    }
};

} // namespace

TEST_F(CReopenedBettingWindowTest, TheLimperAnswersTheBigBlindsAllIn)
{
    // Small blind 7000, big blind 3000, blinds 100 / 200.
    StartNewTree(100, 200, {7000, 3000});
    ASSERT_EQ(m_pRoot->m_nPlayer, 8);
    CEVTreeNode* pBB = Choose(*m_pRoot, "&call");
    ASSERT_NE(pBB, nullptr);
    CEVTreeNode* pSB = RaiseWith(*pBB, IDC_RAISE_ALL_IN);
    ASSERT_NE(pSB, nullptr);
    EXPECT_EQ(pBB->m_pActions[0]->m_dAmount, 3000.0);
    // Not the showdown of the limped pot: the small blind decides, 2800 to call, pot 200 + 3000.
    ExpectDecision(*pSB, 8, 2800);
    EXPECT_EQ(pSB->m_dPot, 3200.0);
    CEVTreeNode* pShowdown = Choose(*pSB, "&call");
    ASSERT_NE(pShowdown, nullptr);
    EXPECT_TRUE(pShowdown->m_bShowdown);
    EXPECT_EQ(pShowdown->m_dPot, 6000.0);
    SaveWindowShot(m_pFrame, "ev-reopened-heads-up");
    ExpectSameAfterSaveAndOpen("limp-all-in.bev");
    const CEVTreeNode* pRead = m_tree.m_pRoot->m_pActions[0]->m_pChild->m_pActions[0]->m_pChild;
    ASSERT_NE(pRead, nullptr);
    m_pRoot = m_tree.m_pRoot;
    ExpectDecision(*pRead, 8, 2800);
}

TEST_F(CReopenedBettingWindowTest, TheRaiserAnswersTheShortStacksAllInWhateverTheBigBlindDoes)
{
    // Button 5000, small blind 3000, big blind 2000, blinds 100 / 200.
    StartNewTree(100, 200, {5000, 3000, 2000});
    const auto installed = SetEVPreflopRangeEditor([](EVPreflopRangeRequest& request) {
        request.strRange = "AA,KK";
        return true;
    });
    ASSERT_EQ(m_pRoot->m_nPlayer, 7);
    // The pot raise at the root is 3 big blinds: 600.
    CEVTreeNode* pSB = RaiseWith(*m_pRoot, IDC_RAISE_POT);
    ASSERT_NE(pSB, nullptr);
    EXPECT_EQ(m_pRoot->m_pActions[0]->m_dAmount, 600.0);
    CEVTreeNode* pBB = RaiseWith(*pSB, IDC_RAISE_ALL_IN);
    ASSERT_NE(pBB, nullptr);
    EXPECT_EQ(pSB->m_pActions[0]->m_dAmount, 3000.0);
    CEVTreeNode* pAfterCall = Choose(*pBB, "&call");
    ASSERT_NE(pAfterCall, nullptr);
    // The big blind calls with the hands typed into the editor a click on his range line opens; the
    // rest he folds.
    const wxRect rcLine = m_pView->GetRangeLineRect(*pBB, 0);
    ASSERT_FALSE(rcLine.IsEmpty());
    PointAt(wxPoint(rcLine.x + 10, rcLine.y + rcLine.height / 2));
    wxUIActionSimulator simulator;
    simulator.MouseClick();
    ASSERT_TRUE(WaitFor([&] { return pBB->m_pActions[0]->RangeText() == "AA,KK"; }, kEventLimit));
    CEVTreeNode* pAfterFold = Choose(*pBB, "&fold");
    ASSERT_NE(pAfterFold, nullptr);
    SetEVPreflopRangeEditor(installed);
    // Either way the button, 600 in and 4400 behind, answers the 3000: pot 600 + 3000 + 2000 after the
    // call, 600 + 3000 + 200 after the fold.
    ExpectDecision(*pAfterCall, 7, 2400);
    EXPECT_EQ(pAfterCall->m_dPot, 5600.0);
    ExpectDecision(*pAfterFold, 7, 2400);
    EXPECT_EQ(pAfterFold->m_dPot, 3800.0);
    // His call after the fold goes to the showdown with the small blind.
    CEVTreeNode* pShowdown = Choose(*pAfterFold, "&call");
    ASSERT_NE(pShowdown, nullptr);
    EXPECT_TRUE(pShowdown->m_bShowdown);
    SaveWindowShot(m_pFrame, "ev-reopened-three-handed");
    ExpectSameAfterSaveAndOpen("raise-all-in.bev");
    m_pRoot = m_tree.m_pRoot;
    const CEVTreeNode* pBBRead = m_pRoot->m_pActions[0]->m_pChild->m_pActions[0]->m_pChild;
    ASSERT_NE(pBBRead, nullptr);
    ASSERT_EQ(pBBRead->GetActionCount(), 2);
    ExpectDecision(*pBBRead->m_pActions[0]->m_pChild, 7, 2400);
    ExpectDecision(*pBBRead->m_pActions[1]->m_pChild, 7, 2400);
}

// F7 after the big blind's call of the small blind's all-in: the big blind's other hands fold, and the
// button, who raised to 600, still owes 2400 and decides (pot 600 + 3000 + 200).
TEST_F(CReopenedBettingWindowTest, F7AsksTheRaiserWhoStillOwesAnAnswer)
{
    StartNewTree(100, 200, {5000, 3000, 2000});
    CEVTreeNode* pSB = RaiseWith(*m_pRoot, IDC_RAISE_POT);
    ASSERT_NE(pSB, nullptr);
    CEVTreeNode* pBB = RaiseWith(*pSB, IDC_RAISE_ALL_IN);
    ASSERT_NE(pBB, nullptr);
    const auto installed = SetEVPreflopRangeEditor([](EVPreflopRangeRequest& request) {
        request.strRange = "TT+,AKs,AKo";
        return true;
    });
    ASSERT_NE(Choose(*pBB, "&call"), nullptr);
    const wxRect rcLine = m_pView->GetRangeLineRect(*pBB, 0);
    ASSERT_FALSE(rcLine.IsEmpty());
    PointAt(wxPoint(rcLine.x + 10, rcLine.y + rcLine.height / 2));
    wxUIActionSimulator simulator;
    simulator.MouseClick();
    ASSERT_TRUE(WaitFor([&] { return pBB->m_pActions[0]->RangeText() == "TT+,AKs,AKo"; }, kEventLimit));
    SetEVPreflopRangeEditor(installed);
    SaveWindowShot(m_pFrame, "ev-f7-before");
    {
        CMessageBoxRecorder recorder;
        m_pView->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == m_pView; }, kEventLimit));
        PressKey(WXK_F7);
        ASSERT_TRUE(WaitFor([&] { return pBB->GetActionCount() == 2; }, kEventLimit));
    }
    const CEVTreeNode& fold = *pBB->m_pActions[1]->m_pChild;
    ExpectDecision(fold, 7, 2400);
    EXPECT_EQ(fold.m_dPot, 3800.0);
    EXPECT_EQ(fold.m_dStack, 4400.0);
    PointAt(wxPoint(2, 60));
    SaveWindowShot(m_pFrame, "ev-f7-after");
    // Saved and opened again, the button still decides there.
    ExpectSameAfterSaveAndOpen("f7-raise-all-in.bev");
    m_pRoot = m_tree.m_pRoot;
    const CEVTreeNode* pBBRead = m_pRoot->m_pActions[0]->m_pChild->m_pActions[0]->m_pChild;
    ASSERT_NE(pBBRead, nullptr);
    ASSERT_EQ(pBBRead->GetActionCount(), 2);
    ExpectDecision(*pBBRead->m_pActions[1]->m_pChild, 7, 2400);
}
