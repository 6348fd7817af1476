#pragma once

#include "controls/CommandIds.h"
#include "common/ui/BrantelDialogBase.h"

#include <wx/timer.h>

#include <memory>

class COwnerdrawedListCtrl;
class CPPToolTip;
class CPPToolTipDisplayEvent;
class wxListEvent;

// "Brantel - History": the calculations of the application's history pool, one row per entry (date,
// board and dead cards as pictures, the ten players with optional positions), newest first after every
// calculation. Take (or a double-click) puts the selected calculation back into the main window
// (WM_LOAD_HISTORY_ENTRY to the main window); Delete removes the selected ones after asking; a header
// click sorts the pool; the options menu switches between relative and absolute dates and shows or hides
// the positions. Relative dates move on with a repaint every minute. Modeless and top-level, owned by the
// frame's tool-window registry; when its window is gone it posts WM_HISTORY_DIALOG_CLOSED to the main
// window. Placement, column widths and both options are kept in section "HistoryDialog".
class CHistoryDialog : public CBrantelDialogBase
{
  public:
    enum
    {
        IDC_HISTORY_LIST = 1373,
        IDC_HISTORY_DELETE = 3,
        IDC_HISTORY_OPTIONS = 4,
        ID_RELATIVE_DATES = CommandId(40124),
        ID_SHOW_POSITIONS = CommandId(40125),
    };
    static constexpr int kColumns = 12;

    explicit CHistoryDialog(wxWindow* pParent);
    ~CHistoryDialog() override;

    // Refills the list from the pool without taking the keyboard focus (WM_HISTORY_CHANGED).
    void UpdateList();
    // Refills the list from the pool; row 0 is selected.
    void FillList();
    // "&Take to main window" while exactly one row is selected, "&Delete" while any is.
    void UpdateButtons();

    // The handlers, for the menu and the keys as well.
    void TakeSelected();
    void DeleteSelected();
    void SortByColumn(int nColumn);
    void SetRelativeDates(bool bRelative);
    void SetShowPositions(bool bShow);
    // The options menu with its two check items (built for the popup; tests read it).
    std::unique_ptr<wxMenu> CreateOptionsMenu() const;

    // The tooltip of the cell at a point of the list's rows area (client coordinates); "" for none.
    wxString GetCellTooltip(const wxPoint& ptRows) const;

    COwnerdrawedListCtrl* GetList() const { return m_pList; }
    bool m_bDateRelative = true;
    bool m_bShowPositions = true;

  private:
    void CreateControls();
    // Room for the widest position and the start of a range in the list's font.
    int GetPlayerColumnWidth() const;
    void OnButton(wxCommandEvent& event);
    void OnMenu(wxCommandEvent& event);
    void OnListSelection(wxListEvent& event);
    void OnListActivated(wxListEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnColumnClick(wxListEvent& event);
    void OnTooltipDisplay(CPPToolTipDisplayEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnOK(wxCommandEvent& event) override;
    void OnCancel(wxCommandEvent& event) override;

    COwnerdrawedListCtrl* m_pList = nullptr;
    std::unique_ptr<CPPToolTip> m_pTooltip;
    wxTimer m_timer;
    bool m_bFilling = false;
};
