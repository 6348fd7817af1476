#include "core/engine/RandomGenerators.h"

#include <gtest/gtest.h>

#include <bit>

TEST(RandomGeneratorsTest, SequencesFromTheStartStates)
{
    const EngineRandomState saved = g_EngineRandom;
    g_EngineRandom = EngineRandomState{};
    // xorshift32 (13, 17, 5) from 314,159,265, and Marsaglia's xor128 from its published seeds, whose
    // first output is 3,701,687,786.
    EXPECT_EQ(NextRandom(), 2971524119u);
    EXPECT_EQ(NextRandom(), 1501041240u);
    EXPECT_EQ(NextRandom128(), 3701687786u);
    EXPECT_EQ(NextRandom128(), 458299110u);
    g_EngineRandom = saved;
}

TEST(RandomGeneratorsTest, ScaledValuesStayInRange)
{
    EXPECT_EQ(ScaleRandom(0u, 52), 0u);
    EXPECT_EQ(ScaleRandom(0xFFFFFFFFu, 52), 51u);
    EXPECT_EQ(ScaleRandom(0x80000000u, 52), 26u);
}

namespace {

// Fixed test sequence (not the engine's generators, which these helpers serve).
uint64_t NextTestValue(uint64_t& nState)
{
    nState += 0x9E3779B97F4A7C15ull;
    uint64_t z = nState;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Reference: walks the set bits one by one.
int SelectSetBitSlowly(uint64_t nBits, uint32_t nRank)
{
    for (int nBit = 0; nBit < 64; ++nBit)
        if ((nBits & (1ull << nBit)) && nRank-- == 0)
            return nBit;
    return -1;
}

} // namespace

TEST(RandomGeneratorsTest, SelectSetBitFindsTheBitOfEachRank)
{
    if (!HasFastBitDeposit())
        GTEST_SKIP() << "no fast bit deposit on this processor";
    struct Case
    {
        uint64_t nBits;
        uint32_t nRank;
        int nExpected;
    } const aCases[] = {
        {0x1ull, 0, 0},
        {0x8000000000000000ull, 0, 63},
        {0xFFFFFFFFFFFFFFFFull, 63, 63},
        {0xFFFFFFFFFFFFFFFFull, 40, 40},
        {0x1FFF1FFF1FFF1FFFull, 13, 16}, // the 14th card of a full deck mask opens the second suit
        {0x1FFF1FFF1FFF1FFFull, 51, 60},
        {0x0100000000000100ull, 1, 56},
        {0x00000000000000F0ull, 3, 7},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.nBits << " rank " << std::dec << c.nRank);
        EXPECT_EQ(SelectSetBitHardware(c.nBits, c.nRank), 1ull << c.nExpected);
    }
}

TEST(RandomGeneratorsTest, SelectSetBitMatchesTheReferenceOnRandomMasks)
{
    if (!HasFastBitDeposit())
        GTEST_SKIP() << "no fast bit deposit on this processor";
    uint64_t nState = 12345;
    for (int n = 0; n < 20000; ++n) {
        // Masks as sparse as a few free cards and as full as a whole deck.
        uint64_t nMask = NextTestValue(nState);
        if (n % 3 == 1)
            nMask &= NextTestValue(nState);
        if (n % 3 == 2)
            nMask &= 0x1FFF1FFF1FFF1FFFull;
        const int nCount = std::popcount(nMask);
        if (nCount == 0)
            continue;
        const uint32_t nRank = static_cast<uint32_t>(NextTestValue(nState) % nCount);
        ASSERT_EQ(SelectSetBitHardware(nMask, nRank), 1ull << SelectSetBitSlowly(nMask, nRank))
            << std::hex << nMask << " " << nRank;
    }
}

TEST(RandomGeneratorsTest, PicksFromOneFractionFormOnePickOnTheProduct)
{
    // Taking a from 0..51 and then b from 0..46 equals taking a x 47 + b from 0..(52 x 47 - 1):
    // floor(f x 2444 / 2^64) for the fraction f.
    const uint64_t anFractions[] = {
        0, 1, 0x8000000000000000ull, 0xFFFFFFFFFFFFFFFFull, 0x123456789ABCDEF0ull, 0xFEDCBA9876543210ull};
    for (uint64_t nFraction : anFractions) {
        SCOPED_TRACE(testing::Message() << std::hex << nFraction);
        __extension__ using Wide = unsigned __int128;
        const uint64_t nCombined = static_cast<uint64_t>((static_cast<Wide>(nFraction) * (52 * 47)) >> 64);
        uint64_t f = nFraction;
        const uint32_t a = TakeRandomIndex(f, 52);
        const uint32_t b = TakeRandomIndex(f, 47);
        EXPECT_LT(a, 52u);
        EXPECT_LT(b, 47u);
        EXPECT_EQ(a * 47 + b, nCombined);
    }
}
