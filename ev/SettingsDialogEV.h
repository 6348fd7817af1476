#pragma once

#include "common/ui/BrantelDialogBase.h"
#include "sharedobjects/WindowContext.h"

#include <functional>
#include <string>
#include <vector>

class CEVTreeData;
class wxCheckBox;
class wxChoice;
class wxSlider;
class wxSpinButton;
class wxSpinEvent;
class wxTextCtrl;

// Control ids of the EV settings dialog.
enum
{
    IDC_EVS_RESET = 1320,
    IDC_EVS_LONG_NAMES = 1566,
    IDC_EVS_AUTOMATIC_HU = 1567,
    IDC_EVS_AUTOMATIC = 1568,
    IDC_EVS_ITERATIONS = 1569,
    IDC_EVS_ITERATIONS_SPIN = 1570,
    IDC_EVS_ARROW_PREFLOP = 1571, // 1571-1574: preflop, flop, turn, river
    IDC_EVS_PERCENTAGES = 1575,
    IDC_EVS_ALL_SUBCONDITIONS = 1576,
    IDC_EVS_CURRENCY = 1592,
    IDC_EVS_ITERATIONS_LABEL = 1481,
    IDC_EVS_THOUSANDS_LABEL = 1483,
};

// "Settings" of the EV window: automatic calculation, Monte Carlo iterations, long condition names, how
// percentages show, the four arrow widths, the currency (Currencies.ini) and the reset of the
// don't-show-again flags. Everything but "evaluate all subconditions" (read at OK) takes effect at once;
// the diagram is laid out again and redrawn through fnRedraw. Cancel gives the arrow widths, the
// percentages mode and the long-names option their values at opening back. The options are written to
// section "EV" when the dialog goes.
class CSettingsDialogEV : public CBrantelDialogBase
{
  public:
    CSettingsDialogEV(wxWindow* pParent, CWindowContext& context, CEVTreeData& tree,
                      std::function<void()> fnRedraw);
    ~CSettingsDialogEV() override;

    int DoModal() override;

    wxPoint m_ptPos = wxPoint(-1, -1); // the top-left corner on the screen; -1 = none

    // The don't-show-again flags of the EV window: [EV] EVMessageboxChecked1 ... 9.
    static constexpr int kMessageFlags = 9;

  private:
    CWindowContext& m_context;
    void UpdateResetButton();
    void Relayout();
    void OnArrowWidth(int nStreet);
    void OnSpin(wxSpinEvent& event);
    void OnIterations(wxCommandEvent& event);
    void OnLongNames(wxCommandEvent& event);
    void OnCurrency(wxCommandEvent& event);
    void OnReset(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event) override;
    void OnCancel(wxCommandEvent& event) override;

    CEVTreeData& m_tree;
    std::function<void()> m_fnRedraw;
    wxCheckBox* m_pAutomaticHU = nullptr;
    wxCheckBox* m_pAutomatic = nullptr;
    wxCheckBox* m_pLongNames = nullptr;
    wxCheckBox* m_pAllSubconditions = nullptr;
    wxTextCtrl* m_pIterations = nullptr;
    wxSpinButton* m_pSpin = nullptr;
    wxSlider* m_apArrow[4] = {};
    wxChoice* m_pCurrency = nullptr;
    wxChoice* m_pPercentages = nullptr;
    std::vector<std::string> m_astrCurrencies;
    int m_nCurrencyItem = -1; // the item shown as the value: one that names a currency
    int m_nSavedArrowWidth[4] = {};
    int m_nSavedPercentages = 0;
    int m_nSavedLongNames = 0;
};
