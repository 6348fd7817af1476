/*
 * Draws the combo boxes' icon strip and the copy cursors in memory. InstallComboPictures registers
 * the strip under its resource id, and the drawing runs when that generator is called. Cursors
 * take the other direction: GetCopyCursor asks the resources first and draws one only if that
 * fails, while UpdateCopyCursor picks the cursor from the current key state.
 */
#include "controls/ComboPictures.h"

#include "controls/model/ComboItemMarkup.h"
#include "platform/ui/ResourceCatalogue.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace {

const wxColour s_colourPage(255, 255, 255);
const wxColour s_colourPageEdge(110, 130, 160);
const wxColour s_colourLines(70, 110, 190);
const wxColour s_colourUser(207, 23, 23);
const wxColour s_colourFolder(236, 190, 80);
const wxColour s_colourFolderEdge(170, 120, 30);
const wxColour s_colourArrow(50, 110, 200);
const wxColour s_colourGrey(160, 160, 160);
const wxColour s_colourLightGrey(225, 225, 225);

// A page with text lines; bUser adds a red corner mark, bGrey draws it disabled.
void DrawPage(wxDC& dc, int nX, bool bUser, bool bGrey)
{
    dc.SetPen(wxPen(bGrey ? s_colourGrey : s_colourPageEdge));
    dc.SetBrush(wxBrush(bGrey ? s_colourLightGrey : s_colourPage));
    dc.DrawRectangle(nX + 3, 1, 10, 13);
    dc.SetPen(wxPen(bGrey ? s_colourGrey : s_colourLines));
    // Three lines, at y 4, 7 and 10.
    for (int y = 4; y <= 10; y += 3)
        dc.DrawLine(nX + 5, y, nX + 11, y);
    if (bUser) {
        dc.SetPen(wxPen(s_colourUser));
        dc.SetBrush(wxBrush(s_colourUser));
        dc.DrawRectangle(nX + 9, 9, 6, 6);
    }
}

void DrawFolder(wxDC& dc, int nX, bool bGrey)
{
    dc.SetPen(wxPen(bGrey ? s_colourGrey : s_colourFolderEdge));
    dc.SetBrush(wxBrush(bGrey ? s_colourLightGrey : s_colourFolder));
    // The tab comes first, so the body covers its bottom edge.
    dc.DrawRectangle(nX + 1, 2, 6, 3);
    dc.DrawRectangle(nX + 1, 4, 14, 10);
}

void DrawArrow(wxDC& dc, int nX)
{
    const wxPoint aPoints[] = {{nX + 5, 3}, {nX + 12, 7}, {nX + 5, 11}};
    dc.SetPen(wxPen(s_colourArrow));
    dc.SetBrush(wxBrush(s_colourArrow));
    dc.DrawPolygon(3, aPoints);
}

// A 32 x 32 arrow cursor with nPlus plus signs beside it; white outside the arrow is the mask colour.
wxImage DrawCopyCursor(int nPlus)
{
    // The inner block ends the memory dc's life, which releases the bitmap before it is converted.
    wxBitmap bitmap(32, 32, 24);
    {
        wxMemoryDC dc(bitmap);
        // This magenta ground is what becomes transparent through the mask colour below; nothing
        // drawn on it may use the same colour.
        dc.SetBackground(wxBrush(wxColour(255, 0, 255)));
        dc.Clear();
        const wxPoint aArrow[] = {{0, 0}, {0, 16}, {4, 12}, {7, 18}, {9, 17}, {6, 11}, {11, 11}};
        dc.SetPen(*wxWHITE_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.DrawPolygon(7, aArrow);
        for (int i = 0; i < nPlus; ++i) {
            // Boxes are 9 wide and adjoin: the first covers x 13 to 21, the second 22 to 30, so
            // two are the most that fit in 32 pixels.
            const int nX = 13 + 9 * i;
            dc.SetPen(*wxBLACK_PEN);
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.DrawRectangle(nX, 18, 9, 9);
            dc.DrawLine(nX + 2, 22, nX + 7, 22);
            dc.DrawLine(nX + 4, 20, nX + 4, 25);
        }
    }
    wxImage image = bitmap.ConvertToImage();
    image.SetMaskColour(255, 0, 255);
    // The hotspot is the arrow's tip, the polygon's first point.
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, 0);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, 0);
    return image;
}

} // namespace

// Returns colours in the upper half and a mask in the lower, white where the background is. Of the
// eight cells six are drawn; the last two stay black and so are all background.
wxImage DrawComboIconStrip()
{
    const int nWidth = 8 * COMBO_ICON_WIDTH;
    wxBitmap icons(nWidth, COMBO_ICON_HEIGHT, 24);
    {
        wxMemoryDC dc(icons);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        DrawPage(dc, 0 * COMBO_ICON_WIDTH, true, false);
        DrawPage(dc, 1 * COMBO_ICON_WIDTH, false, false);
        DrawPage(dc, 2 * COMBO_ICON_WIDTH, false, true);
        DrawFolder(dc, 3 * COMBO_ICON_WIDTH, false);
        DrawArrow(dc, 4 * COMBO_ICON_WIDTH);
        DrawFolder(dc, 5 * COMBO_ICON_WIDTH, true);
    }
    const wxImage iconImage = icons.ConvertToImage();
    wxImage strip(nWidth, 2 * COMBO_ICON_HEIGHT);
    for (int y = 0; y < COMBO_ICON_HEIGHT; ++y)
        for (int x = 0; x < nWidth; ++x) {
            const unsigned char r = iconImage.GetRed(x, y), g = iconImage.GetGreen(x, y),
                                b = iconImage.GetBlue(x, y);
            strip.SetRGB(x, y, r, g, b);
            // Everything drawn is part of the icon; the black ground is the background.
            const unsigned char nMask = r == 0 && g == 0 && b == 0 ? 255 : 0;
            strip.SetRGB(x, COMBO_ICON_HEIGHT + y, nMask, nMask, nMask);
        }
    return strip;
}

void InstallComboPictures()
{
    static bool s_bInstalled = false;
    if (s_bInstalled)
        return;
    // Later calls return early, so the generator is registered once.
    s_bInstalled = true;
    RegisterBitmapGenerator(COMBO_ICON_STRIP, COMBO_ICON_STRIP, [](int nId) {
        return nId == COMBO_ICON_STRIP ? DrawComboIconStrip() : wxImage();
    });
}

wxCursor GetCopyCursor(int nId)
{
    wxImage image = LoadResourceImage(nId);
    if (!image.IsOk())
        image = DrawCopyCursor(nId == CURSOR_COPY_BOTH_KEYS ? 2 : 1);
    return wxCursor(image);
}

void UpdateCopyCursor(wxWindow* pWindow, bool bCopyCursor)
{
    if (!pWindow)
        return;
    // The keys are read at the moment of the call, so the cursor follows Ctrl and Shift only if
    // this is called again after they change.
    const int nId = GetCopyCursorId(bCopyCursor, wxGetKeyState(WXK_CONTROL), wxGetKeyState(WXK_SHIFT));
    // Id 0 gives the window its default cursor back; any other id builds a new cursor on each
    // call.
    pWindow->SetCursor(nId ? GetCopyCursor(nId) : wxNullCursor);
}
