/*
 * Splits mark-up into text and tag tokens, breaks a tag's attribute text into name and value
 * pairs, and converts the leading part of a value to a number. CTagReader moves one position
 * forward through a view of the text, and FindMatchingClose runs such a reader with a depth
 * counter to pair nested tags. The number readers do not report errors: they stop at the first
 * character that does not fit and return what they have, 0 if nothing.
 */
#include "controls/PPHtmlDrawerInternal.h"

#include <algorithm>
#include <climits>
#include <cwctype>

namespace PPHtml {

// Returns either a run of text or one tag, and false at the end. Inside text "<<" stands for "<"
// and "<>" for ">", so "a<<b<td>" yields the text "a<b" and then the tag "td".
bool CTagReader::Next(Token& token)
{
    token = Token{};
    token.nStart = m_nPos;
    const size_t n = m_Text.size();
    std::wstring run;
    while (m_nPos < n) {
        const wchar_t c = m_Text[m_nPos];
        if (c != L'<') {
            run += c;
            ++m_nPos;
            continue;
        }
        // A "<" as the very last character is kept as text.
        if (m_nPos + 1 == n) {
            run += L'<';
            ++m_nPos;
            continue;
        }
        if (m_Text[m_nPos + 1] == L'<') {
            run += L'<';
            m_nPos += 2;
            continue;
        }
        const size_t nClose = m_Text.find(L'>', m_nPos + 1);
        if (nClose == std::wstring_view::npos) {
            ++m_nPos; // a "<" that never closes is dropped
            continue;
        }
        if (nClose == m_nPos + 1) {
            run += L'>';
            m_nPos += 2;
            continue;
        }
        break;
    }
    // The position still points at the "<" that stopped the run, so the next call returns that
    // tag.
    if (!run.empty()) {
        token.strText = std::move(run);
        token.nEnd = m_nPos;
        return true;
    }
    if (m_nPos >= n)
        return false;

    // Certain to succeed, as the loop stops only at a "<" that has a ">" after it. Quotes are not
    // considered, so a ">" inside a quoted value ends the tag.
    const size_t nClose = m_Text.find(L'>', m_nPos + 1);
    const std::wstring_view inner = m_Text.substr(m_nPos + 1, nClose - m_nPos - 1);
    size_t nNameEnd = 0;
    // Stopping at "=" as well splits "<x=5>" into the name "x" and the attribute text "=5".
    while (nNameEnd < inner.size() && inner[nNameEnd] != L' ' && inner[nNameEnd] != L'=')
        ++nNameEnd;
    size_t nAttrs = nNameEnd;
    while (nAttrs < inner.size() && inner[nAttrs] == L' ')
        ++nAttrs;
    token.bTag = true;
    token.strName = inner.substr(0, nNameEnd);
    token.strAttrs = inner.substr(nAttrs);
    token.nStart = m_nPos;
    m_nPos = nClose + 1;
    token.nEnd = m_nPos;
    return true;
}

bool CTagReader::NextTag(Token& token)
{
    while (Next(token))
        if (token.bTag)
            return true;
    return false;
}

// Keeps the pairs in source order, duplicates included. Blanks around "=" are allowed, and a name
// without "=" gets an empty value.
CAttributes::CAttributes(std::wstring_view attrs)
{
    size_t i = 0;
    const size_t n = attrs.size();
    while (i < n) {
        while (i < n && IsSpace(attrs[i]))
            ++i;
        if (i >= n)
            break;
        size_t nName = i;
        while (i < n && !IsSpace(attrs[i]) && attrs[i] != L'=')
            ++i;
        std::wstring name(attrs.substr(nName, i - nName));
        size_t j = i;
        while (j < n && IsSpace(attrs[j]))
            ++j;
        std::wstring value;
        if (j < n && attrs[j] == L'=') {
            ++j;
            while (j < n && IsSpace(attrs[j]))
                ++j;
            if (j < n && (attrs[j] == L'"' || attrs[j] == L'\'')) {
                const wchar_t quote = attrs[j];
                size_t nEnd = attrs.find(quote, j + 1);
                // A quote that never closes takes the rest of the text as its value.
                if (nEnd == std::wstring_view::npos)
                    nEnd = n;
                value = attrs.substr(j + 1, nEnd - j - 1);
                i = std::min(n, nEnd + 1);
            } else {
                size_t nEnd = j;
                while (nEnd < n && !IsSpace(attrs[nEnd]))
                    ++nEnd;
                value = attrs.substr(j, nEnd - j);
                i = nEnd;
            }
        }
        // Drops a value with no name, such as the "=5" left over from a tag like "<x=5>".
        if (!name.empty())
            m_Items.emplace_back(std::move(name), std::move(value));
    }
}

bool CAttributes::Has(std::wstring_view name) const
{
    return std::any_of(m_Items.begin(), m_Items.end(), [&](const auto& item) { return item.first == name; });
}

// The first of several equal names wins. A missing name and an empty value both give an empty
// string; Has tells them apart.
std::wstring CAttributes::Get(std::wstring_view name) const
{
    for (const auto& item : m_Items)
        if (item.first == name)
            return item.second;
    return {};
}

bool IsSpace(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r';
}

std::wstring ToLower(std::wstring_view text)
{
    std::wstring s(text);
    for (wchar_t& c : s)
        c = static_cast<wchar_t>(std::towlower(c));
    return s;
}

std::wstring ToUpper(std::wstring_view text)
{
    std::wstring s(text);
    for (wchar_t& c : s)
        c = static_cast<wchar_t>(std::towupper(c));
    return s;
}

// The result is a view into the caller's text and must not outlive it.
std::wstring_view Trim(std::wstring_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Reads "12px" as 12 and "px" as 0. Capping at every digit keeps long input from overflowing, so
// the result stays within plus or minus INT_MAX.
long LeadingInt(std::wstring_view text)
{
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    bool bNegative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) {
        bNegative = text[i] == L'-';
        ++i;
    }
    long long n = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i)
        n = std::min<long long>(n * 10 + (text[i] - L'0'), INT_MAX);
    return static_cast<long>(bNegative ? -n : n);
}

// Detects the base from the prefix: "0x1F" is 31, "010" is 8 and "08" stops at once with 0. A sign
// is skipped without effect, and large values stop at 0xFFFFFFFF.
unsigned long LeadingUnsigned(std::wstring_view text)
{
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-'))
        ++i;
    int nBase = 10;
    if (i + 1 < text.size() && text[i] == L'0' && (text[i + 1] == L'x' || text[i + 1] == L'X') &&
        i + 2 < text.size() && std::iswxdigit(text[i + 2])) {
        nBase = 16;
        i += 2;
    } else if (i < text.size() && text[i] == L'0') {
        nBase = 8;
    }
    unsigned long long n = 0;
    for (; i < text.size(); ++i) {
        const int nDigit = HexDigit(text[i]);
        if (nDigit < 0 || nDigit >= nBase)
            break;
        n = std::min<unsigned long long>(n * nBase + nDigit, 0xFFFFFFFFull);
    }
    return static_cast<unsigned long>(n);
}

int HexDigit(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}

// Accepts only a point as decimal separator, whatever the locale, and no exponent: "1e3" gives 1.
double LeadingDouble(std::wstring_view text)
{
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    double dSign = 1.0;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) {
        dSign = text[i] == L'-' ? -1.0 : 1.0;
        ++i;
    }
    double d = 0.0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i)
        d = d * 10 + (text[i] - L'0');
    if (i < text.size() && text[i] == L'.') {
        double dScale = 0.1;
        for (++i; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i, dScale /= 10)
            d += (text[i] - L'0') * dScale;
    }
    return dSign * d;
}

// Multiplies in 64 bits and rounds halves away from zero: 7 * 1 / 2 gives 4 and -7 * 1 / 2 gives
// -4. A zero divisor returns -1, which a caller cannot tell from a real -1.
int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const long long p = static_cast<long long>(a) * b;
    const long long q = (p >= 0) == (c > 0) ? (std::llabs(p) + std::llabs(c) / 2) / std::llabs(c)
                                            : -((std::llabs(p) + std::llabs(c) / 2) / std::llabs(c));
    return Bounded(q, INT_MIN, INT_MAX);
}

int Bounded(long long v, int nMin, int nMax)
{
    return static_cast<int>(std::clamp<long long>(v, nMin, nMax));
}

// nFrom must lie behind the opening tag, because the depth already starts at 1 for it. Returns
// where the matching closing tag begins, or npos if the element stays open.
size_t FindMatchingClose(std::wstring_view text, size_t nFrom, std::wstring_view tagName)
{
    const std::wstring closeName = L"/" + std::wstring(tagName);
    CTagReader reader(text, nFrom);
    Token token;
    int nDepth = 1;
    while (reader.NextTag(token)) {
        if (token.strName == tagName) {
            ++nDepth;
        } else if (token.strName == closeName) {
            if (--nDepth == 0)
                return token.nStart;
        }
    }
    return std::wstring_view::npos;
}

} // namespace PPHtml
