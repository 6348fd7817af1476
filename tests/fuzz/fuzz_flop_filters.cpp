// Flop filters: the program folder's file and the user's file are read; the user's filters, written back
// when the pool goes, read again to the same names and definitions. Every definition text is whole.
#include "analysis/model/FlopFilterPool.h"
#include "tests/fuzz/FuzzScratch.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace {
std::vector<std::pair<std::string, std::string>> UserFilters(const CFlopFilterPool& pool)
{
    std::vector<std::pair<std::string, std::string>> filters;
    for (int i = 0; i < pool.GetCount(); ++i) {
        const CFlopFilterPoolEntry* pEntry = pool.GetAt(i);
        FUZZ_CHECK(pEntry->GetDefinitionText().size() == size_t(CFlopFilterPoolEntry::kDefinitionLength));
        if (pEntry->m_bUserDefined)
            filters.emplace_back(pEntry->m_strName, pEntry->GetDefinitionText());
    }
    return filters;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 100000)
        return 0;
    FuzzScratchFolder();
    const std::vector<std::string_view> parts = SplitFuzzInput(pData, nSize, 2);
    WriteFuzzFile(CFlopFilterPool::kFileName, parts[0]);
    WriteFuzzFile(CFlopFilterPool::kUserFileName, parts[1]);
    std::vector<std::pair<std::string, std::string>> filters;
    {
        CFlopFilterPool pool(1); // writes the user file when it goes
        filters = UserFilters(pool);
    }
    CFlopFilterPool reread(1);
    FUZZ_CHECK(UserFilters(reread) == filters);
    return 0;
}
