#include "ev/GamePropertiesDialog.h"

#include "common/Formatting.h"
#include "common/ui/MessageBox.h"
#include "ev/EVSetupDialogs.h"
#include "platform/ui/WxText.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

struct Field
{
    int nId;
    const char* pszLabel;
    const char* pszUnit;
    double CGamePropertiesDialog::*pValue;
    const char* pszName; // in the message about a number the field does not take
    NumberFieldLimits limits;
};
constexpr NumberFieldLimits s_amount{kMaxSetupAmount, true, false};
constexpr NumberFieldLimits s_percent{100.0, true, false};
const Field s_aFields[] = {
    {IDC_GP_SMALL_BLIND, "&Small blind:", "", &CGamePropertiesDialog::m_dSB, "The small blind", s_amount},
    {IDC_GP_BIG_BLIND,
     "&Big blind:",
     "",
     &CGamePropertiesDialog::m_dBB,
     "The big blind",
     {kMaxSetupAmount, false, false}},
    {IDC_GP_RAKE, "&Rake:", "%", &CGamePropertiesDialog::m_dRake, "The rake", s_percent},
    {IDC_GP_CAP, "Rake &cap:", "", &CGamePropertiesDialog::m_dCap, "The rake cap", s_amount},
    {IDC_GP_RAKEBACK, "Rak&eback:", "%", &CGamePropertiesDialog::m_dRakeback, "The rakeback", s_percent},
    {IDC_GP_POT, "&Pot before 1st action:", "", &CGamePropertiesDialog::m_dPot,
     "The pot before the first action", s_amount},
};

// Where the blinds, the rake, its cap and the pot stand in s_aFields.
constexpr size_t s_nSB = 0;
constexpr size_t s_nBB = 1;
constexpr size_t s_nRake = 2;
constexpr size_t s_nCap = 3;
constexpr size_t s_nPot = 5;

// A pot before the first action this many times the largest stack leaves the stacks next to nothing.
constexpr double s_dPotToStackWarning = 100.0;

} // namespace

CGamePropertiesDialog::CGamePropertiesDialog(wxWindow* pParent)
    : CBrantelDialogBase(pParent, "Game properties")
{
    auto* pGrid = new wxFlexGridSizer(3, 6, 8);
    for (size_t i = 0; i < std::size(s_aFields); ++i) {
        pGrid->Add(new wxStaticText(this, wxID_ANY, s_aFields[i].pszLabel), 0, wxALIGN_CENTER_VERTICAL);
        m_apEdit[i] = new wxTextCtrl(this, s_aFields[i].nId, "", wxDefaultPosition, wxSize(90, -1));
        pGrid->Add(m_apEdit[i]);
        pGrid->Add(new wxStaticText(this, wxID_ANY, s_aFields[i].pszUnit), 0, wxALIGN_CENTER_VERTICAL);
    }
    auto* pMain = new wxBoxSizer(wxVERTICAL);
    pMain->Add(pGrid, 0, wxALL, 12);
    pMain->Add(CreateButtonRow(BUTTON_OK | BUTTON_CANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    SetSizerAndFit(pMain);
}

int CGamePropertiesDialog::DoModal()
{
    MoveDialogToAnchor(*this, m_ptPos, m_bExactPos);
    return CBrantelDialogBase::DoModal();
}

bool CGamePropertiesDialog::TransferDataToWindow()
{
    // Each value whole, as the tree file keeps it: OK without a change leaves it as it was (blinds of 0.01
    // and 0.25 included).
    for (size_t i = 0; i < std::size(s_aFields); ++i)
        m_apEdit[i]->ChangeValue(ToWx(FormatDoubleOrExponent(this->*s_aFields[i].pValue, 10)));
    return true;
}

bool CGamePropertiesDialog::TransferDataFromWindow()
{
    // All or nothing is taken: the first field that holds no number it takes is refused with a message.
    double adValue[std::size(s_aFields)] = {};
    for (size_t i = 0; i < std::size(s_aFields); ++i)
        if (!ReadCheckedNumber(*this, *m_apEdit[i], s_aFields[i].pszName, s_aFields[i].limits, adValue[i]))
            return false;
    // Then the blinds against each other and against the stacks: a small blind above the big blind, or a
    // big blind that no seat can post, makes no hand.
    const double dSB = adValue[s_nSB], dBB = adValue[s_nBB];
    if (dSB > dBB) {
        RefuseField(*this, *m_apEdit[s_nSB],
                    "The small blind must be at most the big blind (" + ToWx(FormatDouble(dBB, 2)) + ").");
        return false;
    }
    if (m_dLargestStack > 0.0 && dBB > m_dLargestStack) {
        RefuseField(*this, *m_apEdit[s_nBB],
                    "The big blind must be at most the largest stack (" +
                        ToWx(FormatDouble(m_dLargestStack, 2)) + ").");
        return false;
    }
    // Each pot pays the rake up to the cap: a cap of 0 takes no rake at all.
    if (adValue[s_nRake] > 0.0 && adValue[s_nCap] <= 0.0) {
        RefuseField(*this, *m_apEdit[s_nCap],
                    "With a rake cap of 0 no pot pays any of the " + ToWx(FormatDouble(adValue[s_nRake], 2)) +
                        "% rake: give a cap above 0, or a rake of 0 for a game without rake.");
        return false;
    }
    // A pot that dwarfs every stack is taken only when the user means it.
    const double dPot = adValue[s_nPot];
    if (m_dLargestStack > 0.0 && dPot > s_dPotToStackWarning * m_dLargestStack &&
        ShowMessageBoxText(this,
                           "The pot before the first action (" + ToWx(FormatDouble(dPot, 2)) +
                               ") is more than " + ToWx(FormatDouble(s_dPotToStackWarning, 0)) +
                               " times the largest stack (" + ToWx(FormatDouble(m_dLargestStack, 2)) +
                               "): whatever the players do adds next to nothing to it, and every figure "
                               "of the tree is nearly all the pot's. Take this pot anyway?",
                           MB_YESNO | MB_ICONQUESTION) != IDYES) {
        m_apEdit[s_nPot]->SetFocus();
        m_apEdit[s_nPot]->SelectAll();
        return false;
    }
    for (size_t i = 0; i < std::size(s_aFields); ++i)
        this->*s_aFields[i].pValue = adValue[i];
    return true;
}
