#pragma once

#include "common/TextReader.h"

#include <string>
#include <string_view>

// Splits a UTF-8 text at a separator character, or at any character of a separator set. Leading line
// breaks ("\r", "\n") of each token are skipped; line breaks inside a token stay in it unless they are
// separators. Without m_bReturnEmptyTokens a run of separators counts as one; with it, each separator ends
// one token, so empty fields come back as empty tokens. Once the text is used up every call returns "";
// callers stop at the first empty token (or count fields when empty tokens matter).
//
// Example: "a,,b" with ',' gives "a", "b" (flag false) or "a", "", "b" (flag true).
class CStringTokenizer
{
  public:
    // One separator character (a code point, e.g. U'°').
    explicit CStringTokenizer(char32_t cSeparator);
    // A one-byte separator; a byte above 127 stands for the Latin-1 character of that code ('\xB0' = U'°').
    explicit CStringTokenizer(char cSeparator)
        : CStringTokenizer(char32_t(static_cast<unsigned char>(cSeparator)))
    {
    }
    // Any character of the set separates; an empty set separates nothing.
    explicit CStringTokenizer(std::string_view strSeparators);

    // Copies the text and starts at its first character. Until it is called the tokenizer has no text and
    // returns only "".
    void SetText(std::string_view strText);

    // The next token ("" once the text is used up).
    std::string NextToken();

    bool IsSeparator(char32_t c) const;

    bool m_bReturnEmptyTokens = false;

  private:
    void SkipLineBreaks();

    CTextReader m_reader;
    char32_t m_cSeparator = 0;
    std::u32string m_strSeparators; // empty for the one-character form
};
