/*
 * Builds the quiz page's controls and keeps its options, card locks and flop filter in step with
 * the stored settings. Activation resets the training, reads the options, loads the flop sets,
 * fills the two lists and then deals, in that order, because each step uses what the one before it
 * left. Street boxes, locks and the current deal meet in ApplyStreets and ShowDeal, which redraw
 * from member state. The dealer calls back into PassesFlopFilter, which reads the filter controls
 * at that moment, so a changed option counts from the next deal on.
 */
#include "trainers/EquityTrainerPage2.h"

#include "common/AppSettings.h"
#include "common/IniProfile.h"
#include "common/ui/RichEdit.h"
#include "controls/ChoiceCtl.h"
#include "controls/EditWithBackground.h"
#include "controls/OwnerDrawCardButton.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedStatic.h"
#include "platform/ui/Accessible.h"
#include "controls/RichEditCtrlWithBorder.h"
#include "controls/StaticLock.h"
#include "controls/model/CardRow.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"
#include "platform/ui/XPStyleButtonST.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"
#include "trainers/EquityTrainerIds.h"
#include "trainers/EquityTrainerSheet.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <algorithm>
#include <chrono>

namespace {
const char* const s_pszSection = "EquityTrainer";
const char* const s_apszStreetKeys[] = {"Flop", "Turn", "River"};
const int s_anStreetIds[] = {IDC_TRAINER_USE_FLOP, IDC_TRAINER_USE_TURN, IDC_TRAINER_USE_RIVER};
// Upper end of the card distance in percent; the spin button, the stored setting and each spin
// step are all held to 0 to 5.
constexpr int s_nMaxDistance = 5;
// Two slider steps make one percent, so step 65 stands for an estimate of 32.5 %.
constexpr int s_nSliderSteps = 200;
// These marks are appended to the list entries for display only. The filter finds a flop by its
// index in m_flopSets, so the marks never reach ParseFlopCards.
const char* const s_pszFiveMarks = "\xC2\xB0\xC2\xB0\xC2\xB0\xC2\xB0\xC2\xB0";
const char* const s_pszSixMarks = "\xC2\xB0\xC2\xB0\xC2\xB0\xC2\xB0\xC2\xB0\xC2\xB0";

// May return null, so callers test it first. The shared objects keep ownership of the profile.
CIniProfile* PageTwoProfile(CWindowContext& context)
{
    return context.Shared().m_pIniProfile.get();
}

// Without a profile the default is returned, so the page also works when nothing can be stored.
int ReadSetting(CWindowContext& context, const char* pszKey, int nDefault)
{
    CIniProfile* pSettings = PageTwoProfile(context);
    return pSettings ? pSettings->GetInt(s_pszSection, pszKey, nDefault) : nDefault;
}

// The street of a card slot: -1 for hero's cards, else 0 flop, 1 turn, 2 river.
int SlotStreet(int nSlot)
{
    if (nSlot <= TRAINER_HERO2)
        return -1;
    // The flop's three slots share street 0; the turn slot gives 0 + 1 = 1 and the river slot, the
    // next one, gives 2. This needs the slots numbered in dealing order.
    return nSlot <= TRAINER_FLOP3 ? 0 : nSlot - TRAINER_TURN + 1;
}
} // namespace

CEquityTrainerPage2::CEquityTrainerPage2(wxWindow* pParent, CEquityTrainerSheet* pSheet)
    : CEquityTrainerPage(pParent, pSheet)
{
    // The clock's tick count is cut to 32 bits for the seed, so each page starts its own sequence
    // of deals. GetDealer() gives access to the same dealer for a caller that needs a fixed
    // sequence.
    m_dealer.m_random.Seed(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));

    m_pHeroRange = new CRichEditCtrlWithBorder(this, IDC_TRAINER_HERO_FROM, wxString(), wxDefaultPosition,
                                               wxSize(-1, 44), wxRE_MULTILINE | wxRE_READONLY);
    m_pVillains = new CRichEditCtrlWithBorder(this, IDC_TRAINER_VILLAINS, wxString(), wxDefaultPosition,
                                              wxSize(-1, 44), wxRE_MULTILINE | wxRE_READONLY);
    // Three villains' ranges take three lines of this platform's 8-point text.
    m_pVillains->SetMinSize(wxSize(-1, std::max(44, GetRichEditHeightForLines(m_pVillains, 3))));
    auto* pRanges = new wxFlexGridSizer(2, 4, 6);
    pRanges->AddGrowableCol(1);
    pRanges->Add(new wxStaticText(this, wxID_ANY, "Hero's cards will be taken from:"), 0, wxALIGN_TOP);
    pRanges->Add(m_pHeroRange, 1, wxEXPAND);
    pRanges->Add(new wxStaticText(this, wxID_ANY, "Villains:"), 0, wxALIGN_TOP);
    pRanges->Add(m_pVillains, 1, wxEXPAND);

    // The question: cards with their locks, the streets that count, the flop filter.
    auto* pQuestion = new wxStaticBoxSizer(wxVERTICAL, this, " ");
    // The question's controls are children of this box, not of the page. Their command events
    // still travel up to the page's handlers, and FindWindow on the page finds them because it
    // searches nested children.
    m_pQuestionBox = pQuestion->GetStaticBox();
    m_pQuestionBox->SetId(IDC_TRAINER_QUESTION);
    wxWindow* pBox = m_pQuestionBox;
    auto* pCards = new wxBoxSizer(wxHORIZONTAL);
    BuildCardRow(pBox, pCards, new wxStaticText(pBox, wxID_ANY, "Hero"), IDC_TRAINER_HERO_CARDS_SHOWN, 2,
                 TRAINER_HERO1);
    // These four arrays run in parallel with s_anStreetIds, and the index is the street number
    // that SetStreet takes. The street's check box also serves as the label above its cards.
    const char* const apszStreets[] = {"Flop", "Turn", "River"};
    const int anButtons[] = {IDC_TRAINER_FLOP, IDC_TRAINER_TURN, IDC_TRAINER_RIVER};
    const int anCards[] = {3, 1, 1};
    const int anFirst[] = {TRAINER_FLOP1, TRAINER_TURN, TRAINER_RIVER};
    for (size_t i = 0; i < 3; ++i) {
        m_apStreets[i] = new wxCheckBox(pBox, s_anStreetIds[i], apszStreets[i]);
        BuildCardRow(pBox, pCards, m_apStreets[i], anButtons[i], anCards[i], anFirst[i]);
    }
    // The order of the entries matters: OnResult passes positions 0 and 1 on as the street number
    // and treats any other selection as the river.
    m_pStreetList = new CChoiceCtl(pBox, IDC_TRAINER_STREET);
    for (const char* pszItem :
         {"evaluate only to flop", "evaluate only to turn", "standard all-in evaluation (to river)"})
        m_pStreetList->Append(pszItem);
    m_pStreetList->SetSelection(2);
    auto* pStreet = new wxBoxSizer(wxVERTICAL);
    pStreet->Add(new wxStaticText(pBox, wxID_ANY, "Street"), 0, wxBOTTOM, 4);
    pStreet->Add(m_pStreetList);
    pCards->Add(pStreet, 0, wxLEFT, 16);
    pQuestion->Add(pCards, 0, wxALL, 4);

    m_pUseStructure = new wxCheckBox(pBox, IDC_TRAINER_USE_STRUCTURE, "Use representative flop structure");
    m_pFlopSets = new COwnerdrawedCombobox(pBox, IDC_TRAINER_FLOP_SET, wxDefaultPosition, wxSize(190, -1));
    m_pStructures = new COwnerdrawedCombobox(pBox, IDC_TRAINER_STRUCTURE, wxDefaultPosition, wxSize(110, -1));
    m_pAces = new wxCheckBox(pBox, IDC_TRAINER_ACES, "Keep/ban aces");
    m_pDistance = new wxTextCtrl(pBox, IDC_TRAINER_DISTANCE, wxString(), wxDefaultPosition, wxSize(56, -1),
                                 wxTE_READONLY);
    auto* pSpin =
        new wxSpinButton(pBox, IDC_TRAINER_DISTANCE_SPIN, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    pSpin->SetRange(0, s_nMaxDistance);
    // Three columns, filled row by row, so the order of the Add calls is the layout.
    auto* pFilter = new wxFlexGridSizer(3, 8, 6);
    pFilter->Add(m_pUseStructure, 0, wxALIGN_CENTER_VERTICAL);
    pFilter->Add(new wxStaticText(pBox, IDC_TRAINER_QUANTITY_LABEL, "Quantity:"), 0, wxALIGN_CENTER_VERTICAL);
    pFilter->Add(m_pFlopSets, 0, wxALIGN_CENTER_VERTICAL);
    pFilter->Add(m_pAces, 0, wxALIGN_CENTER_VERTICAL);
    pFilter->Add(new wxStaticText(pBox, IDC_TRAINER_STRUCTURE_LABEL, "Structure:"), 0,
                 wxALIGN_CENTER_VERTICAL);
    pFilter->Add(m_pStructures, 0, wxALIGN_CENTER_VERTICAL);
    // An empty first cell keeps the distance label and its field under the two columns above.
    pFilter->AddSpacer(0);
    pFilter->Add(new wxStaticText(pBox, IDC_TRAINER_DISTANCE_LABEL, "Max. card distance"), 0,
                 wxALIGN_CENTER_VERTICAL);
    auto* pDistance = new wxBoxSizer(wxHORIZONTAL);
    pDistance->Add(m_pDistance, 0, wxALIGN_CENTER_VERTICAL);
    pDistance->Add(pSpin, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 2);
    pFilter->Add(pDistance);
    pQuestion->Add(pFilter, 0, wxALL, 4);

    // The answer.
    m_pEstimate =
        new CEditWithBackground(this, IDC_TRAINER_ESTIMATE, wxString(), wxDefaultPosition, wxSize(80, -1));
    // The slider's position is the unit of m_dEstimate, so both run from 0 to 200.
    m_pSlider = new wxSlider(this, IDC_TRAINER_SLIDER, 0, 0, s_nSliderSteps);
    SetAccessibleName(m_pSlider, "Estimated equity slider"); // sets the estimate field beside it
    m_pResult = new CXPStyleButtonST(this, IDC_TRAINER_RESULT, "&Result", 3473);
    m_pEquity = new CEditWithBackground(this, IDC_TRAINER_EQUITY, wxString(), wxDefaultPosition,
                                        wxSize(80, -1), wxTE_READONLY);
    m_pAbsolute = new COwnerdrawedStatic(this, GetSheet()->Context().Drawing(), IDC_TRAINER_ABSOLUTE,
                                         wxString(), wxDefaultPosition, wxSize(260, 22));
    m_pRelative = new COwnerdrawedStatic(this, GetSheet()->Context().Drawing(), IDC_TRAINER_RELATIVE,
                                         wxString(), wxDefaultPosition, wxSize(260, 22));
    m_pNextQuestion = new CXPStyleButtonST(this, IDC_TRAINER_NEXT_QUESTION, "Next &question", 3164);
    // UpdateControls leaves this button alone, so a question can be skipped before or after it is
    // answered.
    auto* pSkip = new CXPStyleButtonST(this, IDC_TRAINER_SKIP_QUESTION, "&Skip question", 4191);
    auto* pAnswer = new wxFlexGridSizer(4, 8, 8);
    pAnswer->AddGrowableCol(2);
    pAnswer->Add(new wxStaticText(this, wxID_ANY, "Estimated equity: "), 0, wxALIGN_CENTER_VERTICAL);
    pAnswer->Add(m_pEstimate, 0, wxALIGN_CENTER_VERTICAL);
    pAnswer->Add(m_pSlider, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
    pAnswer->Add(m_pResult, 0, wxALIGN_CENTER_VERTICAL);
    pAnswer->Add(new wxStaticText(this, IDC_TRAINER_EQUITY_LABEL, "Equity: "), 0, wxALIGN_CENTER_VERTICAL);
    pAnswer->Add(m_pEquity, 0, wxALIGN_CENTER_VERTICAL);
    pAnswer->Add(m_pAbsolute, 1, wxEXPAND);
    pAnswer->AddSpacer(0);
    // Two empty cells push the relative difference into the third column, right under the absolute
    // one.
    for (int i = 0; i < 2; ++i)
        pAnswer->AddSpacer(0);
    pAnswer->Add(m_pRelative, 1, wxEXPAND);
    pAnswer->AddSpacer(0);
    auto* pQuestionButtons = new wxBoxSizer(wxHORIZONTAL);
    pQuestionButtons->AddStretchSpacer();
    pQuestionButtons->Add(m_pNextQuestion);
    pQuestionButtons->Add(pSkip, 0, wxLEFT, 6);

    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(pRanges, 0, wxEXPAND | wxALL, 6);
    pSizer->Add(new wxStaticLine(this, 1462), 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
    pSizer->Add(pQuestion, 0, wxEXPAND | wxALL, 6);
    pSizer->Add(pAnswer, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    pSizer->AddStretchSpacer();
    pSizer->Add(pQuestionButtons, 0, wxEXPAND | wxALL, 6);
    SetSizer(pSizer);

    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnResult(); }, IDC_TRAINER_RESULT);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnNextQuestion(); }, IDC_TRAINER_NEXT_QUESTION);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnSkipQuestion(); }, IDC_TRAINER_SKIP_QUESTION);
    // The lambda copies nStreet, since the loop variable is gone by the time a box is clicked.
    for (int nStreet = 0; nStreet < 3; ++nStreet)
        Bind(
            wxEVT_CHECKBOX, [this, nStreet](wxCommandEvent& event) { SetStreet(nStreet, event.IsChecked()); },
            s_anStreetIds[nStreet]);
    Bind(
        wxEVT_CHECKBOX,
        [this](wxCommandEvent& event) {
            // Turning the filter on or off deals nothing by itself; the cards on show stay until
            // the next question.
            WriteOption("Use", event.IsChecked() ? 1 : 0);
            UpdateControls();
        },
        IDC_TRAINER_USE_STRUCTURE);
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent& event) { WriteOption("Aces", event.IsChecked() ? 1 : 0); },
        IDC_TRAINER_ACES);
    // Unlike the check boxes of the filter, a choice in either list deals again at once.
    m_pFlopSets->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnFlopSetChanged(); });
    m_pStructures->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnStructureChanged(); });
    pSpin->Bind(wxEVT_SPIN_UP, &CEquityTrainerPage2::OnDistanceSpin, this);
    pSpin->Bind(wxEVT_SPIN_DOWN, &CEquityTrainerPage2::OnDistanceSpin, this);
    // Typed keys pass OnEstimateChar first, which decides what may enter the field;
    // OnEstimateChanged then reads the resulting text.
    m_pEstimate->Bind(wxEVT_TEXT, &CEquityTrainerPage2::OnEstimateChanged, this);
    m_pEstimate->Bind(wxEVT_CHAR, &CEquityTrainerPage2::OnEstimateChar, this);
    m_pSlider->Bind(wxEVT_SLIDER, &CEquityTrainerPage2::OnSlider, this);
    // The hook sees a key before the focused control does, so Return can be taken here before a
    // default button gets it.
    Bind(wxEVT_CHAR_HOOK, &CEquityTrainerPage2::OnCharHook, this);
}

CEquityTrainerPage2::~CEquityTrainerPage2()
{
    // Uses the members rather than the lists' selections. WriteOption goes through the sheet's
    // context, so the sheet and its profile must still be usable when the page is destroyed.
    WriteOption("Quantity", m_nFlopSet);
    WriteOption("Hand", m_nStructure);
}

// Stacks a label, one button that draws nCards cards, and a lock under each card. It also enters
// the button and the locks in m_apCards and m_apLocks, which ApplyStreets, ToggleLock and ShowDeal
// index without null checks, so the constructor must call it for hero and for each street.
void CEquityTrainerPage2::BuildCardRow(wxWindow* pParent, wxSizer* pSizer, wxWindow* pLabel, int nButtonId,
                                       int nCards, int nFirstSlot)
{
    auto* pButton = new COwnerDrawCardButton(pParent, GetSheet()->Context().Drawing(), nButtonId);
    const CardRowGeometry geometry = GetCardRowGeometry(pButton->GetDrawDpi());
    pButton->SetMinSize(wxSize(geometry.GetSlotX(nCards), geometry.m_nHeight + 2));
    auto* pLocks = new wxBoxSizer(wxHORIZONTAL);
    // Indexed by slot number, so the order must match the slots: hero's two cards, three flop
    // cards, turn, river.
    const int nLockIds[] = {IDC_TRAINER_LOCK_HERO1, IDC_TRAINER_LOCK_HERO2, IDC_TRAINER_LOCK_FLOP1,
                            IDC_TRAINER_LOCK_FLOP2, IDC_TRAINER_LOCK_FLOP3, IDC_TRAINER_LOCK_TURN,
                            IDC_TRAINER_LOCK_RIVER};
    for (int nSlot = nFirstSlot; nSlot < nFirstSlot + nCards; ++nSlot) {
        auto* pLock =
            new CStaticLock(pParent, GetSheet()->Context().Drawing(), nLockIds[nSlot], wxDefaultPosition);
        pLock->Bind(wxEVT_LEFT_DOWN, [this, nSlot](wxMouseEvent&) { ToggleLock(nSlot); });
        m_apLocks[static_cast<size_t>(nSlot)] = pLock;
        // Centres a lock 16 wide under its card: with a card step of 40 the border is (40 - 16) /
        // 2 = 12 on each side, and 12 + 16 + 12 fills the step again.
        pLocks->Add(pLock, 0, wxLEFT | wxRIGHT, (geometry.GetSlotX(1) - 16) / 2);
    }
    auto* pColumn = new wxBoxSizer(wxVERTICAL);
    pColumn->Add(pLabel, 0, wxBOTTOM, 4);
    pColumn->Add(pButton);
    pColumn->Add(pLocks, 0, wxTOP, 2);
    pSizer->Add(pColumn, 0, wxRIGHT, 16);
    // Hero's button is 0 and a street's button is its street number plus 1, so the river's, with
    // street 2, is 3. ShowDeal relies on the same order.
    const size_t nButton = nFirstSlot == TRAINER_HERO1 ? 0 : static_cast<size_t>(SlotStreet(nFirstSlot) + 1);
    m_apCards[nButton] = pButton;
}

// Without a profile the value is dropped silently, and a failed write is ignored as well: losing
// an option must not disturb the training.
void CEquityTrainerPage2::WriteOption(const char* pszKey, int nValue)
{
    if (CIniProfile* pSettings = PageTwoProfile(GetSheet()->Context()))
        (void)pSettings->WriteInt(s_pszSection, pszKey, nValue);
}

// Locks and the last deal are not reset here, so a card locked in an earlier training stays locked
// for the first deal of the new one.
void CEquityTrainerPage2::OnSetActive()
{
    CEquityTrainerSheet* pSheet = GetSheet();
    AppendVersusRanges(m_pVillains, pSheet->m_astrVillainRanges.data(), pSheet->m_nVillainCount);
    // The player count includes hero, so two villains give 3.
    for (CEditWithBackground* pField : {m_pEstimate, m_pEquity})
        pField->m_nPlayers = pSheet->m_nVillainCount + 1;
    pSheet->UpdateWizardButtons();
    m_pHeroRange->Clear();
    AppendRichEditLabelledText(m_pHeroRange, ToWx(pSheet->m_strHeroRange));

    // Counter, statistics and the sheet's entries are cleared together, so that they describe the
    // same training.
    m_nQuestion = 0;
    m_statistics = TrainingStatistics();
    pSheet->RemoveAllEntries();
    m_pSlider->SetValue(0);
    m_dEstimate = 0.0;
    SetEstimateText(wxString());
    m_pEquity->ChangeValue(wxString());
    m_pAbsolute->SetLabel(wxString());
    m_pRelative->SetLabel(wxString());
    const CAppSettings& settings = GetSheet()->Context().Settings();
    // Must come before NewQuestion, which returns without dealing when this list is empty.
    m_heroCombos = BuildHeroCombos(pSheet->m_strHeroRange, settings.m_strRandom, settings.m_nDecimals,
                                   GetSheet()->Context().Shared().GetRankingChoice());

    ReadOptions();
    LoadTrainerFlops();
    FillFlopCombos();
    NewQuestion();
    Layout();
}

// Hands the totals gathered by OnResult to the sheet. It returns true unconditionally, so this
// page never holds the user back.
bool CEquityTrainerPage2::OnKillActive()
{
    CEquityTrainerSheet* pSheet = GetSheet();
    pSheet->m_dMaxDifference = m_statistics.m_dMax;
    pSheet->m_dMinDifference = m_statistics.m_dMin;
    pSheet->m_dSumDifference = m_statistics.m_dSum;
    pSheet->m_nAnswered = m_statistics.m_nAnswered;
    return true;
}

void CEquityTrainerPage2::ReadOptions()
{
    // The street boxes are set from the last to the first, so the checks of the earlier streets stay.
    for (int nStreet = 2; nStreet >= 0; --nStreet)
        m_apStreets[static_cast<size_t>(nStreet)]->SetValue(
            ReadSetting(GetSheet()->Context(), s_apszStreetKeys[nStreet], 0) != 0);
    // Going from flop to river removes streets whose predecessor is off. Stored values 1, 0, 1
    // become 1, 0, 0, because the unticked turn takes the river with it, and SetStreet writes the
    // corrected set back.
    for (int nStreet = 0; nStreet < 3; ++nStreet)
        SetStreet(nStreet, m_apStreets[static_cast<size_t>(nStreet)]->GetValue());
    // Setting a check box from code raises no click event, so reading the options does not write
    // them again.
    m_pUseStructure->SetValue(ReadSetting(GetSheet()->Context(), "Use", 0) != 0);
    m_pAces->SetValue(ReadSetting(GetSheet()->Context(), "Aces", 0) != 0);
    // A stored value outside the range is pulled in: 12 becomes 5 and -3 becomes 0.
    const int nDistance = std::clamp(ReadSetting(GetSheet()->Context(), "Distance", 1), 0, s_nMaxDistance);
    // GetDistance reads this text back up to the first space, so the space before the percent sign
    // must stay.
    m_pDistance->ChangeValue(wxString::Format("%d %%", nDistance));
    if (auto* pSpin = dynamic_cast<wxSpinButton*>(FindWindow(IDC_TRAINER_DISTANCE_SPIN)))
        pSpin->SetValue(nDistance);
    // Only negative numbers are caught here. The upper limits depend on the loaded flop sets, so
    // FillFlopCombos checks them. Without a stored entry the current choice is kept.
    m_nFlopSet = std::max(0, ReadSetting(GetSheet()->Context(), "Quantity", m_nFlopSet));
    m_nStructure = std::max(0, ReadSetting(GetSheet()->Context(), "Hand", m_nStructure));
}

// Keeps the ticked streets an unbroken run from the flop. Ticking the river with nothing ticked
// turns on all three; unticking the turn with all three on leaves the flop alone. GetBoardText
// depends on this for a board of 0, 3, 4 or 5 cards.
void CEquityTrainerPage2::SetStreet(int nStreet, bool bChecked)
{
    if (nStreet < 0 || nStreet > 2)
        return;
    m_apStreets[static_cast<size_t>(nStreet)]->SetValue(bChecked);
    // A later street needs the earlier ones; an earlier street off takes the later ones with it.
    for (int nOther = 0; nOther < 3; ++nOther) {
        if (bChecked && nOther < nStreet)
            m_apStreets[static_cast<size_t>(nOther)]->SetValue(true);
        if (!bChecked && nOther > nStreet)
            m_apStreets[static_cast<size_t>(nOther)]->SetValue(false);
    }
    // All three keys are written, since the loop above may have changed boxes the user did not
    // click and those raise no event.
    for (int nOther = 0; nOther < 3; ++nOther)
        WriteOption(s_apszStreetKeys[nOther], m_apStreets[static_cast<size_t>(nOther)]->GetValue() ? 1 : 0);
    ApplyStreets();
}

// Carries the street boxes over to the locks and the card display. The loop starts at the flop, so
// hero's locks are never switched off, and SlotStreet cannot return -1 as an index.
void CEquityTrainerPage2::ApplyStreets()
{
    for (int nSlot = TRAINER_FLOP1; nSlot < TRAINER_SLOTS; ++nSlot) {
        const bool bOn = m_apStreets[static_cast<size_t>(SlotStreet(nSlot))]->GetValue();
        // The lock is suspended, not cleared: m_abLocked keeps its value, so ticking the street
        // again brings the old lock back.
        m_abLockOff[static_cast<size_t>(nSlot)] = !bOn;
        m_apLocks[static_cast<size_t>(nSlot)]->Enable(bOn);
    }
    ShowDeal();
}

// Tells whether a lock is in force, which needs it closed and its street on. The range test comes
// first because it guards both array reads.
bool CEquityTrainerPage2::IsLocked(int nSlot) const
{
    return nSlot >= 0 && nSlot < TRAINER_SLOTS && m_abLocked[static_cast<size_t>(nSlot)] &&
           !m_abLockOff[static_cast<size_t>(nSlot)];
}

// Deals nothing; NewQuestion asks IsLocked when it deals the next cards.
void CEquityTrainerPage2::ToggleLock(int nSlot)
{
    if (nSlot < 0 || nSlot >= TRAINER_SLOTS || m_abLockOff[static_cast<size_t>(nSlot)])
        return;
    const size_t n = static_cast<size_t>(nSlot);
    m_abLocked[n] = !m_abLocked[n];
    m_apLocks[n]->SetLocked(m_abLocked[n]);
}

void CEquityTrainerPage2::ShowDeal()
{
    for (size_t nButton = 0; nButton < m_apCards.size(); ++nButton) {
        COwnerDrawCardButton* pButton = m_apCards[nButton];
        std::string strCards;
        // Buttons 2 and 3 give slots 5 and 6, the turn and the river. This holds only while the
        // slots are numbered 0 to 6 in dealing order.
        const int nFirst =
            nButton == 0 ? TRAINER_HERO1 : (nButton == 1 ? TRAINER_FLOP1 : static_cast<int>(nButton) + 3);
        const int nCount = nButton == 0 ? 2 : (nButton == 1 ? 3 : 1);
        // Before the first deal m_deal holds no cards to show, so the buttons get an empty text.
        if (m_bDealt)
            for (int nSlot = nFirst; nSlot < nFirst + nCount; ++nSlot)
                strCards += RankIndexToText(m_deal.m_aCards[nSlot].m_nRank) +
                            SuitIndexToText(m_deal.m_aCards[nSlot].m_nSuit);
        pButton->SetCards(ToWx(strCards));
        // Cards of an unticked street stay visible but greyed. The test for button 0 comes first,
        // as hero has no street box and the index would wrap around.
        const bool bGreyed = nButton > 0 && !m_apStreets[nButton - 1]->GetValue();
        for (int i = 0; i < nCount; ++i)
            pButton->m_bCardGreyed[i] = bGreyed;
        pButton->Refresh();
    }
}

void CEquityTrainerPage2::LoadTrainerFlops()
{
    // A missing file leaves "all possible flops" alone.
    (void)m_flopSets.Load();
}

// Rebuilds both lists from the loaded sets and brings m_nFlopSet and m_nStructure into their
// ranges. Neither list deals a question here; callers do that afterwards.
void CEquityTrainerPage2::FillFlopCombos()
{
    m_pFlopSets->Clear();
    m_pStructures->Clear();
    for (int nSet = 0; nSet < m_flopSets.GetSetCount(); ++nSet)
        m_pFlopSets->Append(ToWx(m_flopSets.GetName(nSet) + s_pszFiveMarks));
    // Checked before GetFlops uses the index. With four sets a stored 7 falls back to 0, the
    // choice for which PassesFlopFilter accepts any flop.
    if (m_nFlopSet >= m_flopSets.GetSetCount())
        m_nFlopSet = 0;
    m_pFlopSets->SetSelection(m_nFlopSet);
    m_pFlopSets->SetVisibleItemsAndWidth(10);
    for (const std::string& strFlop : m_flopSets.GetFlops(m_nFlopSet))
        m_pStructures->Append(ToWx(strFlop + s_pszSixMarks));
    m_pStructures->SetVisibleItems(12);
    if (m_nStructure >= static_cast<int>(m_pStructures->GetCount()))
        m_nStructure = 0;
    // A set without flops leaves the list empty and nothing selected, which PassesFlopFilter takes
    // as no restriction.
    if (m_pStructures->GetCount() > 0)
        m_pStructures->SetSelection(m_nStructure);
    // The lists' entries may widen the page beyond the window sized before they came: the window grows
    // to show the question's group whole.
    if (wxWindow* pTop = wxGetTopLevelParent(this)) {
        pTop->Layout();
        const wxSize best = pTop->GetBestSize();
        const wxSize size = pTop->GetSize();
        if (best.x > size.x || best.y > size.y) {
            const wxSize least = pTop->GetMinSize();
            // The minimum is only ever raised, each dimension by itself. A window of 800 by 600
            // with a best size of 900 by 500 becomes 900 by 600.
            pTop->SetMinSize(wxSize(std::max(least.x, best.x), std::max(least.y, best.y)));
            pTop->SetSize(std::max(size.x, best.x), std::max(size.y, best.y));
            pTop->Layout();
        }
    }
}

void CEquityTrainerPage2::OnFlopSetChanged()
{
    m_nFlopSet = std::max(0, m_pFlopSets->GetSelection());
    // An index into the former set means nothing in the new one, so the first structure is chosen
    // before the lists are refilled.
    m_nStructure = 0;
    FillFlopCombos();
    OnStructureChanged();
    // Comes after m_nFlopSet has its new value, which decides whether the structure, aces and
    // distance controls are enabled.
    UpdateControls();
}

void CEquityTrainerPage2::OnStructureChanged()
{
    // The list reports -1 when nothing is selected; that is stored as 0.
    m_nStructure = std::max(0, m_pStructures->GetSelection());
    NewQuestion();
}

// The dealer calls this for a candidate flop. Whenever the filter is off or has no usable
// representative flop, the answer is true, so an incomplete choice widens the deals instead of
// blocking them.
bool CEquityTrainerPage2::PassesFlopFilter(const RangeCard flop[3]) const
{
    if (!m_pUseStructure->GetValue() || m_nFlopSet <= 0)
        return true;
    const std::vector<std::string>& flops = m_flopSets.GetFlops(m_nFlopSet);
    const int nStructure = m_pStructures->GetSelection();
    if (nStructure < 0 || nStructure >= static_cast<int>(flops.size()))
        return true;
    RangeCard representative[3];
    if (!ParseFlopCards(flops[static_cast<size_t>(nStructure)], representative))
        return true;
    return MatchesFlopStructure(flop, representative, GetDistance(), m_pAces->GetValue());
}

// Reads the number in front of the space, so "3 %" gives 3. Text that is no number gives 0.
int CEquityTrainerPage2::GetDistance() const
{
    long nValue = 0;
    const wxString strText = m_pDistance->GetValue().BeforeFirst(' ');
    return strText.ToLong(&nValue) ? static_cast<int>(nValue) : 0;
}

void CEquityTrainerPage2::OnDistanceSpin(wxSpinEvent& event)
{
    // Counts from the shown text, not from the spin button's own position, and stops at the ends:
    // up from 5 stays 5.
    const int nDistance =
        std::clamp(GetDistance() + (event.GetEventType() == wxEVT_SPIN_UP ? 1 : -1), 0, s_nMaxDistance);
    m_pDistance->ChangeValue(wxString::Format("%d %%", nDistance));
    if (auto* pSpin = dynamic_cast<wxSpinButton*>(event.GetEventObject())) {
        // Brings the button's position back in line with the field, so its own range does not stop
        // it early.
        pSpin->SetValue(nDistance);
        pSpin->SetFocus();
    }
    WriteOption("Distance", nDistance);
}
