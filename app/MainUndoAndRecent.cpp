// The main dialog's undo and redo steps and the rows' recent inputs.
#include "app/MainUndoAndRecent.h"

#include "app/BrantelApp.h"
#include "app/BrantelDlg.h"
#include "app/MainBoardEntry.h"
#include "app/MainDialogControls.h"
#include "app/MainPlayerRows.h"
#include "common/ScopedValue.h"
#include "common/UserNotices.h"
#include "controls/InputWithBackground.h"
#include "platform/ui/WxText.h"

namespace {

// A row's undo text may carry this sign; Restore takes its presence as the mark of a grouped
// range.
const wxString s_strGroupSeparator = wxString::FromUTF8("\xC2\xB0"); // "°" ends a group record's field

// Null without an application object or before its settings exist; the recent-input calls below
// pass that null on as it is.
CIniProfile* GetProfile()
{
    CBrantelApp* pApp = GetBrantelApp();
    return pApp ? pApp->m_pIniProfile.get() : nullptr;
}

} // namespace

CMainUndoAndRecent::CMainUndoAndRecent(CBrantelDlg& dlg, CMainPlayerRows& rows, CMainBoardEntry& board)
    : m_dlg(dlg), m_rows(rows), m_board(board)
{
}

// Undo and redo.

void CMainUndoAndRecent::PushSnapshot()
{
    CBrantelApp* pApp = GetBrantelApp();
    CUndoStack* pStack = pApp ? pApp->m_pUndoStack.get() : nullptr;
    // Restore writes the rows and the board while the flag is up; a snapshot taken then would
    // record a half-restored input as a new step.
    if (m_bRestoring || !pStack)
        return;
    pStack->Push(MakeUndoSnapshot(m_dlg.ReadInput(), m_pFocusedField));
}

void CMainUndoAndRecent::Undo()
{
    Step(StepUndo);
}

void CMainUndoAndRecent::Redo()
{
    Step(StepRedo);
}

// Both directions share this path: pStep moves the entries between the two stacks and fills
// restore, which is applied only when it returns true. With either stack missing nothing happens.
void CMainUndoAndRecent::Step(bool (*pStep)(CUndoStack& undo, CUndoStack& redo, CUndoStackEntry& restore))
{
    CBrantelApp* pApp = GetBrantelApp();
    if (!pApp || !pApp->m_pUndoStack || !pApp->m_pRedoStack)
        return;
    CUndoStackEntry restore;
    if (pStep(*pApp->m_pUndoStack, *pApp->m_pRedoStack, restore))
        Restore(restore);
}

bool CMainUndoAndRecent::CanUndo() const
{
    const CBrantelApp* pApp = GetBrantelApp();
    return pApp && pApp->m_pUndoStack && !pApp->m_pUndoStack->IsEmpty();
}

bool CMainUndoAndRecent::CanRedo() const
{
    const CBrantelApp* pApp = GetBrantelApp();
    return pApp && pApp->m_pRedoStack && !pApp->m_pRedoStack->IsEmpty();
}

void CMainUndoAndRecent::Restore(const CUndoStackEntry& entry)
{
    // The guard covers the whole function, focus change included, and puts the flag back on every
    // way out.
    const CScopedValue<bool> restoring(m_bRestoring, true);
    for (int nRow = 0; nRow < kPlayerRows; ++nRow) {
        wxString strText = ToWx(entry.m_strRange[nRow]);
        // Only a group-record text is a grouped range; a plain text leaves the row without one.
        const int nSeparator = strText.Find(s_strGroupSeparator);
        // Taken before strText is cut, because the grouped range keeps the full record. For
        // "AKs°x" the separator is found at 3: the row shows "AKs" and its grouped range is
        // "AKs°x".
        const wxString strGrouped = nSeparator == wxNOT_FOUND ? wxString() : strText;
        if (nSeparator != wxNOT_FOUND)
            strText = strText.Left(static_cast<size_t>(nSeparator));
        m_dlg.SetRowRangeText(nRow, strText, true);
        m_rows.SetGroupedRange(nRow, strGrouped);
        m_rows.SetActive(nRow, entry.m_bActive[nRow] != 0);
    }
    m_board.Restore(entry);
    m_dlg.UpdateControlStates();
    // The entry holds an untyped pointer. It gets the focus only if it is found among the rows'
    // range fields or the board's fields; otherwise the focus goes to the default row.
    auto* pFocus = static_cast<wxWindow*>(const_cast<void*>(entry.m_pFocusedEdit));
    CInputWithBackground* pDead = m_board.GetField(BOARD_DEAD);
    if (pFocus && (m_rows.FindRangeRow(pFocus) >= 0 || m_board.IsField(pFocus))) {
        FocusMainDialogField(pFocus);
        if (pFocus == pDead)
            pDead->SetInsertionPointEnd();
    } else {
        m_dlg.FocusRow(-1);
    }
}

// Recent input.

void CMainUndoAndRecent::AddRecentInput(int nRow, const wxString& strText)
{
    // The list control is refilled only when Add reports true, so a text that is not kept leaves
    // it alone.
    if (m_recentInput.Add(nRow, ToUtf8(strText), MainDialogRandomKeyword()))
        RefillRecentList(nRow);
}

wxString CMainUndoAndRecent::GetRecentInputText(int nComboId, int nIndex) const
{
    // The lists' control ids are consecutive from row 0, so 1020 - 1018 gives row 2; an id outside
    // the rows yields an empty text.
    const int nRow = nComboId - IDC_RECENT_INPUT;
    if (nRow < 0 || nRow >= kPlayerRows)
        return wxString();
    return ToWx(m_recentInput.GetText(nRow, nIndex, GetProfile()));
}

void CMainUndoAndRecent::LoadRecentInput()
{
    // The stored texts must be in place first, since each refill copies its row's list into the
    // control.
    m_recentInput.Load(GetProfile());
    for (int nRow = 0; nRow < kPlayerRows; ++nRow)
        RefillRecentList(nRow);
}

void CMainUndoAndRecent::SaveRecentInput()
{
    if (!m_recentInput.Save(GetProfile()))
        ReportSaveFailure(CRecentInput::GetFilePath());
}

void CMainUndoAndRecent::RefillRecentList(int nRow)
{
    m_rows.FillRecentList(nRow, m_recentInput.GetList(nRow));
}
