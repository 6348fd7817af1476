#pragma once

#include "common/ui/BrantelDialogBase.h"

class wxCheckBox;
class wxCommandEvent;
class wxRadioButton;
class wxSpinCtrl;

// "Settings": the three Monte Carlo time limits (main window, heat map, scenario analyser; seconds,
// 0 = no limit), the decimal places of weights, automatic re-evaluation on board and range changes and
// when user-defined ranges are saved. The percentages' decimal places and matrix resizing are kept in
// hidden controls and written back unchanged. OK writes the nine [Global] keys and the application's
// members at once; Cancel writes nothing. Values outside the fields' ranges (0-1000 seconds, 0-10 places)
// cannot be entered.
class CSettingsDialog : public CBrantelDialogBase
{
  public:
    enum
    {
        IDC_EVALUATION_TIME = 1248,
        IDC_EVALUATION_TIME2 = 1249,
        IDC_EVALUATION_TIME3 = 1250,
        IDC_DECIMALS = 1251,
        IDC_DECIMALS_PERCENTAGES = 1252,
        IDC_REEVAL_BOARD = 1309,
        IDC_REEVAL_RANGE = 1310,
        IDC_ALLOW_RESIZING = 1311,
        IDC_SAVE_AT_END = 1577,
        IDC_SAVE_EVERY_CHANGE = 1578,
    };

    explicit CSettingsDialog(wxWindow* pParent);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

  private:
    // A negative number typed into the main window's time becomes 0 at once.
    void OnEvaluationTimeText(wxCommandEvent& event);

    wxSpinCtrl* m_apSpins[5] = {};
    wxCheckBox* m_pReEvalBoard = nullptr;
    wxCheckBox* m_pReEvalRange = nullptr;
    wxCheckBox* m_pAllowResizing = nullptr;
    wxRadioButton* m_pSaveAtEnd = nullptr;
    wxRadioButton* m_pSaveEveryChange = nullptr;
};
