#pragma once

#include "core/cards/RangeEncoding.h"

#include <wx/gdicmn.h>

#include <array>
#include <functional>
#include <vector>

class COwnerDrawButton;

// The hover preview and the hit test of a 13 x 13 matrix of COwnerDrawButton cells (cell (row, column)
// stands for the class (column, row)). The owner keeps the cells; the preview only reaches them through
// the accessor.
class CMatrixCellPreview
{
  public:
    using CellAccessor = std::function<COwnerDrawButton*(int nRow, int nColumn)>;

    explicit CMatrixCellPreview(CellAccessor fnCell) : m_fnCell(std::move(fnCell)) {}

    // The cell whose screen rectangle holds the point; false (and -1) when none.
    bool HitTest(const wxPoint& ptScreen, int& nRow, int& nColumn) const;
    // Exactly the classes (class indices) are drawn hot; the others that were hot are redrawn plain.
    void Show(const std::vector<int>& anClasses);
    // No cell hot.
    void Clear() { Show({}); }

  private:
    CellAccessor m_fnCell;
    std::array<bool, kClassCount> m_abHot{};
};
