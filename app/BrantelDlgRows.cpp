// The main dialog's player-row actions: the row buttons "Random", "Clear" and "Card selection", the random
// range and random hand, items taken from the rows' lists with Ctrl and Ctrl+Shift, and ranges sent back by
// the range windows.
#include "app/BrantelDlg.h"

#include "app/BrantelApp.h"
#include "app/MainDialogControls.h"
#include "app/MainPlayerRows.h"
#include "app/MainPreflopMenu.h"
#include "app/MainRowWindows.h"
#include "controls/CommandIds.h"
#include "app/model/RowEntryRules.h"
#include "common/Clipboard.h"
#include "common/ui/MessageBox.h"
#include "controls/CardSelectDialog.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/SpezialComboBox.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WxText.h"
#include "rangetools/model/PastedRangeFormats.h"
#include "rangetools/model/RangePartList.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>

namespace {

// Gives the row of a button within one block of consecutive ids, or -1 for an id outside it:
// nFirstId + 2 is row 2, nFirstId + kPlayerRows is already -1.
int RowOf(int nId, int nFirstId)
{
    return nId >= nFirstId && nId < nFirstId + kPlayerRows ? nId - nFirstId : -1;
}

} // namespace

void CBrantelDlg::BindRowEntryHandlers()
{
    // A key test that was set earlier is kept; only without one is the real keyboard asked.
    if (!m_isKeyDown)
        m_isKeyDown = [](int nKeyCode) { return wxGetKeyState(static_cast<wxKeyCode>(nKeyCode)); };
    m_pRows->BindHandlers();
    // One binding spans the ids from the first "Random" button to the last "Card selection"
    // button. Ids in between that belong to none of the handled blocks reach the handler too,
    // which skips them.
    Bind(wxEVT_BUTTON, &CBrantelDlg::OnRowEntryButton, this, IDC_RANDOM, IDC_CARD_SELECT + kPlayerRows - 1);
    Bind(wxEVT_BUTTON, &CBrantelDlg::OnRowEntryButton, this, IDC_PREFLOP_ACTION,
         IDC_PREFLOP_ACTION + kPlayerRows - 1);
    m_pPreflopMenu->BindHandlers();
    Bind(WM_SET_RANGE_TEXT, &CBrantelDlg::OnSetRangeText, this);
    Bind(WM_HS_SET_RANGE_TEXT, &CBrantelDlg::OnHsSetRangeText, this);
    m_pRowWindows->BindHandlers();
    BindEVWindowHandlers();
}

// Tries the id blocks one after another. An id that fits none is skipped, so that other handlers
// still get the event.
void CBrantelDlg::OnRowEntryButton(wxCommandEvent& event)
{
    const int nId = event.GetId();
    if (const int nRow = RowOf(nId, IDC_RANDOM); nRow >= 0)
        OnRandomRow(nRow);
    else if (const int nRow = RowOf(nId, IDC_CLEAR); nRow >= 0)
        OnClearRow(nRow);
    else if (const int nRow = RowOf(nId, IDC_CARD_SELECT); nRow >= 0)
        OnSelectHoleCards(nRow);
    else if (const int nRow = RowOf(nId, IDC_PREFLOP_ACTION); nRow >= 0)
        m_pPreflopMenu->OpenPreflopMenu(nRow);
    else
        event.Skip();
}

// A stored item is first turned into its range text and leaves the row's grouped range alone; a
// plain item drops it. Without Ctrl the text replaces the field, and Shift then has no effect.
void CBrantelDlg::TakeRowListText(int nRow, const wxString& strItem, bool bStored, bool bCtrl, bool bShift)
{
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    const wxString strText = bStored ? ToWx(GetStoredRangeItemText(ToUtf8(strItem))) : strItem;
    if (!bStored)
        ResetGroupedRange(nRow);
    if (!bCtrl) {
        SetRowRangeText(nRow, strText, true);
        return;
    }
    // With Ctrl the item is combined with the text now in the field, and Shift selects the other
    // way of combining.
    const wxString strCurrent = m_pRows->GetText(nRow);
    SetRowRangeText(
        nRow,
        ToWx(CombineRangeTexts(ToUtf8(strCurrent), ToUtf8(strText), bShift, MainDialogRandomKeyword(),
                               GetWindowContext().Settings().m_nDecimals,
                               GetWindowContext().Shared().GetRankingChoice())),
        true);
}

void CBrantelDlg::OnRandomRow(int nRow)
{
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    ResetGroupedRange(nRow);
    SetRowRangeText(nRow, ToWx(MainDialogRandomKeyword()), true);
    // -1 means that no row holds the role yet. The first row filled this way becomes the limper,
    // and later ones do not take the role from it.
    if (m_pPreflopMenu->Roles().m_nLimperRow == -1)
        m_pPreflopMenu->Roles().m_nLimperRow = nRow;
}

// Without the application object or its predefined ranges the row stays as it was, for the checks
// come before the first change.
void CBrantelDlg::OnRandomRange(int nRow)
{
    CBrantelApp* pApp = GetBrantelApp();
    if (nRow < 0 || nRow >= kPlayerRows || !pApp || !pApp->m_pPredefinedHandRanges)
        return;
    const std::string strText = BuildRandomRangeText(*pApp->m_pPredefinedHandRanges, m_random);
    ResetGroupedRange(nRow);
    SetRowRangeText(nRow, ToWx(strText), true);
    if (m_pPreflopMenu->Roles().m_nLimperRow == -1)
        m_pPreflopMenu->Roles().m_nLimperRow = nRow;
}

void CBrantelDlg::OnRandomHand(int nRow)
{
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    RangeCard aCards[2];
    // The hand is drawn before anything is reset, so when no hand can be drawn the user gets a
    // message and the row keeps its range.
    if (DrawRandomHand(CollectKnownCards(KNOWN_ALL, -1), m_random, aCards[0], aCards[1]) != RANDOM_CARDS_OK) {
        ShowMessageBoxText(this, kNoRandomHandText, MB_OK);
        return;
    }
    ResetGroupedRange(nRow);
    SetRowRangeText(nRow, ToWx(GetCardsText(aCards, 2)), true);
    if (m_pPreflopMenu->Roles().m_nLimperRow == -1)
        m_pPreflopMenu->Roles().m_nLimperRow = nRow;
}

// Goes further than emptying the field: the stored range goes as well, and the row gives up its
// preflop roles, so they can pass to another row.
void CBrantelDlg::OnClearRow(int nRow)
{
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    ResetGroupedRange(nRow);
    SetRowRangeText(nRow, wxString(), true);
    m_pRows->ClearStoredRange(nRow);
    m_pPreflopMenu->Roles().GiveUp(nRow);
}

void CBrantelDlg::OnSelectHoleCards(int nRow)
{
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    CCardSelectDialog dialog(this, GetWindowContext().Drawing());
    dialog.m_nCardsToSelect = 2;
    dialog.m_nTarget = nRow;
    // The dialog opens directly to the right of the button, one pixel past its edge and level with
    // its top.
    const wxRect rcButton = m_pRows->GetCardSelectScreenRect(nRow);
    dialog.m_nPlaceX = rcButton.GetRight() + 1;
    dialog.m_nPlaceY = rcButton.y;
    dialog.m_bPlaceAbove = false;
    const std::vector<RangeCard> aKnown = CollectKnownCards(KNOWN_ALL, nRow);
    // Known cards are handed over as disabled, with rank and suit at the same index of two
    // parallel arrays. The second condition bounds that index.
    for (size_t i = 0; i < aKnown.size() && i < 1326; ++i) {
        dialog.m_nDisabledRanks[i] = aKnown[i].m_nRank;
        dialog.m_nDisabledSuits[i] = aKnown[i].m_nSuit;
    }
    const std::string strText = ToUtf8(m_pRows->GetText(nRow));
    // Only a text of at least four characters can hold two cards. "AhKd" is split into "Ah" and
    // "Kd" and preselected, while "AKs" is too short and preselects nothing.
    if (strText.size() > 3) {
        for (int i = 0; i < 2; ++i)
            ParseCardText(std::string_view(strText).substr(2 * static_cast<size_t>(i), 2),
                          dialog.m_nSelRanks[i], dialog.m_nSelSuits[i]);
    }
    if (dialog.DoModal() != IDOK)
        return;
    wxString strCards = dialog.GetSelectedCardsText();
    // The field takes the cards without blanks, so "Ah Kd" becomes "AhKd".
    strCards.Replace(" ", "");
    ResetGroupedRange(nRow);
    SetRowRangeText(nRow, strCards, true);
    // The first row given cards becomes the raiser and the next the three-bettor. Once both roles
    // are taken, a further row gets none.
    if (m_pPreflopMenu->Roles().m_nRaiserRow == -1)
        m_pPreflopMenu->Roles().m_nRaiserRow = nRow;
    else if (m_pPreflopMenu->Roles().m_nThreeBettorRow == -1)
        m_pPreflopMenu->Roles().m_nThreeBettorRow = nRow;
}

void CBrantelDlg::OnSetRangeText(CMessageEvent& event)
{
    const int nRow = static_cast<int>(event.m_wParam);
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    // The text is copied into the lambda, so the change does not depend on the event object.
    ChangeInput([this, nRow, strText = event.m_strText] { SetReceivedRangeText(nRow, strText); });
}

// The order matters: the old grouped range is dropped first, then the received one is set and the
// text written. Resetting later would lose the group that just arrived.
void CBrantelDlg::SetReceivedRangeText(int nRow, const wxString& strText)
{
    ResetGroupedRange(nRow);
    const ReceivedRangeText received = ParseReceivedRangeText(ToUtf8(strText));
    if (!received.m_strGrouped.empty())
        m_pRows->SetGroupedRange(nRow, ToWx(received.m_strGrouped));
    SetRowRangeText(nRow, ToWx(received.m_strText), true);
    // A negative index means that no stored item was sent. Otherwise the item found in the row's
    // list replaces the text set above, and because it is passed as stored, the grouped range
    // survives.
    if (received.m_nStoredIndex >= 0) {
        if (const wxString strItem = m_pRows->ChooseStoredItem(nRow, received.m_nStoredIndex);
            !strItem.empty())
            TakeRowListText(nRow, strItem, true, false, false);
    }
    if (m_pPreflopMenu->Roles().m_nRaiserRow == -1)
        m_pPreflopMenu->Roles().m_nRaiserRow = nRow;
}

// Unlike OnSetRangeText this takes the text as it comes: it is not parsed for groups or stored
// items, and no preflop role is assigned.
void CBrantelDlg::OnHsSetRangeText(CMessageEvent& event)
{
    const int nRow = static_cast<int>(event.m_wParam);
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    ChangeInput([this, nRow, strText = event.m_strText] {
        ResetGroupedRange(nRow);
        SetRowRangeText(nRow, strText, true);
    });
}
