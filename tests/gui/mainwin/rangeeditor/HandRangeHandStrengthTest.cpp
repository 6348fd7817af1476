#include "tests/gui/mainwin/rangeeditor/HandRangeDialogTestSupport.h"
#include "tests/support/HandRangeDrivers.h"

#include "app/MainRowWindows.h"
#include "common/IniProfile.h"
#include "controls/PPToolTip.h"
#include "platform/ui/RegisteredMessages.h"
#include "tests/support/WindowTestContext.h"

#include <set>

namespace {

class HandRangeHandStrengthTest : public HandRangeDialogTest
{
  protected:
    // The tree starts as it is built, not as an earlier window left it.
    static void ForgetTreeState()
    {
        for (const char* pszKey : {"TreeStatePreflop", "CheckStatePreflop", "FirstVisiblePreflop"})
            ApplicationWindowContext().Store().WriteString(CHandRangeDialog::kSection, pszKey, "");
    }
};

TEST_F(HandRangeHandStrengthTest, FlopHitsOfTheRangeWithFolderSumsAndCumulation)
{
    CHandRangeDialog* p = OpenRow(7, "AA");
    ASSERT_NE(p, nullptr);
    ClickTab(p, IDC_HR_TAB_HANDRANGE, 1);
    const CHandStrengthDriver page(*p);
    const CConditionTree& tree = page.Conditions();
    ASSERT_GT(tree.GetCount(), 0);
    // AA's flops out of 19,600: a set on 2,112, an overpair on 14,080.
    const int nSet = page.FindItem("Set"), nOverpair = page.FindItem("Overpair");
    EXPECT_NEAR(tree.GetItem(nSet).m_dHitPercentage, 2112 * 100.0 / 19600, 1e-9);
    EXPECT_NEAR(tree.GetItem(nOverpair).m_dHitPercentage, 14080 * 100.0 / 19600, 1e-9);
    EXPECT_NEAR(tree.GetItem(nSet).m_dHitCount, 2112 * 6, 1e-6); // six combinations of AA
    // An unchecked folder sums all its children.
    EXPECT_NEAR(tree.GetItem(page.FindItem("Sets and trips")).m_dHitPercentage, 2112 * 100.0 / 19600, 1e-9);

    // Checking two cumulating items: the later one carries the running sum; its own figure stays.
    page.Tree().Expand(tree.GetNode(nSet).m_nParent, XHTML_EXPAND);
    page.Tree().Expand(tree.GetNode(nOverpair).m_nParent, XHTML_EXPAND);
    HandlePendingEvents();
    page.ClickCheckBox(nSet);
    page.ClickCheckBox(nOverpair);
    EXPECT_EQ(tree.GetItem(nSet).m_bChecked, 1);
    EXPECT_NEAR(tree.GetItem(nSet).m_dCumulatedPercentage, 2112 * 100.0 / 19600, 1e-9);
    EXPECT_NEAR(tree.GetItem(nOverpair).m_dCumulatedPercentage, (2112 + 14080) * 100.0 / 19600, 1e-9);
    EXPECT_NEAR(tree.GetItem(nOverpair).m_dHitPercentage, 14080 * 100.0 / 19600, 1e-9);

    // Without the cumulated option the summary lines stay undetermined.
    EXPECT_EQ(page.Line(IDC_HR_HIT_MADE), "Range has hit <undertermined> % a made hand");
    // With it, the made-hand line gives the flops on which AA makes either checked hand (never both).
    page.ClickOption(IDC_HR_CUMULATED_HITS);
    EXPECT_EQ(page.Line(IDC_HR_HIT_MADE), wxString::Format("Range has hit \033E%0.2f %%\033F a made hand",
                                                           (2112 + 14080) * 100.0 / 19600));
    page.ClickOption(IDC_HR_CUMULATED_HITS);
    EXPECT_TRUE(page.Line(IDC_HR_HIT_MADE).Contains("<undertermined>"));

    // Another range: the figures follow it.
    p->m_model.LoadRangeText("AKs");
    page.Recount();
    EXPECT_NEAR(tree.GetItem(page.FindItem("Nut flush")).m_dHitPercentage, 164 * 100.0 / 19600, 1e-9);
    EXPECT_NEAR(tree.GetItem(nSet).m_dHitPercentage, 0.0, 1e-12);
    Shot(p, "handrange-handstrength");
}

TEST_F(HandRangeHandStrengthTest, AConditionsTipMakesItsHandsBlink)
{
    CHandRangeDialog* p = OpenRow(7, "AA,KK,AKs");
    ASSERT_NE(p, nullptr);
    ClickTab(p, IDC_HR_TAB_HANDRANGE, 1);
    // The hands that AA's cell is drawn blinking with: each paint of the cell while the blink is on counts
    // and keeps them. The blink is on for 400 ms at a time, which a busy machine may let pass between two
    // looks at the cell; its paints all come.
    COwnerDrawButton* pAA = CMatrixDriver(*p).Cell(0, 0);
    std::set<int> lit;
    const CEventWatch litPaints({wxEVT_PAINT}, [&](wxEvent& event) {
        if (event.GetEventObject() != pAA || !pAA->GetHighlightRange())
            return false;
        lit = Classes(*pAA->GetHighlightRange());
        return true;
    });
    // The tree's tool-tip notification for the "Set" item (pairs) and then for none.
    const CHandStrengthDriver page(*p);
    const int nSet = page.FindItem("Set");
    CXHtmlTree* pTree = &page.Tree();
    CMessageEvent show(WM_XHTMLTREE_DISPLAY_TOOLTIP);
    show.m_payload = XHTMLTREEMSGDATA{pTree, pTree->GetId(), nSet};
    SendPrivateMessage(pTree->GetParent(), show);
    EXPECT_TRUE(page.IsBlinking());
    // The highlight reaches the cells on the timer: AA blinks, AKs (no set possible) does not.
    ASSERT_TRUE(WaitFor([&] { return litPaints.GetCount() > 0; }, kEventLimit)) << "AA was never drawn lit";
    EXPECT_EQ(lit, Classes("AA,KK"));
    CMessageEvent hide(WM_XHTMLTREE_DISPLAY_TOOLTIP);
    hide.m_payload = XHTMLTREEMSGDATA{pTree, pTree->GetId(), -1};
    SendPrivateMessage(pTree->GetParent(), hide);
    EXPECT_FALSE(page.IsBlinking());
    EXPECT_EQ(pAA->GetHighlightRange(), nullptr);

    // The mouse resting on the info icon of a shown item with hits brings up the tree's tip, and the
    // item's hands blink. The info icons stand where the tree's last paint put them.
    {
        const CEventWatch painted({wxEVT_PAINT},
                                  [pTree](wxEvent& event) { return event.GetEventObject() == pTree; });
        pTree->Refresh();
        ASSERT_TRUE(painted.Wait()) << "the tree was never painted";
    }
    const CConditionTree& tree = page.Conditions();
    int nItem = 0;
    while (nItem < tree.GetCount() &&
           (tree.GetItem(nItem).m_dHitCount <= 0.0 || pTree->GetInfoRect(nItem).IsEmpty()))
        ++nItem;
    ASSERT_LT(nItem, tree.GetCount());
    const wxRect rcInfo = pTree->GetInfoRect(nItem);
    const int nLitBefore = litPaints.GetCount();
    RestMouseAt(pTree, wxPoint(rcInfo.x + 4, rcInfo.y + rcInfo.height / 2));
    // Waits for the tip and the blink themselves; the limits only end a run where they never come.
    EXPECT_TRUE(WaitFor([&] { return pTree->GetToolTip()->IsTipShown(); }, kEventLimit)) << nItem;
    EXPECT_TRUE(page.IsBlinking());
    EXPECT_TRUE(WaitFor([&] { return litPaints.GetCount() > nLitBefore; }, kEventLimit))
        << "AA was never drawn lit under the tip";
}

} // namespace

namespace {

// The tree's check boxes and open folders come back when the dialog opens again.
TEST_F(HandRangeHandStrengthTest, TreeStateSurvivesClosingAndReopening)
{
    ForgetTreeState();
    CHandRangeDialog* p = OpenRow(7, "AA");
    ASSERT_NE(p, nullptr);
    ClickTab(p, IDC_HR_TAB_HANDRANGE, 1);
    const CHandStrengthDriver page(*p);
    const int nSet = page.FindItem("Set");
    const int nSetsFolder = page.Conditions().GetNode(nSet).m_nParent;
    page.Tree().Expand(nSetsFolder, XHTML_EXPAND);
    HandlePendingEvents();
    page.ClickCheckBox(nSet);
    ASSERT_EQ(page.Conditions().GetItem(nSet).m_bChecked, 1);
    Click(p->FindWindow(IDCANCEL));
    ASSERT_TRUE(WaitFor([&] { return Dlg().RowWindows().GetHandRangeDialog(7) == nullptr; }));

    p = OpenRow(7, "AA");
    ASSERT_NE(p, nullptr);
    ClickTab(p, IDC_HR_TAB_HANDRANGE, 1);
    const CHandStrengthDriver reopened(*p);
    EXPECT_EQ(reopened.Conditions().GetItem(nSet).m_bChecked, 1);
    EXPECT_TRUE(reopened.Tree().GetModel().IsExpanded(nSetsFolder));
    EXPECT_EQ(reopened.Conditions().GetItem(reopened.FindItem("Overpair")).m_bChecked, 0);
    ForgetTreeState();
}

// Ticking a folder ticks everything under it, unticking a folder clears it, and the parents show the
// state of their items; the hit lines follow.
TEST_F(HandRangeHandStrengthTest, AFoldersBoxReachesItsItemsAndTheFiguresFollow)
{
    ForgetTreeState();
    CHandRangeDialog* p = OpenRow(7, "AA");
    ASSERT_NE(p, nullptr);
    ClickTab(p, IDC_HR_TAB_HANDRANGE, 1);
    const CHandStrengthDriver page(*p);
    page.ClickOption(IDC_HR_CUMULATED_HITS);
    const CConditionTree& tree = page.Conditions();
    const int nMade = page.FindItem("Made hands"), nSet = page.FindItem("Set"),
              nOverpair = page.FindItem("Overpair");
    const int nSetsFolder = tree.GetNode(nSet).m_nParent;
    auto madeLine = [&] { return page.Line(IDC_HR_HIT_MADE); };

    page.ClickCheckBox(nMade);
    EXPECT_EQ(page.Tree().GetModel().GetStateImage(nMade), 2);
    for (int nItem : {nSetsFolder, nSet, nOverpair})
        EXPECT_EQ(tree.GetItem(nItem).m_bChecked, 1) << tree.GetNode(nItem).m_strLabel;
    // AA always holds at least a pair.
    EXPECT_EQ(madeLine(), "Range has hit \033E100.00 %\033F a made hand");

    page.Tree().Expand(tree.GetNode(nSetsFolder).m_nParent, XHTML_EXPAND);
    HandlePendingEvents();
    page.ClickCheckBox(nSetsFolder);
    EXPECT_EQ(tree.GetItem(nSet).m_bChecked, 0);
    EXPECT_EQ(tree.GetItem(nOverpair).m_bChecked, 1);
    EXPECT_EQ(page.Tree().GetModel().GetStateImage(nMade), 3); // some of its items
    EXPECT_FALSE(madeLine().Contains("100.00")) << madeLine();
    ForgetTreeState();
}

} // namespace
