#include "core/cards/CardEnumeration.h"
#include "core/cards/HandEvaluator.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// The last two cards of every hand as one list in enumeration order: (50, 49), (50, 48) ... (50, 0),
// (49, 48) ... (1, 0), each with its key and mask. The pairs below a fifth card c5 are the list's suffix
// that starts at (c5 - 1, c5 - 2).
struct CardPairs
{
    std::vector<HandKey> keys;
    std::vector<CardMask> masks;
    int anStart[kCardCount] = {}; // index of the first pair whose higher card is c
    CardPairs()
    {
        for (int c6 = kCardCount - 2; c6 >= 1; --c6) {
            anStart[c6] = static_cast<int>(keys.size());
            for (int c7 = c6 - 1; c7 >= 0; --c7) {
                keys.push_back(CardKey(c6) + CardKey(c7));
                masks.push_back(CardMaskOf(c6) | CardMaskOf(c7));
            }
        }
        anStart[0] = static_cast<int>(keys.size());
    }
};

// Calls f(c5, key, mask, rank row) for every five first cards of a 7-card hand in enumeration order
// (c1 > c2 > ... > c5, each from the highest card down, room left for two lower cards), with their key,
// mask and rank row kept level by level.
template <class F> void ForEachFirstFive(F&& f)
{
    for (int c1 = 51; c1 >= 6; --c1) {
        const HandKey k1 = CardKey(c1);
        const CardMask m1 = CardMaskOf(c1);
        const RankRow r1 = AddRank(kNoRanks, CardRank(c1));
        for (int c2 = c1 - 1; c2 >= 5; --c2) {
            const HandKey k2 = k1 + CardKey(c2);
            const CardMask m2 = m1 | CardMaskOf(c2);
            const RankRow r2 = AddRank(r1, CardRank(c2));
            for (int c3 = c2 - 1; c3 >= 4; --c3) {
                const HandKey k3 = k2 + CardKey(c3);
                const CardMask m3 = m2 | CardMaskOf(c3);
                const RankRow r3 = AddRank(r2, CardRank(c3));
                for (int c4 = c3 - 1; c4 >= 3; --c4) {
                    const HandKey k4 = k3 + CardKey(c4);
                    const CardMask m4 = m3 | CardMaskOf(c4);
                    const RankRow r4 = AddRank(r3, CardRank(c4));
                    for (int c5 = c4 - 1; c5 >= 2; --c5)
                        f(c5, k4 + CardKey(c5), m4 | CardMaskOf(c5), AddRank(r4, CardRank(c5)));
                }
            }
        }
    }
}

// Every 7-card hand once, in enumeration order (c1 > c2 > ... > c7, each from the highest card down):
// the last two cards walked as pairs below the first five, each valued from the six-card row of the
// five with its higher card.
void BM_SevenCardsInOrder(benchmark::State& state)
{
    for (auto _ : state) {
        uint64_t nSum = 0;
        ForEachFirstFive([&](int c5, HandKey nKey, CardMask cards, RankRow row) {
            CLastTwoCards(row, nKey, cards).ForEachPairBelow(c5, [&](int, int, HandValue nValue) {
                nSum += nValue;
            });
        });
        benchmark::DoNotOptimize(nSum);
    }
    state.SetItemsProcessed(state.iterations() * 133784560LL);
}
BENCHMARK(BM_SevenCardsInOrder)->Unit(benchmark::kMillisecond);

// The same hands with the sixth card in a loop of its own, each seventh card valued from the six cards'
// row.
void BM_SevenCardsSixThenSeventh(benchmark::State& state)
{
    for (auto _ : state) {
        uint64_t nSum = 0;
        ForEachFirstFive([&](int c5, HandKey nKey, CardMask cards, RankRow row) {
            for (int c6 = c5 - 1; c6 >= 1; --c6)
                CSeventhCards(AddRank(row, CardRank(c6)), nKey + CardKey(c6), cards | CardMaskOf(c6))
                    .ForEachBelow(c6, [&](int, HandValue nValue) { nSum += nValue; });
        });
        benchmark::DoNotOptimize(nSum);
    }
    state.SetItemsProcessed(state.iterations() * 133784560LL);
}
BENCHMARK(BM_SevenCardsSixThenSeventh)->Unit(benchmark::kMillisecond);

// The same hands with keys and masks of the first five cards kept level by level, the last two from the
// pair list, each hand valued from its key.
void BM_SevenCardsKeyedPairs(benchmark::State& state)
{
    static const CardPairs pairs;
    const HandKey* pPairKeys = pairs.keys.data();
    const CardMask* pPairMasks = pairs.masks.data();
    const int nPairs = static_cast<int>(pairs.keys.size());
    for (auto _ : state) {
        uint64_t nSum = 0;
        for (int c1 = 51; c1 >= 6; --c1) {
            const HandKey k1 = CardKey(c1);
            const CardMask m1 = CardMaskOf(c1);
            for (int c2 = c1 - 1; c2 >= 5; --c2) {
                const HandKey k2 = k1 + CardKey(c2);
                const CardMask m2 = m1 | CardMaskOf(c2);
                for (int c3 = c2 - 1; c3 >= 4; --c3) {
                    const HandKey k3 = k2 + CardKey(c3);
                    const CardMask m3 = m2 | CardMaskOf(c3);
                    for (int c4 = c3 - 1; c4 >= 3; --c4) {
                        const HandKey k4 = k3 + CardKey(c4);
                        const CardMask m4 = m3 | CardMaskOf(c4);
                        for (int c5 = c4 - 1; c5 >= 2; --c5) {
                            const HandKey k5 = k4 + CardKey(c5);
                            const CardMask m5 = m4 | CardMaskOf(c5);
                            for (int n = pairs.anStart[c5 - 1]; n < nPairs; ++n)
                                nSum += EvaluateKeyed(k5 + pPairKeys[n], m5 | pPairMasks[n]);
                        }
                    }
                }
            }
        }
        benchmark::DoNotOptimize(nSum);
    }
    state.SetItemsProcessed(state.iterations() * 133784560LL);
}
BENCHMARK(BM_SevenCardsKeyedPairs)->Unit(benchmark::kMillisecond);

// The same hands in seven plain nested loops, one card key added per level, each hand valued from its key.
void BM_SevenCardsNestedLoops(benchmark::State& state)
{
    for (auto _ : state) {
        uint64_t nSum = 0;
        for (int c1 = 51; c1 >= 6; --c1) {
            const HandKey k1 = CardKey(c1);
            const CardMask m1 = CardMaskOf(c1);
            for (int c2 = c1 - 1; c2 >= 5; --c2) {
                const HandKey k2 = k1 + CardKey(c2);
                const CardMask m2 = m1 | CardMaskOf(c2);
                for (int c3 = c2 - 1; c3 >= 4; --c3) {
                    const HandKey k3 = k2 + CardKey(c3);
                    const CardMask m3 = m2 | CardMaskOf(c3);
                    for (int c4 = c3 - 1; c4 >= 3; --c4) {
                        const HandKey k4 = k3 + CardKey(c4);
                        const CardMask m4 = m3 | CardMaskOf(c4);
                        for (int c5 = c4 - 1; c5 >= 2; --c5) {
                            const HandKey k5 = k4 + CardKey(c5);
                            const CardMask m5 = m4 | CardMaskOf(c5);
                            for (int c6 = c5 - 1; c6 >= 1; --c6) {
                                const HandKey k6 = k5 + CardKey(c6);
                                const CardMask m6 = m5 | CardMaskOf(c6);
                                for (int c7 = c6 - 1; c7 >= 0; --c7)
                                    nSum += EvaluateKeyed(k6 + CardKey(c7), m6 | CardMaskOf(c7));
                            }
                        }
                    }
                }
            }
        }
        benchmark::DoNotOptimize(nSum);
    }
    state.SetItemsProcessed(state.iterations() * 133784560LL);
}
BENCHMARK(BM_SevenCardsNestedLoops)->Unit(benchmark::kMillisecond);

// The same hands through the generic enumeration with dead cards.
void BM_SevenCardsEnumerateCardSets(benchmark::State& state)
{
    for (auto _ : state) {
        uint64_t nSum = 0;
        EnumerateCardSets(7, CardMask{},
                          [&](CardMask cards, HandKey nKey) { nSum += EvaluateKeyed(nKey, cards); });
        benchmark::DoNotOptimize(nSum);
    }
    state.SetItemsProcessed(state.iterations() * 133784560LL);
}
BENCHMARK(BM_SevenCardsEnumerateCardSets)->Unit(benchmark::kMillisecond);

// Leading cards below nAbove in nested loops (nLeading of them), then every pair of lower cards.
uint64_t SumHandsInOrder(const CardPairs& pairs, int nAbove, int nLeading, HandKey nKey, CardMask mask)
{
    uint64_t nSum = 0;
    if (nLeading == 0) {
        const int nPairs = static_cast<int>(pairs.keys.size());
        for (int n = pairs.anStart[nAbove - 1]; n < nPairs; ++n)
            nSum += EvaluateKeyed(nKey + pairs.keys[n], mask | pairs.masks[n]);
        return nSum;
    }
    for (int c = nAbove - 1; c >= nLeading + 1; --c)
        nSum += SumHandsInOrder(pairs, c, nLeading - 1, nKey + CardKey(c), mask | CardMaskOf(c));
    return nSum;
}

// Every N-card hand in enumeration order with incremental keys, as for seven cards.
template <int N> void BM_HandsInOrder(benchmark::State& state)
{
    static const CardPairs pairs;
    for (auto _ : state)
        benchmark::DoNotOptimize(SumHandsInOrder(pairs, kCardCount, N - 2, 0, CardMask{}));
    state.SetItemsProcessed(state.iterations() * (N == 5 ? 2598960LL : 20358520LL));
}
BENCHMARK(BM_HandsInOrder<5>)->Name("BM_FiveCardsInOrder")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandsInOrder<6>)->Name("BM_SixCardsInOrder")->Unit(benchmark::kMillisecond);

// All five-card hands from an array of masks (21 MB), each evaluated from its mask alone.
void BM_FiveCardsFromMasks(benchmark::State& state)
{
    std::vector<CardMask> hands;
    EnumerateCardSets(5, CardMask{}, [&](CardMask cards) { hands.push_back(cards); });
    for (auto _ : state) {
        uint64_t nSum = 0;
        for (const CardMask& cards : hands)
            nSum += EvaluateCards(cards, 5);
        benchmark::DoNotOptimize(nSum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(hands.size()));
}
BENCHMARK(BM_FiveCardsFromMasks)->Unit(benchmark::kMillisecond);

struct RandomHand
{
    uint8_t aCards[8];
};

const std::vector<RandomHand>& RandomHands()
{
    static const std::vector<RandomHand> hands = [] {
        std::vector<RandomHand> out(1 << 20);
        std::mt19937_64 random(2024);
        for (RandomHand& hand : out) {
            uint64_t nUsed = 0;
            for (int n = 0; n < 7; ++n) {
                int nCard;
                do {
                    nCard = static_cast<int>(random() % kCardCount);
                } while (nUsed & (1ull << nCard));
                nUsed |= 1ull << nCard;
                hand.aCards[n] = static_cast<uint8_t>(nCard);
            }
        }
        return out;
    }();
    return hands;
}

// Random 7-card hands given as card numbers: key and mask formed per hand.
void BM_RandomSevenCardsFromCards(benchmark::State& state)
{
    const std::vector<RandomHand>& hands = RandomHands();
    for (auto _ : state) {
        uint64_t nSum = 0;
        for (const RandomHand& hand : hands) {
            HandKey nKey = 0;
            CardMask cards;
            for (int n = 0; n < 7; ++n) {
                nKey += CardKey(hand.aCards[n]);
                cards |= CardMaskOf(hand.aCards[n]);
            }
            nSum += EvaluateKeyed(nKey, cards);
        }
        benchmark::DoNotOptimize(nSum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(hands.size()));
}
BENCHMARK(BM_RandomSevenCardsFromCards)->Unit(benchmark::kMillisecond);

// Random 7-card hands given as masks.
void BM_RandomSevenCardMasks(benchmark::State& state)
{
    const std::vector<RandomHand>& hands = RandomHands();
    std::vector<CardMask> masks;
    for (const RandomHand& hand : hands) {
        CardMask cards;
        for (int n = 0; n < 7; ++n)
            cards |= CardMaskOf(hand.aCards[n]);
        masks.push_back(cards);
    }
    for (auto _ : state) {
        uint64_t nSum = 0;
        for (CardMask cards : masks)
            nSum += EvaluateCards(cards, 7);
        benchmark::DoNotOptimize(nSum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(masks.size()));
}
BENCHMARK(BM_RandomSevenCardMasks)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
