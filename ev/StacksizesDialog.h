#pragma once

#include "common/ui/BrantelDialogBase.h"
#include "core/engine/EVEquity.h"

class wxStaticText;
class wxTextCtrl;

// Control ids of the stack-sizes dialog.
enum
{
    IDC_SS_FIRST_LABEL = 1201, // 1201-1210: seat 0 to seat 9
    IDC_SS_FIRST_STACK = 1499, // 1499-1508: seat 0 to seat 9
};

// "Stack sizes": the stacks of the ten seats, one row per seat (seat 0 on top, the big blind at the
// bottom) named for the table size; only the used seats' rows are enabled, the others show "-". The
// caller fills the members and copies back the stacks of used seats after IDOK. OK takes a used seat's
// stack above 0 and up to 1000000000 (0 for a seat all in by its ante), and, when m_dBigBlind is set, at
// least one stack that covers it.
class CStacksizesDialog : public CBrantelDialogBase
{
  public:
    // nTableSize: players - 2, as the tree data holds it.
    CStacksizesDialog(wxWindow* pParent, int nTableSize);

    int DoModal() override;
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    wxPoint m_ptPos = wxPoint(-1, -1);
    bool m_bExactPos = false;
    double m_dStack[kEVSeats];
    int m_bUsed[kEVSeats] = {};
    // The big blind of the game: some used seat must be able to post it. 0 = not checked.
    double m_dBigBlind = 0.0;
    // The pot before the first action: where it holds antes, a seat that opens with a stack of 0 (its
    // ante put it all in) may keep it.
    double m_dStartingPot = 0.0;

  private:
    int m_nTableSize;
    wxStaticText* m_apLabel[kEVSeats] = {};
    wxTextCtrl* m_apEdit[kEVSeats] = {};
};
