/*
 * Checks how the HTML drawer turns attribute, style and page text into numbers, colours and
 * HtmlStyle fields. The tests run from single values through declaration lists to whole style
 * sheets and the replacement of entities. The larger ones walk a table of inputs and expected
 * results, with SCOPED_TRACE naming the failing text. Tests that need a drawer build their own, so
 * a style sheet set in one does not reach the next. Colours are expected as COLORREF, with red in
 * the low byte.
 */
#include "controls/PPHtmlDrawer.h"

#include <wx/settings.h>

#include <gtest/gtest.h>

#include <string>

namespace {

struct LengthCase
{
    const wchar_t* pszText;
    // The result for empty text and the base of a percentage: 65 % of 13 is 8.45, cut to 8.
    int nDefault;
    // True puts a bare number on the HTML font size scale: "4" gives 14 with it and 4 without. A
    // unit bypasses the scale, so "20px" stays 20.
    bool bHtmlSize;
    int nExpected;
};

// Fractions are cut, not rounded: 14pt is 1344 / 72 = 18.67 and gives 18. A sign has no effect on
// the result ("+2" and "-2" both give 10), and the prefixes 0x and 0 select hexadecimal and octal
// as in C. Text without a number gives 0, not the default. On the size scale 8 and 12 lie beyond
// the last step, 7, and stay as they are.
TEST(HtmlValuesTest, ParseLengthReadsUnitsPercentagesAndTheHtmlSizeScale)
{
    // 96 pixels per inch: 10pt = 960 / 72 = 13 (integer division), 2cm = 192 / 2.54 = 75.6 -> 75.
    const LengthCase cases[] = {
        {L"", 13, false, 13},    {L"10pt", 0, false, 13},  {L"9pt", 0, false, 12},  {L"14pt", 0, false, 18},
        {L"65%", 13, false, 8},  {L"50%", 100, false, 50}, {L"+2", 16, true, 10},   {L"-2", 16, true, 10},
        {L"4", 16, true, 14},    {L"1", 16, true, 8},      {L"7", 16, true, 36},    {L"8", 16, true, 8},
        {L"4", 16, false, 4},    {L"20px", 0, true, 20},   {L"1in", 0, false, 96},  {L"2cm", 0, false, 75},
        {L"10mm", 0, false, 37}, {L"1pc", 0, false, 16},   {L"0x10", 0, false, 16}, {L"010", 0, false, 8},
        {L"abc", 5, false, 0},   {L"12", 0, true, 12},     {L"-3px", 0, false, 3},
    };
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(wxString(c.pszText));
        EXPECT_EQ(html.ParseLength(c.pszText, c.nDefault, c.bHtmlSize), c.nExpected);
    }
}

struct ColorCase
{
    const wchar_t* pszText;
    COLORREF crExpected; // 0x00BBGGRR
};

TEST(HtmlValuesTest, ParseColorReadsHexNumbersAndNames)
{
    // Differs from the colours expected in the table, so a fallback cannot pass for a parsed
    // value.
    const COLORREF crDefault = 0x123456;
    // The "#" form needs exactly six digits in the order red, green, blue, so its bytes are
    // swapped: #ff9900 becomes 0x0099FF. A number without "#" is already a COLORREF, which makes
    // 255 red and 16711680 blue. Names must match exactly, including lower case and spelling:
    // "gray" is known, "grey" is not.
    const ColorCase cases[] = {
        {L"#ff9900", 0x0099FF},        {L"#FF9900", 0x0099FF},     {L"#f90", crDefault},
        {L"#ff99001", crDefault},      {L"#gg0000", crDefault},    {L"255", 0x0000FF},
        {L"0xff0000", 0xFF0000},       {L"16711680", 0xFF0000},    {L"red", 0x0000FF},
        {L"Red", crDefault},           {L"lightgrey", 0xD3D3D3},   {L"lightgray", crDefault},
        {L"grey", crDefault},          {L"gray", 0x808080},        {L"fuchsia", 0xFF00FF},
        {L"teal", 0x808000},           {L"green", 0x008000},       {L"lime", 0x00FF00},
        {L"cornflowerblue", 0xED9564}, {L"yellowgreen", 0x32CD9A}, {L"", crDefault},
    };
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    for (const ColorCase& c : cases) {
        SCOPED_TRACE(wxString(c.pszText));
        EXPECT_EQ(html.ParseColor(c.pszText, crDefault), c.crExpected);
    }
}

TEST(HtmlValuesTest, SystemColourNamesFollowTheDesktop)
{
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    // The expected colour is read at run time because it depends on the desktop's theme; a fixed
    // number would hold on some machines only.
    const wxColour colour = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    EXPECT_EQ(html.ParseColor(L"windowtext", 0x123456), FromWxColour(colour));
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    EXPECT_EQ(html.ParseColor(L"threedface", 0x123456), FromWxColour(face));
    EXPECT_EQ(html.ParseColor(L"buttonface", 0x123456), FromWxColour(face));
}

struct KeywordCase
{
    // A plain function pointer, not a pointer to member: the readers must stay static, and no
    // drawer is needed to call them.
    int (*fnRead)(std::wstring_view, int);
    const wchar_t* pszText;
    int nDefault;
    int nExpected;
};

TEST(HtmlValuesTest, KeywordReadersGiveTheFirstRowForEmptyAndKeepTheDefaultOtherwise)
{
    // In the rows with empty text the default differs from the expected value (weight 700 gives
    // 400), which proves that the first keyword is chosen and not the default. An unknown word
    // keeps the default, as "middle" keeps 2; the font weight is the exception and falls back to a
    // number.
    const KeywordCase cases[] = {
        {&CPPHtmlDrawer::ReadFontWeight, L"600", 400, 600},
        {&CPPHtmlDrawer::ReadFontWeight, L"bold", 400, 700},
        {&CPPHtmlDrawer::ReadFontWeight, L"bolder", 400, 900},
        {&CPPHtmlDrawer::ReadFontWeight, L"lighter", 400, 100},
        {&CPPHtmlDrawer::ReadFontWeight, L"", 700, 400},
        {&CPPHtmlDrawer::ReadFontWeight, L"heavy", 700, 0}, // not a keyword: its leading integer
        {&CPPHtmlDrawer::ReadFontStyle, L"oblique", 0, 1},
        {&CPPHtmlDrawer::ReadFontStyle, L"", 1, 0},
        {&CPPHtmlDrawer::ReadAlign, L"center", 0, 1},
        {&CPPHtmlDrawer::ReadAlign, L"right", 0, 2},
        {&CPPHtmlDrawer::ReadAlign, L"middle", 2, 2},
        {&CPPHtmlDrawer::ReadAlign, L"", 2, 0},
        {&CPPHtmlDrawer::ReadVerticalAlign, L"vcenter", 3, 1},
        {&CPPHtmlDrawer::ReadVerticalAlign, L"bottom", 3, 2},
        {&CPPHtmlDrawer::ReadVerticalAlign, L"", 0, 3},
        {&CPPHtmlDrawer::ReadVerticalAlign, L"sideways", 0, 0},
        {&CPPHtmlDrawer::ReadTextTransform, L"capitalize", 0, 3},
        {&CPPHtmlDrawer::ReadTextTransform, L"", 2, 0},
        {&CPPHtmlDrawer::ReadBorderStyle, L"double", 0, 6},
        {&CPPHtmlDrawer::ReadBorderStyle, L"dashed", 0, 2},
        {&CPPHtmlDrawer::ReadBorderStyle, L"dotted", 0, 3},
        {&CPPHtmlDrawer::ReadBorderStyle, L"groove", 1, 1},
    };
    for (const KeywordCase& c : cases) {
        SCOPED_TRACE(wxString(c.pszText));
        EXPECT_EQ(c.fnRead(c.pszText, c.nDefault), c.nExpected);
    }
}

TEST(HtmlValuesTest, BorderWidthAndBackEffectWords)
{
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    EXPECT_EQ(html.ReadBorderWidth(L"thin", 4), 3);  // 75 % of 4
    EXPECT_EQ(html.ReadBorderWidth(L"thick", 4), 5); // 125 % of 4
    // The words scale the width passed in, with the fraction cut where there is one; "medium" and
    // empty text keep it, and a number replaces it.
    EXPECT_EQ(html.ReadBorderWidth(L"medium", 4), 4);
    EXPECT_EQ(html.ReadBorderWidth(L"", 4), 4);
    EXPECT_EQ(html.ReadBorderWidth(L"7", 4), 7);
    // Here -1 stands for no background, so the defaults in the following lines are chosen to
    // differ from the results.
    EXPECT_EQ(html.ParseBackEffect(L"transparent", 0), -1);
    EXPECT_EQ(html.ParseBackEffect(L"solid", -1), 0);
    EXPECT_EQ(html.ParseBackEffect(L"3vgradient", -1), 6);
    EXPECT_EQ(html.ParseBackEffect(L"metal", -1), 15);
    // Empty text keeps the value passed in, unlike the keyword readers, where it selects the first
    // row.
    EXPECT_EQ(html.ParseBackEffect(L"", 4), 4);
    EXPECT_EQ(html.ParseBackEffect(L"5", -1), 5);
}

TEST(HtmlValuesTest, DeclarationsAreCaseInsensitiveAndAppliedInOrder)
{
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    HtmlStyle style;
    // ParseColor alone refuses "Red", so the declarations have to be lowered before their values
    // are parsed. The unknown "foo" is passed over and the items after it still take effect.
    html.ApplyDeclarations(L"COLOR: RED; font-size: 10pt; font-weight:bold; foo:bar; margin:5; padding:3",
                           style);
    EXPECT_EQ(style.crText, 0x0000FFu);
    EXPECT_EQ(style.nSize, 13);
    EXPECT_EQ(style.nWeight, 700);
    EXPECT_EQ(style.nCellPadding, 5); // "margin" is the inner cell distance
    EXPECT_EQ(style.nCellSpacing, 3); // "padding" the distance between cells

    HtmlStyle skipped;
    html.ApplyDeclarations(L"color red; font-weight:600", skipped); // an item without a colon is skipped
    // 0 is the text colour an untouched HtmlStyle starts with.
    EXPECT_EQ(skipped.crText, 0u);
    EXPECT_EQ(skipped.nWeight, 600);

    HtmlStyle face;
    // The quotes are removed, and the face name comes back in lower case like the rest of the
    // text.
    html.ApplyDeclarations(L"font-family:\"Courier New\"; color:blue", face);
    EXPECT_EQ(face.strFace, L"courier new");
    EXPECT_EQ(face.crText, 0xFF0000u);
}

TEST(HtmlValuesTest, DecorationsBordersAndBackgrounds)
{
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    HtmlStyle style;
    html.ApplyDeclarations(L"text-decoration: underline, overline", style);
    EXPECT_TRUE(style.bUnderline);
    EXPECT_TRUE(style.bOverline);
    EXPECT_FALSE(style.bStrikeout);
    // Applied to the same style as before, so the flags set above must be cleared by this call.
    html.ApplyDeclarations(L"text-decoration:", style); // empty counts as none
    EXPECT_FALSE(style.bUnderline);
    EXPECT_FALSE(style.bOverline);
    html.ApplyDeclarations(L"text-decoration: none line-through", style); // later words win
    EXPECT_TRUE(style.bStrikeout);

    HtmlStyle border;
    // The three border declarations build on one another in the same style, so their order
    // matters. A width of 0 also switches the style off, and a later size of 3 switches it on
    // again as style 1, not as the earlier 6.
    html.ApplyDeclarations(L"border-style:double", border);
    EXPECT_EQ(border.nBorderStyle, 6);
    EXPECT_EQ(border.nBorderWidth, 1);
    html.ApplyDeclarations(L"border-width:0", border);
    EXPECT_EQ(border.nBorderStyle, 0);
    html.ApplyDeclarations(L"size:3", border);
    EXPECT_EQ(border.nBorderWidth, 3);
    EXPECT_EQ(border.nBorderStyle, 1);

    HtmlStyle back;
    html.ApplyDeclarations(L"background-color:#00ff00", back);
    EXPECT_EQ(back.nBackMode, 2);
    EXPECT_EQ(back.crBack, 0x00FF00u);
    // Transparent has a mode of its own, 1, apart from the 2 that a colour sets.
    html.ApplyDeclarations(L"background-color:transparent", back);
    EXPECT_EQ(back.nBackMode, 1);
}

TEST(HtmlValuesTest, DefaultStyleSheetEntries)
{
    // No sheet is set here: the drawer starts with its default entries.
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    HtmlStyle h2;
    html.ApplyStyle(L"H2", h2);      // selectors are case-insensitive
    EXPECT_EQ(h2.crText, 0x0099FFu); // #ff9900: red 255, green 153, blue 0
    EXPECT_EQ(h2.nWeight, 700);
    EXPECT_EQ(h2.nSize, 17); // 13pt = 1248 / 72
    EXPECT_EQ(h2.strFace, L"verdana");

    HtmlStyle hover;
    html.ApplyStyle(L"a:hover", hover);
    EXPECT_TRUE(hover.bUnderline);
    EXPECT_EQ(hover.crText, 0xFF0000u);

    HtmlStyle small;
    // The entry is relative, so the size must be in place before the style is applied: 16 x 75 /
    // 100 = 12.
    small.nSize = 16;
    html.ApplyStyle(L"small", small);
    EXPECT_EQ(small.nSize, 12); // 75 %

    HtmlStyle comment;
    html.ApplyStyle(L".cpp-comment", comment);
    EXPECT_TRUE(comment.bItalic);
    EXPECT_EQ(comment.crText, 0x008000u);

    HtmlStyle table;
    html.ApplyStyle(L"table", table); // not defined: nothing changes
    EXPECT_EQ(table.nSize, 16);
    EXPECT_EQ(table.crText, 0u);
}

TEST(HtmlValuesTest, StyleSheetParsingKeepsTheLaterOfTwoEntries)
{
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    // Besides the double "x", the sheet has an entry without a selector and one with an empty
    // body; neither may disturb the entries around it.
    html.SetStyleSheet(L"x {color:red}\r\n x {color:blue}\r\n{color:green}\r\ny {}\r\n");
    HtmlStyle style;
    html.ApplyStyle(L"x", style);
    EXPECT_EQ(style.crText, 0xFF0000u);
    HtmlStyle body;
    html.ApplyStyle(L"body", body); // the default sheet is gone
    // 16 is the starting size of HtmlStyle, so nothing was applied.
    EXPECT_EQ(body.nSize, 16);
}

struct PreprocessCase
{
    const wchar_t* pszText;
    const wchar_t* pszExpected;
};

TEST(HtmlValuesTest, PreprocessingReplacesEntitiesInOrderAndConvertsControlCharacters)
{
    // A literal "<" is written doubled, which keeps it apart from the single "<" that opens a tag
    // such as the inserted <br> and <t>. A carriage return with its line feed gives one <br>, not
    // two.
    const PreprocessCase cases[] = {
        {L"a&lt;b", L"a<<b"},
        {L"a&amp;lt;b", L"a<<b"}, // "&amp;" is replaced first, then the "&lt;" it leaves
        {L"&nbsp;&euro;&copy;&trade;", L" \u20AC\u00A9\u2122"},
        {L"&quot;&gt;&bull;", L"\">\u2022"},
        {L"&#9830", L"&#9830"}, // numeric entities stay
        {L"x\r\ny", L"x<br>y"},
        {L"a\tb", L"a<t>b"},
    };
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    for (const PreprocessCase& c : cases) {
        SCOPED_TRACE(wxString(c.pszText));
        EXPECT_EQ(html.PreprocessText(c.pszText), std::wstring(c.pszExpected));
    }
}

} // namespace
