#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "analysis/MFRRDialog.h"
#include "analysis/model/FlopFilterPoolEntry.h"
#include "analysis/model/FlopText.h"
#include "controls/CardSelectDialog.h"
#include "controls/OwnerDrawOneCardButton.h"
#include "tests/support/DefaultDecimals.h"
#include "common/IniProfile.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "controls/PPToolTip.h"
#include "controls/XHtmlTree.h"
#include "core/range/HandRangeBase.h"
#include "platform/ui/DialogIds.h"
#include "rangeeditor/HandRangeDialog.h"
#include "platform/ui/WxText.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/WindowShot.h"
#include "tests/support/WindowTestContext.h"

#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/headerctrl.h>
#include <wx/popupwin.h>

namespace {

constexpr const char* kFilterKey = "CurrentFlopFilterMFRR";

// The stored flop filter that lets through the four flops of trips of one rank (0 = aces ... 12 = deuces).
void StoreTripsFilter(int nRank)
{
    CFlopFilterPoolEntry filter;
    filter.m_bUnpaired = filter.m_bPaired = 0;
    for (int r = 0; r < 13; ++r)
        filter.m_bTripsRanks[r] = r == nRank ? 1 : 0;
    ASSERT_TRUE(
        ApplicationWindowContext().Store().WriteString("FlopFilter", kFilterKey, filter.GetDefinitionText()));
}

// The range text in normal form, as the window writes it.
std::string Normal(const std::string& strRange)
{
    CHandRangeBase range("random");
    range.SetText(strRange, kNoRankings);
    return range.GetText(0, kDefaultDecimals);
}

class MFRRDialogTest : public CMainFrameFixture
{
  protected:
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        m_pFrame->Move(0, 0);
        CIniProfile& profile = ApplicationWindowContext().Store();
        for (const char* pszKey :
             {"MFRRRange", "MFRRFlopFilterIndex", "TreeState", "CheckState", "FirstVisible"})
            EXPECT_TRUE(profile.WriteString("MFRR", pszKey, ""));
        HandlePendingEvents();
    }
    void TearDown() override
    {
        EXPECT_TRUE(ApplicationWindowContext().Store().WriteString("FlopFilter", kFilterKey, ""));
        CMainFrameFixture::TearDown();
    }

    // Opens the window with Ctrl+G; fnUse runs while it stands on the screen, then Close ends it.
    void Open(const std::function<void(CMFRRDialog&)>& fnUse)
    {
        AnswerModalAsUser([&](wxDialog& dialog) {
            auto* pDialog = dynamic_cast<CMFRRDialog*>(&dialog);
            ASSERT_NE(pDialog, nullptr) << dialog.GetTitle();
            m_pDialog = pDialog;
            fnUse(*pDialog);
            ClickWindow(dialog.FindWindow(IDOK));
        });
        EXPECT_TRUE(ClickIntoField(Rows().Range(0))); // the keys go to the main window
        PressKey('g', wxMOD_CONTROL);
        WaitFor([] { return FindModalDialog() == nullptr; }, kEventLimit);
        m_pDialog = nullptr;
    }
    wxWindow* Control(int nId) const { return m_pDialog->FindWindow(nId); }
    CInputWithBackground* Range() const
    {
        return dynamic_cast<CInputWithBackground*>(Control(IDC_MFRR_RANGE));
    }
    COwnerdrawedListCtrl* List() const { return dynamic_cast<COwnerdrawedListCtrl*>(Control(IDC_MFRR_LIST)); }
    // The tree item of the condition tree's item with this label.
    int TreeItem(const std::string& strLabel) const
    {
        const CConditionTree& tree = m_pDialog->GetConditionTree();
        for (int i = 0; i < tree.GetCount(); ++i)
            if (tree.GetNode(i).m_strLabel == strLabel)
                return m_pDialog->GetTreeItem(i);
        ADD_FAILURE() << "no item " << strLabel;
        return -1;
    }
    void ClickCheckBox(const std::string& strLabel)
    {
        const int nItem = TreeItem(strLabel);
        CXHtmlTree* pTree = m_pDialog->GetTree();
        const bool bWas = pTree->GetCheck(nItem);
        const wxRect rc = pTree->GetCheckBoxRect(nItem);
        ClickWindow(pTree, wxMOUSE_BTN_LEFT, wxPoint(rc.x + rc.width / 2, rc.y + rc.height / 2));
        EXPECT_NE(pTree->GetCheck(nItem), bWas) << strLabel;
    }
    // Chooses the predefined method with the keyboard, as a user does.
    void ChooseMethod(const wxString& strName)
    {
        auto* pMethods = dynamic_cast<wxChoice*>(Control(IDC_MFRR_PREDEFINED));
        const int nIndex = pMethods->FindString(strName);
        ASSERT_GT(nIndex, 0) << strName;
        pMethods->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == pMethods; }, kEventLimit));
        for (int n = pMethods->GetSelection(); n < nIndex; ++n)
            PressKey(WXK_DOWN);
        EXPECT_EQ(pMethods->GetSelection(), nIndex);
        HandlePendingEvents();
    }
    void Evaluate()
    {
        ClickWindow(Control(IDC_MFRR_EVALUATE));
        EXPECT_TRUE(WaitFor([&] { return Control(IDC_MFRR_SAVE)->IsEnabled(); }, 60000));
    }
    void ClickColumn(int nColumn)
    {
        int x = 0;
        for (int n = 0; n < nColumn; ++n)
            x += List()->GetColumnWidth(n);
        wxWindow* pHeader = List()->GetHeader();
        ClickWindow(pHeader, wxMOUSE_BTN_LEFT,
                    wxPoint(x + List()->GetColumnWidth(nColumn) / 2, pHeader->GetSize().y / 2));
    }
    // Rests the mouse on the point of the window and waits for the range tip.
    wxString HoverTip(wxWindow* pWindow, const wxPoint& point)
    {
        wxUIActionSimulator().MouseMove(0, 0);
        HandlePendingEvents();
        const wxPoint screen = pWindow->ClientToScreen(point);
        wxUIActionSimulator().MouseMove(screen.x, screen.y);
        HandlePendingEvents();
        wxUIActionSimulator().MouseMove(screen.x + 1, screen.y);
        CPPToolTip& tip = m_pDialog->GetTooltip();
        if (!WaitFor([&] { return tip.IsTipShown(); }, kEventLimit))
            return wxString();
        return tip.GetShownText();
    }

    CMFRRDialog* m_pDialog = nullptr;
};

TEST_F(MFRRDialogTest, ReducesAWeightedRangeByTickedConditionsOnEveryFlop)
{
    struct Case
    {
        const char* pszMethod;            // a predefined method chosen first, or ""
        std::vector<const char*> aClicks; // then these check boxes clicked
        int nTripsRank;
        const char* pszReduced;
        double dReducedHands;
    };
    // The range 50:AA,100:KK holds 6 x 0.5 + 6 = 9 hands. On trips of deuces both pairs make a full
    // house and no hand makes four of a kind; on trips of aces only the aces' last card is left, so the
    // aces are gone and the kings keep their six combinations (6 of 9 hands: 66.7 %).
    const Case aCases[] = {
        {"", {"Full house"}, 12, "50:AA,100:KK", 9},
        {"", {"Full house", "Four of a kind"}, 12, "", 0},
        {"Made hands", {}, 0, "KK", 6},
    };
    Open([&](CMFRRDialog& dialog) {
        for (int nId : {IDC_MFRR_RANGE_DIALOG, IDC_MFRR_CARDS, IDC_MFRR_RANDOM, IDC_MFRR_CLEAR,
                        IDC_MFRR_FLOP_FILTER, IDC_MFRR_EVALUATE, IDC_MFRR_SAVE})
            EXPECT_TRUE(dynamic_cast<wxButton*>(Control(nId))->GetBitmap().IsOk()) << nId; // its picture
        EXPECT_FALSE(Control(IDC_MFRR_EVALUATE)->IsEnabled());                             // no range yet
        EXPECT_FALSE(Control(IDC_MFRR_SAVE)->IsEnabled());
        ASSERT_TRUE(ClickIntoField(Range()));
        TypeKeys("50:aa,100:kk"); // rank letters come out upper case
        EXPECT_EQ(Range()->GetValue(), "50:AA,100:KK");
        EXPECT_TRUE(Control(IDC_MFRR_EVALUATE)->IsEnabled());
        // The flop-filter entry is chosen at first, with its button.
        auto* pSets = dynamic_cast<COwnerdrawedCombobox*>(Control(IDC_MFRR_FLOP_SET));
        EXPECT_EQ(pSets->GetSelection(), static_cast<int>(pSets->GetCount()) - 1);
        EXPECT_TRUE(Control(IDC_MFRR_FLOP_FILTER)->IsEnabled());
        for (const Case& c : aCases) {
            SCOPED_TRACE(std::string(c.pszMethod) + " on trips of rank " + std::to_string(c.nTripsRank));
            if (*c.pszMethod)
                ChooseMethod(c.pszMethod);
            for (const char* pszLabel : c.aClicks)
                ClickCheckBox(pszLabel);
            StoreTripsFilter(c.nTripsRank);
            Evaluate();
            ASSERT_EQ(dialog.GetRows().size(), 4u);
            for (const RangeReductionRow& row : dialog.GetRows()) {
                EXPECT_EQ(row.strStartRange, Normal("50:AA,100:KK")); // written in normal form on leaving
                EXPECT_DOUBLE_EQ(row.dStartHands, 9);
                EXPECT_EQ(SortFlopText(row.strFlop).substr(0, 1),
                          std::string(1, "AKQJT98765432"[c.nTripsRank]));
                EXPECT_EQ(row.strReducedRange, Normal(c.pszReduced)) << row.strFlop;
                EXPECT_DOUBLE_EQ(row.dReducedHands, c.dReducedHands) << row.strFlop;
            }
            EXPECT_EQ(List()->GetItemCount(), 4);
        }
        EXPECT_EQ(ToUtf8(List()->GetCellTextMFRR(0, 6)), "66.7%");
        SaveWindowShot(&dialog, "multiple-flop-range-reduction");

        // The flop column sorts both ways.
        std::vector<std::string> flops;
        for (const RangeReductionRow& row : dialog.GetRows())
            flops.push_back(row.strFlop);
        std::sort(flops.begin(), flops.end(),
                  [](const std::string& a, const std::string& b) { return CompareFlopTexts(a, b) < 0; });
        for (bool bAscending : {true, false}) {
            ClickColumn(3);
            std::vector<std::string> shown;
            for (const RangeReductionRow& row : dialog.GetRows())
                shown.push_back(row.strFlop);
            EXPECT_EQ(shown, bAscending ? flops : std::vector<std::string>(flops.rbegin(), flops.rend()));
        }

        // The proposed export name.
        AnswerModalAsUser([](wxDialog& files) {
            auto* pFiles = dynamic_cast<wxFileDialog*>(&files);
            ASSERT_NE(pFiles, nullptr);
            EXPECT_EQ(ToUtf8(pFiles->GetFilename()),
                      Normal("50:AA,100:KK") + " on use flop filter (4 flops).csv");
            EXPECT_TRUE(CancelFileDialog(files));
        });
        ClickWindow(Control(IDC_MFRR_SAVE));
    });
}

TEST_F(MFRRDialogTest, RangeTipsShowTheCountAndTheMatrix)
{
    StoreTripsFilter(12);
    Open([&](CMFRRDialog& dialog) {
        ASSERT_TRUE(ClickIntoField(Range()));
        TypeKeys("AhKd");
        // One combination: two card pictures and 1 of 1326 combinations (0.08 % to one decimal).
        const wxString strField = HoverTip(Range(), wxPoint(10, Range()->GetSize().y / 2));
        EXPECT_NE(strField.Find("Hand: <bmp idres="), wxNOT_FOUND) << strField;
        EXPECT_NE(strField.Find("<b>1</b>/1326 combinations (<b>0.1%</b>)"), wxNOT_FOUND) << strField;
        EXPECT_NE(strField.Find("matrix="), wxNOT_FOUND);
        SaveWindowShot(dialog.GetTooltip().GetTipWindow(), "multiple-flop-range-reduction-tip");

        ChooseMethod("Everything");
        ASSERT_TRUE(ClickIntoField(Range()));
        PressKey('a', wxMOD_CONTROL);
        TypeKeys("AA");
        EXPECT_EQ(Range()->GetValue(), "AA");
        Evaluate();
        // Over a row: the original range in column 1, the reduced range in column 4, no tip in column 2.
        const int y = List()->GetItemRect(0).GetTop() + List()->GetRowHeight() / 2;
        struct Column
        {
            int nColumn;
            const char* pszCount; // "" = no tip
        };
        // AA on trips of deuces keeps its six combinations.
        for (const Column& c : {Column{1, "<b>6</b>/1326"}, Column{4, "<b>6</b>/1326"}, Column{2, ""}}) {
            int x = 0;
            for (int n = 0; n < c.nColumn; ++n)
                x += List()->GetColumnWidth(n);
            const wxString strTip = HoverTip(List()->GetRowsWindow(), wxPoint(x + 10, y));
            SCOPED_TRACE(c.nColumn);
            if (*c.pszCount)
                EXPECT_NE(strTip.Find(c.pszCount), wxNOT_FOUND) << strTip;
            else
                EXPECT_EQ(strTip, "");
        }
    });
}

TEST_F(MFRRDialogTest, ReopeningKeepsTheRangeTheTicksAndTheFlopSet)
{
    std::vector<bool> abTicked;
    Open([&](CMFRRDialog& dialog) {
        ClickWindow(Control(IDC_MFRR_RANDOM));
        EXPECT_EQ(Range()->GetValue(), "random");
        ClickCheckBox("Straight flush");
        ClickCheckBox("Four of a kind");
        for (int i = 0; i < dialog.GetConditionTree().GetCount(); ++i)
            abTicked.push_back(dialog.GetTree()->GetCheck(dialog.GetTreeItem(i)));
        auto* pSets = dynamic_cast<COwnerdrawedCombobox*>(Control(IDC_MFRR_FLOP_SET));
        pSets->SetSelection(1);
        wxCommandEvent chosen(wxEVT_COMBOBOX, IDC_MFRR_FLOP_SET);
        pSets->GetEventHandler()->ProcessEvent(chosen);
        EXPECT_FALSE(Control(IDC_MFRR_FLOP_FILTER)->IsEnabled());
    });
    EXPECT_EQ(std::count(abTicked.begin(), abTicked.end(), true), 2);
    EXPECT_EQ(ApplicationWindowContext().Store().GetString("MFRR", "MFRRRange", ""), "random");
    Open([&](CMFRRDialog& dialog) {
        EXPECT_EQ(Range()->GetValue(), "random");
        EXPECT_EQ(dynamic_cast<COwnerdrawedCombobox*>(Control(IDC_MFRR_FLOP_SET))->GetSelection(), 1);
        std::vector<bool> abNow;
        for (int i = 0; i < dialog.GetConditionTree().GetCount(); ++i)
            abNow.push_back(dialog.GetTree()->GetCheck(dialog.GetTreeItem(i)));
        EXPECT_EQ(abNow, abTicked);
        // A range only typed into the field is not kept.
        ASSERT_TRUE(ClickIntoField(Range()));
        TypeKeys(",KK");
    });
    EXPECT_EQ(ApplicationWindowContext().Store().GetString("MFRR", "MFRRRange", ""), "random");
}

TEST_F(MFRRDialogTest, RangeFromTwoCardsOrFromTheEditorWithItsGroups)
{
    const wxString strGrouped = wxString::FromUTF8("AA,KK,QQ°0°0°192192192°All°0°AA°1°0°255000000°Aces°1°"
                                                   "KK,QQ°2°0°000255000°Kings and queens°1°$2");
    ASSERT_TRUE(ClickIntoField(Rows().Range(0)));
    TypeKeys("JJ+");
    Open([&](CMFRRDialog& dialog) {
        auto* pParts = dynamic_cast<COwnerdrawedCombobox*>(Control(IDC_MFRR_RANGE_PARTS));
        EXPECT_FALSE(pParts->IsEnabled());
        // Two cards: the picker starts from the field's hand, its choice replaces the range.
        ASSERT_TRUE(ClickIntoField(Range()));
        TypeKeys("AsKs");
        int anPreset[4] = {};
        AnswerModalAsUser([&](wxDialog& box) {
            auto* pCards = dynamic_cast<CCardSelectDialog*>(&box);
            ASSERT_NE(pCards, nullptr) << box.GetTitle();
            EXPECT_EQ(pCards->GetTitle(), CCardSelectDialog::GetCaption(CARD_TARGET_PLAYER));
            anPreset[0] = pCards->m_nSelRanks[0];
            anPreset[1] = pCards->m_nSelSuits[0];
            anPreset[2] = pCards->m_nSelRanks[1];
            anPreset[3] = pCards->m_nSelSuits[1];
            // Off with As Ks, on with Ah Kd (suits d, h, s, c = 0 .. 3).
            for (auto [nRank, nSuit] : {std::pair{0, 2}, std::pair{1, 2}, std::pair{0, 1}, std::pair{1, 0}})
                ClickWindow(pCards->GetCardButton(nRank, nSuit));
            ClickWindow(box.FindWindow(IDOK));
        });
        ClickWindow(Control(IDC_MFRR_CARDS));
        EXPECT_EQ((std::vector<int>(anPreset, anPreset + 4)), (std::vector<int>{0, 2, 1, 2}));
        EXPECT_EQ(Range()->GetValue(), "AhKd");

        // The editor gets the field's range, the slot and the main window's ranges; its grouped result
        // lists the parts and "$2" puts the second group into the field.
        AnswerModalAsUser([&](wxDialog& box) {
            auto* pEditor = dynamic_cast<CHandRangeDialog*>(&box);
            ASSERT_NE(pEditor, nullptr) << box.GetTitle();
            EXPECT_EQ(pEditor->m_strRange, "AhKd");
            EXPECT_EQ(pEditor->m_nPlayer, 16);
            EXPECT_EQ(pEditor->m_strOtherRanges[0], Normal("JJ+"));
            pEditor->m_model.LoadRangeText(ToUtf8(strGrouped));
            ClickWindow(box.FindWindow(IDOK));
        });
        ClickWindow(Control(IDC_MFRR_RANGE_DIALOG));
        std::vector<std::string> names;
        for (unsigned n = 0; n < pParts->GetCount(); ++n)
            names.push_back(ToUtf8(pParts->GetString(n).BeforeFirst(wxUniChar(0xB0))));
        EXPECT_EQ(names, (std::vector<std::string>{"All", "Aces", "Kings and queens"}));
        EXPECT_TRUE(pParts->IsEnabled());
        EXPECT_EQ(pParts->GetSelection(), 2);
        EXPECT_EQ(Range()->GetValue(), Normal("KK,QQ")); // the editor writes its normal form
        SaveWindowShot(&dialog, "multiple-flop-range-reduction-parts");
        // Another part chosen in the list goes into the field.
        pParts->SetFocus();
        PressKey(WXK_UP);
        EXPECT_EQ(Range()->GetValue(), "AA");
    });
    // The editor's text is kept and comes back with its parts.
    Open([&](CMFRRDialog&) {
        auto* pParts = dynamic_cast<COwnerdrawedCombobox*>(Control(IDC_MFRR_RANGE_PARTS));
        EXPECT_EQ(pParts->GetCount(), 3u);
        EXPECT_EQ(Range()->GetValue(), Normal("KK,QQ")); // the editor writes its normal form
        // The keyword empties the parts.
        ClickWindow(Control(IDC_MFRR_RANDOM));
        EXPECT_EQ(pParts->GetCount(), 0u);
        EXPECT_FALSE(pParts->IsEnabled());
    });
}

} // namespace
