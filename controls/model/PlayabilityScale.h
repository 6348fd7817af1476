#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The window-free rules of the playability displays: the colour of a factor in the playability button
// (COwnerdrawedPlayabilityButton), its value text and spin step, and the rows of the legend
// (COwnerdrawedPlayabilityBar). A percentage profile holds factors in percent (steps of 1), an additive
// profile plain factors (steps of 0.1).

using COLORREF = std::uint32_t;

struct PlayabilityColors
{
    COLORREF m_crFill = 0;
    COLORREF m_crText = 0;
};

// The button's fill and text colour of factor v: the first row whose bound v lies strictly above wins.
PlayabilityColors GetPlayabilityColors(double dValue, bool bPercentage);

// The button's value text: percentage mode "%0.0lf %%" ("85 %"), but "100%" for exactly 100; additive
// mode "%0.1lf" ("0.0").
std::string GetPlayabilityValueText(double dValue, bool bPercentage);

// One spin step: a delta of 0 or more lowers the value, a negative delta raises it, by 1 (percentage)
// or 0.1 (additive). nCode is the message's wParam: 1 for +1, 2 for +0.1, 3 for -1, 4 for -0.1.
struct PlayabilitySpinStep
{
    double m_dChange = 0.0;
    int m_nCode = 0;
};
PlayabilitySpinStep GetPlayabilitySpinStep(int nDelta, bool bPercentage);

// The legend's rows from the top: 12 for the percentage scale ("> 100 %" .. "> 0 %"), 13 for the
// additive one ("> 3.0", "2.6 to 3.0" .. "< -3.0").
struct PlayabilityLegendRow
{
    std::string m_strLabel;
    COLORREF m_crFill = 0;
};
std::vector<PlayabilityLegendRow> GetPlayabilityLegendRows(bool bPercentage);

// Row a of n in an area from nTop, nHeight high: from top + a x h / n to top + (a + 1) x h / n + 1, the
// last row one pixel shorter. Bottom exclusive.
void GetPlayabilityLegendRowSpan(int nTop, int nHeight, int a, int n, int& nRowTop, int& nRowBottom);
