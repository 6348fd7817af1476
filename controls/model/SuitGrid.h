#pragma once

// The 4 x 4 grid of the suit combinations of one hand class (COwnerDrawSpecialButton). Window-free.
// Column i is the first card's suit, row j the second card's (suit index 0 = d, 1 = h, 2 = s, 3 = c). The
// class (nRank1, nRank2) (rank index 0 = A ... 12 = 2) is a pair when the ranks are equal, suited when
// nRank1 is greater than nRank2 and offsuit when it is smaller.

// Whether cell (nColumn, nRow) stands for a combination of the class: for a pair the six cells with
// row < column, for a suited class the four cells on the diagonal, for an offsuit class the twelve cells
// off it. False for a column or row outside 0-3.
bool IsSuitGridCell(int nRank1, int nRank2, int nColumn, int nRow);

// The cell under the point (nX, nY) of a grid of nCellWidth x nCellHeight cells: column and row by
// integer division. False when the point lies outside the 4 x 4 cells or a cell size is not positive.
bool HitSuitGridCell(int nX, int nY, int nCellWidth, int nCellHeight, int& nColumn, int& nRow);
