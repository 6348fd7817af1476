#include "analysis/model/HeatmapScale.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWidth = 29;
constexpr int kHeight = 401;
constexpr COLORREF kFrame = 0x404040;

struct Stop
{
    double dPercent;
    int r, g, b;
};

void PutPixel(ColorScalePixels& scale, int x, int y, COLORREF cr)
{
    unsigned char* p = &scale.m_aBytes[static_cast<size_t>((y * scale.m_nWidth + x) * 3)];
    p[0] = static_cast<unsigned char>((cr >> 16) & 0xFF); // blue
    p[1] = static_cast<unsigned char>((cr >> 8) & 0xFF);
    p[2] = static_cast<unsigned char>(cr & 0xFF);
}

} // namespace

COLORREF GetHeatmapScaleColor(double dPercent, int nPlayers)
{
    const double dShare = 100.0 / std::max(nPlayers, 2);
    const Stop aStops[] = {{0.0, 128, 0, 0},
                           {dShare / 2.0, 255, 0, 0},
                           {dShare, 255, 255, 0},
                           {dShare + 0.45 * (100.0 - dShare), 0, 255, 0},
                           {100.0, 0, 129, 0}};
    const double p = std::clamp(dPercent, 0.0, 100.0);
    size_t i = 1;
    while (i + 1 < std::size(aStops) && p > aStops[i].dPercent)
        ++i;
    const Stop& lo = aStops[i - 1];
    const Stop& hi = aStops[i];
    const double t = hi.dPercent > lo.dPercent ? (p - lo.dPercent) / (hi.dPercent - lo.dPercent) : 1.0;
    auto mix = [t](int a, int b) { return static_cast<COLORREF>(std::lround(a + (b - a) * t)); };
    return mix(lo.r, hi.r) | (mix(lo.g, hi.g) << 8) | (mix(lo.b, hi.b) << 16);
}

ColorScalePixels BuildHeatmapColorScale(int nPlayers)
{
    ColorScalePixels scale;
    scale.m_nWidth = kWidth;
    scale.m_nHeight = kHeight;
    scale.m_nBytesPerPixel = 3;
    scale.m_aBytes.assign(static_cast<size_t>(kWidth * kHeight * 3), 0);
    for (int y = 0; y < kHeight; ++y) {
        const bool bFrameRow = y == 0 || y == kHeight - 1;
        const COLORREF cr = bFrameRow ? kFrame : GetHeatmapScaleColor(100.0 * (399 - y) / 398.0, nPlayers);
        for (int x = 0; x < kWidth; ++x)
            PutPixel(scale, x, y, x == 0 || x == kWidth - 1 ? kFrame : cr);
    }
    return scale;
}

int GetHeatmapSharePercent(int nPlayers)
{
    return nPlayers >= 1 ? 100 / nPlayers : 0;
}
