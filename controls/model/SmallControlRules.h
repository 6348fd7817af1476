#pragma once

#include <string>

// Window-free rules of the small owner-drawn controls: the number texts of the check button with value
// (CCheckSK), the value slider's tooltip (CTooltipSliderCtrl), the level bar (COwnerDrawPercent) and the
// percentage scale (COwnerdrawedPercentageBar), and the cells of the gap table (COwnerDrawTable).

// The check button's number: as a percentage of nTotal "(%0.2lf%%)", without brackets when the caption
// is at most one character long; otherwise "(%0.0lf)". A total of 0 or less gives a percentage of 0.
std::string GetCheckValueText(double dValue, bool bAsPercentage, int nTotal, size_t nCaptionLength);

// The slider tooltip: the value with one decimal (trailing zeros and point dropped), a blank and "%":
// "12.5 %", "12 %", "0 %".
std::string GetSliderTooltipText(double dValue);

// The level bar's text: the value with nDecimals decimals as FormatDouble writes it, then "%".
std::string GetPercentLevelText(double dPercent, int nDecimals);
// The level bar's width in pixels: trunc(percent x 24 / 100), never below 0.
int GetPercentLevelBarWidth(double dPercent);

// The y of a tick at nPercent on a scale nHeight pixels high whose bottom is nBottom (exclusive):
// nBottom - nHeight x percent / 100, kept at most nBottom - 1.
int GetPercentageBarTickY(int nBottom, int nHeight, int nPercent);

// The header texts of the gap table: 1 "no gaps" ... 5 ">3 gaps"; "" otherwise.
const char* GetGapTableHeaderText(int nIndex);

struct GapCellRect
{
    int m_nLeft = 0;
    int m_nTop = 0;
    int m_nRight = 0; // exclusive
    int m_nBottom = 0;
};

// The header cell (column i, row 0) for i = 1..5 or (column 0, row j) for j = 1..5 of a table whose item
// rectangle starts at (nLeft, nTop) and is nWidth x nHeight (right edge already moved one pixel left):
// columns (L + cw i, T) to (L + cw (i + 1) + 1, T + ch), rows (L, T + ch j - 1) to (L + cw + 1,
// T + ch (j + 1)), with cw = width / 6 and ch = height / 6. An empty rectangle for any other cell.
GapCellRect GetGapTableHeaderCell(int nLeft, int nTop, int nWidth, int nHeight, int nColumn, int nRow);
