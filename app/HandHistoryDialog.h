#pragma once

#include "common/ui/BrantelDialogBase.h"
#include "controls/CommandIds.h"
#include "sharedobjects/WindowServices.h"

#include <memory>
#include <string>

class CHandHistoryParserPool;
class COwnerdrawedListCtrl;
class CPPToolTip;
class CPPToolTipDisplayEvent;
class wxListEvent;
class wxMenu;

// "Hand history import": the hands of a hand-history pool, one row per hand (number, date, blinds, hole
// cards, players, hero position, cards and action codes of each street, winner). A header click sorts the
// pool; cell tooltips show the hand's text, the actions of a street or the winner line; the options menu
// copies the selected hand's raw text. Take (or a double-click) sends WM_TAKE_HAND with the row to the
// owner and the dialog stays open. Mode 0 belongs to the main window, mode 1 to the EV window (its own
// take caption and title). Modeless and top-level; when its window is gone it posts
// WM_HAND_HISTORY_CLOSED to the owner. Placement and the fourteen column widths are kept in its section.
class CHandHistoryDialog : public CBrantelDialogBase, public CHandListWindow
{
  public:
    enum
    {
        IDC_HAND_LIST = 1373,
        IDC_HAND_OPTIONS = 4,
        ID_COPY_HAND = CommandId(40218),
    };

    // pPool is listed (the row is the pool index) and outlives the dialog; pOwner receives the messages.
    CHandHistoryDialog(CHandHistoryParserPool* pPool, const std::string& strSection, wxWindow* pOwner,
                       int nMode, wxWindow* pParent);
    ~CHandHistoryDialog() override;

    // Refills the list after a new import and names the file in the caption.
    void UpdateList() override;
    wxWindow* GetListWindow() override { return this; }
    void UpdateCaption();
    void FillList();
    void UpdateOkButton();

    void TakeSelected();
    void CopySelectedHand();
    void SortByColumn(int nColumn);
    std::unique_ptr<wxMenu> CreateOptionsMenu() const;
    // The tooltip of the cell at a point of the list's rows area (client coordinates); "" for none.
    wxString GetCellTooltip(const wxPoint& ptRows) const;

    COwnerdrawedListCtrl* GetList() const { return m_pList; }

  private:
    void CreateControls();
    // Widens each column to its title and to the texts of the first rows (never narrows one).
    void FitColumnsToTexts();
    // Widens the window until its columns are in view, as far as the screen's work area allows.
    void GrowToColumns();
    void OnButton(wxCommandEvent& event);
    void OnListSelection(wxListEvent& event);
    void OnListActivated(wxListEvent& event);
    void OnColumnClick(wxListEvent& event);
    void OnTooltipDisplay(CPPToolTipDisplayEvent& event);
    void OnOK(wxCommandEvent& event) override;
    void OnCancel(wxCommandEvent& event) override;

    CHandHistoryParserPool* m_pPool;
    std::string m_strSection;
    wxWindow* m_pOwner;
    int m_nMode;
    COwnerdrawedListCtrl* m_pList = nullptr;
    std::unique_ptr<CPPToolTip> m_pTooltip;
};
