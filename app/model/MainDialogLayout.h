#pragma once

// The main dialog's geometry rules, without windows. Rectangles are client pixels of the dialog as
// (left, top, width, height).

struct LayoutRect
{
    int nLeft = 0;
    int nTop = 0;
    int nWidth = 0;
    int nHeight = 0;

    int GetRight() const { return nLeft + nWidth; }
    int GetBottom() const { return nTop + nHeight; }
    bool operator==(const LayoutRect&) const = default;
};

// How a managed control follows the dialog's width.
enum class LayoutAnchor
{
    // Keeps its width and its distance to the right edge.
    Right,
    // Keeps its left edge and its distance to the right edge, so it widens and narrows.
    Stretch,
    // Right-anchored, and its top follows the control of the row above by a fixed distance.
    RightChained,
};

// What a measurement records of one control: for Right and RightChained the right gap and the width, for
// Stretch the left edge and the right gap; always the top and the height; for RightChained also the
// distance of its top below the top of the chained control above (0 for the first of a chain).
struct LayoutRecord
{
    LayoutAnchor anchor = LayoutAnchor::Right;
    int nLeft = 0;
    int nRightGap = 0;
    int nWidth = 0;
    int nTop = 0;
    int nHeight = 0;
    int nChainDistance = 0;
};

// Records the control's rectangle for a dialog nClientWidth wide. nTopAbove is the top of the chained
// control of the row above (ignored for the other anchors and for the first of a chain, bFirstInChain).
LayoutRecord MeasureLayout(LayoutAnchor anchor, const LayoutRect& rc, int nClientWidth, int nTopAbove = 0,
                           bool bFirstInChain = true);

// The control's rectangle for a dialog nClientWidth wide. A stretching control never gets a negative
// width (it shrinks to 0). For a chained control nTopAbove is the current top of the control of the row
// above, and nOwnTop its own current top (used for the first of a chain).
LayoutRect ApplyLayout(const LayoutRecord& record, int nClientWidth, int nTopAbove = 0, int nOwnTop = 0,
                       bool bFirstInChain = true);

// The result panel below the row of "Clear all" and the copy button (which stands beside "Clear all" and
// keeps its place): m is the left edge of "Clear all", the panel spans m + 1 to the client width - m - 1,
// from the bottom of the lower of the two buttons + m down to m above the client bottom; height never below
// 0. The copy button is always shown.
struct ResultPanelPlacement
{
    LayoutRect rcPanel;
    LayoutRect rcCopy;
    bool bCopyVisible = true;
};
ResultPanelPlacement PlaceResultPanel(const LayoutRect& rcClearAll, const LayoutRect& rcCopy,
                                      int nClientWidth, int nClientHeight);

// The result panel counts as shown when the dialog is more than 10 pixels taller than its compact height.
bool AreResultsShownForHeight(int nDialogHeight, int nCompactHeight);

// The dialog height after a click on "Results": the compact height when the panel is shown, else the
// compact height + 200 pixels, cut so that nDialogTop + height does not pass nScreenBottom.
int ToggledResultHeight(bool bResultsShown, int nCompactHeight, int nDialogTop, int nScreenBottom);

// The command id of a Ctrl+digit key: 1260 + the digit ('0' counts as 10), plus 4 in the short-handed
// layout; 0 for a character that is no digit.
int RowCommandForDigit(int nChar, bool bShorthanded);

// The short-handed shift: the distance between the tops of the range fields of rows 4 and 8.
int ShorthandedShift(int nTopRow4, int nTopRow8);
