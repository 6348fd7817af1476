#pragma once

#include "controls/ControlDrawing.h"
#include "controls/model/DiagramModel.h"

#include <wx/bitmap.h>
#include <wx/control.h>

#include <vector>

class CIniProfile;
class wxDC;

// The scenario analyser's bar chart: one value in percent for each of the 13 ranks and 4 suits, drawn
// as 52 three-dimensional bars before a grey back wall and floor, with a percentage scale, the rank
// pictures (bitmap 3157) along the bottom, a threshold line that greys the bars below it and an optional
// red reference line. The analyser sets the values one by one; the chart repaints only the bar that
// changed. Clicks do nothing. At destruction the suit flags go to [Global] DiagramSuits; the flags always
// start on.
class COwnerdrawedDiagramm : public wxControl, public CHandedDrawing
{
  public:
    explicit COwnerdrawedDiagramm(const CControlDrawing& drawing);
    COwnerdrawedDiagramm(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId,
                         const wxPoint& pos, const wxSize& size);
    ~COwnerdrawedDiagramm() override;
    bool Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size);

    // Paints background and bars into rect (the client rectangle when painting the window).
    void Draw(wxDC& dc, const wxRect& rect);

    // Stores the value of (rank 0-12, suit 0-3) and repaints that bar's column; nothing before the window
    // exists or for an index outside.
    void SetBarValue(int nRank, int nSuit, double dValue);
    double GetBarValue(int nRank, int nSuit) const;
    // Every value to -1 (no bar); repaints at once when the window exists.
    void ResetValues();
    // Percent; repaints the bars whose side of the threshold changes and the old and new lines, at once.
    void SetThreshold(int nPercent);
    // Percent, above 0 shows the red line at the next repaint.
    void SetReferenceLine(double dPercent) { m_dReferenceLine = dPercent; }
    // The HTML tip for the bar under the screen point; empty outside a bar.
    wxString GetToolTipText(const wxPoint& ptScreen) const;

    // The layout of the current client area.
    DiagramLayout GetLayout() const;
    // The client rectangles that the latest SetBarValue or SetThreshold had repainted, and the number of
    // paints so far.
    const std::vector<wxRect>& GetLastRepaintedRects() const { return m_aLastRepainted; }
    int GetPaintCount() const { return m_nPaintCount; }

    std::array<bool, DIAGRAM_SUITS> m_bShowSuit = {true, true, true, true};
    int m_nThreshold = 0;
    double m_dReferenceLine = 0.0;

    // The store the suit flags go to at destruction (it outlives the chart); none: they are not written.
    void SetSettingsStore(CIniProfile* pStore) { m_pStore = pStore; }

  private:
    CIniProfile* m_pStore = nullptr;
    void DrawBackground(wxDC& dc, const DiagramLayout& layout, const wxRect& rect);
    void DrawBar(wxDC& dc, const DiagramLayout& layout, int nRank, int nSuit);
    wxRect BarColumn(const DiagramLayout& layout, int nRank, int nSuit) const;
    wxRect LineStrip(const DiagramLayout& layout, int nPercent) const;
    void Repaint(const wxRect& rc);
    void OnPaint(wxPaintEvent& event);

    DiagramValues m_dValues;
    wxBitmap m_bmpRanks;
    wxBitmap m_bmpWall; // back wall and floor of the last size
    wxSize m_sizeWall;
    std::vector<wxRect> m_aLastRepainted;
    int m_nPaintCount = 0;
};

// Draws the rank strip (bitmap 3157: 13 pictures of 20 x 27, deuce to ace) for the resource catalogue
// when no resource file holds it.
void InstallRankStripPicture();
