#pragma once

#include <string>
#include <vector>

class CIniProfile;

// The placement rule every remembering window shares, without windows: which keys are read and written
// in the window's own section of Brantel.ini and where a window goes when it opens. Screen coordinates in
// pixels.

// A rectangle by its edges; right and bottom lie just outside it (width = right - left).
struct PlacementRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// Show states of the State key.
constexpr int kPlacementNormal = 1;
constexpr int kPlacementMinimized = 2;
constexpr int kPlacementMaximized = 3;

// The keys of one section, with their defaults when missing.
struct WindowPlacementKeys
{
    int nLeft = -1;
    int nTop = -1;
    int nWidth = 0;
    int nHeight = 0;
    int nState = 0;
    int nLeftMaximized = 0;
    int nTopMaximized = 0;
};

// Reads Left, Top, State, LeftMaximized and TopMaximized, and with bSize Width and Height.
WindowPlacementKeys ReadWindowPlacementKeys(const CIniProfile& profile, const std::string& strSection,
                                            bool bSize);

// What to do with a window that opens.
struct PlacementDecision
{
    enum Action
    {
        Maximize, // maximise on the monitor nearest to (nX, nY)
        Center,   // centre on the parent
        Move      // move to (nX, nY); with bSize also give it nWidth x nHeight
    };
    Action action = Center;
    int nX = 0;
    int nY = 0;
    bool bSize = false;
    int nWidth = 0;
    int nHeight = 0;
};

// The rule: State 3 maximises near (LeftMaximized + nFrameHeight, TopMaximized); else Left and Top both -1,
// or either -32000, centre; else Left and Top are pulled into the virtual screen (a left edge left of it
// goes to its left edge, one right of it to right - width; the same for top) and the window moves there.
// bSize counts only when Width and Height are both 1 or more. nWindowWidth and nWindowHeight are the
// window's current size, nFrameHeight the system's vertical sizing-border height.
PlacementDecision DecideWindowPlacement(const WindowPlacementKeys& keys, bool bSize,
                                        const PlacementRect& rcVirtualScreen, int nWindowWidth,
                                        int nWindowHeight, int nFrameHeight);

// Writes the keys of a closing window: without bSize Left and Top of the window rectangle; with bSize the
// show state, then for a maximised window LeftMaximized and TopMaximized, for a minimised one nothing
// more (Left, Top, Width and Height keep the last normal placement), else Left, Top, Width and Height.
void WriteWindowPlacementKeys(CIniProfile& profile, const std::string& strSection, bool bSize, int nState,
                              const PlacementRect& rcWindow);

// The index of the rectangle nearest to the point (0 distance when a rectangle holds it; the first of
// equals wins); -1 for an empty list. Picks the monitor a maximised window goes back to.
int FindNearestRect(const std::vector<PlacementRect>& rects, int nX, int nY);

// Where a window of rcWindow goes to lie inside the work area rcArea: a window larger than the area
// shrinks to it, but not below nMinWidth x nMinHeight; it then moves inside, keeping its top-left corner
// inside when it is still larger than the area. A window already inside stays as it is.
PlacementRect FitRectIntoArea(const PlacementRect& rcWindow, int nMinWidth, int nMinHeight,
                              const PlacementRect& rcArea);
