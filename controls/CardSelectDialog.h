#pragma once

#include "controls/model/CardSelection.h"

#include "common/ui/BrantelDialogBase.h"

#include <array>

class CControlDrawing;
class COwnerDrawOneCardButton;
class wxButton;

// Control ids of the card-selection dialog; fixed values.
enum CardSelectDialogId
{
    IDC_CARD_SELECT_NEXT = 1001,  // the next button ("&Turn", "&River")
    IDC_CARD_SELECT_FIRST = 2000, // 2000 + suit x 13 + rank: the 52 card buttons
};

// "Card selection": a grid of the 52 card pictures (one row per suit, diamonds to clubs from the top, one
// column per rank, ace at the left) from which the user picks a player's two hole cards, the flop, turn
// or river, dead cards or the hero's cards. The caller sets the public members between construction and
// DoModal, then reads the chosen cards. Cards are pairs of indices: rank 0 = A ... 12 = 2, suit 0 = d,
// 1 = h, 2 = s, 3 = c. Nothing is saved in the settings.
class CCardSelectDialog : public CBrantelDialogBase
{
  public:
    CCardSelectDialog(wxWindow* pParent, const CControlDrawing& drawing);
    ~CCardSelectDialog() override;

    // In: preselected cards (pair i = rank i, suit i; a negative value means no card). Out, after OK or
    // the next button: the chosen cards in the order diamonds, hearts, spades, clubs and within a suit from
    // ace down to two, followed by -1 entries.
    int m_nSelRanks[CARD_SELECT_SLOTS];
    int m_nSelSuits[CARD_SELECT_SLOTS];
    // How many cards are wanted, N; CARD_SELECT_ANY (43) means any number from 1 to 43.
    int m_nCardsToSelect = 2;
    // Placement point in screen pixels; -1 in either = centred on the parent.
    int m_nPlaceX = -1;
    int m_nPlaceY = -1;
    // True: the dialog's bottom edge goes to m_nPlaceY; false: its top edge.
    bool m_bPlaceAbove = false;
    // Cards that cannot be chosen; the list ends at the first negative entry.
    int m_nDisabledRanks[1326];
    int m_nDisabledSuits[1326];
    // What is chosen (caption): 0-9 a seat, or a CardSelectTarget. Always set by the caller.
    int m_nTarget = 0;
    // Show the next button, which ends the dialog with CARD_SELECT_NEXT.
    bool m_bShowNextButton = false;
    // OK also with no card; with N = 1 a click on the chosen card clears it.
    bool m_bAllowNone = false;
    // OK always enabled.
    bool m_bAllowAny = false;

    // Builds the window and runs it modally: IDOK (1), IDCANCEL (2) or CARD_SELECT_NEXT (1001).
    int DoModal() override;

    // Every chosen pair (both indices not negative) as its card text and one blank, in slot order; for
    // N = 2 the range model's compact text of the hand, without blanks.
    wxString GetSelectedCardsText() const;

    // The caption: "Card selection (" + the target's name + ")".
    static wxString GetCaption(int nTarget);

    // The card button of a card; null before DoModal built the window.
    COwnerDrawOneCardButton* GetCardButton(int nRank, int nSuit) const;
    // The choice as it stands (clicks go through the card buttons).
    const CCardSelection& GetSelection() const { return m_selection; }

  private:
    void BuildWindow();
    void PlaceWindow();
    void UpdateButtons();
    void Finish(int nCode);
    void StoreSelection();
    void OnCard(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event) override;
    void OnNext(wxCommandEvent& event);

    wxWindow* m_pParentWindow = nullptr;
    const CControlDrawing& m_drawing;
    CCardSelection m_selection;
    std::array<COwnerDrawOneCardButton*, CARD_SELECT_SLOTS> m_apCards{}; // suit + 4 x rank
    wxButton* m_pButtonOk = nullptr;
    wxButton* m_pButtonCancel = nullptr;
    wxButton* m_pButtonNext = nullptr;
};
