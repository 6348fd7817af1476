// Colour themes: the matrix themes of the program folder only need to come back whole; the user's grouping
// themes are read, written and read again to the same names, colours and group names; the program
// folder's grouping and weighting files are read on the way.
#include "rangetools/model/ColorThemePool.h"
#include "rangetools/model/ColorThemePoolGrouping.h"
#include "rangetools/model/ColorThemePoolWeighting.h"
#include "tests/fuzz/FuzzScratch.h"

#include <cstddef>
#include <cstdint>
#include <tuple>

namespace {
using GroupingTheme =
    std::tuple<std::string, CColorThemePoolGroupingEntry::Colors, CColorThemePoolGroupingEntry::Names>;

std::vector<GroupingTheme> UserThemes(const CColorThemePoolGrouping& pool)
{
    std::vector<GroupingTheme> themes;
    for (int i = 0; i < pool.GetSize(); ++i) {
        const CColorThemePoolGroupingEntry* pEntry = pool.GetAt(i);
        for (int g = 0; g < CColorThemePoolGroupingEntry::kGroupCount; ++g)
            FUZZ_CHECK(!pEntry->GetGroupName(g).empty());
        if (pool.IsUserdefined(i) && !pEntry->GetName().empty())
            themes.emplace_back(pEntry->GetName(), pEntry->m_crGroupColors, pEntry->m_strGroupNames);
    }
    return themes;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 100000)
        return 0;
    FuzzScratchFolder();
    const std::vector<std::string_view> parts = SplitFuzzInput(pData, nSize, 4);
    WriteFuzzFile(CColorThemePool::kFileName, parts[0]);
    {
        CColorThemePool matrix;
        for (int i = 0; i < matrix.GetSize(); ++i)
            FUZZ_CHECK(matrix.GetEntryOrFirst(i) == matrix.GetAt(i));
    }
    WriteFuzzFile(CColorThemePoolGrouping::kFileName, parts[1]);
    WriteFuzzFile(CColorThemePoolGrouping::kUserFileName, parts[2]);
    WriteFuzzFile(CColorThemePoolWeighting::kFileName, parts[3]);
    CColorThemePoolWeighting weighting;
    std::vector<GroupingTheme> themes;
    {
        CColorThemePoolGrouping pool;
        themes = UserThemes(pool);
        FUZZ_CHECK(pool.WriteUserFile());
    }
    CColorThemePoolGrouping reread;
    FUZZ_CHECK(UserThemes(reread) == themes);
    return 0;
}
