#pragma once

class wxWindow;

// The program's main window (the main frame), the owner and caption source of message boxes. Set by the
// application once its frame exists; forgotten automatically when that window is destroyed.
void SetMainWindow(wxWindow* pWindow);

// The main window, null before it exists and after it is gone.
wxWindow* GetMainWindow();
