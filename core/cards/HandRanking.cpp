#include "core/cards/HandRanking.h"

#include <algorithm>
#include <bit>

namespace {

// A comparable code of a five-card hand: category in bits 20-23, then up to five ranks of four bits,
// the most significant first (the ranks that decide, in the order they decide).
uint32_t MakeCode(int nCategory, const int* anRanks, int nRanks)
{
    uint32_t nCode = static_cast<uint32_t>(nCategory) << 20;
    for (int n = 0; n < nRanks; ++n)
        nCode |= static_cast<uint32_t>(anRanks[n]) << (16 - 4 * n);
    return nCode;
}

// Top rank of the highest run of five ranks in the set, -1 when there is none; ace-2-3-4-5 runs to the 5.
int StraightTop(uint32_t nRanks)
{
    const uint32_t nWithLowAce = (nRanks << 1) | ((nRanks >> 12) & 1);
    for (int nTop = 12; nTop >= 3; --nTop) {
        const uint32_t nRun = 0x1Fu << (nTop - 3);
        if ((nWithLowAce & nRun) == nRun)
            return nTop;
    }
    return -1;
}

// The highest ranks of a set, at most nWanted of them, not counting the ranks in nExcluded.
int HighestRanks(uint32_t nRanks, uint32_t nExcluded, int nWanted, int* anOut)
{
    int nFound = 0;
    for (int r = 12; r >= 0 && nFound < nWanted; --r) {
        if ((nRanks & (1u << r)) && !(nExcluded & (1u << r)))
            anOut[nFound++] = r;
    }
    return nFound;
}

uint32_t RankOnlyCode(const int* anCounts)
{
    uint32_t nPresent = 0, nPairs = 0, nTrips = 0, nQuads = 0;
    for (int r = 0; r < kRankCount; ++r) {
        if (anCounts[r] >= 1)
            nPresent |= 1u << r;
        if (anCounts[r] >= 2)
            nPairs |= 1u << r;
        if (anCounts[r] >= 3)
            nTrips |= 1u << r;
        if (anCounts[r] >= 4)
            nQuads |= 1u << r;
    }
    int a[5] = {};
    if (nQuads) {
        a[0] = std::bit_width(nQuads) - 1;
        HighestRanks(nPresent, 1u << a[0], 1, a + 1);
        return MakeCode(kHandFourOfAKind, a, 2);
    }
    if (nTrips) {
        const int nTrip = std::bit_width(nTrips) - 1;
        const uint32_t nOtherPairs = nPairs & ~(1u << nTrip);
        if (nOtherPairs) {
            a[0] = nTrip;
            a[1] = std::bit_width(nOtherPairs) - 1;
            return MakeCode(kHandFullHouse, a, 2);
        }
    }
    const int nTop = StraightTop(nPresent);
    if (nTop >= 0) {
        a[0] = nTop;
        return MakeCode(kHandStraight, a, 1);
    }
    if (nTrips) {
        a[0] = std::bit_width(nTrips) - 1;
        HighestRanks(nPresent, 1u << a[0], 2, a + 1);
        return MakeCode(kHandThreeOfAKind, a, 3);
    }
    if (std::popcount(nPairs) >= 2) {
        HighestRanks(nPairs, 0, 2, a);
        HighestRanks(nPresent, (1u << a[0]) | (1u << a[1]), 1, a + 2);
        return MakeCode(kHandTwoPair, a, 3);
    }
    if (nPairs) {
        a[0] = std::bit_width(nPairs) - 1;
        HighestRanks(nPresent, nPairs, 3, a + 1);
        return MakeCode(kHandPair, a, 4);
    }
    HighestRanks(nPresent, 0, 5, a);
    return MakeCode(kHandHighCard, a, 5);
}

uint32_t FlushCode(uint32_t nRanks)
{
    int a[5] = {};
    const int nTop = StraightTop(nRanks);
    if (nTop >= 0) {
        a[0] = nTop;
        return MakeCode(kHandStraightFlush, a, 1);
    }
    HighestRanks(nRanks, 0, 5, a);
    return MakeCode(kHandFlush, a, 5);
}

} // namespace

CHandRanking::CHandRanking()
{
    // Every five-card hand is a rank multiset of five (at most four of a rank) or five ranks of one suit.
    int anCounts[kRankCount] = {};
    for (uint32_t nRanks = 0; nRanks < (1u << kRankCount); ++nRanks) {
        if (std::popcount(nRanks) == 5)
            m_anCodes.push_back(FlushCode(nRanks));
    }
    // Multisets of five ranks as non-decreasing rank sequences; five of a rank cannot occur.
    for (int a = 0; a < kRankCount; ++a)
        for (int b = a; b < kRankCount; ++b)
            for (int c = b; c < kRankCount; ++c)
                for (int d = c; d < kRankCount; ++d)
                    for (int e = d; e < kRankCount; ++e) {
                        if (a == e)
                            continue;
                        for (int& n : anCounts)
                            n = 0;
                        ++anCounts[a], ++anCounts[b], ++anCounts[c], ++anCounts[d], ++anCounts[e];
                        m_anCodes.push_back(RankOnlyCode(anCounts));
                    }
    std::sort(m_anCodes.begin(), m_anCodes.end());
    m_anCodes.erase(std::unique(m_anCodes.begin(), m_anCodes.end()), m_anCodes.end());
    for (int c = 0; c <= 9; ++c) {
        m_anCategoryStart[c] = static_cast<int>(
            std::lower_bound(m_anCodes.begin(), m_anCodes.end(), static_cast<uint32_t>(c) << 20) -
            m_anCodes.begin());
    }
}

HandValue CHandRanking::ValueOfCode(uint32_t nCode) const
{
    const int nCategory = static_cast<int>(nCode >> 20);
    const int nIndex =
        static_cast<int>(std::lower_bound(m_anCodes.begin(), m_anCodes.end(), nCode) - m_anCodes.begin());
    return (static_cast<HandValue>(nCategory) << kHandValueCategoryShift) |
           static_cast<HandValue>(nIndex - m_anCategoryStart[nCategory] + 1);
}

HandValue CHandRanking::RankOnlyValue(const int* anCounts) const
{
    return ValueOfCode(RankOnlyCode(anCounts));
}

HandValue CHandRanking::FlushValue(uint32_t nRanks) const
{
    if (std::popcount(nRanks) < 5)
        return 0;
    return ValueOfCode(FlushCode(nRanks));
}

int CHandRanking::CategorySize(int nCategory) const
{
    return m_anCategoryStart[nCategory + 1] - m_anCategoryStart[nCategory];
}
