/*
 * Draws gradients, textures, frames, lines and pictures on a dc that the caller supplies. Colour
 * effects are computed pixel by pixel through EffectPixel, while frames and axis-aligned lines
 * become filled rectangles through PatternRun and FillRect. The bitmap, icon and strip methods
 * each make a wxImage and hand it to PaintImage, which scales, recolours, shadows and draws it.
 * The methods keep nothing between calls, but the filling helpers leave their pen and brush
 * selected in the dc.
 */
#include "controls/PPDrawManager.h"

#include <wx/dcclient.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double s_dPi = 3.14159265358979323846;

struct Rgb
{
    double r, g, b;
};

// The low byte of a COLORREF is red and the third is blue. Channels stay doubles through all the
// arithmetic, so rounding happens once, in Channel.
Rgb ToRgb(COLORREF cr)
{
    return {double(cr & 0xFF), double((cr >> 8) & 0xFF), double((cr >> 16) & 0xFF)};
}

Rgb Blend(const Rgb& a, const Rgb& b, double t)
{
    // Clamping keeps the result between the two colours even if rounding pushes a computed t
    // slightly outside 0 to 1.
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scale(const Rgb& a, double f)
{
    return {a.r * f, a.g * f, a.b * f};
}

unsigned char Channel(double v)
{
    // Noise and brightening can leave the byte range: 220 * 1.25 = 275 becomes 255, where a bare
    // cast would not saturate.
    return static_cast<unsigned char>(std::clamp(std::lround(v), 0L, 255L));
}

// Deterministic noise in [-1, 1] per pixel, so repeated paints look the same.
double Noise(int x, int y)
{
    // The unsigned factors make the products wrap instead of overflowing a signed int. The low 16
    // bits of the mixed result are then scaled, so 0 gives -1 and 65535 gives 1.
    COLORREF n = static_cast<COLORREF>(x) * 374761393u + static_cast<COLORREF>(y) * 668265263u;
    n = (n ^ (n >> 13)) * 1274126177u;
    n ^= n >> 16;
    return double(n & 0xFFFF) / 32767.5 - 1.0;
}

// 0 at the edges, 1 in the middle.
double Centre(int i, int n)
{
    if (n <= 1)
        return 1.0;
    // For n = 5 the values are 0, 0.5, 1, 0.5, 0. An even n has no middle pixel and stays short of
    // 1: n = 4 gives 0, 2/3, 2/3, 0. The early return avoids dividing by zero.
    return 1.0 - std::fabs(2.0 * i / (n - 1) - 1.0);
}

double Ratio(int i, int n)
{
    // Dividing by n - 1 lets the last pixel reach exactly 1, so a gradient ends in its full end
    // colour. A single pixel gets the begin colour.
    return n <= 1 ? 0.0 : double(i) / (n - 1);
}

Rgb ThreeColour(const Rgb& a, const Rgb& m, const Rgb& b, double t)
{
    // Each half is stretched to a full 0 to 1 blend: t = 0.25 is halfway from a to m, and t = 0.5
    // is exactly m.
    return t < 0.5 ? Blend(a, m, t * 2) : Blend(m, b, t * 2 - 1);
}

// Coordinates and sizes refer to the whole area, not to the band being rendered. Two-colour
// gradients ignore m, and the sine bumps ignore b, rising from a at the edges to m in the middle.
Rgb EffectPixel(int nEffect, int x, int y, int w, int h, const Rgb& a, const Rgb& m, const Rgb& b, int nGrain)
{
    switch (nEffect) {
    case CPPDrawManager::EFFECT_HGRADIENT:
        return Blend(a, b, Ratio(x, w));
    case CPPDrawManager::EFFECT_VGRADIENT:
        return Blend(a, b, Ratio(y, h));
    case CPPDrawManager::EFFECT_HCGRADIENT:
        return Blend(a, b, Centre(x, w));
    case CPPDrawManager::EFFECT_VCGRADIENT:
        return Blend(a, b, Centre(y, h));
    case CPPDrawManager::EFFECT_3HGRADIENT:
        return ThreeColour(a, m, b, Ratio(x, w));
    case CPPDrawManager::EFFECT_3VGRADIENT:
        return ThreeColour(a, m, b, Ratio(y, h));
    case CPPDrawManager::EFFECT_NOISE: {
        // The same offset goes to all three channels, so the grain changes brightness without
        // shifting them apart. A grain of 4 gives at most 12 levels either way.
        const double d = Noise(x, y) * nGrain * 3;
        return {a.r + d, a.g + d, a.b + d};
    }
    case CPPDrawManager::EFFECT_DIAGSHADE:
        return Blend(a, b, (Ratio(x, w) + Ratio(y, h)) / 2);
    case CPPDrawManager::EFFECT_HSHADE:
        // The cosine eases the blend, which changes slowly near both ends and fastest in the
        // middle, unlike the straight gradients.
        return Blend(a, b, (1 - std::cos(s_dPi * Ratio(x, w))) / 2);
    case CPPDrawManager::EFFECT_VSHADE:
        return Blend(a, b, (1 - std::cos(s_dPi * Ratio(y, h))) / 2);
    case CPPDrawManager::EFFECT_HBUMP:
        return Blend(a, m, std::sin(s_dPi * Ratio(y, h)));
    case CPPDrawManager::EFFECT_VBUMP:
        return Blend(a, m, std::sin(s_dPi * Ratio(x, w)));
    case CPPDrawManager::EFFECT_SOFTBUMP:
        return Blend(a, m, std::sin(s_dPi * Ratio(x, w)) * std::sin(s_dPi * Ratio(y, h)));
    case CPPDrawManager::EFFECT_HARDBUMP: {
        // An 80 by 40 area gets a bevel of 5 pixels, and tiny areas still get 1. The light edges
        // are tested first, and their shrinking limits leave the two shared corners split
        // diagonally with the dark ones.
        const int nBevel = std::max(1, std::min(w, h) / 8);
        // Raised bevel: light top and left edges (mitred at the corners), dark bottom and right edges.
        if ((y < nBevel && x < w - 1 - y) || (x < nBevel && y < h - 1 - x))
            return m;
        if (y >= h - nBevel || x >= w - nBevel)
            return b;
        return a;
    }
    case CPPDrawManager::EFFECT_METAL: {
        // Brushed metal: a soft vertical sheen with fine horizontal streaks.
        const double dSheen = 0.88 + 0.12 * std::sin(s_dPi * 3 * Ratio(y, h) + 0.6);
        // The first term is constant along a row and makes the streak; the second changes every 7
        // pixels and breaks it up a little. The sheen factor above ranges from 0.76 to 1.
        const double dStreak = Noise(0, y) * nGrain * 2 + Noise(x / 7, y) * nGrain * 0.6;
        const Rgb c = Scale(Blend(a, m, Ratio(y, h) * 0.5), dSheen);
        return {c.r + dStreak, c.g + dStreak, c.b + dStreak};
    }
    default:
        return a;
    }
}

void FillRect(wxDC& dc, int x, int y, int w, int h, const wxColour& colour)
{
    if (w <= 0 || h <= 0)
        return;
    // With a transparent pen the rectangle covers exactly w by h pixels and has no outline.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(x, y, w, h);
}

// Dash pattern in pixels (on, off) of a frame or line style; {0, 0} for a solid run.
void DashPattern(int nStyle, std::vector<int>& pattern)
{
    // An unlisted style leaves the vector empty, which PatternRun takes as a solid run.
    switch (nStyle) {
    case CPPDrawManager::STYLE_DASH:
        pattern = {6, 3};
        break;
    case CPPDrawManager::STYLE_DOT:
        pattern = {1, 1};
        break;
    case CPPDrawManager::STYLE_DASHDOT:
        pattern = {6, 2, 1, 2};
        break;
    case CPPDrawManager::STYLE_DASHDOTDOT:
        pattern = {6, 2, 1, 2, 1, 2};
        break;
    default:
        pattern.clear();
        break;
    }
}

// A patterned axis-aligned run of nLength pixels and nThickness across, starting at (x, y).
void PatternRun(wxDC& dc, int x, int y, int nLength, int nThickness, bool bHorizontal, int nStyle,
                const wxColour& colour)
{
    std::vector<int> pattern;
    DashPattern(nStyle, pattern);
    if (pattern.empty()) {
        if (bHorizontal)
            FillRect(dc, x, y, nLength, nThickness, colour);
        else
            FillRect(dc, x, y, nThickness, nLength, colour);
        return;
    }
    // Even entries are drawn and odd ones are gaps. A dash run of 20 pixels fills 0 to 5, 9 to 14
    // and 18 to 19, the last cut to the length. All patterns have an even number of entries, so
    // this parity survives the wrap to the start.
    int nPos = 0;
    size_t i = 0;
    while (nPos < nLength) {
        const int nRun = std::min(pattern[i], nLength - nPos);
        if (i % 2 == 0) {
            if (bHorizontal)
                FillRect(dc, x + nPos, y, nRun, nThickness, colour);
            else
                FillRect(dc, x, y + nPos, nThickness, nRun, colour);
        }
        nPos += pattern[i];
        i = (i + 1) % pattern.size();
    }
}

void ApplyImageEffects(wxImage& image, int nEffects)
{
    if (nEffects & CPPDrawManager::IMAGE_EFFECT_GRAYSCALE)
        image = image.ConvertToGreyscale(0.299, 0.587, 0.114);
    // Both flags together multiply to 0.9375, so they don't cancel out. The factor is exactly 1
    // only when neither is set. GetData holds just the RGB bytes, so transparency is unaffected.
    double dFactor = 1.0;
    if (nEffects & CPPDrawManager::IMAGE_EFFECT_DARKEN)
        dFactor *= 0.75;
    if (nEffects & CPPDrawManager::IMAGE_EFFECT_LIGHTEN)
        dFactor *= 1.25;
    if (dFactor == 1.0)
        return;
    unsigned char* p = image.GetData();
    const size_t n = size_t(image.GetWidth()) * image.GetHeight() * 3;
    for (size_t i = 0; i < n; ++i)
        p[i] = Channel(p[i] * dFactor);
}

// Box blur of an alpha plane, radius (rx, ry).
void BlurAlpha(std::vector<int>& alpha, int w, int h, int rx, int ry)
{
    // The blur runs along rows and then along columns, the second pass reading the first one's
    // result after the swap. Samples outside the plane count as 0 while the divisor stays fixed,
    // so alpha fades at the border. With rx = 1 a lone 255 becomes three pixels of 85. A radius of
    // 0 skips its pass.
    std::vector<int> tmp(alpha.size());
    if (rx > 0) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int nSum = 0;
                for (int k = -rx; k <= rx; ++k) {
                    const int xx = x + k;
                    if (xx >= 0 && xx < w)
                        nSum += alpha[size_t(y) * w + xx];
                }
                tmp[size_t(y) * w + x] = nSum / (2 * rx + 1);
            }
        alpha.swap(tmp);
    }
    if (ry > 0) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int nSum = 0;
                for (int k = -ry; k <= ry; ++k) {
                    const int yy = y + k;
                    if (yy >= 0 && yy < h)
                        nSum += alpha[size_t(yy) * w + x];
                }
                tmp[size_t(y) * w + x] = nSum / (2 * ry + 1);
            }
        alpha.swap(tmp);
    }
}

} // namespace

void CPPDrawManager::PaintEffect(wxDC& dc, const wxRect& rc, int nEffect, COLORREF crBegin, COLORREF crMid,
                                 COLORREF crEnd, int nGranularity) const
{
    if (nEffect < EFFECT_SOLID || rc.width <= 0 || rc.height <= 0)
        return;
    // Effect numbers past the last known one fall back to a plain fill in the begin colour, while
    // those below EFFECT_SOLID draw nothing.
    if (nEffect == EFFECT_SOLID || nEffect > EFFECT_METAL) {
        FillRect(dc, rc.x, rc.y, rc.width, rc.height, ToWxColour(crBegin));
        return;
    }
    // Large areas are rendered in pieces to bound the buffer.
    const int w = rc.width;
    const int h = rc.height;
    const Rgb a = ToRgb(crBegin), m = ToRgb(crMid), b = ToRgb(crEnd);
    // A width of 2000 allows 2000 rows per band, so a height of 5000 is drawn as 2000, 2000 and
    // 1000. The outer max keeps at least one row when the width exceeds the pixel limit, as a band
    // of 0 would never advance.
    const int nBand = std::max(1, std::min(h, 4000000 / std::max(1, w)));
    for (int y0 = 0; y0 < h; y0 += nBand) {
        const int nRows = std::min(nBand, h - y0);
        wxImage image(w, nRows, false);
        unsigned char* p = image.GetData();
        for (int y = 0; y < nRows; ++y)
            for (int x = 0; x < w; ++x) {
                // Passing y0 + y with the full height makes the effect continue across bands
                // without a seam.
                const Rgb c = EffectPixel(nEffect, x, y0 + y, w, h, a, m, b, nGranularity);
                *p++ = Channel(c.r);
                *p++ = Channel(c.g);
                *p++ = Channel(c.b);
            }
        dc.DrawBitmap(wxBitmap(image), rc.x, rc.y + y0, false);
    }
}

void CPPDrawManager::PaintFrame(wxDC& dc, const wxRect& rc, COLORREF crTopLeft, COLORREF crBottomRight,
                                int nStyle, int nWidth) const
{
    if (nStyle == STYLE_NONE || nWidth < 1 || rc.width <= 0 || rc.height <= 0)
        return;
    const wxColour tl = ToWxColour(crTopLeft);
    const wxColour br = ToWxColour(crBottomRight);
    const int l = rc.x, t = rc.y, w = rc.width, h = rc.height;
    // The double style ignores nWidth. In a 10 by 10 rectangle the inner frame is 6 by 6 at an
    // inset of 2; if no room is left for it, only the outer one is drawn.
    if (nStyle == STYLE_DOUBLE) {
        // Outer and inner 1-pixel frames with one pixel between them.
        for (int nInset : {0, 2}) {
            const int ww = w - 2 * nInset, hh = h - 2 * nInset;
            if (ww <= 0 || hh <= 0)
                break;
            FillRect(dc, l + nInset, t + nInset, ww, 1, tl);
            FillRect(dc, l + nInset, t + nInset, 1, hh, tl);
            FillRect(dc, l + nInset, t + nInset + hh - 1, ww, 1, br);
            FillRect(dc, l + nInset + ww - 1, t + nInset, 1, hh, br);
        }
        return;
    }
    // The cap stops opposite sides from running past each other: a rectangle 5 wide and 9 high
    // with nWidth 4 gets sides of 3, which share only the middle column.
    const int n = std::min({nWidth, (w + 1) / 2, (h + 1) / 2});
    PatternRun(dc, l, t, w, n, true, nStyle, tl);
    PatternRun(dc, l, t, h, n, false, nStyle, tl);
    PatternRun(dc, l, t + h - n, w, n, true, nStyle, br);
    // Starting n pixels down leaves the top right corner in the top colour. The bottom left corner
    // takes the bottom colour because that run is drawn after the left one.
    PatternRun(dc, l + w - n, t + n, h - n, n, false, nStyle, br);
}

void CPPDrawManager::PaintLine(wxDC& dc, const wxPoint& ptFrom, const wxPoint& ptTo, COLORREF cr, int nStyle,
                               int nWidth) const
{
    if (nStyle == STYLE_NONE || nWidth < 1)
        return;
    const wxColour colour = ToWxColour(cr);
    const bool bHorizontal = ptFrom.y == ptTo.y;
    const bool bVertical = ptFrom.x == ptTo.x;
    if (bHorizontal || bVertical) {
        // Axis-aligned lines are filled rectangles, centred on the line, so every pixel is exact.
        const int nFrom = bHorizontal ? std::min(ptFrom.x, ptTo.x) : std::min(ptFrom.y, ptTo.y);
        const int nLength = bHorizontal ? std::abs(ptTo.x - ptFrom.x) : std::abs(ptTo.y - ptFrom.y);
        // Two equal points count as horizontal and end here, so the slanted branch below never
        // divides by a zero length.
        if (nLength == 0)
            return;
        // Width 3 at y = 10 covers rows 9 to 11. An even width has its extra pixel on the far
        // side, so width 2 covers 10 and 11.
        const int nAcross = (bHorizontal ? ptFrom.y : ptFrom.x) - (nWidth - 1) / 2;
        if (nStyle == STYLE_DOUBLE) {
            const int nThick = std::max(1, nWidth);
            // The two runs leave a gap as wide as themselves: width 2 at y = 10 fills rows 8 to 9
            // and 12 to 13.
            for (int nOffset : {-nThick, nThick}) {
                if (bHorizontal)
                    PatternRun(dc, nFrom, nAcross + nOffset, nLength, nThick, true, STYLE_SOLID, colour);
                else
                    PatternRun(dc, nAcross + nOffset, nFrom, nLength, nThick, false, STYLE_SOLID, colour);
            }
            return;
        }
        if (bHorizontal)
            PatternRun(dc, nFrom, nAcross, nLength, nWidth, true, nStyle, colour);
        else
            PatternRun(dc, nAcross, nFrom, nLength, nWidth, false, nStyle, colour);
        return;
    }
    // wxPen keeps the pointer given to SetDashes rather than a copy, so the arrays are static.
    // Their lengths match those in DashPattern.
    static const wxDash s_aDash[] = {6, 3};
    static const wxDash s_aDot[] = {1, 1};
    static const wxDash s_aDashDot[] = {6, 2, 1, 2};
    static const wxDash s_aDashDotDot[] = {6, 2, 1, 2, 1, 2};
    wxPen pen(colour, nWidth,
              nStyle == STYLE_SOLID || nStyle == STYLE_DOUBLE ? wxPENSTYLE_SOLID : wxPENSTYLE_USER_DASH);
    switch (nStyle) {
    case STYLE_DASH:
        pen.SetDashes(2, s_aDash);
        break;
    case STYLE_DOT:
        pen.SetDashes(2, s_aDot);
        break;
    case STYLE_DASHDOT:
        pen.SetDashes(4, s_aDashDot);
        break;
    case STYLE_DASHDOTDOT:
        pen.SetDashes(6, s_aDashDotDot);
        break;
    default:
        break;
    }
    dc.SetPen(pen);
    if (nStyle == STYLE_DOUBLE) {
        const double dx = ptTo.x - ptFrom.x, dy = ptTo.y - ptFrom.y;
        const double dLen = std::hypot(dx, dy);
        // This is the line's unit normal times nWidth, rounded to pixels. From (0, 0) to (30, 40)
        // with width 2 it is (-2, 1), and the two lines are shifted by it in opposite directions.
        const int nx = int(std::lround(-dy / dLen * nWidth)), ny = int(std::lround(dx / dLen * nWidth));
        dc.DrawLine(ptFrom.x + nx, ptFrom.y + ny, ptTo.x + nx, ptTo.y + ny);
        dc.DrawLine(ptFrom.x - nx, ptFrom.y - ny, ptTo.x - nx, ptTo.y - ny);
    } else {
        dc.DrawLine(ptFrom, ptTo);
    }
    // This takes the local pen out of the dc before it goes out of scope.
    dc.SetPen(wxNullPen);
}

wxSize CPPDrawManager::MeasureBitmap(const wxBitmap& bmp)
{
    // An invalid bitmap measures 0 by 0, a size for which PaintImage draws nothing.
    return bmp.IsOk() ? wxSize(bmp.GetWidth(), bmp.GetHeight()) : wxSize(0, 0);
}

void CPPDrawManager::PaintImage(wxDC& dc, const wxPoint& pt, const wxSize& sizeDrawn, wxImage image,
                                int nEffects, bool bShadow, const wxSize& szShadowOffset,
                                const wxSize& szBlur, COLORREF crShadow) const
{
    if (!image.IsOk() || sizeDrawn.x <= 0 || sizeDrawn.y <= 0)
        return;
    if (!image.HasAlpha())
        image.InitAlpha(); // a mask colour becomes transparency before any scaling blends it
    if (image.GetWidth() != sizeDrawn.x || image.GetHeight() != sizeDrawn.y)
        image.Rescale(sizeDrawn.x, sizeDrawn.y, wxIMAGE_QUALITY_BILINEAR);
    // The effects come after scaling, so they run on the pixels that are drawn, and before the
    // shadow, whose colour they leave alone.
    ApplyImageEffects(image, nEffects);
    if (bShadow && (szShadowOffset.x != 0 || szShadowOffset.y != 0)) {
        // The plane is padded so that the blur can spread past the picture: 32 by 32 with a blur
        // of 6 gives a radius of 3 and a plane of 38 by 38. Subtracting rx and ry when drawing
        // cancels the padding, so the offset still refers to the picture itself.
        const int rx = std::max(0, szBlur.x / 2), ry = std::max(0, szBlur.y / 2);
        const int w = sizeDrawn.x + 2 * rx, h = sizeDrawn.y + 2 * ry;
        std::vector<int> alpha(size_t(w) * h, 0);
        const unsigned char* pAlpha = image.GetAlpha();
        for (int y = 0; y < sizeDrawn.y; ++y)
            for (int x = 0; x < sizeDrawn.x; ++x)
                alpha[size_t(y + ry) * w + x + rx] = pAlpha[size_t(y) * sizeDrawn.x + x];
        BlurAlpha(alpha, w, h, rx, ry);
        wxImage shadow(w, h, false);
        shadow.SetRGB(wxRect(0, 0, w, h), crShadow & 0xFF, (crShadow >> 8) & 0xFF, (crShadow >> 16) & 0xFF);
        // GetAlpha returns null until an alpha channel exists; the loop then overwrites every
        // value in it.
        shadow.InitAlpha();
        unsigned char* pShadowAlpha = shadow.GetAlpha();
        for (size_t i = 0; i < alpha.size(); ++i)
            pShadowAlpha[i] = Channel(alpha[i]);
        dc.DrawBitmap(wxBitmap(shadow), pt.x + szShadowOffset.x - rx, pt.y + szShadowOffset.y - ry, true);
    }
    // The picture follows its shadow so that it lies on top where they overlap.
    dc.DrawBitmap(wxBitmap(image), pt.x, pt.y, true);
}

void CPPDrawManager::PaintBitmap(wxDC& dc, const wxPoint& pt, const wxSize& sizeDrawn, const wxBitmap& bmp,
                                 bool bMasked, COLORREF crMask, int nEffects, bool bShadow,
                                 const wxSize& szShadowOffset, const wxSize& szBlur, COLORREF crShadow) const
{
    if (!bmp.IsOk())
        return;
    wxImage image = bmp.ConvertToImage();
    // A picture with its own alpha keeps it and the mask colour is ignored. Otherwise PaintImage
    // turns the mask into alpha.
    if (bMasked && !image.HasAlpha())
        image.SetMaskColour(crMask & 0xFF, (crMask >> 8) & 0xFF, (crMask >> 16) & 0xFF);
    PaintImage(dc, pt, sizeDrawn, image, nEffects, bShadow, szShadowOffset, szBlur, crShadow);
}

void CPPDrawManager::PaintIcon(wxDC& dc, const wxPoint& pt, const wxSize& sizeDrawn, const wxBitmap& icon,
                               int nEffects, bool bShadow, const wxSize& szShadowOffset, const wxSize& szBlur,
                               COLORREF crShadow) const
{
    if (!icon.IsOk())
        return;
    PaintImage(dc, pt, sizeDrawn, icon.ConvertToImage(), nEffects, bShadow, szShadowOffset, szBlur, crShadow);
}

void CPPDrawManager::PaintStripFrame(wxDC& dc, const wxPoint& pt, const wxSize& sizeDrawn,
                                     const wxBitmap& strip, int nFrame, const wxSize& szFrame, bool bMasked,
                                     COLORREF crMask, int nEffects, bool bShadow,
                                     const wxSize& szShadowOffset, const wxSize& szBlur,
                                     COLORREF crShadow) const
{
    if (!strip.IsOk() || szFrame.x <= 0 || szFrame.y <= 0 || nFrame < 0)
        return;
    // Only whole frames count, numbered from 0 along each row. A 100 by 40 strip with 30 by 20
    // frames holds 3 by 2, and frame 4 starts at (30, 20). The size check above must come first,
    // as it prevents division by zero.
    const int nPerRow = strip.GetWidth() / szFrame.x;
    const int nRows = strip.GetHeight() / szFrame.y;
    if (nPerRow <= 0 || nFrame >= nPerRow * nRows)
        return;
    const wxRect rcFrame((nFrame % nPerRow) * szFrame.x, (nFrame / nPerRow) * szFrame.y, szFrame.x,
                         szFrame.y);
    wxImage image = strip.ConvertToImage().GetSubImage(rcFrame);
    if (bMasked && !image.HasAlpha())
        image.SetMaskColour(crMask & 0xFF, (crMask >> 8) & 0xFF, (crMask >> 16) & 0xFF);
    PaintImage(dc, pt, sizeDrawn, image, nEffects, bShadow, szShadowOffset, szBlur, crShadow);
}

void CPPDrawManager::TileBitmap(wxDC& dc, const wxRect& rc, const wxBitmap& bmp) const
{
    if (!bmp.IsOk() || bmp.GetWidth() <= 0 || bmp.GetHeight() <= 0 || rc.width <= 0 || rc.height <= 0)
        return;
    // Tiles start at the rectangle's corner and may overrun its right and bottom edges, where the
    // clip cuts them: 40-pixel tiles across 100 pixels show 20 of the third. The clip ends with
    // the scope. The size check above also keeps the loop steps above zero.
    wxDCClipper clip(dc, rc);
    for (int y = rc.y; y < rc.y + rc.height; y += bmp.GetHeight())
        for (int x = rc.x; x < rc.x + rc.width; x += bmp.GetWidth())
            dc.DrawBitmap(bmp, x, y, true);
}
