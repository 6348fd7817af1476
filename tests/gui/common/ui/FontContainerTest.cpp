/*
 * Checks that the font container hands out one shared wxFont per distinct description, and that
 * face names and heights lead to usable fonts. Most checks compare the returned pointers: the same
 * pointer means that an existing entry was found, a different one that the descriptions are kept
 * apart. A font can be asked for by separate arguments or by a filled LogFont, and both ways
 * search the same entries.
 */
#include "common/ui/FontContainer.h"
#include "platform/ui/FontFaces.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FontContainerTest, EqualDescriptionsReturnTheSameFontObject)
{
    CFontContainer fonts;
    const wxFont* pFirst = fonts.GetFont("Arial", -11, true);
    const wxFont* pSecond = fonts.GetFont("Arial", -11, true);
    EXPECT_EQ(pFirst, pSecond);
    EXPECT_EQ(fonts.GetCount(), 1u);
    ASSERT_TRUE(pFirst->IsOk());
    EXPECT_EQ(pFirst->GetWeight(), wxFONTWEIGHT_BOLD);

    struct Case
    {
        const char* pszFace;
        int nHeight;
        bool bBold, bItalic, bUnderline;
    };
    // Each row differs from the first request in exactly one property, so a property left out of
    // the comparison would return pFirst. Heights 11 and -11 count as different too.
    const Case aOthers[] = {{"Arial", -12, true, false, false},  {"Arial", -11, false, false, false},
                            {"Arial", -11, true, true, false},   {"Arial", -11, true, false, true},
                            {"Tahoma", -11, true, false, false}, {"Arial", 11, true, false, false}};
    for (const Case& c : aOthers) {
        SCOPED_TRACE(c.pszFace);
        EXPECT_NE(fonts.GetFont(c.pszFace, c.nHeight, c.bBold, c.bItalic, c.bUnderline), pFirst);
    }
    // One entry from the first request plus six variants; the repeated request added none.
    EXPECT_EQ(fonts.GetCount(), 7u);
    EXPECT_EQ(fonts.GetFont("Arial", -11, true), pFirst); // still the first entry
}

TEST(FontContainerTest, EveryFieldOfTheDescriptionCounts)
{
    CFontContainer fonts;
    LogFont logFont;
    logFont.lfHeight = -13;
    logFont.lfWeight = FW_NORMAL;
    logFont.SetFaceName("Arial");
    const wxFont* pBase = fonts.GetFont(logFont);

    LogFont afterZero = logFont;
    // "Arial" ends at index 5, so index 20 lies outside the name. The name reads the same, yet the
    // description counts as new because the whole array is compared.
    afterZero.lfFaceName[20] = u'x'; // a character after the terminating zero
    EXPECT_EQ(afterZero.GetFaceName(), "Arial");
    EXPECT_NE(fonts.GetFont(afterZero), pBase);

    LogFont quality = logFont;
    quality.lfQuality = 5;
    EXPECT_NE(fonts.GetFont(quality), pBase);

    LogFont same = logFont;
    EXPECT_EQ(fonts.GetFont(same), pBase);
}

TEST(FontContainerTest, SymbolCharacterSetOnlyForWingdings)
{
    CFontContainer fonts;
    LogFont logFont;
    logFont.lfHeight = -12;
    logFont.lfWeight = FW_NORMAL;
    // The fields set here, with the face and character set chosen in the loop, must equal what the
    // short GetFont call fills in; otherwise the pointers below would not match.
    logFont.lfPitchAndFamily = VARIABLE_PITCH;
    for (const char* pszFace : {"Wingdings", "Arial"}) {
        SCOPED_TRACE(pszFace);
        const wxFont* pFont = fonts.GetFont(pszFace, -12, false);
        const bool bSymbol = std::string(pszFace) == "Wingdings";
        logFont.SetFaceName(pszFace);
        logFont.lfCharSet = bSymbol ? SYMBOL_CHARSET : ANSI_CHARSET;
        EXPECT_EQ(fonts.GetFont(logFont), pFont);
        // Only the character set is swapped, so a different pointer shows which one the short call
        // had chosen for this face.
        logFont.lfCharSet = bSymbol ? ANSI_CHARSET : SYMBOL_CHARSET;
        EXPECT_NE(fonts.GetFont(logFont), pFont);
    }
}

TEST(FontContainerTest, LongFaceNamesKeepThirtyOneCharacters)
{
    LogFont logFont;
    // The 36 letters are cut to 31, the 26 capitals plus "abcde", which leaves index 31 for the
    // terminating zero.
    logFont.SetFaceName("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghij");
    EXPECT_EQ(logFont.GetFaceName(), "ABCDEFGHIJKLMNOPQRSTUVWXYZabcde");
    EXPECT_EQ(logFont.lfFaceName[31], 0);
}

TEST(FontContainerTest, HeightsGiveCharacterOrCellPixels)
{
    CFontContainer fonts;
    wxBitmap bitmap(10, 10);
    wxMemoryDC dc(bitmap);
    const auto lineHeight = [&](int nHeight) {
        dc.SetFont(*fonts.GetFont("Arial", nHeight, true));
        return dc.GetCharHeight();
    };
    // A negative height is the character height: the line is at least that tall.
    EXPECT_GE(lineHeight(-21), 20);
    EXPECT_LE(lineHeight(-21), 28);
    // A positive height is Arial's cell height, 1.149 character heights: a smaller font.
    EXPECT_LT(lineHeight(23), lineHeight(-23));
    // 23 / 1.149 is about 20, so a cell height of 23 should give nearly the same line as a
    // character height of 20; rounding may cost one pixel.
    EXPECT_NEAR(lineHeight(23), lineHeight(-20), 1);
}

TEST(FontFacesTest, WindowsFacesMapToInstalledFamilies)
{
    for (const char* pszFace : {"Arial", "Tahoma", "MS Sans Serif", "Times New Roman"}) {
        SCOPED_TRACE(pszFace);
        const wxString strInstalled = GetInstalledFace(pszFace);
        EXPECT_FALSE(strInstalled.empty());
        EXPECT_TRUE(wxFont(wxFontInfo(10).FaceName(strInstalled)).IsOk());
    }
    EXPECT_EQ(GetInstalledFace("Arial"), GetInstalledFace("Arial")); // cached, stable
}

} // namespace
