#include "core/engine/WorkerPool.h"

#include "core/engine/EquityEngine.h"

#include <algorithm>
#include <atomic>
#include <chrono>

CWorkerPool& CWorkerPool::Get()
{
    static CWorkerPool s_pool;
    return s_pool;
}

CWorkerPool::CWorkerPool() : m_nProcessors(CountAvailableProcessors()) {}

CWorkerPool::~CWorkerPool()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bEnd = true;
    }
    m_work.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void CWorkerPool::Prestart()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    EnsureIdleWorkers(m_nProcessors - 1, m_nProcessors - 1);
}

int CWorkerPool::GetWorkerCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_threads.size());
}

CWorkerPool::Batch* CWorkerPool::FindBatch(uint64_t nLastId) const
{
    for (Batch* pBatch : m_queue)
        if (!pBatch->bOwnWorkers || pBatch->nId != nLastId)
            return pBatch;
    return nullptr;
}

int CWorkerPool::TakePart(Batch& batch)
{
    const int nPart = batch.nNext++;
    if (batch.nNext == batch.nParts)
        m_queue.erase(std::find(m_queue.begin(), m_queue.end(), &batch));
    return nPart;
}

void CWorkerPool::EnsureIdleWorkers(int nIdle, int nMost)
{
    while (m_nIdle < nIdle && static_cast<int>(m_threads.size()) < nMost) {
        m_threads.emplace_back(&CWorkerPool::WorkerLoop, this);
        ++m_nIdle;
    }
}

void CWorkerPool::Run(int nParts, const std::function<void(int)>& job)
{
    if (nParts <= 1) {
        job(0);
        return;
    }
    Batch batch;
    batch.pJob = &job;
    batch.nParts = nParts;
    batch.nNext = 1;
    batch.nId = 0;
    batch.nUnfinished = nParts - 1;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_queue.push_back(&batch);
    // This thread is one of the processors.
    EnsureIdleWorkers(nParts - 1, m_nProcessors - 1);
    lock.unlock();
    if (nParts == 2)
        m_work.notify_one();
    else
        m_work.notify_all();
    job(0);
    lock.lock();
    while (batch.nNext < batch.nParts) {
        const int nPart = TakePart(batch);
        lock.unlock();
        job(nPart);
        lock.lock();
        --batch.nUnfinished;
    }
    batch.done.wait(lock, [&] { return batch.nUnfinished == 0; });
}

void CWorkerPool::StartAlongside(Batch& batch)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    batch.bOwnWorkers = true;
    batch.nId = ++m_nLastId;
    m_queue.push_back(&batch);
    // Every part waiting to be taken gets a worker of its own: the calling thread takes none, and such
    // parts may wait for each other.
    int nWaiting = 0;
    for (const Batch* pBatch : m_queue)
        nWaiting += pBatch->nParts - pBatch->nNext;
    EnsureIdleWorkers(nWaiting, INT32_MAX);
    lock.unlock();
    m_work.notify_all();
}

void CWorkerPool::RunBeside(int nParts, const std::function<void(int)>& job,
                            const std::function<void()>& fnBeside, int nIntervalMs)
{
    Batch batch;
    batch.pJob = &job;
    batch.nParts = std::max(1, nParts);
    batch.nUnfinished = batch.nParts;
    StartAlongside(batch);
    for (;;) {
        fnBeside();
        std::unique_lock<std::mutex> lock(m_mutex);
        if (batch.done.wait_for(lock, std::chrono::milliseconds(nIntervalMs),
                                [&] { return batch.nUnfinished == 0; }))
            break;
    }
}

void CWorkerPool::RunAlongside(int nParts, const std::function<void(int)>& job,
                               const std::function<void()>& fnCaller)
{
    Batch batch;
    batch.pJob = &job;
    batch.nParts = std::max(1, nParts);
    batch.nUnfinished = batch.nParts;
    StartAlongside(batch);
    fnCaller();
    std::unique_lock<std::mutex> lock(m_mutex);
    batch.done.wait(lock, [&] { return batch.nUnfinished == 0; });
}

void CWorkerPool::WorkerLoop()
{
    uint64_t nLastId = 0; // the batch of the last part this worker ran
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        Batch* pBatch = nullptr;
        m_work.wait(lock, [&] { return m_bEnd || (pBatch = FindBatch(nLastId)) != nullptr; });
        if (m_bEnd)
            return;
        Batch& batch = *pBatch;
        const int nPart = TakePart(batch);
        nLastId = batch.nId;
        --m_nIdle;
        lock.unlock();
        (*batch.pJob)(nPart);
        lock.lock();
        ++m_nIdle;
        if (--batch.nUnfinished == 0)
            batch.done.notify_all();
    }
}

namespace {
thread_local CPieceStopQuestion* s_pStopQuestion = nullptr;
} // namespace

CPieceStopQuestion::CPieceStopQuestion(std::function<bool()> fnAsk, int nIntervalMs)
    : m_fnAsk(std::move(fnAsk)), m_interval(std::chrono::milliseconds(std::max(nIntervalMs, 0))),
      m_tLast(std::chrono::steady_clock::now()), m_pOuter(s_pStopQuestion)
{
    s_pStopQuestion = this;
}

CPieceStopQuestion::~CPieceStopQuestion()
{
    s_pStopQuestion = m_pOuter;
}

bool CPieceStopQuestion::Ask(bool bNow)
{
    if (m_bStopped || !m_fnAsk)
        return m_bStopped;
    const auto tNow = std::chrono::steady_clock::now();
    if (!bNow && tNow - m_tLast < m_interval)
        return false;
    m_bStopped = m_fnAsk();
    m_tLast = std::chrono::steady_clock::now();
    return m_bStopped;
}

CPieceStopQuestion* CPieceStopQuestion::Current()
{
    return s_pStopQuestion;
}

namespace {

// The pieces of a RunPieces a thread is running: the run's stop, its question where this thread is the one
// that asks, and the run whose piece called it (for a RunPieces inside a piece).
struct PieceRun
{
    std::atomic<bool>* pStop = nullptr;
    CPieceStopQuestion* pQuestion = nullptr;
    const PieceRun* pOuter = nullptr;
};

thread_local const PieceRun* s_pPieceRun = nullptr;

// Whether run or a run around it is to stop, asking the questions this thread asks; a stop found around it
// stops run too, so that its RunPieces does not count a piece cut short as finished.
bool IsRunStopped(const PieceRun* pRun)
{
    bool bStop = false;
    for (const PieceRun* p = pRun; p && !bStop; p = p->pOuter) {
        if (p->pQuestion && p->pQuestion->Ask())
            p->pStop->store(true, std::memory_order_relaxed);
        bStop = p->pStop->load(std::memory_order_relaxed);
    }
    if (bStop && pRun)
        pRun->pStop->store(true, std::memory_order_relaxed);
    return bStop;
}

} // namespace

bool PieceStopped()
{
    return IsRunStopped(s_pPieceRun);
}

bool RunPieces(uint64_t nPieces, int nParts, const std::function<void(uint64_t)>& fn)
{
    if (nPieces == 0)
        return true;
    CPieceStopQuestion* pQuestion = CPieceStopQuestion::Current();
    const PieceRun* pOuter = s_pPieceRun;
    std::atomic<bool> bStop{(pQuestion && pQuestion->IsStopped()) || IsRunStopped(pOuter)};
    if (bStop.load())
        return false;
    const std::thread::id caller = std::this_thread::get_id();
    nParts = static_cast<int>(std::clamp<uint64_t>(static_cast<uint64_t>(std::max(nParts, 1)), 1, nPieces));
    std::atomic<uint64_t> nNext{0};
    CWorkerPool::Get().Run(nParts, [&](int) {
        // Only the calling thread asks; the others see its answer before their next piece and where a piece
        // asks PieceStopped.
        const PieceRun run{&bStop, std::this_thread::get_id() == caller ? pQuestion : nullptr, pOuter};
        const PieceRun* pWas = s_pPieceRun;
        s_pPieceRun = &run;
        for (uint64_t nPiece = nNext.fetch_add(1, std::memory_order_relaxed); nPiece < nPieces;
             nPiece = nNext.fetch_add(1, std::memory_order_relaxed)) {
            if (IsRunStopped(&run))
                break;
            fn(nPiece);
        }
        s_pPieceRun = pWas;
    });
    return !bStop.load();
}
