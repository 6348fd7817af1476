#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class CPieceStopQuestion;

// Whether a run of the EV calculation is to stop: Stop, Escape, the close box and a signal reach the
// progress window, which the question fnAsk asks on the user-interface thread. Every long piece of every
// pass asks before it begins (BeginPiece, RunPieces); once the answer is yes it stays for the run, no
// further piece begins, and every caller returns at once (the run then ends cleared).
class CEVStop
{
  public:
    explicit CEVStop(std::function<bool()> fnAsk = nullptr);
    ~CEVStop();
    CEVStop(const CEVStop&) = delete;
    CEVStop& operator=(const CEVStop&) = delete;

    // Opens the question of a run on the calling thread (also for the work the engine hands to the worker
    // pool from it), the answer cleared; End closes it and clears the answer. Runs do not nest.
    void Start();
    void End();
    // The answer so far; asks when the question was last asked long enough ago (bNow: at once). Outside a
    // run asks each time. Only the thread that started the run asks.
    bool Ask(bool bNow = false);
    // Whether the answer was yes; any thread.
    bool IsStopped() const { return m_bStopped.load(std::memory_order_relaxed); }
    // Before a piece of work on the run's thread: false, the piece not to be done, once the run is to stop.
    bool BeginPiece();
    // Runs fn(piece) for pieces 0 to nPieces - 1 on the worker pool (the engine's part count), no piece
    // beginning once the run is to stop; true when every piece ran.
    bool RunPieces(std::uint64_t nPieces, const std::function<void(std::uint64_t)>& fn);
    // Replaces the question (the open progress window's; null: none).
    void SetQuestion(std::function<bool()> fnAsk) { m_fnAsk = std::move(fnAsk); }
    // Called as each piece begins, from the thread that runs it (tests count the pieces); null: none.
    void SetPieceHook(std::function<void()> fnHook) { m_fnPieceHook = std::move(fnHook); }
    // How long after the last question the next one is asked, milliseconds (from the next Start on).
    void SetAskInterval(int nMilliseconds) { m_nIntervalMs = nMilliseconds; }

    // Start for the scope's life time, End after it.
    class CRun
    {
      public:
        explicit CRun(CEVStop& stop) : m_stop(stop) { m_stop.Start(); }
        ~CRun() { m_stop.End(); }
        CRun(const CRun&) = delete;
        CRun& operator=(const CRun&) = delete;

      private:
        CEVStop& m_stop;
    };

  private:
    bool AskWindow();
    bool BeginAnyPiece();

    std::function<bool()> m_fnAsk;
    std::function<void()> m_fnPieceHook;
    std::unique_ptr<CPieceStopQuestion> m_pQuestion;
    int m_nIntervalMs = 20;
    std::atomic<bool> m_bStopped{false};
};
