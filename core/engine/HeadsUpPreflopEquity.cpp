#include "core/engine/HeadsUpPreflopEquity.h"

#include "core/engine/PreflopEquities.h"
#include "core/engine/RangeCombos.h"
#include "core/cards/RangeEncoding.h"

#include <vector>

namespace {

struct WeightedHand
{
    int nIndex;     // table index
    double dWeight; // percent
};

std::vector<WeightedHand> ListTableHands(const std::string& strRange)
{
    std::vector<WeightedHand> hands;
    for (const RangeCombo& combo : ListRangeCombos(strRange)) {
        const int nSlot = combo.nSlot;
        const int nIndex = CPreflopEquities::TableIndex(SlotRank1(nSlot), SlotSuit1(nSlot), SlotRank2(nSlot),
                                                        SlotSuit2(nSlot));
        if (nIndex >= 0 && combo.dWeight > 0.0)
            hands.push_back({nIndex, combo.dWeight});
    }
    return hands;
}

} // namespace

int CalculateHeadsUpPreflopEquity(const EquityRanges& ranges, double* pEquity, double* pWin, double* pTie,
                                  void* pContext, EquityProgressCallback pCallback, int nStreet)
{
    for (int i = 0; i < 2; ++i)
        pEquity[i] = pWin[i] = pTie[i] = 0.0;
    const CPreflopEquities* pTables = GetEquityEngine().GetPreflopEquities();
    if (!pTables || !pTables->IsStreetLoaded(nStreet))
        return -9;

    const std::vector<WeightedHand> handsA = ListTableHands(ranges[0]);
    const std::vector<WeightedHand> handsB = ListTableHands(ranges[1]);

    // Sums in hundredths of a percent; a pair without an entry (colliding cards) counts nowhere.
    double dWeight = 0.0;
    double dWinSum = 0.0;
    double dTieSum = 0.0;
    for (const WeightedHand& a : handsA) {
        for (const WeightedHand& b : handsB) {
            const CPreflopEquities::Cell cell = pTables->GetCell(a.nIndex, b.nIndex, nStreet);
            if (cell.nWin == 0 && cell.nTieShare == 0)
                continue;
            const double f = a.dWeight * b.dWeight / 10000.0;
            dWeight += f;
            dWinSum += f * cell.nWin;
            dTieSum += f * cell.nTieShare;
        }
    }
    if (dWeight <= 0.0)
        return -9;

    const double dWin1 = dWinSum / dWeight / 100.0;
    const double dTieShare = dTieSum / dWeight / 100.0;
    pEquity[0] = dWin1 + dTieShare;
    pWin[0] = dWin1;
    pTie[0] = 2.0 * dTieShare;
    pEquity[1] = 100.0 - (dWin1 + dTieShare);
    pWin[1] = 100.0 - 2.0 * dTieShare - dWin1;
    pTie[1] = 2.0 * dTieShare;
    if (pCallback)
        pCallback(pContext, 0, 100.0, pEquity);
    return 0;
}
