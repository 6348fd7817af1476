/*
 * Turns a range text into the two-card combinations a trial draws from, with card mask, evaluator
 * key and weight worked out once up front.
 */
#include "core/engine/DealableCombos.h"

#include "core/engine/RangeCombos.h"

std::vector<DealableCombo> ListDealableCombos(const std::string& strRange, CardMask known,
                                              const std::string& strKeyword)
{
    std::vector<DealableCombo> combos;
    for (const RangeCombo& range : ListRangeCombos(strRange, strKeyword)) {
        DealableCombo combo;
        combo.mask = g_aCardMasks[range.nCard1] | g_aCardMasks[range.nCard2];
        if (combo.mask.Overlaps(known) || range.dWeight <= 0.0)
            continue;
        combo.nKey = CardKey(range.nCard1) + CardKey(range.nCard2);
        // A range weight of 50 becomes 0.5, a factor ready for the product of a deal's hand
        // weights.
        combo.dWeight = range.dWeight / 100.0;
        combo.nCard1 = range.nCard1;
        combo.nCard2 = range.nCard2;
        combos.push_back(combo);
    }
    return combos;
}
