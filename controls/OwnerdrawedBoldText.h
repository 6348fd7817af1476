#pragma once

#include "common/ui/Colors.h"
#include "controls/OwnerDrawnControl.h"

// Text colour of a disabled bold label.
constexpr COLORREF BOLD_TEXT_DISABLED = 0x99A8AC;

// A one-line label drawn in bold in a chosen colour on the light dialog background (0xF5F5F5),
// vertically centred; left-aligned 1 pixel in, right-aligned 2 pixels from the right edge, or centred.
// Owners set the members directly and repaint with Refresh; SetLabel repaints.
class COwnerdrawedBoldText : public COwnerDrawnControl
{
  public:
    COwnerdrawedBoldText(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId,
                         const wxString& strText = wxString(), const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize);
    bool Create(wxWindow* pParent, wxWindowID nId, const wxString& strText = wxString(),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    // Centre the text (wins over m_bAlignRight).
    bool m_bCenter = false;
    bool m_bAlignRight = false;
    // Text colour; the system window-text colour at construction.
    COLORREF m_crText = 0;

    void Draw(wxDC& dc, const wxRect& rect) override;

  protected:
    // The label's width in bold plus 4 pixels, one text line high plus 4.
    wxSize DoGetBestSize() const override;

  private:
    // The window's font in bold.
    wxFont GetBoldFont() const;
};
