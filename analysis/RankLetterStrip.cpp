/*
 * Draws the thirteen rank letters beside a matrix, each at a position computed from the cell side
 * last set; until SetCellSide is called the side is 0 and the letters fall on one spot.
 */
#include "analysis/RankLetterStrip.h"

#include "common/CardLetters.h"
#include "common/ui/FontContainer.h"

#include <wx/dc.h>

namespace {
constexpr int kLetterHeight = 13; // pixels, bold
} // namespace

CRankLetterStrip::CRankLetterStrip(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId,
                                   bool bAcross, const wxPoint& pos)
    : COwnerDrawnControl(pParent, drawing, nId, pos), m_bAcross(bAcross)
{
    SetLabel(bAcross ? "Ranks of the columns" : "Ranks of the rows");
}

void CRankLetterStrip::SetCellSide(int nCellSide)
{
    m_nCellSide = nCellSide;
    Refresh();
}

void CRankLetterStrip::Draw(wxDC& dc, const wxRect& rect)
{
    dc.SetFont(*Drawing().Fonts().GetFont("Arial", -kLetterHeight, true));
    dc.SetTextForeground(*wxBLACK);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // With a cell side of 20 the first letter is centred at 1 + 0 + 10 = 11 and the last at 1 +
    // 240 + 10 = 251.
    for (int i = 0; i < 13; ++i) {
        const wxString strLetter(kRangeRankLetters[i]);
        wxCoord nWidth = 0, nHeight = 0, nDescent = 0;
        dc.GetTextExtent(strLetter, &nWidth, &nHeight, &nDescent);
        // Each letter's ink centred on its cell (a capital stands above the descent), the strip starting a
        // pixel before the matrix.
        const int nCentre = 1 + i * m_nCellSide + m_nCellSide / 2;
        // A text height of 16 with a descent of 3 gives -6, so 13 pixels of ink straddle the
        // centre.
        const int nTop = (nDescent - nHeight) / 2;
        if (m_bAcross)
            dc.DrawText(strLetter, rect.x + nCentre - nWidth / 2, rect.y + rect.height / 2 + nTop);
        else
            dc.DrawText(strLetter, rect.x + (rect.width - nWidth) / 2, rect.y + nCentre + nTop);
    }
}
