#pragma once

union _GdkEvent;

// A click that comes while a pop-up window (a menu) closes reaches the window under the pointer. The X server
// gives a press to the window it finds under the pointer when the press comes, and a menu whose Escape the
// program has not handled yet still stands there: the toolkit, handling the press after the menu has gone,
// would drop it. User-interface thread only.

// Delivers such a press or release (the event's window a pop-up hidden since) to the program's window now
// under the pointer and returns true; false for every other event, left to the caller.
bool DeliverPressOfClosedPopup(_GdkEvent* pEvent);

// The toolkit destroys the window of a pop-up menu (wxWindow::PopupMenu) as it hides it, and drops a press on
// a destroyed window before any event function sees it: from now on such a press or release is queued in its
// place for the program's window now under the pointer. Once is enough; later calls do nothing.
void WatchPressesOfDestroyedPopups();
