#pragma once

#include "controls/OwnerDrawnControl.h"
#include "controls/model/CardRow.h"

#include <wx/image.h>

// A row of playing-card pictures (board, dead or known cards), left to right, one slot per card; slots
// whose card is unknown stay empty and show the parent's background. Owners set the cards with SetCards
// and grey single slots through m_bCardGreyed, then repaint (Refresh). At 96 dots per inch the pictures
// come from the card strip (bitmap 3156) through the card mask (bitmap 3475); at other resolutions they
// are drawn at the scaled size by DrawCardFace.
class COwnerDrawCardButton : public COwnerDrawnControl
{
  public:
    COwnerDrawCardButton(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId,
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    bool Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

    // Rank index (0 = A ... 12 = 2) and suit index (0 = d, 1 = h, 2 = s, 3 = c) per slot, -1 = empty.
    int m_nCardRank[CARD_ROW_SLOTS];
    int m_nCardSuit[CARD_ROW_SLOTS];
    // Show the slot's card greyed (written by the owner; SetCards keeps it).
    bool m_bCardGreyed[CARD_ROW_SLOTS];
    // The resolution the cards are drawn for; 0 (default) takes the window's.
    int m_nDpi = 0;

    // Empties every slot, then fills the slots from the card text (see ParseCardRowText). Does not repaint.
    void SetCards(const wxString& strCards);

    // The card texts of the filled slots in slot order, without blanks ("AhKd7c"); "" when none is filled.
    wxString GetCardsText() const;

    // Paints the cards of the filled slots; nothing else (no frame, no background).
    void Draw(wxDC& dc, const wxRect& rect) override;

    // The resolution Draw uses.
    int GetDrawDpi() const;

  protected:
    wxSize DoGetBestSize() const override;
};

// Draws the card (rank, suit) of the card strip, masked, as a 20 x 27 picture at (nX, nY); the greyed set
// when bGreyed. Does nothing for indexes outside the deck.
void DrawStripCard(wxDC& dc, int nRank, int nSuit, bool bGreyed, int nX, int nY);

// Draws the source rectangle of a picture at (nX, nY) through a mask read from its top-left corner: the
// picture shows where the mask is dark, the background stays where it is light. Does nothing when the
// rectangle lies outside the picture or is larger than the mask.
void DrawMaskedPicture(wxDC& dc, const wxImage& picture, const wxImage& mask, const wxRect& source, int nX,
                       int nY);

// DrawMaskedPicture for the picture and mask of two resource identifiers, each piece made once and kept:
// painting the same piece again only copies a bitmap.
void DrawMaskedStripPicture(wxDC& dc, int nStripId, int nMaskId, const wxRect& source, int nX, int nY);
