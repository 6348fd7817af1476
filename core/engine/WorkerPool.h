#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The process's worker threads, started with the engine (or when first needed) and kept until the process
// ends, so that a calculation hands its parts to threads that already run instead of starting its own. Any
// thread may use the pool, also from inside a part; parts never touch windows.
class CWorkerPool
{
  public:
    // The process-wide pool.
    static CWorkerPool& Get();

    CWorkerPool();
    ~CWorkerPool();
    CWorkerPool(const CWorkerPool&) = delete;
    CWorkerPool& operator=(const CWorkerPool&) = delete;

    // Runs job(part) for parts 0 to nParts - 1 and returns when every part has finished. The calling
    // thread runs part 0 and then every part no worker has taken yet, so a run never waits for a free
    // worker and uses at most the processors the process may run on.
    void Run(int nParts, const std::function<void(int)>& job);

    // Runs job(part) for parts 0 to nParts - 1, each on a worker of its own, while the calling thread calls
    // fnBeside about every nIntervalMs milliseconds (at least once); returns when every part has finished.
    void RunBeside(int nParts, const std::function<void(int)>& job, const std::function<void()>& fnBeside,
                   int nIntervalMs);

    // Runs job(part) for parts 0 to nParts - 1, each on a worker of its own, while the calling thread runs
    // fnCaller; returns when fnCaller has returned and every part has finished. Ending the parts is the
    // caller's affair (a flag they read, set by fnCaller).
    void RunAlongside(int nParts, const std::function<void(int)>& job, const std::function<void()>& fnCaller);

    // Starts a worker for every processor but the caller's, so that the first calculation finds them
    // running; the engine calls it when it starts.
    void Prestart();

    // Workers started so far.
    int GetWorkerCount();

  private:
    struct Batch
    {
        const std::function<void(int)>* pJob = nullptr;
        int nParts = 0;
        int nNext = 0;            // next part not yet taken
        int nUnfinished = 0;      // parts taken or waiting that have not finished
        bool bOwnWorkers = false; // no worker runs two of its parts
        uint64_t nId = 0;
        std::condition_variable done;
    };

    // With m_mutex held: the first queued batch a worker that last ran a part of batch nLastId may take a
    // part of; null when there is none.
    Batch* FindBatch(uint64_t nLastId) const;
    // With m_mutex held: takes the next part of batch (nNext < nParts), dropping the batch from the queue
    // when it was its last.
    int TakePart(Batch& batch);
    // With m_mutex held: starts workers until nIdle are idle or the pool holds nMost.
    void EnsureIdleWorkers(int nIdle, int nMost);
    // Queues every part of batch for workers of their own and wakes them.
    void StartAlongside(Batch& batch);
    void WorkerLoop();

    const int m_nProcessors;
    std::mutex m_mutex;
    std::condition_variable m_work;
    std::deque<Batch*> m_queue; // batches with parts not yet taken
    uint64_t m_nLastId = 0;
    std::vector<std::thread> m_threads;
    int m_nIdle = 0;
    bool m_bEnd = false;
};

// The question whether to stop that a calculation on the user-interface thread asks between the pieces
// that thread runs (RunPieces), so that Stop, the close box and a signal end work on the pool at once:
// fnAsk (which may handle the window's waiting events) is called about every nIntervalMs milliseconds;
// once it has answered true it is not called again and every RunPieces on that thread under it runs no
// further piece. Lives on the stack of the thread that asks; the innermost one of a thread is asked.
class CPieceStopQuestion
{
  public:
    explicit CPieceStopQuestion(std::function<bool()> fnAsk, int nIntervalMs = 20);
    ~CPieceStopQuestion();
    CPieceStopQuestion(const CPieceStopQuestion&) = delete;
    CPieceStopQuestion& operator=(const CPieceStopQuestion&) = delete;

    // The answer so far; asks when the interval has passed since the last question (bNow: at once).
    bool Ask(bool bNow = false);
    bool IsStopped() const { return m_bStopped; }
    // The calling thread's innermost question; null when none stands.
    static CPieceStopQuestion* Current();

  private:
    std::function<bool()> m_fnAsk;
    std::chrono::steady_clock::duration m_interval;
    std::chrono::steady_clock::time_point m_tLast;
    bool m_bStopped = false;
    CPieceStopQuestion* m_pOuter;
};

// Runs fn(piece) for pieces 0 to nPieces - 1 on nParts parts of the pool (the calling thread among them),
// each part taking the next piece no part has taken, so that no part waits for a slow one; returns when
// every piece has run (true), or when the calling thread's stop question (or the stop of the run whose piece
// calls it) has answered true and the pieces begun have finished (false: the others never ran).
bool RunPieces(uint64_t nPieces, int nParts, const std::function<void(uint64_t)>& fn);

// Inside a piece of RunPieces: whether its run (or the run of a piece around it) is to stop, the calling
// thread of RunPieces asking its question when the interval has passed. A long piece asks it every few
// milliseconds of work and may end at once on true: its RunPieces then returns false, the piece's work
// counting for nothing. Outside a piece: false.
bool PieceStopped();
