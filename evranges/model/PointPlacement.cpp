/*
 * Works out where a dialog opened at a screen point stands and what its caption says.
 */
#include "evranges/model/PointPlacement.h"

#include "common/CardText.h"

#include <algorithm>

PointPlacement PlaceAtPoint(int nPosX, int nPosY, int nWidth, int nHeight, const EdgeRect& rcVirtual,
                            int nStoredWidth, int nStoredHeight)
{
    PointPlacement place;
    place.nWidth = nWidth;
    place.nHeight = nHeight;
    place.nX = std::max(nPosX, rcVirtual.nLeft);
    if (place.nX + nWidth > rcVirtual.nRight)
        place.nX = rcVirtual.nRight - nWidth;
    place.nY = nPosY - nHeight / 2;
    if (place.nY < rcVirtual.nTop)
        place.nY = rcVirtual.nTop;
    // With a bottom edge at 1000, a height of 400 and a point at y = 900, the top is 700,
    // overflows and becomes 1000 - 400 - 10 = 590.
    if (place.nY + nHeight > rcVirtual.nBottom)
        place.nY = rcVirtual.nBottom - nHeight - 10;
    // The stored size comes after the centring, so it keeps that position and moves it only on
    // overflow.
    if (nStoredWidth > 0 && nStoredHeight > 0) {
        place.bSize = true;
        place.nWidth = nStoredWidth;
        place.nHeight = nStoredHeight;
        if (place.nX + nStoredWidth > rcVirtual.nRight)
            place.nX = rcVirtual.nRight - nStoredWidth;
        if (place.nY + nStoredHeight > rcVirtual.nBottom)
            place.nY = rcVirtual.nBottom - nStoredHeight - 10;
    }
    // A dialog larger than the screen keeps its caption on it.
    place.nX = std::max(place.nX, rcVirtual.nLeft);
    place.nY = std::max(place.nY, rcVirtual.nTop);
    return place;
}

std::string PositionCaption(const std::string& strCaption, int nPlayer)
{
    std::string strBase = strCaption;
    // Cutting at the first " (" keeps repeated calls from stacking position names.
    const size_t nCut = strBase.find(" (");
    if (nCut != std::string::npos)
        strBase.erase(nCut);
    return strBase + " (" + GetPositionName(nPlayer) + ")";
}
