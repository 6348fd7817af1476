// The equity trainer's flop sets (EquityTrainerFlops.ini of the program folder): the sets stay within
// their caps, set 0 holds no flop, and every flop of a named set is in canonical form, once sorted.
#include "analysis/model/FlopText.h"
#include "tests/fuzz/FuzzScratch.h"
#include "trainers/model/TrainerFlopSets.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 100000)
        return 0;
    FuzzScratchFolder();
    WriteFuzzFile("EquityTrainerFlops.ini", std::string_view(reinterpret_cast<const char*>(pData), nSize));
    CTrainerFlopSets sets;
    FUZZ_CHECK(sets.Load());
    FUZZ_CHECK(sets.GetSetCount() >= 1 && sets.GetSetCount() <= CTrainerFlopSets::kMaxNamedSets + 1);
    FUZZ_CHECK(sets.m_aFlops.size() == size_t(sets.GetSetCount()) && sets.GetFlops(0).empty());
    for (int nSet = 1; nSet < sets.GetSetCount(); ++nSet) {
        const std::vector<std::string>& flops = sets.GetFlops(nSet);
        FUZZ_CHECK(flops.size() <= size_t(CTrainerFlopSets::kMaxFlops));
        for (size_t i = 0; i < flops.size(); ++i) {
            FUZZ_CHECK(SortFlopText(flops[i]) == flops[i]);
            FUZZ_CHECK(i == 0 || CompareFlopTexts(flops[i - 1], flops[i]) <= 0);
        }
    }
    FUZZ_CHECK(sets.GetName(sets.GetSetCount()).empty() && sets.GetFlops(-1).empty());
    return 0;
}
