/*
 * Lays out the preflop dialog's upper part from left to right, each column starting a gap after
 * the one before.
 */
#include "evranges/model/PreflopLayout.h"

#include "rangeeditor/model/MatrixGeometry.h"

#include <algorithm>

namespace {
constexpr int kGap = 8;       // between matrix, weight column and pane
constexpr int kSliderGap = 4; // between the matrix and the ranking slider
} // namespace

PreflopLayout ComputePreflopLayout(int nWidth, int nHeight, int nSliderHeight, int nWeightWidth,
                                   int nMinPaneWidth)
{
    // The two gaps stand on either side of the weight column.
    const int nRightLimit = nWidth - nMinPaneWidth - nWeightWidth - 2 * kGap;
    const int nBottomLimit = nHeight - nSliderHeight - kSliderGap;
    const MatrixGeometry geometry = ComputeMatrixGeometry(0, 0, nRightLimit, nBottomLimit);
    PreflopLayout layout;
    layout.nPitch = geometry.m_nPitch;
    // Rounded to whole cells: a room of 630 gives pitch 48 and side 624, and the pane takes the 6
    // pixels left over.
    const int nSide = 13 * layout.nPitch;
    layout.rcRankingSlider = {0, nSide + kSliderGap, nSide, nSliderHeight};
    const int nColumnX = nSide + kGap;
    layout.rcWeightColumn = {nColumnX, 0, nWeightWidth, nSide + kSliderGap + nSliderHeight};
    const int nPaneX = nColumnX + nWeightWidth + kGap;
    layout.rcPane = {nPaneX, 0, std::max(0, nWidth - nPaneX), nHeight};
    return layout;
}
