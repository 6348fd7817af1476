#include "common/ui/Colors.h"

#include <wx/colour.h>

#include <algorithm>

int GetColorLightness(COLORREF cr)
{
    const int nMax = std::max({GetRValue(cr), GetGValue(cr), GetBValue(cr)});
    const int nMin = std::min({GetRValue(cr), GetGValue(cr), GetBValue(cr)});
    return (nMax + nMin) / 2;
}

bool IsVeryDarkColor(COLORREF cr)
{
    return GetColorLightness(cr) < 81;
}

bool IsDarkColor(COLORREF cr)
{
    return GetColorLightness(cr) < 110;
}

COLORREF ScaleColor(COLORREF cr, double dFactor)
{
    const auto scale = [dFactor](int nComponent) {
        const double dValue = nComponent * dFactor;
        if (!(dValue > 0.0)) // also catches NaN
            return 0;
        return dValue >= 255.0 ? 255 : static_cast<int>(dValue);
    };
    return RGB(scale(GetRValue(cr)), scale(GetGValue(cr)), scale(GetBValue(cr)));
}

void ClampInt(int& nValue, int nLower, int nUpper)
{
    if (nValue < nLower)
        nValue = nLower;
    if (nValue > nUpper)
        nValue = nUpper;
}

wxColour ToWxColour(COLORREF cr)
{
    return wxColour(static_cast<unsigned char>(GetRValue(cr)), static_cast<unsigned char>(GetGValue(cr)),
                    static_cast<unsigned char>(GetBValue(cr)));
}

COLORREF FromWxColour(const wxColour& colour)
{
    return RGB(colour.Red(), colour.Green(), colour.Blue());
}
