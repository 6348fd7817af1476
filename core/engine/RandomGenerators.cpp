/*
 * Keeps the process-wide generator state and decides where each sampling run starts in it.
 * SeedSamplingRun comes first; later draws step the shared record without a lock.
 */
#include "core/engine/RandomGenerators.h"

#include <chrono>
#include <cstdlib>

EngineRandomState g_EngineRandom;

namespace {
bool s_bFixedSeed = false;
uint32_t s_nFixedSeed = 0;
bool s_bFastBitDepositEnabled = true;
} // namespace

uint32_t NextRandom()
{
    return g_EngineRandom.Next32();
}

uint32_t NextRandom128()
{
    return g_EngineRandom.Next128();
}

bool HasFastBitDeposit()
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    // The processor is queried once, on the first call; the switch is read at every call, so
    // changing it takes effect immediately.
    static const bool s_bFast = [] {
        __builtin_cpu_init();
        if (!__builtin_cpu_supports("bmi2"))
            return false;
        return !(__builtin_cpu_is("amd") && (__builtin_cpu_is("amdfam15h") || __builtin_cpu_is("amdfam17h")));
    }();
    return s_bFast && s_bFastBitDepositEnabled;
#else
    return false;
#endif
}

void EnableFastBitDeposit(bool bEnable)
{
    s_bFastBitDepositEnabled = bEnable;
}

void SeedRandom(uint32_t nSeed)
{
    std::srand(nSeed);
    // n is 0 to 4566: a rand() of 10000 gives 866 steps of each generator.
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
        // SeedRandom only advances from the current position, so without this reset a repeated
        // seed would continue the old sequences.
        g_EngineRandom = EngineRandomState{};
        SeedRandom(s_nFixedSeed);
        return;
    }
    const auto tNow = std::chrono::steady_clock::now().time_since_epoch();
    SeedRandom(static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(tNow).count()));
}
