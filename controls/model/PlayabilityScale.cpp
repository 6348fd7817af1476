/*
 * Maps a playability factor to the button's colours, text and spin step, and builds the rows of
 * the matching legend. The button's colours come from Pick, which searches one of two bound tables
 * from the top. The legend has bounds of its own and takes its fills by row index, from the
 * button's table for percentages and from a separate list for the additive scale.
 */
#include "controls/model/PlayabilityScale.h"

#include <cstdio>

namespace {

constexpr COLORREF ScaleColor(int nRed, int nGreen, int nBlue)
{
    return static_cast<COLORREF>(nRed | (nGreen << 8) | (nBlue << 16));
}

constexpr COLORREF s_crBlack = 0x000000;
constexpr COLORREF s_crWhite = 0xFFFFFF;

struct ScaleRow
{
    // Exclusive lower bound of the row. Bounds have to fall from row to row, because the first
    // match wins.
    double dAbove;
    COLORREF crFill;
    COLORREF crText;
};

// The last row of each table is the "otherwise" row; its bound is not read.
constexpr ScaleRow s_aPercentRows[] = {
    {100, ScaleColor(0, 145, 0), s_crBlack},  {95, ScaleColor(0, 186, 0), s_crBlack},
    {90, ScaleColor(0, 223, 0), s_crBlack},   {85, ScaleColor(18, 255, 0), s_crBlack},
    {80, ScaleColor(119, 255, 0), s_crBlack}, {75, ScaleColor(211, 255, 0), s_crBlack},
    {70, ScaleColor(255, 214, 0), s_crBlack}, {65, ScaleColor(255, 127, 0), s_crBlack},
    {60, ScaleColor(255, 44, 0), s_crBlack},  {55, ScaleColor(234, 0, 0), s_crBlack},
    {50, ScaleColor(191, 0, 0), s_crWhite},   {0, ScaleColor(149, 0, 0), s_crWhite},
};

// 0.5 is not above 0.5, so it lands in the yellow row, together with 0 and everything down to but
// not including -0.5.
constexpr ScaleRow s_aAdditiveRows[] = {
    {3, ScaleColor(0, 0, 154), s_crWhite},      {2.5, ScaleColor(0, 0, 255), s_crWhite},
    {2, ScaleColor(51, 102, 255), s_crBlack},   {1.5, ScaleColor(0, 204, 255), s_crBlack},
    {1, ScaleColor(0, 255, 255), s_crBlack},    {0.5, ScaleColor(0, 255, 0), s_crBlack},
    {-0.5, ScaleColor(255, 255, 0), s_crBlack}, {-1, ScaleColor(255, 204, 0), s_crBlack},
    {-1.5, ScaleColor(255, 153, 0), s_crBlack}, {-2, ScaleColor(255, 102, 0), s_crBlack},
    {-2.5, ScaleColor(255, 0, 0), s_crBlack},   {-3, ScaleColor(128, 0, 0), s_crWhite},
    {0, ScaleColor(64, 0, 0), s_crWhite},
};

// The legend's fills; additive row 1 is a little darker than the button's.
constexpr COLORREF s_aLegendAdditiveFills[] = {
    ScaleColor(0, 0, 154),   ScaleColor(0, 0, 215),   ScaleColor(51, 102, 255), ScaleColor(0, 204, 255),
    ScaleColor(0, 255, 255), ScaleColor(0, 255, 0),   ScaleColor(255, 255, 0),  ScaleColor(255, 204, 0),
    ScaleColor(255, 153, 0), ScaleColor(255, 102, 0), ScaleColor(255, 0, 0),    ScaleColor(128, 0, 0),
    ScaleColor(64, 0, 0),
};
constexpr double s_aLegendPercentBounds[] = {100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50, 0};
// Twelve bounds serve thirteen fills: the last bound ends one "to" row and also labels the final
// "<" row.
constexpr double s_aLegendAdditiveBounds[] = {3.0,  2.6,  2.1,  1.6,  1.1,  0.6,
                                              -0.5, -1.0, -1.5, -2.0, -2.5, -3.0};

template <size_t N> PlayabilityColors Pick(const ScaleRow (&aRows)[N], double dValue)
{
    // The loop stops before the last row, which is the fallback; a NaN fails each comparison and
    // ends there too. Exactly 100 percent is not above 100, so it gets the row for 95.
    for (size_t i = 0; i + 1 < N; ++i)
        if (dValue > aRows[i].dAbove)
            return {aRows[i].crFill, aRows[i].crText};
    return {aRows[N - 1].crFill, aRows[N - 1].crText};
}

std::string Printf(const char* pszFormat, double d1, double d2 = 0.0)
{
    char szText[64];
    // Text beyond 63 characters is cut off. Formats with a single conversion ignore d2.
    std::snprintf(szText, sizeof(szText), pszFormat, d1, d2);
    return szText;
}

} // namespace

PlayabilityColors GetPlayabilityColors(double dValue, bool bPercentage)
{
    return bPercentage ? Pick(s_aPercentRows, dValue) : Pick(s_aAdditiveRows, dValue);
}

std::string GetPlayabilityValueText(double dValue, bool bPercentage)
{
    if (!bPercentage)
        return Printf("%0.1lf", dValue);
    // The test uses the unrounded value, so 99.7 prints as "100 %" with the blank.
    return Printf(dValue == 100.0 ? "%0.0lf%%" : "%0.0lf %%", dValue);
}

PlayabilitySpinStep GetPlayabilitySpinStep(int nDelta, bool bPercentage)
{
    const double dStep = bPercentage ? 1.0 : 0.1;
    if (nDelta >= 0)
        return {-dStep, bPercentage ? 3 : 4};
    return {dStep, bPercentage ? 1 : 2};
}

std::vector<PlayabilityLegendRow> GetPlayabilityLegendRows(bool bPercentage)
{
    std::vector<PlayabilityLegendRow> aRows;
    if (bPercentage) {
        for (size_t i = 0; i < std::size(s_aLegendPercentBounds); ++i)
            aRows.push_back({Printf("> %0.0lf %%", s_aLegendPercentBounds[i]), s_aPercentRows[i].crFill});
        return aRows;
    }
    const size_t nBounds = std::size(s_aLegendAdditiveBounds);
    aRows.push_back({Printf("> %0.1lf", s_aLegendAdditiveBounds[0]), s_aLegendAdditiveFills[0]});
    for (size_t i = 1; i < nBounds; ++i)
        aRows.push_back(
            {Printf("%0.1lf to %0.1lf", s_aLegendAdditiveBounds[i], s_aLegendAdditiveBounds[i - 1]),
             s_aLegendAdditiveFills[i]});
    aRows.push_back(
        {Printf("< %0.1lf", s_aLegendAdditiveBounds[nBounds - 1]), s_aLegendAdditiveFills[nBounds]});
    return aRows;
}

void GetPlayabilityLegendRowSpan(int nTop, int nHeight, int a, int n, int& nRowTop, int& nRowBottom)
{
    if (n <= 0) {
        nRowTop = nRowBottom = nTop;
        return;
    }
    nRowTop = nTop + a * nHeight / n;
    // For height 100 and 12 rows, row 0 covers 0 to 9 and row 1 starts at 8, so neighbours overlap
    // by one pixel. The last row gives that pixel up and ends exactly at nTop + nHeight.
    nRowBottom = nTop + (a + 1) * nHeight / n + 1;
    if (a == n - 1)
        --nRowBottom;
}
