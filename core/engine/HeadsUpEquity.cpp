#include "core/engine/HeadsUpEquity.h"

#include "core/cards/CardEnumeration.h"
#include "core/cards/EngineCards.h"
#include "core/engine/EngineText.h"
#include "core/engine/DealableCombos.h"
#include "core/engine/PartThreads.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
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

// Blocks of sixteen 16-bit lanes, compared as one vector of sixteen with AVX2, else as two of eight; gcc
// and clang turn the operations into vector instructions of the target. Lanes live in memory as int16_t
// and are copied in and out: no function takes or returns them by value, as their calling convention
// differs between the targets.
constexpr size_t kLaneCount = 16;
using EightLanes = int16_t __attribute__((vector_size(16)));
using SixteenLanes = int16_t __attribute__((vector_size(32)));
// The lane sums: counts up to 65535 that wrap as unsigned numbers do.
using EightCounts = uint16_t __attribute__((vector_size(16)));
using SixteenCounts = uint16_t __attribute__((vector_size(32)));
// The lanes the value order's measurements of pair cells were made with.
constexpr size_t kMeasuredLaneCount = 8;
// A hand value (1 to below 0x9000) less 0x8000 compares as a signed 16-bit number. The marks below are
// no value: an inner combination on a completion card is above and equal to no outer value, an outer
// combination on a completion card below and equal to no inner one.
constexpr int16_t kInnerOffCard = INT16_MIN;
constexpr int16_t kOuterOffCard = INT16_MAX;

// Per block of inner lanes (nBlocks of them, anInner the values), the outer combinations off the completion
// cards (nValued of them: their values in anOuter, where their rows of each dealable block start in
// anRows) that each inner lane is ahead of and tied with, added to the lane sums; V holds
// a block or a part of one, C the same lanes as counts.
template <class V, class C>
[[gnu::always_inline]] inline void AddPairCountsBy(const int16_t* anInner, const int16_t* anOuter,
                                                   const size_t* anRows, size_t nValued,
                                                   const int16_t* anDealable, size_t nBlockSize,
                                                   size_t nBlocks, uint16_t* anAhead, uint16_t* anTies)
{
    static_assert(sizeof(C) == sizeof(V));
    constexpr size_t kPartLanes = sizeof(V) / sizeof(int16_t);
    for (size_t k = 0; k < nBlocks; ++k, anDealable += nBlockSize) {
        for (size_t nPart = 0; nPart < kLaneCount; nPart += kPartLanes) {
            const size_t nAt = k * kLaneCount + nPart;
            V innerValue;
            C ahead, ties;
            std::memcpy(&innerValue, &anInner[nAt], sizeof(V));
            std::memcpy(&ahead, &anAhead[nAt], sizeof(V));
            std::memcpy(&ties, &anTies[nAt], sizeof(V));
            // Comparisons give all ones per true lane; subtracting all ones adds one.
            for (size_t o = 0; o < nValued; ++o) {
                V dealable, outerValue;
                std::memcpy(&dealable, anDealable + anRows[o] + nPart, sizeof(V));
                outerValue = V{} + anOuter[o];
                ahead -= (C)(dealable & (innerValue > outerValue));
                ties -= (C)(dealable & (innerValue == outerValue));
            }
            std::memcpy(&anAhead[nAt], &ahead, sizeof(V));
            std::memcpy(&anTies[nAt], &ties, sizeof(V));
        }
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) void AddPairCountsAvx2(const int16_t* anInner, const int16_t* anOuter,
                                                       const size_t* anRows, size_t nValued,
                                                       const int16_t* anDealable, size_t nBlockSize,
                                                       size_t nBlocks, uint16_t* anAhead, uint16_t* anTies)
{
    AddPairCountsBy<SixteenLanes, SixteenCounts>(anInner, anOuter, anRows, nValued, anDealable, nBlockSize,
                                                 nBlocks, anAhead, anTies);
}

bool HasAvx2()
{
    static const bool s_bAvx2 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return s_bAvx2;
}
#endif

void AddPairCounts(const int16_t* anInner, const int16_t* anOuter, const size_t* anRows, size_t nValued,
                   const int16_t* anDealable, size_t nBlockSize, size_t nBlocks, uint16_t* anAhead,
                   uint16_t* anTies)
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (HasAvx2()) {
        AddPairCountsAvx2(anInner, anOuter, anRows, nValued, anDealable, nBlockSize, nBlocks, anAhead,
                          anTies);
        return;
    }
#endif
    AddPairCountsBy<EightLanes, EightCounts>(anInner, anOuter, anRows, nValued, anDealable, nBlockSize,
                                             nBlocks, anAhead, anTies);
}

// The cards of a completion of at most two cards; returns how many.
int CompletionCards(CardMask dealt, int anCards[2])
{
    // The suit of each 16-bit word of a mask.
    constexpr int anSuitOfWord[4] = {kSuitDiamonds, kSuitHearts, kSuitSpades, kSuitClubs};
    int nCount = 0;
    for (uint64_t nBits = dealt.nBits; nBits != 0 && nCount < 2; nBits &= nBits - 1) {
        const int nBit = std::countr_zero(nBits);
        anCards[nCount++] = MakeCard(nBit % 16, anSuitOfWord[nBit / 16]);
    }
    return nCount;
}

// The pairs sharing no card that a completion leaves dealt: those holding none of its cards.
uint64_t DealtPairs(const HeadsUpWork& work, CardMask dealt)
{
    int anCards[2];
    switch (CompletionCards(dealt, anCards)) {
    case 0:
        return work.nDisjointPairs;
    case 1:
        return work.nDisjointPairs - work.pairsOnCard[anCards[0]];
    default:
        return work.nDisjointPairs - work.pairsOnCard[anCards[0]] - work.pairsOnCard[anCards[1]] +
               work.pairsOnTwoCards[anCards[0] * kCardCount + anCards[1]];
    }
}

// The pairs a completion of three or more cards leaves dealt, from the values of each combination on it:
// all pairs of valued combinations less those sharing a card, counted per card (a pair of the same two
// cards twice, so it is added back once).
uint64_t CountDealtPairs(const HeadsUpWork& work, const int16_t* anInner, const int16_t* anOuter)
{
    const std::vector<HeadsUpCombo>& outer = work.bOuterIsB ? work.combosB : work.combosA;
    const std::vector<HeadsUpCombo>& inner = work.bOuterIsB ? work.combosA : work.combosB;
    // The valued combinations, in all and per card.
    auto countValued = [](const std::vector<HeadsUpCombo>& combos, const int16_t* anValues, int16_t nOffCard,
                          std::array<int64_t, kCardCount>& anPerCard) {
        int64_t nValued = 0;
        for (size_t i = 0; i < combos.size(); ++i) {
            if (anValues[i] == nOffCard)
                continue;
            ++nValued;
            ++anPerCard[combos[i].anCards[0]];
            ++anPerCard[combos[i].anCards[1]];
        }
        return nValued;
    };
    std::array<int64_t, kCardCount> anOuterPerCard{}, anInnerPerCard{};
    const int64_t nOuterValued = countValued(outer, anOuter, kOuterOffCard, anOuterPerCard);
    const int64_t nInnerValued = countValued(inner, anInner, kInnerOffCard, anInnerPerCard);
    int64_t nSame = 0;
    // A combination of A with the same two cards in B is valued when B's is.
    const int16_t* anValuesA = work.bOuterIsB ? anInner : anOuter;
    const int16_t nOffCardA = work.bOuterIsB ? kInnerOffCard : kOuterOffCard;
    for (size_t a = 0; a < work.combosA.size(); ++a)
        nSame += work.combosA[a].dIdenticalWeight != 0.0 && anValuesA[a] != nOffCardA;
    int64_t nDealt = nOuterValued * nInnerValued + nSame;
    for (int c = 0; c < kCardCount; ++c)
        nDealt -= anOuterPerCard[c] * anInnerPerCard[c];
    return static_cast<uint64_t>(nDealt);
}

// Values the combinations into anValues as lanes compare them, nOffCard for those holding a card of the
// completion.
void ValueEach(const std::vector<HeadsUpCombo>& combos, CardMask cards, HandKey nKey, int16_t nOffCard,
               int16_t* anValues)
{
    for (size_t i = 0; i < combos.size(); ++i) {
        const HeadsUpCombo& combo = combos[i];
        anValues[i] =
            combo.mask.Overlaps(cards)
                ? nOffCard
                : static_cast<int16_t>(EvaluateKeyed(nKey + combo.nKey, cards | combo.mask) - 0x8000);
    }
}

// Counting pair by pair (every weight full). The pairs dealt on a completion come from the counts of the
// pairs sharing no card. The pairs with the inner combination ahead or tied are counted a block of inner
// lanes at a time against every outer combination off the completion cards; per lane and completion at
// most one per outer combination, so 16-bit lanes hold the counts of 65535 / outer completions.
void CountEveryPair(EquityWorkBlock* pBlock)
{
    const HeadsUpWork& work = *pBlock->pWork;
    const std::vector<HeadsUpCombo>& outer = work.bOuterIsB ? work.combosB : work.combosA;
    const std::vector<HeadsUpCombo>& inner = work.bOuterIsB ? work.combosA : work.combosB;
    const size_t nOuter = outer.size();
    const size_t nBlocks = work.nInnerStride / kLaneCount;
    std::vector<int16_t> innerValues(work.nInnerStride, kInnerOffCard); // the padding is never dealt
    std::vector<int16_t> outerValues(nOuter);
    std::vector<int16_t> valuedOuter(nOuter);
    std::vector<size_t> outerRows(nOuter); // where each valued outer combination's row starts in a block
    std::vector<uint16_t> aheadSums(work.nInnerStride), tieSums(work.nInnerStride);
    const size_t nFlushEvery = std::max<size_t>(1, 65535 / std::max<size_t>(1, nOuter));
    size_t nSinceFlush = 0;
    uint64_t nPairs = 0, nInnerAhead = 0, nTies = 0;
    auto flush = [&] {
        for (size_t i = 0; i < work.nInnerStride; ++i) {
            nInnerAhead += std::exchange(aheadSums[i], 0);
            nTies += std::exchange(tieSums[i], 0);
        }
        nSinceFlush = 0;
    };

    for (size_t nCompletion = pBlock->nFirst; nCompletion < pBlock->nEnd; ++nCompletion) {
        const CardMask cards = work.completions[nCompletion] | work.board;
        const HandKey nKey = work.completionKeys[nCompletion] + work.nBoardKey;
        ValueEach(inner, cards, nKey, kInnerOffCard, innerValues.data());
        ValueEach(outer, cards, nKey, kOuterOffCard, outerValues.data());
        nPairs += work.pairsOnCard.empty() ? CountDealtPairs(work, innerValues.data(), outerValues.data())
                                           : DealtPairs(work, work.completions[nCompletion]);
        // The outer combinations off the completion cards; the others are ahead of and equal to none.
        size_t nValued = 0;
        for (size_t o = 0; o < nOuter; ++o) {
            valuedOuter[nValued] = outerValues[o];
            outerRows[nValued] = o * kLaneCount;
            nValued += outerValues[o] != kOuterOffCard;
        }
        AddPairCounts(innerValues.data(), valuedOuter.data(), outerRows.data(), nValued, work.dealable.data(),
                      nOuter * kLaneCount, nBlocks, aheadSums.data(), tieSums.data());
        if (++nSinceFlush == nFlushEvery)
            flush();
    }
    flush();
    // Whole numbers below 2^53: the same doubles as the sums of full weights in the value order.
    const uint64_t nInnerBehind = nPairs - nInnerAhead - nTies;
    pBlock->dTotal = static_cast<double>(nPairs);
    pBlock->dTie = static_cast<double>(nTies);
    pBlock->dWinA = static_cast<double>(work.bOuterIsB ? nInnerAhead : nInnerBehind);
    pBlock->dWinB = static_cast<double>(work.bOuterIsB ? nInnerBehind : nInnerAhead);
}

// Chooses how the pairs are counted and, pair by pair, lays out the dealable pairs (per block of inner
// lanes, one row of lanes per outer combination) and counts the pairs sharing no card by the cards they
// hold.
void SetUpPairCounting(HeadsUpWork& work, HeadsUpCounting eCounting, int nToCome)
{
    auto allFull = [](const std::vector<HeadsUpCombo>& combos) {
        return std::all_of(combos.begin(), combos.end(),
                           [](const HeadsUpCombo& combo) { return combo.dWeight == 1.0; });
    };
    // Sums of fractional weights would round differently in another order.
    if (eCounting == HeadsUpCounting::ValueOrder || !allFull(work.combosA) || !allFull(work.combosB))
        return;
    // The fewer rows of lanes, ties to the smaller outer range.
    auto cells = [](size_t nOuter, size_t nInner) {
        return nOuter * ((nInner + kLaneCount - 1) / kLaneCount);
    };
    const size_t nCellsOuterA = cells(work.combosA.size(), work.combosB.size());
    const size_t nCellsOuterB = cells(work.combosB.size(), work.combosA.size());
    work.bOuterIsB = nCellsOuterB < nCellsOuterA ||
                     (nCellsOuterB == nCellsOuterA && work.combosB.size() < work.combosA.size());
    const std::vector<HeadsUpCombo>& outer = work.bOuterIsB ? work.combosB : work.combosA;
    const std::vector<HeadsUpCombo>& inner = work.bOuterIsB ? work.combosA : work.combosB;
    work.nInnerStride = (inner.size() + kLaneCount - 1) / kLaneCount * kLaneCount;
    if (eCounting == HeadsUpCounting::Choose) {
        // Per completion the value order costs about as much as this many pair cells (outer combination
        // by inner lane) once (counting passes, per-card sums) and per combination (sorting, taking back
        // shared cards): measured, 22 x 1176 combinations take 0.7 of the time, 85 x 1176 1.3, 101 x 101
        // 0.7 and 181 x 181 1.05.
        // The cells were eight lanes wide blocks against the smaller range.
        constexpr size_t kFixedCells = 4000;
        constexpr size_t kCellsPerCombo = 60;
        const size_t nSmaller = std::min(outer.size(), inner.size());
        const size_t nLarger = std::max(outer.size(), inner.size());
        const size_t nMeasuredCells =
            nSmaller * ((nLarger + kMeasuredLaneCount - 1) / kMeasuredLaneCount * kMeasuredLaneCount);
        if (nMeasuredCells > kFixedCells + kCellsPerCombo * (nSmaller + nLarger))
            return;
    }
    work.bEveryPair = true;
    work.dealable.assign(outer.size() * work.nInnerStride, 0);
    // Completions of more than two cards count their dealt pairs from the values (CountDealtPairs).
    const bool bByCards = nToCome <= 2;
    if (bByCards) {
        work.pairsOnCard.assign(kCardCount, 0);
        work.pairsOnTwoCards.assign(kCardCount * kCardCount, 0);
    }
    for (size_t i = 0; i < inner.size(); ++i) {
        const size_t nBlockStart = i / kLaneCount * kLaneCount * outer.size();
        for (size_t o = 0; o < outer.size(); ++o) {
            if (outer[o].mask.Overlaps(inner[i].mask))
                continue;
            work.dealable[nBlockStart + o * kLaneCount + i % kLaneCount] = -1;
            ++work.nDisjointPairs;
            if (!bByCards)
                continue;
            const int anCards[4] = {outer[o].anCards[0], outer[o].anCards[1], inner[i].anCards[0],
                                    inner[i].anCards[1]};
            for (int c = 0; c < 4; ++c) {
                ++work.pairsOnCard[anCards[c]];
                for (int d = 0; d < 4; ++d)
                    if (d != c)
                        ++work.pairsOnTwoCards[anCards[c] * kCardCount + anCards[d]];
            }
        }
    }
}

} // namespace

int EquityWorkerThread(EquityWorkBlock* pBlock)
{
    const HeadsUpWork& work = *pBlock->pWork;
    if (work.bEveryPair) {
        CountEveryPair(pBlock);
        return 0;
    }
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
                     EquityProgressCallback pCallback, int nStreet, HeadsUpCounting eCounting)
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
    SetUpPairCounting(work, eCounting, nToCome);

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
