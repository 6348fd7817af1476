/*
 * Holds weighting themes of 1326 colours and supplies a built-in set when an index names no theme.
 * The constructor fills the pool, ReadTheme and FormatThemeLines convert between file lines and
 * the colour array, and GetColorsOrDefault chooses between a pool entry and the built-in array.
 * User themes are read by a fixed line count, predefined ones up to an empty line.
 */
#include "rangetools/model/ColorThemePoolWeighting.h"

#include <iterator>

namespace {
// Packs red into the low byte, then green, then blue, the COLORREF layout: (255, 244, 170) gives
// 0xAAF4FF.
constexpr COLORREF Rgb(int r, int g, int b)
{
    return static_cast<COLORREF>(r | g << 8 | b << 16);
}
} // namespace

const CColorThemePoolWeightingEntry::Colors& GetDefaultWeightingColors()
{
    // Built on the first call and kept until the program ends, so GetColorsOrDefault can hand out
    // a reference to it.
    static const CColorThemePoolWeightingEntry::Colors s_crColors = [] {
        CColorThemePoolWeightingEntry::Colors crColors{};
        const COLORREF crLevels[] = {Rgb(236, 236, 236), Rgb(255, 244, 170), Rgb(255, 220, 110),
                                     Rgb(255, 182, 72),  Rgb(246, 136, 52),  Rgb(228, 90, 44),
                                     Rgb(196, 48, 44),   Rgb(150, 20, 48)};
        for (size_t i = 0; i < std::size(crLevels); ++i)
            crColors[i] = crLevels[i];
        return crColors;
    }();
    return s_crColors;
}

CColorThemePoolWeighting::CColorThemePoolWeighting() : CUserThemePool(kFileName, kUserFileName)
{
    LoadAll();
}

void CColorThemePoolWeighting::SaveTheme(const std::string& strName,
                                         const CColorThemePoolWeightingEntry::Colors& crColors, bool bNew)
{
    const std::string strStored = StorableThemeName(strName);
    if (bNew) {
        Append(std::make_unique<CColorThemePoolWeightingEntry>(strStored, crColors, true));
        return;
    }
    for (const auto& pEntry : m_aEntries)
        if (pEntry->m_bUserdefined && pEntry->m_strName == strStored)
            pEntry->m_crColors = crColors;
}

const CColorThemePoolWeightingEntry::Colors& CColorThemePoolWeighting::GetColorsOrDefault(int nIndex) const
{
    const CColorThemePoolWeightingEntry* pEntry = GetEntry(nIndex);
    return pEntry ? pEntry->m_crColors : GetDefaultWeightingColors();
}

std::unique_ptr<CColorThemePoolWeightingEntry>
CColorThemePoolWeighting::ReadTheme(CThemeFileReader& reader, std::string strName, bool bUserFile)
{
    CColorThemePoolWeightingEntry::Colors crColors{};
    if (bUserFile) {
        for (COLORREF& cr : crColors)
            cr = ParseThemeColor(reader.ReadFixedLine());
    } else {
        // Lines past level 1325 are still read, though not stored; otherwise they would be left in
        // the reader ahead of the next theme. Eight lines set levels 0-7 and leave levels 8-1325
        // at 0, black.
        std::string strLine;
        size_t nLevel = 0;
        while (reader.ReadLine(strLine) && !strLine.empty()) {
            if (nLevel < crColors.size())
                crColors[nLevel++] = ParseThemeColor(strLine);
        }
    }
    return std::make_unique<CColorThemePoolWeightingEntry>(std::move(strName), crColors, bUserFile);
}

std::string CColorThemePoolWeighting::FormatThemeLines(const CColorThemePoolWeightingEntry& entry) const
{
    std::string strText;
    // Fourteen characters per colour cover the longest line, "255,255,255" plus its line end,
    // which is 13.
    strText.reserve(entry.m_crColors.size() * 14);
    for (COLORREF cr : entry.m_crColors)
        strText += FormatThemeColor(cr) + "\r\n";
    return strText;
}
