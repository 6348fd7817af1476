/*
 * Lists the scenarios of the application's history pool, lets the user sort, delete or send one
 * back to the main window, and draws dates and positions as the options say. Row n of the list is
 * pool index n; sorting and deleting work on the pool and then refill the list, which sets the
 * buttons again. The two options live twice, in the dialog for saving and in the list control for
 * drawing, and change together. A timer repaints the list while it is open, and the destructor
 * saves widths and options and tells the main window.
 */
#include "app/HistoryDialog.h"

#include "app/BrantelApp.h"
#include "app/BrantelDlgEvaluation.h"
#include "app/model/HistoryListTexts.h"
#include "common/CardText.h"
#include "common/ListSortOrders.h"
#include "common/StringIds.h"
#include "common/ui/MessageBox.h"
#include "controls/ControlTextWidths.h"
#include "controls/ListWindow.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "controls/PPToolTip.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"
#include "platform/ui/XPStyleButtonST.h"
#include "sharedobjects/model/HistoryPool.h"
#include "sharedobjects/WindowContext.h"

#include <wx/listbase.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include <algorithm>
#include <vector>

namespace {
// Section "HistoryDialog": placement with size, "ColumnWidth%0d" (-1 keeps the set-up width),
// DateRelative (1) and ShowPositions (1).
const char* const kHistoryDialogSection = "HistoryDialog";
constexpr int kDateWidth = 100;
constexpr int kBoardWidth = 124;
constexpr int kPlayerWidth = 80;
constexpr int kHistoryDialogMinRowHeight = 29;
constexpr int kMinSize = 200;
// One minute, the finest step among the ages the date column is measured for.
constexpr int kRepaintMs = 60000;
constexpr int kBitmapDelete = 3460;

constexpr const char* kHistoryDialogSortOrder = "History";

// Null when there is no application or no pool; looked up anew on each use rather than kept, so
// the callers test it.
CHistoryPool* Pool()
{
    CBrantelApp* pApp = GetBrantelApp();
    return pApp ? pApp->m_pHistoryPool.get() : nullptr;
}

CIniProfile* HistoryProfile()
{
    CBrantelApp* pApp = GetBrantelApp();
    return pApp ? pApp->m_pIniProfile.get() : nullptr;
}

wxString ResourceText(int nId, const char* pszDefault)
{
    wxString strText;
    return FindResourceString(nId, strText) ? strText : wxString(pszDefault);
}
} // namespace

CHistoryDialog::CHistoryDialog(wxWindow* pParent)
    : CBrantelDialogBase(
          pParent, "Brantel - History",
          wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxMINIMIZE_BOX | wxMAXIMIZE_BOX, 224),
      m_timer(this)
{
    SetPlacementSection(GetWindowContext().Store(), kHistoryDialogSection, true);
    if (const CIniProfile* pProfile = HistoryProfile()) {
        // Without a stored value both options are on, and a stored value other than 0 also counts
        // as on. They are read before the controls exist and given to the list once it does.
        m_bDateRelative = pProfile->GetInt(kHistoryDialogSection, "DateRelative", 1) != 0;
        m_bShowPositions = pProfile->GetInt(kHistoryDialogSection, "ShowPositions", 1) != 0;
    }
    CreateControls();
    FillList();
    if (const CIniProfile* pProfile = HistoryProfile())
        RestoreListColumnWidths(*m_pList, *pProfile, kHistoryDialogSection);
    m_pList->m_bRelativeDates = m_bDateRelative;
    m_pList->m_bShowPositions = m_bShowPositions;

    m_pTooltip = CreateListCellTooltip(this, GetWindowContext().Drawing(), *m_pList, IDC_HISTORY_LIST, 800);
    Bind(WM_TOOLTIP_DISPLAY, &CHistoryDialog::OnTooltipDisplay, this);

    Bind(wxEVT_BUTTON, &CHistoryDialog::OnButton, this);
    Bind(wxEVT_MENU, &CHistoryDialog::OnMenu, this);
    m_pList->Bind(wxEVT_LIST_ITEM_SELECTED, &CHistoryDialog::OnListSelection, this);
    m_pList->Bind(wxEVT_LIST_ITEM_DESELECTED, &CHistoryDialog::OnListSelection, this);
    m_pList->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CHistoryDialog::OnListActivated, this);
    Bind(wxEVT_CHAR_HOOK, &CHistoryDialog::OnCharHook, this);
    m_pList->Bind(wxEVT_LIST_COL_CLICK, &CHistoryDialog::OnColumnClick, this);
    Bind(wxEVT_TIMER, &CHistoryDialog::OnTimer, this);
    m_timer.Start(kRepaintMs);
}

CHistoryDialog::~CHistoryDialog()
{
    // Stopped first, so that no tick comes while the window is being taken apart.
    m_timer.Stop();
    if (CIniProfile* pProfile = HistoryProfile()) {
        SaveListColumnWidths(*m_pList, *pProfile, kHistoryDialogSection);
        pProfile->WriteInt(kHistoryDialogSection, "DateRelative", m_bDateRelative ? 1 : 0);
        pProfile->WriteInt(kHistoryDialogSection, "ShowPositions", m_bShowPositions ? 1 : 0);
    }
    if (wxWindow* pMain = GetMainWindow())
        PostPrivateMessage(pMain, WM_HISTORY_DIALOG_CLOSED);
}

void CHistoryDialog::CreateControls()
{
    m_pList = new COwnerdrawedListCtrl(this, IDC_HISTORY_LIST, wxDefaultPosition, wxSize(640, 260));
    m_pList->m_nListKind = 2;
    m_pList->InsertColumn(0, ResourceText(IDS_HISTORY_DATE, "Date"), wxLIST_FORMAT_LEFT, kDateWidth);
    // Wide enough for the longest ages and for a date with its time.
    const int nDateWidth = GetListColumnWidthForTexts(
        *m_pList, {"one minute ago", "59 minutes ago", "11 months ago", "12/31/2026 12:59 PM"}, 5);
    m_pList->SetColumnWidth(0, std::max(kDateWidth, nDateWidth));
    m_pList->InsertColumn(1, ResourceText(IDS_HISTORY_BOARD, "Board"), wxLIST_FORMAT_LEFT, kBoardWidth);
    wxString strPlayer = ResourceText(IDS_HISTORY_PLAYER, "Player %d");
    const int nPlayerWidth = std::max(kPlayerWidth, GetPlayerColumnWidth());
    for (int i = 1; i <= CHistoryPoolEntry::kSlots; ++i) {
        wxString strTitle = strPlayer;
        // The number replaces the mark as plain text, so a resource text is not used as a format
        // string. Player 3 stands in column 1 + 3 = 4, after date and board.
        strTitle.Replace("%d", wxString::Format("%d", i));
        m_pList->InsertColumn(1 + i, strTitle, wxLIST_FORMAT_LEFT, nPlayerWidth);
    }
    m_pList->SetRowHeight(std::max(kHistoryDialogMinRowHeight, m_pList->GetRowHeight()));

    wxBoxSizer* pButtons = CreateListButtonRow(
        this, IDC_HISTORY_OPTIONS, ResourceText(IDS_OPTIONS, "Options"),
        {new CXPStyleButtonST(this, IDC_HISTORY_DELETE, "&Delete", kBitmapDelete)}, "&Take to main window");
    ArrangeListWindow(this, m_pList, pButtons);
    const wxSize szButtons = pButtons->GetMinSize();
    // A button row 310 wide asks for 310 + 12 = 322; one of 150 asks for 162 and gets the minimum
    // of 200.
    SetMinClientSize(wxSize(std::max(kMinSize, szButtons.x + 12), kMinSize));
    Fit();
}

int CHistoryDialog::GetPlayerColumnWidth() const
{
    // The widest position in bold, its gap and the first hands of a range after it, within the cell's
    // margins of 2 and 4 pixels: with larger text a fixed width leaves no room for the range.
    wxFont bold = m_pList->GetFont();
    bold.SetWeight(wxFONTWEIGHT_BOLD);
    int nPosition = 0;
    for (int nRow = 0; nRow < CHistoryPoolEntry::kSlots; ++nRow) {
        int nWidth = 0;
        m_pList->GetTextExtent(ToWx(GetPositionName(nRow)) + ":", &nWidth, nullptr, nullptr, nullptr, &bold);
        nPosition = std::max(nPosition, nWidth);
    }
    // With 40 for the widest position and 70 for the hands this gives 2 + 40 + 4 + 70 + 4 = 120,
    // which CreateControls uses because it exceeds 80.
    return 2 + nPosition + 4 + GetListColumnWidthForTexts(*m_pList, {"AA, KK, ..."}, 0) + 4;
}

void CHistoryDialog::FillList()
{
    const CHistoryPool* pPool = Pool();
    // Without a pool the row count is 0, so the callback, which does not test the pool, has
    // nothing to fetch.
    FillListRows(*m_pList, pPool ? pPool->GetSize() : 0, [pPool](int nRow) {
        const CHistoryPoolEntry* pEntry = pPool->GetAt(nRow);
        return pEntry ? MakeHistoryRowTexts(*pEntry) : std::vector<std::string>();
    });
    UpdateButtons();
}

void CHistoryDialog::UpdateList()
{
    // A refill from outside does not take the keyboard focus.
    m_bFilling = true;
    // Refilling can change the selection, and OnListSelection sets the focus unless the flag is
    // up; the flag is lowered again right after, or clicks would no longer move the focus to the
    // list.
    FillList();
    m_bFilling = false;
}

void CHistoryDialog::UpdateButtons()
{
    const int nSelected = m_pList->GetSelectedCount();
    FindWindow(IDOK)->Enable(nSelected == 1);
    FindWindow(IDC_HISTORY_DELETE)->Enable(nSelected >= 1);
}

void CHistoryDialog::TakeSelected()
{
    const int nItem = m_pList->GetFirstSelectedItem();
    if (nItem >= 0)
        SendPrivateMessage(GetMainWindow(), WM_LOAD_HISTORY_ENTRY, static_cast<std::uintptr_t>(nItem));
}

void CHistoryDialog::DeleteSelected()
{
    CHistoryPool* pPool = Pool();
    if (!pPool)
        return;
    // Copies of every selected entry: a calculation may change the pool while the question is open, and
    // the entries the user selected are the ones removed.
    std::vector<CHistoryPoolEntry> aSelected;
    for (int nItem = m_pList->GetNextSelectedItem(-1); nItem >= 0;
         nItem = m_pList->GetNextSelectedItem(nItem))
        if (const CHistoryPoolEntry* pEntry = pPool->GetAt(nItem))
            aSelected.push_back(*pEntry);
    if (aSelected.empty())
        return;
    wxString strQuestion;
    if (aSelected.size() == 1) {
        strQuestion =
            ResourceText(IDS_HISTORY_DELETE_ONE, "Do you really want to delete the selected scenario?");
    } else {
        strQuestion =
            ResourceText(IDS_HISTORY_DELETE_MANY, "Do you really want to delete the %0d selected scenarios?");
        strQuestion.Replace("%0d", wxString::Format("%d", static_cast<int>(aSelected.size())));
    }
    if (ShowMessageBoxText(this, strQuestion, MB_YESNO) != IDYES)
        return;
    int nLowest = -1;
    for (const CHistoryPoolEntry& selected : aSelected)
        for (int i = pPool->GetSize() - 1; i >= 0; --i) {
            const CHistoryPoolEntry* pEntry = pPool->GetAt(i);
            // The copy is matched by time and scenario, not by index, since the indexes may have
            // moved. An entry that has gone in the meantime is not found and is passed over.
            if (pEntry->m_tTime == selected.m_tTime && pEntry->IsSameScenario(selected)) {
                pPool->RemoveEntry(i);
                // With rows 2 and 5 selected, removing 2 moves the other to 4; the lowest index
                // stays min(2, 4) = 2.
                nLowest = nLowest < 0 ? i : std::min(nLowest, i);
                // One copy removes one entry: of two equal entries, with one selected, one stays.
                // Leaving the loop also keeps pEntry from being used after the removal.
                break;
            }
        }
    FillList();
    if (nLowest < 0 || m_pList->GetItemCount() == 0)
        return;
    // The row that moved up into the lowest gap is selected, or the last row when the gap was at
    // the end: with 6 rows and row 5 removed, min(5, 4) = 4.
    const int nSelect = std::min(nLowest, m_pList->GetItemCount() - 1);
    m_pList->SelectItem(-1);
    m_pList->SelectItem(nSelect);
    m_pList->SetFocusedItem(nSelect);
    m_pList->EnsureVisible(nSelect);
    // FillList set the buttons before this row was selected, so they are set again.
    UpdateButtons();
}

void CHistoryDialog::SortByColumn(int nColumn)
{
    CHistoryPool* pPool = Pool();
    if (!pPool || nColumn < 0 || nColumn >= kColumns)
        return;
    // Reached with a valid column and a pool, so that a click without effect does not flip the
    // kept direction.
    const bool bDescending = ToggleListSortDirection(kHistoryDialogSortOrder, nColumn);
    pPool->Sort(nColumn, bDescending);
    m_pList->ShowSortIndicator(nColumn, !bDescending);
    FillList();
}

void CHistoryDialog::SetRelativeDates(bool bRelative)
{
    m_bDateRelative = bRelative;
    // The rows keep their texts: the list applies the flag as it paints, so a repaint is enough.
    m_pList->m_bRelativeDates = bRelative;
    m_pList->Refresh();
    m_pList->SetFocus();
}

void CHistoryDialog::SetShowPositions(bool bShow)
{
    m_bShowPositions = bShow;
    m_pList->m_bShowPositions = bShow;
    m_pList->Refresh();
    m_pList->SetFocus();
}

std::unique_ptr<wxMenu> CHistoryDialog::CreateOptionsMenu() const
{
    auto pMenu = std::make_unique<wxMenu>();
    pMenu->AppendCheckItem(ID_RELATIVE_DATES, "&Relative dates");
    pMenu->AppendCheckItem(ID_SHOW_POSITIONS, "Display player po&sitions");
    pMenu->Check(ID_RELATIVE_DATES, m_bDateRelative);
    pMenu->Check(ID_SHOW_POSITIONS, m_bShowPositions);
    return pMenu;
}

wxString CHistoryDialog::GetCellTooltip(const wxPoint& ptRows) const
{
    const int nItem = m_pList->HitTest(ptRows);
    if (nItem < 0)
        return wxString();
    // Columns 0 and 1, date and board, have no tooltip; the player columns start at 2. The tooltip
    // is made from the cell's own text, not from the pool.
    for (int nColumn = 2; nColumn < m_pList->GetColumnCount(); ++nColumn)
        if (m_pList->GetColumnStrip(nColumn).Contains(ptRows))
            return ToWx(MakeHistoryCellTooltip(ToUtf8(m_pList->GetItemText(nItem, nColumn))));
    return wxString();
}

void CHistoryDialog::OnButton(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case IDC_HISTORY_DELETE:
        DeleteSelected();
        break;
    case IDC_HISTORY_OPTIONS: {
        wxWindow* pButton = FindWindow(IDC_HISTORY_OPTIONS);
        std::unique_ptr<wxMenu> pMenu = CreateOptionsMenu();
        const wxPoint pos = ScreenToClient(pButton->GetScreenRect().GetBottomLeft());
        const int nCommand = ChoosePopupMenuCommand(this, *pMenu, pos);
        // The menu's marks are not read back: each command flips the flag held here. A dismissed
        // menu matches neither.
        if (nCommand == ID_RELATIVE_DATES)
            SetRelativeDates(!m_bDateRelative);
        else if (nCommand == ID_SHOW_POSITIONS)
            SetShowPositions(!m_bShowPositions);
        break;
    }
    default:
        event.Skip();
        break;
    }
}

void CHistoryDialog::OnMenu(wxCommandEvent& event)
{
    if (event.GetId() == ID_RELATIVE_DATES)
        SetRelativeDates(!m_bDateRelative);
    else if (event.GetId() == ID_SHOW_POSITIONS)
        SetShowPositions(!m_bShowPositions);
    else
        event.Skip();
}

void CHistoryDialog::OnListSelection(wxListEvent&)
{
    UpdateButtons();
    if (!m_bFilling)
        m_pList->SetFocus();
}

void CHistoryDialog::OnListActivated(wxListEvent&)
{
    TakeSelected();
}

// Hooked at the dialog, the key arrives before the control with the focus gets it. DeleteSelected
// does nothing without a selected row and asks before it removes one.
void CHistoryDialog::OnCharHook(wxKeyEvent& event)
{
    // Delete works whichever control has the focus.
    if (event.GetKeyCode() == WXK_DELETE)
        DeleteSelected();
    else
        event.Skip();
}

void CHistoryDialog::OnColumnClick(wxListEvent& event)
{
    SortByColumn(event.GetColumn());
}

void CHistoryDialog::OnTooltipDisplay(CPPToolTipDisplayEvent& event)
{
    if (event.m_pToolWindow == m_pList->GetRowsWindow())
        event.m_strText = GetCellTooltip(event.m_ptMouse);
}

void CHistoryDialog::OnTimer(wxTimerEvent&)
{
    // Relative dates move on.
    m_pList->Refresh();
}

void CHistoryDialog::OnOK(wxCommandEvent&)
{
    // The base handler is not called, so the list stays open.
    TakeSelected();
}

void CHistoryDialog::OnCancel(wxCommandEvent&)
{
    // Closing destroys the window, and the destructor then saves the widths and options.
    Destroy();
}
