#include "ev/GamePropertiesDialog.h"

#include "common/Formatting.h"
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
};
const Field s_aFields[] = {
    {IDC_GP_SMALL_BLIND, "&Small blind:", "", &CGamePropertiesDialog::m_dSB},
    {IDC_GP_BIG_BLIND, "&Big blind:", "", &CGamePropertiesDialog::m_dBB},
    {IDC_GP_RAKE, "&Rake:", "%", &CGamePropertiesDialog::m_dRake},
    {IDC_GP_CAP, "Rake &cap:", "", &CGamePropertiesDialog::m_dCap},
    {IDC_GP_RAKEBACK, "Rake&back:", "%", &CGamePropertiesDialog::m_dRakeback},
    {IDC_GP_POT, "&Pot before 1st action:", "", &CGamePropertiesDialog::m_dPot},
};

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
    for (size_t i = 0; i < std::size(s_aFields); ++i)
        m_apEdit[i]->ChangeValue(ToWx(FormatDoubleOrExponent(this->*s_aFields[i].pValue, 1)));
    return true;
}

bool CGamePropertiesDialog::TransferDataFromWindow()
{
    for (size_t i = 0; i < std::size(s_aFields); ++i)
        this->*s_aFields[i].pValue = ReadAmountField(*m_apEdit[i]);
    return true;
}
