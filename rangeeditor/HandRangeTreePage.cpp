/*
 * Shows the tree of saved hand ranges with its buttons and context menu, and carries picked ranges
 * into the edit model shared with the host window. Selecting an item loads its range text into the
 * model and the host is then told to refresh; saving goes the other way, from the model's text
 * into the tree. Menu commands run through the same handlers as the buttons, and some menu states
 * are read back from the buttons, so UpdateTreeButtons has to have run before the menu opens. Most
 * changing commands first ask for confirmation when several range windows are open. Rename, note
 * and import then write the user-defined ranges at once unless the settings defer saving.
 */
#include "rangeeditor/HandRangeTreePage.h"

#include "common/Clipboard.h"
#include "common/IniProfile.h"
#include "common/ScopedValue.h"
#include "common/SettingKeys.h"
#include "common/StringIds.h"
#include "common/ui/MessageBox.h"
#include "controls/NameInputDialog.h"
#include "controls/ProgressDialog.h"
#include "controls/TreeCtrlEx.h"
#include "platform/base/FileIO.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WindowOwners.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "rangeeditor/HandRangeHost.h"
#include "rangeeditor/MenuStates.h"
#include "rangeeditor/model/HandRangeEditModel.h"
#include "rangeeditor/model/RangeFileImport.h"
#include "rangetools/HandrangeExportDialog.h"
#include "rangetools/TextEditRangeDialog.h"
#include "sharedobjects/MainWindowLink.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/utils.h>

namespace {
constexpr int kLeastRangeTreeHeight = 90; // pixels

// When this is true, the rename, note and import commands leave their changes in the tree and skip
// the immediate write.
bool SaveOnlyAtEnd(CWindowContext& context)
{
    return context.Shared().m_nSaveRangesOnlyAtEnd != 0;
}

// The label without the info suffix and anything from the first "{", trimmed.
wxString BareLabel(const CTreeCtrlEx& tree, const wxTreeItemId& item)
{
    // A label such as "UTG {5%}" becomes "UTG": the text is cut at the brace, then the space left
    // in front of it is trimmed. Without a brace the label is just trimmed at both ends.
    wxString strLabel = tree.GetItemLabel(item);
    const int nBrace = strLabel.Find('{');
    if (nBrace != wxNOT_FOUND)
        strLabel.Truncate(size_t(nBrace));
    return strLabel.Trim(true).Trim(false);
}

constexpr const char* kSeveralWindowsText =
    "<font size=4 color=red><b>Attention!</b></font>  There are serveral hand range selection windows "
    "open.<br><hr><br><br>If you like to change something in the user-defined ranges, it is highly "
    "recommended "
    "to close all other hand range selection windows.\n<b>Note:</b> If you change something and close "
    "another "
    "hand range window later, all changes will be lost.";

// True when the part of the text before the first "°" (the whole text without one) is a valid range, its
// percentage tokens read with the choice.
bool IsValidRangeText(const std::string& strText, const RankingChoice& ranking)
{
    // The check runs on a scratch range, so the range being edited is not touched. Without a mark,
    // find returns npos and substr then yields the whole text.
    CHandRangeBase scratch;
    return scratch.IsValidText(strText.substr(0, strText.find("°")), ranking) != 0;
}

// Asks before a change of the user-defined ranges while several range windows are open; true when the
// operation must not run.
bool ConfirmChangeWithSeveralRangeWindows(CWindowContext& context, wxWindow* pDialog,
                                          const std::string& strOperation)
{
    // With fewer than two windows open there is nothing to ask, and false lets the operation run.
    if (context.MainWindow().CountOpenRangeDialogs() < 2)
        return false;
    // The box's buttons are OK and Cancel; the text names the operation OK performs.
    const wxString strText = wxString(kSeveralWindowsText) + "\n\nOK: nevertheless perform the operation \"" +
                             ToWx(strOperation) + "\".";
    // The result is inverted for the callers, which return early on true: any answer other than OK
    // stops the operation.
    return ShowMessageBoxText(pDialog, strText, MessageBoxType(MB_OKCANCEL | MB_ICONEXCLAMATION)) != IDOK;
}

} // namespace

// ---- the page ----

CHandRangeTreePage::CHandRangeTreePage(wxWindow* pParent, CHandRangeHost& host)
    : wxPanel(pParent), m_host(host), m_model(host.GetModel())
{
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    m_pTreeRanges = new CTreeCtrlEx(this, IDC_HR_RANGE_TREE, wxDefaultPosition, wxSize(-1, 160));
    // Where larger text leaves the page less room the tree scrolls, down to a few rows.
    m_pTreeRanges->SetMinSize(wxSize(-1, kLeastRangeTreeHeight));
    m_pTreeRanges->SetSettings(m_host.Context().Settings());
    // The tree gets a callback and not a fixed choice, so each call reads the ranking that is in
    // the shared settings at that moment.
    m_pTreeRanges->ReadPercentagesWith([this] { return m_host.Context().Shared().GetRankingChoice(); });
    SetWindowOwner(m_pTreeRanges, this); // its messages come to the page
    pSizer->Add(m_pTreeRanges, 1, wxEXPAND | wxALL, 4);
    auto* pCheck = new wxCheckBox(this, IDC_HR_CHECK_APPENDIX, "Show percentages in tree");
    pSizer->Add(pCheck, 0, wxLEFT | wxRIGHT, 4);
    auto* pGrid = new wxFlexGridSizer(2, 5, 2, 2);
    // The order here is the order on screen, since the grid fills row by row: five buttons in the
    // first row, four in the second.
    const std::pair<int, const char*> aButtons[] = {
        {IDC_HR_SAVE_RANGE, "&Save"},    {IDC_HR_DELETE_ITEM, "&Delete"},
        {IDC_HR_RENAME_ITEM, "&Rename"}, {IDC_HR_CREATE_FOLDER, "Create &folder"},
        {IDC_HR_NOTE, "Note"},           {IDC_HR_MOVE_UP, "Move up"},
        {IDC_HR_MOVE_DOWN, "Move down"}, {IDC_HR_IMPORT, "&Import"},
        {IDC_HR_EXPORT, "&Export"}};
    for (const auto& [nId, pszLabel] : aButtons)
        pGrid->Add(new wxButton(this, nId, pszLabel, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT), 0,
                   wxEXPAND);
    pSizer->Add(pGrid, 0, wxEXPAND | wxALL, 4);
    SetSizer(pSizer);

    Bind(wxEVT_BUTTON, &CHandRangeTreePage::OnSaveRange, this, IDC_HR_SAVE_RANGE);
    Bind(wxEVT_BUTTON, &CHandRangeTreePage::OnDeleteItem, this, IDC_HR_DELETE_ITEM);
    Bind(wxEVT_BUTTON, &CHandRangeTreePage::OnRename, this, IDC_HR_RENAME_ITEM);
    Bind(wxEVT_BUTTON, &CHandRangeTreePage::OnCreateFolder, this, IDC_HR_CREATE_FOLDER);
    Bind(wxEVT_BUTTON, &CHandRangeTreePage::OnNote, this, IDC_HR_NOTE);
    // This binds a whole id range, so IDC_HR_MOVE_UP must not be greater than IDC_HR_MOVE_DOWN,
    // and no other button's id may lie between them. OnMoveItem tells the two apart by the event's
    // id.
    Bind(wxEVT_BUTTON, &CHandRangeTreePage::OnMoveItem, this, IDC_HR_MOVE_UP, IDC_HR_MOVE_DOWN);
    Bind(wxEVT_BUTTON, &CHandRangeTreePage::OnImport, this, IDC_HR_IMPORT);
    Bind(wxEVT_BUTTON, &CHandRangeTreePage::OnExportRanges, this, IDC_HR_EXPORT);
    Bind(wxEVT_CHECKBOX, &CHandRangeTreePage::OnCheckAppendix, this, IDC_HR_CHECK_APPENDIX);
    Bind(WM_TREE_SELECTION_CHANGED, &CHandRangeTreePage::OnTreeSelectionChanged, this);
    Bind(WM_TREE_ITEM_RCLICK, &CHandRangeTreePage::OnTreeItemRClick, this);
    // Activating an item loads it again even when it is already selected, for example to get back
    // the saved range after editing.
    m_pTreeRanges->Bind(wxEVT_TREE_ITEM_ACTIVATED, [this](wxTreeEvent&) { LoadSelectedTreeRange(); });
    // The tree's menu opens on the page; its commands are the page's own.
    Bind(wxEVT_MENU, &CHandRangeTreePage::OnMenuCommand, this);
    // Bound without an id, this handler sees update events for other controls too; OnUpdateMenu
    // skips those it does not know.
    Bind(wxEVT_UPDATE_UI, &CHandRangeTreePage::OnUpdateMenu, this);
}

wxWindow* CHandRangeTreePage::Dialog() const
{
    // The cast is needed because wxGetTopLevelParent takes a non-const window; nothing is changed
    // through it.
    return wxGetTopLevelParent(const_cast<CHandRangeTreePage*>(this));
}

// Sets the flag and the box together. SetValue sends no checkbox event, so OnCheckAppendix does
// not run: the profile is not written, and the tree shows the new state at the next ShowItemInfo,
// such as the one in LoadRangeTree.
void CHandRangeTreePage::SetShowPercentages(bool bShow)
{
    m_bCheckAppendix = bShow;
    static_cast<wxCheckBox*>(FindWindow(IDC_HR_CHECK_APPENDIX))->SetValue(m_bCheckAppendix);
}

// Fills the tree from the main window's tree when there is one, which spares reading the files.
// With bFromFiles, or without a main tree, the old items are dropped and the ranges are loaded
// afresh.
void CHandRangeTreePage::LoadRangeTree(bool bFromFiles)
{
    CTreeCtrlEx* pMaster = m_host.Context().MainWindow().GetRangeTree();
    m_pTreeRanges->Freeze();
    if (pMaster && !bFromFiles)
        CopyRangeTree(pMaster, m_pTreeRanges);
    else {
        // The switch for predefined ranges belongs to the tree class, not to this one tree, and is
        // set before LoadRanges fills the tree.
        CTreeCtrlEx::SetShowPredefined(m_host.Context().Shared().m_nShowPredefined);
        m_pTreeRanges->DeleteAllItemData(m_pTreeRanges->GetFirstRootItem());
        m_pTreeRanges->DeleteAllItems();
        m_pTreeRanges->LoadRanges();
    }
    // The items are new after either branch, so the percentage display has to be applied again.
    // Thaw must follow on every path, or the tree stays frozen.
    m_pTreeRanges->ShowItemInfo(m_bCheckAppendix);
    m_pTreeRanges->Thaw();
}

// Returns -1 both when nothing is selected and when the item carries no data. Callers test for a
// negative kind, so the real kinds must not be negative.
int CHandRangeTreePage::GetSelectedTreeKind() const
{
    const RangeTreeItemData* pData = m_pTreeRanges->GetRangeData(m_pTreeRanges->GetSelection());
    return pData ? pData->m_nKind : -1;
}

// Sets the buttons from the kind and position of the selected item. Save depends on the edited
// range alone, so it is set before the early return for an empty selection.
void CHandRangeTreePage::UpdateTreeButtons()
{
    const int nKind = GetSelectedTreeKind();
    const bool bUser = nKind == RangeTreeItemData::kUserFolder || nKind == RangeTreeItemData::kUserRange;
    const wxTreeItemId item = m_pTreeRanges->GetSelection();
    FindWindow(IDC_HR_SAVE_RANGE)->Enable(m_model.m_range.GetGroupRange(0).CountCombos() > 0);
    if (nKind < 0)
        return; // with no item selected the buttons stay as they were
    FindWindow(IDC_HR_DELETE_ITEM)->Enable(bUser);
    FindWindow(IDC_HR_RENAME_ITEM)->Enable(bUser);
    FindWindow(IDC_HR_CREATE_FOLDER)
        ->Enable(nKind >= RangeTreeItemData::kUserRoot && nKind <= RangeTreeItemData::kUserRange);
    // The item shown just above is the parent only for a first child.
    const RangeTreeItemData* pParent = m_pTreeRanges->GetRangeData(m_pTreeRanges->GetParentOf(item));
    // The first child of the user root has no place above it. The first child of a folder has no
    // previous sibling either, but its parent is a folder, so "Move up" stays enabled there.
    const bool bBelowRoot = !m_pTreeRanges->GetPrevSibling(item).IsOk() && pParent &&
                            pParent->m_nKind == RangeTreeItemData::kUserRoot;
    FindWindow(IDC_HR_MOVE_UP)->Enable(bUser && !bBelowRoot);
    // Down is stricter than up: it needs a following sibling, so the last item of a folder cannot
    // be moved down.
    FindWindow(IDC_HR_MOVE_DOWN)->Enable(bUser && m_pTreeRanges->GetNextSibling(item).IsOk());
    FindWindow(IDC_HR_NOTE)->Enable(nKind == RangeTreeItemData::kUserRange);
}

void CHandRangeTreePage::OnTreeSelectionChanged(CMessageEvent& event)
{
    if (event.m_wParam == 777) {
        // A press on the item already selected (the press arrives before the tree selects): one more
        // sample of the highlighter.
        const wxTreeItemId item = m_pTreeRanges->GetSelection();
        // The mouse position is in screen coordinates while HitTest expects those of the tree's
        // client area. The IsOk test below keeps a press on empty space from matching an empty
        // selection, as both ids would be invalid and equal.
        int nFlags = 0;
        const wxTreeItemId pressed =
            m_pTreeRanges->HitTest(m_pTreeRanges->ScreenToClient(wxGetMousePosition()), nFlags);
        if (item.IsOk() && item == pressed)
            m_host.SampleHighlighter();
        return;
    }
    // While OnSaveRange holds this flag, a selection change caused by saving does not load a range
    // over the one being saved.
    if (!m_bSavingRange)
        LoadSelectedTreeRange();
    m_host.UpdateControls();
    // Loading may have opened a message box or updated other controls, so the focus goes back to
    // the tree and the arrow keys keep working there.
    m_pTreeRanges->SetFocus();
}

// Turns the selected item into a range text, loads it into the model and passes the change to the
// host. Items without a range, such as plain folders, change nothing. It serves both selection
// messages and item activation.
void CHandRangeTreePage::LoadSelectedTreeRange()
{
    // Taken before anything is loaded: an empty current range has nothing to lose, so no question
    // is asked for it.
    const double dCount = m_model.m_range.GetGroupRange(0).GetWeightedComboCount();
    const wxTreeItemId item = m_pTreeRanges->GetSelection();
    const RangeTreeItemData* pData = m_pTreeRanges->GetRangeData(item);
    // Shift or Ctrl merges the picked range with the current one (both remove it), which loses nothing.
    const bool bShift = wxGetKeyState(WXK_SHIFT);
    const bool bCtrl = wxGetKeyState(WXK_CONTROL);
    if (pData && pData->m_bHasRange) {
        // The question appears when the range was changed, is not empty and neither key is held.
        // On any answer but Yes the current range stays, although the tree selection has already
        // moved to the new item.
        if (m_model.m_bRangeChanged && dCount > 0 && !bShift && !bCtrl &&
            ShowMessageBoxText(
                Dialog(),
                "The current range is changed.\nIf you select the new range, all changes will be "
                "lost.\n\nDo you really like to load the new range?",
                MessageBoxType(MB_YESNO | MB_ICONQUESTION)) != IDYES) {
            m_host.UpdateControls();
        } else {
            // A group entry loads the grouped range of the user range it belongs to.
            wxTreeItemId owner = item;
            wxString strText = pData->m_strRange;
            if (pData->m_nKind == RangeTreeItemData::kGroupEntry) {
                // Climbs from the entry to the nearest user range with a text. If there is none,
                // the item itself and its own text remain in use.
                for (wxTreeItemId up = m_pTreeRanges->GetParentOf(item); up.IsOk();
                     up = m_pTreeRanges->GetParentOf(up)) {
                    const RangeTreeItemData* pUp = m_pTreeRanges->GetRangeData(up);
                    if (pUp && pUp->m_nKind == RangeTreeItemData::kUserRange && !pUp->m_strRange.empty()) {
                        owner = up;
                        strText = pUp->m_strRange;
                        break;
                    }
                }
            }
            // A positive id names the group to show, so an entry with id 3 leads to group 3; zero
            // and negative ids mean no particular group.
            int nGroup = pData->m_nId > 0 ? pData->m_nId : 0;
            // With the first-child setting on, a text containing "°" opens at group 1 instead of
            // the whole range. FromUTF8 is needed because a plain literal would be converted by
            // the current locale and might not match.
            if (nGroup == 0 && m_host.Context().Shared().m_nFirstChild &&
                strText.Contains(wxString::FromUTF8("°")))
                nGroup = 1;
            // The group travels as a suffix of the text: group 2 appends "$2", and group 0 appends
            // nothing. Shift and Ctrl are passed on so that the model merges instead of replacing.
            m_model.LoadRangeText(
                ToUtf8(strText) + (nGroup > 0 ? "$" + std::to_string(nGroup) : std::string()), bShift, bCtrl);
            // Without a suffix the group is selected explicitly, so a group chosen for the
            // previous range does not stay selected.
            if (nGroup == 0)
                m_model.SelectGroup(0);
            m_host.RangeReplaced();
            const RangeTreeItemData* pOwner = m_pTreeRanges->GetRangeData(owner);
            const bool bUserItem = pOwner && pOwner->m_nKind == RangeTreeItemData::kUserRange;
            // A user range is named by its label without the info suffix; for other items the full
            // displayed text is taken. For a group entry the name is that of the owning user
            // range.
            m_host.SetRangeName(
                ToUtf8(bUserItem ? m_pTreeRanges->GetItemLabel(owner) : m_pTreeRanges->GetItemText(owner)));
            // The loaded range counts as unchanged. m_bRangeChanged is what the question above
            // tests, so both flags are cleared before the host's final update.
            m_model.m_bRangeChanged = m_model.m_bRangeChanged2 = false;
            m_host.AfterRangeChange();
        }
    }
}

// Opens the menu for the user root, its folders and its ranges; other kinds, and an empty
// selection with its -1, get none.
void CHandRangeTreePage::OnTreeItemRClick(CMessageEvent&)
{
    const int nKind = GetSelectedTreeKind();
    if (nKind < RangeTreeItemData::kUserRoot || nKind > RangeTreeItemData::kUserRange)
        return;
    wxMenu menu;
    menu.Append(ID_HR_TREE_SAVE, "&Save selected hand range as ...");
    menu.Append(ID_HR_TREE_CREATE_FOLDER, "&Create folder ...");
    menu.Append(ID_HR_TREE_RENAME, "&Rename item");
    menu.Append(ID_HR_TREE_DELETE, "&Delete item");
    menu.Append(ID_HR_TREE_MOVE_UP, "Move item &up");
    menu.Append(ID_HR_TREE_MOVE_DOWN, "Move item d&own");
    menu.AppendSeparator();
    menu.Append(ID_HR_TREE_NOTE, "Note ...");
    menu.Append(ID_HR_TREE_QUICK_COPY, "&Quick copy one range to clipboard");
    menu.Append(ID_HR_TREE_QUICK_PASTE, "&Quick paste one range from clipboard");
    menu.AppendSeparator();
    menu.AppendCheckItem(ID_HR_TREE_FIRST_CHILD, "Show first child if grouped range selected");
    menu.AppendCheckItem(ID_HR_TREE_SHOW_PREDEFINED, "Show predefined ranges");
    // Sets the enabled and checked states once, before the menu is shown, through the same
    // function that answers the update events.
    ApplyMenuStates(menu, this, [this](wxUpdateUIEvent& update) { UpdateTreeMenuItem(update); });
    // PopupMenu returns after the menu has closed, so the local menu object lives long enough.
    PopupMenu(&menu, ScreenToClient(wxGetMousePosition()));
}

void CHandRangeTreePage::OnMenuCommand(wxCommandEvent& event)
{
    // Skipping an unknown command lets it travel on to other handlers instead of ending here.
    if (!OnTreeMenuCommand(event.GetId()))
        event.Skip();
}

void CHandRangeTreePage::OnUpdateMenu(wxUpdateUIEvent& event)
{
    if (!UpdateTreeMenuItem(event))
        event.Skip();
}

// Returns true when the id is one of the tree menu's commands, even if the command then did
// nothing, for instance because the user cancelled.
bool CHandRangeTreePage::OnTreeMenuCommand(int nId)
{
    // The button handlers want an event object. OnMoveItem is the one that reads it, so the others
    // can take this empty one.
    wxCommandEvent none;
    switch (nId) {
    case ID_HR_TREE_SAVE:
        OnSaveRange(none);
        return true;
    case ID_HR_TREE_CREATE_FOLDER:
        OnCreateFolder(none);
        return true;
    case ID_HR_TREE_RENAME:
        RenameSelectedItem();
        return true;
    case ID_HR_TREE_DELETE:
        OnDeleteItem(none);
        return true;
    case ID_HR_TREE_MOVE_UP:
    case ID_HR_TREE_MOVE_DOWN:
        // OnMoveItem compares with the button ids, so the menu id has to be translated first;
        // otherwise "up" would be taken for "down".
        none.SetId(nId == ID_HR_TREE_MOVE_UP ? IDC_HR_MOVE_UP : IDC_HR_MOVE_DOWN);
        OnMoveItem(none);
        return true;
    case ID_HR_TREE_NOTE:
        OnNote(none);
        return true;
    case ID_HR_TREE_QUICK_COPY:
        OnQuickCopy();
        return true;
    case ID_HR_TREE_QUICK_PASTE:
        OnQuickPaste();
        return true;
    case ID_HR_TREE_FIRST_CHILD:
        m_host.Context().Settings().ChangeAndWrite(m_host.Context().Store(), Setting::FirstChild,
                                                   m_host.Context().Settings().m_nFirstChild ? 0 : 1);
        return true;
    case ID_HR_TREE_SHOW_PREDEFINED:
        m_host.Context().Settings().ChangeAndWrite(m_host.Context().Store(), Setting::ShowPredefined,
                                                   m_host.Context().Settings().m_nShowPredefined ? 0 : 1);
        {
            wxBusyCursor wait;
            // The reload has to be from the files, because that branch of LoadRangeTree is the one
            // that applies the predefined setting just changed.
            LoadRangeTree(true);
        }
        return true;
    default:
        return false;
    }
}

// Returns true when the id belongs to the tree menu. Items that do not depend on the selection are
// settled first, then the case without a selection, then those that need the kind of the selected
// item.
bool CHandRangeTreePage::UpdateTreeMenuItem(wxUpdateUIEvent& event)
{
    const int nKind = GetSelectedTreeKind();
    const bool bUser = nKind == RangeTreeItemData::kUserFolder || nKind == RangeTreeItemData::kUserRange;
    switch (event.GetId()) {
    case ID_HR_TREE_SAVE:
        event.Enable(m_model.m_range.GetGroupRange(0).CountCombos() > 0);
        return true;
    case ID_HR_TREE_QUICK_PASTE:
        // The clipboard must hold a valid range before its first "°"; empty text is ruled out
        // separately, whatever the validity check says about it.
        event.Enable(IsValidRangeText(GetClipboardText(), m_host.Context().Shared().GetRankingChoice()) &&
                     !GetClipboardText().empty());
        return true;
    case ID_HR_TREE_FIRST_CHILD:
        event.Check(m_host.Context().Shared().m_nFirstChild != 0);
        return true;
    case ID_HR_TREE_SHOW_PREDEFINED:
        event.Check(m_host.Context().Shared().m_nShowPredefined != 0);
        return true;
    default:
        break;
    }
    if (nKind < 0) {
        // No item selected: the items stay as they are.
        switch (event.GetId()) {
        case ID_HR_TREE_CREATE_FOLDER:
        case ID_HR_TREE_RENAME:
        case ID_HR_TREE_DELETE:
        case ID_HR_TREE_MOVE_UP:
        case ID_HR_TREE_MOVE_DOWN:
        case ID_HR_TREE_NOTE:
        case ID_HR_TREE_QUICK_COPY:
            return true;
        default:
            return false;
        }
    }
    switch (event.GetId()) {
    case ID_HR_TREE_CREATE_FOLDER:
        event.Enable(nKind >= RangeTreeItemData::kUserRoot && nKind <= RangeTreeItemData::kUserRange);
        return true;
    case ID_HR_TREE_RENAME:
    case ID_HR_TREE_DELETE:
        event.Enable(bUser);
        return true;
    case ID_HR_TREE_MOVE_UP:
        // The position rules are not repeated here: the button already holds the result of
        // UpdateTreeButtons. A rule changed there therefore applies to the menu as well.
        event.Enable(bUser && FindWindow(IDC_HR_MOVE_UP)->IsEnabled());
        return true;
    case ID_HR_TREE_MOVE_DOWN:
        event.Enable(bUser && FindWindow(IDC_HR_MOVE_DOWN)->IsEnabled());
        return true;
    case ID_HR_TREE_NOTE:
    case ID_HR_TREE_QUICK_COPY:
        event.Enable(nKind == RangeTreeItemData::kUserRange);
        return true;
    default:
        return false;
    }
}

// ---- commands ----

wxPoint CHandRangeTreePage::AboveButton(int nId) const
{
    // Gives the middle of the button's top edge in screen coordinates: a button at x 100 with
    // width 60 gives x 130. The name dialogs are placed by this point.
    const wxRect rect = FindWindow(nId)->GetScreenRect();
    return wxPoint(rect.x + rect.width / 2, rect.y);
}

void CHandRangeTreePage::OnSaveRange(wxCommandEvent&)
{
    if (ConfirmChangeWithSeveralRangeWindows(m_host.Context(), Dialog(), "Save"))
        return;
    const std::string strText = m_model.GetGroupedRangeText(false);
    const wxPoint pt = AboveButton(IDC_HR_SAVE_RANGE);
    {
        // The flag goes back to its former value at the end of this block, on every way out, and
        // so before UpdateControls below.
        const CScopedValue<bool> saving(m_bSavingRange, true);
        m_pTreeRanges->SaveRangeAs(ToWx(strText), pt.x, pt.y);
        // Saving can add or change an item, so its percentage display and image are brought up to
        // date before the label is read for the range name.
        m_pTreeRanges->ShowItemInfo(m_bCheckAppendix);
        m_pTreeRanges->UpdateItemImages();
        const wxTreeItemId item = m_pTreeRanges->GetSelection();
        if (item.IsOk())
            m_host.SetRangeName(ToUtf8(m_pTreeRanges->GetItemLabel(item)));
        m_model.m_bRangeChanged = m_model.m_bRangeChanged2 = false;
    }
    m_host.UpdateControls();
}

void CHandRangeTreePage::OnDeleteItem(wxCommandEvent&)
{
    if (ConfirmChangeWithSeveralRangeWindows(m_host.Context(), Dialog(), "Delete"))
        return;
    m_pTreeRanges->DeleteSelectedItem();
    m_pTreeRanges->Refresh();
    m_host.UpdateControls();
}

void CHandRangeTreePage::OnRename(wxCommandEvent&)
{
    if (ConfirmChangeWithSeveralRangeWindows(m_host.Context(), Dialog(), "Rename"))
        return;
    RenameSelectedItem();
}

// Asks for a new name, refuses one that a sibling already has, and writes the label. The steps
// before SetItemText change nothing, so each early return leaves the tree as it was.
void CHandRangeTreePage::RenameSelectedItem()
{
    const wxTreeItemId item = m_pTreeRanges->GetSelection();
    const RangeTreeItemData* pData = m_pTreeRanges->GetRangeData(item);
    if (!item.IsOk())
        return;
    const bool bUserRange = pData && pData->m_nKind == RangeTreeItemData::kUserRange;
    CNameInputDialog dialog(Dialog());
    dialog.m_strCaption = LoadResourceString(IDS_RENAME_CAPTION);
    dialog.m_strPrompt = LoadResourceString(IDS_RENAME_PROMPT);
    // A user range is offered without its info suffix, so the user does not edit the percentage;
    // SetItemText below puts the suffix back.
    dialog.m_strName = bUserRange ? m_pTreeRanges->GetItemLabel(item) : m_pTreeRanges->GetItemText(item);
    const wxPoint pt = AboveButton(IDC_HR_RENAME_ITEM);
    dialog.m_nPlaceX = pt.x;
    dialog.m_nPlaceY = pt.y;
    if (dialog.DoModal() != IDOK)
        return;
    wxString strName = dialog.m_strName;
    strName.Trim(true).Trim(false);
    if (strName.empty())
        return;
    const wxTreeItemId parent = m_pTreeRanges->GetParentOf(item);
    if (parent.IsOk()) {
        wxTreeItemIdValue cookie;
        // Names must be unique within one parent, not in the whole tree. Bare labels are compared,
        // so an existing "UTG {5%}" blocks the name "UTG"; the comparison is case-sensitive, so
        // "utg" is still accepted.
        for (wxTreeItemId child = m_pTreeRanges->GetFirstChild(parent, cookie); child.IsOk();
             child = m_pTreeRanges->GetNextChild(parent, cookie))
            if (BareLabel(*m_pTreeRanges, child) == strName) {
                wxString strMessage = LoadResourceString(IDS_RENAME_EXISTS);
                // The name is put in by plain replacement and not by a format call, so a percent
                // sign in it is not read as a format.
                strMessage.Replace("%s", strName);
                ShowMessageBoxText(Dialog(), strMessage, MessageBoxType(MB_OK | MB_ICONEXCLAMATION));
                return;
            }
    }
    m_pTreeRanges->SetItemText(item, bUserRange && pData ? strName + pData->m_strSuffix : strName);
    if (!SaveOnlyAtEnd(m_host.Context()))
        m_pTreeRanges->SaveUserdefinedRangesOrReport(Dialog());
}

void CHandRangeTreePage::OnCreateFolder(wxCommandEvent&)
{
    if (ConfirmChangeWithSeveralRangeWindows(m_host.Context(), Dialog(), "Create folder"))
        return;
    CNameInputDialog dialog(Dialog());
    dialog.m_strCaption = LoadResourceString(IDS_CREATE_FOLDER_CAPTION);
    dialog.m_strPrompt = LoadResourceString(IDS_FOLDER_NAME_PROMPT);
    const wxRect button = FindWindow(IDC_HR_CREATE_FOLDER)->GetScreenRect();
    // Unlike the other name dialogs this one is placed by the button's right edge, with
    // m_bAlignRight set to match.
    dialog.m_nPlaceX = button.GetRight();
    dialog.m_nPlaceY = button.y;
    dialog.m_bAlignRight = true;
    if (dialog.DoModal() != IDOK)
        return;
    wxString strName = dialog.m_strName;
    // Trim changes the string in place, so the test also prepares the name that InsertFolder gets.
    // A name of spaces alone counts as empty.
    if (strName.Trim(true).Trim(false).empty())
        return;
    m_pTreeRanges->InsertFolder(strName);
    m_host.UpdateControls();
}

void CHandRangeTreePage::OnMoveItem(wxCommandEvent& event)
{
    const bool bUp = event.GetId() == IDC_HR_MOVE_UP;
    if (ConfirmChangeWithSeveralRangeWindows(m_host.Context(), Dialog(),
                                             bUp ? "Move item up" : "Move item down"))
        return;
    if (bUp)
        m_pTreeRanges->MoveSelectedItemUp();
    else
        m_pTreeRanges->MoveSelectedItemDown();
    m_host.UpdateControls();
    // A click on the button takes the focus away; giving it back lets the user go on in the tree
    // with the keyboard.
    m_pTreeRanges->SetFocus();
}

void CHandRangeTreePage::OnExportRanges(wxCommandEvent&)
{
    if (ConfirmChangeWithSeveralRangeWindows(m_host.Context(), Dialog(), "Export"))
        return;
    CHandrangeExportDialog dialog(Dialog(), m_host.Context());
    // The dialog gets a pointer to this page's tree, not a copy, and needs it set before DoModal.
    dialog.m_pSourceTree = m_pTreeRanges;
    dialog.DoModal();
}

void CHandRangeTreePage::OnNote(wxCommandEvent&)
{
    if (ConfirmChangeWithSeveralRangeWindows(m_host.Context(), Dialog(), "Note"))
        return;
    const wxTreeItemId item = m_pTreeRanges->GetSelection();
    // The pointer leads to the tree's own item data, so the assignment after the dialog changes
    // the item directly. The page keeps no second copy of the note.
    RangeTreeItemData* pData = m_pTreeRanges->GetRangeData(item);
    if (!pData || pData->m_nKind != RangeTreeItemData::kUserRange)
        return;
    CTextEditRangeDialog dialog(Dialog(), m_host.Context());
    dialog.m_strCaption = "Define a note for the range: " + m_model.m_strRangeName;
    dialog.m_strNote = ToUtf8(pData->m_strComment);
    if (dialog.DoModal() != IDOK)
        return;
    pData->m_strComment = ToWx(dialog.m_strNote);
    m_pTreeRanges->UpdateItemImages();
    if (!SaveOnlyAtEnd(m_host.Context()))
        m_pTreeRanges->SaveUserdefinedRangesOrReport(Dialog());
}

void CHandRangeTreePage::OnQuickCopy()
{
    const wxTreeItemId item = m_pTreeRanges->GetSelection();
    const RangeTreeItemData* pData = m_pTreeRanges->GetRangeData(item);
    if (!pData || pData->m_nKind != RangeTreeItemData::kUserRange)
        return;
    // The name follows the range after a "°", for example "AA,KK°UTG", which is the form
    // OnQuickPaste takes apart.
    SetClipboardText(ToUtf8(pData->m_strRange) + "°" + ToUtf8(m_pTreeRanges->GetItemLabel(item)));
}

void CHandRangeTreePage::OnQuickPaste()
{
    const std::string strClip = GetClipboardText();
    // Tested again although the menu item is disabled for such text, since the clipboard can
    // change while the menu is open.
    if (strClip.empty() || !IsValidRangeText(strClip, m_host.Context().Shared().GetRankingChoice()))
        return;
    std::string strName, strRange = strClip;
    // A grouped range contains "°" itself, so the name is sought after the last one. "AA,KK°UTG"
    // gives the range "AA,KK" and the suggested name "Copy of UTG"; without a mark the whole text
    // is the range and the name stays empty. The mark takes more than one byte in UTF-8, hence its
    // size and not 1.
    if (const size_t nMark = strClip.rfind("°"); nMark != std::string::npos) {
        strName = "Copy of " + strClip.substr(nMark + std::string("°").size());
        strRange = strClip.substr(0, nMark);
    }
    const wxPoint pt = AboveButton(IDC_HR_SAVE_RANGE);
    m_pTreeRanges->SaveRangeAsWithPrompt(ToWx(strName), ToWx(strRange), pt.x, pt.y,
                                         "Paste hand range from cliboard",
                                         "Please enter a name for the new hand range:");
    m_pTreeRanges->Refresh();
}

// Stores the choice as 1 or 0 when there is a profile to write to, and redraws the labels in
// either case.
void CHandRangeTreePage::OnCheckAppendix(wxCommandEvent&)
{
    m_bCheckAppendix = static_cast<wxCheckBox*>(FindWindow(IDC_HR_CHECK_APPENDIX))->GetValue();
    if (CIniProfile* pIni = m_host.Context().Shared().m_pIniProfile.get())
        pIni->WriteInt(CHandRangeHost::kSection, "CheckAppendix", m_bCheckAppendix ? 1 : 0);
    m_pTreeRanges->ShowItemInfo(m_bCheckAppendix);
}

// ---- import ----

std::string CHandRangeTreePage::ChooseImportFile()
{
    // A chooser set from outside replaces the file dialog. In both ways an empty path means that
    // nothing was chosen, and OnImport stops there.
    if (m_fnChooseImportFile)
        return m_fnChooseImportFile();
    const std::string strFolder = m_host.Context().Store().Read(Setting::DirectoryHandrangeImport);
    wxFileDialog dialog(Dialog(), wxFileSelectorPromptStr, ToWx(strFolder), wxString(),
                        "Brantel hand range files (*.hr)|*.hr|Poker Ranger tree files (*.prt)|*.prt",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    return dialog.ShowModal() == wxID_OK ? ToUtf8(dialog.GetPath()) : std::string();
}

void CHandRangeTreePage::OnImport(wxCommandEvent&)
{
    if (ConfirmChangeWithSeveralRangeWindows(m_host.Context(), Dialog(), "Import"))
        return;
    const std::string strPath = ChooseImportFile();
    if (strPath.empty())
        return;
    wxBusyCursor wait;
    std::string bytes;
    // The last argument limits the read: 256 << 20 is 268,435,456 bytes.
    ReadFileBytes(strPath, bytes, size_t(256) << 20);
    std::vector<ImportedRangeItem> items;
    if (IsPrtImportPath(strPath)) {
        items = ReadPrtImport(bytes);
    } else {
        std::unique_ptr<CProgressDialog> pProgress;
        // Files of up to 50,000 bytes are read without a progress window, and so without a way to
        // cancel.
        if (bytes.size() > 50000) {
            pProgress = std::make_unique<CProgressDialog>(5159);
            const wxRect rect = Dialog()->GetScreenRect();
            pProgress->m_nPlaceX = rect.x + rect.width / 2;
            pProgress->m_nPlaceY = rect.y + rect.height / 2;
            // If the window cannot be created the pointer is cleared, and the import runs on
            // without progress display.
            if (pProgress->Create(Dialog()))
                pProgress->SetRange(0, int(std::min(bytes.size(), size_t(0x7FFFFFFF))));
            else
                pProgress.reset();
        }
        // The lambda answers false to stop the reader once Cancel was pressed. Whatever items the
        // reader returns are still added below. It holds pProgress by reference, which is fine
        // because the reader call ends before pProgress does.
        items = ReadHrImport(bytes, [&pProgress](size_t nPosition, size_t) {
            if (!pProgress)
                return true;
            if (pProgress->CheckCancelButton())
                return false;
            pProgress->SetPos(int(std::min(nPosition, size_t(0x7FFFFFFF))));
            return true;
        });
        if (pProgress)
            pProgress->DestroyWindow();
    }
    AddImportedItems(items);
    // A backslash is looked for when the path has no slash at all. "/data/ranges/a.hr" stores
    // "/data/ranges" as the folder ChooseImportFile starts in next time; a bare file name leaves
    // the stored folder alone.
    const size_t nSlash = strPath.find_last_of('/') != std::string::npos ? strPath.find_last_of('/')
                                                                         : strPath.find_last_of('\\');
    if (nSlash != std::string::npos)
        m_host.Context().Store().Write(Setting::DirectoryHandrangeImport, strPath.substr(0, nSlash));
    m_pTreeRanges->UpdateItemImages();
    m_pTreeRanges->ShowItemInfo(m_bCheckAppendix);
    if (!SaveOnlyAtEnd(m_host.Context()))
        m_pTreeRanges->SaveUserdefinedRangesOrReport(Dialog());
    m_pTreeRanges->Refresh();
}

// Appends the items below the user-defined root in the order of the list, and does nothing when
// the tree has no such root. Saving is left to the caller.
void CHandRangeTreePage::AddImportedItems(const std::vector<ImportedRangeItem>& items)
{
    const wxTreeItemId root = m_pTreeRanges->FindUserdefinedRoot();
    if (!root.IsOk())
        return;
    std::vector<wxTreeItemId> ids;
    for (const ImportedRangeItem& item : items) {
        // The parent is an index into the same list and must point to an earlier item, because ids
        // holds the items appended so far. Parents -1, 0, 1 give a chain: the first item below the
        // root, the second below the first, the third below the second.
        const wxTreeItemId parent = item.m_nParent < 0 ? root : ids[size_t(item.m_nParent)];
        auto* pData = new RangeTreeItemData;
        pData->m_nKind = RangeTreeItemData::kUserRange;
        pData->m_strRange = ToWx(item.m_strRange);
        pData->m_bHasRange = item.m_bHasRange;
        pData->m_strComment = ToWx(item.m_strNote);
        // The tree owns pData from here on and deletes it with the item, so it must not be deleted
        // here.
        const wxTreeItemId id = m_pTreeRanges->AppendItem(parent, ToWx(item.m_strLabel), 0, 0, pData);
        m_pTreeRanges->SetItemBold(id, !item.m_strRange.empty());
        m_pTreeRanges->UpdateItemLabel(id);
        // Exactly one id is pushed per item; that keeps positions in ids equal to positions in the
        // list, which the parent lookup relies on.
        ids.push_back(id);
    }
}
