#pragma once

#include "core/engine/EquityEngine.h"
#include "trainers/EquityTrainerPage.h"
#include "trainers/model/TrainerDealer.h"
#include "trainers/model/TrainerFlopSets.h"
#include "trainers/model/TrainingEntry.h"

#include <array>
#include <string>
#include <vector>

class CEditWithBackground;
class COwnerDrawCardButton;
class COwnerdrawedCombobox;
class COwnerdrawedStatic;
class CRichEditCtrlWithBorder;
class CStaticLock;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxSlider;
class wxSpinEvent;
class wxStaticBox;
class wxTextCtrl;

// The question page of the equity trainer: each question deals hero two cards from hero's range and a
// board; the user estimates hero's equity against the villains (typed or with the slider), "&Result"
// computes it and shows the absolute and relative difference, and the answer is recorded in the sheet.
// Locks keep single cards across questions; the street boxes choose the streets that count; the
// representative-flop filter restricts the flops. Every activation starts a fresh training. The options
// are kept in section "EquityTrainer" (Flop, Turn, River, Use, Aces, Distance on every change; Quantity and
// Hand when the page is destroyed).
class CEquityTrainerPage2 : public CEquityTrainerPage
{
  public:
    CEquityTrainerPage2(wxWindow* pParent, CEquityTrainerSheet* pSheet);
    ~CEquityTrainerPage2() override;

    void OnSetActive() override;
    bool OnKillActive() override;

    // A new question (nothing happens without hero combinations); false when no deal fits the locks and
    // the filter (a message says so and the question stays).
    bool NewQuestion();
    void OnResult();
    void OnNextQuestion();
    void OnSkipQuestion();
    void UpdateControls();

    // Street boxes: 0 flop, 1 turn, 2 river; the others follow as the user would see them.
    void SetStreet(int nStreet, bool bChecked);
    // A click on a lock (ignored while its street is off).
    void ToggleLock(int nSlot);

    const TrainerDeal& GetDeal() const { return m_deal; }
    bool IsLocked(int nSlot) const;
    const std::vector<TrainerHeroCombo>& GetHeroCombos() const { return m_heroCombos; }
    CTrainerDealer& GetDealer() { return m_dealer; }
    const TrainingStatistics& GetStatistics() const { return m_statistics; }
    double GetEstimate() const { return m_dEstimate; }

    int m_nQuestion = 0;

  private:
    void BuildCardRow(wxWindow* pParent, wxSizer* pSizer, wxWindow* pLabel, int nButtonId, int nCards,
                      int nFirstSlot);
    void ReadOptions();
    void ApplyStreets();
    void ShowDeal();
    void LoadTrainerFlops();
    void FillFlopCombos();
    void OnFlopSetChanged();
    void OnStructureChanged();
    bool PassesFlopFilter(const RangeCard flop[3]) const;
    // Hero's dealt cards and the villains' ranges, as the engine takes them.
    EquityRanges QuestionRanges() const;
    // False when the dealt board or hero's cards leave a villain no combination (the equity could not be
    // calculated).
    bool IsAnswerable() const;
    void SetEstimateText(const wxString& strText);
    void OnEstimateChanged(wxCommandEvent& event);
    void OnEstimateChar(wxKeyEvent& event);
    void OnSlider(wxCommandEvent& event);
    void OnDistanceSpin(wxSpinEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void WriteOption(const char* pszKey, int nValue);
    int GetDistance() const;
    std::string GetBoardText() const;

    std::vector<TrainerHeroCombo> m_heroCombos;
    CTrainerDealer m_dealer;
    TrainerDeal m_deal;
    std::array<bool, TRAINER_SLOTS> m_abLocked{};
    std::array<bool, TRAINER_SLOTS> m_abLockOff{};
    bool m_bDealt = false;
    double m_dEstimate = 0.0; // slider steps, 0-200
    TrainingStatistics m_statistics;
    CTrainerFlopSets m_flopSets;
    int m_nFlopSet = 0;
    int m_nStructure = 0;
    bool m_bWritingEstimate = false;
    bool m_bFirstUpdate = true;

    CRichEditCtrlWithBorder* m_pVillains = nullptr;
    CRichEditCtrlWithBorder* m_pHeroRange = nullptr;
    wxStaticBox* m_pQuestionBox = nullptr;
    std::array<COwnerDrawCardButton*, 4> m_apCards{}; // hero, flop, turn, river
    std::array<CStaticLock*, TRAINER_SLOTS> m_apLocks{};
    std::array<wxCheckBox*, 3> m_apStreets{};
    wxChoice* m_pStreetList = nullptr;
    wxCheckBox* m_pUseStructure = nullptr;
    COwnerdrawedCombobox* m_pFlopSets = nullptr;
    COwnerdrawedCombobox* m_pStructures = nullptr;
    wxCheckBox* m_pAces = nullptr;
    wxTextCtrl* m_pDistance = nullptr;
    CEditWithBackground* m_pEstimate = nullptr;
    wxSlider* m_pSlider = nullptr;
    wxButton* m_pResult = nullptr;
    CEditWithBackground* m_pEquity = nullptr;
    COwnerdrawedStatic* m_pAbsolute = nullptr;
    COwnerdrawedStatic* m_pRelative = nullptr;
    wxButton* m_pNextQuestion = nullptr;
};
