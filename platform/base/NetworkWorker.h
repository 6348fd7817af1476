#pragma once

#include "platform/base/CancelFlag.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

// The threads on which the program's network exchanges run, one set for the whole process, so that no
// window waits for a server. A job is a window-free function; it is handed the cancel flag it was posted
// with, to pass on to its transfers. Threads start as jobs need them (at most kMaxThreads at once) and
// stay for later jobs.
class CNetworkWorker
{
  public:
    static constexpr size_t kMaxThreads = 4;

    using Job = std::function<void(const CCancelFlag& cancel)>;

    // The process's worker.
    static CNetworkWorker& Get();

    CNetworkWorker() = default;
    ~CNetworkWorker();
    CNetworkWorker(const CNetworkWorker&) = delete;
    CNetworkWorker& operator=(const CNetworkWorker&) = delete;

    // Queues the job; it runs on a worker thread unless its flag is set before it starts. False (the job
    // is dropped) once Stop has run.
    bool Post(Job fnJob, CCancelFlag cancel);

    // Sets the flag of every queued and running job, drops the queued ones and waits for the running ones,
    // which end within a fraction of a second (their transfers watch the flags). Later jobs are refused.
    void Stop();

    // Jobs queued or running.
    size_t GetPendingCount() const;

  private:
    struct Entry
    {
        Job fnJob;
        CCancelFlag cancel;
    };
    void RunThread();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Entry> m_queue;
    std::list<CCancelFlag> m_running;
    std::vector<std::thread> m_aThreads;
    size_t m_nIdle = 0;
    bool m_bStopped = false;
};
