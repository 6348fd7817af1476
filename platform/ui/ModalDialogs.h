#pragma once

#include <functional>

class wxCloseEvent;
class wxTopLevelWindow;

// The modal loops that run on the stack: every wxDialog::ShowModal (the program's dialogs, its message
// boxes and the toolkit's file dialogs), every pop-up menu (wxWindow::PopupMenu, whoever calls it, until the
// call has returned) and every calculation that handles events while it runs (CModalLoopScope), so that a
// window can close without pulling a dialog, or the window a dialog or a menu belongs to, from under a loop
// that is still on the stack. User-interface thread only.

// Starts counting, and installs the paint stop (PaintStop.h); idempotent. The application calls it before its
// first window opens.
void InstallModalDialogWatch();

// Number of modal loops running now (nested ones counted each).
int GetOpenModalDialogCount();

// Asks every running modal loop to end, innermost first: dialogs end as if cancelled (IDCANCEL), pop-up
// menus close as by Escape, calculations are asked to stop, and a dialog the toolkit runs in a loop of its
// own (see CloseToolkitDialogs) is answered as closed by its close box. A dialog's loop can only be left
// while it is the innermost one, so each dialog beneath is ended once the one above it has returned, and so
// is one opened meanwhile, until none runs. Returns how many were asked at once.
int EndOpenModalDialogs();

// Runs fn from the event loop once no modal loop runs any more: after the last one has returned and the
// code that called it has finished its event handler. At once (queued) when none runs.
void CallWhenNoModalDialog(std::function<void()> fn);

// A loop that is not a dialog's (a calculation on the user-interface thread that handles events while it
// runs) counts as a running modal loop while the object lives; EndOpenModalDialogs calls fnEnd, which
// must ask the calculation to stop soon, and so does the constructor while the program ends or every loop
// is to end. Not copyable; lives on the stack or inside the calculation's progress window object.
class CModalLoopScope
{
  public:
    explicit CModalLoopScope(std::function<void()> fnEnd);
    ~CModalLoopScope();
    CModalLoopScope(const CModalLoopScope&) = delete;
    CModalLoopScope& operator=(const CModalLoopScope&) = delete;

    void End() const;

  private:
    std::function<void()> m_fnEnd;
};

// The program ends without asking (a shutdown signal): every running modal loop is asked to end, and a
// modal dialog that would start from now on ends at once as cancelled (IDCANCEL) without being shown, and
// so does one whose owner is being destroyed; a pop-up menu that opens from now on is closed at once.
// ClearProgramEnd lets a test program run on, its windows painting again.
void BeginProgramEnd();
bool IsProgramEnding();
void ClearProgramEnd();

// A close request for a top-level window while modal loops run: the loops end first and the window closes
// once they and their callers have returned (with the same force), since destroying it under them would
// free a dialog, or its owner, that still runs. Returns true when the close was put off that way (the
// event is vetoed when it may be); false when no loop runs and the caller closes now.
bool PutOffCloseWhileModal(wxTopLevelWindow* pWindow, wxCloseEvent& event);
