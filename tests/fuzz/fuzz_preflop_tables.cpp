// Flop.bin, Turn.bin and River.bin: a table of the right size whose records the input changes (each
// eight input bytes: a record index and its four bytes) and the input itself as a file of another size.
// A table the reader takes holds only records within 0-100 %, and the reader refuses the wrong size.
#include "core/engine/PreflopEquities.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {
// Every pair of hands that share no card wins 50.00 % and ties nothing: consistent whatever the suits.
const std::string& BaseTable()
{
    static const std::string s_strTable = [] {
        std::string strTable(kPreflopTableBytes, '\0');
        const auto& hands = GetPreflopTableHands();
        for (int a = 0; a < kPreflopTableHands; ++a)
            for (int b = 0; b < kPreflopTableHands; ++b) {
                const PreflopTableHand& x = hands[size_t(a)];
                const PreflopTableHand& y = hands[size_t(b)];
                const bool bShared = (x.r1 == y.r1 && x.s1 == y.s1) || (x.r1 == y.r2 && x.s1 == y.s2) ||
                                     (x.r2 == y.r1 && x.s2 == y.s1) || (x.r2 == y.r2 && x.s2 == y.s2);
                if (!bShared)
                    strTable[(size_t(a) * kPreflopTableHands + size_t(b)) * 4] = 50;
            }
        return strTable;
    }();
    return s_strTable;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 4096)
        return 0;
    // One table and one cell list for every input: the input's records are put in and taken out again,
    // so an input costs the reader's passes and no copy of the 7 MB.
    static std::string s_strTable = BaseTable();
    static std::vector<CPreflopEquities::Cell> s_cells;
    const std::string strInput(reinterpret_cast<const char*>(pData), nSize);
    FUZZ_CHECK(!CPreflopEquities::ReadTable(strInput, s_cells)); // never the size of a table
    std::vector<std::pair<size_t, std::string>> replaced;
    for (size_t i = 0; i + 8 <= nSize; i += 8) {
        const uint32_t nRecord =
            (uint32_t(pData[i]) | uint32_t(pData[i + 1]) << 8 | uint32_t(pData[i + 2]) << 16) %
            (uint32_t(kPreflopTableHands) * kPreflopTableHands);
        replaced.emplace_back(size_t(nRecord) * 4, s_strTable.substr(size_t(nRecord) * 4, 4));
        s_strTable.replace(size_t(nRecord) * 4, 4, reinterpret_cast<const char*>(pData + i + 4), 4);
    }
    if (CPreflopEquities::ReadTable(s_strTable, s_cells)) {
        FUZZ_CHECK(s_cells.size() == size_t(kPreflopTableHands) * kPreflopTableHands);
        for (const CPreflopEquities::Cell& cell : s_cells)
            FUZZ_CHECK(cell.nWin <= 10000 && cell.nTieShare <= 10000);
    }
    for (auto it = replaced.rbegin(); it != replaced.rend(); ++it)
        s_strTable.replace(it->first, 4, it->second);
    return 0;
}
