// The main dialog's side of the hand-range windows: the rows' "Hand range selection" buttons open one
// window per row (or reload the open one), and the open windows follow the rows and the known cards.
#include "app/BrantelDlg.h"
#include "app/MainPlayerRows.h"
#include "app/model/BoardEntryRules.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerdrawedCombobox.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandRangeDialog.h"
#include "sharedobjects/WindowContext.h"

// Wires the range windows' messages to this dialog. The idle handler is bound here once and stays
// bound, so it has to cope with no window being open.
void CBrantelDlg::BindRangeDialogHandlers()
{
    // The button ids run without gaps from IDC_RANGE_SELECT, so the id minus the first one is the
    // row: IDC_RANGE_SELECT + 3 opens the window of row 3.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent& event) { OnHandRangeRow(event.GetId() - IDC_RANGE_SELECT); },
        IDC_RANGE_SELECT, IDC_RANGE_SELECT + kPlayerRows - 1);
    Bind(WM_RANGE_DIALOG_CLOSED, &CBrantelDlg::OnRangeDialogClosed, this);
    // Group colours and names chosen in one range window reach every open one.
    Bind(WM_GROUP_COLORS_CHANGED, [this](CMessageEvent& event) { SendToRangeDialogs(event); });
    Bind(wxEVT_IDLE, &CBrantelDlg::OnRangeDialogsIdle, this);
}

// Returns null both for a row outside the table and for a row whose window is not open.
CHandRangeDialog* CBrantelDlg::GetHandRangeDialog(int nRow) const
{
    return nRow >= 0 && nRow < kPlayerRows ? m_pHandRangeDialog[size_t(nRow)] : nullptr;
}

int CBrantelDlg::CountOpenRangeDialogs() const
{
    int nCount = 0;
    for (const CHandRangeDialog* pDialog : m_pHandRangeDialog)
        nCount += pDialog ? 1 : 0;
    return nCount;
}

void CBrantelDlg::SendToRangeDialogs(const CMessageEvent& event)
{
    for (CHandRangeDialog* pDialog : m_pHandRangeDialog)
        if (pDialog) {
            // The event comes in as const, and each window gets its own copy, so what one handler
            // changes in it does not reach the next window.
            CMessageEvent copy(event);
            SendPrivateMessage(pDialog, copy);
        }
}

void CBrantelDlg::RefreshRangeDialogs()
{
    for (CHandRangeDialog* pDialog : m_pHandRangeDialog)
        if (pDialog)
            pDialog->Refresh();
}

// Fills the window's fields first and only then creates or reloads it. An open window is reused,
// so a row has at most one entry in m_pHandRangeDialog.
void CBrantelDlg::OnHandRangeRow(int nRow)
{
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    const size_t r = size_t(nRow);
    const std::string strKnown = GetKnownCardsText(CollectKnownCards(KNOWN_ALL, nRow));
    // The row's stored part, when the field shows one of the stored list's items.
    const wxString strGroup = m_pRows->FindStoredGroupOfText(nRow);
    // A stored range of the row wins over both texts chosen here. The stored group, empty when
    // there is none, is appended last in either case.
    wxString strText = strGroup.empty() ? m_pRows->GetText(nRow) : GetRangeText(nRow);
    if (!m_pRows->GetStoredRange(nRow).empty())
        strText = m_pRows->GetStoredRange(nRow);
    strText += strGroup;

    wxString astrRanges[kPlayerRows];
    GetPlayerRanges(astrRanges, false);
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
        // When creation fails the window is deleted and the slot stays null, so the next click
        // starts again with a new one.
        if (!pDialog->CreateModeless(this, this)) {
            delete pDialog;
            return;
        }
        m_pHandRangeDialog[r] = pDialog;
        pDialog->Show();
    } else {
        pDialog->Reload(this, this);
        pDialog->Raise();
    }
    // Keeps the row texts just handed over, as the idle handler compares against them to find a
    // change.
    for (size_t i = 0; i < kPlayerRows; ++i)
        m_strRangeDialogRows[i] = astrRanges[i];
}

// Empties the slot, after which a click on the row's button creates a new window. Nothing is
// deleted here.
void CBrantelDlg::OnRangeDialogClosed(CMessageEvent& event)
{
    const size_t r = size_t(event.m_wParam);
    // A negative row would turn into a huge size_t, so this one comparison rejects both ends.
    if (r < size_t(kPlayerRows))
        m_pHandRangeDialog[r] = nullptr;
    Raise();
}

// The open windows follow the rows and the known cards (each does work only when its part changed).
void CBrantelDlg::OnRangeDialogsIdle(wxIdleEvent& event)
{
    event.Skip();
    // Idle events come often, so the rows are not read at all while no window is open.
    if (CountOpenRangeDialogs() == 0)
        return;
    wxString astrRanges[kPlayerRows];
    GetPlayerRanges(astrRanges, false);
    bool bRowsChanged = false;
    for (size_t i = 0; i < kPlayerRows; ++i)
        bRowsChanged = bRowsChanged || astrRanges[i] != m_strRangeDialogRows[i];
    for (int nRow = 0; nRow < kPlayerRows; ++nRow) {
        CHandRangeDialog* pDialog = m_pHandRangeDialog[size_t(nRow)];
        if (!pDialog)
            continue;
        // The rows are compared once for all windows, and each open window then gets the full set,
        // its own row's text included.
        if (bRowsChanged) {
            for (size_t i = 0; i < kPlayerRows; ++i)
                pDialog->m_strOtherRanges[i] = ToUtf8(astrRanges[i]);
            pDialog->OtherRangesChanged();
        }
        pDialog->m_strKnownCards = GetKnownCardsText(CollectKnownCards(KNOWN_ALL, nRow));
        pDialog->KnownCardsChanged();
    }
    // Updated only while a window is open. The copy may be out of date after that, until
    // OnHandRangeRow fills it again.
    if (bRowsChanged)
        for (size_t i = 0; i < kPlayerRows; ++i)
            m_strRangeDialogRows[i] = astrRanges[i];
}
