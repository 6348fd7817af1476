// The equity graph window's calculations, lists and pointing.
#include "app/EquityGraphDialog.h"

#include "app/BrantelApp.h"
#include "app/model/EquityGraphCalculation.h"
#include "common/AppSettings.h"
#include "common/StringIds.h"
#include "common/ui/MessageBox.h"
#include "controls/OwnerdrawedBoldText.h"
#include "controls/OwnerdrawedGraph.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "controls/PPToolTip.h"
#include "controls/ProgressDialog.h"
#include "platform/ui/EnTabCtrl.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/slider.h>

#include <chrono>

namespace {

// OnListMotion picks the blue or the green by the list under the pointer, and OnListLeave puts the
// grey back.
constexpr COLORREF kHeroHover = RGB(51, 153, 255);
constexpr COLORREF kVillainHover = RGB(85, 185, 85);
constexpr COLORREF kNoHover = RGB(111, 111, 111);

wxString PercentText(double dPercent)
{
    return wxString::Format("%0.0f %% complete", dPercent);
}

// Progress of the current-street run: the bar at the percent, the text, and Stop.
int CurrentStreetProgress(void* pContext, int, double dPercent, double* pData)
{
    auto* pProgress = static_cast<CProgressDialog*>(pContext);
    // 1 lets the run go on and 0 stops it, so a call without data or without an open window never
    // ends the calculation.
    if (!pData || !pProgress || !pProgress->IsWindow())
        return 1;
    // The cast cuts the fraction off while the text rounds it: at 99.6 the bar stands at 99 and
    // the text already says 100.
    pProgress->SetPos(static_cast<int>(dPercent));
    pProgress->SetText(PercentText(dPercent));
    return pProgress->CheckCancelButton() ? 0 : 1;
}

// Progress of the next-street run: the bar, the text and Stop; each histogram copy goes to the graph.
class CNextStreetProgressWindow : public INextStreetProgress
{
  public:
    CNextStreetProgressWindow(CProgressDialog& progress, COwnerdrawedGraph& graph, NextStreetMethod method)
        : m_progress(progress), m_graph(graph), m_method(method)
    {
    }
    // The range comes with each call, so it is set again before the position. The result has the
    // sense of "go on": false once Stop is pressed.
    bool Step(int nPosition, int nRange, int nPercent) override
    {
        m_progress.SetRange(0, nRange);
        m_progress.SetPos(nPosition);
        m_progress.SetText(PercentText(nPercent));
        return !m_progress.CheckCancelButton();
    }
    // Replaces the whole histogram and its total for the one method of this run. The other two
    // methods keep their data, so curves of earlier runs stay on the graph beside the new one.
    void Publish(const EquityHistogram& cumulative, int nTotal) override
    {
        switch (m_method) {
        case NextStreetMethod::RangeVsRange:
            m_graph.m_aRangeVsRange = cumulative;
            m_graph.m_nRangeVsRangeTotal = nTotal;
            break;
        case NextStreetMethod::HandVsRange:
            m_graph.m_aHandVsRange = cumulative;
            m_graph.m_nHandVsRangeTotal = nTotal;
            break;
        case NextStreetMethod::HandVsHand:
            m_graph.m_aHandVsHand = cumulative;
            m_graph.m_nHandVsHandTotal = nTotal;
            break;
        }
        m_graph.RedrawPlot();
    }

  private:
    // Both are references, so the progress window and the graph must outlive this object.
    // CalculateNextStreet declares it after the progress window, and so it is destroyed first.
    CProgressDialog& m_progress;
    COwnerdrawedGraph& m_graph;
    NextStreetMethod m_method;
};

// The progress window of a run, centred on the window.
bool OpenCentredProgress(CProgressDialog& progress, wxWindow* pWindow)
{
    // Screen coordinates of the middle: a window at x 100 with a width of 800 gives 500. The place
    // is set before Create, which opens the window.
    const wxRect rcWindow = pWindow->GetScreenRect();
    progress.m_nPlaceX = rcWindow.x + rcWindow.width / 2;
    progress.m_nPlaceY = rcWindow.y + rcWindow.height / 2;
    return progress.Create(pWindow);
}

// Rebuilds one list from the records in their own order. Row i must stay record i, because the
// pointer handlers use a combo index of the graph as a list row and the other way round; only the
// number shown in the first column starts at 1.
void FillList(COwnerdrawedListCtrl* pList, const std::vector<GraphComboRecord>& records)
{
    pList->DeleteAllItems();
    const int nDecimals = GetWindowContext().Settings().m_nDecimals;
    for (size_t i = 0; i < records.size(); ++i) {
        const std::array<std::string, 3> cells =
            FormatGraphListRow(static_cast<int>(i) + 1, records[i], nDecimals);
        const int nItem = pList->InsertItem(static_cast<int>(i), wxString::FromUTF8(cells[0]));
        pList->SetItemText(nItem, 1, wxString::FromUTF8(cells[1]));
        pList->SetItemText(nItem, 2, wxString::FromUTF8(cells[2]));
    }
    pList->Refresh();
}

} // namespace

void CEquityGraphDialog::OnCalculate()
{
    if (GetTab() == 0)
        CalculateCurrentStreet();
    else
        CalculateNextStreet();
}

// Runs the first range against the second and hands the result to the headings, the graph and the
// lists. If the progress window does not open, or a table is refused, it returns before touching
// any of them, so the previous results remain.
void CEquityGraphDialog::CalculateCurrentStreet()
{
    CProgressDialog progress(IDS_PROGRESS_SIMULATION);
    if (!OpenCentredProgress(progress, this))
        return;
    progress.SetRange(0, 100);
    const CurrentStreetGraph graph = CalculateCurrentStreetGraph(
        m_strRanges[0], m_strRanges[1], m_strBoard, m_strDead, GetWindowContext().Settings().m_nDecimals,
        GetWindowContext().Shared().GetRankingChoice(), &progress, CurrentStreetProgress);
    // Closed before the outcome is handled, so that the progress window does not stand over the
    // message or the new curves.
    progress.DestroyWindow();
    if (!graph.strRefusedTable.empty()) {
        // A table the program refused is named, as the start named it; the graph stays without curves.
        ShowMessageBoxText(this,
                           LoadResourceString(IDS_GRAPH_NO_RESULTS) + "\n" + ToWx(graph.strRefusedTable),
                           MB_OK | MB_ICONINFORMATION);
        return;
    }

    m_pHeroHeading->SetLabel(wxString::FromUTF8(FormatHeroHeading(graph.dHeroCombos)));
    m_pVillainHeading->SetLabel(wxString::FromUTF8(FormatVillainHeading(graph.dVillainCombos)));
    m_pGraph->m_aCombos1 = graph.curves.hero;
    m_pGraph->m_aCombos2 = graph.curves.villain;
    // The old marks are indexes into the replaced combos and would point at unrelated ones now.
    m_pGraph->SetHighlightedCombos(-1, -1);
    m_pGraph->m_nHoverCombo1 = m_pGraph->m_nHoverCombo2 = -1;
    // Without this reset OnListMotion would take an equal row number for the row already selected
    // and leave it unselected in the refilled list.
    m_nLastHoverHero = m_nLastHoverVillain = -1;
    // The lists are filled from the graph's combos, so this has to follow the two assignments
    // above.
    FillLists();
    m_pGraph->m_bDataReady = true;
    m_pGraph->RedrawPlot();
    // A run that was not completed still shows the curves and rows it returned; it just does not
    // set this flag.
    if (graph.bCompleted)
        m_bCurrentPresent = true;
    UpdateControls();
}

void CEquityGraphDialog::FillLists()
{
    FillList(m_pHeroList, m_pGraph->m_aCombos1);
    FillList(m_pVillainList, m_pGraph->m_aCombos2);
}

void CEquityGraphDialog::CalculateNextStreet()
{
    m_pGraph->m_bInitial = false;
    NextStreetInput input;
    // Empty texts are left out, so the input holds only players with a range, in their order: two
    // texts and eight empty ones give two entries.
    for (const std::string& strRange : m_strRanges)
        if (!strRange.empty())
            input.ranges.push_back(strRange);
    input.strBoard = m_strBoard;
    // The buttons are tested from the last to the first, and range against range is the choice
    // when neither of the others is set. The button index equals the value of the method, which
    // also indexes m_abMethodPresent.
    input.method = m_apMethods[2]->GetValue()   ? NextStreetMethod::HandVsHand
                   : m_apMethods[1]->GetValue() ? NextStreetMethod::HandVsRange
                                                : NextStreetMethod::RangeVsRange;
    input.nQuality = m_pQuality->GetValue();
    // The cast keeps the low 32 bits of the clock count, which is enough to give repeated runs
    // different starting points as a rule.
    input.nSeed = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    input.ranking = GetWindowContext().Shared().GetRankingChoice();
    m_bNextPresent = true;

    CProgressDialog progress(IDS_PROGRESS_SIMULATION);
    if (!OpenCentredProgress(progress, this))
        return;
    CNextStreetProgressWindow window(progress, *m_pGraph, input.method);
    const NextStreetResult result = CalculateNextStreetDistribution(input, &window);
    progress.DestroyWindow();
    // Other methods leave the polyline setting as it is, even when their result has bSteps set.
    if (result.bSteps && input.method == NextStreetMethod::RangeVsRange)
        m_pGraph->m_bPolyline = false;
    // The final histogram goes through the same Publish as the copies sent during the run, so the
    // graph ends with the finished data. Only a completed run marks its method as present.
    if (result.bCompleted) {
        window.Publish(result.cumulative, result.nTotal);
        m_abMethodPresent[static_cast<size_t>(input.method)] = true;
    }
    if (result.bNoResult)
        ShowMessageBoxText(this, LoadResourceString(IDS_GRAPH_NO_RESULTS), MB_OK | MB_ICONINFORMATION);
    // The marks add up over the runs: after a completed range against range and a completed hand
    // against range, the first two are true and both curves are shown.
    m_pGraph->m_bShowRangeVsRange = m_abMethodPresent[0];
    m_pGraph->m_bShowHandVsRange = m_abMethodPresent[1];
    m_pGraph->m_bShowHandVsHand = m_abMethodPresent[2];
    m_pGraph->m_bDataReady = true;
    m_pGraph->RedrawPlot();
    UpdateControls();
}

// One check box drives three controls. The flags are all set before the repaints, so the graph and
// the lists switch together.
void CEquityGraphDialog::OnCardsAsText()
{
    const bool bText = m_pCardsAsText->GetValue();
    m_pGraph->m_bCardsAsText = bText;
    m_pHeroList->m_bCombosAsText = bText;
    m_pVillainList->m_bCombosAsText = bText;
    m_pHeroList->Refresh();
    m_pVillainList->Refresh();
    m_pGraph->Refresh();
}

void CEquityGraphDialog::OnListsByGraph()
{
    // Once the graph no longer leads the lists, nothing there would move the rows it selected, so
    // they are cleared. Switching the option on selects nothing until the pointer next moves over
    // the graph.
    if (!m_pListsByGraph->GetValue()) {
        m_pHeroList->SelectItem(-1);
        m_pVillainList->SelectItem(-1);
    }
    m_pHeroList->Refresh();
    m_pVillainList->Refresh();
}

// Turns a point of the graph window into percent of the plot, with y counted upwards. In a plot at
// 50, 20 of size 400 by 200 the point 150, 70 gives x 25 and y 75. The right and bottom edges lie
// outside, so x stays below 100 and y above 0. On false dX and dY keep their values.
bool CEquityGraphDialog::GetPlotPercent(const wxPoint& pt, double& dX, double& dY) const
{
    const wxRect plot = m_pGraph->GetPlotRect();
    if (!plot.Contains(pt) || plot.width <= 0 || plot.height <= 0)
        return false;
    dX = (pt.x - plot.x) * 100.0 / plot.width;
    dY = 100.0 - (pt.y - plot.y) * 100.0 / plot.height;
    return true;
}

void CEquityGraphDialog::OnGraphMotion(wxMouseEvent& event)
{
    event.Skip();
    if (GetTab() != 0)
        return;
    const wxPoint pt = event.GetPosition();
    double dX = 0, dY = 0;
    const bool bInPlot = GetPlotPercent(pt, dX, dY);
    // A cross-hair over the plot.
    m_pGraph->SetCursor(bInPlot ? wxCursor(wxCURSOR_CROSS) : wxNullCursor);
    // One curve is enough to end the tooltip mode; OnTooltipDisplay applies the same test.
    const bool bCurves = !m_pGraph->m_aCombos1.empty() || !m_pGraph->m_aCombos2.empty();
    if (!bInPlot || !bCurves) {
        m_pGraph->SetCursorX(pt.x);
        m_pGraph->SetHoverCombo(-1);
        m_pGraph->SetHoverCombo2(-1);
        // The place follows the pointer.
        m_pTooltip->RelayMouseMove(m_pGraph, pt);
        m_pTooltip->ShowTipAgain();
        return;
    }
    // The boxes are chosen before the cursor moves, so that its repaint shows them at once.
    const int nHero = m_pGraph->GetComboAtPercent(dX), nVillain = m_pGraph->GetComboAtPercent2(dX);
    // A negative index means that a side has no combo at this place. Both are needed: with one
    // missing only the cursor moves, while the boxes, the rows and the hover stay as they were.
    if (nHero >= 0 && nVillain >= 0)
        m_pGraph->SetHighlightedCombos(nHero, nVillain);
    m_pGraph->SetCursorX(pt.x);
    if (nHero < 0 || nVillain < 0)
        return;
    if (m_pListsByGraph->GetValue()) {
        // The combo index serves directly as the row. Selecting -1 first drops the old selection,
        // and Update paints each list at once instead of waiting for the next paint event.
        for (auto [pList, nRow] : {std::pair{m_pHeroList, nHero}, std::pair{m_pVillainList, nVillain}}) {
            pList->SelectItem(-1);
            pList->SelectItem(nRow);
            pList->EnsureVisible(nRow);
            pList->Update();
        }
    }
    m_pGraph->SetHoverCombo(nHero);
    m_pGraph->SetHoverCombo2(nVillain);
}

void CEquityGraphDialog::OnTooltipDisplay(CPPToolTipDisplayEvent& event)
{
    // Cleared first, so that each early return below leaves an empty text and thus no tip.
    event.m_strText.clear();
    double dX = 0, dY = 0;
    if (event.m_pToolWindow != m_pGraph || GetTab() != 0 || !IsActive() || !m_pGraph->m_aCombos1.empty() ||
        !m_pGraph->m_aCombos2.empty() || !GetPlotPercent(event.m_ptMouse, dX, dY))
        return;
    event.m_strText = wxString::Format("%0.1f/%0.1f", dX, dY);
}

void CEquityGraphDialog::OnListMotion(bool bHero, wxMouseEvent& event)
{
    event.Skip();
    if (!m_pGraphByLists->GetValue() || GetTab() != 0)
        return;
    COwnerdrawedListCtrl* pList = bHero ? m_pHeroList : m_pVillainList;
    if (pList->GetItemCount() == 0)
        return;
    // A point that hits no row, such as the space below the last one, counts as the last row: with
    // 10 rows it becomes 9. The empty list was dealt with above, so the index cannot turn
    // negative.
    int nRow = pList->HitTest(event.GetPosition());
    if (nRow < 0)
        nRow = pList->GetItemCount() - 1;
    // A reference, so that the assignment below updates the member of the right list.
    int& nLast = bHero ? m_nLastHoverHero : m_nLastHoverVillain;
    // The list is repainted only when the row changes, which spares it work on small movements;
    // the graph is set on each motion.
    if (nRow != nLast) {
        pList->SelectItem(-1);
        pList->SelectItem(nRow);
        pList->Update();
        nLast = nRow;
    }
    const wxRect plot = m_pGraph->GetPlotRect();
    const double dPercent = bHero ? m_pGraph->GetPercentOfCombo(nRow) : m_pGraph->GetPercentOfCombo2(nRow);
    m_pGraph->SetHighlightColor(bHero ? kHeroHover : kVillainHover);
    // The boxes are chosen before the cursor moves, so that its repaint shows them at once.
    m_pGraph->SetHighlightedCombos(bHero ? nRow : -1, bHero ? -1 : nRow);
    // The reverse of GetPlotPercent: 25 percent of a plot 400 wide that starts at 50 gives 150.
    m_pGraph->SetCursorX(static_cast<int>(dPercent * plot.width / 100.0) + plot.x);
    m_pGraph->SetHoverCombo(bHero ? nRow : -1);
    m_pGraph->SetHoverCombo2(bHero ? -1 : nRow);
}

// Takes back what OnListMotion set on the graph. The last rows are kept, as the selection in the
// lists stays too, and a list is refreshed only if the pointer has selected a row in it since the
// last calculation.
void CEquityGraphDialog::OnListLeave()
{
    m_pGraph->SetHighlightColor(kNoHover);
    m_pGraph->SetHighlightedCombos(-1, -1);
    m_pGraph->SetHoverCombo(-1);
    m_pGraph->SetHoverCombo2(-1);
    m_pGraph->SetCursorX(-1);
    if (m_nLastHoverHero >= 0)
        m_pHeroList->Refresh();
    if (m_nLastHoverVillain >= 0)
        m_pVillainList->Refresh();
}
