// The equity-graph plot in both modes, filled from real calculations: the current-street curves of two
// ranges on a flop and the three next-street distributions on the same flop.
#include "tools/gallery/GraphGallery.h"

#include "app/model/EquityGraphCalculation.h"
#include "app/model/NextStreetDistribution.h"
#include "common/SettingKeys.h"
#include "controls/OwnerdrawedGraph.h"
#include "core/engine/EquityEngine.h"

#include <wx/sizer.h>

namespace {

constexpr const char* s_pszHero = "22+, A2s+, KTs+, QJs, ATo+, 50:KQo";
constexpr const char* s_pszVillain = "random";
constexpr const char* s_pszFlop = "Qs8h2d";

// Both the calculation and the copying finish before the function returns, so the plot holds
// complete data when its frame is first shown.
void FillCurrentStreet(COwnerdrawedGraph& graph)
{
    const CurrentStreetGraph result = CalculateCurrentStreetGraph(
        s_pszHero, s_pszVillain, s_pszFlop, "", Setting::Decimals.nDefault, {}, nullptr, nullptr);
    graph.m_bComboMode = true;
    graph.m_bCardsAsText = false;
    graph.m_aCombos1 = result.curves.hero;
    graph.m_aCombos2 = result.curves.villain;
    graph.m_bDataReady = true;
    // A cursor at 30 % of the range, as the window shows it while the mouse is over the plot.
    const int nHero = graph.GetComboAtPercent(30.0), nVillain = graph.GetComboAtPercent2(30.0);
    // The same two combos go into the highlight and into the hover fields, because no mouse event
    // fills them here. They are looked up after the arrays are set, so the indexes belong to the
    // new data.
    graph.SetHighlightedCombos(nHero, nVillain);
    graph.m_nHoverCombo1 = nHero;
    graph.m_nHoverCombo2 = nVillain;
    // All three bytes are equal, so this is the same grey in RGB and in BGR order.
    graph.m_crHighlight = 0x6F6F6F;
}

void FillNextStreet(COwnerdrawedGraph& graph)
{
    graph.m_bComboMode = false;
    graph.m_nGraphType = 2;
    graph.m_bSmoothLines = true;
    // Each row ties a method to the graph fields that receive its result. The pointers lead
    // straight into the graph, so the loop needs no case per method.
    const struct
    {
        NextStreetMethod method;
        std::array<int, 101>* pCounts;
        int* pTotal;
        bool* pShow;
    } methods[] = {
        {NextStreetMethod::RangeVsRange, &graph.m_aRangeVsRange, &graph.m_nRangeVsRangeTotal,
         &graph.m_bShowRangeVsRange},
        {NextStreetMethod::HandVsRange, &graph.m_aHandVsRange, &graph.m_nHandVsRangeTotal,
         &graph.m_bShowHandVsRange},
        {NextStreetMethod::HandVsHand, &graph.m_aHandVsHand, &graph.m_nHandVsHandTotal,
         &graph.m_bShowHandVsHand},
    };
    for (const auto& m : methods) {
        NextStreetInput input;
        input.ranges = {s_pszHero, s_pszVillain};
        input.strBoard = s_pszFlop;
        input.method = m.method;
        input.nQuality = 2;
        // A fixed seed gives the sampling the same start in every run.
        input.nSeed = 1;
        // Counts and total are copied even if the calculation did not complete, but the curve is
        // then switched off through its show flag.
        const NextStreetResult result = CalculateNextStreetDistribution(input, nullptr);
        *m.pCounts = result.cumulative;
        *m.pTotal = result.nTotal;
        *m.pShow = result.bCompleted;
        // The graph has one polyline flag for its three curves, so only the range-against-range
        // result decides it.
        if (m.method == NextStreetMethod::RangeVsRange)
            graph.m_bPolyline = !result.bSteps;
    }
    graph.m_bDataReady = true;
}

} // namespace

wxFrame* CreateGraphGallery()
{
    // The engine is set up first because both fill functions calculate at once, before this
    // function returns.
    InitEquityEngine("random");
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "Equity graph plot", wxPoint(0, 0), wxSize(1400, 560));
    auto* pSizer = new wxBoxSizer(wxHORIZONTAL);
    auto* pCurrent =
        new COwnerdrawedGraph(pFrame, BuiltInControlDrawing(), wxID_ANY, wxDefaultPosition, wxSize(680, 520));
    auto* pNext =
        new COwnerdrawedGraph(pFrame, BuiltInControlDrawing(), wxID_ANY, wxDefaultPosition, wxSize(680, 520));
    FillCurrentStreet(*pCurrent);
    FillNextStreet(*pNext);
    // Equal proportions make the two plots share the extra width evenly when the frame is resized.
    pSizer->Add(pCurrent, 1, wxEXPAND | wxALL, 8);
    pSizer->Add(pNext, 1, wxEXPAND | wxALL, 8);
    pFrame->SetSizer(pSizer);
    return pFrame;
}
