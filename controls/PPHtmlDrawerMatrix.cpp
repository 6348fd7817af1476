/*
 * Paints a 13 x 13 grid of hand classes into a table cell, each class filled from the top in
 * proportion to its share of the possible combinations. PaintHtmlMatrixCell derives cell sizes,
 * fonts and the outline colour once, then paints each cell in a fixed order: background, fill,
 * outline, texts. Later steps cover the edges of earlier ones, so that order matters. The pen,
 * brush and font of the DC are saved before the first cell and put back after the last.
 */
#include "controls/PPHtmlDrawerMatrix.h"

#include "common/Formatting.h"
#include "common/ui/Drawing.h"
#include "common/ui/FontContainer.h"
#include "controls/model/MatrixCellModel.h"

#include <algorithm>

namespace {

constexpr int s_nStrip = 40;   // pixels right of the matrix for the row values
constexpr int s_nStripEV = 35; // the same in EV matrices
constexpr unsigned char s_nAntialiasedQuality = 4;

const wxFont& MatrixHtmlFont(CFontContainer& fonts, int nHeight, int nWeight)
{
    // A negative height asks for the character height without internal leading, as in the Windows
    // LOGFONT.
    LogFont logFont;
    logFont.lfHeight = -nHeight;
    logFont.lfWeight = nWeight;
    logFont.lfQuality = s_nAntialiasedQuality;
    logFont.lfPitchAndFamily = VARIABLE_PITCH;
    logFont.SetFaceName("Arial");
    return *fonts.GetFont(logFont);
}

void FillSolid(wxDC& dc, int nLeft, int nTop, int nRight, int nBottom, const wxColour& colour)
{
    // Without a pen the rectangle has no border of its own, so nRight and nBottom stay exclusive.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(nLeft, nTop, nRight - nLeft, nBottom - nTop);
}

} // namespace

bool PaintHtmlMatrixCell(wxDC& dc, const wxRect& rc, const HtmlStyle& style, const CControlDrawing& drawing)
{
    const int nCount = std::min(style.nMatrixCount, HtmlStyle::MATRIX_CLASSES);
    if (nCount <= 0)
        return false;
    const bool bEV = style.bMatrixEV;
    const MatrixTheme theme = drawing.MatrixColors();
    const int nLeft = rc.x, nTop = rc.y;
    // Integer division leaves a remainder unpainted at the right and bottom: a width of 565 gives
    // (565 - 40) / 13 = 40 pixels per class.
    const int nClassWidth = (rc.width - (bEV ? s_nStripEV : s_nStrip)) / 13;
    const int nClassHeight = rc.height / 13;
    const wxFont& fontLabel = MatrixHtmlFont(drawing.Fonts(), bEV ? 11 : 12, FW_BOLD);
    // Figures of 8 pixels and more are read at a glance.
    const wxFont& fontValue = MatrixHtmlFont(drawing.Fonts(), 12, FW_NORMAL);
    // The outline takes the colour of the DC's pen as the engine left it.
    const wxPen penOutline = dc.GetPen();
    const wxColour colourOutline = penOutline.IsOk() && penOutline.GetStyle() != wxPENSTYLE_TRANSPARENT
                                       ? penOutline.GetColour()
                                       : *wxBLACK;
    const wxPen penSaved = dc.GetPen();
    const wxBrush brushSaved = dc.GetBrush();
    const wxFont fontSaved = dc.GetFont();

    for (int m = 0; m < nCount; ++m) {
        // Cells are walked down the columns while the values are stored row by row: m = 15 is row
        // 2, column 1, which reads value 27.
        const int nRow = m % 13, nColumn = m / 13;
        const int l = nLeft + nColumn * nClassWidth, t = nTop + nRow * nClassHeight;
        const int r = nLeft + (nColumn + 1) * nClassWidth, b = nTop + (nRow + 1) * nClassHeight;
        const double v = style.matrixValues[size_t(nRow * 13 + nColumn)];
        const int nType = GetMatrixUnselectedColorIndex(nRow, nColumn);
        const double dShare = v * 100.0 / GetMatrixClassComboCount(nRow, nColumn);

        FillGlossyRect(dc, l, t, r, b, theme[size_t(nType)]);
        // With 3 of 6 combinations the share is 50, so a class 40 pixels high is filled for 20.
        // The lower bound keeps at least one pixel for tiny values.
        if (v > 0.0) {
            // A value above the class's combination count would paint over the class below.
            const int h = std::clamp(int(nClassHeight * dShare / 100.0), 1, nClassHeight);
            FillGlossyRect(dc, l, t, r, t + h + 1, theme[size_t(nType + 4)]);
        }
        // The outline runs through (l, t), (r, t), (r, b), (l, b): neighbours share their edges.
        FillSolid(dc, l, t, r + 1, t + 1, colourOutline);
        FillSolid(dc, l, b, r + 1, b + 1, colourOutline);
        FillSolid(dc, l, t, l + 1, b + 1, colourOutline);
        FillSolid(dc, r, t, r + 1, b + 1, colourOutline);

        wxRect rcText(l, t + 5, r - l, b - t - 5);
        if (bEV)
            rcText = wxRect(l + 1, t + 2, r - l - 1, b - t - 2);
        dc.SetFont(fontLabel);
        dc.DrawLabel(wxString::FromUTF8(GetMatrixClassText(nRow, nColumn)), rcText,
                     wxALIGN_CENTER_HORIZONTAL | wxALIGN_TOP);
        wxRect rcValue = rcText;
        rcValue.width -= bEV ? 1 : 3;
        if (bEV)
            rcValue.height += 1;
        dc.SetFont(fontValue);
        dc.DrawLabel(wxString::FromUTF8(FormatDouble(v, 2)), rcValue, wxALIGN_RIGHT | wxALIGN_BOTTOM);
        // Reached only from m = 156 on, once per row, with the value font still selected.
        if (nColumn == 12) {
            wxRect rcRow(l + (bEV ? s_nStripEV : s_nStrip), t, r - l + (bEV ? 10 : 0), b - t);
            dc.DrawLabel(wxString::FromUTF8(FormatDouble(style.rowValues[size_t(nRow)], 1) + "%"), rcRow,
                         wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
        }
    }
    dc.SetPen(penSaved);
    dc.SetBrush(brushSaved);
    dc.SetFont(fontSaved);
    return true;
}
