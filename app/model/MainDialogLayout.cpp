/*
 * Works out control and panel positions from plain numbers and keeps no state between calls.
 * MeasureLayout turns a rectangle into edge gaps at one client width, and ApplyLayout turns that
 * record back into a rectangle at another width. A chain has to be applied from its top row down,
 * since each later control needs the new top of the one above.
 */
#include "app/model/MainDialogLayout.h"

#include <algorithm>

namespace {
constexpr int kResultsSlack = 10;
constexpr int kResultPanelHeight = 200;
constexpr int kFirstRowCommand = 1260;
constexpr int kShorthandedRowOffset = 4;
} // namespace

LayoutRecord MeasureLayout(LayoutAnchor anchor, const LayoutRect& rc, int nClientWidth, int nTopAbove,
                           bool bFirstInChain)
{
    LayoutRecord record;
    record.anchor = anchor;
    record.nLeft = rc.nLeft;
    record.nRightGap = nClientWidth - rc.GetRight();
    record.nWidth = rc.nWidth;
    record.nTop = rc.nTop;
    record.nHeight = rc.nHeight;
    if (anchor == LayoutAnchor::RightChained && !bFirstInChain)
        record.nChainDistance = rc.nTop - nTopAbove;
    return record;
}

LayoutRect ApplyLayout(const LayoutRecord& record, int nClientWidth, int nTopAbove, int nOwnTop,
                       bool bFirstInChain)
{
    LayoutRect rc;
    rc.nHeight = record.nHeight;
    // A right-anchored control at left 300, 80 wide in a 400 pixel client, has a right gap of 20;
    // at 500 pixels its right edge is 480 and its left edge 400.
    const int nRight = nClientWidth - record.nRightGap;
    switch (record.anchor) {
    case LayoutAnchor::Right:
        rc.nLeft = nRight - record.nWidth;
        rc.nWidth = record.nWidth;
        rc.nTop = record.nTop;
        break;
    case LayoutAnchor::Stretch:
        rc.nLeft = record.nLeft;
        rc.nWidth = std::max(0, nRight - record.nLeft);
        rc.nTop = record.nTop;
        break;
    case LayoutAnchor::RightChained:
        rc.nLeft = nRight - record.nWidth;
        rc.nWidth = record.nWidth;
        rc.nTop = bFirstInChain ? nOwnTop : nTopAbove + record.nChainDistance;
        break;
    }
    return rc;
}

ResultPanelPlacement PlaceResultPanel(const LayoutRect& rcClearAll, const LayoutRect& rcCopy,
                                      int nClientWidth, int nClientHeight)
{
    ResultPanelPlacement placement;
    const int m = rcClearAll.nLeft;
    placement.rcCopy = rcCopy;
    LayoutRect& rcPanel = placement.rcPanel;
    rcPanel.nLeft = m + 1;
    rcPanel.nTop = std::max(rcClearAll.GetBottom(), rcCopy.GetBottom()) + m;
    rcPanel.nWidth = std::max(0, nClientWidth - 2 * m - 2);
    rcPanel.nHeight = std::max(0, nClientHeight - m - rcPanel.nTop);
    placement.bCopyVisible = true;
    return placement;
}

bool AreResultsShownForHeight(int nDialogHeight, int nCompactHeight)
{
    return nDialogHeight > nCompactHeight + kResultsSlack;
}

int ToggledResultHeight(bool bResultsShown, int nCompactHeight, int nDialogTop, int nScreenBottom)
{
    if (bResultsShown)
        return nCompactHeight;
    const int nHeight = nCompactHeight + kResultPanelHeight;
    // With a compact height of 500, a top of 300 and a screen bottom of 900, the wanted 700 is cut
    // to 600. The outer max holds the compact height when even less room is left.
    return std::max(nCompactHeight, std::min(nHeight, nScreenBottom - nDialogTop));
}

int RowCommandForDigit(int nChar, bool bShorthanded)
{
    if (nChar < '0' || nChar > '9')
        return 0;
    const int nDigit = nChar == '0' ? 10 : nChar - '0';
    // '3' gives 1263, or 1267 short-handed; '0' gives 1270 or 1274.
    return kFirstRowCommand + nDigit + (bShorthanded ? kShorthandedRowOffset : 0);
}

int ShorthandedShift(int nTopRow4, int nTopRow8)
{
    return nTopRow8 - nTopRow4;
}
