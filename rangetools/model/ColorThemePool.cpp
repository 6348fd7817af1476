/*
 * Fills the pool of hand-matrix themes from a program file as soon as it is constructed. LoadFile
 * walks the sections, builds a colour array from the constants and the value lines, and appends
 * one entry per section. Lookups through GetEntryOrFirst fall back to the first theme.
 */
#include "rangetools/model/ColorThemePool.h"

#include "platform/base/Folders.h"
#include "rangetools/model/ColorThemeFiles.h"

#include <memory>

namespace {
constexpr int kValueLines = 15;
constexpr int kFirstSliderColor = 18;

// The colour of a value line: the text after the first "=", else the whole line.
COLORREF ParseMatrixLine(const std::string& strLine)
{
    const size_t nEquals = strLine.find('=');
    return ParseThemeColor(nEquals == std::string::npos ? std::string_view(strLine)
                                                        : std::string_view(strLine).substr(nEquals + 1));
}
} // namespace

CColorThemePool::CColorThemePool()
{
    LoadFile(GetProgramFilePath(kFileName), kFileName);
}

bool CColorThemePool::LoadFile(const std::string& strPath, const char* pszReportName)
{
    CThemeFileReader reader;
    if (!reader.Open(strPath)) {
        ReportMissingThemeFile(pszReportName);
        return false;
    }
    std::string strName;
    while (reader.NextTheme(strName)) {
        std::array<COLORREF, CColorThemePoolEntry::kColorCount> crColors{};
        for (size_t i = 0; i < kFixedFrameColors.size(); ++i)
            crColors[11 + i] = kFixedFrameColors[i];
        // Takes 15 lines without looking for the next section, so a shorter theme gets its missing
        // values from the lines that follow.
        for (int nLine = 0; nLine < kValueLines; ++nLine) {
            const int nColor = nLine < 11 ? nLine : kFirstSliderColor + (nLine - 11);
            crColors[static_cast<size_t>(nColor)] = ParseMatrixLine(reader.ReadFixedLine());
        }
        Append(std::make_unique<CColorThemePoolEntry>(strName, crColors));
    }
    // True says that the file was opened, even when it holds no theme.
    return true;
}

CColorThemePoolEntry* CColorThemePool::GetEntryOrFirst(int nIndex) const
{
    CColorThemePoolEntry* pEntry = GetEntry(nIndex);
    return pEntry ? pEntry : GetEntry(0);
}
