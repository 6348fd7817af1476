#pragma once

#include "common/ui/BrantelDialogBase.h"
#include "core/range/HandRangeBase.h"

#include <array>

class CControlDrawing;
class COwnerDrawButton;

// "Colorizing": a 13 x 13 matrix of cells (ids 2000 + 13 x row + column) under "2. Colorize the card
// matrix". It offers no colour choice yet: the group "1. Choose colors" is empty, and the cells and the
// two buttons "&Save as screenshot" and "&Upload an create permalink" do nothing. Close ends it.
class CColorizingDialog : public CBrantelDialogBase
{
  public:
    enum
    {
        IDC_MATRIX_LABEL = 1511,
        IDC_SAVE_SCREENSHOT = 1343,
        IDC_UPLOAD = 1344,
        IDC_CELL_FIRST = 2000,
    };

    // The cells draw with the drawing (which outlives the dialog).
    CColorizingDialog(wxWindow* pParent, const CControlDrawing& drawing);

    COwnerDrawButton* GetCell(int nRow, int nColumn) const { return m_apCells[size_t(13 * nRow + nColumn)]; }

  private:
    CHandRangeBase m_range;
    CHandRangeBase m_range2;
    std::array<COwnerDrawButton*, 169> m_apCells{};
};
