#pragma once

#include "common/ui/Colors.h"
#include "controls/OwnerDrawnControl.h"

class CRangeWithGroups;

// A small button showing the colour of one group of a grouped range and, optionally, the group's number
// ("*" for group 0, the base). The number is bold and black when the group is the range's current group;
// other numbers are white on a dark fill, grey while disabled. A click is a wxEVT_BUTTON with the
// button's id for the owner; a right click sends WM_COLOR_BUTTON_RCLICK (wParam the control id, lParam 0)
// through the owner chain. The range belongs to the owner and must outlive the button.
class COwnerdrawedColorSelectionButton : public COwnerDrawnControl
{
  public:
    // Frame and focus colours, and the fill of a disabled button (COLORREF).
    static constexpr COLORREF kFocusRing = 0x89D8FD;
    static constexpr COLORREF kFrame = 0x743C00;
    static constexpr COLORREF kCornerInner = 0xA27D55;
    static constexpr COLORREF kCornerOuter = 0xA8957A;
    static constexpr COLORREF kCornerLight = 0xDDCFC0;
    static constexpr COLORREF kDisabledFill = 0xE6E6E6;
    static constexpr COLORREF kDisabledText = 0x808080;

    COwnerdrawedColorSelectionButton(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId,
                                     const wxPoint& pos = wxDefaultPosition,
                                     const wxSize& size = wxSize(22, 22));

    void SetGroupedRange(CRangeWithGroups* pRange) { m_pGroupedRange = pRange; }

    // Paints the button into rect: focus ring (while focused), rounded frame, glossy fill and number.
    void Draw(wxDC& dc, const wxRect& rect) override;
    // The fill: the group's colour, the disabled grey, or the disabled grey without a range.
    COLORREF GetFillColor() const;
    // The number's text ("" with m_bShowNumber off), colour and weight as drawn.
    wxString GetNumberText() const;
    COLORREF GetNumberColor() const;
    bool IsNumberBold() const;

    bool m_bShowNumber = true; // draw the group number
    int m_nGroup = 0;          // the group shown

  private:
    bool IsCurrent() const;
    void OnClick() override;
    // A push button named by its tip, else by its group's name or number.
    void UpdateAccessible() override;
    void OnRightDown(wxMouseEvent& event);

    CRangeWithGroups* m_pGroupedRange = nullptr;
};
