#pragma once

class wxWindow;

// Handles every event that is waiting, without waiting for more, so that windows stay responsive while a
// long calculation runs on the user-interface thread. Keyboard navigation of dialogs is part of normal
// event handling, so the window argument is kept only for the callers' sake. Does nothing outside a
// running event loop or when called again from inside an event it dispatches. Returns 0.
int PumpMessages(wxWindow* pWindow = nullptr);

// True while PumpMessages handles the events of the running loop (not those of a modal loop started from
// one of them): a calculation that starts from one of those events could not handle events itself
// (PumpMessages then does nothing) and should start once that has returned.
bool IsPumpingMessages();
