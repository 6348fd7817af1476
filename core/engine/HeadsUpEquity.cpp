#include "core/engine/HeadsUpEquity.h"

#include "core/cards/CardEnumeration.h"
#include "core/cards/EngineCards.h"
#include "core/engine/EngineText.h"
#include "core/engine/DealableCombos.h"
#include "core/engine/PartThreads.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Per-part scratch of one completion: the valued combinations of each player, sorted by value.
struct ValuedList
{
    std::vector<uint32_t> keys;    // value << 16 | combination index, by descending value, then index
    std::vector<uint32_t> scratch; // the keys in index order, then after the first pass
};

std::vector<HeadsUpCombo> MakeCombos(const std::string& strRange, CardMask known)
{
    std::vector<HeadsUpCombo> combos;
    for (const DealableCombo& dealable : ListDealableCombos(strRange, known)) {
        HeadsUpCombo combo;
        combo.mask = dealable.mask;
        combo.nKey = dealable.nKey;
        combo.dWeight = dealable.dWeight;
        combo.anCards[0] = static_cast<uint8_t>(dealable.nCard1);
        combo.anCards[1] = static_cast<uint8_t>(dealable.nCard2);
        combos.push_back(combo);
    }
    return combos;
}

// Values the combinations that avoid the completion and lists them by descending value, equal values by
// descending index (the order of a descending sort of the keys). A hand value and an index (a range has
// at most 1326 combinations) have 16 bits each: two stable counting passes, low byte then high byte, over
// the keys taken in descending index order.
void ValueCombos(const std::vector<HeadsUpCombo>& combos, CardMask cards, HandKey nKey, ValuedList& list)
{
    std::array<uint32_t, 256> anLow{}, anHigh{};
    std::vector<uint32_t>& in = list.scratch;
    in.clear();
    for (size_t i = combos.size(); i-- > 0;) {
        const HeadsUpCombo& combo = combos[i];
        if (combo.mask.Overlaps(cards))
            continue;
        const HandValue nValue = EvaluateKeyed(nKey + combo.nKey, cards | combo.mask);
        // Descending values sort as ascending complements.
        const uint32_t nDigits = 0xFFFFu - nValue;
        ++anLow[nDigits & 0xFF];
        ++anHigh[nDigits >> 8];
        in.push_back(nValue << 16 | static_cast<uint32_t>(i));
    }
    const size_t nCount = in.size();
    list.keys.resize(nCount);
    if (nCount == 0)
        return;
    auto startsOf = [](std::array<uint32_t, 256>& anCounts) {
        uint32_t nAt = 0;
        for (uint32_t& n : anCounts)
            nAt += std::exchange(n, nAt);
    };
    auto digit = [](uint32_t nEntry, int nShift) { return ((0xFFFFu - (nEntry >> 16)) >> nShift) & 0xFF; };
    startsOf(anLow);
    startsOf(anHigh);
    for (const uint32_t nEntry : in)
        list.keys[anLow[digit(nEntry, 0)]++] = nEntry;
    for (const uint32_t nEntry : list.keys)
        in[anHigh[digit(nEntry, 8)]++] = nEntry;
    list.keys.swap(in);
}

uint32_t ValueOf(uint32_t nEntry)
{
    return nEntry >> 16;
}

uint32_t IndexOf(uint32_t nEntry)
{
    return nEntry & 0xFFFFu;
}

} // namespace

int EquityWorkerThread(EquityWorkBlock* pBlock)
{
    const HeadsUpWork& work = *pBlock->pWork;
    ValuedList listA;
    ValuedList listB;
    listA.keys.reserve(work.combosA.size());
    listA.scratch.reserve(work.combosA.size());
    listB.keys.reserve(work.combosB.size());
    listB.scratch.reserve(work.combosB.size());

    for (size_t nCompletion = pBlock->nFirst; nCompletion < pBlock->nEnd; ++nCompletion) {
        // The combinations avoid the known cards already; the hands are the board, the completion and
        // the combination (dead cards take no part).
        const CardMask cards = work.completions[nCompletion] | work.board;
        const HandKey nKey = work.completionKeys[nCompletion] + work.nBoardKey;
        ValueCombos(work.combosA, cards, nKey, listA);
        ValueCombos(work.combosB, cards, nKey, listB);
        if (listA.keys.empty() || listB.keys.empty())
            continue;

        // B's weight in all, and per card: over every valued combination, over those valued higher than
        // the A group being scored, and over those valued equal to it.
        std::array<double, kCardCount> adTotalB{};
        std::array<double, kCardCount> adHighB{};
        std::array<double, kCardCount> adEqualB{};
        double dTotalB = 0.0;
        for (uint32_t nEntry : listB.keys) {
            const HeadsUpCombo& b = work.combosB[IndexOf(nEntry)];
            dTotalB += b.dWeight;
            adTotalB[b.anCards[0]] += b.dWeight;
            adTotalB[b.anCards[1]] += b.dWeight;
        }

        double dHighB = 0.0;
        size_t j = 0;
        size_t i = 0;
        while (i < listA.keys.size()) {
            const uint32_t nValue = ValueOf(listA.keys[i]);
            // B combinations above the group move into the "higher" sums.
            while (j < listB.keys.size() && ValueOf(listB.keys[j]) > nValue) {
                const HeadsUpCombo& b = work.combosB[IndexOf(listB.keys[j])];
                dHighB += b.dWeight;
                adHighB[b.anCards[0]] += b.dWeight;
                adHighB[b.anCards[1]] += b.dWeight;
                ++j;
            }
            // B combinations equal to the group.
            const size_t nEqualFirst = j;
            double dEqualB = 0.0;
            while (j < listB.keys.size() && ValueOf(listB.keys[j]) == nValue) {
                const HeadsUpCombo& b = work.combosB[IndexOf(listB.keys[j])];
                dEqualB += b.dWeight;
                adEqualB[b.anCards[0]] += b.dWeight;
                adEqualB[b.anCards[1]] += b.dWeight;
                ++j;
            }
            // Score the group: against all of B, less the combinations sharing a card with a. The
            // identical combination is in both cards' sums (and ties), so it is taken out once more.
            for (; i < listA.keys.size() && ValueOf(listA.keys[i]) == nValue; ++i) {
                const HeadsUpCombo& a = work.combosA[IndexOf(listA.keys[i])];
                const int c1 = a.anCards[0];
                const int c2 = a.anCards[1];
                const double dSame = a.dIdenticalWeight;
                const double dSharedTotal = adTotalB[c1] + adTotalB[c2] - dSame;
                const double dSharedHigh = adHighB[c1] + adHighB[c2];
                const double dSharedEqual = adEqualB[c1] + adEqualB[c2] - dSame;
                const double dSharedLow = dSharedTotal - dSharedHigh - dSharedEqual;
                const double dLowB = dTotalB - dHighB - dEqualB;
                pBlock->dTotal += a.dWeight * (dTotalB - dSharedTotal);
                pBlock->dWinA += a.dWeight * (dLowB - dSharedLow);
                pBlock->dTie += a.dWeight * (dEqualB - dSharedEqual);
            }
            // The equal group becomes part of the higher sums for the next, lower A group.
            dHighB += dEqualB;
            for (size_t k = nEqualFirst; k < j; ++k) {
                const HeadsUpCombo& b = work.combosB[IndexOf(listB.keys[k])];
                adHighB[b.anCards[0]] += b.dWeight;
                adHighB[b.anCards[1]] += b.dWeight;
                adEqualB[b.anCards[0]] = 0.0;
                adEqualB[b.anCards[1]] = 0.0;
            }
        }
    }
    pBlock->dWinB = pBlock->dTotal - pBlock->dWinA - pBlock->dTie;
    return 0;
}

int RunEquityWorkers(const EquityRanges& ranges, const std::string& strBoard, const std::string& strDead,
                     double* pEquity, double* pWin, double* pTie, void* pContext,
                     EquityProgressCallback pCallback, int nStreet)
{
    // Board cards beyond the street take no part.
    const std::string strStreetBoard = KeepStreetBoard(strBoard, nStreet);
    CardMask board;
    CardMask dead;
    const int nBoardCards = CardsTextToMask(strStreetBoard, board);
    CardsTextToMask(strDead, dead);
    // A card given twice on the board would leave the hands short of cards.
    if (nBoardCards != CountMaskCards(board))
        return -9;

    HeadsUpWork work;
    work.board = board;
    work.known = board | dead;
    work.nBoardKey = MaskKey(board);
    work.combosA = MakeCombos(ranges[0], work.known);
    work.combosB = MakeCombos(ranges[1], work.known);
    if (work.combosA.empty() || work.combosB.empty())
        return -9;
    {
        // Weight of the same two cards in B, for every combination of A.
        std::array<double, kCardCount * kCardCount> adWeightB{};
        for (const HeadsUpCombo& b : work.combosB)
            adWeightB[b.anCards[0] * kCardCount + b.anCards[1]] =
                adWeightB[b.anCards[1] * kCardCount + b.anCards[0]] = b.dWeight;
        for (HeadsUpCombo& a : work.combosA)
            a.dIdenticalWeight = adWeightB[a.anCards[0] * kCardCount + a.anCards[1]];
    }

    const int nToCome = (nStreet == 0 ? 3 : nStreet == 1 ? 4 : 5) - nBoardCards;
    EnumerateCardSets(nToCome, work.known, [&work](CardMask dealt, HandKey nKey) {
        work.completions.push_back(dealt);
        work.completionKeys.push_back(nKey);
    });
    if (work.completions.empty())
        return -9;

    int nParts = GetEquityPartCount();
    if (nStreet == 0 || nStreet == 1 || nBoardCards >= 5)
        nParts = 1;
    // A thread pays off only with enough hands to value: each part gets at least about a tenth of a
    // millisecond of work, so small questions stay on the calling thread.
    constexpr size_t kEvaluationsPerPart = 100000;
    const size_t nEvaluations = work.completions.size() * (work.combosA.size() + work.combosB.size());
    nParts =
        static_cast<int>(std::min<size_t>(nParts, std::max<size_t>(1, nEvaluations / kEvaluationsPerPart)));
    std::vector<EquityWorkBlock> blocks(nParts);
    const size_t nCompletions = work.completions.size();
    for (int i = 0; i < nParts; ++i) {
        blocks[i].pWork = &work;
        blocks[i].nPartCount = nParts;
        blocks[i].nPartIndex = i;
        blocks[i].nFirst = i * nCompletions / nParts;
        blocks[i].nEnd = (i + 1) * nCompletions / nParts;
    }
    CPartThreads parts(nParts);
    parts.Run([&blocks](int i) { EquityWorkerThread(&blocks[i]); });

    double dWinA = 0.0, dWinB = 0.0, dTie = 0.0, dTotal = 0.0;
    for (const EquityWorkBlock& block : blocks) {
        dWinA += block.dWinA;
        dWinB += block.dWinB;
        dTie += block.dTie;
        dTotal += block.dTotal;
    }
    // No pair could be dealt when the total is below the smallest weight one pair can carry (what is left
    // is rounding from the take-backs).
    auto minWeight = [](const std::vector<HeadsUpCombo>& combos) {
        double dMin = 1.0;
        for (const HeadsUpCombo& combo : combos)
            dMin = std::min(dMin, combo.dWeight);
        return dMin;
    };
    if (dTotal < 0.5 * minWeight(work.combosA) * minWeight(work.combosB))
        return -9;

    const double dTiePercent = 100.0 * dTie / dTotal;
    pWin[0] = 100.0 * dWinA / dTotal;
    pWin[1] = 100.0 * dWinB / dTotal;
    pTie[0] = pTie[1] = dTiePercent;
    pEquity[0] = pWin[0] + dTiePercent / 2.0;
    pEquity[1] = pWin[1] + dTiePercent / 2.0;
    if (pCallback)
        pCallback(pContext, 0, 100.0, pEquity);
    return 0;
}

int EnumerateHeadsUpEquity(const EquityRanges& ranges, const std::string& strBoard,
                           const std::string& strDead, double* pEquity, double* pWin, double* pTie,
                           void* pContext, EquityProgressCallback pCallback, int nStreet)
{
    return RunEquityWorkers(ranges, strBoard, strDead, pEquity, pWin, pTie, pContext, pCallback, nStreet);
}
