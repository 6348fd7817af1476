#pragma once

#include "common/ui/BrantelDialogBase.h"
#include "controls/CommandIds.h"
#include "core/range/HandRangeBase.h"
#include "sharedobjects/WindowContext.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CEditWithBackgroundSpin;
class CMessageEvent;
class COwnerdrawedCombobox;
class CProgressDialog;
class CRangeSlider;
class CRichEditCtrlWithBorder;
class CXPStyleButtonST;
class wxCheckBox;
class wxHtmlWindow;
class wxSpinButton;

enum HandrangeCalculatorDialogId
{
    IDD_HANDRANGE_CALCULATOR = 215,
    IDC_RC_TAKE = 1, // "&Take to main window"; its right 14 pixels open the position menu
    IDC_RC_CANCEL = 2,
    IDC_RC_OPPONENTS_LABEL = 1224,
    IDC_RC_FROM_LABEL = 1225,
    IDC_RC_OPPONENTS = 1308,
    IDC_RC_FROM_RANGE = 1309,
    IDC_RC_USE_PLAYABILITY = 1312,
    IDC_RC_PLAYABILITY = 1313,
    IDC_RC_EDIT_PLAYABILITY = 1314,
    IDC_RC_SPIN_FROM = 1315,
    IDC_RC_SPIN_TO = 1316,
    IDC_RC_EQUITY_FROM = 1349,
    IDC_RC_EQUITY_TO = 1350,
    IDC_RC_CALL_FROM = 1386,
    IDC_RC_CALL_TO = 1387,
    IDC_RC_METHOD = 1398,
    IDC_RC_CALCULATE = 1416,
    IDC_RC_RESULTS = 1421,
    IDC_RC_SLIDER = 1479,
    // Position menu: command 40107 + slot.
    ID_RC_TAKE_POSITION = CommandId(40107),
};

// "Hand range calculator": the hands of one player's range whose all-in equity against the other players'
// ranges lies within a band, found by the window-free search (rangeeditor/model/HandRangeCalculation.h)
// behind a progress window with Stop, shown as a results page and handed back to the player's own row or
// to an empty row. Modal and resizable.
//
// The opener sets the inputs and calls DoModal; on IDOK it puts m_strResult into row m_nPosition (the own
// row when that is outside 0-9).
class CHandrangeCalculatorDialog : public CBrantelDialogBase
{
  public:
    CHandrangeCalculatorDialog(wxWindow* pParent, CWindowContext& context);
    ~CHandrangeCalculatorDialog() override;

    // Inputs.
    std::array<std::string, 10> m_astrPositionRanges; // every row's range text, the own row's left empty
    std::string m_strFromRange;                       // the own range ("" = all hands)
    int m_nOwnPosition = 10;                          // the own row, 0-9
    std::string m_strBoard;
    std::string m_strDeadCards; // "" unless the dead cards take part

    // Results.
    std::string m_strResult; // the result's text without blanks
    int m_nPosition = -1;    // the row chosen in the position menu; -1: the own row

    int DoModal() override;
    // Builds the window (DoModal calls it); a test may call it and Show the window modeless.
    void Initialize();

    // For tests and the window's own handlers.
    void OnCalculate();
    bool IsCalculating() const { return m_pProgress != nullptr; }
    bool HasCalculated() const { return m_bCalculated; }
    CProgressDialog* GetProgress() const { return m_pProgress.get(); }
    const CHandRangeBase& GetResult() const { return m_result; }
    const std::string& GetPageHtml() const { return m_strPage; }
    double GetEquityFrom() const { return m_dEquityFrom; }
    double GetEquityTo() const { return m_dEquityTo; }
    const std::vector<std::string>& GetOpponentRanges() const { return m_astrOpponentRanges; }
    // The position menu: entry k (0-9) as the window shows it.
    bool IsPositionShown(int nSlot) const;
    bool IsPositionEnabled(int nSlot) const;
    wxString GetPositionCaption(int nSlot) const;
    void TakeToPosition(int nSlot);

  private:
    CWindowContext& m_context;
    void CreateControls();
    void LayoutControls();
    void BindEvents();
    void FillRangeFields();
    void FillPlayabilityCombo();
    void UpdateButtons();

    // Bounds.
    CEditWithBackgroundSpin* Edit(bool bFrom) const;
    void WriteBound(bool bFrom, double dValue);
    void OnChangeEquity(bool bFrom);
    void OnKillFocusEquity(bool bFrom);
    void OnSpinEquity(bool bFrom, double dStep);
    void OnRangeChanged(CMessageEvent& event);
    void OnEquityCalculator(bool bFrom);
    void UpdateSlider();

    // Playability.
    void OnUsePlayability();
    void OnEditPlayability();

    // Calculation, results page and hand-back (HandrangeCalculatorDialogRun.cpp).
    void ShowResultHtml(bool bCancelled);
    void OnTake();
    void OnCharHook(wxKeyEvent& event);
    void SaveSettings();

    bool m_bInitialized = false;
    std::vector<std::string> m_astrOpponentRanges; // the other rows' ranges, in row order
    double m_dEquityFrom = 0.0;
    double m_dEquityTo = 0.0;
    int m_nMethod = 0;
    bool m_bUsePlayability = false;
    int m_nPlayability = 0;
    CHandRangeBase m_result;
    bool m_bCalculated = false;
    int m_nEditGuard = 0;
    std::string m_strPage;
    std::unique_ptr<CProgressDialog> m_pProgress;

    CRichEditCtrlWithBorder* m_pOpponents = nullptr;
    CRichEditCtrlWithBorder* m_pFromRange = nullptr;
    wxCheckBox* m_pUsePlayability = nullptr;
    COwnerdrawedCombobox* m_pPlayability = nullptr;
    CXPStyleButtonST* m_pEditPlayability = nullptr;
    CEditWithBackgroundSpin* m_pEquityFrom = nullptr;
    CEditWithBackgroundSpin* m_pEquityTo = nullptr;
    wxSpinButton* m_pSpinFrom = nullptr;
    wxSpinButton* m_pSpinTo = nullptr;
    CXPStyleButtonST* m_pCallFrom = nullptr;
    CXPStyleButtonST* m_pCallTo = nullptr;
    CRangeSlider* m_pSlider = nullptr;
    CXPStyleButtonST* m_pCalculate = nullptr;
    COwnerdrawedCombobox* m_pMethod = nullptr;
    wxHtmlWindow* m_pResults = nullptr;
    CXPStyleButtonST* m_pTake = nullptr;
};
