/*
 * Edits the payouts per place, either typed or filled in from a chosen structure. UpdateControls
 * is the centre: choosing a structure, typing and the first fill all end there, and it sets the
 * rows, their enabling and the note. m_nStructure links the two ways of entry, as it names the
 * structure to apply and typing resets it to -1. On OK the fields are read into a local array and
 * reach m_dPayout only if every check passes.
 */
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

// The player count is held within 2 to kEVSeats, as it bounds the loops over the payout array.
// m_nPlaces starts from m_nPlayers, so m_nPlayers has to be declared before it in the class.
CTournamentPropertiesDialog::CTournamentPropertiesDialog(wxWindow* pParent, const CControlDrawing& drawing,
                                                         int nPlayers)
    : CBrantelDialogBase(pParent, "Tournament properties"), m_nPlayers(std::clamp(nPlayers, 2, kEVSeats)),
      m_nPlaces(m_nPlayers)
{
    m_pStructures = new COwnerdrawedCombobox(this, IDC_ICM_STRUCTURES, wxDefaultPosition, wxSize(260, -1));
    m_aStructures = LoadPayoutStructures(*m_pStructures);
    // Comes after LoadPayoutStructures, as the width is measured from the items.
    m_pStructures->FitWidthToItems(260);
    SetAccessibleName(m_pStructures, "Payout structure");
    // The literal is split because E and F are hex digits: written in one piece, "\x1bE" would be
    // read as a single, longer escape.
    auto* pHeader = new COwnerdrawedStatic(this, drawing, IDC_ICM_PAYOUT_HEADER,
                                           "\x1b"
                                           "EPayouts\x1b"
                                           "F",
                                           wxDefaultPosition, wxSize(100, 20));
    auto* pGrid = new wxFlexGridSizer(2, 4, 8);
    // Fills the first column so that the header stands over the payout fields.
    pGrid->AddSpacer(1);
    pGrid->Add(pHeader);
    for (int i = 0; i < kEVSeats; ++i) {
        m_apLabel[i] = new wxStaticText(this, IDC_ICM_FIRST_PLACE_LABEL + i, GetPlaceLabel(i + 1));
        m_apPayout[i] = new wxTextCtrl(this, IDC_ICM_FIRST_PAYOUT + i, "", wxDefaultPosition, wxSize(90, -1));
        pGrid->Add(m_apLabel[i], 0, wxALIGN_CENTER_VERTICAL);
        pGrid->Add(m_apPayout[i]);
        // The structure must be dropped before UpdateControls runs, or its figures would overwrite
        // what was just typed. Fields filled by ChangeValue send no wxEVT_TEXT, so a chosen
        // structure is not dropped by its own fill.
        m_apPayout[i]->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
            m_nStructure = -1;
            UpdateControls();
        });
    }
    m_pNote = new wxStaticText(this, IDC_ICM_MESSAGE, "");
    m_pNote->SetMinSize(wxSize(-1, 3 * GetCharHeight())); // room for a note of three lines
    auto* pMain = new wxBoxSizer(wxVERTICAL);
    pMain->Add(m_pStructures, 0, wxEXPAND | wxALL, 12);
    pMain->Add(pGrid, 0, wxLEFT | wxRIGHT | wxBOTTOM, 12);
    pMain->Add(m_pNote, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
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
    // Payouts that pay every player the same (the tree's own start) mean nothing: the dialog offers the
    // usual ones instead.
    const bool bGiven =
        std::any_of(std::begin(m_dPayout), std::end(m_dPayout), [](double d) { return d > 0.0; }) &&
        !PaysEveryPlayerTheSame(m_dPayout);
    for (int i = 0; i < kEVSeats; ++i) {
        const double d = bGiven ? m_dPayout[i] : (i < 3 ? kDefaultPayouts[i] : 0.0);
        // A payout of 0 and a row past m_nPlaces are left empty. With two players only the first
        // two default payouts appear.
        m_apPayout[i]->ChangeValue(i < m_nPlaces && d > 0.0 ? ToWx(FormatDouble(d, 2)) : wxString());
    }
    UpdateControls();
    return true;
}

bool CTournamentPropertiesDialog::TransferDataFromWindow()
{
    // Starts at zero, so places past m_nPlaces are saved as 0 whatever m_dPayout held for them.
    double adPayout[kEVSeats] = {};
    bool bPaid = false;
    for (int i = 0; i < m_nPlaces && i < kEVSeats; ++i) {
        if (!ReadCheckedAmount(*this, *m_apPayout[i], "The payout of the " + PlaceName(i + 1) + " place",
                               true, adPayout[i]))
            return false;
        bPaid = bPaid || adPayout[i] > 0.0;
    }
    wxString strRefusal;
    int nField = 0;
    if (!bPaid)
        strRefusal = "At least one place must have a payout above 0.";
    // A place without payout before a paid one: the tree takes the paid places in order.
    for (int i = 0; strRefusal.empty() && i + 1 < m_nPlaces; ++i)
        if (adPayout[i] <= 0.0 &&
            std::any_of(adPayout + i + 1, adPayout + m_nPlaces, [](double d) { return d > 0.0; })) {
            strRefusal =
                "The payout of the " + PlaceName(i + 1) + " place must be above 0, as a later place is paid.";
            // Payouts of 50, 0 and 30 stop at index 1, and the 2nd place gets the message and the
            // focus. The loop ends with the first gap found.
            nField = i;
        }
    // Looks at all players, not just the paid places: 20, 20, 20 is refused for three players but
    // accepted for four, where the last gets 0.
    if (strRefusal.empty() && PaysEveryPlayerTheSame(adPayout))
        strRefusal =
            "Every player is paid the same, so no result of the tournament can differ from another: the "
            "1st place must pay more than the " +
            PlaceName(m_nPlayers) + ".";
    if (!strRefusal.empty()) {
        ShowMessageBoxText(this, strRefusal, MB_OK | MB_ICONEXCLAMATION);
        m_apPayout[nField]->SetFocus();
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
        // The structure decides how many places are paid for this number of players. Once typing
        // has dropped it, m_nPlaces keeps this value, so the same rows stay enabled.
        m_nPlaces = structure.GetRows(m_nPlayers);
        for (int i = 0; i < kEVSeats; ++i)
            m_apPayout[i]->ChangeValue(i < m_nPlaces ? ToWx(FormatDouble(structure.m_dPayout[i], 2))
                                                     : wxString());
    }
    for (int i = 0; i < kEVSeats; ++i) {
        m_apLabel[i]->Enable(i < m_nPlaces);
        m_apPayout[i]->Enable(i < m_nPlaces);
    }
    // What the payouts typed so far mean; the refusals wait for OK.
    double adPayout[kEVSeats] = {};
    int nPaid = 0;
    // Counts the leading fields that hold an acceptable number and stops at the first that does
    // not: if the third is refused, the note covers two places even when the fourth is filled.
    for (; nPaid < m_nPlaces; ++nPaid) {
        const wxString strText = m_apPayout[nPaid]->GetValue();
        if (!CheckNumberField(strText, wxString(), {kMaxSetupAmount, false, false}, adPayout[nPaid]).empty())
            break;
    }
    const wxString strNote = nPaid > 0 ? DescribePayoutSum(adPayout, nPaid) : wxString();
    if (m_pNote->GetLabel() != strNote) {
        // Wrap breaks the label at the control's present width, so the text is set first, and
        // wrapping is left out while the control has no width.
        m_pNote->SetLabel(strNote);
        if (m_pNote->GetSize().x > 0)
            m_pNote->Wrap(m_pNote->GetSize().x);
        Layout();
    }
}

// Turns a place's label into a name for messages: "&1st:" would give "1st". A label without a
// colon would give an empty name.
wxString CTournamentPropertiesDialog::PlaceName(int nPlace)
{
    return wxControl::RemoveMnemonics(GetPlaceLabel(nPlace)).BeforeLast(':');
}

// Reads the first m_nPlayers entries, so the array needs at least that many. All zeros do not
// count as the same pay, because the first payout must be above 0; callers test for that case
// separately.
bool CTournamentPropertiesDialog::PaysEveryPlayerTheSame(const double* adPayout) const
{
    return m_nPlayers >= 2 && adPayout[0] > 0.0 &&
           std::all_of(adPayout, adPayout + m_nPlayers, [&](double d) { return d == adPayout[0]; });
}
