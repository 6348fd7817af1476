#pragma once

#include "common/ui/BrantelDialogBase.h"

class wxRadioButton;
class wxSlider;
class wxTextCtrl;

// Control ids of the raise dialog.
enum
{
    IDC_RAISE_MIN = 1512,
    IDC_RAISE_POT = 1513,
    IDC_RAISE_ALL_IN = 1514,
    IDC_RAISE_HALF_POT = 1517,
    IDC_RAISE_TWO_THIRDS_POT = 1518,
    IDC_RAISE_THREE_QUARTERS_POT = 1519,
    IDC_RAISE_SLIDER = 1404,
    IDC_RAISE_AMOUNT = 1323,
};

// "raise ..." ("bet ..." for the first bet of a street): the size of a bet or raise (the player's total on
// the street) chosen among six sizes, by slider (whole units) or typed. Sizes above the all-in are
// lowered to it. The caller sets the sizes, the preset amount and choice, runs it modally and reads
// m_dAmount and m_nChoice after IDOK.
class CRaiseDialog : public CBrantelDialogBase
{
  public:
    explicit CRaiseDialog(wxWindow* pParent);

    int DoModal() override;
    bool TransferDataToWindow() override;

    // The six options in button order 0-5: min, pot, all in, 1/2, 2/3, 3/4 pot.
    static constexpr int kOptions = 6;
    double GetOptionValue(int nChoice) const;

    int m_bBet = 0;
    double m_dAmount = 2.0;
    int m_nChoice = -1;
    double m_dMin = 0.0;
    double m_dPot = 0.0;
    double m_dAllIn = 0.0;
    double m_dHalfPot = 0.0;
    double m_dTwoThirdsPot = 0.0;
    double m_dThreeQuartersPot = 0.0;
    wxPoint m_ptPos = wxPoint(-1, -1);

  private:
    void ShowAmount(bool bEdit, bool bSlider);
    void OnOption(int nChoice);
    void OnSlider(wxCommandEvent& event);
    void OnEdit(wxCommandEvent& event);

    wxRadioButton* m_pNoOption = nullptr;
    wxRadioButton* m_apOption[kOptions] = {};
    wxSlider* m_pSlider = nullptr;
    wxTextCtrl* m_pEdit = nullptr;
    double m_dLastSliderValue = -1.0;
};
