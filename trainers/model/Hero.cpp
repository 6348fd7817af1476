#include "trainers/model/Hero.h"

#include <cstdlib>

uint32_t g_nSnakeRandomState = 314159265u;

uint32_t NextSnakeRandom()
{
    uint32_t x = g_nSnakeRandomState;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    g_nSnakeRandomState = x;
    return x;
}

CHero::CHero()
{
    Reset();
}

void CHero::Reset()
{
    // The C library's draw limited to 15 bits, as small as on the platform the game comes from: glibc's
    // RAND_MAX would make this loop run for billions of steps.
    for (int nCount = 0; nCount < (std::rand() & 0x7FFF); ++nCount)
        NextSnakeRandom();
    m_segments.clear();
    const int nRow = m_nHeight / 2;
    m_segments.push_back({5, nRow, 2});
    m_segments.push_back({4, nRow, 2});
    m_segments.push_back({3, nRow, 2});
    m_nDirection = 2;
}

void CHero::PlaceFood()
{
    if (m_nWidth <= 0 || m_nHeight <= 0 || m_nWidth * m_nHeight < 2)
        return;
    for (;;) {
        const int nX = static_cast<int>(NextSnakeRandom() % static_cast<uint32_t>(m_nWidth));
        const int nY = static_cast<int>(NextSnakeRandom() % static_cast<uint32_t>(m_nHeight));
        if (nX != m_nFoodX || nY != m_nFoodY) {
            m_nFoodX = nX;
            m_nFoodY = nY;
            return;
        }
    }
}

bool CHero::Move()
{
    if (m_segments.empty())
        return false;
    SnakeSegment target = m_segments.front();
    switch (m_nDirection) {
    case 1:
        --target.nY;
        break;
    case 3:
        ++target.nY;
        break;
    case 4:
        --target.nX;
        break;
    default:
        ++target.nX;
        break;
    }
    target.nDirection = m_nDirection == 1 || m_nDirection == 3 || m_nDirection == 4 ? m_nDirection : 2;
    if (target.nX < 0 || target.nX >= m_nWidth || target.nY < 0 || target.nY >= m_nHeight)
        return false;
    for (size_t i = m_segments.size() - 1; i >= 1; --i)
        if (m_segments[i].nX == target.nX && m_segments[i].nY == target.nY)
            return false;
    const bool bEats = target.nX == m_nFoodX && target.nY == m_nFoodY;
    if (bEats)
        m_segments.push_back(m_segments.back());
    // The body follows the head; a grown snake's new tail is the copy of the old one.
    for (size_t i = m_segments.size() - 1 - (bEats ? 1 : 0); i >= 1; --i)
        m_segments[i] = m_segments[i - 1];
    m_segments.front() = target;
    if (bEats)
        PlaceFood();
    return true;
}
