/*
 * Picks a figure font by measuring, which leaves the measured font selected in the dc, so callers
 * select the returned one themselves.
 */
#include "controls/MatrixFigureFont.h"

#include "common/ui/FontContainer.h"
#include "controls/OwnerDrawButton.h"

#include <wx/dc.h>

const wxFont& GetFigureFont(CFontContainer& fonts, int nIndex)
{
    // The narrow face at the same height keeps a small cell's figures readable.
    if (nIndex <= 0)
        return GetMatrixFont(fonts, 4);
    return *fonts.GetFont("Arial Narrow", -12, true);
}

int FindReadableFigureFont(wxDC& dc, CFontContainer& fonts, const wxString& strText, const wxSize& room)
{
    // The last font is not measured: it is the answer when no earlier one fits.
    for (int nFont = 0; nFont < kFigureFonts - 1; ++nFont) {
        dc.SetFont(GetFigureFont(fonts, nFont));
        const wxSize size = dc.GetTextExtent(strText);
        if (size.x <= room.x && size.y <= room.y)
            return nFont;
    }
    return kFigureFonts - 1;
}
