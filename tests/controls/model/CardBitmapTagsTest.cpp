#include "controls/model/CardBitmapTags.h"

#include <gtest/gtest.h>

namespace {

TEST(CardBitmapTagsTest, CardTagsNameTheirPictures)
{
    struct Case
    {
        int nRank, nSuit, bNormal;
        const char* pszTag;
    };
    const Case aCases[] = {
        {0, 0, 1, "<bmp idres=3400 mask>"},  // ace of diamonds
        {12, 3, 0, "<bmp idres=3351 mask>"}, // shaded two of clubs: 3300 + 39 + 12
        {5, -1, 1, "<bmp idres=3644 mask>"}, // rank 9 alone: 3639 + 5
        {5, -1, 0, "<bmp idres=3644 mask>"},
        {13, 0, 1, "<bmp idres=3352 mask>"}, // no rank 13: the card back
        {0, 4, 1, "<bmp idres=3352 mask>"},  // no suit 4
        {-1, 0, 1, "<bmp idres=3352 mask>"},
        {-2, 7, 1, "<bmp idres=3353 mask>"}, // the empty frame, whatever the suit
        {1, 2, 1, "<bmp idres=3427 mask>"},  // king of spades: 3400 + 26 + 1
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(::testing::Message() << c.nRank << "/" << c.nSuit << "/" << c.bNormal);
        EXPECT_EQ(GetCardBitmapTag(c.nRank, c.nSuit, c.bNormal), c.pszTag);
    }
}

TEST(CardBitmapTagsTest, SmallCardTagsFallBackToTheInvalidPicture)
{
    EXPECT_EQ(GetSmallCardBitmapTag(12, 1), "<bmp idres=4254 mask>"); // two of hearts: 4229 + 13 + 12
    EXPECT_EQ(GetSmallCardBitmapTag(0, 0), "<bmp idres=4229 mask>");
    EXPECT_EQ(GetSmallCardBitmapTag(12, 3), "<bmp idres=4280 mask>");
    EXPECT_EQ(GetSmallCardBitmapTag(-1, 0), "<bmp idres=4323 mask>");
    EXPECT_EQ(GetSmallCardBitmapTag(3, -1), "<bmp idres=4323 mask>");
    EXPECT_EQ(GetSmallCardBitmapTag(13, 0), "<bmp idres=4323 mask>");
}

} // namespace
