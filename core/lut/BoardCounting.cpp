// EvaluateShowdown: counts every board for the prepared hands by rank pattern instead of board by board.
//
// A rank pattern (the multiset of the five board ranks) fixes every hand's value apart from flushes; it
// stands for W boards, the product over its ranks of C(cards of that rank in the deck, multiplicity). Only
// one suit can hold three or more of five board cards, so the boards of a pattern on which suit s holds
// exactly the ranks X (three, four or five of them) are counted apart: when the best flush any hand makes
// with X beats the best rank-only value, its holder wins them alone; every other board of the pattern goes to
// the rank-only comparison.

#include "core/lut/ShowdownContext.h"

#include "core/lut/LutTables.h"

#include <bit>
#include <mutex>

namespace {

// ---- Table access: a state is the position of its slot 0 within its block ----

inline uint32_t Next(const uint32_t* pBlock, uint32_t nState, int nRank)
{
    return pBlock[nState + nRank];
}

// "LUT Ranks" slots.
constexpr int kOneSuitSlot = 14; // one-suit value of five (level 5) or six (level 6) distinct ranks

// "LUT Suits Evals" cache slots of renumbered suit s: levels 3 and 4, and level 5.
constexpr int kCacheValue34 = 13; // + s
constexpr int kCacheEntry34 = 17; // + s
constexpr int kCacheValue5 = 0;   // + s
constexpr int kCacheEntry5 = 4;   // + s

// C(n, k) for the counts of one rank: n, k = 0..4.
constexpr int s_anChoose[5][5] = {
    {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 2, 1, 0, 0}, {1, 3, 3, 1, 0}, {1, 4, 6, 4, 1}};

inline int Choose(int n, int k)
{
    return s_anChoose[n][k];
}

// The subsets of three and of four out of d distinct ranks (bit i = the i-th rank), for d = 3, 4, 5.
struct SubsetList
{
    int nCount;
    uint8_t anSubsets[10];
};
constexpr SubsetList s_aThreeOf[6] = {{0, {}},
                                      {0, {}},
                                      {0, {}},
                                      {1, {0x07}},
                                      {4, {0x07, 0x0B, 0x0D, 0x0E}},
                                      {10, {0x07, 0x0B, 0x0D, 0x0E, 0x13, 0x15, 0x16, 0x19, 0x1A, 0x1C}}};
constexpr SubsetList s_aFourOf[6] = {{0, {}}, {0, {}},     {0, {}},
                                     {0, {}}, {1, {0x0F}}, {5, {0x0F, 0x17, 0x1B, 0x1D, 0x1E}}};

// Everything one evaluation reads, taken from the context once.
struct Evaluation
{
    ShowdownContext* pContext = nullptr;
    const uint32_t* pRanks = nullptr;
    uint32_t* pSuits = nullptr;
    int n = 0;
    int anHigh[kShowdownMaxHands + 1] = {};
    int anLow[kShowdownMaxHands + 1] = {};
    uint32_t anHeld[5] = {}; // [renumbered suit]: bit r - 1 set when a hand holds that card
    int anRemaining[14] = {};
};

// "LUT Suits Evals" state of every set of three to five distinct ranks, by rank mask (bit r - 1). The
// positions of the states depend only on the build, so one index serves every copy of the block.
struct SuitsStateIndex
{
    uint32_t anStates[1 << 13] = {};
};
SuitsStateIndex s_suitsIndex;
std::once_flag s_suitsIndexBuilt;

void IndexSuitsStates(const uint32_t* pSuits)
{
    std::call_once(s_suitsIndexBuilt, [pSuits] {
        for (uint32_t nMask = 0; nMask < (1u << 13); ++nMask) {
            const int nRanks = std::popcount(nMask);
            if (nRanks < 3 || nRanks > 5)
                continue;
            uint32_t nState = 0;
            for (int r = 13; r >= 1; --r)
                if (nMask & (1u << (r - 1)))
                    nState = Next(pSuits, nState, r);
            s_suitsIndex.anStates[nMask] = nState;
        }
    });
}

// ---- Flush cache ----

// Fills the cache of suit s for the set X (level 3, 4 or 5) whose "LUT Ranks" state is nRankState.
template <int Level>
void FillFlushSlot(Evaluation& ev, uint32_t nSuitsState, uint32_t nRankState, uint32_t nSetMask, int s)
{
    const ShowdownContext& context = *ev.pContext;
    const uint32_t* pRanks = ev.pRanks;
    uint32_t nBest = 0;
    int nEntry = 0;
    if ((nSetMask & ev.anHeld[s]) == 0) {
        if constexpr (Level == 5)
            nBest = pRanks[nRankState + kOneSuitSlot];
        // Hands suited in s add both their ranks.
        for (int k = context.anGroupFirst[s]; k <= context.anGroupLast[s]; ++k) {
            const uint32_t nHigh = Next(pRanks, nRankState, ev.anHigh[k]);
            uint32_t nValue;
            if constexpr (Level == 5)
                nValue = pRanks[nHigh + kOneSuitSlot + ev.anLow[k]];
            else
                nValue = pRanks[Next(pRanks, nHigh, ev.anLow[k]) + kOneSuitSlot];
            if (nValue > nBest) {
                nBest = nValue;
                nEntry = k;
            }
        }
        // Hands that are not suited add their card of suit s.
        if constexpr (Level >= 4) {
            for (int k = context.anGroupFirst[0]; k <= context.anGroupLast[0]; ++k) {
                const int r = context.aHands[k].anSuitRank[s];
                if (r == 0)
                    continue;
                const uint32_t nValue = pRanks[Next(pRanks, nRankState, r) + kOneSuitSlot];
                if (nValue > nBest) {
                    nBest = nValue;
                    nEntry = k;
                }
            }
        }
    }
    if constexpr (Level == 5) {
        ev.pSuits[nSuitsState + kCacheValue5 + s] = nBest;
        ev.pSuits[nSuitsState + kCacheEntry5 + s] = static_cast<uint32_t>(nEntry);
    } else {
        ev.pSuits[nSuitsState + kCacheValue34 + s] = nBest;
        ev.pSuits[nSuitsState + kCacheEntry34 + s] = static_cast<uint32_t>(nEntry);
    }
}

void FillFlushCache(Evaluation& ev)
{
    const uint32_t* pRanks = ev.pRanks;
    const uint32_t* pSuits = ev.pSuits;
    for (int r1 = 13; r1 >= 3; --r1) {
        const uint32_t nS1 = Next(pSuits, 0, r1);
        const uint32_t nR1 = Next(pRanks, 0, r1);
        for (int r2 = r1 - 1; r2 >= 2; --r2) {
            const uint32_t nS2 = Next(pSuits, nS1, r2);
            const uint32_t nR2 = Next(pRanks, nR1, r2);
            for (int r3 = r2 - 1; r3 >= 1; --r3) {
                const uint32_t nS3 = Next(pSuits, nS2, r3);
                const uint32_t nR3 = Next(pRanks, nR2, r3);
                const uint32_t nMask3 = (1u << (r1 - 1)) | (1u << (r2 - 1)) | (1u << (r3 - 1));
                for (int s = 1; s <= 4; ++s)
                    FillFlushSlot<3>(ev, nS3, nR3, nMask3, s);
                for (int r4 = r3 - 1; r4 >= 1; --r4) {
                    const uint32_t nS4 = Next(pSuits, nS3, r4);
                    const uint32_t nR4 = Next(pRanks, nR3, r4);
                    const uint32_t nMask4 = nMask3 | (1u << (r4 - 1));
                    for (int s = 1; s <= 4; ++s)
                        FillFlushSlot<4>(ev, nS4, nR4, nMask4, s);
                    for (int r5 = r4 - 1; r5 >= 1; --r5) {
                        const uint32_t nS5 = Next(pSuits, nS4, r5);
                        const uint32_t nR5 = Next(pRanks, nR4, r5);
                        const uint32_t nMask5 = nMask4 | (1u << (r5 - 1));
                        for (int s = 1; s <= 4; ++s)
                            FillFlushSlot<5>(ev, nS5, nR5, nMask5, s);
                    }
                }
            }
        }
    }
}

// ---- Crediting: N = 2, 3, 4 the small rule, N = 0 the multiway rule (5 to 10 hands) ----

template <int N> inline int HandCount(const Evaluation& ev)
{
    if constexpr (N == 0)
        return ev.n;
    else
        return N;
}

template <int N> void ScoreBoards(Evaluation& ev, const uint32_t* anValues, uint32_t nBest, int nWeight)
{
    ShowdownHand* aHands = ev.pContext->aHands;
    const int n = HandCount<N>(ev);
    int nSharing = 0;
    int nLast = 0;
    for (int k = 1; k <= n; ++k) {
        if (anValues[k] == nBest) {
            ++nSharing;
            nLast = k;
        }
    }
    if (nSharing == 1) {
        // With 2 to 4 hands entry 1's wins are completed by complement afterwards.
        if (N == 0 || nLast != 1)
            aHands[nLast].nWins += nWeight;
        return;
    }
    if constexpr (N == 0) {
        const double dShare = static_cast<double>(nWeight) / nSharing;
        for (int k = 1; k <= n; ++k) {
            if (anValues[k] == nBest) {
                aHands[k].nTies += nWeight;
                aHands[k].dTieShare += dShare;
            }
        }
    } else {
        if (nSharing == n) {
            aHands[1].nTiesAll += nWeight;
            return;
        }
        for (int k = 1; k <= n; ++k) {
            if (anValues[k] != nBest)
                continue;
            if (nSharing == 2)
                aHands[k].nTies2 += nWeight;
            else
                aHands[k].nTies3 += nWeight;
        }
    }
}

template <int N> void AddBoardTie(Evaluation& ev)
{
    ShowdownHand* aHands = ev.pContext->aHands;
    if constexpr (N == 0) {
        const double dShare = 1.0 / ev.n;
        for (int k = 1; k <= ev.n; ++k) {
            aHands[k].nTies += 1;
            aHands[k].dTieShare += dShare;
        }
    } else {
        aHands[1].nTiesAll += 1;
    }
}

// ---- Patterns ----

struct Pattern
{
    int d = 0;           // distinct ranks
    int anRank[5] = {};  // descending
    int anCount[5] = {}; // multiplicities, sum 5
    uint32_t nMask = 0;  // bit r - 1 per distinct rank
};

// Settles the boards of the pattern on which suit s (1..nLastSuit) holds exactly the ranks of a three- or
// four-rank subset and the flush beats nMaxRank. Returns the boards taken from the pattern.
int CreditSubsetFlushes(Evaluation& ev, const Pattern& pattern, int nSize, int nLastSuit, uint32_t nMaxRank)
{
    const uint32_t* pSuits = ev.pSuits;
    const SubsetList& subsets = nSize == 4 ? s_aFourOf[pattern.d] : s_aThreeOf[pattern.d];
    // Per subset its "LUT Suits Evals" state; per rank of the pattern the ways to deal it when its card of
    // suit s is on the board.
    uint32_t anState[10];
    for (int j = 0; j < subsets.nCount; ++j) {
        uint32_t nSetMask = 0;
        for (int i = 0; i < pattern.d; ++i)
            nSetMask |= (subsets.anSubsets[j] >> i & 1) ? 1u << (pattern.anRank[i] - 1) : 0u;
        anState[j] = s_suitsIndex.anStates[nSetMask];
    }
    int anWithSuit[5];
    for (int i = 0; i < pattern.d; ++i)
        anWithSuit[i] = Choose(ev.anRemaining[pattern.anRank[i]] - 1, pattern.anCount[i] - 1);
    int nTaken = 0;
    for (int s = 1; s <= nLastSuit; ++s) {
        // Ranks whose card of suit s is in the deck.
        int nFree = 0;
        for (int i = 0; i < pattern.d; ++i)
            nFree |= (ev.anHeld[s] >> (pattern.anRank[i] - 1) & 1) ? 0 : 1 << i;
        for (int j = 0; j < subsets.nCount; ++j) {
            const int nSubset = subsets.anSubsets[j];
            if ((nSubset & ~nFree) != 0 || pSuits[anState[j] + kCacheValue34 + s] <= nMaxRank)
                continue;
            int nBoards = 1;
            for (int i = 0; i < pattern.d; ++i) {
                const int nWays =
                    (nSubset >> i & 1)
                        ? anWithSuit[i]
                        : Choose(ev.anRemaining[pattern.anRank[i]] - (nFree >> i & 1), pattern.anCount[i]);
                nBoards *= nWays;
            }
            ev.pContext->aHands[pSuits[anState[j] + kCacheEntry34 + s]].nWins += nBoards;
            nTaken += nBoards;
        }
    }
    return nTaken;
}

// Settles the W boards of one pattern; anValues[k] is entry k's rank-only value on them.
template <int N>
void EvaluatePattern(Evaluation& ev, const Pattern& pattern, int nWeight, const uint32_t* anValues)
{
    const ShowdownContext& context = *ev.pContext;
    const int n = HandCount<N>(ev);
    uint32_t nBest = 0;
    for (int k = 1; k <= n; ++k)
        nBest = anValues[k] > nBest ? anValues[k] : nBest;

    if (pattern.d >= 3) {
        // Five different board ranks allow no hand above a straight: any flush wins.
        const uint32_t nMaxRank = pattern.d == 5 ? 0 : nBest;
        if (pattern.d == 5) {
            const uint32_t nState = s_suitsIndex.anStates[pattern.nMask];
            for (int s = 1; s <= 4; ++s) {
                if ((pattern.nMask & ev.anHeld[s]) != 0)
                    continue;
                const int nEntry = s > context.nHeldSuits ? 0 : ev.pSuits[nState + kCacheEntry5 + s];
                if (nEntry == 0)
                    AddBoardTie<N>(ev);
                else
                    ev.pContext->aHands[nEntry].nWins += 1;
                --nWeight;
            }
        }
        if (pattern.d >= 4)
            nWeight -= CreditSubsetFlushes(ev, pattern, 4, context.nHeldSuits, nMaxRank);
        if (context.nSuitedSuits > 0)
            nWeight -= CreditSubsetFlushes(ev, pattern, 3, context.nSuitedSuits, nMaxRank);
    }
    if (nWeight > 0)
        ScoreBoards<N>(ev, anValues, nBest, nWeight);
}

// Walks every multiset of five ranks r1 >= r2 >= ... >= r5 that the deck can still deal. Each hand's rank
// state follows the loops (its two ranks, then r1, r2, ...), so that the innermost loop reads each hand's
// seven-rank values from consecutive slots of one state.
template <int N> void EnumerateBoards(Evaluation& ev)
{
    const int n = HandCount<N>(ev);
    const uint32_t* pRanks = ev.pRanks;
    const int* anRemaining = ev.anRemaining;
    uint32_t anState[5][kShowdownMaxHands + 1]; // [board ranks taken][entry]
    uint32_t anValues[kShowdownMaxHands + 1];
    for (int k = 1; k <= n; ++k)
        anState[0][k] = Next(pRanks, Next(pRanks, 0, ev.anHigh[k]), ev.anLow[k]);
    int anSeq[5];
    int anTaken[5]; // cards of rank anSeq[i] among the first i + 1 board ranks
    // Takes rank r as board rank i; false when the deck holds no further card of it.
    auto take = [&](int i, int r) {
        anSeq[i] = r;
        anTaken[i] = (i > 0 && anSeq[i - 1] == r) ? anTaken[i - 1] + 1 : 1;
        if (anTaken[i] > anRemaining[r])
            return false;
        if (i < 4)
            for (int k = 1; k <= n; ++k)
                anState[i + 1][k] = Next(pRanks, anState[i][k], r);
        return true;
    };
    for (int a = 13; a >= 1; --a) {
        if (!take(0, a))
            continue;
        for (int b = a; b >= 1; --b) {
            if (!take(1, b))
                continue;
            for (int c = b; c >= 1; --c) {
                if (!take(2, c))
                    continue;
                for (int d = c; d >= 1; --d) {
                    if (!take(3, d))
                        continue;
                    for (int e = d; e >= 1; --e) {
                        if (!take(4, e))
                            continue;
                        Pattern pattern;
                        int nWeight = 1;
                        for (int i = 0; i < 5; ++i) {
                            if (i > 0 && anSeq[i] == anSeq[i - 1]) {
                                ++pattern.anCount[pattern.d - 1];
                            } else {
                                pattern.anRank[pattern.d] = anSeq[i];
                                pattern.anCount[pattern.d] = 1;
                                pattern.nMask |= 1u << (anSeq[i] - 1);
                                ++pattern.d;
                            }
                        }
                        for (int i = 0; i < pattern.d; ++i)
                            nWeight *= Choose(anRemaining[pattern.anRank[i]], pattern.anCount[i]);
                        for (int k = 1; k <= n; ++k)
                            anValues[k] = pRanks[anState[4][k] + e];
                        EvaluatePattern<N>(ev, pattern, nWeight, anValues);
                    }
                }
            }
        }
    }
}

void EnumerateBoards2(Evaluation& ev)
{
    EnumerateBoards<2>(ev);
}

void EnumerateBoards3(Evaluation& ev)
{
    EnumerateBoards<3>(ev);
}

void EnumerateBoards4(Evaluation& ev)
{
    EnumerateBoards<4>(ev);
}

void EnumerateBoardsMultiway(Evaluation& ev)
{
    EnumerateBoards<0>(ev);
}

// With 2 to 4 hands: copies the all-tie count to every entry, sums the ties and completes entry 1's wins.
void CompleteShowdownSmall(ShowdownContext& context)
{
    const int n = context.nHands;
    if (n < 2 || n > 4)
        return;
    ShowdownHand* aHands = context.aHands;
    for (int k = 2; k <= n; ++k)
        aHands[k].nTiesAll = aHands[1].nTiesAll;
    int nOtherWins = 0;
    int anTieSums[5] = {};
    for (int k = 1; k <= n; ++k) {
        ShowdownHand& hand = aHands[k];
        hand.nTies = hand.nTies2 + hand.nTies3 + hand.nTies4 + hand.nTiesAll;
        if (k > 1)
            nOtherWins += hand.nWins;
        anTieSums[2] += hand.nTies2;
        anTieSums[3] += hand.nTies3;
        anTieSums[4] += hand.nTies4;
        anTieSums[0] += hand.nTiesAll;
    }
    aHands[1].nWins = Binomial(context.nDeckCards, 5) - nOtherWins - anTieSums[2] / 2 - anTieSums[3] / 3 -
                      anTieSums[4] / 4 - anTieSums[0] / n;
}

} // namespace

void EvaluateShowdown(ShowdownContext* pContext, const uint32_t* pLutRanks, uint32_t* pLutSuitsEvals)
{
    if (!pContext || !pLutRanks || !pLutSuitsEvals)
        return;
    const int n = pContext->nHands;
    if (n < 2 || n > kShowdownMaxHands)
        return;

    Evaluation ev;
    ev.pContext = pContext;
    ev.pRanks = pLutRanks;
    ev.pSuits = pLutSuitsEvals;
    ev.n = n;
    for (int k = 1; k <= n; ++k) {
        ev.anHigh[k] = pContext->aHands[k].nHighRank;
        ev.anLow[k] = pContext->aHands[k].nLowRank;
    }
    for (int s = 1; s <= 4; ++s)
        for (int r = 1; r <= 13; ++r)
            if (pContext->anOwner[s][r] != 0)
                ev.anHeld[s] |= 1u << (r - 1);
    for (int r = 0; r <= 13; ++r)
        ev.anRemaining[r] = pContext->anRemaining[r];

    IndexSuitsStates(pLutSuitsEvals);
    FillFlushCache(ev);
    switch (n) {
    case 2:
        EnumerateBoards2(ev);
        break;
    case 3:
        EnumerateBoards3(ev);
        break;
    case 4:
        EnumerateBoards4(ev);
        break;
    default:
        EnumerateBoardsMultiway(ev);
        break;
    }
    CompleteShowdownSmall(*pContext);
}
