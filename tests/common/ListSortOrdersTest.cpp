/*
 * Checks the remembered sort column and direction of each list through a toggle that returns the
 * new direction, a query for the last toggled column, and a call that forgets everything. That
 * memory outlives a single test, so the fixture clears it before and after each one. Without this,
 * a column clicked in an earlier test could start out ascending.
 */
#include "common/ListSortOrders.h"

#include <gtest/gtest.h>

namespace {

class ListSortOrdersTest : public ::testing::Test
{
  protected:
    void SetUp() override { ForgetListSortOrders(); }
    void TearDown() override { ForgetListSortOrders(); }
};

TEST_F(ListSortOrdersTest, EachColumnTurnsOnItsOwnAndTheLastClickedIsTheSortedOne)
{
    // Starts as true so that the check below proves the query writes false even when no column is
    // sorted.
    bool bDescending = true;
    EXPECT_EQ(GetListSortedColumn("History", bDescending), -1);
    EXPECT_FALSE(bDescending);

    struct Click
    {
        int nColumn;
        bool bDescending;
    };
    // A column's first click sorts descending, the next ascending; other columns keep their own turn.
    const Click aClicks[] = {{0, true}, {0, false}, {3, true}, {0, true}, {3, false}};
    for (const Click& click : aClicks) {
        SCOPED_TRACE(click.nColumn);
        EXPECT_EQ(ToggleListSortDirection("History", click.nColumn), click.bDescending);
        EXPECT_EQ(GetListSortedColumn("History", bDescending), click.nColumn);
        EXPECT_EQ(bDescending, click.bDescending);
    }
}

TEST_F(ListSortOrdersTest, ListsAreApartAndForgettingStartsThemAllAgain)
{
    EXPECT_TRUE(ToggleListSortDirection("History", 1));
    EXPECT_TRUE(ToggleListSortDirection("BoardManager", 1));
    bool bDescending = false;
    EXPECT_EQ(GetListSortedColumn("HandHistory", bDescending), -1);

    ForgetListSortOrders();
    EXPECT_EQ(GetListSortedColumn("History", bDescending), -1);
    EXPECT_TRUE(ToggleListSortDirection("History", 1));
    EXPECT_TRUE(ToggleListSortDirection("BoardManager", 1));
}

} // namespace
