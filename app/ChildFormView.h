#pragma once

#include <wx/containr.h>
#include <wx/window.h>

class CBrantelDlg;

// The view of the main frame: draws nothing itself and hosts the main dialog, which always fills it.
// The frame reaches the main dialog as m_dlg of its view. A container for the keyboard: Tab passes through
// it to the dialog's controls (a plain window would take the focus itself and keep it).
class CChildFormView : public wxNavigationEnabled<wxWindow>
{
  public:
    // Creates the view as a child of the frame and the main dialog inside it; m_dlg stays null when the
    // dialog cannot be created.
    explicit CChildFormView(wxWindow* pFrame);

    // The main dialog; owned by the window tree (destroyed with the view).
    CBrantelDlg* m_dlg = nullptr;

  private:
    void OnSize(wxSizeEvent& event);
    void OnEraseBackground(wxEraseEvent& event) {}
};
