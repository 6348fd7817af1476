#pragma once

#include <vector>

class wxTopLevelWindow;
class wxWindow;

// The window manager's close request (the close box, a session's end) reaches the window's close handler
// (Close, from the event loop) also while the window is disabled or a modal dialog runs, where the toolkit
// would drop it; the handler decides (see PutOffCloseWhileModal). User-interface thread only; on a display
// other than X11 the toolkit's own handling stays. The first call also puts in the handling of a click that
// comes while a pop-up closes (ClosedPopupPresses.h).
void AcceptCloseRequestsAlways(wxTopLevelWindow* pWindow);

// A dialog the toolkit runs in a loop of its own (its colour chooser and message box, and the boxes its file
// chooser opens, such as whether to replace a file) ends on no request of wxWidgets. Each such dialog that
// stands now, other than the windows given (dialogs whose wxWidgets loop runs and ends by EndModal), is
// answered once as closed by its close box, which ends its loop. Returns how many were answered.
// User-interface thread only.
int CloseToolkitDialogs(const std::vector<const wxWindow*>& aExcept);
