#pragma once

class wxTopLevelWindow;

// The window manager's close request (the close box, a session's end) reaches the window's close handler
// (Close, from the event loop) also while the window is disabled or a modal dialog runs, where the toolkit
// would drop it; the handler decides (see PutOffCloseWhileModal). User-interface thread only; on a display
// other than X11 the toolkit's own handling stays.
void AcceptCloseRequestsAlways(wxTopLevelWindow* pWindow);
