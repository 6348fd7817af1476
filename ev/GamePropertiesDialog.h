#pragma once

#include "common/ui/BrantelDialogBase.h"

class wxTextCtrl;

// Control ids of the game-properties dialog.
enum
{
    IDC_GP_SMALL_BLIND = 1323,
    IDC_GP_BIG_BLIND = 1324,
    IDC_GP_RAKE = 1325,
    IDC_GP_CAP = 1326,
    IDC_GP_RAKEBACK = 1327,
    IDC_GP_POT = 1328,
};

// "Game properties": blinds, rake (percent), rake cap, rakeback (percent) and the pot before the first
// action of a decision tree. The caller fills the members and copies them back after IDOK. Numbers are
// shown with one decimal. OK takes amounts from 0 to 1000000000 (the big blind above 0) and percentages
// from 0 to 100, a small blind up to the big blind and, when m_dLargestStack is set, a big blind up to
// that stack, and a rake cap above 0 when there is a rake; anything else is refused with a message naming
// the field, and nothing is taken. A pot before the first action more than 100 times m_dLargestStack is
// taken only when the user answers Yes to the question that says what it means.
class CGamePropertiesDialog : public CBrantelDialogBase
{
  public:
    explicit CGamePropertiesDialog(wxWindow* pParent);

    int DoModal() override;
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    double m_dSB = 0.5;
    double m_dBB = 1.0;
    double m_dRake = 5.0;
    double m_dCap = 3.0;
    double m_dRakeback = 15.0;
    double m_dPot = 0.0;
    // The largest stack of the seats in play: no blind may be above every stack. 0 = not checked.
    double m_dLargestStack = 0.0;
    wxPoint m_ptPos = wxPoint(-1, -1); // the anchor on the screen; -1 = none
    bool m_bExactPos = false;          // top-left at the anchor; otherwise above it

  private:
    wxTextCtrl* m_apEdit[6] = {};
};

// Copies the six game values between the tree data and the dialog (both name them alike).
template <class From, class To> void CopyGameProperties(const From& from, To& to)
{
    to.m_dSB = from.m_dSB;
    to.m_dBB = from.m_dBB;
    to.m_dRake = from.m_dRake;
    to.m_dCap = from.m_dCap;
    to.m_dRakeback = from.m_dRakeback;
    to.m_dPot = from.m_dPot;
}
