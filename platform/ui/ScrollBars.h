#pragma once

class wxWindow;

// A scrolled window's bars stand beside its page and show whenever the page does not fit, instead of the
// toolkit's overlay bars, which stay hidden until the pointer moves over the window, so that a page cut off
// by a small screen looks complete. Does nothing for a window without scroll bars. User-interface thread
// only.
void ShowScrollBarsBesidePage(wxWindow* pWindow);

// Whether the window's bars stand beside its page (after ShowScrollBarsBesidePage); false for a window
// without scroll bars.
bool AreScrollBarsBesidePage(const wxWindow* pWindow);

// Whether the window's page is larger than its view in either direction, so that part of it is out of
// sight; false for a window without scroll bars.
bool HoldsMoreThanItShows(const wxWindow* pWindow);

// Whether the window shows no scroll bar in either direction whatever it holds (wxSHOW_SB_NEVER both ways),
// scrolled by the wheel and the keys only; false for a window without scroll bars.
bool NeverShowsScrollBars(const wxWindow* pWindow);
