#pragma once

#include "analysis/FlopSetChoice.h"
#include "analysis/model/MultipleFlopResults.h"
#include "common/ui/BrantelDialogBase.h"
#include "sharedobjects/WindowContext.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class COwnerdrawedCombobox;
class COwnerdrawedListCtrl;
class COwnerdrawedStatic;
class CProgressDialogMFE;
class CRichEditCtrlWithBorder;
class wxBoxSizer;
class wxButton;
class wxListEvent;
class wxStaticText;

// Control ids of the multiple-flop equities window.
enum
{
    IDC_MFE_SAVE = 1305,
    IDC_MFE_SUMMARY = 1308,
    IDC_MFE_EVALUATE = 1321,
    IDC_MFE_FLOP_FILTER = 1343,
    IDC_MFE_LIST = 1373,
    IDC_MFE_STREET = 1385,
    IDC_MFE_FLOP_SET = 1386,
    IDC_MFE_HERO = 1500,
    IDC_MFE_AVERAGES = 1576,
};

// "Brantel - Multiple flops equities": the hero's equity against the other ranges of the main window on
// every flop of a set, one engine run per flop behind a progress window; rows sort by any column and
// export as CSV. Modeless, one at a time, no parent; it tells the main window of its closing
// (WM_MFE_DIALOG_CLOSED) and deletes itself.
class CMFEDialog : public CBrantelDialogBase
{
  public:
    // The ten player ranges (empty for rows without one) are taken once, here.
    CMFEDialog(CWindowContext& context, const std::array<std::string, 10>& aPlayerRanges);
    ~CMFEDialog() override;

    // The calculation on the chosen flop set; rows of earlier runs are deleted first.
    void OnEvaluate();
    // Sorts the rows by a column: the first click ascending, then each click turns the direction.
    void SortByColumn(int nColumn);
    // Writes the rows as CSV to the path (after the overwrite question when it exists), reports the
    // outcome and remembers the folder; false when nothing was written.
    bool ExportRows(const std::string& strPath);

    const std::vector<MultipleFlopEquityRow>& GetRows() const { return m_rows; }
    const std::array<std::string, 10>& GetCalculationRanges() const { return m_aRanges; }
    const FlopSetTable& GetFlopSets() const { return m_flopSets.GetSets(); }
    std::string GetExportFileName() const { return GetMfeExportFileName(m_aRanges); }

  private:
    CWindowContext& m_context;
    void CreateControls();
    void StackChoicesWhenTooWide();
    void OnHeroChanged();
    void UpdateControls();
    void UpdateAverages();
    void FitAverages();
    void OnSave();
    void OnColumnClick(wxListEvent& event);
    void OnCancel(wxCommandEvent& event) override;
    // The engine's progress callback; context = the window.
    static int OnProgress(void* pContext, int nFlag, double dValue, double* pData);

    std::array<std::string, 10> m_aPlayerRanges;
    std::array<std::string, 10> m_aRanges;
    int m_nPlayers = 0;
    CFlopSetChoice m_flopSets;
    std::vector<MultipleFlopEquityRow> m_rows;
    CProgressDialogMFE* m_pProgress = nullptr;
    bool m_bCancel = false;
    bool m_bRunning = false;

    COwnerdrawedCombobox* m_pHero = nullptr;
    CRichEditCtrlWithBorder* m_pSummary = nullptr;
    COwnerdrawedCombobox* m_pFlopSet = nullptr;
    wxButton* m_pFlopFilter = nullptr;
    COwnerdrawedCombobox* m_pStreet = nullptr;
    wxBoxSizer* m_pChoices = nullptr; // the flop set's row and the street's
    wxStaticText* m_pFlopsLabel = nullptr;
    wxStaticText* m_pStreetLabel = nullptr;
    wxButton* m_pEvaluate = nullptr;
    COwnerdrawedListCtrl* m_pList = nullptr;
    COwnerdrawedStatic* m_pAverages = nullptr;
    int m_nAveragesHeight = 0; // the least height given to the averages line for its text at its width
    wxButton* m_pSave = nullptr;
};
