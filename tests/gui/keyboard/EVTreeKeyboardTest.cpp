// The EV window's decision tree built from the keyboard alone, as a user without a mouse builds it: a new
// heads-up tree from the File menu, "SB raises, BB calls" through the node menus, and the raise's preflop
// range opened for editing.
#include "ev/ChildFormViewEV.h"
#include "ev/EVPopupMenu.h"
#include "ev/MainFrameEV.h"
#include "ev/StartNewDecisionTreeDialog.h"
#include "ev/model/EVTreeData.h"
#include "evranges/HandRangeDialogEVPreflop.h"
#include "tests/gui/mainwin/MainWindowTestSupport.h"
#include "tests/support/KeyboardReach.h"
#include "tests/support/WindowTestContext.h"

#include <wx/uiaction.h>
#include <wx/weakref.h>
#include <wx/checklst.h>
#include <wx/choice.h>

#include <gtest/gtest.h>

namespace {

class EVTreeKeyboardTest : public CMainFrameFixture
{
  protected:
    void TearDown() override
    {
        if (m_pEV) {
            m_pEV->m_bAskOnClose = false;
            m_pEV->Destroy();
            HandlePendingEvents();
        }
        CMainFrameFixture::TearDown();
    }
    wxWeakRef<CMainFrameEV> m_pEV;
};

TEST_F(EVTreeKeyboardTest, BuildsSBRaisesBBCallsAndOpensTheRaisesRangeEditor)
{
    CBrantelApp& app = *GetBrantelApp();
    CEVTreeData& tree = *app.m_pEVTreeData;
    m_pEV =
        new CMainFrameEV(nullptr, ApplicationWindowContext(), tree, *app.m_pUndoStackEV, *app.m_pRedoStackEV);
    m_pEV->Show();
    ASSERT_TRUE(WaitFor([&] { return m_pEV->IsShownOnScreen(); }, kEventLimit));
    CChildFormViewEV* pView = m_pEV->GetView();
    // Without a window manager the keys go to the window under the pointer: it rests on an empty corner of
    // the diagram, and on each dialog while it is open.
    const auto pointInto = [](wxWindow* pWindow, bool bCorner = false) {
        const wxRect rc = pWindow->GetScreenRect();
        wxUIActionSimulator().MouseMove(bCorner ? wxPoint(rc.GetRight() - 8, rc.GetBottom() - 8)
                                                : wxPoint(rc.x + rc.width / 2, rc.y + 8));
        HandlePendingEvents();
    };
    pointInto(pView, true);

    // File > New: the table size is chosen in its list with the keys, the tree started with its mnemonic.
    bool bStarted = false;
    AnswerModalAsUser([&](wxDialog& dialog) {
        pointInto(&dialog);
        wxWindow* pSize = dialog.FindWindow(IDC_EV_TABLE_SIZE);
        ASSERT_TRUE(WaitFor([&] { return FindFocusedControl(&dialog) == pSize; }, kEventLimit))
            << "the focus is on " << DescribeControl(FindFocusedControl(&dialog));
        PressKey(WXK_HOME);
        // Both seats play: Tab to the players' list, Space checks the item under the cursor, Down moves it.
        auto* pPlayers = dynamic_cast<wxCheckListBox*>(dialog.FindWindow(IDC_EV_PLAYERS));
        ASSERT_NE(pPlayers, nullptr);
        for (int nPress = 0; nPress < 4 && FindFocusedControl(&dialog) != pPlayers; ++nPress)
            PressKey(WXK_TAB);
        ASSERT_EQ(FindFocusedControl(&dialog), pPlayers);
        for (unsigned i = 0; i < pPlayers->GetCount(); ++i) {
            if (!pPlayers->IsChecked(i))
                PressKey(WXK_SPACE);
            PressKey(WXK_DOWN);
        }
        PressKey('s', wxMOD_ALT);
        bStarted = WaitFor([&] { return !dialog.IsModal(); }, kEventLimit);
    });
    PressKey('F', wxMOD_ALT);
    PressKey('N');
    ASSERT_TRUE(WaitFor([&] { return bStarted; }, kEventLimit)) << "the new tree did not start";
    pointInto(pView, true);
    ASSERT_EQ(tree.m_nTableSize, 0) << "not heads-up";
    ASSERT_NE(tree.m_pRoot, nullptr);
    CEVTreeNode* pSB = tree.m_pRoot;

    // The view has the focus on the first node; Enter opens its menu, "r" raises.
    ASSERT_TRUE(WaitFor([&] { return FindFocusedControl(m_pEV) == pView; }, kEventLimit))
        << "the focus is on " << DescribeControl(FindFocusedControl(m_pEV));
    EXPECT_EQ(pView->GetKeyNode(), pSB);
    EXPECT_EQ(GetAccessibleName(pView), pView->DescribeNode(*pSB));
    bool bRaised = false;
    AnswerModalAsUser([&](wxDialog& dialog) {
        pointInto(&dialog);
        PressKey(WXK_RETURN);
        bRaised = WaitFor([&] { return !dialog.IsModal(); }, kEventLimit);
    });
    PressKey(WXK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return pView->GetPopupMenu() != nullptr; }, kEventLimit))
        << "Enter opened no menu";
    PressKey('R');
    ASSERT_TRUE(WaitFor([&] { return bRaised; }, kEventLimit)) << "the raise was not made";
    pointInto(pView, true);
    ASSERT_EQ(pSB->GetActionCount(), 1);
    EXPECT_EQ(pSB->m_pActions[0]->m_nKind, CEVTreeAction::kBetRaise);
    CEVTreeNode* pBB = pSB->m_pActions[0]->m_pChild;
    ASSERT_NE(pBB, nullptr);
    EXPECT_EQ(pView->GetKeyNode(), pBB);

    // The big blind calls through the menu of Shift+F10, its row chosen with the arrow keys and Enter.
    PressKey(WXK_F10, wxMOD_SHIFT);
    ASSERT_TRUE(WaitFor([&] { return pView->GetPopupMenu() != nullptr; }, kEventLimit))
        << "Shift+F10 opened no menu";
    CEVPopupMenu* pMenu = pView->GetPopupMenu();
    const auto& aEntries = pMenu->GetEntries();
    int nCall = -1;
    for (int i = 0; i < int(aEntries.size()); ++i)
        if (aEntries[size_t(i)].nId == ID_EV_NODE_CALL)
            nCall = i;
    ASSERT_GE(nCall, 0);
    for (int nPress = 0; nPress < 6 && pMenu->GetHighlightedRow() != nCall; ++nPress)
        PressKey(WXK_DOWN);
    ASSERT_EQ(pMenu->GetHighlightedRow(), nCall);
    PressKey(WXK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return pBB->GetActionCount() == 1; }, kEventLimit)) << "the call was not made";
    EXPECT_EQ(pBB->m_pActions[0]->m_nKind, CEVTreeAction::kCall);

    // Back to the big blind's node, reached by the raise: Space edits the raise's range.
    if (pView->GetKeyNode() != pBB)
        PressKey(WXK_LEFT);
    ASSERT_EQ(pView->GetKeyNode(), pBB);
    bool bEditor = false;
    AnswerModalAsUser([&](wxDialog& dialog) {
        bEditor = dynamic_cast<CHandRangeDialogEVPreflop*>(&dialog) != nullptr;
        EXPECT_TRUE(bEditor) << "opened " << dialog.GetTitle();
        dialog.EndModal(wxID_CANCEL);
    });
    PressKey(WXK_SPACE);
    EXPECT_TRUE(WaitFor([&] { return bEditor; }, kEventLimit)) << "Space opened no range editor";
}

} // namespace
