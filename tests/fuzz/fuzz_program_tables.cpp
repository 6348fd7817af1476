// Small tables of the program folder: the currencies (UTF-16), the payout structures and the flop sets
// of the multiple-flop windows. Structures keep their payouts within their ten places, flop sets within
// their caps with flops in canonical form.
#include "analysis/model/FlopSetTable.h"
#include "ev/model/CurrencyList.h"
#include "ev/model/PayoutStructures.h"
#include "tests/fuzz/FuzzScratch.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 200000)
        return 0;
    const std::vector<std::string_view> parts = SplitFuzzInput(pData, nSize, 3);
    for (const std::string& strItem : ParseCurrencyItems(parts[0])) {
        std::string strSign;
        if (GetCurrencySign(strItem, strSign))
            FUZZ_CHECK(strItem.find('<') == std::string::npos);
    }
    for (const PayoutStructureEntry& entry : ParsePayoutStructures(parts[1])) {
        const int nRows = entry.m_structure.GetRows(10);
        FUZZ_CHECK(nRows >= 0 && nRows <= 10);
    }
    FlopSetTable table;
    (void)ReadFlopSets(table, parts[2]);
    FUZZ_CHECK(table.GetFileSetCount() <= FlopSetTable::kMaxSets - 1);
    for (int nSet = 0; nSet < table.GetFileSetCount(); ++nSet) {
        FUZZ_CHECK(table.GetFlops(nSet).size() <= size_t(FlopSetTable::kMaxFlops));
        for (const std::string& strFlop : table.GetFlops(nSet))
            FUZZ_CHECK(strFlop.size() == 6);
    }
    return 0;
}
