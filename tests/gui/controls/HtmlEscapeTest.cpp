/*
 * Checks that text passed through EscapeHtmlText and laid out by CPPHtmlDrawer comes back as the
 * same characters, with no table or link created from it, while a newline still starts a second
 * line.
 */
#include "controls/HtmlEscape.h"
#include "controls/PPHtmlDrawer.h"
#include "tests/gui/controls/HtmlTestCanvas.h"

#include <gtest/gtest.h>

TEST(HtmlEscapeTest, EscapedOutsideTextShowsLiterally)
{
    const char* const aTexts[] = {
        "AKs<b>bold?</b>", "Tom & Jerry",      "&lt;not an entity&gt;",
        "&amp;lt;",        "<table><tr><td>x", "<a href=\"https://x\">x</a>",
        "a<<b <",          "&#x2588",          "100% <bmp idres=5>",
        "trailing <",
    };
    CHtmlCanvas canvas;
    for (const char* pszText : aTexts) {
        SCOPED_TRACE(pszText);
        CPPHtmlDrawer html{BuiltInControlDrawing()};
        html.EnableRunLog(true);
        canvas.MeasureAndDraw(html, EscapeHtmlText(pszText));
        wxString strShown;
        // The drawer may split a text into several runs, so the pieces are joined in drawing order
        // before they are compared.
        for (const HtmlRunRecord& r : html.GetRunLog())
            strShown += r.strText;
        EXPECT_EQ(strShown, wxString(pszText));
        EXPECT_TRUE(html.GetTables().empty());
        EXPECT_TRUE(html.GetLinkAreas().empty());
    }
}

TEST(HtmlEscapeTest, LineBreaksKeepTheirMeaning)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    html.Measure(canvas.Dc(), EscapeHtmlText("first\nsecond"));
    EXPECT_EQ(html.GetLines().size(), 2u);
}
