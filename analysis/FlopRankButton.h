#pragma once

#include "controls/OwnerDrawnControl.h"

// A rank button of the flop-filter window: a small card of the rank (the row picks the suit colour),
// darkened while selected, pale while it looks disabled. It stays enabled as a window, so a press on a
// "disabled" button still reaches the window's drag handling; the owner sets the flags and repaints.
class CFlopRankButton : public COwnerDrawnControl
{
  public:
    CFlopRankButton(wxWindow* pParent, wxWindowID nId, int nRank, int nRow);

    void Draw(wxDC& dc, const wxRect& rect) override;

    const int m_nRank; // 0 (A) to 12 (2)
    const int m_nRow;  // the card row, drawn as that suit
    bool m_bSelected = false;
    bool m_bLookEnabled = false;

  protected:
    wxSize DoGetBestSize() const override { return wxSize(15, 20); }
};
