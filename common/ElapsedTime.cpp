/*
 * Reads the steady clock and measures spans between its stamps.
 */
#include "common/ElapsedTime.h"

#include <algorithm>
#include <climits>

TimeStamp GetTimeStamp()
{
    return std::chrono::steady_clock::now();
}

int GetElapsedMilliseconds(TimeStamp tNow, TimeStamp tStart)
{
    const long long nMilliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(tNow - tStart).count();
    // Spans beyond about 24.8 days saturate instead of wrapping.
    return static_cast<int>(std::clamp<long long>(nMilliseconds, INT_MIN, INT_MAX));
}
