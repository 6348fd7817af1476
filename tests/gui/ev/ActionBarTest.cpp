// The action bar over a node's box, driven through the X server: its Fold and Call or Check cells insert
// their action, its raise cell opens the raise dialog whose OK inserts the bet or raise, on nodes without
// and with actions, click after click.
#include "ev/RaiseDialog.h"
#include "ev/model/EVTreeBetting.h"
#include "tests/gui/ev/TreeEditingFixture.h"
#include "tests/support/WindowShot.h"

#include <wx/radiobut.h>

#include <string>

namespace {

class CActionBarTest : public CTreeEditingTest
{
  protected:
    // Rests the pointer on the node's box, so that its bar shows, then on the cell's centre.
    void PointAtCell(const CEVTreeNode& node, int nCell)
    {
        PointAt(wxPoint(2, 60));
        const wxRect rcBox = m_pView->ToView(node.m_rcPlayer);
        PointAt(wxPoint(rcBox.x + 5, rcBox.y + rcBox.height / 2));
        ASSERT_TRUE(WaitFor([&] { return node.m_nHotState != 0; }, kEventLimit));
        const wxRect rcCell = m_pView->GetHeaderPartRect(node, nCell);
        // Up into the bar at the first cell, then along it, as a hand moves.
        PointAt(wxPoint(rcBox.x + 5, rcCell.y + rcCell.height / 2));
        PointAt(Centre(rcCell));
    }

    static void Click()
    {
        wxUIActionSimulator simulator;
        simulator.MouseClick();
        HandlePendingEvents();
    }
};

} // namespace

TEST_F(CActionBarTest, EachCellInsertsTheActionItShows)
{
    using A = CEVTreeAction;
    struct Case
    {
        const char* pszName;
        bool bBigBlind;      // the big blind's node after the small blind's call, else the root
        int nCell;           // 0 fold, 1 call or check, 2 raise or bet
        int nKind;           // the action inserted
        const char* pszWord; // the label's first word in the diagram
    };
    const Case aCases[] = {
        {"root without actions: Call", false, 1, A::kCall, "Call"},
        {"root with a call: Raise", false, 2, A::kBetRaise, "Raise"},
        {"root with two actions: Fold", false, 0, A::kFold, "Fold"},
        {"big blind without actions: Check", true, 1, A::kCheck, "Check"},
        {"big blind with a check: Raise", true, 2, A::kBetRaise, "Raise"},
        {"big blind with two actions: Fold", true, 0, A::kFold, "Fold"},
    };
    const char* const apszRanges[] = {"AA", "KK", "QQ"};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        CEVTreeNode& node = c.bBigBlind ? *m_pRoot->m_pActions[0]->m_pChild : *m_pRoot;
        const int nBefore = node.GetActionCount();
        // The actions before take a few hands each, so that hands are left for the next.
        for (int i = 0; i < nBefore; ++i)
            node.m_pActions[i]->RangeText() = apszRanges[i];
        m_pView->UpdateDiagram();
        const double dPot = CEVTreeBetting(m_tree).GetPotRaise(&node);
        PointAtCell(node, c.nCell);
        if (c.nCell == 2) {
            // Resting on the raise cell opens its dialog over the bar: Pot, then OK.
            ASSERT_TRUE(WaitFor([&] { return m_pView->GetRaiseDialog() != nullptr; }, kEventLimit));
            CRaiseDialog* pDialog = m_pView->GetRaiseDialog();
            EXPECT_EQ(node.m_pRaiseDialog, pDialog);
            ClickWindow(pDialog->FindWindow(IDC_RAISE_POT));
            if (!c.bBigBlind)
                SaveWindowShot(m_pFrame, "ev-action-bar-raise-dialog");
            ClickWindow(pDialog->FindWindow(IDOK));
        } else {
            if (c.nCell == 0 && !c.bBigBlind)
                SaveWindowShot(m_pFrame, "ev-action-bar-fold");
            Click();
        }
        ASSERT_TRUE(WaitFor([&] { return node.GetActionCount() == nBefore + 1; }, kEventLimit));
        const CEVTreeAction& action = *node.m_pActions[nBefore];
        EXPECT_EQ(action.m_nKind, c.nKind);
        EXPECT_NE(action.m_pChild, nullptr);
        if (c.nCell == 2) {
            EXPECT_EQ(action.m_dAmount, dPot);
            EXPECT_EQ(node.m_nLastRaiseChoice, 1);
            EXPECT_TRUE(WaitFor([&] { return m_pView->GetRaiseDialog() == nullptr; }, kEventLimit));
        }
        // The diagram names it.
        const std::string strLabel = m_pView->GetLabelText(node, nBefore);
        EXPECT_EQ(strLabel.substr(0, strLabel.find(' ')), c.pszWord) << strLabel;
        EXPECT_TRUE(m_pView->m_bModified);
    }
    SaveWindowShot(m_pFrame, "ev-action-bar-inserted");
}

// Cancel in the raise cell's dialog inserts nothing and the cell opens it again; where nobody could answer
// a raise the cell is greyed and a click on it opens nothing and inserts nothing.
TEST_F(CActionBarTest, TheRaiseCellOpensItsDialogAgainAfterCancelAndIsDeadWhenNoRaiseIsOffered)
{
    PointAtCell(*m_pRoot, 2);
    ASSERT_TRUE(WaitFor([&] { return m_pView->GetRaiseDialog() != nullptr; }, kEventLimit));
    ClickWindow(m_pView->GetRaiseDialog()->FindWindow(IDCANCEL));
    ASSERT_TRUE(WaitFor([&] { return m_pView->GetRaiseDialog() == nullptr; }, kEventLimit));
    EXPECT_EQ(m_pRoot->GetActionCount(), 0);
    // Back on the cell: the dialog again; OK inserts the size it shows (the minimum raise).
    const double dMin = CEVTreeBetting(m_tree).GetMinRaise(m_pRoot);
    PointAtCell(*m_pRoot, 2);
    ASSERT_TRUE(WaitFor([&] { return m_pView->GetRaiseDialog() != nullptr; }, kEventLimit));
    ClickWindow(m_pView->GetRaiseDialog()->FindWindow(IDOK));
    ASSERT_TRUE(WaitFor([&] { return m_pRoot->GetActionCount() == 1; }, kEventLimit));
    EXPECT_EQ(m_pRoot->m_pActions[0]->m_nKind, CEVTreeAction::kBetRaise);
    EXPECT_EQ(m_pRoot->m_pActions[0]->m_dAmount, dMin);
    // The big blind facing an all-in raise of the small blind's whole stack cannot raise: the cell is dead.
    m_pRoot->m_pActions[0]->RangeText() = "AA";
    CEVTreeEditor editor(m_tree, m_undo, m_redo);
    CEVTreeNode* pFacing = editor.InsertAction(*m_pRoot, CEVTreeAction::kBetRaise, 100.0);
    ASSERT_NE(pFacing, nullptr);
    m_pView->UpdateDiagram();
    ASSERT_FALSE(CEVTreeBetting(m_tree).CanRaise(pFacing));
    PointAtCell(*pFacing, 2);
    Click();
    HandlePendingEvents();
    EXPECT_EQ(m_pView->GetRaiseDialog(), nullptr);
    EXPECT_EQ(pFacing->GetActionCount(), 0);
}
