#pragma once

#include "controls/OwnerDrawnControl.h"

// The rank letters (A, K ... 2) beside a 13 x 13 matrix, one centred on each of its cells: across above
// the matrix or down left of it. The letters are drawn in the control's drawing fonts, readable at every
// cell size; the owner sets the cell side (pixels) whenever the matrix is laid out again.
class CRankLetterStrip : public COwnerDrawnControl
{
  public:
    CRankLetterStrip(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId, bool bAcross,
                     const wxPoint& pos);

    void SetCellSide(int nCellSide);
    void Draw(wxDC& dc, const wxRect& rect) override;

  private:
    bool m_bAcross;
    int m_nCellSide = 0;
};
