/*
 * Drives the postflop range dialog from the EV tree view with mouse and keyboard input and checks
 * what reaches the tree. The fixture opens a saved tree in a shown frame, finds a flop action with
 * conditions and clicks its range line; the handler given to AnswerModal before that click then
 * works the dialog. One test takes the edited list and expects one more undo step, the other
 * closes the dialog and expects tree, undo stack and modified flag unchanged. Tree and stacks
 * belong to the shared test context, so undo sizes are compared with a value read beforehand.
 */
#include "common/AppSettings.h"
#include "controls/OwnerdrawedListBox.h"
#include "ev/ChildFormViewEV.h"
#include "ev/MainFrameEV.h"
#include "ev/model/EVTreeData.h"
#include "ev/model/UndoStackEV.h"
#include "evranges/EVRangeDialogIds.h"
#include "evranges/HandRangeDialogEVPostflop.h"
#include "platform/ui/Screens.h"
#include "sharedobjects/model/SharedObjects.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowTestContext.h"

#include <gtest/gtest.h>

namespace {

class CPostflopFromViewTest : public ::testing::Test
{
  protected:
    CPostflopFromViewTest()
        : m_tree(*TestWindowContext().Shared().m_pEVTreeData),
          m_undo(*TestWindowContext().Shared().m_pUndoStackEV)
    {
        m_pFrame = new CMainFrameEV(nullptr, TestWindowContext(), m_tree, m_undo,
                                    *TestWindowContext().Shared().m_pRedoStackEV);
        m_pFrame->SetSize(20, 20, 1200, 800);
        m_pFrame->Show();
        WaitFor([&] { return m_pFrame->IsShownOnScreen(); }, kEventLimit);
        // ASSERT_TRUE returns from its function and so cannot stand in a constructor; a failed
        // load is recorded and construction goes on.
        EXPECT_TRUE(m_pFrame->OpenTreeFile(std::string(BRANTEL_EV_TREES) + "/heads-up-known-flop.bev"));
        HandlePendingEvents();
    }
    ~CPostflopFromViewTest() override
    {
        // The OK test leaves the view modified, so the question on closing is switched off first.
        // wxWidgets deletes a destroyed frame later, from the event loop, hence the last round of
        // events.
        m_pFrame->m_bAskOnClose = false;
        m_pFrame->Destroy();
        HandlePendingEvents();
    }

    // The first action of a flop node that has a child and a condition list of its own.
    void FindFlopAction()
    {
        // An explicit stack replaces recursion: the child pushed last is visited first, and "first
        // action" means first in that order. The walk stops after the node that gave a hit.
        std::vector<CEVTreeNode*> apNodes = {m_tree.m_pRoot};
        while (!apNodes.empty() && !m_pNode) {
            CEVTreeNode* pNode = apNodes.back();
            apNodes.pop_back();
            for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i) {
                CEVTreeAction& action = *pNode->m_pActions[i];
                // The test for !m_pNode keeps a later action of the same node from replacing the
                // hit, since the inner loop runs on.
                if (pNode->m_nStreet == 1 && action.m_pChild && action.m_Conditions.GetCount() > 0 &&
                    action.m_TextInfo.m_strLine[0] != CEVTreeData::kAllRemainingHands && !m_pNode) {
                    m_pNode = pNode;
                    m_nAction = i;
                }
                if (action.m_pChild)
                    apNodes.push_back(action.m_pChild);
            }
        }
        ASSERT_TRUE(m_pNode);
    }

    // Clicks the action's range line in the view through the X server.
    void ClickRangeLine()
    {
        CChildFormViewEV* pView = m_pFrame->GetView();
        // The rectangle is in unscrolled coordinates, so the point goes through
        // CalcScrolledPosition before the click.
        const wxRect rc = pView->GetRangeLineRect(*m_pNode, m_nAction);
        ASSERT_FALSE(rc.IsEmpty());
        ClickWindow(pView, wxMOUSE_BTN_LEFT,
                    pView->CalcScrolledPosition(wxPoint(rc.x + 10, rc.y + rc.height / 2)));
    }

    CEVTreeData& m_tree;
    CUndoStackEV& m_undo;
    CMainFrameEV* m_pFrame = nullptr;
    // Points into m_tree and owns nothing; FindFlopAction has to set it together with m_nAction
    // before ClickRangeLine uses them.
    CEVTreeNode* m_pNode = nullptr;
    int m_nAction = -1;
};

} // namespace

TEST_F(CPostflopFromViewTest, OkStoresTheEditedListWithOneUndoStep)
{
    FindFlopAction();
    const int nUndo = m_undo.GetSize();
    const std::string strTreeBefore = CEVTreeData::GetNodeTreeText(m_tree.m_pRoot);
    const wxRect rcLine = m_pFrame->GetView()->GetRangeLineRect(*m_pNode, m_nAction);
    // GetRight is the last column inside a wxRect, hence the + 1: x 100 and width 50 give 149, so
    // the dialog belongs at 150. Likewise a screen ending at 1919 lets a dialog 600 wide start at
    // 1320 at most.
    const wxPoint ptExpected =
        m_pFrame->GetView()->DiagramToScreen(wxPoint(rcLine.GetRight() + 1, rcLine.GetBottom() + 1));
    AnswerModal([&](wxDialog& dialog) {
        // Beside the line: the left edge at its right end, or as far right as the screen allows.
        EXPECT_EQ(dialog.GetPosition().x,
                  std::min(ptExpected.x, GetVirtualScreenRect().GetRight() + 1 - dialog.GetSize().x));
        EXPECT_EQ(
            static_cast<COwnerdrawedListBox*>(dialog.FindWindow(IDC_EVR_CONDITION_LIST))->GetSelection(), 0);
        auto& postflop = static_cast<CHandRangeDialogEVPostflop&>(dialog);
        EXPECT_EQ(postflop.GetEditor().GetCount(), m_pNode->m_pActions[m_nAction]->m_Conditions.GetCount());
        // A second line: straight draw "Gutshot".
        auto* pCombo = dialog.FindWindow(1030);
        pCombo->SetFocus();
        // Keys go to the focused window, which may be a child of the combo box, so both count as
        // arrived.
        WaitFor(
            [&] {
                return wxWindow::FindFocus() &&
                       (wxWindow::FindFocus() == pCombo || pCombo->IsDescendant(wxWindow::FindFocus()));
            },
            kEventLimit);
        // Two steps down the list give the value 2 expected in m_nStraightDraw below.
        PressKey(WXK_DOWN);
        PressKey(WXK_DOWN);
        HandlePendingEvents();
        ClickWindow(dialog.FindWindow(IDC_EVR_ADD_OR));
        ClickWindow(dialog.FindWindow(IDC_EVR_TAKE_LIST));
    });
    ClickRangeLine();
    // Waiting for the new undo size gives the view time to store the list before the action is
    // read.
    ASSERT_TRUE(WaitFor([&] { return m_undo.GetSize() == nUndo + 1; }, kEventLimit));
    const CEVTreeAction& action = *m_pNode->m_pActions[m_nAction];
    // The added line brings the count to two, so it stands at index 1, as does its text in
    // m_strLine.
    ASSERT_EQ(action.m_Conditions.GetCount(), 2);
    EXPECT_EQ(action.m_Conditions.GetAt(1)->GetAt(0)->m_nStraightDraw, 2);
    EXPECT_EQ(action.m_TextInfo.m_strLine[1], action.m_Conditions.GetAt(1)->GetDisplayText(
                                                  TestWindowContext().Settings().m_nEVPostflopLongNames != 0,
                                                  TestWindowContext().Settings().m_nDecimalsPercentages,
                                                  TestWindowContext().Shared().PlayabilityNames()));
    EXPECT_TRUE(m_pFrame->GetView()->m_bModified);
    // The undo step holds the tree as it was.
    CEVTreeNode* pSaved = m_undo.GetTop().m_pRoot;
    ASSERT_TRUE(pSaved);
    // The saved nodes are numbered from 0 before their text is compared with the one taken
    // earlier.
    int nNumber = 0;
    CEVTreeData::NumberNodes(pSaved, nNumber);
    EXPECT_EQ(CEVTreeData::GetNodeTreeText(pSaved), strTreeBefore);
    EXPECT_NE(CEVTreeData::GetNodeTreeText(m_tree.m_pRoot), strTreeBefore);
}

TEST_F(CPostflopFromViewTest, CloseLeavesTheTreeAsItWas)
{
    FindFlopAction();
    const int nUndo = m_undo.GetSize();
    const std::string strTree = CEVTreeData::GetNodeTreeText(m_tree.m_pRoot);
    bool bAnswered = false;
    AnswerModal([&](wxDialog& dialog) {
        bAnswered = true;
        static_cast<COwnerdrawedListBox*>(dialog.FindWindow(IDC_EVR_CONDITION_LIST))->SetSelection(0);
        ClickWindow(dialog.FindWindow(IDC_EVR_LINE_DELETE));
        ClickWindow(dialog.FindWindow(IDC_EVR_CLOSE));
    });
    ClickRangeLine();
    // Unchanged values alone would also be found if no dialog had opened; the flag proves that the
    // handler ran.
    ASSERT_TRUE(WaitFor([&] { return bAnswered; }, kEventLimit));
    HandlePendingEvents();
    EXPECT_EQ(m_undo.GetSize(), nUndo);
    EXPECT_EQ(CEVTreeData::GetNodeTreeText(m_tree.m_pRoot), strTree);
    EXPECT_FALSE(m_pFrame->GetView()->m_bModified);
}
