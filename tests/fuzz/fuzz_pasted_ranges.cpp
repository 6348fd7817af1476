// Pasted range texts in foreign notations (CSV tables, frequency lists, bracket tags): the conversion
// gives a text the range model reads, and a CSV range is a whole set of combinations.
#include "core/range/HandRangeBase.h"
#include "rangetools/model/PastedRangeFormats.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 20000)
        return 0;
    const std::string strText(reinterpret_cast<const char*>(pData), nSize);
    for (bool bSkipCsv : {false, true}) {
        const PastedRangeText pasted = ConvertPastedRangeText(strText, bSkipCsv, FormatOptions{}, {});
        CHandRangeBase range;
        range.SetText(pasted.strText, kNoRankings);
        FUZZ_CHECK(range.CountCombos() >= 0 && range.CountCombos() <= 1326);
        if (!pasted.strStoredRange.empty()) {
            CHandRangeBase stored;
            stored.SetText(pasted.strStoredRange, kNoRankings);
            FUZZ_CHECK(stored.CountCombos() <= 1326);
        }
    }
    const FormatOptions options;
    for (const std::string& strConverted :
         {ConvertCsvRangeText(strText), ConvertFrequencyRangeText(strText, options),
          ConvertBracketRangeText(strText, options)}) {
        CHandRangeBase range;
        range.SetText(strConverted, kNoRankings);
        FUZZ_CHECK(range.GetWeightedComboCount() <= 1326.0 + 1e-6);
    }
    return 0;
}
