#pragma once

#include "analysis/model/HandStrengthExport.h"
#include "common/ui/BrantelDialogBase.h"
#include "sharedobjects/WindowContext.h"

#include <array>
#include <string>
#include <vector>

class wxStaticText;
class wxCheckBox;

// "Hand strength distribution export": writes the distribution window's tree rows and range texts into a
// ";"-separated file for spreadsheets. The file is [Global] DirectoryHandstrengthExport +
// FileHandstrengthExport (the documents folder and "Brantel hand range distribution.csv" when empty),
// chosen with the browse button; the eight options are kept as Check1..Check8 of section
// "HandstrengthDistributionExport" (also its placement). Export asks before replacing a file, writes it
// whole or not at all, and reports the result; the dialog stays open until Close.
class CHandstrengthDistributionExportDialog : public CBrantelDialogBase
{
  public:
    enum
    {
        IDD = 277,
        IDC_PATH = 1323,
        IDC_BROWSE = 1479,
        IDC_ORIGINAL_RANGE = 1289, // ... 1296: the eight options in the order of their keys
        IDC_ONLY_CHECKED = 1295,
        IDC_ONLY_WITH_COUNT = 1296,
    };
    static constexpr int kOptions = 8;

    CHandstrengthDistributionExportDialog(wxWindow* pParent, CWindowContext& context);
    ~CHandstrengthDistributionExportDialog() override;

    // The range and board line, the rows (headings first) and the modified range, filled before DoModal.
    std::string m_strDescription;
    std::vector<HandStrengthExportRow> m_aRows;
    std::string m_strModifiedRange;

    // The full path of the export file.
    std::string GetExportPath() const;
    // The options as the boxes show them.
    HandStrengthExportOptions GetOptions() const;
    wxCheckBox* GetOption(int nIndex) const { return m_apOptions[size_t(nIndex)]; }

  protected:
    // Export (IDOK).
    void OnOK(wxCommandEvent& event) override;

  private:
    CWindowContext& m_context;
    void OnBrowse();
    void UpdateExportButton();

    wxStaticText* m_pPath = nullptr;
    std::array<wxCheckBox*, kOptions> m_apOptions{};
};
