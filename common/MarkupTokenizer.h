#pragma once

#include "common/TextReader.h"

#include <cstdint>
#include <string>
#include <string_view>

// A colour as 0x00BBGGRR: red in the low byte, then green, then blue.
using COLORREF = std::uint32_t;

// The tooltip text colour the mark-up starts with and returns to (black).
constexpr COLORREF kColorInfoText = 0x000000;

// Cuts the UTF-8 text of a styled static text into runs and follows its inline ESC (code 27) formatting
// codes, so that the drawing code can lay out and paint each run with its style and colour.
//
// Runs: a run of blanks (tab, space), a run of line breaks ("\r", "\n"), a run of punctuation ("<>,;:"),
// or a word: the characters up to the next blank, break, punctuation or ESC. A word may start with one
// formatting code (ESC and a code character); it is then empty when the code is directly followed by a
// blank, a break, punctuation or another ESC.
//
// Codes after ESC: "E"/"F" bold on/off, "4"/"5" italic on/off, "-"/"+" underline on/off, "S" superscript
// (subscript off), "s" subscript (superscript off), "T" or "t" neither, "c" colour back to the start
// colour, "C" and a digit 1-9 one of nine colours (any other character after "C": the start colour);
// other codes change nothing.
class CMarkupTokenizer
{
  public:
    // All styles off, the colour crInfoText, no text.
    explicit CMarkupTokenizer(COLORREF crInfoText = kColorInfoText);

    // Copies the text and starts at its first character. Styles and colour are kept, so a tokenizer
    // reused for a second text starts in the state the first one left.
    void SetText(std::string_view strText);

    // False, with an empty token, once the text is used up. Otherwise fills the token and the styles and
    // colour as they stand after it, and returns true.
    bool GetNextToken(std::string& strToken, bool& bBold, bool& bItalic, bool& bUnderline, bool& bSuperscript,
                      bool& bSubscript, COLORREF& crColor);

    static bool IsBlank(char32_t c) { return c == U'\t' || c == U' '; }
    static bool IsPunctuation(char32_t c);

    // The colour of ESC "C" and a digit 1-9.
    static COLORREF GetDigitColor(int nDigit);

  private:
    // Reads the code character after an ESC (and the digit after "C") and applies it.
    void ApplyCode();
    // Appends the current character and reads on while the test holds.
    template <typename Test> void AppendWhile(std::string& strToken, Test test);

    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bUnderline = false;
    bool m_bSuperscript = false;
    bool m_bSubscript = false;
    COLORREF m_crColor;
    COLORREF m_crInfoText;
    CTextReader m_reader;
};
