#include "core/engine/PartThreads.h"

#include "core/engine/EquityEngine.h"

#include <algorithm>
#include <chrono>

CPartThreads::CPartThreads(int nParts) : m_nParts(std::max(1, nParts))
{
    for (int i = 1; i < m_nParts; ++i)
        m_threads.emplace_back(&CPartThreads::WorkerLoop, this, i);
}

CPartThreads::~CPartThreads()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bEnd = true;
    }
    m_start.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void CPartThreads::Run(const std::function<void(int)>& job)
{
    if (m_nParts > 1) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pJob = &job;
        m_nRunning = m_nParts - 1;
        ++m_nRound;
    }
    m_start.notify_all();
    job(0);
    if (m_nParts > 1) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_done.wait(lock, [this] { return m_nRunning == 0; });
        m_pJob = nullptr;
    }
}

void CPartThreads::WorkerLoop(int nPart)
{
    uint64_t nSeen = 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    while (true) {
        m_start.wait(lock, [&] { return m_bEnd || m_nRound != nSeen; });
        if (m_bEnd)
            return;
        nSeen = m_nRound;
        const std::function<void(int)>* pJob = m_pJob;
        lock.unlock();
        (*pJob)(nPart);
        lock.lock();
        if (--m_nRunning == 0)
            m_done.notify_one();
    }
}

void RunPartsBeside(int nParts, const std::function<void(int)>& job, const std::function<void()>& fnBeside,
                    int nIntervalMs)
{
    nParts = std::max(1, nParts);
    std::mutex mutex;
    std::condition_variable done;
    int nRunning = nParts;
    // Part 0 of the threads is this thread, which waits beside the others.
    CPartThreads threads(nParts + 1);
    threads.Run([&](int nPart) {
        if (nPart > 0) {
            job(nPart - 1);
            std::lock_guard<std::mutex> lock(mutex);
            --nRunning;
            done.notify_all();
            return;
        }
        for (;;) {
            fnBeside();
            std::unique_lock<std::mutex> lock(mutex);
            if (done.wait_for(lock, std::chrono::milliseconds(nIntervalMs), [&] { return nRunning == 0; }))
                break;
        }
    });
}

int ChoosePartCount(uint64_t nUnits, uint64_t nMinimumPerPart, int nParts)
{
    const uint64_t nAvailable = static_cast<uint64_t>(nParts > 0 ? nParts : GetEquityPartCount());
    const uint64_t nAffordable = std::max<uint64_t>(1, nUnits / std::max<uint64_t>(1, nMinimumPerPart));
    return static_cast<int>(std::min(nAvailable, nAffordable));
}
