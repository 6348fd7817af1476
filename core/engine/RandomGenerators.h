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

    // 64 random bits: Next128 in the high half, Next32 in the low half.
    uint64_t Next64()
    {
        const uint64_t nHigh = Next128();
        return (nHigh << 32) | Next32();
    }
};

// SplitMix64 (Steele, Lea and Flood): a 64-bit stream for sampling loops, a few operations per value
// with no chain between values but the counter. A loop seeds it from the engine's generators when it
// starts, so fixed seeds repeat its values too.
struct SplitMix64
{
    uint64_t nState = 0;

    uint64_t Next()
    {
        uint64_t z = (nState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
};

// Maps a 32-bit random value onto 0 .. nCount - 1 (multiply-shift, no division). nCount above 0.
inline uint32_t ScaleRandom(uint32_t nRandom, uint32_t nCount)
{
    return static_cast<uint32_t>((static_cast<uint64_t>(nRandom) * nCount) >> 32);
}

// Multiply-shift on a 64-bit fraction: returns nFraction x nCount / 2^64 rounded down (0 .. nCount - 1)
// and leaves the unused part of the fraction (the low 64 bits of the product) in nFraction for the next
// pick. Picks a, b, ... taken one after another from one fraction are together the single pick
// a x nCountB x ... + b + ... on the product of the counts, so they stay uniform while that product is
// far below 2^64 (each outcome's chance is off by at most product / 2^64 of itself). nCount above 0.
inline uint32_t TakeRandomIndex(uint64_t& nFraction, uint32_t nCount)
{
    __extension__ using WideProduct = unsigned __int128;
    const WideProduct nProduct = static_cast<WideProduct>(nFraction) * nCount;
    nFraction = static_cast<uint64_t>(nProduct);
    return static_cast<uint32_t>(nProduct >> 64);
}

// The set bit of nBits that has nRank set bits below it, as a one-bit mask; nRank must be below the
// number of set bits. One instruction (the BMI2 bit deposit, pdep) where HasFastBitDeposit() holds, for
// which alone it is meant; elsewhere a loop that still gives the same result.
inline uint64_t SelectSetBitHardware(uint64_t nBits, uint32_t nRank)
{
#if defined(__BMI2__)
    return __builtin_ia32_pdep_di(1ull << nRank, nBits);
#elif defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    uint64_t nBit;
    asm("pdep %2, %1, %0" : "=r"(nBit) : "r"(1ull << nRank), "rm"(nBits));
    return nBit;
#else
    for (; nRank > 0; --nRank)
        nBits &= nBits - 1;
    return nBits & (~nBits + 1);
#endif
}

// True when the processor has a fast pdep (BMI2, except on the AMD families 15h to 17h that run it in
// microcode, one step per mask bit) and its use is enabled. Sampling routines deal their board cards
// with SelectSetBitHardware then, by redrawing otherwise: the same distribution, different sequences.
bool HasFastBitDeposit();

// Enables (the start setting) or disables the use of the fast pdep, so that tests and benchmarks can
// run the other way of dealing.
void EnableFastBitDeposit(bool bEnable);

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
