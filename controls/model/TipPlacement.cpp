#include "controls/model/TipPlacement.h"

#include <algorithm>

namespace {
// Pixels between the pointer and a tip above or left of it.
constexpr int kGap = 4;

int Clamp(int nValue, int nLow, int nHigh)
{
    return std::max(nLow, std::min(nValue, nHigh));
}
} // namespace

TipPosition PlaceTipBesidePointer(int nX, int nY, int nWidth, int nHeight, const PlacementRect& rcArea,
                                  int nPointerWidth, int nPointerHeight)
{
    const int nRight = rcArea.right;
    const int nBottom = rcArea.bottom;
    // The along-axis start keeps the tip inside the area, its near corner at the pointer when it can.
    const int nAlongX = Clamp(nX, rcArea.left, nRight - nWidth);
    const int nAlongY = Clamp(nY, rcArea.top, nBottom - nHeight);

    const int nBelow = nY + nPointerHeight;
    const int nAbove = nY - kGap - nHeight;
    const int nRightOf = nX + nPointerWidth;
    const int nLeftOf = nX - kGap - nWidth;
    if (nBelow + nHeight <= nBottom)
        return {nAlongX, nBelow};
    if (nAbove >= rcArea.top)
        return {nAlongX, nAbove};
    if (nRightOf + nWidth <= nRight)
        return {nRightOf, nAlongY};
    if (nLeftOf >= rcArea.left)
        return {nLeftOf, nAlongY};

    // Fits whole on no side: inside the area, pushed as far right, left, down or up as its start allows,
    // where that keeps it off the pointer's hot spot.
    if (nWidth <= nRight - rcArea.left && nHeight <= nBottom - rcArea.top) {
        const TipPosition aInside[] = {{Clamp(nRightOf, rcArea.left, nRight - nWidth), nAlongY},
                                       {Clamp(nLeftOf, rcArea.left, nRight - nWidth), nAlongY},
                                       {nAlongX, Clamp(nBelow, rcArea.top, nBottom - nHeight)},
                                       {nAlongX, Clamp(nAbove, rcArea.top, nBottom - nHeight)}};
        for (const TipPosition& pos : aInside)
            if (nX < pos.nX || nX >= pos.nX + nWidth || nY < pos.nY || nY >= pos.nY + nHeight)
                return pos;
    }

    // No place off the hot spot inside the area: the side with the most room, cut by the area's edge there,
    // the tip's start kept inside the area along the other axis.
    const int nRoomBelow = nBottom - nBelow;
    const int nRoomAbove = nY - kGap - rcArea.top;
    const int nRoomRight = nRight - nRightOf;
    const int nRoomLeft = nX - kGap - rcArea.left;
    const int nBest = std::max({nRoomBelow, nRoomAbove, nRoomRight, nRoomLeft});
    if (nBest == nRoomRight)
        return {nRightOf, std::max(rcArea.top, nAlongY)};
    if (nBest == nRoomLeft)
        return {nLeftOf, std::max(rcArea.top, nAlongY)};
    if (nBest == nRoomBelow)
        return {std::max(rcArea.left, nAlongX), nBelow};
    return {std::max(rcArea.left, nAlongX), nAbove};
}

bool TipFitsBesidePointer(int nX, int nY, int nWidth, int nHeight, const PlacementRect& rcArea,
                          int nPointerWidth, int nPointerHeight)
{
    return nY + nPointerHeight + nHeight <= rcArea.bottom || nY - kGap - nHeight >= rcArea.top ||
           nX + nPointerWidth + nWidth <= rcArea.right || nX - kGap - nWidth >= rcArea.left;
}
