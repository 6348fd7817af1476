/*
 * Keeps the main dialog's controls in step with its input and handles copying ranges with weights.
 * Field edits, check boxes and "Clear all" lead to UpdateControlStates, which computes the states
 * from the current input and passes them to the rows, the board and the results. Text edits also
 * push an undo snapshot first. InstallEvaluation makes the connections and needs the rows, board,
 * results and undo objects to exist already. The flag m_bUpdatingControls keeps an update from
 * starting another one.
 */
#include "app/BrantelDlg.h"

#include "app/BrantelApp.h"
#include "app/BrantelDlgEvaluation.h"
#include "app/MainBoardEntry.h"
#include "app/MainDialogControls.h"
#include "app/MainPlayerRows.h"
#include "app/MainResults.h"
#include "app/MainUndoAndRecent.h"
#include "common/Clipboard.h"
#include "common/AppSettings.h"
#include "common/CardText.h"
#include "common/Formatting.h"
#include "common/ScopedValue.h"
#include "controls/EditWithBackground.h"
#include "controls/InputWithBackground.h"
#include "controls/SpezialComboBox.h"
#include "sharedobjects/WindowContext.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WxText.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>

// The recent input is loaded near the end, when the handlers are bound and the clipboard format is
// valid, and the final update then shows the states that fit it.
void CBrantelDlg::InstallEvaluation()
{
    SetEvaluateHandler([](CBrantelDlg& dlg) { dlg.Evaluate(); });
    Bind(WM_REEVALUATE, &CBrantelDlg::OnReevaluate, this);
    m_pResults->BindHandlers();
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent& event) {
            // The skipped event goes on to the handler that does the clearing. CallAfter puts off
            // the update until that has run, as the states would otherwise be computed from the
            // old input.
            event.Skip();
            ClearResultTexts();
            CallAfter([this] { UpdateControlStates(); });
        },
        IDC_CLEAR_ALL);
    for (CInputWithBackground* pField : m_pBoard->GetFields())
        pField->Bind(wxEVT_TEXT, &CBrantelDlg::OnBoardTextChanged, this);
    Bind(wxEVT_CHECKBOX, &CBrantelDlg::OnRowBoxClicked, this, IDC_ACTIVE, IDC_ACTIVE + kPlayerRows - 1);
    Bind(wxEVT_CHECKBOX, &CBrantelDlg::OnRowBoxClicked, this, IDC_FOLDED, IDC_FOLDED + kPlayerRows - 1);
    Bind(wxEVT_CHECKBOX, &CBrantelDlg::OnRowBoxClicked, this, IDC_FLOP_CHECK, IDC_DEAD_CHECK);
    Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
        event.Skip();
        // Destroy events of child windows also travel up to this handler. The test lets only the
        // dialog's own one save the input.
        if (event.GetEventObject() == this)
            m_pUndo->SaveRecentInput();
    });
    // Only formats with texts are offered; a saved number of another one falls back to plain text.
    if (!IsClipboardFormatOffered(m_nClipboardFormat)) {
        m_nClipboardFormat = kClipboardText;
        UpdateCopyCaption();
    }
    m_pUndo->LoadRecentInput();
    UpdateControlStates();
}

// The marks go to the rows and the board even when there is no conflict, so that the fields always
// get the current result.
bool CBrantelDlg::CheckCardConflicts()
{
    const CardConflictMarks marks = ::CheckCardConflicts(ReadInput());
    m_pRows->MarkConflicts(marks);
    m_pBoard->MarkConflicts(marks);
    return marks.Any();
}

int CBrantelDlg::GetBoardCardCount() const
{
    // A card takes two characters, so a board text such as "AhKd7c" with length 6 gives 3 cards.
    return static_cast<int>(GetBoardText().length() / 2);
}

void CBrantelDlg::UpdateControlStates()
{
    // Changing a control below can raise events that lead back here. Such a nested call returns at
    // once, and the scoped value restores the flag on leaving.
    if (m_bUpdatingControls)
        return;
    const CScopedValue<bool> updating(m_bUpdatingControls, true);
    wxWindow* pFocus = wxWindow::FindFocus();
    CBrantelApp* pApp = GetBrantelApp();

    // Dead cards are cleared while the setting is off.
    m_pBoard->EmptyDeadCardsWhenUnused();

    // The input is read only after unused dead cards have been emptied, so the states never count
    // cards that are about to vanish.
    const MainDialogControlStates states = ComputeControlStates(ReadInput());
    m_pRows->UpdateControlStates(states, !pApp || pApp->m_nUseHandstrengthDistribution);
    m_pBoard->UpdateControlStates();
    // The copy button depends on the plain text export, whichever clipboard format is chosen.
    m_pResults->EnableCopy(!m_resultTexts.strExport[kClipboardText].empty());

    // The evaluate button, with the conflict marks on the fields.
    CheckCardConflicts();
    // Evaluating needs both a suitable input and an installed handler.
    m_pResults->EnableEvaluate(states.bEvaluate && static_cast<bool>(m_evaluateHandler));

    // Disabling the focused control can move the focus. It is given back only if it did move and
    // the old control is still visible and enabled.
    if (pFocus && pFocus != wxWindow::FindFocus() && pFocus->IsShownOnScreen() && pFocus->IsEnabled())
        FocusMainDialogField(pFocus);
}

// After the typing rules of the row (OnRangeText) have settled the text: a refused character never
// becomes an undo step.
void CBrantelDlg::OnRangeFieldChanged(int nRow, bool bUserEdit)
{
    // The user's own edit: the grouped range no longer describes the text.
    if (bUserEdit && !m_pUndo->IsRestoring())
        ResetGroupedRange(nRow);
    // The snapshot is taken after the grouped range has been dropped, so the undo step matches
    // what the row now holds.
    m_pUndo->PushSnapshot();
    UpdateControlStates();
}

void CBrantelDlg::OnBoardTextChanged(wxCommandEvent& event)
{
    event.Skip();
    // This change comes from UpdateControlStates emptying the dead cards, not from the user, so it
    // must not become an undo step.
    if (m_bUpdatingControls && event.GetId() == IDC_DEAD)
        return;
    m_pUndo->PushSnapshot();
    UpdateControlStates();
}

// A click on a box refreshes the states but pushes no undo snapshot here.
void CBrantelDlg::OnRowBoxClicked(wxCommandEvent& event)
{
    event.Skip();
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
    // Without a selection the text is empty, and that is what goes to the clipboard.
    // CanCopyWithWeights tells beforehand whether copying makes sense.
    const wxString strSelected = nTo > nFrom ? pField->GetRange(nFrom, nTo) : wxString();
    SetClipboardText(WeightedHandsToBracketText(ToUtf8(strSelected),
                                                GetWindowContext().Settings().m_nDecimalsPercentages));
}

bool CBrantelDlg::CanCopyWithWeights() const
{
    const CInputWithBackground* pField = GetEditTarget();
    if (!pField)
        return false;
    long nFrom = 0;
    long nTo = 0;
    pField->GetSelection(&nFrom, &nTo);
    // A weight follows a colon, so a selection like "AA:0.5" qualifies and a plain "AA" does not.
    return nTo > nFrom && pField->GetRange(nFrom, nTo).Contains(":");
}
