#include "core/engine/HeadsUpPreflopEquity.h"

#include "core/engine/PreflopEquities.h"
#include "core/engine/RangeCombos.h"
#include "core/engine/WorkerPool.h"
#include "core/cards/RangeEncoding.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace {

// Rows of the first range summed between two questions whether to stop (a piece of a stopped run ends).
constexpr size_t kRowsBetweenQuestions = 64;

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

// The cells of nCells table entries from pCells on: the number with an entry (win or tie above 0) and the
// sums of their win and tie shares.
struct CellSums
{
    std::uint64_t nPairs = 0;
    std::uint64_t nWin = 0;
    std::uint64_t nTie = 0;
};

void AddCells(const unsigned char* pCells, int nCells, CellSums& sums)
{
    // Each cell as one little-endian word of its four digits' bytes, summed byte by byte (the compiler
    // sums several cells at once): a row holds at most 1326 cells, so 32-bit sums suffice.
    std::uint32_t nPairs = 0;
    std::uint32_t anBytes[4] = {};
    for (int i = 0; i < nCells; ++i) {
        const unsigned char* p = pCells + 4 * i;
        const std::uint32_t n = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                                std::uint32_t(p[3]) << 24;
        nPairs += n != 0 ? 1u : 0u;
        anBytes[0] += n & 0xFFu;
        anBytes[1] += (n >> 8) & 0xFFu;
        anBytes[2] += (n >> 16) & 0xFFu;
        anBytes[3] += n >> 24;
    }
    sums.nPairs += nPairs;
    sums.nWin += std::uint64_t(anBytes[0]) * 100 + anBytes[1];
    sums.nTie += std::uint64_t(anBytes[2]) * 100 + anBytes[3];
}

// Two lists of full weight: every pair weighs 1, so whole counts give the sums of the weighed loop exactly,
// in any order. The second list's hands are read in runs of neighbouring table indexes. False when a hand is
// not of full weight.
bool SumWholeWeights(const CPreflopEquities& tables, const std::vector<WeightedHand>& handsA,
                     const std::vector<WeightedHand>& handsB, int nStreet, CellSums& sums)
{
    for (const auto* pHands : {&handsA, &handsB})
        for (const WeightedHand& hand : *pHands)
            if (hand.dWeight != 100.0)
                return false;
    std::vector<std::pair<int, int>> aRuns; // first index, count
    for (const WeightedHand& b : handsB) {
        if (!aRuns.empty() && aRuns.back().first + aRuns.back().second == b.nIndex)
            ++aRuns.back().second;
        else
            aRuns.emplace_back(b.nIndex, 1);
    }
    for (size_t i = 0; i < handsA.size(); ++i) {
        if ((i + 1) % kRowsBetweenQuestions == 0 && PieceStopped())
            return true;
        const unsigned char* pRow = tables.GetRow(handsA[i].nIndex, nStreet);
        if (!pRow)
            return true;
        for (const auto& [nFirst, nCount] : aRuns)
            AddCells(pRow + 4 * static_cast<size_t>(nFirst), nCount, sums);
    }
    return true;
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
    CellSums whole;
    if (SumWholeWeights(*pTables, handsA, handsB, nStreet, whole)) {
        dWeight = double(whole.nPairs);
        dWinSum = double(whole.nWin);
        dTieSum = double(whole.nTie);
    } else {
        for (size_t i = 0; i < handsA.size(); ++i) {
            if ((i + 1) % kRowsBetweenQuestions == 0 && PieceStopped())
                break;
            const WeightedHand& a = handsA[i];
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
    }
    // In a piece of a run that is to stop (the loops above end early), nothing is computed.
    if (dWeight <= 0.0 || PieceStopped())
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
