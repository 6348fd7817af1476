#pragma once

#include "common/SettingKeys.h"
#include "core/range/RangeWithGroups.h"
#include "rangetools/UserColorThemeDialogBase.h"
#include "rangetools/model/ColorThemePoolGrouping.h"
#include "rangetools/model/GroupingTheme.h"

#include <array>

class COwnerdrawedColorSelectionButton;
class CColorThemePoolGrouping;
class wxTextCtrl;

// "Grouping color themes": chooses, edits and stores the grouping colour themes (16 colours and names).
// Each colour choice and each theme load is announced at once to the main window
// (WM_GROUP_COLORS_CHANGED with a GroupingTheme of the store's colours and names; also at opening), which
// passes it on to the open range windows. Names typed into the fields are stored by Save but not
// announced. OK stores the list's index in [Global] ColorThemeGrouping.
class CColorThemeDialogGrouping : public CUserColorThemeDialogOf<CColorThemePoolGrouping>
{
  public:
    enum
    {
        IDC_COLOR_FIRST = 1521, // 1521 to 1536, groups 1 to 16
        IDC_NAME_FIRST = 1560,  // 1560 to 1575
    };
    static constexpr int kGroups = 16;

    CColorThemeDialogGrouping(wxWindow* pParent, CWindowContext& context);

    // The store's colours and names of groups 1 to 16.
    GroupingTheme GetGroupingTheme() const;
    COwnerdrawedColorSelectionButton* GetColorButton(int nGroup) const
    {
        return m_apButtons[size_t(nGroup - 1)];
    }
    const CRangeWithGroups& GetStore() const { return m_groups; }

    void OnColorButton(int nGroup);

  protected:
    int& SettingMember() override;
    const IntSetting& ThemeSetting() const override { return Setting::ColorThemeGrouping; }
    void LoadTheme(int nIndex) override;
    [[nodiscard]] bool SaveWorkingCopy(const std::string& strName, bool bNew) override;

  private:
    wxSizer* CreateGroupControls();
    void SendGroupColors();
    void OnChangeGroupName(int nGroup);

    CRangeWithGroups m_groups;
    std::array<COwnerdrawedColorSelectionButton*, kGroups> m_apButtons{};
    std::array<wxTextCtrl*, kGroups> m_apNames{};
    std::array<std::string, kGroups> m_strLoadedNames;
};
