/*
 * Exercises the four by four grid of suits: which cells belong to a hand class, and which cell a
 * point falls into.
 */
#include "controls/model/SuitGrid.h"

#include <gtest/gtest.h>

namespace {

int CountCells(int nRank1, int nRank2)
{
    int n = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            n += IsSuitGridCell(nRank1, nRank2, i, j) ? 1 : 0;
    return n;
}

TEST(SuitGridTest, PairSuitedAndOffsuitClassesHaveSixFourAndTwelveCells)
{
    // 6 pair combinations, 4 suited, 12 offsuit.
    EXPECT_EQ(CountCells(3, 3), 6);
    // A higher first rank means suited, the 4 diagonal cells; a lower one means offsuit, the other
    // 12.
    EXPECT_EQ(CountCells(5, 1), 4);
    EXPECT_EQ(CountCells(1, 5), 12);
    // A pair's cells lie above the diagonal (row < column).
    EXPECT_TRUE(IsSuitGridCell(3, 3, 1, 0));
    // The third argument is the column and the fourth the row.
    EXPECT_FALSE(IsSuitGridCell(3, 3, 0, 1));
    EXPECT_FALSE(IsSuitGridCell(3, 3, 2, 2));
    EXPECT_TRUE(IsSuitGridCell(5, 1, 2, 2));
    EXPECT_FALSE(IsSuitGridCell(1, 5, 2, 2));
    EXPECT_FALSE(IsSuitGridCell(1, 5, 4, 0));
}

TEST(SuitGridTest, HitTestDividesByTheCellSize)
{
    int nColumn = -1, nRow = -1;
    // 19 / 9 = 2 and 9 / 9 = 1 in whole numbers. Below, 36 / 9 = 4 is past the last column, and a
    // cell width of 0 must be refused before dividing.
    ASSERT_TRUE(HitSuitGridCell(19, 9, 9, 9, nColumn, nRow));
    EXPECT_EQ(nColumn, 2);
    EXPECT_EQ(nRow, 1);
    EXPECT_FALSE(HitSuitGridCell(36, 0, 9, 9, nColumn, nRow));
    EXPECT_FALSE(HitSuitGridCell(5, 5, 0, 9, nColumn, nRow));
}

} // namespace
