#include "core/cards/HandEvaluator.h"

#include "core/cards/HandRanking.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace hand_eval_detail {

uint16_t g_anRankValues[kRankValueSlots];
uint32_t g_anRowOffsets[kRowCount];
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

// Row displacement: the rank parts are cut into rows of 2^kRowShift consecutive numbers, and each row is
// laid over the value table at the first offset where all its keys fall on free slots; the fullest rows
// are placed first. Free slots are tested 64 offsets at a time on a bit set.
void BuildRankRows(const std::vector<RankMultiset>& sets, const CHandRanking& ranking)
{
    constexpr uint32_t nRowWidth = 1u << kRowShift;
    std::vector<std::vector<const RankMultiset*>> rows(kRowCount);
    for (const RankMultiset& set : sets)
        rows[set.nRankPart >> kRowShift].push_back(&set);
    std::vector<uint32_t> order(kRowCount);
    for (uint32_t n = 0; n < kRowCount; ++n)
        order[n] = n;
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return rows[a].size() > rows[b].size(); });

    // One spare word so that a 64-bit window may start at any slot below kRankValueSlots.
    std::vector<uint64_t> used(kRankValueSlots / 64 + 2, 0);
    auto window = [&](uint32_t nSlot) {
        const uint32_t nWord = nSlot / 64, nBit = nSlot % 64;
        return nBit == 0 ? used[nWord] : (used[nWord] >> nBit) | (used[nWord + 1] << (64 - nBit));
    };
    uint32_t nTop = 0;
    for (uint32_t nRow : order) {
        // Empty rows (and rows past the largest rank part) point at the start of the table, so that any
        // rank part of up to 52 cards reads inside it.
        uint32_t nStart = 0;
        const auto& keys = rows[nRow];
        if (!keys.empty()) {
            // A full row rarely fits among the rows placed before it: start it two rows before the end
            // of the used slots instead of at 0, which keeps the build fast at a small cost in size.
            if (keys.size() > 64 && nTop > 2 * nRowWidth)
                nStart = (nTop - 2 * nRowWidth) & ~63u;
            for (;; nStart += 64) {
                if (nStart + nRowWidth > kRankValueSlots)
                    FailBuild("rank table too small");
                uint64_t nBlocked = 0;
                for (const RankMultiset* p : keys) {
                    nBlocked |= window(nStart + (p->nRankPart & (nRowWidth - 1)));
                    if (nBlocked == ~0ull)
                        break;
                }
                if (nBlocked != ~0ull) {
                    nStart += static_cast<uint32_t>(std::countr_one(nBlocked));
                    break;
                }
            }
            for (const RankMultiset* p : keys) {
                const uint32_t nSlot = nStart + (p->nRankPart & (nRowWidth - 1));
                used[nSlot / 64] |= 1ull << (nSlot % 64);
                nTop = std::max(nTop, nSlot + 1);
                g_anRankValues[nSlot] = static_cast<uint16_t>(ranking.RankOnlyValue(p->anCounts));
            }
        }
        g_anRowOffsets[nRow] = nStart - (nRow << kRowShift);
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
    BuildRankRows(sets, ranking);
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
