/*
 * Cuts tokens from a text held by the reader: NextToken passes over line breaks, collects
 * characters up to a separator and then consumes it, so each call resumes where the previous one
 * stopped.
 */
#include "common/StringTokenizer.h"

CStringTokenizer::CStringTokenizer(char32_t cSeparator) : m_cSeparator(cSeparator) {}

CStringTokenizer::CStringTokenizer(std::string_view strSeparators)
    : m_strSeparators(DecodeUtf8(strSeparators))
{
    // A set that names no character must not fall back to the single separator (code 0).
    if (m_strSeparators.empty())
        m_cSeparator = char32_t(-1);
}

void CStringTokenizer::SetText(std::string_view strText)
{
    m_reader.SetText(strText);
}

bool CStringTokenizer::IsSeparator(char32_t c) const
{
    if (m_strSeparators.empty())
        return c == m_cSeparator;
    return m_strSeparators.find(c) != std::u32string::npos;
}

void CStringTokenizer::SkipLineBreaks()
{
    while (!m_reader.IsAtEnd() && IsLineBreakChar(m_reader.GetCurrent()))
        m_reader.ReadNextChar();
}

std::string CStringTokenizer::NextToken()
{
    std::string strToken;
    // Comes before the separator test, so a line break that is itself a separator makes no empty
    // token.
    SkipLineBreaks();
    while (!m_reader.IsAtEnd() && !IsSeparator(m_reader.GetCurrent())) {
        m_reader.AppendCurrent(strToken);
        m_reader.ReadNextChar();
    }
    if (m_bReturnEmptyTokens) {
        m_reader.ReadNextChar();
    } else {
        // The run is consumed after a token, not before one: ",a" gives "" first, then "a".
        while (!m_reader.IsAtEnd() && IsSeparator(m_reader.GetCurrent()))
            m_reader.ReadNextChar();
    }
    return strToken;
}
