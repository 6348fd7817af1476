#pragma once

#include "rangetools/ExportDialogBase.h"

#include <wx/font.h>

#include <memory>
#include <vector>

class CTreeCtrlEx;
class wxImageList;
class wxRadioButton;
struct RangeFileItem;

// "Range export": writes the user's own ranges of a caller's range tree, all or the checked ones, into a
// range file (".hr", "Brantel user-defined hand ranges.hr" in the documents folder unless chosen
// otherwise) that the hand-range dialog's import reads back. Works on a copy of the user-defined part of
// the caller's tree; the choice and the copy's expanded and checked items are kept in section
// "HandrangeExport". The caller sets m_pSourceTree (and m_sourceFont) before Show/ShowModal.
class CHandrangeExportDialog : public CExportDialogBase
{
  public:
    enum
    {
        IDC_AREA_GROUP = 1480,
        IDC_ALL = 1476,
        IDC_SELECTED = 1477,
        IDC_TREE = 1347,
    };

    CHandrangeExportDialog(wxWindow* pParent, CWindowContext& context);
    ~CHandrangeExportDialog() override;

    CTreeCtrlEx* m_pSourceTree = nullptr;
    wxFont m_sourceFont;

    CTreeCtrlEx* GetTree() const { return m_pTree; }
    // The items the export writes now, in tree order.
    std::vector<RangeFileItem> CollectExportItems() const;

    bool TransferDataToWindow() override;
    void UpdateControls();
    void OnExport() override;

  private:
    void CopyUserdefinedRanges();

    CTreeCtrlEx* m_pTree = nullptr;
    wxRadioButton* m_pAll = nullptr;
    wxRadioButton* m_pSelected = nullptr;
    std::unique_ptr<wxImageList> m_pImages;
    std::unique_ptr<wxImageList> m_pGreyedImages;
    bool m_bFilled = false;
};
