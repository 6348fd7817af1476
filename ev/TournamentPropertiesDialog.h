#pragma once

#include "common/ui/BrantelDialogBase.h"
#include "controls/CommandIds.h"
#include "ev/model/PayoutStructures.h"

#include <vector>

class CControlDrawing;
class COwnerdrawedCombobox;
class wxStaticText;
class wxTextCtrl;

// Control ids of the tournament and ICM dialogs (shared where both have the control).
enum
{
    IDC_ICM_STRUCTURES = 1579,
    IDC_ICM_PLAYERS = 1580,
    IDC_ICM_FIRST_PAYOUT = 1581, // 1581-1590: places 1-10
    IDC_ICM_PAYOUT_HEADER = 1591,
    IDC_ICM_FIRST_STACK = 1592, // 1592-1601: players 1-10
    IDC_ICM_STACK_HEADER = 1612,
    IDC_ICM_RESULT_HEADER = 1310,
    IDC_ICM_FIRST_RESULT = 1614, // 1614-1623: players 1-10
    IDC_ICM_PAYOUT_SUM = 1624,
    IDC_ICM_STACK_SUM = 1625,
    IDC_ICM_MESSAGE = 1626, // what the calculator does not take, or what the payouts mean
    IDC_ICM_CALCULATE = 1416,
    IDC_ICM_FIRST_PLACE_LABEL = CommandId(40400), // 10 labels "1st:" ... "10th:" (the program's 40400-40409)
};

// "Tournament properties": the payouts of the finishing places of a tournament tree, one row per used
// seat. It starts from the payouts handed in (50, 30, 20 when none of them is above 0, or when they pay
// every player the same); choosing a structure fills the rows (at most one per player), typing a payout
// deselects it. Under the rows it says what payouts that do not add up to 100 mean. OK puts the rows'
// payouts into m_dPayout (the others 0); it refuses payouts without meaning: none above 0, a place without
// payout before a paid one (the tree would move the later payouts up), every player paid the same (every
// result would be 0).
class CTournamentPropertiesDialog : public CBrantelDialogBase
{
  public:
    // nPlayers: the tree's used seats (rows shown), kept within 2-10.
    CTournamentPropertiesDialog(wxWindow* pParent, const CControlDrawing& drawing, int nPlayers);

    int DoModal() override;
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    double m_dPayout[kEVSeats] = {};
    wxPoint m_ptPos = wxPoint(-1, -1);
    bool m_bExactPos = false;

  private:
    void UpdateControls();
    void OnStructure(wxCommandEvent& event);
    // "1st", "2nd" ... "10th".
    static wxString PlaceName(int nPlace);
    // The first m_nPlayers payouts are one and the same amount above 0.
    bool PaysEveryPlayerTheSame(const double* adPayout) const;

    int m_nPlayers;
    int m_nPlaces;
    int m_nStructure = -1;
    COwnerdrawedCombobox* m_pStructures = nullptr;
    std::vector<PayoutStructureEntry> m_aStructures;
    wxStaticText* m_apLabel[kEVSeats] = {};
    wxTextCtrl* m_apPayout[kEVSeats] = {};
    wxStaticText* m_pNote = nullptr;
};
