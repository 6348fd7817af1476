#include "core/cards/HandEvaluator.h"

#include "core/cards/HandRanking.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace hand_eval_detail {

uint16_t g_anRankValues[1u << kHashSlotBits];
uint32_t g_anDisplacements[1u << kHashBucketBits];
uint16_t g_anFlushValues[1u << kRankCount];

} // namespace hand_eval_detail

using namespace hand_eval_detail;

namespace {

uint64_t s_anSuitRankParts[1u << kRankCount];

// Every rank multiset of 5 to 7 cards (at most four of a rank) with its rank part.
struct RankMultiset
{
    int anCounts[kRankCount];
    uint64_t nRankPart;
};

void CollectMultisets(int nRank, int nLeft, RankMultiset& current, std::vector<RankMultiset>& out)
{
    if (nRank == kRankCount) {
        int nTotal = 0;
        for (int n : current.anCounts)
            nTotal += n;
        if (nTotal >= 5)
            out.push_back(current);
        return;
    }
    for (int c = 0; c <= 4 && c <= nLeft; ++c) {
        current.anCounts[nRank] = c;
        const uint64_t nSaved = current.nRankPart;
        current.nRankPart += static_cast<uint64_t>(c) << (3 * nRank);
        CollectMultisets(nRank + 1, nLeft - c, current, out);
        current.nRankPart = nSaved;
    }
    current.anCounts[nRank] = 0;
}

[[noreturn]] void FailBuild(const char* pszWhat)
{
    std::fprintf(stderr, "Hand evaluator: %s\n", pszWhat);
    std::abort();
}

// Hash and displace: each bucket of keys gets the smallest displacement that moves all its keys into
// free slots; the largest buckets are placed first.
void BuildRankHash(const std::vector<RankMultiset>& sets, const CHandRanking& ranking)
{
    constexpr uint32_t nSlots = 1u << kHashSlotBits;
    constexpr uint32_t nBuckets = 1u << kHashBucketBits;
    std::vector<std::vector<const RankMultiset*>> buckets(nBuckets);
    for (const RankMultiset& set : sets) {
        const uint64_t h = set.nRankPart * kHashMultiplier;
        buckets[h >> (64 - kHashBucketBits)].push_back(&set);
    }
    std::vector<uint32_t> order(nBuckets);
    for (uint32_t n = 0; n < nBuckets; ++n)
        order[n] = n;
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return buckets[a].size() > buckets[b].size(); });

    std::vector<uint8_t> used(nSlots, 0);
    std::vector<uint32_t> slots;
    for (uint32_t nBucket : order) {
        const auto& keys = buckets[nBucket];
        if (keys.empty())
            break;
        uint32_t nDisp = 0;
        for (; nDisp < nSlots; ++nDisp) {
            slots.clear();
            bool bFits = true;
            for (const RankMultiset* p : keys) {
                const uint64_t h = p->nRankPart * kHashMultiplier;
                const uint32_t nSlot = (static_cast<uint32_t>(h >> 24) ^ nDisp) & (nSlots - 1);
                if (used[nSlot] || std::find(slots.begin(), slots.end(), nSlot) != slots.end()) {
                    bFits = false;
                    break;
                }
                slots.push_back(nSlot);
            }
            if (bFits)
                break;
        }
        if (nDisp == nSlots)
            FailBuild("no perfect hash for the rank table");
        g_anDisplacements[nBucket] = nDisp;
        for (size_t n = 0; n < keys.size(); ++n) {
            used[slots[n]] = 1;
            g_anRankValues[slots[n]] = static_cast<uint16_t>(ranking.RankOnlyValue(keys[n]->anCounts));
        }
    }
}

void BuildTables()
{
    const CHandRanking ranking;

    for (uint32_t nPattern = 0; nPattern < (1u << kRankCount); ++nPattern) {
        g_anFlushValues[nPattern] = static_cast<uint16_t>(ranking.FlushValue(nPattern));
        uint64_t nPart = 0;
        for (int r = 0; r < kRankCount; ++r) {
            if (nPattern & (1u << r))
                nPart += 1ull << (3 * r);
        }
        s_anSuitRankParts[nPattern] = nPart;
    }

    std::vector<RankMultiset> sets;
    RankMultiset current{};
    CollectMultisets(0, 7, current, sets);
    BuildRankHash(sets, ranking);
}

std::once_flag s_built;

// Builds the tables before main() for every program that links the evaluator.
const bool s_bBuiltAtStart = (InitHandEvaluator(), true);

} // namespace

void InitHandEvaluator()
{
    std::call_once(s_built, BuildTables);
}

HandKey MaskKey(CardMask cards)
{
    const uint64_t n = cards.nBits;
    HandKey nKey = 0;
    // Suit order of the mask words: diamonds, hearts, spades, clubs.
    constexpr int anSuits[4] = {kSuitDiamonds, kSuitHearts, kSuitSpades, kSuitClubs};
    for (int nWord = 0; nWord < 4; ++nWord) {
        const uint32_t nPattern = static_cast<uint32_t>(n >> (16 * nWord)) & 0x1FFF;
        nKey += s_anSuitRankParts[nPattern] +
                (static_cast<uint64_t>(std::popcount(nPattern)) << (kSuitCountShift + 4 * anSuits[nWord]));
    }
    return nKey;
}

HandValue EvaluateCards(CardMask cards, int nCards)
{
    if (nCards < 5 || nCards > 7)
        return 0;
    return EvaluateKeyed(MaskKey(cards), cards);
}

HandValue EvaluateCardList(const int* pCards, int nCards)
{
    if (nCards < 5 || nCards > 7)
        return 0;
    HandKey nKey = 0;
    CardMask cards;
    for (int n = 0; n < nCards; ++n) {
        if (pCards[n] < 0 || pCards[n] >= kCardCount)
            return 0;
        nKey += CardKey(pCards[n]);
        cards |= CardMaskOf(pCards[n]);
    }
    if (CountMaskCards(cards) != nCards)
        return 0;
    return EvaluateKeyed(nKey, cards);
}
