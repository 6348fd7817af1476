// The windows the main dialog's row buttons open: the hand-range and hand-strength windows that stay open
// beside it, and the modal windows whose result goes back into a row.
#include "app/MainRowWindows.h"

#include "analysis/HandstrengthDistributionDialog.h"
#include "analysis/HeatmapDialog.h"
#include "analysis/ScenarioAnalyser.h"
#include "app/BrantelApp.h"
#include "app/BrantelDlg.h"
#include "app/EquityGraphDialog.h"
#include "app/MainPlayerRows.h"
#include "app/model/BoardEntryRules.h"
#include "app/model/EquityGraphOpening.h"
#include "app/model/MainDialogInput.h"
#include "common/CardText.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandRangeDialog.h"
#include "rangeeditor/HandrangeCalculatorDialog.h"
#include "sharedobjects/WindowContext.h"

#include <algorithm>

namespace {
// Connects the row buttons to the windows they open, and keeps the windows that stay open up to
// date with the dialog. Range and hand-strength windows are held in one slot for each row: a
// second click reuses the open window, a message sent at closing empties the slot, and the idle
// handler brings in changed rows and cards. The other windows are modal; the heatmap and the range
// calculator return a range, which TakeResult writes into a row. BindHandlers must have run for
// any of this to happen.
std::string WithoutBlanks(std::string strText)
{
    strText.erase(std::remove(strText.begin(), strText.end(), ' '), strText.end());
    return strText;
}
} // namespace

CMainRowWindows::CMainRowWindows(CBrantelDlg& dlg, CMainPlayerRows& rows) : m_dlg(dlg), m_rows(rows) {}

void CMainRowWindows::BindHandlers()
{
    // Each kind of button has kPlayerRows consecutive ids, so the row is the event's id less the
    // first one: nFirstId + 2 opens row 2. The inner lambda copies nFirstId and pOpen because it
    // is called long after bindRows has returned.
    const auto bindRows = [this](int nFirstId, void (CMainRowWindows::*pOpen)(int)) {
        m_dlg.Bind(
            wxEVT_BUTTON,
            [this, nFirstId, pOpen](wxCommandEvent& event) { (this->*pOpen)(event.GetId() - nFirstId); },
            nFirstId, nFirstId + kPlayerRows - 1);
    };
    bindRows(IDC_RANGE_SELECT, &CMainRowWindows::OnHandRangeRow);
    bindRows(IDC_HAND_STRENGTH, &CMainRowWindows::OnHandStrengthButton);
    bindRows(IDC_EQUITY_GRAPH, &CMainRowWindows::OnEquityGraphRow);
    bindRows(IDC_HEATMAP, &CMainRowWindows::OnHeatmapRow);
    bindRows(IDC_RANGE_CALCULATOR, &CMainRowWindows::OnRangeCalculatorRow);
    bindRows(IDC_SCENARIO_ANALYSER, &CMainRowWindows::OnScenarioAnalyserRow);
    m_dlg.Bind(WM_RANGE_DIALOG_CLOSED, [this](CMessageEvent& event) { OnRangeDialogClosed(event); });
    m_dlg.Bind(WM_HS_DIALOG_CLOSED, [this](CMessageEvent& event) { OnHsDialogClosed(event); });
    // Group colours and names chosen in one range window reach every open one.
    m_dlg.Bind(WM_GROUP_COLORS_CHANGED, [this](CMessageEvent& event) { SendToRangeDialogs(event); });
    m_dlg.Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        // Skipping lets other idle handlers run as well.
        event.Skip();
        UpdateRangeDialogs();
        UpdateHandStrengthDialogs();
    });
}

// Gives nullptr both for a row out of range and for a row without an open window.
CHandRangeDialog* CMainRowWindows::GetHandRangeDialog(int nRow) const
{
    return nRow >= 0 && nRow < kPlayerRows ? m_pHandRangeDialog[size_t(nRow)] : nullptr;
}

int CMainRowWindows::CountOpenRangeDialogs() const
{
    int nCount = 0;
    for (const CHandRangeDialog* pDialog : m_pHandRangeDialog)
        nCount += pDialog ? 1 : 0;
    return nCount;
}

void CMainRowWindows::SendToRangeDialogs(const CMessageEvent& event)
{
    for (CHandRangeDialog* pDialog : m_pHandRangeDialog)
        if (pDialog) {
            // Each window gets its own copy, so a change one handler makes to the event does not
            // reach the next window or the caller's const event.
            CMessageEvent copy(event);
            SendPrivateMessage(pDialog, copy);
        }
}

void CMainRowWindows::RefreshRangeDialogs()
{
    for (CHandRangeDialog* pDialog : m_pHandRangeDialog)
        if (pDialog)
            pDialog->Refresh();
}

// Opens the row's range window or reloads the one already open. Both ways fill the same fields
// first and differ only in the last step, CreateModeless with Show or Reload with Raise, so a new
// input field must be set before that branch.
void CMainRowWindows::OnHandRangeRow(int nRow)
{
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    const size_t r = size_t(nRow);
    const std::string strKnown = GetKnownCardsText(m_dlg.CollectKnownCards(KNOWN_ALL, nRow));
    // The row's stored part, when the field shows one of the stored list's items.
    const wxString strGroup = m_rows.FindStoredGroupOfText(nRow);
    // The text comes from the field, or from the dialog's range text when the field shows a stored
    // item. A stored range of the row replaces either one, and the group part is appended last in
    // each case.
    wxString strText = strGroup.empty() ? m_rows.GetText(nRow) : m_dlg.GetRangeText(nRow);
    if (!m_rows.GetStoredRange(nRow).empty())
        strText = m_rows.GetStoredRange(nRow);
    strText += strGroup;

    // The other ticked rows, a pasted row with its stored range; the window follows the fields from here.
    wxString astrRanges[kPlayerRows];
    m_dlg.GetPlayerRanges(astrRanges, true);
    CHandRangeDialog* pDialog = m_pHandRangeDialog[r];
    const bool bNew = pDialog == nullptr;
    if (bNew)
        pDialog = new CHandRangeDialog(nullptr, GetWindowContext());
    pDialog->m_strKnownCards = strKnown;
    for (size_t i = 0; i < kPlayerRows; ++i)
        pDialog->m_strOtherRanges[i] = ToUtf8(astrRanges[i]);
    pDialog->m_strRange = ToUtf8(strText);
    pDialog->m_nPlayer = nRow;
    if (bNew) {
        // The slot is filled only after creation succeeds. A window that failed is deleted here
        // and never enters the array, so the idle update can't meet a dead pointer.
        if (!pDialog->CreateModeless(&m_dlg, &m_dlg)) {
            delete pDialog;
            return;
        }
        m_pHandRangeDialog[r] = pDialog;
        pDialog->Show();
    } else {
        pDialog->Reload(&m_dlg, &m_dlg);
        pDialog->Raise();
    }
    // Notes the rows as the base for the next idle comparison. The flag must be the same false as
    // in UpdateRangeDialogs; text read with the other flag could differ without any edit.
    m_dlg.GetPlayerRanges(m_strRangeDialogRows.data(), false);
}

void CMainRowWindows::OnRangeDialogClosed(CMessageEvent& event)
{
    const size_t r = size_t(event.m_wParam);
    // r is unsigned, so this one comparison covers the whole check before the slot is emptied.
    if (r < size_t(kPlayerRows))
        m_pHandRangeDialog[r] = nullptr;
    // Brings the main dialog back to the front after the window has closed.
    m_dlg.Raise();
}

// The open windows follow the rows and the known cards (each does work only when its part changed).
void CMainRowWindows::UpdateRangeDialogs()
{
    // Runs at each idle event, so the rows are not even read while no range window is open.
    if (CountOpenRangeDialogs() == 0)
        return;
    wxString astrRanges[kPlayerRows];
    m_dlg.GetPlayerRanges(astrRanges, false);
    bool bRowsChanged = false;
    // One flag stands for all rows: a change in any row sends the whole set to each open window.
    for (size_t i = 0; i < kPlayerRows; ++i)
        bRowsChanged = bRowsChanged || astrRanges[i] != m_strRangeDialogRows[i];
    for (int nRow = 0; nRow < kPlayerRows; ++nRow) {
        CHandRangeDialog* pDialog = m_pHandRangeDialog[size_t(nRow)];
        if (!pDialog)
            continue;
        if (bRowsChanged) {
            for (size_t i = 0; i < kPlayerRows; ++i)
                pDialog->m_strOtherRanges[i] = ToUtf8(astrRanges[i]);
            pDialog->OtherRangesChanged();
        }
        // Known cards are handed over on each pass without a comparison here; KnownCardsChanged is
        // left to see whether they differ.
        pDialog->m_strKnownCards = GetKnownCardsText(m_dlg.CollectKnownCards(KNOWN_ALL, nRow));
        pDialog->KnownCardsChanged();
    }
    // The base is renewed only after the loop, so that each open window has received the change.
    if (bRowsChanged)
        for (size_t i = 0; i < kPlayerRows; ++i)
            m_strRangeDialogRows[i] = astrRanges[i];
}

wxWindow* CMainRowWindows::GetHandStrengthDialog(int nRow) const
{
    return nRow >= 0 && nRow < kPlayerRows ? m_pHsDialog[static_cast<size_t>(nRow)].get() : nullptr;
}

// Returns flop, turn, river and used cards in that order, which the constructor and SetCards calls
// rely on. A street that is not in use gives an empty string. For row 0, with dead card 2c and the
// hand AhKd in active row 3, the last entry is 2cAhKd.
std::array<std::string, 4> CMainRowWindows::GetHandStrengthCards(int nRow) const
{
    const MainDialogInput input = m_dlg.ReadInput();
    std::array<std::string, 4> cards;
    cards[0] = input.bFlopUsed ? input.strFlop : std::string();
    cards[1] = input.bTurnUsed ? input.strTurn : std::string();
    cards[2] = input.bRiverUsed ? input.strRiver : std::string();
    // Used cards: the dead cards and the other players' known hands.
    std::string strUsed = input.bDeadUsed ? input.strDead : std::string();
    for (int r = 0; r < kPlayerRows; ++r) {
        const MainDialogRow& row = input.rows[r];
        const std::string strHand = TrimBlanks(row.strText);
        // The asking row is left out because its own hand is the range being examined, not a
        // blocked card. Inactive rows and texts that are no valid hand add nothing.
        if (r != nRow && row.bActive && IsValidHandText(strHand))
            strUsed += strHand;
    }
    cards[3] = strUsed;
    return cards;
}

void CMainRowWindows::OnHandStrengthButton(int nRow)
{
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    const size_t r = static_cast<size_t>(nRow);
    const std::string strRange = m_dlg.ReadInput().rows[nRow].strText;
    // An open window only gets the new range; its cards are kept current by
    // UpdateHandStrengthDialogs.
    if (auto* pOpen = dynamic_cast<CHandstrengthDistributionDialog*>(m_pHsDialog[r].get())) {
        pOpen->Raise();
        pOpen->SetRange(strRange);
        return;
    }
    const std::array<std::string, 4> cards = GetHandStrengthCards(nRow);
    auto* pDialog = new CHandstrengthDistributionDialog(&m_dlg, GetWindowContext(), nRow, strRange, cards[0],
                                                        cards[1], cards[2], cards[3]);
    m_pHsDialog[r] = pDialog;
    // Remembers the cards the window was created with, so the next idle pass does not send the
    // same ones again.
    m_aHsDialogCards[r] = cards;
    pDialog->Show();
}

// Compares each open window's cards with the set last sent to it and passes on only a difference.
// The remembered set stays untouched while the flop is empty, so clearing the flop and entering
// the same cards again sends nothing.
void CMainRowWindows::UpdateHandStrengthDialogs()
{
    for (int nRow = 0; nRow < kPlayerRows; ++nRow) {
        const size_t r = static_cast<size_t>(nRow);
        auto* pDialog = dynamic_cast<CHandstrengthDistributionDialog*>(m_pHsDialog[r].get());
        if (!pDialog)
            continue;
        const std::array<std::string, 4> cards = GetHandStrengthCards(nRow);
        // A window whose flop is gone keeps its last board.
        if (cards == m_aHsDialogCards[r] || cards[0].empty())
            continue;
        m_aHsDialogCards[r] = cards;
        pDialog->SetCards(cards[0], cards[1], cards[2], cards[3]);
    }
}

void CMainRowWindows::OnHsDialogClosed(CMessageEvent& event)
{
    const int nRow = static_cast<int>(event.m_wParam);
    // The row comes from the message and is checked before it is used as an index.
    if (nRow >= 0 && nRow < kPlayerRows)
        m_pHsDialog[static_cast<size_t>(nRow)] = nullptr;
}

void CMainRowWindows::OnEquityGraphRow(int nRow)
{
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    const EquityGraphOpening opening = MakeEquityGraphOpening(m_dlg.ReadInput(), nRow);
    // The graph window is modal and its result is not used, so no row changes.
    CEquityGraphDialog dialog(&m_dlg, opening.ranges, opening.strBoard, opening.strDead, opening.nPlayerSlot);
    dialog.DoModal();
}

void CMainRowWindows::OnHeatmapRow(int nRow)
{
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    const MainDialogInput input = m_dlg.ReadInput();
    const EquityGraphOpening opening = MakeEquityGraphOpening(input, nRow);
    CHeatmapDialog dialog(&m_dlg, GetWindowContext());
    dialog.m_astrRanges = opening.ranges;
    dialog.m_strBoard = opening.strBoard;
    dialog.m_strDead = opening.strDead;
    dialog.m_nPosition = nRow;
    // All rows go in here, the own one included, unlike in the range calculator below.
    for (int r = 0; r < kPlayerRows; ++r)
        dialog.m_astrRowRanges[size_t(r)] = ::GetRowRangeText(input, r, false);
    // Any end other than OK leaves the rows as they were.
    if (dialog.DoModal() != IDOK)
        return;
    TakeResult(dialog.m_nTakeRow, nRow, dialog.m_strResult);
}

void CMainRowWindows::OnRangeCalculatorRow(int nRow)
{
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    const MainDialogInput input = m_dlg.ReadInput();
    const EquityGraphOpening opening = MakeEquityGraphOpening(input, nRow);
    CHandrangeCalculatorDialog dialog(&m_dlg, GetWindowContext());
    // Every row's text while its active box is ticked; the own row's goes in as the from-range.
    for (int r = 0; r < kPlayerRows; ++r)
        if (r != nRow)
            dialog.m_astrPositionRanges[size_t(r)] = ::GetRowRangeText(input, r, false);
    dialog.m_strFromRange = ::GetRowRangeText(input, nRow, true);
    dialog.m_nOwnPosition = nRow;
    dialog.m_strBoard = opening.strBoard;
    dialog.m_strDeadCards = opening.strDead;
    if (dialog.DoModal() != IDOK)
        return;
    TakeResult(dialog.m_nPosition, nRow, dialog.m_strResult);
}

void CMainRowWindows::TakeResult(int nTarget, int nRow, const std::string& strRange)
{
    // A target outside the rows means the row the window was opened from: with nRow 3, target -1
    // writes to row 3 and target 5 to row 5.
    const int nInto = nTarget >= 0 && nTarget < kPlayerRows ? nTarget : nRow;
    // The old grouped range is dropped before the new text goes in, the same order as for a
    // preflop shortcut.
    m_dlg.ResetGroupedRange(nInto);
    m_dlg.SetRowRangeText(nInto, ToWx(strRange), true);
}

void CMainRowWindows::OnScenarioAnalyserRow(int nRow)
{
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    const MainDialogInput input = m_dlg.ReadInput();
    CScenarioAnalyser dialog(&m_dlg, GetWindowContext());
    // The row's range first, also when empty, then every other active row with a range, in row order.
    size_t nRange = 0;
    dialog.m_strRanges[nRange++] = ::GetRowRangeText(input, nRow, true);
    for (int nOther = 0; nOther < kPlayerRows; ++nOther)
        if (nOther != nRow)
            if (std::string strRange = ::GetRowRangeText(input, nOther, false); !strRange.empty())
                dialog.m_strRanges[nRange++] = strRange;
    // Blanks typed between the cards are taken out, and a street or dead-card field not in use is
    // passed as empty even if it still holds text.
    dialog.m_strFlop = input.bFlopUsed ? WithoutBlanks(input.strFlop) : std::string();
    dialog.m_strTurn = input.bTurnUsed ? WithoutBlanks(input.strTurn) : std::string();
    dialog.m_strDead = input.bDeadUsed ? WithoutBlanks(input.strDead) : std::string();
    dialog.m_nHeroSlot = nRow;
    dialog.DoModal();
}
