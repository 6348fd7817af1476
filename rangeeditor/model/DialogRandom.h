#pragma once

#include <cstdint>

// The hand-range dialog module's own xorshift128 generator (shifts 11, 8, 19), separate from the
// engine's: its sequence does not depend on what the engine's generator did. Start values x = 123456789,
// y = 362436069, z = 521288629, w = 88675123; never reseeded.
class CDialogRandom
{
  public:
    std::uint32_t NextRandom128()
    {
        const std::uint32_t t = m_x ^ (m_x << 11);
        m_x = m_y;
        m_y = m_z;
        m_z = m_w;
        m_w = m_w ^ (m_w >> 19) ^ t ^ (t >> 8);
        return m_w;
    }

  private:
    std::uint32_t m_x = 123456789;
    std::uint32_t m_y = 362436069;
    std::uint32_t m_z = 521288629;
    std::uint32_t m_w = 88675123;
};
