/*
 * Checks how starting hands are numbered: classes as cells of a 13 x 13 matrix, and 16 suit slots
 * inside a class. Rank 0 is the ace and rank 12 the deuce, so a smaller index means a higher card.
 * Hand-worked values pin the layout, and loops over the whole range then take indices apart and
 * rebuild them, so a change to one direction alone fails.
 */
#include "core/cards/RangeEncoding.h"

#include <gtest/gtest.h>

TEST(RangeEncodingTest, ClassIndexPutsSuitedBelowTheDiagonal)
{
    struct Case
    {
        int r1, r2, nClass;
        HandClassKind kind;
    };
    const Case cases[] = {
        {0, 0, 0, HandClassKind::Pair},      // AA
        {1, 0, 13, HandClassKind::Suited},   // AKs
        {0, 1, 1, HandClassKind::Offsuit},   // AKo
        {12, 12, 168, HandClassKind::Pair},  // 22
        {12, 11, 167, HandClassKind::Suited} // 32s = 12 x 13 + 11
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nClass);
        EXPECT_EQ(ClassIndex(c.r1, c.r2), c.nClass);
        EXPECT_EQ(ClassRank1(c.nClass), c.r1);
        EXPECT_EQ(ClassRank2(c.nClass), c.r2);
        EXPECT_EQ(ClassKind(c.r1, c.r2), c.kind);
    }
    // The higher rank comes first here, and the suited form swaps the two: 1 x 13 + 0 = 13,
    // against 0 x 13 + 1 = 1 for offsuit.
    EXPECT_EQ(SuitedClassIndex(0, 1), 13);
    EXPECT_EQ(OffsuitClassIndex(0, 1), 1);
    EXPECT_EQ(PairClassIndex(12), 168);
}

TEST(RangeEncodingTest, SlotsRoundTripAndCountTheValidOnes)
{
    // AhKd: offsuit class (0, 1), s1 = 1, s2 = 0: (1 x 4 + 1) x 4 + 0.
    EXPECT_EQ(ComboSlot(0, 1, 1, 0), 20);
    int nValid = 0;
    int nPerKind[3] = {};
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot) {
        const int r1 = SlotRank1(nSlot), s1 = SlotSuit1(nSlot), r2 = SlotRank2(nSlot), s2 = SlotSuit2(nSlot);
        ASSERT_EQ(ComboSlot(r1, s1, r2, s2), nSlot);
        // Slots of a class are contiguous: slot 20 is class 1, s1 = 1, s2 = 0, or 16 + 4 + 0.
        ASSERT_EQ(SlotClass(nSlot) * 16 + s1 * 4 + s2, nSlot);
        if (IsValidSlot(nSlot)) {
            ++nValid;
            ++nPerKind[int(ClassKind(r1, r2))];
        }
    }
    EXPECT_EQ(nValid, kValidComboCount);
    // A pair keeps 6 of its 16 slots, since swapping the two suits gives the same hand.
    EXPECT_EQ(nPerKind[int(HandClassKind::Pair)], 13 * 6);
    EXPECT_EQ(nPerKind[int(HandClassKind::Suited)], 78 * 4);
    EXPECT_EQ(nPerKind[int(HandClassKind::Offsuit)], 78 * 12);
    EXPECT_FALSE(IsValidSlot(-1));
    EXPECT_FALSE(IsValidSlot(kSlotCount));
}

TEST(RangeEncodingTest, FirstSlotOfAClassIsValidAndInTheClass)
{
    for (int nClass = 0; nClass < kClassCount; ++nClass) {
        const int nSlot = ClassFirstSlot(ClassRank1(nClass), ClassRank2(nClass));
        EXPECT_TRUE(IsValidSlot(nSlot));
        EXPECT_EQ(SlotClass(nSlot), nClass);
    }
    // Slot 4, not 1: the larger suit index goes first in a pair.
    EXPECT_EQ(ClassFirstSlot(0, 0), ComboSlot(0, 1, 0, 0)); // AhAd
    EXPECT_EQ(ClassFirstSlot(1, 0), ComboSlot(1, 0, 0, 0)); // KdAd
    EXPECT_EQ(ClassFirstSlot(0, 1), ComboSlot(0, 0, 1, 1)); // AdKh
}

TEST(RangeEncodingTest, RankingsGridIsTheTransposedMatrix)
{
    // Rankings grid: XYs is x x 13 + y, XYo is y x 13 + x (x the higher rank).
    EXPECT_EQ(ClassIndexToRankingsGrid(SuitedClassIndex(0, 1)), 0 * 13 + 1);  // AKs
    EXPECT_EQ(ClassIndexToRankingsGrid(OffsuitClassIndex(0, 1)), 1 * 13 + 0); // AKo
    EXPECT_EQ(ClassIndexToRankingsGrid(PairClassIndex(4)), 4 * 13 + 4);       // TT
    for (int nClass = 0; nClass < kClassCount; ++nClass)
        EXPECT_EQ(RankingsGridToClassIndex(ClassIndexToRankingsGrid(nClass)), nClass);
}

TEST(RangeEncodingTest, LettersFollowTheIndices)
{
    EXPECT_EQ(kRangeRankLetters[0], 'A');
    EXPECT_EQ(kRangeRankLetters[4], 'T');
    EXPECT_EQ(kRangeRankLetters[12], '2');
    EXPECT_EQ(std::string(kRangeSuitLetters), "dhsc");
}
