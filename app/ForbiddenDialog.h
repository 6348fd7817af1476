#pragma once

#include "common/ui/BrantelDialogBase.h"

class wxButton;
class wxCheckBox;
class COwnerdrawedListBox;

// "Forbidden processes": the list of forbidden process names (predefined names first, then the user's own,
// which carry a different picture), "&Add" and "&Delete" for the user's names, and the check box that
// switches the background guard on or off for the rest of the run. Additions and deletions change the
// application's pool at once (it writes UserdefinedForbidden.ini at shutdown); the check box is taken only
// with "&Close", after a warning when it is off, and written to [Global] CheckForbiddenProcesses. Keeps its
// placement in section "Forbidden". Modal; ShowModal returns IDOK (1) for "&Close", IDCANCEL (2) for Escape.
class CForbiddenDialog : public CBrantelDialogBase
{
  public:
    enum
    {
        IDC_GROUP = 1406,
        IDC_LIST = 1373,
        IDC_ADD = 1471,
        IDC_DELETE = 1311,
        IDC_CHECK_BACKGROUND = 1455,
    };

    explicit CForbiddenDialog(wxWindow* pParent);

    // Refills the list from the pool and selects the first row.
    void FillList();
    // "&Delete" is enabled only for a selected user name.
    void UpdateDeleteButton();
    // The row texts as shown: the name, followed by "°" for a user name.
    wxString GetRowText(int nRow) const;
    int GetRowCount() const;
    int GetSelection() const;
    void SetSelection(int nRow);

    // The handlers of "&Add" (with the name typed into the prompt) and "&Delete".
    void AddName(const wxString& strName);
    void OnDelete(wxCommandEvent& event);

  private:
    void OnAdd(wxCommandEvent& event);
    void OnSelect(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event) override;

    COwnerdrawedListBox* m_pList = nullptr;
    wxButton* m_pAdd = nullptr;
    wxButton* m_pDelete = nullptr;
    wxCheckBox* m_pCheck = nullptr;
};
