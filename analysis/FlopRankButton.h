#pragma once

#include "controls/OwnerDrawnControl.h"

// A rank button of the flop-filter window: a small card of the rank (the row picks the suit colour),
// darkened while selected, pale while it looks disabled. It stays enabled as a window, so a press on a
// "disabled" button still reaches the window's drag handling; the owner sets the flags and repaints. From
// the keyboard the buttons of a block are one stop; Space sends a button command with the button's id.
class CFlopRankButton : public COwnerDrawnControl
{
  public:
    CFlopRankButton(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId, int nRank, int nRow);

    void Draw(wxDC& dc, const wxRect& rect) override;

    const int m_nRank; // 0 (A) to 12 (2)
    const int m_nRow;  // the card row, drawn as that suit
    bool m_bSelected = false;
    bool m_bLookEnabled = false;

  protected:
    wxSize DoGetBestSize() const override { return wxSize(15, 20); }
    // Space: a press and release on the button, sent to the window as a button command with its id.
    void OnClick() override;
    void UpdateAccessible() override;

  private:
    void OnKeyDown(wxKeyEvent& event);
};
