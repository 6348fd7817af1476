#pragma once

#include <initializer_list>

class wxWindow;

// Puts the windows, in the order given, after all their siblings in their parent's Tab order: a button row
// created before the controls above it is reached last, as it is read.
void MoveToEndOfTabOrder(std::initializer_list<wxWindow*> windows);

// Makes Tab go through the windows (siblings) in the order given, each right after the one before it.
void SetTabOrder(std::initializer_list<wxWindow*> windows);

// The window below pTop's top-level window whose native widget holds the toolkit's focus in that window
// (also while the window is not active); null when no control of ours holds it. wx does not follow the
// focus into every native control (a choice's inner button), the toolkit does.
wxWindow* FindToolkitFocus(wxWindow* pTop);

// Gives the focus to the first enabled control of pTopLevel's Tab order when no enabled, shown control
// holds it (the control the toolkit focused on showing was disabled afterwards): keys, Escape and Enter
// included, would else reach no control.
void KeepFocusOnAControl(wxWindow* pTopLevel);
