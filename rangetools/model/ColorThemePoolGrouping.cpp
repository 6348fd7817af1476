#include "rangetools/model/ColorThemePoolGrouping.h"

std::string CColorThemePoolGroupingEntry::GetGroupName(int i) const
{
    return i >= 0 && i < kGroupCount ? m_strGroupNames[static_cast<size_t>(i)] : std::string();
}

void CColorThemePoolGroupingEntry::SetGroupName(int i, const std::string& strName)
{
    if (i >= 0 && i < kGroupCount)
        m_strGroupNames[static_cast<size_t>(i)] = strName;
}

std::string GetDefaultGroupName(int nGroup)
{
    return "Group " + std::to_string(nGroup);
}

CColorThemePoolGrouping::CColorThemePoolGrouping() : CUserThemePool(kFileName, kUserFileName)
{
    LoadAll();
}

void CColorThemePoolGrouping::SaveTheme(const std::string& strName,
                                        const CColorThemePoolGroupingEntry::Colors& crColors,
                                        const CColorThemePoolGroupingEntry::Names& strNames, bool bNew)
{
    const std::string strOneLine = OneLine(strName);
    if (bNew) {
        Append(std::make_unique<CColorThemePoolGroupingEntry>(strOneLine, crColors, strNames, true));
        return;
    }
    for (const auto& pEntry : m_aEntries) {
        if (pEntry->m_bUserdefined && pEntry->m_strName == strOneLine) {
            pEntry->m_crGroupColors = crColors;
            pEntry->m_strGroupNames = strNames;
        }
    }
}

std::unique_ptr<CColorThemePoolGroupingEntry>
CColorThemePoolGrouping::ReadTheme(CThemeFileReader& reader, std::string strName, bool bUserFile)
{
    CColorThemePoolGroupingEntry::Colors crColors{};
    CColorThemePoolGroupingEntry::Names strNames;
    for (int i = 0; i < CColorThemePoolGroupingEntry::kGroupCount; ++i) {
        ParseGroupLine(reader.ReadFixedLine(), crColors[static_cast<size_t>(i)],
                       strNames[static_cast<size_t>(i)]);
        if (strNames[static_cast<size_t>(i)].empty())
            strNames[static_cast<size_t>(i)] = GetDefaultGroupName(i + 1);
    }
    return std::make_unique<CColorThemePoolGroupingEntry>(std::move(strName), crColors, strNames, bUserFile);
}

std::string CColorThemePoolGrouping::FormatThemeLines(const CColorThemePoolGroupingEntry& entry) const
{
    std::string strText;
    for (int i = 0; i < CColorThemePoolGroupingEntry::kGroupCount; ++i) {
        strText += FormatThemeColor(entry.m_crGroupColors[static_cast<size_t>(i)]) + "," +
                   OneLine(entry.m_strGroupNames[static_cast<size_t>(i)]) + "\r\n";
    }
    return strText;
}
