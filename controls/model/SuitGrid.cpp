/*
 * Decides which cells of a four by four grid belong to a hand class, and which cell a point hits.
 */
#include "controls/model/SuitGrid.h"

bool IsSuitGridCell(int nRank1, int nRank2, int nColumn, int nRow)
{
    if (nColumn < 0 || nColumn > 3 || nRow < 0 || nRow > 3)
        return false;
    if (nRank1 == nRank2)
        return nRow < nColumn;
    if (nRank1 > nRank2)
        return nRow == nColumn;
    return nRow != nColumn;
}

bool HitSuitGridCell(int nX, int nY, int nCellWidth, int nCellHeight, int& nColumn, int& nRow)
{
    // Negative points must go first: division rounds toward zero, so -5 / 20 would hit cell 0.
    if (nCellWidth <= 0 || nCellHeight <= 0 || nX < 0 || nY < 0)
        return false;
    nColumn = nX / nCellWidth;
    nRow = nY / nCellHeight;
    return nColumn <= 3 && nRow <= 3;
}
