/*
 * Draws one cell of a 13 x 13 hand matrix as a heatmap: bars for the suit combinations, coloured
 * by playability equity and sized from their weight in the range, with the hand's name and the
 * mean on top. SetComboValues fills four tables indexed by the two suits, where -1 means no value,
 * and ValueOf reads them back singly or as a mean. Draw combines the tables with m_pRange, which
 * must stay alive as long as the cell is drawn. PlaceCellTexts decides which texts fit, and
 * GetSmallestSideForTexts applies the same rule to find a workable cell size.
 */
#include "controls/OwnerdrawedColoredButton.h"

#include "common/ui/Drawing.h"
#include "controls/CellFrame.h"
#include "controls/MatrixFigureFont.h"
#include "controls/OwnerDrawButton.h"
#include "controls/model/MatrixCellModel.h"
#include "core/range/HandRangeBase.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WindowOwners.h"

#include <wx/bitmap.h>
#include <wx/dcbuffer.h>

#include <algorithm>

namespace {

constexpr COLORREF s_crFace = 0xDEDEDE;
constexpr COLORREF s_crFrame = 0x404040;
constexpr COLORREF s_crOuterCorner = 0x464646;
constexpr COLORREF s_crInnerCorner = 0x5A5A5A;
constexpr COLORREF s_crOutside = 0x808080;
constexpr COLORREF s_crText = 0x010101;
constexpr COLORREF s_crTextOutside = 0xC0C0C0;
constexpr COLORREF s_crInactive = 0xC0C0C0;

} // namespace

COwnerdrawedColoredButton::COwnerdrawedColoredButton(const CControlDrawing& drawing, int nRow, int nColumn,
                                                     CHandRangeBase* pRange, CHandRangeBase* pRange2)
    : CHandedDrawing(drawing), m_nRow(nRow), m_nColumn(nColumn), m_pRange(pRange), m_pRange2(pRange2)
{
    ResetValues();
}

bool COwnerdrawedColoredButton::Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos,
                                       const wxSize& size)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Bars and texts are laid out from the whole size, so a resize has to repaint everything and
    // not only the newly exposed strip.
    if (!wxControl::Create(pParent, nId, pos, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE))
        return false;
    Bind(wxEVT_PAINT, &COwnerdrawedColoredButton::OnPaint, this);
    Bind(wxEVT_RIGHT_DOWN, &COwnerdrawedColoredButton::OnRightDown, this);
    return true;
}

void COwnerdrawedColoredButton::ResetValues()
{
    for (Table* pTable : {&m_dEquity, &m_dWin, &m_dTie, &m_dPlayEquity})
        for (auto& aRow : *pTable)
            aRow.fill(-1.0);
    for (auto& aRow : m_bComboActive)
        aRow.fill(true);
}

// Writes one combination, or all of the class's when either suit is -1; a pair that is no
// combination of the class is ignored. A value of -1 leaves its table as it was, while bActive is
// stored regardless: (55, -1, -1, -1, true, -1, -1) sets the equity to 55 throughout and keeps
// win, tie and playability equity.
void COwnerdrawedColoredButton::SetComboValues(double dEquity, double dWin, double dTie, double dPlayEquity,
                                               bool bActive, int nSuit1, int nSuit2)
{
    auto store = [&](int s1, int s2) {
        const double aValues[4] = {dEquity, dWin, dTie, dPlayEquity};
        Table* aTables[4] = {&m_dEquity, &m_dWin, &m_dTie, &m_dPlayEquity};
        for (int i = 0; i < 4; ++i)
            if (aValues[i] != -1.0)
                (*aTables[i])[size_t(s1)][size_t(s2)] = aValues[i];
        m_bComboActive[size_t(s1)][size_t(s2)] = bActive;
    };
    if (nSuit1 == -1 || nSuit2 == -1) {
        for (const SuitPair& combo : GetHeatmapClassCombos(m_nRow, m_nColumn))
            store(combo.m_nSuit1, combo.m_nSuit2);
    } else if (IsHeatmapClassCombo(m_nRow, m_nColumn, nSuit1, nSuit2)) {
        store(nSuit1, nSuit2);
    }
}

// Returns the stored value for a combination of the class, which may be -1, and the mean of the
// known values for other suits, such as -1. Zero counts as known. With 40, 50 and the rest unset
// the mean is 45; with nothing set it is -1.
double COwnerdrawedColoredButton::ValueOf(const Table& table, const COwnerdrawedColoredButton& cell,
                                          int nSuit1, int nSuit2)
{
    const bool bSuits = nSuit1 >= 0 && nSuit1 < 4 && nSuit2 >= 0 && nSuit2 < 4;
    if (bSuits && IsHeatmapClassCombo(cell.m_nRow, cell.m_nColumn, nSuit1, nSuit2))
        return table[size_t(nSuit1)][size_t(nSuit2)];
    double dSum = 0.0;
    int nCount = 0;
    for (const auto& aRow : table)
        for (double dValue : aRow)
            if (dValue >= 0.0) {
                dSum += dValue;
                ++nCount;
            }
    return nCount > 0 ? dSum / nCount : -1.0;
}

double COwnerdrawedColoredButton::GetEquity(int nSuit1, int nSuit2) const
{
    return ValueOf(m_dEquity, *this, nSuit1, nSuit2);
}

double COwnerdrawedColoredButton::GetWin(int nSuit1, int nSuit2) const
{
    return ValueOf(m_dWin, *this, nSuit1, nSuit2);
}

double COwnerdrawedColoredButton::GetTie(int nSuit1, int nSuit2) const
{
    return ValueOf(m_dTie, *this, nSuit1, nSuit2);
}

double COwnerdrawedColoredButton::GetPlayabilityEquity(int nSuit1, int nSuit2) const
{
    return ValueOf(m_dPlayEquity, *this, nSuit1, nSuit2);
}

// Compares exact values and skips zero as well as unset ones: 50, 0, 50 does not vary, 50, 0, 51
// does.
bool COwnerdrawedColoredButton::HasVaryingPlayabilityEquity() const
{
    double dFirst = -1.0;
    for (const SuitPair& combo : GetHeatmapClassCombos(m_nRow, m_nColumn)) {
        const double dValue = m_dPlayEquity[size_t(combo.m_nSuit1)][size_t(combo.m_nSuit2)];
        if (dValue <= 0.0)
            continue;
        if (dFirst < 0.0)
            dFirst = dValue;
        else if (dValue != dFirst)
            return true;
    }
    return false;
}

wxString COwnerdrawedColoredButton::GetHandName() const
{
    return wxString::FromUTF8(GetMatrixClassText(m_nRow, m_nColumn));
}

// Takes the first valid bitmap and returns 1; a later call or an invalid bitmap changes nothing
// and returns 0. The pixels are copied, so the bitmap is not needed afterwards.
int COwnerdrawedColoredButton::SetColorScale(const wxBitmap* pBitmap)
{
    if (m_bScaleSet || !pBitmap || !pBitmap->IsOk())
        return 0;
    const wxImage image = pBitmap->ConvertToImage();
    m_scale.m_nWidth = image.GetWidth();
    m_scale.m_nHeight = image.GetHeight();
    m_scale.m_nBytesPerPixel = 3;
    const unsigned char* pRgb = image.GetData();
    m_scale.m_aBytes.resize(size_t(m_scale.m_nWidth) * size_t(m_scale.m_nHeight) * 3);
    for (size_t i = 0; i + 2 < m_scale.m_aBytes.size(); i += 3) {
        m_scale.m_aBytes[i] = pRgb[i + 2]; // blue, green, red as the scale stores them
        m_scale.m_aBytes[i + 1] = pRgb[i + 1];
        m_scale.m_aBytes[i + 2] = pRgb[i];
    }
    m_bScaleSet = true;
    return 1;
}

COLORREF COwnerdrawedColoredButton::GetColorForValue(double dPercent, int nPlayers) const
{
    return GetHeatmapColorForValue(dPercent, nPlayers, m_bScaleSet ? &m_scale : nullptr);
}

void COwnerdrawedColoredButton::Draw(wxDC& dc, const wxRect& rc)
{
    const double dAverage = GetPlayabilityEquity(-1, -1);
    // The range's functions take the column before the row, the heatmap functions the row first.
    // Without a range the cell counts as outside.
    m_bOutsideRange = !m_pRange || (!m_pRange->IsClassComplete(m_nColumn, m_nRow) &&
                                    !m_pRange->HasAnyComboInClass(m_nColumn, m_nRow));
    const int l = rc.x, t = rc.y, r = rc.x + rc.width, b = rc.y + rc.height;
    FillGlossyRect(dc, l, t, r, b, s_crFace);

    // One bar column per valid combination; pe outside 0..100 leaves the column empty.
    const int nInnerLeft = l + 1, nInnerTop = t + 1, nInnerWidth = rc.width - 2, nInnerHeight = rc.height - 2;
    const std::vector<SuitPair> aCombos = GetHeatmapClassCombos(m_nRow, m_nColumn);
    const int nCount = static_cast<int>(aCombos.size());
    for (int n = 0; n < nCount && m_pRange; ++n) {
        const int s1 = aCombos[size_t(n)].m_nSuit1, s2 = aCombos[size_t(n)].m_nSuit2;
        const double dPlay = m_dPlayEquity[size_t(s1)][size_t(s2)];
        if (dPlay < 0.0 || dPlay > 100.0)
            continue;
        // Here s1 goes with the column and s2 with the row; swapping the suits could ask for the
        // weight of a different combination.
        const double dWeight = m_pRange->GetComboWeight(m_nColumn, s1, m_nRow, s2);
        // n counts skipped combinations too, so a bar keeps its place when its neighbours have no
        // value.
        const BarSpan span =
            GetHeatmapBarSpan(nInnerLeft, nInnerTop, nInnerWidth, nInnerHeight, n, nCount, dWeight);
        // Both limits still count as inside: with 30 and 70 a value of 70 keeps its colour and
        // 70.1 turns grey. An inactive combination is grey whatever its value.
        const bool bGrey =
            dPlay < m_dMinValue || dPlay > m_dMaxValue || !m_bComboActive[size_t(s1)][size_t(s2)];
        FillSolidRect(dc, span.m_nLeft, span.m_nTop, span.m_nRight, span.m_nBottom,
                      bGrey ? s_crInactive : GetColorForValue(dPlay, m_nPlayers));
    }

    // The frame goes over the bars' outer pixels, as the corners do.
    if (m_bOutsideRange)
        DrawSoftCellFrame(dc, l, t, r, b, s_crOutside, s_crOutside, s_crOutside);
    else
        DrawSoftCellFrame(dc, l, t, r, b, s_crFrame, s_crOuterCorner, s_crInnerCorner);

    const int nSizeClass = GetMatrixFontSizeClass(rc.width);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(ToWxColour(m_bOutsideRange ? s_crTextOutside : s_crText));
    const wxString strHand = GetHandName();
    // An empty mean tells PlaceCellTexts to place the hand's name alone.
    const bool bAverage = !m_bOutsideRange && dAverage >= 0.0 && dAverage <= 100.0;
    const wxString strAverage = bAverage ? wxString::Format("%0.1f%%", dAverage) : wxString();
    const CellTextPlace place = PlaceCellTexts(dc, Drawing().Fonts(), rc.GetSize(), strHand, strAverage);
    if (place.bAverage) {
        dc.SetFont(GetFigureFont(Drawing().Fonts(), place.nAverageFont));
        dc.DrawLabel(strAverage, wxRect(l + 1, t, rc.width - 1, rc.height - 1),
                     wxALIGN_CENTRE_HORIZONTAL | wxALIGN_BOTTOM);
    }
    // Must be the font PlaceCellTexts measured the name with, or nHandTop no longer fits. That
    // call can leave a different font in the DC, so it is set again here.
    dc.SetFont(GetMatrixFont(Drawing().Fonts(), nSizeClass + 5));
    dc.DrawLabel(strHand, wxRect(l, t + place.nHandTop, rc.width, rc.height - place.nHandTop),
                 wxALIGN_CENTRE_HORIZONTAL | wxALIGN_TOP);
}

COwnerdrawedColoredButton::CellTextPlace
COwnerdrawedColoredButton::PlaceCellTexts(wxDC& dc, CFontContainer& fonts, const wxSize& size,
                                          const wxString& strHand, const wxString& strAverage)
{
    dc.SetFont(GetMatrixFont(fonts, GetMatrixFontSizeClass(size.x) + 5));
    const int nHandHeight = dc.GetTextExtent(strHand).y;
    // Alone, the class text stands 5 pixels below the top, nearer in a cell too low for that.
    CellTextPlace place;
    place.nHandTop = std::clamp((size.y - nHandHeight) / 2, 0, 5);
    if (strAverage.empty())
        return place;
    // The mean at the bottom in the largest readable font that fits below the class text; in a small cell
    // the class text rises from 5 pixels below the top towards the frame to make that room. A cell too
    // small for both lines side by side, or too narrow for the mean, shows the class alone: a mean drawn
    // over the class text or in smaller figures could not be read (it stays in the cell's tip and the table).
    const int nFont =
        FindReadableFigureFont(dc, fonts, strAverage, wxSize(size.x - 2, size.y - 2 - nHandHeight));
    dc.SetFont(GetFigureFont(fonts, nFont));
    const wxSize average = dc.GetTextExtent(strAverage);
    // With a class text of 12 and a mean of 10 pixels, a cell of 30 leaves 7, cut to 5, and one of
    // 24 leaves 1. At 23 the result is 0, so the mean is dropped and the position for the class
    // text alone stands.
    const int nHandTop = std::min(5, size.y - 1 - average.y - nHandHeight);
    if (nHandTop < 1 || average.x > size.x - 2)
        return place;
    place.nHandTop = nHandTop;
    place.bAverage = true;
    place.nAverageFont = nFont;
    return place;
}

// Tries square cells from 8 pixels up and returns the first side at which all 169 class texts fit
// together with the mean. If none below 80 does, 80 is returned without being tested.
int COwnerdrawedColoredButton::GetSmallestSideForTexts(wxDC& dc, CFontContainer& fonts)
{
    // Every class text within the cell's width, with the widest mean below it.
    constexpr int kLargestSide = 80;
    for (int nSide = 8; nSide < kLargestSide; ++nSide) {
        bool bWhole = true;
        for (int r = 0; r < 13 && bWhole; ++r)
            for (int c = 0; c < 13 && bWhole; ++c) {
                const wxString strHand = wxString::FromUTF8(GetMatrixClassText(r, c));
                // Set anew for each class because PlaceCellTexts can leave the DC with another
                // font.
                dc.SetFont(GetMatrixFont(fonts, GetMatrixFontSizeClass(nSide) + 5));
                // PlaceCellTexts checks the width of the mean but only the height of the class
                // text, so the class text's width is checked here.
                bWhole = dc.GetTextExtent(strHand).x <= nSide - 2 &&
                         PlaceCellTexts(dc, fonts, wxSize(nSide, nSide), strHand, "100.0%").bAverage;
            }
        if (bWhole)
            return nSide;
    }
    return kLargestSide;
}

void COwnerdrawedColoredButton::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Draw(dc, wxRect(GetClientSize()));
}

void COwnerdrawedColoredButton::OnRightDown(wxMouseEvent&)
{
    // Both parameters are 0, so they do not tell which cell was clicked.
    SendMessageToOwnerChain(this, WM_CARD_BUTTON_RCLICK, 0, 0);
}
