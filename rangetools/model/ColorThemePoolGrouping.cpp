/*
 * Keeps the colour themes for sixteen groups: it turns theme-file lines into pool entries, edits
 * those entries in memory and turns them back into lines. The constructor loads the pool,
 * SaveTheme then appends or overwrites user themes, and FormatThemeLines supplies the text of an
 * entry. Group names pass through StoredGroupName when a theme is read or saved, so neither route
 * leaves an empty name in the pool.
 */
#include "rangetools/model/ColorThemePoolGrouping.h"

std::string CColorThemePoolGroupingEntry::GetGroupName(int i) const
{
    return i >= 0 && i < kGroupCount ? m_strGroupNames[static_cast<size_t>(i)] : std::string();
}

void CColorThemePoolGroupingEntry::SetGroupName(int i, const std::string& strName)
{
    // The index counts from 0 and the group number from 1, so a name at i = 0 that reduces to
    // nothing is stored as "Group 1".
    if (i >= 0 && i < kGroupCount)
        m_strGroupNames[static_cast<size_t>(i)] = StoredGroupName(strName, i + 1);
}

std::string StoredGroupName(std::string_view strName, int nGroup)
{
    std::string strStored = StorableGroupName(strName);
    return strStored.empty() ? GetDefaultGroupName(nGroup) : strStored;
}

std::string GetDefaultGroupName(int nGroup)
{
    return "Group " + std::to_string(nGroup);
}

CColorThemePoolGrouping::CColorThemePoolGrouping() : CUserThemePool(kFileName, kUserFileName)
{
    // Loading belongs in this constructor body: during the base constructor a virtual call would
    // not yet reach this class's ReadTheme.
    LoadAll();
}

void CColorThemePoolGrouping::SaveTheme(const std::string& strName,
                                        const CColorThemePoolGroupingEntry::Colors& crColors,
                                        const CColorThemePoolGroupingEntry::Names& strNames, bool bNew)
{
    const std::string strStored = StorableThemeName(strName);
    CColorThemePoolGroupingEntry::Names strStoredNames;
    for (size_t i = 0; i < strNames.size(); ++i)
        strStoredNames[i] = StoredGroupName(strNames[i], int(i) + 1);
    if (bNew) {
        Append(std::make_unique<CColorThemePoolGroupingEntry>(strStored, crColors, strStoredNames, true));
        return;
    }
    // The loop does not stop at a match, so user themes sharing the name all change; without a
    // match the pool stays as it was.
    for (const auto& pEntry : m_aEntries) {
        if (pEntry->m_bUserdefined && pEntry->m_strName == strStored) {
            pEntry->m_crGroupColors = crColors;
            pEntry->m_strGroupNames = strStoredNames;
        }
    }
}

std::unique_ptr<CColorThemePoolGroupingEntry>
CColorThemePoolGrouping::ReadTheme(CThemeFileReader& reader, std::string strName, bool bUserFile)
{
    CColorThemePoolGroupingEntry::Colors crColors{};
    CColorThemePoolGroupingEntry::Names strNames;
    for (int i = 0; i < CColorThemePoolGroupingEntry::kGroupCount; ++i) {
        std::string strGroupName;
        ParseGroupLine(reader.ReadFixedLine(), crColors[static_cast<size_t>(i)], strGroupName);
        strNames[static_cast<size_t>(i)] = StoredGroupName(strGroupName, i + 1);
    }
    return std::make_unique<CColorThemePoolGroupingEntry>(std::move(strName), crColors, strNames, bUserFile);
}

std::string CColorThemePoolGrouping::FormatThemeLines(const CColorThemePoolGroupingEntry& entry) const
{
    std::string strText;
    for (int i = 0; i < CColorThemePoolGroupingEntry::kGroupCount; ++i) {
        // The name is made storable again because m_strGroupNames is public and can be assigned
        // without SetGroupName.
        strText += FormatThemeColor(entry.m_crGroupColors[static_cast<size_t>(i)]) + "," +
                   StorableGroupName(entry.m_strGroupNames[static_cast<size_t>(i)]) + "\r\n";
    }
    return strText;
}
