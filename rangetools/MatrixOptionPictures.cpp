#include "rangetools/MatrixOptionPictures.h"

#include "common/ui/Colors.h"
#include "common/ui/FontContainer.h"
#include "platform/ui/ResourceCatalogue.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

namespace {
constexpr int s_nFirst = 284;
constexpr int s_nLast = 295;
constexpr int s_nMatrixOptionPicturesInfoIcon = 4283;
constexpr int s_nMatrixOptionPicturesWidth = 44;
constexpr int s_nHeight = 36;
const wxColour s_cell(0xE6, 0xE6, 0xE6);
const wxColour s_parent(0xF0, 0xB4, 0x82); // the parent group's colour
const wxColour s_group(0xC8, 0x64, 0x32);  // the current group's colour
const wxColour s_frame(0x52, 0x52, 0x52);

// One cell "Q8s" with a coloured part and an optional corner number.
wxImage DrawCell(int nId)
{
    wxBitmap bitmap(s_nMatrixOptionPicturesWidth, s_nHeight, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(wxColour(0xFF, 0xFF, 0xE1)));
    dc.Clear();
    const wxRect rc(2, 2, s_nMatrixOptionPicturesWidth - 4, s_nHeight - 4);
    dc.SetPen(wxPen(s_frame));
    dc.SetBrush(wxBrush(s_cell));
    dc.DrawRectangle(rc);
    dc.SetPen(*wxTRANSPARENT_PEN);
    const auto fillTop = [&](double dShare, const wxColour& colour) {
        dc.SetBrush(wxBrush(colour));
        dc.DrawRectangle(rc.x + 1, rc.y + 1, rc.width - 2, int((rc.height - 2) * dShare));
    };
    wxString strCorner;
    wxColour text(0, 0, 0), textDark(0, 0, 0);
    switch (nId) {
    case 284: // the current weight against a full parent
        fillTop(0.3, s_group);
        break;
    case 285: // the weights multiplied through the parents
        fillTop(0.15, s_group);
        break;
    case 286: // parent weight and current weight at once
        fillTop(0.5, s_parent);
        fillTop(0.3, s_group);
        break;
    case 287: // top to bottom
        fillTop(0.6, s_group);
        break;
    case 288: // left to right
        dc.SetBrush(wxBrush(s_group));
        dc.DrawRectangle(rc.x + 1, rc.y + 1, int((rc.width - 2) * 0.6), rc.height - 2);
        break;
    case 289:
    case 290:
    case 291:
    case 292:
        fillTop(0.75, s_group);
        strCorner = nId == 290 ? "3" : nId == 291 ? "75%" : nId == 292 ? "60%" : "";
        break;
    case 293: // one colour
        fillTop(0.5, s_group);
        break;
    case 294: // the whole text light on a dark cell
        fillTop(1.0, wxColour(0x40, 0x20, 0x10));
        text = *wxWHITE;
        textDark = *wxWHITE;
        break;
    default: // 295: each part of the text after its background
        fillTop(0.5, wxColour(0x40, 0x20, 0x10));
        textDark = *wxWHITE;
        break;
    }
    // The fonts end with the drawing: the picture is an image and keeps none of them.
    CFontContainer fonts;
    dc.SetFont(*fonts.GetFont("Arial", -11, true));
    const wxRect rcText(rc.x, rc.y, rc.width, rc.height - 6);
    dc.SetTextForeground(text);
    dc.DrawLabel("Q8s", rcText, wxALIGN_CENTER);
    if (textDark != text) {
        // The upper half of the text over the dark part.
        dc.SetClippingRegion(rc.x, rc.y, rc.width, rc.height / 2);
        dc.SetTextForeground(textDark);
        dc.DrawLabel("Q8s", rcText, wxALIGN_CENTER);
        dc.DestroyClippingRegion();
    }
    if (!strCorner.empty()) {
        dc.SetFont(*fonts.GetFont("Arial", -9, false));
        dc.SetTextForeground(*wxBLACK);
        dc.DrawLabel(strCorner, wxRect(rc.x, rc.y, rc.width - 2, rc.height - 1),
                     wxALIGN_RIGHT | wxALIGN_BOTTOM);
    }
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

// A blue disc with a white "i"; magenta around it is transparent.
wxImage DrawInfoIcon(int)
{
    wxBitmap bitmap(16, 16, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(wxColour(0xFF, 0x00, 0xFF)));
    dc.Clear();
    dc.SetPen(wxPen(wxColour(0x1E, 0x50, 0xA0)));
    dc.SetBrush(wxBrush(wxColour(0x32, 0x78, 0xD2)));
    dc.DrawEllipse(0, 0, 16, 16);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(7, 3, 2, 2);
    dc.DrawRectangle(7, 6, 2, 7);
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}
} // namespace

void RegisterMatrixOptionPictures()
{
    static bool s_bRegistered = false;
    if (s_bRegistered)
        return;
    s_bRegistered = true;
    RegisterBitmapGenerator(s_nFirst, s_nLast, DrawCell);
    RegisterBitmapGenerator(s_nMatrixOptionPicturesInfoIcon, s_nMatrixOptionPicturesInfoIcon, DrawInfoIcon);
}
