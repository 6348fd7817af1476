#pragma once

union _GdkEvent;

// A click that comes while a pop-up window (a menu) closes reaches the window under the pointer. The X server
// gives a press to the window it finds under the pointer when the press comes, and a menu whose Escape the
// program has not handled yet still stands there: the toolkit, handling the press after the menu has gone,
// would drop it. Delivers such a press or release (the event's window a pop-up hidden since) to the
// program's window now under the pointer and returns true; false for every other event, left to the caller.
// User-interface thread only.
bool DeliverPressOfClosedPopup(_GdkEvent* pEvent);
