#include "common/IniProfile.h"
#include "common/ui/FontContainer.h"
#include "controls/OwnerdrawedDiagramm.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/gui/controls/SmallControlsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A chart of 600 x 494: plot (36, 19) - (586, 440), W = 550, H = 421, pitch 10, depth 6, base 446.
class CDiagramTest : public CControlHost
{
  protected:
    COwnerdrawedDiagramm* MakeChart()
    {
        m_pFrame->SetClientSize(640, 540);
        auto* pChart = new COwnerdrawedDiagramm(m_pPanel, BuiltInControlDrawing(), 1500, wxPoint(10, 10),
                                                wxSize(600, 494));
        ShowAndSettle();
        return pChart;
    }

    wxImage Paint(COwnerdrawedDiagramm* pChart)
    {
        CCanvas canvas(600, 494);
        pChart->Draw(canvas.Dc(), wxRect(0, 0, 600, 494));
        return canvas.Image();
    }
};

// Every rectangle lies within the strip.
bool AllWithin(const std::vector<wxRect>& aRects, const wxRect& rcStrip)
{
    for (const wxRect& rc : aRects)
        if (!rcStrip.Contains(rc))
            return false;
    return !aRects.empty();
}

TEST_F(CDiagramTest, SetThresholdRepaintsOnlyLinesAndCrossingBars)
{
    COwnerdrawedDiagramm* pChart = MakeChart();
    pChart->SetBarValue(0, 0, 80.0); // As: x 543
    pChart->SetBarValue(5, 1, 20.0); // 8h: slot 7 at 36 + 550 x 7 / 13 = 332, heart bar at 342
    HandlePendingEvents();
    const DiagramLayout layout = pChart->GetLayout();
    {
        // 30 -> 40: no bar crosses; only the strips around y(30) and y(40) are painted.
        pChart->SetThreshold(30);
        HandlePendingEvents();
        const int nPaints = pChart->GetPaintCount();
        pChart->SetThreshold(40);
        EXPECT_EQ(pChart->GetPaintCount(), nPaints + 1);
        const int y30 = GetDiagramLineY(layout, 30), y40 = GetDiagramLineY(layout, 40);
        for (const wxRect& rc : pChart->GetLastRepaintedRects()) {
            EXPECT_LE(rc.height, 3);
            EXPECT_TRUE(std::abs(rc.y + 1 - y30) <= 1 || std::abs(rc.y + 1 - y40) <= 1) << rc.y;
        }
    }
    {
        // 40 -> 10: the 20 % bar crosses; its column is painted, the 80 % bar's is not.
        pChart->SetThreshold(10);
        bool bCrossing = false, bOther = false;
        for (const wxRect& rc : pChart->GetLastRepaintedRects()) {
            bCrossing |= rc.height > 3 && rc.x <= 342 && rc.GetRight() >= 342;
            bOther |= rc.height > 3 && rc.x <= 550 && rc.GetRight() >= 550;
        }
        EXPECT_TRUE(bCrossing);
        EXPECT_FALSE(bOther);
    }
    // A new bar value repaints only that bar's column.
    pChart->SetBarValue(3, 2, 50.0);
    const int nX = GetDiagramBarX(layout, 3, 2);
    EXPECT_TRUE(
        AllWithin(pChart->GetLastRepaintedRects(), wxRect(nX, 0, layout.m_nPitch + layout.m_nDepth, 494)));
}

TEST_F(CDiagramTest, ThresholdGreysBarsBelowItOnly)
{
    COwnerdrawedDiagramm* pChart = MakeChart();
    const DiagramLayout layout = pChart->GetLayout();
    struct Case
    {
        double dValue;
        int nRow; // colour row expected for hearts at threshold 40
    };
    const Case aCases[] = {{40.0, 1}, {39.0, 5}, {90.0, 1}};
    pChart->m_nThreshold = 40;
    for (const Case& c : aCases) {
        pChart->SetBarValue(0, 1, c.dValue);
        const wxImage image = Paint(pChart);
        // The front face's foot is c0 of its row.
        const int nX = GetDiagramBarX(layout, 0, 1) + 1;
        EXPECT_TRUE(IsNear(PixelOf(image, nX, layout.m_nBase - 1), GetDiagramColors(c.nRow)[0], 10))
            << c.dValue;
    }
    // A suit switched off is grey whatever its value.
    pChart->m_bShowSuit[1] = false;
    const wxImage image = Paint(pChart);
    EXPECT_TRUE(IsNear(PixelOf(image, GetDiagramBarX(layout, 0, 1) + 1, layout.m_nBase - 1),
                       GetDiagramColors(5)[0], 10));
}

TEST_F(CDiagramTest, ReferenceLineAtTheTruncatedPercentage)
{
    COwnerdrawedDiagramm* pChart = MakeChart();
    const DiagramLayout layout = pChart->GetLayout();
    const int y37 = GetDiagramLineY(layout, 37);
    auto redPixels = [&](const wxImage& image) {
        return CountPixels(image, wxRect(40, y37, 500, 1), [](COLORREF cr) { return cr == 0x0000FF; });
    };
    EXPECT_EQ(redPixels(Paint(pChart)), 0); // 0: no line
    pChart->SetReferenceLine(37.9);
    EXPECT_GT(redPixels(Paint(pChart)), 400);
}

TEST_F(CDiagramTest, TheAxisCaptionStandsLeftOfTheScaleLabels)
{
    // The caption is turned on its side at the plot's middle height, beside the "50" label: in those
    // rows it has ink of its own, and the column just left of the label stays blank (it stood over it).
    COwnerdrawedDiagramm* pChart = MakeChart();
    for (const wxSize size : {wxSize(600, 494), wxSize(420, 320), wxSize(300, 200)}) {
        SCOPED_TRACE(wxString::Format("%dx%d", size.x, size.y).ToStdString());
        CCanvas canvas(size.x, size.y);
        pChart->Draw(canvas.Dc(), wxRect(size));
        canvas.Dc().SetFont(*pChart->Drawing().Fonts().GetFont("Arial", 14, true));
        const DiagramLayout layout = GetDiagramLayout(0, 0, size.x, size.y);
        const int nLabelLeft = layout.m_nPlotLeft - 4 - canvas.Dc().GetTextExtent("50").x;
        const wxImage image = canvas.Image();
        const wxRect rcBand(1, layout.m_nPlotTop + layout.m_nHeight / 2 - 15, 0, 31);
        const auto inked = [&](int nFrom, int nTo) {
            return CountPixels(image, wxRect(nFrom, rcBand.y, nTo - nFrom, rcBand.height),
                               [](COLORREF cr) { return cr != 0xF5F5F5; });
        };
        EXPECT_GT(inked(1, nLabelLeft - 1), 20);
        EXPECT_EQ(inked(nLabelLeft - 1, nLabelLeft), 0);
    }
}

TEST_F(CDiagramTest, TooltipOnlyInsideABar)
{
    COwnerdrawedDiagramm* pChart = MakeChart();
    pChart->SetBarValue(0, 1, 50.0); // Ah: x 553..562, top at 229
    pChart->SetBarValue(12, 3, 10.0);
    auto tip = [&](int nX, int nY) {
        return pChart->GetToolTipText(pChart->ClientToScreen(wxPoint(nX, nY)));
    };
    const wxString strTip = tip(555, 300);
    EXPECT_NE(strTip.Find("50.00% Equity"), wxNOT_FOUND);
    EXPECT_NE(strTip.Find("<bmp"), wxNOT_FOUND);
    EXPECT_EQ(tip(555, 100), "");     // above the bar
    EXPECT_EQ(tip(36 + 41, 430), ""); // the gap after the fourth suit bar
    EXPECT_NE(tip(36 + 35, 430), "");
    EXPECT_EQ(tip(545, 300), ""); // no value for the diamond
    EXPECT_EQ(tip(10, 300), "");  // left of the plot
}

TEST_F(CDiagramTest, ValuesBeforeTheWindowAndOutsideTheTableChangeNothing)
{
    COwnerdrawedDiagramm chart{BuiltInControlDrawing()}; // no window yet
    chart.SetBarValue(0, 0, 50.0);
    EXPECT_DOUBLE_EQ(chart.GetBarValue(0, 0), -1.0);
    COwnerdrawedDiagramm* pChart = MakeChart();
    for (const auto& [nRank, nSuit] : {std::pair{13, 0}, {-1, 0}, {0, 4}, {0, -1}})
        pChart->SetBarValue(nRank, nSuit, 50.0);
    for (int r = 0; r < 13; ++r)
        for (int s = 0; s < 4; ++s)
            EXPECT_DOUBLE_EQ(pChart->GetBarValue(r, s), -1.0);
    pChart->SetBarValue(4, 2, 12.0);
    EXPECT_DOUBLE_EQ(pChart->GetBarValue(4, 2), 12.0);
    pChart->ResetValues();
    EXPECT_DOUBLE_EQ(pChart->GetBarValue(4, 2), -1.0);
}

TEST_F(CDiagramTest, SuitFlagsAreSavedWhenTheChartGoes)
{
    CIniProfile profile;
    {
        COwnerdrawedDiagramm chart{BuiltInControlDrawing()};
        chart.SetSettingsStore(&profile);
        chart.m_bShowSuit[2] = false;
    }
    EXPECT_EQ(profile.GetString("Global", "DiagramSuits", ""), "1101");
    {
        // The flags always start on; a chart without a store writes nothing.
        COwnerdrawedDiagramm chart{BuiltInControlDrawing()};
        EXPECT_TRUE(chart.m_bShowSuit[2]);
    }
    EXPECT_EQ(profile.GetString("Global", "DiagramSuits", ""), "1101");
}

} // namespace
