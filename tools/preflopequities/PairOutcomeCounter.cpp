#include "tools/preflopequities/PairOutcomeCounter.h"

#include "core/cards/HandEvaluator.h"

#include <algorithm>
#include <bit>

namespace {

// C(n, k) for 0 <= n, k <= 4; 0 when k > n.
constexpr int s_aSmallBinomial[5][5] = {
    {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 2, 1, 0, 0}, {1, 3, 3, 1, 0}, {1, 4, 6, 4, 1}};

int SmallBinomial(int n, int k)
{
    if (n < 0 || k < 0 || k > n)
        return 0;
    return s_aSmallBinomial[n][k];
}

struct PairSetup
{
    std::array<int, 13> anRemaining{}; // cards of each rank still in the deck
    std::array<int, 13> anRanksA{};    // hand A's cards by rank
    std::array<int, 13> anRanksB{};
    std::array<uint32_t, 4> anSuitA{}; // hand A's ranks of each suit, as a rank set
    std::array<uint32_t, 4> anSuitB{};
    std::array<uint32_t, 4> anSuitHeld{}; // ranks of each suit held by either hand
};

} // namespace

CPairOutcomeCounter::CPairOutcomeCounter()
{
    for (uint32_t nSet = 0; nSet < m_aFlushValue.size(); ++nSet) {
        const int nCards = std::popcount(nSet);
        if (nCards < 5 || nCards > 7)
            continue;
        int anCards[7];
        int n = 0;
        for (int r = 0; r < 13; ++r)
            if (nSet & (1u << r))
                anCards[n++] = r; // suit 0
        m_aFlushValue[nSet] = EvaluateCardList(anCards, n);
    }
}

uint32_t CPairOutcomeCounter::RankOnlyValue(uint64_t nRankPart)
{
    return EvaluateRankKey(static_cast<uint32_t>(nRankPart));
}

PairOutcome CPairOutcomeCounter::Count(int a1, int a2, int b1, int b2, int nBoardCards) const
{
    PairSetup setup;
    setup.anRemaining.fill(4);
    for (int c : {a1, a2}) {
        setup.anRanksA[c % 13]++;
        setup.anSuitA[c / 13] |= 1u << (c % 13);
    }
    for (int c : {b1, b2}) {
        setup.anRanksB[c % 13]++;
        setup.anSuitB[c / 13] |= 1u << (c % 13);
    }
    for (int c : {a1, a2, b1, b2}) {
        setup.anRemaining[c % 13]--;
        setup.anSuitHeld[c / 13] |= 1u << (c % 13);
    }

    PairOutcome outcome;
    std::array<int, 13> anPattern{};
    uint64_t nHandPartA = 0; // sum of RankKey over the hand's ranks
    uint64_t nHandPartB = 0;
    for (int r = 0; r < 13; ++r) {
        nHandPartA += static_cast<uint64_t>(setup.anRanksA[r]) * RankKey(r);
        nHandPartB += static_cast<uint64_t>(setup.anRanksB[r]) * RankKey(r);
    }

    auto tally = [&outcome](uint32_t vA, uint32_t vB, int64_t nBoards) {
        if (vA > vB)
            outcome.nWinA += nBoards;
        else if (vB > vA)
            outcome.nWinB += nBoards;
        else
            outcome.nTie += nBoards;
        outcome.nBoards += nBoards;
    };

    auto scorePattern = [&](uint64_t nPatternPart) {
        int64_t nWeight = 1;
        int anDistinct[5];
        int nDistinct = 0;
        for (int r = 0; r < 13; ++r) {
            if (anPattern[r] == 0)
                continue;
            nWeight *= SmallBinomial(setup.anRemaining[r], anPattern[r]);
            anDistinct[nDistinct++] = r;
        }
        const uint32_t vA = RankOnlyValue(nPatternPart + nHandPartA);
        const uint32_t vB = RankOnlyValue(nPatternPart + nHandPartB);

        // Boards on which one suit covers the rank set X: the hands that reach five cards of that suit
        // with X play a flush; every such board leaves the rank-only remainder. Two suits can never
        // both have three board cards, so these sets of boards are disjoint.
        if (nDistinct >= 3) {
            for (int s = 0; s < 4; ++s) {
                const int nHeldA = std::popcount(setup.anSuitA[s]);
                const int nHeldB = std::popcount(setup.anSuitB[s]);
                const int nNeed = std::max(3, 5 - std::max(nHeldA, nHeldB));
                if (nNeed > nDistinct)
                    continue;
                // Only ranks whose card of suit s is still in the deck can be board cards of suit s.
                uint32_t nFreePositions = 0;
                for (int i = 0; i < nDistinct; ++i)
                    if (!((setup.anSuitHeld[s] >> anDistinct[i]) & 1))
                        nFreePositions |= 1u << i;
                for (uint32_t nPick = nFreePositions; nPick; nPick = (nPick - 1) & nFreePositions) {
                    if (std::popcount(nPick) < nNeed)
                        continue;
                    int64_t nBoards = 1;
                    uint32_t nRankSet = 0;
                    for (int i = 0; i < nDistinct; ++i) {
                        const int r = anDistinct[i];
                        if (nPick & (1u << i)) {
                            nBoards *= SmallBinomial(setup.anRemaining[r] - 1, anPattern[r] - 1);
                            nRankSet |= 1u << r;
                        } else {
                            const int nFree = (nFreePositions >> i) & 1;
                            nBoards *= SmallBinomial(setup.anRemaining[r] - nFree, anPattern[r]);
                        }
                    }
                    if (nBoards == 0)
                        continue;
                    const int nSize = std::popcount(nRankSet);
                    uint32_t fA = vA;
                    uint32_t fB = vB;
                    if (nSize + nHeldA >= 5)
                        fA = std::max(fA, m_aFlushValue[nRankSet | setup.anSuitA[s]]);
                    if (nSize + nHeldB >= 5)
                        fB = std::max(fB, m_aFlushValue[nRankSet | setup.anSuitB[s]]);
                    tally(fA, fB, nBoards);
                    nWeight -= nBoards;
                }
            }
        }
        tally(vA, vB, nWeight);
    };

    // Every multiset of board ranks that the remaining cards allow.
    auto walk = [&](auto&& self, int r, int nLeft, uint64_t nPart) -> void {
        if (nLeft == 0) {
            scorePattern(nPart);
            return;
        }
        if (r == 13)
            return;
        const int nMax = std::min(setup.anRemaining[r], nLeft);
        for (int k = 0; k <= nMax; ++k) {
            anPattern[r] = k;
            self(self, r + 1, nLeft - k, nPart + static_cast<uint64_t>(k) * RankKey(r));
        }
        anPattern[r] = 0;
    };
    walk(walk, 0, nBoardCards, 0);
    return outcome;
}
