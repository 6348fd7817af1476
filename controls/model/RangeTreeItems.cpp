/*
 * Reads the text of a range-tree entry into parallel arrays, where index i across all of them
 * describes one group record. The constructor gives the arrays their full size and Parse
 * overwrites them in place, so the getters return nothing of a text until Parse has run. The two
 * free field readers report no errors: a field without readable digits becomes 0.
 */
#include "controls/model/RangeTreeItems.h"

#include "common/StringTokenizer.h"

#include <climits>

namespace {

constexpr std::string_view s_strDegree = "\xC2\xB0";

} // namespace

int ReadRecordNumber(std::string_view strField)
{
    size_t n = 0;
    while (n < strField.size() && (strField[n] == ' ' || strField[n] == '\t'))
        ++n;
    long long nValue = 0;
    for (; n < strField.size() && strField[n] >= '0' && strField[n] <= '9'; ++n) {
        nValue = nValue * 10 + (strField[n] - '0');
        // Clamping at each digit keeps the next step within long long, however many digits follow.
        if (nValue > INT_MAX)
            nValue = INT_MAX;
    }
    return int(nValue);
}

COLORREF ReadRecordColor(std::string_view strField)
{
    auto part = [&](size_t nStart) -> COLORREF {
        // substr throws when it starts past the end, so a missing group is caught first. "255128
        // 0" gives 255, 128 and 0, packed as 0x0080FF.
        if (nStart >= strField.size())
            return 0;
        return COLORREF(ReadRecordNumber(strField.substr(nStart, 3))) & 0xFF;
    };
    return part(0) | (part(3) << 8) | (part(6) << 16);
}

CRangeTreeItems::CRangeTreeItems()
    : m_astrRanges(kCapacity), m_astrNames(kCapacity), m_anIds(kCapacity, 0), m_anParents(kCapacity, 0),
      m_acrColors(kCapacity, 0), m_anValues(kCapacity, 0)
{
}

void CRangeTreeItems::Parse(std::string_view strText)
{
    m_nCount = 0;
    m_bHasParts = strText.find(s_strDegree) != std::string_view::npos ? 1 : 0;
    if (!m_bHasParts) {
        // The count stays 0 here, so the text is reached through GetRange(0) and not by looping
        // over the count.
        m_astrRanges[0] = std::string(strText);
        m_acrColors[0] = kPlainColor;
        return;
    }
    CStringTokenizer tokenizer(U'\u00B0');
    // An empty field (a group without a name) stays in its place, so the fields after it keep theirs.
    tokenizer.m_bReturnEmptyTokens = true;
    tokenizer.SetText(strText);
    std::string strToken = tokenizer.NextToken();
    // The capacity test comes before the slot is written. The fields must be fetched in exactly
    // this order, as each NextToken call moves on by one.
    while (!strToken.empty() && m_nCount < kCapacity) {
        const size_t i = size_t(m_nCount);
        m_astrRanges[i] = strToken;
        m_anIds[i] = ReadRecordNumber(tokenizer.NextToken());
        m_anParents[i] = ReadRecordNumber(tokenizer.NextToken());
        m_acrColors[i] = ReadRecordColor(tokenizer.NextToken());
        m_astrNames[i] = tokenizer.NextToken();
        m_anValues[i] = ReadRecordNumber(tokenizer.NextToken());
        ++m_nCount;
        strToken = tokenizer.NextToken();
    }
}

std::string CRangeTreeItems::GetRange(int i) const
{
    // The bound is the capacity and not m_nCount, which keeps part 0 readable after a plain text.
    return i >= 0 && i < kCapacity ? m_astrRanges[size_t(i)] : std::string();
}

std::string CRangeTreeItems::GetName(int i) const
{
    return i >= 0 && i < kCapacity ? m_astrNames[size_t(i)] : std::string();
}

int CRangeTreeItems::GetField2(int i) const
{
    return i >= 0 && i < kCapacity ? m_anIds[size_t(i)] : 0;
}

int CRangeTreeItems::GetField3(int i) const
{
    return i >= 0 && i < kCapacity ? m_anParents[size_t(i)] : 0;
}

COLORREF CRangeTreeItems::GetColor(int i) const
{
    return i >= 0 && i < kCapacity ? m_acrColors[size_t(i)] : 0;
}

int CRangeTreeItems::GetField6(int i) const
{
    return i >= 0 && i < kCapacity ? m_anValues[size_t(i)] : 0;
}
