#pragma once

#include "common/ui/Colors.h"
#include "controls/ControlDrawing.h"
#include "controls/DefaultSettings.h"
#include "core/engine/GraphComboRecord.h"

#include <wx/control.h>

#include <array>
#include <vector>

class wxDC;

// The plot of the equity graph window. Combination mode: two step curves (curve 1 the hero's
// combinations, curve 2 the villain's), each combination as wide as its weight, so x runs over 0-100 %
// of a range and y is the combination's equity; the owner moves a cursor line, marks the combination
// under it on each curve in red and shows an information box per curve. Board mode: up to three
// cumulative series of 101 points (one per equity percent) over the next streets. The control computes
// nothing about poker: the owner fills the members, sets the flags and calls the operations.
class COwnerdrawedGraph : public wxControl, public CHandedDrawing
{
  public:
    explicit COwnerdrawedGraph(const CControlDrawing& drawing) : CHandedDrawing(drawing) {}
    COwnerdrawedGraph(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    bool Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

    // Paints the whole control into rect (the client rectangle when painting the window) and sets the
    // plot and information-box rectangles (relative to rect's top-left corner).
    void Draw(wxDC& dc, const wxRect& rect);

    // Curve 1 (2): the record under x percent of the curve's total weight, -1 when none (a percentage
    // above 100, an empty curve, or a total of 0).
    int GetComboAtPercent(double dPercent) const;
    int GetComboAtPercent2(double dPercent) const;
    // x in percent at the middle of record i of curve 1 (2); 0 for an index outside or a total of 0.
    double GetPercentOfCombo(int i) const;
    double GetPercentOfCombo2(int i) const;
    // Records shown in information boxes 1 and 2 (-1 = no box); no repaint.
    void SetHighlightedCombos(int i1, int i2);
    // Colour of the cursor line; no repaint.
    void SetHighlightColor(COLORREF cr) { m_crHighlight = cr; }
    // The settings it formats numbers with (they outlive the control); the defaults until set.
    void SetSettings(const CAppSettings& settings) { m_pSettings = &settings; }
    // Moves the red mark on curve 1 (2): repaints the old and the new mark's place; an index outside the
    // curve is kept but marks nothing.
    void SetHoverCombo(int i);
    void SetHoverCombo2(int i);
    // Combination mode only: moves the cursor line to client x (-1 = none) and repaints the old and new
    // columns and both information boxes.
    void SetCursorX(int x);
    // Repaints the plot and a margin of 3 pixels around it.
    void RedrawPlot();

    // The last drawn plot and information-box rectangles (client coordinates).
    const wxRect& GetPlotRect() const { return m_rcPlot; }
    const wxRect& GetInfoBox1() const { return m_rcInfoBox1; }
    const wxRect& GetInfoBox2() const { return m_rcInfoBox2; }
    // The client rectangles repainted by the latest operation.
    const std::vector<wxRect>& GetLastRepainted() const { return m_aLastRepainted; }

    // Board mode series: counts per equity percent 0-100 and their divisors.
    std::array<int, 101> m_aRangeVsRange{};
    std::array<int, 101> m_aHandVsHand{};
    std::array<int, 101> m_aHandVsRange{};
    int m_nRangeVsRangeTotal = 22100;
    int m_nHandVsHandTotal = 22100;
    int m_nHandVsRangeTotal = 22100;
    bool m_bSmoothLines = false;
    bool m_bShowHandVsHand = false;
    bool m_bShowRangeVsRange = false;
    bool m_bShowHandVsRange = false;
    bool m_bPolyline = true; // range vs. range joins its points; drawn in steps when clear
    int m_nGraphType = 0;    // board-mode caption: 1 flops, 2 turns, 3 rivers, else none
    bool m_bEraseAll = true;
    bool m_bCardsAsText = false;
    bool m_bComboMode = false;
    bool m_bDataReady = false; // nothing but the background is drawn before it is set
    bool m_bInitial = true;    // set until the first next-street run

    // Combination mode curves, sorted by equity, best first, with their cumulative weights.
    std::vector<GraphComboRecord> m_aCombos1;
    std::vector<GraphComboRecord> m_aCombos2;
    int m_nHoverCombo1 = -1;
    int m_nHoverCombo2 = -1;
    int m_nCursorX = -1;
    int m_nInfoCombo1 = -1;
    int m_nInfoCombo2 = -1;
    COLORREF m_crHighlight = 0x939393;

  private:
    const CAppSettings* m_pSettings = &DefaultAppSettings();

    void DrawBackground(wxDC& dc, const wxSize& size);
    void DrawInfoBox(wxDC& dc, const std::vector<GraphComboRecord>& curve, int nRecord, const wxRect& rcBox,
                     COLORREF crFill);
    void DrawCurve(wxDC& dc, const std::vector<GraphComboRecord>& curve, int nHover, COLORREF crCurve,
                   int nLift);
    void DrawSeries(wxDC& dc, wxImage* pImage, const std::array<int, 101>& counts, int nTotal, COLORREF cr,
                    bool bSteps);
    wxRect MarkRect(const std::vector<GraphComboRecord>& curve, int k) const;
    void MoveHover(int& nCurrent, int i, const std::vector<GraphComboRecord>& curve);
    void Repaint(const wxRect& rc);
    void OnPaint(wxPaintEvent& event);

    wxRect m_rcPlot;
    wxRect m_rcInfoBox1;
    wxRect m_rcInfoBox2;
    std::vector<wxRect> m_aLastRepainted;
};

// Total weight of a curve: the last record's cumulative weight + its weight (0 when empty).
double GetCurveTotal(const std::vector<GraphComboRecord>& curve);
