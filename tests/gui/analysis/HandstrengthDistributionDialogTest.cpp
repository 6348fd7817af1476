#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "analysis/HandstrengthDistributionDialog.h"
#include "common/ui/MessageBox.h"
#include "controls/InputWithBackground.h"
#include "controls/NameInputDialog.h"
#include "controls/OwnerDrawSpecialButton.h"
#include "controls/XHtmlTree.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/WxText.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/WindowShot.h"

#include <wx/choice.h>
#include <wx/textctrl.h>

namespace {

class HandstrengthDialogTest : public CMainFrameFixture
{
  protected:
    void TearDown() override
    {
        SetMessageBoxHook(nullptr);
        for (int r = 0; r < kPlayerRows; ++r)
            if (wxWindow* p = Dlg().GetHandStrengthDialog(r))
                p->Destroy();
        HandlePendingEvents(50);
        CMainFrameFixture::TearDown();
    }

    // Types the range into the row and the flop into the board as a user does, then clicks the row's
    // hand-strength button.
    CHandstrengthDistributionDialog* Open(int nRow, const wxString& strRange, const wxString& strFlop)
    {
        m_pFrame->Move(0, 0);
        HandlePendingEvents(50);
        EXPECT_TRUE(ClickIntoField(Dlg().m_editRange[size_t(nRow)]));
        TypeKeys(strRange);
        EXPECT_TRUE(ClickIntoField(Dlg().m_editFlop));
        TypeKeys(strFlop);
        wxWindow* pButton = Dlg().FindWindow(IDC_HAND_STRENGTH + nRow);
        EXPECT_TRUE(WaitFor([&] { return pButton->IsEnabled(); }, 2000));
        ClickWindow(pButton);
        WaitFor([&] { return Dlg().GetHandStrengthDialog(nRow) != nullptr; }, 2000);
        auto* pDialog = dynamic_cast<CHandstrengthDistributionDialog*>(Dlg().GetHandStrengthDialog(nRow));
        if (pDialog) {
            pDialog->Move(wxGetDisplaySize().x - pDialog->GetSize().x, 0);
            pDialog->Raise();
            HandlePendingEvents(300);
        }
        return pDialog;
    }

    static const ConditionTreeItem* FindItem(CHandstrengthDistributionDialog& dialog, const std::string& strLabel,
                                             int* pIndex = nullptr)
    {
        const CConditionTree& tree = dialog.GetModel().m_tree;
        for (int i = 0; i < tree.GetCount(); ++i)
            if (tree.GetNode(i).m_strLabel == strLabel) {
                if (pIndex)
                    *pIndex = i;
                return &tree.GetItem(i);
            }
        return nullptr;
    }
};

TEST_F(HandstrengthDialogTest, ShowsTheRowsRangeOnTheFlopAndReducesIt)
{
    CHandstrengthDistributionDialog* pDialog = Open(0, "KK,AKs", "Kh9h4c");
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->GetPlayer(), 0);
    EXPECT_EQ(pDialog->GetStreet(), 0);
    // KK: 3 sets (Kh on the board); AKs: 3 top pairs (AhKh gone), of them AsKs, AcKc, AdKd, one flush draw? no.
    const ConditionTreeItem* pSet = FindItem(*pDialog, "Top set");
    ASSERT_NE(pSet, nullptr);
    EXPECT_DOUBLE_EQ(pSet->m_dHitCount, 3.0);
    const ConditionTreeItem* pTopPair = FindItem(*pDialog, "Top pair, top or 2nd kicker");
    ASSERT_NE(pTopPair, nullptr);
    EXPECT_DOUBLE_EQ(pTopPair->m_dHitCount, 3.0);
    EXPECT_EQ(static_cast<wxTextCtrl*>(pDialog->FindWindow(IDC_HS_RANGE_INFO))->GetValue(),
              "KK, AKs on board Kh9h4c");
    SaveWindowShot(pDialog, "hs-distribution-flop");

    // Unchecking "Top set" through its check box drops the sets from the modified range.
    int nIndex = -1;
    FindItem(*pDialog, "Top set", &nIndex);
    CXHtmlTree* pTree = pDialog->GetTree();
    pTree->Expand(0, XHTML_EXPAND);
    HandlePendingEvents(100);
    const int nItem = nIndex; // the tree's items follow the model's order
    pTree->SelectItem(nItem);
    HandlePendingEvents(100);
    const wxRect box = pTree->GetCheckBoxRect(nItem);
    ASSERT_FALSE(box.IsEmpty());
    const wxPoint ptClient = pTree->CalcScrolledPosition(box.GetPosition());
    ClickWindow(pTree, wxMOUSE_BTN_LEFT, ptClient + wxPoint(box.width / 2, box.height / 2));
    EXPECT_FALSE(pTree->GetCheck(nItem));
    // AhKh holds the board's king of hearts.
    EXPECT_EQ(static_cast<wxTextCtrl*>(pDialog->FindWindow(IDC_HS_MODIFIED_TEXT))->GetValue(), "AdKd, AsKs, AcKc");
    EXPECT_NE(pDialog->FindWindow(IDC_HS_MODIFIED_LINE)->GetLabel().Find("3/6"), wxNOT_FOUND);

    // A Shift edit on a suited AKs combination unmarks the whole suited group (the model's edit; the cell's
    // own click is tested with the control).
    pDialog->GetModel().ClickCombination(0, 2, 1, 2, true);
    EXPECT_DOUBLE_EQ(pDialog->GetModel().GetModifiedCount(), 0.0);

    // Check all marks everything again; Take hands the range to the row and closes the window.
    ClickWindow(pDialog->FindWindow(IDC_HS_CHECK_ALL));
    EXPECT_DOUBLE_EQ(pDialog->GetModel().GetModifiedCount(), 6.0);
    wxWeakRef<wxWindow> pWeak(pDialog);
    ClickWindow(pDialog->FindWindow(IDOK));
    EXPECT_TRUE(WaitFor([&] { return !pWeak; }, 2000));
    EXPECT_EQ(Dlg().GetHandStrengthDialog(0), nullptr);
    EXPECT_EQ(Dlg().m_editRange[0]->GetValue(), "AdKd,AsKs,AcKc,KdKs,KdKc,KsKc");
}

TEST_F(HandstrengthDialogTest, TheTurnRebuildsTheTreeAndTheFlopStateReturns)
{
    CHandstrengthDistributionDialog* pDialog = Open(2, "QQ+", "Kh9h4c");
    ASSERT_NE(pDialog, nullptr);
    const int nFlopItems = pDialog->GetModel().m_tree.GetCount();
    pDialog->CheckAll(false);
    EXPECT_DOUBLE_EQ(pDialog->GetModel().GetModifiedCount(), 0.0);
    // The turn: a tree without backdoor draws. The window steps behind the main window for the typing.
    pDialog->Lower();
    m_pFrame->Raise();
    HandlePendingEvents(200);
    ASSERT_TRUE(ClickIntoField(Dlg().m_editTurn));
    TypeKeys("2s");
    EXPECT_TRUE(WaitFor([&] { return pDialog->GetStreet() == 1; }, 2000))
        << Dlg().GetHandStrengthCards(2)[1] << "|" << ToUtf8(Dlg().m_editTurn->GetValue());
    EXPECT_LT(pDialog->GetModel().m_tree.GetCount(), nFlopItems);
    EXPECT_GT(pDialog->GetModel().GetModifiedCount(), 0.0); // a fresh turn tree starts checked
    // Back to the flop: its unchecked state returns.
    ASSERT_TRUE(ClickIntoField(Dlg().m_editTurn));
    PressKey(WXK_BACK);
    PressKey(WXK_BACK);
    EXPECT_TRUE(WaitFor([&] { return pDialog->GetStreet() == 0; }, 2000));
    EXPECT_EQ(pDialog->GetModel().m_tree.GetCount(), nFlopItems);
    EXPECT_DOUBLE_EQ(pDialog->GetModel().GetModifiedCount(), 0.0);
}

TEST_F(HandstrengthDialogTest, ASavedStateComesBackAndAReadyMadeStateApplies)
{
    CHandstrengthDistributionDialog* pDialog = Open(1, "JJ+,AQs+", "Th8d3c");
    ASSERT_NE(pDialog, nullptr);
    auto* pCombo = static_cast<wxChoice*>(pDialog->FindWindow(IDC_HS_PREDEFINED));
    const int nMade = pCombo->FindString("Made hands");
    ASSERT_GT(nMade, 0);
    pCombo->SetSelection(nMade);
    wxCommandEvent choose(wxEVT_CHOICE, IDC_HS_PREDEFINED);
    pCombo->ProcessWindowEvent(choose);
    const ConditionTreeItem* pDraws = FindItem(*pDialog, "Draws");
    ASSERT_NE(pDraws, nullptr);
    EXPECT_EQ(pDraws->m_bChecked, 0);

    AnswerModalAsUser([](wxDialog& dialog) {
        ASSERT_TRUE(ClickIntoField(static_cast<CNameInputDialog&>(dialog).GetEdit()));
        PressKey('a', wxMOD_CONTROL);
        TypeKeys("My state");
        ClickWindow(dialog.FindWindow(IDOK));
    });
    ClickWindow(pDialog->FindWindow(IDC_HS_SAVE));
    EXPECT_NE(App().m_pIniProfile->GetString("FlopPredefinedConditions", "My state", ""), "");
    EXPECT_EQ(pCombo->GetStringSelection(), "My state");

    // Delete asks first; No keeps it.
    wxString strQuestion;
    SetMessageBoxHook([&](const MessageBoxRequest& request) {
        strQuestion = request.strText;
        return IDNO;
    });
    ClickWindow(pDialog->FindWindow(IDC_HS_DELETE));
    EXPECT_NE(strQuestion.Find("My state"), wxNOT_FOUND);
    EXPECT_NE(pCombo->FindString("My state"), wxNOT_FOUND);
    SaveWindowShot(pDialog, "hs-distribution-state");
}

} // namespace
