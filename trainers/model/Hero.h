#pragma once

#include <cstdint>
#include <vector>

// One cell of the snake: column, row (0,0 is the top left) and the direction code of the step that brought
// the head to this cell, carried along as the body moves.
struct SnakeSegment
{
    int nX = 0;
    int nY = 0;
    int nDirection = 2;
};

// The snake game's random generator: xorshift with the shifts 13, 17, 5 on one program-wide state,
// 314159265 at program start.
extern uint32_t g_nSnakeRandomState;
uint32_t NextSnakeRandom();

// The snake game without a window: a snake on a grid, a food cell, growth by eating, death at the border
// or on its own body. Direction codes: 1 up, 2 right, 3 down, 4 left. The window sets the grid size
// (m_nWidth, m_nHeight) before Reset and reads the segments and the food to draw them. The score of a
// game is the number of segments.
class CHero
{
  public:
    // A 30 x 20 grid and a fresh snake.
    CHero();

    void SetDirection(int nDirection) { m_nDirection = nDirection; }
    int GetDirection() const { return m_nDirection; }

    // A new snake of three cells in the middle row with its head at column 5, pointing right. The food
    // stays; callers place it afterwards. Advances the generator a random number of times first.
    void Reset();
    // A new food cell, different from the current one (it may lie under the snake's body).
    void PlaceFood();
    // One step in the current direction: true while the snake lives; false (nothing changes) when the
    // step leaves the grid or hits the body (the tail's cell counts although the tail would move).
    bool Move();

    int m_nWidth = 30;
    int m_nHeight = 20;
    std::vector<SnakeSegment> m_segments; // head first
    int m_nFoodX = 0;
    int m_nFoodY = 0;
    int m_nDirection = 2;
};
