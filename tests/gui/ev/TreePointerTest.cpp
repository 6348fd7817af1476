// The EV diagram under the pointer: node tooltips, highlights, board picks, notes and the hand-over of a
// node to the main window, driven through the X server.
#include "common/AppSettings.h"
#include "ev/model/EVTreeBetting.h"
#include "controls/CardSelectDialog.h"
#include "controls/OwnerDrawOneCardButton.h"
#include "controls/PPToolTip.h"
#include "controls/model/CardBitmapTags.h"
#include "ev/EVCalculationWindows.h"
#include "ev/RaiseDialog.h"
#include "platform/ui/PrivateMessages.h"
#include "rangetools/TextEditRangeDialog.h"
#include "tests/gui/ev/TreeEditingFixture.h"
#include "tests/support/WindowShot.h"
#include "tests/support/WindowTestContext.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

namespace {

// A main window that only receives messages: the EV window's context links it while a test needs it.
class CMessageMainWindow final : public CNoMainWindow
{
  public:
    explicit CMessageMainWindow(wxWindow* pWindow) : m_pWindow(pWindow) {}
    wxWindow* GetWindow() override { return m_pWindow; }

  private:
    wxWindow* m_pWindow;
};

class CTreePointerTest : public CTreeEditingTest
{
  protected:
    // The small blind calls, the big blind checks: a flop node (the flop is 2c3c4c).
    CEVTreeNode* GrowToTheFlop()
    {
        for (int c = 0; c < 3; ++c) {
            m_tree.m_nBoard[c][0] = 12 - c;
            m_tree.m_nBoard[c][1] = 3;
        }
        for (CEVTreeNode* pNode : {m_pRoot, static_cast<CEVTreeNode*>(nullptr)}) {
            CEVTreeNode* pAt = pNode ? pNode : m_pRoot->m_pActions[0]->m_pChild;
            m_pView->OpenNodeMenu(*pAt);
            m_pView->GetPopupMenu()->ChooseRow(1);
            HandlePendingEvents();
        }
        CEVTreeNode* pFlop = m_pRoot->m_pActions[0]->m_pChild->m_pActions[0]->m_pChild;
        EXPECT_EQ(pFlop->m_nStreet, 1);
        return pFlop;
    }
};

} // namespace

TEST_F(CTreePointerTest, TipsOfARangeLineAndOfTheResultsShowTheirHtml)
{
    GrowToTheFlop();
    m_pRoot->m_pActions[0]->RangeText() = "AhKd";
    m_tree.m_bCashGame = 1; // a cash game values every action (the new-tree dialog keeps the last game type)
    m_pView->Calculate(true);
    // The big blind checks against the small blind's AhKd.
    CEVTreeNode* pBB = m_pRoot->m_pActions[0]->m_pChild;
    ASSERT_TRUE(pBB->m_bEVCalculated);
    ASSERT_TRUE(pBB->m_bEquityCalculated);

    // One combination at full weight: its two card pictures, 1 of the 1176 hands the given flop leaves.
    wxString strTip = TipAt(Centre(m_pView->GetRangeLineRect(*m_pRoot, 0)));
    EXPECT_TRUE(strTip.StartsWith("<table align=left valign=middle><tr><td>Hand: " +
                                  GetCardBitmapTag(0, 1, 0) + GetCardBitmapTag(1, 0, 0)))
        << strTip;
    EXPECT_TRUE(strTip.Contains("<b>1</b>/1176 combos")) << strTip;
    EXPECT_TRUE(strTip.Contains("matrixEV=")) << strTip;
    SaveWindowShot(m_pView->GetToolTip().GetTipWindow(), "ev-node-tooltip");

    strTip = TipAt(Centre(m_pView->GetEVTextRect(*pBB)));
    EXPECT_TRUE(strTip.StartsWith("<b>EV:</b> ")) << strTip;
    EXPECT_TRUE(strTip.Contains("rakeback)\n<b>Unraked EV:</b> ")) << strTip;
    strTip = TipAt(Centre(m_pView->GetEquityTextRect(*pBB)));
    EXPECT_TRUE(strTip.StartsWith("<html><head></head><body><table BORDER=0 WIDTH=100%>")) << strTip;
    EXPECT_TRUE(strTip.Contains("<b>Equity</b>")) << strTip;
    EXPECT_TRUE(strTip.Contains("<td><b>SB</b></td>")) << strTip;
    EXPECT_TRUE(strTip.Contains("<td><b>BB</b></td>")) << strTip;

    // The box shows the hand-history line the node came from, as it stands.
    pBB->m_strHistoryLine = "Villain: checks <i>";
    const wxRect rcBox = m_pView->ToView(pBB->m_rcPlayer);
    strTip = TipAt(wxPoint(rcBox.x + 4, rcBox.y + rcBox.height / 2));
    EXPECT_EQ(strTip, "Villain: checks &lt;i>");

    // Nothing while a warning of the view is open.
    CEVMessageBoxOpen warningOpen;
    PointAt(wxPoint(2, 60));
    PointAt(Centre(m_pView->GetRangeLineRect(*m_pRoot, 0)));
    EXPECT_TRUE(WaitFor([&] { return !m_pView->GetToolTip().IsTipDue(); }, kEventLimit));
    HandlePendingEvents();
    EXPECT_FALSE(m_pView->GetToolTip().IsTipShown());
}

TEST_F(CTreePointerTest, ThePointerLightsUpWhatItIsOnAndAnArrowItsSubtree)
{
    GrowToTheFlop();
    CEVTreeNode* pBB = m_pRoot->m_pActions[0]->m_pChild;
    const CEVTreeAction& call = *m_pRoot->m_pActions[0];
    const CEVTreeAction& check = *pBB->m_pActions[0];

    PointAt(Centre(m_pView->GetRangeLineRect(*m_pRoot, 0)));
    EXPECT_TRUE(call.m_TextInfo.m_bHotLine[0]);
    EXPECT_FALSE(call.m_bHotArrow);
    // On the arrow into the big blind: it and every arrow below in the hover colour, the line no more.
    PointAt(Centre(m_pView->GetArrowArea(*m_pRoot, 0)));
    m_pView->CloseMenu();
    EXPECT_FALSE(call.m_TextInfo.m_bHotLine[0]);
    EXPECT_TRUE(call.m_bHotArrow);
    EXPECT_TRUE(check.m_bHotArrow);
    // The picture shows it: the arrow drawn in the orange shades, its middle row RGB(247,180,147).
    wxBitmap bitmap(m_pView->m_nDiagramWidth, m_pView->m_nDiagramHeight);
    {
        wxMemoryDC dc(bitmap);
        m_pView->Draw(dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    const wxPoint ptArrow = Centre(m_pView->GetArrowArea(*m_pRoot, 0));
    EXPECT_EQ(wxColour(image.GetRed(ptArrow.x, ptArrow.y), image.GetGreen(ptArrow.x, ptArrow.y),
                       image.GetBlue(ptArrow.x, ptArrow.y)),
              wxColour(247, 180, 147));
    // On to the arrow into the flop node: the first subtree goes dark first.
    PointAt(Centre(m_pView->GetArrowArea(*pBB, 0)));
    m_pView->CloseMenu();
    EXPECT_FALSE(call.m_bHotArrow);
    EXPECT_TRUE(check.m_bHotArrow);
    PointAt(Centre(m_pView->GetEquityTextRect(*pBB)));
    m_pView->CloseMenu();
    EXPECT_FALSE(check.m_bHotArrow);
    EXPECT_TRUE(pBB->m_bHotEquity);
}

TEST_F(CTreePointerTest, PickingTheFlopOnTheDiagramRecalculates)
{
    CEVTreeNode* pFlop = GrowToTheFlop();
    m_pView->OpenNodeMenu(*pFlop);
    m_pView->GetPopupMenu()->ChooseRow(1); // check
    HandlePendingEvents();
    m_tree.m_nBoard[3][0] = 12; // the turn is the 2d: taken for the flop
    m_tree.m_nBoard[3][1] = 0;
    const std::string strOldEquityBoard = pFlop->m_pActions[0]->m_pChild->m_strEquityBoard;
    const CEVTreeNode* pChecked = pFlop->m_pActions[0]->m_pChild;
    const wxRect rcFlop = m_pView->GetBoardFieldRect(0);
    ASSERT_FALSE(rcFlop.IsEmpty());
    int nOpened = 0;
    AnswerModalAs<CCardSelectDialog>([&](CCardSelectDialog& dialog) {
        ++nOpened;
        EXPECT_EQ(dialog.GetTitle(), "Card selection (Flop)");
        EXPECT_FALSE(dialog.GetCardButton(12, 0)->IsEnabled());
        // The flop of the tree is chosen already: off with it, on with Ah Kd Qc.
        for (auto [nRank, nSuit] : {std::pair{12, 3}, std::pair{11, 3}, std::pair{10, 3}, std::pair{0, 1},
                                    std::pair{1, 0}, std::pair{2, 3}}) {
            wxCommandEvent click(wxEVT_BUTTON, IDC_CARD_SELECT_FIRST + nSuit * 13 + nRank);
            dialog.GetCardButton(nRank, nSuit)->ProcessWindowEvent(click);
        }
        wxCommandEvent ok(wxEVT_BUTTON, IDOK);
        dialog.FindWindow(IDOK)->ProcessWindowEvent(ok);
    });
    PointAt(Centre(rcFlop));
    wxUIActionSimulator().MouseClick();
    EXPECT_TRUE(WaitFor([&] { return nOpened == 1; }, kEventLimit));
    HandlePendingEvents();
    EXPECT_EQ(nOpened, 1);
    // The dialog gives the cards diamonds first.
    EXPECT_EQ(m_tree.GetBoardText(0), "KdAhQc");
    // The flop node's equities are now those on this flop.
    EXPECT_EQ(strOldEquityBoard.substr(0, 6), "2c3c4c");
    EXPECT_EQ(pChecked->m_strEquityBoard.substr(0, 6), "KdAhQc");
    EXPECT_TRUE(m_pView->m_bModified);
    SaveWindowShot(m_pFrame, "ev-board-picked");
}

TEST_F(CTreePointerTest, NotesFromTheMenusAndTheirMarkers)
{
    m_pView->OpenNodeMenu(*m_pRoot);
    m_pView->GetPopupMenu()->ChooseRow(1);
    HandlePendingEvents();
    m_pView->m_bModified = false;
    // The node's note from its menu, the action's from the action menu.
    AnswerModalAs<CTextEditRangeDialog>([](CTextEditRangeDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Define a note for node: SB");
        dialog.GetEdit()->ChangeValue("raise <b>wide</b> & often");
        wxCommandEvent ok(wxEVT_BUTTON, IDOK);
        dialog.FindWindow(IDOK)->ProcessWindowEvent(ok);
    });
    m_pView->OpenNodeMenu(*m_pRoot);
    m_pView->GetPopupMenu()->ChooseRow(4);
    HandlePendingEvents();
    EXPECT_EQ(m_pRoot->m_strNote, "raise <b>wide</b> & often");
    EXPECT_TRUE(m_pView->m_bModified);
    AnswerModalAs<CTextEditRangeDialog>([](CTextEditRangeDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Define a note for action: Call 0.5");
        dialog.GetEdit()->ChangeValue("limp");
        wxCommandEvent ok(wxEVT_BUTTON, IDOK);
        dialog.FindWindow(IDOK)->ProcessWindowEvent(ok);
    });
    m_pView->OpenActionMenu(*m_pRoot, 0, wxGetMousePosition());
    m_pView->GetPopupMenu()->ChooseRow(3);
    HandlePendingEvents();
    EXPECT_EQ(m_pRoot->m_pActions[0]->m_strNote, "limp");

    // The node's marker shows the note as text, and a click on it opens it again.
    const wxString strTip = TipAt(Centre(m_pView->GetNoteMarker(*m_pRoot)));
    EXPECT_TRUE(strTip.Contains("raise &lt;b>wide&lt;/b> &")) << strTip;
    EXPECT_FALSE(strTip.Contains("<b>")) << strTip;
    int nOpened = 0;
    AnswerModalAs<CTextEditRangeDialog>([&](CTextEditRangeDialog& dialog) {
        ++nOpened;
        EXPECT_EQ(dialog.GetEdit()->GetValue(), "raise <b>wide</b> & often");
        wxCommandEvent cancel(wxEVT_BUTTON, IDCANCEL);
        dialog.FindWindow(IDCANCEL)->ProcessWindowEvent(cancel);
    });
    wxUIActionSimulator().MouseClick();
    HandlePendingEvents();
    EXPECT_EQ(nOpened, 1);
    // The tree's icon in the header.
    AnswerModalAs<CTextEditRangeDialog>([&](CTextEditRangeDialog& dialog) {
        EXPECT_TRUE(dialog.GetTitle().StartsWith("Define a note for decision tree: "));
        dialog.GetEdit()->ChangeValue("my tree");
        wxCommandEvent ok(wxEVT_BUTTON, IDOK);
        dialog.FindWindow(IDOK)->ProcessWindowEvent(ok);
    });
    PointAt(Centre(m_pView->GetTreeNoteIconRect()));
    wxUIActionSimulator().MouseClick();
    HandlePendingEvents();
    EXPECT_EQ(m_tree.m_strNote, "my tree");
    SaveWindowShot(m_pFrame, "ev-notes");
}

TEST_F(CTreePointerTest, TakingAPointHandsItsSeatsToTheMainWindow)
{
    auto* pMain = new wxFrame(nullptr, wxID_ANY, "main");
    CMessageMainWindow link(pMain);
    TestWindowContext().SetMainWindow(&link);
    wxString strTaken;
    pMain->Bind(WM_TAKE_SCENARIO, [&](CMessageEvent& event) { strTaken = event.m_strText; });
    m_pView->OpenNodeMenu(*m_pRoot);
    m_pView->GetPopupMenu()->ChooseRow(1);
    HandlePendingEvents();
    m_pView->Calculate(true);
    CEVTreeNode* pBB = m_pRoot->m_pActions[0]->m_pChild;
    m_pView->OpenNodeMenu(*pBB);
    m_pView->GetPopupMenu()->ChooseRow(5);
    HandlePendingEvents();
    // The big blind to act first, then the small blind who limped.
    EXPECT_EQ(strTaken, "random|BB||random|SB|");
    TestWindowContext().SetMainWindow(nullptr);
    pMain->Destroy();
}

TEST_F(CTreePointerTest, TheRaiseCellOfTheActionBarOpensARaiseDialogThatLeavesItsChoiceInTheNode)
{
    // On the box the action bar shows; along it to the raise cell, the dialog opens over the node.
    const wxRect rcBox = m_pView->ToView(m_pRoot->m_rcPlayer);
    const wxRect rcRaise = m_pView->GetHeaderPartRect(*m_pRoot, 2);
    PointAt(wxPoint(rcBox.x + 5, rcBox.y + rcBox.height / 2));
    EXPECT_TRUE(m_pRoot->m_nHotState);
    PointAt(wxPoint(rcBox.x + 5, rcRaise.y + rcRaise.height / 2));
    SaveWindowShot(m_pFrame, "ev-action-bar");
    PointAt(Centre(rcRaise));
    CRaiseDialog* pDialog = m_pView->GetRaiseDialog();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(m_pRoot->m_pRaiseDialog, pDialog);
    EXPECT_TRUE(pDialog->IsShown());
    EXPECT_EQ(pDialog->GetScreenPosition(),
              m_pView->DiagramToScreen(m_pView->GetHeaderRect(*m_pRoot).GetTopLeft()));
    SaveWindowShot(m_pFrame, "ev-raise-modeless");

    // Pot chosen inside; leaving downwards by less than 21 pixels keeps the dialog.
    ClickWindow(pDialog->FindWindow(IDC_RAISE_POT));
    HandlePendingEvents();
    const wxRect rcDialog = pDialog->GetScreenRect();
    wxUIActionSimulator simulator;
    simulator.MouseMove(rcDialog.x + 20, rcDialog.GetBottom() + 12);
    HandlePendingEvents();
    EXPECT_EQ(m_pView->GetRaiseDialog(), pDialog);
    EXPECT_EQ(m_pRoot->m_nLastRaiseChoice, -1);
    // Back in and out well away: it closes and the node keeps the pot as its preset, inserting nothing.
    simulator.MouseMove(rcDialog.x + rcDialog.width / 2, rcDialog.y + rcDialog.height / 2);
    HandlePendingEvents();
    simulator.MouseMove(rcDialog.GetRight() + 150, rcDialog.GetBottom() + 150);
    EXPECT_TRUE(WaitFor([&] { return m_pView->GetRaiseDialog() == nullptr; }, kEventLimit));
    HandlePendingEvents();
    EXPECT_EQ(m_pView->GetRaiseDialog(), nullptr);
    EXPECT_EQ(m_pRoot->m_pRaiseDialog, nullptr);
    EXPECT_EQ(m_pRoot->m_nLastRaiseChoice, 1);
    EXPECT_EQ(m_pRoot->m_dLastRaise, CEVTreeBetting(m_tree).GetPotRaise(m_pRoot));
    EXPECT_EQ(m_pRoot->GetActionCount(), 0);

    // A dialog whose tree is replaced leaves its choice nowhere.
    m_pView->OpenRaiseDialog(*m_pRoot);
    ASSERT_NE(m_pView->GetRaiseDialog(), nullptr);
    AnswerModal([](wxDialog& dialog) { PressButton(&dialog, IDOK); });
    m_pFrame->NewTree();
    EXPECT_EQ(m_pView->GetRaiseDialog(), nullptr);
    ASSERT_NE(m_tree.m_pRoot, nullptr);
    EXPECT_EQ(m_tree.m_pRoot->m_nLastRaiseChoice, -1);
    EXPECT_EQ(m_tree.m_pRoot->m_pRaiseDialog, nullptr);
}

TEST_F(CTreePointerTest, TheShareAtTheEndOfAConditionLineShowsItsCounts)
{
    CEVTreeNode* pFlop = GrowToTheFlop();
    m_pView->OpenNodeMenu(*pFlop);
    m_pView->GetPopupMenu()->ChooseRow(1); // check
    HandlePendingEvents();
    ASSERT_EQ(pFlop->GetActionCount(), 1);
    CEVTreeNodeTextInfo& info = pFlop->m_pActions[0]->m_TextInfo;
    info.m_AndFrequency[0].m_strText = "40%";
    info.m_AndFrequency[0].m_bValid = 1;
    info.m_AndRangeShare[0].m_dCount = 200;
    info.m_AndRangeShare[0].m_dTotal = 500;
    info.m_AndRangeShare[0].m_strText = "40%";
    const int nPercentages = TestWindowContext().Settings().m_nEVPercentages;
    TestWindowContext().Settings().m_nEVPercentages = 0; // shares of occurrence
    m_pView->Refresh();
    const wxRect rcShare = m_pView->GetLinePercentRect(*pFlop, 0, 0);
    ASSERT_FALSE(rcShare.IsEmpty());
    // The line's text stops before its share.
    EXPECT_LT(m_pView->GetRangeLineRect(*pFlop, 0, 0).GetRight(), rcShare.GetLeft());
    const wxString strTip = TipAt(Centre(rcShare));
    EXPECT_TRUE(strTip.StartsWith(
        "relative % of occurence = 40%\n<hr>\nrelative % of previous range:  <b>200</b>/500 "
        "combos= <b>40%</b>"))
        << strTip;
    EXPECT_TRUE(info.m_bHotLinePercent[0]);
    SaveWindowShot(m_pFrame, "ev-line-share");
    // A setting outside 0-2 shows no share.
    TestWindowContext().Settings().m_nEVPercentages = 3;
    EXPECT_TRUE(m_pView->GetLinePercentRect(*pFlop, 0, 0).IsEmpty());
    TestWindowContext().Settings().m_nEVPercentages = nPercentages;
}
