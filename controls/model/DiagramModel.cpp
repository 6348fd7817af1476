/*
 * Turns a client rectangle into bar chart geometry and tests points against it. The result of
 * GetDiagramLayout feeds the position functions and HitDiagramBar. Bar placing and hit testing
 * both take slot edges from GetDiagramSlotX, so they agree on where a bar starts.
 * GetDiagramColorRow gives a row number that GetDiagramColors turns into colours. Nothing is kept
 * between calls.
 */
#include "controls/model/DiagramModel.h"

#include <algorithm>

namespace {

using ColorRow = std::array<COLORREF, 7>;

constexpr ColorRow s_aGrey0 = {0xB5C0BC, 0xD3D8D8, 0xA2BBAE, 0xBBD0C6, 0xD8D8D8, 0xB5C0BC, 0xB5C0BC};

// Rows 4 to 7 repeat one grey, so the row 4 + suit exists for each suit.
constexpr std::array<ColorRow, 8> s_aColors = {{
    {0x8B5C00, 0xE5BF71, 0xB67A02, 0xD7B569, 0xEFD9A5, 0x4F3400, 0xA16B00}, // diamonds
    {0x0E0EA3, 0x6464FF, 0x1A19E6, 0x3E3EFF, 0x9B9BFF, 0x040538, 0x1010CC}, // hearts
    {0x242424, 0x8F8F8F, 0x2D2D2D, 0x848484, 0xB9B9B9, 0x111111, 0x252525}, // spades
    {0x005C30, 0x41C98B, 0x00783B, 0x329462, 0x6BD5A4, 0x003219, 0x006637}, // clubs
    s_aGrey0,
    s_aGrey0,
    s_aGrey0,
    s_aGrey0,
}};

} // namespace

DiagramLayout GetDiagramLayout(int nClientLeft, int nClientTop, int nClientRight, int nClientBottom)
{
    DiagramLayout layout;
    layout.m_nPlotLeft = nClientLeft + 36;
    layout.m_nPlotTop = nClientTop + 19;
    layout.m_nPlotRight = std::max(layout.m_nPlotLeft, nClientRight - 14);
    layout.m_nPlotBottom = std::max(layout.m_nPlotTop, nClientBottom - 54);
    layout.m_nWidth = layout.m_nPlotRight - layout.m_nPlotLeft;
    layout.m_nHeight = layout.m_nPlotBottom - layout.m_nPlotTop;
    // Integer division: width 525 gives 10, and a plot narrower than 52 pixels gives 0, which
    // HitDiagramBar must rule out before it divides.
    layout.m_nPitch = layout.m_nWidth / 52;
    layout.m_nDepth = layout.m_nHeight / 70;
    layout.m_nBase = layout.m_nPlotBottom + layout.m_nDepth;
    layout.m_nFloor = std::min(layout.m_nDepth + 6, 54);
    return layout;
}

int GetDiagramSlotX(const DiagramLayout& layout, int nSlot)
{
    // Multiplying first spreads the remainder over the slots and puts slot 13 exactly on the right
    // edge; with width 525 a slot is 40 or 41 pixels wide.
    return layout.m_nPlotLeft + layout.m_nWidth * nSlot / DIAGRAM_RANKS;
}

int GetDiagramBarX(const DiagramLayout& layout, int nRank, int nSuit)
{
    return GetDiagramSlotX(layout, 12 - nRank) + layout.m_nPitch * nSuit;
}

int GetDiagramBarHeight(const DiagramLayout& layout, double dValue)
{
    // The negated test also sends a NaN to -1.
    if (!(dValue >= 0.0))
        return -1;
    return static_cast<int>(layout.m_nHeight * dValue / 100.0);
}

int GetDiagramLineY(const DiagramLayout& layout, double dPercent)
{
    return layout.m_nBase - static_cast<int>(dPercent) * layout.m_nHeight / 100 - layout.m_nDepth;
}

int GetDiagramColorRow(int nSuit, double dValue, int nThreshold, bool bShowSuit)
{
    nSuit = std::clamp(nSuit, 0, DIAGRAM_SUITS - 1);
    return !bShowSuit || dValue < nThreshold ? 4 + nSuit : nSuit;
}

const std::array<COLORREF, 7>& GetDiagramColors(int nRow)
{
    return s_aColors[size_t(nRow >= 0 && nRow < 8 ? nRow : 4)];
}

bool HitDiagramBar(const DiagramLayout& layout, const DiagramValues& aValues, int nX, int nY, int& nRank,
                   int& nSuit)
{
    if (nX < layout.m_nPlotLeft || nX >= layout.m_nPlotRight || nY < layout.m_nPlotTop ||
        nY >= layout.m_nPlotBottom || layout.m_nPitch <= 0)
        return false;
    for (int s = 0; s < DIAGRAM_RANKS; ++s) {
        const int nSlotLeft = GetDiagramSlotX(layout, s);
        if (nX < nSlotLeft || nX >= GetDiagramSlotX(layout, s + 1))
            continue;
        // Four bars of pitch 10 cover offsets 0 to 39, so offset 40 of a 41 pixel slot gives 4,
        // the gap.
        const int nSuitHit = (nX - nSlotLeft) / layout.m_nPitch;
        if (nSuitHit >= DIAGRAM_SUITS)
            return false;
        const double dValue = aValues[size_t(12 - s)][size_t(nSuitHit)];
        if (!(dValue >= 0.0))
            return false;
        const int nTop =
            static_cast<int>(layout.m_nBase - dValue * layout.m_nHeight / 100.0 - layout.m_nDepth);
        // A bar of 0 percent has its top at the plot bottom, so no point in the plot hits it.
        if (nY <= nTop)
            return false;
        // The outputs are written only on a hit; after false they keep the caller's values.
        nRank = 12 - s;
        nSuit = nSuitHit;
        return true;
    }
    return false;
}

std::string FormatDiagramSuits(const std::array<bool, DIAGRAM_SUITS>& aShow)
{
    std::string strText;
    for (bool bShow : aShow)
        strText += bShow ? '1' : '0';
    return strText;
}
