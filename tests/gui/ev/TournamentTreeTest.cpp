// A three-handed tournament tree built with the mouse: the button's all-in, the small blind's fold, the
// big blind's call of his last chips; the big blind's EV read back from the diagram.
#include "common/ui/MessageBox.h"
#include "ev/EVRangeEditors.h"
#include "ev/RaiseDialog.h"
#include "ev/StartNewDecisionTreeDialog.h"
#include "tests/gui/ev/TreeEditingFixture.h"
#include "tests/support/TestEnvironment.h"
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
    HandlePendingEvents();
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
    // Each street's place stands right of the one before, none on top of another.
    for (int nField = 1; nField < 3; ++nField)
        EXPECT_GT(m_pView->GetBoardFieldRect(nField).GetLeft(),
                  m_pView->GetBoardFieldRect(nField - 1).GetRight())
            << nField;
    SaveWindowShot(m_pFrame, "ev-tournament-new-tree");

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
    HandlePendingEvents();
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
    HandlePendingEvents();
    EXPECT_FALSE(pNew->IsShownOnScreen());
    EXPECT_LT(m_pView->GetPosition().y, yView);
    wxUpdateUIEvent update(ID_EV_VIEW_TOOLBAR);
    m_pFrame->ProcessWindowEvent(update);
    EXPECT_FALSE(update.GetChecked());
    m_pFrame->GetEventHandler()->ProcessEvent(toggle);
    HandlePendingEvents();
    EXPECT_TRUE(pNew->IsShownOnScreen());
}

// The push-or-fold tree of the three players built with the pointer: the button's all-in, the small blind's
// call or fold, the big blind's call after each, the ranges typed into the editor a click on each range
// line opens, the fold nodes from F7. Saved and opened again it is the same tree with the same EVs.
TEST_F(CTournamentTreeTest, PushFoldTreeBuiltWithThePointerComesBackFromItsFile)
{
    StartTournamentTree();
    std::string strTyped;
    const auto installed = SetEVPreflopRangeEditor([&](EVPreflopRangeRequest& request) {
        request.strRange = strTyped;
        return true;
    });
    auto setRange = [&](CEVTreeNode& node, int nAction, const char* pszRange) {
        strTyped = pszRange;
        const wxRect rc = m_pView->GetRangeLineRect(node, nAction);
        ASSERT_FALSE(rc.IsEmpty());
        PointAt(wxPoint(rc.x + 10, rc.y + rc.height / 2));
        wxUIActionSimulator simulator;
        simulator.MouseClick();
        WaitFor([&] { return node.m_pActions[nAction]->RangeText() == pszRange; }, kEventLimit);
        EXPECT_EQ(node.m_pActions[nAction]->RangeText(), pszRange);
    };
    AnswerModalAsUser([&](wxDialog& dialog) {
        ClickWindow(dialog.FindWindow(IDC_RAISE_ALL_IN));
        ClickWindow(dialog.FindWindow(IDOK));
    });
    CEVTreeNode* pSB = Choose(*m_pRoot, "&raise ...");
    ASSERT_NE(pSB, nullptr);
    setRange(*m_pRoot, 0, "22+,A2s+,K9s+,A2o+,K9o+");
    CEVTreeNode* pBBAfterCall = Choose(*pSB, "&call");
    ASSERT_NE(pBBAfterCall, nullptr);
    setRange(*pSB, 0, "55+,A8s+,KTs+,QTs+,JTs,ATo+,KJo+");
    CEVTreeNode* pBBAfterFold = Choose(*pSB, "&fold");
    ASSERT_NE(pBBAfterFold, nullptr);
    ASSERT_NE(Choose(*pBBAfterCall, "&call"), nullptr);
    setRange(*pBBAfterCall, 0, "TT+,AKs,AKo");
    ASSERT_NE(Choose(*pBBAfterFold, "&call"), nullptr);
    setRange(*pBBAfterFold, 0, "22+,A2s+,K9s+,QTs+,A7o+,KTo+");
    SetEVPreflopRangeEditor(installed);
    {
        CMessageBoxRecorder recorder;
        m_pView->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == m_pView; }, kEventLimit));
        PressKey(WXK_F7);
    }
    // Both big blinds' folds end there; after the button's fold the small blind, who still has to answer
    // the big blind, decides.
    for (const CEVTreeNode* pNode : {m_pRoot, pBBAfterCall, pBBAfterFold}) {
        ASSERT_EQ(pNode->GetActionCount(), 2);
        EXPECT_EQ(pNode->m_pActions[1]->m_pChild->m_bAutoFold, pNode == m_pRoot ? 0 : 1);
    }
    EXPECT_EQ(m_pRoot->m_pActions[1]->m_pChild->m_nPlayer, 8);
    ASSERT_TRUE(WaitFor([&] { return pBBAfterCall->m_bEVCalculated != 0; }, 20000));
    // The calls valued by what follows them: the small blind's about -0.69, the big blind's of both -0.10
    // (when both blinds bust, the small blind, who started with more, is second); each node shows its
    // actions' worth weighted by how often they are taken.
    EXPECT_NEAR(pSB->m_pActions[0]->m_Input.m_dEV, -0.69, 0.15);
    EXPECT_NEAR(pBBAfterCall->m_pActions[0]->m_Input.m_dEV, -0.10, 0.15);
    for (const CEVTreeNode* pNode : {pSB, pBBAfterCall})
        EXPECT_NEAR(pNode->m_dEV,
                    pNode->m_pActions[0]->m_Frequency.m_dPercent / 100 * pNode->m_pActions[0]->m_Input.m_dEV,
                    1e-9);

    struct Node
    {
        int nPlayer, nStreet, nActions, bAutoFold, bFoldEnd, bShowdown;
        double dPot, dEV;
        std::vector<std::string> astrRanges;
    };
    auto nodes = [&] {
        std::vector<Node> aNodes;
        int nCounter = 0;
        CEVTreeData::NumberNodes(m_tree.m_pRoot, nCounter);
        for (int n = 0; n < nCounter; ++n) {
            const CEVTreeNode& node = *CEVTreeData::FindNode(m_tree.m_pRoot, n);
            Node record{node.m_nPlayer,   node.m_nStreet,  node.GetActionCount(),
                        node.m_bAutoFold, node.m_bFoldEnd, node.m_bShowdown,
                        node.m_dPot,      node.m_dEV,      {}};
            for (int i = 0; i < node.GetActionCount(); ++i)
                record.astrRanges.push_back(node.m_pActions[i]->RangeText());
            aNodes.push_back(record);
        }
        return aNodes;
    };
    const std::vector<Node> aBuilt = nodes();
    const std::string strPath = CTestEnvironment::MakeScratchFolder("evtournament") + "/push-fold.bev";
    m_pFrame->m_fnChooseFile = [&](bool, const std::string&) { return strPath; };
    const std::string strText = m_tree.GetTreeText();
    ASSERT_TRUE(m_pFrame->SaveTree(true));
    ASSERT_TRUE(m_pFrame->OpenTreeFile(strPath));
    ASSERT_TRUE(WaitFor([&] { return m_tree.m_pRoot && m_tree.m_pRoot->m_bEVCalculated != 0; }, 20000));
    const std::vector<Node> aRead = nodes();
    ASSERT_EQ(aRead.size(), aBuilt.size());
    for (size_t n = 0; n < aBuilt.size(); ++n) {
        SCOPED_TRACE("node " + std::to_string(n));
        const Node& a = aBuilt[n];
        const Node& b = aRead[n];
        EXPECT_EQ(b.nPlayer, a.nPlayer);
        EXPECT_EQ(b.nStreet, a.nStreet);
        EXPECT_EQ(b.nActions, a.nActions);
        EXPECT_EQ(b.bAutoFold, a.bAutoFold);
        EXPECT_EQ(b.bFoldEnd, a.bFoldEnd);
        EXPECT_EQ(b.bShowdown, a.bShowdown);
        EXPECT_EQ(b.dPot, a.dPot);
        EXPECT_EQ(b.astrRanges, a.astrRanges);
        // Computed again: the Monte Carlo deals of a fresh run.
        EXPECT_NEAR(b.dEV, a.dEV, 0.1);
    }
    SaveWindowShot(m_pFrame, "ev-tournament-push-fold");

    // A new tree after the tournament tree starts as a tournament.
    bool bTournament = false;
    AnswerModal([&](wxDialog& dialog) {
        auto* pTournament = dynamic_cast<wxRadioButton*>(dialog.FindWindow(IDC_EV_TOURNAMENT));
        bTournament = pTournament && pTournament->GetValue();
        PressButton(&dialog, IDCANCEL);
    });
    m_pFrame->NewTree();
    EXPECT_TRUE(bTournament);
}
