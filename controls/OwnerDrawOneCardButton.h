#pragma once

#include "controls/OwnerDrawnControl.h"

// One playing-card picture that works as a push button (the card-selection dialog, the flop filter). A
// click of the enabled card sends wxEVT_BUTTON with the control's id to the parent. The owner sets rank,
// suit and the flags directly and repaints (Refresh). At 96 dots per inch the normal layout comes from
// the card strip (bitmap 3156) through the card mask (bitmap 3475): normal faces at x = 21 s + 1,
// selected 84 and disabled 168 pixels further right, backs at x = 253, 274, 295; otherwise, and in the
// small layout, the card is drawn at its size with DrawCardFace.
class COwnerDrawOneCardButton : public COwnerDrawnControl
{
  public:
    COwnerDrawOneCardButton(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId,
                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    bool Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

    // Draw the selected face.
    bool m_bSelected = false;
    // Rank index 0 (A) to 12 (2); nothing is drawn outside 0-12.
    int m_nRank = 0;
    // Suit index 0 (d), 1 (h), 2 (s), 3 (c); nothing is drawn outside 0-3.
    int m_nSuit = 0;
    // Draw the card's back instead of its face.
    bool m_bCardBack = false;
    // The small layout: DPI x 15 / 96 by DPI x 20 / 96 pixels instead of DPI x 20 / 96 by DPI x 27 / 96.
    bool m_bSmall = false;
    // The resolution the card is drawn for; 0 (default) takes the window's.
    int m_nDpi = 0;

    // Paints the card at the rectangle's top-left corner; the rest stays as it is.
    void Draw(wxDC& dc, const wxRect& rect) override;

    // The size of the card picture at the drawing resolution.
    wxSize GetCardSize() const;

  protected:
    wxSize DoGetBestSize() const override { return GetCardSize(); }

    // The name a screen reader reads ("Ace of spades"), "selected" as its state.
    void UpdateAccessible() override;

  private:
    int GetDrawDpi() const;
    void OnClick() override;

    wxString m_strSpokenName;
    wxString m_strSpokenState;
};
