#pragma once

#include "trainers/EquityTrainerPage.h"

#include <array>

class COwnerdrawedListCtrl;
class COwnerdrawedStatic;
class wxButton;
class wxListEvent;

// The results page of the equity trainer: the answered questions in a list sortable by every column, the
// biggest, smallest and average difference, and "&Take selection to main window", which loads the chosen
// question as a scenario into the main window (WM_TAKE_SCENARIO). A column's sort direction is kept for
// the whole run of the program; the first click on a column sorts it descending.
class CEquityTrainerPage3 : public CEquityTrainerPage
{
  public:
    CEquityTrainerPage3(wxWindow* pParent, CEquityTrainerSheet* pSheet);

    void OnSetActive() override;

    void FillList();
    void OnColumnClick(int nColumn);
    void OnTakeSelection();
    void UpdateTakeButton();

  private:
    COwnerdrawedListCtrl* m_pList = nullptr;
    COwnerdrawedStatic* m_pSummary = nullptr;
    wxButton* m_pTake = nullptr;
};
