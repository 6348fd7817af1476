// EnumeratePreflopMultiwayEquity: every deal of hole cards from two to ten ranges, each deal counted over
// all its boards at once by the lookup-table evaluator, on the engine's parts.

#include "core/engine/MultiwayEquity.h"

#include "core/cards/EngineCards.h"
#include "core/engine/DealableCombos.h"
#include "core/engine/PreflopShowdownSums.h"

#include <vector>

namespace {

// The combinations of a range that hold no dead card. Equal weights all count as 1: the result does not
// change and the sums stay whole numbers.
std::vector<ShowdownCombo> ReadShowdownCombos(const std::string& strRange, CardMask dead)
{
    const std::vector<DealableCombo> list =
        ListDealableCombos(strRange, dead, GetEquityEngine().GetKeyword());
    bool bUniform = true;
    for (const DealableCombo& combo : list)
        bUniform = bUniform && combo.dWeight == list.front().dWeight;
    std::vector<ShowdownCombo> combos;
    combos.reserve(list.size());
    for (const DealableCombo& combo : list)
        combos.push_back({combo.nCard1, combo.nCard2, bUniform ? 1.0 : combo.dWeight});
    return combos;
}

struct Reporter
{
    int nPlayers = 0;
    void* pContext = nullptr;
    EquityProgressCallback pCallback = nullptr;
    double adPercent[kMaxEquityPlayers] = {};
};

void WritePercentages(const ShowdownSums& sums, int nPlayers, double* pPercent)
{
    const double dTotal = sums.Total(nPlayers);
    for (int p = 0; p < nPlayers; ++p)
        pPercent[p] = dTotal > 0.0 ? 100.0 * (sums.adWin[p] + sums.adTieShare[p]) / dTotal : 0.0;
}

bool ReportProgress(void* pContext, double dPercent, const ShowdownSums& sums)
{
    Reporter& reporter = *static_cast<Reporter*>(pContext);
    WritePercentages(sums, reporter.nPlayers, reporter.adPercent);
    return reporter.pCallback(reporter.pContext, 0, dPercent, reporter.adPercent) != 0;
}

} // namespace

int EnumeratePreflopMultiwayEquity(int nPlayers, const EquityRanges& ranges, double* pEquity, double* pWin,
                                   double* pTie, void* pContext, EquityProgressCallback pCallback,
                                   const std::string& strDead)
{
    const CEquityEngine& engine = GetEquityEngine();
    if (!engine.IsReady() || !engine.GetLutRanks() || !engine.GetLutSuitsEvals())
        return -3;
    if (!pEquity || !pWin || !pTie)
        return -4;
    if (pCallback)
        pCallback(pContext, 1, 0.0, nullptr);
    if (nPlayers < 2 || nPlayers > kMaxEquityPlayers)
        return -9;

    CardMask dead;
    CardsTextToMask(strDead, dead);
    std::vector<ShowdownCombo> lists[kMaxEquityPlayers];
    for (int p = 0; p < nPlayers; ++p) {
        pEquity[p] = pWin[p] = pTie[p] = 0.0;
        lists[p] = ReadShowdownCombos(ranges[p], dead);
    }
    Reporter reporter;
    reporter.nPlayers = nPlayers;
    reporter.pContext = pContext;
    reporter.pCallback = pCallback;
    ShowdownSums sums;
    SumPreflopShowdowns(nPlayers, lists, dead, sums, pCallback ? ReportProgress : nullptr, &reporter);

    const double dTotal = sums.Total(nPlayers);
    if (dTotal == 0.0) {
        pEquity[0] = 0.0;
        pEquity[1] = 0.0;
        return -9;
    }
    WritePercentages(sums, nPlayers, reporter.adPercent);
    if (pCallback)
        pCallback(pContext, 0, 100.0, reporter.adPercent);
    for (int p = 0; p < nPlayers; ++p) {
        pEquity[p] = 100.0 * (sums.adWin[p] + sums.adTieShare[p]) / dTotal;
        pWin[p] = 100.0 * sums.adWin[p] / dTotal;
        pTie[p] = 100.0 * sums.adTie[p] / dTotal;
    }
    return 0;
}
