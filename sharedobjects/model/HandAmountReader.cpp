// Amounts of hand histories in every form the rooms write them.
#include "sharedobjects/model/HandAmountReader.h"

#include "platform/base/NumberText.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <cctype>
#include <string_view>
#include <utility>

size_t CHandAmountReader::DigitsEnd(const std::string& strText, size_t i)
{
    while (i < strText.size() && std::isdigit(static_cast<unsigned char>(strText[i])))
        ++i;
    return i;
}

size_t CHandAmountReader::GroupSeparatorAt(const std::string& strText, size_t i) const
{
    if (i >= strText.size() || strText[i] == m_cDecimal)
        return 0;
    if (std::string_view(",. '").find(strText[i]) != std::string_view::npos)
        return 1;
    for (const std::string_view space : {"\xC2\xA0", "\xE2\x80\xAF"})
        if (strText.compare(i, space.size(), space) == 0)
            return space.size();
    return 0;
}

std::string CHandAmountReader::PlainNumber(const std::string& strText, size_t& nEnd) const
{
    size_t i = 0;
    bool bNegative = false;
    for (; i < strText.size() && !std::isdigit(static_cast<unsigned char>(strText[i])); ++i) {
        const unsigned char c = static_cast<unsigned char>(strText[i]);
        if (c == '-')
            bNegative = true;
        else if (c < 0x80 && std::string_view(" \t[($").find(char(c)) == std::string_view::npos)
            break;
    }
    nEnd = 0;
    if (i >= strText.size() || !std::isdigit(static_cast<unsigned char>(strText[i])))
        return std::string();
    size_t nDigits = DigitsEnd(strText, i);
    std::string strPlain = (bNegative ? "-" : "") + strText.substr(i, nDigits - i);
    i = nDigits;
    for (;;) {
        const size_t nGroup = GroupSeparatorAt(strText, i);
        const bool bPointOrComma = i < strText.size() && (strText[i] == ',' || strText[i] == '.');
        if (nGroup > 0 && DigitsEnd(strText, i + nGroup) == i + nGroup + 3) {
            strPlain += strText.substr(i + nGroup, 3);
            i += nGroup + 3;
            continue;
        }
        if (bPointOrComma && (m_cDecimal == 0 || strText[i] == m_cDecimal) &&
            DigitsEnd(strText, i + 1) > i + 1) {
            nDigits = DigitsEnd(strText, i + 1);
            strPlain += "." + strText.substr(i + 1, nDigits - i - 1);
            i = nDigits;
        }
        break;
    }
    nEnd = i;
    return strPlain;
}

double CHandAmountReader::AmountValue(const std::string& strText) const
{
    size_t nEnd = 0;
    return LeadingDoubleC(PlainNumber(strText, nEnd));
}

char CHandAmountReader::FindDecimalCharacter(const std::vector<std::string>& aLines)
{
    int nComma = 0;
    int nPoint = 0;
    const char* const apszAmountLines[] = {"in chips",  " posts",   " bets", " calls",  " raises",
                                           "collected", "returned", "pot",   " Blinds", "Seat "};
    for (const std::string& strLine : aLines) {
        bool bAmounts = false;
        for (const char* pszKey : apszAmountLines)
            bAmounts = bAmounts || strLine.find(pszKey) != std::string::npos;
        for (size_t i = 0; bAmounts && i < strLine.size();) {
            if (!std::isdigit(static_cast<unsigned char>(strLine[i]))) {
                ++i;
                continue;
            }
            // One number: digit runs joined by single commas or points.
            const size_t nStart = i;
            std::vector<std::pair<char, size_t>> aSeparators; // the character and the digits after it
            i = DigitsEnd(strLine, i);
            while (i + 1 < strLine.size() && (strLine[i] == ',' || strLine[i] == '.') &&
                   std::isdigit(static_cast<unsigned char>(strLine[i + 1]))) {
                const size_t nNext = DigitsEnd(strLine, i + 1);
                aSeparators.emplace_back(strLine[i], nNext - i - 1);
                i = nNext;
            }
            if (aSeparators.empty())
                continue;
            const char cLast = aSeparators.back().first;
            const bool bBoth = std::any_of(aSeparators.begin(), aSeparators.end(),
                                           [&](const auto& sep) { return sep.first != cLast; });
            const bool bRepeated = aSeparators.size() > 1 && !bBoth;
            char cDecimal = 0;
            if (bBoth)
                cDecimal = cLast;
            else if (bRepeated)
                cDecimal = cLast == ',' ? '.' : ',';
            else if (aSeparators.front().second != 3 ||
                     strLine.compare(nStart, 2, std::string("0") + cLast) == 0)
                cDecimal = cLast;
            nComma += cDecimal == ',';
            nPoint += cDecimal == '.';
        }
    }
    return nComma > nPoint ? ',' : nPoint > nComma ? '.' : 0;
}

bool CHandAmountReader::ReadLevelAmount(const std::string& strText, size_t& i, double& dAmount) const
{
    for (int nSkipped = 0; i < strText.size() && !std::isdigit(static_cast<unsigned char>(strText[i]));
         ++i, ++nSkipped)
        if (nSkipped >= 4 || strText[i] == '/' || strText[i] == ')' || strText[i] == ' ')
            return false;
    size_t nLength = 0;
    const std::string strPlain = PlainNumber(strText.substr(i), nLength);
    if (strPlain.empty())
        return false;
    i += nLength;
    dAmount = LeadingDoubleC(strPlain);
    return true;
}

bool CHandAmountReader::ReadBlindLevel(const std::string& strRest, double& dSmall, double& dBig) const
{
    for (size_t nOpen = strRest.find('('); nOpen != std::string::npos; nOpen = strRest.find('(', nOpen + 1)) {
        size_t i = nOpen + 1;
        double dFirst = 0.0;
        double dSecond = 0.0;
        if (!ReadLevelAmount(strRest, i, dFirst) || i >= strRest.size() || strRest[i] != '/')
            continue;
        ++i;
        if (!ReadLevelAmount(strRest, i, dSecond) || dFirst <= 0.0 || dSecond < dFirst)
            continue;
        dSmall = dFirst;
        dBig = dSecond;
        return true;
    }
    return false;
}

bool CHandAmountReader::ReadWholeAmount(const std::string& strText, double& dValue) const
{
    static constexpr std::string_view kAround[] = {" ", "\t", "[",        "]",           "(",
                                                   ")", "$",  "\xC2\xA3", "\xE2\x82\xAC"};
    // The index after the blanks, brackets and currency signs that start at index i.
    const auto skipAround = [&](size_t i) {
        for (bool bSkipped = true; bSkipped && i < strText.size();) {
            bSkipped = false;
            for (const std::string_view around : kAround)
                if (strText.compare(i, around.size(), around) == 0) {
                    i += around.size();
                    bSkipped = true;
                    break;
                }
        }
        return i;
    };
    size_t nEnd = 0;
    const std::string strPlain = PlainNumber(strText, nEnd);
    if (strPlain.empty() || skipAround(nEnd) != strText.size())
        return false;
    // Only blanks, brackets, currency signs and one minus sign before the number.
    size_t nStart = skipAround(0);
    if (nStart < strText.size() && strText[nStart] == '-')
        nStart = skipAround(nStart + 1);
    if (nStart >= strText.size() || !std::isdigit(static_cast<unsigned char>(strText[nStart])))
        return false;
    const auto result = std::from_chars(strPlain.data(), strPlain.data() + strPlain.size(), dValue);
    if (result.ec == std::errc::result_out_of_range)
        dValue = strPlain[0] == '-' ? -std::numeric_limits<double>::infinity()
                                    : std::numeric_limits<double>::infinity();
    else if (result.ec != std::errc() || result.ptr != strPlain.data() + strPlain.size())
        return false;
    return true;
}
