#pragma once

#include "common/IniProfile.h"
#include "rangetools/model/UserThemePool.h"

#include <array>
#include <string>

// One weighting colour theme: 1326 colours, element i the colour of weight level i (the weighting
// dialog edits levels 1 to 7; the others are kept as read).
class CColorThemePoolWeightingEntry
{
  public:
    static constexpr int kLevelCount = 1326;
    using Colors = std::array<COLORREF, kLevelCount>;

    CColorThemePoolWeightingEntry(std::string strName, const Colors& crColors, bool bUserdefined)
        : m_strName(std::move(strName)), m_crColors(crColors), m_bUserdefined(bUserdefined)
    {
    }

    std::string GetName() const { return m_strName; }

    std::string m_strName;
    Colors m_crColors;
    bool m_bUserdefined;
};

// The weighting colour themes: ColorThemesWeighting.ini (program folder) then
// UserdefinedColorThemesWeighting.ini (data folder). Predefined themes: "[name]" followed by lines
// "red,green,blue" up to and including the first empty line (or the end of the file); the first 1326 give
// levels 0-1325, further lines are dropped, levels without a line are black. User themes: "[name]"
// followed by exactly 1326 lines.
class CColorThemePoolWeighting : public CUserThemePool<CColorThemePoolWeightingEntry>
{
  public:
    static constexpr const char* kFileName = "ColorThemesWeighting.ini";
    static constexpr const char* kUserFileName = "UserdefinedColorThemesWeighting.ini";

    // Loads both files (LoadAll).
    CColorThemePoolWeighting();

    // As CColorThemePoolGrouping::SaveTheme, with the 1326 colours.
    void SaveTheme(const std::string& strName, const CColorThemePoolWeightingEntry::Colors& crColors,
                   bool bNew);

    // The colours of the theme at nIndex; the built-in default colours when nIndex names no theme (an
    // empty pool still gives usable weight brushes).
    const CColorThemePoolWeightingEntry::Colors& GetColorsOrDefault(int nIndex) const;

  protected:
    std::unique_ptr<CColorThemePoolWeightingEntry> ReadTheme(CThemeFileReader& reader, std::string strName,
                                                             bool bUserFile) override;
    std::string FormatThemeLines(const CColorThemePoolWeightingEntry& entry) const override;
    size_t ThemeValueLines() const override { return CColorThemePoolWeightingEntry::kLevelCount; }
};

// The built-in weighting colours: level 0 light grey, levels 1-7 from pale yellow to deep red, the
// other levels black (as a predefined theme of eight lines reads).
const CColorThemePoolWeightingEntry::Colors& GetDefaultWeightingColors();
