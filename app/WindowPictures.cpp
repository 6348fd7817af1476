/*
 * Paints the program's small pictures with vector shapes on transparent images.
 * RegisterWindowPictures gives the resource catalogue DrawWindowPicture as generator for each id;
 * that function chooses size and painter, and Picture prepares the canvas and runs the painter.
 * The painters share Stroke, Fill and Sheet, which set their own pen, and brush where they need
 * one, so no state carries over between calls. Coordinates are pixels with y growing downwards;
 * values ending in .5 put one-pixel lines on pixel centres.
 */
#include "app/WindowPictures.h"

#include "platform/ui/ResourceCatalogue.h"

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include <algorithm>
#include <memory>

namespace {

// A new id needs an entry in the registration list and a case in DrawWindowPicture; a button
// picture needs one in DrawButtonPicture too, or it stays blank.
constexpr int s_nProgramIcon = 100;
constexpr int s_nCalculate = 226;
constexpr int s_nSave = 3452;
constexpr int s_nTabs = 4199;
constexpr int s_nUpload = 4281;
constexpr int s_nCopy = 4321;

const wxColour s_colourInk(0x30, 0x30, 0x30);
const wxColour s_colourPaper(0xFF, 0xFF, 0xFF);
const wxColour s_colourBlue(0x24, 0x5C, 0xB8);
const wxColour s_colourGreen(0x20, 0x98, 0x30);
const wxColour s_colourRed(0xC0, 0x20, 0x20);
const wxColour s_colourFelt(0x1E, 0x7A, 0x3C);

// A transparent picture of that size with the drawing on it.
template <class Paint> wxImage Picture(int nWidth, int nHeight, Paint paint)
{
    wxImage image(nWidth, nHeight);
    image.InitAlpha();
    // InitAlpha makes the image opaque, so the alpha values are cleared here; otherwise the
    // background would be black.
    std::fill_n(image.GetAlpha(), nWidth * nHeight, 0);
    std::unique_ptr<wxGraphicsContext> pGc(wxGraphicsContext::Create(image));
    // Without a graphics context the picture stays fully transparent but valid.
    if (pGc) {
        pGc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        paint(*pGc);
    }
    // The context writes its drawing back into the image when it is destroyed, so it has to go
    // before the image is returned.
    pGc.reset();
    return image;
}

// Draws an open line through the points in order. At least one point is needed, because the first
// is read unconditionally; the same holds for Fill.
void Stroke(wxGraphicsContext& gc, const wxColour& colour, std::initializer_list<wxPoint2DDouble> points)
{
    gc.SetPen(wxPen(colour, 1));
    wxGraphicsPath path = gc.CreatePath();
    path.MoveToPoint(*points.begin());
    for (auto it = points.begin() + 1; it != points.end(); ++it)
        path.AddLineToPoint(*it);
    gc.StrokePath(path);
}

void Fill(wxGraphicsContext& gc, const wxColour& fill, std::initializer_list<wxPoint2DDouble> points)
{
    wxGraphicsPath path = gc.CreatePath();
    path.MoveToPoint(*points.begin());
    for (auto it = points.begin() + 1; it != points.end(); ++it)
        path.AddLineToPoint(*it);
    // Draws the last edge back to the start, so callers do not repeat the first point.
    path.CloseSubpath();
    // The outline is a darker shade of the fill: 60 keeps 60 percent of each channel, so 152
    // becomes about 91.
    gc.SetPen(wxPen(fill.ChangeLightness(60), 1));
    gc.SetBrush(wxBrush(fill));
    gc.DrawPath(path);
}

void Sheet(wxGraphicsContext& gc, double x, double y, double w, double h)
{
    gc.SetPen(wxPen(s_colourInk, 1));
    gc.SetBrush(wxBrush(s_colourPaper));
    gc.DrawRectangle(x, y, w, h);
}

// Two cards on a round felt.
void DrawProgramIcon(wxGraphicsContext& gc)
{
    gc.SetPen(wxPen(s_colourFelt.ChangeLightness(60), 1));
    gc.SetBrush(wxBrush(s_colourFelt));
    gc.DrawEllipse(0.5, 0.5, 31, 31);
    // The cards are 11 wide, so the first spans 6.5 to 17.5 and the second, drawn later from 14.5,
    // covers its right edge.
    for (const auto& [x, colour] : {std::pair{6.5, s_colourInk}, std::pair{14.5, s_colourRed}}) {
        gc.SetPen(wxPen(s_colourInk, 1));
        gc.SetBrush(wxBrush(s_colourPaper));
        gc.DrawRoundedRectangle(x, 7.5, 11, 16, 2);
        // The spot has no outline. The ink pen is set again at the top of the loop for the next
        // card.
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(colour));
        gc.DrawEllipse(x + 3, 12.5, 5, 6);
    }
}

// Axes with two rising curves (the current street) and a staircase (the next street).
void DrawTabs(wxGraphicsContext& gc)
{
    // One pair of axes for each 16-pixel half; the second starts at x = 17.5.
    for (const double x : {0.0, 16.0})
        Stroke(gc, s_colourInk, {{x + 1.5, 1}, {x + 1.5, 14.5}, {x + 15, 14.5}});
    Stroke(gc, s_colourBlue, {{3, 12}, {7, 9}, {11, 6}, {15, 2}});
    Stroke(gc, s_colourGreen, {{3, 13}, {8, 11}, {12, 8}, {15, 5}});
    // A closed shape: the steps rise from y = 10 over 6 to 3, and the bottom edge lies at 13.5.
    Fill(gc, s_colourBlue,
         {{19, 13.5}, {19, 10}, {23, 10}, {23, 6}, {27, 6}, {27, 3}, {30.5, 3}, {30.5, 13.5}});
}

void DrawButtonPicture(wxGraphicsContext& gc, int nId)
{
    switch (nId) {
    case s_nCalculate: // a rising curve and a play mark
        Stroke(gc, s_colourInk, {{1.5, 1}, {1.5, 14.5}, {15, 14.5}});
        Stroke(gc, s_colourBlue, {{3, 12}, {7, 8}, {11, 6}, {15, 2}});
        // Drawn last, so that the mark lies over the curve.
        Fill(gc, s_colourGreen, {{7, 9}, {13, 12}, {7, 15}});
        break;
    case s_nCopy: // two sheets
        Sheet(gc, 1.5, 1.5, 9, 11);
        // The second sheet hides the overlapping corner of the first. The three lines below lie
        // within it, as it spans x 5.5 to 14.5.
        Sheet(gc, 5.5, 4.5, 9, 11);
        for (const double y : {7.5, 10.0, 12.5})
            Stroke(gc, s_colourBlue, {{7.5, y}, {12.5, y}});
        break;
    case s_nSave: // a disk
        Fill(gc, s_colourBlue, {{1.5, 1.5}, {12.5, 1.5}, {14.5, 3.5}, {14.5, 14.5}, {1.5, 14.5}});
        Sheet(gc, 4.5, 1.5, 7, 5);
        Sheet(gc, 3.5, 9.5, 9, 5);
        break;
    case s_nUpload: // an arrow up from a tray
        Stroke(gc, s_colourInk, {{1.5, 10}, {1.5, 14.5}, {14.5, 14.5}, {14.5, 10}});
        Fill(gc, s_colourGreen, {{8, 1}, {13.5, 6.5}, {10, 6.5}, {10, 12}, {6, 12}, {6, 6.5}, {2.5, 6.5}});
        break;
    default:
        break;
    }
}

} // namespace

wxImage DrawWindowPicture(int nId)
{
    switch (nId) {
    case s_nProgramIcon:
        return Picture(32, 32, DrawProgramIcon);
    case s_nTabs:
        return Picture(32, 16, DrawTabs);
    case s_nCalculate:
    case s_nCopy:
    case s_nSave:
    case s_nUpload:
        // The lambda carries the id, because Picture calls its painter with the context alone.
        return Picture(16, 16, [nId](wxGraphicsContext& gc) { DrawButtonPicture(gc, nId); });
    default:
        return wxImage();
    }
}

void RegisterWindowPictures()
{
    // The flag has no lock, so calls have to come from one thread.
    static bool s_bRegistered = false;
    if (s_bRegistered)
        return;
    s_bRegistered = true;
    for (const int nId : {s_nProgramIcon, s_nCalculate, s_nSave, s_nTabs, s_nUpload, s_nCopy})
        RegisterBitmapGenerator(nId, nId, DrawWindowPicture);
}
