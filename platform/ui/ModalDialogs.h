#pragma once

#include <functional>

// The modal dialogs that run (every wxDialog::ShowModal: the program's dialogs, its message boxes and the
// toolkit's file dialogs), so that a window can close without pulling a dialog, or the window a dialog
// belongs to, from under a modal loop that is still on the stack. User-interface thread only.

// Starts counting; idempotent. The application calls it before its first window opens.
void InstallModalDialogWatch();

// Number of modal dialogs running now (nested ones counted each).
int GetOpenModalDialogCount();

// Asks every running modal dialog to end as if cancelled (IDCANCEL); they return from their modal loops
// as the stack unwinds. Returns how many were asked.
int EndOpenModalDialogs();

// Runs fn from the event loop once no modal dialog runs any more: after the last modal loop has returned
// and the code that called it has finished its event handler. At once (queued) when none runs.
void CallWhenNoModalDialog(std::function<void()> fn);
