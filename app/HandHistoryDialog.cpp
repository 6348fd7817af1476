/*
 * Lists the hands of a parser pool and passes the chosen one to the owner window. The pool holds
 * the data and its order; the list is a copy of it in which row n is pool index n, so a sort
 * changes the pool first and then refills the list. Taking a hand, copying it and the tooltips all
 * go back to the pool through that row number. Column widths are read from the profile after the
 * first fill and saved in the destructor, which also tells the owner that the dialog is gone.
 */
#include "app/HandHistoryDialog.h"

#include "app/BrantelApp.h"
#include "app/BrantelDlgEvaluation.h"
#include "app/model/HandHistoryListTexts.h"
#include "common/Clipboard.h"
#include "common/ListSortOrders.h"
#include "common/StringIds.h"
#include "controls/ControlTextWidths.h"
#include "controls/ListWindow.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "controls/PPToolTip.h"
#include "controls/WindowGroup.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/model/HandHistoryParserPool.h"
#include "sharedobjects/WindowContext.h"

#include <wx/display.h>
#include <wx/listbase.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {
struct Column
{
    const char* pszTitle;
    int nWidth;
};
// The place in this table is the column number of the list and the one handed to the pool's Sort,
// so the entries, the column constants below and the pool must keep the same order.
const Column kColumns[CHandHistoryParserPool::COLUMN_COUNT] = {
    {"Hand#", 70},       {"Date", 140},          {"Blinds", 90},       {"Hole cards", 60},  {"#Players", 60},
    {"Pos.", 50},        {"Preflop action", 90}, {"Flop", 76},         {"Flop action", 90}, {"Turn", 40},
    {"Turn action", 90}, {"River", 40},          {"River action", 90}, {"Winner", 120}};
constexpr int kDateColumn = 1;
constexpr int kBlindsColumn = 2;
constexpr int kMinRowHeight = 29;
// Columns that show card pictures (hole cards, flop, turn, river) rather than text.
constexpr int kCardColumns[] = {3, 7, 9, 11};
// Room a header gives its title besides the text (the separator and the sort arrow's margin).
constexpr int kHeaderPadding = 12;
// Rows measured for the column widths: a large import is not measured whole.
constexpr int kMeasuredRows = 500;

// Both hand-history windows share one sort order.
constexpr const char* kSortOrder = "HandHistory";

CIniProfile* Profile()
{
    CBrantelApp* pApp = GetBrantelApp();
    return pApp ? pApp->m_pIniProfile.get() : nullptr;
}
} // namespace

CHandHistoryDialog::CHandHistoryDialog(CHandHistoryParserPool* pPool, const std::string& strSection,
                                       wxWindow* pOwner, int nMode, wxWindow* pParent)
    : CBrantelDialogBase(pParent, nMode ? "Hand history import for EV calculation" : "Hand history import",
                         wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxMINIMIZE_BOX, 231),
      m_pPool(pPool), m_strSection(strSection), m_pOwner(pOwner), m_nMode(nMode)
{
    // Without a parent the list stands among the program's windows by use, as a window of its own; the
    // dialogs the other windows open come up above it.
    if (!pParent)
        StandAsOwnWindow(this);
    SetPlacementSection(GetWindowContext().Store(), m_strSection, true);
    CreateControls();
    FillList();
    if (const CIniProfile* pProfile = Profile()) {
        RestoreListColumnWidths(*m_pList, *pProfile, m_strSection);
        // A width kept from a list of shorter texts (or a smaller font) must not cut the hands now listed.
        FitColumnsToTexts();
    }
    // Comes after the last change of column widths, since it adds them up.
    GrowToColumns();
    UpdateCaption();

    m_pTooltip = CreateListCellTooltip(this, GetWindowContext().Drawing(), *m_pList, IDC_HAND_LIST, 400);
    Bind(WM_TOOLTIP_DISPLAY, &CHandHistoryDialog::OnTooltipDisplay, this);

    Bind(wxEVT_BUTTON, &CHandHistoryDialog::OnButton, this);
    m_pList->Bind(wxEVT_LIST_ITEM_SELECTED, &CHandHistoryDialog::OnListSelection, this);
    m_pList->Bind(wxEVT_LIST_ITEM_DESELECTED, &CHandHistoryDialog::OnListSelection, this);
    m_pList->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CHandHistoryDialog::OnListActivated, this);
    m_pList->Bind(wxEVT_LIST_COL_CLICK, &CHandHistoryDialog::OnColumnClick, this);
}

CHandHistoryDialog::~CHandHistoryDialog()
{
    if (CIniProfile* pProfile = Profile())
        SaveListColumnWidths(*m_pList, *pProfile, m_strSection);
    // The message is posted, so the owner must not expect to find this dialog alive when it
    // handles it.
    PostPrivateMessage(m_pOwner, WM_HAND_HISTORY_CLOSED);
}

void CHandHistoryDialog::CreateControls()
{
    m_pList =
        new COwnerdrawedListCtrl(this, IDC_HAND_LIST, wxDefaultPosition, wxSize(760, 280), wxLC_SINGLE_SEL);
    m_pList->m_nListKind = 10;
    for (int i = 0; i < CHandHistoryParserPool::COLUMN_COUNT; ++i)
        m_pList->InsertColumn(i, kColumns[i].pszTitle, wxLIST_FORMAT_LEFT, kColumns[i].nWidth);
    // The date as the rooms write it, with the time zone, whole in the list's font.
    const int nDateWidth = GetListColumnWidthForTexts(*m_pList, {" 2026/12/31 23:59:59 CEST"}, 4);
    m_pList->SetColumnWidth(kDateColumn, std::max(kColumns[kDateColumn].nWidth, nDateWidth));
    // Blinds of a high-stakes or tournament hand, whole.
    const int nBlindsWidth = GetListColumnWidthForTexts(*m_pList, {"4000.00/8000.00"}, 4);
    m_pList->SetColumnWidth(kBlindsColumn, std::max(kColumns[kBlindsColumn].nWidth, nBlindsWidth));
    m_pList->SetRowHeight(std::max(kMinRowHeight, m_pList->GetRowHeight()));

    wxString strOptions;
    if (!FindResourceString(IDS_OPTIONS, strOptions))
        strOptions = "Options";
    ArrangeListWindow(this, m_pList,
                      CreateListButtonRow(this, IDC_HAND_OPTIONS, strOptions, {},
                                          m_nMode ? "&Take to EV calculation" : "&Take to main window"));
    SetMinClientSize(wxSize(400, 200));
    Fit();
}

void CHandHistoryDialog::UpdateList()
{
    FillList();
    UpdateCaption();
}

void CHandHistoryDialog::UpdateCaption()
{
    // The file loaded last by either window.
    const CBrantelApp* pApp = GetBrantelApp();
    const std::string strFile = pApp && pApp->m_pHandHistoryParserPoolEV
                                    ? pApp->m_pHandHistoryParserPoolEV->m_strFileName
                                    : std::string();
    // For a name a.txt this gives "Hand history import (a.txt)"; with no name the brackets stay,
    // empty.
    SetTitle(wxString(m_nMode ? "Hand history import for EV calculation" : "Hand history import") + " (" +
             ToWx(strFile) + ")");
}

void CHandHistoryDialog::FillList()
{
    FillListRows(*m_pList, m_pPool ? m_pPool->GetSize() : 0, [this](int nRow) {
        const CHandHistoryParser* pHand = m_pPool ? m_pPool->GetAt(nRow) : nullptr;
        return pHand ? MakeHandHistoryRowTexts(*pHand) : std::vector<std::string>();
    });
    FitColumnsToTexts();
    UpdateOkButton();
}

void CHandHistoryDialog::FitColumnsToTexts()
{
    const int nRows = std::min(m_pList->GetItemCount(), kMeasuredRows);
    for (int nColumn = 0; nColumn < m_pList->GetColumnCount(); ++nColumn) {
        std::vector<wxString> aTexts;
        const bool bCards =
            std::find(std::begin(kCardColumns), std::end(kCardColumns), nColumn) != std::end(kCardColumns);
        for (int nItem = 0; nItem < nRows && !bCards; ++nItem)
            aTexts.push_back(m_pList->GetItemText(nItem, nColumn));
        // Hand number, date and blinds stand 2 pixels from the left edge, the other texts 4.
        const int nMargin = nColumn <= kBlindsColumn ? 2 : 4;
        const int nTitle = m_pList->GetTextExtent(m_pList->GetColumnTitle(nColumn)).x + kHeaderPadding;
        // A column 70 wide with a title of 45 + 12 = 57 and texts needing 88 grows to 88; with
        // texts needing 60 it stays at 70.
        const int nWidth = std::max(nTitle, GetListColumnWidthForTexts(*m_pList, aTexts, nMargin));
        if (nWidth > m_pList->GetColumnWidth(nColumn))
            m_pList->SetColumnWidth(nColumn, nWidth);
    }
}

void CHandHistoryDialog::GrowToColumns()
{
    // Starts with the width of a scroll bar, so that the last column stays in view when the rows
    // need one.
    int nColumns = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_pList);
    for (int nColumn = 0; nColumn < m_pList->GetColumnCount(); ++nColumn)
        nColumns += m_pList->GetColumnWidth(nColumn);
    // Columns of 1183 and a scroll bar of 17 need 1200; with 760 inside the window 440 are
    // missing, so a window 776 wide asks for 776 + 440 = 1216.
    const int nMissing = nColumns - m_pList->GetClientSize().x;
    if (nMissing <= 0)
        return;
    const int nDisplay = wxDisplay::GetFromWindow(GetParent() ? GetParent() : this);
    const wxRect rcArea = wxDisplay(nDisplay == wxNOT_FOUND ? 0u : unsigned(nDisplay)).GetClientArea();
    const int nWidth = std::min(GetSize().x + nMissing, rcArea.width);
    // Capped at the work area, the width can come out no larger than the present one; the window
    // is then left alone instead of being narrowed.
    if (nWidth <= GetSize().x)
        return;
    // On a work area from 0 to 1919, a window 1216 wide that passes the right edge moves to 1919 +
    // 1 - 1216 = 704.
    SetSize(wxSize(nWidth, GetSize().y));
    // Widened to the right, the window is moved back inside the work area.
    if (GetRect().GetRight() > rcArea.GetRight())
        Move(std::max(rcArea.x, rcArea.GetRight() + 1 - nWidth), GetPosition().y);
}

void CHandHistoryDialog::UpdateOkButton()
{
    // The button comes from CreateControls, which must have run before the first fill.
    FindWindow(IDOK)->Enable(m_pList->GetSelectedCount() == 1);
}

void CHandHistoryDialog::TakeSelected()
{
    const int nItem = m_pList->GetFirstSelectedItem();
    // The row number stands for the hand, so it holds just for the pool order of this moment.
    // Without a selection nothing is sent.
    if (nItem >= 0)
        SendPrivateMessage(m_pOwner, WM_TAKE_HAND, static_cast<std::uintptr_t>(nItem));
}

void CHandHistoryDialog::CopySelectedHand()
{
    // With no row selected the index is negative, and GetAt has to answer that with null.
    const CHandHistoryParser* pHand = m_pPool ? m_pPool->GetAt(m_pList->GetFirstSelectedItem()) : nullptr;
    if (pHand)
        SetClipboardText(pHand->GetText());
}

void CHandHistoryDialog::SortByColumn(int nColumn)
{
    // Checked before the direction is toggled, because the toggle changes the sort order shared
    // with the other window.
    if (!m_pPool || nColumn < 0 || nColumn >= CHandHistoryParserPool::COLUMN_COUNT)
        return;
    wxBusyCursor busy;
    const bool bDescending = ToggleListSortDirection(kSortOrder, nColumn);
    m_pPool->Sort(nColumn, bDescending);
    m_pList->ShowSortIndicator(nColumn, !bDescending);
    // The rows must follow the pool at once; until the refill a row number would name a different
    // hand.
    FillList();
}

std::unique_ptr<wxMenu> CHandHistoryDialog::CreateOptionsMenu() const
{
    auto pMenu = std::make_unique<wxMenu>();
    pMenu->Append(ID_COPY_HAND, "&Copy hand as raw test to clipboard");
    // The menu is built anew for each use, so this state fits the selection at that time.
    pMenu->Enable(ID_COPY_HAND, m_pList->GetSelectedCount() > 0);
    return pMenu;
}

wxString CHandHistoryDialog::GetCellTooltip(const wxPoint& ptRows) const
{
    const CHandHistoryParser* pHand = m_pPool ? m_pPool->GetAt(m_pList->HitTest(ptRows)) : nullptr;
    if (!pHand)
        return wxString();
    for (int nColumn = 0; nColumn < m_pList->GetColumnCount(); ++nColumn)
        if (m_pList->GetColumnStrip(nColumn).Contains(ptRows))
            return ToWx(MakeHandHistoryCellTooltip(*pHand, nColumn));
    return wxString();
}

void CHandHistoryDialog::OnButton(wxCommandEvent& event)
{
    if (event.GetId() != IDC_HAND_OPTIONS) {
        // Other buttons go on to the dialog's own handling, which would not see them without Skip.
        event.Skip();
        return;
    }
    wxWindow* pButton = FindWindow(IDC_HAND_OPTIONS);
    std::unique_ptr<wxMenu> pMenu = CreateOptionsMenu();
    if (ChoosePopupMenuCommand(this, *pMenu, ScreenToClient(pButton->GetScreenRect().GetBottomLeft())) ==
        ID_COPY_HAND)
        CopySelectedHand();
}

void CHandHistoryDialog::OnListSelection(wxListEvent&)
{
    UpdateOkButton();
}

void CHandHistoryDialog::OnListActivated(wxListEvent&)
{
    TakeSelected();
}

void CHandHistoryDialog::OnColumnClick(wxListEvent& event)
{
    SortByColumn(event.GetColumn());
}

void CHandHistoryDialog::OnTooltipDisplay(CPPToolTipDisplayEvent& event)
{
    // The point is relative to the window the tooltip is for, so it can be matched with rows just
    // when that is the rows window.
    if (event.m_pToolWindow == m_pList->GetRowsWindow())
        event.m_strText = GetCellTooltip(event.m_ptMouse);
}

void CHandHistoryDialog::OnOK(wxCommandEvent&)
{
    // The base handler is not called, so the dialog stays open for the next hand.
    TakeSelected();
}

void CHandHistoryDialog::OnCancel(wxCommandEvent&)
{
    // The dialog is modeless, so there is no modal loop to end; Destroy leads to the destructor,
    // where the widths are saved and the owner is told.
    Destroy();
}
