#pragma once

#include <wx/button.h>

// The program's themed bitmap button: a push button with a caption and a picture from the bitmap
// resources, whose magenta (RGB 255, 0, 255) pixels are transparent, and a tooltip. An unknown bitmap id
// leaves the button without a picture; an empty caption gives a picture-only button.
class CXPStyleButtonST : public wxButton
{
  public:
    CXPStyleButtonST() = default;
    CXPStyleButtonST(wxWindow* pParent, wxWindowID nId, const wxString& strCaption, int nBitmapId = 0,
                     const wxString& strTooltip = wxString(), const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long nStyle = 0);
    bool Create(wxWindow* pParent, wxWindowID nId, const wxString& strCaption, int nBitmapId = 0,
                const wxString& strTooltip = wxString(), const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long nStyle = 0);

    // Shows bitmap resource nBitmapId as the picture; true when the resource exists (otherwise the
    // picture stays as it was).
    bool SetBitmapResource(int nBitmapId);
    int GetBitmapResource() const { return m_nBitmapId; }
    // Sets the tooltip; an empty text removes it.
    void SetTooltipText(const wxString& strTooltip);

  private:
    int m_nBitmapId = 0;
};
