#pragma once

#include "common/SettingKeys.h"
#include "rangetools/UserColorThemeDialogBase.h"
#include "rangetools/model/ColorThemePoolWeighting.h"

#include <array>

class COwnerDrawPercent;
class wxRadioButton;

// "Weighting color themes": chooses, edits (weight levels 1 to 7) and stores the weighting colour themes.
// Each colour choice and each theme load sends the working colours to the main window
// (WM_WEIGHT_COLORS_CHANGED with a CColorThemePoolWeightingEntry::Colors), which re-creates the weight
// brushes from them; Cancel sends the colours of the theme current at opening. OK stores the list's index
// in [Global] ColorThemeWeighting.
class CColorThemeDialogWeighting : public CUserColorThemeDialogOf<CColorThemePoolWeighting>
{
  public:
    static constexpr int kLevels = 7;
    // Per level 1 to 7: the level control, its radio button and its sample weight.
    static constexpr std::array<int, kLevels> kLevelControls = {1299, 1300, 1301, 1302, 1303, 1309, 1330};
    static constexpr std::array<int, kLevels> kLevelRadios = {1307, 1310, 1313, 1322, 1323, 1512, 1328};
    static constexpr std::array<int, kLevels> kSampleWeights = {100, 95, 90, 85, 80, 75, 70};

    CColorThemeDialogWeighting(wxWindow* pParent, CWindowContext& context);

    const CColorThemePoolWeightingEntry::Colors& GetWorkingColors() const { return m_crWorking; }
    const CColorThemePoolWeightingEntry::Colors& GetOriginalColors() const { return m_crOriginal; }

    // Opens the colour choice of level nLevel (1-7) below the control.
    void ChooseLevelColor(int nLevel, wxWindow* pControl);

  protected:
    int& SettingMember() override;
    const IntSetting& ThemeSetting() const override { return Setting::ColorThemeWeighting; }
    void LoadTheme(int nIndex) override;
    [[nodiscard]] bool SaveWorkingCopy(const std::string& strName, bool bNew) override;
    void OnCancelled() override;

  private:
    wxSizer* CreateLevelControls();
    void ShowLevels();
    void SendWeightColors(const CColorThemePoolWeightingEntry::Colors& crColors);

    CColorThemePoolWeightingEntry::Colors m_crOriginal{};
    CColorThemePoolWeightingEntry::Colors m_crWorking{};
    std::array<COwnerDrawPercent*, kLevels> m_apLevels{};
};
