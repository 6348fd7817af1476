#pragma once

#include <cstdint>

class wxColour;

// Colour arithmetic on COLORREF values: 0x00BBGGRR, red in the low byte, then green, then blue.

using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int nRed, int nGreen, int nBlue)
{
    return static_cast<COLORREF>((nRed & 0xFF) | ((nGreen & 0xFF) << 8) | ((nBlue & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF cr)
{
    return static_cast<int>(cr & 0xFF);
}
constexpr int GetGValue(COLORREF cr)
{
    return static_cast<int>((cr >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF cr)
{
    return static_cast<int>((cr >> 16) & 0xFF);
}

// (the largest + the smallest of red, green and blue) / 2, in integers: 0 to 255.
int GetColorLightness(COLORREF cr);
// Lightness 80 or less.
bool IsVeryDarkColor(COLORREF cr);
// Lightness below 110.
bool IsDarkColor(COLORREF cr);
// Red, green and blue each multiplied by the factor, cut toward zero and capped at 255 (a negative
// factor gives 0).
COLORREF ScaleColor(COLORREF cr, double dFactor);
// Raises the value to nLower, then lowers it to nUpper (so nLower > nUpper gives nUpper).
void ClampInt(int& nValue, int nLower, int nUpper);

// Conversions at the drawing edge.
wxColour ToWxColour(COLORREF cr);
COLORREF FromWxColour(const wxColour& colour);
