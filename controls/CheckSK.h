#pragma once

#include "common/ui/Colors.h"
#include "controls/OwnerDrawnControl.h"

#include <wx/bitmap.h>

// A check box of the flop filter's criteria: beside its bold caption it can show a number (how many
// flops match) as a count or as a percentage of a total, and it can show pictures in place of the drawn
// round indicator, with other pictures while the mouse is over it. It keeps its own check state: a click
// toggles it and then queues an ordinary button command (wxEVT_BUTTON with the control's id) for the
// parent, so the parent's handler reads the new state.
class CCheckSK : public COwnerDrawnControl
{
  public:
    // Alignment of the caption (wxALIGN_LEFT, wxALIGN_CENTRE_HORIZONTAL or wxALIGN_RIGHT) and
    // wxALIGN_RIGHT-like left text (CHECK_LEFT_TEXT: the indicator at the right end).
    static constexpr long CHECK_LEFT_TEXT = 0x0020;

    CCheckSK(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId, const wxString& strCaption,
             const wxPoint& pos, const wxSize& size, long nStyle = 0);

    void Draw(wxDC& dc, const wxRect& rect) override;

    // The number shown after the caption; setting it switches the number on. Repaints at once.
    void SetValue(double dValue);
    // Show the number as a percentage of nTotal. Repaints at once.
    void SetPercentageBase(bool bAsPercentage, int nTotal);
    // The text of the number as drawn ("" while no number is shown).
    wxString GetValueText() const;
    // The size the control needs to draw its indicator, its bold caption and strValue after it, in its
    // own font.
    wxSize GetSizeForValue(const wxString& strValue) const;

    // Pictures in place of the indicator: checked and unchecked, and the same while hovered. Either
    // picture invalid clears the pair. The resource-id forms load the resources' icons of those numbers.
    void SetIcons(const wxBitmap& bmpChecked, const wxBitmap& bmpUnchecked);
    void SetHoverIcons(const wxBitmap& bmpChecked, const wxBitmap& bmpUnchecked);
    void SetIcons(int nCheckedId, int nUncheckedId);
    void SetHoverIcons(int nCheckedId, int nUncheckedId);

    // The control's tooltip; an empty text does nothing.
    void SetTooltipText(const wxString& strText);

    // 1 and 2 check, anything else unchecks; repaints.
    void SetCheck(int nState);
    int GetCheck() const { return m_bChecked ? 1 : 0; }
    bool IsHovered() const { return m_bHover; }

    COLORREF m_crChecked = 0x00FF00;
    COLORREF m_crUnchecked = 0x007F00;
    int m_nIndicatorSize = 15;

  private:
    void RepaintNow();
    void OnClick() override;
    void UpdateAccessible() override;
    void OnMouseMove(wxMouseEvent& event);
    void OnMouseLeave(wxMouseEvent& event);

    long m_nStyle = 0;
    bool m_bHover = false;
    bool m_bChecked = false;
    double m_dValue = 0.0;
    bool m_bShowValue = false;
    bool m_bAsPercentage = false;
    int m_nTotal = 0;
    wxBitmap m_bmpChecked, m_bmpUnchecked, m_bmpHoverChecked, m_bmpHoverUnchecked;
};
