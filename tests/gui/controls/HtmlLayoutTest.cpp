/*
 * Pins down how CPPHtmlDrawer styles, breaks, sizes and places text. A test measures some mark-up
 * on a memory canvas, mostly draws it as well, and then reads the run log, the line list or single
 * pixels. Where a width depends on the font, the expected value is measured from a probe text with
 * a separate drawer, so few checks rest on fixed glyph widths. Measure comes before Draw, since
 * drawing works from the lines that measuring left behind, and the run log has to be enabled
 * before the drawing pass that fills it.
 */
#include "controls/PPHtmlDrawer.h"
#include "tests/gui/controls/HtmlTestCanvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Draws the text and returns the runs the drawing pass placed.
std::vector<HtmlRunRecord> DrawRuns(CHtmlCanvas& canvas, CPPHtmlDrawer& html, const wxString& strText,
                                    int nDrawWidth = 0)
{
    // The log must be on before the drawing pass. The caller gets a copy, so pointers found in it
    // stay valid when the drawer draws again. A width of 0 draws into the measured width.
    html.EnableRunLog(true);
    canvas.MeasureAndDraw(html, strText, 0, 0, nDrawWidth);
    return html.GetRunLog();
}

// Returns the first run whose text matches exactly, or null. The pointer leads into the caller's
// vector, so that vector must outlive it, and test texts need distinct runs to be found reliably.
const HtmlRunRecord* FindRun(const std::vector<HtmlRunRecord>& runs, const wxString& strText)
{
    for (const HtmlRunRecord& r : runs)
        if (r.strText == strText)
            return &r;
    return nullptr;
}

// Width of a text on the engine's own measure (its box is one pixel wider).
int TextWidth(CHtmlCanvas& canvas, const wxString& strText, const wchar_t* pszStyleSheet = nullptr)
{
    // A fresh drawer carries no maximum width, so the probe text is not wrapped and the result is
    // its natural width. Without a style sheet argument the drawer keeps its default style.
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    if (pszStyleSheet)
        html.SetStyleSheet(pszStyleSheet);
    return html.Measure(canvas.Dc(), strText).x - 1;
}

// A fixed-pitch body font, so that equal character counts have equal widths.
const wchar_t* const s_pszMonoSheet = L"body {font-size:10pt; font-family:\"DejaVu Sans Mono\"}";

} // namespace

TEST(HtmlLayoutTest, EmptyTextMeasuresNothingAndDrawsNothing)
{
    CHtmlCanvas canvas(50, 50);
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    EXPECT_EQ(html.Measure(canvas.Dc(), wxString()), wxSize(0, 0));
    html.Draw(canvas.Dc(), wxRect(0, 0, 50, 50));
    EXPECT_TRUE(html.GetLines().empty());
    // Mark-up that places nothing lays out to 0 x 0, which the measure returns as 1 x 1.
    EXPECT_EQ(html.Measure(canvas.Dc(), "<b></b>"), wxSize(1, 1));
}

TEST(HtmlLayoutTest, BodyTextIsTenPointVerdanaAtNinetySixDpi)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    const auto runs = DrawRuns(canvas, html, "plain");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].nSize, 13); // 10pt * 96 / 72
    EXPECT_EQ(runs[0].nWeight, 400);
    EXPECT_EQ(runs[0].strFace, L"verdana");
    EXPECT_EQ(runs[0].crText, 0u);
}

// A closing tag takes effect only when it matches the tag opened last; otherwise it is ignored and
// the stack stays as it was. At E the stack holds red and then bold, so the closing font tag does
// nothing and the following closing bold tag removes the bold. The red font is never taken off
// again, which is why F, G and H are still red.
TEST(HtmlLayoutTest, StyleStackHonoursOnlyTheLastOpenedTag)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    const auto runs = DrawRuns(
        canvas, html, "<b><b>A</b>B</b>C<font color=red><b>D</font>E</b>F<B>G</B><font color=Red>H</font>");
    struct Case
    {
        const char* pszRun;
        int nWeight;
        COLORREF crText;
    };
    const Case cases[] = {
        {"A", 900, 0},       // 400, 800, then capped at 900
        {"B", 800, 0},       // one bold level closed
        {"C", 400, 0},       //
        {"D", 800, s_crRed}, // red, then bold
        {"E", 800, s_crRed}, // the closing font tag is not on top: nothing changes
        {"F", 400, s_crRed}, // the closing bold tag restores red regular
        {"G", 400, s_crRed}, // upper-case tags are unknown
        {"H", 400, s_crRed}, // "Red" is no colour name for an attribute: the colour is kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszRun);
        const HtmlRunRecord* pRun = FindRun(runs, c.pszRun);
        ASSERT_NE(pRun, nullptr);
        EXPECT_EQ(pRun->nWeight, c.nWeight);
        EXPECT_EQ(pRun->crText, c.crText);
    }
}

TEST(HtmlLayoutTest, FontTagSizesFacesStylesAndBackground)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    const auto runs = DrawRuns(canvas, html,
                               "<font size=+2>P</font><font size=-2>M</font><font size=20px>X</font>"
                               "<font size=4 color=red>F</font><font style=biu-i>S</font>"
                               "<font face=Arial weight=600>W</font><font bkgnd=yellow>Y</font>"
                               "<font style=o>O</font><h1>H</h1><small>s</small>");
    struct Case
    {
        const char* pszRun;
        int nSize;
        int nWeight;
    };
    // The sizes do not all round the same way: h1 is 14 * 96 / 72 = 18.67 and is expected as 18,
    // while small is 13 * 0.75 = 9.75 and is expected as 10. A "b" in the style attribute gives
    // weight 700, unlike the b tag, which adds 400 to the current weight.
    const Case cases[] = {
        {"P", 10, 400}, // "+2": the sign is dropped, 2 on the HTML size scale
        {"M", 10, 400}, {"X", 20, 400}, {"F", 14, 400},
        {"S", 13, 700}, {"W", 13, 600}, {"H", 18, 700}, // h1: 14pt
        {"s", 10, 400},                                 // small: 75 % of 13
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszRun);
        const HtmlRunRecord* pRun = FindRun(runs, c.pszRun);
        ASSERT_NE(pRun, nullptr);
        EXPECT_EQ(pRun->nSize, c.nSize);
        EXPECT_EQ(pRun->nWeight, c.nWeight);
    }
    EXPECT_FALSE(FindRun(runs, "S")->bItalic); // "i" then "-i"
    EXPECT_TRUE(FindRun(runs, "S")->bUnderline);
    EXPECT_EQ(FindRun(runs, "W")->strFace, L"Arial");
    EXPECT_EQ(FindRun(runs, "Y")->nBackMode, 2);
    // A COLORREF holds blue in the high byte and red in the low one, so yellow, which is full red
    // and full green, reads 0x00FFFF.
    EXPECT_EQ(FindRun(runs, "Y")->crBack, 0x00FFFFu);
    EXPECT_TRUE(FindRun(runs, "O")->bOverline);
}

// An escaped ampersand does not protect what follows it: "&amp;lt;" ends up as the same single
// bracket as "&lt;". Decimal character codes are not decoded and show as typed.
TEST(HtmlLayoutTest, EntitiesAndDoubledAngleBracketsShowOneLiteralBracket)
{
    CHtmlCanvas canvas;
    struct Case
    {
        const char* pszText;
        const wchar_t* pszShown;
    };
    const Case cases[] = {
        {"a&lt;b", L"a<b"},
        {"a&amp;lt;b", L"a<b"},
        {"a<<b", L"a<b"},
        {"a&gt;b", L"a>b"},
        {"x<", L"x<"},
        {"x<>y", L"x>y"},
        {"p<q r", L"pq r"}, // a "<" that never closes is
                            // dropped
        {"&#9830", L"&#9830"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        CPPHtmlDrawer html{BuiltInControlDrawing()};
        const auto runs = DrawRuns(canvas, html, c.pszText);
        // Neither an entity nor a literal bracket may split the text, so a single run is expected
        // for each case.
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].strText, wxString(c.pszShown));
    }
}

TEST(HtmlLayoutTest, SwatchRunBecomesABlackSquareAndASpace)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    const auto runs = DrawRuns(canvas, html, "<font color=red>&#x2588</font>AK");
    ASSERT_EQ(runs.size(), 2u);
    // The space belongs to the swatch run and is drawn in its colour; "AK" follows as a run of its
    // own.
    EXPECT_EQ(runs[0].strText, wxString(L"\u25A0 "));
    EXPECT_EQ(runs[0].crText, s_crRed);
}

TEST(HtmlLayoutTest, TextTransformsOfTheStyleSheet)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    html.SetStyleSheet(
        L"body {font-size:10pt} .up {text-transform:uppercase} .cap {text-transform:capitalize}");
    const auto runs =
        DrawRuns(canvas, html, "<span class=up>mixed Case</span><span class=cap>aCE kING</span>");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].strText, "MIXED CASE");
    // Capitalize here also lowers the remaining letters, so "aCE kING" becomes "Ace King". CSS in
    // a browser would leave those letters alone.
    EXPECT_EQ(runs[1].strText, "Ace King");
}

TEST(HtmlLayoutTest, BreakCountFollowsAnEqualsSignOnly)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    // The measured height carries one extra pixel for the box, which is taken off so that heights
    // can be compared as multiples of a line.
    const int nLine = html.Measure(canvas.Dc(), "a").y - 1;
    EXPECT_EQ(html.Measure(canvas.Dc(), "a<br=3>b").y - 1, 4 * nLine); // three line heights, then "b"
    EXPECT_EQ(html.Measure(canvas.Dc(), "a<br 3>b").y - 1, 2 * nLine); // the count is lost: one break
    EXPECT_EQ(html.Measure(canvas.Dc(), "a<br=0>b").y - 1, 2 * nLine); // 0 counts as 1
    EXPECT_EQ(html.Measure(canvas.Dc(), "a\r\nb").y - 1, 2 * nLine);   // newline = break, CR vanishes
    EXPECT_EQ(html.Measure(canvas.Dc(), "a<br>").y - 1, nLine);        // nothing placed after the break
    // The second break ends an empty line, and that line counts with full height. The line after
    // it holds nothing and adds nothing.
    EXPECT_EQ(html.Measure(canvas.Dc(), "a<br><br>").y - 1, 2 * nLine);
}

// A tab moves to the next multiple of 32 beyond the current position, and a count moves over that
// many stops. The tab character and the t tag follow the same rule.
TEST(HtmlLayoutTest, TabsMoveToStopsEveryThirtyTwoPixelsFromTheBlockEdge)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    const auto runs = DrawRuns(canvas, html, "<t>A<br>x<t>B<br><t=2>C<br>x<t=2>D<br>WWWWWWWW\tE");
    const int nWide = TextWidth(canvas, "WWWWWWWW");
    // The two guards keep the text between the first and the third stop. If it were 70 pixels
    // wide, E would belong at (70 / 32 + 1) * 32 = 96.
    ASSERT_GT(nWide, 32);
    ASSERT_LT(nWide, 96);
    struct Case
    {
        const char* pszRun;
        int x;
    };
    const Case cases[] = {
        {"A", 32},
        {"B", 32},
        {"C", 64},
        {"D", 64},                    // x..32 counts as the first of the two
        {"E", (nWide / 32 + 1) * 32}, // the next stop after the text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszRun);
        const HtmlRunRecord* pRun = FindRun(runs, c.pszRun);
        ASSERT_NE(pRun, nullptr);
        EXPECT_EQ(pRun->rc.x, c.x);
    }
}

TEST(HtmlLayoutTest, WithoutMaximumWidthNothingWraps)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    const wxString strText = "one two three four five six seven eight nine ten eleven twelve";
    const wxSize size = html.Measure(canvas.Dc(), strText);
    EXPECT_EQ(html.GetLines().size(), 1u);
    EXPECT_EQ(size.x - 1, TextWidth(canvas, strText));
}

TEST(HtmlLayoutTest, WordBreakingAtSpacesHyphensAndPunctuation)
{
    CHtmlCanvas canvas;
    struct Case
    {
        const char* pszText;
        const char* pszFits; // the widest text a line may hold (plus 2 pixels)
        std::vector<wxString> lines;
    };
    // In the first case seven characters fit, so the line ends after "bbb" and the space at the
    // break is dropped. A hyphen or semicolon stays at the end of its line. In the last case the
    // long word first moves to a new line and is cut only there, into pieces of 4, 4 and 2
    // characters.
    const Case cases[] = {
        {"aaa bbb ccc", "aaa bbb", {"aaa bbb", "ccc"}},
        {"well-known fact", "well-kn", {"well-", "known", "fact"}},
        {"one,two;three", "one,two;", {"one,two;", "three"}},
        {"abcdefghij", "abcd", {"abcd", "efgh", "ij"}}, // one word at a line start: cut by characters
        {"x aaaaaaaaaa", "xxxx", {"x", "aaaa", "aaaa", "aa"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        CPPHtmlDrawer html{BuiltInControlDrawing()};
        html.SetStyleSheet(s_pszMonoSheet);
        // The two spare pixels cover rounding and the box pixel but are less than one character,
        // so the fixed-pitch font makes the limit an exact character count.
        html.SetMaxWidth(TextWidth(canvas, c.pszFits, s_pszMonoSheet) + 2);
        const auto runs = DrawRuns(canvas, html, c.pszText);
        ASSERT_EQ(runs.size(), c.lines.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].strText, c.lines[i]);
            // Each line holds exactly one run here, so the run index is also the line number.
            EXPECT_EQ(runs[i].nLine, int(i));
            EXPECT_EQ(runs[i].rc.x, 0);
        }
    }
}

// The text after the bold part contains no place to break. It is not cut by characters, as a word
// at the start of a line would be, but goes to the next line in one piece.
TEST(HtmlLayoutTest, ARunThatDoesNotFitBehindOtherTextMovesWhole)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    html.SetMaxWidth(TextWidth(canvas, "abcdefgh") + 2);
    const auto runs = DrawRuns(canvas, html, "<b>xy</b>abcdefg");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].strText, "abcdefg");
    EXPECT_EQ(runs[1].nLine, 1);
    EXPECT_TRUE(html.GetLines()[0].bWrapped);
}

TEST(HtmlLayoutTest, MeasuredWidthIsCutToTheMaximum)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    html.SetMaxWidth(10);
    const wxSize size =
        html.Measure(canvas.Dc(), "<table><tr><td>a wide cell that cannot wrap</td></tr></table>");
    // The content is cut to 10 and the extra box pixel makes it 11.
    EXPECT_EQ(size.x, 11);
}

TEST(HtmlLayoutTest, AlignmentPlacesLinesInTheDrawingRectangle)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    const int nWidth = TextWidth(canvas, "mid");
    // The drawing width of 300 is wider than the measured text, which shows that alignment goes by
    // the drawing rectangle. The centre and right tags are closed before the break, yet their
    // lines keep the alignment.
    const auto runs = DrawRuns(canvas, html, "<center>mid</center><br><right>mid</right><br>left", 300);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].rc.x, (300 - nWidth) / 2);
    EXPECT_EQ(runs[1].rc.x, 300 - nWidth);
    EXPECT_EQ(runs[2].rc.x, 0);
}

TEST(HtmlLayoutTest, JustifiedWrappedLinesFillTheBlock)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    html.SetMaxWidth(TextWidth(canvas, "aa bb cc dd") + 2);
    const auto runs = DrawRuns(canvas, html, "<justify>aa bb cc dd ee ff gg</justify>", 0);
    ASSERT_GE(runs.size(), 2u);
    const wxRect& first = runs[0].rc;
    const int nBlock = html.GetMaxWidth() + 1; // the drawing rectangle is the measured width
    EXPECT_TRUE(html.GetLines()[0].bWrapped);
    // A wrapped justified line is stretched until its right edge reaches the maximum width, give
    // or take one pixel.
    EXPECT_NEAR(first.x + first.width, nBlock - 1, 1);
    // The last line did not wrap and stays left.
    EXPECT_EQ(runs.back().rc.x, 0);
}

TEST(HtmlLayoutTest, HalfWidthRuleWidensTheMeasuredLineAndDrawsOverHalfTheRectangle)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    const int nWidest = TextWidth(canvas, "a line of text to set the width");
    const wxSize size =
        canvas.MeasureAndDraw(html, "a line of text to set the width<br><hr width=50% color=red size=3><br>");
    ASSERT_EQ(html.GetLines().size(), 2u);
    const HtmlLineInfo& rule = html.GetLines()[1];
    EXPECT_EQ(rule.nPercent, 50);
    // A percentage rule cannot know the final width while it is laid out, so it is sized from the
    // widest line: with text 200 pixels wide it gets 1 + 100 = 101. Drawing then uses half of the
    // actual rectangle.
    EXPECT_EQ(rule.nWidth, 1 + nWidest / 2); // 1 pixel taken, plus half the widest line
    EXPECT_EQ(rule.nHeight, 3 + 8);          // thickness + 8
    // The vertical middle of the rule's line. That line is 3 + 8 = 11 pixels high, so y lies 5
    // pixels below the end of the text line.
    const int y = html.GetLines()[0].nHeight + rule.nHeight / 2;
    const int nHalf = size.x / 2;
    EXPECT_EQ(canvas.Pixel(1, y), s_crRed);
    // Probing two pixels to either side of the middle leaves room for rounding of the half width.
    EXPECT_EQ(canvas.Pixel(nHalf - 2, y), s_crRed);
    EXPECT_EQ(canvas.Pixel(nHalf + 2, y), s_crWhite);
    EXPECT_EQ(canvas.Pixel(1, y - 3), s_crWhite);
}

TEST(HtmlLayoutTest, CentredPercentageRuleIsCentred)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    canvas.MeasureAndDraw(html, "<center><hr width=50% color=blue></center>", 0, 0, 200);
    const int y = html.GetLines()[0].nHeight / 2;
    // Half of 200 is 100, so the centred rule runs from about 50 to 150. The probes lie two or
    // three pixels to either side of these ends.
    EXPECT_EQ(canvas.Pixel(48, y), s_crWhite);
    EXPECT_EQ(canvas.Pixel(52, y), s_crBlue);
    EXPECT_EQ(canvas.Pixel(147, y), s_crBlue);
    EXPECT_EQ(canvas.Pixel(153, y), s_crWhite);
}

TEST(HtmlLayoutTest, OpaqueBackgroundPaintsBehindText)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    html.EnableRunLog(true);
    // Non-breaking spaces put no ink on the canvas, so the pixel in the middle of the run can only
    // show the background colour.
    canvas.MeasureAndDraw(html, "<font bkgnd=#00ff00>&nbsp;&nbsp;&nbsp;</font>");
    const wxRect rc = html.GetRunLog()[0].rc;
    EXPECT_EQ(canvas.Pixel(rc.x + rc.width / 2, rc.y + rc.height / 2), s_crGreen);
}

TEST(HtmlLayoutTest, NewlineAfterATableAddsAnEmptyLine)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    const int nLine = html.Measure(canvas.Dc(), "a").y - 1;
    const int nTable = html.Measure(canvas.Dc(), "<table><tr><td>x</td></tr></table>").y;
    // Both table heights include the extra box pixel and nLine does not, so the sum compares like
    // with like.
    EXPECT_EQ(html.Measure(canvas.Dc(), "<table><tr><td>x</td></tr></table>\n").y, nTable + nLine);
}

// Draw takes no text. It repeats the line breaks that the last Measure settled on, so a changed
// text or maximum width needs a new Measure first.
TEST(HtmlLayoutTest, DrawingReplaysTheMeasuredLines)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    html.SetMaxWidth(TextWidth(canvas, "aaa bbb") + 2);
    html.EnableRunLog(true);
    const wxSize size = html.Measure(canvas.Dc(), "aaa bbb ccc ddd");
    // A wider drawing rectangle does not change where lines break.
    html.Draw(canvas.Dc(), wxRect(0, 0, size.x + 200, size.y));
    ASSERT_EQ(html.GetRunLog().size(), 2u);
    EXPECT_EQ(html.GetRunLog()[1].strText, "ccc ddd");
    EXPECT_EQ(html.GetRunLog()[1].rc.y, html.GetLines()[0].nHeight);
}

TEST(HtmlLayoutTest, LongRunWrapsIntoManyLines)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    html.SetMaxWidth(200);
    wxString strText;
    for (int i = 0; i < 2000; ++i)
        strText += "word ";
    const wxSize size = html.Measure(canvas.Dc(), strText);
    EXPECT_LE(size.x, 200);
    // A deliberately loose bound that does not depend on the font: 2000 words on 100 lines would
    // mean 20 words within 200 pixels, or 10 pixels for each word and its space.
    EXPECT_GT(html.GetLines().size(), 100u);
    for (const HtmlLineInfo& line : html.GetLines())
        EXPECT_LE(line.nWidth, 200);
}
