#pragma once

#include "common/WindowPlacement.h"

// Where the range-syntax window opens the first time (no placement stored yet): right of the main
// window, from its top, to the right edge of the screen area, 500 to 600 pixels wide (a window that would
// be narrower is moved left over the main window) and 700 pixels high, or less where the screen area ends.
// Screen coordinates in pixels; rcScreen is the virtual screen.
PlacementRect FirstSyntaxWindowRect(const PlacementRect& rcFrame, const PlacementRect& rcScreen);
