/*
 * Builds the equity plot in an off-screen bitmap and copies it to the target in one step. Draw
 * first calls DrawBackground, which works out the plot and information-box rectangles, then
 * DrawCurve or DrawSeries, which place their lines inside the plot rectangle just set. The lookup
 * functions turn a percentage into a record index and back. The hover and cursor setters
 * invalidate small rectangles derived from the last drawn plot, so they need an earlier paint to
 * hit the right place. The curve arithmetic expects cumulative weights that leave out the record's
 * own weight.
 */
#include "controls/OwnerdrawedGraph.h"

#include "common/AppSettings.h"
#include "common/CardText.h"
#include "common/Formatting.h"
#include "common/StringIds.h"
#include "common/ui/CardPictures.h"
#include "common/ui/FontContainer.h"
#include "controls/TGraphics.h"
#include "platform/ui/ResourceCatalogue.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>

#include <algorithm>

namespace {
// COLORREF keeps its bytes in the order 0x00BBGGRR, so 0x0000DD is a red and 0xC32C2C a blue.
constexpr COLORREF s_crOwnerdrawedGraphFrame = 0x939393;
constexpr COLORREF s_crScale = 0x606060;
constexpr COLORREF s_crAxisCaption = 0x6F6F6F;
constexpr COLORREF s_crHero = 0xC32C2C;
constexpr COLORREF s_crVillain = 0x008000;
constexpr COLORREF s_crMark = 0x0000DD;
constexpr COLORREF s_crRangeVsRange = 0xC32C2C;
constexpr COLORREF s_crHandVsHand = 0x0000DD;
constexpr COLORREF s_crHandVsRange = 0x008000;
constexpr COLORREF s_crInfoBox1 = 0xF6DDC6;
constexpr COLORREF s_crInfoBox2 = 0xAAF0AA;
// Back-wall greys: top left, top right, bottom left, bottom right.
constexpr int s_anWall[4] = {189, 221, 204, 236};
constexpr int s_nCardFaces = 3400; // + 13 x suit + rank

// The plot's edges as the drawing arithmetic uses them (right and bottom are outside the plot).
struct PlotEdges
{
    int L, T, R, B;
    int W() const { return R - L; }
    int H() const { return B - T; }
};

PlotEdges EdgesOf(const wxRect& rc)
{
    // The right and bottom edges lie one past the last pixel, unlike wxRect::GetRight and
    // GetBottom, so R - L is the full width.
    return {rc.x, rc.y, rc.x + rc.width, rc.y + rc.height};
}

wxPen Pen(COLORREF cr, int nWidth = 1)
{
    return wxPen(ToWxColour(cr), nWidth);
}

// The plot's back wall: two triangles, each shaded between its three corners.
wxBitmap WallBitmap(int nWidth, int nHeight)
{
    // wxImage needs a positive size, so a side of 0 or less becomes one pixel.
    wxImage image(std::max(nWidth, 1), std::max(nHeight, 1));
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            // s and t run from 0 to 1 across the picture; the test for a side of one pixel avoids
            // a division by zero.
            const double s = nWidth > 1 ? double(x) / (nWidth - 1) : 0.0;
            const double t = nHeight > 1 ? double(y) / (nHeight - 1) : 0.0;
            // The upper left triangle is shaded from the top left corner, the other from the
            // bottom right one. Both give the same grey on the shared diagonal, so no seam shows:
            // at s = t = 0.5 the first gives 189 + 16 + 7.5 = 212.5 and the second 236 - 16 - 7.5
            // = 212.5.
            const double g =
                s + t <= 1.0 ? s_anWall[0] + s * (s_anWall[1] - s_anWall[0]) + t * (s_anWall[2] - s_anWall[0])
                             : s_anWall[3] + (1 - s) * (s_anWall[2] - s_anWall[3]) +
                                   (1 - t) * (s_anWall[1] - s_anWall[3]);
            const auto c = static_cast<unsigned char>(g + 0.5);
            image.SetRGB(x, y, c, c, c);
        }
    return wxBitmap(image);
}

void DrawLegendEntry(wxDC& dc, const wxString& strText, COLORREF cr, const wxRect& rc)
{
    dc.SetTextForeground(ToWxColour(cr));
    dc.DrawLabel(strText, rc, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
}

} // namespace

double GetCurveTotal(const std::vector<GraphComboRecord>& curve)
{
    return curve.empty() ? 0.0 : curve.back().dCumulativeWeight + curve.back().dWeight;
}

namespace {
// Finds the first record whose right edge lies beyond the target weight; a record's left edge
// belongs to it, its right edge to the next one. With weights 10, 30 and 60, 10 % gives a target
// of 10, which is not below 10 but is below 40, so the result is record 1.
int ComboAtPercent(const std::vector<GraphComboRecord>& curve, double dPercent)
{
    const double dTotal = GetCurveTotal(curve);
    if (curve.empty() || dTotal <= 0.0 || dPercent > 100.0)
        return -1;
    const double dTarget = dTotal * dPercent / 100.0;
    for (size_t i = 0; i < curve.size(); ++i)
        if (dTarget < curve[i].dCumulativeWeight + curve[i].dWeight)
            return static_cast<int>(i);
    return -1;
}

// Adds half of the record's own weight to the weight before it. With weights 10, 30 and 60, record
// 1 lies at (10 + 15) * 100 / 100 = 25 %, and ComboAtPercent leads from 25 % back to record 1.
double PercentOfCombo(const std::vector<GraphComboRecord>& curve, int i)
{
    const double dTotal = GetCurveTotal(curve);
    if (i < 0 || i >= static_cast<int>(curve.size()) || dTotal <= 0.0)
        return 0.0;
    const GraphComboRecord& record = curve[static_cast<size_t>(i)];
    return (record.dCumulativeWeight + record.dWeight / 2.0) * 100.0 / dTotal;
}

} // namespace

COwnerdrawedGraph::COwnerdrawedGraph(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId,
                                     const wxPoint& pos, const wxSize& size)
    : CHandedDrawing(drawing)
{
    Create(pParent, nId, pos, size);
}

bool COwnerdrawedGraph::Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size)
{
    InstallCardPictures();
    // wxAutoBufferedPaintDC in OnPaint requires this style; it also stops the system from erasing
    // the background before each paint, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxControl::Create(pParent, nId, pos, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE))
        return false;
    Bind(wxEVT_PAINT, &COwnerdrawedGraph::OnPaint, this);
    // The plot is no button: a press does nothing and takes no focus.
    Bind(wxEVT_LEFT_DOWN, [](wxMouseEvent&) {});
    // An empty handler that does not call Skip ends the event here, so the default processing does
    // not see it.
    Bind(wxEVT_LEFT_DCLICK, [](wxMouseEvent&) {});
    return true;
}

int COwnerdrawedGraph::GetComboAtPercent(double dPercent) const
{
    return ComboAtPercent(m_aCombos1, dPercent);
}

int COwnerdrawedGraph::GetComboAtPercent2(double dPercent) const
{
    return ComboAtPercent(m_aCombos2, dPercent);
}

double COwnerdrawedGraph::GetPercentOfCombo(int i) const
{
    return PercentOfCombo(m_aCombos1, i);
}

double COwnerdrawedGraph::GetPercentOfCombo2(int i) const
{
    return PercentOfCombo(m_aCombos2, i);
}

// The boxes are redrawn by SetCursorX, so set the records before moving the cursor to have both
// change in the same paint.
void COwnerdrawedGraph::SetHighlightedCombos(int i1, int i2)
{
    m_nInfoCombo1 = i1;
    m_nInfoCombo2 = i2;
}

// Encloses the mark and the vertical step that leads to it from the previous record, with 3 pixels
// to spare for the line thickness. For a plot with L = 36, B = 114, W = 200 and H = 100, a record
// of weight 30 after 10 of 100, with equity 60 after 80, gives x 53 to 119 and y 31 to 57. The
// index k must be valid; MoveHover checks it.
wxRect COwnerdrawedGraph::MarkRect(const std::vector<GraphComboRecord>& curve, int k) const
{
    const PlotEdges p = EdgesOf(m_rcPlot);
    const double dTotal = GetCurveTotal(curve);
    if (dTotal <= 0.0)
        return wxRect();
    const GraphComboRecord& record = curve[static_cast<size_t>(k)];
    // The first record has no predecessor and uses its own equity, which leaves just the margin in
    // height.
    const double dPrevious = curve[static_cast<size_t>(k > 0 ? k - 1 : 0)].dEquity;
    const int nLeft = p.L + static_cast<int>(p.W() * record.dCumulativeWeight / dTotal) - 3;
    const int nRight =
        p.L + static_cast<int>(p.W() * (record.dCumulativeWeight + record.dWeight) / dTotal) + 3;
    const int nTop = p.B - static_cast<int>(p.H() * dPrevious / 100.0) - 3;
    const int nBottom = p.B - static_cast<int>(p.H() * record.dEquity / 100.0) + 3;
    // This wxRect constructor includes both corner points. Sorting top and bottom keeps the height
    // positive when the equity rises from one record to the next.
    return wxRect(wxPoint(nLeft, std::min(nTop, nBottom)), wxPoint(nRight, std::max(nTop, nBottom)));
}

// Works on the hover member passed as nCurrent, which painting reads through Draw. The old mark is
// removed in one paint and the new one drawn in a second. An unchanged index repaints nothing but
// still empties the list of repainted rectangles.
void COwnerdrawedGraph::MoveHover(int& nCurrent, int i, const std::vector<GraphComboRecord>& curve)
{
    m_aLastRepainted.clear();
    if (i == nCurrent)
        return;
    const auto valid = [&curve](int k) { return k >= 0 && k < static_cast<int>(curve.size()); };
    if (valid(nCurrent)) {
        Repaint(MarkRect(curve, nCurrent));
        // Must be cleared before Update, which paints at once; otherwise the old mark would be
        // drawn again.
        nCurrent = -1;
        if (GetHandle())
            Update();
    }
    nCurrent = i;
    if (!valid(i))
        return;
    Repaint(MarkRect(curve, i));
    if (GetHandle())
        Update();
}

void COwnerdrawedGraph::SetHoverCombo(int i)
{
    MoveHover(m_nHoverCombo1, i, m_aCombos1);
}

void COwnerdrawedGraph::SetHoverCombo2(int i)
{
    MoveHover(m_nHoverCombo2, i, m_aCombos2);
}

void COwnerdrawedGraph::SetCursorX(int x)
{
    if (!m_bComboMode)
        return;
    m_aLastRepainted.clear();
    // One pixel wider than the line, and one row taller than the plot to take in the bottom edge
    // p.B.
    const auto column = [this](int nX) { return wxRect(nX, m_rcPlot.y, 2, m_rcPlot.height + 1); };
    if (m_nCursorX >= 0) {
        Repaint(column(m_nCursorX));
        // As in MoveHover, the position is cleared before the immediate paint so that the old line
        // vanishes.
        m_nCursorX = -1;
        if (GetHandle())
            Update();
    }
    m_nCursorX = x;
    if (x >= 0)
        Repaint(column(x));
    // The boxes depend on the cursor position, so they are repainted even when x is -1. Before the
    // first Draw they are empty and Repaint skips them.
    Repaint(m_rcInfoBox1);
    Repaint(m_rcInfoBox2);
    if (GetHandle())
        Update();
}

void COwnerdrawedGraph::RedrawPlot()
{
    m_aLastRepainted.clear();
    Repaint(wxRect(m_rcPlot).Inflate(3));
    if (GetHandle())
        Update();
}

// Records the rectangle even without a window, so the setters can run before Create; only the
// refresh needs the handle. The false argument leaves out erasing, since Draw covers the whole
// client area.
void COwnerdrawedGraph::Repaint(const wxRect& rc)
{
    if (rc.IsEmpty())
        return;
    m_aLastRepainted.push_back(rc);
    if (GetHandle())
        RefreshRect(rc, false);
}

void COwnerdrawedGraph::OnPaint(wxPaintEvent&)
{
    // A paint DC has to be created in each paint handler, as it marks the invalid region as
    // painted.
    wxAutoBufferedPaintDC dc(this);
    Draw(dc, wxRect(GetClientSize()));
}

void COwnerdrawedGraph::Draw(wxDC& dc, const wxRect& rect)
{
    const wxSize size = rect.GetSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    wxBitmap bitmap(size, 24);
    {
        // The inner block ends the memory DC and so releases the bitmap, which must not be
        // selected in a DC while it is converted or selected into another one.
        wxMemoryDC mdc(bitmap);
        DrawBackground(mdc, size);
        if (m_bDataReady && m_bComboMode) {
            // The villain's curve goes first, so the hero's lies on top. Its lift of one pixel
            // keeps one row visible above the hero's line where both equities are equal.
            DrawCurve(mdc, m_aCombos2, m_nHoverCombo2, s_crVillain, 1);
            DrawCurve(mdc, m_aCombos1, m_nHoverCombo1, s_crHero, 0);
        }
    }
    if (m_bDataReady && !m_bComboMode) {
        // Smooth lines blend into the pixels already drawn, so the series go onto the picture itself.
        wxImage image;
        if (m_bSmoothLines)
            image = bitmap.ConvertToImage();
        {
            wxMemoryDC mdc(bitmap);
            wxImage* pImage = m_bSmoothLines ? &image : nullptr;
            if (m_bShowRangeVsRange)
                DrawSeries(mdc, pImage, m_aRangeVsRange, m_nRangeVsRangeTotal, s_crRangeVsRange,
                           !m_bPolyline);
            if (m_bShowHandVsHand)
                DrawSeries(mdc, pImage, m_aHandVsHand, m_nHandVsHandTotal, s_crHandVsHand, false);
            if (m_bShowHandVsRange)
                DrawSeries(mdc, pImage, m_aHandVsRange, m_nHandVsRangeTotal, s_crHandVsRange, false);
        }
        // In smooth mode the lines went into the image alone, so the bitmap has to be rebuilt from
        // it.
        if (m_bSmoothLines)
            bitmap = wxBitmap(image);
    }
    dc.DrawBitmap(bitmap, rect.GetTopLeft());
    // Shifted only now, because the drawing above uses coordinates of the bitmap, which starts at
    // 0, 0. When painting the window the shift is zero.
    m_rcPlot.Offset(rect.GetTopLeft());
    m_rcInfoBox1.Offset(rect.GetTopLeft());
    m_rcInfoBox2.Offset(rect.GetTopLeft());
}

void COwnerdrawedGraph::DrawBackground(wxDC& dc, const wxSize& size)
{
    dc.SetFont(*Drawing().Fonts().GetFont("Arial", 14, true));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const int th = dc.GetTextExtent("123ABC").y;
    const int nRight = size.x, nBottom = size.y;

    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(0, 0, size.x, size.y);
    dc.SetPen(Pen(s_crOwnerdrawedGraphFrame));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(0, 0, size.x, size.y);

    // The left margin holds the y scale and its caption. The bottom margin holds the x scale and
    // the 20 pixel caption: with th = 16 and a height of 400 the plot ends at 356, the scale takes
    // 360 to 376 and the caption starts at 380.
    const PlotEdges p{36, 14, nRight - 14, nBottom - (2 * th + 12)};
    // Set before the early return, with negative sizes raised to 0, so a control that is too small
    // leaves an empty plot rather than a stale one.
    m_rcPlot = wxRect(p.L, p.T, std::max(p.W(), 0), std::max(p.H(), 0));
    if (p.W() <= 0 || p.H() <= 0)
        return;
    dc.DrawBitmap(WallBitmap(p.W(), p.H()), p.L, p.T);

    // Grid and scale.
    dc.SetPen(Pen(s_crOwnerdrawedGraphFrame));
    dc.SetTextForeground(ToWxColour(s_crScale));
    for (int i = 0; i <= 10; ++i) {
        // Multiplying before dividing puts the last line exactly on the edge: with L = 36 and W =
        // 200, i = 3 gives 96 and i = 10 gives 236.
        const int x = p.L + p.W() * i / 10;
        const int y = p.T + p.H() * i / 10;
        dc.DrawLine(x, p.T, x, p.B);
        dc.DrawLine(p.L, y, p.R, y);
        const wxString strValue = wxString::Format("%d", 10 * i);
        const wxSize extent = dc.GetTextExtent(strValue);
        // Equity grows upwards, so the labels count from the bottom edge while the lines count
        // from the top.
        const int yLabel = p.B - p.H() * i / 10;
        dc.DrawLabel(strValue,
                     wxRect(wxPoint(0, yLabel - extent.y / 2 - 1), wxPoint(p.L - 5, yLabel + extent.y / 2)),
                     wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
        dc.DrawLabel(strValue, wxRect(x - extent.x / 2, p.B + 4, extent.x, extent.y), wxALIGN_CENTER);
    }

    // Caption of the x axis and the legend.
    const int m = p.L + p.W() * 5 / 10;
    const wxRect rcCaption(m - 100, nBottom - 20, 200, 20);
    wxString strCaption;
    if (m_bComboMode)
        strCaption = "Percentage of hands";
    else if (m_nGraphType >= 1 && m_nGraphType <= 3)
        strCaption = LoadResourceString(IDS_PERCENT_OF_FLOPS + m_nGraphType - 1);
    dc.SetTextForeground(ToWxColour(s_crScale));
    dc.DrawLabel(strCaption, rcCaption, wxALIGN_CENTER);
    const wxString strDash = wxString::FromUTF8("\xE2\x80\x94 ");
    if (m_bComboMode) {
        DrawLegendEntry(dc, strDash + "Hero", s_crHero, wxRect(p.L + 4, p.B - 2 * th, 96, th));
        DrawLegendEntry(dc, strDash + "Villain", s_crVillain, wxRect(p.L + 4, p.B - th, 96, th));
    } else {
        DrawLegendEntry(dc, strDash + "Hand vs. Hand", s_crHandVsHand, wxRect(p.L + 4, p.B - th, 196, th));
        DrawLegendEntry(dc, strDash + "Hand vs. Range", s_crHandVsRange,
                        wxRect(p.L + 4, p.B - 2 * th, 196, th));
        DrawLegendEntry(dc, strDash + "Range vs. Range", s_crRangeVsRange,
                        wxRect(p.L + 4, p.B - 3 * th, 196, th));
    }

    // Caption of the y axis, turned by 90 degrees and centred beside the scale.
    dc.SetFont(*Drawing().Fonts().GetFont("Arial", -12, true));
    dc.SetTextForeground(ToWxColour(s_crAxisCaption));
    const wxSize extent = dc.GetTextExtent("Equity");
    const int yMiddle = p.B - p.H() / 2;
    // At 90 degrees the text runs upwards from its start point, so it starts half its length below
    // the middle.
    dc.DrawRotatedText("Equity", 4, yMiddle + extent.x / 2, 90);

    // Drawn with the background, so the curves and the information boxes cover the cursor line.
    if (m_nCursorX >= 0) {
        dc.SetPen(Pen(m_crHighlight));
        dc.DrawLine(m_nCursorX, p.T, m_nCursorX, p.B);
    }

    // Information boxes: box 2 at the right, box 1 beside it.
    dc.SetFont(*Drawing().Fonts().GetFont("Arial", 16, false));
    // Measured with two percent signs: room for the widest equity line, "Equity: 100.00 %".
    const wxSize sizeLine = dc.GetTextExtent("Equity: 100 %%");
    // Leaves 2 pixels inside each edge. Text mode has room for four lines, the label included;
    // picture mode has 31 pixels for the cards and three lines below them, matching the offset in
    // DrawInfoBox.
    const int nBoxBottom = m_bCardsAsText ? p.T + 4 * sizeLine.y + 12 : p.T + 3 * sizeLine.y + 43;
    m_rcInfoBox2 = wxRect(wxPoint(p.R - 12 - sizeLine.x, p.T + 8), wxPoint(p.R - 8 - 1, nBoxBottom - 1));
    m_rcInfoBox1 = m_rcInfoBox2;
    // Leaves a gap of 8 pixels between the boxes.
    m_rcInfoBox1.Offset(-(m_rcInfoBox2.width + 8), 0);
    if (m_bComboMode) {
        DrawInfoBox(dc, m_aCombos1, m_nInfoCombo1, m_rcInfoBox1, s_crInfoBox1);
        DrawInfoBox(dc, m_aCombos2, m_nInfoCombo2, m_rcInfoBox2, s_crInfoBox2);
    }
}

void COwnerdrawedGraph::DrawInfoBox(wxDC& dc, const std::vector<GraphComboRecord>& curve, int nRecord,
                                    const wxRect& rcBox, COLORREF crFill)
{
    if (nRecord < 0 || nRecord >= static_cast<int>(curve.size()))
        return;
    const GraphComboRecord& record = curve[static_cast<size_t>(nRecord)];
    const double dTotal = GetCurveTotal(curve);
    // The share of the total weight held by this record and those before it: weight 30 after 10 of
    // 100 gives 40.00 %.
    const double dTop = dTotal > 0.0 ? (record.dCumulativeWeight + record.dWeight) * 100.0 / dTotal : 0.0;
    const wxString strLines =
        wxString::FromUTF8("Weight: " + FormatDouble(record.dWeight, m_pSettings->m_nDecimals) + " %\nTop: " +
                           FormatDouble(dTop, 2) + " %\nEquity: " + FormatDouble(record.dEquity, 2) + " %");
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToWxColour(crFill)));
    dc.DrawRectangle(rcBox);
    dc.SetTextForeground(*wxBLACK);
    const wxRect rcText = wxRect(rcBox).Deflate(2);
    if (m_bCardsAsText) {
        dc.DrawText(wxString::FromUTF8(record.strLabel) + "\n" + strLines, rcText.GetTopLeft());
        return;
    }
    // The label's first four characters are two cards of two characters each. The length test
    // keeps substr within the string; a shorter label shows no pictures.
    for (int c = 0; c < 2 && record.strLabel.size() >= 4; ++c) {
        int nRank = -1, nSuit = -1;
        ParseCardText(std::string_view(record.strLabel).substr(static_cast<size_t>(2 * c), 2), nRank, nSuit);
        if (nRank < 0 || nRank > 12 || nSuit < 0 || nSuit > 3)
            continue;
        // Suit 2 and rank 12, for example, give picture 3400 + 26 + 12 = 3438.
        const wxBitmap face = LoadResourceBitmapMasked(s_nCardFaces + 13 * nSuit + nRank);
        if (face.IsOk())
            dc.DrawBitmap(face, rcText.x + 2 + 21 * c, rcText.y + 2, true);
    }
    dc.DrawText(strLines, rcText.x, rcText.y + 31);
}

// Walks the records from left to right, joining each to the one before by a vertical step. xp and
// yp hold the point reached so far.
void COwnerdrawedGraph::DrawCurve(wxDC& dc, const std::vector<GraphComboRecord>& curve, int nHover,
                                  COLORREF crCurve, int nLift)
{
    const double dTotal = GetCurveTotal(curve);
    if (curve.empty() || dTotal <= 0.0)
        return; // weights that sum to 0 give no curve
    const PlotEdges p = EdgesOf(m_rcPlot);
    const wxPen pen = Pen(crCurve), penMark = Pen(s_crMark);
    int xp = p.L;
    int yp = p.B - static_cast<int>(p.H() * curve[0].dEquity / 100.0);
    for (size_t k = 0; k < curve.size(); ++k) {
        const GraphComboRecord& record = curve[k];
        // The limit keeps a lifted line inside the plot when the equity is 100.
        const int y = std::max(p.B - static_cast<int>(p.H() * record.dEquity / 100.0 + nLift), p.T);
        // Taken from the cumulative weight rather than by adding up pixel widths, so rounding
        // errors do not pile up and neighbouring records share an edge.
        const int xe = static_cast<int>((record.dCumulativeWeight + record.dWeight) * p.W() / dTotal) + p.L;
        dc.SetPen(pen);
        if (yp != y) {
            dc.DrawLine(xp, yp - 1, xp, y);
            dc.DrawLine(xp + 1, yp - 1, xp + 1, y);
            yp = y;
        }
        if (static_cast<int>(k) == nHover) {
            dc.SetPen(penMark);
            // The mark is four rows high instead of two and starts one pixel further left, so a
            // record narrower than a pixel still shows.
            for (int dy = 1; dy >= -2; --dy)
                dc.DrawLine(xp - 1, y + dy, xe, y + dy);
        } else {
            dc.DrawLine(xp, y - 1, xe, y - 1);
            dc.DrawLine(xp, y, xe, y);
        }
        xp = xe;
    }
}

// Runs from the bottom right corner upwards, one point for each equity percent. The count sets how
// far the point lies from the right edge: with R = 236 and W = 200, a count of 5525 of 22100 gives
// x = 186, and the full total reaches the left edge.
void COwnerdrawedGraph::DrawSeries(wxDC& dc, wxImage* pImage, const std::array<int, 101>& counts, int nTotal,
                                   COLORREF cr, bool bSteps)
{
    if (nTotal <= 0)
        return; // an empty series has nothing to divide by
    const PlotEdges p = EdgesOf(m_rcPlot);
    const CTGraphics graphics;
    const wxPen pen = Pen(cr, 2);
    int xp = p.R, yp = p.B;
    // Draws from the last point to x, y and makes that the new start, so the order of calls forms
    // the line.
    const auto segment = [&](int x, int y) {
        if (pImage) {
            // Three strokes, shifted by a pixel, thicken the blended line to about the width of
            // the pen used otherwise.
            graphics.DrawLine(*pImage, xp, yp, x, y, cr);
            graphics.DrawLine(*pImage, xp, yp + 1, x, y + 1, cr);
            graphics.DrawLine(*pImage, xp - 1, yp + 1, x - 1, y + 1, cr);
        } else {
            dc.SetPen(pen);
            dc.DrawLine(xp, yp, x, y);
        }
        xp = x;
        yp = y;
    };
    int xPrevious = p.R;
    for (int u = 0; u <= 100; ++u) {
        // The product is formed in 64 bits, since width times count can exceed an int.
        const int x =
            p.R - static_cast<int>(static_cast<long long>(p.W()) * counts[static_cast<size_t>(u)] / nTotal);
        const int y = p.B - p.H() * u / 100;
        if (bSteps && u > 0)
            segment(xPrevious, y);
        segment(x, y);
        xPrevious = x;
    }
}
