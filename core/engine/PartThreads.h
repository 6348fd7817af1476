#pragma once

#include <cstdint>
#include <functional>

// The parts of one parallel calculation, run on the process's worker pool (core/engine/WorkerPool.h):
// part 0 runs on the calling thread, which also takes every part no worker has begun, so a calculation
// that meets its caller between rounds (progress, stop) starts no threads of its own. Workers never
// call back.
class CPartThreads
{
  public:
    explicit CPartThreads(int nParts);
    CPartThreads(const CPartThreads&) = delete;
    CPartThreads& operator=(const CPartThreads&) = delete;

    int GetPartCount() const { return m_nParts; }

    // Runs job(part) for every part, part 0 on this thread, and returns when all have finished.
    void Run(const std::function<void(int)>& job);

  private:
    int m_nParts = 1;
};

// Runs job(part) for parts 0 to nParts - 1, each on a worker of its own, while the calling thread calls
// fnBeside (a window's message pump) about every nIntervalMs milliseconds; returns when every part has
// finished and fnBeside has been called at least once. A stop is the job's own affair (a flag it reads).
void RunPartsBeside(int nParts, const std::function<void(int)>& job, const std::function<void()>& fnBeside,
                    int nIntervalMs = 10);

// Parts of a sampling run: the count set with SetEquityPartCount, else the processor count (the calling
// thread samples as part 0). A seeded run gives the same figures whatever the count: its work is cut
// into pieces that do not depend on it. Defined with the engine object.
int GetSamplingPartCount();

// Parts for a calculation of nUnits units of work of which each part should get at least nMinimumPerPart:
// nParts (0: the engine's part count), fewer when the work is small, at least 1.
int ChoosePartCount(uint64_t nUnits, uint64_t nMinimumPerPart, int nParts = 0);
