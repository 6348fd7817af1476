#include "core/engine/RandomGenerators.h"

#include <chrono>
#include <cstdlib>

EngineRandomState g_EngineRandom;

namespace {
bool s_bFixedSeed = false;
uint32_t s_nFixedSeed = 0;
} // namespace

uint32_t NextRandom()
{
    return g_EngineRandom.Next32();
}

uint32_t NextRandom128()
{
    return g_EngineRandom.Next128();
}

void SeedRandom(uint32_t nSeed)
{
    std::srand(nSeed);
    const int n = std::rand() % 4567;
    for (int i = 0; i < n; ++i) {
        g_EngineRandom.Next32();
        g_EngineRandom.Next128();
    }
}

void SetEngineRandomSeed(bool bFixed, uint32_t nSeed)
{
    s_bFixedSeed = bFixed;
    s_nFixedSeed = nSeed;
}

void SeedSamplingRun()
{
    if (s_bFixedSeed) {
        g_EngineRandom = EngineRandomState{};
        SeedRandom(s_nFixedSeed);
        return;
    }
    const auto tNow = std::chrono::steady_clock::now().time_since_epoch();
    SeedRandom(static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(tNow).count()));
}
