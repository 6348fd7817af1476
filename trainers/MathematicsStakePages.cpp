// The last three pages of the poker-mathematics sheet: facing an open-raise, facing a 3-bet, committing a
// stack. Amounts are in big blinds.
#include "trainers/MathematicsPages.h"

#include "controls/OwnerdrawedStatic.h"
#include "platform/ui/WxText.h"
#include "trainers/FormulaPictures.h"
#include "trainers/model/MathematicsFormulas.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
// Every edit or rake click here leads to UpdateResults, which reads the fields, runs the pot
// through ApplyRake, picks the formula picture for the rake case and fills the result panels. The
// open-raise page adds a step before that: its two range fields adjust each other and yield the
// fold equity, which is written as if typed and so triggers a recompute of its own. The other two
// pages share one class and differ by a flag. Defaults are written only after all controls exist,
// since each one already runs these handlers.
constexpr int s_nTipWidth = 470;
constexpr int s_nTipDelay = 200;
// A finite bound far above any real amount, so in practice only the lower limit of 0 corrects an
// entry.
constexpr double s_dNoLimit = 1e300;
const wxSize s_resultSize(130, 28);

// Relies on the three pictures of a formula having consecutive ids in the order no rake, fixed,
// percent: nFirst 10 gives 10, 11 or 12. A case not listed here would get the picture without
// rake.
int RakePicture(int nFirst, RakeCase rakeCase)
{
    switch (rakeCase) {
    case RakeCase::Fixed:
        return nFirst + 1;
    case RakeCase::Percent:
        return nFirst + 2;
    case RakeCase::None:
        break;
    }
    return nFirst;
}

// Searches only within the given page, which matters because several pages use the same rake id. A
// missing window, or one that is not a check box, counts as unchecked.
bool IsChecked(const wxWindow* pPage, int nId)
{
    const auto* pCheck = dynamic_cast<const wxCheckBox*>(pPage->FindWindow(nId));
    return pCheck && pCheck->GetValue();
}

// Negative values red, others green.
wxString SignedFigure(double d)
{
    // The colour follows the value before rounding: -0.0004 is red and prints as -0.000, while
    // exactly 0 is green.
    return ToWx(FormatFigure(d < 0 ? "\033C2\033E%0.3lf\033F" : "\033C8\033E%0.3lf\033F", d));
}
} // namespace

// ---- Facing an open-raise ---------------------------------------------------------------------------

CMathematicsPage4::CMathematicsPage4(wxWindow* pParent, const CControlDrawing& drawing)
    : CMathematicsPage(pParent, drawing, wxID_ANY)
{
    SetHelpTipStyle(s_nTipWidth, s_nTipDelay);
    auto* pIcons = new wxBoxSizer(wxHORIZONTAL);
    pIcons->Add(AddHelpIcon(IDC_MATH_HELP1, 5166), 0, wxRIGHT, 4);
    pIcons->Add(AddHelpIcon(IDC_MATH_HELP2, 5167), 0, wxRIGHT, 4);
    pIcons->Add(AddHelpIcon(IDC_MATH_HELP3, 5168), 0, wxRIGHT, 4);
    pIcons->Add(AddHelpIcon(IDC_MATH_HELP4, 5169));
    auto* pTop = new wxBoxSizer(wxHORIZONTAL);
    pTop->Add(new wxRadioButton(this, IDC_MATH_FIXED, "Fixed", wxDefaultPosition, wxDefaultSize, wxRB_GROUP),
              0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    pTop->Add(new wxRadioButton(this, IDC_MATH_RANGES, "Ranges"), 0, wxALIGN_CENTER_VERTICAL);
    pTop->AddStretchSpacer();
    pTop->Add(pIcons, 0, wxALIGN_CENTER_VERTICAL);

    auto* pFold = new wxFlexGridSizer(2, 6, 10);
    AddField(pFold, "Foldequity:", IDC_MATH_FOLD_EQUITY, IDC_MATH_FOLD_EQUITY_SPIN, false, 0, 100, "%");
    // Label and unit get ids here, unlike in the other rows, so that EnableRangeFields can find
    // them and grey out the whole row.
    AddField(pFold, "Openraise:", IDC_MATH_OPEN_RAISE, IDC_MATH_OPEN_RAISE_SPIN, false, 0, 100, "%",
             IDC_MATH_OPEN_RAISE_LABEL, IDC_MATH_OPEN_RAISE_UNIT);
    AddField(pFold, "Call 3bet:", IDC_MATH_CALL_3BET, IDC_MATH_CALL_3BET_SPIN, false, 0, 100, "%",
             IDC_MATH_CALL_3BET_LABEL, IDC_MATH_CALL_3BET_UNIT);

    auto* pHero = new wxStaticBoxSizer(wxVERTICAL, this, "Hero");
    auto* pHeroGrid = new wxFlexGridSizer(2, 6, 10);
    AddField(pHeroGrid, "Raisesize:", IDC_MATH_RAISE, IDC_MATH_RAISE_SPIN, false, 0, s_dNoLimit);
    AddField(pHeroGrid, "Equity:", IDC_MATH_EQUITY, IDC_MATH_EQUITY_SPIN, false, 0, 100, "%");
    pHero->Add(pHeroGrid, 0, wxALL, 6);
    auto* pTable = new wxStaticBoxSizer(wxVERTICAL, this, "Table");
    auto* pTableGrid = new wxFlexGridSizer(2, 6, 10);
    AddField(pTableGrid, "Total potsize:", IDC_MATH_POT, IDC_MATH_POT_SPIN, false, 0, s_dNoLimit);
    AddField(pTableGrid, "Dead money:", IDC_MATH_DEAD_MONEY, IDC_MATH_DEAD_MONEY_SPIN, false, 0, s_dNoLimit);
    pTable->Add(pTableGrid, 0, wxALL, 6);
    pTable->Add(new wxCheckBox(this, IDC_MATH_RAKE, "Substract rake"), 0, wxLEFT | wxRIGHT | wxBOTTOM, 6);
    auto* pBoxes = new wxBoxSizer(wxHORIZONTAL);
    pBoxes->Add(pHero, 0, wxEXPAND | wxRIGHT, 10);
    pBoxes->Add(pTable, 0, wxEXPAND);

    auto* pResults = new wxFlexGridSizer(3, 6, 8);
    pResults->Add(new wxStaticText(this, wxID_ANY, "Expected value:"), 0, wxALIGN_CENTER_VERTICAL);
    pResults->Add(AddResultPanel(IDC_MATH_EXPECTED_VALUE, s_resultSize));
    // Fills the third column, as this row has no unit. Without it the next caption would land in
    // this cell.
    pResults->AddSpacer(0);
    pResults->Add(new wxStaticText(this, wxID_ANY, "Break even equity:"), 0, wxALIGN_CENTER_VERTICAL);
    pResults->Add(AddResultPanel(IDC_MATH_BREAK_EVEN, s_resultSize));
    pResults->Add(new wxStaticText(this, wxID_ANY, "%"), 0, wxALIGN_CENTER_VERTICAL);

    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(pTop, 0, wxEXPAND | wxALL, 8);
    pSizer->Add(pFold, 0, wxLEFT | wxRIGHT | wxBOTTOM, 16);
    pSizer->Add(pBoxes, 0, wxLEFT | wxRIGHT | wxBOTTOM, 16);
    pSizer->Add(pResults, 0, wxLEFT | wxRIGHT, 16);
    pSizer->Add(CreateFormulaPicture(IDB_THREEBET_FIRST), 0, wxALL, 16);
    SetSizer(pSizer);

    Bind(wxEVT_RADIOBUTTON, &CMathematicsPage4::OnMode, this, IDC_MATH_FIXED, IDC_MATH_RANGES);
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { UpdateResults(); }, IDC_MATH_RAKE);

    // Every default runs its field's handling, so O and C set the fold equity: 100 - 5 / 15 x 100.
    const std::pair<int, const char*> aDefaults[] = {
        {IDC_MATH_FOLD_EQUITY, "50.0"}, {IDC_MATH_OPEN_RAISE, "15.0"}, {IDC_MATH_CALL_3BET, "5.0"},
        {IDC_MATH_RAISE, "20.0"},       {IDC_MATH_EQUITY, "45.0"},     {IDC_MATH_POT, "41.5"},
        {IDC_MATH_DEAD_MONEY, "0.0"}};
    // The order matters: 50.0 is written first and then replaced through the range fields, which
    // end at 66.7. Written last, 50.0 would stand beside ranges that do not give it.
    for (const auto& [nId, pszText] : aDefaults)
        SetFieldText(nId, pszText);
    // SetValue sends no radio event, so OnMode does not run. The flag has to be set before the
    // last UpdateResults, which then greys out the range fields.
    static_cast<wxRadioButton*>(FindWindow(IDC_MATH_FIXED))->SetValue(true);
    m_bInitialised = true;
    UpdateResults();
}

void CMathematicsPage4::UpdateResults()
{
    const double f = GetDecimal(IDC_MATH_FOLD_EQUITY);
    const double r = GetDecimal(IDC_MATH_RAISE);
    const double e = GetDecimal(IDC_MATH_EQUITY);
    const double d = GetDecimal(IDC_MATH_DEAD_MONEY);
    const RakedPot pot = ApplyRake(GetDecimal(IDC_MATH_POT), IsChecked(this, IDC_MATH_RAKE));
    SetFormulaPicture(RakePicture(IDB_THREEBET_FIRST, pot.rakeCase));
    SetResult(IDC_MATH_EXPECTED_VALUE, SignedFigure(ThreeBetExpectedValue(f, r, e, pot.dPot, d)));
    SetResult(IDC_MATH_BREAK_EVEN, SignedFigure(ThreeBetBreakEvenEquity(f, r, pot.dPot, d)));
    EnableRangeFields();
}

// SetFieldText has the value checked and OnFieldChanged recompute the page, so callers need no
// UpdateResults for it. The formulas read the field back and so work with the rounded text: ranges
// of 15 and 5 give 66.7, not 66.666.
void CMathematicsPage4::UpdateFoldEquityFromRanges()
{
    const double f = FoldEquityFromRanges(GetDecimal(IDC_MATH_OPEN_RAISE), GetDecimal(IDC_MATH_CALL_3BET));
    SetFieldText(IDC_MATH_FOLD_EQUITY, ToWx(FormatFigure("%0.1lf", f)));
}

void CMathematicsPage4::EnableRangeFields()
{
    const auto* pFixed = static_cast<wxRadioButton*>(FindWindow(IDC_MATH_FIXED));
    // The range fields are off only once construction is over and Fixed is on. Until then the flag
    // keeps them enabled, whatever the buttons show.
    const bool bRanges = !(m_bInitialised && pFixed && pFixed->GetValue());
    for (int nId : {IDC_MATH_OPEN_RAISE_LABEL, IDC_MATH_CALL_3BET_LABEL, IDC_MATH_OPEN_RAISE,
                    IDC_MATH_CALL_3BET, IDC_MATH_OPEN_RAISE_SPIN, IDC_MATH_CALL_3BET_SPIN,
                    IDC_MATH_OPEN_RAISE_UNIT, IDC_MATH_CALL_3BET_UNIT})
        if (wxWindow* pWindow = FindWindow(nId))
            pWindow->Enable(bRanges);
}

// Of the two range fields the one just edited wins, and the other is pulled to it when they
// conflict. With 15 and 5, entering 4 as the open-raise sets the call field to 4.0, and the fold
// equity becomes 100 - 4 / 4 x 100 = 0.0. Writing the fold equity re-enters this method once, in
// the default case, where the nesting ends.
void CMathematicsPage4::OnFieldChanged(int nEditId)
{
    switch (nEditId) {
    case IDC_MATH_OPEN_RAISE:
        // The open-raising range holds the 3-bet-calling range.
        if (GetDecimal(IDC_MATH_CALL_3BET) > GetDecimal(IDC_MATH_OPEN_RAISE))
            static_cast<wxTextCtrl*>(FindWindow(IDC_MATH_CALL_3BET))
                ->ChangeValue(ToWx(FormatFigure("%0.1lf", GetDecimal(IDC_MATH_OPEN_RAISE))));
        UpdateFoldEquityFromRanges();
        break;
    case IDC_MATH_CALL_3BET:
        // The mirror case: a call of 20 against an open-raise of 15 lifts the open-raise to 20.0.
        // ChangeValue sends no text event, so the other field's handling does not start in turn.
        // The range check is not needed, as the number comes from a checked field with the same 0
        // to 100 range.
        if (GetDecimal(IDC_MATH_OPEN_RAISE) < GetDecimal(IDC_MATH_CALL_3BET))
            static_cast<wxTextCtrl*>(FindWindow(IDC_MATH_OPEN_RAISE))
                ->ChangeValue(ToWx(FormatFigure("%0.1lf", GetDecimal(IDC_MATH_CALL_3BET))));
        UpdateFoldEquityFromRanges();
        break;
    default:
        break;
    }
    UpdateResults();
}

// Switching to ranges replaces the fold equity and, through its field, the results. Switching to
// fixed keeps the last fold equity, so nothing is recomputed and only the range fields change
// state.
void CMathematicsPage4::OnMode(wxCommandEvent& event)
{
    if (event.GetId() == IDC_MATH_RANGES)
        UpdateFoldEquityFromRanges();
    EnableRangeFields();
}

// ---- Facing a 3-bet / committing a stack ------------------------------------------------------------

CMathematicsStackPage::CMathematicsStackPage(wxWindow* pParent, const CControlDrawing& drawing,
                                             bool bCommitting)
    : CMathematicsPage(pParent, drawing, wxID_ANY), m_bCommitting(bCommitting)
{
    SetHelpTipStyle(s_nTipWidth, s_nTipDelay);
    auto* pIcons = new wxBoxSizer(wxHORIZONTAL);
    pIcons->Add(AddHelpIcon(IDC_MATH_HELP1, bCommitting ? 5162 : 5164), 0, wxRIGHT, 4);
    pIcons->Add(AddHelpIcon(IDC_MATH_HELP2, bCommitting ? 5163 : 5165));
    auto* pTop = new wxBoxSizer(wxHORIZONTAL);
    pTop->AddStretchSpacer();
    pTop->Add(pIcons);
    auto* pGrid = new wxFlexGridSizer(2, 8, 10);
    AddField(pGrid, "Effective stack left:", IDC_MATH_STACK, IDC_MATH_STACK_SPIN, false, 0, s_dNoLimit);
    AddField(pGrid, bCommitting ? "Potsize before bet:" : "Total potsize:", IDC_MATH_STACK_POT,
             IDC_MATH_STACK_POT_SPIN, false, 0, s_dNoLimit);
    // Fills the caption cell, so that the check box stands in the second column under the fields.
    pGrid->AddSpacer(0);
    pGrid->Add(new wxCheckBox(this, IDC_MATH_RAKE, "Substract rake"));
    pGrid->Add(new wxStaticText(this, wxID_ANY, bCommitting ? "Committing betsize:" : "Break even equity:"),
               0, wxALIGN_CENTER_VERTICAL);
    pGrid->Add(AddResultPanel(IDC_MATH_STACK_RESULT, s_resultSize));
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(pTop, 0, wxEXPAND | wxALL, 8);
    pSizer->Add(pGrid, 0, wxLEFT | wxRIGHT, 16);
    pSizer->Add(CreateFormulaPicture(bCommitting ? IDB_COMMITTING_FIRST : IDB_ALLIN_FIRST), 0, wxALL, 16);
    SetSizer(pSizer);
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { UpdateResults(); }, IDC_MATH_RAKE);
    // Each of these writes already runs UpdateResults, which depends on m_bCommitting; the
    // initialiser list has set it by then.
    SetFieldText(IDC_MATH_STACK, bCommitting ? "84.0" : "10.0");
    SetFieldText(IDC_MATH_STACK_POT, bCommitting ? "30.0" : "57.0");
    UpdateResults();
}

// The flag selects picture, formula and unit together: a bet in BB with one decimal, or a
// percentage with two. Both branches use the pot that ApplyRake returns, not the number in the
// field.
void CMathematicsStackPage::UpdateResults()
{
    const double s = GetDecimal(IDC_MATH_STACK);
    const RakedPot pot = ApplyRake(GetDecimal(IDC_MATH_STACK_POT), IsChecked(this, IDC_MATH_RAKE));
    if (m_bCommitting) {
        SetFormulaPicture(RakePicture(IDB_COMMITTING_FIRST, pot.rakeCase));
        SetResult(IDC_MATH_STACK_RESULT,
                  ToWx(FormatFigure("\033C2\033E%0.1lf BB\033F", CommittingBet(s, pot.dPot))));
    } else {
        SetFormulaPicture(RakePicture(IDB_ALLIN_FIRST, pot.rakeCase));
        SetResult(IDC_MATH_STACK_RESULT,
                  ToWx(FormatFigure("\033C2\033E%0.2lf %%\033F", AllInBreakEvenEquity(s, pot.dPot))));
    }
}
