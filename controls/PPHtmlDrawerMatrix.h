#pragma once

#include "controls/PPHtmlDrawer.h"

// The poker cells of HTML tables: a table cell with the attribute "matrix" (or "matrixEV") paints the
// 13 x 13 hand matrix from its values: per class the weighted number of combinations (6 for a full pair,
// 4 suited, 12 offsuit), filled from the top in the matrix theme of the drawing (read at every paint), with
// the class label, the value and, right of the matrix, a percentage per row, in fonts of the drawing.

// Paints the matrix of the cell's style into rc (the cell rectangle). False when the style holds no
// values (the engine then paints the plain background).
bool PaintHtmlMatrixCell(wxDC& dc, const wxRect& rc, const HtmlStyle& style, const CControlDrawing& drawing);
