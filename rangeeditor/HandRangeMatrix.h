#pragma once

#include "controls/MatrixCellPreview.h"
#include "controls/model/MatrixCellModel.h"
#include "core/range/HandRangeBase.h"

#include <wx/bitmap.h>
#include <wx/panel.h>

#include <array>

class CDialogRandom;
class CHandRangeEditModel;
class CHandRangeHost;
class COwnerDrawButton;
class COwnerdrawedStatic;
class CPPToolTip;
class wxCursor;

// The hand-range window's 13 x 13 matrix: the cells (row r, column c shows class r1 = c, r2 = r), painting
// with the mouse and the keyboard, the hover preview of what a press would paint, the Ctrl cursors, the
// display of card removal, hidden cells and highlights, and the matrix picture. A finished paint goes to
// the host, which keeps the rest of the window in step.
class CHandRangeMatrix : public wxPanel
{
  public:
    CHandRangeMatrix(wxWindow* pParent, CHandRangeHost& host);

    // The cell of (row, column), null outside 0..12.
    COwnerDrawButton* GetCell(int nRow, int nColumn) const;
    // The cell under the screen point: false (and -1, -1) when none.
    bool GetCellUnderPoint(const wxPoint& ptScreen, int& nRow, int& nColumn) const;

    // Every cell paints itself again.
    void Redraw();
    // The cells blocked by the known cards, and the combination counts, as the card-removal setting says.
    void ShowCardRemoval();
    // Cells outside the edited group's parent hide in group mode; only the changed ones repaint.
    void SyncHiddenCells();
    // One sample of the range highlighter: each class of the range shows with the probability of its
    // average weight.
    void ShowSample(const CHandRangeBase& range, CDialogRandom& random);
    // The hands drawn highlighted; null ends the highlight. The range outlives the highlight.
    void HighlightHands(CHandRangeBase* pRange);
    void SetColorTheme(const MatrixTheme& theme);

    // The cells take their tips from the window's tool tip; the tip of a cell's tool id, "" for another id.
    void AddToolTips(CPPToolTip& tip);
    wxString BuildCellTip(int nToolId) const;

    // The header and the 169 cells drawn off-screen without mouse-over shading, 2 pixels round them and 5
    // above the header (which stands above the matrix, on the same parent).
    wxBitmap RenderPicture(COwnerdrawedStatic& header);

    // The cursor over a cell while Ctrl is held: 0 a pair, 1 left of the diagonal, 2 right of it; over a
    // range tree 3 with Ctrl or Shift, 4 with both.
    static const wxCursor& GetCtrlCursor(int nKind);

  private:
    void LayoutCells();
    void OnCellMouse(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void UpdateCellCursor(wxWindow* pCell, int nRow, int nColumn, bool bCtrl);

    CHandRangeHost& m_host;
    CHandRangeEditModel& m_model;
    std::array<COwnerDrawButton*, kClassCount> m_pCells{};
    CMatrixCellPreview m_preview; // the classes shown hot as what a press would paint
    int m_nLastHoverRow = -1;
    int m_nLastHoverCol = -1;
    bool m_bCtrlDown = false;
    bool m_bShiftDown = false;
};
