#pragma once

#include "platform/ui/MessageEvent.h"

#include <wx/control.h>

#include <cstdint>

class wxDC;

// The two-thumb range slider: a track from a minimum to a maximum with a left (or upper) and a right (or
// lower) thumb; the span between them is the chosen range. The user drags either thumb, or the span to
// move both; the thumbs never cross and never leave the limits. While a drag moves a thumb the parent
// receives g_nMsgRangeChanged (wParam which part moved: RS_LEFTCHANGED, RS_RIGHTCHANGED or
// RS_BOTHCHANGED; lParam the slider as a wxWindow*), and when the left button is released after a drag
// g_nMsgRangeChangedEnd (same parameters). Setters send nothing.
//
// In the inverted mode the values the slider reports and takes are the negated right and left thumbs,
// so a slider over 0..100 showing the thumbs at 10 and 50 reports -50 and -10.
//
// Its four colours (COLORREF 0x00BBGGRR) come from the matrix colour theme: track background, track
// border, thumbs and span; while a thumb is dragged the span is drawn in the thumb colour.
class CRangeSlider : public wxControl
{
  public:
    enum
    {
        RS_LEFTCHANGED = 0,
        RS_RIGHTCHANGED = 1,
        RS_BOTHCHANGED = 2,
    };

    CRangeSlider() = default;
    CRangeSlider(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size,
                 bool bVertical = false);
    bool Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size,
                bool bVertical = false);

    // Limits; a maximum below the minimum is taken as equal to it. The thumbs are moved inside.
    void SetMinMax(double dMin, double dMax);
    void GetMinMax(double& dMin, double& dMax) const;
    // The thumbs (in the inverted mode: the negated right and left thumb). Values are put in order and
    // kept within the limits. Repaints.
    void SetRange(double dLeft, double dRight);
    void GetRange(double& dLeft, double& dRight) const;
    double GetLeft() const;
    double GetRight() const;

    void SetInverted(bool bInverted) { m_bInverted = bInverted; }
    bool GetInverted() const { return m_bInverted; }
    // Vertical: the minimum at the top. Repaints.
    void SetVerticalMode(bool bVertical);
    bool GetVerticalMode() const { return m_bVertical; }

    // The theme's four colours; repaints.
    void SetColors(std::uint32_t crTrackBackground, std::uint32_t crTrackBorder, std::uint32_t crThumbs,
                   std::uint32_t crSpan);
    std::uint32_t m_crTrackBackground = 0xF0F0F0;
    std::uint32_t m_crTrackBorder = 0xA0A0A0;
    std::uint32_t m_crThumbs = 0xAA6E46;
    std::uint32_t m_crSpan = 0xE6B996;

    // True while the user drags a thumb or the span.
    bool IsDragging() const { return m_nDrag != DRAG_NONE; }

    // Paints the slider into rect (the client rectangle when painting the window).
    void Draw(wxDC& dc, const wxRect& rect);
    // Where the thumbs lie in the client area.
    wxRect GetLeftThumbRect() const;
    wxRect GetRightThumbRect() const;

    bool AcceptsFocus() const override { return false; }

  protected:
    wxSize DoGetBestSize() const override;

  private:
    enum Drag
    {
        DRAG_NONE,
        DRAG_LEFT,
        DRAG_RIGHT,
        DRAG_BOTH,
    };

    // Axis geometry of a client rectangle: the thumb length and the track's pixel span.
    int ThumbLength(const wxSize& size) const;
    int AxisLength(const wxSize& size) const;
    int ValueToPixel(double dValue, const wxSize& size) const;
    double PixelDeltaToValue(int nPixels, const wxSize& size) const;
    wxRect ThumbRect(bool bLeft, const wxSize& size) const;
    int AxisOf(const wxPoint& point) const;
    void Notify(const CMessageEventType& type, int nPart);

    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void EndDrag();

    double m_dMin = 0.0;
    double m_dMax = 100.0;
    double m_dLeft = 0.0;
    double m_dRight = 100.0;
    bool m_bInverted = false;
    bool m_bVertical = false;
    Drag m_nDrag = DRAG_NONE;
    int m_nDragStart = 0; // axis position of the press
    double m_dDragLeft = 0.0;
    double m_dDragRight = 0.0;
};
