#include "common/ui/Drawing.h"

#include "common/ui/FontContainer.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Draws on a white canvas and hands back the pixels.
wxImage Paint(int nWidth, int nHeight, const std::function<void(wxDC&)>& draw, wxColour colourBack = *wxWHITE)
{
    wxBitmap bitmap(nWidth, nHeight, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(colourBack));
        dc.Clear();
        draw(dc);
    }
    return bitmap.ConvertToImage();
}

COLORREF PixelAt(const wxImage& image, int nX, int nY)
{
    return RGB(image.GetRed(nX, nY), image.GetGreen(nX, nY), image.GetBlue(nX, nY));
}

bool Contains(const wxImage& image, const wxRect& rect, COLORREF cr)
{
    for (int y = rect.y; y < rect.GetBottom() + 1; ++y)
        for (int x = rect.x; x < rect.GetRight() + 1; ++x)
            if (PixelAt(image, x, y) == cr)
                return true;
    return false;
}

constexpr int X = 5, Y = 5, W = 40, H = 54, R = X + W, B = Y + H;

TEST(DrawCardFaceTest, ActiveHeartCardHasTheRecipeColoursAtProbedPixels)
{
    CFontContainer fonts;
    const wxImage image =
        Paint(60, 70, [&](wxDC& dc) { DrawCardFace(0, dc, fonts, 0, 1, X, Y, W, H, false, true); });
    struct Probe
    {
        int nX, nY;
        COLORREF cr;
        const char* pszWhat;
    };
    const Probe aProbes[] = {
        {X + 10, Y, RGB(121, 119, 130), "top frame line"},
        {R - 4, Y, RGB(121, 119, 130), "last pixel of the top line (end point left out)"},
        {R - 1, Y + 20, RGB(121, 119, 130), "right frame line"},
        {X + 10, B - 1, RGB(121, 119, 130), "bottom frame line"},
        {X, Y + 20, RGB(121, 119, 130), "left frame line"},
        {X + 2, Y, RGB(139, 139, 146), "first outer corner colour"},
        {R - 1, B - 3, RGB(139, 139, 146), "first outer corner colour, bottom right"},
        {X + 1, Y, RGB(159, 159, 167), "second outer corner colour"},
        {X, B - 2, RGB(159, 159, 167), "second outer corner colour, bottom left"},
        {X + 1, Y + 1, RGB(197, 197, 203), "inner corner"},
        {R - 2, B - 2, RGB(197, 197, 203), "inner corner, bottom right"},
        {X, Y, RGB(255, 255, 255), "the cut corner stays background"},
        {R - 1, B - 1, RGB(255, 255, 255), "the cut corner stays background, bottom right"},
        // The glossy face of hearts, RGB(240, 228, 228), in a spot without text.
        {R - 3, Y + 2, GlossyColorAt(X + 1, Y + 1, R - 1, B - 1, RGB(240, 228, 228), R - 3, Y + 2), "face"},
        {X + 2, B - 3, GlossyColorAt(X + 1, Y + 1, R - 1, B - 1, RGB(240, 228, 228), X + 2, B - 3), "face"},
    };
    for (const Probe& probe : aProbes) {
        SCOPED_TRACE(probe.pszWhat);
        EXPECT_EQ(PixelAt(image, probe.nX, probe.nY), probe.cr) << "at " << probe.nX << "," << probe.nY;
    }
    // Rank and suit in the hearts colour: the inside of the large glyphs is solid RGB(204, 0, 0).
    EXPECT_TRUE(Contains(image, wxRect(X, Y, W, H / 2), RGB(204, 0, 0))) << "rank";
    EXPECT_TRUE(Contains(image, wxRect(X, B - W + 2, W, W - 2), RGB(204, 0, 0))) << "suit";
}

TEST(DrawCardFaceTest, InactiveAndDimCardsChangeFrameFillAndText)
{
    CFontContainer fonts;
    const wxImage imageInactive =
        Paint(60, 70, [&](wxDC& dc) { DrawCardFace(0, dc, fonts, 12, 3, X, Y, W, H, false, false); });
    EXPECT_EQ(PixelAt(imageInactive, X + 10, Y), RGB(228, 228, 230));
    EXPECT_EQ(PixelAt(imageInactive, X + 2, Y), RGB(236, 236, 237));
    EXPECT_EQ(PixelAt(imageInactive, X + 1, Y), RGB(236, 236, 237));
    EXPECT_EQ(PixelAt(imageInactive, X + 1, Y + 1), RGB(243, 243, 245));
    // Clubs RGB(225, 236, 229) scaled by 1.2: (255, 255, 255).
    EXPECT_EQ(PixelAt(imageInactive, R - 3, Y + 2), RGB(255, 255, 255));

    const wxImage imageDim =
        Paint(60, 70, [&](wxDC& dc) { DrawCardFace(0, dc, fonts, 3, 0, X, Y, W, H, true, true); });
    // Diamonds RGB(228, 234, 239) scaled by 0.58: RGB(132, 135, 138); the text RGB(1, 64, 130) by 0.58.
    EXPECT_EQ(PixelAt(imageDim, R - 3, Y + 2),
              GlossyColorAt(X + 1, Y + 1, R - 1, B - 1, RGB(132, 135, 138), R - 3, Y + 2));
    EXPECT_TRUE(Contains(imageDim, wxRect(X, B - W + 2, W, W - 2), RGB(0, 37, 75)));
}

TEST(DrawCardFaceTest, EmptyPlaceDrawsAPaleCrossAndNoText)
{
    CFontContainer fonts;
    const wxImage image =
        Paint(30, 35, [&](wxDC& dc) { DrawCardFace(1, dc, fonts, 0, 1, 0, 0, 20, 27, false, true); });
    EXPECT_EQ(PixelAt(image, 10, 0), RGB(228, 228, 230)); // frame of an empty place is pale
    EXPECT_EQ(PixelAt(image, 0, 1), RGB(228, 228, 230));  // the cross starts at (x, y + 1)
    EXPECT_EQ(PixelAt(image, 0, 19), RGB(228, 228, 230)); // the second line starts at (x, y + width - 1)
    EXPECT_FALSE(Contains(image, wxRect(0, 0, 20, 27), RGB(204, 0, 0)));
    // Face colour of the empty place RGB(232, 236, 241) away from the cross.
    EXPECT_EQ(PixelAt(image, 17, 20), GlossyColorAt(1, 1, 19, 26, RGB(232, 236, 241), 17, 20));
}

TEST(FillTest, GlossyRectIsLitFromTheTopLeft)
{
    const COLORREF cr = RGB(100, 150, 200);
    const wxImage image = Paint(20, 20, [&](wxDC& dc) {
        EXPECT_TRUE(FillGlossyRect(dc, 0, 0, 10, 10, cr));
        EXPECT_FALSE(FillGlossyRect(dc, 12, 12, 12, 18, cr)); // empty
    });
    EXPECT_EQ(PixelAt(image, 0, 0), ScaleColor(cr, 1.08)); // RGB(108, 162, 216)
    EXPECT_EQ(PixelAt(image, 5, 5), cr);                   // u + v = 1: the colour itself
    EXPECT_EQ(PixelAt(image, 9, 0), PixelAt(image, 0, 9)); // symmetric about the diagonal
    // u + v = 1.8: 0.8 of the way from the colour to dark RGB(92, 138, 184): 93.6, 140.4, 187.2 rounded.
    EXPECT_EQ(PixelAt(image, 9, 9), RGB(94, 140, 187));
    EXPECT_EQ(PixelAt(image, 10, 10), RGB(255, 255, 255)); // right and bottom edges are exclusive
}

TEST(FillTest, GradientRectRunsFromStartToEnd)
{
    const wxImage image = Paint(12, 6, [](wxDC& dc) {
        FillGradientRect(dc, 0, 0, 10, 3, RGB(0, 0, 0), RGB(200, 100, 50), GRADIENT_FILL_RECT_H);
        FillGradientRect(dc, 0, 3, 10, 6, RGB(0, 0, 0), RGB(200, 100, 50), GRADIENT_FILL_RECT_V);
    });
    EXPECT_EQ(PixelAt(image, 0, 1), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(image, 5, 1), RGB(100, 50, 25)); // half way
    EXPECT_EQ(PixelAt(image, 5, 3), RGB(0, 0, 0));     // vertical: the whole first row is the start colour
    EXPECT_EQ(PixelAt(image, 5, 5), RGB(133, 67, 33)); // two thirds: 133.3, 66.7, 33.3
    EXPECT_EQ(PixelAt(image, 10, 1), RGB(255, 255, 255));
}

TEST(StripBitmapTest, TransparentFrameShowsOnlyWhereItsMaskIsBlack)
{
    // Two 2 x 2 frames: frame 1 is green with a mask that hides its right column.
    wxImage strip(4, 4);
    strip.SetRGB(wxRect(0, 0, 4, 4), 255, 255, 255);
    strip.SetRGB(wxRect(2, 0, 2, 2), 0, 200, 0);
    strip.SetRGB(wxRect(2, 2, 1, 2), 0, 0, 0);       // mask: left column opaque
    strip.SetRGB(wxRect(3, 2, 1, 2), 255, 255, 255); // right column transparent
    const wxBitmap bitmap(strip);
    const wxImage image = Paint(
        8, 8, [&](wxDC& dc) { DrawStripBitmap(dc, bitmap, 1, 2, 2, wxRect(0, 0, 4, 4), true); },
        wxColour(0, 0, 255));
    EXPECT_EQ(PixelAt(image, 0, 0), RGB(0, 200, 0)); // scaled 2x: columns 0-1 from the frame
    EXPECT_EQ(PixelAt(image, 1, 3), RGB(0, 200, 0));
    EXPECT_EQ(PixelAt(image, 2, 0), RGB(0, 0, 255)); // masked: the background stays
    EXPECT_EQ(PixelAt(image, 3, 3), RGB(0, 0, 255));
    EXPECT_EQ(PixelAt(image, 4, 0), RGB(0, 0, 255)); // outside the rectangle
}

TEST(StripBitmapTest, OpaqueFrameIsCopiedAndBadIndexDrawsNothing)
{
    wxImage strip(4, 2);
    strip.SetRGB(wxRect(0, 0, 2, 2), 10, 20, 30);
    strip.SetRGB(wxRect(2, 0, 2, 2), 40, 50, 60);
    const wxBitmap bitmap(strip);
    const wxImage image = Paint(6, 6, [&](wxDC& dc) {
        DrawStripBitmap(dc, bitmap, 1, 2, 2, wxRect(1, 1, 2, 2), false);
        DrawStripBitmap(dc, bitmap, 2, 2, 2, wxRect(3, 3, 2, 2), false);
    });
    EXPECT_EQ(PixelAt(image, 1, 1), RGB(40, 50, 60));
    EXPECT_EQ(PixelAt(image, 2, 2), RGB(40, 50, 60));
    EXPECT_EQ(PixelAt(image, 3, 3), RGB(255, 255, 255));
}

} // namespace
