#pragma once

// The upper part of the preflop range dialog, without a window: the 13 x 13 matrix as a square of whole
// cells from the top-left corner, the ranking slider right under it with its width, the weight column
// beside the matrix and the right-hand pane from there to the right edge. Pixels, client coordinates of
// the part.
struct PreflopLayoutRect
{
    int x = 0;
    int y = 0;
    int nWidth = 0;
    int nHeight = 0;
    bool operator==(const PreflopLayoutRect&) const = default;
};

struct PreflopLayout
{
    int nPitch = 0; // distance between cell origins; cells are nPitch - 1 wide
    PreflopLayoutRect rcRankingSlider;
    PreflopLayoutRect rcWeightColumn;
    PreflopLayoutRect rcPane;
};

// nWidth x nHeight: the part's size; nSliderHeight: the ranking slider's; nWeightWidth: the weight
// column's; nMinPaneWidth: the least room the pane keeps (the matrix gives way). The matrix side is the
// smaller of the room to the pane and the room above the slider (4 pixels of gap), pitch = side / 13,
// never below 1.
PreflopLayout ComputePreflopLayout(int nWidth, int nHeight, int nSliderHeight, int nWeightWidth,
                                   int nMinPaneWidth);
