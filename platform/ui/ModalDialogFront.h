#pragma once

class wxDialog;
class wxWindow;

// A running modal dialog stands in front of every window of the program, since it blocks them all: it opens
// over the topmost of them (the window manager keeps it above that window, which need not be its parent), and
// it comes to the front whenever one of the windows it blocks is activated (clicked, or chosen from the
// desktop's window list). The modal loop watch (ModalDialogs.h) calls it for every dialog entering its loop;
// nothing else need. User-interface thread only.

// Puts the dialog, about to be shown modal, over the topmost shown window of the program.
void OpenModalDialogInFront(wxDialog* pDialog);

// The top-level window was activated while the dialog runs its modal loop: the dialog comes to the front over
// it and over any window of the program that stands above it, unless the window is the dialog's own or one
// the dialog opened. Does nothing for a null window or dialog.
void BringModalDialogToFront(wxDialog* pDialog, wxWindow* pActivated);

// The shown top-level window of the program that stands highest on the screen (as the window manager stacks
// them), pExcept left out; without a window manager's list, the active window, else the first shown one; null
// when none is shown.
wxWindow* FindTopmostProgramWindow(const wxWindow* pExcept);
