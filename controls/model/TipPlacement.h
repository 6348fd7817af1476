#pragma once

#include "common/WindowPlacement.h"

// Where a tooltip stands beside the mouse pointer, without windows. Screen coordinates in pixels.

// The top-left corner of a tip of nWidth x nHeight shown for the pointer at (nX, nY) inside the work area
// rcArea. The tip never covers the pointer's hot spot nor the pointer picture below and right of it
// (nPointerWidth x nPointerHeight): it goes below the pointer when it fits there, else above it, else
// right of it, else left of it, always kept inside the area along the other axis. A tip that fits whole on
// no side stays inside the area off the pointer's hot spot (over the pointer's picture at worst); where no
// such place is left, or the tip is larger than the area, it goes beside the pointer on the side with the
// most room, cut by the area's edge there: a tip over the hot spot would take the pointer's clicks and
// wheel from the window under it.
struct TipPosition
{
    int nX = 0;
    int nY = 0;
};
TipPosition PlaceTipBesidePointer(int nX, int nY, int nWidth, int nHeight, const PlacementRect& rcArea,
                                  int nPointerWidth = 16, int nPointerHeight = 20);

// Whether a tip of nWidth x nHeight fits whole below, above, right or left of the pointer at (nX, nY), as
// PlaceTipBesidePointer puts it there.
bool TipFitsBesidePointer(int nX, int nY, int nWidth, int nHeight, const PlacementRect& rcArea,
                          int nPointerWidth = 16, int nPointerHeight = 20);
