/*
 * Turns hand-class names into grid indexes and checks that a list covers the whole grid by
 * splitting it and parsing each name.
 */
#include "common/HandClassNames.h"

#include "common/CardText.h"

#include <utility>

int ParseHandClassName(std::string_view strName)
{
    if (strName.size() < 2 || strName.size() > 3)
        return -1;
    int nHigh = ParseRankChar(strName[0]), nLow = ParseRankChar(strName[1]);
    if (nHigh < 0 || nLow < 0)
        return -1;
    // A smaller index is a higher rank, so after the swap "KAs" and "AKs" give the same cell.
    if (nHigh > nLow)
        std::swap(nHigh, nLow);
    if (nHigh == nLow)
        return nHigh * 13 + nHigh;
    if (strName.size() != 3)
        return -1;
    const char cKind = char(strName[2] | 0x20);
    // With ace 0 and king 1, "AKs" gives 0 x 13 + 1 = 1 and "AKo" gives 1 x 13 + 0 = 13.
    if (cKind == 's')
        return nHigh * 13 + nLow;
    return cKind == 'o' ? nLow * 13 + nHigh : -1;
}

std::vector<std::string> SplitHandClassList(std::string_view strList)
{
    constexpr std::string_view s_strBlanks = " \t\r\n";
    std::vector<std::string> names;
    for (size_t nStart = 0; nStart <= strList.size();) {
        size_t nEnd = strList.find(',', nStart);
        if (nEnd == std::string_view::npos)
            nEnd = strList.size();
        std::string_view strName = strList.substr(nStart, nEnd - nStart);
        const size_t nFirst = strName.find_first_not_of(s_strBlanks);
        if (nFirst != std::string_view::npos)
            names.emplace_back(strName.substr(nFirst, strName.find_last_not_of(s_strBlanks) - nFirst + 1));
        // After the last name this is one past the size, which ends the loop.
        nStart = nEnd + 1;
    }
    return names;
}

bool IsCompleteHandClassList(std::string_view strList)
{
    const std::vector<std::string> names = SplitHandClassList(strList);
    // With exactly 169 names and no repeat, each class must occur, so abSeen needs no final scan.
    if (names.size() != 169)
        return false;
    bool abSeen[169] = {};
    for (const std::string& strName : names) {
        const int nClass = ParseHandClassName(strName);
        if (nClass < 0 || abSeen[nClass])
            return false;
        abSeen[nClass] = true;
    }
    return true;
}
