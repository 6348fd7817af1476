#pragma once

#include "common/ui/Colors.h"

#include <wx/dialog.h>

#include <string>

class CIniProfile;
class wxSizer;

// The base of the program's dialogs: the house background, the standard button row, the placement kept in
// the dialog's own section of Brantel.ini, and the member <-> control copying in TransferDataToWindow /
// TransferDataFromWindow (called when the dialog is shown and when OK is pressed; nowhere else).
//
// Results are the program's dialog ids (platform/ui/DialogIds.h): OK ends with IDOK (1) after Validate and
// TransferDataFromWindow succeed, Cancel, Escape and the close box end with IDCANCEL (2). A modeless dialog
// is hidden instead, with the code as its return code.
class CBrantelDialogBase : public wxDialog
{
  public:
    // The background of every dialog, 0x00BBGGRR.
    static constexpr COLORREF kBackground = 0xF5F5F5;

    // The buttons of the standard row, to be or-ed.
    enum ButtonRow
    {
        BUTTON_OK = 1,     // "&OK", IDOK, the default button
        BUTTON_CANCEL = 2, // "&Cancel", IDCANCEL
        BUTTON_CLOSE = 4,  // "&Close", IDOK (a dialog that only closes)
    };

    // Two-step creation: the default constructor, then Create.
    CBrantelDialogBase() = default;
    CBrantelDialogBase(wxWindow* pParent, const wxString& strTitle,
                       long nStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, wxWindowID nId = wxID_ANY);
    ~CBrantelDialogBase() override;

    bool Create(wxWindow* pParent, const wxString& strTitle,
                long nStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, wxWindowID nId = wxID_ANY);

    // The section of store (the settings store, which outlives the dialog) whose Left and Top (with bSize
    // also Width, Height and State) place the dialog when it is first shown and take its placement when it
    // is hidden or destroyed. Empty (the default): a dialog moved before its first show keeps that place,
    // any other is centred on its parent (on the screen without one); nothing is saved.
    void SetPlacementSection(CIniProfile& store, const std::string& strSection, bool bSize);
    const std::string& GetPlacementSection() const { return m_strSection; }

    // Runs the dialog modally; the code it ended with.
    virtual int DoModal();

    // The first show restores the placement, a hide saves it.
    bool Show(bool bShow = true) override;

    // Fills the controls (TransferDataToWindow); when that disabled the control holding the focus, the
    // focus moves to the first enabled control.
    void InitDialog() override;

    // Ends the dialog with the code: EndModal while modal, else hidden with the code as return code.
    void EndDialog(int nCode);

  protected:
    // The standard row: a stretch, then the buttons of nButtons (ButtonRow) from OK to Close, right-aligned.
    // The caller puts the row into its sizer.
    wxSizer* CreateButtonRow(int nButtons);

    // OK: Validate and TransferDataFromWindow, then EndDialog(IDOK); a refusal keeps the dialog open.
    virtual void OnOK(wxCommandEvent& event);
    // Cancel, Escape and the close box: EndDialog(IDCANCEL).
    virtual void OnCancel(wxCommandEvent& event);

    // For a window fitted to its controls before its lists and texts are filled: on its first show, before
    // it is placed, a side it was fitted on grows (with its minimum) to the room they need then. Without
    // this the toolkit gives them that room only once the window is shown, moving it on the screen.
    void GrowToContentsOnShow() { m_bGrowToContents = true; }

    // A move before the first show is the dialog's own place (see SetPlacementSection).
    void DoSetSize(int nX, int nY, int nWidth, int nHeight, int nSizeFlags) override;

  private:
    void Init();
    void SavePlacement();
    void GrowToContents();
    void OnCloseWindow(wxCloseEvent& event);

    CIniProfile* m_pStore = nullptr;
    std::string m_strSection;
    bool m_bSize = false;
    bool m_bPlaced = false;
    bool m_bOwnPlace = false;
    bool m_bGrowToContents = false;
};
