// A three-handed tournament tree built with the mouse: the button's all-in, the small blind's fold, the
// big blind's call of his last chips; the big blind's EV read back from the diagram.
#include "ev/RaiseDialog.h"
#include "tests/gui/ev/TreeEditingFixture.h"
#include "tests/support/WindowShot.h"

#include <wx/radiobut.h>

namespace {

class CTournamentTreeTest : public CTreeEditingTest
{
  protected:
    // Stacks button 5000, small blind 3000, big blind 2000, blinds 100 / 200, payouts 50 / 30 / 20.
    void StartTournamentTree()
    {
        const double adPayouts[kEVSeats] = {50, 30, 20};
        std::copy(std::begin(adPayouts), std::end(adPayouts), m_tree.m_dPayout);
        StartNewTree(100, 200, {5000, 3000, 2000});
        m_tree.m_bCashGame = 0;
    }

    // Opens the node's menu with the pointer and clicks the row.
    CEVTreeNode* Choose(CEVTreeNode& node, const wxString& strRow)
    {
        CEVPopupMenu* pMenu = OpenNodeMenu(node);
        EXPECT_NE(pMenu, nullptr);
        if (!pMenu)
            return nullptr;
        const int nBefore = node.GetActionCount();
        ClickRow(pMenu, strRow);
        WaitFor([&] { return node.GetActionCount() > nBefore; }, 5000);
        return node.GetActionCount() > nBefore ? node.m_pActions[nBefore]->m_pChild : nullptr;
    }
};

} // namespace

TEST_F(CTournamentTreeTest, TheBigBlindsCallAfterAFoldIsLimitedToHisStack)
{
    StartTournamentTree();
    ASSERT_EQ(m_pRoot->m_nPlayer, 7);
    // The button moves all in through the raise dialog.
    AnswerModalAsUser([&](wxDialog& dialog) {
        ClickWindow(dialog.FindWindow(IDC_RAISE_ALL_IN));
        ClickWindow(dialog.FindWindow(IDOK));
    });
    CEVTreeNode* pSB = Choose(*m_pRoot, "&raise ...");
    ASSERT_NE(pSB, nullptr);
    EXPECT_EQ(m_pRoot->m_pActions[0]->m_dAmount, 5000.0);
    CEVTreeNode* pBB = Choose(*pSB, "&fold");
    ASSERT_NE(pBB, nullptr);
    // The big blind has 1800 behind: that is all he can call, and the pot he plays for is the button's
    // 2000, the small blind's 100 and his own 200.
    EXPECT_EQ(pBB->m_dToCall, 1800.0);
    EXPECT_EQ(pBB->m_dPot, 2300.0);
    CEVTreeNode* pShowdown = Choose(*pBB, "&call");
    ASSERT_NE(pShowdown, nullptr);
    EXPECT_EQ(pBB->m_pActions[0]->m_dAmount, 1800.0);
    EXPECT_TRUE(pShowdown->m_bShowdown);
    EXPECT_EQ(pShowdown->m_dPot, 4100.0); // the button takes back the 3000 nobody matched
    EXPECT_GE(pShowdown->m_dStack, 0.0);
    ASSERT_TRUE(WaitFor([&] { return pBB->m_bEVCalculated != 0; }, 20000));

    // The diagram's EV of the big blind, from the tip over his EV line: about -0.25 % of the prize pool
    // (Monte Carlo equities of random against random; exact figures give -0.2498).
    m_pView->Refresh();
    HandlePendingEvents(200);
    const wxString strTip = TipAt(Centre(m_pView->GetEVTextRect(*pBB)));
    ASSERT_TRUE(strTip.StartsWith("<b>EV:</b> ")) << strTip;
    // The number up to the currency sign.
    wxString strNumber;
    for (const wxUniChar c : strTip.Mid(11))
        if (wxIsdigit(c) || c == '-' || c == '.')
            strNumber += c;
        else
            break;
    double dShown = 0.0;
    ASSERT_TRUE(strNumber.ToCDouble(&dShown)) << strTip;
    EXPECT_NEAR(dShown, pBB->m_dEV, 0.006);
    EXPECT_NEAR(dShown, -0.25, 0.05);
    SaveWindowShot(m_pFrame, "ev-tournament-call-after-fold");
}

// The diagram of the same tree: every arrow shows its action with the amount at the default widths, the
// four street columns stand with their board places before any node reaches them, and View > Toolbar
// hides and shows the tool bar.
TEST_F(CTournamentTreeTest, LabelsShowTheirAmountsAndTheStreetColumnsAreAlwaysThere)
{
    StartTournamentTree();
    // Before any postflop node: the flop, turn and river places can be clicked.
    for (int nField = 0; nField < 3; ++nField)
        EXPECT_FALSE(m_pView->GetBoardFieldRect(nField).IsEmpty()) << nField;
    const wxRect rcRiver = m_pView->GetBoardFieldRect(2);
    EXPECT_LT(rcRiver.GetRight(), m_pView->GetVirtualSize().x);

    AnswerModalAsUser([&](wxDialog& dialog) {
        ClickWindow(dialog.FindWindow(IDC_RAISE_ALL_IN));
        ClickWindow(dialog.FindWindow(IDOK));
    });
    CEVTreeNode* pSB = Choose(*m_pRoot, "&raise ...");
    ASSERT_NE(pSB, nullptr);
    CEVTreeNode* pBB = Choose(*pSB, "&fold");
    ASSERT_NE(pBB, nullptr);
    ASSERT_NE(Choose(*pBB, "&call"), nullptr);
    m_pView->Refresh();
    HandlePendingEvents(300);
    const wxFont font = m_pView->GetDiagramFont();
    struct Label
    {
        const CEVTreeNode* pNode;
        const char* pszText;
    };
    for (const Label& label : {Label{m_pRoot, "Raise 5000"}, Label{pSB, "Fold"}, Label{pBB, "Call 1800"}}) {
        SCOPED_TRACE(label.pszText);
        EXPECT_EQ(m_pView->GetLabelText(*label.pNode, 0), label.pszText);
        int w = 0, h = 0;
        m_pView->GetTextExtent(label.pszText, &w, &h, nullptr, nullptr, &font);
        EXPECT_EQ(m_pView->GetLabelRect(*label.pNode, 0).width, w); // whole, not cut to "Rai..."
    }
    SaveWindowShot(m_pFrame, "ev-tournament-tree-labels");

    // View > Toolbar: hidden, the view moves up; shown again.
    wxWindow* pNew = m_pFrame->GetToolBarButton(0);
    ASSERT_TRUE(pNew->IsShownOnScreen());
    const int yView = m_pView->GetPosition().y;
    wxCommandEvent toggle(wxEVT_MENU, ID_EV_VIEW_TOOLBAR);
    m_pFrame->GetEventHandler()->ProcessEvent(toggle);
    HandlePendingEvents(200);
    EXPECT_FALSE(pNew->IsShownOnScreen());
    EXPECT_LT(m_pView->GetPosition().y, yView);
    wxUpdateUIEvent update(ID_EV_VIEW_TOOLBAR);
    m_pFrame->ProcessWindowEvent(update);
    EXPECT_FALSE(update.GetChecked());
    m_pFrame->GetEventHandler()->ProcessEvent(toggle);
    HandlePendingEvents(200);
    EXPECT_TRUE(pNew->IsShownOnScreen());
}
