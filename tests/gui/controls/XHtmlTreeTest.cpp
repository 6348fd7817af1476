#include "common/IniProfile.h"
#include "controls/PPToolTip.h"
#include "controls/XHtmlTree.h"
#include "platform/ui/RegisteredMessages.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/gui/controls/SmallControlsTestSupport.h"

#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

struct Received
{
    wxEventType nType;
    int nItem;
    std::intptr_t lParam;
};

class CXHtmlTreeTest : public CControlHost
{
  protected:
    void SetUp() override
    {
        CControlHost::SetUp();
        m_pFrame->SetClientSize(620, 360);
        for (const CMessageEventType* pType : {&WM_XHTMLTREE_CHECKBOX_CLICKED, &WM_XHTMLTREE_ITEM_EXPANDED})
            m_pPanel->Bind(*pType, [this, nType = wxEventType(*pType)](CMessageEvent& event) {
                const auto& data = std::any_cast<const XHTMLTREEMSGDATA&>(event.m_payload);
                EXPECT_EQ(data.m_pCtrl, m_pTree);
                EXPECT_EQ(data.m_nCtrlId, 1600);
                m_aReceived.push_back({nType, data.m_hItem, event.m_lParam});
            });
    }

    // All > Made hands (Pair, Two pair, separator, disabled Set), Draws (Flush draw), Nothing.
    void MakeTree(bool bRows = true)
    {
        m_pTree = new CXHtmlTree(m_pPanel, BuiltInControlDrawing(), 1600, wxPoint(10, 10), wxSize(600, 300));
        m_pTree->Initialize(true, true);
        m_pTree->GetModel().m_bSmartCheck = true;
        XHTMLTREEDATA separator, disabled;
        separator.m_bSeparator = true;
        disabled.m_bEnabled = false;
        m_nAll = m_pTree->InsertItem(-1, "All hands");
        m_nMade = m_pTree->InsertItem(m_nAll, "Made hands");
        m_nPair = m_pTree->InsertItem(m_nMade, "Pair");
        m_nTwoPair = m_pTree->InsertItem(m_nMade, "Two pair");
        m_nSeparator = m_pTree->InsertItem(m_nMade, "", &separator);
        m_nSet = m_pTree->InsertItem(m_nMade, "Set", &disabled);
        m_nDraws = m_pTree->InsertItem(m_nAll, "Draws");
        m_nFlush = m_pTree->InsertItem(m_nDraws, "Flush draw");
        m_nNothing = m_pTree->InsertItem(m_nAll, "Nothing");
        if (bRows) {
            auto row = [](int nKind, double dValue, double dPercent, double dPercent2, bool bGrey = false) {
                auto pRow = std::make_unique<HandStrengthRowData>();
                pRow->m_nKind = nKind;
                pRow->m_dValue = dValue;
                pRow->m_dPercent = dPercent;
                pRow->m_dPercent2 = dPercent2;
                pRow->m_bGrey = bGrey;
                pRow->m_strInfo = "Combinations of the row";
                return pRow;
            };
            m_pTree->SetItemRowData(m_nMade, row(1, 12, 40, 60));
            m_pTree->SetItemRowData(m_nPair, row(1, 3, 0.3, 0));
            m_pTree->SetItemRowData(m_nTwoPair, row(2, 0.04, 12.5, 0));
            m_pTree->SetItemRowData(m_nSet, row(3, 1, 5, 0));
            m_pTree->SetItemRowData(m_nDraws, row(4, 8, 100, 0));
            m_pTree->SetItemRowData(m_nFlush, row(5, 8, 55, 70));
            m_pTree->SetItemRowData(m_nNothing, row(7, 0, 0, 0, true));
        }
        m_pTree->Expand(m_nAll, XHTML_EXPAND);
        m_pTree->Expand(m_nMade, XHTML_EXPAND);
        m_pTree->Expand(m_nDraws, XHTML_EXPAND);
        m_aReceived.clear();
        ShowAndSettle();
    }

    wxPoint Centre(const wxRect& rc) { return wxPoint(rc.x + rc.width / 2, rc.y + rc.height / 2); }

    CXHtmlTree* m_pTree = nullptr;
    int m_nAll = -1, m_nMade = -1, m_nPair = -1, m_nTwoPair = -1, m_nSeparator = -1, m_nSet = -1,
        m_nDraws = -1, m_nFlush = -1, m_nNothing = -1;
    std::vector<Received> m_aReceived;
};

TEST_F(CXHtmlTreeTest, ClickOnAParentsBoxChecksItsEnabledDescendants)
{
    MakeTree();
    ClickAt(m_pTree, Centre(m_pTree->GetCheckBoxRect(m_nMade)));
    EXPECT_TRUE(m_pTree->GetCheck(m_nPair));
    EXPECT_TRUE(m_pTree->GetCheck(m_nTwoPair));
    EXPECT_FALSE(m_pTree->GetModel().GetData(m_nSet)->m_bChecked); // disabled: kept
    EXPECT_EQ(m_pTree->GetStateImage(m_nSeparator), 0);
    EXPECT_EQ(m_pTree->GetSelectedItem(), m_nMade); // the selection follows the check
    ASSERT_EQ(m_aReceived.size(), 1u);
    EXPECT_EQ(m_aReceived[0].nType, wxEventType(WM_XHTMLTREE_CHECKBOX_CLICKED));
    EXPECT_EQ(m_aReceived[0].nItem, m_nMade);
    EXPECT_EQ(m_aReceived[0].lParam, 1);
    // A click on the disabled item's box changes nothing and says nothing.
    ClickAt(m_pTree, Centre(m_pTree->GetCheckBoxRect(m_nSet)));
    EXPECT_EQ(m_aReceived.size(), 1u);
    // A click on an expander collapses and reports it.
    ClickAt(m_pTree, Centre(m_pTree->GetExpanderRect(m_nDraws)));
    EXPECT_FALSE(m_pTree->GetModel().IsExpanded(m_nDraws));
    EXPECT_TRUE(m_pTree->GetRowRect(m_nFlush).IsEmpty());
    ASSERT_EQ(m_aReceived.size(), 2u);
    EXPECT_EQ(m_aReceived[1].nType, wxEventType(WM_XHTMLTREE_ITEM_EXPANDED));
    EXPECT_EQ(m_aReceived[1].lParam, 0);
}

TEST_F(CXHtmlTreeTest, ArrowKeysSkipDisabledItemsAndSpaceToggles)
{
    MakeTree();
    ClickAt(m_pTree, Centre(m_pTree->GetRowRect(m_nTwoPair)) + wxPoint(0, 0));
    ASSERT_EQ(m_pTree->GetSelectedItem(), m_nTwoPair);
    wxUIActionSimulator simulator;
    simulator.Char(WXK_DOWN);
    HandlePendingEvents();
    // Two pair -> (separator) -> (disabled Set) -> Draws: the separator is enabled, Set is skipped.
    EXPECT_EQ(m_pTree->GetSelectedItem(), m_nSeparator);
    simulator.Char(WXK_DOWN);
    HandlePendingEvents();
    EXPECT_EQ(m_pTree->GetSelectedItem(), m_nDraws);
    simulator.Char(WXK_UP);
    HandlePendingEvents();
    EXPECT_EQ(m_pTree->GetSelectedItem(), m_nSeparator);
    simulator.Char(WXK_UP);
    HandlePendingEvents();
    EXPECT_EQ(m_pTree->GetSelectedItem(), m_nTwoPair);
    simulator.Char(' ');
    HandlePendingEvents();
    EXPECT_TRUE(m_pTree->GetCheck(m_nTwoPair));
    simulator.Char(WXK_UP);
    simulator.Char(WXK_UP);
    simulator.Char(WXK_LEFT);
    HandlePendingEvents();
    EXPECT_EQ(m_pTree->GetSelectedItem(), m_nMade);
    EXPECT_FALSE(m_pTree->GetModel().IsExpanded(m_nMade));
}

TEST_F(CXHtmlTreeTest, HoveringACheckBoxMakesItsPictureHot)
{
    MakeTree();
    MoveTo(m_pTree, Centre(m_pTree->GetRowRect(m_nPair)) + wxPoint(100, 0));
    EXPECT_EQ(m_pTree->GetStateImage(m_nPair), 1);
    MoveTo(m_pTree, Centre(m_pTree->GetCheckBoxRect(m_nPair)));
    EXPECT_EQ(m_pTree->GetStateImage(m_nPair), 9);
    MoveTo(m_pTree, Centre(m_pTree->GetCheckBoxRect(m_nSet)));
    EXPECT_EQ(m_pTree->GetStateImage(m_nSet), 5); // disabled boxes are never hot
    EXPECT_EQ(m_pTree->GetStateImage(m_nPair), 1);
}

TEST_F(CXHtmlTreeTest, TooltipAppearsOverTheInfoArea)
{
    MakeTree();
    m_pTree->GetToolTip()->SetInitialDelay(50);
    int nDisplays = 0;
    m_pPanel->Bind(WM_XHTMLTREE_DISPLAY_TOOLTIP, [&](CMessageEvent& event) {
        const auto& data = std::any_cast<const XHTMLTREEMSGDATA&>(event.m_payload);
        if (data.m_hItem < 0)
            return;
        ++nDisplays;
        event.m_strText = "<b>Pairs</b>: 12 combinations";
        event.SetResult(1);
    });
    const wxRect rcInfo = m_pTree->GetInfoRect(m_nMade);
    ASSERT_FALSE(rcInfo.IsEmpty());
    MoveTo(m_pTree, Centre(rcInfo));
    MoveTo(m_pTree, Centre(rcInfo) + wxPoint(1, 0));
    HandlePendingEvents();
    EXPECT_GE(nDisplays, 1);
    EXPECT_TRUE(m_pTree->GetToolTip()->IsTipShown());
    EXPECT_NE(m_pTree->GetToolTip()->GetShownText().Find("12 combinations"), wxNOT_FOUND);
    // Over the label itself no tip is shown.
    m_pTree->GetToolTip()->HideTip();
    MoveTo(m_pTree, wxPoint(m_pTree->GetCheckBoxRect(m_nMade).GetRight() + 12, Centre(rcInfo).y));
    MoveTo(m_pTree, wxPoint(m_pTree->GetCheckBoxRect(m_nMade).GetRight() + 13, Centre(rcInfo).y));
    HandlePendingEvents();
    EXPECT_FALSE(m_pTree->GetToolTip()->IsTipShown());
}

TEST_F(CXHtmlTreeTest, BarsAndValueColumnOfTheFullLayout)
{
    MakeTree();
    const int nWidth = 600;
    auto paint = [&](int nItem) {
        CCanvas canvas(nWidth, 20);
        m_pTree->DrawRow(canvas.Dc(), nItem, wxRect(0, 0, nWidth, 20));
        return canvas.Image();
    };
    // The bar area runs from 305 to the row's right end: 295 pixels. 0.3 % gives one pixel.
    wxImage image = paint(m_nPair);
    EXPECT_EQ(PixelOf(image, 305, 2), COLORREF(0x1B1BEF));
    EXPECT_EQ(PixelOf(image, 306, 2), COLORREF(0xEDEDFF));
    // 100 % fills the area.
    image = paint(m_nDraws);
    EXPECT_EQ(PixelOf(image, 305, 2), COLORREF(0x1B1BEF));
    EXPECT_EQ(PixelOf(image, 598, 2), COLORREF(0x1B1BEF));
    // Percent 55 over percent2 70: 295 x 55 / 100 = 162, 295 x 70 / 100 = 206.
    image = paint(m_nFlush);
    EXPECT_EQ(PixelOf(image, 305 + 161, 1), COLORREF(0x1B1BEF));
    EXPECT_EQ(PixelOf(image, 305 + 163, 1), COLORREF(0xC5C5FF));
    EXPECT_EQ(PixelOf(image, 305 + 207, 1), COLORREF(0xEDEDFF));
    // Kind colours fill the label; a grey record shows no bar area.
    EXPECT_EQ(PixelOf(image, 200, 2), COLORREF(0x99FFFF));
    image = paint(m_nNothing);
    EXPECT_EQ(PixelOf(image, 200, 2), COLORREF(0xD4D4D4));
    EXPECT_EQ(PixelOf(image, 400, 2), COLORREF(0xD4D4D4));
    // Compact: the bars start at 266.
    m_pTree->m_bCompactRows = true;
    image = paint(m_nDraws);
    EXPECT_EQ(PixelOf(image, 266, 2), COLORREF(0x1B1BEF));
    EXPECT_EQ(PixelOf(image, 264, 2), COLORREF(0xC5FFFF));
}

TEST_F(CXHtmlTreeTest, TreeStateOfEachStreetRoundTripsThroughTheSettings)
{
    CIniProfile profile;
    MakeTree(false);
    struct Case
    {
        int nStreet;
        int nChecked;
        bool bDrawsOpen;
    };
    const Case aCases[] = {{-1, 0, true}, {0, 1, false}, {1, 2, true}, {2, 3, false}};
    const int aItems[] = {m_nPair, m_nTwoPair, m_nFlush, m_nNothing};
    for (const Case& c : aCases) {
        for (int n : aItems)
            m_pTree->SetCheck(n, n == aItems[c.nChecked]);
        m_pTree->Expand(m_nDraws, c.bDrawsOpen ? XHTML_EXPAND : XHTML_COLLAPSE);
        m_pTree->SaveTreeState(profile, "HandStrength", c.nStreet);
    }
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nStreet);
        m_pTree->LoadTreeState(profile, "HandStrength", c.nStreet);
        for (int n : aItems)
            EXPECT_EQ(m_pTree->GetCheck(n), n == aItems[c.nChecked]) << n;
        EXPECT_EQ(m_pTree->GetModel().IsExpanded(m_nDraws), c.bDrawsOpen);
    }
    EXPECT_FALSE(profile.GetString("HandStrength", "CheckStateTurn", "").empty());
    // A shorter CheckState leaves the rest unchecked.
    profile.WriteString("HandStrength", "CheckStateRiver", "0011");
    m_pTree->LoadTreeState(profile, "HandStrength", 2);
    EXPECT_TRUE(m_pTree->GetCheck(m_nPair));
    EXPECT_FALSE(m_pTree->GetCheck(m_nNothing));
    EXPECT_FALSE(m_pTree->GetCheck(m_nFlush));
}

TEST_F(CXHtmlTreeTest, Screenshot)
{
    const char* pszFolder = std::getenv("BRANTEL_SCREENSHOT_DIR");
    if (!pszFolder)
        GTEST_SKIP() << "BRANTEL_SCREENSHOT_DIR not set";
    MakeTree();
    m_pTree->SetCheck(m_nPair, true);
    m_pTree->SelectItem(m_nTwoPair);
    MoveTo(m_pTree, Centre(m_pTree->GetCheckBoxRect(m_nFlush)));
    HandlePendingEvents();
    const wxString strPath = wxString::FromUTF8(pszFolder) + "/xhtml-tree.png";
    const wxScopedCharBuffer path = strPath.utf8_str();
    const char* aArgs[] = {"import", "-window", "root", path.data(), nullptr};
    EXPECT_EQ(wxExecute(aArgs, wxEXEC_SYNC | wxEXEC_NODISABLE), 0);
}

} // namespace
