/*
 * Splits styled text into runs, one for each GetNextToken call, by the class of the character the
 * run starts with. The style and colour members carry over from run to run. ApplyCode changes them
 * before AppendWhile collects the word behind a code, so the values handed out with that word
 * already include the code.
 */
#include "common/MarkupTokenizer.h"

namespace {

constexpr char32_t s_cEscape = 27;

constexpr COLORREF Rgb(unsigned nRed, unsigned nGreen, unsigned nBlue)
{
    return COLORREF(nRed | (nGreen << 8) | (nBlue << 16));
}

constexpr COLORREF s_aDigitColors[9] = {
    Rgb(192, 0, 192), Rgb(238, 0, 0),   Rgb(0, 192, 0), Rgb(0, 0, 238), Rgb(64, 64, 64),
    Rgb(0, 0, 128),   Rgb(44, 44, 195), Rgb(0, 128, 0), Rgb(221, 0, 0),
};

} // namespace

CMarkupTokenizer::CMarkupTokenizer(COLORREF crInfoText) : m_crColor(crInfoText), m_crInfoText(crInfoText) {}

void CMarkupTokenizer::SetText(std::string_view strText)
{
    m_reader.SetText(strText);
}

bool CMarkupTokenizer::IsPunctuation(char32_t c)
{
    return c == U'<' || c == U'>' || c == U',' || c == U';' || c == U':';
}

COLORREF CMarkupTokenizer::GetDigitColor(int nDigit)
{
    return (nDigit >= 1 && nDigit <= 9) ? s_aDigitColors[nDigit - 1] : 0;
}

// Stops at the first character that fails the test; it stays current and so opens the next token.
template <typename Test> void CMarkupTokenizer::AppendWhile(std::string& strToken, Test test)
{
    while (!m_reader.IsAtEnd() && test(m_reader.GetCurrent())) {
        m_reader.AppendCurrent(strToken);
        m_reader.ReadNextChar();
    }
}

void CMarkupTokenizer::ApplyCode()
{
    // Steps from the ESC to its code character. The read at the end of the method steps past the
    // code, so neither gets into the word.
    m_reader.ReadNextChar();
    switch (m_reader.GetCurrent()) {
    case U'E':
        m_bBold = true;
        break;
    case U'F':
        m_bBold = false;
        break;
    case U'4':
        m_bItalic = true;
        break;
    case U'5':
        m_bItalic = false;
        break;
    case U'-':
        m_bUnderline = true;
        break;
    case U'+':
        m_bUnderline = false;
        break;
    case U'S':
        m_bSuperscript = true;
        m_bSubscript = false;
        break;
    case U's':
        m_bSubscript = true;
        m_bSuperscript = false;
        break;
    case U'T':
    case U't':
        m_bSuperscript = false;
        m_bSubscript = false;
        break;
    case U'c':
        m_crColor = m_crInfoText;
        break;
    case U'C': {
        m_reader.ReadNextChar();
        const char32_t cDigit = m_reader.GetCurrent();
        // Digit 1 takes entry 0 and digit 9 entry 8. Any other character, "0" included, gives the
        // start colour and is passed over all the same.
        m_crColor = (cDigit >= U'1' && cDigit <= U'9') ? s_aDigitColors[cDigit - U'1'] : m_crInfoText;
        break;
    }
    default:
        break;
    }
    m_reader.ReadNextChar();
}

bool CMarkupTokenizer::GetNextToken(std::string& strToken, bool& bBold, bool& bItalic, bool& bUnderline,
                                    bool& bSuperscript, bool& bSubscript, COLORREF& crColor)
{
    strToken.clear();
    if (m_reader.IsAtEnd())
        return false;
    const char32_t c = m_reader.GetCurrent();
    if (IsBlank(c)) {
        AppendWhile(strToken, IsBlank);
    } else if (IsLineBreakChar(c)) {
        AppendWhile(strToken, IsLineBreakChar);
    } else if (IsPunctuation(c)) {
        AppendWhile(strToken, IsPunctuation);
    } else {
        if (c == s_cEscape)
            ApplyCode();
        AppendWhile(strToken, [](char32_t cWord) {
            // ESC ends a word too: "ab", ESC, "Ecd" gives "ab" in the old style, then "cd" in
            // bold.
            return !IsBlank(cWord) && !IsLineBreakChar(cWord) && !IsPunctuation(cWord) && cWord != s_cEscape;
        });
    }
    bBold = m_bBold;
    bItalic = m_bItalic;
    bUnderline = m_bUnderline;
    bSuperscript = m_bSuperscript;
    bSubscript = m_bSubscript;
    crColor = m_crColor;
    return true;
}
