/*
 * Draws button pictures, tool-bar pictures, rank-letter strips and the splash with
 * wxGraphicsContext instead of loading them. Every picture goes through Paint, which sets up a
 * transparent image and runs a painter function on it; the painters are put together from small
 * helpers such as Box, Line and Triangle. RegisterMainBitmaps hands DrawMainBitmap to the resource
 * catalogue for each bitmap id, and DrawMainBitmap picks the strip, the splash or an icon.
 * Tool-bar pictures take a separate way, from a command id through GetToolBitmap. Coordinates are
 * pixels from the top left corner, with y growing downwards.
 */
#include "controls/MainBitmaps.h"

#include "common/CardLetters.h"
#include "controls/CommandIds.h"
#include "controls/MainBitmapIds.h"
#include "platform/ui/ResourceCatalogue.h"

#include <wx/brush.h>
#include <wx/font.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {
constexpr int kIcon = 16;
constexpr int kSplashWidth = 420;
constexpr int kSplashHeight = 250;
constexpr int kForbiddenPictures = 4195;
constexpr int kAddPicture = 4333;
constexpr int kDeletePicture = 3460;
constexpr int kSplashPicture = 3108;
constexpr int kRenamePicture = 3485;
constexpr int kTakePicture = 4188;
constexpr int kCategoryPicture = 4362;
constexpr int kOptionsPicture = 4198;
constexpr int kEvaluatePicture = 3153; // the analyses' Evaluate buttons
constexpr int kSavePicture = 3459;     // the Save buttons of tables, profiles and themes
constexpr int kExportPicture = 4300;
constexpr int kBrowsePicture = 4332;
constexpr int kInvertPicture = 4291;
constexpr int kCheckAllPicture = 4378;
constexpr int kUncheckAllPicture = 4379;
constexpr int kRankLettersAbove = 4187;
constexpr int kRankLettersLeft = 4190;
// The rank-letter strips beside a 13 x 13 matrix of 36-pixel cells: one letter per cell, centred, the
// strip starting one pixel before the matrix.
constexpr int kRankStripLength = 469;
constexpr int kRankStripDepth = 20;
// The strip length above follows from this side: 1 + 13 * 36 = 469. A change of one needs a change
// of the other, or the last letters no longer stand beside their cells.
constexpr int kMatrixCell = 36;

// The palette the painters share; a tint used by a single picture is written out in its painter.
const wxColour kInk(0x30, 0x30, 0x30);
const wxColour kRed(0xD0, 0x20, 0x20);
const wxColour kGreen(0x20, 0x98, 0x30);
const wxColour kBlue(0x24, 0x5C, 0xB8);
const wxColour kGold(0xE8, 0xA8, 0x20);
const wxColour kPaper(0xFF, 0xFF, 0xFF);
const wxColour kGrey(0x90, 0x90, 0x90);

using Painter = std::function<void(wxGraphicsContext&)>;

// Runs the painter at once, before returning, so a painter may capture the caller's locals. If no
// graphics context can be created, the result is still a valid image of the asked size, fully
// transparent.
wxImage Paint(int nWidth, int nHeight, const Painter& paint)
{
    wxImage image(nWidth, nHeight);
    image.InitAlpha();
    // InitAlpha leaves the image opaque; with alpha 0 everywhere, only what the painter draws
    // becomes visible.
    std::fill_n(image.GetAlpha(), nWidth * nHeight, 0);
    {
        // The context copies its pixels back into the image when it is destroyed. The inner block
        // ends its life before the return; without it the image could be returned before the
        // drawing has arrived.
        std::unique_ptr<wxGraphicsContext> pGc(wxGraphicsContext::Create(image));
        if (!pGc)
            return image;
        pGc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        paint(*pGc);
    }
    return image;
}

// Fills and outlines a rectangle; r = 0 gives square corners. The outline is centred on the edge,
// so a 1-pixel line at x = 1.5 covers exactly the pixel from 1 to 2, which is why many coordinates
// end in .5. The pen and brush stay set afterwards, so a painter that draws on by itself has to
// set its own.
void Box(wxGraphicsContext& gc, double x, double y, double w, double h, const wxColour& fill,
         const wxColour& line = kInk, double r = 1.5)
{
    gc.SetPen(wxPen(line, 1));
    gc.SetBrush(wxBrush(fill));
    gc.DrawRoundedRectangle(x, y, w, h, r);
}

// The open path through the points.
wxGraphicsPath Polyline(wxGraphicsContext& gc, std::initializer_list<wxPoint2DDouble> points)
{
    // The first point only moves the pen, the later ones add a segment each. An empty list gives
    // an empty path.
    wxGraphicsPath path = gc.CreatePath();
    bool bFirst = true;
    for (const wxPoint2DDouble& pt : points) {
        if (bFirst)
            path.MoveToPoint(pt);
        else
            path.AddLineToPoint(pt);
        bFirst = false;
    }
    return path;
}

void Line(wxGraphicsContext& gc, const wxColour& colour, double dWidth,
          std::initializer_list<wxPoint2DDouble> points)
{
    // wxPen takes a whole width, so a fraction would be cut off: 2.7 would draw as 2. The painters
    // pass 1, 2 or 3.
    gc.SetPen(wxPen(colour, static_cast<int>(dWidth)));
    gc.StrokePath(Polyline(gc, points));
}

// Strokes both diagonals of the rectangle with the corners (x0, y0) and (x1, y1).
void Cross(wxGraphicsContext& gc, double x0, double y0, double x1, double y1, const wxColour& colour,
           double w)
{
    Line(gc, colour, w, {{x0, y0}, {x1, y1}});
    Line(gc, colour, w, {{x1, y0}, {x0, y1}});
}

// A playing card of 8 x 11 pixels with its top left corner at (x, y). The pip of 3 x 4 sits in the
// middle: 2.5 + 1.5 = 4 across and 3.5 + 2 = 5.5 down.
void Card(wxGraphicsContext& gc, double x, double y, const wxColour& pip)
{
    Box(gc, x, y, 8, 11, kPaper, kInk, 1.5);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(pip));
    gc.DrawEllipse(x + 2.5, y + 3.5, 3, 4);
}

// Takes any number of corners, not just three: the funnels pass six. The closing edge is added
// here, so the first point need not be repeated. The outline is a darker shade of the fill, 100
// being the unchanged colour for ChangeLightness.
void Triangle(wxGraphicsContext& gc, const wxColour& fill, std::initializer_list<wxPoint2DDouble> points)
{
    wxGraphicsPath path = Polyline(gc, points);
    path.CloseSubpath();
    gc.SetPen(wxPen(fill.ChangeLightness(70), 1));
    gc.SetBrush(wxBrush(fill));
    gc.DrawPath(path);
}

void Text(wxGraphicsContext& gc, const wxString& strText, double x, double y, int nPixels,
          const wxColour& colour, bool bBold = true)
{
    wxFont font(wxFontInfo().Family(wxFONTFAMILY_SWISS).Bold(bBold));
    // Only the height is given; width 0 lets the font choose its natural width. The position
    // passed to DrawText is the top left corner of the text, not its baseline.
    font.SetPixelSize(wxSize(0, nPixels));
    gc.SetFont(font, colour);
    gc.DrawText(strText, x, y);
}

// Maps a bitmap id to its 16 x 16 icon, or to the double picture of kForbiddenPictures. Later
// shapes cover earlier ones, so the order of the calls inside a painter matters.
wxImage DrawIcon(int nId)
{
    switch (nId) {
    case IDB_RANGE_SELECT:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            const wxColour aColours[] = {kRed, kGold, kGreen};
            // Only the cells on and above the diagonal (r <= c) are coloured. Row 0 gives red,
            // gold, green; row 1 leaves its first cell white and goes on with (1 + 1) % 3 = 2,
            // green, and (1 + 2) % 3 = 0, red.
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    Box(gc, 1.5 + c * 4.5, 1.5 + r * 4.5, 4, 4, r <= c ? aColours[(r + c) % 3] : kPaper, kInk,
                        0);
        });
    case IDB_RANDOM:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            Box(gc, 1.5, 1.5, 12.5, 12.5, kPaper, kInk, 3);
            gc.SetPen(*wxTRANSPARENT_PEN);
            gc.SetBrush(wxBrush(kInk));
            // The points are the top left corners of the pips, not their centres: {7, 7} with size
            // 2.5 is centred at 8.25.
            for (const wxPoint2DDouble& pt : {wxPoint2DDouble(4, 4), {7, 7}, {10, 10}, {4, 10}, {10, 4}})
                gc.DrawEllipse(pt.m_x, pt.m_y, 2.5, 2.5);
        });
    case IDB_RANDOM_FILTERED:
        // The die with the funnel of the flop filter in its corner.
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            Box(gc, 1.5, 1.5, 12.5, 12.5, kPaper, kInk, 3);
            gc.SetPen(*wxTRANSPARENT_PEN);
            gc.SetBrush(wxBrush(kInk));
            // The pip at {10, 10} is left out because the funnel would partly cover it.
            for (const wxPoint2DDouble& pt : {wxPoint2DDouble(4, 4), {7, 7}, {4, 10}})
                gc.DrawEllipse(pt.m_x, pt.m_y, 2.5, 2.5);
            Triangle(gc, kBlue,
                     {{8.5, 8.5}, {15.5, 8.5}, {12.5, 12}, {12.5, 15.5}, {11.5, 15.5}, {11.5, 12}});
        });
    case IDB_CLEAR:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) { Cross(gc, 4, 4, 12, 12, kRed, 2); });
    case IDB_CLEAR_ALL:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            Box(gc, 2.5, 1.5, 10, 13, kPaper);
            Cross(gc, 5, 5, 11, 11, kRed, 2);
        });
    case IDB_RESULTS_SHOWN:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            // The tip at y = 4 lies above the base at y = 11, so the arrow points up; the picture
            // for hidden results points down.
            Triangle(gc, kBlue, {{3, 11}, {13, 11}, {8, 4}});
        });
    case IDB_RESULTS_HIDDEN:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            Triangle(gc, kBlue, {{3, 5}, {13, 5}, {8, 12}});
        });
    case IDB_CARD_SELECT_ONE:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) { Card(gc, 4.5, 2.5, kRed); });
    case IDB_CARD_SELECT:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            Card(gc, 1.5, 1.5, kInk);
            Card(gc, 6.5, 3.5, kRed);
        });
    case IDB_FLOP_SELECT:
        // Drawn from back to front, each card partly covering the one before. The last one ends at
        // 7.5 + 8 = 15.5 and 4.5 + 11 = 15.5, just inside the icon.
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            Card(gc, 0.5, 0.5, kInk);
            Card(gc, 3.5, 2.5, kRed);
            Card(gc, 7.5, 4.5, kBlue);
        });
    case IDB_COPY:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            Box(gc, 1.5, 1.5, 8, 10, kPaper);
            // The second sheet covers a corner of the first and carries the text lines, at y =
            // 7.5, 9.5 and 11.5.
            Box(gc, 6.5, 4.5, 8, 10, kPaper);
            for (int i = 0; i < 3; ++i)
                Line(gc, kGrey, 1, {{8.5, 7.5 + 2 * i}, {12.5, 7.5 + 2 * i}});
        });
    case IDB_FLOP_FILTER:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            Triangle(gc, kBlue, {{1.5, 2.5}, {14.5, 2.5}, {9, 9}, {9, 14}, {7, 14}, {7, 9}});
        });
    case IDB_PREFLOP_ACTION:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            gc.SetPen(wxPen(kInk, 1));
            gc.SetBrush(wxBrush(kRed));
            gc.DrawEllipse(1.5, 1.5, 13, 13);
            gc.SetBrush(wxBrush(kPaper));
            // Both circles are centred on (8, 8), 1.5 + 6.5 and 5 + 3, so a red ring of even width
            // remains.
            gc.DrawEllipse(5, 5, 6, 6);
        });
    case IDB_HAND_STRENGTH:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            // Bar heights. Subtracting each from 14.5 puts all bars on one base line: the bar of
            // 12 starts at y = 2.5 and is the green one.
            const double adHeights[] = {4, 9, 12, 7};
            for (int i = 0; i < 4; ++i)
                Box(gc, 1.5 + i * 3.5, 14.5 - adHeights[i], 3, adHeights[i], i == 2 ? kGreen : kBlue, kInk,
                    0);
        });
    case IDB_RANGE_CALCULATOR:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            Box(gc, 2.5, 0.5, 11, 15, wxColour(0xD8, 0xD8, 0xD8));
            Box(gc, 4.5, 2.5, 7, 3, wxColour(0xC8, 0xF0, 0xC8), kInk, 0);
            // Nine keys 2.7 pixels apart and 1.8 wide; the last column ends at 4 + 5.4 + 1.8 =
            // 11.2, inside the body that ends at 13.5.
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    Box(gc, 4 + c * 2.7, 7 + r * 2.7, 1.8, 1.8, kInk, kInk, 0);
        });
    case IDB_EQUITY_GRAPH:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            // One stroke draws both axes: down the left side, then along the bottom.
            Line(gc, kInk, 1, {{1.5, 1}, {1.5, 14.5}, {15, 14.5}});
            Line(gc, kRed, 2, {{3, 12}, {6, 8}, {9, 10}, {14, 3}});
        });
    case IDB_HEATMAP:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            const wxColour aColours[] = {kRed, kGold, kGold, kGreen};
            // i % 2 is the column and i / 2 the row, so i = 2 is the lower left square at (1.5,
            // 8.5).
            for (int i = 0; i < 4; ++i)
                Box(gc, 1.5 + (i % 2) * 7, 1.5 + (i / 2) * 7, 6, 6, aColours[i], kInk, 0);
        });
    // Two ids share this picture, so a change here shows under both.
    case IDB_EVALUATE:
    case kEvaluatePicture:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            Triangle(gc, kGreen, {{4, 2}, {14, 8}, {4, 14}});
        });
    case IDB_SCENARIO_ANALYSER:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            gc.SetPen(wxPen(kInk, 2));
            gc.SetBrush(wxBrush(wxColour(0xDD, 0xEE, 0xFF)));
            gc.DrawEllipse(1.5, 1.5, 9, 9);
            Line(gc, kInk, 3, {{9.5, 9.5}, {14, 14}});
        });
    case IDB_FOLD_HEADER:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            gc.SetPen(*wxTRANSPARENT_PEN);
            gc.SetBrush(wxBrush(kBlue));
            gc.DrawEllipse(0.5, 0.5, 15, 15);
            Text(gc, "?", 4.5, 0.5, 14, kPaper);
        });
    case IDB_BOARD_MANAGER:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            Box(gc, 0.5, 1.5, 15, 13, kPaper);
            for (int i = 0; i < 3; ++i) {
                Box(gc, 2.5, 3.5 + i * 3.5, 2, 2.5, kRed, kRed, 0);
                Line(gc, kInk, 1, {{6, 4.5 + i * 3.5}, {13.5, 4.5 + i * 3.5}});
            }
        });
    case kForbiddenPictures:
        // Two pictures of 16 x 15 in one image. Shapes of the second carry an offset of 16: its
        // sheet starts at 2.5 + 16 = 18.5. Nothing of the first may reach past x = 16.
        return Paint(2 * kIcon, 15, [](wxGraphicsContext& gc) {
            // Picture 0: a name of the user's own; picture 1: a predefined name.
            Box(gc, 2.5, 1.5, 10, 12, kPaper);
            Line(gc, kGold, 2, {{5, 10}, {11, 4}});
            Box(gc, 18.5, 1.5, 10, 12, wxColour(0xE0, 0xE0, 0xE0), kGrey);
            Box(gc, 21.5, 6.5, 5, 4, kGrey, kGrey, 0);
        });
    case kAddPicture:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            Line(gc, kGreen, 3, {{8, 2}, {8, 14}});
            Line(gc, kGreen, 3, {{2, 8}, {14, 8}});
        });
    case kDeletePicture:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) { Cross(gc, 3, 3, 13, 13, kRed, 3); });
    case kRenamePicture:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            Box(gc, 0.5, 4.5, 15, 7, kPaper);
            Line(gc, kBlue, 1, {{3, 6}, {3, 10}});
            Line(gc, kInk, 2, {{6, 8}, {12, 8}});
        });
    case kTakePicture:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            Line(gc, kGreen, 3, {{2, 8}, {11, 8}});
            Triangle(gc, kGreen, {{9, 3}, {15, 8}, {9, 13}});
        });
    case kOptionsPicture:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            // Three sliders, each knob one step further right. A knob of height 3 starting at y =
            // 3 has its middle at 4.5, on its line; both move down by 4 a row, which keeps them
            // together.
            for (int i = 0; i < 3; ++i) {
                Line(gc, kInk, 1, {{2, 4.5 + i * 4}, {14, 4.5 + i * 4}});
                Box(gc, 3.5 + i * 4, 3 + i * 4, 3, 3, kBlue, kInk, 0);
            }
        });
    case kCategoryPicture:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            Box(gc, 1.5, 3.5, 9, 10, kGold, kInk, 1);
            // A small arrow pointing down, over the upper right corner of the gold box.
            Triangle(gc, kBlue, {{9, 2}, {15, 2}, {12, 6}});
        });
    case kSavePicture:
        // A disk: its label at the top, the shutter below.
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            Box(gc, 1.5, 1.5, 13, 13, kBlue, kInk, 1);
            Box(gc, 4.5, 1.5, 7, 5, kPaper, kInk, 0);
            Box(gc, 4.5, 9.5, 7, 5, kGrey, kInk, 0);
        });
    case kExportPicture:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            Box(gc, 1.5, 1.5, 9, 13, kPaper, kInk, 1);
            Line(gc, kGreen, 2, {{5, 8}, {11, 8}});
            Triangle(gc, kGreen, {{10, 4}, {15, 8}, {10, 12}});
        });
    case kBrowsePicture:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            Box(gc, 1.5, 2.5, 6, 3, kGold, kInk, 1);
            Box(gc, 1.5, 4.5, 13, 9, kGold, kInk, 1);
        });
    case kInvertPicture:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            // A chequered 2 x 2 square: (0, 0) and (1, 1) are red, the other two white.
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 2; ++c)
                    Box(gc, 1.5 + c * 6.5, 1.5 + r * 6.5, 6, 6, (r + c) % 2 ? kPaper : kRed, kInk, 0);
        });
    case kCheckAllPicture:
    case kUncheckAllPicture:
        // Both ids draw the same box, and the captured id decides on the tick: check all gets one,
        // uncheck all stays empty.
        return Paint(kIcon, kIcon, [nId](wxGraphicsContext& gc) {
            Box(gc, 2.5, 2.5, 11, 11, kPaper, kInk, 1);
            if (nId == kCheckAllPicture)
                Line(gc, kGreen, 2, {{4.5, 8}, {7, 11}, {12, 4.5}});
        });
    default:
        // An invalid image, for which IsOk() is false, tells the caller that the id has no
        // picture.
        return wxImage();
    }
}

} // namespace

// nLength should be at least 1 + 13 * nCellSide, since the painter places thirteen letters by the
// cell side alone and whatever falls past the end is cut off. The font height is fixed at 13
// pixels and does not follow the cell side.
wxImage DrawRankLetterStrip(bool bAcross, int nCellSide, int nLength)
{
    const int nWidth = bAcross ? nLength : kRankStripDepth;
    const int nHeight = bAcross ? kRankStripDepth : nLength;
    return Paint(nWidth, nHeight, [bAcross, nCellSide](wxGraphicsContext& gc) {
        wxFont font(wxFontInfo().Family(wxFONTFAMILY_SWISS).Bold());
        font.SetPixelSize(wxSize(0, 13));
        gc.SetFont(font, kInk);
        for (int i = 0; i < 13; ++i) {
            const wxString strLetter(kRangeRankLetters[i]);
            double dWidth = 0, dHeight = 0;
            // Letters differ in width, so each is measured with the font set above and shifted
            // back by half its extent.
            gc.GetTextExtent(strLetter, &dWidth, &dHeight);
            // The leading 1 is the pixel before the matrix. With cells of 36 the letter 0 is
            // centred at 1 + 18 = 19 and the letter 12 at 1 + 432 + 18 = 451. Dividing by 2.0
            // keeps the half pixel of odd cell sides.
            const double dCentre = 1 + i * nCellSide + nCellSide / 2.0;
            if (bAcross)
                gc.DrawText(strLetter, dCentre - dWidth / 2, (kRankStripDepth - dHeight) / 2);
            else
                gc.DrawText(strLetter, (kRankStripDepth - dWidth) / 2, dCentre - dHeight / 2);
        }
    });
}

namespace {
// Paints the background first, then the cards, the texts and last the light band at the bottom,
// each on top of what is there.
wxImage DrawSplash()
{
    return Paint(kSplashWidth, kSplashHeight, [](wxGraphicsContext& gc) {
        gc.SetBrush(gc.CreateLinearGradientBrush(0, 0, 0, kSplashHeight, wxColour(0x1E, 0x6E, 0x3C),
                                                 wxColour(0x0C, 0x3C, 0x20)));
        gc.SetPen(wxPen(wxColour(0x40, 0x40, 0x40), 1));
        // One pixel less than the image both ways, so that the right and bottom outline still
        // falls inside it.
        gc.DrawRectangle(0, 0, kSplashWidth - 1, kSplashHeight - 1);
        // The symbols are UTF-8 byte sequences and must go through FromUTF8; a conversion by the
        // current locale could garble them.
        const char* apszSuits[] = {"\xE2\x99\xA0", "\xE2\x99\xA5", "\xE2\x99\xA6", "\xE2\x99\xA3"};
        for (int i = 0; i < 4; ++i) {
            // The cards start at x = 250, 284, 318 and 352, so the last one ends at 382 of 420.
            // Cards with an odd index sit 8 pixels lower, and their symbols move along with them.
            const double x = 250 + i * 34;
            gc.SetPen(wxPen(kInk, 1));
            gc.SetBrush(wxBrush(kPaper));
            gc.DrawRoundedRectangle(x, 40 + (i % 2) * 8, 30, 42, 4);
            // i % 3 == 0 holds for the first and last card, whose symbols are dark; the two in the
            // middle are red.
            Text(gc, wxString::FromUTF8(apszSuits[i]), x + 7, 50 + (i % 2) * 8, 20, i % 3 == 0 ? kInk : kRed,
                 false);
        }
        Text(gc, "Brantel", 22, 110, 44, kPaper);
        Text(gc, "Texas Hold'em equity calculator", 24, 165, 15, wxColour(0xD8, 0xE8, 0xD8), false);
        gc.SetBrush(wxBrush(wxColour(0xF5, 0xF5, 0xF5)));
        gc.SetPen(*wxTRANSPARENT_PEN);
        // The band runs from y = 210 to 249 and starts at x = 1, which leaves the frame drawn
        // above visible around it.
        gc.DrawRectangle(1, 210, kSplashWidth - 2, kSplashHeight - 211);
    });
}

// Maps a main-window command to its tool-bar picture. Unlike DrawIcon, it answers an unknown
// command with a valid, fully transparent image, so the result can be made into a bitmap without a
// check.
wxImage DrawToolImage(int nCommand)
{
    switch (nCommand) {
    case ID_FILE_LOAD:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            Box(gc, 0.5, 3.5, 14, 10, kGold, kInk, 1);
            Box(gc, 0.5, 2.5, 6, 3, kGold, kInk, 1);
        });
    case ID_FILE_SAVE:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            Box(gc, 1.5, 1.5, 13, 13, kBlue, kInk, 1);
            Box(gc, 4.5, 1.5, 7, 5, kPaper, kInk, 0);
            Box(gc, 4.5, 9.5, 7, 5, wxColour(0xE0, 0xE0, 0xE0), kInk, 0);
        });
    case ID_EDIT_UNDO:
    case ID_EDIT_REDO: {
        const bool bUndo = nCommand == ID_EDIT_UNDO;
        return Paint(kIcon, kIcon, [bUndo](wxGraphicsContext& gc) {
            // Redo is undo mirrored: every x is written as x0 + s * x. With s = -1 and x0 = 16 the
            // arrow tip moves from 1 to 15. A new point has to use the same form, or the two
            // pictures stop matching.
            const double s = bUndo ? 1 : -1;
            const double x0 = bUndo ? 0 : 16;
            Line(gc, kBlue, 2,
                 {{x0 + s * 4, 6}, {x0 + s * 11, 6}, {x0 + s * 13, 9}, {x0 + s * 11, 13}, {x0 + s * 6, 13}});
            Triangle(gc, kBlue, {{x0 + s * 1, 6}, {x0 + s * 5, 2}, {x0 + s * 5, 10}});
        });
    }
    case ID_SETTINGS:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            // Four strokes through the centre (8, 8), 45 degrees apart, give eight teeth. For i =
            // 0 the stroke runs from x = 14.5 to 1.5. The discs drawn afterwards cover the middle
            // of the strokes.
            for (int i = 0; i < 4; ++i) {
                const double a = i * M_PI / 4;
                Line(gc, kGrey, 3,
                     {{8 + 6.5 * std::cos(a), 8 + 6.5 * std::sin(a)},
                      {8 - 6.5 * std::cos(a), 8 - 6.5 * std::sin(a)}});
            }
            gc.SetPen(wxPen(kInk, 1));
            gc.SetBrush(wxBrush(wxColour(0xC0, 0xC0, 0xC0)));
            gc.DrawEllipse(3, 3, 10, 10);
            gc.SetBrush(wxBrush(kPaper));
            gc.DrawEllipse(6, 6, 4, 4);
        });
    case ID_EV_CALCULATION:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            // The branches come first so that the three boxes cover their ends.
            Line(gc, kInk, 1, {{3, 8}, {12, 3}});
            Line(gc, kInk, 1, {{3, 8}, {12, 13}});
            Box(gc, 0.5, 6.5, 4, 4, kGold, kInk, 0);
            Box(gc, 10.5, 1.5, 4, 4, kGreen, kInk, 0);
            Box(gc, 10.5, 11.5, 4, 4, kRed, kInk, 0);
        });
    case ID_EQUITY_TRAINER:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            gc.SetPen(wxPen(kRed, 1));
            // Three discs with the common centre 8, since 1 + 7, 3.5 + 4.5 and 6 + 2 agree. They
            // shrink from 14 to 9 to 4 and alternate red, white, red; the largest has to come
            // first or it would hide the others.
            for (int i = 0; i < 3; ++i) {
                gc.SetBrush(wxBrush(i % 2 ? kPaper : kRed));
                gc.DrawEllipse(1 + i * 2.5, 1 + i * 2.5, 14 - i * 5, 14 - i * 5);
            }
        });
    case ID_HISTORY:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            gc.SetPen(wxPen(kInk, 1));
            gc.SetBrush(wxBrush(kPaper));
            gc.DrawEllipse(1, 1, 14, 14);
            // Both clock hands are one stroke that bends at the centre (8, 8).
            Line(gc, kInk, 2, {{8, 3.5}, {8, 8}, {11.5, 10}});
        });
    case ID_HAND_RANKING_EDITOR:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            // Three numbered rows 5 pixels apart, with digits 6 pixels high to the left of lines
            // starting at x = 6.
            for (int i = 0; i < 3; ++i) {
                Text(gc, wxString::Format("%d", i + 1), 0.5, i * 5.0, 6, kBlue);
                Line(gc, kInk, 1, {{6, 2.5 + i * 5}, {15, 2.5 + i * 5}});
            }
        });
    case ID_PLAYABILITY_EDITOR:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            for (int i = 0; i < 3; ++i) {
                Line(gc, kGrey, 1, {{1, 3.5 + i * 4.5}, {15, 3.5 + i * 4.5}});
                // The knob is 4 high and starts 2 above its line, so it stays centred on it in
                // every row.
                Box(gc, 3 + i * 4, 1.5 + i * 4.5, 3, 4, kBlue, kInk, 0);
            }
        });
    case ID_SYNTAX_DOCUMENTATION:
        return Paint(kIcon, kIcon, [](wxGraphicsContext& gc) {
            Box(gc, 2.5, 0.5, 11, 15, kBlue, kInk, 1);
            Text(gc, "?", 5.5, 0.5, 13, kPaper);
        });
    default:
        return Paint(kIcon, kIcon, [](wxGraphicsContext&) {});
    }
}
} // namespace

// The generator given to the catalogue. The strips and the splash have sizes of their own and are
// picked out first; any other id goes to DrawIcon, which returns an invalid image for those it
// does not know.
wxImage DrawMainBitmap(int nId)
{
    if (nId == kRankLettersAbove || nId == kRankLettersLeft)
        return DrawRankLetterStrip(nId == kRankLettersAbove, kMatrixCell, kRankStripLength);
    return nId == kSplashPicture ? DrawSplash() : DrawIcon(nId);
}

void RegisterMainBitmaps()
{
    static bool s_bRegistered = false;
    if (s_bRegistered)
        return;
    // Set before the loop, so a later call returns at once. It is a plain flag without a lock, so
    // the calls should come from one thread.
    s_bRegistered = true;
    // A new picture needs an entry here as well as its drawing code in DrawIcon or DrawMainBitmap;
    // with the drawing code alone, the catalogue is not told of it here.
    const int anIds[] = {IDB_RANGE_SELECT,
                         IDB_RANDOM,
                         IDB_RANDOM_FILTERED,
                         IDB_CLEAR,
                         IDB_CLEAR_ALL,
                         IDB_RESULTS_SHOWN,
                         IDB_RESULTS_HIDDEN,
                         IDB_CARD_SELECT_ONE,
                         IDB_CARD_SELECT,
                         IDB_FLOP_SELECT,
                         IDB_COPY,
                         IDB_FLOP_FILTER,
                         IDB_PREFLOP_ACTION,
                         IDB_HAND_STRENGTH,
                         IDB_RANGE_CALCULATOR,
                         IDB_EQUITY_GRAPH,
                         IDB_HEATMAP,
                         IDB_EVALUATE,
                         IDB_SCENARIO_ANALYSER,
                         IDB_FOLD_HEADER,
                         IDB_BOARD_MANAGER,
                         kForbiddenPictures,
                         kAddPicture,
                         kDeletePicture,
                         kSplashPicture,
                         kRenamePicture,
                         kTakePicture,
                         kCategoryPicture,
                         kOptionsPicture,
                         kEvaluatePicture,
                         kSavePicture,
                         kExportPicture,
                         kBrowsePicture,
                         kInvertPicture,
                         kCheckAllPicture,
                         kUncheckAllPicture,
                         kRankLettersAbove,
                         kRankLettersLeft};
    for (int nId : anIds)
        RegisterBitmapGenerator(nId, nId, DrawMainBitmap);
}

// Draws the picture anew on each call and keeps no copy, so a caller that needs it often should
// hold on to the bitmap.
wxBitmap GetToolBitmap(int nCommand)
{
    return wxBitmap(DrawToolImage(nCommand));
}
