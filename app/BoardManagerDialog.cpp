/*
 * Keeps a list of saved boards with dead cards, each under a category, and hands a chosen one back
 * to the main window. Cards from outside enter through SetGivenCards into the slots of two card
 * buttons, from where SaveBoard reads them into the board pool. The pools belong to the
 * application object; list and combo box mirror them in the same order, so a row or item number is
 * also the pool index. FillBoardList ends with UpdateControls, which reads the combo box, so the
 * combo box has to be filled and selected first.
 */
#include "app/BoardManagerDialog.h"

#include "app/BrantelApp.h"
#include "app/CategoryDialog.h"
#include "app/model/BoardManagerText.h"
#include "common/CardText.h"
#include "common/ListSortOrders.h"
#include "common/ui/MessageBox.h"
#include "common/ui/WindowPlacer.h"
#include "controls/ControlTextWidths.h"
#include "controls/HtmlEscape.h"
#include "controls/ListWindow.h"
#include "controls/NameInputDialog.h"
#include "controls/OwnerDrawCardButton.h"
#include "controls/OwnerdrawedBoldText.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WxText.h"
#include "platform/ui/XPStyleButtonST.h"
#include "rangetools/TextEditBoardsDialog.h"
#include "sharedobjects/model/BoardManagerCategoriesPool.h"
#include "sharedobjects/model/BoardManagerPool.h"
#include "sharedobjects/WindowContext.h"

#include <wx/headerctrl.h>
#include <wx/listbase.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <algorithm>

namespace {
// Section "BoardManager": the placement keys with size, and "ColumnWidth%0d" (-1 = the initial width).
const char* const kSection = "BoardManager";
// Has to match the columns inserted in CreateControls; SortByColumn uses it to reject other column
// numbers.
constexpr int kColumns = 3;
constexpr int kInitialWidths[kColumns] = {130, 180, 100};
constexpr int kMinHeight = 450;
constexpr int kMinRowHeight = 29;
constexpr int kBitmapAdd = 4333;
constexpr int kBitmapRename = 3485;
constexpr int kBitmapDelete = 3460;
constexpr int kBitmapTake = 4188;
constexpr int kBitmapChange = 4362;
// Mark that can follow a category name in the combo box. GetChosenCategory strips it, and
// SelectCategory also tries a name with it, so the pools work with the bare name.
const wxString kDegree = wxString::FromUTF8("\xC2\xB0");

// Key of the sort state. The state is kept outside the dialog, so a window opened later can show
// the arrow again.
constexpr const char* kSortOrder = "BoardManager";

// A name as message-box text (the box renders mark-up).
std::string Escaped(const std::string& strText)
{
    return ToUtf8(EscapeHtmlText(ToWx(strText)));
}

// The pool stays owned by the application. The result is null without an application object or
// pool, so callers test it before use.
CBoardManagerPool* BoardPool()
{
    CBrantelApp* pApp = GetBrantelApp();
    return pApp ? pApp->m_pBoardManagerPool.get() : nullptr;
}

CBoardManagerCategoriesPool* CategoryPool()
{
    CBrantelApp* pApp = GetBrantelApp();
    return pApp ? pApp->m_pBoardManagerCategoriesPool.get() : nullptr;
}

CIniProfile* Profile()
{
    CBrantelApp* pApp = GetBrantelApp();
    return pApp ? pApp->m_pIniProfile.get() : nullptr;
}

// The card texts of the row's slots from the first one up to the first empty slot.
std::vector<std::string> SlotCards(const COwnerDrawCardButton& cards, int nMax)
{
    std::vector<std::string> aCards;
    for (int i = 0; i < nMax && i < CARD_ROW_SLOTS && cards.m_nCardRank[i] >= 0; ++i)
        aCards.push_back(RankIndexToText(cards.m_nCardRank[i]) + SuitIndexToText(cards.m_nCardSuit[i]));
    return aCards;
}

// Replaces the whole content of the slots; an empty text just clears them. "Qh 7h,2c" is first
// reduced to "Qh7h2c" and then read in pairs, giving slots 0 to 2. nMax must not exceed
// CARD_ROW_SLOTS, since it alone bounds the writing.
void FillSlots(COwnerDrawCardButton& cards, const wxString& strText, int nMax)
{
    for (int i = 0; i < CARD_ROW_SLOTS; ++i) {
        // Any negative rank counts as empty for SlotCards and UpdateControls.
        cards.m_nCardRank[i] = -2;
        cards.m_nCardSuit[i] = -2;
    }
    std::string strCards;
    for (char c : ToUtf8(strText))
        if (c != ' ' && c != ',')
            strCards += c;
    int nSlot = 0;
    // The test i + 1 < size drops a single character left over at the end.
    for (size_t i = 0; i + 1 < strCards.size() && nSlot < nMax; i += 2) {
        int nRank = -1;
        int nSuit = -1;
        ParseCardText(std::string_view(strCards).substr(i, 2), nRank, nSuit);
        // A pair that is no card is skipped without using up a slot, so the cards stay together
        // from slot 0 on. nSlot therefore advances only here, while i always moves on by two.
        if (nRank >= 0 && nSuit >= 0) {
            cards.m_nCardRank[nSlot] = nRank;
            cards.m_nCardSuit[nSlot] = nSuit;
            ++nSlot;
        }
    }
}
} // namespace

CBoardManagerDialog::CBoardManagerDialog(wxWindow* pParent)
    : CBrantelDialogBase(pParent, "Brantel - Board manager",
                         wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxMINIMIZE_BOX, 268)
{
    SetPlacementSection(GetWindowContext().Store(), kSection, true);
    // The order matters: the fill methods need the controls, and FillBoardList ends in
    // UpdateControls, which reads the category selected by FillCategoryCombo. The column widths
    // can be restored only once the columns exist.
    CreateControls();
    FillCategoryCombo();
    FillBoardList();
    RestoreColumnWidths();
    // Button events travel up from the static boxes to the dialog, so one handler here is enough
    // for all buttons.
    Bind(wxEVT_BUTTON, &CBoardManagerDialog::OnButton, this);
    m_pCategoryCombo->Bind(wxEVT_COMBOBOX, &CBoardManagerDialog::OnCategoryChange, this);
    m_pList->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CBoardManagerDialog::OnListActivated, this);
    m_pList->Bind(wxEVT_LIST_COL_CLICK, &CBoardManagerDialog::OnColumnClick, this);
}

CBoardManagerDialog::~CBoardManagerDialog()
{
    // The list still exists at this point, as wxWidgets destroys child windows only in the base
    // class destructor.
    SaveColumnWidths();
    // The frame forgets the window once it is gone.
    if (wxWindow* pMain = GetMainWindow())
        PostPrivateMessage(pMain, WM_BOARD_MANAGER_CLOSED);
}

// Builds the window from top to bottom: given cards, category, saved boards, button row. Controls
// inside a group are created as children of its static box, not of the dialog. The sizers take
// over the layout, and the minimum size is worked out from them at the end.
void CBoardManagerDialog::CreateControls()
{
    // Given board.
    auto* pGiven = new wxStaticBoxSizer(wxVERTICAL, this, "Given board from main window");
    pGiven->GetStaticBox()->SetId(IDC_BM_GIVEN_GROUP);
    wxWindow* pGivenBox = pGiven->GetStaticBox();
    auto* pCards = new wxFlexGridSizer(2, 2, 4, 8);
    m_pBoardLabel =
        new COwnerdrawedBoldText(pGivenBox, GetWindowContext().Drawing(), IDC_BM_BOARD_LABEL, "Board:");
    m_pBoardCards = new COwnerDrawCardButton(pGivenBox, GetWindowContext().Drawing(), IDC_BM_BOARD_CARDS);
    m_pDeadLabel =
        new COwnerdrawedBoldText(pGivenBox, GetWindowContext().Drawing(), IDC_BM_DEAD_LABEL, "Dead cards:");
    m_pDeadCards = new COwnerDrawCardButton(pGivenBox, GetWindowContext().Drawing(), IDC_BM_DEAD_CARDS);
    // Puts the slots into the empty state, because the constructor already runs UpdateControls on
    // them before SetGivenCards can have been called.
    FillSlots(*m_pBoardCards, wxString(), 0);
    FillSlots(*m_pDeadCards, wxString(), 0);
    const wxSize szCards = m_pBoardCards->GetBestSize();
    // Both rows ask for five times the best width of the board control, so the two start out
    // equally wide.
    m_pBoardCards->SetMinSize(wxSize(szCards.x * 5, szCards.y));
    m_pDeadCards->SetMinSize(wxSize(szCards.x * 5, szCards.y));
    pCards->Add(m_pBoardLabel, 0, wxALIGN_CENTER_VERTICAL);
    pCards->Add(m_pBoardCards, 0, wxEXPAND);
    pCards->Add(m_pDeadLabel, 0, wxALIGN_CENTER_VERTICAL);
    pCards->Add(m_pDeadCards, 1, wxEXPAND);
    pCards->AddGrowableCol(1);
    pGiven->Add(pCards, 0, wxEXPAND | wxALL, 4);

    // Category.
    auto* pCategory = new wxStaticBoxSizer(wxVERTICAL, this, "Select/edit category");
    pCategory->GetStaticBox()->SetId(IDC_BM_CATEGORY_GROUP);
    wxWindow* pCategoryBox = pCategory->GetStaticBox();
    auto* pComboRow = new wxBoxSizer(wxHORIZONTAL);
    m_pCategoryLabel = new COwnerdrawedBoldText(pCategoryBox, GetWindowContext().Drawing(),
                                                IDC_BM_CATEGORY_LABEL, "Category:");
    m_pCategoryCombo =
        new COwnerdrawedCombobox(pCategoryBox, IDC_BM_CATEGORY_COMBO, wxDefaultPosition, wxSize(200, -1));
    pComboRow->Add(m_pCategoryLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    pComboRow->Add(m_pCategoryCombo, 1, wxALIGN_CENTER_VERTICAL);
    auto* pCategoryButtons = new wxBoxSizer(wxHORIZONTAL);
    pCategoryButtons->Add(new CXPStyleButtonST(pCategoryBox, IDC_BM_ADD_CATEGORY, "&Add category", kBitmapAdd,
                                               "Add a new category"));
    pCategoryButtons->Add(new CXPStyleButtonST(pCategoryBox, IDC_BM_RENAME_CATEGORY, "&Rename category",
                                               kBitmapRename, "Rename the selected category"),
                          0, wxLEFT, 4);
    pCategoryButtons->Add(new CXPStyleButtonST(pCategoryBox, IDC_BM_DELETE_CATEGORY, "&Delete category",
                                               kBitmapDelete, "Delete the selected category"),
                          0, wxLEFT, 4);
    pCategory->Add(pComboRow, 0, wxEXPAND | wxALL, 4);
    pCategory->Add(pCategoryButtons, 0, wxLEFT | wxRIGHT | wxBOTTOM, 4);
    pCategory->Add(new CXPStyleButtonST(pCategoryBox, IDC_BM_SAVE, "&Save board/dead and category to list",
                                        kBitmapTake, "Save board/dead cards to list"),
                   0, wxLEFT | wxRIGHT | wxBOTTOM, 4);

    // Saved boards.
    auto* pSaved = new wxStaticBoxSizer(wxVERTICAL, this, "List of saved boards");
    pSaved->GetStaticBox()->SetId(IDC_BM_LIST_GROUP);
    wxWindow* pSavedBox = pSaved->GetStaticBox();
    m_pList =
        new COwnerdrawedListCtrl(pSavedBox, IDC_BM_LIST, wxDefaultPosition, wxSize(-1, 160), wxLC_SINGLE_SEL);
    m_pList->m_nListKind = 6;
    m_pList->InsertColumn(0, "Board", wxLIST_FORMAT_LEFT, kInitialWidths[0]);
    m_pList->InsertColumn(1, "Dead", wxLIST_FORMAT_LEFT, kInitialWidths[1]);
    m_pList->InsertColumn(2, "Category", wxLIST_FORMAT_LEFT, kInitialWidths[2]);
    // The shipped category names whole.
    m_pList->SetColumnWidth(
        2, std::max(kInitialWidths[2], GetListColumnWidthForTexts(*m_pList, {kNotCategorized}, 4)));
    // Only raises the height: a row that is already taller than kMinRowHeight, for example with a
    // larger font, keeps its height.
    m_pList->SetRowHeight(std::max(kMinRowHeight, m_pList->GetRowHeight()));
    pSaved->Add(m_pList, 1, wxEXPAND | wxALL, 4);

    auto* pEdit = new wxBoxSizer(wxHORIZONTAL);
    pEdit->Add(new CXPStyleButtonST(this, IDC_BM_DELETE_BOARD, "D&elete saved board", kBitmapDelete,
                                    "Delete selected board/dead cards from list"));
    pEdit->Add(new CXPStyleButtonST(this, IDC_BM_CHANGE_CATEGORY, "C&hange category of selected board",
                                    kBitmapChange, "Change the category of selected board/dead"),
               0, wxLEFT, 4);
    pEdit->Add(new CXPStyleButtonST(this, IDC_BM_ADD_VIA_TEXT, "Add &boards via text", kBitmapAdd,
                                    "Add multiple boards via text input"),
               0, wxLEFT, 4);
    auto* pAnswer = new wxBoxSizer(wxHORIZONTAL);
    pAnswer->AddStretchSpacer();
    auto* pTake = new CXPStyleButtonST(this, IDOK, "&Take to main window", kBitmapTake,
                                       "Take selected board/dead cards to main window");
    // The default button makes Enter take the selected board.
    pTake->SetDefault();
    pAnswer->Add(pTake, 0, wxLEFT, 12);
    pAnswer->Add(new wxButton(this, IDCANCEL, "&Close"), 0, wxLEFT, 4);
    // The list's buttons and the window's in one row; where the work area is too narrow for that (a small
    // screen, larger text), the window's under the list's.
    const bool bOneRow = pEdit->CalcMin().x + pAnswer->CalcMin().x + 2 * 6 <= GetWorkAreaClientSize(this).x;
    // The 2 * 6 in the test above is the border of 6 on either side that pBottom gets in pMain.
    // Button groups 600 and 250 wide thus need 862 for a single row.
    auto* pBottom = new wxBoxSizer(bOneRow ? wxHORIZONTAL : wxVERTICAL);
    pBottom->Add(pEdit);
    // In one row the proportion 1 gives pAnswer the remaining width; below each other wxEXPAND
    // does the same. In both cases its stretch spacer can push the buttons to the right edge.
    pBottom->Add(pAnswer, bOneRow ? 1 : 0, bOneRow ? 0 : wxEXPAND | wxTOP, 4);

    auto* pMain = new wxBoxSizer(wxVERTICAL);
    pMain->Add(pGiven, 0, wxEXPAND | wxALL, 6);
    pMain->Add(pCategory, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    // The only part with a proportion, so the list takes up all the extra height when the window
    // grows.
    pMain->Add(pSaved, 1, wxEXPAND | wxLEFT | wxRIGHT, 6);
    pMain->Add(pBottom, 0, wxEXPAND | wxALL, 6);
    SetSizer(pMain);
    const wxSize szBest = pMain->GetMinSize();
    // The width comes from the sizers, the height is at least kMinHeight: a computed height of 430
    // becomes 450, one of 520 stays. The window opens at this size unless a stored placement
    // changes it.
    SetMinClientSize(wxSize(szBest.x, std::max(szBest.y, kMinHeight)));
    SetClientSize(GetMinClientSize());
}

// Only changes the slots. Nothing is repainted and no button is switched here, so
// RefreshGivenBoard has to follow once the window is shown. The board takes at most five cards,
// further ones are ignored.
void CBoardManagerDialog::SetGivenCards(const wxString& strBoard, const wxString& strDead)
{
    FillSlots(*m_pBoardCards, strBoard, 5);
    FillSlots(*m_pDeadCards, strDead, CARD_ROW_SLOTS);
}

void CBoardManagerDialog::RefreshGivenBoard()
{
    m_pBoardCards->Refresh();
    m_pDeadCards->Refresh();
    // Called for its closing UpdateControls, as the given cards decide which buttons are enabled.
    // It also moves the selection back to the first row.
    FillBoardList();
}

// Rebuilds the list from the pool in pool order. TakeSelectedBoard, DeleteSelectedBoard and
// ChangeCategory use the row number directly as pool index, so rows must not be sorted or filtered
// in the control alone. Without a pool the list is left empty, but the controls are still updated.
void CBoardManagerDialog::FillBoardList()
{
    m_pList->DeleteAllItems();
    if (const CBoardManagerPool* pPool = BoardPool())
        for (int i = 0; i < pPool->GetSize(); ++i) {
            const CBoardManagerPoolEntry* pEntry = pPool->GetAt(i);
            const int nItem =
                m_pList->InsertItem(i, ToWx(pEntry->GetFlop() + pEntry->GetTurn() + pEntry->GetRiver()));
            m_pList->SetItemText(nItem, 1, ToWx(pEntry->GetDead()));
            m_pList->SetItemText(nItem, 2, ToWx(pEntry->GetCategory()));
        }
    // Deleting the items has dropped the selection. Selecting the first row gives the buttons that
    // need a saved board something to work on again.
    if (m_pList->GetItemCount() > 0) {
        m_pList->SelectItem(0);
        m_pList->SetFocusedItem(0);
    }
    UpdateControls();
}

// Item numbers equal the indexes in the category pool, which the rename and delete methods depend
// on. The selection falls back to the first item, and the controls are not updated here; callers
// do that afterwards, directly or through FillBoardList.
void CBoardManagerDialog::FillCategoryCombo()
{
    m_pCategoryCombo->Clear();
    if (const CBoardManagerCategoriesPool* pPool = CategoryPool())
        for (int i = 0; i < pPool->GetSize(); ++i)
            m_pCategoryCombo->Append(CategoryDisplayName(*pPool->GetAt(i)));
    if (m_pCategoryCombo->GetCount() > 0)
        m_pCategoryCombo->SetSelection(0);
}

void CBoardManagerDialog::UpdateControls()
{
    // The first slot is enough to tell whether there are cards, because FillSlots fills from slot
    // 0 without gaps.
    const bool bBoard = m_pBoardCards->m_nCardRank[0] >= 0;
    const bool bDead = m_pDeadCards->m_nCardRank[0] >= 0;
    const bool bGiven = bBoard || bDead;
    const int nSelected = m_pList->GetSelectedCount();
    const CBoardManagerCategoriesPool* pCategories = CategoryPool();
    const bool bUserCategory = pCategories && pCategories->IsUserdefined(m_pCategoryCombo->GetSelection());
    // One row for each control with its condition. With dead cards but no board, for example,
    // saving is enabled and the "Dead cards:" label too, while the "Board:" label is greyed.
    // Renaming and deleting also need a user-defined category.
    const std::pair<int, bool> aStates[] = {
        {IDC_BM_SAVE, bGiven},
        {IDC_BM_CATEGORY_COMBO, bGiven},
        {IDC_BM_ADD_CATEGORY, bGiven},
        {IDC_BM_BOARD_LABEL, bBoard},
        {IDC_BM_DEAD_LABEL, bDead},
        {IDC_BM_CATEGORY_LABEL, nSelected >= 1 && bGiven},
        {IDOK, nSelected == 1},
        {IDC_BM_DELETE_BOARD, nSelected >= 1},
        {IDC_BM_CHANGE_CATEGORY, nSelected >= 1},
        {IDC_BM_RENAME_CATEGORY, bUserCategory && bGiven},
        {IDC_BM_DELETE_CATEGORY, bUserCategory && bGiven},
    };
    // FindWindow searches nested children as well, which is needed because many of these controls
    // sit inside static boxes.
    for (const auto& [nId, bEnable] : aStates)
        if (wxWindow* pWindow = FindWindow(nId))
            pWindow->Enable(bEnable);
}

std::string CBoardManagerDialog::GetChosenCategory() const
{
    // Without any category a saved board is "not categorized".
    if (m_pCategoryCombo->GetSelection() < 0)
        return kNotCategorized;
    wxString strName = m_pCategoryCombo->GetString(static_cast<unsigned>(m_pCategoryCombo->GetSelection()));
    // The boards store the bare name, and RetagBoards is given bare names from the pool, so the
    // mark must not get into a saved entry.
    strName.Replace(kDegree, wxString());
    return ToUtf8(strName);
}

// Runs through the items twice, first for the bare name and then for the name with the mark, so an
// unmarked item wins over a marked one. Case is ignored: "flush" finds "Flush". Without a match
// the selection stays as it is.
void CBoardManagerDialog::SelectCategory(const wxString& strName)
{
    for (const wxString& strShown : {strName, strName + kDegree}) {
        for (unsigned i = 0; i < m_pCategoryCombo->GetCount(); ++i)
            if (m_pCategoryCombo->GetString(i).IsSameAs(strShown, false)) {
                m_pCategoryCombo->SetSelection(static_cast<int>(i));
                return;
            }
    }
}

// Splits the board slots into streets by position: Qh 7h 2c As gives the flop "Qh7h2c", the turn
// "As" and an empty river. Fewer than three board cards leave the flop empty as well. Dead cards
// are joined into one text without separators.
void CBoardManagerDialog::SaveBoard()
{
    CBoardManagerPool* pPool = BoardPool();
    if (!pPool)
        return;
    const std::vector<std::string> aBoard = SlotCards(*m_pBoardCards, 5);
    const std::vector<std::string> aDead = SlotCards(*m_pDeadCards, CARD_ROW_SLOTS);
    std::string strFlop;
    if (aBoard.size() >= 3)
        strFlop = aBoard[0] + aBoard[1] + aBoard[2];
    const std::string strTurn = aBoard.size() >= 4 ? aBoard[3] : std::string();
    const std::string strRiver = aBoard.size() >= 5 ? aBoard[4] : std::string();
    std::string strDead;
    for (const std::string& strCard : aDead)
        strDead += strCard;
    pPool->AddEntry(strFlop, strTurn, strRiver, strDead, GetChosenCategory());
    // Reading the whole pool again keeps rows and pool indexes in step, wherever the pool has put
    // the entry.
    FillBoardList();
}

void CBoardManagerDialog::TakeSelectedBoard()
{
    const int nItem = m_pList->GetFirstSelectedItem();
    // The message carries only the row number, not the cards. Without a selection nothing is sent.
    if (nItem >= 0)
        SendPrivateMessage(GetMainWindow(), WM_TAKE_BOARD, static_cast<std::uintptr_t>(nItem));
}

void CBoardManagerDialog::DeleteSelectedBoard()
{
    const int nItem = m_pList->GetFirstSelectedItem();
    CBoardManagerPool* pPool = BoardPool();
    if (nItem < 0 || !pPool)
        return;
    pPool->RemoveEntry(nItem);
    // Entries behind the removed one have moved up by one index, so the rows are built anew.
    FillBoardList();
}

// Assigns another category to the selected board. If there are no categories to choose from, no
// dialog appears and the board becomes kNotCategorized.
void CBoardManagerDialog::ChangeCategory()
{
    const int nItem = m_pList->GetFirstSelectedItem();
    CBoardManagerPool* pPool = BoardPool();
    CBoardManagerCategoriesPool* pCategories = CategoryPool();
    if (nItem < 0 || !pPool || !pCategories || !pPool->GetAt(nItem))
        return;
    std::string strCategory = kNotCategorized;
    if (pCategories->GetSize() > 0) {
        CCategoryDialog dialog(this, GetWindowContext().Drawing());
        // Passes the dialog the screen position of the button that opened it, so that it can
        // appear there.
        const wxRect rcButton = FindWindow(IDC_BM_CHANGE_CATEGORY)->GetScreenRect();
        dialog.m_nPlaceX = rcButton.x;
        dialog.m_nPlaceY = rcButton.y;
        // Cancelling, or a choice that has no entry in the pool, leaves the board unchanged.
        if (dialog.DoModal() != IDOK || !pCategories->GetAt(dialog.m_nSelected))
            return;
        strCategory = pCategories->GetAt(dialog.m_nSelected)->GetName();
    }
    pPool->GetAt(nItem)->SetCategory(strCategory);
    // Changes just this one cell. FillBoardList would move the selection to the first row and so
    // lose the board being edited.
    m_pList->SetItemText(nItem, 2, ToWx(strCategory));
    m_pList->Refresh();
}

// Asks for a name and adds it as a category. A name that already exists is not added but selected
// in the combo box; a name the pool refuses is reported and changes nothing.
void CBoardManagerDialog::AddCategory()
{
    CBoardManagerCategoriesPool* pCategories = CategoryPool();
    if (!pCategories)
        return;
    CNameInputDialog dialog(this);
    dialog.m_strCaption = "Add a new category ...";
    dialog.m_strPrompt = "Please enter the name of the new category:";
    if (dialog.DoModal() != IDOK)
        return;
    const std::string strName = ToUtf8(dialog.m_strName);
    if (pCategories->Contains(strName)) {
        ShowMessageBox(this, MB_OK | MB_ICONINFORMATION,
                       "The category '%s' already exists. No new category generated.",
                       Escaped(strName).c_str());
        SelectCategory(dialog.m_strName);
        m_pCategoryCombo->SetFocus();
        return;
    }
    if (!pCategories->AddEntry(strName, true)) {
        ShowMessageBox(this, MB_OK | MB_ICONINFORMATION, "The name '%s' cannot be used for a category.",
                       Escaped(strName).c_str());
        return;
    }
    FillCategoryCombo();
    // Selects the last item, which is the new category as long as AddEntry appends to the pool.
    m_pCategoryCombo->SetSelection(static_cast<int>(m_pCategoryCombo->GetCount()) - 1);
    // wxWidgets sends no selection event when code sets the selection, so OnCategoryChange does
    // not run and the buttons are updated here.
    UpdateControls();
}

// Renames the selected user-defined category and carries the new name over to the boards. The
// pools are touched only after the dialog was confirmed and the name was found to be unused.
void CBoardManagerDialog::RenameCategory()
{
    CBoardManagerCategoriesPool* pCategories = CategoryPool();
    const int nIndex = m_pCategoryCombo->GetSelection();
    if (!pCategories || !pCategories->IsUserdefined(nIndex))
        return;
    // Kept as a copy, because RetagBoards needs the old name after the entry has already been
    // renamed.
    const std::string strOld = pCategories->GetAt(nIndex)->GetName();
    CNameInputDialog dialog(this);
    dialog.m_strCaption = "Rename a category ...";
    dialog.m_strPrompt = "Please enter the new name of the category:";
    dialog.m_strName = ToWx(strOld);
    if (dialog.DoModal() != IDOK)
        return;
    const std::string strNew = ToUtf8(dialog.m_strName);
    if (pCategories->Contains(strNew)) {
        ShowMessageBox(this, MB_OK | MB_ICONINFORMATION,
                       "The category '%s' already exists. Category has not been not renamed.",
                       Escaped(strNew).c_str());
        return;
    }
    if (!pCategories->RenameEntry(nIndex, strNew)) {
        ShowMessageBox(this, MB_OK | MB_ICONINFORMATION, "The name '%s' cannot be used for a category.",
                       Escaped(strNew).c_str());
        return;
    }
    // Boards hold their category as text, not as a reference. Without this step they would keep a
    // name that no longer exists in the category pool.
    if (CBoardManagerPool* pPool = BoardPool())
        RetagBoards(*pPool, strOld, strNew);
    FillCategoryCombo();
    // Refilling has selected the first item, so the renamed one is selected again. This comes
    // before FillBoardList, whose UpdateControls then sees the right category.
    m_pCategoryCombo->SetSelection(nIndex);
    FillBoardList();
}

void CBoardManagerDialog::DeleteCategory()
{
    CBoardManagerCategoriesPool* pCategories = CategoryPool();
    const int nIndex = m_pCategoryCombo->GetSelection();
    if (!pCategories || !pCategories->IsUserdefined(nIndex))
        return;
    // Copied before RemoveEntry, since the name is still needed for the boards when the entry is
    // gone.
    const std::string strName = pCategories->GetAt(nIndex)->GetName();
    if (ShowMessageBox(
            this, MB_YESNO | MB_ICONQUESTION,
            "HINT: If you delete a category, all saved boards with this category will be tagged with "
            "\"<i>not categorized</i> \".<br><br><b>Do you really want to delete the category "
            "'%s' ?</b>",
            Escaped(strName).c_str()) != IDYES)
        return;
    // Reached only after an explicit Yes; any other answer leaves categories and boards as they
    // are.
    pCategories->RemoveEntry(nIndex);
    // The boards get the category the question names.
    if (CBoardManagerPool* pPool = BoardPool())
        RetagBoards(*pPool, strName, kNotCategorized);
    // The combo box goes first: its selection moves to the first item, and FillBoardList then sets
    // the buttons for that category.
    FillCategoryCombo();
    FillBoardList();
}

void CBoardManagerDialog::AddBoardsViaText()
{
    CBoardManagerPool* pPool = BoardPool();
    if (!pPool)
        return;
    CTextEditBoardsDialog dialog(this, GetWindowContext());
    if (dialog.DoModal() != IDOK)
        return;
    // The boards go into the pool without the category chosen in the combo box. The list is
    // rebuilt once after the loop instead of once per board.
    for (const BoardTextLine& board : ParseBoardsText(dialog.m_strBoards))
        pPool->AddEntry(board.strFlop, board.strTurn, board.strRiver, board.strDead, kNotCategorized);
    FillBoardList();
}

// Sorts the pool itself and then refills the list, instead of sorting the rows in the control, so
// that a row number remains the pool index.
void CBoardManagerDialog::SortByColumn(int nColumn)
{
    CBoardManagerPool* pPool = BoardPool();
    // Tested before the direction is toggled, so a click outside the columns, for which wxWidgets
    // reports -1, does not reverse the order.
    if (!pPool || nColumn < 0 || nColumn >= kColumns)
        return;
    const bool bDescending = ToggleListSortDirection(kSortOrder, nColumn);
    pPool->SortEntries(nColumn, bDescending);
    // Down arrow for the descending order.
    m_pList->ShowSortIndicator(nColumn, !bDescending);
    FillBoardList();
}

// Stored widths replace those set in CreateControls; without a profile the latter remain. Only the
// arrow of the last sorting is brought back here, the pool is not sorted again. A negative column
// means that there is no sorting to show.
void CBoardManagerDialog::RestoreColumnWidths()
{
    if (const CIniProfile* pProfile = Profile())
        RestoreListColumnWidths(*m_pList, *pProfile, kSection);
    bool bDescending = false;
    const int nSortedColumn = GetListSortedColumn(kSortOrder, bDescending);
    if (nSortedColumn >= 0)
        m_pList->ShowSortIndicator(nSortedColumn, !bDescending);
}

void CBoardManagerDialog::SaveColumnWidths()
{
    if (CIniProfile* pProfile = Profile())
        SaveListColumnWidths(*m_pList, *pProfile, kSection);
}

void CBoardManagerDialog::OnButton(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case IDC_BM_SAVE:
        SaveBoard();
        break;
    case IDC_BM_DELETE_BOARD:
        DeleteSelectedBoard();
        break;
    case IDC_BM_CHANGE_CATEGORY:
        ChangeCategory();
        break;
    case IDC_BM_ADD_CATEGORY:
        AddCategory();
        break;
    case IDC_BM_RENAME_CATEGORY:
        RenameCategory();
        break;
    case IDC_BM_DELETE_CATEGORY:
        DeleteCategory();
        break;
    case IDC_BM_ADD_VIA_TEXT:
        AddBoardsViaText();
        break;
    default:
        // Without Skip the event would end here, and buttons such as IDOK and IDCANCEL would never
        // reach their own handlers.
        event.Skip();
        break;
    }
}

void CBoardManagerDialog::OnCategoryChange(wxCommandEvent&)
{
    // Whether renaming and deleting are possible depends on the category just chosen.
    UpdateControls();
    m_pCategoryCombo->SetFocus();
}

// Double-clicking a row, or pressing Enter on it, does the same as the "Take to main window"
// button.
void CBoardManagerDialog::OnListActivated(wxListEvent&)
{
    TakeSelectedBoard();
}

void CBoardManagerDialog::OnColumnClick(wxListEvent& event)
{
    SortByColumn(event.GetColumn());
}

// Does not close the window itself, so several boards can be taken one after the other.
void CBoardManagerDialog::OnOK(wxCommandEvent&)
{
    TakeSelectedBoard();
}

void CBoardManagerDialog::OnCancel(wxCommandEvent&)
{
    // The window is deleted, not just hidden. Its destructor then saves the column widths and
    // tells the main window that it is gone.
    Destroy();
}
