#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Reads a UTF-8 text one character (code point) at a time, keeping the bytes of each character so that
// tokens cut from the text are byte-exact copies of it.

// The code point that starts at byte nPos of the text and the number of bytes it takes (0 at the end of
// the text). A byte that does not start a well-formed sequence counts as one character of its own, with
// the value 0xDC00 + byte (a lone surrogate, so it never equals a real character).
std::size_t DecodeUtf8At(std::string_view strText, std::size_t nPos, char32_t& c);

// All code points of a text, read as DecodeUtf8At does.
std::u32string DecodeUtf8(std::string_view strText);

// True for "\r" and "\n".
inline bool IsLineBreakChar(char32_t c)
{
    return c == U'\r' || c == U'\n';
}

class CTextReader
{
  public:
    // A reader over an empty text: already at the end.
    CTextReader() = default;

    // Copies the text, clears the end flag and reads the first character.
    void SetText(std::string_view strText);

    // Makes the next character current; at the end of the text sets the end flag and leaves the current
    // character as it was.
    void ReadNextChar();

    bool IsAtEnd() const { return m_bEnd; }
    char32_t GetCurrent() const { return m_cCurrent; }
    // Appends the bytes of the current character.
    void AppendCurrent(std::string& strToken) const;

  private:
    bool m_bEnd = true;
    std::string m_strText;
    char32_t m_cCurrent = 0;
    std::size_t m_nCurrentPos = 0;
    std::size_t m_nCurrentLength = 0;
    std::size_t m_nNextIndex = 0; // byte index of the next character
};
