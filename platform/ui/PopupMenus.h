#pragma once

#include <functional>

class wxMenu;
class wxWindow;

// The toolkit's side of pop-up menus and of the loops they run. User-interface thread only.

// A pop-up menu's loop (wxWindow::PopupMenu) runs rounds of the toolkit's main loop until the menu is hidden.
// Closes the menu as Escape does, which ends that loop once the round returns; nothing when it is not shown.
void CancelPopupMenu(wxMenu* pMenu);

// Tells the window manager that the window, a pop-up window of the program's own drawn as a menu, is a pop-up
// menu, as the toolkit's own menus are. Before the window is first shown.
void MarkAsPopupMenu(wxWindow* pWindow);

// How deeply the toolkit's event dispatch is nested now: a loop started from an event handler (a modal
// dialog, a pop-up menu) dispatches its events one deeper than that handler; 0 outside any dispatch.
int GetEventDispatchDepth();

// Runs fn once, from a later round of the toolkit's main loop with nothing more urgent to do (not from the
// round running now, as wxWidgets' CallAfter may).
void CallAtNextIdleRound(std::function<void()> fn);
