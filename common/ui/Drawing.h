#pragma once

#include "common/ui/Colors.h"

#include <wx/gdicmn.h>

class CFontContainer;
class wxBitmap;
class wxDC;
class wxWindow;

// Drawing helpers of the owner-drawn controls. Rectangles run from (left, top) inclusive to (right,
// bottom) exclusive. Text colour, background mode and brush of the device context stay the caller's;
// only DrawCardFace sets the text colour (and puts the font back).

enum GradientMode
{
    GRADIENT_FILL_RECT_H = 0, // left to right
    GRADIENT_FILL_RECT_V = 1, // top to bottom
};

// Fills the rectangle with a linear gradient from crStart (at the left or top edge) to crEnd (toward the
// right or bottom edge). False when the rectangle is empty.
bool FillGradientRect(wxDC& dc, int nLeft, int nTop, int nRight, int nBottom, COLORREF crStart,
                      COLORREF crEnd, int nMode);

// The glossy fill of cells, buttons and card faces, lit from the top-left corner: the corners are
// light = ScaleColor(cr, 1.08) at the top left, the colour at the top right and bottom left, and dark =
// ScaleColor(cr, 0.92) at the bottom right, shaded over the two triangles (top-left, top-right,
// bottom-left) and (top-right, bottom-left, bottom-right). False when the rectangle is empty.
bool FillGlossyRect(wxDC& dc, int nLeft, int nTop, int nRight, int nBottom, COLORREF cr);

// The colour FillGlossyRect gives the pixel (nX, nY) of the rectangle.
COLORREF GlossyColorAt(int nLeft, int nTop, int nRight, int nBottom, COLORREF cr, int nX, int nY);

// Draws frame nIndex of a strip of equal frames side by side (frame i starts at x = i * nWidth) into the
// rectangle. Opaque: the frame is copied at the rectangle's top-left corner in the rectangle's size
// (clipped to the frame). Transparent: the strip holds a second row of masks below the frames (from y =
// nHeight), black where the frame shows and white where the background stays; the frame is scaled to
// the rectangle and drawn where its mask is dark. Nothing happens for a frame outside the strip.
void DrawStripBitmap(wxDC& dc, const wxBitmap& strip, int nIndex, int nWidth, int nHeight, const wxRect& rect,
                     bool bTransparent);

enum CardFaceMode
{
    CARD_FACE_CARD = 0,
    CARD_FACE_EMPTY_PLACE = 1,
};

// Paints a small playing card (or, in mode 1, an empty card place) of nWidth x nHeight pixels at (nX,
// nY): a one-pixel frame with cut corners, a glossy face coloured by suit, and for a card the rank text
// at the top and the suit symbol at the bottom, in fonts of the given cache. Rank index 0 =
// A ... 12 = 2, suit index 0 = diamonds, 1 = hearts, 2 = spades, 3 = clubs. bDim darkens the card
// (selected), an inactive card is pale.
void DrawCardFace(int nMode, wxDC& dc, CFontContainer& fonts, int nRank, int nSuit, int nX, int nY,
                  int nWidth, int nHeight, bool bDim, bool bActive);

// Makes the control as wide as its label needs (text width + nExtra + 12 pixels), keeping its left edge
// (bKeepLeft) or its right edge, height and top unchanged. Does nothing when either window is null.
void FitWindowWidthToText(wxWindow* pControl, wxWindow* pParent, int nExtra, bool bKeepLeft);
