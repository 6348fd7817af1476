#pragma once

class wxWindow;

// A window that would cover message boxes (the progress window of a calculation): while a box is shown it
// is hidden, and shown again afterwards when it still exists, so that the box and its buttons are never
// under it. The window is forgotten when it is destroyed. User-interface thread only.
void HideWhileMessageBoxIsShown(wxWindow* pWindow);
