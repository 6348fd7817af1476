/*
 * Fits a 13 x 13 matrix and its slider into the given room.
 */
#include "rangeeditor/model/MatrixGeometry.h"

#include <algorithm>

int GetMatrixRightLimit(int nAnchorLeft, int nDpi)
{
    // The margin is 60 pixels at 96 dpi and 80 at 144.
    return nAnchorLeft - (nDpi * 40) / 96 - 20;
}

MatrixGeometry ComputeMatrixGeometry(int nOriginX, int nOriginY, int nRightLimit, int nBottomLimit)
{
    MatrixGeometry geometry;
    const int nSide = std::min(nRightLimit - nOriginX, nBottomLimit - nOriginY);
    // A side of 400 gives pitch 30.
    geometry.m_nPitch = std::max(1, nSide / 13);
    geometry.m_nSliderTop = nOriginY + 13 * geometry.m_nPitch + 4;
    geometry.m_nSliderWidth = 13 * geometry.m_nPitch;
    return geometry;
}
