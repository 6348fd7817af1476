#pragma once

class wxWindow;

// The control a window's focus should go to: the first control below pTopLevel (a window or one of its
// pages) after pAfter in the Tab order (wrapping round; from the start without pAfter) that is shown on the
// screen, enabled and takes the focus from the keyboard; null when no control qualifies.
wxWindow* FindFocusTarget(wxWindow* pTopLevel, wxWindow* pAfter = nullptr);

// Keeps the keyboard on a control in every window: whenever the program is idle, a shown window whose
// focus is on no control, on a hidden control (a page that is not in front) or on a disabled one gives it
// back to the control that had it last when that can take it again, else to the control after it
// (FindFocusTarget). When a dialog closes, or a window disabled while a modal dialog ran is enabled again,
// the control of the window below that had the focus before gets it back. Keys sent to a hidden control reach
// no handler, so Tab, Escape and the window's own keys would otherwise be lost. Idempotent; the application
// calls it before its first window opens.
void InstallFocusKeeper();
