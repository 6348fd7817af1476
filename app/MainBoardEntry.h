#pragma once

#include "app/model/BoardEntryRules.h"
#include "app/model/MainDialogInput.h"
#include "app/model/MainDialogLayout.h"
#include "app/model/MainDialogTooltips.h"
#include "app/model/RandomCards.h"

#include <wx/gdicmn.h>

#include <array>
#include <utility>
#include <vector>

class CBrantelDlg;
class CInputWithBackground;
class COwnerDrawCardButton;
class COwnerdrawedBoldText;
class CPPToolTip;
class CUndoStackEntry;
class wxBitmapButton;
class wxCheckBox;
class wxCommandEvent;
class wxWindow;
struct CardConflictMarks;

// The four card fields of the board entry, in board order.
enum BoardField
{
    BOARD_FLOP,
    BOARD_TURN,
    BOARD_RIVER,
    BOARD_DEAD,
    BOARD_FIELDS
};

// The main dialog's board line and dead-card row: the flop, turn, river and dead-card fields with their
// boxes, card pictures, selection, clear and random buttons, the flop filter and the board manager button.
// Owns the checks of every keystroke in those fields, the greying of unticked streets, random cards, the
// card-selection dialog, clearing, boards taken from the board manager and the flop-filter window. Its
// controls are children of the dialog (they carry the ids of BrantelDlgIds.h); the dialog reaches them only
// through this class. Lives as long as the dialog. User-interface thread only.
class CMainBoardEntry
{
  public:
    explicit CMainBoardEntry(CBrantelDlg& dlg);

    // Construction and geometry.
    void CreateControls();
    // The least sizes the board line is built from.
    struct Metrics
    {
        wxSize szCards;  // the flop's card picture
        int nLabelWidth; // the widest street label
    };
    Metrics Measure() const;
    // Places the board line (board manager button, then flop, turn and river) from nLeft in the line from
    // nTop, nHeight high; returns the x after the river's buttons and the block gap.
    int PlaceBoardLine(int nLeft, int nTop, int nHeight, const wxSize& szButton, const wxSize& szCheck,
                       int nEditHeight, int nLabelHeight);
    // Places the dead-card row: label, box and field from the board labels' column to nButtonsX, the two
    // buttons at nButtonsX, the card picture in the line below.
    void PlaceDeadRow(int nTop, int nHeight, int nCardsTop, int nCardsHeight, int nButtonsX,
                      const wxSize& szButton, const wxSize& szCheck, int nEditHeight, int nLabelHeight);
    // The controls that follow the right edge (Right) or stretch with it (Stretch).
    std::vector<std::pair<wxWindow*, LayoutAnchor>> GetAnchoredControls() const;
    // Every control of the board entry; the dead-card row's.
    std::vector<wxWindow*> GetControls() const;
    std::vector<wxWindow*> GetDeadCardControls() const;
    // The board controls in the order Tab visits them.
    std::vector<wxWindow*> GetTabOrder() const;
    // Accessible names of the fields, boxes and pictures.
    void NameControlsForReaders();
    // The random-flop button's tip comes from the dialog's HTML tooltip.
    void AddTooltipTools(CPPToolTip& tooltip);
    void BindHandlers();

    // The four fields (BoardField order).
    CInputWithBackground* GetField(int nField) const { return m_aFields[static_cast<size_t>(nField)]; }
    const std::array<CInputWithBackground*, BOARD_FIELDS>& GetFields() const { return m_aFields; }
    bool IsField(const wxWindow* pWindow) const;

    // The board part of the dialog's input: texts, boxes and whether each text is valid.
    void ReadInput(MainDialogInput& input) const;
    // Sets the four texts as typed (each field's change handling runs).
    void SetTexts(const wxString& strFlop, const wxString& strTurn, const wxString& strRiver,
                  const wxString& strDead);
    void SetFlopTurnRiver(const wxString& strFlop, const wxString& strTurn, const wxString& strRiver);
    // Ticks the flop box and applies it.
    void TickFlop();
    // Sets the four boxes and applies them (greying).
    void SetBoxes(bool bFlop, bool bTurn, bool bRiver, bool bDead);
    // Empties the four fields as typed (ClearAll).
    void EmptyFields();
    // An undo entry's board: texts, pictures, boxes, greying, without the change handling.
    void Restore(const CUndoStackEntry& entry);
    // Marks the fields whose cards conflict.
    void MarkConflicts(const CardConflictMarks& marks);
    // The board part of the control refresh: the dead cards emptied while unused; shown boxes, enabled
    // street buttons, the flop filter's box and button, the random flop's picture.
    void EmptyDeadCardsWhenUnused();
    void UpdateControlStates();
    // Shows or hides the dead-card row for the application's UseDeadCards.
    void ShowDeadCards(bool bShow, bool bCreated);

    // The board boxes, also run after a box was ticked in code: a turn needs a flop and a river a turn;
    // a cleared box greys its field and picture.
    void OnFlopBoxClicked();
    void OnTurnBoxClicked();
    void OnRiverBoxClicked();
    void OnDeadBoxClicked();
    // Empty a street and its picture; the flop takes the turn and the turn the river with it.
    void ClearFlop();
    void ClearTurn();
    void ClearRiver();
    void ClearDead();
    // Entry nEntry of the board manager's pool becomes the board; other indexes are ignored.
    void TakeBoard(int nEntry);
    // "Random flop", "Random turn", "Random river": free cards; the street's message when none is left.
    void OnRandomFlop();
    void OnRandomTurn();
    void OnRandomRiver();
    // The card-selection dialog of a street (CARD_TARGET_FLOP, _TURN, _RIVER or _DEAD); its next button
    // goes on to the next street.
    void SelectBoardCards(int nTarget);
    // The flop filter: its window for the known cards at the button's top-right corner (OK switches the
    // filter on; nothing while the box is unticked); whether its box is ticked; the flops it accepts with
    // the known cards, in table order, none holding a known card; what the random-flop tooltip counts.
    void OnFlopFilterButton();
    bool IsFlopFilterTicked() const;
    // Ticks or clears the flop filter box as read from the settings (no handler runs).
    void TickFlopFilterBox(bool bTicked);
    bool IsFlopFilterOpen() const { return m_bFlopFilterOpen; }
    std::vector<RandomFlop> GetFilteredFlops() const;
    RandomFlopTooltipInput GetFlopFilterInput() const;
    // Set while a street's text comes from elsewhere (card selection, history): its change does not
    // evaluate.
    bool& EvaluationBlocked() { return m_bEvaluateBlocked; }

  private:
    void OnFieldText(wxCommandEvent& event);
    void CheckField(CInputWithBackground* pField);
    void OnFlopChange();
    void OnOneCardChange(CInputWithBackground* pField);
    void OnDeadChange();
    void OnBox(wxCommandEvent& event);
    void OnFlopFilterBoxClicked();
    void OnButton(wxCommandEvent& event);
    void GreyStreet(CInputWithBackground* pField, COwnerDrawCardButton* pCards, int nSlots, bool bGrey);
    void EmptyStreet(CInputWithBackground* pField, COwnerDrawCardButton* pCards);
    void TickBoxes(int nStreets);
    void PutDealtCards(const wxString& strCards, int nStreet);
    void EvaluateIfBoardChanged();
    std::vector<RangeCard> CollectKnownCards(int nStreets) const;

    CBrantelDlg& m_dlg;
    std::array<CInputWithBackground*, BOARD_FIELDS> m_aFields{};
    COwnerdrawedBoldText* m_labelFlop = nullptr;
    COwnerdrawedBoldText* m_labelTurn = nullptr;
    COwnerdrawedBoldText* m_labelRiver = nullptr;
    COwnerdrawedBoldText* m_labelDead = nullptr;
    CInputWithBackground* m_editFlop = nullptr;
    CInputWithBackground* m_editTurn = nullptr;
    CInputWithBackground* m_editRiver = nullptr;
    CInputWithBackground* m_editDead = nullptr;
    wxCheckBox* m_checkFlop = nullptr;
    wxCheckBox* m_checkTurn = nullptr;
    wxCheckBox* m_checkRiver = nullptr;
    wxCheckBox* m_checkDead = nullptr;
    COwnerDrawCardButton* m_cardsFlop = nullptr;
    COwnerDrawCardButton* m_cardsTurn = nullptr;
    COwnerDrawCardButton* m_cardsRiver = nullptr;
    COwnerDrawCardButton* m_cardsDead = nullptr;
    wxBitmapButton* m_btnBoardManager = nullptr;
    wxBitmapButton* m_btnFlopSelect = nullptr;
    wxBitmapButton* m_btnFlopClear = nullptr;
    wxBitmapButton* m_btnFlopRandom = nullptr;
    wxBitmapButton* m_btnFlopFilter = nullptr;
    wxCheckBox* m_checkFlopFilter = nullptr;
    wxBitmapButton* m_btnTurnSelect = nullptr;
    wxBitmapButton* m_btnTurnClear = nullptr;
    wxBitmapButton* m_btnTurnRandom = nullptr;
    wxBitmapButton* m_btnRiverSelect = nullptr;
    wxBitmapButton* m_btnRiverClear = nullptr;
    wxBitmapButton* m_btnRiverRandom = nullptr;
    wxBitmapButton* m_btnDeadSelect = nullptr;
    wxBitmapButton* m_btnDeadClear = nullptr;
    // The board labels' column (the dead-card row lines up under it).
    int m_nLabelX = 0;
    int m_nLabelWidth = 0;

    // Set while a board manager entry is written into the fields: a taken board is not cut by the
    // keystroke checks; its conflicts with the rows are marked afterwards.
    bool m_bTakingBoard = false;
    // Set while a street's text comes from elsewhere: its change does not evaluate.
    bool m_bEvaluateBlocked = false;
    // Set while the dead-card check runs.
    bool m_bDeadCheck = false;
    // Set while the flop-filter window runs (the random-flop tooltip waits).
    bool m_bFlopFilterOpen = false;
    // The random-flop button shows the filtered picture.
    bool m_bRandomFlopFiltered = false;
};
