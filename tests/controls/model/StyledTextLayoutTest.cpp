#include "controls/model/StyledTextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A fixed-pitch stand-in for the fonts: 7 pixels a character (8 in bold), 13 pixels high (10 for
// superscript and subscript runs, whose cell height is smaller).
void Measure(const std::string& strRun, const StyledTextStyle& style, int& nWidth, int& nHeight)
{
    nWidth = static_cast<int>(strRun.size()) * (style.m_bBold ? 8 : 7);
    nHeight = style.m_bSuperscript || style.m_bSubscript ? 10 : 13;
}

StyledTextOptions TopAligned(int nWidth, int nHeight)
{
    StyledTextOptions options;
    options.m_nClientWidth = nWidth;
    options.m_nClientHeight = nHeight;
    options.m_bCenterVertically = false;
    return options;
}

// "text@x,y" for each visible run.
std::vector<std::string> Placed(const std::vector<StyledTextRun>& aRuns)
{
    std::vector<std::string> aOut;
    for (const StyledTextRun& run : aRuns)
        if (run.m_bVisible)
            aOut.push_back(run.m_strText + "@" + std::to_string(run.m_nX) + "," + std::to_string(run.m_nY));
    return aOut;
}

TEST(StyledTextLayoutTest, LineBreaksAndWrapping)
{
    struct Case
    {
        const char* pszName;
        std::string strText;
        std::vector<std::string> aExpected;
    };
    // Top-aligned runs start 4 pixels down; each line is 13 pixels high.
    const Case aCases[] = {
        {"CR LF breaks", "A\r\nB", {"A@0,4", "B@0,17"}},
        // Two breaks in a row are one run that is laid out like a word (4 characters, 28 pixels).
        {"double break is a word", "A\r\n\r\nB", {"A@0,4", "\r\n\r\n@7,4", "B@35,4"}},
        {"blank between breaks makes an empty line", "A\r\n \r\nB", {"A@0,4", " @0,17", "B@0,30"}},
        {"lone LF is a word", "A\nB", {"A@0,4", "\n@7,4", "B@14,4"}},
        // Wrap limit 100 - 4 = 96: "aaaaaaa bbbbbbb" = 49 + 7 + 49 = 105 > 96.
        {"word wraps", "aaaaaaa bbbbbbb", {"aaaaaaa@0,4", " @49,4", "bbbbbbb@0,17"}},
        // 91 + 7 = 98 > 96: the blank would pass the limit and vanishes; "b" starts the new line.
        {"blank at the line end vanishes", "aaaaaaaaaaaaa b", {"aaaaaaaaaaaaa@0,4", "b@0,17"}},
        // A word wider than the line moves down all the same.
        {"wide first word", "cccccccccccccccc", {"cccccccccccccccc@0,17"}},
        {"punctuation is its own run", "a,b", {"a@0,4", ",@7,4", "b@14,4"}},
        // 63 + 7 + 14 + 7 = 91, "cc" would end at 105: "bb,cc" (35) wraps whole, the blank before it
        // vanishes.
        {"word cut by punctuation wraps whole",
         "aaaaaaaaa bb,cc",
         {"aaaaaaaaa@0,4", "bb@0,17", ",@14,17", "cc@21,17"}},
        // 70 + 7 + 7 = 84, bold "yy" would end at 100: "x" and "yy" are one word of two styles.
        {"word cut by mark-up wraps whole",
         "aaaaaaaaaa x\x1b"
         "Eyy",
         {"aaaaaaaaaa@0,4", "x@0,17", "yy@7,17"}},
        // "cccccccc,dddddddd" (119) is wider than the line: it breaks where it passes the limit.
        {"word wider than the line breaks at its runs",
         "a cccccccc,dddddddd",
         {"a@0,4", " @7,4", "cccccccc@14,4", ",@70,4", "dddddddd@0,17"}},
        // A word starting the line stays: "eeeeeeeeeeeee," is 98 wide.
        {"word starting the line breaks at its runs",
         "eeeeeeeeeeeee,f",
         {"eeeeeeeeeeeee@0,4", ",@0,17", "f@7,17"}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(Placed(LayoutStyledText(c.strText, TopAligned(100, 200), Measure)), c.aExpected);
    }
}

TEST(StyledTextLayoutTest, RunsCarryTheirMarkup)
{
    const std::string strText = "\x1b"
                                "EBold\x1b"
                                "F \x1b"
                                "C2red\x1b"
                                "c x\x1b"
                                "4i\x1b"
                                "5\x1b"
                                "-u";
    const std::vector<StyledTextRun> aRuns =
        LayoutStyledText(strText, TopAligned(400, 100), Measure, 0x123456);
    ASSERT_EQ(aRuns.size(), 7u);
    EXPECT_EQ(aRuns[0].m_strText, "Bold");
    EXPECT_TRUE(aRuns[0].m_style.m_bBold);
    EXPECT_EQ(aRuns[0].m_nWidth, 32);
    EXPECT_FALSE(aRuns[1].m_style.m_bBold);
    EXPECT_EQ(aRuns[2].m_strText, "red");
    EXPECT_EQ(aRuns[2].m_style.m_crColor, COLORREF(0x0000EE));
    EXPECT_EQ(aRuns[3].m_style.m_crColor, COLORREF(0x123456));
    EXPECT_EQ(aRuns[4].m_strText, "x");
    EXPECT_TRUE(aRuns[5].m_style.m_bItalic);
    EXPECT_EQ(aRuns[6].m_strText, "u");
    EXPECT_FALSE(aRuns[6].m_style.m_bItalic);
    EXPECT_TRUE(aRuns[6].m_style.m_bUnderline);
    // Bold run 32, blank 7, "red" 21, blank 7, "x" 7, "i" 7: "u" starts at 81.
    EXPECT_EQ(aRuns[6].m_nX, 81);
}

TEST(StyledTextLayoutTest, CodesAloneDrawNothing)
{
    // A trailing code, an unknown code and "C" with "0" draw nothing and swallow their character.
    const std::vector<StyledTextRun> aRuns = LayoutStyledText(std::string("a\x1bQ b\x1b"
                                                                          "C0c\x1b"),
                                                              TopAligned(400, 100), Measure, 0x000001);
    ASSERT_EQ(Placed(aRuns), (std::vector<std::string>{"a@0,4", " @7,4", "b@14,4", "c@21,4"}));
    EXPECT_EQ(aRuns[3].m_style.m_crColor, COLORREF(0x000001));
}

TEST(StyledTextLayoutTest, SuperscriptAndSubscriptRuns)
{
    const std::vector<StyledTextRun> aRuns = LayoutStyledText(std::string("x\x1bS"
                                                                          "2\x1bT"
                                                                          "y\x1bs"
                                                                          "3"),
                                                              TopAligned(400, 100), Measure);
    ASSERT_EQ(aRuns.size(), 4u);
    EXPECT_TRUE(aRuns[1].m_style.m_bSuperscript);
    EXPECT_EQ(aRuns[1].m_nHeight, 10);
    // After ESC "T" the base height is back.
    EXPECT_EQ(aRuns[2].m_nHeight, 13);
    EXPECT_TRUE(aRuns[3].m_style.m_bSubscript);
    // A subscript run is drawn 4 pixels lower.
    EXPECT_EQ(aRuns[3].m_nY, 8);
}

TEST(StyledTextLayoutTest, BorderIndentAndRightAlignment)
{
    StyledTextOptions options = TopAligned(100, 50);
    options.m_bBorder = true;
    EXPECT_EQ(Placed(LayoutStyledText("ab", options, Measure)), (std::vector<std::string>{"ab@6,4"}));
    // Right alignment replaces the indent: 96 - 14 - 6 = 76, so the text ends 10 pixels from the edge.
    options.m_bAlignRight = true;
    EXPECT_EQ(Placed(LayoutStyledText("ab", options, Measure)), (std::vector<std::string>{"ab@76,4"}));
}

TEST(StyledTextLayoutTest, HorizontalCentringCentresEachLine)
{
    StyledTextOptions options = TopAligned(100, 50);
    options.m_bBorder = true;
    options.m_bCenterHorizontally = true;
    // "ab" + bold "cd" is 14 + 16 = 30 wide: (100 - 30) / 2 = 35; "x" alone: (100 - 7) / 2 = 46.
    EXPECT_EQ(Placed(LayoutStyledText("ab\033Ecd\033F\r\nx", options, Measure)),
              (std::vector<std::string>{"ab@35,4", "cd@49,4", "x@46,17"}));
}

TEST(StyledTextLayoutTest, VerticalCentringAndBottomEdge)
{
    StyledTextOptions options;
    options.m_nClientWidth = 100;
    options.m_nClientHeight = 21;
    // (21 - 13) / 2 - 1 = 3.
    std::vector<StyledTextRun> aRuns = LayoutStyledText("ab", options, Measure);
    ASSERT_EQ(aRuns.size(), 1u);
    EXPECT_EQ(aRuns[0].m_nY, 3);
    EXPECT_TRUE(aRuns[0].m_bVisible);

    // Top-aligned in 30 pixels: line 0 ends at 4 + 13 = 17; line 1 would end at 13 + 4 + 13 = 30, which
    // reaches the bottom edge, so it is not drawn.
    aRuns = LayoutStyledText("a\r\nb", TopAligned(100, 30), Measure);
    ASSERT_EQ(aRuns.size(), 2u);
    EXPECT_TRUE(aRuns[0].m_bVisible);
    EXPECT_FALSE(aRuns[1].m_bVisible);
    EXPECT_TRUE(LayoutStyledText("a\r\nb", TopAligned(100, 31), Measure)[1].m_bVisible);
}

TEST(StyledTextLayoutTest, DisabledTextIsGreyWhateverItsColour)
{
    StyledTextOptions options = TopAligned(200, 50);
    options.m_bEnabled = false;
    for (const StyledTextRun& run : LayoutStyledText("\x1b"
                                                     "C2red \x1b"
                                                     "C8green",
                                                     options, Measure))
        EXPECT_EQ(run.m_style.m_crColor, STYLED_TEXT_DISABLED);
}

TEST(StyledTextLayoutTest, EmptyTextHasNoRuns)
{
    EXPECT_TRUE(LayoutStyledText("", TopAligned(100, 50), Measure).empty());
    EXPECT_TRUE(LayoutStyledText("\x1b"
                                 "E",
                                 TopAligned(100, 50), Measure)
                    .empty());
}

} // namespace
