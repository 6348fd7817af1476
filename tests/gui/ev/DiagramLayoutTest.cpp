// The diagram keeps every text whole and readable: the six figure lines of a node above the box of the
// node below it at every zoom, seven-digit amounts in the arrow labels, and the tournament block free of
// arrows however tall the tree grows.
#include "ev/model/EVTreeEditor.h"
#include "tests/gui/ev/TreeEditingFixture.h"
#include "tests/support/WindowShot.h"

#include <wx/dcmemory.h>

namespace {

class CDiagramLayoutTest : public CTreeEditingTest
{
  protected:
    CEVTreeNode* Insert(CEVTreeNode& node, int nKind, double dAmount, const char* pszHands)
    {
        CEVTreeNode* pChild = CEVTreeEditor(m_tree, m_undo, m_redo).InsertAction(node, nKind, dAmount);
        EXPECT_NE(pChild, nullptr);
        if (pChild && pszHands)
            node.m_pActions[node.GetActionCount() - 1]->RangeText() = pszHands;
        m_pView->UpdateDiagram();
        return pChild;
    }

    // As a calculation leaves it: the equity and EV lines shown.
    static void ShowResults(CEVTreeNode& node)
    {
        node.m_dEquity = 55.55;
        node.m_bEquityCalculated = 1;
        node.m_dEV = 12.34;
        node.m_bEVCalculated = 1;
    }

    wxImage Picture()
    {
        wxBitmap bitmap(m_pView->m_nDiagramWidth, m_pView->m_nDiagramHeight);
        {
            wxMemoryDC dc(bitmap);
            m_pView->Draw(dc);
        }
        return bitmap.ConvertToImage();
    }
};

} // namespace

TEST_F(CDiagramLayoutTest, TheLowestFigureLineStaysAboveTheBoxBelow)
{
    // The small blind raises AA and calls the rest: two big blind nodes one below the other.
    CEVTreeNode* pUpper = Insert(*m_pRoot, CEVTreeAction::kBetRaise, 3, "AA");
    CEVTreeNode* pLower = Insert(*m_pRoot, CEVTreeAction::kCall, 0, nullptr);
    ASSERT_TRUE(pUpper && pLower);
    for (CEVTreeNode* pNode : {m_pRoot, pUpper, pLower})
        ShowResults(*pNode);
    for (int nZoom : {50, 75, 100, 150, 250}) {
        SCOPED_TRACE(nZoom);
        m_pView->SetZoom(nZoom);
        const wxRect rcEV = m_pView->GetEVTextRect(*pUpper);
        ASSERT_FALSE(rcEV.IsEmpty());
        const wxRect rcBelow = m_pView->ToView(pLower->m_rcPlayer);
        EXPECT_LT(rcEV.GetBottom(), rcBelow.GetTop());
        // Drawn: the EV line's green (smoothed at its edges) in its lower half, not covered by the box
        // below.
        const wxImage image = Picture();
        int nGreen = 0;
        for (int y = rcEV.GetTop() + rcEV.height / 2; y <= rcEV.GetBottom(); ++y)
            for (int x = rcEV.GetLeft(); x <= rcEV.GetRight(); ++x) {
                const int r = image.GetRed(x, y);
                const int g = image.GetGreen(x, y);
                const int b = image.GetBlue(x, y);
                nGreen += g > r + 40 && g > b + 40;
            }
        EXPECT_GT(nGreen, 0);
    }
    m_pView->SetZoom(100);
    SaveWindowShot(m_pFrame, "ev-six-line-siblings");
}

TEST_F(CDiagramLayoutTest, SevenDigitAmountsStandWholeInTheirLabels)
{
    StartNewTree(10000, 20000, {9000000, 9000000, 9000000});
    CEVTreeNode* pSB = Insert(*m_pRoot, CEVTreeAction::kBetRaise, 1234567, "AA");
    ASSERT_NE(pSB, nullptr);
    CEVTreeNode* pBB = Insert(*pSB, CEVTreeAction::kBetRaise, 4567890, "AA");
    ASSERT_NE(pBB, nullptr);
    ASSERT_NE(Insert(*pBB, CEVTreeAction::kCall, 0, nullptr), nullptr);
    for (int nZoom : {50, 100, 250}) {
        SCOPED_TRACE(nZoom);
        m_pView->SetZoom(nZoom);
        const wxFont font = m_pView->GetDiagramFont();
        for (const CEVTreeNode* pNode : {m_pRoot, pSB, pBB}) {
            const std::string strLabel = m_pView->GetLabelText(*pNode, 0);
            SCOPED_TRACE(strLabel);
            int w = 0;
            int h = 0;
            m_pView->GetTextExtent(strLabel, &w, &h, nullptr, nullptr, &font);
            EXPECT_EQ(m_pView->GetLabelRect(*pNode, 0).width, w); // not "Raise 1234..."
        }
    }
    m_pView->SetZoom(100);
    EXPECT_EQ(m_pView->GetLabelText(*m_pRoot, 0), "Raise 1234567");
    SaveWindowShot(m_pFrame, "ev-seven-digit-labels");
}

TEST_F(CDiagramLayoutTest, NoArrowCrossesTheTournamentBlock)
{
    StartNewTree(100, 200, {5000, 3000, 2000});
    m_tree.m_bCashGame = 0;
    m_pView->UpdateDiagram();
    // A short tree: the block at the bottom of the first screen.
    CEVTreeNode* pSB = Insert(*m_pRoot, CEVTreeAction::kBetRaise, 600, "AA");
    ASSERT_NE(pSB, nullptr);
    wxRect rcBlock = m_pView->GetTournamentBlockRect();
    ASSERT_FALSE(rcBlock.IsEmpty());
    EXPECT_EQ(rcBlock.GetBottom() + 1, m_pView->GetClientSize().y - 4);
    EXPECT_EQ(rcBlock.x, 4);

    // The button's raises, one below the other, reach further down than the window.
    const char* const apszHands[] = {"KK", "QQ", "JJ", "TT", "99", "88", "77", "66"};
    for (int i = 0; i < 8; ++i)
        ASSERT_NE(Insert(*m_pRoot, CEVTreeAction::kBetRaise, 800 + 200 * i, apszHands[i]), nullptr);
    const CEVTreeNode* pLast = m_pRoot->m_pActions[m_pRoot->GetActionCount() - 1]->m_pChild;
    ASSERT_GT(m_pView->ToView(pLast->m_rcCell).GetBottom(), m_pView->GetClientSize().y);
    rcBlock = m_pView->GetTournamentBlockRect();
    EXPECT_GT(rcBlock.GetTop(), m_pView->ToView(pLast->m_rcCell).GetBottom());
    EXPECT_GE(m_pView->m_nDiagramHeight, rcBlock.GetBottom() + 1);
    // No shade of a blue arrow inside the block.
    const wxImage image = Picture();
    const wxColour aArrow[] = {wxColour(56, 93, 138), wxColour(184, 202, 235), wxColour(194, 209, 237),
                               wxColour(202, 215, 239)};
    int nArrow = 0;
    int nInk = 0;
    for (int y = rcBlock.GetTop(); y <= rcBlock.GetBottom(); ++y)
        for (int x = rcBlock.GetLeft(); x <= rcBlock.GetRight(); ++x) {
            const wxColour colour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
            for (const wxColour& arrow : aArrow)
                nArrow += colour == arrow;
            nInk += colour == *wxBLACK;
        }
    EXPECT_EQ(nArrow, 0);
    EXPECT_GT(nInk, 0); // the block's black labels are there

    // The window over the whole screen with six lines under every box, to look at.
    for (int i = 0; i < m_pRoot->GetActionCount(); ++i)
        ShowResults(*m_pRoot->m_pActions[i]->m_pChild);
    ShowResults(*m_pRoot);
    m_pFrame->SetSize(wxGetClientDisplayRect());
    m_pView->UpdateDiagram();
    HandlePendingEvents();
    SaveWindowShot(m_pFrame, "ev-tournament-block-below-tree");
}
