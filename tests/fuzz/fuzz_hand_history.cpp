// Hand-history files: any bytes load without harm; every hand kept is valid, its lists stay within their
// room, its accessors answer, and every sort keeps the same hands.

#include "app/model/HandHistoryListTexts.h"
#include "sharedobjects/model/HandHistoryParserPool.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 65536)
        return 0;
    // A new pool for each input, so no hands carry over from an earlier one.
    CHandHistoryParserPool pool;
    LoadHandHistoryBytes(std::string(reinterpret_cast<const char*>(pData), nSize), pool);
    // Taken before sorting, as the reference for the counts checked after each sort.
    const int nHands = pool.GetSize();
    for (int i = 0; i < nHands; ++i) {
        const CHandHistoryParser* pHand = pool.GetAt(i);
        // The null check comes first because the later calls go through the pointer.
        FUZZ_CHECK(pHand && pHand->IsParsed() && pHand->GetSeatCount() >= 2);
        for (int nStreet = 0; nStreet < CHandHistoryParser::kStreets; ++nStreet)
            FUZZ_CHECK(pHand->GetActionList(nStreet)->m_nCount <= HandHistoryStreet::kMaxEntries);
        FUZZ_CHECK(pHand->GetPostedBlinds().size() <= size_t(HandHistoryStreet::kMaxEntries));
        // -1 is accepted as well as the positions 0 to 9.
        for (const HandHistoryBlind& blind : pHand->GetPostedBlinds())
            FUZZ_CHECK(blind.nPosition >= -1 && blind.nPosition < 10);
        // A row needs exactly one text per column.
        FUZZ_CHECK(MakeHandHistoryRowTexts(*pHand).size() == CHandHistoryParserPool::COLUMN_COUNT);
        for (int nColumn = 0; nColumn < CHandHistoryParserPool::COLUMN_COUNT; ++nColumn)
            MakeHandHistoryCellTooltip(*pHand, nColumn);
    }
    for (int nColumn = 0; nColumn < CHandHistoryParserPool::COLUMN_COUNT; ++nColumn) {
        // The flag alternates with the column, false for 0 and true for 1, and each sort starts
        // from the order the previous one left.
        pool.Sort(nColumn, (nColumn & 1) != 0);
        FUZZ_CHECK(pool.GetSize() == nHands);
    }
    return 0;
}
