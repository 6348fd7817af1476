/*
 * Turns numbers into the short texts, pixel positions and cell rectangles that small controls
 * draw. The functions share no changeable state, so they can be called in any order.
 */
#include "controls/model/SmallControlRules.h"

#include "common/Formatting.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string Printf(const char* pszFormat, double dValue)
{
    // snprintf cuts a longer number to 63 characters and the closing zero, so a huge value cannot
    // overrun the buffer.
    char szText[64];
    std::snprintf(szText, sizeof(szText), pszFormat, dValue);
    return szText;
}

} // namespace

std::string GetCheckValueText(double dValue, bool bAsPercentage, int nTotal, size_t nCaptionLength)
{
    if (!bAsPercentage)
        return Printf("(%0.0lf)", dValue);
    // The factor 100.0 keeps the division in floating point: 3 of 8 gives 37.5, not 0.
    const double dPercent = nTotal > 0 ? dValue * 100.0 / nTotal : 0.0;
    return Printf(nCaptionLength > 1 ? "(%0.2lf%%)" : "%0.2lf%%", dPercent);
}

std::string GetSliderTooltipText(double dValue)
{
    return FormatDouble(dValue, 1) + " %";
}

std::string GetPercentLevelText(double dPercent, int nDecimals)
{
    return FormatDouble(dPercent, nDecimals) + "%";
}

int GetPercentLevelBarWidth(double dPercent)
{
    return dPercent > 0.0 ? static_cast<int>(dPercent * 24.0 / 100.0) : 0;
}

int GetPercentageBarTickY(int nBottom, int nHeight, int nPercent)
{
    // At 0 percent the tick would fall on the exclusive bottom. With bottom 60 and height 50, 0
    // percent gives 59 and 50 percent gives 35.
    return std::min(nBottom - nHeight * nPercent / 100, nBottom - 1);
}

const char* GetGapTableHeaderText(int nIndex)
{
    static const char* const s_aTexts[] = {"", "no gaps", "1 gap", "2 gaps", "3 gaps", ">3 gaps"};
    return nIndex >= 1 && nIndex <= 5 ? s_aTexts[nIndex] : "";
}

GapCellRect GetGapTableHeaderCell(int nLeft, int nTop, int nWidth, int nHeight, int nColumn, int nRow)
{
    const int cw = nWidth / 6, ch = nHeight / 6;
    // The extra pixel makes neighbours share a border: at width 60, column 1 ends at 21 and column
    // 2 starts at 20.
    if (nRow == 0 && nColumn >= 1 && nColumn <= 5)
        return {nLeft + cw * nColumn, nTop, nLeft + cw * (nColumn + 1) + 1, nTop + ch};
    if (nColumn == 0 && nRow >= 1 && nRow <= 5)
        return {nLeft, nTop + ch * nRow - 1, nLeft + cw + 1, nTop + ch * (nRow + 1)};
    return {};
}
