/*
 * Turns a range text into a flat list: the range model parses it into per-slot flags and weights,
 * and one pass copies out the chosen slots.
 */
#include "core/engine/RangeCombos.h"

#include "core/cards/CardConversion.h"
#include "core/range/HandRangeBase.h"

std::vector<RangeCombo> ListRangeCombos(const std::string& strRange, const std::string& strKeyword)
{
    CHandRangeBase range(strKeyword);
    range.SetText(strRange, kNoRankings); // the engine reads resolved texts
    std::vector<RangeCombo> combos;
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot) {
        // Skipping invalid slots here means the rank and suit lookups below get only valid ones.
        if (!range.m_bComboSelected[nSlot] || !IsValidSlot(nSlot))
            continue;
        RangeCombo combo;
        combo.nSlot = nSlot;
        combo.nCard1 = RangeCardToEngineCard(SlotRank1(nSlot), SlotSuit1(nSlot));
        combo.nCard2 = RangeCardToEngineCard(SlotRank2(nSlot), SlotSuit2(nSlot));
        combo.dWeight = range.m_dComboWeight[nSlot];
        combos.push_back(combo);
    }
    return combos;
}
