/*
 * Joins random mark-up pieces into 400 texts and puts each through measuring, drawing, mouse
 * tracking, an animation step and a second drawing. Each text gets a new engine, while the canvas
 * and the random generator are shared. No particular picture is expected: the checks cover only
 * the measured size, and beyond that the calls have to return.
 */
#include "controls/PPHtmlDrawer.h"
#include "tests/gui/controls/HtmlTestCanvas.h"

#include <gtest/gtest.h>

#include <random>

// Pieces of mark-up, well and badly formed, shuffled into many texts with a fixed seed: every text must
// measure and draw without harm, within the maximum width (plus the one pixel the measure adds).
TEST(HtmlRobustnessTest, RandomMarkupMeasuresAndDraws)
{
    // Pieces such as "<td" lack their closing bracket, so they merge with whatever piece is picked
    // next.
    static const char* const s_aPieces[] = {
        "<table",
        "<table border=2 cellspacing=3>",
        "</table>",
        "<tr>",
        "</tr>",
        "<td",
        "<td colspan=3>",
        "<td rowspan=2 width=40>",
        "</td>",
        "<b>",
        "</b>",
        "<i>",
        "<font color=red size=+9>",
        "</font>",
        "<br=5>",
        "<t=3>",
        "<hr width=150%>",
        "<a href=\"http://x\">",
        "</a>",
        "<bmp idres=1>",
        "<ilst idres=2 speed=3>",
        "<string idres=3>",
        "&lt;",
        "&amp;",
        "<",
        ">",
        "<<",
        "<>",
        "word ",
        "long-hyphenated,punctuated;text ",
        "\n",
        "\t",
        "\r",
        "<center>",
        "<right>",
        "<justify>",
        "<sup>",
        "<span class=x>",
        "<td bgcolors=50\xC2\xB0red|x|>",
        "<td matrix=1|2|?3|>",
        "<font style=-b+o>",
        "<table background=\"idres:1\">",
        "<font size=0>",
        "<font size=99999>",
        "<h1>",
        "\"",
        "'",
        "=",
    };
    // The generator's sequence is fixed by the C++ standard, but the distributions are not, so
    // another standard library may build other texts from the same seed.
    std::mt19937 random(12345);
    // Both bounds are inclusive, hence the - 1.
    std::uniform_int_distribution<size_t> pick(0, std::size(s_aPieces) - 1);
    std::uniform_int_distribution<int> length(1, 60);
    std::uniform_int_distribution<int> width(0, 300);
    CHtmlCanvas canvas(800, 800);
    for (int nText = 0; nText < 400; ++nText) {
        wxString strText;
        for (int i = length(random); i > 0; --i)
            strText += wxString::FromUTF8(s_aPieces[pick(random)]);
        // A failure prints the whole text, which is enough to repeat it alone.
        SCOPED_TRACE(strText);
        CPPHtmlDrawer html{BuiltInControlDrawing()};
        html.SetMaxWidth(width(random));
        const wxSize size = html.Measure(canvas.Dc(), strText);
        ASSERT_GE(size.x, 0);
        ASSERT_GE(size.y, 0);
        // A width of 0 can be drawn too and means no limit, so there is no bound to check then.
        if (html.GetMaxWidth() > 0) {
            EXPECT_LE(size.x, html.GetMaxWidth() + 1);
        }
        html.Draw(canvas.Dc(), wxRect(0, 0, size.x, size.y));
        html.TrackMouse(wxPoint(5, 5));
        html.StepAnimations();
        // Draws again with whatever the mouse position and the animation step have changed.
        html.Draw(canvas.Dc(), wxRect(0, 0, size.x, size.y));
    }
}
