#include "rangetools/model/HandRankingArrangement.h"
#include "rangetools/model/HandrankingEditStack.h"

#include <gtest/gtest.h>

namespace {

TEST(HandRankingArrangementTest, StoredFormLoadsAndEditingFormComesBack)
{
    HandRankingArrangement arrangement = GetGridArrangement();
    // Pairs by equal letters whatever the third character; "s" suited, "o" offsuit with the higher letter
    // first; "KAs" is the class of "AKs"; an unknown token gives the pair of aces.
    LoadStoredRanking("AAo KKpAKsAKo KAsXYz", arrangement);
    const HandClassCell aExpected[] = {{0, 0}, {1, 1}, {0, 1}, {1, 0}, {0, 1}, {0, 0}};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(arrangement[i], aExpected[i]) << i;
    // Positions past the text keep their class.
    EXPECT_EQ(arrangement[6], (HandClassCell{0, 6}));
    const std::string strText = BuildEditingText(arrangement);
    EXPECT_EQ(strText.substr(0, 24), "AA,KK,AKs,AKo,AKs,AA,A8s");
}

TEST(HandRankingArrangementTest, GridRoundTripsThroughTheTwoForms)
{
    const HandRankingArrangement grid = GetGridArrangement();
    // Editing form -> stored form as the text dialog writes it (pairs with "o").
    std::string strStored;
    std::string strEditing = BuildEditingText(grid) + ",";
    for (size_t nStart = 0, nComma; (nComma = strEditing.find(',', nStart)) != std::string::npos;
         nStart = nComma + 1) {
        std::string strToken = strEditing.substr(nStart, nComma - nStart);
        strStored += strToken.size() == 2 ? strToken + "o" : strToken;
    }
    HandRankingArrangement loaded;
    LoadStoredRanking(strStored, loaded);
    EXPECT_EQ(loaded, grid);
}

TEST(HandRankingArrangementTest, MovingAClassShiftsTheOthersByOnePlace)
{
    const HandRankingArrangement grid = GetGridArrangement();
    const HandRankingArrangement toEnd = MoveHandClass(grid, 0, 168);
    for (int i = 0; i < 168; ++i)
        ASSERT_EQ(toEnd[i], grid[i + 1]);
    EXPECT_EQ(toEnd[168], grid[0]);
    EXPECT_EQ(MoveHandClass(toEnd, 168, 0), grid);
    const HandRankingArrangement back = MoveHandClass(grid, 10, 7);
    EXPECT_EQ(back[7], grid[10]);
    EXPECT_EQ(back[8], grid[7]);
    EXPECT_EQ(back[10], grid[9]);
    EXPECT_EQ(back[11], grid[11]);
    EXPECT_EQ(MoveHandClass(grid, 5, 5), grid);
    EXPECT_EQ(MoveHandClass(grid, -1, 5), grid);
    EXPECT_EQ(MoveHandClass(grid, 5, 169), grid);
}

TEST(HandRankingArrangementTest, StackPopsInReverseOrder)
{
    CHandrankingEditStack stack;
    const HandRankingArrangement grid = GetGridArrangement();
    const HandRankingArrangement moved = MoveHandClass(grid, 0, 1);
    stack.Push(grid);
    stack.Push(moved);
    stack.Push(moved); // no comparison with the top
    EXPECT_EQ(stack.GetSize(), 3);
    EXPECT_EQ(stack.Pop(), moved);
    EXPECT_EQ(stack.Pop(), moved);
    EXPECT_EQ(stack.Pop(), grid);
    EXPECT_TRUE(stack.IsEmpty());
    stack.Push(grid);
    stack.RemoveAll();
    EXPECT_TRUE(stack.IsEmpty());
}

} // namespace
