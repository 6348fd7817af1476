#pragma once

#include "rangetools/ControlArranger.h"

#include "common/ui/BrantelDialogBase.h"

class wxButton;
class wxTextCtrl;

// The frame of the three text input dialogs: one multi-line edit field (control 1323) that keeps its
// top-left corner and grows with the window, and the buttons 1 (OK, labelled by the dialog) and 2
// "&Cancel" in the bottom-right corner. A dialog may keep a band of nTopHeight pixels above the field for
// its own controls (they are added to the arranger by the dialog). The edit field keeps its white
// field; the rest takes the light dialog background. Escape, the close box and button 2 end the dialog
// with IDCANCEL; each dialog judges button 1 in its OnOK.
class CTextInputDialogBase : public CBrantelDialogBase
{
  public:
    enum
    {
        IDC_TEXT_EDIT = 1323,
    };

    wxTextCtrl* GetEdit() const { return m_pEdit; }

  protected:
    // clientSize: the opening client size in pixels.
    CTextInputDialogBase(wxWindow* pParent, const wxString& strCaption, const wxString& strOK,
                         const wxSize& clientSize, int nTopHeight);

    // Records the layout and applies it (call once every control stands at its opening place), gives the
    // window the application's icon and sets the dialog colours.
    void FinishLayout();

    CControlArranger m_arranger;
    wxTextCtrl* m_pEdit = nullptr;
    wxButton* m_pOK = nullptr;
    wxButton* m_pCancel = nullptr;

    // Distance of the controls from the client edges and between the buttons.
    static constexpr int kMargin = 8;
};
