/*
 * Checks how the HTML engine lays out and paints tables: column widths, spans, alignment, borders,
 * colour bars, matrix cells, nesting and extreme input. Tests measure a text, read the resulting
 * grid from GetTables, and where painting matters draw it and look at the run log or at pixels.
 * Measured sizes are one pixel larger than the layout, which is why many sums subtract or add 1.
 * Tests that replace the static hooks run on the fixture that resets them afterwards.
 */
#include "controls/PPHtmlDrawer.h"
#include "tests/gui/controls/HtmlTestCanvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Uses an engine of its own, so the caller's layout and log stay untouched, and takes off the one
// pixel that Measure adds.
int TextWidth(CHtmlCanvas& canvas, const wxString& strText)
{
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    return html.Measure(canvas.Dc(), strText).x - 1;
}

// Returns the first run with exactly this text, or null. The pointer leads into the engine's own
// log, so it should be used before the next Draw.
const HtmlRunRecord* FindRun(const CPPHtmlDrawer& html, const wxString& strText)
{
    for (const HtmlRunRecord& r : html.GetRunLog())
        if (r.strText == strText)
            return &r;
    return nullptr;
}

} // namespace

TEST(HtmlTableTest, ColspanWiderThanItsColumnsGivesTheOddPixelToTheFirst)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    // Cells of width 10 take 10 + 2 x 2 padding = 14; the spanning cell 35 + 4 = 39. The columns
    // (14 + 14 = 28) grow by 11: 5 each, the remaining 1 to the first.
    const wxSize size = html.Measure(canvas.Dc(), "<table><tr><td width=10></td><td width=10></td></tr>"
                                                  "<tr><td colspan=2 width=35></td></tr></table>");
    // Stops the test before the first table is accessed when none was laid out.
    ASSERT_EQ(html.GetTables().size(), 1u);
    const HtmlTableLayout& layout = html.GetTables()[0];
    EXPECT_EQ(layout.nRows, 2);
    EXPECT_EQ(layout.nColumns, 2);
    EXPECT_EQ(layout.columnWidths, (std::vector<int>{20, 19}));
    // The cells are empty, so each row is just its padding, 2 + 2 = 4.
    EXPECT_EQ(layout.rowHeights, (std::vector<int>{4, 4}));
    EXPECT_TRUE(layout.fixedColumns[0]);
    // Width: spacing 0 + (2 - 1) separating pixel + 20 + 19.
    EXPECT_EQ(size, wxSize(40 + 1, 9 + 1));
}

TEST(HtmlTableTest, InfoLineMeasuresItsTextPlusPaddingAndStaysLeftWhenStretched)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    const int nText = TextWidth(canvas, "Best count: 5");
    const wxString strInfo = "<table align=left valign=middle><tr><td>Best count: 5</td></tr></table>";
    const wxSize size = html.Measure(canvas.Dc(), strInfo);
    // The 4 is the cell's padding, 2 pixels on the left and 2 on the right.
    EXPECT_EQ(size.x - 1, nText + 4);
    html.EnableRunLog(true);
    html.Draw(canvas.Dc(), wxRect(0, 0, 400, size.y));
    ASSERT_EQ(html.GetRunLog().size(), 1u);
    // Although the rectangle is 400 wide, the text begins right after the left padding of 2.
    EXPECT_EQ(html.GetRunLog()[0].rc.x, 2);
}

TEST(HtmlTableTest, RowClosedBeforeItsCellStillLaysOut)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    html.EnableRunLog(true);
    // The closing tags come in the wrong order; the text must still end up in one cell and be
    // drawn once.
    canvas.MeasureAndDraw(html, "<table align=left valign=middle><tr><td>Best count: 5</tr></td></table>");
    ASSERT_EQ(html.GetTables().size(), 1u);
    EXPECT_EQ(html.GetTables()[0].nRows, 1);
    EXPECT_EQ(html.GetTables()[0].nColumns, 1);
    ASSERT_EQ(html.GetRunLog().size(), 1u);
    EXPECT_EQ(html.GetRunLog()[0].strText, "Best count: 5");
}

TEST(HtmlTableTest, FreeColumnsStretchAndFixedTablesAreAligned)
{
    CHtmlCanvas canvas;
    {
        CPPHtmlDrawer html{BuiltInControlDrawing()};
        html.EnableRunLog(true);
        const wxSize size = html.Measure(canvas.Dc(), "<table><tr><td>A</td><td>B</td></tr></table>");
        html.Draw(canvas.Dc(), wxRect(0, 0, size.x, size.y));
        // Drawing at size.x already leaves one pixel to spread. 1 / 2 = 0 of it goes to the first
        // column, so this is the position of B without stretching.
        const int xB = FindRun(html, "B")->rc.x;
        html.Draw(canvas.Dc(), wxRect(0, 0, size.x + 100, size.y));
        // The 101 extra pixels: 50 to the first column (101 / 2), 51 to the second.
        EXPECT_EQ(FindRun(html, "B")->rc.x, xB + 50);
    }
    {
        // Every cell of a combination grid has a width: the grid keeps its width and is centred.
        CPPHtmlDrawer html{BuiltInControlDrawing()};
        const wxString strGrid = "<table align=center border=0><tr><td width=44 height=10 bgcolor=red></td>"
                                 "<td width=44 bgcolor=blue></td></tr></table>";
        const wxSize size = html.Measure(canvas.Dc(), strGrid);
        // Each column is 44 + 4 padding = 48 wide, and one pixel separates them: 97 in all.
        EXPECT_EQ(size.x - 1, 2 * 48 + 1);
        canvas.Clear();
        html.Draw(canvas.Dc(), wxRect(0, 0, 300, size.y));
        // (300 - 97) / 2 = 101 after truncation. Red then covers 101 to 148, the separating pixel
        // is 149, blue covers 150 to 197, and 198 is white again.
        const int nLeft = (300 - (size.x - 1)) / 2;
        EXPECT_EQ(canvas.Pixel(nLeft - 1, 5), s_crWhite);
        EXPECT_EQ(canvas.Pixel(nLeft, 5), s_crRed);
        EXPECT_EQ(canvas.Pixel(nLeft + 47, 5), s_crRed);
        EXPECT_EQ(canvas.Pixel(nLeft + 49, 5), s_crBlue);
        EXPECT_EQ(canvas.Pixel(nLeft + 96, 5), s_crBlue);
        EXPECT_EQ(canvas.Pixel(nLeft + 97, 5), s_crWhite);
    }
}

TEST(HtmlTableTest, SpanningCellReservesOnlyItsFirstColumnBelow)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    html.Measure(canvas.Dc(), "<table><tr><td rowspan=2 colspan=2>X</td><td>Y</td></tr>"
                              "<tr><td>Z</td><td>W</td></tr></table>");
    const HtmlTableLayout& layout = html.GetTables()[0];
    ASSERT_EQ(layout.nColumns, 3);
    EXPECT_EQ(layout.Cell(0, 0).nColSpan, 2);
    EXPECT_EQ(layout.Cell(0, 0).nRowSpan, 2);
    // -1 marks a grid place that a spanning cell has taken.
    EXPECT_EQ(layout.Cell(0, 1).nColSpan, -1);
    EXPECT_EQ(layout.Cell(1, 0).nColSpan, -1);
    // X spans two rows and two columns, yet in the second row only column 0 is blocked. Z
    // therefore lands in column 1 and W in column 2, and the grid stays 3 columns wide.
    EXPECT_EQ(layout.Cell(1, 1).nColSpan, 1); // Z
    EXPECT_EQ(layout.Cell(1, 2).nColSpan, 1); // W
}

TEST(HtmlTableTest, CellBackgroundsAndBordersArePainted)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    // The first cell covers x = 1 to 26, frame included. After one separating pixel the second
    // begins at 28, so 8 pixels into it is x = 36.
    canvas.MeasureAndDraw(html,
                          "<table border=1 bordercolor=#00ff00><tr><td width=20 height=20 bgcolor=#ff0000>"
                          "</td><td width=20 bgcolor=#0000ff></td></tr></table>");
    // Table frame at 0, cell frame of the first cell at 1, its fill inside.
    EXPECT_EQ(canvas.Pixel(0, 0), s_crGreen);
    EXPECT_EQ(canvas.Pixel(1, 5), s_crGreen);
    EXPECT_EQ(canvas.Pixel(8, 8), s_crRed);
    // Columns are 20 + 2 x (1 border + 2 padding) = 26 wide and one pixel apart.
    EXPECT_EQ(canvas.Pixel(1 + 26 + 1 + 8, 8), s_crBlue);
}

TEST_F(CHtmlHooksTest, ColourBarRunsInTheConfiguredDirection)
{
    CHtmlCanvas canvas;
    const wxString strBar = wxString(L"<table><tr><td width=96 height=36 bgcolors=50\u00B0#ff0000|"
                                     L"50\u00B0#0000ff|></td></tr></table>");
    struct Case
    {
        int nDirection;
        wxPoint ptRed, ptBlue;
    };
    // The cell spans 0..99 x 0..39 (96 + 4 padding by 36 + 4).
    const Case cases[] = {{1, {10, 20}, {90, 20}}, {0, {50, 5}, {50, 35}}};
    // With direction 1 the colours meet at x = 50, so the points differ in x; with direction 0
    // they meet at y = 20, so the points differ in y.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nDirection);
        CFixedControlDrawing drawing;
        // Set before the engine is built and draws, so the bar is painted with this direction.
        drawing.m_options.nDrawingDirection = c.nDirection;
        canvas.Clear();
        CPPHtmlDrawer html{drawing};
        canvas.MeasureAndDraw(html, strBar);
        EXPECT_EQ(canvas.Pixel(c.ptRed.x, c.ptRed.y), s_crRed);
        EXPECT_EQ(canvas.Pixel(c.ptBlue.x, c.ptBlue.y), s_crBlue);
    }
}

TEST_F(CHtmlHooksTest, ColourBarPairWithAnUnreadableColourTakesTheCellBackground)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    // The share of 100 covers the whole cell, so its middle shows the colour that replaced the
    // unreadable one.
    canvas.MeasureAndDraw(html,
                          wxString(L"<table><tr><td width=96 height=16 bgcolor=#00ff00 bgcolors=100\u00B0"
                                   L"nocolour|></td></tr></table>"));
    EXPECT_EQ(canvas.Pixel(50, 10), s_crGreen);
}

TEST_F(CHtmlHooksTest, MatrixCellHandsItsValuesToThePainter)
{
    HtmlStyle seen;
    wxRect rcSeen;
    HtmlResourceHooks hooks = CPPHtmlDrawer::GetResourceHooks();
    // The hook refers to local variables of this test, so it must not be called after the test
    // ends; the fixture's TearDown removes it.
    hooks.fnPaintMatrixCell = [&](wxDC& dc, const wxRect& rc, const HtmlStyle& style) {
        seen = style;
        rcSeen = rc;
        // True tells the engine that the cell is painted, and the plain fill is then left out.
        return true;
    };
    CPPHtmlDrawer::SetResourceHooks(hooks);
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    canvas.MeasureAndDraw(html, "<table align=center><tr><td width=100 height=90 bgcolor=red "
                                "matrixEV=6|4.5||2|?12.5|7|></td></tr></table>");
    // The question mark splits the list "6|4.5||2|?12.5|7|" into class values and row values. The
    // empty third entry counts, which makes four.
    EXPECT_EQ(seen.nMatrixCount, 4);
    EXPECT_DOUBLE_EQ(seen.matrixValues[0], 6.0);
    EXPECT_DOUBLE_EQ(seen.matrixValues[1], 4.5);
    EXPECT_DOUBLE_EQ(seen.matrixValues[2], 0.0); // an empty value reads as 0
    EXPECT_DOUBLE_EQ(seen.matrixValues[3], 2.0);
    EXPECT_DOUBLE_EQ(seen.rowValues[0], 12.5);
    EXPECT_DOUBLE_EQ(seen.rowValues[1], 7.0);
    EXPECT_TRUE(seen.bMatrixEV);
    // 100 x 90 plus 2 pixels of padding on each side: the painter gets the whole cell, not just
    // its content.
    EXPECT_EQ(rcSeen.GetSize(), wxSize(104, 94));
    // The painter replaced the plain fill: the cell's "bgcolor" is not painted.
    EXPECT_EQ(canvas.Pixel(50, 45), s_crWhite);
}

TEST_F(CHtmlHooksTest, MatrixCellWithoutValuesFallsBackToThePlainFill)
{
    bool bCalled = false;
    HtmlResourceHooks hooks = CPPHtmlDrawer::GetResourceHooks();
    // The assignment is also the return value, so the hook would claim the cell as painted if it
    // were called.
    hooks.fnPaintMatrixCell = [&](wxDC&, const wxRect&, const HtmlStyle&) { return bCalled = true; };
    CPPHtmlDrawer::SetResourceHooks(hooks);
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    // The values are separated by a comma instead of bars, so no matrix value is read and the
    // painter is not asked.
    canvas.MeasureAndDraw(html,
                          "<table><tr><td width=50 height=50 bgcolor=red matrix=1,2></td></tr></table>");
    EXPECT_FALSE(bCalled);
    EXPECT_EQ(canvas.Pixel(25, 25), s_crRed);
}

TEST(HtmlTableTest, NestedTablesAreMeasuredInsideTheirCell)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    html.EnableRunLog(true);
    canvas.MeasureAndDraw(html,
                          "<table><tr><td>outer<table><tr><td>inner</td></tr></table></td><td>right</td>"
                          "</tr></table>");
    // The outer table comes first in the list and the nested one after it.
    ASSERT_EQ(html.GetTables().size(), 2u);
    EXPECT_EQ(html.GetTables()[0].nColumns, 2);
    EXPECT_EQ(html.GetTables()[1].nColumns, 1);
    const HtmlRunRecord* pOuter = FindRun(html, "outer");
    const HtmlRunRecord* pInner = FindRun(html, "inner");
    const HtmlRunRecord* pRight = FindRun(html, "right");
    // FindRun returns null for text that was not drawn, so this has to hold before the rectangles
    // are compared.
    ASSERT_TRUE(pOuter && pInner && pRight);
    // The nested table starts below the text that precedes it in the cell.
    EXPECT_GT(pInner->rc.y, pOuter->rc.y);
    EXPECT_GT(pRight->rc.x, pInner->rc.x + pInner->rc.width);
}

TEST(HtmlTableTest, HostileGridsAreBounded)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    const wxSize size =
        html.Measure(canvas.Dc(), "<table><tr><td colspan=99999999>x</td></tr><tr><td rowspan=-5>"
                                  "y</td><td>z</td></tr></table>");
    ASSERT_EQ(html.GetTables().size(), 1u);
    // The huge span must be cut down instead of creating that many columns; the negative rowspan
    // must not stop the layout either.
    EXPECT_LE(html.GetTables()[0].nColumns, 1000);
    // A text that lays out nothing measures 1, so more than 1 shows that the table still has
    // content.
    EXPECT_GT(size.x, 1);
}

TEST(HtmlTableTest, DeeplyNestedTablesAreCutOffWithoutHarm)
{
    CHtmlCanvas canvas;
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    wxString strText;
    // Nothing is closed, so each table opens inside the cell of the one before, 5000 levels deep.
    for (int i = 0; i < 5000; ++i)
        strText += "<table><tr><td>x";
    const wxSize size = canvas.MeasureAndDraw(html, strText);
    EXPECT_GT(size.x, 1);
    // Tables nested beyond the limit are not laid out, so the list stays at 32 entries or fewer
    // however deep the text goes.
    EXPECT_LE(html.GetTables().size(), 32u);
}
