#pragma once

#include "common/ui/BrantelDialogBase.h"
#include "ev/TournamentPropertiesDialog.h"
#include "ev/model/PayoutStructures.h"

#include <vector>

class CControlDrawing;
class COwnerdrawedCombobox;
class COwnerdrawedStatic;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

// "ICM calculator": payouts of up to ten places and stacks of up to ten players; every change recomputes
// each player's prize equity by the Independent Chip Model (CalculateICMEquity) with the payouts up to
// the first one that is not above 0. Choosing a structure fills the payouts and the player count; typing
// deselects it. Keeps no settings: every opening starts from 10 players, payouts 50, 30, 20 and stacks
// 10000 down to 1000.
class CDialogICM : public CBrantelDialogBase
{
  public:
    CDialogICM(wxWindow* pParent, const CControlDrawing& drawing);

    // Reads the rows and shows the sums and the equities; while a field holds no number it takes
    // (payouts and stacks from 0 to 1000000000, an empty payout 0), shows no results but the message
    // naming the field, and returns false; so too while every stack is 0, which leaves nothing to share.
    bool OnCalculate();

    int GetPlaces() const { return m_nPlaces; }
    int GetStructure() const { return m_nStructure; }

  private:
    void UpdateControls();
    // The message about the first field of the shown rows that holds no number it takes, with the field
    // in *ppEdit; empty when all hold numbers, which are then in the arrays.
    wxString ReadRows(double* adPayouts, double* adStacks, wxTextCtrl** ppEdit) const;

    int m_nPlaces = 10;
    int m_nStructure = -1;
    COwnerdrawedCombobox* m_pStructures = nullptr;
    wxChoice* m_pPlayers = nullptr;
    std::vector<PayoutStructureEntry> m_aStructures;
    wxStaticText* m_apLabel[kEVSeats] = {};
    wxTextCtrl* m_apPayout[kEVSeats] = {};
    wxTextCtrl* m_apStack[kEVSeats] = {};
    COwnerdrawedStatic* m_apResult[kEVSeats] = {};
    COwnerdrawedStatic* m_pPayoutSum = nullptr;
    COwnerdrawedStatic* m_pStackSum = nullptr;
    wxStaticText* m_pMessage = nullptr;
};
