#pragma once

#include "rangetools/model/DialogLayout.h"

#include <string>

// Where a node range dialog opened at a screen point stands: its left edge at the point's x, its vertical
// centre at the point's y, inside the virtual screen with 10 pixels kept free at the bottom. A stored
// size (both above 0) replaces the dialog's own size.
struct PointPlacement
{
    int nX = 0;
    int nY = 0;
    int nWidth = 0;
    int nHeight = 0;
    bool bSize = false; // the stored size is applied
};

PointPlacement PlaceAtPoint(int nPosX, int nPosY, int nWidth, int nHeight, const EdgeRect& rcVirtual,
                            int nStoredWidth, int nStoredHeight);

// The caption with the acting seat's position name in parentheses; an earlier " (...)" suffix is
// replaced.
std::string PositionCaption(const std::string& strCaption, int nPlayer);
