#pragma once

class wxWindow;

// The top-level window takes no pointer input: a click, move or wheel turn where it stands goes to the window
// below it, as though it were not there. For windows that only show something beside the pointer (a tip), so
// that a click aimed at a control the window happens to cover reaches that control. Before or after the
// window is shown; nothing for a window that is not top-level. User-interface thread only.
void LetPointerThrough(wxWindow* pWindow);
