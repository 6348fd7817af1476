#pragma once

#include "controls/OwnerDrawnControl.h"

#include <array>

// The frame of the flop filter's 6 x 6 gap table: the first row and column carry the headers "no gaps"
// ... ">3 gaps"; the owner hit-tests the header cells with GetCellRect to react to the mouse over them.
class COwnerDrawTable : public COwnerDrawnControl
{
  public:
    COwnerDrawTable(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId, const wxPoint& pos,
                    const wxSize& size);

    void Draw(wxDC& dc, const wxRect& rect) override;

    // The cell (column, row) of the last drawing shrunk by one pixel on every side; an empty rectangle
    // for an index above 5, for a cell that is no header and before the first drawing.
    wxRect GetCellRect(unsigned nColumn, unsigned nRow) const;

  private:
    std::array<wxRect, 36> m_rcCells{}; // column x 6 + row; only the ten header cells are filled
};
