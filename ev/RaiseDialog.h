#pragma once

#include "common/ui/BrantelDialogBase.h"

#include <wx/timer.h>

#include <functional>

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
// m_dAmount and m_nChoice after IDOK. Modeless (CreateModeless) it floats over a node and ends by OK,
// Cancel, Escape, the close box or the pointer leaving it: then fnDone runs once, after the event, and the
// caller takes the values (WasAccepted: ended by OK, the bet or raise is to be made) and destroys it.
class CRaiseDialog : public CBrantelDialogBase
{
  public:
    explicit CRaiseDialog(wxWindow* pParent);

    int DoModal() override;
    bool TransferDataToWindow() override;
    // Shows the dialog modeless at m_ptPos (see above).
    void CreateModeless(std::function<void(CRaiseDialog&)> fnDone);
    // Ends a modeless dialog as Cancel does.
    void CloseModeless();
    // Ends a modeless dialog as OK does.
    void AcceptModeless();
    // A modeless dialog was ended by OK.
    bool WasAccepted() const { return m_bAccepted; }
    // The pointer has left the window: closes a modeless dialog unless the screen point is within the window
    // extended 21 pixels downwards.
    void OnPointerLeft(const wxPoint& ptScreen);
    // The screen point is on the dialog or less than 21 pixels below it.
    bool IsInGrace(const wxPoint& ptScreen) const;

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
    int m_nNodeNumber = 0; // modeless: the number of the node it belongs to (CEVTreeData::NumberNodes)

  private:
    void ShowAmount(bool bEdit, bool bSlider);
    void OnOption(int nChoice);
    void OnSlider(wxCommandEvent& event);
    void OnEdit(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event) override;
    void OnCancel(wxCommandEvent& event) override;
    void OnLeaveTimer(wxTimerEvent& event);

    wxRadioButton* m_pNoOption = nullptr;
    wxRadioButton* m_apOption[kOptions] = {};
    wxSlider* m_pSlider = nullptr;
    wxTextCtrl* m_pEdit = nullptr;
    double m_dLastSliderValue = -1.0;
    std::function<void(CRaiseDialog&)> m_fnDone; // modeless only
    bool m_bTracking = false;                    // the pointer has been inside: leaving ends it
    bool m_bAccepted = false;                    // modeless: ended by OK
    wxTimer m_timerLeave{this};
};
