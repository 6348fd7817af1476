// History.ini, RecentInput.ini and TreeState.ini: each is read, written back and read again to the same
// contents.
#include "app/model/RecentInput.h"
#include "controls/model/TreeStateFile.h"
#include "sharedobjects/model/HistoryPool.h"
#include "tests/fuzz/FuzzScratch.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {
// The records as saved, in a fixed order (entries of the same date may come back in another order).
std::vector<std::string> HistoryRecords(const CHistoryPool& pool)
{
    std::vector<std::string> records;
    for (int i = 0; i < pool.GetSize(); ++i)
        records.push_back(CHistoryPool::FormatRecord(*pool.GetAt(i)));
    std::sort(records.begin(), records.end());
    return records;
}

void CheckHistory(std::string_view bytes)
{
    WriteFuzzFile(CHistoryPool::kFileName, bytes);
    std::vector<std::string> records;
    {
        CHistoryPool pool;
        FUZZ_CHECK(pool.Save()); // sorted newest first; the first kMaxSavedEntries are kept
        while (pool.GetSize() > CHistoryPool::kMaxSavedEntries)
            pool.RemoveEntry(pool.GetSize() - 1);
        records = HistoryRecords(pool);
    }
    CHistoryPool reread;
    FUZZ_CHECK(HistoryRecords(reread) == records);
}

void CheckRecentInput(std::string_view bytes)
{
    WriteFuzzFile(CRecentInput::kFileName, bytes);
    CRecentInput recent;
    recent.Load(nullptr);
    FUZZ_CHECK(recent.Save(nullptr));
    CRecentInput reread;
    reread.Load(nullptr);
    for (int nRow = 0; nRow < CRecentInput::kRows; ++nRow) {
        FUZZ_CHECK(int(recent.GetList(nRow).size()) <= CRecentInput::kMaxEntries);
        FUZZ_CHECK(reread.GetList(nRow) == recent.GetList(nRow));
    }
}

void CheckTreeState(std::string_view bytes)
{
    WriteFuzzFile("TreeState.ini", bytes);
    const std::string strState = ReadTreeStateFile();
    FUZZ_CHECK(WriteTreeStateFile(strState));
    FUZZ_CHECK(ReadTreeStateFile() == strState);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 100000)
        return 0;
    FuzzScratchFolder();
    const std::vector<std::string_view> parts = SplitFuzzInput(pData, nSize, 3);
    CheckHistory(parts[0]);
    CheckRecentInput(parts[1]);
    CheckTreeState(parts[2]);
    return 0;
}
