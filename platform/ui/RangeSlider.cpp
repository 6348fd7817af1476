#include "platform/ui/RangeSlider.h"

#include "platform/ui/RegisteredMessages.h"

#include <wx/dcbuffer.h>

#include <algorithm>

namespace {

wxColour Colour(std::uint32_t cr)
{
    return wxColour(cr & 0xFF, (cr >> 8) & 0xFF, (cr >> 16) & 0xFF);
}

// A disabled slider shows its colours half way to the dialog grey.
std::uint32_t Faded(std::uint32_t cr, bool bEnabled)
{
    if (bEnabled)
        return cr;
    auto mix = [](std::uint32_t c) { return (c + 0xD8) / 2; };
    return mix(cr & 0xFF) | (mix((cr >> 8) & 0xFF) << 8) | (mix((cr >> 16) & 0xFF) << 16);
}

} // namespace

CRangeSlider::CRangeSlider(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size,
                           bool bVertical)
{
    Create(pParent, nId, pos, size, bVertical);
}

bool CRangeSlider::Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size,
                          bool bVertical)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_bVertical = bVertical;
    if (!wxControl::Create(pParent, nId, pos, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE))
        return false;
    Bind(wxEVT_PAINT, &CRangeSlider::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CRangeSlider::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CRangeSlider::OnLeftDown, this);
    Bind(wxEVT_MOTION, &CRangeSlider::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &CRangeSlider::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CRangeSlider::OnCaptureLost, this);
    return true;
}

wxSize CRangeSlider::DoGetBestSize() const
{
    return m_bVertical ? wxSize(12, 100) : wxSize(100, 12);
}

void CRangeSlider::SetMinMax(double dMin, double dMax)
{
    m_dMin = dMin;
    m_dMax = std::max(dMin, dMax);
    m_dLeft = std::clamp(m_dLeft, m_dMin, m_dMax);
    m_dRight = std::clamp(m_dRight, m_dLeft, m_dMax);
    Refresh();
}

void CRangeSlider::GetMinMax(double& dMin, double& dMax) const
{
    dMin = m_dMin;
    dMax = m_dMax;
}

void CRangeSlider::SetRange(double dLeft, double dRight)
{
    if (m_bInverted) {
        const double dOldLeft = dLeft;
        dLeft = -dRight;
        dRight = -dOldLeft;
    }
    if (dRight < dLeft)
        std::swap(dLeft, dRight);
    m_dLeft = std::clamp(dLeft, m_dMin, m_dMax);
    m_dRight = std::clamp(dRight, m_dLeft, m_dMax);
    Refresh();
}

void CRangeSlider::GetRange(double& dLeft, double& dRight) const
{
    dLeft = GetLeft();
    dRight = GetRight();
}

double CRangeSlider::GetLeft() const
{
    return m_bInverted ? -m_dRight : m_dLeft;
}

double CRangeSlider::GetRight() const
{
    return m_bInverted ? -m_dLeft : m_dRight;
}

void CRangeSlider::SetVerticalMode(bool bVertical)
{
    m_bVertical = bVertical;
    Refresh();
}

void CRangeSlider::SetColors(std::uint32_t crTrackBackground, std::uint32_t crTrackBorder,
                             std::uint32_t crThumbs, std::uint32_t crSpan)
{
    m_crTrackBackground = crTrackBackground;
    m_crTrackBorder = crTrackBorder;
    m_crThumbs = crThumbs;
    m_crSpan = crSpan;
    Refresh();
}

int CRangeSlider::ThumbLength(const wxSize& size) const
{
    const int nCross = m_bVertical ? size.x : size.y;
    return std::clamp(nCross * 2 / 3, 5, 12);
}

int CRangeSlider::AxisLength(const wxSize& size) const
{
    return std::max(0, (m_bVertical ? size.y : size.x) - 2 * ThumbLength(size));
}

int CRangeSlider::ValueToPixel(double dValue, const wxSize& size) const
{
    const double dSpan = m_dMax - m_dMin;
    const double dShare = dSpan > 0.0 ? (dValue - m_dMin) / dSpan : 0.0;
    return ThumbLength(size) + static_cast<int>(dShare * AxisLength(size) + 0.5);
}

double CRangeSlider::PixelDeltaToValue(int nPixels, const wxSize& size) const
{
    const int nAxis = AxisLength(size);
    return nAxis > 0 ? nPixels * (m_dMax - m_dMin) / nAxis : 0.0;
}

wxRect CRangeSlider::ThumbRect(bool bLeft, const wxSize& size) const
{
    const int nThumb = ThumbLength(size);
    // The left thumb ends at its value, the right one starts at its value: equal values still show two.
    const int nStart = bLeft ? ValueToPixel(m_dLeft, size) - nThumb : ValueToPixel(m_dRight, size);
    if (m_bVertical)
        return wxRect(0, nStart, size.x, nThumb);
    return wxRect(nStart, 0, nThumb, size.y);
}

wxRect CRangeSlider::GetLeftThumbRect() const
{
    return ThumbRect(true, GetClientSize());
}

wxRect CRangeSlider::GetRightThumbRect() const
{
    return ThumbRect(false, GetClientSize());
}

int CRangeSlider::AxisOf(const wxPoint& point) const
{
    return m_bVertical ? point.y : point.x;
}

void CRangeSlider::Draw(wxDC& dc, const wxRect& rect)
{
    const bool bEnabled = IsEnabled();
    const wxSize size = rect.GetSize();
    wxRect rcLeft = ThumbRect(true, size), rcRight = ThumbRect(false, size);
    rcLeft.Offset(rect.GetTopLeft());
    rcRight.Offset(rect.GetTopLeft());

    // Track: a band across the middle third of the cross direction, framed.
    wxRect rcTrack = rect;
    if (m_bVertical)
        rcTrack.Deflate(rect.width / 4, 0);
    else
        rcTrack.Deflate(0, rect.height / 4);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(GetParent() ? GetParent()->GetBackgroundColour() : *wxWHITE));
    dc.DrawRectangle(rect);
    dc.SetPen(wxPen(Colour(Faded(m_crTrackBorder, bEnabled))));
    dc.SetBrush(wxBrush(Colour(Faded(m_crTrackBackground, bEnabled))));
    dc.DrawRectangle(rcTrack);

    // Span between the thumbs.
    wxRect rcSpan = rcTrack;
    if (m_bVertical) {
        rcSpan.y = rcLeft.GetBottom() + 1;
        rcSpan.height = rcRight.y - rcSpan.y;
    } else {
        rcSpan.x = rcLeft.GetRight() + 1;
        rcSpan.width = rcRight.x - rcSpan.x;
    }
    rcSpan.Deflate(m_bVertical ? 1 : 0, m_bVertical ? 0 : 1);
    if (rcSpan.width > 0 && rcSpan.height > 0) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(Colour(Faded(IsDragging() ? m_crThumbs : m_crSpan, bEnabled))));
        dc.DrawRectangle(rcSpan);
    }

    // Thumbs: filled blocks with a border in the track's border colour.
    dc.SetPen(wxPen(Colour(Faded(m_crTrackBorder, bEnabled))));
    dc.SetBrush(wxBrush(Colour(Faded(m_crThumbs, bEnabled))));
    dc.DrawRectangle(rcLeft);
    dc.DrawRectangle(rcRight);
}

void CRangeSlider::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Draw(dc, wxRect(GetClientSize()));
}

void CRangeSlider::Notify(const CMessageEventType& type, int nPart)
{
    SendPrivateMessage(GetParent(), type, static_cast<std::uintptr_t>(nPart),
                       reinterpret_cast<std::intptr_t>(this));
}

void CRangeSlider::OnLeftDown(wxMouseEvent& event)
{
    if (!IsEnabled())
        return;
    const wxPoint point = event.GetPosition();
    const wxSize size = GetClientSize();
    const wxRect rcLeft = ThumbRect(true, size), rcRight = ThumbRect(false, size);
    // At equal values the thumbs touch; a press on either still picks the nearer one.
    if (rcLeft.Contains(point))
        m_nDrag = DRAG_LEFT;
    else if (rcRight.Contains(point))
        m_nDrag = DRAG_RIGHT;
    else if (AxisOf(point) > AxisOf(rcLeft.GetBottomRight()) && AxisOf(point) < AxisOf(rcRight.GetTopLeft()))
        m_nDrag = DRAG_BOTH;
    else
        return;
    m_nDragStart = AxisOf(point);
    m_dDragLeft = m_dLeft;
    m_dDragRight = m_dRight;
    if (!HasCapture())
        CaptureMouse();
    Refresh();
}

void CRangeSlider::OnMotion(wxMouseEvent& event)
{
    if (!IsDragging())
        return;
    const double dDelta = PixelDeltaToValue(AxisOf(event.GetPosition()) - m_nDragStart, GetClientSize());
    const double dOldLeft = m_dLeft, dOldRight = m_dRight;
    int nPart = RS_BOTHCHANGED;
    if (m_nDrag == DRAG_LEFT) {
        m_dLeft = std::clamp(m_dDragLeft + dDelta, m_dMin, m_dRight);
        nPart = RS_LEFTCHANGED;
    } else if (m_nDrag == DRAG_RIGHT) {
        m_dRight = std::clamp(m_dDragRight + dDelta, m_dLeft, m_dMax);
        nPart = RS_RIGHTCHANGED;
    } else {
        const double dWidth = m_dDragRight - m_dDragLeft;
        m_dLeft = std::clamp(m_dDragLeft + dDelta, m_dMin, m_dMax - dWidth);
        m_dRight = m_dLeft + dWidth;
    }
    if (m_bInverted && nPart != RS_BOTHCHANGED)
        nPart = nPart == RS_LEFTCHANGED ? RS_RIGHTCHANGED : RS_LEFTCHANGED;
    if (m_dLeft == dOldLeft && m_dRight == dOldRight)
        return;
    Refresh();
    Update();
    Notify(g_nMsgRangeChanged, nPart);
}

void CRangeSlider::EndDrag()
{
    const Drag nDrag = m_nDrag;
    m_nDrag = DRAG_NONE;
    Refresh();
    const int nPart = nDrag == DRAG_BOTH                    ? RS_BOTHCHANGED
                      : (nDrag == DRAG_LEFT) != m_bInverted ? RS_LEFTCHANGED
                                                            : RS_RIGHTCHANGED;
    Notify(g_nMsgRangeChangedEnd, nPart);
}

void CRangeSlider::OnLeftUp(wxMouseEvent&)
{
    if (!IsDragging())
        return;
    if (HasCapture())
        ReleaseMouse();
    EndDrag();
}

void CRangeSlider::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    if (IsDragging())
        EndDrag();
}
