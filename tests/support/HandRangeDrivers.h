#pragma once

// Drivers of the hand-range window's parts. Each takes a part's controls by their fixed ids, works them
// through the X server as a user does, and reads back what the part shows; tests hold a driver instead of
// reaching into the window.
#include "tests/support/UserInput.h"

#include "controls/OwnerDrawButton.h"
#include "controls/OwnerdrawedStatic.h"
#include "controls/TreeCtrlEx.h"
#include "controls/XHtmlTree.h"
#include "rangeeditor/HandRangeDialog.h"
#include "rangeeditor/HandRangeConditionsPage.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "rangeeditor/HandRangeEquityPage.h"
#include "rangeeditor/HandRangeGroupsPage.h"
#include "rangeeditor/HandRangeMatrix.h"
#include "rangeeditor/HandRangePopups.h"
#include "rangeeditor/HandRangeTreePage.h"
#include "rangeeditor/HandStrengthPage.h"

#include <wx/event.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Releases the held mouse button (or clicks it) through the display and waits for the program to have
// handled the release, then briefly handles what its handlers posted.
inline void ReleaseAndWait(wxUIActionSimulator& simulator, bool bClick = false,
                           int nButton = wxMOUSE_BTN_LEFT)
{
    const CEventWatch watch({wxEVT_LEFT_UP, wxEVT_RIGHT_UP, wxEVT_MIDDLE_UP});
    if (bClick)
        simulator.MouseClick(nButton);
    else
        simulator.MouseUp(nButton);
    EXPECT_TRUE(watch.Wait()) << "the release never reached the program";
    HandlePendingEvents();
}

// Clicks into the field as a user does, selects its text with Ctrl+A and types the new one over it, all
// through the display.
inline void TypeOverField(wxTextCtrl* pField, const wxString& strText)
{
    ASSERT_NE(pField, nullptr);
    ASSERT_TRUE(ClickIntoField(pField));
    PressKey('a', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return pField->GetStringSelection() == pField->GetValue(); }, kEventLimit));
    TypeKeys(strText);
}

// The matrix: its cells, painted with the mouse through the display, and its picture.
class CMatrixDriver
{
  public:
    explicit CMatrixDriver(CHandRangeDialog& dialog) : m_dialog(dialog), m_matrix(dialog.GetMatrix()) {}

    // The cell of (row, column): row r, column c shows class (r1 = c, r2 = r).
    COwnerDrawButton* Cell(int nRow, int nColumn) const { return m_matrix.GetCell(nRow, nColumn); }

    wxPoint CellCentre(int nRow, int nColumn) const
    {
        const COwnerDrawButton* pCell = Cell(nRow, nColumn);
        return pCell->GetScreenRect().GetPosition() + pCell->GetSize() / 2;
    }

    // A press on the first cell, moves over the others, a release on the last; keys held as given.
    void Drag(const std::vector<std::pair<int, int>>& cells, int nModifiers = 0) const
    {
        wxUIActionSimulator simulator;
        if (nModifiers & wxMOD_SHIFT)
            simulator.KeyDown(WXK_SHIFT);
        if (nModifiers & wxMOD_CONTROL)
            simulator.KeyDown(WXK_CONTROL);
        simulator.MouseMove(CellCentre(cells[0].first, cells[0].second));
        HandlePendingEvents();
        simulator.MouseDown();
        HandlePendingEvents();
        for (size_t i = 1; i < cells.size(); ++i) {
            simulator.MouseMove(CellCentre(cells[i].first, cells[i].second));
            HandlePendingEvents();
        }
        ReleaseAndWait(simulator);
        if (nModifiers & wxMOD_CONTROL)
            simulator.KeyUp(WXK_CONTROL);
        if (nModifiers & wxMOD_SHIFT)
            simulator.KeyUp(WXK_SHIFT);
        HandlePendingEvents();
    }

    // The picture the window copies, saves and uploads: the range header and the cells.
    wxBitmap Picture() const
    {
        return m_matrix.RenderPicture(
            *static_cast<COwnerdrawedStatic*>(m_dialog.FindWindow(IDC_HR_MATRIX_HEADER)));
    }

  private:
    CHandRangeDialog& m_dialog;
    CHandRangeMatrix& m_matrix;
};

// The page "Flop hand strength distribution": its tree, check boxes and hit lines.
class CHandStrengthDriver
{
  public:
    explicit CHandStrengthDriver(CHandRangeDialog& dialog) : m_page(dialog.GetHandStrengthPage()) {}

    CXHtmlTree& Tree() const
    {
        return *static_cast<CXHtmlTree*>(m_page.FindWindow(IDC_HR_HAND_STRENGTH_TREE));
    }
    // The figures behind the tree, item i being item i of the tree.
    const CConditionTree& Conditions() const { return m_page.GetConditionTree(); }
    bool IsBlinking() const { return m_page.IsBlinking(); }

    // The item with the label; 0 after a failure when there is none.
    int FindItem(const std::string& strLabel) const
    {
        const CConditionTree& tree = Conditions();
        for (int i = 0; i < tree.GetCount(); ++i)
            if (tree.GetNode(i).m_strLabel == strLabel)
                return i;
        ADD_FAILURE() << "no item " << strLabel;
        return 0;
    }

    // Clicks the item's check box through the display.
    void ClickCheckBox(int nItem) const
    {
        const wxRect rect = Tree().GetCheckBoxRect(nItem);
        ASSERT_FALSE(rect.IsEmpty());
        wxUIActionSimulator simulator;
        simulator.MouseMove(Tree().ClientToScreen(rect.GetPosition() + rect.GetSize() / 2));
        HandlePendingEvents();
        ReleaseAndWait(simulator, true);
    }

    // Clicks the check box of the page with the id (IDC_HR_CUMULATED_HITS).
    void ClickOption(int nId) const { ClickWindow(m_page.FindWindow(nId)); }

    // The text of a summary line (IDC_HR_HIT_MADE, IDC_HR_HIT_DRAW, IDC_HR_HIT_EITHER).
    wxString Line(int nId) const
    {
        return static_cast<COwnerdrawedStatic*>(m_page.FindWindow(nId))->GetLabel();
    }

    // The figures again, for a range the test put into the model.
    void Recount() const { m_page.UpdateHitStatistics(); }

  private:
    CHandStrengthPage& m_page;
};

// The user item of the range tree with this label (without the info suffix); invalid when none.
inline wxTreeItemId FindUserRangeItem(CTreeCtrlEx& tree, const wxString& strLabel)
{
    for (wxTreeItemId item = tree.FindUserdefinedRoot(); item.IsOk(); item = tree.GetNextItemPreorder(item))
        if (tree.GetItemLabel(item) == strLabel)
            return item;
    return wxTreeItemId();
}

// The page "Predefined hand ranges": the range tree, its buttons and its menu.
class CRangeTreeDriver
{
  public:
    explicit CRangeTreeDriver(CHandRangeDialog& dialog) : m_page(dialog.GetRangeTreePage()) {}

    CTreeCtrlEx& Tree() const { return *static_cast<CTreeCtrlEx*>(m_page.FindWindow(IDC_HR_RANGE_TREE)); }
    wxWindow* Button(int nId) const { return m_page.FindWindow(nId); }

    wxTreeItemId FindUserItem(const wxString& strLabel) const { return FindUserRangeItem(Tree(), strLabel); }

    // Clicks an item's label through the display.
    void ClickItem(const wxTreeItemId& item) const
    {
        ASSERT_TRUE(PointAt(item));
        wxUIActionSimulator simulator;
        ReleaseAndWait(simulator, true);
    }

    // Right-clicks the item's label and chooses the entry of the menu that opens with the keys; the entries
    // as the menu showed them.
    std::vector<MenuEntry> ChooseFromMenu(const wxTreeItemId& item, const wxString& strLabel) const
    {
        CMenuWatch watch(&m_page, [strLabel](const std::vector<MenuEntry>& entries) {
            CMenuWatch::ChooseWithKeys(entries, strLabel);
        });
        EXPECT_TRUE(PointAt(item));
        EXPECT_TRUE(WaitForMenuAnswer([] { wxUIActionSimulator().MouseClick(wxMOUSE_BTN_RIGHT); }, true))
            << "the menu never closed on " << strLabel;
        HandlePendingEvents();
        return watch.GetEntries();
    }

    // A command of the tree's context menu, as its item delivers it.
    void Command(int nId) const
    {
        wxCommandEvent command(wxEVT_MENU, nId);
        m_page.ProcessWindowEvent(command);
        HandlePendingEvents();
    }

    // The file "Import" reads, instead of the file dialog.
    void AnswerImportWith(std::function<std::string()> fnChoose) const
    {
        m_page.m_fnChooseImportFile = std::move(fnChoose);
    }

  private:
    // Moves the mouse onto the item's label, scrolled into view; false when the item shows no label.
    bool PointAt(const wxTreeItemId& item) const
    {
        CTreeCtrlEx& tree = Tree();
        tree.EnsureVisible(item);
        HandlePendingEvents();
        wxRect rect;
        if (!tree.GetBoundingRect(item, rect, true))
            return false;
        wxUIActionSimulator().MouseMove(
            tree.ClientToScreen(rect.GetPosition() + wxPoint(6, rect.height / 2)));
        HandlePendingEvents();
        return true;
    }

    CHandRangeTreePage& m_page;
};

// The page "Grouping options": the group buttons, the parent list and the group menu.
class CGroupsDriver
{
  public:
    explicit CGroupsDriver(CHandRangeDialog& dialog) : m_page(dialog.GetGroupsPage()) {}

    // The button of group g (0 the entire range).
    wxWindow* Button(int g) const { return m_page.FindWindow(IDC_HR_GROUP_FIRST + g); }

    // Watches the next group menu that opens (a right click on a group button); fnAnswer chooses from
    // it, else it is closed with Escape.
    std::unique_ptr<CMenuWatch> WatchMenu(std::function<void(const std::vector<MenuEntry>&)> fnAnswer) const
    {
        return std::make_unique<CMenuWatch>(&m_page, std::move(fnAnswer));
    }

  private:
    CHandRangeGroupsPage& m_page;
};

// The selection page "Hand strength": the conditions its lists stand for and the named conditions.
class CConditionsDriver
{
  public:
    explicit CConditionsDriver(CHandRangeDialog& dialog) : m_page(dialog.GetConditionsPage()) {}

    const CConditionCascade& Cascade() const { return m_page.GetCascade(); }
    const CConditionStateStore& PredefinedConditions() const { return m_page.GetPredefinedConditions(); }

  private:
    CHandRangeConditionsPage& m_page;
};

// The selection page "Equity / Range %": its spans, typed into their fields, and the opponents' menu.
class CEquityPageDriver
{
  public:
    explicit CEquityPageDriver(CHandRangeDialog& dialog) : m_page(dialog.GetEquityPage()) {}

    // Equity from and to, "Only best" from and to, percent, as the page took them.
    const std::array<double, CHandRangeEquityPage::SPAN_COUNT>& Spans() const { return m_page.GetSpans(); }

    // Clicks into the field of span k (IDC_HR_EQUITY_FROM ...), selects its text and types the new one.
    void TypeSpan(int nFieldId, const wxString& strText) const
    {
        TypeOverField(static_cast<wxTextCtrl*>(m_page.FindWindow(nFieldId)), strText);
    }

    // Watches the next menu the page opens (a right click on the opponents' field); fnAnswer chooses from
    // it, else it is closed with Escape.
    std::unique_ptr<CMenuWatch> WatchMenu(std::function<void(const std::vector<MenuEntry>&)> fnAnswer) const
    {
        return std::make_unique<CMenuWatch>(&m_page, std::move(fnAnswer));
    }

  private:
    CHandRangeEquityPage& m_page;
};

// The weight column: the weight typed into its field.
class CWeightDriver
{
  public:
    explicit CWeightDriver(CHandRangeDialog& dialog) : m_dialog(dialog) {}

    void Type(const wxString& strWeight) const
    {
        TypeOverField(static_cast<wxTextCtrl*>(m_dialog.FindWindow(IDC_HR_WEIGHT)), strWeight);
    }

  private:
    CHandRangeDialog& m_dialog;
};

// The suit pop-up and the range highlighter, null while closed.
class CPopupsDriver
{
  public:
    explicit CPopupsDriver(CHandRangeDialog& dialog) : m_popups(dialog.GetPopups()) {}

    CSuitsDialogWindow* Suits() const { return m_popups.GetSuitsPopup(); }
    CRangeHighlighterDialog* Highlighter() const { return m_popups.GetRangeHighlighter(); }

  private:
    CHandRangePopups& m_popups;
};
