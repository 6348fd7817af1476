#include "app/BrantelDlg.h"

#include "app/BrantelApp.h"
#include "app/BrantelDlgEvaluation.h"
#include "common/Clipboard.h"
#include "common/CardText.h"
#include "common/Formatting.h"
#include "controls/EditWithBackground.h"
#include "controls/InputWithBackground.h"
#include "controls/SpezialComboBox.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>

namespace {

void SetMark(CInputWithBackground* pField, bool& bMark, bool bValue)
{
    if (bMark == bValue)
        return;
    bMark = bValue;
    pField->UpdateColors();
    pField->Refresh();
    pField->Update();
}

bool HasFirstCard(const wxString& strText)
{
    wxString strCards = strText;
    strCards.Replace(" ", "");
    return strCards.length() >= 2 && IsValidCardText(ToUtf8(strCards.Left(2)));
}

} // namespace

void CBrantelDlg::InstallEvaluation()
{
    SetEvaluateHandler([](CBrantelDlg& dlg) { dlg.Evaluate(); });
    Bind(WM_REEVALUATE, &CBrantelDlg::OnReevaluate, this);
    Bind(wxEVT_BUTTON, &CBrantelDlg::OnCopyButton, this, IDC_COPY);
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent& event) {
            event.Skip();
            ClearResultTexts();
            CallAfter([this] { UpdateControlStates(); });
        },
        IDC_CLEAR_ALL);
    for (CInputWithBackground* pField : {m_editFlop, m_editTurn, m_editRiver, m_editDead})
        pField->Bind(wxEVT_TEXT, &CBrantelDlg::OnBoardTextChanged, this);
    Bind(wxEVT_CHECKBOX, &CBrantelDlg::OnRowBoxClicked, this, IDC_ACTIVE, IDC_ACTIVE + kPlayerRows - 1);
    Bind(wxEVT_CHECKBOX, &CBrantelDlg::OnRowBoxClicked, this, IDC_FOLDED, IDC_FOLDED + kPlayerRows - 1);
    Bind(wxEVT_CHECKBOX, &CBrantelDlg::OnRowBoxClicked, this, IDC_FLOP_CHECK, IDC_DEAD_CHECK);
    Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() == this)
            SaveRecentInput();
    });
    // Only formats with texts are offered; a saved number of another one falls back to plain text.
    if (!IsClipboardFormatOffered(m_nClipboardFormat)) {
        m_nClipboardFormat = kClipboardText;
        UpdateCopyCaption();
    }
    LoadRecentInput();
    UpdateControlStates();
}

bool CBrantelDlg::CheckCardConflicts()
{
    const CardConflictMarks marks = ::CheckCardConflicts(ReadInput());
    for (int nRow = 0; nRow < kPlayerRows; ++nRow) {
        CInputWithBackground* pField = m_editRange[static_cast<size_t>(nRow)];
        SetMark(pField, pField->m_bMarkInvalid, marks.bRow[nRow]);
    }
    SetMark(m_editFlop, m_editFlop->m_bMarkInvalid, marks.bFlop);
    SetMark(m_editTurn, m_editTurn->m_bMarkInvalid, marks.bTurn);
    SetMark(m_editRiver, m_editRiver->m_bMarkInvalid, marks.bRiver);
    SetMark(m_editDead, m_editDead->m_bMarkInvalid, marks.bDead);
    return marks.Any();
}

int CBrantelDlg::GetBoardCardCount() const
{
    return static_cast<int>(GetBoardText().length() / 2);
}

void CBrantelDlg::UpdateControlStates()
{
    if (g_bUpdatingControls)
        return;
    g_bUpdatingControls = 1;
    wxWindow* pFocus = wxWindow::FindFocus();
    CBrantelApp* pApp = GetBrantelApp();

    // Dead cards are cleared while the setting is off.
    if (pApp && !pApp->m_nUseDeadCards && !m_editDead->GetValue().empty())
        m_editDead->SetValue(wxString());

    const MainDialogControlStates states = ComputeControlStates(ReadInput());
    for (int nRow = 0; nRow < kPlayerRows; ++nRow) {
        const size_t r = static_cast<size_t>(nRow);
        m_checkActive[r]->Show(states.bShowActive[nRow]);
        if (states.bUntickFolded[nRow])
            m_checkFolded[r]->SetValue(false);
        m_checkFolded[r]->Enable(states.bFoldedEnabled[nRow]);
        m_btnHandStrength[r]->Enable(states.bHandStrength[nRow] && (!pApp || pApp->m_nUseHandstrengthDistribution));
        m_btnRangeCalculator[r]->Enable(states.bCalculator[nRow]);
        m_btnEquityGraph[r]->Enable(states.bEquityGraph[nRow]);
        m_btnHeatmap[r]->Enable(states.bHeatmap[nRow]);
        m_btnScenarioAnalyser[r]->Enable(states.bScenario[nRow]);
    }

    // Board boxes: shown while their field holds a card. (Which board fields take input is the board
    // entry's rule: the turn and river fields stay enabled so that F2 and F3 reach them.)
    m_checkFlop->Show(HasFirstCard(m_editFlop->GetValue()));
    m_checkTurn->Show(HasFirstCard(m_editTurn->GetValue()));
    m_checkRiver->Show(HasFirstCard(m_editRiver->GetValue()));
    if (!pApp || pApp->m_nUseDeadCards)
        m_checkDead->Show(HasFirstCard(m_editDead->GetValue()));
    // A turn needs a flop card, a river a turn card: their selection, clear and random buttons wait.
    const bool bFlopCard = HasFirstCard(m_editFlop->GetValue());
    const bool bTurnCard = HasFirstCard(m_editTurn->GetValue());
    for (wxWindow* pButton : {m_btnTurnSelect, m_btnTurnClear, m_btnTurnRandom})
        pButton->Enable(bFlopCard);
    for (wxWindow* pButton : {m_btnRiverSelect, m_btnRiverClear, m_btnRiverRandom})
        pButton->Enable(bTurnCard);

    // The flop filter's box and button while the setting allows them; the button needs the ticked box.
    const bool bUseFlopFilter = !pApp || pApp->m_nUseFlopFilter;
    m_checkFlopFilter->Show(bUseFlopFilter);
    m_btnFlopFilter->Show(bUseFlopFilter);
    m_btnFlopFilter->Enable(m_checkFlopFilter->GetValue());
    const bool bFiltered = pApp && pApp->m_nFlopFilterActive;
    if (bFiltered != m_bRandomFlopFiltered) {
        m_bRandomFlopFiltered = bFiltered;
        const wxBitmap bitmap = LoadResourceBitmapMasked(bFiltered ? IDB_RANDOM_FILTERED : IDB_RANDOM);
        if (bitmap.IsOk())
            m_btnFlopRandom->SetBitmap(bitmap);
        m_btnFlopRandom->Refresh();
    }

    m_btnCopy->Enable(!m_resultTexts.strExport[kClipboardText].empty());
    for (CSpezialComboBox* pCombo : m_comboRecentInput)
        pCombo->Enable(pCombo->GetCount() > 0);

    // The evaluate button, with the conflict marks on the fields.
    CheckCardConflicts();
    m_btnEvaluate->Enable(states.bEvaluate && static_cast<bool>(m_evaluateHandler));

    if (pFocus && pFocus != wxWindow::FindFocus() && pFocus->IsShownOnScreen() && pFocus->IsEnabled())
        FocusField(pFocus);
    g_bUpdatingControls = 0;
}

// After the typing rules of the row (OnRangeText) have settled the text: a refused character never
// becomes an undo step.
void CBrantelDlg::OnRangeFieldChanged(int nRow, bool bUserEdit)
{
    // The user's own edit: the grouped range no longer describes the text.
    if (bUserEdit && g_bUndoRecording)
        ResetGroupedRange(nRow);
    CBrantelApp* pApp = GetBrantelApp();
    PushUndoSnapshot(pApp ? pApp->m_pUndoStack.get() : nullptr);
    UpdateControlStates();
}

void CBrantelDlg::OnBoardTextChanged(wxCommandEvent& event)
{
    event.Skip();
    if (g_bUpdatingControls && event.GetId() == IDC_DEAD)
        return;
    CBrantelApp* pApp = GetBrantelApp();
    PushUndoSnapshot(pApp ? pApp->m_pUndoStack.get() : nullptr);
    UpdateControlStates();
}

void CBrantelDlg::OnRowBoxClicked(wxCommandEvent& event)
{
    event.Skip();
    const int nId = event.GetId();
    if (nId >= IDC_ACTIVE && nId < IDC_ACTIVE + kPlayerRows) {
        const size_t r = static_cast<size_t>(nId - IDC_ACTIVE);
        m_editRange[r]->m_bGreyText = !m_checkActive[r]->GetValue();
        m_editRange[r]->UpdateColors();
        m_editRange[r]->Refresh();
    }
    UpdateControlStates();
}

// Clipboard of the range and board fields.

void CBrantelDlg::CopyWithWeights()
{
    const CInputWithBackground* pField = GetEditTarget();
    if (!pField)
        return;
    long nFrom = 0;
    long nTo = 0;
    pField->GetSelection(&nFrom, &nTo);
    const wxString strSelected = nTo > nFrom ? pField->GetRange(nFrom, nTo) : wxString();
    SetClipboardText(WeightedHandsToBracketText(ToUtf8(strSelected)));
}

bool CBrantelDlg::CanCopyWithWeights() const
{
    const CInputWithBackground* pField = GetEditTarget();
    if (!pField)
        return false;
    long nFrom = 0;
    long nTo = 0;
    pField->GetSelection(&nFrom, &nTo);
    return nTo > nFrom && pField->GetRange(nFrom, nTo).Contains(":");
}
