/*
 * Decodes UTF-8 with a fallback for malformed bytes, and steps a reader through its own copy of a
 * text. The decoder gives a value and a byte count; the reader adds that count to its index, which
 * finds the next character and marks the bytes of the current one.
 */
#include "common/TextReader.h"

std::size_t DecodeUtf8At(std::string_view strText, std::size_t nPos, char32_t& c)
{
    if (nPos >= strText.size())
        return 0;
    const auto b0 = static_cast<unsigned char>(strText[nPos]);
    // Set before the checks, so each early return of 1 leaves this value in place: byte 0xFF gives
    // 0xDCFF.
    c = 0xDC00 + b0;
    if (b0 < 0x80) {
        c = b0;
        return 1;
    }
    std::size_t nLength = 0;
    char32_t cValue = 0;
    char32_t cMin = 0;
    if ((b0 & 0xE0) == 0xC0) {
        nLength = 2;
        cValue = b0 & 0x1F;
        // The smallest value that needs this many bytes: C0 80 yields 0, below 0x80, and is
        // refused as overlong.
        cMin = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        nLength = 3;
        cValue = b0 & 0x0F;
        cMin = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        nLength = 4;
        cValue = b0 & 0x07;
        cMin = 0x10000;
    } else {
        return 1;
    }
    if (nPos + nLength > strText.size())
        return 1;
    for (std::size_t i = 1; i < nLength; ++i) {
        const auto b = static_cast<unsigned char>(strText[nPos + i]);
        if ((b & 0xC0) != 0x80)
            return 1;
        // Each continuation byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
        cValue = (cValue << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not well-formed.
    if (cValue < cMin || cValue > 0x10FFFF || (cValue >= 0xD800 && cValue <= 0xDFFF))
        return 1;
    c = cValue;
    return nLength;
}

std::u32string DecodeUtf8(std::string_view strText)
{
    std::u32string strCodes;
    char32_t c = 0;
    for (std::size_t nPos = 0, nLength = 0; (nLength = DecodeUtf8At(strText, nPos, c)) != 0; nPos += nLength)
        strCodes += c;
    return strCodes;
}

void CTextReader::SetText(std::string_view strText)
{
    m_strText.assign(strText);
    m_bEnd = false;
    m_nNextIndex = 0;
    m_nCurrentPos = 0;
    m_nCurrentLength = 0;
    // Reads from index 0, so the resets above must come first.
    ReadNextChar();
}

void CTextReader::ReadNextChar()
{
    if (m_nNextIndex >= m_strText.size()) {
        m_bEnd = true;
        return;
    }
    m_nCurrentPos = m_nNextIndex;
    m_nCurrentLength = DecodeUtf8At(m_strText, m_nNextIndex, m_cCurrent);
    m_nNextIndex += m_nCurrentLength;
}

void CTextReader::AppendCurrent(std::string& strToken) const
{
    strToken.append(m_strText, m_nCurrentPos, m_nCurrentLength);
}
