#pragma once

#include "common/ui/BrantelDialogBase.h"

class wxTextCtrl;

// Control ids of the name dialog.
enum
{
    IDC_NAME_EDIT = 1308,
    IDC_NAME_PROMPT = 1440,
    IDC_NAME_LABEL = 1226,
};

// The program's one-line text prompt: a prompt line, "&Name:" with one edit field, and OK / Cancel. The
// caller sets the members between construction and DoModal; after OK, m_strName holds the text exactly
// as typed (not trimmed). OK is enabled exactly while the field is not empty (blanks count).
class CNameInputDialog : public CBrantelDialogBase
{
  public:
    explicit CNameInputDialog(wxWindow* pParent);

    // DoModal runs the dialog: 1 (IDOK) or 2 (IDCANCEL: Cancel, Escape, the close box).

    wxString m_strName;    // preset (a rename's old name) and result
    wxString m_strCaption; // window caption; empty leaves it empty
    wxString m_strPrompt;  // the prompt line
    // Placement point in screen coordinates; -1 in either leaves the dialog where it opens. The dialog's
    // bottom edge goes to y; its right edge to x with m_bAlignRight, else it is centred on x.
    int m_nPlaceX = -1;
    int m_nPlaceY = -1;
    bool m_bAlignRight = false;

    wxTextCtrl* GetEdit() const { return m_pEdit; }

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

  private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnChangeName(wxCommandEvent& event);

    wxTextCtrl* m_pEdit = nullptr;
};
