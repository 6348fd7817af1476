#pragma once

#include <wx/gdicmn.h>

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

// Hides each bar of the window that a size of the window leaves less room than the bar's minimum (the toolkit
// cannot draw a bar squeezed below it and complains), and gives the bars back the policies the window had
// as soon as the size holds them again; the page still scrolls by the wheel and the keys meanwhile. Only a
// bar the page needs counts: page is its size in pixels where the caller knows it; by default a page is
// taken to need its bars wherever the view shrinks. A policy set on the window while a bar is hidden is kept
// as the window's own. To be called with every size the window is given and every change of its page,
// before the toolkit lays it out. Does nothing for a window without scroll bars.
void FitScrollBarsToSize(wxWindow* pWindow, const wxSize& size, const wxSize& page = wxDefaultSize);

// Whether the toolkit shows the window's bar in the direction (vertical: the one at its side); false for a
// window without scroll bars.
bool ShowsScrollBar(const wxWindow* pWindow, bool bVertical);
