/*
 * Generates the EV diagram's small pictures in memory and paints its arrows, end nodes, board
 * cards, game header and tournament block. A picture is painted once onto a transparent image,
 * turned into a strip with a mask, and reached by its resource id through a registered generator.
 * The functions that load such a picture register the generators first, so no separate start-up
 * call is needed. Arrow bodies and text go straight to the device context. The tournament block is
 * measured and drawn by one shared walk over its lines, which keeps both results equal.
 */
#include "ev/EVDiagramPictures.h"

#include "common/ui/Colors.h"
#include "common/ui/Drawing.h"
#include "common/ui/FontContainer.h"
#include "controls/ControlDrawing.h"
#include "ev/model/EVDiagramTexts.h"
#include "ev/model/EVTreeData.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int s_nArrowHeadBlue = 4350;
constexpr int s_nArrowHeadOrange = 4373;
constexpr int s_nFoldEnd = 4357;
constexpr int s_nShowdownEnd = 4359;
constexpr int s_nAutoFoldEnd = 4369;
constexpr int s_nCardBack = 4355;

// The arrow shades by family: outer, upper inner, middle, lower inner (RGB).
const wxColour s_aArrowShades[3][4] = {
    {{56, 93, 138}, {184, 202, 235}, {194, 209, 237}, {202, 215, 239}},
    {{164, 164, 164}, {200, 200, 200}, {207, 207, 207}, {213, 213, 213}},
    {{241, 142, 93}, {244, 168, 130}, {247, 180, 147}, {249, 193, 165}},
};
const wxColour s_colourInk(0x30, 0x30, 0x30);
const wxColour s_colourHeaderValues(222, 0, 0);
const wxColour s_colourTournamentHeading(139, 28, 98);

// Letters 14 pixels high at every text size (a font sized in pixels here fell to figures 7 pixels high at a
// raised text resolution).
wxFont HeaderFont(bool bBold, bool bUnderlined = false)
{
    return *BuiltInControlDrawing().Fonts().GetFont("Arial", -14, bBold, false, bUnderlined);
}

// The picture drawn on a transparent image, with its mask appended below.
template <class Paint> wxImage Strip(int nWidth, int nHeight, Paint paint)
{
    wxImage picture(nWidth, nHeight);
    picture.InitAlpha();
    // InitAlpha leaves the image opaque; clearing it makes the alpha tell painted pixels from
    // untouched ones.
    std::fill_n(picture.GetAlpha(), nWidth * nHeight, 0);
    {
        // The context may hold its output back until it is destroyed, so this scope has to end
        // before the pixels are read below.
        std::unique_ptr<wxGraphicsContext> pGc(wxGraphicsContext::Create(picture));
        if (pGc) {
            // Without smoothing the edges are whole pixels, which suits a mask that knows only
            // shown and hidden.
            pGc->SetAntialiasMode(wxANTIALIAS_NONE);
            paint(*pGc);
        }
    }
    wxImage strip(nWidth, 2 * nHeight);
    for (int y = 0; y < nHeight; ++y)
        for (int x = 0; x < nWidth; ++x) {
            // Alpha 128 and above shows (mask 0), 127 and below is hidden (mask 255). If no
            // context could be created, the alpha stays 0 and the whole picture is hidden.
            const bool bShows = picture.GetAlpha(x, y) >= 128;
            strip.SetRGB(x, y, picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y));
            const unsigned char nMask = bShows ? 0 : 255;
            // The mask row lies one picture height lower: in a strip for a picture 25 high, row 3
            // has its mask in row 28.
            strip.SetRGB(x, nHeight + y, nMask, nMask, nMask);
        }
    return strip;
}

void Polygon(wxGraphicsContext& gc, const wxColour& line, const wxColour& fill,
             std::initializer_list<wxPoint2DDouble> points)
{
    // The path starts at the first point, so the list must not be empty; closing it draws the last
    // edge back to that point.
    wxGraphicsPath path = gc.CreatePath();
    path.MoveToPoint(*points.begin());
    for (auto it = points.begin() + 1; it != points.end(); ++it)
        path.AddLineToPoint(*it);
    path.CloseSubpath();
    gc.SetPen(wxPen(line, 1));
    gc.SetBrush(wxBrush(fill));
    gc.DrawPath(path);
}

wxImage ArrowHead(int nFamily)
{
    return Strip(6, 11, [nFamily](wxGraphicsContext& gc) {
        // The tip is at row 5 of 11, the middle row, which DrawArrowHead lays on the arrow's
        // centre line.
        Polygon(gc, s_aArrowShades[nFamily][0], s_aArrowShades[nFamily][2], {{0, 0}, {5, 5}, {0, 10}});
    });
}

// A grey waste bin with a lid and ribs.
wxImage Bin()
{
    return Strip(25, 25, [](wxGraphicsContext& gc) {
        const wxColour body(150, 156, 166), dark(70, 74, 82);
        Polygon(gc, dark, body, {{5, 7}, {20, 7}, {18, 24}, {7, 24}});
        Polygon(gc, dark, body.ChangeLightness(115), {{3, 4}, {22, 4}, {22, 7}, {3, 7}});
        Polygon(gc, dark, dark, {{10, 1}, {15, 1}, {15, 4}, {10, 4}});
        gc.SetPen(wxPen(dark, 1));
        for (const double x : {9.5, 12.5, 15.5})
            gc.StrokeLine(x, 10, x, 21);
    });
}

// A chequered flag on a pole.
wxImage Flag()
{
    return Strip(25, 25, [](wxGraphicsContext& gc) {
        Polygon(gc, s_colourInk, s_colourInk, {{3, 1}, {5, 1}, {5, 24}, {3, 24}});
        Polygon(gc, s_colourInk, *wxWHITE, {{5, 2}, {23, 2}, {23, 14}, {5, 14}});
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(*wxBLACK));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                if ((r + c) % 2 == 0)
                    gc.DrawRectangle(6 + c * 4.5, 3 + r * 4, 4.5, 4);
    });
}

wxImage CardBack()
{
    return Strip(20, 27, [](wxGraphicsContext& gc) {
        gc.SetPen(wxPen(s_colourInk, 1));
        gc.SetBrush(wxBrush(wxColour(40, 70, 150)));
        gc.DrawRoundedRectangle(0, 0, 19, 26, 2);
        gc.SetPen(wxPen(wxColour(120, 150, 220), 1));
        // A negative d starts the stripe down the left edge, a positive one along the top, and the
        // ends are held at x 17 and y 24. So d = -14 runs from (2, 16) to (10, 24), and d = 2 from
        // (4, 2) to (17, 22).
        for (int d = -26; d < 20; d += 4)
            gc.StrokeLine(2 + std::max(0, d), 2 + std::max(0, -d), 2 + std::min(15, d + 22),
                          2 + std::min(22, 22 - d));
    });
}

wxImage DrawEVDiagramPicture(int nId)
{
    switch (nId) {
    case s_nArrowHeadBlue:
        return ArrowHead(EV_ARROW_BLUE);
    case s_nArrowHeadOrange:
        return ArrowHead(EV_ARROW_ORANGE);
    case s_nFoldEnd:
    case s_nAutoFoldEnd:
        return Bin();
    case s_nShowdownEnd:
        return Flag();
    case s_nCardBack:
        return CardBack();
    default:
        return wxImage();
    }
}

} // namespace

void RegisterEVDiagramPictures()
{
    static bool s_bRegistered = false;
    // Further calls return here, so the drawing functions can call this on each paint at little
    // cost.
    if (s_bRegistered)
        return;
    s_bRegistered = true;
    for (const int nId :
         {s_nArrowHeadBlue, s_nArrowHeadOrange, s_nFoldEnd, s_nShowdownEnd, s_nAutoFoldEnd, s_nCardBack})
        RegisterBitmapGenerator(nId, nId, DrawEVDiagramPicture);
}

void DrawArrowBody(wxDC& dc, int xStart, int xEnd, int y, int nFamily)
{
    // A family outside the table takes the nearest one: 7 becomes 2, orange.
    const wxColour* pShades = s_aArrowShades[std::clamp(nFamily, 0, 2)];
    // Pairs of row offset and shade index. The outer shade is used twice, above and below, while
    // the inner shades run downward from y - 1.
    const std::pair<int, int> aLines[] = {{-2, 0}, {2, 0}, {-1, 1}, {0, 2}, {1, 3}};
    // One-pixel rows as rectangles: exact ends, whatever the device's line drawing does with them.
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (const auto& [dy, nShade] : aLines) {
        dc.SetBrush(wxBrush(pShades[nShade]));
        // The width leaves xEnd out: from 10 to 30 it paints columns 10 to 29, and a head placed
        // at 30 joins without a gap or overlap.
        dc.DrawRectangle(xStart, y + dy, xEnd - xStart, 1);
    }
}

void DrawArrowConnector(wxDC& dc, int x, int yTop, int yBottom, int nFamily)
{
    const wxColour* pShades = s_aArrowShades[std::clamp(nFamily, 0, 2)];
    // Here x is the left edge, not the centre as y is in DrawArrowBody: with x = 100 the middle
    // shade falls on column 102.
    const std::pair<int, int> aLines[] = {{0, 0}, {4, 0}, {1, 1}, {2, 2}, {3, 3}};
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (const auto& [dx, nShade] : aLines) {
        dc.SetBrush(wxBrush(pShades[nShade]));
        dc.DrawRectangle(x + dx, yTop, 1, yBottom - yTop);
    }
}

void DrawArrowHead(wxDC& dc, int xEnd, int y, bool bHot)
{
    RegisterEVDiagramPictures();
    DrawStripBitmap(dc, LoadResourceBitmap(bHot ? s_nArrowHeadOrange : s_nArrowHeadBlue), 0, 6, 11,
                    wxRect(xEnd, y - 5, 6, 11), true);
}

wxRect DrawEndNodePicture(wxDC& dc, const CEVTreeData& tree, const CEVTreeNode& node, const wxRect& rcPlayer)
{
    if (!node.m_bFoldEnd && !node.m_bShowdown && !node.m_bAutoFold)
        return wxRect();
    RegisterEVDiagramPictures();
    EVRect square{0, 0, 25, 25};
    tree.ScaleRect(square);
    const int w = square.right - square.left, h = square.bottom - square.top;
    // GetBottom is the last row inside the box, hence the + 1: a box with top 100 and height 40
    // gives (100 + 139 + 1) / 2 = 120.
    const int nMid = (rcPlayer.GetTop() + rcPlayer.GetBottom() + 1) / 2;
    // The height comes out odd, so that nMid is the exact middle row: a scaled height of 25 gives
    // 12 + 1 + 12 = 25, one of 50 gives 51.
    const wxRect rc(rcPlayer.GetLeft(), nMid - h / 2, w, h / 2 + 1 + h / 2);
    const int nPicture = node.m_bFoldEnd ? s_nFoldEnd : node.m_bShowdown ? s_nShowdownEnd : s_nAutoFoldEnd;
    DrawStripBitmap(dc, LoadResourceBitmap(nPicture), 0, 25, 25, rc, true);
    return rc;
}

void DrawBoardCard(wxDC& dc, CFontContainer& fonts, int nRank, int nSuit, int x, int y)
{
    if (nRank >= 0 && nRank <= 12 && nSuit >= 0 && nSuit <= 3) {
        DrawCardFace(CARD_FACE_CARD, dc, fonts, nRank, nSuit, x, y, 20, 27, false, true);
        return;
    }
    RegisterEVDiagramPictures();
    DrawStripBitmap(dc, LoadResourceBitmap(s_nCardBack), 0, 20, 27, wxRect(x, y, 20, 27), true);
}

void DrawGameHeader(wxDC& dc, const CEVTreeData& tree, const wxPoint& ptTopLeft)
{
    // The font and text colour are put back at the end, so the caller's device context keeps its
    // own.
    const wxFont fontBefore = dc.GetFont();
    const wxColour colourBefore = dc.GetTextForeground();
    dc.SetFont(HeaderFont(false));
    dc.SetTextForeground(*wxBLACK);
    // The labels right-aligned in 110 pixels, or as wide as the longest needs.
    const wxSize labels = dc.GetMultiLineTextExtent(kGameHeaderLabels);
    // The values start 4 pixels after this width and move with it: labels 100 wide put them at
    // 114, labels 130 wide at 134.
    const int nLabelWidth = std::max(110, labels.x);
    dc.DrawLabel(kGameHeaderLabels, wxRect(ptTopLeft, wxSize(nLabelWidth, labels.y)),
                 wxALIGN_RIGHT | wxALIGN_TOP);
    dc.SetFont(HeaderFont(true));
    dc.SetTextForeground(s_colourHeaderValues);
    const wxString strValues = ToWx(BuildGameHeaderValues(tree));
    dc.DrawLabel(strValues,
                 wxRect(ptTopLeft + wxPoint(nLabelWidth + 4, 0), dc.GetMultiLineTextExtent(strValues)),
                 wxALIGN_LEFT | wxALIGN_TOP);
    dc.SetFont(fontBefore);
    dc.SetTextForeground(colourBefore);
}

namespace {

// Sets each line's font and colour, measures it and hands it to fnLine from the bottom line upward.
template <class F> void ForEachTournamentLine(wxDC& dc, const CEVTreeData& tree, F fnLine)
{
    const std::vector<TournamentBlockLine> aLines = BuildTournamentBlock(tree);
    const wxFont fontBefore = dc.GetFont();
    const wxColour colourBefore = dc.GetTextForeground();
    // The block is anchored at its bottom, so the last line comes first and no total height has to
    // be known beforehand.
    for (auto it = aLines.rbegin(); it != aLines.rend(); ++it) {
        switch (it->nStyle) {
        case TournamentBlockLine::HEADING:
            dc.SetFont(HeaderFont(true, true));
            dc.SetTextForeground(s_colourTournamentHeading);
            break;
        case TournamentBlockLine::LABEL:
            dc.SetFont(HeaderFont(false));
            dc.SetTextForeground(*wxBLACK);
            break;
        case TournamentBlockLine::VALUE:
            dc.SetFont(HeaderFont(true));
            dc.SetTextForeground(s_colourHeaderValues);
            break;
        }
        const wxString strText = ToWx(it->strText);
        // An empty line is measured as one blank, which gives it the height of a text row and
        // keeps the gap it makes in the block.
        fnLine(strText, dc.GetTextExtent(strText.empty() ? wxString(" ") : strText));
    }
    dc.SetFont(fontBefore);
    dc.SetTextForeground(colourBefore);
}

} // namespace

wxSize MeasureTournamentBlock(wxDC& dc, const CEVTreeData& tree)
{
    wxSize block(0, 0);
    // The width is that of the widest line and the height the sum of all; with no lines the size
    // stays (0, 0).
    ForEachTournamentLine(dc, tree, [&](const wxString&, const wxSize& size) {
        block.x = std::max(block.x, size.x);
        block.y += size.y;
    });
    return block;
}

int DrawTournamentBlock(wxDC& dc, const CEVTreeData& tree, int nLeft, int nBottom)
{
    int b = nBottom;
    ForEachTournamentLine(dc, tree, [&](const wxString& strText, const wxSize& size) {
        b -= size.y;
        dc.DrawText(strText, nLeft, b);
    });
    return b;
}
