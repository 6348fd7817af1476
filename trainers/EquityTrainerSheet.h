#pragma once

#include "common/ui/BrantelDialogBase.h"
#include "sharedobjects/WindowContext.h"
#include "trainers/model/TrainingEntry.h"

#include <array>
#include <string>

class CEquityTrainerPage;
class wxButton;
class wxSimplebook;

// "Brantel - Equity trainer": a modeless, resizable wizard of three pages: the quiz choice
// (CEquityTrainerPage1), the questions (CEquityTrainerPage2) and the results (CEquityTrainerPage3), with
// the buttons Back, Next ("&Start training", "&Final results"), Finish ("&Start new training") and
// "&Close". The sheet holds the main window's ranges taken when it opened, the running training and its
// answered questions. Destroying it tells the main window (WM_TRAINER_CLOSED); its placement is kept in
// section "EquityTrainer".
class CEquityTrainerSheet : public CBrantelDialogBase
{
  public:
    static constexpr int kPageCount = 3;
    static constexpr int kMaxRanges = 10;

    // Builds the sheet on page 1 (not shown); the caller fills the main ranges first with SetMainRanges.
    CEquityTrainerSheet(wxWindow* pParent, CWindowContext& context);
    ~CEquityTrainerSheet() override;

    // Takes the non-empty texts of the ten player rows, each with ", " made "," and then "," made ", ",
    // with its row as position. Call before the first show.
    void SetMainRanges(const wxString astrRanges[kMaxRanges]);

    // The wizard: the active page's index, a move to another page (the active page may refuse to be left;
    // true when the page changed) and the buttons of the active page.
    int GetActivePageIndex() const;
    bool SetActivePage(int nPage);
    CEquityTrainerPage* GetPage(int nPage) const;
    void UpdateWizardButtons();
    // The window context the sheet was handed; its pages use it.
    CWindowContext& Context() const { return m_context; }

    // Answered questions.
    void AddTrainingEntry(const std::string& strCards, const std::string& strBoard, double dEstimated,
                          double dEquity);
    void RemoveAllEntries() { m_entries.clear(); }
    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    const CTrainingEntry& GetEntry(int nIndex) const { return m_entries.at(static_cast<size_t>(nIndex)); }
    void SortEntries(int nColumn, bool bDescending) { ::SortEntries(m_entries, nColumn, bDescending); }

    // The main window's ranges when the trainer opened.
    std::array<std::string, kMaxRanges> m_astrMainRanges;
    std::array<int, kMaxRanges> m_anMainPositions{};
    int m_nMainRangeCount = 0;
    // The running training.
    std::string m_strHeroRange;
    int m_nHeroPosition = 0;
    std::array<std::string, kMaxRanges> m_astrVillainRanges;
    std::array<int, kMaxRanges> m_anVillainPositions{};
    int m_nVillainCount = 0;
    // The statistics of the absolute differences, copied in when the question page is left.
    double m_dMaxDifference = 0.0;
    double m_dMinDifference = 0.0;
    double m_dSumDifference = 0.0;
    int m_nAnswered = 0;
    CTrainingEntryArray m_entries;

  private:
    CWindowContext& m_context;
    void OnBack(wxCommandEvent& event);
    void OnNext(wxCommandEvent& event);
    void OnStartNewTraining(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event) override;
    void OnCloseWindow(wxCloseEvent& event);
    void OnIconize(wxIconizeEvent& event);

    wxSimplebook* m_pBook = nullptr;
    std::array<CEquityTrainerPage*, kPageCount> m_apPages{};
    wxButton* m_pBack = nullptr;
    wxButton* m_pNext = nullptr;
    wxButton* m_pFinish = nullptr;
    wxButton* m_pClose = nullptr;
};
