#pragma once

#include "common/IniProfile.h"
#include "rangetools/model/UserThemePool.h"

#include <array>
#include <string>

// One grouping colour theme: the colours and names of groups 1 to 16 (element 0 is group 1).
class CColorThemePoolGroupingEntry
{
  public:
    static constexpr int kGroupCount = 16;
    using Colors = std::array<COLORREF, kGroupCount>;
    using Names = std::array<std::string, kGroupCount>;

    CColorThemePoolGroupingEntry(std::string strName, const Colors& crColors, const Names& strNames,
                                 bool bUserdefined)
        : m_strName(std::move(strName)), m_crGroupColors(crColors), m_strGroupNames(strNames),
          m_bUserdefined(bUserdefined)
    {
    }

    std::string GetName() const { return m_strName; }
    // The name of group i + 1 (i 0-15); "" for another i.
    std::string GetGroupName(int i) const;
    // Replaces the name of group i + 1 with its stored form (StoredGroupName); another i is ignored.
    void SetGroupName(int i, const std::string& strName);

    std::string m_strName;
    Colors m_crGroupColors;
    Names m_strGroupNames;
    bool m_bUserdefined;
};

// The grouping colour themes: ColorThemesGrouping.ini (program folder) then
// UserdefinedColorThemesGrouping.ini (data folder). Each theme is "[name]" followed by exactly 16 lines
// "red,green,blue,name", groups 1 to 16; an empty group name reads as "Group %0d" with the group number.
// The pool holds names only in the form the user file keeps (StorableThemeName, StoredGroupName), so a
// saved theme reads back as it was.
class CColorThemePoolGrouping : public CUserThemePool<CColorThemePoolGroupingEntry>
{
  public:
    static constexpr const char* kFileName = "ColorThemesGrouping.ini";
    static constexpr const char* kUserFileName = "UserdefinedColorThemesGrouping.ini";

    // Loads both files (LoadAll).
    CColorThemePoolGrouping();

    // bNew: appends a user theme, whatever names exist. Otherwise every user theme named exactly
    // strName takes the colours and group names; predefined themes never change. Writes no file (call
    // WriteUserFile). The theme and group names are taken in their stored forms.
    void SaveTheme(const std::string& strName, const CColorThemePoolGroupingEntry::Colors& crColors,
                   const CColorThemePoolGroupingEntry::Names& strNames, bool bNew);

  protected:
    std::unique_ptr<CColorThemePoolGroupingEntry> ReadTheme(CThemeFileReader& reader, std::string strName,
                                                            bool bUserFile) override;
    std::string FormatThemeLines(const CColorThemePoolGroupingEntry& entry) const override;
    size_t ThemeValueLines() const override { return CColorThemePoolGroupingEntry::kGroupCount; }
};

// "Group %0d" with nGroup (1-16).
std::string GetDefaultGroupName(int nGroup);

// A group name as a user file keeps and gives it back: StorableGroupName, or the default name of group
// nGroup (1-16) when that leaves nothing.
std::string StoredGroupName(std::string_view strName, int nGroup);
