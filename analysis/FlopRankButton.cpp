#include "analysis/FlopRankButton.h"

#include "common/ui/Drawing.h"

CFlopRankButton::CFlopRankButton(wxWindow* pParent, wxWindowID nId, int nRank, int nRow)
    : COwnerDrawnControl(pParent, nId, wxDefaultPosition, wxSize(15, 20)), m_nRank(nRank), m_nRow(nRow)
{
    SetMinSize(wxSize(15, 20));
}

void CFlopRankButton::Draw(wxDC& dc, const wxRect& rect)
{
    DrawCardFace(CARD_FACE_CARD, dc, m_nRank, m_nRow, rect.x, rect.y, 15, 20, m_bSelected, m_bLookEnabled);
}
