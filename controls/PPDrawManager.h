#pragma once
// Background effects, frames, lines and pictures painted for the HTML drawing engine and its hosts.
// Colours are COLORREF values (0x00BBGGRR). Rectangles are wxRect (x, y, width, height); a rectangle
// with no area paints nothing.

#include "common/ui/Colors.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/image.h>

class CPPDrawManager
{
  public:
    // Background effects understood by PaintEffect.
    enum
    {
        EFFECT_TRANSPARENT = -1,
        EFFECT_SOLID = 0,
        EFFECT_HGRADIENT = 1,
        EFFECT_VGRADIENT = 2,
        EFFECT_HCGRADIENT = 3,
        EFFECT_VCGRADIENT = 4,
        EFFECT_3HGRADIENT = 5,
        EFFECT_3VGRADIENT = 6,
        EFFECT_NOISE = 7,
        EFFECT_DIAGSHADE = 8,
        EFFECT_HSHADE = 9,
        EFFECT_VSHADE = 10,
        EFFECT_HBUMP = 11,
        EFFECT_VBUMP = 12,
        EFFECT_SOFTBUMP = 13,
        EFFECT_HARDBUMP = 14,
        EFFECT_METAL = 15
    };

    // Frame and line styles.
    enum
    {
        STYLE_NONE = 0,
        STYLE_SOLID = 1,
        STYLE_DASH = 2,
        STYLE_DOT = 3,
        STYLE_DASHDOT = 4,
        STYLE_DASHDOTDOT = 5,
        STYLE_DOUBLE = 6
    };

    // Picture effect flags of PaintBitmap and PaintIcon.
    enum
    {
        IMAGE_EFFECT_GRAYSCALE = 1,
        IMAGE_EFFECT_DARKEN = 2,
        IMAGE_EFFECT_LIGHTEN = 4
    };

    // Fills rc with effect -1..15 (-1 paints nothing, 0 solid crBegin; the gradients run from crBegin over
    // crMid to crEnd). nGranularity is the noise amplitude of the noisy effects, in colour steps.
    void PaintEffect(wxDC& dc, const wxRect& rc, int nEffect, COLORREF crBegin, COLORREF crMid,
                     COLORREF crEnd, int nGranularity) const;

    // A rectangular frame inside rc: the top and left edges in crTopLeft, the bottom and right edges in
    // crBottomRight. Style 1 solid, 2 dashed, 3 dotted, 6 double (two 1-pixel lines with a gap, 3 pixels
    // in all); nWidth in pixels for solid frames. Style 0 or a width below 1 paints nothing.
    void PaintFrame(wxDC& dc, const wxRect& rc, COLORREF crTopLeft, COLORREF crBottomRight, int nStyle,
                    int nWidth) const;

    // A line from ptFrom to ptTo (end point excluded, as with GDI). Styles 1..6 as in the enum.
    void PaintLine(wxDC& dc, const wxPoint& ptFrom, const wxPoint& ptTo, COLORREF cr, int nStyle,
                   int nWidth) const;

    static wxSize MeasureBitmap(const wxBitmap& bmp);
    static wxSize MeasureIcon(const wxBitmap& icon) { return MeasureBitmap(icon); }

    // The bitmap stretched to sizeDrawn at pt. With bMasked, pixels of crMask are transparent.
    // nEffects: IMAGE_EFFECT_* flags. With bShadow a blurred shadow of the picture's shape is painted
    // first, moved by szShadowOffset, blurred over szBlur and darkened to crShadow.
    void PaintBitmap(wxDC& dc, const wxPoint& pt, const wxSize& sizeDrawn, const wxBitmap& bmp, bool bMasked,
                     COLORREF crMask, int nEffects, bool bShadow, const wxSize& szShadowOffset,
                     const wxSize& szBlur, COLORREF crShadow) const;
    void PaintIcon(wxDC& dc, const wxPoint& pt, const wxSize& sizeDrawn, const wxBitmap& icon, int nEffects,
                   bool bShadow, const wxSize& szShadowOffset, const wxSize& szBlur, COLORREF crShadow) const;

    // Frame nFrame of a strip of szFrame-sized frames (left to right, then the next row), drawn like
    // PaintBitmap. An index beyond the strip paints nothing.
    void PaintStripFrame(wxDC& dc, const wxPoint& pt, const wxSize& sizeDrawn, const wxBitmap& strip,
                         int nFrame, const wxSize& szFrame, bool bMasked, COLORREF crMask, int nEffects,
                         bool bShadow, const wxSize& szShadowOffset, const wxSize& szBlur,
                         COLORREF crShadow) const;

    // Repeats the bitmap from the top-left corner of rc over rc (clipped to rc).
    void TileBitmap(wxDC& dc, const wxRect& rc, const wxBitmap& bmp) const;

  private:
    void PaintImage(wxDC& dc, const wxPoint& pt, const wxSize& sizeDrawn, wxImage image, int nEffects,
                    bool bShadow, const wxSize& szShadowOffset, const wxSize& szBlur,
                    COLORREF crShadow) const;
};
