#include "ev/model/EVStop.h"

#include "core/engine/PartThreads.h"
#include "core/engine/WorkerPool.h"

CEVStop::CEVStop(std::function<bool()> fnAsk) : m_fnAsk(std::move(fnAsk)) {}

CEVStop::~CEVStop() = default;

void CEVStop::Start()
{
    m_bStopped.store(false);
    m_pQuestion = std::make_unique<CPieceStopQuestion>([this] { return AskWindow(); }, m_nIntervalMs);
}

void CEVStop::End()
{
    m_pQuestion.reset();
    m_bStopped.store(false);
}

bool CEVStop::AskWindow()
{
    const bool bStop = m_fnAsk && m_fnAsk();
    if (bStop)
        m_bStopped.store(true);
    return bStop;
}

bool CEVStop::Ask(bool bNow)
{
    if (IsStopped())
        return true;
    if (m_pQuestion)
        return m_pQuestion->Ask(bNow);
    return AskWindow();
}

bool CEVStop::BeginAnyPiece()
{
    if (IsStopped())
        return false;
    if (m_fnPieceHook)
        m_fnPieceHook();
    return true;
}

bool CEVStop::BeginPiece()
{
    return !Ask() && BeginAnyPiece();
}

bool CEVStop::RunPieces(std::uint64_t nPieces, const std::function<void(std::uint64_t)>& fn)
{
    if (IsStopped())
        return false;
    // The pool's own question (the run's, on this thread) is asked between the calling thread's pieces; the
    // other threads see its answer before each of theirs.
    const bool bAll = ::RunPieces(nPieces, GetSamplingPartCount(), [&](std::uint64_t nPiece) {
        if (BeginAnyPiece())
            fn(nPiece);
    });
    return bAll && !IsStopped();
}
