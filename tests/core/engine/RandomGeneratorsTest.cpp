#include "core/engine/RandomGenerators.h"

#include <gtest/gtest.h>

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
