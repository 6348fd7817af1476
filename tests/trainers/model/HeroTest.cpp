/*
 * Steps a snake over small grids and compares its cells, directions and food after each move with
 * values worked out by hand. MakeHero builds the start state, a test then steers with SetDirection
 * and calls Move, and CellsOf turns the segments into pairs that can be compared. Segments run
 * from head to tail, rows count downwards, and the directions are 1 up, 2 right, 3 down, 4 left.
 * Move returns false when the step would kill.
 */
#include "trainers/model/Hero.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

namespace {

using Cells = std::vector<std::pair<int, int>>;

Cells CellsOf(const CHero& hero)
{
    Cells cells;
    for (const SnakeSegment& segment : hero.m_segments)
        cells.emplace_back(segment.nX, segment.nY);
    return cells;
}

// A hero on a grid with its food parked in a far corner, so moves never eat by chance.
CHero MakeHero(int nWidth, int nHeight)
{
    // The size must be set before Reset, because the start row is derived from the height. The
    // food is set after it, so that this cell stands whatever Reset does with the food.
    CHero hero;
    hero.m_nWidth = nWidth;
    hero.m_nHeight = nHeight;
    hero.Reset();
    hero.m_nFoodX = nWidth - 1;
    hero.m_nFoodY = 0;
    return hero;
}

TEST(HeroTest, GeneratorIsXorshift13_17_5FromTheProgramSeed)
{
    // The generator's state is one global for the whole process, so it is put back at the end and
    // later tests draw as if this one had not run. The checks are EXPECT, not ASSERT, so that a
    // wrong number can't skip the restore.
    const uint32_t nSaved = g_nSnakeRandomState;
    g_nSnakeRandomState = 314159265u;
    EXPECT_EQ(NextSnakeRandom(), 2971524119u);
    EXPECT_EQ(NextSnakeRandom(), 1501041240u);
    g_nSnakeRandomState = nSaved;
}

TEST(HeroTest, ResetPutsThreeCellsInTheMiddleRowPointingRight)
{
    struct Case
    {
        int nWidth, nHeight, nRow;
    };
    // The row is half the height, rounded down: 31 gives 15. The columns 5, 4, 3 don't depend on
    // the width.
    for (const Case& c : {Case{30, 20, 10}, Case{20, 10, 5}, Case{50, 31, 15}}) {
        SCOPED_TRACE(c.nHeight);
        const CHero hero = MakeHero(c.nWidth, c.nHeight);
        EXPECT_EQ(CellsOf(hero), (Cells{{5, c.nRow}, {4, c.nRow}, {3, c.nRow}}));
        EXPECT_EQ(hero.GetDirection(), 2);
    }
}

TEST(HeroTest, MovesFollowTheHeadAndCarryDirections)
{
    CHero hero = MakeHero(30, 20);
    ASSERT_TRUE(hero.Move());
    EXPECT_EQ(CellsOf(hero), (Cells{{6, 10}, {5, 10}, {4, 10}}));
    hero.SetDirection(1);
    ASSERT_TRUE(hero.Move());
    EXPECT_EQ(CellsOf(hero), (Cells{{6, 9}, {6, 10}, {5, 10}}));
    // A segment takes over the cell and the direction of the one ahead: the head now points up,
    // while the second segment at (6, 10) still carries the right turn the head had there.
    EXPECT_EQ(hero.m_segments[0].nDirection, 1);
    EXPECT_EQ(hero.m_segments[1].nDirection, 2);
    // Left to (5, 9), then down to (5, 10). That cell was the tail's until the left move freed it,
    // so the step down is legal.
    hero.SetDirection(4);
    ASSERT_TRUE(hero.Move());
    hero.SetDirection(3);
    ASSERT_TRUE(hero.Move());
    EXPECT_EQ(CellsOf(hero), (Cells{{5, 10}, {5, 9}, {6, 9}}));
    // An unknown code steps right and is recorded as right.
    hero.SetDirection(7);
    ASSERT_TRUE(hero.Move());
    EXPECT_EQ(hero.m_segments[0].nX, 6);
    EXPECT_EQ(hero.m_segments[0].nDirection, 2);
}

TEST(HeroTest, TheWallEndsTheGameAndNothingMoves)
{
    CHero hero = MakeHero(8, 4);
    // The corner MakeHero chose, (7, 0), is where this snake ends up, so the food goes to a corner
    // off its path.
    hero.m_nFoodX = 0;
    hero.m_nFoodY = 3;
    ASSERT_TRUE(hero.Move()); // head at column 6
    ASSERT_TRUE(hero.Move()); // head at column 7 = width - 1
    // The refused step must leave the cells untouched: the same snake then turns up from (7, 2)
    // and makes two more legal moves to row 0.
    const Cells before = CellsOf(hero);
    EXPECT_FALSE(hero.Move());
    EXPECT_EQ(CellsOf(hero), before);
    hero.SetDirection(1);
    ASSERT_TRUE(hero.Move());
    ASSERT_TRUE(hero.Move()); // row 0
    EXPECT_FALSE(hero.Move());
}

TEST(HeroTest, TheTailsCellKillsThoughTheTailWouldMove)
{
    CHero hero = MakeHero(30, 20);
    // The four cells form a closed square with the head at (5, 10) above the tail at (5, 11). The
    // target is tested against the body as it stands before the step, so the tail counts as
    // occupied.
    hero.m_segments = {{5, 10, 2}, {4, 10, 2}, {4, 11, 1}, {5, 11, 4}};
    hero.SetDirection(3); // target (5, 11) is the tail
    EXPECT_FALSE(hero.Move());
    EXPECT_EQ(hero.m_segments.size(), 4u);
}

TEST(HeroTest, ReversingIntoTheNeckKills)
{
    // Moving right, up and then left within one step: the next step goes left into the second segment.
    CHero hero = MakeHero(30, 20);
    // SetDirection refuses no reversal and only the last call before Move counts. The head at (5,
    // 10) therefore aims at (4, 10), its own neck.
    hero.SetDirection(1);
    hero.SetDirection(4);
    EXPECT_FALSE(hero.Move());
}

TEST(HeroTest, EatingGrowsByOneCellAndPlacesNewFood)
{
    CHero hero = MakeHero(30, 20);
    for (int nStep = 0; nStep < 5; ++nStep) {
        // The tail is copied before the move, since growing means that the last segment keeps its
        // cell while a new head is added in front.
        const SnakeSegment tail = hero.m_segments.back();
        hero.m_nFoodX = hero.m_segments[0].nX + 1;
        hero.m_nFoodY = hero.m_segments[0].nY;
        ASSERT_TRUE(hero.Move());
        EXPECT_EQ(hero.m_segments.size(), static_cast<size_t>(4 + nStep));
        EXPECT_EQ(hero.m_segments.back().nX, tail.nX); // the tail stays where it was
        EXPECT_FALSE(hero.m_nFoodX == hero.m_segments[0].nX && hero.m_nFoodY == hero.m_segments[0].nY);
    }
    EXPECT_EQ(CellsOf(hero).front(), std::make_pair(10, 10));
}

TEST(HeroTest, PlaceFoodNeverRepeatsTheCellAndStaysOnTheGrid)
{
    // Reset puts the snake at columns 3 to 5, outside this tiny grid, which doesn't matter as it
    // is never moved. With a single row, a changed column is enough to prove a changed cell.
    CHero hero = MakeHero(2, 1); // two cells: the food must alternate
    std::srand(7);
    for (int i = 0; i < 50; ++i) {
        const int nOldX = hero.m_nFoodX;
        hero.PlaceFood();
        EXPECT_NE(hero.m_nFoodX, nOldX);
        EXPECT_EQ(hero.m_nFoodY, 0);
    }
    CHero big = MakeHero(100, 60);
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::pair<int, int> old(big.m_nFoodX, big.m_nFoodY);
        big.PlaceFood();
        const std::pair<int, int> now(big.m_nFoodX, big.m_nFoodY);
        EXPECT_NE(now, old);
        ASSERT_TRUE(now.first >= 0 && now.first < 100 && now.second >= 0 && now.second < 60);
        seen.insert(now);
    }
    // 2000 even draws from 6000 cells would hit about 1700 different ones, so 1000 leaves ample
    // room and still catches food that keeps to a few rows or columns.
    EXPECT_GT(seen.size(), 1000u);
}

} // namespace
