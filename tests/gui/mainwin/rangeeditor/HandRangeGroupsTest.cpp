#include "tests/gui/mainwin/rangeeditor/HandRangeDialogTestSupport.h"
#include "tests/support/DefaultDecimals.h"
#include "tests/support/HandRangeDrivers.h"

#include "app/MainRowWindows.h"
#include "controls/NameInputDialog.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedStatic.h"
#include "common/ui/Colors.h"
#include "common/IniProfile.h"
#include "controls/OwnerdrawedColorSelectionButton.h"
#include "rangetools/ColorDialogWithCaption.h"
#include "rangetools/ColorThemeDialogGrouping.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowShot.h"
#include "tests/support/WindowTestContext.h"

#include <wx/richtext/richtextctrl.h>
#include <wx/spinctrl.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

namespace {

class HandRangeGroupsTest : public HandRangeDialogTest
{
  protected:
    // The grouping page, then group g's button.
    void EditGroup(CHandRangeDialog* p, int g)
    {
        ClickTab(p, IDC_HR_TAB_HANDRANGE, 2);
        Click(p->FindWindow(IDC_HR_GROUP_FIRST + g));
        ASSERT_EQ(p->m_model.GetEditedGroup(), g);
    }

    static wxArrayString ParentItems(CHandRangeDialog* p)
    {
        return static_cast<COwnerdrawedCombobox*>(p->FindWindow(IDC_HR_PARENT_GROUP))->GetStrings();
    }

    // Chooses the parent list's item that names group nParent (0: the entire range).
    static void ChooseParent(CHandRangeDialog* p, int nParent)
    {
        auto* pCombo = static_cast<COwnerdrawedCombobox*>(p->FindWindow(IDC_HR_PARENT_GROUP));
        const wxString strKey = nParent ? wxString::Format("Group %d:", nParent) : wxString("Entire Range");
        for (unsigned i = 0; i < pCombo->GetCount(); ++i)
            if (pCombo->GetString(i).Contains(strKey)) {
                pCombo->SetSelection(int(i));
                wxCommandEvent change(wxEVT_COMBOBOX, IDC_HR_PARENT_GROUP);
                change.SetEventObject(pCombo);
                change.SetInt(int(i));
                pCombo->GetEventHandler()->ProcessEvent(change);
                HandlePendingEvents();
                return;
            }
        ADD_FAILURE() << "no parent item " << strKey;
    }

    static std::string GroupText(CHandRangeDialog* p, int g)
    {
        return p->m_model.m_range.GetGroupRange(g).GetText(0, kDefaultDecimals);
    }
};

TEST_F(HandRangeGroupsTest, NestedGroupsRenameRecolourAndDelete)
{
    CHandRangeDialog* p = OpenRow(7, "AA,KK,QQ,AKs");
    ASSERT_NE(p, nullptr);
    CHandRangeDialog* pOther = OpenRow(8, "JJ");
    ASSERT_NE(pOther, nullptr);
    p->Raise();
    HandlePendingEvents();

    EditGroup(p, 1);
    CMatrixDriver(*p).Drag({{0, 0}, {1, 1}, {2, 2}});
    EXPECT_EQ(Classes(p->m_model.m_range.GetGroupRange(1)), Classes("AA,KK,QQ"));
    // Editing group 1 offers only the entire range as its parent.
    EXPECT_EQ(ParentItems(p).size(), 1u);

    // Groups 2 and 3 under group 1: only group 1's extent can be painted.
    EditGroup(p, 2);
    ChooseParent(p, 1);
    EXPECT_TRUE(CMatrixDriver(*p).Cell(0, 1)->IsHidden()); // AKs lies outside group 1
    CMatrixDriver(*p).Drag({{1, 1}, {0, 1}});
    EXPECT_EQ(Classes(p->m_model.m_range.GetGroupRange(2)), Classes("KK"));
    EditGroup(p, 3);
    ChooseParent(p, 1);
    CMatrixDriver(*p).Drag({{2, 2}});
    EXPECT_EQ(Classes(p->m_model.m_range.GetGroupRange(3)), Classes("QQ"));
    // Group 3's parents: the entire range, group 1 (one blank of indent), group 2 under it (two blanks).
    const wxArrayString items = ParentItems(p);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[1].StartsWith(" Group 1: Group 1"));
    EXPECT_TRUE(items[2].StartsWith("  Group 2: Group 2"));
    // The statistics panel follows the painting.
    auto* pStatistics = static_cast<wxRichTextCtrl*>(p->FindWindow(IDC_HR_STATISTICS));
    EXPECT_TRUE(pStatistics->GetValue().Contains("Group 3")) << pStatistics->GetValue();

    // Rename group 1 through its edit button.
    EditGroup(p, 1);
    wxString strPrompt;
    AnswerModal([&](wxDialog& dialog) {
        auto& input = static_cast<CNameInputDialog&>(dialog);
        strPrompt = input.FindWindow(IDC_NAME_PROMPT)->GetLabel();
        input.GetEdit()->SetValue("Value");
        PressButton(&input, IDOK);
    });
    Click(p->FindWindow(IDC_HR_EDIT_GROUP_NAME));
    EXPECT_EQ(strPrompt, "Please enter the new name for group 1");
    EXPECT_EQ(p->m_model.m_range.GetGroupName(1), "Value");
    EXPECT_TRUE(
        static_cast<COwnerdrawedStatic*>(p->FindWindow(IDC_HR_GROUP_HEADER))->GetLabel().EndsWith("Value"));
    EXPECT_TRUE(pStatistics->GetValue().Contains("Value"));

    // A new colour reaches the other open dialog with the names.
    wxString strCaption;
    AnswerModal([&](wxDialog& dialog) {
        strCaption = dialog.GetTitle();
        const int aValues[3] = {10, 200, 30};
        for (int i = 0; i < 3; ++i)
            static_cast<wxSpinCtrl*>(dialog.FindWindow(CColorDialogWithCaption::IDC_COLOR_RED + i))
                ->SetValue(aValues[i]);
        PressButton(&dialog, IDOK);
    });
    Click(p->FindWindow(IDC_HR_EDIT_GROUP_COLOR));
    EXPECT_EQ(strCaption, "Please choose the new color for group 1");
    EXPECT_EQ(p->m_model.m_range.GetGroupColor(1), COLORREF(0x1EC80A));
    EXPECT_EQ(pOther->m_model.m_range.GetGroupColor(1), COLORREF(0x1EC80A));
    EXPECT_EQ(pOther->m_model.m_range.GetGroupName(1), "Value");
    Shot(p, "handrange-groups");

    // Deleting group 1 warns of its two children; Yes empties them under the entire range.
    CMessageBoxRecorder boxes;
    boxes.QueueAnswer(IDNO);
    Click(p->FindWindow(IDC_HR_DELETE_GROUP));
    EXPECT_EQ(boxes.GetLastText(),
              "Do you really want to delete the group \"Value\"?\r\nWarning: This group "
              "contains 2 children-groups.\r\nIf you delete the group, all children-groups "
              "will be deleted as well.");
    EXPECT_EQ(p->m_model.m_range.GetGroupName(1), "Value");
    boxes.QueueAnswer(IDYES);
    Click(p->FindWindow(IDC_HR_DELETE_GROUP));
    EXPECT_EQ(p->m_model.m_range.GetGroupName(1), "Group 1");
    for (int g : {1, 2, 3}) {
        SCOPED_TRACE(g);
        EXPECT_EQ(GroupText(p, g), "");
        EXPECT_EQ(p->m_model.m_range.GetParentGroup(g), 0);
    }
}

TEST_F(HandRangeGroupsTest, SelectRemainderFillsWhatTheSiblingsLeave)
{
    CHandRangeDialog* p = OpenRow(7, "AA,KK");
    ASSERT_NE(p, nullptr);
    // Siblings holding AA at 60 and 30 and KK at 100 leave AA at 10 and no KK.
    EditGroup(p, 1);
    CWeightDriver(*p).Type("60");
    CMatrixDriver(*p).Drag({{0, 0}});
    EditGroup(p, 2);
    CWeightDriver(*p).Type("30");
    CMatrixDriver(*p).Drag({{0, 0}});
    CWeightDriver(*p).Type("100");
    CMatrixDriver(*p).Drag({{1, 1}});
    EditGroup(p, 3);
    EXPECT_TRUE(p->FindWindow(IDC_HR_SELECT_REMAINDER)->IsEnabled());
    Click(p->FindWindow(IDC_HR_SELECT_REMAINDER));
    EXPECT_EQ(GroupText(p, 3), "10:AA");
    // The entire range is never a group to fill.
    EditGroup(p, 0);
    EXPECT_FALSE(p->FindWindow(IDC_HR_SELECT_REMAINDER)->IsEnabled());
    EXPECT_FALSE(p->FindWindow(IDC_HR_EDIT_GROUP_NAME)->IsShown());
}

// A click on a group button leaves the keys with the field clicked next: the range text takes "s" as a
// letter (not as the key that opens the suit pop-up) and the weight field takes the typed weight, also when
// that field held the focus before the button was clicked.
TEST_F(HandRangeGroupsTest, TheFieldClickedAfterAGroupButtonTakesTheKeys)
{
    CHandRangeDialog* p = OpenRow(7, "AA,KK");
    ASSERT_NE(p, nullptr);
    ClickTab(p, IDC_HR_TAB_HANDRANGE, 2);
    ClickTab(p, IDC_HR_TAB_SELECTION, 2);
    auto* pText = static_cast<wxTextCtrl*>(p->FindWindow(IDC_HR_RANGE_TEXT));
    ASSERT_TRUE(ClickIntoField(pText));
    EditGroup(p, 1);
    EXPECT_FALSE(CGroupsDriver(*p).Button(1)->HasFocus());
    EXPECT_TRUE(ClickIntoField(pText));
    TypeKeys("qjs");
    EXPECT_TRUE(pText->GetValue().EndsWith("QJs")) << pText->GetValue();
    EXPECT_EQ(CPopupsDriver(*p).Suits(), nullptr);

    auto* pWeight = static_cast<wxTextCtrl*>(p->FindWindow(IDC_HR_WEIGHT));
    struct Case
    {
        int nGroup;
        const char* pszWeight;
        double dWeight;
    };
    for (const Case& c : {Case{2, "40", 40.0}, Case{1, "70", 70.0}, Case{0, "25", 25.0}}) {
        SCOPED_TRACE(c.nGroup);
        EditGroup(p, c.nGroup);
        CWeightDriver(*p).Type(c.pszWeight);
        EXPECT_EQ(wxWindow::FindFocus(), pWeight);
        EXPECT_EQ(pWeight->GetValue(), c.pszWeight);
        EXPECT_EQ(p->m_model.m_dWeight, c.dWeight);
    }
    Shot(p, "handrange-weight-after-group");
}

} // namespace

namespace {

// The group buttons show their group's colour; a right click offers menu 5216, whose grouping colour
// themes preview in the window, Cancel restoring the dialog's own colours and names and OK taking the
// chosen theme.
TEST_F(HandRangeGroupsTest, GroupButtonMenuOpensGroupingThemesCancelRestoresOKTakes)
{
    CColorThemePoolGrouping& pool = *App().m_pColorThemePoolGrouping;
    ASSERT_GE(pool.GetSize(), 2);
    const int nThemeBefore = App().m_nColorThemeGrouping;
    App().m_nColorThemeGrouping = 0;
    CHandRangeDialog* p = OpenRow(7, "AA,KK,QQ");
    ASSERT_NE(p, nullptr);
    EditGroup(p, 2);
    auto* pButton = static_cast<COwnerdrawedColorSelectionButton*>(CGroupsDriver(*p).Button(2));
    EXPECT_TRUE(pButton->IsNumberBold());
    const CColorThemePoolGroupingEntry& theme1 = *pool.GetEntry(1);
    const COLORREF crOwn = p->m_model.m_range.GetGroupColor(2);
    ASSERT_NE(crOwn, theme1.m_crGroupColors[1]);
    EXPECT_EQ(pButton->GetFillColor(), crOwn);

    struct Case
    {
        int nAnswer;
        COLORREF crAfter;
        std::string strNameAfter;
    };
    for (const Case& c : {Case{IDCANCEL, crOwn, p->m_model.m_range.GetGroupName(2)},
                          Case{IDOK, theme1.m_crGroupColors[1], theme1.m_strGroupNames[1]}}) {
        SCOPED_TRACE(c.nAnswer);
        COLORREF crPreview = 0;
        AnswerModalAsUser([&](wxDialog& dialog) {
            auto& grouping = dynamic_cast<CColorThemeDialogGrouping&>(dialog);
            grouping.Raise();
            WaitFor([&] { return grouping.IsActive(); });
            ChooseListItem(grouping.GetThemeList(), 1);
            crPreview = pButton->GetFillColor();
            PressButton(&grouping, c.nAnswer);
        });
        const auto menu = CGroupsDriver(*p).WatchMenu([](const std::vector<MenuEntry>& aEntries) {
            CMenuWatch::ChooseWithKeys(aEntries, "Grouping color themes ...");
        });
        ClickWindow(pButton, wxMOUSE_BTN_RIGHT);
        ASSERT_TRUE(WaitFor([&] { return crPreview != 0 && !FindModalDialog(); }, kEventLimit));
        EXPECT_TRUE(menu->IsEnabled("Edit group name ..."));
        EXPECT_TRUE(menu->IsEnabled("Grouping color themes ..."));
        EXPECT_EQ(crPreview, theme1.m_crGroupColors[1]);
        EXPECT_EQ(p->m_model.m_range.GetGroupColor(2), c.crAfter);
        EXPECT_EQ(p->m_model.m_range.GetGroupName(2), c.strNameAfter);
        EXPECT_EQ(pButton->GetFillColor(), c.crAfter);
    }
    App().m_nColorThemeGrouping = nThemeBefore;
    ApplicationWindowContext().Store().WriteInt("Global", "ColorThemeGrouping", nThemeBefore);
}

} // namespace

namespace {

// The statistics panel's menu: the three range displays marked as one choice, the three percentages as
// switches; a choice rebuilds the panel and is written to the settings.
TEST_F(HandRangeGroupsTest, StatisticsMenuMarksFollowTheChoices)
{
    CHandRangeDialog* p = OpenRow(7, "AA,KK,QQ,AKs");
    ASSERT_NE(p, nullptr);
    EditGroup(p, 1);
    CMatrixDriver(*p).Drag({{0, 0}, {1, 1}});
    wxWindow* pPanel = p->FindWindow(IDC_HR_STATISTICS);
    auto panelText = [&] { return static_cast<wxRichTextCtrl*>(pPanel)->GetValue(); };
    const wxString astrShow[3] = {"Show full ranges", "Show cutted ranges", "Show no ranges"};
    const wxString astrPercent[3] = {"Show percentage of all hands", "Show percentage of parent",
                                     "Show percentage of grouped ranges"};
    const char* apszPercentKeys[3] = {"ShowPercentageAll", "ShowPercentageParent", "ShowPercentageGrouped"};
    auto openMenu = [&](const wxString& strChoice) {
        CMenuWatch menu(p, [strChoice](const std::vector<MenuEntry>& aEntries) {
            CMenuWatch::ChooseWithKeys(aEntries, strChoice);
        });
        EXPECT_TRUE(WaitForMenuAnswer([&] { ClickWindow(pPanel, wxMOUSE_BTN_RIGHT); }, !strChoice.empty()))
            << "the menu never closed on " << strChoice;
        return std::vector<MenuEntry>(menu.GetEntries());
    };
    auto isChecked = [](const std::vector<MenuEntry>& aEntries, const wxString& strLabel) {
        for (const MenuEntry& entry : aEntries)
            if (entry.strLabel == strLabel)
                return entry.bChecked;
        ADD_FAILURE() << "no entry " << strLabel;
        return false;
    };
    // Each opening shows the marks the previous choice left, then makes the next choice.
    std::vector<MenuEntry> aEntries = openMenu(astrShow[2]);
    bool abPercent[3];
    for (int k = 0; k < 3; ++k)
        abPercent[k] = isChecked(aEntries, astrPercent[k]);
    EXPECT_FALSE(panelText().Contains("KK+")) << panelText(); // "no ranges" leaves the range texts out
    for (int nShow : {2, 1, 0}) {
        SCOPED_TRACE(nShow);
        EXPECT_EQ(ApplicationWindowContext().Store().GetInt("HandrangeDialog", "ShowFullRange", -1), nShow);
        aEntries = openMenu(nShow > 0 ? astrShow[nShow - 1] : astrPercent[0]);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(isChecked(aEntries, astrShow[k]), k == nShow) << k;
    }
    EXPECT_TRUE(panelText().Contains("KK+")) << panelText();
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(ApplicationWindowContext().Store().GetInt("HandrangeDialog", apszPercentKeys[k], -1),
                  abPercent[k] ? 0 : 1);
        aEntries = openMenu(k < 2 ? astrPercent[k + 1] : wxString());
        EXPECT_EQ(isChecked(aEntries, astrPercent[k]), !abPercent[k]);
    }
    for (int k = 0; k < 3; ++k)
        openMenu(astrPercent[k]); // back as they were
}

} // namespace

namespace {

bool IsNear(const wxColour& got, COLORREF crWant, int nTolerance)
{
    return std::abs(got.Red() - int(crWant & 0xFF)) <= nTolerance &&
           std::abs(got.Green() - int((crWant >> 8) & 0xFF)) <= nTolerance &&
           std::abs(got.Blue() - int((crWant >> 16) & 0xFF)) <= nTolerance;
}

// Painted groups show the grouping theme's colours: on the group buttons and the cells as the X server
// shows them, as the swatches of the statistics and as the colour fields of the grouped range text.
TEST_F(HandRangeGroupsTest, NewGroupsTakeTheGroupingThemeColours)
{
    const int nThemeBefore = App().m_nColorThemeGrouping;
    App().m_nColorThemeGrouping = 0;
    const CColorThemePoolGroupingEntry& theme = *App().m_pColorThemePoolGrouping->GetEntry(0);
    CHandRangeDialog* p = OpenRow(7, "AA,KK,QQ,AKs");
    ASSERT_NE(p, nullptr);
    const std::pair<int, int> aCells[3] = {{0, 0}, {1, 1}, {2, 2}}; // AA, KK, QQ
    for (int g = 1; g <= 3; ++g) {
        EditGroup(p, g);
        CMatrixDriver(*p).Drag({aCells[g - 1]});
    }
    ClickTab(p, IDC_HR_TAB_HANDRANGE, 2);
    // The picture is taken once the three buttons and cells have been painted again.
    {
        std::vector<wxWindow*> aProbed;
        for (int g = 1; g <= 3; ++g) {
            aProbed.push_back(p->FindWindow(IDC_HR_GROUP_FIRST + g));
            aProbed.push_back(CMatrixDriver(*p).Cell(aCells[g - 1].first, aCells[g - 1].second));
        }
        std::set<wxObject*> painted;
        const CEventWatch watch({wxEVT_PAINT}, [&](wxEvent& event) {
            painted.insert(event.GetEventObject());
            return false;
        });
        p->Refresh();
        EXPECT_TRUE(WaitFor(
            [&] {
                return std::all_of(aProbed.begin(), aProbed.end(),
                                   [&](wxWindow* pWindow) { return painted.count(pWindow) > 0; });
            },
            kEventLimit));
    }
    const wxImage screen = GrabScreenArea(p);
    ASSERT_TRUE(screen.IsOk());
    const wxPoint origin = p->GetScreenPosition();
    const std::string strText = p->m_model.GetGroupedRangeText(false);
    auto* pStatistics = static_cast<wxRichTextCtrl*>(p->FindWindow(IDC_HR_STATISTICS));
    const wxString strStatistics = pStatistics->GetValue();
    for (int g = 1; g <= 3; ++g) {
        SCOPED_TRACE(g);
        const COLORREF cr = theme.m_crGroupColors[size_t(g - 1)];
        ASSERT_NE(cr, 0xFFFFFFu);
        EXPECT_EQ(p->m_model.m_range.GetGroupColor(g), cr);
        // The button's colour field (inside its frame, below the number) and the cell's corner.
        wxWindow* pButton = p->FindWindow(IDC_HR_GROUP_FIRST + g);
        const wxPoint ptButton = pButton->GetScreenPosition() - origin + wxPoint(6, pButton->GetSize().y - 7);
        EXPECT_TRUE(IsNear(PicturePixel(screen, ptButton), cr, 40))
            << PicturePixel(screen, ptButton).GetAsString();
        const wxPoint ptCell =
            CMatrixDriver(*p).Cell(aCells[g - 1].first, aCells[g - 1].second)->GetScreenPosition() - origin +
            wxPoint(4, 4);
        EXPECT_TRUE(IsNear(PicturePixel(screen, ptCell), cr, 40))
            << PicturePixel(screen, ptCell).GetAsString();
        // "AA°1°0°RRRGGGBBB°..." with the theme's colour.
        char szRecord[64];
        std::snprintf(szRecord, sizeof szRecord,
                      "\xC2\xB0%d\xC2\xB0"
                      "0\xC2\xB0%03u%03u%03u\xC2\xB0",
                      g, cr & 0xFF, (cr >> 8) & 0xFF, (cr >> 16) & 0xFF);
        EXPECT_NE(strText.find(szRecord), std::string::npos) << strText;
        // The statistics' swatch of the group in its colour.
        bool bSwatch = false;
        for (long nPos = strStatistics.find(wxString::FromUTF8("\xE2\x96\x88")); nPos >= 0 && !bSwatch;
             nPos = strStatistics.find(wxString::FromUTF8("\xE2\x96\x88"), size_t(nPos) + 1)) {
            wxRichTextAttr attr;
            bSwatch = pStatistics->GetStyle(nPos, attr) && attr.GetTextColour() == ToWxColour(cr);
        }
        EXPECT_TRUE(bSwatch) << strStatistics;
    }
    Shot(p, "range_dialog_three_groups");
    // OK hands the grouped range to the row, whose stored-range list then offers the whole range and the
    // three groups.
    Click(p->FindWindow(IDOK));
    ASSERT_TRUE(WaitFor([&] { return Dlg().RowWindows().GetHandRangeDialog(7) == nullptr; }));
    COwnerdrawedCombobox* pStored = Rows().StoredRanges(7);
    EXPECT_TRUE(pStored->IsEnabled());
    EXPECT_EQ(pStored->GetCount(), 4u);
    App().m_nColorThemeGrouping = nThemeBefore;
}

} // namespace
