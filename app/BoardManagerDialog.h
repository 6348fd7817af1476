#pragma once

#include "common/ui/BrantelDialogBase.h"

class COwnerDrawCardButton;
class COwnerdrawedBoldText;
class COwnerdrawedCombobox;
class COwnerdrawedListCtrl;
class CXPStyleButtonST;
class wxListEvent;

// "Brantel - Board manager": the saved boards of CBoardManagerPool with their categories. The main
// window's board and dead cards (the two card rows of "Given board from main window", filled by the
// opener) are saved with a category; rows are taken to the main window (WM_TAKE_BOARD with the pool index,
// sent to the main window; the manager stays open), deleted, re-categorised through the category pop-up,
// added as text, and sorted by a click on a column header. Categories are added, renamed and deleted
// (user-defined ones only). Modeless, top-level, owned by the frame's tool-window registry: "&Close" or the
// close box destroy it, and once its window is gone it posts WM_BOARD_MANAGER_CLOSED to the main window.
// Placement, size and the three column widths are kept in section "BoardManager".
class CBoardManagerDialog : public CBrantelDialogBase
{
  public:
    enum
    {
        IDC_BM_BOARD_LABEL = 1520,
        IDC_BM_BOARD_CARDS = 1521,
        IDC_BM_DEAD_LABEL = 1522,
        IDC_BM_DEAD_CARDS = 1523,
        IDC_BM_GIVEN_GROUP = 1524,
        IDC_BM_CATEGORY_LABEL = 1525,
        IDC_BM_CATEGORY_GROUP = 1526,
        IDC_BM_ADD_CATEGORY = 1527,
        IDC_BM_RENAME_CATEGORY = 1528,
        IDC_BM_DELETE_CATEGORY = 1529,
        IDC_BM_LIST_GROUP = 1530,
        IDC_BM_CHANGE_CATEGORY = 1531,
        IDC_BM_ADD_VIA_TEXT = 1533,
        IDC_BM_SAVE = 1305,
        IDC_BM_DELETE_BOARD = 1311,
        IDC_BM_LIST = 1373,
        IDC_BM_CATEGORY_COMBO = 1429,
    };

    explicit CBoardManagerDialog(wxWindow* pParent);
    ~CBoardManagerDialog() override;

    // The two card rows the opener fills (slots with a negative rank are empty) before showing the window,
    // or before RefreshGivenBoard when it is open.
    COwnerDrawCardButton* GetBoardCards() const { return m_pBoardCards; }
    COwnerDrawCardButton* GetDeadCards() const { return m_pDeadCards; }
    // Fills the two card rows from card texts ("AhKd7c", "2s3s"); unreadable cards are skipped.
    void SetGivenCards(const wxString& strBoard, const wxString& strDead);
    // Repaints the card rows and refills the list (which updates the controls).
    void RefreshGivenBoard();

    COwnerdrawedListCtrl* GetList() const { return m_pList; }
    COwnerdrawedCombobox* GetCategoryCombo() const { return m_pCategoryCombo; }

    // The list from the pool (row 0 selected) and the category box from the categories pool (entry 0
    // selected).
    void FillBoardList();
    void FillCategoryCombo();
    // Enables the buttons by the given cards, the selection and the chosen category.
    void UpdateControls();

    // The button handlers, also for tests that call them with a pop-up answered.
    void SaveBoard();
    void TakeSelectedBoard();
    void DeleteSelectedBoard();
    void ChangeCategory();
    void AddCategory();
    void RenameCategory();
    void DeleteCategory();
    void AddBoardsViaText();
    void SortByColumn(int nColumn);

  private:
    void CreateControls();
    void RestoreColumnWidths();
    void SaveColumnWidths();
    // The chosen category's name without the user-defined mark; kNotCategorized without categories.
    std::string GetChosenCategory() const;
    void SelectCategory(const wxString& strName);

    void OnButton(wxCommandEvent& event);
    void OnCategoryChange(wxCommandEvent& event);
    void OnListActivated(wxListEvent& event);
    void OnColumnClick(wxListEvent& event);
    void OnOK(wxCommandEvent& event) override;
    void OnCancel(wxCommandEvent& event) override;

    COwnerDrawCardButton* m_pBoardCards = nullptr;
    COwnerDrawCardButton* m_pDeadCards = nullptr;
    COwnerdrawedBoldText* m_pBoardLabel = nullptr;
    COwnerdrawedBoldText* m_pDeadLabel = nullptr;
    COwnerdrawedBoldText* m_pCategoryLabel = nullptr;
    COwnerdrawedCombobox* m_pCategoryCombo = nullptr;
    COwnerdrawedListCtrl* m_pList = nullptr;
};
