/*
 * Computes the colour, the combinations and the weight bar geometry of a heat-map cell.
 * GetHeatmapColorForValue samples a scale picture when IsUsable accepts it and otherwise
 * calculates the colour. The two combination functions share one validity test, so the list and
 * the single check agree. GetHeatmapBarSpan works on a plain index and count and knows nothing of
 * suits.
 */
#include "controls/model/HeatmapCellModel.h"

#include "core/range/HandRangeBase.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr COLORREF MakeColor(int nRed, int nGreen, int nBlue)
{
    return static_cast<COLORREF>((nRed & 0xFF) | ((nGreen & 0xFF) << 8) | ((nBlue & 0xFF) << 16));
}

bool IsInClassRange(int n)
{
    return n >= 0 && n <= 12;
}

} // namespace

bool ColorScalePixels::IsUsable() const
{
    if (m_nWidth < 2 || m_nHeight < 3 || (m_nBytesPerPixel != 3 && m_nBytesPerPixel != 4))
        return false;
    // Widening each factor to size_t before multiplying avoids int overflow for large pictures.
    return m_aBytes.size() >= size_t(m_nWidth) * size_t(m_nHeight) * size_t(m_nBytesPerPixel);
}

COLORREF GetHeatmapColorForValue(double dPercent, int nPlayers, const ColorScalePixels* pScale)
{
    if (!(dPercent >= 0.0)) // also a value that is not a number
        dPercent = 0.0;
    dPercent = std::min(dPercent, 100.0);
    if (pScale && pScale->IsUsable()) {
        const int nHeight = pScale->m_nHeight;
        // For a height of 100, 75 percent reads row 25; 100 percent gives row 0, moved to 1, and 0
        // percent gives row 100, moved to 98.
        int nRow = static_cast<int>(nHeight - nHeight * dPercent / 100.0);
        nRow = std::clamp(nRow, 1, nHeight - 2);
        // Rows are taken as packed without padding; the + 1 selects pixel column 1.
        const size_t nOffset =
            (size_t(nRow) * size_t(pScale->m_nWidth) + 1) * size_t(pScale->m_nBytesPerPixel);
        const unsigned char* pPixel = pScale->m_aBytes.data() + nOffset;
        return MakeColor(pPixel[2], pPixel[1], pPixel[0]);
    }
    const double dYellow = nPlayers >= 2 && nPlayers <= 10 ? 100.0 / nPlayers : 50.0;
    if (dPercent == 0.0)
        return MakeColor(255, 0, 0);
    if (dPercent <= dYellow)
        return MakeColor(255, static_cast<int>(255.0 * dPercent / dYellow), 0);
    return MakeColor(static_cast<int>(255.0 - 255.0 * (dPercent - dYellow) / (100.0 - dYellow)), 255, 0);
}

std::vector<SuitPair> GetHeatmapClassCombos(int nRow, int nColumn)
{
    std::vector<SuitPair> aCombos;
    if (!IsInClassRange(nRow) || !IsInClassRange(nColumn))
        return aCombos;
    for (int s1 = 0; s1 < 4; ++s1)
        for (int s2 = 0; s2 < 4; ++s2)
            if (CHandRangeBase::IsValidCombo(nColumn, s1, nRow, s2))
                aCombos.push_back({s1, s2});
    return aCombos;
}

bool IsHeatmapClassCombo(int nRow, int nColumn, int nSuit1, int nSuit2)
{
    return IsInClassRange(nRow) && IsInClassRange(nColumn) && nSuit1 >= 0 && nSuit1 < 4 && nSuit2 >= 0 &&
           nSuit2 < 4 && CHandRangeBase::IsValidCombo(nColumn, nSuit1, nRow, nSuit2);
}

BarSpan GetHeatmapBarSpan(int nInnerLeft, int nInnerTop, int nInnerWidth, int nInnerHeight, int n, int nCount,
                          double dWeight)
{
    BarSpan span;
    if (nCount <= 0 || n < 0 || n >= nCount)
        return span;
    // The negated test also turns a NaN into 0.
    if (!(dWeight > 0.0))
        dWeight = 0.0;
    dWeight = std::min(dWeight, 100.0);
    // Each right edge is the next bar's left edge, so bars join without gaps: width 100 and 6 bars
    // put bar 1 at 16 to 33.
    span.m_nLeft = nInnerLeft + nInnerWidth * n / nCount;
    span.m_nRight = nInnerLeft + nInnerWidth * (n + 1) / nCount;
    span.m_nTop = nInnerTop;
    double dHeight = nInnerHeight * dWeight / 100.0;
    // A weight of 1 in a height of 40 gives 0.4, which truncation would make invisible.
    if (dWeight > 0.0 && dHeight < 1.0)
        dHeight = 1.0;
    span.m_nBottom = static_cast<int>(nInnerTop + dHeight);
    return span;
}
