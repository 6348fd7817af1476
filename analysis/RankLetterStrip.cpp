#include "analysis/RankLetterStrip.h"

#include "common/CardLetters.h"
#include "common/ui/FontContainer.h"

#include <wx/dc.h>

namespace {
constexpr int kLetterHeight = 13; // pixels, bold
} // namespace

CRankLetterStrip::CRankLetterStrip(wxWindow* pParent, wxWindowID nId, bool bAcross, const wxPoint& pos)
    : COwnerDrawnControl(pParent, nId, pos), m_bAcross(bAcross)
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
    for (int i = 0; i < 13; ++i) {
        const wxString strLetter(kRangeRankLetters[i]);
        const wxSize text = dc.GetTextExtent(strLetter);
        // Each letter centred on its cell, the strip starting a pixel before the matrix.
        const int nCentre = 1 + i * m_nCellSide + m_nCellSide / 2;
        if (m_bAcross)
            dc.DrawText(strLetter, rect.x + nCentre - text.x / 2, rect.y + (rect.height - text.y) / 2);
        else
            dc.DrawText(strLetter, rect.x + (rect.width - text.x) / 2, rect.y + nCentre - text.y / 2);
    }
}
