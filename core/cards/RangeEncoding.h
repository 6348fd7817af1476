#pragma once

#include "common/CardLetters.h"

// The card and hand encodings of the range model, named once. Every conversion between them lives here.
//
// Range-model card: rank index 0 = A, 1 = K, 2 = Q, 3 = J, 4 = T, 5 = 9 ... 12 = 2 (a smaller index is a
// higher card) and suit index 0 = d, 1 = h, 2 = s, 3 = c.
//
// Hand class (r1, r2): one cell of the 13 x 13 matrix, class index r1 x 13 + r2. A pair when r1 = r2,
// suited when r1 > r2 (below the diagonal: card 1 holds the lower rank), offsuit when r1 < r2 (card 1
// holds the higher rank). AKs is class (1, 0) = 13, AKo class (0, 1) = 1.
//
// Combination slot of (r1, s1, r2, s2): ((r1 x 13 + r2) x 4 + s1) x 4 + s2, 2704 slots; the 16 slots of
// class c are c x 16 + s1 x 4 + s2. A slot is valid when, for a pair, s1 > s2 (6 per class), for a
// suited class s1 = s2 (4), for an offsuit class s1 != s2 (12): 1326 valid slots in all.
//
// Rankings grid index: the hand rankings index the same classes by the transposed matrix: for a class
// with higher rank x and lower rank y, a pair is x x 13 + x, XYs is x x 13 + y and XYo is y x 13 + x.

inline constexpr int kRankCount = 13;
inline constexpr int kSuitCount = 4;
inline constexpr int kClassCount = 169;
inline constexpr int kSlotCount = 2704;
inline constexpr int kValidComboCount = 1326;

// The rank and suit letters: common/CardLetters.h. Conversions to the engine's cards: CardConversion.h.

enum class HandClassKind
{
    Pair,
    Suited,
    Offsuit
};

constexpr bool IsRankIndex(int nRank)
{
    return nRank >= 0 && nRank < kRankCount;
}

constexpr bool IsSuitIndex(int nSuit)
{
    return nSuit >= 0 && nSuit < kSuitCount;
}

constexpr int ClassIndex(int r1, int r2)
{
    return r1 * kRankCount + r2;
}

constexpr int ClassRank1(int nClass)
{
    return nClass / kRankCount;
}

constexpr int ClassRank2(int nClass)
{
    return nClass % kRankCount;
}

constexpr HandClassKind ClassKind(int r1, int r2)
{
    return r1 == r2 ? HandClassKind::Pair : (r1 > r2 ? HandClassKind::Suited : HandClassKind::Offsuit);
}

// Class index from the higher rank (smaller index) and the lower rank of a suited or offsuit class.
constexpr int PairClassIndex(int nRank)
{
    return ClassIndex(nRank, nRank);
}

constexpr int SuitedClassIndex(int nHigh, int nLow)
{
    return ClassIndex(nLow, nHigh);
}

constexpr int OffsuitClassIndex(int nHigh, int nLow)
{
    return ClassIndex(nHigh, nLow);
}

// Number of valid slots of a class: 6, 4 or 12.
constexpr int ClassComboCount(int r1, int r2)
{
    return r1 == r2 ? 6 : (r1 > r2 ? 4 : 12);
}

constexpr int ComboSlot(int r1, int s1, int r2, int s2)
{
    return ((r1 * kRankCount + r2) * kSuitCount + s1) * kSuitCount + s2;
}

constexpr int SlotClass(int nSlot)
{
    return nSlot / (kSuitCount * kSuitCount);
}

constexpr int SlotRank1(int nSlot)
{
    return ClassRank1(SlotClass(nSlot));
}

constexpr int SlotRank2(int nSlot)
{
    return ClassRank2(SlotClass(nSlot));
}

constexpr int SlotSuit1(int nSlot)
{
    return (nSlot / kSuitCount) % kSuitCount;
}

constexpr int SlotSuit2(int nSlot)
{
    return nSlot % kSuitCount;
}

// The slot rule above; ranks are only compared with each other.
constexpr bool IsValidSlotCombo(int r1, int s1, int r2, int s2)
{
    if (!IsSuitIndex(s1) || !IsSuitIndex(s2))
        return false;
    if (r1 == r2)
        return s1 > s2;
    return r1 > r2 ? s1 == s2 : s1 != s2;
}

constexpr bool IsValidSlot(int nSlot)
{
    return nSlot >= 0 && nSlot < kSlotCount &&
           IsValidSlotCombo(SlotRank1(nSlot), SlotSuit1(nSlot), SlotRank2(nSlot), SlotSuit2(nSlot));
}

// The first combination of a class, the one the parser looks at before writing the class: for a pair the
// heart with the diamond, for a suited class the two diamonds, for an offsuit class the higher card in
// diamonds with the lower in hearts.
constexpr int ClassFirstSlot(int r1, int r2)
{
    return r1 == r2 ? ComboSlot(r1, 1, r2, 0) : (r1 > r2 ? ComboSlot(r1, 0, r2, 0) : ComboSlot(r1, 0, r2, 1));
}

// Transposes between the class index of the range model and the rankings grid index (its own inverse).
constexpr int ClassIndexToRankingsGrid(int nClass)
{
    return ClassRank2(nClass) * kRankCount + ClassRank1(nClass);
}

constexpr int RankingsGridToClassIndex(int nGrid)
{
    return ClassIndexToRankingsGrid(nGrid);
}

// A card of the range model as one number 0..51 (rank x 4 + suit), for sets of cards.
constexpr int RangeCardIndex(int nRank, int nSuit)
{
    return nRank * kSuitCount + nSuit;
}
