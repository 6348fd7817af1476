#pragma once
// Card faces as the card strip holds them, to find a card picture in a drawn or captured image.
#include "common/ui/CardPictures.h"
#include "platform/ui/ResourceCatalogue.h"
#include "tests/gui/controls/ControlTestSupport.h"

#include <wx/image.h>

// The face of a card as the card strip holds it, with the mask's outside marked (alpha 0).
struct ExpectedCard
{
    wxImage face;
    wxImage mask;
};

// nRank 0 = ace, 1 = king ... 12 = two; nSuit 0 diamonds, 1 hearts, 2 spades, 3 clubs; bGreyed takes the
// unticked look.
inline ExpectedCard CardFromStrip(int nRank, int nSuit, bool bGreyed = false)
{
    InstallCardPictures();
    const wxImage strip = LoadResourceImage(3156);
    const wxImage mask = LoadResourceImage(3475);
    return {strip.GetSubImage(wxRect(21 * nSuit + 1 + (bGreyed ? 168 : 0), 337 - 28 * nRank, 20, 27)),
            mask.GetSubImage(wxRect(0, 0, 20, 27))};
}

// True when the image shows the card with its top-left corner at (nX, nY): every pixel inside the mask
// equals the strip's face.
inline bool ShowsCard(const wxImage& image, const ExpectedCard& card, int nX, int nY)
{
    int nInside = 0;
    for (int y = 0; y < 27; ++y)
        for (int x = 0; x < 20; ++x) {
            if (PixelOf(card.mask, x, y) == 0xFFFFFF)
                continue;
            ++nInside;
            if (nX + x >= image.GetWidth() || nY + y >= image.GetHeight() ||
                PixelOf(image, nX + x, nY + y) != PixelOf(card.face, x, y))
                return false;
        }
    return nInside > 300;
}

// True when the image shows the card anywhere on the row nY between nLeft and nRight.
inline bool ShowsCardBetween(const wxImage& image, const ExpectedCard& card, int nLeft, int nRight, int nY)
{
    for (int x = nLeft; x <= nRight; ++x)
        if (ShowsCard(image, card, x, nY))
            return true;
    return false;
}
