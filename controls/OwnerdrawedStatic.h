#pragma once

#include "common/ui/Colors.h"
#include "controls/OwnerDrawnControl.h"
#include "controls/model/StyledTextLayout.h"

#include <wx/font.h>

#include <vector>

// Colours of the styled static text.
constexpr COLORREF STATIC_FRAME = 0xB99D7F;          // frame of a bordered box and of a frame-only control
constexpr COLORREF STATIC_FRAME_DISABLED = 0xCCCCCC; // frame of a disabled bordered box
constexpr COLORREF STATIC_BOX_DISABLED = 0xF0F0F0;   // box of a disabled bordered control
constexpr COLORREF STATIC_BACKGROUND = 0xF5F5F5;     // the application's light dialog background

// A text panel that draws its label with the ESC mark-up of CMarkupTokenizer (bold, italic, underline,
// superscript, subscript, nine colours; a run that is exactly "\r\n" breaks the line), wrapped at run
// boundaries, optionally in a framed white box. Owners set the text with SetLabel (which repaints) and the
// layout flags as members (repaint with Refresh). The base font is the parent's, fetched at every drawing;
// run fonts come from the font cache of its drawing.
class COwnerdrawedStatic : public COwnerDrawnControl
{
  public:
    COwnerdrawedStatic(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId,
                       const wxString& strText = wxString(), const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize);
    bool Create(wxWindow* pParent, wxWindowID nId, const wxString& strText = wxString(),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    // Framed box (window colour, 0xF0F0F0 when disabled) and text indented 6 pixels.
    bool m_bBorder = false;
    // Right-align a one-line text (it ends 10 pixels from the right edge).
    bool m_bAlignRight = false;
    // Centre each line's runs vertically instead of placing them 4 pixels from the top.
    bool m_bCenterVertically = true;
    // Centre each line horizontally.
    bool m_bCenterHorizontally = false;
    // Without border: no background; with border: the box takes the light dialog background.
    bool m_bTransparent = false;
    // Only a one-pixel frame in STATIC_FRAME is drawn.
    bool m_bFrameOnly = false;

    void Draw(wxDC& dc, const wxRect& rect) override;

    // The runs Draw paints for the current label and flags, in rect's coordinates (the dc measures).
    std::vector<StyledTextRun> LayoutText(wxDC& dc, const wxRect& rect);

    // The font of a run in the style, made from the base font through the font cache fonts: weight 400 or
    // 700, italic, underline, cell height 12 for superscript and subscript runs.
    static const wxFont* GetStyledRunFont(CFontContainer& fonts, const wxFont& baseFont,
                                          const StyledTextStyle& style);

    // The base font of the latest drawing (the parent's font).
    const wxFont& GetBaseFont() const { return m_font; }

    // The height one line of text needs in the parent's font with the current flags.
    int GetOneLineHeight() const;
    // The height the current label needs to show all its lines at the width (0 for no label or width).
    int GetTextHeight(int nWidth) const;
    // The width the current label needs on one line (0 for no label).
    int GetTextWidth() const;
    // A height fixed at creation grows to one line and to the label's lines at the least width, and a field
    // too low for two lines grows as wide as its line, so a larger desktop text size never hides its text.
    wxSize GetMinSize() const override;

  private:
    wxFont GetParentFont() const;
    std::vector<StyledTextRun> LayoutLabel(wxDC& dc, const wxFont& font, const wxRect& rect,
                                           bool bCenterVertically) const;
    void DrawBackground(wxDC& dc, const wxRect& rect) const;
    const wxFont* GetRunFont(const StyledTextStyle& style) const;

    wxFont m_font;
};
