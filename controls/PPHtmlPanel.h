#pragma once

#include "common/ui/Colors.h"
#include "controls/PPHtmlDrawer.h"

#include <wx/timer.h>
#include <wx/window.h>

// A window that shows one HTML text drawn by its own CPPHtmlDrawer on a painted background: the client
// area of the HTML tooltip and the text area of the HTML message box. Links under the mouse turn hot and
// open on a click; animated pictures step on a 100 ms timer.
class CPPHtmlPanel : public wxWindow
{
  public:
    CPPHtmlPanel(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId = wxID_ANY);

    // Stores the text and measures it with the given maximum width (0 = no wrapping). The panel's best
    // size becomes the text's size plus the margin on every side.
    void SetHtml(const wxString& strText, int nMaxWidth);
    const wxString& GetHtml() const { return m_strText; }
    // The measured text size (without the margins); 0 x 0 for an empty text.
    wxSize GetTextSize() const { return m_sizeText; }
    // Pixels between the border and the text (3 by default). Takes effect at the next SetHtml.
    void SetMargin(int nMargin) { m_nMargin = nMargin; }

    // Background effect of CPPDrawManager (0 solid ... 15), its granularity and three colours.
    void SetBackground(int nEffect, int nGranularity, COLORREF crBegin, COLORREF crMid, COLORREF crEnd);
    // A one-pixel border in the colour; -1 (the default) draws none.
    void SetBorderColour(COLORREF cr) { m_crBorder = cr; }

    // Paints background, border and text into rc (the client rectangle when painting the window).
    void Draw(wxDC& dc, const wxRect& rc);

    CPPHtmlDrawer& GetDrawer() { return m_html; }

  protected:
    wxSize DoGetBestClientSize() const override;

  private:
    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnTimer(wxTimerEvent& event);

    CPPHtmlDrawer m_html;
    wxString m_strText;
    wxSize m_sizeText;
    int m_nMargin = 3;
    int m_nEffect = 0;
    int m_nGranularity = 5;
    COLORREF m_crBegin = 0xFFFFFF, m_crMid = 0xFFFFFF, m_crEnd = 0xFFFFFF;
    COLORREF m_crBorder = COLORREF(-1);
    wxTimer m_timer;
};
