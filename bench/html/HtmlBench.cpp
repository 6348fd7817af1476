// Measure and draw of the pages hosts show most: a tooltip paragraph and a 13 x 13 grid of coloured
// cells with labels (the size of a range panel). Run under a display (xvfb-run).
#include "controls/PPHtmlDrawer.h"

#include <wx/dcmemory.h>
#include <wx/wx.h>

#include <benchmark/benchmark.h>

namespace {

wxString Tooltip()
{
    return "<b>AKs</b> vs <b>QQ</b>: equity <font color=red>46.05 %</font><br>Win 45.76 %, tie 0.29 %<br>"
           "<hr width=100%><br>Enumerated all 1,712,304 boards in <i>0.12 s</i>. Click <a "
           "href=\"https://example.org\">here</a> for the manual.";
}

// Builds the table row by row with r as the row and c as the column, both counted from the ace at
// 0 down to the two at 12.
wxString Grid()
{
    static const char* const s_aRanks = "AKQJT98765432";
    wxString s = "<table align=center border=1 bordercolor=#808080>";
    for (int r = 0; r < 13; ++r) {
        s += "<tr>";
        // The smaller index is the higher rank, so it is printed first: row 0, column 1 gives AKs,
        // row 1, column 0 gives AKo, and the diagonal gives pairs such as AA. Red and green run
        // from 40 to 40 + 12 x 15 = 220, so each fits the two hex digits of the colour.
        for (int c = 0; c < 13; ++c)
            s += wxString::Format("<td width=30 height=24 bgcolor=#%02x%02xc0 align=center>%c%c%s</td>",
                                  40 + r * 15, 40 + c * 15, s_aRanks[r < c ? r : c], s_aRanks[r < c ? c : r],
                                  r == c ? "" : (r < c ? "s" : "o"));
        s += "</tr>";
    }
    return s + "</table>";
}

// Bitmap, device context and drawer are made once outside the timed loop, so only Measure and Draw
// count. Draw gets the size that Measure has just returned, so measuring comes first in both
// variants.
void Run(benchmark::State& state, const wxString& strText, int nMaxWidth, bool bDraw)
{
    wxBitmap bmp(600, 500, 24);
    wxMemoryDC dc(bmp);
    CPPHtmlDrawer html{BuiltInControlDrawing()};
    html.SetMaxWidth(nMaxWidth);
    for (auto _ : state) {
        const wxSize size = html.Measure(dc, strText);
        if (bDraw)
            html.Draw(dc, wxRect(wxPoint(0, 0), size));
        benchmark::DoNotOptimize(size);
    }
}

void BM_MeasureTooltip(benchmark::State& state)
{
    Run(state, Tooltip(), 300, false);
}
void BM_MeasureAndDrawTooltip(benchmark::State& state)
{
    Run(state, Tooltip(), 300, true);
}
void BM_MeasureGrid(benchmark::State& state)
{
    Run(state, Grid(), 0, false);
}
void BM_MeasureAndDrawGrid(benchmark::State& state)
{
    Run(state, Grid(), 0, true);
}

BENCHMARK(BM_MeasureTooltip)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeasureAndDrawTooltip)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeasureGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeasureAndDrawGrid)->Unit(benchmark::kMicrosecond);

} // namespace

// Takes the place of the library's ready-made main because wxWidgets must be running before a
// benchmark creates a bitmap or a device context. The application object is set before
// wxEntryStart, which initialises it without entering an event loop, and the cleanup waits until
// the last benchmark has ended.
int main(int argc, char** argv)
{
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
