/*
 * Converts one filter between its flags and a fixed-length text in which each flag has its own
 * position. Writing appends the blocks in order, while reading picks them by the offset constants,
 * so both must change together. The numbered option access maps a single index onto the separate
 * flag arrays.
 */
#include "analysis/model/FlopFilterPoolEntry.h"

#include <algorithm>

namespace {
constexpr const char* kFiller = "----------";
// Offsets follow from the lengths written: 1 flag, 28 options and 10 filler characters put the
// unpaired ranks at 39, and 3 rows of 13 end at 77, so the paired flag is at 78.
constexpr int kUnpairedFlag = 0;
constexpr int kUnpairedOptions = 1;
constexpr int kUnpairedRanks = 39;
constexpr int kPairedFlag = 78;
constexpr int kPairedOptions = 79;
constexpr int kPairedRanks = 98;
constexpr int kTripsFlag = 124;
constexpr int kTripsRanks = 135;

char Flag(int b)
{
    return b ? '1' : '0';
}
} // namespace

CFlopFilterPoolEntry::CFlopFilterPoolEntry()
{
    // Empty text is padded with '1' throughout, so a new entry starts with every box checked and
    // every rank allowed.
    ReadDefinitionText({});
}

std::string CFlopFilterPoolEntry::GetDefinitionText() const
{
    std::string strText;
    strText.reserve(kDefinitionLength);
    strText += Flag(m_bUnpaired);
    for (int b : m_bUnpairedOptions)
        strText += Flag(b);
    strText += kFiller;
    for (int nRow = 0; nRow < 3; ++nRow)
        for (int r = 0; r < 13; ++r)
            strText += Flag(m_bUnpairedRanks[r][nRow]);
    strText += Flag(m_bPaired);
    for (int b : m_bPairedOptions)
        strText += Flag(b);
    strText += kFiller;
    for (int nRow = 0; nRow < 2; ++nRow)
        for (int r = 0; r < 13; ++r)
            strText += Flag(m_bPairedRanks[r][nRow]);
    strText += Flag(m_bTrips);
    strText += kFiller;
    for (int b : m_bTripsRanks)
        strText += Flag(b);
    return strText;
}

void CFlopFilterPoolEntry::ReadDefinitionText(std::string_view strText)
{
    std::string strPadded(strText.substr(0, std::min<size_t>(strText.size(), kDefinitionLength)));
    // Text that is too short gets '1' for its missing tail, so every read below stays in bounds.
    strPadded.resize(kDefinitionLength, '1');
    const auto set = [&](int nPos) { return strPadded[static_cast<size_t>(nPos)] == '1' ? 1 : 0; };
    // Differs from set for characters other than '0' and '1': a '-' leaves a box unchecked but
    // allows a rank.
    const auto allowed = [&](int nPos) { return strPadded[static_cast<size_t>(nPos)] != '0' ? 1 : 0; };
    m_bUnpaired = set(kUnpairedFlag);
    for (int i = 0; i < 28; ++i)
        m_bUnpairedOptions[i] = set(kUnpairedOptions + i);
    for (int nRow = 0; nRow < 3; ++nRow)
        for (int r = 0; r < 13; ++r)
            m_bUnpairedRanks[r][nRow] = allowed(kUnpairedRanks + 13 * nRow + r);
    m_bPaired = set(kPairedFlag);
    for (int i = 0; i < 9; ++i)
        m_bPairedOptions[i] = set(kPairedOptions + i);
    for (int nRow = 0; nRow < 2; ++nRow)
        for (int r = 0; r < 13; ++r)
            m_bPairedRanks[r][nRow] = allowed(kPairedRanks + 13 * nRow + r);
    m_bTrips = set(kTripsFlag);
    for (int r = 0; r < 13; ++r)
        m_bTripsRanks[r] = allowed(kTripsRanks + r);
}

bool CFlopFilterPoolEntry::IsOptionSet(int nOption) const
{
    if (nOption < 0 || nOption > 37)
        return false;
    if (nOption < 28)
        return m_bUnpairedOptions[nOption] != 0;
    // Options 28 to 36 are the paired ones: option 30 is m_bPairedOptions[2], and 37 falls through
    // to the trips flag.
    if (nOption < 37)
        return m_bPairedOptions[nOption - 28] != 0;
    return m_bTrips != 0;
}

void CFlopFilterPoolEntry::SetOption(int nOption, bool bSet)
{
    if (nOption < 0 || nOption > 37)
        return;
    if (nOption < 28)
        m_bUnpairedOptions[nOption] = bSet ? 1 : 0;
    else if (nOption < 37)
        m_bPairedOptions[nOption - 28] = bSet ? 1 : 0;
    else
        m_bTrips = bSet ? 1 : 0;
}

void CFlopFilterPoolEntry::CopySettings(const CFlopFilterPoolEntry& other)
{
    // Saved first because the whole-object assignment overwrites the name and the user mark too.
    const std::string strName = m_strName;
    const int bUserDefined = m_bUserDefined;
    *this = other;
    m_strName = strName;
    m_bUserDefined = bUserDefined;
}
