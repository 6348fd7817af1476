#pragma once

// Shared between the made-hand and the draw halves of ClassifyHand; not part of the public interface.

#include "core/categories/HandCategoryInfo.h"

#include <bit>
#include <cstdint>

namespace handclassifier {

// A set of ranks: bit r for rank index r (bit 0 = ace ... bit 12 = deuce).
using RankSet = uint16_t;

constexpr RankSet Bit(int nRank)
{
    return static_cast<RankSet>(1u << nRank);
}

constexpr int Count(RankSet set)
{
    return std::popcount(static_cast<unsigned>(set));
}

// Ranks of the straight named by its highest rank index t: t = 0 (ace high) ... 8 (six high) are five
// consecutive ranks, t = 9 is the wheel 5-4-3-2-A.
constexpr RankSet StraightRanks(int t)
{
    return t == 9 ? static_cast<RankSet>(0x1E00 | 1) : static_cast<RankSet>(0x1F << t);
}

// Every set passed to these functions is 13 bits (ranks 0-12).
// Highest straight within the set as its top rank index (smaller is higher), -1 when there is none.
int HighestStraight(RankSet set);
// Every straight within the set: bit t for the straight named by t.
unsigned StraightTops(RankSet set);
// Four consecutive ranks, K-Q-J-T down to 5-4-3-2 (A-K-Q-J is not one).
bool HasFourRun(RankSet set);
// The set is exactly four ranks forming a four-run.
bool IsFourRun(RankSet set);
// One of the 32 gutshot patterns is within the set.
bool HasGutshotPattern(RankSet set);
// The set is exactly four ranks forming a gutshot pattern.
bool IsGutshot(RankSet set);
// The set is exactly a double-belly-buster pattern of five ranks.
bool IsDbbFive(RankSet set);
// Some double-belly-buster pattern of five ranks is within the set.
bool HasDbbFive(RankSet set);
// The set is exactly a double-belly-buster pattern of six ranks.
bool IsDbbSix(RankSet set);

struct Card
{
    int m_nRank;
    int m_nSuit;
};

enum class Street
{
    Flop,
    Turn,
    River
};

// The cards in play with their counts, built once per classification.
struct Deal
{
    Card m_aHole[2];
    Card m_aBoard[5];
    int m_nBoard;
    Street m_street;
    int m_nRankCount[13];      // hole and board
    int m_nBoardRankCount[13]; // board only
    int m_nSuitCount[4];       // hole and board
    RankSet m_boardRanks;
    RankSet m_allRanks;
    RankSet m_suitRanks[4];      // hole and board, per suit
    RankSet m_boardSuitRanks[4]; // board only, per suit
    bool m_bBoardPaired;
};

// Position (1 = first) of rank r in the ranks A ... 2 that are not in the set; r itself must not be in it.
inline int AbsentRankPosition(int nRank, RankSet set)
{
    const RankSet higher = static_cast<RankSet>(Bit(nRank) - 1);
    return nRank + 1 - Count(set & higher);
}

// Sets the flag at position p and writes its code into the given position of the record.
void SetCategory(HandCategoryInfo& info, int nCodePosition, int nFlag);

void ClassifyDraws(const Deal& deal, HandCategoryInfo& info);
void ComputeGroupFlags(const Deal& deal, HandCategoryInfo& info);

} // namespace handclassifier
