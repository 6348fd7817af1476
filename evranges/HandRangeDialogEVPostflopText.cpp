// The postflop condition dialog: the "Text/Range input" tab (typed and pasted ranges, the range and card
// pickers, the all-hands keyword, clearing) and the hints of the lists.
#include "common/AppSettings.h"
#include "common/CardText.h"
#include "common/Clipboard.h"
#include "controls/CardSelectDialog.h"
#include "controls/OwnerdrawedListBox.h"
#include "controls/PPToolTip.h"
#include "controls/TreeCtrlExEV.h"
#include "evranges/EVRangeDialogIds.h"
#include "evranges/HandRangeDialogEVPostflop.h"
#include "evranges/HandRangeDialogEVPreflop.h"
#include "evranges/model/ConditionHints.h"
#include "evranges/model/RangeTextInput.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/textctrl.h>

#include <algorithm>

namespace {

std::string Keyword(CWindowContext& context)
{
    return context.Shared().m_strRandom;
}

} // namespace

void CHandRangeDialogEVPostflop::OnChangeText(wxCommandEvent&)
{
    const std::string strNow = ToUtf8(m_pText->GetValue());
    // Writes of this handler go through ChangeValue, which raises no change of their own.
    if (const auto rewritten = RewriteChangedRangeText(strNow, m_strPreviousText, GetClipboardText(), false,
                                                       FormatOptionsOf(m_context.Settings()),
                                                       m_context.Shared().GetRankingChoice())) {
        m_pText->ChangeValue(ToWx(*rewritten));
        m_pText->SetInsertionPointEnd();
    }
    m_strPreviousText = strNow;
    UpdateControls();
}

void CHandRangeDialogEVPostflop::OnRangeSelection(wxCommandEvent&)
{
    CHandRangeDialogEVPreflop picker(this, m_context);
    picker.m_strRange = ToUtf8(m_pText->GetValue());
    picker.m_strParentRange = Keyword(m_context);
    picker.m_nPlayer = m_nPlayer;
    if (picker.DoModal() == IDOK)
        m_pText->SetValue(ToWx(picker.m_strRange));
}

void CHandRangeDialogEVPostflop::OnCardSelection(wxCommandEvent&)
{
    CCardSelectDialog dialog(this, m_context.Drawing());
    dialog.m_nCardsToSelect = 2;
    const wxRect button = FindWindow(IDC_EVR_CARD_SELECTION)->GetScreenRect();
    dialog.m_nPlaceX = button.GetLeft();
    dialog.m_nPlaceY = button.GetBottom() + 1;
    dialog.m_nTarget = m_nPlayer;
    std::fill(std::begin(dialog.m_nSelRanks), std::end(dialog.m_nSelRanks), -1);
    std::fill(std::begin(dialog.m_nSelSuits), std::end(dialog.m_nSelSuits), -1);
    // A typed hand of two cards comes preselected.
    const std::string strText = ToUtf8(m_pText->GetValue());
    if (IsValidHandText(strText)) {
        ParseCardText(strText.substr(0, 2), dialog.m_nSelRanks[0], dialog.m_nSelSuits[0]);
        ParseCardText(strText.substr(2, 2), dialog.m_nSelRanks[1], dialog.m_nSelSuits[1]);
    }
    if (dialog.DoModal() == IDOK) {
        wxString strCards = dialog.GetSelectedCardsText();
        strCards.Replace(" ", "");
        m_pText->SetValue(strCards);
    }
    UpdateControls();
}

void CHandRangeDialogEVPostflop::OnRandomText(wxCommandEvent&)
{
    m_pText->SetValue(ToWx(Keyword(m_context)));
    UpdateControls();
}

void CHandRangeDialogEVPostflop::OnClearText(wxCommandEvent&)
{
    m_pText->SetValue(wxString());
    UpdateControls();
}

// ---- hints ----

void CHandRangeDialogEVPostflop::OnToolTipDisplay(CPPToolTipDisplayEvent& event)
{
    // Only while the keyboard is in this dialog (its controls may hold the focus in an inner window, as a
    // drop-down list's text does).
    wxWindow* pFocus = wxWindow::FindFocus();
    if (pFocus != this && (!pFocus || !IsDescendant(pFocus)))
        return;
    const bool bLong = m_context.Settings().m_nEVPostflopLongNames != 0;
    const int nDecimals = m_context.Settings().m_nDecimalsPercentages;
    const PlayabilityNameFn fnName = m_context.Shared().PlayabilityNames();
    if (event.m_pToolWindow == m_pList) {
        // Every line has the same height; the first visible one has a rectangle.
        const int nHeight =
            m_pList->GetCount() > 0 ? m_pList->GetItemRect(m_pList->GetVisibleBegin()).height : 0;
        const int nLine =
            GetHintedLine(event.m_ptMouse.y, nHeight, int(m_pList->GetVisibleBegin()), m_pList->GetCount());
        event.m_strText = ToWx(BuildConditionLineHint(m_editor.GetLine(nLine), bLong, nDecimals, fnName));
        if (!event.m_strText.empty()) {
            // The tip opens over the hovered line (beside the pointer where it would cover it there).
            const wxRect rcWindow = m_pList->GetScreenRect();
            const int nRow = nLine - int(m_pList->GetVisibleBegin());
            event.m_ptDisplay = wxPoint(rcWindow.x + 1, rcWindow.y + nRow * nHeight + 2);
        }
    } else if (event.m_pToolWindow == m_pTree) {
        const wxTreeItemId item = m_pTree->HitTest(event.m_ptMouse);
        const RangeTreeItemData* pData = item.IsOk() ? m_pTree->GetRangeData(item) : nullptr;
        const bool bList = pData && (pData->m_nKind == RangeTreeItemData::kPredefined ||
                                     pData->m_nKind == RangeTreeItemData::kUserRange);
        event.m_strText = bList ? ToWx(BuildConditionListHint(dynamic_cast<const CConditionsEVORList*>(
                                                                  m_pTree->GetConditionList(item)),
                                                              bLong, nDecimals, fnName))
                                : wxString();
    }
}
