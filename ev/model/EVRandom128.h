#pragma once

#include <cstdint>

// The xorshift128 generator (shifts 11, 8, 19) of a run's own seeds. Any state but all zero keeps it going.
struct EVRandom128
{
    std::uint32_t an[4] = {123456789u, 362436069u, 521288629u, 88675123u};

    std::uint32_t Next()
    {
        std::uint32_t t = an[0] ^ (an[0] << 11);
        an[0] = an[1];
        an[1] = an[2];
        an[2] = an[3];
        an[3] = an[3] ^ (an[3] >> 19) ^ (t ^ (t >> 8));
        return an[3];
    }
    // Two values, the first in the high half.
    std::uint64_t Next64() { return (std::uint64_t(Next()) << 32) | Next(); }
};
