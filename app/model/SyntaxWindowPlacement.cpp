/*
 * Spans the gap between the frame's right edge and the screen's, then bounds width and bottom.
 */
#include "app/model/SyntaxWindowPlacement.h"

namespace {
constexpr int kMinWidth = 500;
constexpr int kMaxWidth = 600;
constexpr int kHeight = 700;
} // namespace

PlacementRect FirstSyntaxWindowRect(const PlacementRect& rcFrame, const PlacementRect& rcScreen)
{
    PlacementRect rc{rcFrame.right, rcFrame.top, rcScreen.right, rcFrame.top + kHeight};
    // A frame ending at 1800 on a 1920 screen leaves 120 pixels, so left becomes 1420.
    if (rc.Width() < kMinWidth)
        rc.left = rc.right - kMinWidth;
    if (rc.Width() > kMaxWidth)
        rc.right = rc.left + kMaxWidth;
    if (rc.bottom >= rcScreen.bottom)
        rc.bottom = rcScreen.bottom;
    return rc;
}
