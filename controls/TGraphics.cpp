#include "controls/TGraphics.h"

#include <wx/image.h>

#include <cstdlib>
#include <utility>

namespace {

bool Inside(const wxImage& image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.GetWidth() && y < image.GetHeight();
}

void SetPixel(wxImage& image, int x, int y, COLORREF cr)
{
    if (Inside(image, x, y))
        image.SetRGB(x, y, static_cast<unsigned char>(GetRValue(cr)),
                     static_cast<unsigned char>(GetGValue(cr)), static_cast<unsigned char>(GetBValue(cr)));
}

// The pixel becomes (1 - f) x background + f x colour, each product truncated.
void BlendPixel(wxImage& image, int x, int y, COLORREF cr, float f)
{
    if (!Inside(image, x, y))
        return;
    const auto mix = [f](int nBackground, int nColor) {
        return static_cast<unsigned char>(static_cast<int>((1.0f - f) * static_cast<float>(nBackground)) +
                                          static_cast<int>(f * static_cast<float>(nColor)));
    };
    image.SetRGB(x, y, mix(image.GetRed(x, y), GetRValue(cr)), mix(image.GetGreen(x, y), GetGValue(cr)),
                 mix(image.GetBlue(x, y), GetBValue(cr)));
}

// The interior points of a line walked along its major axis (a), from the end with the smaller a: each
// step blends the two pixels around the exact minor coordinate (b). bSwapped: a is y and b is x.
void DrawSpan(wxImage& image, int a1, int b1, int a2, int b2, COLORREF cr, bool bSwapped)
{
    if (a2 < a1) {
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    const float fSlope = static_cast<float>(b2 - b1) / static_cast<float>(a2 - a1);
    float b = static_cast<float>(b1) + fSlope;
    for (int a = a1 + 1; a < a2; ++a) {
        const int bi = static_cast<int>(b);
        const float f = b - static_cast<float>(bi);
        BlendPixel(image, bSwapped ? bi : a, bSwapped ? a : bi, cr, 1.0f - f);
        BlendPixel(image, bSwapped ? bi + 1 : a, bSwapped ? a : bi + 1, cr, f);
        b += fSlope;
    }
}

} // namespace

void CTGraphics::DrawLine(wxImage& image, int x1, int y1, int x2, int y2, COLORREF crColor) const
{
    SetPixel(image, x1, y1, crColor);
    const int dx = x2 - x1, dy = y2 - y1;
    if (std::abs(dy) < std::abs(dx))
        DrawSpan(image, x1, y1, x2, y2, crColor, false);
    else if (dy != 0) // 45 degrees included; a single point has no interior
        DrawSpan(image, y1, x1, y2, x2, crColor, true);
    SetPixel(image, x2, y2, crColor);
}
