// The main dialog's board entry: its controls, their places, names and shown states, and the board's part
// of the dialog's input, undo entries and conflict marks.
#include "app/BrantelApp.h"
#include "app/BrantelDlg.h"
#include "app/MainBoardEntry.h"
#include "app/MainDialogControls.h"
#include "common/StringIds.h"
#include "common/UndoStackEntry.h"
#include "controls/AllHandsKeyword.h"
#include "controls/ControlTextWidths.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerDrawCardButton.h"
#include "controls/OwnerdrawedBoldText.h"
#include "controls/PPToolTip.h"
#include "controls/model/EditFieldRules.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>

#include <algorithm>

namespace {
// Pixels of the board line.
constexpr int kGap = 2;
// PlaceBoardLine adds this after each street, the river included, so the x it returns lies past
// the river's last button by this gap and that button's own spacing.
constexpr int kBlockGap = 10;
// The fields' widths at the normal text size; larger text widens them to their widest cards.
constexpr int kFlopFieldWidth = 66;
constexpr int kCardFieldWidth = 34;

// Blanks are dropped before the first two characters are tested, so "A h" is judged as "Ah", while
// a lone "A" fails the length test. Text after the first card is not looked at, so a half-typed
// flop already counts once its first card is valid.
bool HasFirstCard(const wxString& strText)
{
    wxString strCards = strText;
    strCards.Replace(" ", "");
    return strCards.length() >= 2 && IsValidCardText(ToUtf8(strCards.Left(2)));
}
} // namespace

// Keeps a reference to the dialog, which must outlive this object. No control exists until
// CreateControls has run.
CMainBoardEntry::CMainBoardEntry(CBrantelDlg& dlg) : m_dlg(dlg) {}

// Makes the controls as children of the dialog, so wxWidgets destroys them together with it and
// the pointers kept here own nothing. Call it once, before the methods that place, read or fill
// the controls, since nearly all of them use the pointers without a null test.
void CMainBoardEntry::CreateControls()
{
    wxWindow* const pParent = &m_dlg;
    const auto button = [pParent](int nId, int nBitmap, const wxString& strTip) {
        return CreateMainDialogBitmapButton(pParent, nId, nBitmap, strTip);
    };
    m_btnBoardManager = button(IDC_BOARD_MANAGER, IDB_BOARD_MANAGER, "Board manager");
    m_labelFlop = new COwnerdrawedBoldText(pParent, GetWindowContext().Drawing(), IDC_FLOP_LABEL, "Flop:");
    m_labelTurn = new COwnerdrawedBoldText(pParent, GetWindowContext().Drawing(), IDC_TURN_LABEL, "Turn:");
    m_labelRiver = new COwnerdrawedBoldText(pParent, GetWindowContext().Drawing(), IDC_RIVER_LABEL, "River:");
    m_labelDead = new COwnerdrawedBoldText(pParent, GetWindowContext().Drawing(), IDC_DEAD_LABEL, "Dead:");
    // The labels share one width, that of the widest, so right alignment ends each text at the
    // same distance from its check box.
    for (COwnerdrawedBoldText* pLabel : {m_labelFlop, m_labelTurn, m_labelRiver, m_labelDead})
        pLabel->m_bAlignRight = true;
    m_checkFlop = new wxCheckBox(pParent, IDC_FLOP_CHECK, wxString());
    m_checkTurn = new wxCheckBox(pParent, IDC_TURN_CHECK, wxString());
    m_checkRiver = new wxCheckBox(pParent, IDC_RIVER_CHECK, wxString());
    m_checkDead = new wxCheckBox(pParent, IDC_DEAD_CHECK, wxString());
    // The four street boxes start ticked. SetValue on a wxCheckBox sends no click event, so no
    // click handler runs during creation.
    for (wxCheckBox* pCheck : {m_checkFlop, m_checkTurn, m_checkRiver, m_checkDead})
        pCheck->SetValue(true);
    m_editFlop = new CInputWithBackground(pParent, IDC_FLOP);
    m_editTurn = new CInputWithBackground(pParent, IDC_TURN);
    m_editRiver = new CInputWithBackground(pParent, IDC_RIVER);
    m_editDead = new CInputWithBackground(pParent, IDC_DEAD);
    // The kind decides which rule ReadInput checks the field's text against; turn and river share
    // the one-card rule. A field added here needs its kind set before its input is read.
    m_editFlop->m_nInputKind = INPUT_KIND_FLOP;
    m_editTurn->m_nInputKind = INPUT_KIND_ONE_CARD;
    m_editRiver->m_nInputKind = INPUT_KIND_ONE_CARD;
    m_editDead->m_nInputKind = INPUT_KIND_DEAD_CARDS;
    // IsField and EmptyFields work from this list, so a field missing here would be neither
    // recognised nor emptied.
    m_aFields = {m_editFlop, m_editTurn, m_editRiver, m_editDead};
    m_cardsFlop = new COwnerDrawCardButton(pParent, GetWindowContext().Drawing(), IDC_FLOP_CARDS);
    m_cardsTurn = new COwnerDrawCardButton(pParent, GetWindowContext().Drawing(), IDC_TURN_CARDS);
    m_cardsRiver = new COwnerDrawCardButton(pParent, GetWindowContext().Drawing(), IDC_RIVER_CARDS);
    m_cardsDead = new COwnerDrawCardButton(pParent, GetWindowContext().Drawing(), IDC_DEAD_CARDS);
    // Where MainDialogText is used, the tip comes from the string resources, with the English text
    // as the fallback when the resource is missing.
    m_btnFlopSelect =
        button(IDC_FLOP_SELECT, IDB_FLOP_SELECT, MainDialogText(IDS_FLOP_SELECT, "Flop card selection"));
    m_btnFlopClear = button(IDC_FLOP_CLEAR, IDB_CLEAR, MainDialogText(IDS_FLOP_CLEAR, "Clear flop cards"));
    m_btnFlopRandom = button(IDC_FLOP_RANDOM, IDB_RANDOM, "Random flop");
    m_btnFlopFilter = button(IDC_FLOP_FILTER, IDB_FLOP_FILTER, "Flop filter");
    // Left unticked, unlike the street boxes, so the flop filter button stays disabled in
    // UpdateControlStates until this box is ticked.
    m_checkFlopFilter = new wxCheckBox(pParent, IDC_FLOP_FILTER_CHECK, wxString());
    m_btnTurnSelect =
        button(IDC_TURN_SELECT, IDB_CARD_SELECT_ONE, MainDialogText(IDS_TURN_SELECT, "Turn card selection"));
    m_btnTurnClear = button(IDC_TURN_CLEAR, IDB_CLEAR, MainDialogText(IDS_TURN_CLEAR, "Clear turn cards"));
    m_btnTurnRandom = button(IDC_TURN_RANDOM, IDB_RANDOM, MainDialogText(IDS_RANDOM_TURN, "Random turn"));
    m_btnRiverSelect = button(IDC_RIVER_SELECT, IDB_CARD_SELECT_ONE,
                              MainDialogText(IDS_RIVER_SELECT, "River card selection"));
    m_btnRiverClear =
        button(IDC_RIVER_CLEAR, IDB_CLEAR, MainDialogText(IDS_RIVER_CLEAR, "Clear river cards"));
    m_btnRiverRandom = button(IDC_RIVER_RANDOM, IDB_RANDOM, MainDialogText(IDS_RANDOM_RIVER, "Random river"));
    m_btnDeadSelect =
        button(IDC_DEAD_SELECT, IDB_CARD_SELECT_ONE, MainDialogText(IDS_DEAD_SELECT, "Dead card selection"));
    m_btnDeadClear = button(IDC_DEAD_CLEAR, IDB_CLEAR, MainDialogText(IDS_DEAD_CLEAR, "Clear dead cards"));
}

// Measures the controls afresh on each call instead of caching, so a new text size is taken in at
// the next placement. The result holds the best size of the flop pictures and the widest of the
// four label widths.
CMainBoardEntry::Metrics CMainBoardEntry::Measure() const
{
    // The flop's pictures stand for the card size: PlaceBoardLine divides their width by three to
    // get the step of one card.
    Metrics metrics{m_cardsFlop->GetBestSize(), 0};
    for (COwnerdrawedBoldText* pLabel : {m_labelFlop, m_labelTurn, m_labelRiver, m_labelDead})
        metrics.nLabelWidth = std::max(metrics.nLabelWidth, pLabel->GetBestSize().x);
    return metrics;
}

// Lays out the line from left to right, with bx as the running left edge: the board manager button
// first, then flop, turn and river. Returns the x after the last block, gap included, from which
// the caller can go on. It also stores the label column that PlaceDeadRow reads, so it has to run
// before that method, and again whenever the sizes change.
int CMainBoardEntry::PlaceBoardLine(int nLeft, int nTop, int nHeight, const wxSize& szButton,
                                    const wxSize& szCheck, int nEditHeight, int nLabelHeight)
{
    const Metrics metrics = Measure();
    const int bw = szButton.x;
    int bx = nLeft;
    PlaceCentred(m_btnBoardManager, bx, nTop, nHeight, bw, szButton.y);
    bx += bw + kGap;
    // PlaceDeadRow puts the "Dead:" label at this x and in this width, which lines it up with the
    // flop label.
    m_nLabelX = bx;
    m_nLabelWidth = metrics.nLabelWidth;
    // One row of the table below holds what differs between the streets, so a single loop can
    // place the three of them.
    struct Street
    {
        COwnerdrawedBoldText* pLabel;
        wxCheckBox* pCheck;
        CInputWithBackground* pEdit;
        int nEditWidth;
        COwnerDrawCardButton* pCards;
        int nCards;
        wxBitmapButton* apButtons[3];
    };
    // Each field width is worked out from the widest text its cards can take, three cards for the
    // flop and one for turn and river, with the constant as the width at normal text size.
    const Street aStreets[] = {
        {m_labelFlop,
         m_checkFlop,
         m_editFlop,
         GetEntryWidthForText(*m_editFlop, GetWidestCardsText(*m_editFlop, 3), kFlopFieldWidth),
         m_cardsFlop,
         3,
         {m_btnFlopSelect, m_btnFlopClear, m_btnFlopRandom}},
        {m_labelTurn,
         m_checkTurn,
         m_editTurn,
         GetEntryWidthForText(*m_editTurn, GetWidestCardsText(*m_editTurn, 1), kCardFieldWidth),
         m_cardsTurn,
         1,
         {m_btnTurnSelect, m_btnTurnClear, m_btnTurnRandom}},
        {m_labelRiver,
         m_checkRiver,
         m_editRiver,
         GetEntryWidthForText(*m_editRiver, GetWidestCardsText(*m_editRiver, 1), kCardFieldWidth),
         m_cardsRiver,
         1,
         {m_btnRiverSelect, m_btnRiverClear, m_btnRiverRandom}},
    };
    // Integer division drops the remainder. A flop picture width of 100 gives a step of 33, so the
    // flop gets 33 * 3 + 2 = 101 pixels and the turn 33 + 2 = 35.
    const int nCardStep = metrics.szCards.x / 3;
    for (const Street& street : aStreets) {
        PlaceCentred(street.pLabel, bx, nTop, nHeight, metrics.nLabelWidth, nLabelHeight);
        bx += metrics.nLabelWidth + kGap * 2;
        PlaceCentred(street.pCheck, bx, nTop, nHeight, szCheck.x, szCheck.y);
        bx += szCheck.x + kGap;
        PlaceCentred(street.pEdit, bx, nTop, nHeight, street.nEditWidth, nEditHeight);
        bx += street.nEditWidth + kGap * 2;
        const int wCards = nCardStep * street.nCards + kGap;
        PlaceCentred(street.pCards, bx, nTop, nHeight, wCards, metrics.szCards.y);
        bx += wCards + kGap;
        // The buttons stand one pixel apart. With a button width of 20, the three of them move bx
        // on by 63, one pixel beyond the last button's edge.
        for (wxBitmapButton* pButton : street.apButtons) {
            PlaceCentred(pButton, bx, nTop, nHeight, bw, szButton.y);
            bx += bw + 1;
        }
        // The flop alone has a filter button and box, so its block is wider than the others and
        // the turn starts further right.
        if (street.pEdit == m_editFlop) {
            PlaceCentred(m_btnFlopFilter, bx, nTop, nHeight, bw, szButton.y);
            bx += bw + kGap;
            PlaceCentred(m_checkFlopFilter, bx, nTop, nHeight, szCheck.x, szCheck.y);
            bx += szCheck.x;
        }
        bx += kBlockGap;
    }
    return bx;
}

// Places the dead cards on two lines: label, box, field and buttons in the first, the card
// pictures in the second. The left edges come from m_nLabelX and m_nLabelWidth, so PlaceBoardLine
// must have run with the same metrics.
void CMainBoardEntry::PlaceDeadRow(int nTop, int nHeight, int nCardsTop, int nCardsHeight, int nButtonsX,
                                   const wxSize& szButton, const wxSize& szCheck, int nEditHeight,
                                   int nLabelHeight)
{
    const int bw = szButton.x;
    PlaceCentred(m_labelDead, m_nLabelX, nTop, nHeight, m_nLabelWidth, nLabelHeight);
    const int xDeadCheck = m_nLabelX + m_nLabelWidth + kGap * 2;
    PlaceCentred(m_checkDead, xDeadCheck, nTop, nHeight, szCheck.x, szCheck.y);
    const int xDeadField = xDeadCheck + szCheck.x + kGap;
    // The field fills the room up to the buttons. With xDeadField at 100 and nButtonsX at 300 it
    // is 300 - 2 - 100 = 198 pixels wide. The caller has to keep nButtonsX more than kGap to the
    // right of xDeadField, or no width is left.
    PlaceCentred(m_editDead, xDeadField, nTop, nHeight, nButtonsX - kGap - xDeadField, nEditHeight);
    PlaceCentred(m_btnDeadSelect, nButtonsX, nTop, nHeight, bw, szButton.y);
    PlaceCentred(m_btnDeadClear, nButtonsX + bw + 1, nTop, nHeight, bw, szButton.y);
    // The pictures take the field's left edge and width, so they stand in the same column in their
    // own line.
    PlaceCentred(m_cardsDead, xDeadField, nCardsTop, nCardsHeight, nButtonsX - kGap - xDeadField,
                 Measure().szCards.y);
}

// Matches PlaceDeadRow, where the field and the pictures fill the room up to the two buttons:
// those stretch while the buttons keep to the right. The other controls of the board entry are not
// listed.
std::vector<std::pair<wxWindow*, LayoutAnchor>> CMainBoardEntry::GetAnchoredControls() const
{
    return {{m_btnDeadSelect, LayoutAnchor::Right},
            {m_btnDeadClear, LayoutAnchor::Right},
            {m_editDead, LayoutAnchor::Stretch},
            {m_cardsDead, LayoutAnchor::Stretch}};
}

// Lists all the controls made in CreateControls. A new control has to be added here as well, or
// callers that go through this list will pass it by.
std::vector<wxWindow*> CMainBoardEntry::GetControls() const
{
    return {m_btnBoardManager, m_labelFlop,     m_editFlop,      m_cardsFlop,       m_btnFlopSelect,
            m_btnFlopClear,    m_btnFlopRandom, m_btnFlopFilter, m_checkFlopFilter, m_labelTurn,
            m_editTurn,        m_cardsTurn,     m_btnTurnSelect, m_btnTurnClear,    m_btnTurnRandom,
            m_labelRiver,      m_editRiver,     m_cardsRiver,    m_btnRiverSelect,  m_btnRiverClear,
            m_btnRiverRandom,  m_labelDead,     m_editDead,      m_cardsDead,       m_btnDeadSelect,
            m_btnDeadClear,    m_checkFlop,     m_checkTurn,     m_checkRiver,      m_checkDead};
}

// The set ShowDeadCards shows and hides as a group. The box is part of it, although it may be
// hidden again afterwards.
std::vector<wxWindow*> CMainBoardEntry::GetDeadCardControls() const
{
    return {m_labelDead, m_checkDead, m_editDead, m_cardsDead, m_btnDeadSelect, m_btnDeadClear};
}

// Labels and card pictures are left out; the boxes, fields and buttons follow in reading order.
std::vector<wxWindow*> CMainBoardEntry::GetTabOrder() const
{
    // The board line as it reads, street by street (the controls were made kind by kind).
    return {m_btnBoardManager, m_checkFlop,     m_editFlop,        m_btnFlopSelect, m_btnFlopClear,
            m_btnFlopRandom,   m_btnFlopFilter, m_checkFlopFilter, m_checkTurn,     m_editTurn,
            m_btnTurnSelect,   m_btnTurnClear,  m_btnTurnRandom,   m_checkRiver,    m_editRiver,
            m_btnRiverSelect,  m_btnRiverClear, m_btnRiverRandom,  m_checkDead,     m_editDead,
            m_btnDeadSelect,   m_btnDeadClear};
}

// The boxes are created with empty labels and the fields carry no text of their own, so a screen
// reader depends on the names given here. A box and its field share a name because they belong to
// the same street.
void CMainBoardEntry::NameControlsForReaders()
{
    const std::pair<wxWindow*, const char*> aNames[] = {
        {m_editFlop, "Flop"},        {m_checkFlop, "Flop"},       {m_editTurn, "Turn"},
        {m_checkTurn, "Turn"},       {m_editRiver, "River"},      {m_checkRiver, "River"},
        {m_editDead, "Dead cards"},  {m_checkDead, "Dead cards"}, {m_checkFlopFilter, "Use flop filter"},
        {m_cardsFlop, "Flop cards"}, {m_cardsTurn, "Turn card"},  {m_cardsRiver, "River card"},
        {m_cardsDead, "Dead cards"}};
    for (const auto& [pWindow, pszName] : aNames)
        SetAccessibleName(pWindow, pszName);
}

// Removes the plain tip set at creation before the button joins the other tooltip; otherwise two
// tips could appear for one button. It needs the button, so it must follow CreateControls.
void CMainBoardEntry::AddTooltipTools(CPPToolTip& tooltip)
{
    m_btnFlopRandom->UnsetToolTip();
    tooltip.AddTool(m_btnFlopRandom);
}

// Compares pointers with the four text fields. Null gives false, and so do the boxes, buttons and
// card pictures.
bool CMainBoardEntry::IsField(const wxWindow* pWindow) const
{
    return pWindow && std::find(m_aFields.begin(), m_aFields.end(), pWindow) != m_aFields.end();
}

// Reports text, tick and validity separately for each field. An unticked box does not blank the
// text, and invalid text is passed on as typed, so the caller has to look at the flags before
// using the cards.
void CMainBoardEntry::ReadInput(MainDialogInput& input) const
{
    const auto board = [](const CInputWithBackground* pField, const wxCheckBox* pCheck, std::string& strText,
                          bool& bUsed, bool& bValid) {
        // The text is stored first because the validity check below reads it from strText.
        strText = ToUtf8(pField->GetValue());
        bUsed = pCheck->GetValue();
        bValid = IsValidInputText(pField->m_nInputKind, strText, GetAllHandsKeyword(), kNoRankings); // cards
    };
    board(m_editFlop, m_checkFlop, input.strFlop, input.bFlopUsed, input.bFlopValid);
    board(m_editTurn, m_checkTurn, input.strTurn, input.bTurnUsed, input.bTurnValid);
    board(m_editRiver, m_checkRiver, input.strRiver, input.bRiverUsed, input.bRiverValid);
    board(m_editDead, m_checkDead, input.strDead, input.bDeadUsed, input.bDeadValid);
}

// SetValue sends a text event for each field, unlike ChangeValue in Restore. The fields are filled
// in the order flop, turn, river, dead, so a handler running for the flop still finds the old
// texts in the later ones.
void CMainBoardEntry::SetTexts(const wxString& strFlop, const wxString& strTurn, const wxString& strRiver,
                               const wxString& strDead)
{
    SetFlopTurnRiver(strFlop, strTurn, strRiver);
    m_editDead->SetValue(strDead);
}

// Leaves the dead cards and the boxes as they are.
void CMainBoardEntry::SetFlopTurnRiver(const wxString& strFlop, const wxString& strTurn,
                                       const wxString& strRiver)
{
    m_editFlop->SetValue(strFlop);
    m_editTurn->SetValue(strTurn);
    m_editRiver->SetValue(strRiver);
}

// Setting the tick from code sends no click event, so the click handler is called by hand to bring
// the rest in line.
void CMainBoardEntry::TickFlop()
{
    m_checkFlop->SetValue(true);
    OnFlopBoxClicked();
}

// Sets the four ticks before the first handler runs, so a handler that looks at another street's
// box finds its new state and not a mixture of old and new.
void CMainBoardEntry::SetBoxes(bool bFlop, bool bTurn, bool bRiver, bool bDead)
{
    m_checkFlop->SetValue(bFlop);
    m_checkTurn->SetValue(bTurn);
    m_checkRiver->SetValue(bRiver);
    m_checkDead->SetValue(bDead);
    OnFlopBoxClicked();
    OnTurnBoxClicked();
    OnRiverBoxClicked();
    OnDeadBoxClicked();
}

// Clears the texts but leaves the ticks alone.
void CMainBoardEntry::EmptyFields()
{
    for (CInputWithBackground* pField : m_aFields)
        pField->SetValue(wxString());
}

// Brings the four board fields back from an undo entry. ChangeValue sends no text event, so
// handlers for typed input do not run, and this method itself has to renew colours, pictures and
// ticks.
void CMainBoardEntry::Restore(const CUndoStackEntry& entry)
{
    const struct
    {
        CInputWithBackground* pField;
        COwnerDrawCardButton* pCards;
        wxCheckBox* pCheck;
        const std::string& strText;
        int bUsed;
    } aBoard[] = {{m_editFlop, m_cardsFlop, m_checkFlop, entry.m_strFlop, entry.m_bFlopUsed},
                  {m_editTurn, m_cardsTurn, m_checkTurn, entry.m_strTurn, entry.m_bTurnUsed},
                  {m_editRiver, m_cardsRiver, m_checkRiver, entry.m_strRiver, entry.m_bRiverUsed},
                  {m_editDead, m_cardsDead, m_checkDead, entry.m_strDead, entry.m_bDeadUsed}};
    for (const auto& board : aBoard) {
        board.pField->ChangeValue(ToWx(board.strText));
        // Set before UpdateColors, so that the colours are worked out from the restored state. A
        // street stored with bUsed 0 gets grey text and an unticked box; any other number counts
        // as used.
        board.pField->m_bGreyText = board.bUsed == 0;
        board.pField->UpdateColors();
        board.pField->Refresh();
        // Refresh only marks the field for painting; Update paints it at once.
        board.pField->Update();
        // The pictures take the cards without blanks, so "Ah Kd 2c" is handed over as "AhKd2c".
        // The field keeps the text as it was stored.
        wxString strCards = ToWx(board.strText);
        strCards.Replace(" ", "");
        board.pCards->SetCards(strCards);
        board.pCards->Refresh();
        board.pCheck->SetValue(board.bUsed != 0);
    }
}

// Passes on each mark, set or not, so a field whose conflict has gone loses its old mark.
// SetConflictMark skips fields whose mark stays the same, which avoids needless repainting.
void CMainBoardEntry::MarkConflicts(const CardConflictMarks& marks)
{
    SetConflictMark(m_editFlop, marks.bFlop);
    SetConflictMark(m_editTurn, marks.bTurn);
    SetConflictMark(m_editRiver, marks.bRiver);
    SetConflictMark(m_editDead, marks.bDead);
}

// Acts only when the application object exists and its dead-card setting is off. The test for an
// empty field avoids a text event when there is nothing to clear.
void CMainBoardEntry::EmptyDeadCardsWhenUnused()
{
    const CBrantelApp* pApp = GetBrantelApp();
    if (pApp && !pApp->m_nUseDeadCards && !m_editDead->GetValue().empty())
        m_editDead->SetValue(wxString());
}

// Works out visibility and enabling from the present texts, ticks and settings, so it can be
// called again after any change. Without an application object, dead cards and the flop filter are
// treated as allowed.
void CMainBoardEntry::UpdateControlStates()
{
    const CBrantelApp* pApp = GetBrantelApp();
    // Board boxes: shown while their field holds a card. (Which board fields take input is the board
    // entry's rule: the turn and river fields stay enabled so that F2 and F3 reach them.)
    m_checkFlop->Show(HasFirstCard(m_editFlop->GetValue()));
    m_checkTurn->Show(HasFirstCard(m_editTurn->GetValue()));
    m_checkRiver->Show(HasFirstCard(m_editRiver->GetValue()));
    if (!pApp || pApp->m_nUseDeadCards)
        m_checkDead->Show(HasFirstCard(m_editDead->GetValue()));
    // A turn needs a flop card, a river a turn card: their selection, clear and random buttons wait.
    const bool bFlopCard = HasFirstCard(m_editFlop->GetValue());
    // With "AhKd2c" in the flop and an empty turn, the turn buttons are enabled and the river
    // buttons are not. The river's buttons depend on the turn field alone.
    const bool bTurnCard = HasFirstCard(m_editTurn->GetValue());
    for (wxWindow* pButton : {m_btnTurnSelect, m_btnTurnClear, m_btnTurnRandom})
        pButton->Enable(bFlopCard);
    for (wxWindow* pButton : {m_btnRiverSelect, m_btnRiverClear, m_btnRiverRandom})
        pButton->Enable(bTurnCard);

    // The flop filter's box and button while the setting allows them; the button needs the ticked box.
    const bool bUseFlopFilter = !pApp || pApp->m_nUseFlopFilter;
    // Hiding the box does not change its tick, so the tick is still there when the setting shows
    // the box again.
    m_checkFlopFilter->Show(bUseFlopFilter);
    m_btnFlopFilter->Show(bUseFlopFilter);
    m_btnFlopFilter->Enable(m_checkFlopFilter->GetValue());
    const bool bFiltered = pApp && pApp->m_nFlopFilterActive;
    // The picture is loaded only when the filter state differs from the one remembered, because
    // this method may run often. If loading fails, the button keeps its present picture.
    if (bFiltered != m_bRandomFlopFiltered) {
        m_bRandomFlopFiltered = bFiltered;
        const wxBitmap bitmap = LoadResourceBitmapMasked(bFiltered ? IDB_RANDOM_FILTERED : IDB_RANDOM);
        if (bitmap.IsOk())
            m_btnFlopRandom->SetBitmap(bitmap);
        m_btnFlopRandom->Refresh();
    }
}

// The tick follows bShow, and no click handler runs for it. With bCreated false, the box is hidden
// after the loop has shown it; hiding it earlier would be undone by the loop.
void CMainBoardEntry::ShowDeadCards(bool bShow, bool bCreated)
{
    for (wxWindow* pWindow : GetDeadCardControls())
        pWindow->Show(bShow);
    m_checkDead->SetValue(bShow);
    // The box shows only beside a dead card (the control refresh decides).
    if (!bCreated)
        m_checkDead->Hide();
}
