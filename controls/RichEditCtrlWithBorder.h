#pragma once

#include <wx/richtext/richtextctrl.h>

// A rich-text field with the flat one-pixel frame of the program's entries (0xB99D7F, the window colour
// inside it) that reports right clicks to its owners instead of showing a menu of its own: a right button
// press sends WM_RICHEDIT_RCLICK (wParam 0, lParam this window) through SendMessageToOwnerChain, and the
// press goes no further.
class CRichEditCtrlWithBorder : public wxRichTextCtrl
{
  public:
    CRichEditCtrlWithBorder(wxWindow* pParent, wxWindowID nId, const wxString& strText = wxString(),
                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                            long nStyle = wxRE_MULTILINE);

    // Draw the frame (default).
    bool m_bBorder = true;

    void PaintBackground(wxDC& dc) override;

  private:
    void OnRightDown(wxMouseEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
};
