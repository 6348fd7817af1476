/*
 * Hands jobs to the shared worker pool and limits the number of parts to what the amount of work
 * justifies.
 */
#include "core/engine/PartThreads.h"

#include "core/engine/EquityEngine.h"
#include "core/engine/WorkerPool.h"

#include <algorithm>

CPartThreads::CPartThreads(int nParts) : m_nParts(std::max(1, nParts)) {}

void CPartThreads::Run(const std::function<void(int)>& job)
{
    CWorkerPool::Get().Run(m_nParts, job);
}

void RunPartsBeside(int nParts, const std::function<void(int)>& job, const std::function<void()>& fnBeside,
                    int nIntervalMs)
{
    CWorkerPool::Get().RunBeside(nParts, job, fnBeside, nIntervalMs);
}

int ChoosePartCount(uint64_t nUnits, uint64_t nMinimumPerPart, int nParts)
{
    // Zero or a negative nParts selects the engine's own part count.
    const uint64_t nAvailable = static_cast<uint64_t>(nParts > 0 ? nParts : GetEquityPartCount());
    // Rounds down, but to no less than one part: 130 units at 64 per part allow 2, 0 units still
    // 1. The inner max prevents division by zero.
    const uint64_t nAffordable = std::max<uint64_t>(1, nUnits / std::max<uint64_t>(1, nMinimumPerPart));
    return static_cast<int>(std::min(nAvailable, nAffordable));
}
