// The range files the hand-range window imports (".prt" and ".hr"): every item names an earlier item or
// the user root as its parent, and a ranged item has a range.
#include "rangeeditor/model/RangeFileImport.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {
void CheckItems(const std::vector<ImportedRangeItem>& items)
{
    for (size_t i = 0; i < items.size(); ++i) {
        FUZZ_CHECK(items[i].m_nParent >= -1 && items[i].m_nParent < static_cast<int>(i));
        FUZZ_CHECK(!items[i].m_bHasRange || !items[i].m_strRange.empty() || items[i].m_strLabel == "none");
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 200000)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(pData), nSize);
    CheckItems(ReadPrtImport(bytes));
    size_t nLastPosition = 0;
    CheckItems(ReadHrImport(bytes, [&](size_t nPosition, size_t nTotal) {
        FUZZ_CHECK(nPosition <= nTotal && nPosition >= nLastPosition);
        nLastPosition = nPosition;
        return true;
    }));
    return 0;
}
