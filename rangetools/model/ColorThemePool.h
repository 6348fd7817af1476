#pragma once

#include "common/IniProfile.h"
#include "common/EntryPool.h"

#include <array>
#include <string>

// One hand-matrix colour theme: a name and 22 colours.
//   0-2   unselected offsuit, suited, pair cell        3   disabled cell
//   4-6   selected offsuit, suited, pair cell          7-9 card-removal offsuit, suited, pair cell
//   10    suit-selection state                         11-17 fixed cell-frame colours (kFixedFrameColors)
//   18-21 range slider: track background, track border, thumbs, span between the thumbs
// Colours 0-17 are what the matrix cell's SetColorTheme takes, in this order.
class CColorThemePoolEntry
{
  public:
    static constexpr int kColorCount = 22;

    CColorThemePoolEntry(std::string strName, const std::array<COLORREF, kColorCount>& crColors)
        : m_strName(std::move(strName)), m_crColors(crColors)
    {
    }

    std::string GetName() const { return m_strName; }

    std::string m_strName;
    std::array<COLORREF, kColorCount> m_crColors;
};

// The matrix colour themes, read from ColorThemes.ini in the program folder (only predefined themes
// exist; nothing is ever written). File: "[name]" and exactly 15 value lines, each "red,green,blue",
// optionally after a label and "=" (only the text after the first "=" is read); lines 1-11 give colours
// 0-10 and lines 12-15 colours 18-21.
class CColorThemePool : public CEntryPool<CColorThemePoolEntry>
{
  public:
    static constexpr const char* kFileName = "ColorThemes.ini";
    // Colours 11-17, which the file does not hold.
    static constexpr std::array<COLORREF, 7> kFixedFrameColors = {0x000000, 0x525252, 0x525252, 0x7B7B7B,
                                                                  0xB5B5B5, 0xADADAD, 0x000000};

    // Reads ColorThemes.ini of the program folder. A missing file is reported ("Can't open the file %s,
    // application is corrupted.", then a request to close the program) and leaves the pool empty.
    CColorThemePool();

    // Appends the themes of a file; false (after the report) when it cannot be opened.
    bool LoadFile(const std::string& strPath, const char* pszReportName);

    // The theme at nIndex, else the first theme, else null (empty pool): a stored index that no longer
    // names a theme shows the first one.
    CColorThemePoolEntry* GetEntryOrFirst(int nIndex) const;
};
