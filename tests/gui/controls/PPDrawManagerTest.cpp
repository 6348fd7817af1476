/*
 * Paints effects, frames, lines and bitmap strips through CPPDrawManager on a canvas that starts
 * white, then reads single pixels back. Most checks come in pairs, one pixel just inside the
 * expected area and one just outside, which pins down the exact edges. Several shapes share a
 * canvas where they lie apart from each other.
 */
#include "controls/PPDrawManager.h"
#include "tests/gui/controls/HtmlTestCanvas.h"

#include <gtest/gtest.h>

TEST(PPDrawManagerTest, SolidAndGradientEffectsReachTheirColoursAtTheEdges)
{
    CHtmlCanvas canvas(200, 100);
    CPPDrawManager dm;
    // The rectangle covers columns 10 to 59 and rows 10 to 29, so (59, 29) is its last pixel and
    // (60, 29) is already outside. The gradients must reach their pure colours on the first and
    // last column or row: 100 and 149 across, 50 and 69 down.
    dm.PaintEffect(canvas.Dc(), wxRect(10, 10, 50, 20), CPPDrawManager::EFFECT_SOLID, s_crRed, 0, 0, 5);
    dm.PaintEffect(canvas.Dc(), wxRect(100, 10, 50, 20), CPPDrawManager::EFFECT_HGRADIENT, s_crRed, 0,
                   s_crBlue, 5);
    dm.PaintEffect(canvas.Dc(), wxRect(10, 50, 50, 20), CPPDrawManager::EFFECT_VGRADIENT, s_crRed, 0,
                   s_crBlue, 5);
    dm.PaintEffect(canvas.Dc(), wxRect(100, 50, 50, 20), CPPDrawManager::EFFECT_TRANSPARENT, s_crRed, 0, 0,
                   5);
    EXPECT_EQ(canvas.Pixel(10, 10), s_crRed);
    EXPECT_EQ(canvas.Pixel(59, 29), s_crRed);
    EXPECT_EQ(canvas.Pixel(60, 29), s_crWhite);
    EXPECT_EQ(canvas.Pixel(100, 20), s_crRed);
    EXPECT_EQ(canvas.Pixel(149, 20), s_crBlue);
    EXPECT_EQ(canvas.Pixel(30, 50), s_crRed);
    EXPECT_EQ(canvas.Pixel(30, 69), s_crBlue);
    EXPECT_EQ(canvas.Pixel(120, 60), s_crWhite);
}

TEST(PPDrawManagerTest, EveryEffectStaysInsideItsRectangle)
{
    for (int nEffect = 0; nEffect <= 15; ++nEffect) {
        SCOPED_TRACE(nEffect);
        // A new canvas for each effect, so that paint left by an earlier one cannot satisfy the
        // check at the centre.
        CHtmlCanvas canvas(60, 40);
        CPPDrawManager().PaintEffect(canvas.Dc(), wxRect(10, 10, 30, 15), nEffect, 0x406080, 0x80A0C0,
                                     0x204060, 5);
        // The rectangle ends at column 39 and row 24. The two white pixels touch its corners
        // diagonally from outside, and (25, 17) lies near its middle.
        EXPECT_EQ(canvas.Pixel(9, 9), s_crWhite);
        EXPECT_EQ(canvas.Pixel(40, 25), s_crWhite);
        EXPECT_NE(canvas.Pixel(25, 17), s_crWhite);
    }
}

TEST(PPDrawManagerTest, FramesUseTheirTwoColoursAndStyles)
{
    CHtmlCanvas canvas(200, 100);
    CPPDrawManager dm;
    // With a width of 2 the first colour takes the left columns 10 and 11 and the second the right
    // columns 48 and 49. Column 12 is the first one inside and stays unpainted.
    dm.PaintFrame(canvas.Dc(), wxRect(10, 10, 40, 30), s_crRed, s_crBlue, CPPDrawManager::STYLE_SOLID, 2);
    EXPECT_EQ(canvas.Pixel(10, 10), s_crRed);
    EXPECT_EQ(canvas.Pixel(11, 25), s_crRed);
    EXPECT_EQ(canvas.Pixel(49, 39), s_crBlue);
    EXPECT_EQ(canvas.Pixel(48, 25), s_crBlue);
    EXPECT_EQ(canvas.Pixel(12, 25), s_crWhite);

    // A double frame of width 1 takes three pixels: a line on row 10, a gap on row 11 and a line
    // on row 12.
    dm.PaintFrame(canvas.Dc(), wxRect(60, 10, 40, 30), s_crRed, s_crRed, CPPDrawManager::STYLE_DOUBLE, 1);
    EXPECT_EQ(canvas.Pixel(70, 10), s_crRed);
    EXPECT_EQ(canvas.Pixel(70, 11), s_crWhite); // the gap
    EXPECT_EQ(canvas.Pixel(70, 12), s_crRed);

    dm.PaintFrame(canvas.Dc(), wxRect(110, 10, 40, 30), s_crRed, s_crRed, CPPDrawManager::STYLE_DASH, 1);
    // Counts the red pixels along the 40 columns of the top edge. More than 10 but fewer than 40
    // proves a line with gaps without fixing the dash pattern.
    int nPainted = 0;
    for (int x = 110; x < 150; ++x)
        nPainted += canvas.Pixel(x, 10) == s_crRed;
    EXPECT_GT(nPainted, 10);
    EXPECT_LT(nPainted, 40);

    dm.PaintFrame(canvas.Dc(), wxRect(160, 10, 30, 30), s_crRed, s_crRed, CPPDrawManager::STYLE_NONE, 1);
    EXPECT_EQ(canvas.Pixel(160, 10), s_crWhite);
}

TEST(PPDrawManagerTest, LinesAreCentredOnTheirCoordinates)
{
    CHtmlCanvas canvas(100, 60);
    CPPDrawManager dm;
    // A width of 3 around y = 20 covers rows 19 to 21, so rows 18 and 22 must stay white.
    dm.PaintLine(canvas.Dc(), wxPoint(10, 20), wxPoint(60, 20), s_crGreen, CPPDrawManager::STYLE_SOLID, 3);
    EXPECT_EQ(canvas.Pixel(10, 19), s_crGreen);
    EXPECT_EQ(canvas.Pixel(59, 21), s_crGreen);
    EXPECT_EQ(canvas.Pixel(60, 20), s_crWhite); // the end point is excluded
    EXPECT_EQ(canvas.Pixel(30, 18), s_crWhite);
    EXPECT_EQ(canvas.Pixel(30, 22), s_crWhite);
}

TEST(PPDrawManagerTest, StripFramesAndTiles)
{
    // Four frames of 8 x 8 side by side: red, green, blue and blue again.
    wxImage image(32, 8);
    image.SetRGB(wxRect(0, 0, 8, 8), 255, 0, 0);
    image.SetRGB(wxRect(8, 0, 8, 8), 0, 255, 0);
    image.SetRGB(wxRect(16, 0, 16, 8), 0, 0, 255);
    const wxBitmap strip(image);
    CHtmlCanvas canvas(100, 60);
    CPPDrawManager dm;
    dm.PaintStripFrame(canvas.Dc(), wxPoint(0, 0), wxSize(16, 16), strip, 1, wxSize(8, 8), false, 0, 0, false,
                       wxSize(), wxSize(), 0);
    EXPECT_EQ(canvas.Pixel(15, 15), s_crGreen); // frame 1 stretched to 16 x 16
    // Frames count from 0, so frame 4 would start at x = 32, just past the strip's width, and
    // nothing may be painted for it.
    dm.PaintStripFrame(canvas.Dc(), wxPoint(20, 0), wxSize(8, 8), strip, 4, wxSize(8, 8), false, 0, 0, false,
                       wxSize(), wxSize(), 0);
    EXPECT_EQ(canvas.Pixel(22, 2), s_crWhite); // beyond the strip
    // Copies of the 32 x 8 strip start at x = 0, 32 and 64 and at y = 30 and 38. Pixel (33, 31) is
    // column 1 of the second copy and (69, 39) is column 5 of the third, both in the red frame;
    // the third copy is cut off at x = 70.
    dm.TileBitmap(canvas.Dc(), wxRect(0, 30, 70, 10), strip);
    EXPECT_EQ(canvas.Pixel(33, 31), s_crRed);
    EXPECT_EQ(canvas.Pixel(69, 39), s_crRed);
    EXPECT_EQ(canvas.Pixel(70, 35), s_crWhite);
}
