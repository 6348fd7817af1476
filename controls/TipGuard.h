#pragma once

// The program-wide watch over the HTML tips (CPPToolTip): a tip goes when its window is deactivated,
// minimised or covered by another window of the program, when a modal dialog or a menu opens over it, and
// when its tool's page changes or is hidden. The tips register while they live. User-interface thread only.

class CPPToolTip;
class wxWindow;

void RegisterTip(CPPToolTip* pTip);
void UnregisterTip(CPPToolTip* pTip);

// True while a modal dialog other than the top-level window runs (a window under it takes no input).
bool IsUnderModalDialog(const wxWindow* pTopWindow);

// True when the window of the program the pointer stands over on the screen is the window's top-level
// window or a tip: false when another window (a dialog, another program's window) covers that point. True
// when the toolkit cannot tell.
bool IsTopWindowUnderPointer(const wxWindow* pWindow);

// True while the window is on the screen: shown with all its parents and, where the toolkit tells, mapped
// (a notebook's other pages are not).
bool IsWindowOnScreen(const wxWindow* pWindow);
