// Forbidden processes and board-manager categories: the program folder's list and the user's are read;
// the user's entries, written back, read again to the same texts.
#include "sharedobjects/model/BoardManagerCategoriesPool.h"
#include "sharedobjects/model/ForbiddenPool.h"
#include "tests/fuzz/FuzzScratch.h"

#include <cstddef>
#include <cstdint>

namespace {
// Collects names in pool order. The name check comes before the user-defined test, so entries from
// the program folder's list must have a name too.
template <class TPool> std::vector<std::string> UserEntries(const TPool& pool)
{
    std::vector<std::string> entries;
    for (int i = 0; i < pool.GetSize(); ++i) {
        FUZZ_CHECK(!pool.GetAt(i)->GetName().empty());
        if (pool.IsUserdefined(i))
            entries.push_back(pool.GetAt(i)->GetName());
    }
    return entries;
}

template <class TPool>
void CheckPool(const char* pszFileName, std::string_view program, std::string_view user)
{
    WriteFuzzFile(pszFileName, program);
    // The user's list lies beside the program's under the same name with a prefix. Both files have
    // to be in place before a pool is constructed, as no later call here loads them.
    WriteFuzzFile(std::string("Userdefined") + pszFileName, user);
    std::vector<std::string> entries;
    {
        TPool pool;
        // Taken before the write, so the comparison below is against what was first read. Order
        // and repeated names count in it.
        entries = UserEntries(pool);
        FUZZ_CHECK(pool.WriteUserFile());
    }
    TPool reread;
    FUZZ_CHECK(UserEntries(reread) == entries);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 100000)
        return 0;
    FuzzScratchFolder();
    const std::vector<std::string_view> parts = SplitFuzzInput(pData, nSize, 4);
    // Two of the four parts go to each pool: program list first, then user list.
    CheckPool<CForbiddenPool>(CForbiddenPool::kFileName, parts[0], parts[1]);
    CheckPool<CBoardManagerCategoriesPool>(CBoardManagerCategoriesPool::kFileName, parts[2], parts[3]);
    return 0;
}
