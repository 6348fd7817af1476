#pragma once

#include <cstdint>
#include <vector>

// The window-free rules of the heat-map cell (COwnerdrawedColoredButton): the red-yellow-green colour
// scale, the valid combinations of a class in drawing order and the geometry of the weight bars. A cell
// at (row, column) uses rank indices 0 = A ... 12 = 2; its combinations are (column, suit 1, row, suit 2).

using COLORREF = std::uint32_t;

// The pixels of a colour-scale picture as a cell keeps them: rows from the top, nBytesPerPixel bytes a
// pixel in the order blue, green, red (a fourth byte is not read).
struct ColorScalePixels
{
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nBytesPerPixel = 0;
    std::vector<unsigned char> m_aBytes;

    // True when the picture can be read: at least 2 pixels wide (column 1 is read), 3 rows high (rows 1
    // to H - 2 are read), 3 or 4 bytes a pixel and all its bytes present.
    bool IsUsable() const;
};

// The colour of a percentage (0-100; values outside are taken as 0 or 100). With a usable picture: row
// trunc(H - H x percent / 100) kept within 1 .. H - 2, pixel column 1 (the top rows stand for 100 %).
// Otherwise the built-in scale: red at 0, yellow at the point 100 / nPlayers (2-10 players, else 50),
// green at 100.
COLORREF GetHeatmapColorForValue(double dPercent, int nPlayers, const ColorScalePixels* pScale);

struct SuitPair
{
    int m_nSuit1;
    int m_nSuit2;
};

// The valid combinations of the class, suit 1 = 0..3 outer and suit 2 = 0..3 inner: 6 for a pair, 4 for
// a suited class, 12 for an offsuit one; none for a position outside 0..12.
std::vector<SuitPair> GetHeatmapClassCombos(int nRow, int nColumn);

// True when (suit 1, suit 2) is a valid combination of the class.
bool IsHeatmapClassCombo(int nRow, int nColumn, int nSuit1, int nSuit2);

struct BarSpan
{
    int m_nLeft = 0; // inclusive
    int m_nTop = 0;
    int m_nRight = 0; // exclusive
    int m_nBottom = 0;
    bool IsEmpty() const { return m_nRight <= m_nLeft || m_nBottom <= m_nTop; }
};

// The bar of combination n of nCount in the inner rectangle (left, top, width, height): x from
// left + width x n / nCount to left + width x (n + 1) / nCount, y from the top down to
// trunc(top + height x weight / 100), at least one pixel high for a weight above 0. The weight is
// taken within 0..100; an empty span for n outside 0 .. nCount - 1.
BarSpan GetHeatmapBarSpan(int nInnerLeft, int nInnerTop, int nInnerWidth, int nInnerHeight, int n, int nCount,
                          double dWeight);
