#pragma once

#include <string>

// The picture tags of card bitmaps in HTML texts (the HTML engine's "<bmp idres=N mask>", RGB(255, 0, 255)
// transparent). Rank index 0 = A ... 12 = 2, suit index 0 = d, 1 = h, 2 = s, 3 = c.

// Rank 0-12 with suit -1: the rank picture 3639 + rank. Rank 0-12 with suit 0-3: the card face
// 3400 + 13 x suit + rank when bNormal is not 0, else the shaded face 3300 + 13 x suit + rank. Rank -2:
// the empty card frame 3353. Anything else: the card back 3352.
std::string GetCardBitmapTag(int nRank, int nSuit, int bNormal);

// The small face 4229 + 13 x suit + rank for rank 0-12 and suit 0-3, else the invalid-card picture 4323.
std::string GetSmallCardBitmapTag(int nRank, int nSuit);

// The resource id behind GetSmallCardBitmapTag.
int GetSmallCardBitmapId(int nRank, int nSuit);

// The picture tag of resource nId.
std::string MakeBitmapTag(int nId);
