#include "ev/TournamentPropertiesDialog.h"

#include "common/Formatting.h"
#include "common/ui/MessageBox.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedStatic.h"
#include "ev/EVSetupDialogs.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/WxText.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

CTournamentPropertiesDialog::CTournamentPropertiesDialog(wxWindow* pParent, int nPlayers)
    : CBrantelDialogBase(pParent, "Tournament properties"), m_nPlayers(std::clamp(nPlayers, 2, kEVSeats)),
      m_nPlaces(m_nPlayers)
{
    m_pStructures = new COwnerdrawedCombobox(this, IDC_ICM_STRUCTURES, wxDefaultPosition, wxSize(260, -1));
    m_aStructures = LoadPayoutStructures(*m_pStructures);
    m_pStructures->FitWidthToItems(260);
    SetAccessibleName(m_pStructures, "Payout structure");
    auto* pHeader = new COwnerdrawedStatic(this, IDC_ICM_PAYOUT_HEADER,
                                           "\x1b"
                                           "EPayouts\x1b"
                                           "F",
                                           wxDefaultPosition, wxSize(100, 20));
    auto* pGrid = new wxFlexGridSizer(2, 4, 8);
    pGrid->AddSpacer(1);
    pGrid->Add(pHeader);
    for (int i = 0; i < kEVSeats; ++i) {
        m_apLabel[i] = new wxStaticText(this, IDC_ICM_FIRST_PLACE_LABEL + i, GetPlaceLabel(i + 1));
        m_apPayout[i] = new wxTextCtrl(this, IDC_ICM_FIRST_PAYOUT + i, "", wxDefaultPosition, wxSize(90, -1));
        pGrid->Add(m_apLabel[i], 0, wxALIGN_CENTER_VERTICAL);
        pGrid->Add(m_apPayout[i]);
        m_apPayout[i]->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
            m_nStructure = -1;
            UpdateControls();
        });
    }
    auto* pMain = new wxBoxSizer(wxVERTICAL);
    pMain->Add(m_pStructures, 0, wxEXPAND | wxALL, 12);
    pMain->Add(pGrid, 0, wxLEFT | wxRIGHT | wxBOTTOM, 12);
    pMain->Add(CreateButtonRow(BUTTON_OK | BUTTON_CANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    SetSizerAndFit(pMain);
    m_pStructures->Bind(wxEVT_COMBOBOX, &CTournamentPropertiesDialog::OnStructure, this);
}

int CTournamentPropertiesDialog::DoModal()
{
    MoveDialogToAnchor(*this, m_ptPos, m_bExactPos);
    return CBrantelDialogBase::DoModal();
}

bool CTournamentPropertiesDialog::TransferDataToWindow()
{
    const bool bGiven =
        std::any_of(std::begin(m_dPayout), std::end(m_dPayout), [](double d) { return d > 0.0; });
    for (int i = 0; i < kEVSeats; ++i) {
        const double d = bGiven ? m_dPayout[i] : (i < 3 ? kDefaultPayouts[i] : 0.0);
        m_apPayout[i]->ChangeValue(i < m_nPlaces && d > 0.0 ? ToWx(FormatDouble(d, 2)) : wxString());
    }
    UpdateControls();
    return true;
}

bool CTournamentPropertiesDialog::TransferDataFromWindow()
{
    double adPayout[kEVSeats] = {};
    bool bPaid = false;
    for (int i = 0; i < m_nPlaces && i < kEVSeats; ++i) {
        wxString strPlace = GetPlaceLabel(i + 1);
        strPlace.RemoveLast(); // the colon
        if (!ReadCheckedAmount(*this, *m_apPayout[i], "The payout of the " + strPlace + " place", true,
                               adPayout[i]))
            return false;
        bPaid = bPaid || adPayout[i] > 0.0;
    }
    if (!bPaid) {
        ShowMessageBoxText(this, "At least one place must have a payout above 0.",
                           MB_OK | MB_ICONEXCLAMATION);
        m_apPayout[0]->SetFocus();
        return false;
    }
    std::copy(std::begin(adPayout), std::end(adPayout), m_dPayout);
    return true;
}

void CTournamentPropertiesDialog::OnStructure(wxCommandEvent&)
{
    m_nStructure = m_pStructures->GetSelection();
    UpdateControls();
}

void CTournamentPropertiesDialog::UpdateControls()
{
    if (const PayoutStructure* pStructure = GetAppliedStructure(m_aStructures, m_nStructure)) {
        const PayoutStructure& structure = *pStructure;
        m_nPlaces = structure.GetRows(m_nPlayers);
        for (int i = 0; i < kEVSeats; ++i)
            m_apPayout[i]->ChangeValue(i < m_nPlaces ? ToWx(FormatDouble(structure.m_dPayout[i], 2))
                                                     : wxString());
    }
    for (int i = 0; i < kEVSeats; ++i) {
        m_apLabel[i]->Enable(i < m_nPlaces);
        m_apPayout[i]->Enable(i < m_nPlaces);
    }
}
