#pragma once
// Pieces shared by the source files of CPPHtmlDrawer: the tag reader, attribute lists, number readers
// and the state of one text block.

#include "controls/PPHtmlDrawer.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace PPHtml {

// One piece of mark-up: a text run (literal "<" already resolved) or a tag.
struct Token
{
    bool bTag = false;
    std::wstring strText;  // text run
    std::wstring strName;  // tag name as written ("/b" for a closing tag)
    std::wstring strAttrs; // attribute text from the name's delimiter on, leading spaces removed
    size_t nStart = 0;     // position of the token in the scanned text
    size_t nEnd = 0;       // position after it
};

// Reads text runs and tags in order. Two "<" in a row are one literal "<", a "<" as the last character
// is literal, a "<" without any ">" after it is dropped, and "<>" reads as ">".
class CTagReader
{
  public:
    explicit CTagReader(std::wstring_view text, size_t nPos = 0) : m_Text(text), m_nPos(nPos) {}
    bool Next(Token& token);
    // Like Next, but skips text runs.
    bool NextTag(Token& token);
    size_t Position() const { return m_nPos; }

  private:
    std::wstring_view m_Text;
    size_t m_nPos;
};

// Attribute list of a tag: name, optional "=" (spaces around it allowed) and a value in single or
// double quotes or up to the next space. Names are case-sensitive.
class CAttributes
{
  public:
    explicit CAttributes(std::wstring_view attrs);
    bool Has(std::wstring_view name) const;
    // The first value of the attribute, or empty.
    std::wstring Get(std::wstring_view name) const;
    const std::vector<std::pair<std::wstring, std::wstring>>& Items() const { return m_Items; }

  private:
    std::vector<std::pair<std::wstring, std::wstring>> m_Items;
};

std::wstring ToLower(std::wstring_view text);
std::wstring ToUpper(std::wstring_view text);
std::wstring_view Trim(std::wstring_view text);
bool IsSpace(wchar_t c);
// Leading decimal integer after optional spaces and sign (0 when there is none).
long LeadingInt(std::wstring_view text);
// Leading unsigned number in base 0: "0x" hexadecimal, a leading "0" octal, else decimal.
unsigned long LeadingUnsigned(std::wstring_view text);
// Value of a hexadecimal digit, -1 for any other character.
int HexDigit(wchar_t c);
// Leading decimal number as a double (C locale); 0 when there is none.
double LeadingDouble(std::wstring_view text);
// a * b / c rounded to the nearest integer, as the Windows MulDiv (c == 0 gives -1).
int MulDiv(int a, int b, int c);
int Bounded(long long v, int nMin, int nMax);

// Position of the matching close tag (name "/" + tagName) of an element that starts at nFrom (after
// its opening tag), counting nested elements of the same name; npos when unmatched.
size_t FindMatchingClose(std::wstring_view text, size_t nFrom, std::wstring_view tagName);

} // namespace PPHtml

// State of one text block in either pass.
struct CPPHtmlDrawer::BlockState
{
    int nLeft = 0; // block rectangle
    int nTop = 0;
    int nWidth = 0;
    int nWrap = 0;          // wrap width; 0 = no wrapping
    int y = 0;              // top of the current line
    int nLineStart = 0;     // x of the current line's start
    int nPos = 0;           // natural advance from the line start (decides wrapping and tab stops)
    int nExtra = 0;         // extra pixels of justification already added on this line
    int nFirstLine = 0;     // index of the block's first line
    int nWidest = 0;        // widest line of the block (measuring)
    int nAscent = 0;        // ascent of the current line so far (measuring)
    bool bPlaced = false;   // anything placed on the current line
    HtmlLineInfo line;      // the current line (measuring: being built; drawing: as recorded)
    int nJustifySpaces = 0; // spaces passed on a justified line (drawing)

    int X() const { return nLineStart + nPos + nExtra; }
};
