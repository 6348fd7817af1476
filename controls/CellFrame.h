#pragma once

#include "common/ui/Colors.h"

class wxDC;

// Drawing pieces shared by the matrix-like cells (heat-map cell, playability cell, hand-matrix cell).
// Rectangles run from (left, top) inclusive to (right, bottom) exclusive.

// Fills the rectangle with one colour, no outline; nothing for an empty rectangle.
void FillSolidRect(wxDC& dc, int nLeft, int nTop, int nRight, int nBottom, COLORREF cr);

// A one-pixel frame whose four edges leave the corner pixels out, softened with single pixels: crOuter
// on the eight pixels beside the corners, crInner on the four pixels diagonally inside them.
void DrawSoftCellFrame(wxDC& dc, int nLeft, int nTop, int nRight, int nBottom, COLORREF crLine,
                       COLORREF crOuter, COLORREF crInner);
