// Fonts the program draws with are described in pixels; they keep that height whatever the desktop's text
// size (the test runs at one and a half times the text size too).
#include "tests/gui/gallery/LayoutCheck.h"

#include "common/ui/FontContainer.h"
#include "controls/ControlDrawing.h"
#include "controls/MatrixFigureFont.h"
#include "platform/ui/FontFaces.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The cell height (ascent and descent) per pixel of character height of the installed face that stands in
// for the described one, measured at large sizes.
double CellPerCharacterPixel(const wxFont& font)
{
    wxFont large = font;
    wxBitmap bitmap(8, 8);
    wxMemoryDC dc(bitmap);
    const auto cellAt = [&](double dPoints) {
        large.SetFractionalPointSize(dPoints);
        dc.SetFont(large);
        return dc.GetCharHeight();
    };
    // The cell per point between 50 and 100 points, times the points of one pixel.
    const double dCellPerPoint = (cellAt(100) - cellAt(50)) / 50.0;
    return dCellPerPoint * 72.0 / GetTextResolution();
}

int CellHeight(const wxFont& font)
{
    wxBitmap bitmap(8, 8);
    wxMemoryDC dc(bitmap);
    dc.SetFont(font);
    return dc.GetCharHeight();
}

// A font asked for a character height of N pixels has the cell the face gives that height, at any text
// size: wx sizes fonts by whole points, one or two pixels apart at a raised text resolution, and the
// matrix figures and scale labels came out a pixel short.
TEST(DrawnFontTest, FontsDescribedInPixelsHaveTheirHeightAtEveryTextSize)
{
    for (const char* pszFace : {"Arial", "Tahoma", "MS Sans Serif", "Arial Narrow", "Verdana"})
        for (const bool bBold : {false, true})
            for (int nHeight = 8; nHeight <= 20; ++nHeight) {
                const wxFont& font = *BuiltInControlDrawing().Fonts().GetFont(pszFace, -nHeight, bBold);
                const int nExpected = int(std::lround(nHeight * CellPerCharacterPixel(font)));
                EXPECT_EQ(CellHeight(font), nExpected)
                    << pszFace << (bBold ? " bold" : "") << " of " << nHeight << " pixels";
            }
}

// The heat map's and the range matrix's cells draw their figures in these fonts.
TEST(DrawnFontTest, MatrixFiguresStandEightPixelsHigh)
{
    for (int nFont = 0; nFont < kFigureFonts; ++nFont)
        EXPECT_GE(FigureInkHeight(GetFigureFont(BuiltInControlDrawing().Fonts(), nFont)), 8)
            << "figure font " << nFont;
}

} // namespace
