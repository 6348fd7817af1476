#pragma once

#include <wx/gdicmn.h>

// The virtual screen: the union of the work areas (screen minus task bars and panels) of all displays,
// in screen coordinates. Falls back to the primary display's whole area when no work area is known.
wxRect GetVirtualScreenRect();

// The union of the given rectangles; an empty list gives an empty rectangle.
wxRect UniteRects(const wxRect* pRects, int nCount);
