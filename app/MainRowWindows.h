#pragma once

#include "app/BrantelDlgIds.h"

#include <wx/string.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <array>
#include <string>

class CBrantelDlg;
class CHandRangeDialog;
class CMainPlayerRows;
class CMessageEvent;

// The windows the main dialog's row buttons open: per row a modeless hand-range window and a modeless
// hand-strength distribution window, kept current with the rows and the known cards while they are open
// and forgotten when they close; and the modal equity graph, heat map, hand-range calculator and scenario
// analyser, whose chosen range goes back into a row. Works on the dialog's rows; lives as long as the
// dialog. Rows outside 0-9 do nothing. User-interface thread only.
class CMainRowWindows
{
  public:
    CMainRowWindows(CBrantelDlg& dlg, CMainPlayerRows& rows);

    // Binds the row buttons and the open windows' messages on the dialog; called once when it is made.
    void BindHandlers();

    // "Hand range selection" of a row: opens the row's hand-range window, or reloads the open one.
    void OnHandRangeRow(int nRow);
    // The open hand-range window of a row; null when none is open.
    CHandRangeDialog* GetHandRangeDialog(int nRow) const;
    int CountOpenRangeDialogs() const;
    // Sends a copy of the message to every open hand-range window, in row order.
    void SendToRangeDialogs(const CMessageEvent& event);
    // Repaints every open hand-range window.
    void RefreshRangeDialogs();

    // "Equity graph" of a row: the equity graph window, modal, with the row's range first.
    void OnEquityGraphRow(int nRow);
    // The row's heat map, modal; the chosen part of the range goes into the row it names (else this row).
    void OnHeatmapRow(int nRow);
    // The row's hand-range calculator, modal; its result goes into the row it names (else this row).
    void OnRangeCalculatorRow(int nRow);
    // The row's "Scenario analyser" button: the analyser for that row, modal.
    void OnScenarioAnalyserRow(int nRow);

    // The row's hand-strength button: opens its distribution window, or raises the open one with the
    // row's range.
    void OnHandStrengthButton(int nRow);
    // The row's open hand-strength distribution window, null when none is open.
    wxWindow* GetHandStrengthDialog(int nRow) const;
    // The board, dead and known cards a distribution window gets: flop, turn, river, used cards.
    std::array<std::string, 4> GetHandStrengthCards(int nRow) const;

  private:
    void OnRangeDialogClosed(CMessageEvent& event);
    // While idle, the open windows follow the rows and the known cards.
    void UpdateRangeDialogs();
    void UpdateHandStrengthDialogs();
    void OnHsDialogClosed(CMessageEvent& event);
    // A modal window's range goes into the row it named (nTarget), else into the row it was opened for.
    void TakeResult(int nTarget, int nRow, const std::string& strRange);

    CBrantelDlg& m_dlg;
    CMainPlayerRows& m_rows;
    // The open windows by row, and what they were last told.
    std::array<CHandRangeDialog*, kPlayerRows> m_pHandRangeDialog{};
    std::array<wxString, kPlayerRows> m_strRangeDialogRows;
    std::array<wxWeakRef<wxWindow>, kPlayerRows> m_pHsDialog{};
    std::array<std::array<std::string, 4>, kPlayerRows> m_aHsDialogCards{};
};
