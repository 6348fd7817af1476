#include "controls/OwnerdrawedGraph.h"
#include "controls/TGraphics.h"
#include "tests/gui/controls/ControlTestSupport.h"

#include <wx/image.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr COLORREF s_crPlotWhite = 0xFFFFFF;

wxImage WhiteImage(int nWidth, int nHeight)
{
    wxImage image(nWidth, nHeight);
    image.SetRGB(wxRect(0, 0, nWidth, nHeight), 255, 255, 255);
    return image;
}

TEST(CTGraphicsTest, HorizontalLineIsExactAndTouchesOneRow)
{
    wxImage image = WhiteImage(40, 12);
    CTGraphics().DrawLine(image, 10, 5, 30, 5, 0x0000FF);
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 12; ++y)
            EXPECT_EQ(PixelOf(image, x, y), (y == 5 && x >= 10 && x <= 30) ? 0x0000FFu : s_crPlotWhite)
                << x << "," << y;
}

TEST(CTGraphicsTest, FortyFiveDegreesTakesTheVerticalBranch)
{
    wxImage image = WhiteImage(30, 30);
    CTGraphics().DrawLine(image, 20, 20, 10, 10, 0x00FF00);
    for (int y = 10; y <= 20; ++y) {
        EXPECT_EQ(PixelOf(image, y, y), 0x00FF00u) << y;         // the row's pixel in the colour
        EXPECT_EQ(PixelOf(image, y + 1, y), s_crPlotWhite) << y; // weight 0 to its right
    }
}

TEST(CTGraphicsTest, ShallowLineSplitsEachColumnByDistance)
{
    // Black on white from (0, 0) to (8, 2): slope 1/4. Column 1 lies at y = 0.25: row 0 keeps a quarter
    // of the white (255 x 0.25 = 63), row 1 three quarters (191); column 2 lies halfway (127 and 127).
    wxImage image = WhiteImage(10, 4);
    CTGraphics().DrawLine(image, 0, 0, 8, 2, 0x000000);
    struct Probe
    {
        int x, y, nGrey;
    } const probes[] = {{0, 0, 0},   {1, 0, 63}, {1, 1, 191}, {2, 0, 127},
                        {2, 1, 127}, {4, 1, 0},  {4, 2, 255}, {8, 2, 0}};
    for (const Probe& p : probes)
        EXPECT_EQ(image.GetRed(p.x, p.y), p.nGrey) << p.x << "," << p.y;
}

TEST(CTGraphicsTest, BothDirectionsDrawTheSamePixels)
{
    const struct
    {
        int x1, y1, x2, y2;
    } lines[] = {{3, 4, 27, 13}, {5, 2, 9, 25}, {2, 20, 28, 3}, {7, 7, 7, 7}};
    for (const auto& l : lines) {
        wxImage forward = WhiteImage(32, 32), backward = WhiteImage(32, 32);
        CTGraphics().DrawLine(forward, l.x1, l.y1, l.x2, l.y2, 0x2C2CC3);
        CTGraphics().DrawLine(backward, l.x2, l.y2, l.x1, l.y1, 0x2C2CC3);
        EXPECT_EQ(PixelOf(forward, l.x1, l.y1), 0x2C2CC3u);
        EXPECT_EQ(PixelOf(forward, l.x2, l.y2), 0x2C2CC3u);
        EXPECT_EQ(PixelOf(backward, l.x1, l.y1), 0x2C2CC3u);
        EXPECT_EQ(PixelOf(backward, l.x2, l.y2), 0x2C2CC3u);
        EXPECT_EQ(
            CountPixels(forward, wxRect(0, 0, 32, 32), [](COLORREF cr) { return cr != s_crPlotWhite; }),
            CountPixels(backward, wxRect(0, 0, 32, 32), [](COLORREF cr) { return cr != s_crPlotWhite; }));
    }
    // Points outside the picture are neither read nor written.
    wxImage image = WhiteImage(8, 8);
    CTGraphics().DrawLine(image, -5, -5, 20, 3, 0x000000);
}

std::vector<GraphComboRecord> Curve(const std::vector<std::pair<double, double>>& equityAndWeight)
{
    std::vector<GraphComboRecord> curve;
    double dStart = 0.0;
    for (const auto& [dEquity, dWeight] : equityAndWeight) {
        curve.push_back({dEquity, dWeight, "AsKh", dStart});
        dStart += dWeight;
    }
    return curve;
}

TEST(COwnerdrawedGraphTest, PositionsOnTheCurves)
{
    COwnerdrawedGraph graph{BuiltInControlDrawing()};
    graph.m_aCombos1 = Curve({{80.0, 100.0}, {20.0, 50.0}});
    struct Case
    {
        double dPercent;
        int nRecord;
    } const cases[] = {{0.0, 0}, {66.6, 0}, {66.7, 1}, {100.0, -1}, {100.5, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(graph.GetComboAtPercent(c.dPercent), c.nRecord) << c.dPercent;
    // Middles: 50 x 100 / 150 and (100 + 25) x 100 / 150.
    EXPECT_NEAR(graph.GetPercentOfCombo(0), 33.333333, 1e-5);
    EXPECT_NEAR(graph.GetPercentOfCombo(1), 83.333333, 1e-5);
    EXPECT_EQ(graph.GetComboAtPercent2(10.0), -1); // empty curve
    graph.m_aCombos2 = Curve({{50.0, 0.0}});       // weights summing to 0
    EXPECT_EQ(graph.GetComboAtPercent2(10.0), -1);
    EXPECT_EQ(graph.GetPercentOfCombo2(0), 0.0);
}

class COwnerdrawedGraphDrawTest : public CControlHost
{
  protected:
    // Draws the graph on a 600 x 400 canvas and returns the picture.
    wxImage DrawGraph(COwnerdrawedGraph& graph)
    {
        CCanvas canvas(600, 400);
        graph.Draw(canvas.Dc(), wxRect(0, 0, 600, 400));
        return canvas.Image();
    }
};

TEST_F(COwnerdrawedGraphDrawTest, PlotAndInformationBoxesInBothModes)
{
    for (bool bComboMode : {true, false}) {
        for (bool bCardsAsText : {true, false}) {
            SCOPED_TRACE(testing::Message() << bComboMode << bCardsAsText);
            COwnerdrawedGraph graph{BuiltInControlDrawing()};
            graph.m_bComboMode = bComboMode;
            graph.m_bCardsAsText = bCardsAsText;
            const wxImage image = DrawGraph(graph);
            const wxRect plot = graph.GetPlotRect();
            // 36 to the left, 14 above and to the right, two text lines and 12 pixels below.
            EXPECT_EQ(plot.x, 36);
            EXPECT_EQ(plot.y, 14);
            EXPECT_EQ(plot.GetRight() + 1, 600 - 14);
            EXPECT_LT(plot.GetBottom(), 400 - 12 - 2 * 8);
            EXPECT_GT(plot.GetBottom(), 400 - 12 - 2 * 30);
            // Box 2 ends 8 pixels inside the plot's right edge, box 1 stands 8 pixels to its left.
            const wxRect box1 = graph.GetInfoBox1(), box2 = graph.GetInfoBox2();
            EXPECT_EQ(box2.GetRight() + 1, plot.GetRight() + 1 - 8);
            EXPECT_EQ(box2.y, plot.y + 8);
            EXPECT_EQ(box1.GetRight() + 1 + 8, box2.x);
            EXPECT_EQ(box1.GetSize(), box2.GetSize());
            // The frame (its corners are rounded off by the pen's caps) and the back wall's corners.
            EXPECT_EQ(PixelOf(image, 1, 0), 0x939393u);
            EXPECT_EQ(PixelOf(image, 599, 398), 0x939393u);
            EXPECT_TRUE(IsNear(PixelOf(image, plot.x + 3, plot.y + 3), RGB(190, 190, 190), 4));
            EXPECT_TRUE(
                IsNear(PixelOf(image, plot.GetRight() - 3, plot.GetBottom() - 3), RGB(235, 235, 235), 4));
        }
    }
}

TEST_F(COwnerdrawedGraphDrawTest, CurvesCursorAndBoxesAreDrawnWhereTheyBelong)
{
    COwnerdrawedGraph graph{BuiltInControlDrawing()};
    graph.m_bComboMode = true;
    graph.m_bCardsAsText = true;
    graph.m_aCombos1 = Curve({{80.0, 100.0}, {20.0, 100.0}});
    graph.m_aCombos2 = Curve({{60.0, 100.0}});
    DrawGraph(graph); // sets the plot rectangle
    const wxRect plot = graph.GetPlotRect();
    const int W = plot.width, H = plot.height, L = plot.x, B = plot.y + plot.height;

    // Before the data is ready only the background is drawn.
    wxImage image = DrawGraph(graph);
    EXPECT_FALSE(IsNear(PixelOf(image, L + W / 4, B - H * 80 / 100), 0xC32C2C, 30));

    graph.m_bDataReady = true;
    graph.SetCursorX(L + W / 2 + 7);
    graph.SetHighlightColor(0xFF9933);
    graph.SetHighlightedCombos(1, -1);
    image = DrawGraph(graph);
    EXPECT_EQ(PixelOf(image, L + W / 4, B - H * 80 / 100), 0xC32C2Cu);       // hero, first step
    EXPECT_EQ(PixelOf(image, L + 3 * W / 4, B - H * 20 / 100), 0xC32C2Cu);   // hero, second step
    EXPECT_EQ(PixelOf(image, L + W / 4, B - (H * 60 / 100 + 1)), 0x008000u); // villain, a pixel higher
    EXPECT_EQ(PixelOf(image, L + W / 2 + 7, B - H / 2 + 5), 0xFF9933u);      // cursor line
    const wxRect box1 = graph.GetInfoBox1(), box2 = graph.GetInfoBox2();
    EXPECT_EQ(PixelOf(image, box1.GetRight() - 1, box1.GetBottom() - 1), 0xF6DDC6u);
    EXPECT_NE(PixelOf(image, box2.GetRight() - 1, box2.GetBottom() - 1), 0xAAF0AAu);

    // The hovered record turns red.
    graph.SetHoverCombo(1);
    image = DrawGraph(graph);
    EXPECT_EQ(PixelOf(image, L + 3 * W / 4, B - H * 20 / 100), 0x0000DDu);
}

TEST_F(COwnerdrawedGraphDrawTest, HoverAndCursorRepaintOnlyWhatMoves)
{
    COwnerdrawedGraph graph{BuiltInControlDrawing()};
    graph.m_bComboMode = true;
    graph.m_aCombos1 = Curve({{80.0, 100.0}, {20.0, 100.0}});
    DrawGraph(graph);
    graph.SetHoverCombo(0);
    EXPECT_EQ(graph.GetLastRepainted().size(), 1u);
    graph.SetHoverCombo(0);
    EXPECT_TRUE(graph.GetLastRepainted().empty()); // the same record: nothing
    graph.SetHoverCombo(-1);
    ASSERT_EQ(graph.GetLastRepainted().size(), 1u); // only the old place
    EXPECT_EQ(graph.m_nHoverCombo1, -1);
    graph.SetHoverCombo(7); // outside the curve: kept, nothing marked
    EXPECT_EQ(graph.m_nHoverCombo1, 7);
    EXPECT_TRUE(graph.GetLastRepainted().empty());

    graph.m_bComboMode = false;
    graph.SetCursorX(100);
    EXPECT_EQ(graph.m_nCursorX, -1); // board mode keeps no cursor
}

TEST_F(COwnerdrawedGraphDrawTest, SeriesRunFromTheirCountsAndEmptyOnesAreSkipped)
{
    for (bool bSmooth : {false, true}) {
        SCOPED_TRACE(bSmooth);
        COwnerdrawedGraph graph{BuiltInControlDrawing()};
        graph.m_bDataReady = true;
        graph.m_bSmoothLines = bSmooth;
        graph.m_bShowRangeVsRange = true;
        graph.m_bShowHandVsHand = true;
        graph.m_bPolyline = false;
        // Range vs. range: every next street at 50 % equity, a cumulative step from 0 to the total.
        for (int u = 0; u <= 100; ++u)
            graph.m_aRangeVsRange[static_cast<size_t>(u)] = u >= 50 ? 40 : 0;
        graph.m_nRangeVsRangeTotal = 40;
        graph.m_nHandVsHandTotal = 0; // nothing counted: drawn empty
        const wxImage image = DrawGraph(graph);
        const wxRect plot = graph.GetPlotRect();
        const int yHalf = plot.y + plot.height - plot.height * 50 / 100;
        // The horizontal part at 50 % runs across the whole plot.
        EXPECT_EQ(PixelOf(image, plot.x + plot.width / 3, yHalf), 0xC32C2Cu);
        // The part below 50 % runs up the right edge.
        EXPECT_EQ(PixelOf(image, plot.x + plot.width, yHalf + plot.height / 4), 0xC32C2Cu);
        // Nothing of the empty series above the legend.
        const wxRect upper(plot.x, plot.y, plot.width, plot.height / 2);
        EXPECT_EQ(CountPixels(image, upper, [](COLORREF cr) { return cr == 0x0000DD; }), 0);
    }
}

} // namespace
