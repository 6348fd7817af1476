#pragma once

// The geometry of the hand-range dialog's 13 x 13 matrix, without a window: a square of whole cells
// from a fixed origin, as large as the room up to the right and bottom limits allows.
struct MatrixGeometry
{
    int m_nPitch = 0;       // distance between cell origins in pixels; cells are m_nPitch - 1 wide
    int m_nSliderTop = 0;   // top of the range slider under the matrix
    int m_nSliderWidth = 0; // its width (13 pitches)
};

// The right limit of the matrix: the anchor's left edge less a margin of (dpi x 40) / 96 + 20 pixels.
int GetMatrixRightLimit(int nAnchorLeft, int nDpi);

// The side is the smaller of the room to the right and to the bottom limit; pitch = side / 13 (the
// remainder stays empty). A room below 13 pixels gives pitch 1 (the cells never vanish).
MatrixGeometry ComputeMatrixGeometry(int nOriginX, int nOriginY, int nRightLimit, int nBottomLimit);

// Top-left corner of cell (i, j) (i pitches to the right, j down).
inline int MatrixCellX(const MatrixGeometry& geometry, int nOriginX, int i)
{
    return nOriginX + i * geometry.m_nPitch;
}
inline int MatrixCellY(const MatrixGeometry& geometry, int nOriginY, int j)
{
    return nOriginY + j * geometry.m_nPitch;
}
