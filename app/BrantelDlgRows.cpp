// The main dialog's player-row entry: typing into a range field (shortcut keys, pasted notations, cards
// already used elsewhere), leaving it, the recent-input and stored-range lists with Ctrl and Ctrl+Shift,
// the row buttons "Random", "Clear" and "Card selection", the random range and random hand, and ranges
// sent back by the range windows.
#include "app/BrantelDlg.h"

#include "app/BrantelApp.h"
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

std::string GetKeyword()
{
    const CBrantelApp* pApp = GetBrantelApp();
    return pApp ? pApp->m_strRandom : std::string("random");
}

int RowOf(int nId, int nFirstId)
{
    return nId >= nFirstId && nId < nFirstId + kPlayerRows ? nId - nFirstId : -1;
}

} // namespace

void CBrantelDlg::BindRowEntryHandlers()
{
    if (!m_isKeyDown)
        m_isKeyDown = [](int nKeyCode) { return wxGetKeyState(static_cast<wxKeyCode>(nKeyCode)); };
    for (CInputWithBackground* pField : m_editRange) {
        pField->Bind(wxEVT_TEXT, &CBrantelDlg::OnRangeText, this);
        pField->Bind(wxEVT_KILL_FOCUS, &CBrantelDlg::OnRangeKillFocus, this);
    }
    for (int nRow = 0; nRow < kPlayerRows; ++nRow) {
        const size_t r = static_cast<size_t>(nRow);
        m_comboRecentInput[r]->Bind(wxEVT_COMBOBOX, &CBrantelDlg::OnRowListSelect, this);
        m_comboStoredRanges[r]->Bind(wxEVT_COMBOBOX, &CBrantelDlg::OnRowListSelect, this);
    }
    Bind(wxEVT_BUTTON, &CBrantelDlg::OnRowEntryButton, this, IDC_RANDOM, IDC_CARD_SELECT + kPlayerRows - 1);
    Bind(wxEVT_BUTTON, &CBrantelDlg::OnRowEntryButton, this, IDC_PREFLOP_ACTION,
         IDC_PREFLOP_ACTION + kPlayerRows - 1);
    Bind(wxEVT_MENU, &CBrantelDlg::OnPreflopCommand, this);
    Bind(WM_SET_RANGE_TEXT, &CBrantelDlg::OnSetRangeText, this);
    Bind(WM_HS_SET_RANGE_TEXT, &CBrantelDlg::OnHsSetRangeText, this);
    BindHandStrengthHandlers();
    BindRangeDialogHandlers();
    BindEVWindowHandlers();
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent& event) { OnEquityGraphRow(event.GetId() - IDC_EQUITY_GRAPH); },
        IDC_EQUITY_GRAPH, IDC_EQUITY_GRAPH + kPlayerRows - 1);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent& event) { OnHeatmapRow(event.GetId() - IDC_HEATMAP); }, IDC_HEATMAP,
        IDC_HEATMAP + kPlayerRows - 1);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent& event) { OnRangeCalculatorRow(event.GetId() - IDC_RANGE_CALCULATOR); },
        IDC_RANGE_CALCULATOR, IDC_RANGE_CALCULATOR + kPlayerRows - 1);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent& event) { OnScenarioAnalyserRow(event.GetId() - IDC_SCENARIO_ANALYSER); },
        IDC_SCENARIO_ANALYSER, IDC_SCENARIO_ANALYSER + kPlayerRows - 1);
}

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
        OpenPreflopMenu(nRow);
    else
        event.Skip();
}

// Rewrites the text being typed (no change notification), caret at the end.
void CBrantelDlg::WriteRangeField(int nRow, const wxString& strText)
{
    CInputWithBackground* pField = m_editRange[static_cast<size_t>(nRow)];
    m_bRowEditGuard = true;
    pField->ChangeValue(strText);
    m_bRowEditGuard = false;
    pField->SetInsertionPointEnd();
    pField->ShowPosition(pField->GetLastPosition());
}

void CBrantelDlg::OnRangeText(wxCommandEvent& event)
{
    event.Skip();
    auto* pField = dynamic_cast<CInputWithBackground*>(event.GetEventObject());
    const int nRow = pField ? RowOf(pField->GetId(), IDC_RANGE) : -1;
    if (nRow < 0)
        return;
    const size_t r = static_cast<size_t>(nRow);
    const bool bUserEdit = !m_bRowEditGuard;
    if (bUserEdit)
        CheckRangeField(nRow);
    // The change itself.
    const wxString strText = m_editRange[r]->GetValue();
    m_strLastRowText[r] = strText;
    if (IsSnakeWord(nRow, ToUtf8(strText))) {
        if (wxWindow* pMain = GetMainWindow()) {
            wxCommandEvent command(wxEVT_MENU, ID_SNAKE);
            wxPostEvent(pMain, command);
        }
    }
    // The active box follows the text, and its handlers run as after a click.
    if (m_checkActive[r]->GetValue() != !strText.empty()) {
        m_checkActive[r]->SetValue(!strText.empty());
        wxCommandEvent click(wxEVT_CHECKBOX, m_checkActive[r]->GetId());
        click.SetInt(strText.empty() ? 0 : 1);
        click.SetEventObject(m_checkActive[r]);
        m_checkActive[r]->ProcessWindowEvent(click);
    }
    m_editRange[r]->UpdateColors();
    if (!m_bRowEditGuard && !strText.empty() && m_roles.m_nRaiserRow == -1)
        m_roles.m_nRaiserRow = nRow;
    OnRangeFieldChanged(nRow, bUserEdit);
}

// Typing help of a range field, before the change is taken: the shortcut keys, pasted notations, cards
// used elsewhere and the roles of an emptied row.
void CBrantelDlg::CheckRangeField(int nRow)
{
    const size_t r = static_cast<size_t>(nRow);
    CInputWithBackground* pField = m_editRange[r];
    const std::string strShortcut = GetTypedShortcut(ToUtf8(pField->GetValue()));
    if (!strShortcut.empty()) {
        ResetGroupedRange(nRow);
        WriteRangeField(nRow, ToWx(strShortcut));
        return;
    }
    wxString strText = pField->GetValue();
    if (LooksPasted(ToUtf8(strText), ToUtf8(m_strLastRowText[r]))) {
        const std::string strSource = ChoosePastedText(ToUtf8(strText), GetClipboardText());
        if (!strSource.empty()) {
            const PastedRangeText pasted = ConvertPastedRangeText(strSource, false, GetKeyword());
            if (pasted.strText != strSource) {
                if (!pasted.strStoredRange.empty())
                    m_strStoredRange[r] = ToWx(pasted.strStoredRange);
                WriteRangeField(nRow, ToWx(pasted.strText));
                return;
            }
        }
    }
    if (strText.empty()) {
        m_roles.GiveUp(nRow);
        return;
    }
    std::string strGuarded;
    const std::string strKnown = GetKnownCardsText(CollectKnownCards(KNOWN_ALL, nRow));
    if (GuardRowHandText(ToUtf8(strText), strKnown, strGuarded))
        WriteRangeField(nRow, ToWx(strGuarded));
}

void CBrantelDlg::OnRangeKillFocus(wxFocusEvent& event)
{
    event.Skip();
    auto* pField = dynamic_cast<CInputWithBackground*>(event.GetEventObject());
    const int nRow = pField ? RowOf(pField->GetId(), IDC_RANGE) : -1;
    // A field losing the focus because the window goes away keeps its text.
    if (nRow < 0 || IsBeingDeleted() || pField->IsBeingDeleted())
        return;
    const wxString strText = pField->GetValue();
    wxString strResult = strText;
    if (strText == "OR") {
        strResult = ToWx(ReadPreflopShortcut(GetOpenRaiseKey(nRow)));
    } else if (strText != "O") {
        // A text that does not read stays as typed (the field shows it in red) rather than losing the
        // tokens the range model would skip.
        CBrantelApp* pApp = GetBrantelApp();
        CHandRangeBase fallback(GetKeyword());
        CHandRangeBase& range = pApp && pApp->m_pHandRange ? *pApp->m_pHandRange : fallback;
        if (range.IsValidText(ToUtf8(strText)))
            strResult = ToWx(NormalizeRangeText(ToUtf8(strText), range));
    }
    if (strResult != strText)
        SetRowRangeText(nRow, strResult, false);
    m_roles.m_nActionRow = nRow;
}

void CBrantelDlg::OnRowListSelect(wxCommandEvent& event)
{
    auto* pWindow = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!pWindow)
        return;
    const int nRecentRow = RowOf(pWindow->GetId(), IDC_RECENT_INPUT);
    const int nStoredRow = RowOf(pWindow->GetId(), IDC_STORED_RANGES);
    const bool bCtrl = m_isKeyDown(WXK_CONTROL);
    const bool bShift = m_isKeyDown(WXK_SHIFT);
    if (nRecentRow >= 0) {
        const int nItem = m_comboRecentInput[static_cast<size_t>(nRecentRow)]->GetSelection();
        if (nItem != wxNOT_FOUND)
            TakeRowListText(nRecentRow, m_comboRecentInput[static_cast<size_t>(nRecentRow)]->GetString(nItem),
                            false, bCtrl, bShift);
    } else if (nStoredRow >= 0) {
        COwnerdrawedCombobox* pList = m_comboStoredRanges[static_cast<size_t>(nStoredRow)];
        const int nItem = pList->GetSelection();
        if (nItem != wxNOT_FOUND)
            TakeRowListText(nStoredRow, pList->GetString(nItem), true, bCtrl, bShift);
    }
}

void CBrantelDlg::FillStoredRangeLists()
{
    for (int nRow = 0; nRow < kPlayerRows; ++nRow) {
        const size_t r = static_cast<size_t>(nRow);
        if (m_strGroupedRange[r].empty()) {
            ResetGroupedRange(nRow);
            continue;
        }
        COwnerdrawedCombobox* pList = m_comboStoredRanges[r];
        const RangePartList parts =
            BuildRangePartList(ToUtf8(m_strGroupedRange[r]), GetSharedRangeTreeItems());
        // A list that already shows these parts keeps its choice.
        bool bSame = pList->GetCount() == parts.entries.size();
        for (unsigned nItem = 0; bSame && nItem < pList->GetCount(); ++nItem)
            bSame = ToUtf8(pList->GetString(nItem)) == parts.entries[nItem].strText &&
                    pList->GetItemData(static_cast<int>(nItem)) == parts.entries[nItem].nData;
        if (!bSame) {
            pList->Clear();
            for (const RangePartEntry& entry : parts.entries)
                pList->SetItemData(static_cast<int>(pList->Append(ToWx(entry.strText))), entry.nData);
        }
        pList->Enable(pList->GetCount() > 0);
    }
}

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
    const wxString strCurrent = m_editRange[static_cast<size_t>(nRow)]->GetValue();
    SetRowRangeText(nRow, ToWx(CombineRangeTexts(ToUtf8(strCurrent), ToUtf8(strText), bShift, GetKeyword())),
                    true);
}

void CBrantelDlg::OnRandomRow(int nRow)
{
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    ResetGroupedRange(nRow);
    SetRowRangeText(nRow, ToWx(GetKeyword()), true);
    if (m_roles.m_nLimperRow == -1)
        m_roles.m_nLimperRow = nRow;
}

void CBrantelDlg::OnRandomRange(int nRow)
{
    CBrantelApp* pApp = GetBrantelApp();
    if (nRow < 0 || nRow >= kPlayerRows || !pApp || !pApp->m_pPredefinedHandRanges)
        return;
    const std::string strText = BuildRandomRangeText(*pApp->m_pPredefinedHandRanges, m_random);
    ResetGroupedRange(nRow);
    SetRowRangeText(nRow, ToWx(strText), true);
    if (m_roles.m_nLimperRow == -1)
        m_roles.m_nLimperRow = nRow;
}

void CBrantelDlg::OnRandomHand(int nRow)
{
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    RangeCard aCards[2];
    if (DrawRandomHand(CollectKnownCards(KNOWN_ALL, -1), m_random, aCards[0], aCards[1]) != RANDOM_CARDS_OK) {
        ShowMessageBoxText(this, kNoRandomHandText, MB_OK);
        return;
    }
    ResetGroupedRange(nRow);
    SetRowRangeText(nRow, ToWx(GetCardsText(aCards, 2)), true);
    if (m_roles.m_nLimperRow == -1)
        m_roles.m_nLimperRow = nRow;
}

void CBrantelDlg::OnClearRow(int nRow)
{
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    ResetGroupedRange(nRow);
    SetRowRangeText(nRow, wxString(), true);
    m_strStoredRange[static_cast<size_t>(nRow)].clear();
    m_roles.GiveUp(nRow);
}

void CBrantelDlg::OnSelectHoleCards(int nRow)
{
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    const size_t r = static_cast<size_t>(nRow);
    CCardSelectDialog dialog(this);
    dialog.m_nCardsToSelect = 2;
    dialog.m_nTarget = nRow;
    const wxRect rcButton = m_btnCardSelect[r]->GetScreenRect();
    dialog.m_nPlaceX = rcButton.GetRight() + 1;
    dialog.m_nPlaceY = rcButton.y;
    dialog.m_bPlaceAbove = false;
    const std::vector<RangeCard> aKnown = CollectKnownCards(KNOWN_ALL, nRow);
    for (size_t i = 0; i < aKnown.size() && i < 1326; ++i) {
        dialog.m_nDisabledRanks[i] = aKnown[i].m_nRank;
        dialog.m_nDisabledSuits[i] = aKnown[i].m_nSuit;
    }
    const std::string strText = ToUtf8(m_editRange[r]->GetValue());
    if (strText.size() > 3) {
        for (int i = 0; i < 2; ++i)
            ParseCardText(std::string_view(strText).substr(2 * static_cast<size_t>(i), 2),
                          dialog.m_nSelRanks[i], dialog.m_nSelSuits[i]);
    }
    if (dialog.DoModal() != IDOK)
        return;
    wxString strCards = dialog.GetSelectedCardsText();
    strCards.Replace(" ", "");
    ResetGroupedRange(nRow);
    SetRowRangeText(nRow, strCards, true);
    if (m_roles.m_nRaiserRow == -1)
        m_roles.m_nRaiserRow = nRow;
    else if (m_roles.m_nThreeBettorRow == -1)
        m_roles.m_nThreeBettorRow = nRow;
}

void CBrantelDlg::OnSetRangeText(CMessageEvent& event)
{
    const int nRow = static_cast<int>(event.m_wParam);
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    const size_t r = static_cast<size_t>(nRow);
    ResetGroupedRange(nRow);
    const ReceivedRangeText received = ParseReceivedRangeText(ToUtf8(event.m_strText));
    if (!received.m_strGrouped.empty())
        m_strGroupedRange[r] = ToWx(received.m_strGrouped);
    SetRowRangeText(nRow, ToWx(received.m_strText), true);
    if (received.m_nStoredIndex >= 0) {
        COwnerdrawedCombobox* pList = m_comboStoredRanges[r];
        for (unsigned nItem = 0; nItem < pList->GetCount(); ++nItem)
            if (pList->GetItemData(static_cast<int>(nItem)) == received.m_nStoredIndex) {
                pList->SetSelection(static_cast<int>(nItem));
                TakeRowListText(nRow, pList->GetString(nItem), true, false, false);
                break;
            }
    }
    if (m_roles.m_nRaiserRow == -1)
        m_roles.m_nRaiserRow = nRow;
}

void CBrantelDlg::OnHsSetRangeText(CMessageEvent& event)
{
    const int nRow = static_cast<int>(event.m_wParam);
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    ResetGroupedRange(nRow);
    SetRowRangeText(nRow, event.m_strText, true);
}
