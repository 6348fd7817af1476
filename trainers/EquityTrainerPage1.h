#pragma once

#include "trainers/EquityTrainerPage.h"
#include "trainers/model/EquityTrainerQuizzes.h"

#include <wx/string.h>

class CInputWithBackground;
class CMessageEvent;
class COwnerdrawedCombobox;
class COwnerdrawedStatic;
class CRichEditCtrlWithBorder;
class wxRadioButton;

// The first page of the equity trainer: a predefined quiz from the three quiz files, or a user-defined
// hero range against the main window's ranges. Leaving it ("&Start training") sets the sheet's training;
// a refusal shows why and keeps the page. Hero's text is kept in [Global] EquityTrainerLastHero.
class CEquityTrainerPage1 : public CEquityTrainerPage
{
  public:
    CEquityTrainerPage1(wxWindow* pParent, CEquityTrainerSheet* pSheet);
    ~CEquityTrainerPage1() override;

    void OnSetActive() override;
    bool OnKillActive() override;

    // Shows the sheet's main-window ranges, joined by " vs. ".
    void ShowMainRanges();

    void UpdateControls();
    void OnEditHeroRange();
    void OnSelectHeroCards();
    void OnRandomHero();
    void OnClearHero();
    void OnSubrangeChanged();
    // WM_SET_RANGE_TEXT (wParam 15): a range text or a range-tree text with an optional "$" and the number
    // of the part to select.
    void OnSetRangeText(CMessageEvent& event);

    // Hero's text as typed.
    wxString m_strHero;

    const CEquityTrainerQuizzes& GetQuizzes() const { return m_quizzes; }

  private:
    void LoadQuizzes();
    void SetHeroText(const wxString& strText);
    void ResetSubranges();
    void OnHeroChanged(wxCommandEvent& event);
    void OnHeroKillFocus(wxFocusEvent& event);
    void OnHeroChar(wxKeyEvent& event);

    CEquityTrainerQuizzes m_quizzes;
    COwnerdrawedStatic* m_pHeader = nullptr;
    wxRadioButton* m_pPredefined = nullptr;
    wxRadioButton* m_pUserDefined = nullptr;
    COwnerdrawedCombobox* m_pQuizList = nullptr;
    CInputWithBackground* m_pHero = nullptr;
    COwnerdrawedCombobox* m_pSubranges = nullptr;
    CRichEditCtrlWithBorder* m_pVillains = nullptr;
    bool m_bSettingHero = false;
};
