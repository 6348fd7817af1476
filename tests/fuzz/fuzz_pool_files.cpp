// The pools' text files: saved boards, line pools and the user's weighting themes read, save and read
// again to the same entries; the predefined theme reader only needs to come back.

#include "common/SystemServices.h"
#include "sharedobjects/model/BoardManagerPool.h"
#include "common/PoolFileReader.h"
#include "rangetools/model/ColorThemePool.h"
#include "rangetools/model/ColorThemePoolWeighting.h"
#include "tests/fuzz/FuzzScratch.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {
void CheckBoards(std::string_view bytes)
{
    WriteFuzzFile(CBoardManagerPool::kFileName, bytes);
    std::vector<CBoardManagerPoolEntry> entries;
    {
        CBoardManagerPool pool; // reads the file, writes it back when it goes
        for (int i = 0; i < pool.GetSize(); ++i)
            entries.push_back(*pool.GetAt(i));
    }
    CBoardManagerPool reread;
    FUZZ_CHECK(reread.GetSize() == static_cast<int>(entries.size()) ||
               static_cast<int>(entries.size()) > CBoardManagerPool::kMaxSavedBoards);
    for (int i = 0; i < reread.GetSize(); ++i)
        FUZZ_CHECK(reread.GetAt(i)->SameAs(entries[static_cast<size_t>(i)]));
}

void CheckLinePool(std::string_view bytes)
{
    const std::string strPath = WriteFuzzFile("lines.ini", bytes);
    std::vector<std::string> lines, again;
    FUZZ_CHECK(ReadLinePoolFile(strPath, lines));
    FUZZ_CHECK(WriteLinePoolFile(strPath, lines));
    FUZZ_CHECK(ReadLinePoolFile(strPath, again));
    FUZZ_CHECK(again == lines);
}

void CheckThemes(std::string_view bytes)
{
    const std::string strPath = WriteFuzzFile(CColorThemePoolWeighting::kUserFileName, bytes);
    CColorThemePool predefined;
    predefined.LoadFile(strPath, "themes");
    // The user's themes that the file keeps (a theme without a name is not written).
    auto userThemes = [](const CColorThemePoolWeighting& pool) {
        std::vector<std::pair<std::string, CColorThemePoolWeightingEntry::Colors>> themes;
        for (int i = 0; i < pool.GetSize(); ++i)
            if (pool.IsUserdefined(i) && !pool.GetName(i).empty())
                themes.emplace_back(pool.GetName(i), pool.GetAt(i)->m_crColors);
        return themes;
    };
    CColorThemePoolWeighting pool;
    FUZZ_CHECK(pool.WriteUserFile());
    CColorThemePoolWeighting reread;
    FUZZ_CHECK(userThemes(reread) == userThemes(pool));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 65536)
        return 0;
    FuzzScratchFolder();
    // Three files separated by 0x01 bytes: saved boards, a line pool, the user's weighting themes.
    const std::vector<std::string_view> parts = SplitFuzzInput(pData, nSize, 3);
    CheckBoards(parts[0]);
    CheckLinePool(parts[1]);
    CheckThemes(parts[2]);
    return 0;
}
