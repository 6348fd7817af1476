#include "controls/OwnerdrawedStatic.h"

#include "common/MarkupTokenizer.h"
#include "common/ui/FontContainer.h"
#include "platform/ui/WxText.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

// The description of a font as the font cache keys it: face, cell height in pixels, weight and flags. The
// toolkit gives a font's pixel size as its cell height (ascent and descent), so the runs take the size of
// the base font itself.
LogFont DescribeFont(const wxFont& font)
{
    LogFont logFont;
    const int nPixels = font.GetPixelSize().GetHeight();
    logFont.lfHeight = nPixels > 0 ? nPixels : 0;
    logFont.lfWeight = font.GetNumericWeight();
    logFont.lfItalic = font.GetStyle() == wxFONTSTYLE_NORMAL ? 0 : 1;
    logFont.lfUnderline = font.GetUnderlined() ? 1 : 0;
    logFont.lfCharSet = ANSI_CHARSET;
    logFont.lfPitchAndFamily = VARIABLE_PITCH;
    logFont.SetFaceName(font.GetFaceName());
    return logFont;
}

bool IsBreakRun(const std::string& strRun)
{
    return strRun.find_first_not_of("\r\n") == std::string::npos;
}

// Cell height of superscript and subscript runs.
constexpr int s_nScriptCellHeight = 12;

} // namespace

COwnerdrawedStatic::COwnerdrawedStatic(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId,
                                       const wxString& strText, const wxPoint& pos, const wxSize& size)
    : COwnerDrawnControl(drawing)
{
    Create(pParent, nId, strText, pos, size);
}

bool COwnerdrawedStatic::Create(wxWindow* pParent, wxWindowID nId, const wxString& strText,
                                const wxPoint& pos, const wxSize& size)
{
    if (!COwnerDrawnControl::Create(pParent, nId, pos, size))
        return false;
    SetLabel(strText);
    return true;
}

wxFont COwnerdrawedStatic::GetParentFont() const
{
    const wxWindow* pParent = GetParent();
    return pParent && pParent->GetFont().IsOk() ? pParent->GetFont() : *wxNORMAL_FONT;
}

int COwnerdrawedStatic::GetOneLineHeight() const
{
    const wxFont font = GetParentFont();
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    int nLine = 0;
    for (const bool bBold : {false, true}) {
        StyledTextStyle style;
        style.m_bBold = bBold;
        dc.SetFont(*GetStyledRunFont(Drawing().Fonts(), font, style));
        nLine = std::max(nLine, dc.GetTextExtent("Hg").GetHeight());
    }
    // A centred line is drawn when its bottom stays above the client's (a pixel either side, two more
    // inside a frame); a top-aligned one starts 4 pixels down.
    if (m_bCenterVertically)
        return nLine + (m_bBorder ? 4 : 2);
    return nLine + 6;
}

int COwnerdrawedStatic::GetTextHeight(int nWidth) const
{
    if (nWidth <= 0 || GetLabel().empty())
        return 0;
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    // Laid out from the top on an unbounded height, every run lies 4 pixels below its line's top.
    int nHeight = 0;
    for (const StyledTextRun& run : LayoutLabel(dc, GetParentFont(), wxRect(0, 0, nWidth, 1 << 20), false)) {
        const int nLineTop = run.m_nY - 4;
        // Centred, the first line stands in the middle and the rest below it.
        const int nNeeded =
            m_bCenterVertically ? 2 * nLineTop + run.m_nHeight + 2 : run.m_nY + run.m_nHeight + 2;
        nHeight = std::max(nHeight, nNeeded);
    }
    return nHeight;
}

int COwnerdrawedStatic::GetTextWidth() const
{
    if (GetLabel().empty())
        return 0;
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    // The widest line, whatever its alignment shifts it by.
    std::map<int, int> lineWidths;
    for (const StyledTextRun& run : LayoutLabel(dc, GetParentFont(), wxRect(0, 0, 1 << 20, 1 << 20), false))
        lineWidths[run.m_nLine] += run.m_nWidth;
    int nWidest = 0;
    for (const auto& [nLine, nWidth] : lineWidths)
        nWidest = std::max(nWidest, nWidth);
    // The layout wraps a run that passes 4 pixels short of the right edge, less the border's indent; a
    // right-aligned line ends 10 pixels short.
    return nWidest + (m_bAlignRight ? 10 : (m_bBorder ? 6 : 0) + 4);
}

wxSize COwnerdrawedStatic::GetMinSize() const
{
    wxSize size = COwnerDrawnControl::GetMinSize();
    if (size.y <= 0 || m_bFrameOnly)
        return size;
    const int nLine = GetOneLineHeight();
    // A field too low for two lines is meant for one: it is as wide as its line.
    if (size.y < 2 * nLine - 4)
        size.x = std::max(size.x, GetTextWidth());
    // Wrapped, the label takes the lines it needs at the width it has (at least the least width).
    size.y = std::max({size.y, nLine, GetTextHeight(std::max(size.x, GetSize().x))});
    return size;
}

const wxFont* COwnerdrawedStatic::GetRunFont(const StyledTextStyle& style) const
{
    return GetStyledRunFont(Drawing().Fonts(), m_font, style);
}

const wxFont* COwnerdrawedStatic::GetStyledRunFont(CFontContainer& fonts, const wxFont& baseFont,
                                                   const StyledTextStyle& style)
{
    LogFont logFont = DescribeFont(baseFont);
    logFont.lfWeight = style.m_bBold ? FW_BOLD : FW_NORMAL;
    logFont.lfItalic = style.m_bItalic ? 1 : 0;
    logFont.lfUnderline = style.m_bUnderline ? 1 : 0;
    if (style.m_bSuperscript || style.m_bSubscript)
        logFont.lfHeight = s_nScriptCellHeight;
    return fonts.GetFont(logFont);
}

std::vector<StyledTextRun> COwnerdrawedStatic::LayoutText(wxDC& dc, const wxRect& rect)
{
    m_font = GetParentFont();
    return LayoutLabel(dc, m_font, rect, m_bCenterVertically);
}

std::vector<StyledTextRun> COwnerdrawedStatic::LayoutLabel(wxDC& dc, const wxFont& font, const wxRect& rect,
                                                           bool bCenterVertically) const
{
    StyledTextOptions options;
    options.m_nClientWidth = rect.width;
    options.m_nClientHeight = rect.height;
    options.m_bBorder = m_bBorder;
    options.m_bAlignRight = m_bAlignRight;
    options.m_bCenterVertically = bCenterVertically;
    options.m_bCenterHorizontally = m_bCenterHorizontally;
    options.m_bEnabled = IsEnabled();
    const auto measure = [&](const std::string& strRun, const StyledTextStyle& style, int& nWidth,
                             int& nHeight) {
        dc.SetFont(*GetStyledRunFont(Drawing().Fonts(), font, style));
        if (IsBreakRun(strRun)) {
            // Break characters have no glyphs; the toolkit would measure them as extra lines.
            nWidth = 0;
            nHeight = dc.GetCharHeight();
            return;
        }
        wxCoord cx = 0;
        wxCoord cy = 0;
        dc.GetTextExtent(ToWx(strRun), &cx, &cy);
        nWidth = cx;
        nHeight = cy;
    };
    std::vector<StyledTextRun> aRuns = LayoutStyledText(ToUtf8(GetLabel()), options, measure, kColorInfoText);
    for (StyledTextRun& run : aRuns) {
        run.m_nX += rect.x;
        run.m_nY += rect.y;
    }
    return aRuns;
}

void COwnerdrawedStatic::DrawBackground(wxDC& dc, const wxRect& rect) const
{
    const bool bEnabled = IsEnabled();
    if (m_bBorder) {
        const wxRect box = wxRect(rect).Deflate(1);
        COLORREF crBox = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
        if (m_bTransparent)
            crBox = STATIC_BACKGROUND;
        else if (!bEnabled)
            crBox = STATIC_BOX_DISABLED;
        dc.SetPen(wxPen(ToWxColour(bEnabled ? STATIC_FRAME : STATIC_FRAME_DISABLED)));
        dc.SetBrush(wxBrush(ToWxColour(crBox)));
        dc.DrawRectangle(box);
    } else if (!m_bTransparent) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(ToWxColour(STATIC_BACKGROUND)));
        dc.DrawRectangle(rect);
    }
}

void COwnerdrawedStatic::Draw(wxDC& dc, const wxRect& rect)
{
    if (m_bFrameOnly) {
        dc.SetPen(wxPen(ToWxColour(STATIC_FRAME)));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(rect);
        return;
    }
    DrawBackground(dc, rect);
    if (GetLabel().empty())
        return;
    const wxFont oldFont = dc.GetFont();
    dc.SetClippingRegion(rect);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    for (const StyledTextRun& run : LayoutText(dc, rect)) {
        if (!run.m_bVisible || IsBreakRun(run.m_strText))
            continue;
        dc.SetFont(*GetRunFont(run.m_style));
        dc.SetTextForeground(ToWxColour(run.m_style.m_crColor));
        dc.DrawText(ToWx(run.m_strText), run.m_nX, run.m_nY);
    }
    dc.DestroyClippingRegion();
    if (oldFont.IsOk())
        dc.SetFont(oldFont);
}
