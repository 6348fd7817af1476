#pragma once

#include <chrono>

// Time stamps for the time limits of long calculations: a monotonic clock, so that a change of the
// system time or a midnight boundary never shortens or stretches a limit.

using TimeStamp = std::chrono::steady_clock::time_point;

// The current moment.
TimeStamp GetTimeStamp();

// Milliseconds from tStart to tNow (negative when tNow is earlier), whole milliseconds truncated toward
// zero, limited to the range of int.
int GetElapsedMilliseconds(TimeStamp tNow, TimeStamp tStart);
