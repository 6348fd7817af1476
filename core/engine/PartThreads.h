#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The parts of one parallel calculation: part 0 runs on the calling thread, parts 1 and up on threads
// started with the object and kept for every round until it goes, so that a calculation that meets its
// caller between rounds (progress, stop) starts its threads once. Workers never call back.
class CPartThreads
{
  public:
    explicit CPartThreads(int nParts);
    ~CPartThreads();
    CPartThreads(const CPartThreads&) = delete;
    CPartThreads& operator=(const CPartThreads&) = delete;

    int GetPartCount() const { return m_nParts; }

    // Runs job(part) for every part, part 0 on this thread, and returns when all have finished.
    void Run(const std::function<void(int)>& job);

  private:
    void WorkerLoop(int nPart);

    int m_nParts = 1;
    std::mutex m_mutex;
    std::condition_variable m_start;
    std::condition_variable m_done;
    const std::function<void(int)>* m_pJob = nullptr;
    uint64_t m_nRound = 0;
    int m_nRunning = 0;
    bool m_bEnd = false;
    std::vector<std::thread> m_threads;
};

// Runs job(part) for parts 0 to nParts - 1, each on a thread of its own, while the calling thread calls
// fnBeside (a window's message pump) about every nIntervalMs milliseconds; returns when every part has
// finished and fnBeside has been called at least once. A stop is the job's own affair (a flag it reads).
void RunPartsBeside(int nParts, const std::function<void(int)>& job, const std::function<void()>& fnBeside,
                    int nIntervalMs = 10);

// Parts of a sampling run: the count set with SetEquityPartCount, else the processor count (the calling
// thread samples as part 0 and waits for nothing else, so every processor draws). Defined with the
// engine object.
int GetSamplingPartCount();

// Parts for a calculation of nUnits units of work of which each part should get at least nMinimumPerPart:
// nParts (0: the engine's part count), fewer when the work is small, at least 1.
int ChoosePartCount(uint64_t nUnits, uint64_t nMinimumPerPart, int nParts = 0);
