#include "controls/PPHtmlPanel.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>

namespace {

constexpr int s_nAnimationMilliseconds = 100;

} // namespace

CPPHtmlPanel::CPPHtmlPanel(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId)
    : m_html(drawing), m_timer(this)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(pParent, nId, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE);
    m_html.SetRepaintNotify([this](int) { Refresh(); });
    Bind(wxEVT_PAINT, &CPPHtmlPanel::OnPaint, this);
    Bind(wxEVT_MOTION, &CPPHtmlPanel::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &CPPHtmlPanel::OnLeftUp, this);
    Bind(wxEVT_TIMER, &CPPHtmlPanel::OnTimer, this);
}

void CPPHtmlPanel::SetHtml(const wxString& strText, int nMaxWidth)
{
    m_strText = strText;
    m_html.SetMaxWidth(nMaxWidth);
    wxBitmap bmp(1, 1);
    wxMemoryDC dc(bmp);
    dc.SetFont(GetFont());
    m_sizeText = m_html.Measure(dc, strText);
    InvalidateBestSize();
    SetMinClientSize(DoGetBestClientSize());
    if (m_html.GetAnimations().empty())
        m_timer.Stop();
    else if (!m_timer.IsRunning())
        m_timer.Start(s_nAnimationMilliseconds);
    Refresh();
}

void CPPHtmlPanel::SetBackground(int nEffect, int nGranularity, COLORREF crBegin, COLORREF crMid,
                                 COLORREF crEnd)
{
    m_nEffect = nEffect;
    m_nGranularity = nGranularity;
    m_crBegin = crBegin;
    m_crMid = crMid;
    m_crEnd = crEnd;
    Refresh();
}

wxSize CPPHtmlPanel::DoGetBestClientSize() const
{
    return wxSize(m_sizeText.x + 2 * m_nMargin, m_sizeText.y + 2 * m_nMargin);
}

void CPPHtmlPanel::Draw(wxDC& dc, const wxRect& rc)
{
    m_html.GetDrawManager().PaintEffect(dc, rc, m_nEffect, m_crBegin, m_crMid, m_crEnd, m_nGranularity);
    if (m_crBorder != COLORREF(-1)) {
        dc.SetPen(wxPen(ToWxColour(m_crBorder)));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(rc);
    }
    if (m_strText.empty())
        return;
    dc.SetFont(GetFont());
    m_html.Draw(dc, wxRect(rc.x + m_nMargin, rc.y + m_nMargin, m_sizeText.x, m_sizeText.y));
}

void CPPHtmlPanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Draw(dc, GetClientRect());
}

void CPPHtmlPanel::OnMotion(wxMouseEvent& event)
{
    SetCursor(m_html.TrackMouse(event.GetPosition()) ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
    event.Skip();
}

void CPPHtmlPanel::OnLeftUp(wxMouseEvent& event)
{
    m_html.ActivateLinkAt(event.GetPosition());
    event.Skip();
}

void CPPHtmlPanel::OnTimer(wxTimerEvent&)
{
    if (m_html.StepAnimations())
        Refresh();
}
