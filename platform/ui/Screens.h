#pragma once

#include <wx/gdicmn.h>

class wxWindow;

// The virtual screen: the union of the work areas (screen minus task bars and panels) of all displays,
// in screen coordinates. Falls back to the primary display's whole area when no work area is known.
wxRect GetVirtualScreenRect();

// The work area of the display the window stands on; for a window not placed yet (it stands nowhere), that of
// its parent's display; the first display's when neither stands on one.
wxRect GetWorkAreaOf(const wxWindow* pWnd);

// The union of the given rectangles; an empty list gives an empty rectangle.
wxRect UniteRects(const wxRect* pRects, int nCount);

// True when the top-level window stands in a window manager's frame and can be seen there: the window
// manager has taken it into its frame and mapped it. The toolkit counts a window as mapped as soon as it has
// asked for that, and a busy window manager may not have handled the request, nor an earlier move, yet.
// False without a window manager; true where the window system cannot tell.
bool IsViewableInWindowManagerFrame(const wxWindow* pWnd);
