#pragma once

#include "common/ui/BrantelDialogBase.h"

#include <array>
#include <cstdint>

class wxPanel;
class wxSpinCtrl;

// The colour choice with a caption of the caller's: 48 basic colours to click, red, green and blue
// fields (0-255) and a preview of the chosen colour; OK and Cancel. The caller sets m_crColor (COLORREF,
// 0x00BBGGRR) before DoModal and reads it after IDOK.
class CColorDialogWithCaption : public CBrantelDialogBase
{
  public:
    enum
    {
        IDC_COLOR_RED = 1100,
        IDC_COLOR_GREEN = 1101,
        IDC_COLOR_BLUE = 1102,
        IDC_COLOR_PREVIEW = 1103,
        IDC_COLOR_BASIC_FIRST = 1110, // 48 swatches
    };

    CColorDialogWithCaption(wxWindow* pParent, const wxString& strCaption);

    std::uint32_t m_crColor = 0;

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

  private:
    void OnSwatch(wxMouseEvent& event);
    void OnChannel(wxCommandEvent& event);
    void ShowPreview();

    std::array<wxSpinCtrl*, 3> m_pChannels{};
    wxPanel* m_pPreview = nullptr;
};
