/*
 * Shows one amount field per seat and hands the edited stacks back through m_dStack. The caller
 * sets the public members first; TransferDataToWindow then fills and enables the rows from
 * m_bUsed, and TransferDataFromWindow checks them. A refusal leaves m_dStack as the caller set it.
 */
#include "ev/StacksizesDialog.h"
#include "platform/ui/Accessible.h"

#include "common/CardText.h"
#include "common/Formatting.h"
#include "ev/EVSetupDialogs.h"
#include "platform/ui/WxText.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

CStacksizesDialog::CStacksizesDialog(wxWindow* pParent, int nTableSize)
    : CBrantelDialogBase(pParent, "Stack sizes"), m_nTableSize(std::clamp(nTableSize, 0, 8))
{
    // The class gives m_dStack no initializer, so without this an entry the caller leaves alone
    // would be undefined.
    std::fill(std::begin(m_dStack), std::end(m_dStack), 100.0);
    auto* pGrid = new wxFlexGridSizer(2, 4, 8);
    for (int s = 0; s < kEVSeats; ++s) {
        // Seat names count from the other end: row s takes name index 9 - s, so seat 9 in the last
        // row gets index 0.
        m_apLabel[s] =
            new wxStaticText(this, IDC_SS_FIRST_LABEL + s, ToWx(GetSeatName(m_nTableSize + 2, 9 - s)));
        m_apEdit[s] = new wxTextCtrl(this, IDC_SS_FIRST_STACK + s, "", wxDefaultPosition, wxSize(90, -1));
        pGrid->Add(m_apLabel[s], 0, wxALIGN_CENTER_VERTICAL);
        pGrid->Add(m_apEdit[s]);
        // A seat the table size leaves without a name still reads as its seat.
        const wxString strSeat = m_apLabel[s]->GetLabel();
        if (std::none_of(strSeat.begin(), strSeat.end(), [](wxUniChar c) { return wxIsalnum(c); }))
            SetAccessibleName(m_apEdit[s], wxString::Format("Stack of seat %d", 10 - s));
    }
    auto* pMain = new wxBoxSizer(wxVERTICAL);
    pMain->Add(pGrid, 0, wxALL, 12);
    pMain->Add(CreateButtonRow(BUTTON_OK | BUTTON_CANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    SetSizerAndFit(pMain);
}

int CStacksizesDialog::DoModal()
{
    MoveDialogToAnchor(*this, m_ptPos, m_bExactPos);
    return CBrantelDialogBase::DoModal();
}

bool CStacksizesDialog::TransferDataToWindow()
{
    for (int s = 0; s < kEVSeats; ++s) {
        const bool bUsed = m_bUsed[s] != 0;
        m_apEdit[s]->ChangeValue(bUsed ? ToWx(FormatDouble(m_dStack[s], 2)) : wxString("-"));
        m_apLabel[s]->Enable(bUsed);
        m_apEdit[s]->Enable(bUsed);
    }
    return true;
}

bool CStacksizesDialog::TransferDataFromWindow()
{
    // A used seat's stack is checked; all or nothing is taken.
    double adStack[kEVSeats];
    for (int s = 0; s < kEVSeats; ++s) {
        adStack[s] = ReadAmountField(*m_apEdit[s]);
        // m_dStack still holds the caller's value here, so only a seat that came in with 0 may
        // keep 0. With m_dStartingPot at 0 no seat gets this exception.
        const bool bAllInByAnte = m_dStartingPot > 0.0 && m_dStack[s] == 0.0;
        if (m_bUsed[s] && !ReadCheckedAmount(*this, *m_apEdit[s], "The stack of " + m_apLabel[s]->GetLabel(),
                                             bAllInByAnte, adStack[s]))
            return false;
    }
    // A big blind above every stack makes no hand: the largest stack is refused.
    int nLargest = -1;
    for (int s = 0; s < kEVSeats; ++s)
        if (m_bUsed[s] && (nLargest < 0 || adStack[s] > adStack[nLargest]))
            nLargest = s;
    // Equality passes: with used stacks 5, 8 and 8 a big blind of 8 is accepted, while 10 is
    // refused and the focus of the complaint is the first 8.
    if (nLargest >= 0 && m_dBigBlind > 0.0 && adStack[nLargest] < m_dBigBlind) {
        RefuseField(*this, *m_apEdit[nLargest],
                    "At least one stack must cover the big blind (" + ToWx(FormatDouble(m_dBigBlind, 2)) +
                        ").");
        return false;
    }
    std::copy(std::begin(adStack), std::end(adStack), m_dStack);
    return true;
}
