#pragma once

#include <wx/odcombo.h>

// The program's own drop-down list: a read-only owner-drawn combo box on a white background. Base of
// COwnerdrawedCombobox.
class CComboBoxCtl : public wxOwnerDrawnComboBox
{
  public:
    CComboBoxCtl() = default;
    CComboBoxCtl(wxWindow* pParent, wxWindowID nId, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long nStyle = wxCB_READONLY);
    bool Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long nStyle = wxCB_READONLY);
};
