#pragma once

#include "common/ui/BrantelDialogBase.h"

class CBoardManagerCategoriesPoolEntry;
class CControlDrawing;
class COwnerdrawedListBox;

// The display form of a category: the name, followed by a degree sign when the user added it.
wxString CategoryDisplayName(const CBoardManagerCategoriesPoolEntry& entry);

// The board manager's category pop-up: a borderless list of the board categories (user-defined ones in
// their display form, the name followed by a degree sign). A double-click or leaving the pop-up
// (it loses activation) takes the highlighted category (IDOK); Escape cancels (IDCANCEL). The caller sets
// the members between construction and DoModal.
class CCategoryDialog : public CBrantelDialogBase
{
  public:
    enum
    {
        IDC_CATEGORY_LIST = 1373,
    };

    CCategoryDialog(wxWindow* pParent, const CControlDrawing& drawing);

    // Placement point in screen coordinates (-1 = not placed): the pop-up's left edge goes to x and its
    // bottom edge to y.
    int m_nPlaceX = -1;
    int m_nPlaceY = -1;
    // In: the category highlighted first; out after IDOK: the chosen index in the categories pool.
    int m_nSelected = 0;

    COwnerdrawedListBox* GetList() const { return m_pList; }

  private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnSelect(wxCommandEvent& event);
    void OnDoubleClick(wxCommandEvent& event);
    void OnActivate(wxActivateEvent& event);

    COwnerdrawedListBox* m_pList = nullptr;
    bool m_bEnding = false;
};
