#pragma once

#include "common/ui/BrantelDialogBase.h"

#include <string>

class CEditWithBackground;
class wxButton;
class wxSpinButton;
class wxTextCtrl;

enum EquityCalculatorDialogId
{
    IDD_EQUITY_CALCULATOR = 216,
    IDC_EC_POT_LABEL = 1216,
    IDC_EC_TO_CALL_LABEL = 1218,
    IDC_EC_RESULT_LABEL = 1219,
    IDC_EC_POT = 1359,
    IDC_EC_TO_CALL = 1362,
    IDC_EC_RESULT = 1409,
    IDC_EC_SPIN_POT = 1419,
    IDC_EC_SPIN_TO_CALL = 1420,
};

// "Preflop all-in call": the minimum equity a call of an all-in bet needs, from the pot (the all-in bet
// included) and the amount to call; "&Take it" hands it back. Modal; the opener sets the settings section
// (the last pot and amount are kept there per opener) and the wanted screen position, then reads
// m_dResult on IDOK.
class CEquityCalculatorDialog : public CBrantelDialogBase
{
  public:
    explicit CEquityCalculatorDialog(wxWindow* pParent);
    // Writes both fields' texts to the section.
    ~CEquityCalculatorDialog() override;

    // Wanted screen position of the top-left corner, pulled back inside the virtual screen; -1 in either
    // keeps the default position.
    int m_nLeft = 0;
    int m_nTop = 0;
    // Section of Brantel.ini for HandrangeCalculatorPot and HandrangeCalculatorLastToCall.
    std::string m_strSection;
    // The minimum equity computed last, percent 0-100.
    double m_dResult = 0.0;

    int DoModal() override;
    // Builds the window (DoModal calls it); a test may call it and Show the window modeless.
    void Initialize();
    // Recomputes the result from both fields.
    void Calculate();

  private:
    void OnSpin(wxTextCtrl* pField, int nStep);

    bool m_bInitialized = false;
    wxTextCtrl* m_pPot = nullptr;
    wxTextCtrl* m_pToCall = nullptr;
    wxSpinButton* m_pSpinPot = nullptr;
    wxSpinButton* m_pSpinToCall = nullptr;
    CEditWithBackground* m_pResult = nullptr;
    wxButton* m_pTake = nullptr;
};
