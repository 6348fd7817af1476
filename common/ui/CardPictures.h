#pragma once

#include <wx/image.h>

#include <string_view>

// The card pictures of the resources, drawn with DrawCardFace rather than stored. Pixels outside a card
// are RGB(255, 0, 255), the transparent colour of "mask" picture tags.
//   3400 + 13 x suit + rank   20 x 27 card faces
//   3300 + 13 x suit + rank   20 x 27 card faces with a shaded lower half
//   3352                      17 x 23 card back
//   3353                      20 x 27 empty card place
//   3639 + rank               22 x 14 rank only
//   4229 + 13 x suit + rank   23 x 15 small card faces
//   4323                      23 x 15 blank small picture (all transparent), for a card that is not valid
//   3156                      the card strip: faces at x = 21 s + 1, y = 337 - 28 r, selected faces 84
//                             pixels and greyed faces 168 pixels further right, backs at x = 253, 274, 295
//   3475                      the 20 x 27 card mask (black card, white outside)
// and the page pictures "bitmap_card_<card>.png" (30 x 40, transparent outside the card).
// Rank index 0 = A ... 12 = 2; suit index 0 = d, 1 = h, 2 = s, 3 = c.

constexpr int HTML_CARD_WIDTH = 30;
constexpr int HTML_CARD_HEIGHT = 40;

// A card face of the given size on the transparent colour (DrawCardFace mode 0, or 1 for an empty place).
wxImage DrawCardImage(int nMode, int nRank, int nSuit, int nWidth, int nHeight, bool bDim, bool bActive);

// The picture of a resource bitmap id listed above; an invalid image for any other id.
wxImage DrawCardResource(int nId);

// The page picture for a name "bitmap_card_<rank><suit>.png" (any case); an invalid image for a name
// that names no card.
wxImage DrawHtmlCardPicture(std::string_view strName);

// Registers the drawings above with the resource catalogue (once).
void InstallCardPictures();
