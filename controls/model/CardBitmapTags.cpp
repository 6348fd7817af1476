/*
 * Turns rank and suit indexes into bitmap resource numbers and wraps them in the HTML engine's
 * picture tag. The tag functions all end in MakeBitmapTag, and indexes that name no card select a
 * fixed picture instead of failing.
 */
#include "controls/model/CardBitmapTags.h"

namespace {

constexpr int s_nFaces = 3400;
constexpr int s_nShadedFaces = 3300;
constexpr int s_nBack = 3352;
constexpr int s_nEmptyFrame = 3353;
constexpr int s_nRanks = 3639;
constexpr int s_nSmallFaces = 4229;
constexpr int s_nSmallInvalid = 4323;

bool IsRank(int nRank)
{
    return nRank >= 0 && nRank <= 12;
}

bool IsSuit(int nSuit)
{
    return nSuit >= 0 && nSuit <= 3;
}

} // namespace

std::string MakeBitmapTag(int nId)
{
    return "<bmp idres=" + std::to_string(nId) + " mask>";
}

std::string GetCardBitmapTag(int nRank, int nSuit, int bNormal)
{
    if (IsRank(nRank) && nSuit == -1)
        return MakeBitmapTag(s_nRanks + nRank);
    // Each suit takes 13 consecutive ids: the ace of spades (0, 2) is 3400 + 26 = 3426, or 3326
    // shaded. The last shaded face, 3351, borders the back at 3352.
    if (IsRank(nRank) && IsSuit(nSuit))
        return MakeBitmapTag((bNormal ? s_nFaces : s_nShadedFaces) + 13 * nSuit + nRank);
    if (nRank == -2)
        return MakeBitmapTag(s_nEmptyFrame);
    return MakeBitmapTag(s_nBack);
}

int GetSmallCardBitmapId(int nRank, int nSuit)
{
    return IsRank(nRank) && IsSuit(nSuit) ? s_nSmallFaces + 13 * nSuit + nRank : s_nSmallInvalid;
}

std::string GetSmallCardBitmapTag(int nRank, int nSuit)
{
    return MakeBitmapTag(GetSmallCardBitmapId(nRank, nSuit));
}
