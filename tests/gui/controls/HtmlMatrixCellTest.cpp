/*
 * Paints a table that holds one 13 x 13 matrix cell and compares single pixels with the colours
 * the theme should give. Paint sends the mark-up through the HTML engine to the hook set in SetUp,
 * which notes the cell's rectangle before it calls the real painter. ClassRect derives its
 * geometry from that note, so a paint through the hook has to come first. Colours are changed
 * through m_theme, which refers into the drawing that the hook paints with. The colour-bar test
 * uses its own drawing and canvas instead, and the final test drops the hook to see which theme
 * the engine picks by itself.
 */
#include "controls/PPHtmlDrawerMatrix.h"

#include "common/ui/Drawing.h"
#include "controls/model/MatrixCellModel.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/support/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

bool IsNear2(COLORREF a, COLORREF b)
{
    return IsNear(a, b, 2);
}

// Values for the classes visited so far (row-major text order), then "?" and the row values.
wxString MatrixAttribute(const std::vector<double>& aValues, const std::vector<double>& aRows)
{
    // FromCDouble writes a decimal point in every locale. Each value ends with its own bar, so {6,
    // 2} and {12.5} give "6|2|?12.5|", and an empty row list leaves the "?" at the end.
    wxString str;
    for (double d : aValues)
        str += wxString::FromCDouble(d) + "|";
    str += "?";
    for (double d : aRows)
        str += wxString::FromCDouble(d) + "|";
    return str;
}

// A table with one matrix cell of 495 x 455 pixels, measured and drawn on a white canvas; remembers the
// rectangle the painter got.
class HtmlMatrixCellTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Starting from the default hooks keeps whatever an earlier test installed out of this
        // one; only the matrix painter is then replaced.
        CPPHtmlDrawer::ResetResourceHooks();
        HtmlResourceHooks hooks = CPPHtmlDrawer::GetResourceHooks();
        // The hook captures this and lives in static state, so it must be gone before the fixture
        // is destroyed; TearDown sees to that. The rectangle is overwritten at each paint, so
        // m_rcCell describes the latest one.
        hooks.fnPaintMatrixCell = [this](wxDC& dc, const wxRect& rc, const HtmlStyle& style) {
            m_rcCell = rc;
            return PaintHtmlMatrixCell(dc, rc, style, m_drawing);
        };
        CPPHtmlDrawer::SetResourceHooks(hooks);
    }
    void TearDown() override { CPPHtmlDrawer::ResetResourceHooks(); }

    // With the fixture's hook in place the classes take their colours from m_drawing, whatever
    // pDrawing is. pDrawing decides the matrix theme only after the hooks have been reset.
    wxImage Paint(const wxString& strMatrix, const CControlDrawing* pDrawing = nullptr)
    {
        CCanvas canvas(560, 480);
        CPPHtmlDrawer html{pDrawing ? *pDrawing : BuiltInControlDrawing()};
        const wxString strText =
            "<table align=center>\n\t<tr><td width=495 height=455 bgcolor=red matrix=" + strMatrix +
            "></td></tr></table>";
        // Measure comes first because its result is the rectangle that Draw fills.
        const wxSize size = html.Measure(canvas.Dc(), strText);
        html.Draw(canvas.Dc(), wxRect(wxPoint(0, 0), size));
        return canvas.Image();
    }

    // The class rectangle of (row, column) as the painter lays it out.
    wxRect ClassRect(int nRow, int nColumn) const
    {
        // The 40 pixels are the strip for the row percentages. A cell of 499 x 459 (495 x 455 plus
        // 2 pixels of padding on each side) gives (499 - 40) / 13 = 35 and 459 / 13 = 35, both
        // truncated.
        const int w = (m_rcCell.width - 40) / 13, h = m_rcCell.height / 13;
        return wxRect(m_rcCell.x + nColumn * w, m_rcCell.y + nRow * h, w, h);
    }

    CFixedControlDrawing m_drawing;
    // Must stay declared after m_drawing, because members are initialised in declaration order and
    // this reference binds to a part of it.
    MatrixTheme& m_theme = m_drawing.m_theme;
    wxRect m_rcCell;
};

TEST_F(HtmlMatrixCellTest, AllClassesShowTheirShareAndRowPercentages)
{
    // Every pair full (6), every suited class half (2), offsuit classes empty.
    std::vector<double> aValues(169);
    // The diagonal holds the pairs, columns right of it the suited classes and columns left of it
    // the offsuit ones: (0, 1) is index 1, (1, 0) is index 13.
    for (int r = 0; r < 13; ++r)
        for (int c = 0; c < 13; ++c)
            aValues[size_t(r * 13 + c)] = r == c ? 6.0 : (c > r ? 2.0 : 0.0);
    const wxImage image = Paint(MatrixAttribute(aValues, std::vector<double>(13, 12.5)));
    // If the hook was not called, m_rcCell is still empty and every rectangle below would be
    // meaningless, so the test stops here.
    ASSERT_GE(m_rcCell.width, 495);
    EXPECT_EQ(ClassRect(0, 0).width, 35); // the main window's geometry: 35 x 35 classes
    EXPECT_EQ(ClassRect(0, 0).height, 35);

    int nChecked = 0;
    for (int r = 0; r < 13; ++r)
        for (int c = 0; c < 13; ++c) {
            SCOPED_TRACE(::testing::Message() << r << "," << c);
            const wxRect rc = ClassRect(r, c);
            const int l = rc.x, t = rc.y, rr = rc.x + rc.width, b = rc.y + rc.height;
            // Both points lie left of the label window, which starts at l + 4. At 8 and 28 pixels
            // down they fall on either side of a half fill, which ends at 18.
            const wxPoint ptUpper(l + 2, t + 8), ptLower(l + 2, t + 28);
            if (r == c) { // full: the fill reaches one row below the class
                EXPECT_TRUE(IsNear2(PixelOf(image, ptUpper.x, ptUpper.y),
                                    GlossyColorAt(l, t, rr, t + 36, m_theme[6], ptUpper.x, ptUpper.y)));
                // Still inside the fill: 6 of 6 is 100 %, so 35 + 1 = 36 rows are covered and the
                // gradient is computed over all 36.
                EXPECT_TRUE(IsNear2(PixelOf(image, ptLower.x, ptLower.y),
                                    GlossyColorAt(l, t, rr, t + 36, m_theme[6], ptLower.x, ptLower.y)));
            } else if (c > r) { // half: 35 x 50 / 100 = 17, filled to t + 18
                EXPECT_TRUE(IsNear2(PixelOf(image, ptUpper.x, ptUpper.y),
                                    GlossyColorAt(l, t, rr, t + 18, m_theme[5], ptUpper.x, ptUpper.y)));
                // Below the fill the class background shows. Its gradient runs over the whole
                // class from t to b, not just over the uncovered part.
                EXPECT_TRUE(IsNear2(PixelOf(image, ptLower.x, ptLower.y),
                                    GlossyColorAt(l, t, rr, b, m_theme[1], ptLower.x, ptLower.y)));
            } else {
                EXPECT_TRUE(IsNear2(PixelOf(image, ptUpper.x, ptUpper.y),
                                    GlossyColorAt(l, t, rr, b, m_theme[0], ptUpper.x, ptUpper.y)));
            }
            // The label is drawn in every class.
            EXPECT_GT(CountPixels(image, wxRect(l + 4, t + 5, rc.width - 8, 12),
                                  [](COLORREF cr) { return GetColorLightness(cr) < 90; }),
                      4);
            ++nChecked;
        }
    EXPECT_EQ(nChecked, 169);
    // Each row's percentage stands in the strip right of the matrix.
    for (int r = 0; r < 13; ++r) {
        // Column 12 is the last one, so the strip begins directly after its right edge.
        const wxRect rc = ClassRect(r, 12);
        EXPECT_GT(CountPixels(image, wxRect(rc.GetRight() + 3, rc.y + 2, 34, rc.height - 4),
                              [](COLORREF cr) { return GetColorLightness(cr) < 90; }),
                  4)
            << "row " << r;
    }
}

TEST_F(HtmlMatrixCellTest, MissingValuesLeaveTheLastClassAndRowValueUnpainted)
{
    // 6 is more than a suited or offsuit class holds: the fill stops at the class's own edge.
    const wxImage image =
        Paint(MatrixAttribute(std::vector<double>(168, 6.0), std::vector<double>(13, 50.0)));
    // 168 values fill the indexes 0 to 167; class (12, 12) would be index 168.
    const wxRect rcLast = ClassRect(12, 12);
    EXPECT_EQ(CountPixels(image, wxRect(rcLast.x + 2, rcLast.y + 2, rcLast.width - 3, rcLast.height - 3),
                          [](COLORREF cr) { return cr != 0xFFFFFF; }),
              0);
    // The thirteenth row value is supplied, yet it is not shown when the last class of its row has
    // no value.
    EXPECT_EQ(CountPixels(image, wxRect(rcLast.GetRight() + 3, rcLast.y + 2, 34, rcLast.height - 4),
                          [](COLORREF cr) { return cr != 0xFFFFFF; }),
              0);
    // The last class of row 11 is index 11 x 13 + 12 = 155, which has a value, so this row's
    // percentage does appear.
    const wxRect rcAbove = ClassRect(11, 12);
    EXPECT_GT(CountPixels(image, wxRect(rcAbove.GetRight() + 3, rcAbove.y + 2, 34, rcAbove.height - 4),
                          [](COLORREF cr) { return cr != 0xFFFFFF; }),
              4);
}

TEST_F(HtmlMatrixCellTest, SmallValueFillsTwoPixelsAndThemeChangesShowAtOnce)
{
    std::vector<double> aValues(169, 0.0);
    aValues[1] = 0.01; // AKs: 0.25 % of 35 pixels truncates to 0, raised to 1, plus one row
    // Entry 1 is the background of suited classes and entry 5 their fill. A COLORREF keeps red in
    // the low byte, so these are green and red.
    m_theme[1] = 0x00FF00;
    m_theme[5] = 0x0000FF;
    const wxImage image = Paint(MatrixAttribute(aValues, {}));
    const wxRect rc = ClassRect(0, 1);
    auto isRed = [](COLORREF cr) { return GetRValue(cr) > 200 && GetGValue(cr) < 40; };
    auto isGreen = [](COLORREF cr) { return GetGValue(cr) > 200 && GetRValue(cr) < 40; };
    // Two filled rows are y + 0 and y + 1, so the background must begin exactly at y + 2.
    EXPECT_TRUE(isRed(PixelOf(image, rc.x + 2, rc.y + 1)));
    EXPECT_TRUE(isGreen(PixelOf(image, rc.x + 2, rc.y + 2)));
    EXPECT_TRUE(isGreen(PixelOf(image, rc.x + 2, rc.y + 20)));
}

TEST_F(HtmlMatrixCellTest, ColourBarsFollowTheDrawingDirection)
{
    CFixedControlDrawing drawing;
    MatrixDrawingOptions& options = drawing.m_options;
    // Each pair is a share, a degree sign and a colour, closed by a bar. The wide literal keeps
    // the degree sign independent of the narrow character encoding.
    const wxString strBar = wxString(L"<table><tr><td width=96 height=36 bgcolors=50\u00B0#ff0000|"
                                     L"50\u00B0#0000ff|></td></tr></table>");
    for (int nDirection : {1, 0}) {
        SCOPED_TRACE(nDirection);
        options.nDrawingDirection = nDirection;
        CCanvas canvas(120, 60);
        CPPHtmlDrawer html{drawing};
        html.Draw(canvas.Dc(), wxRect(wxPoint(0, 0), html.Measure(canvas.Dc(), strBar)));
        const wxImage image = canvas.Image();
        // The cell spans 0..99 x 0..39.
        EXPECT_EQ(PixelOf(image, 10, 5), 0x0000FFu);
        EXPECT_EQ(PixelOf(image, 90, 35), 0xFF0000u);
        // This corner tells the directions apart: with 1 the halves lie side by side and it is
        // blue, with 0 they are stacked and it is red. The two corners above look the same either
        // way.
        EXPECT_EQ(PixelOf(image, 90, 5), nDirection ? 0xFF0000u : 0x0000FFu);
    }
}

TEST_F(HtmlMatrixCellTest, EngineWithoutAPainterDrawsMatrixCellsInTheThemeOfItsDrawing)
{
    m_theme[0] = 0x00C000; // unselected offsuit
    const wxString strMatrix = MatrixAttribute(std::vector<double>(169, 0.0), {});
    Paint(strMatrix);                  // through the fixture's painter: where the classes lie
    const wxRect rc = ClassRect(1, 0); // "AKo"
    const wxPoint pt(rc.x + 2, rc.y + 8);
    // From here on the engine has to find a painter and theme without the fixture's help; m_rcCell
    // is no longer updated, which is why the class rectangle was taken before.
    CPPHtmlDrawer::ResetResourceHooks();
    struct Case
    {
        const char* pszName;
        const CControlDrawing* pDrawing;
        COLORREF crOffsuit;
    };
    // The changed entry 0 can show only when m_drawing is handed over. With a null pointer Paint
    // uses the built-in drawing, and the default theme's entry is expected.
    const Case aCases[] = {{"handed", &m_drawing, 0x00C000},
                           {"none handed", nullptr, GetDefaultMatrixTheme()[0]}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        const wxImage image = Paint(strMatrix, c.pDrawing);
        EXPECT_TRUE(
            IsNear2(PixelOf(image, pt.x, pt.y),
                    GlossyColorAt(rc.x, rc.y, rc.x + rc.width, rc.y + rc.height, c.crOffsuit, pt.x, pt.y)));
    }
}

} // namespace
