#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Line layout of the styled static text: the text is cut into runs by CMarkupTokenizer (ESC mark-up),
// each run is measured in its own font by the caller, and the layout places the runs on lines, wrapping
// at run boundaries. Window-free: the measuring is a callback. Coordinates in pixels, origin at the
// control's top-left corner.

using COLORREF = std::uint32_t;

// Text colour of every run of a disabled control.
constexpr COLORREF STYLED_TEXT_DISABLED = 0xA6A6A6;

struct StyledTextStyle
{
    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bUnderline = false;
    bool m_bSuperscript = false;
    bool m_bSubscript = false;
    COLORREF m_crColor = 0;

    bool operator==(const StyledTextStyle&) const = default;
};

struct StyledTextRun
{
    std::string m_strText;   // as drawn: a blank run that wrapped is dropped, not listed
    StyledTextStyle m_style; // the colour is STYLED_TEXT_DISABLED for a disabled control
    int m_nX = 0;            // top-left corner where the run is drawn (offsets applied)
    int m_nY = 0;
    int m_nWidth = 0; // measured size
    int m_nHeight = 0;
    int m_nLine = 0;        // 0 for the first line
    bool m_bVisible = true; // false when the run lies on a line past the bottom edge (not drawn)
};

struct StyledTextOptions
{
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;
    bool m_bBorder = false;             // indent 6 pixels
    bool m_bAlignRight = false;         // end the text 10 pixels from the right edge
    bool m_bCenterVertically = true;    // centre each run vertically instead of 4 pixels from the top
    bool m_bCenterHorizontally = false; // centre each line in the client width
    bool m_bEnabled = true;
};

// Measures a run in the font of its style: width and height in pixels.
using StyledTextMeasure =
    std::function<void(const std::string& strRun, const StyledTextStyle& style, int& nWidth, int& nHeight)>;

// Places the runs of strText (UTF-8 with ESC codes; attributes start off, the colour at crDefault).
// A run that is exactly "\r\n" breaks the line; any other run of breaks is laid out like a word. A run
// that would pass the wrap limit (client width - 4 - horizontal offset) starts a new line, even at the
// line start. Runs whose line bottom would reach the client's bottom are listed with m_bVisible false.
std::vector<StyledTextRun> LayoutStyledText(std::string_view strText, const StyledTextOptions& options,
                                            const StyledTextMeasure& measure, COLORREF crDefault = 0);
