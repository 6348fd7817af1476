/*
 * Paints the small pictures of the range trees in code and collects them in image lists. Draw
 * supplies a magenta bitmap, runs a paint function on it and then masks the magenta out; the shape
 * functions are used as such paint functions or combined inside them. The two Create functions add
 * their pictures in index order, and AddColorBoxImage extends a list with a coloured box.
 */
#include "controls/RangeTreeImages.h"

#include "common/ui/Colors.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>

#include <functional>

namespace {

// The shapes below use fixed coordinates for 16 pixels, so changing this value does not scale
// them.
constexpr int s_nSize = 16;
// Painted first and made transparent.
const wxColour s_transparent(255, 0, 255);

// Pencil and fill colours of the pictures.
const wxColour s_folderFill(0xF4, 0xC8, 0x4A);
const wxColour s_folderLine(0xA0, 0x78, 0x10);
const wxColour s_predefinedFill(0x8C, 0xB4, 0xE6);
const wxColour s_predefinedLine(0x2E, 0x5C, 0x9A);
const wxColour s_sheetFill(0xFF, 0xFF, 0xFF);
const wxColour s_sheetLine(0x60, 0x60, 0x60);
const wxColour s_rangeMark(0xC0, 0x20, 0x20);
const wxColour s_groupMarks[3] = {wxColour(0xD0, 0x30, 0x30), wxColour(0x30, 0xA0, 0x30),
                                  wxColour(0x30, 0x50, 0xD0)};
const wxColour s_noteFill(0xFF, 0xF0, 0x80);
const wxColour s_checkLine(0x40, 0x40, 0x40);

wxBitmap Draw(const std::function<void(wxDC&)>& paint)
{
    wxBitmap bitmap(s_nSize, s_nSize, 24);
    {
        // The inner block ends the DC's life before the mask is made, because the bitmap must no
        // longer be selected into a DC then.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(s_transparent));
        dc.Clear();
        paint(dc);
    }
    bitmap.SetMask(new wxMask(bitmap, s_transparent));
    return bitmap;
}

void Folder(wxDC& dc, const wxColour& fill, const wxColour& line, bool bOpen)
{
    dc.SetPen(wxPen(line));
    dc.SetBrush(wxBrush(fill));
    dc.DrawRectangle(1, 3, 6, 3); // the tab
    dc.DrawRectangle(1, 5, 14, 9);
    if (bOpen) {
        // The flap runs from the body's bottom-left corner (1, 13) up to x 15 and is drawn last,
        // so that it covers the body.
        const wxPoint flap[] = {{1, 13}, {4, 8}, {15, 8}, {13, 13}};
        // 120 moves each channel a fifth of the way to white: 0x8C (140) becomes about 163.
        dc.SetBrush(wxBrush(fill.ChangeLightness(120)));
        dc.DrawPolygon(4, flap);
    }
}

void Sheet(wxDC& dc)
{
    dc.SetPen(wxPen(s_sheetLine));
    dc.SetBrush(wxBrush(s_sheetFill));
    dc.DrawRectangle(3, 1, 10, 14);
}

// A card-like sheet with a red pip: a stored range.
void Range(wxDC& dc)
{
    Sheet(dc);
    dc.SetPen(wxPen(s_rangeMark));
    dc.SetBrush(wxBrush(s_rangeMark));
    dc.DrawRectangle(6, 5, 4, 5);
}

// Three coloured stripes: a range divided into groups.
void Groups(wxDC& dc)
{
    Sheet(dc);
    for (int i = 0; i < 3; ++i) {
        dc.SetPen(wxPen(s_groupMarks[i]));
        dc.SetBrush(wxBrush(s_groupMarks[i]));
        // The stripes start at rows 3, 7 and 11, each two pixels high.
        dc.DrawRectangle(5, 3 + 4 * i, 6, 2);
    }
}

void Note(wxDC& dc)
{
    dc.SetPen(wxPen(s_sheetLine));
    dc.SetBrush(wxBrush(s_noteFill));
    dc.DrawRectangle(9, 9, 7, 7);
    dc.DrawLine(11, 11, 15, 11);
    dc.DrawLine(11, 13, 15, 13);
}

wxBitmap CheckBox(int nState)
{
    return Draw([nState](wxDC& dc) {
        // State 0 stays all background and so becomes fully transparent.
        if (nState == 0)
            return;
        dc.SetPen(wxPen(s_checkLine));
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(2, 2, 13, 13);
        if (nState == 2) {
            dc.SetPen(wxPen(s_checkLine, 2));
            dc.DrawLine(4, 8, 7, 11);
            dc.DrawLine(7, 11, 12, 5);
        } else if (nState == 3) {
            dc.SetBrush(wxBrush(s_checkLine));
            // The 7 x 7 square covers 5 to 11 inside the box's 2 to 14.
            dc.DrawRectangle(5, 5, 7, 7);
        }
    });
}

} // namespace

wxImageList* CreateRangeTreeImageList()
{
    auto* pImages = new wxImageList(s_nSize, s_nSize, true, kRangeTreeImageCount);
    // A picture's index is its place in this run of Add calls, so inserting or moving one shifts
    // the indices after it.
    pImages->Add(Draw([](wxDC& dc) { Folder(dc, s_predefinedFill, s_predefinedLine, true); }));
    pImages->Add(Draw(Range));
    pImages->Add(Draw(Groups));
    pImages->Add(Draw([](wxDC& dc) { Folder(dc, s_predefinedFill, s_predefinedLine, false); }));
    pImages->Add(Draw(Sheet));
    pImages->Add(Draw([](wxDC& dc) { Folder(dc, s_folderFill, s_folderLine, false); }));
    pImages->Add(Draw(Groups));
    pImages->Add(Draw([](wxDC& dc) {
        Groups(dc);
        // The note overlaps the sheet's lower right corner, so it is painted last.
        Note(dc);
    }));
    pImages->Add(Draw([](wxDC& dc) {
        Range(dc);
        Note(dc);
    }));
    return pImages;
}

wxImageList* CreateRangeTreeCheckImageList()
{
    auto* pImages = new wxImageList(s_nSize, s_nSize, true, 4);
    for (int nState = 0; nState < 4; ++nState)
        pImages->Add(CheckBox(nState));
    return pImages;
}

int AddColorBoxImage(wxImageList* pImages, COLORREF crColor)
{
    if (!pImages)
        return -1;
    // The box spans the picture but its last two columns and its top and bottom rows.
    return pImages->Add(Draw([crColor](wxDC& dc) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(ToWxColour(crColor)));
        dc.DrawRectangle(0, 1, 14, 14);
    }));
}
