#pragma once

#include <cstdint>

// The engine's random generators. Their state is process-wide and unguarded: one sampling routine
// at a time (the engine runs one calculation at a time).

// Both generator states in one record so that a sampling loop can keep a copy in registers and store
// it back when it ends.
struct EngineRandomState
{
    uint32_t nState32 = 314159265u;                                         // xorshift32
    uint32_t x = 123456789u, y = 362436069u, z = 521288629u, w = 88675123u; // xor128

    // xorshift with shifts 13, 17, 5.
    uint32_t Next32()
    {
        uint32_t s = nState32;
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        nState32 = s;
        return s;
    }

    // Marsaglia's xor128 with shifts 11, 8, 19.
    uint32_t Next128()
    {
        const uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        return w;
    }
};

// Maps a 32-bit random value onto 0 .. nCount - 1 (multiply-shift, no division). nCount above 0.
inline uint32_t ScaleRandom(uint32_t nRandom, uint32_t nCount)
{
    return static_cast<uint32_t>((static_cast<uint64_t>(nRandom) * nCount) >> 32);
}

// The process-wide state used by NextRandom, NextRandom128 and the sampling routines.
extern EngineRandomState g_EngineRandom;

// Next value of the 32-bit xorshift generator.
uint32_t NextRandom();

// Next value of the 128-bit xor128 generator.
uint32_t NextRandom128();

// Seeds the C run-time generator with nSeed, draws n = rand() % 4567 from it and advances both engine
// generators n times, so that different seeds start the two sequences at different points.
void SeedRandom(uint32_t nSeed);

// Seed of the following sampling runs: with bFixed every run restarts both generators from their
// start values and seeds them with nSeed, so runs repeat exactly (tests, benchmarks); without it (the
// start setting) each run seeds from the millisecond clock and continues the sequences.
void SetEngineRandomSeed(bool bFixed, uint32_t nSeed = 0);

// Seeds the generators at the start of a sampling run as SetEngineRandomSeed chose.
void SeedSamplingRun();
