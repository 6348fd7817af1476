// Range texts: whatever a text selects reads back the same from each of the five text forms, the
// selected hands at their weights within the printed decimals.

#include "core/range/HandRangeBase.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 4096)
        return 0;
    // The first byte picks the decimals (0-3); the rest is the text.
    const int nDecimals = nSize > 0 ? pData[0] % 4 : 0;
    const std::string strText(reinterpret_cast<const char*>(pData) + (nSize > 0 ? 1 : 0),
                              nSize > 0 ? nSize - 1 : 0);
    const double dSlack = 0.5 * std::pow(10.0, -nDecimals) + 1e-9;

    CHandRangeBase range;
    range.IsValidText(strText, kNoRankings);
    range.SetText(strText, kNoRankings);
    for (int nForm = 0; nForm <= 4; ++nForm) {
        const std::string strForm = range.GetText(nForm, nDecimals);
        CHandRangeBase reread;
        reread.SetText(strForm, kNoRankings);
        for (int nSlot = 0; nSlot < kSlotCount; ++nSlot) {
            if (!IsValidSlot(nSlot))
                continue;
            FUZZ_CHECK(reread.m_bComboSelected[nSlot] == range.m_bComboSelected[nSlot]);
            if (range.m_bComboSelected[nSlot])
                FUZZ_CHECK(std::abs(reread.m_dComboWeight[nSlot] - range.m_dComboWeight[nSlot]) <= dSlack);
        }
    }
    // The other readers only need to come back.
    CHandRangeBase other;
    other.SetText("AA,KQs,50:T9s", kNoRankings);
    other.AddText(strText, kNoRankings);
    other.RemoveText(strText);
    other.IntersectText(strText, 1, kNoRankings);
    other.GetMarkedText(nDecimals);
    return 0;
}
