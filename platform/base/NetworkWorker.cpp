/*
 * Runs posted jobs on a small pool of threads that share one queue, one idle count and one mutex.
 * Post queues an entry and starts or wakes a thread; RunThread takes entries in order and runs
 * them with the mutex released; Stop cancels, empties the queue and joins.
 */
#include "platform/base/NetworkWorker.h"

CNetworkWorker& CNetworkWorker::Get()
{
    static CNetworkWorker s_worker;
    return s_worker;
}

CNetworkWorker::~CNetworkWorker()
{
    Stop();
}

bool CNetworkWorker::Post(Job fnJob, CCancelFlag cancel)
{
    std::lock_guard lock(m_mutex);
    if (m_bStopped || !fnJob)
        return false;
    m_queue.push_back(Entry{std::move(fnJob), std::move(cancel)});
    if (m_nIdle == 0 && m_aThreads.size() < kMaxThreads)
        m_aThreads.emplace_back(&CNetworkWorker::RunThread, this);
    else
        m_wake.notify_one();
    return true;
}

void CNetworkWorker::RunThread()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        ++m_nIdle;
        m_wake.wait(lock, [this] { return m_bStopped || !m_queue.empty(); });
        --m_nIdle;
        if (m_bStopped)
            return;
        Entry entry = std::move(m_queue.front());
        m_queue.pop_front();
        if (entry.cancel.IsCancelled())
            continue;
        // The flag is listed while its job runs so that Stop can set it; a list iterator stays
        // valid while other threads add and remove their own.
        const auto itRunning = m_running.insert(m_running.end(), entry.cancel);
        lock.unlock();
        entry.fnJob(entry.cancel);
        entry = Entry{}; // the job's captures go before the next job starts
        lock.lock();
        m_running.erase(itRunning);
    }
}

void CNetworkWorker::Stop()
{
    std::vector<std::thread> aThreads;
    std::deque<Entry> queue;
    {
        std::lock_guard lock(m_mutex);
        m_bStopped = true;
        for (const Entry& entry : m_queue)
            entry.cancel.Cancel();
        for (const CCancelFlag& cancel : m_running)
            cancel.Cancel();
        queue.swap(m_queue);
        // The joins below run without the mutex, because a finishing job needs it to leave
        // m_running.
        aThreads.swap(m_aThreads);
    }
    m_wake.notify_all();
    for (std::thread& thread : aThreads)
        thread.join();
}

size_t CNetworkWorker::GetPendingCount() const
{
    std::lock_guard lock(m_mutex);
    return m_queue.size() + m_running.size();
}
