#pragma once

#include <functional>

// Geometry of the resizable dialogs: the one edge computation that every arrangement routine uses, and
// the minimum tracking size. Window-free: a dialog is reached through a lookup of its controls' rectangles.
// Coordinates in pixels, dialog client coordinates unless said otherwise; right and bottom are exclusive
// (right = left + width).

struct EdgeRect
{
    int nLeft = 0;
    int nTop = 0;
    int nRight = 0;
    int nBottom = 0;

    int Width() const { return nRight - nLeft; }
    int Height() const { return nBottom - nTop; }
    bool operator==(const EdgeRect&) const = default;
};

// The rectangle of the dialog's child control nId in client coordinates; false when the dialog has no
// such control.
using ControlRectLookup = std::function<bool(int nId, EdgeRect& rc)>;

// References of GetControlEdge besides a control id.
constexpr int EDGE_CLIENT = -1; // the client's right (bottom) edge: extent - offset
constexpr int EDGE_EXTENT = -2; // a fixed extent: *pBase + offset

// One coordinate of a control's new rectangle, stored through pResult and returned. bVertical selects
// the axis (false: left edges, true: top edges). By nReference: EDGE_CLIENT gives nExtent - nOffset;
// EDGE_EXTENT gives *pBase + nOffset; a control id gives that control's left (top) - nOffset. nControl
// (the control being placed) and pRect (the caller's working rectangle) only name the call. A missing
// control, or EDGE_EXTENT without a base, gives *pBase (0 without base): the control keeps a zero
// extent there instead of jumping to an arbitrary place. pResult may be null.
int GetControlEdge(const ControlRectLookup& dialog, bool bVertical, int* pResult, const int* pBase,
                   int nControl, int nReference, int nOffset, const EdgeRect* pRect, int nExtent);

// The edge being dragged while a window is resized (values of the Windows WMSZ_ constants).
enum SizingEdge
{
    WMSZ_LEFT = 1,
    WMSZ_RIGHT = 2,
    WMSZ_TOP = 3,
    WMSZ_TOPLEFT = 4,
    WMSZ_TOPRIGHT = 5,
    WMSZ_BOTTOM = 6,
    WMSZ_BOTTOMLEFT = 7,
    WMSZ_BOTTOMRIGHT = 8,
};

// Holds a proposed window rectangle (screen coordinates) at the minimum size: a narrow rectangle keeps
// its right edge when a left edge is dragged and its left edge otherwise; a low one keeps its bottom edge
// when a top edge is dragged and its top edge otherwise. A rectangle at or above both minimums passes.
void ApplyMinimumTrackingSize(EdgeRect& rc, int nEdge, int nMinWidth, int nMinHeight);
