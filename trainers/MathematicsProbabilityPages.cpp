// The first three pages of the poker-mathematics sheet: fold frequency, odds and outs, overcards.
#include "trainers/MathematicsPages.h"

#include "common/CardLetters.h"
#include "controls/CardSelectDialog.h"
#include "controls/ChoiceCtl.h"
#include "controls/MainBitmaps.h"
#include "controls/OwnerDrawCardButton.h"
#include "controls/OwnerdrawedStatic.h"
#include "controls/model/CardSelection.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"
#include "trainers/FormulaPictures.h"
#include "trainers/model/MathematicsFormulas.h"

#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace {
// Each page builds its controls, computes once, and from then on ends every edit, radio click or
// list choice in UpdateResults. That method reads the inputs back, hands them to the shared
// formula functions and writes formatted figures into the result panels. The overcards page
// differs: its hand lives in two member arrays filled from a card dialog, and it has no number
// fields. All controls must exist before the first UpdateResults, because the methods use them
// directly.
constexpr int s_nCardSelectBitmap = 3172;
constexpr int s_nTipWidth = 300;
const wxSize s_resultSize(130, 28);

// Help icons at the top right of a page.
wxSizer* HelpRow(wxSizer* pIcons)
{
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    // The stretch spacer takes the spare width and pushes the icons to the right. This works only
    // because the pages add the row with wxEXPAND.
    pRow->AddStretchSpacer();
    pRow->Add(pIcons);
    return pRow;
}
} // namespace

// ---- Fold frequency ---------------------------------------------------------------------------------

CMathematicsPage1::CMathematicsPage1(wxWindow* pParent, const CControlDrawing& drawing)
    : CMathematicsPage(pParent, drawing, wxID_ANY)
{
    SetHelpTipStyle(s_nTipWidth, 200);
    auto* pIcons = new wxBoxSizer(wxHORIZONTAL);
    pIcons->Add(AddHelpIcon(IDC_MATH_HELP1, 5156), 0, wxRIGHT, 4);
    pIcons->Add(AddHelpIcon(IDC_MATH_HELP2, 5157));
    auto* pGrid = new wxFlexGridSizer(2, 8, 10);
    AddField(pGrid, "Villains behind:", IDC_MATH_VILLAINS, IDC_MATH_VILLAINS_SPIN, true, 1, 9);
    AddField(pGrid, "Risking:", IDC_MATH_RISK, IDC_MATH_RISK_SPIN, false, 0, 1e300);
    AddField(pGrid, "For a reward of:", IDC_MATH_REWARD, IDC_MATH_REWARD_SPIN, false, 0, 1e300);
    pGrid->Add(new wxStaticText(this, wxID_ANY, "Average foldfrequency:"), 0, wxALIGN_CENTER_VERTICAL);
    pGrid->Add(AddResultPanel(IDC_MATH_FOLD_FREQUENCY, s_resultSize));
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(HelpRow(pIcons), 0, wxEXPAND | wxALL, 8);
    pSizer->Add(pGrid, 0, wxLEFT | wxRIGHT, 16);
    SetSizer(pSizer);
    // Writing a default runs OnFieldChanged and so UpdateResults, which reads all three fields and
    // writes the panel. The defaults therefore come after every control is made. Early passes may
    // see a field that has no default yet; the later ones correct the figure.
    SetFieldText(IDC_MATH_VILLAINS, "1");
    SetFieldText(IDC_MATH_RISK, "3.0");
    SetFieldText(IDC_MATH_REWARD, "1.5");
    UpdateResults();
}

void CMathematicsPage1::UpdateResults()
{
    const double f = AverageFoldFrequency(GetInteger(IDC_MATH_VILLAINS), GetDecimal(IDC_MATH_RISK),
                                          GetDecimal(IDC_MATH_REWARD));
    SetResult(IDC_MATH_FOLD_FREQUENCY, ToWx(FormatFigure("\033C2\033E%0.1lf %%\033F", f)));
}

void CMathematicsPage1::OnFieldChanged(int)
{
    UpdateResults();
}

// ---- Odds and outs ----------------------------------------------------------------------------------

CMathematicsPage2::CMathematicsPage2(wxWindow* pParent, const CControlDrawing& drawing)
    : CMathematicsPage(pParent, drawing, wxID_ANY)
{
    SetHelpTipStyle(s_nTipWidth, 100);
    auto* pIcons = new wxBoxSizer(wxHORIZONTAL);
    pIcons->Add(AddHelpIcon(IDC_MATH_HELP1, 5158), 0, wxRIGHT, 4);
    pIcons->Add(AddHelpIcon(IDC_MATH_HELP2, 5159));
    auto* pRadios = new wxBoxSizer(wxHORIZONTAL);
    // wxRB_GROUP opens the group and the next two radio buttons join it, so choosing one clears
    // the others. Giving one of those the same flag would split the group.
    pRadios->Add(new wxRadioButton(this, IDC_MATH_FLOP_TO_RIVER, "Flop to river", wxDefaultPosition,
                                   wxDefaultSize, wxRB_GROUP),
                 0, wxRIGHT, 12);
    pRadios->Add(new wxRadioButton(this, IDC_MATH_FLOP_TO_TURN, "Flop to turn"), 0, wxRIGHT, 12);
    pRadios->Add(new wxRadioButton(this, IDC_MATH_TURN_TO_RIVER, "Turn to river"));
    auto* pGrid = new wxFlexGridSizer(2, 8, 10);
    AddField(pGrid, "Outs:", IDC_MATH_OUTS, IDC_MATH_OUTS_SPIN, true, 1, 46);
    pGrid->Add(new wxStaticText(this, wxID_ANY, "Odds:"), 0, wxALIGN_CENTER_VERTICAL);
    pGrid->Add(AddResultPanel(IDC_MATH_ODDS, s_resultSize));
    pGrid->Add(new wxStaticText(this, wxID_ANY, "Probability:"), 0, wxALIGN_CENTER_VERTICAL);
    pGrid->Add(AddResultPanel(IDC_MATH_PROBABILITY, s_resultSize));
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(HelpRow(pIcons), 0, wxEXPAND | wxALL, 8);
    pSizer->Add(pRadios, 0, wxLEFT | wxRIGHT | wxBOTTOM, 16);
    pSizer->Add(pGrid, 0, wxLEFT | wxRIGHT, 16);
    pSizer->Add(CreateFormulaPicture(IDB_OUTS_FLOP_TO_RIVER), 0, wxALL, 16);
    SetSizer(pSizer);
    // One binding covers the id range 1336 to 1338, the three street buttons, so their ids have to
    // stay consecutive.
    Bind(wxEVT_RADIOBUTTON, &CMathematicsPage2::OnStreets, this, IDC_MATH_FLOP_TO_RIVER,
         IDC_MATH_TURN_TO_RIVER);
    SetFieldText(IDC_MATH_OUTS, "1");
    UpdateResults();
}

// Reads the streets from the radio buttons on each call, so no copy has to be kept in step with
// them. The buttons are dereferenced directly and must all exist before the outs field is first
// written. If none is on, OutsStreets::None goes to the formula.
void CMathematicsPage2::UpdateResults()
{
    OutsStreets streets = OutsStreets::None;
    if (static_cast<wxRadioButton*>(FindWindow(IDC_MATH_FLOP_TO_RIVER))->GetValue())
        streets = OutsStreets::FlopToRiver;
    else if (static_cast<wxRadioButton*>(FindWindow(IDC_MATH_FLOP_TO_TURN))->GetValue())
        streets = OutsStreets::FlopToTurn;
    else if (static_cast<wxRadioButton*>(FindWindow(IDC_MATH_TURN_TO_RIVER))->GetValue())
        streets = OutsStreets::TurnToRiver;
    const double x = OddsAgainst(streets, GetInteger(IDC_MATH_OUTS));
    SetResult(IDC_MATH_ODDS, ToWx(FormatFigure("\033C2\033E%0.1lf \033C0: 1\033F", x)));
    // Derived from the same unrounded odds as the panel above, so the two cannot drift apart. Odds
    // of 4 : 1 against mean one hit in five tries, or 20 %.
    SetResult(IDC_MATH_PROBABILITY, ToWx(FormatFigure("\033C2\033E%0.1lf %%\033F", OddsToProbability(x))));
}

void CMathematicsPage2::OnFieldChanged(int)
{
    UpdateResults();
}

void CMathematicsPage2::OnStreets(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case IDC_MATH_FLOP_TO_RIVER:
        SetFormulaPicture(IDB_OUTS_FLOP_TO_RIVER);
        break;
    case IDC_MATH_FLOP_TO_TURN:
        SetFormulaPicture(IDB_OUTS_FLOP_TO_TURN);
        break;
    default:
        SetFormulaPicture(IDB_OUTS_TURN_TO_RIVER);
        break;
    }
    UpdateResults();
}

// ---- Overcards --------------------------------------------------------------------------------------

namespace {
// The formula picture of each street item.
const int s_anOvercardPictures[kOvercardStreetCount] = {4294, 4293, 4292, 4295, 4296, 4297};
} // namespace

CMathematicsPage3::CMathematicsPage3(wxWindow* pParent, const CControlDrawing& drawing)
    : CMathematicsPage(pParent, drawing, wxID_ANY)
{
    SetHelpTipStyle(s_nTipWidth, 100);
    auto* pIcons = new wxBoxSizer(wxHORIZONTAL);
    pIcons->Add(AddHelpIcon(IDC_MATH_HELP1, 5160), 0, wxRIGHT, 4);
    pIcons->Add(AddHelpIcon(IDC_MATH_HELP2, 5161));
    RegisterMainBitmaps();
    m_pCards = new COwnerDrawCardButton(this, Drawing(), IDC_MATH_HERO_CARDS);
    auto* pSelect =
        new wxBitmapButton(this, IDC_MATH_HERO_SELECT, LoadResourceBitmapMasked(s_nCardSelectBitmap));
    pSelect->SetToolTip("Heor's card selection");
    m_pStreets = new CChoiceCtl(this, IDC_MATH_OVERCARD_STREETS);
    for (const char* pszItem : kOvercardStreetNames)
        m_pStreets->Append(pszItem);
    // SetSelection sends no choice event, so OnStreets does not run here. The constructor
    // therefore picks picture 0 and calls UpdateResults itself.
    m_pStreets->SetSelection(0);
    auto* pHand = new wxBoxSizer(wxHORIZONTAL);
    pHand->Add(m_pCards, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    pHand->Add(pSelect, 0, wxALIGN_CENTER_VERTICAL);
    auto* pGrid = new wxFlexGridSizer(2, 8, 10);
    pGrid->Add(new wxStaticText(this, wxID_ANY, "Hero's hand:"), 0, wxALIGN_CENTER_VERTICAL);
    pGrid->Add(pHand);
    pGrid->Add(new wxStaticText(this, wxID_ANY, "From street to street:"), 0, wxALIGN_CENTER_VERTICAL);
    pGrid->Add(m_pStreets);
    pGrid->Add(new wxStaticText(this, wxID_ANY, "Probability of overcard:"), 0, wxALIGN_CENTER_VERTICAL);
    pGrid->Add(AddResultPanel(IDC_MATH_OVERCARD_RESULT, s_resultSize));
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(HelpRow(pIcons), 0, wxEXPAND | wxALL, 8);
    pSizer->Add(pGrid, 0, wxLEFT | wxRIGHT, 16);
    pSizer->Add(CreateFormulaPicture(s_anOvercardPictures[0]), 0, wxALL, 16);
    SetSizer(pSizer);
    Bind(wxEVT_CHOICE, &CMathematicsPage3::OnStreets, this, IDC_MATH_OVERCARD_STREETS);
    Bind(wxEVT_BUTTON, &CMathematicsPage3::OnSelectHeroCards, this, IDC_MATH_HERO_SELECT);
    ShowCards();
    UpdateResults();
}

// Builds one string of rank and suit letters, two characters per card, for the card button. A card
// with a rank outside 0 to 12 or a suit outside 0 to 3, such as the -1 of an empty slot, is left
// out, which keeps the index inside the letter tables.
void CMathematicsPage3::ShowCards()
{
    wxString strCards;
    for (int i = 0; i < 2; ++i)
        if (m_anRanks[i] >= 0 && m_anRanks[i] < 13 && m_anSuits[i] >= 0 && m_anSuits[i] < 4)
            strCards << kRangeRankLetters[m_anRanks[i]] << kRangeSuitLetters[m_anSuits[i]];
    m_pCards->SetCards(strCards);
    m_pCards->Refresh();
    m_pCards->Update();
}

// Only the ranks enter the count of overcards; the suits matter just for showing and selecting the
// hand.
void CMathematicsPage3::UpdateResults()
{
    const int nStreets = m_pStreets->GetSelection();
    const double p = OvercardProbability(nStreets, CountOvercards(m_anRanks[0], m_anRanks[1]));
    SetResult(IDC_MATH_OVERCARD_RESULT, ToWx(FormatFigure("\033C2\033E%0.3lf %%\033F", p)));
}

void CMathematicsPage3::OnStreets(wxCommandEvent&)
{
    const int nStreets = m_pStreets->GetSelection();
    // The list reports -1 when nothing is selected, and the check keeps that out of the picture
    // table. The table is needed because the picture ids do not follow the order of the items.
    if (nStreets >= 0 && nStreets < kOvercardStreetCount)
        SetFormulaPicture(s_anOvercardPictures[nStreets]);
    UpdateResults();
}

void CMathematicsPage3::OnSelectHeroCards(wxCommandEvent&)
{
    CCardSelectDialog dialog(this, Drawing());
    // Every slot is written: the first two get the current hand, so the dialog starts from it, and
    // the rest get -1 for no card.
    for (int i = 0; i < CARD_SELECT_SLOTS; ++i) {
        dialog.m_nSelRanks[i] = i < 2 ? m_anRanks[i] : -1;
        dialog.m_nSelSuits[i] = i < 2 ? m_anSuits[i] : -1;
    }
    dialog.m_nCardsToSelect = 2;
    dialog.m_nTarget = CARD_TARGET_HERO;
    const wxWindow* pButton = FindWindow(IDC_MATH_HERO_SELECT);
    // The bottom left corner of the select button in screen coordinates, handed to the dialog as
    // its place.
    const wxPoint corner = pButton->ClientToScreen(wxPoint(0, pButton->GetClientSize().y));
    dialog.m_nPlaceX = corner.x;
    dialog.m_nPlaceY = corner.y;
    // Any answer but OK leaves before the copy, so the old hand and its result stay as they were.
    if (dialog.DoModal() != IDOK)
        return;
    for (int i = 0; i < 2; ++i) {
        m_anRanks[i] = dialog.m_nSelRanks[i];
        m_anSuits[i] = dialog.m_nSelSuits[i];
    }
    // Both calls read the member arrays, so they have to follow the copy.
    ShowCards();
    UpdateResults();
}
