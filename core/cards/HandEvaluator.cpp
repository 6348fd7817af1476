#include "core/cards/HandEvaluator.h"

#include "core/cards/HandRanking.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace hand_eval_detail {

uint16_t g_anRankValues[1u << kHashSlotBits];
uint16_t g_anDisplacements[1u << kHashBucketBits];
uint32_t g_anPatternParts[1u << 16];
uint16_t g_anFlushValues[1u << 16];

} // namespace hand_eval_detail

using namespace hand_eval_detail;

namespace {

// Every rank multiset of 5 to 7 cards (at most four of a rank) with its rank part.
struct RankMultiset
{
    int anCounts[kRankCount];
    uint32_t nRankPart;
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
        const uint32_t nSaved = current.nRankPart;
        current.nRankPart += static_cast<uint32_t>(c) * kRankKeys[nRank];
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

uint32_t BucketOf(uint32_t nRankPart)
{
    return (nRankPart * kHashMultiplier) >> (32 - kHashBucketBits);
}

uint32_t HashSlotOf(uint32_t nRankPart)
{
    return (nRankPart * kHashMultiplier) & ((1u << kHashSlotBits) - 1);
}

// Hash and displace: each bucket of keys gets the smallest displacement that moves all its keys into
// free slots; the largest buckets are placed first. The multiplier was chosen so that this succeeds with
// displacements below 2^16.
void BuildRankHash(const std::vector<RankMultiset>& sets, const CHandRanking& ranking)
{
    constexpr uint32_t nSlots = 1u << kHashSlotBits;
    constexpr uint32_t nBuckets = 1u << kHashBucketBits;
    constexpr uint32_t nMaxDisplacement = 1u << 16;
    std::vector<std::vector<const RankMultiset*>> buckets(nBuckets);
    for (const RankMultiset& set : sets)
        buckets[BucketOf(set.nRankPart)].push_back(&set);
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
        for (; nDisp < nMaxDisplacement; ++nDisp) {
            slots.clear();
            bool bFits = true;
            for (const RankMultiset* p : keys) {
                const uint32_t nSlot = HashSlotOf(p->nRankPart) ^ nDisp;
                // A repeated slot inside the bucket means two rank parts are equal or hash alike.
                if (used[nSlot] || std::find(slots.begin(), slots.end(), nSlot) != slots.end()) {
                    bFits = false;
                    break;
                }
                slots.push_back(nSlot);
            }
            if (bFits)
                break;
        }
        if (nDisp == nMaxDisplacement)
            FailBuild("no perfect hash for the rank table");
        g_anDisplacements[nBucket] = static_cast<uint16_t>(nDisp);
        for (size_t n = 0; n < keys.size(); ++n) {
            used[slots[n]] = 1;
            g_anRankValues[slots[n]] = static_cast<uint16_t>(ranking.RankOnlyValue(keys[n]->anCounts));
        }
    }
}

void BuildTables()
{
    const CHandRanking ranking;
    for (uint32_t nWord = 0; nWord < (1u << 16); ++nWord) {
        const uint32_t nPattern = nWord & 0x1FFF;
        uint32_t nPart = 0;
        for (int r = 0; r < kRankCount; ++r) {
            if (nPattern & (1u << r))
                nPart += kRankKeys[r];
        }
        g_anPatternParts[nWord] = nPart | (std::popcount(nPattern) >= 5 ? kPatternFlushFlag : 0u);
        g_anFlushValues[nWord] = static_cast<uint16_t>(ranking.FlushValue(nPattern));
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
    HandKey nKey = 0;
    for (int nSuit = 0; nSuit < kSuitCount; ++nSuit) {
        const uint32_t nPattern = cards.SuitRanks(nSuit);
        nKey += (g_anPatternParts[nPattern] & ~kPatternFlushFlag) +
                (static_cast<uint64_t>(std::popcount(nPattern)) << (kSuitCountShift + 4 * nSuit));
    }
    return nKey;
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
