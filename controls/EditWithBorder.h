#pragma once

#include "common/ui/Colors.h"
#include "controls/NativeStyle.h"

#include <wx/textctrl.h>

// A single-line entry with the program's flat two-tone look: a one-pixel border in 0xB99D7F (0xC0C0C0
// when disabled) on the light dialog background, and a background and text colour that derived classes
// compute from the text. The colours are recomputed on every text change, on enabling and disabling, and
// whenever the program is idle, so owners may change the public members at any time; UpdateColors
// shows a change at once. The colours are put on the native entry (see CNativeStyle) as well as set
// through wxWidgets.
class CEditWithBorder : public wxTextCtrl
{
  public:
    CEditWithBorder() = default;
    CEditWithBorder(wxWindow* pParent, wxWindowID nId, const wxString& strText = wxString(),
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long nStyle = 0);
    bool Create(wxWindow* pParent, wxWindowID nId, const wxString& strText = wxString(),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long nStyle = 0);

    // Draw the flat border (default); false keeps the theme's border.
    bool m_bBorder = true;

    // Recomputes the colours and shows them.
    void UpdateColors();

    bool Enable(bool bEnable = true) override;

    // The colours last shown (COLORREF).
    COLORREF GetShownBackground() const { return m_crShownBackground; }
    COLORREF GetShownText() const { return m_crShownText; }
    // The style sheet on the native entry ("" when the toolkit has none).
    const std::string& GetNativeCss() const { return m_style.GetCss(); }

  protected:
    // The colours for the current text and state: here white on the system window-text colour.
    virtual void ComputeColors(COLORREF& crBackground, COLORREF& crText);
    // The colour of the flat border while enabled and while disabled.
    virtual void GetBorderColors(COLORREF crBackground, COLORREF& crEnabled, COLORREF& crDisabled) const;

  private:
    void OnText(wxCommandEvent& event);
    void OnIdle(wxIdleEvent& event);

    CNativeStyle m_style;
    COLORREF m_crShownBackground = 0xFFFFFF;
    COLORREF m_crShownText = 0;
    bool m_bShownBorder = true;
    bool m_bShown = false;
};
