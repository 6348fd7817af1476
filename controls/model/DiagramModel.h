#pragma once

#include <array>
#include <cstdint>
#include <string>

// The window-free rules of the rank and suit bar chart (COwnerdrawedDiagramm): where the plot, the 52
// bars and the lines lie, which colour row a bar takes and which bar a point hits. Rank index 0 = A ...
// 12 = 2 (aces stand at the right, in slot 12 - rank); suit index 0 = d, 1 = h, 2 = s, 3 = c.

using COLORREF = std::uint32_t;

constexpr int DIAGRAM_RANKS = 13;
constexpr int DIAGRAM_SUITS = 4;
using DiagramValues = std::array<std::array<double, DIAGRAM_SUITS>, DIAGRAM_RANKS>; // percent, < 0 none

// The layout of a client rectangle (right and bottom exclusive).
struct DiagramLayout
{
    int m_nPlotLeft = 0;
    int m_nPlotTop = 0;
    int m_nPlotRight = 0;
    int m_nPlotBottom = 0;
    int m_nWidth = 0;  // plot width W
    int m_nHeight = 0; // plot height H
    int m_nPitch = 0;  // W / 52: distance of the four suit bars of a rank
    int m_nDepth = 0;  // H / 70: the three-dimensional depth
    int m_nBase = 0;   // plot bottom + depth: the bars' feet
    int m_nFloor = 0;  // depth + 6, at most 54: the floor's depth
};

// The plot is the client rectangle less 36 pixels at the left, 19 at the top, 14 at the right and 54 at
// the bottom; sizes never fall below 0.
DiagramLayout GetDiagramLayout(int nClientLeft, int nClientTop, int nClientRight, int nClientBottom);

// x where slot s (0..13) starts: plot left + W x s / 13.
int GetDiagramSlotX(const DiagramLayout& layout, int nSlot);
// x where the bar of (rank, suit) starts.
int GetDiagramBarX(const DiagramLayout& layout, int nRank, int nSuit);
// Height of a bar of dValue percent: trunc(H x value / 100); -1 for no bar (a value below 0).
int GetDiagramBarHeight(const DiagramLayout& layout, double dValue);
// y of a line at a percentage: base - trunc(percent) x H / 100 - depth.
int GetDiagramLineY(const DiagramLayout& layout, double dPercent);

// The colour row of a bar: its suit's row, or the grey row 4 + suit when the suit is switched off or the
// value lies below the threshold (a value equal to it keeps the suit's colour).
int GetDiagramColorRow(int nSuit, double dValue, int nThreshold, bool bShowSuit);
// The seven colours c0 .. c6 of a row 0..7 (rows outside give row 4).
const std::array<COLORREF, 7>& GetDiagramColors(int nRow);

// The bar under the client point: inside the plot, the slot whose span holds x, the suit (offset in the
// slot) / pitch, and y below the bar's top (trunc(base - value x H / 100 - depth)). False above a bar's
// top, in the gap after the fourth suit bar, over a missing bar and outside the plot.
bool HitDiagramBar(const DiagramLayout& layout, const DiagramValues& aValues, int nX, int nY, int& nRank,
                   int& nSuit);

// The suit flags as the DiagramSuits setting stores them: "1" on, "0" off, in suit order.
std::string FormatDiagramSuits(const std::array<bool, DIAGRAM_SUITS>& aShow);
