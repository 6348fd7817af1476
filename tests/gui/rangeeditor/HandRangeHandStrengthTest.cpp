#include "tests/gui/rangeeditor/HandRangeDialogTestSupport.h"

#include "common/AppContext.h"
#include "common/IniProfile.h"
#include "controls/OwnerdrawedStatic.h"
#include "controls/PPToolTip.h"
#include "controls/XHtmlTree.h"
#include "platform/ui/RegisteredMessages.h"

namespace {

class HandRangeHandStrengthTest : public HandRangeDialogTest
{
  protected:
    static int FindItem(CHandRangeDialog* p, const std::string& strLabel)
    {
        const CConditionTree& tree = p->GetConditionTree();
        for (int i = 0; i < tree.GetCount(); ++i)
            if (tree.GetNode(i).m_strLabel == strLabel)
                return i;
        ADD_FAILURE() << "no item " << strLabel;
        return 0;
    }

    // The tree starts as it is built, not as an earlier window left it.
    static void ForgetTreeState()
    {
        for (const char* pszKey : {"TreeStatePreflop", "CheckStatePreflop", "FirstVisiblePreflop"})
            GetSettingsStore().WriteString(CHandRangeDialog::kSection, pszKey, "");
    }

    static void ClickCheckBox(CXHtmlTree* pTree, int nItem)
    {
        const wxRect rect = pTree->GetCheckBoxRect(nItem);
        ASSERT_FALSE(rect.IsEmpty());
        wxUIActionSimulator simulator;
        simulator.MouseMove(pTree->ClientToScreen(rect.GetPosition() + rect.GetSize() / 2));
        HandlePendingEvents(40);
        simulator.MouseClick();
        HandlePendingEvents(150);
    }
};

TEST_F(HandRangeHandStrengthTest, FlopHitsOfTheRangeWithFolderSumsAndCumulation)
{
    CHandRangeDialog* p = OpenRow(7, "AA");
    ASSERT_NE(p, nullptr);
    ClickTab(p, IDC_HR_TAB_HANDRANGE, 1);
    const CConditionTree& tree = p->GetConditionTree();
    ASSERT_GT(tree.GetCount(), 0);
    // AA's flops out of 19,600: a set on 2,112, an overpair on 14,080.
    const int nSet = FindItem(p, "Set"), nOverpair = FindItem(p, "Overpair");
    EXPECT_NEAR(tree.GetItem(nSet).m_dHitPercentage, 2112 * 100.0 / 19600, 1e-9);
    EXPECT_NEAR(tree.GetItem(nOverpair).m_dHitPercentage, 14080 * 100.0 / 19600, 1e-9);
    EXPECT_NEAR(tree.GetItem(nSet).m_dHitCount, 2112 * 6, 1e-6); // six combinations of AA
    // An unchecked folder sums all its children.
    EXPECT_NEAR(tree.GetItem(FindItem(p, "Sets and trips")).m_dHitPercentage, 2112 * 100.0 / 19600, 1e-9);

    // Checking two cumulating items: the later one carries the running sum; its own figure stays.
    CXHtmlTree* pTree = p->GetHandStrengthTree();
    pTree->Expand(tree.GetNode(nSet).m_nParent, XHTML_EXPAND);
    pTree->Expand(tree.GetNode(nOverpair).m_nParent, XHTML_EXPAND);
    HandlePendingEvents(100);
    ClickCheckBox(pTree, nSet);
    ClickCheckBox(pTree, nOverpair);
    EXPECT_EQ(tree.GetItem(nSet).m_bChecked, 1);
    EXPECT_NEAR(tree.GetItem(nSet).m_dCumulatedPercentage, 2112 * 100.0 / 19600, 1e-9);
    EXPECT_NEAR(tree.GetItem(nOverpair).m_dCumulatedPercentage, (2112 + 14080) * 100.0 / 19600, 1e-9);
    EXPECT_NEAR(tree.GetItem(nOverpair).m_dHitPercentage, 14080 * 100.0 / 19600, 1e-9);

    // Without the cumulated option the summary lines stay undetermined.
    EXPECT_EQ(static_cast<COwnerdrawedStatic*>(p->FindWindow(IDC_HR_HIT_MADE))->GetLabel(),
              "Range has hit <undertermined> % a made hand");
    // With it, the made-hand line gives the flops on which AA makes either checked hand (never both).
    Click(p->FindWindow(IDC_HR_CUMULATED_HITS));
    EXPECT_EQ(static_cast<COwnerdrawedStatic*>(p->FindWindow(IDC_HR_HIT_MADE))->GetLabel(),
              wxString::Format("Range has hit \033E%0.2f %%\033F a made hand", (2112 + 14080) * 100.0 / 19600));
    Click(p->FindWindow(IDC_HR_CUMULATED_HITS));
    EXPECT_TRUE(static_cast<COwnerdrawedStatic*>(p->FindWindow(IDC_HR_HIT_MADE))->GetLabel().Contains("<undertermined>"));

    // Another range: the figures follow it.
    p->m_model.LoadRangeText("AKs");
    p->UpdateHitStatistics();
    EXPECT_NEAR(tree.GetItem(FindItem(p, "Nut flush")).m_dHitPercentage, 164 * 100.0 / 19600, 1e-9);
    EXPECT_NEAR(tree.GetItem(nSet).m_dHitPercentage, 0.0, 1e-12);
    Shot(p, "handrange-handstrength");
}

TEST_F(HandRangeHandStrengthTest, AConditionsTipMakesItsHandsBlink)
{
    CHandRangeDialog* p = OpenRow(7, "AA,KK,AKs");
    ASSERT_NE(p, nullptr);
    ClickTab(p, IDC_HR_TAB_HANDRANGE, 1);
    // The tree's tool-tip notification for the "Set" item (pairs) and then for none.
    const int nSet = FindItem(p, "Set");
    CXHtmlTree* pTree = p->GetHandStrengthTree();
    CMessageEvent show(WM_XHTMLTREE_DISPLAY_TOOLTIP);
    show.m_payload = XHTMLTREEMSGDATA{pTree, pTree->GetId(), nSet};
    SendPrivateMessage(pTree->GetParent(), show);
    EXPECT_TRUE(p->IsBlinking());
    // The highlight reaches the cells on the timer: AA blinks, AKs (no set possible) does not.
    EXPECT_TRUE(WaitFor([&] { return p->GetCell(0, 0)->GetHighlightRange() != nullptr; }, 30000));
    CHandRangeBase* pHighlight = p->GetCell(0, 0)->GetHighlightRange();
    ASSERT_NE(pHighlight, nullptr);
    EXPECT_EQ(Classes(*pHighlight), Classes("AA,KK"));
    CMessageEvent hide(WM_XHTMLTREE_DISPLAY_TOOLTIP);
    hide.m_payload = XHTMLTREEMSGDATA{pTree, pTree->GetId(), -1};
    SendPrivateMessage(pTree->GetParent(), hide);
    EXPECT_FALSE(p->IsBlinking());
    EXPECT_EQ(p->GetCell(0, 0)->GetHighlightRange(), nullptr);

    // The mouse resting on the info icon of a shown item with hits brings up the tree's tip, and the
    // item's hands blink.
    pTree->Update();
    HandlePendingEvents(100);
    const CConditionTree& tree = p->GetConditionTree();
    int nItem = 0;
    while (nItem < tree.GetCount() && (tree.GetItem(nItem).m_dHitCount <= 0.0 || pTree->GetInfoRect(nItem).IsEmpty()))
        ++nItem;
    ASSERT_LT(nItem, tree.GetCount());
    const wxRect rcInfo = pTree->GetInfoRect(nItem);
    RestMouseAt(pTree, wxPoint(rcInfo.x + 4, rcInfo.y + rcInfo.height / 2));
    // Waits for the tip and the blink themselves; the limits only end a run where they never come.
    EXPECT_TRUE(WaitFor([&] { return pTree->GetToolTip()->IsTipShown(); }, 30000)) << nItem;
    EXPECT_TRUE(p->IsBlinking());
    EXPECT_TRUE(WaitFor([&] { return p->GetCell(0, 0)->GetHighlightRange() != nullptr; }, 30000));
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
    const int nSet = FindItem(p, "Set");
    const int nSetsFolder = p->GetConditionTree().GetNode(nSet).m_nParent;
    CXHtmlTree* pTree = p->GetHandStrengthTree();
    pTree->Expand(nSetsFolder, XHTML_EXPAND);
    HandlePendingEvents(100);
    ClickCheckBox(pTree, nSet);
    ASSERT_EQ(p->GetConditionTree().GetItem(nSet).m_bChecked, 1);
    Click(p->FindWindow(IDCANCEL));
    ASSERT_TRUE(WaitFor([&] { return Dlg().GetHandRangeDialog(7) == nullptr; }));

    p = OpenRow(7, "AA");
    ASSERT_NE(p, nullptr);
    ClickTab(p, IDC_HR_TAB_HANDRANGE, 1);
    EXPECT_EQ(p->GetConditionTree().GetItem(nSet).m_bChecked, 1);
    EXPECT_TRUE(p->GetHandStrengthTree()->GetModel().IsExpanded(nSetsFolder));
    EXPECT_EQ(p->GetConditionTree().GetItem(FindItem(p, "Overpair")).m_bChecked, 0);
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
    Click(p->FindWindow(IDC_HR_CUMULATED_HITS));
    const CConditionTree& tree = p->GetConditionTree();
    CXHtmlTree* pTree = p->GetHandStrengthTree();
    const int nMade = FindItem(p, "Made hands"), nSet = FindItem(p, "Set"),
              nOverpair = FindItem(p, "Overpair");
    const int nSetsFolder = tree.GetNode(nSet).m_nParent;
    auto madeLine = [&] {
        return static_cast<COwnerdrawedStatic*>(p->FindWindow(IDC_HR_HIT_MADE))->GetLabel();
    };

    ClickCheckBox(pTree, nMade);
    EXPECT_EQ(pTree->GetModel().GetStateImage(nMade), 2);
    for (int nItem : {nSetsFolder, nSet, nOverpair})
        EXPECT_EQ(tree.GetItem(nItem).m_bChecked, 1) << tree.GetNode(nItem).m_strLabel;
    // AA always holds at least a pair.
    EXPECT_EQ(madeLine(), "Range has hit \033E100.00 %\033F a made hand");

    pTree->Expand(tree.GetNode(nSetsFolder).m_nParent, XHTML_EXPAND);
    HandlePendingEvents(100);
    ClickCheckBox(pTree, nSetsFolder);
    EXPECT_EQ(tree.GetItem(nSet).m_bChecked, 0);
    EXPECT_EQ(tree.GetItem(nOverpair).m_bChecked, 1);
    EXPECT_EQ(pTree->GetModel().GetStateImage(nMade), 3); // some of its items
    EXPECT_FALSE(madeLine().Contains("100.00")) << madeLine();
    ForgetTreeState();
}

} // namespace
