// The main dialog's board and dead-card entry: its controls, the checks of every keystroke, pictures,
// focus moves, the board boxes with their greying, random cards, the card-selection dialog, clearing and
// taking a board from the board manager.
#include "app/MainBoardEntry.h"

#include "app/BrantelApp.h"
#include "app/BrantelDlg.h"
#include "app/MainDialogControls.h"
#include "common/SettingKeys.h"
#include "common/StringIds.h"
#include "common/ui/MessageBox.h"
#include "controls/CardSelectDialog.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerDrawCardButton.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"

#include <wx/checkbox.h>

namespace {
// The slot counts bound the greying loops and the card dialog's preselection. A street's picture
// must hold at least that many entries in its per-card arrays; the turn and the river pass a plain
// 1.
constexpr int kFlopSlots = 3;
constexpr int kDeadSlots = 52;

// Reads the application's setting on every call, so a change takes effect with the next card.
// Without an application object the answer is false and nothing is evaluated.
bool ReEvaluatesOnBoardChange()
{
    const CBrantelApp* pApp = GetBrantelApp();
    return pApp && pApp->m_nReEvalIfBoardChanged;
}

void ShowResourceMessage(wxWindow* pParent, int nId)
{
    ShowMessageBoxText(pParent, LoadResourceString(nId), MB_OK);
}

// The caret after the last character, scrolled into view.
void PutCaretAtEnd(wxTextCtrl* pField)
{
    pField->SetInsertionPointEnd();
    pField->ShowPosition(pField->GetLastPosition());
}

wxString RemoveBlanks(wxString strText)
{
    strText.Replace(" ", "");
    return strText;
}

} // namespace

// Needs the controls to exist, because it dereferences the field and box pointers. Text and
// checkbox handlers sit on the controls themselves, while the button handlers are bound on the
// dialog by id, which works because command events travel up to the parent.
void CMainBoardEntry::BindHandlers()
{
    for (CInputWithBackground* pField : {m_editFlop, m_editTurn, m_editRiver, m_editDead})
        pField->Bind(wxEVT_TEXT, &CMainBoardEntry::OnFieldText, this);
    for (wxCheckBox* pBox : {m_checkFlop, m_checkTurn, m_checkRiver, m_checkDead, m_checkFlopFilter})
        pBox->Bind(wxEVT_CHECKBOX, &CMainBoardEntry::OnBox, this);
    for (int nId : {IDC_FLOP_SELECT, IDC_TURN_SELECT, IDC_RIVER_SELECT, IDC_DEAD_SELECT, IDC_FLOP_CLEAR,
                    IDC_TURN_CLEAR, IDC_RIVER_CLEAR, IDC_DEAD_CLEAR, IDC_FLOP_RANDOM, IDC_TURN_RANDOM,
                    IDC_RIVER_RANDOM, IDC_FLOP_FILTER})
        m_dlg.Bind(wxEVT_BUTTON, &CMainBoardEntry::OnButton, this, nId);
}

// nStreets is a mask of KNOWN_ flags. The callers here leave out the street they are checking,
// dealing or selecting, since its own present cards would otherwise count as already taken.
std::vector<RangeCard> CMainBoardEntry::CollectKnownCards(int nStreets) const
{
    return m_dlg.CollectKnownCards(nStreets, -1);
}

// Typing into a board field: first the check of the keystroke, then the change handling.
void CMainBoardEntry::OnFieldText(wxCommandEvent& event)
{
    event.Skip();
    auto* pField = dynamic_cast<CInputWithBackground*>(event.GetEventObject());
    if (!pField)
        return;
    // The check comes first because it may rewrite the text. The change handlers below read the
    // field again and so work on the corrected cards, not on the raw keystroke.
    CheckField(pField);
    pField->UpdateColors();
    if (pField == m_editFlop)
        OnFlopChange();
    else if (pField == m_editDead)
        OnDeadChange();
    else
        OnOneCardChange(pField);
}

// Compares the field's text with the cards of the three other board fields and writes back a
// corrected text if the rules ask for one. Which cards count as known depends on the field: for
// the turn they are those of the flop, the river and the dead cards.
void CMainBoardEntry::CheckField(CInputWithBackground* pField)
{
    // A board being taken from the board manager passes unchecked, and a dead-card check that is
    // already running is not entered a second time.
    if (m_bTakingBoard || (pField == m_editDead && m_bDeadCheck))
        return;
    const std::string strText = ToUtf8(pField->GetValue());
    BoardFieldCheck check;
    if (pField == m_editFlop) {
        check = CheckFlopText(strText,
                              GetKnownCardsText(CollectKnownCards(KNOWN_TURN | KNOWN_RIVER | KNOWN_DEAD)));
    } else if (pField == m_editTurn) {
        check = CheckOneCardText(
            strText, GetKnownCardsText(CollectKnownCards(KNOWN_FLOP | KNOWN_RIVER | KNOWN_DEAD)), false);
    } else if (pField == m_editRiver) {
        check = CheckOneCardText(
            strText, GetKnownCardsText(CollectKnownCards(KNOWN_FLOP | KNOWN_TURN | KNOWN_DEAD)), true);
    } else {
        m_bDeadCheck = true;
        check = CheckDeadText(strText,
                              GetKnownCardsText(CollectKnownCards(KNOWN_FLOP | KNOWN_TURN | KNOWN_RIVER)));
        m_bDeadCheck = false;
    }
    if (check.m_bChanged) {
        // ChangeValue sends no text event, so the correction does not lead back into OnFieldText.
        // SetValue would run the check and the change handling again from inside this check.
        pField->ChangeValue(ToWx(check.m_strText));
        if (check.m_bCaretToEnd)
            PutCaretAtEnd(pField);
    }
}

// Runs after each text event of the flop field. It updates the picture, ticks the box, evaluates a
// complete valid flop if the setting asks for it, and then decides where the focus goes.
void CMainBoardEntry::OnFlopChange()
{
    const wxString strText = m_editFlop->GetValue();
    m_cardsFlop->SetCards(strText);
    m_cardsFlop->Refresh();
    m_checkFlop->SetValue(true);
    // SetValue on a checkbox raises no click event, so the handler is called directly to remove
    // the greying.
    OnFlopBoxClicked();
    if (m_editFlop->m_bValid && strText.length() == 6 && !m_bEvaluateBlocked && ReEvaluatesOnBoardChange())
        m_dlg.RunEvaluateHandler();
    // Blanks do not count here: "Ah Kd 2c" has 8 characters but 6 without blanks, two for each of
    // three cards, so a valid text in that form still moves on to the turn.
    if (m_editFlop->m_bValid && RemoveBlanks(strText).length() == 6)
        FocusMainDialogField(m_editTurn);
    else
        FocusMainDialogField(m_editFlop);
    // An emptied flop takes the turn and the river with it; the focus stays.
    if (strText.empty()) {
        EmptyStreet(m_editTurn, m_cardsTurn);
        EmptyStreet(m_editRiver, m_cardsRiver);
    }
}

// The turn and the river: a complete card moves on to the next field, a backspace in an empty field
// goes back to the previous one.
void CMainBoardEntry::OnOneCardChange(CInputWithBackground* pField)
{
    const bool bTurn = pField == m_editTurn;
    COwnerDrawCardButton* pCards = bTurn ? m_cardsTurn : m_cardsRiver;
    CInputWithBackground* pNext = bTurn ? m_editRiver : m_editDead;
    CInputWithBackground* pPrevious = bTurn ? m_editFlop : m_editTurn;
    const wxString strText = pField->GetValue();
    pCards->SetCards(strText);
    pCards->Refresh();
    // A turn card implies a flop, and a river card implies both, so the boxes of the earlier
    // streets are ticked too. Typing a turn leaves the river box as it is.
    m_checkFlop->SetValue(true);
    m_checkTurn->SetValue(true);
    if (!bTurn)
        m_checkRiver->SetValue(true);
    OnFlopBoxClicked();
    OnTurnBoxClicked();
    if (!bTurn)
        OnRiverBoxClicked();
    // One card is two characters, such as "Ah". A single character or an invalid text neither
    // evaluates nor moves the focus forward.
    const bool bComplete = pField->m_bValid && strText.length() == 2;
    if (bComplete && !m_bEvaluateBlocked && ReEvaluatesOnBoardChange())
        m_dlg.RunEvaluateHandler();
    // The next field after the river is the dead-card field, which can be hidden or disabled. The
    // focus then stays in the river instead of going to a control that cannot take it.
    if (bComplete && pNext->IsShown() && pNext->IsEnabled()) {
        FocusMainDialogField(pNext);
    } else if (!strText.empty() || !m_dlg.m_bBackspace) {
        FocusMainDialogField(pField);
    } else {
        FocusMainDialogField(pPrevious);
        PutCaretAtEnd(pPrevious);
    }
    // A river cannot stand without a turn. EmptyStreet bypasses the river's own change handling,
    // so the focus chosen above is kept.
    if (bTurn && strText.empty())
        EmptyStreet(m_editRiver, m_cardsRiver);
}

// The dead-card list has no length that counts as complete, so the focus stays while there is text
// and this handler starts no evaluation. Only a backspace in the empty field leads back to the
// river.
void CMainBoardEntry::OnDeadChange()
{
    m_checkDead->SetValue(true);
    OnDeadBoxClicked();
    const wxString strText = m_editDead->GetValue();
    m_cardsDead->SetCards(strText);
    m_cardsDead->Refresh();
    if (!strText.empty() || !m_dlg.m_bBackspace) {
        FocusMainDialogField(m_editDead);
    } else {
        FocusMainDialogField(m_editRiver);
        PutCaretAtEnd(m_editRiver);
    }
}

// Changes the look only: the text and cards stay in place, so ticking the box again brings the
// same street back. nSlots must cover all the cards the picture can show, or some would keep their
// old shade.
void CMainBoardEntry::GreyStreet(CInputWithBackground* pField, COwnerDrawCardButton* pCards, int nSlots,
                                 bool bGrey)
{
    pField->m_bGreyText = bGrey;
    pField->UpdateColors();
    for (int i = 0; i < nSlots; ++i)
        pCards->m_bCardGreyed[i] = bGrey;
    pCards->Refresh();
}

// Keeps the rule that river implies turn and turn implies flop. Clearing the flop clears and greys
// both later streets; ticking it leaves them alone. Does nothing while the picture does not exist
// yet.
void CMainBoardEntry::OnFlopBoxClicked()
{
    if (!m_cardsFlop)
        return;
    const bool bFlop = m_checkFlop->GetValue();
    if (!bFlop) {
        m_checkTurn->SetValue(false);
        m_checkRiver->SetValue(false);
        GreyStreet(m_editTurn, m_cardsTurn, 1, true);
        GreyStreet(m_editRiver, m_cardsRiver, 1, true);
    }
    GreyStreet(m_editFlop, m_cardsFlop, kFlopSlots, !bFlop);
}

// Works in both directions: a ticked turn pulls the flop in with it, a cleared turn drops the
// river. The earlier street is ungreyed here directly, because setting its box from code runs no
// handler.
void CMainBoardEntry::OnTurnBoxClicked()
{
    if (!m_cardsTurn)
        return;
    const bool bTurn = m_checkTurn->GetValue();
    if (bTurn) {
        m_checkFlop->SetValue(true);
        GreyStreet(m_editFlop, m_cardsFlop, kFlopSlots, false);
    } else {
        m_checkRiver->SetValue(false);
        GreyStreet(m_editRiver, m_cardsRiver, 1, true);
    }
    GreyStreet(m_editTurn, m_cardsTurn, 1, !bTurn);
}

// The river is the last street, so clearing it affects nothing else, while ticking it ticks and
// ungreys the turn and the flop as well.
void CMainBoardEntry::OnRiverBoxClicked()
{
    if (!m_cardsRiver)
        return;
    const bool bRiver = m_checkRiver->GetValue();
    if (bRiver) {
        m_checkTurn->SetValue(true);
        m_checkFlop->SetValue(true);
        GreyStreet(m_editTurn, m_cardsTurn, 1, false);
        GreyStreet(m_editFlop, m_cardsFlop, kFlopSlots, false);
    }
    GreyStreet(m_editRiver, m_cardsRiver, 1, !bRiver);
}

void CMainBoardEntry::OnDeadBoxClicked()
{
    if (!m_cardsDead)
        return;
    GreyStreet(m_editDead, m_cardsDead, kDeadSlots, !m_checkDead->GetValue());
}

// The flop filter box: the random flop takes its flops from the filter while it is ticked.
void CMainBoardEntry::OnFlopFilterBoxClicked()
{
    CBrantelApp* pApp = GetBrantelApp();
    if (!m_cardsFlop || !pApp)
        return;
    // The tick is kept under two settings: one is written to the profile, if there is one, and the
    // other is changed in the running application. The control states are refreshed last, after
    // both.
    const int bChecked = m_checkFlopFilter->GetValue() ? 1 : 0;
    if (pApp->m_pIniProfile)
        pApp->m_pIniProfile->Write(Setting::FlopFilterChecked, bChecked);
    pApp->Change(Setting::FlopFilterActive, bChecked);
    m_dlg.UpdateControlStates();
}

// Handles clicks by the user. Code that ticks a box calls the same street handlers itself, as
// setting a checkbox value sends no event.
void CMainBoardEntry::OnBox(wxCommandEvent& event)
{
    // The dialog's own box handling (control states) runs after this one.
    event.Skip();
    switch (event.GetId()) {
    case IDC_FLOP_CHECK:
        OnFlopBoxClicked();
        break;
    case IDC_TURN_CHECK:
        OnTurnBoxClicked();
        break;
    case IDC_RIVER_CHECK:
        OnRiverBoxClicked();
        break;
    case IDC_DEAD_CHECK:
        OnDeadBoxClicked();
        break;
    case IDC_FLOP_FILTER_CHECK:
        OnFlopFilterBoxClicked();
        break;
    default:
        break;
    }
}

void CMainBoardEntry::OnButton(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case IDC_FLOP_SELECT:
        SelectBoardCards(CARD_TARGET_FLOP);
        break;
    case IDC_TURN_SELECT:
        SelectBoardCards(CARD_TARGET_TURN);
        break;
    case IDC_RIVER_SELECT:
        SelectBoardCards(CARD_TARGET_RIVER);
        break;
    case IDC_DEAD_SELECT:
        SelectBoardCards(CARD_TARGET_DEAD);
        break;
    case IDC_FLOP_CLEAR:
        ClearFlop();
        // The Clear methods empty the fields without text events, so nothing has evaluated yet and
        // it is requested here. The random buttons need no such call: they write with SetValue,
        // and the field's change handling evaluates.
        EvaluateIfBoardChanged();
        break;
    case IDC_TURN_CLEAR:
        ClearTurn();
        EvaluateIfBoardChanged();
        break;
    case IDC_RIVER_CLEAR:
        ClearRiver();
        EvaluateIfBoardChanged();
        break;
    case IDC_DEAD_CLEAR:
        ClearDead();
        EvaluateIfBoardChanged();
        break;
    case IDC_FLOP_FILTER:
        OnFlopFilterButton();
        break;
    case IDC_FLOP_RANDOM:
        OnRandomFlop();
        break;
    case IDC_TURN_RANDOM:
        OnRandomTurn();
        break;
    case IDC_RIVER_RANDOM:
        OnRandomRiver();
        break;
    default:
        break;
    }
}

// Tests only the setting. It neither compares the board with an earlier one nor looks at
// m_bEvaluateBlocked, so callers decide when a change is finished.
void CMainBoardEntry::EvaluateIfBoardChanged()
{
    if (ReEvaluatesOnBoardChange())
        m_dlg.RunEvaluateHandler();
}

// Clearing.

// Empties the field and its picture without the field's change handling (no focus move, no box).
void CMainBoardEntry::EmptyStreet(CInputWithBackground* pField, COwnerDrawCardButton* pCards)
{
    pField->ChangeValue(wxString());
    // With no text event, OnFieldText does not refresh the colors and no change handler updates
    // the picture, so both are done by hand.
    pField->UpdateColors();
    pCards->SetCards(wxString());
    pCards->Refresh();
}

// Later streets are emptied along with the flop, since they cannot stand without it. The boxes
// keep their state, and evaluating is left to the caller.
void CMainBoardEntry::ClearFlop()
{
    EmptyStreet(m_editFlop, m_cardsFlop);
    EmptyStreet(m_editTurn, m_cardsTurn);
    EmptyStreet(m_editRiver, m_cardsRiver);
    FocusMainDialogField(m_editFlop);
}

void CMainBoardEntry::ClearTurn()
{
    EmptyStreet(m_editTurn, m_cardsTurn);
    EmptyStreet(m_editRiver, m_cardsRiver);
    FocusMainDialogField(m_editTurn);
}

void CMainBoardEntry::ClearRiver()
{
    EmptyStreet(m_editRiver, m_cardsRiver);
    FocusMainDialogField(m_editRiver);
}

void CMainBoardEntry::ClearDead()
{
    EmptyStreet(m_editDead, m_cardsDead);
}

// Ticks the boxes of the streets (KnownStreet flags) and runs their handlers.
void CMainBoardEntry::TickBoxes(int nStreets)
{
    const std::pair<int, wxCheckBox*> aBoxes[] = {{KNOWN_FLOP, m_checkFlop},
                                                  {KNOWN_TURN, m_checkTurn},
                                                  {KNOWN_RIVER, m_checkRiver},
                                                  {KNOWN_DEAD, m_checkDead}};
    // All requested boxes are ticked before the first handler runs, so no handler called below
    // takes its unticking branch. KNOWN_TURN alone is enough to tick the flop too, because
    // OnTurnBoxClicked does that.
    for (const auto& [nStreet, pBox] : aBoxes)
        if (nStreets & nStreet)
            pBox->SetValue(true);
    if (nStreets & KNOWN_FLOP)
        OnFlopBoxClicked();
    if (nStreets & KNOWN_TURN)
        OnTurnBoxClicked();
    if (nStreets & KNOWN_RIVER)
        OnRiverBoxClicked();
    if (nStreets & KNOWN_DEAD)
        OnDeadBoxClicked();
}

void CMainBoardEntry::TakeBoard(int nEntry)
{
    CBrantelApp* pApp = GetBrantelApp();
    if (!pApp || !pApp->m_pBoardManagerPool)
        return;
    const CBoardManagerPoolEntry* pEntry = pApp->m_pBoardManagerPool->GetAt(nEntry);
    if (!pEntry)
        return;
    const std::pair<CInputWithBackground*, std::string> aFields[] = {{m_editFlop, pEntry->GetFlop()},
                                                                     {m_editTurn, pEntry->GetTurn()},
                                                                     {m_editRiver, pEntry->GetRiver()},
                                                                     {m_editDead, pEntry->GetDead()}};
    // Dead cards switch the dead-card row on first, so that the field is shown when it gets its text.
    if (!pEntry->GetDead().empty()) {
        pApp->ChangeAndWrite(pApp->WindowContext().Store(), Setting::UseDeadCards, 1);
    }
    // Only the keystroke checks are switched off. The change handlers still run for every SetValue
    // below and bring the pictures up to date.
    m_bTakingBoard = true;
    // All fields are emptied before the first new text goes in. Otherwise the new flop's change
    // handling, which can start an evaluation, would run beside the old turn and river.
    for (const auto& [pField, strText] : aFields)
        pField->SetValue(wxString());
    for (const auto& [pField, strText] : aFields)
        pField->SetValue(ToWx(strText));
    m_bTakingBoard = false;
    // The change handlers tick boxes even for an empty text. For an entry with just a flop,
    // writing the empty river ticks flop, turn and river; this call then leaves only the flop
    // ticked. It must therefore come after the last SetValue.
    SetBoxes(!m_editFlop->GetValue().empty(), !m_editTurn->GetValue().empty(),
             !m_editRiver->GetValue().empty(), !m_editDead->GetValue().empty());
}

// Random cards.

void CMainBoardEntry::OnRandomTurn()
{
    RangeCard card;
    // The present turn card is not among the known cards, as it is about to be replaced. If no
    // card can be drawn, the message appears and the field keeps its text.
    if (DrawRandomStreetCard(CollectKnownCards(KNOWN_FLOP | KNOWN_RIVER | KNOWN_DEAD), m_dlg.m_random,
                             card) != RANDOM_CARDS_OK) {
        ShowResourceMessage(&m_dlg, IDS_NO_RANDOM_TURN);
        return;
    }
    PutDealtCards(ToWx(GetCardsText(&card, 1)), KNOWN_TURN);
}

void CMainBoardEntry::OnRandomRiver()
{
    RangeCard card;
    if (DrawRandomStreetCard(CollectKnownCards(KNOWN_FLOP | KNOWN_TURN | KNOWN_DEAD), m_dlg.m_random, card) !=
        RANDOM_CARDS_OK) {
        ShowResourceMessage(&m_dlg, IDS_NO_RANDOM_RIVER);
        return;
    }
    PutDealtCards(ToWx(GetCardsText(&card, 1)), KNOWN_RIVER);
}

// Dealt cards go into the street's picture and field; its box is ticked.
void CMainBoardEntry::PutDealtCards(const wxString& strCards, int nStreet)
{
    // nStreet must be exactly one flag of flop, turn or river. The comparison is by equality, so
    // any other value, including a combination of flags, ends up at the river.
    COwnerDrawCardButton* pCards = nStreet == KNOWN_FLOP   ? m_cardsFlop
                                   : nStreet == KNOWN_TURN ? m_cardsTurn
                                                           : m_cardsRiver;
    CInputWithBackground* pField = nStreet == KNOWN_FLOP   ? m_editFlop
                                   : nStreet == KNOWN_TURN ? m_editTurn
                                                           : m_editRiver;
    pCards->SetCards(strCards);
    pCards->Refresh();
    // SetValue sends a text event, so dealt cards pass the same check as typed ones, can start an
    // evaluation and move the focus.
    pField->SetValue(strCards);
    TickBoxes(nStreet);
}

void CMainBoardEntry::OnRandomFlop()
{
    const std::vector<RangeCard> known = CollectKnownCards(KNOWN_TURN | KNOWN_RIVER | KNOWN_DEAD);
    // A flop needs three free cards: with two left, the message appears before the filter is
    // consulted.
    if (CountFreeCards(known) < kFlopSlots) {
        ShowResourceMessage(&m_dlg, IDS_NO_RANDOM_FLOP);
        return;
    }
    // While the flop filter is on, the flop is one of those it accepts.
    const CBrantelApp* pApp = GetBrantelApp();
    const bool bFiltered = pApp && pApp->m_nFlopFilterActive;
    const std::vector<RandomFlop> filtered = bFiltered ? GetFilteredFlops() : std::vector<RandomFlop>();
    RandomFlop flop;
    const RandomCardsResult result =
        DrawRandomFlop(known, bFiltered ? &filtered : nullptr, m_dlg.m_random, flop);
    if (result == RANDOM_CARDS_NO_FILTERED_FLOP) {
        ShowMessageBoxText(&m_dlg, kNoFilteredFlopText, MB_OK);
        return;
    }
    if (result != RANDOM_CARDS_OK) {
        ShowResourceMessage(&m_dlg, IDS_NO_RANDOM_FLOP);
        return;
    }
    PutDealtCards(ToWx(GetCardsText(flop.data(), kFlopSlots)), KNOWN_FLOP);
}

// Card selection of a street.
void CMainBoardEntry::SelectBoardCards(int nTarget)
{
    struct Street
    {
        int nTarget;
        CInputWithBackground* pField;
        COwnerDrawCardButton* pCards;
        int nCards;
        int nSlots;
        int nOtherStreets;
        int nTickStreets;
        int nNextTarget;
    };
    // One row per street. The ticked streets include the earlier ones, so a chosen river ticks
    // flop, turn and river. A next target of -1 hides the next button, which is the case for the
    // river and the dead cards.
    const Street aStreets[] = {
        {CARD_TARGET_FLOP, m_editFlop, m_cardsFlop, 3, kFlopSlots, KNOWN_TURN | KNOWN_RIVER | KNOWN_DEAD,
         KNOWN_FLOP, CARD_TARGET_TURN},
        {CARD_TARGET_TURN, m_editTurn, m_cardsTurn, 1, 1, KNOWN_FLOP | KNOWN_RIVER | KNOWN_DEAD,
         KNOWN_FLOP | KNOWN_TURN, CARD_TARGET_RIVER},
        {CARD_TARGET_RIVER, m_editRiver, m_cardsRiver, 1, 1, KNOWN_FLOP | KNOWN_TURN | KNOWN_DEAD,
         KNOWN_FLOP | KNOWN_TURN | KNOWN_RIVER, -1},
        {CARD_TARGET_DEAD, m_editDead, m_cardsDead, CARD_SELECT_ANY, kDeadSlots,
         KNOWN_FLOP | KNOWN_TURN | KNOWN_RIVER, KNOWN_DEAD, -1},
    };
    const Street* pStreet = nullptr;
    for (const Street& street : aStreets)
        if (street.nTarget == nTarget)
            pStreet = &street;
    if (!pStreet)
        return;

    CCardSelectDialog dialog(&m_dlg, GetWindowContext().Drawing());
    dialog.m_nCardsToSelect = pStreet->nCards;
    dialog.m_nTarget = nTarget;
    dialog.m_bShowNextButton = pStreet->nNextTarget != -1;
    const wxRect rcField = pStreet->pField->GetScreenRect();
    dialog.m_nPlaceX = rcField.x;
    dialog.m_nPlaceY = rcField.y;
    dialog.m_bPlaceAbove = true;
    // The street's present cards are preselected from its picture, while the cards of the other
    // streets are disabled below so that none can be chosen twice.
    for (int i = 0; i < pStreet->nSlots; ++i) {
        dialog.m_nSelRanks[i] = pStreet->pCards->m_nCardRank[i];
        dialog.m_nSelSuits[i] = pStreet->pCards->m_nCardSuit[i];
    }
    const std::vector<RangeCard> aKnown = CollectKnownCards(pStreet->nOtherStreets);
    for (size_t i = 0; i < aKnown.size() && i < 1326; ++i) {
        dialog.m_nDisabledRanks[i] = aKnown[i].m_nRank;
        dialog.m_nDisabledSuits[i] = aKnown[i].m_nSuit;
    }
    const int nResult = dialog.DoModal();
    // Any other result counts as cancelled: text, picture and boxes of this street stay as they
    // were.
    if (nResult != IDOK && nResult != CARD_SELECT_NEXT)
        return;
    const wxString strCards = dialog.GetSelectedCardsText().Strip(wxString::both);
    pStreet->pCards->SetCards(strCards);
    pStreet->pCards->Refresh();
    // SetValue runs the change handling, which would evaluate a complete street at once. Blocking
    // it holds the evaluation back until the boxes are ticked.
    m_bEvaluateBlocked = true;
    pStreet->pField->SetValue(strCards);
    m_bEvaluateBlocked = false;
    TickBoxes(pStreet->nTickStreets);
    // After Next no evaluation takes place here, so it is not repeated for each street on the way.
    // It runs when a dialog of the chain is closed with OK and the setting is on.
    if (nResult == CARD_SELECT_NEXT)
        SelectBoardCards(pStreet->nNextTarget);
    else
        EvaluateIfBoardChanged();
}
