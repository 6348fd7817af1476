/*
 * Draws a bar chart with one bar per rank and suit in front of a shaded wall. The setters store a
 * value or the threshold, mark the strips it affects through Repaint and force the paint with
 * Update; OnPaint then redraws the chart through Draw, background first and bars over it. Drawing,
 * hit test and repaint strips take their geometry from GetDiagramLayout, so they must keep using
 * it together. A stored value of -1 means no bar.
 */
#include "controls/OwnerdrawedDiagramm.h"

#include "common/IniProfile.h"
#include "common/SettingKeys.h"
#include "common/StringIds.h"
#include "common/ui/Colors.h"
#include "common/ui/FontContainer.h"
#include "controls/model/CardBitmapTags.h"
#include "platform/ui/ResourceCatalogue.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/rawbmp.h>

#include <algorithm>
#include <vector>

namespace {
constexpr COLORREF s_crOwnerdrawedDiagrammFrame = 0x939393;
constexpr COLORREF s_crScaleText = 0x606060;
constexpr COLORREF s_crCaption = 0x6F6F6F;
// A COLORREF has red in its lowest byte, so this is pure red.
constexpr COLORREF s_crReference = 0x0000FF;
constexpr COLORREF s_crThreshold = 0x000000;
constexpr int s_nRankStrip = 3157;
constexpr int s_nRankWidth = 20;
constexpr int s_nRankHeight = 27;

// Back-wall corner greys: top left, top right, bottom left, bottom right; floor from left to right.
constexpr int s_aWall[4] = {189, 221, 204, 236};
constexpr int s_nFloorLeft = 148;
constexpr int s_nFloorRight = 224;

wxImage DrawRankStrip()
{
    wxBitmap bitmap(13 * s_nRankWidth + 1, s_nRankHeight, 24);
    {
        // The inner block ends the DC's life, and with it the selection of the bitmap, before the
        // bitmap is converted to an image.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(*BuiltInControlDrawing().Fonts().GetFont("Arial", 15, true));
        for (int i = 0; i < 13; ++i) {
            const wxRect rc(i * s_nRankWidth, 0, s_nRankWidth, s_nRankHeight);
            dc.SetPen(wxPen(wxColour(120, 120, 120)));
            dc.SetBrush(wxBrush(wxColour(250, 250, 250)));
            // Starting one pixel to the right leaves a white column between cards: cell 1 covers
            // 20 to 39, its card 21 to 39.
            dc.DrawRoundedRectangle(rc.x + 1, rc.y, rc.width - 1, rc.height, 3);
            dc.SetTextForeground(*wxBLACK);
            dc.DrawLabel(wxString(wxUniChar("23456789TJQKA"[i])), rc, wxALIGN_CENTRE);
        }
    }
    return bitmap.ConvertToImage();
}

int Lerp(int a, int b, double t)
{
    // Adding 0.5 before the cut rounds positive results: halfway from 0 to 15 is 7.5 and gives 8.
    return static_cast<int>(a + (b - a) * t + 0.5);
}

wxColour Mix(COLORREF cr1, COLORREF cr2)
{
    return wxColour((GetRValue(cr1) + GetRValue(cr2)) / 2, (GetGValue(cr1) + GetGValue(cr2)) / 2,
                    (GetBValue(cr1) + GetBValue(cr2)) / 2);
}

} // namespace

void InstallRankStripPicture()
{
    // Every chart's constructor calls this function, but the generator is registered only once.
    static bool s_bInstalled = false;
    if (s_bInstalled)
        return;
    s_bInstalled = true;
    RegisterBitmapGenerator(s_nRankStrip, s_nRankStrip, [](int) { return DrawRankStrip(); });
}

COwnerdrawedDiagramm::COwnerdrawedDiagramm(const CControlDrawing& drawing) : CHandedDrawing(drawing)
{
    // 0 would be a real value with a bar; -1 is what DrawBar skips.
    for (auto& aRank : m_dValues)
        aRank.fill(-1.0);
    // The generator has to be registered before the next line asks for the picture.
    InstallRankStripPicture();
    m_bmpRanks = LoadResourceBitmap(s_nRankStrip);
}

COwnerdrawedDiagramm::COwnerdrawedDiagramm(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId,
                                           const wxPoint& pos, const wxSize& size)
    : COwnerdrawedDiagramm(drawing)
{
    // The delegated constructor has already set the values and loaded the pictures, so a first
    // paint finds them ready.
    Create(pParent, nId, pos, size);
}

COwnerdrawedDiagramm::~COwnerdrawedDiagramm()
{
    // Without a store the choice of suits is not kept.
    if (m_pStore)
        m_pStore->Write(Setting::DiagramSuits, FormatDiagramSuits(m_bShowSuit));
}

bool COwnerdrawedDiagramm::Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size)
{
    // The wxAutoBufferedPaintDC in OnPaint requires this style, which also stops the background
    // from being erased before a paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The whole layout scales with the client size, so a resize must repaint everything and not
    // just the newly exposed part.
    if (!wxControl::Create(pParent, nId, pos, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE))
        return false;
    Bind(wxEVT_PAINT, &COwnerdrawedDiagramm::OnPaint, this);
    // The chart is no button: a press does nothing.
    Bind(wxEVT_LEFT_DOWN, [](wxMouseEvent&) {});
    // The second press of a double click arrives as an event of its own.
    Bind(wxEVT_LEFT_DCLICK, [](wxMouseEvent&) {});
    return true;
}

DiagramLayout COwnerdrawedDiagramm::GetLayout() const
{
    const wxSize size = GetClientSize();
    return GetDiagramLayout(0, 0, size.x, size.y);
}

double COwnerdrawedDiagramm::GetBarValue(int nRank, int nSuit) const
{
    // Indices out of range read like a missing bar.
    if (nRank < 0 || nRank >= DIAGRAM_RANKS || nSuit < 0 || nSuit >= DIAGRAM_SUITS)
        return -1.0;
    return m_dValues[size_t(nRank)][size_t(nSuit)];
}

wxRect COwnerdrawedDiagramm::BarColumn(const DiagramLayout& layout, int nRank, int nSuit) const
{
    // The bar's strip from the plot top down to its foot, its depth included.
    const int nX = GetDiagramBarX(layout, nRank, nSuit);
    // The strip covers the full plot height and not the current bar, because a smaller value must
    // also clear the taller bar it replaces.
    return wxRect(nX, layout.m_nPlotTop, std::max(1, layout.m_nPitch + layout.m_nDepth),
                  layout.m_nBase - layout.m_nPlotTop + 1);
}

wxRect COwnerdrawedDiagramm::LineStrip(const DiagramLayout& layout, int nPercent) const
{
    // The line's own row and one on each side.
    return wxRect(layout.m_nPlotLeft, GetDiagramLineY(layout, nPercent) - 1, layout.m_nWidth, 3);
}

void COwnerdrawedDiagramm::SetBarValue(int nRank, int nSuit, double dValue)
{
    // Before the window exists the value is dropped, not stored, unlike in ResetValues and
    // SetThreshold.
    if (!GetHandle() || nRank < 0 || nRank >= DIAGRAM_RANKS || nSuit < 0 || nSuit >= DIAGRAM_SUITS)
        return;
    m_dValues[size_t(nRank)][size_t(nSuit)] = dValue;
    // The list holds only the strips of the latest change.
    m_aLastRepainted.clear();
    Repaint(BarColumn(GetLayout(), nRank, nSuit));
    // Paints at once, so the new bar shows even if the caller goes on working without returning to
    // the event loop.
    Update();
}

void COwnerdrawedDiagramm::ResetValues()
{
    for (auto& aRank : m_dValues)
        aRank.fill(-1.0);
    if (GetHandle()) {
        Refresh();
        Update();
    }
}

void COwnerdrawedDiagramm::SetThreshold(int nPercent)
{
    const int nOld = m_nThreshold;
    m_nThreshold = nPercent;
    // The new threshold is already stored here, so a later Create paints with it.
    if (!GetHandle() || nOld == nPercent)
        return;
    const DiagramLayout layout = GetLayout();
    m_aLastRepainted.clear();
    for (int r = 0; r < DIAGRAM_RANKS; ++r)
        for (int s = 0; s < DIAGRAM_SUITS; ++s) {
            const double dValue = m_dValues[size_t(r)][size_t(s)];
            // Only bars whose side of the threshold changes are repainted. From 50 to 60, a bar of
            // 55 was not below and now is; one of 70 stays above. A value equal to the threshold
            // counts as not below it.
            if (dValue >= 0.0 && (dValue < nOld) != (dValue < nPercent))
                Repaint(BarColumn(layout, r, s));
        }
    // The old strip removes the previous line where no bar was repainted, the new one shows it in
    // its new place.
    Repaint(LineStrip(layout, nOld));
    Repaint(LineStrip(layout, nPercent));
    Update();
}

wxString COwnerdrawedDiagramm::GetToolTipText(const wxPoint& ptScreen) const
{
    const wxPoint pt = ScreenToClient(ptScreen);
    int nRank = 0, nSuit = 0;
    // The layout is in client coordinates, hence the conversion above. Without a hit the text is
    // empty.
    if (!HitDiagramBar(GetLayout(), m_dValues, pt.x, pt.y, nRank, nSuit))
        return wxString();
    return wxString::Format(
        "<table align=center valign=middle border=0><tr>\t<td>&nbsp;%s&nbsp;</td><td>&nbsp;"
        "%0.2f%% %s&nbsp;</td></tr></table>",
        wxString::FromUTF8(GetCardBitmapTag(nRank, nSuit, 1)), m_dValues[size_t(nRank)][size_t(nSuit)],
        LoadResourceString(IDS_EQUITY));
}

// Expects a layout that starts at (0, 0) and adds the position of rect itself, whereas DrawBar
// takes a layout already placed in the DC.
void COwnerdrawedDiagramm::DrawBackground(wxDC& dc, const DiagramLayout& layout, const wxRect& rect)
{
    const int nPlotLeft = rect.x + layout.m_nPlotLeft, nPlotTop = rect.y + layout.m_nPlotTop;
    const int nPlotBottom = rect.y + layout.m_nPlotBottom, nPlotRight = rect.x + layout.m_nPlotRight;
    const int W = layout.m_nWidth, H = layout.m_nHeight, J = layout.m_nFloor;

    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(0xF5, 0xF5, 0xF5)));
    dc.DrawRectangle(rect);

    // Wall and floor, shaded per pixel once per size.
    const wxSize sizeWall(W + J + 1, H + J + 1);
    if (!m_bmpWall.IsOk() || m_sizeWall != sizeWall) {
        wxImage image(sizeWall.x, sizeWall.y);
        // The same grey as the margin, so the corners beside the slanted floor blend into it.
        image.SetRGB(wxRect(sizeWall), 0xF5, 0xF5, 0xF5);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // A wall one pixel wide or high would divide by zero.
                const double u = W > 1 ? double(x) / (W - 1) : 0.0, v = H > 1 ? double(y) / (H - 1) : 0.0;
                // Splits the wall along its diagonal and shades each triangle from its own corner.
                // The top right gives 189 + 32 = 221, the bottom left 189 + 15 = 204, and the
                // centre 205 + 8 = 213.
                const int n =
                    u + v <= 1.0
                        ? Lerp(s_aWall[0], s_aWall[1], u) + Lerp(0, s_aWall[2] - s_aWall[0], v)
                        : Lerp(s_aWall[3], s_aWall[2], 1.0 - u) + Lerp(0, s_aWall[1] - s_aWall[3], 1.0 - v);
                // The J columns on the left stay free for the floor's slant.
                image.SetRGB(x + J, y, n, n, n);
            }
        for (int y = 0; y < J; ++y) {
            // With J = 8 the first row starts at 8 and the last at 1.
            const int nFrom = J - y, nTo = nFrom + W; // the parallelogram leans to the left
            for (int x = nFrom; x <= nTo && x < sizeWall.x; ++x) {
                const double t = W + J > 0 ? double(x) / (W + J) : 0.0;
                const int n = Lerp(s_nFloorLeft, s_nFloorRight, t);
                image.SetRGB(x, H + y, n, n, n);
            }
        }
        m_bmpWall = wxBitmap(image);
        m_sizeWall = sizeWall;
    }
    // Moved left by the J extra columns, so that the wall itself starts at the plot's left edge.
    dc.DrawBitmap(m_bmpWall, nPlotLeft - J, nPlotTop);

    dc.SetPen(wxPen(ToWxColour(s_crOwnerdrawedDiagrammFrame)));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(rect);
    // Multiplying before dividing keeps rounding errors from adding up: with W = 300 the last line
    // is at 300, while 13 steps of 23 would end at 299.
    for (int i = 0; i <= 13; ++i)
        dc.DrawLine(nPlotLeft + W * i / 13, nPlotTop, nPlotLeft + W * i / 13, nPlotBottom);
    for (int i = 0; i <= 10; ++i)
        dc.DrawLine(nPlotLeft, nPlotTop + H * i / 10, nPlotRight, nPlotTop + H * i / 10);

    // Scale labels right-aligned in the left margin.
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetFont(*Drawing().Fonts().GetFont("Arial", 14, true));
    dc.SetTextForeground(ToWxColour(s_crScaleText));
    std::vector<wxRect> aLabels;
    for (int v = 0; v <= 100; v += 10) {
        const int y = nPlotBottom - H * v / 100;
        const wxString strLabel = wxString::Format("%d", v);
        const int nWidth = dc.GetTextExtent(strLabel).x;
        // Keeps the space the digits really take, for placing the caption below; the label itself
        // is drawn into the whole margin.
        aLabels.emplace_back(nPlotLeft - 4 - nWidth, y - 8, nWidth, 16);
        dc.DrawLabel(strLabel, wxRect(rect.x, y - 8, nPlotLeft - 4 - rect.x, 16),
                     wxALIGN_RIGHT | wxALIGN_CENTRE_VERTICAL);
    }

    auto drawLine = [&](double dPercent, COLORREF cr) {
        const int y = rect.y + GetDiagramLineY(layout, dPercent);
        dc.SetPen(wxPen(ToWxColour(cr)));
        dc.DrawLine(nPlotLeft, y, nPlotRight, y);
    };
    // A reference of 0 or less draws no line. The threshold comes second and covers it where both
    // meet.
    if (m_dReferenceLine > 0.0)
        drawLine(m_dReferenceLine, s_crReference);
    drawLine(m_nThreshold, s_crThreshold);

    // Rank pictures, deuce at the left.
    if (m_bmpRanks.IsOk()) {
        // Centres the 27-pixel picture between the floor's front edge and the bottom. With the
        // plot ending at 200, J = 10 and the bottom at 250, the middle is 230 and the picture
        // starts at 217.
        const int y = (J + rect.GetBottom() + 1 - nPlotBottom) / 2 + nPlotBottom - 13;
        for (int i = 0; i < 13; ++i) {
            const wxRect rcSource(s_nRankWidth * i, 0, s_nRankWidth, s_nRankHeight);
            // GetSubBitmap needs a rectangle inside the bitmap, so cells past the end of a
            // narrower strip are left out.
            if (rcSource.GetRight() < m_bmpRanks.GetWidth())
                dc.DrawBitmap(m_bmpRanks.GetSubBitmap(rcSource), nPlotLeft + W * i / 13 + W / 26 - 10, y,
                              true);
        }
    }

    // The axis caption turned by 90 degrees, centred on the plot's middle height; 12 pixels of character
    // height keep its letters 8 pixels high.
    const wxString strCaption = LoadResourceString(IDS_DIAGRAM_CAPTION);
    dc.SetFont(*Drawing().Fonts().GetFont("Arial", -12, true));
    dc.SetTextForeground(ToWxColour(s_crCaption));
    const wxSize sizeText = dc.GetTextExtent(strCaption);
    // The extent is measured unturned: its x becomes the caption's height and its y the width.
    const int nCaptionTop = nPlotTop + H / 2 - sizeText.x / 2;
    // Left of the scale labels beside it, as far as the margin allows.
    int nCaptionRight = rect.x + 4 + (nPlotLeft - 5 - rect.x - 4 + sizeText.y) / 2;
    // Each label that shares rows with the caption pushes it left until a gap remains.
    for (const wxRect& rcLabel : aLabels)
        if (rcLabel.GetBottom() >= nCaptionTop && rcLabel.y <= nCaptionTop + sizeText.x)
            nCaptionRight = std::min(nCaptionRight, rcLabel.x - 2);
    const int nCaptionLeft = std::max(rect.x + 1, nCaptionRight - sizeText.y);
    // Text turned by 90 degrees runs upwards, so it starts at the lower end.
    dc.DrawRotatedText(strCaption, nCaptionLeft, nCaptionTop + sizeText.x, 90);
}

void COwnerdrawedDiagramm::DrawBar(wxDC& dc, const DiagramLayout& layout, int nRank, int nSuit)
{
    const double dValue = m_dValues[size_t(nRank)][size_t(nSuit)];
    // Written as a negation so that NaN is skipped as well as -1.
    if (!(dValue >= 0.0))
        return;
    const auto& c =
        GetDiagramColors(GetDiagramColorRow(nSuit, dValue, m_nThreshold, m_bShowSuit[size_t(nSuit)]));
    const int x = GetDiagramBarX(layout, nRank, nSuit), nBase = layout.m_nBase;
    // The front is narrower than the pitch by the depth, which leaves room for the side face:
    // pitch 12 and depth 3 give 9.
    const int w = layout.m_nPitch - layout.m_nDepth, h = GetDiagramBarHeight(layout, dValue),
              d = layout.m_nDepth;
    if (w <= 0)
        return;
    // Front face: c0 at the foot to c1 at the top.
    if (h > 0)
        dc.GradientFillLinear(wxRect(x, nBase - h, w, h), ToWxColour(c[0]), ToWxColour(c[1]), wxUP);
    // Without depth the front is the whole bar. With depth, a bar of height 0 still gets its top
    // and side faces.
    if (d <= 0)
        return;
    // Top and side faces in the mean colours of their corners.
    dc.SetPen(*wxTRANSPARENT_PEN);
    const wxPoint aTop[] = {
        {x, nBase - h}, {x + d, nBase - h - d}, {x + w + d, nBase - h - d}, {x + w, nBase - h}};
    // c[3] counts for half, c[2] and c[4] for a quarter each. GetRGB turns the inner mean back
    // into the byte order Mix reads.
    dc.SetBrush(wxBrush(Mix(Mix(c[2], c[4]).GetRGB(), c[3])));
    dc.DrawPolygon(4, aTop);
    const wxPoint aSide[] = {
        {x + w, nBase - h}, {x + w + d, nBase - h - d}, {x + w + d, nBase - d}, {x + w, nBase}};
    dc.SetBrush(wxBrush(Mix(c[5], c[6])));
    dc.DrawPolygon(4, aSide);
}

void COwnerdrawedDiagramm::Draw(wxDC& dc, const wxRect& rect)
{
    const DiagramLayout layout = GetDiagramLayout(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
    // The bars use the layout placed at rect, the background one at the origin, to which it adds
    // the position of rect.
    DrawBackground(dc, GetDiagramLayout(0, 0, rect.width, rect.height), rect);
    // Goes suit by suit, so where bars overlap the later suit lies in front.
    for (int s = 0; s < DIAGRAM_SUITS; ++s)
        for (int r = 0; r < DIAGRAM_RANKS; ++r)
            DrawBar(dc, layout, r, s);
}

void COwnerdrawedDiagramm::Repaint(const wxRect& rc)
{
    m_aLastRepainted.push_back(rc);
    // No erasing is needed, since Draw fills the whole area.
    RefreshRect(rc, false);
}

void COwnerdrawedDiagramm::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    ++m_nPaintCount;
    // Draws the complete chart each time; the invalid strips limit what reaches the screen.
    Draw(dc, wxRect(GetClientSize()));
}
