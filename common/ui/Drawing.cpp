#include "common/ui/Drawing.h"

#include "common/ui/FontContainer.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/image.h>
#include <wx/window.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

int Mix(int nFrom, int nTo, double dShare)
{
    return static_cast<int>(std::lround(nFrom + (nTo - nFrom) * dShare));
}

COLORREF MixColor(COLORREF crFrom, COLORREF crTo, double dShare)
{
    return RGB(Mix(GetRValue(crFrom), GetRValue(crTo), dShare),
               Mix(GetGValue(crFrom), GetGValue(crTo), dShare),
               Mix(GetBValue(crFrom), GetBValue(crTo), dShare));
}

void SetPixel(wxImage& image, int nX, int nY, COLORREF cr)
{
    image.SetRGB(nX, nY, static_cast<unsigned char>(GetRValue(cr)), static_cast<unsigned char>(GetGValue(cr)),
                 static_cast<unsigned char>(GetBValue(cr)));
}

// One-pixel-exact filled rectangle: no pen, so no anti-aliased outline.
void FillPixels(wxDC& dc, int nX, int nY, int nWidth, int nHeight, COLORREF cr)
{
    if (nWidth <= 0 || nHeight <= 0)
        return;
    const wxColour colour = ToWxColour(cr);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(nX, nY, nWidth, nHeight);
}

// A one-pixel line from (x0, y0) toward (x1, y1), the end point left out, as a pen line draws it.
void DrawPixelLine(wxDC& dc, int nX0, int nY0, int nX1, int nY1, COLORREF cr)
{
    if (nY0 == nY1) {
        FillPixels(dc, nX0 < nX1 ? nX0 : nX1 + 1, nY0, std::abs(nX1 - nX0), 1, cr);
        return;
    }
    if (nX0 == nX1) {
        FillPixels(dc, nX0, nY0 < nY1 ? nY0 : nY1 + 1, 1, std::abs(nY1 - nY0), cr);
        return;
    }
    const int nDx = std::abs(nX1 - nX0), nDy = -std::abs(nY1 - nY0);
    const int nStepX = nX0 < nX1 ? 1 : -1, nStepY = nY0 < nY1 ? 1 : -1;
    int nError = nDx + nDy;
    int nX = nX0, nY = nY0;
    while (nX != nX1 || nY != nY1) {
        FillPixels(dc, nX, nY, 1, 1, cr);
        const int nTwice = 2 * nError;
        if (nTwice >= nDy) {
            nError += nDy;
            nX += nStepX;
        }
        if (nTwice <= nDx) {
            nError += nDx;
            nY += nStepY;
        }
    }
}

void DrawCentredText(wxDC& dc, const wxString& strText, const wxRect& rect, bool bBottom)
{
    wxCoord nWidth = 0, nHeight = 0;
    dc.GetTextExtent(strText, &nWidth, &nHeight);
    const int nX = rect.x + (rect.width - nWidth) / 2;
    const int nY = bBottom ? rect.y + rect.height - nHeight : rect.y;
    dc.DrawText(strText, nX, nY);
}

} // namespace

bool FillGradientRect(wxDC& dc, int nLeft, int nTop, int nRight, int nBottom, COLORREF crStart,
                      COLORREF crEnd, int nMode)
{
    const int nWidth = nRight - nLeft, nHeight = nBottom - nTop;
    if (nWidth <= 0 || nHeight <= 0)
        return false;
    wxImage image(nWidth, nHeight);
    const bool bVertical = nMode == GRADIENT_FILL_RECT_V;
    const int nSteps = bVertical ? nHeight : nWidth;
    for (int i = 0; i < nSteps; ++i) {
        const COLORREF cr = MixColor(crStart, crEnd, double(i) / nSteps);
        for (int j = 0; j < (bVertical ? nWidth : nHeight); ++j)
            SetPixel(image, bVertical ? j : i, bVertical ? i : j, cr);
    }
    dc.DrawBitmap(wxBitmap(image), nLeft, nTop);
    return true;
}

COLORREF GlossyColorAt(int nLeft, int nTop, int nRight, int nBottom, COLORREF cr, int nX, int nY)
{
    const COLORREF crLight = ScaleColor(cr, 1.08), crDark = ScaleColor(cr, 0.92);
    const double dU = nRight > nLeft ? double(nX - nLeft) / (nRight - nLeft) : 0.0;
    const double dV = nBottom > nTop ? double(nY - nTop) / (nBottom - nTop) : 0.0;
    // With the colour at both the top-right and bottom-left corners, the two triangles' shading depends
    // on u + v alone: light to colour over the first triangle, colour to dark over the second.
    const double dSum = dU + dV;
    return dSum <= 1.0 ? MixColor(crLight, cr, dSum) : MixColor(cr, crDark, dSum - 1.0);
}

bool FillGlossyRect(wxDC& dc, int nLeft, int nTop, int nRight, int nBottom, COLORREF cr)
{
    const int nWidth = nRight - nLeft, nHeight = nBottom - nTop;
    if (nWidth <= 0 || nHeight <= 0)
        return false;
    wxImage image(nWidth, nHeight);
    for (int y = 0; y < nHeight; ++y)
        for (int x = 0; x < nWidth; ++x)
            SetPixel(image, x, y, GlossyColorAt(nLeft, nTop, nRight, nBottom, cr, nLeft + x, nTop + y));
    dc.DrawBitmap(wxBitmap(image), nLeft, nTop);
    return true;
}

void DrawStripBitmap(wxDC& dc, const wxBitmap& strip, int nIndex, int nWidth, int nHeight, const wxRect& rect,
                     bool bTransparent)
{
    if (!strip.IsOk() || nIndex < 0 || nWidth <= 0 || nHeight <= 0 || rect.width <= 0 || rect.height <= 0)
        return;
    const wxImage imageStrip = strip.ConvertToImage();
    const int nSourceX = nIndex * nWidth;
    if (nSourceX + nWidth > imageStrip.GetWidth() || nHeight > imageStrip.GetHeight())
        return;
    if (!bTransparent) {
        const int nCopyWidth = std::min(nWidth, rect.width), nCopyHeight = std::min(nHeight, rect.height);
        const wxImage frame = imageStrip.GetSubImage(wxRect(nSourceX, 0, nCopyWidth, nCopyHeight));
        dc.DrawBitmap(wxBitmap(frame), rect.x, rect.y);
        return;
    }
    if (2 * nHeight > imageStrip.GetHeight())
        return;
    wxImage frame = imageStrip.GetSubImage(wxRect(nSourceX, 0, nWidth, nHeight));
    const wxImage mask = imageStrip.GetSubImage(wxRect(nSourceX, nHeight, nWidth, nHeight));
    frame.InitAlpha();
    for (int y = 0; y < nHeight; ++y)
        for (int x = 0; x < nWidth; ++x) {
            const int nLevel = mask.GetRed(x, y) + mask.GetGreen(x, y) + mask.GetBlue(x, y);
            frame.SetAlpha(x, y, nLevel < 3 * 128 ? 255 : 0);
        }
    if (rect.width != nWidth || rect.height != nHeight)
        frame.Rescale(rect.width, rect.height, wxIMAGE_QUALITY_NEAREST);
    dc.DrawBitmap(wxBitmap(frame), rect.x, rect.y, true);
}

void DrawCardFace(int nMode, wxDC& dc, CFontContainer& fonts, int nRank, int nSuit, int nX, int nY,
                  int nWidth, int nHeight, bool bDim, bool bActive)
{
    if (nWidth <= 0 || nHeight <= 0)
        return;
    const int R = nX + nWidth, B = nY + nHeight;
    const bool bEmpty = nMode == CARD_FACE_EMPTY_PLACE;
    const bool bValidSuit = nSuit >= 0 && nSuit <= 3;

    // 1. Frame colours.
    const bool bActiveCard = bActive && !bEmpty;
    const COLORREF crFrame = bActiveCard ? RGB(121, 119, 130) : RGB(228, 228, 230);
    const COLORREF crOuter1 = bActiveCard ? RGB(139, 139, 146) : RGB(236, 236, 237);
    const COLORREF crOuter2 = bActiveCard ? RGB(159, 159, 167) : RGB(236, 236, 237);
    const COLORREF crInner = bActiveCard ? RGB(197, 197, 203) : RGB(243, 243, 245);

    // 2. Frame lines, each without its end point.
    DrawPixelLine(dc, nX + 3, nY, R - 3, nY, crFrame);
    DrawPixelLine(dc, R - 1, nY + 3, R - 1, B - 3, crFrame);
    DrawPixelLine(dc, nX + 3, B - 1, R - 3, B - 1, crFrame);
    DrawPixelLine(dc, nX, nY + 3, nX, B - 3, crFrame);

    // 3. Cut corners.
    const int aOuter1[8][2] = {{nX + 2, nY},   {R - 3, nY},     {R - 1, nY + 2}, {R - 1, B - 3},
                               {R - 3, B - 1}, {nX + 2, B - 1}, {nX, B - 3},     {nX, nY + 2}};
    const int aOuter2[8][2] = {{nX + 1, nY},   {R - 2, nY},     {R - 1, nY + 1}, {R - 1, B - 2},
                               {R - 2, B - 1}, {nX + 1, B - 1}, {nX, B - 2},     {nX, nY + 1}};
    for (const auto& point : aOuter1)
        FillPixels(dc, point[0], point[1], 1, 1, crOuter1);
    for (const auto& point : aOuter2)
        FillPixels(dc, point[0], point[1], 1, 1, crOuter2);

    // 4. The face. It starts one pixel right of the left frame line so that line stays visible, as the
    // other three do.
    static const COLORREF s_aFill[4] = {RGB(228, 234, 239), RGB(240, 228, 228), RGB(239, 239, 239),
                                        RGB(225, 236, 229)};
    COLORREF crFill = (bValidSuit && !bEmpty) ? s_aFill[nSuit] : RGB(232, 236, 241);
    if (bDim)
        crFill = ScaleColor(crFill, 0.58);
    if (!bActive)
        crFill = ScaleColor(crFill, 1.2);
    FillGlossyRect(dc, nX + 1, nY + 1, R - 1, B - 1, crFill);

    // 5. Inner corners.
    for (const auto& point : {std::make_pair(nX + 1, nY + 1), std::make_pair(R - 2, nY + 1),
                              std::make_pair(R - 2, B - 2), std::make_pair(nX + 1, B - 2)})
        FillPixels(dc, point.first, point.second, 1, 1, crInner);

    // 6. Empty place: a cross.
    if (bEmpty) {
        DrawPixelLine(dc, nX, nY + 1, R - 2, B - 2, crFrame);
        DrawPixelLine(dc, nX, nY + nWidth - 1, R - 2, nY + 1, crFrame);
        return;
    }
    if (!bValidSuit || nRank < 0 || nRank > 12)
        return;

    // 7. Text colour.
    static const COLORREF s_aActiveText[4] = {RGB(1, 64, 130), RGB(204, 0, 0), RGB(0, 0, 0), RGB(0, 115, 43)};
    static const COLORREF s_aInactiveText[4] = {RGB(204, 217, 230), RGB(245, 204, 204), RGB(204, 204, 204),
                                                RGB(204, 227, 213)};
    COLORREF crText = bActive ? s_aActiveText[nSuit] : s_aInactiveText[nSuit];
    if (bDim)
        crText = ScaleColor(crText, 0.58);
    const wxFont fontBefore = dc.GetFont();
    dc.SetTextForeground(ToWxColour(crText));

    // 8. Suit symbol at the bottom.
    static const wchar_t s_aSymbols[4] = {0x2666, 0x2665, 0x2660, 0x2663};
    dc.SetFont(*fonts.GetFont("Arial", nWidth + 1, true));
    wxRect rcSuit(nX, B - nWidth + 2, nWidth, nWidth - 2);
    if (nSuit == 1)
        rcSuit.y += 1;
    DrawCentredText(dc, wxString(s_aSymbols[nSuit]), rcSuit, true);

    // 9. Rank at the top.
    static const char* const s_aRanks[13] = {"A", "K", "Q", "J", "10", "9", "8",
                                             "7", "6", "5", "4", "3",  "2"};
    dc.SetFont(*fonts.GetFont("Times New Roman", nWidth - 6, true));
    wxRect rcRank(nX, nY, nWidth, nHeight);
    if (nRank > 2 && nRank != 10)
        rcRank.x += 1;
    DrawCentredText(dc, s_aRanks[nRank], rcRank, false);

    // 10. The caller's font back.
    if (fontBefore.IsOk())
        dc.SetFont(fontBefore);
}

void FitWindowWidthToText(wxWindow* pControl, wxWindow* pParent, int nExtra, bool bKeepLeft)
{
    if (!pControl || !pParent)
        return;
    const wxSize sizeText = pControl->GetTextExtent(pControl->GetLabel());
    const wxRect rect = pControl->GetRect();
    const int nWidth = sizeText.GetWidth() + nExtra + 12;
    const int nLeft = bKeepLeft ? rect.x : rect.x + rect.width - nWidth;
    pControl->SetSize(nLeft, rect.y, nWidth, rect.height);
    pControl->Refresh();
}
