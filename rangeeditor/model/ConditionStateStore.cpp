/*
 * Holds named states in a vector kept in case-insensitive name order, with a blank entry in front.
 * Load rebuilds the vector from one of two sets of lines, Add inserts in sorted place, and the
 * searches compare lower-cased names. Indices are positions in the vector, so adding or removing
 * an entry shifts those behind it.
 */
#include "rangeeditor/model/ConditionStateStore.h"

#include <algorithm>
#include <cctype>

namespace {
std::string_view Trim(std::string_view str)
{
    // The cast is needed because isspace is undefined for negative char values.
    while (!str.empty() && std::isspace(static_cast<unsigned char>(str.back())))
        str.remove_suffix(1);
    while (!str.empty() && std::isspace(static_cast<unsigned char>(str.front())))
        str.remove_prefix(1);
    return str;
}

std::string Lower(std::string_view str)
{
    std::string strOut(str);
    for (char& ch : strOut)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return strOut;
}
} // namespace

void CConditionStateStore::Load(const std::vector<std::string>& aUserLines,
                                const std::vector<std::string>& aFileLines)
{
    m_aEntries.clear();
    // The blank entry also makes Find succeed for a name of spaces only, so such a line is skipped
    // below.
    Add("", "");
    const std::vector<std::string>& aLines = aUserLines.empty() ? aFileLines : aUserLines;
    for (const std::string& strLine : aLines) {
        // The first "=" divides the line; any later ones belong to the state.
        const size_t nEqual = strLine.find('=');
        if (nEqual == std::string::npos || nEqual == 0)
            continue;
        const std::string_view strName = std::string_view(strLine).substr(0, nEqual);
        // Find does not trim, so the name is trimmed here. Of two equal names the first line wins.
        if (Find(Trim(strName)) < 0)
            Add(strName, std::string_view(strLine).substr(nEqual + 1));
    }
}

int CConditionStateStore::Add(std::string_view strName, std::string_view strState)
{
    Entry entry{std::string(Trim(strName)), std::string(Trim(strState))};
    const std::string strKey = Lower(entry.strName);
    // Stops at the first greater name, so an equal name would go behind the existing one. Add
    // itself does not reject duplicates.
    auto it = std::find_if(m_aEntries.begin(), m_aEntries.end(),
                           [&](const Entry& other) { return Lower(other.strName) > strKey; });
    it = m_aEntries.insert(it, std::move(entry));
    return static_cast<int>(it - m_aEntries.begin());
}

int CConditionStateStore::Find(std::string_view strName) const
{
    const std::string strKey = Lower(strName);
    for (size_t i = 0; i < m_aEntries.size(); ++i)
        if (Lower(m_aEntries[i].strName) == strKey)
            return static_cast<int>(i);
    return -1;
}

int CConditionStateStore::FindPrefix(std::string_view strPrefix) const
{
    const std::string strKey = Lower(strPrefix);
    // An empty prefix matches the first entry.
    for (size_t i = 0; i < m_aEntries.size(); ++i)
        if (Lower(m_aEntries[i].strName).compare(0, strKey.size(), strKey) == 0)
            return static_cast<int>(i);
    return -1;
}

void CConditionStateStore::Remove(int nIndex)
{
    if (nIndex >= 0 && nIndex < GetCount())
        m_aEntries.erase(m_aEntries.begin() + nIndex);
}

std::vector<std::pair<std::string, std::string>> CConditionStateStore::GetStoredEntries() const
{
    std::vector<std::pair<std::string, std::string>> aStored;
    for (const Entry& entry : m_aEntries)
        if (!entry.strName.empty() && !entry.strState.empty())
            aStored.emplace_back(entry.strName, entry.strState);
    return aStored;
}
