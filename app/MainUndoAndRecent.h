#pragma once

#include "app/model/RecentInput.h"

#include <wx/string.h>

class CBrantelDlg;
class CMainBoardEntry;
class CMainPlayerRows;
class CUndoStack;
class CUndoStackEntry;
class wxWindow;

// What the main dialog remembers of its input: the undo and redo steps (the application's two stacks,
// each step the whole input with the field that had the focus) and each row's recent inputs (the rows'
// recent-input lists, RecentInput.ini). Lives as long as the dialog and works on its rows and board entry.
// Without an application object there are no stacks and nothing is remembered. User-interface thread only.
class CMainUndoAndRecent
{
  public:
    CMainUndoAndRecent(CBrantelDlg& dlg, CMainPlayerRows& rows, CMainBoardEntry& board);

    // Undo and redo.
    // Records the dialog's input as an undo step; nothing while a step is being restored.
    void PushSnapshot();
    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    // Set while a step is restored (the restored texts are no user edits).
    bool IsRestoring() const { return m_bRestoring; }
    // The range or board field that last got the focus; a step records it and gives it back the focus.
    void NoteFocusedField(wxWindow* pField) { m_pFocusedField = pField; }

    // Recent inputs. Add puts a row's text at the top of its list (empty texts and the random keyword are
    // not kept); GetText reads item nIndex of the list with the control id (1018-1027), or the settings'
    // legacy entry of that place, "" for other ids. Load fills the lists from RecentInput.ini; Save writes
    // them back (a failed write is reported).
    void AddRecentInput(int nRow, const wxString& strText);
    wxString GetRecentInputText(int nComboId, int nIndex) const;
    void LoadRecentInput();
    void SaveRecentInput();

  private:
    // One undo or redo step (StepUndo or StepRedo of MainDialogInput.h) on the application's stacks.
    void Step(bool (*pStep)(CUndoStack& undo, CUndoStack& redo, CUndoStackEntry& restore));
    void Restore(const CUndoStackEntry& entry);
    void RefillRecentList(int nRow);

    CBrantelDlg& m_dlg;
    CMainPlayerRows& m_rows;
    CMainBoardEntry& m_board;
    CRecentInput m_recentInput;
    wxWindow* m_pFocusedField = nullptr;
    // Raised by a scoped guard while a step is restored.
    bool m_bRestoring = false;
};
