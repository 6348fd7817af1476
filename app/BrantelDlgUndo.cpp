/*
 * Steps the main dialog's input back and forth and keeps a list of recent inputs for each player
 * row. PushUndoSnapshot records the current input; Undo and Redo step between the application's
 * two stacks and hand the resulting entry to RestoreUndoEntry, which writes it back into the rows,
 * the board and the focus. While that runs, m_bRestoringUndo blocks new snapshots. The recent
 * inputs live in m_recentInput, and the rows' lists are refilled from it after loading and after
 * an addition that it reports as a change.
 */
#include "app/BrantelDlg.h"

#include "app/BrantelApp.h"
#include "app/MainPlayerRows.h"
#include "app/BrantelDlgEvaluation.h"
#include "app/MainBoardEntry.h"
#include "app/MainDialogControls.h"
#include "common/ScopedValue.h"
#include "common/UserNotices.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerDrawCardButton.h"
#include "controls/SpezialComboBox.h"
#include "platform/ui/WxText.h"

#include <wx/checkbox.h>

namespace {

const wxString s_strGroupSeparator = wxString::FromUTF8("\xC2\xB0"); // "°" ends a group record's field

} // namespace

// Undo and redo.

void CBrantelDlg::PushUndoSnapshot(CUndoStack* pStack)
{
    // A snapshot taken while an entry is being written back would record a half-restored dialog.
    if (m_bRestoringUndo || !pStack)
        return;
    pStack->Push(MakeUndoSnapshot(ReadInput(), m_pFocusedEdit));
}

void CBrantelDlg::Undo()
{
    CBrantelApp* pApp = GetBrantelApp();
    if (!pApp || !pApp->m_pUndoStack || !pApp->m_pRedoStack)
        return;
    CUndoStackEntry restore;
    // The dialog is touched only when a step was made; otherwise it stays as it is.
    if (StepUndo(*pApp->m_pUndoStack, *pApp->m_pRedoStack, restore))
        RestoreUndoEntry(restore);
}

void CBrantelDlg::Redo()
{
    CBrantelApp* pApp = GetBrantelApp();
    if (!pApp || !pApp->m_pUndoStack || !pApp->m_pRedoStack)
        return;
    CUndoStackEntry restore;
    if (StepRedo(*pApp->m_pUndoStack, *pApp->m_pRedoStack, restore))
        RestoreUndoEntry(restore);
}

bool CBrantelDlg::CanUndo() const
{
    const CBrantelApp* pApp = GetBrantelApp();
    return pApp && pApp->m_pUndoStack && !pApp->m_pUndoStack->IsEmpty();
}

bool CBrantelDlg::CanRedo() const
{
    const CBrantelApp* pApp = GetBrantelApp();
    return pApp && pApp->m_pRedoStack && !pApp->m_pRedoStack->IsEmpty();
}

void CBrantelDlg::RestoreUndoEntry(const CUndoStackEntry& entry)
{
    // Must stand before the first row is written; the flag gets its old value back when the method
    // is left.
    const CScopedValue<bool> restoring(m_bRestoringUndo, true);
    for (int nRow = 0; nRow < kPlayerRows; ++nRow) {
        wxString strText = ToWx(entry.m_strRange[nRow]);
        // Only a group-record text is a grouped range; a plain text leaves the row without one.
        const int nSeparator = strText.Find(s_strGroupSeparator);
        // A group record "QQ+°rest" puts "QQ+" into the field and keeps the whole record as the
        // row's grouped range.
        const wxString strGrouped = nSeparator == wxNOT_FOUND ? wxString() : strText;
        if (nSeparator != wxNOT_FOUND)
            strText = strText.Left(static_cast<size_t>(nSeparator));
        SetRowRangeText(nRow, strText, true);
        // Set for every row, with an empty string too, so that a grouping from the state being
        // left does not stay on the row.
        m_pRows->SetGroupedRange(nRow, strGrouped);
        m_pRows->SetActive(nRow, entry.m_bActive[nRow] != 0);
    }
    m_pBoard->Restore(entry);
    UpdateControlStates();
    // The entry keeps the focused field as an untyped const pointer, so it is cast back and must
    // pass IsInputField before it gets the focus. Otherwise no row is focused.
    auto* pFocus = static_cast<wxWindow*>(const_cast<void*>(entry.m_pFocusedEdit));
    if (pFocus && IsInputField(pFocus)) {
        FocusMainDialogField(pFocus);
        // Puts the caret behind the last dead card.
        if (pFocus == m_pBoard->GetField(BOARD_DEAD))
            m_pBoard->GetField(BOARD_DEAD)->SetInsertionPointEnd();
    } else {
        FocusRow(-1);
    }
}

// Recent input.

void CBrantelDlg::AddRecentInput(int nRow, const wxString& strText)
{
    const CBrantelApp* pApp = GetBrantelApp();
    // Without an application object the word "random" stands in for its own setting. The row's
    // list is refilled only when Add reports a change.
    if (m_recentInput.Add(nRow, ToUtf8(strText), pApp ? pApp->m_strRandom : std::string("random")))
        RefillRecentInputList(nRow);
}

wxString CBrantelDlg::GetRecentInputText(int nComboId, int nIndex) const
{
    // The combo boxes have consecutive ids, one per row; an id outside that block gives an empty
    // text.
    const int nRow = nComboId - IDC_RECENT_INPUT;
    if (nRow < 0 || nRow >= kPlayerRows)
        return wxString();
    const CBrantelApp* pApp = GetBrantelApp();
    return ToWx(m_recentInput.GetText(nRow, nIndex, pApp ? pApp->m_pIniProfile.get() : nullptr));
}

void CBrantelDlg::LoadRecentInput()
{
    CBrantelApp* pApp = GetBrantelApp();
    m_recentInput.Load(pApp ? pApp->m_pIniProfile.get() : nullptr);
    for (int nRow = 0; nRow < kPlayerRows; ++nRow)
        RefillRecentInputList(nRow);
}

void CBrantelDlg::SaveRecentInput()
{
    CBrantelApp* pApp = GetBrantelApp();
    if (!m_recentInput.Save(pApp ? pApp->m_pIniProfile.get() : nullptr))
        ReportSaveFailure(CRecentInput::GetFilePath());
}

void CBrantelDlg::RefillRecentInputList(int nRow)
{
    m_pRows->FillRecentList(nRow, m_recentInput.GetList(nRow));
}
