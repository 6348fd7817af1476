#pragma once

#include "rangetools/ExportDialogBase.h"

class CHandRangeBase;
class wxCheckBox;

// "Hand range matrix export": writes one range as a table of its two-card combinations with optional
// weight and EV columns, all or only the marked combinations ("Brantel hand range matrix.csv" in the
// documents folder unless chosen otherwise). The caller sets m_pRange before running it; without a range
// Export does nothing. The check boxes are kept in section "HandrangeMatrixExport".
class CHandrangeMatrixExportDialog : public CExportDialogBase
{
  public:
    enum
    {
        IDC_OPTIONS_GROUP = 1480,
        IDC_ONLY_MARKED = 1291,
        IDC_DATA_GROUP = 1481,
        IDC_WEIGHTS = 1289,
        IDC_EV = 1290,
    };

    CHandrangeMatrixExportDialog(wxWindow* pParent, CWindowContext& context);
    ~CHandrangeMatrixExportDialog() override;

    const CHandRangeBase* m_pRange = nullptr;

    // Check boxes from the settings and the enabled states.
    bool TransferDataToWindow() override;
    void UpdateControls();
    void OnExport() override;

  private:
    wxCheckBox* m_pOnlyMarked = nullptr;
    wxCheckBox* m_pWeights = nullptr;
    wxCheckBox* m_pEV = nullptr;
};
