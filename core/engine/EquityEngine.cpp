#include "core/engine/EquityEngine.h"

#include "core/cards/HandEvaluator.h"
#include "core/engine/PartThreads.h"
#include "core/engine/PreflopEquities.h"
#include "core/engine/WorkerPool.h"
#include "core/lut/LutTables.h"

#include "common/ProgramFolderFiles.h"
#include "common/UserNotices.h"
#include "platform/base/Folders.h"
#include "platform/base/ProgramFileList.h"

#include <algorithm>
#include <string_view>
#include <sched.h>

namespace {

// The part count set with SetEquityPartCount, 0 for none.
int s_nPartCountSet = 0;

} // namespace

CEquityEngine::CEquityEngine() = default;

CEquityEngine::~CEquityEngine()
{
    Shutdown();
}

int CEquityEngine::Start(const std::string& strKeyword)
{
    InitHandEvaluator();
    m_pPreflopEquities = std::make_unique<CPreflopEquities>();
    TellUnlistedLutRanks();
    m_nProcessorCount = CountAvailableProcessors();
    m_strKeyword = strKeyword;
    m_bReady = true;
    return 0;
}

void CEquityEngine::TellUnlistedLutRanks()
{
    // The start-up check tells a listed file that differs; one the list does not name is compared with the
    // table the program builds, which it then uses instead.
    const std::string strPath = GetProgramFilePath(kLutRanksFile);
    if (CompareWithFileList(strPath) != ListedFileState::Unlisted)
        return;
    if (const uint32_t* pMapped = MapLutRanksFile(strPath)) {
        UnmapLutRanks(pMapped);
        return;
    }
    for (const ProgramFolderFile& table : GetProgramFolderTables())
        if (std::string_view(table.pszName) == kLutRanksFile)
            ReportUserMessage(FormatProgramFileMessage(table, strPath,
                                                       "it is not the table of ranks the program computes"));
}

void CEquityEngine::BuildLuts() const
{
    std::lock_guard<std::mutex> lock(m_mutexLuts);
    if (m_bLutsBuilt.load(std::memory_order_relaxed))
        return;
    // The build writes the ranks block into the program folder; it is built here only when that file is
    // missing or does not fit. The block is handed out read-only.
    m_pLutRanks = const_cast<uint32_t*>(GetMappedLutRanks());
    if (!m_pLutRanks) {
        m_pLutRanks = AllocLutRanks();
        BuildLutRanks(m_pLutRanks);
    }
    m_pLutSuitsEvals = AllocLutSuitsEvals();
    BuildLutSuitsEvals(m_pLutSuitsEvals);
    m_bLutsBuilt.store(true, std::memory_order_release);
}

bool CEquityEngine::EnsureLuts() const
{
    if (!m_bReady)
        return false;
    if (!m_bLutsBuilt.load(std::memory_order_acquire))
        BuildLuts();
    return true;
}

const uint32_t* CEquityEngine::GetLutRanks() const
{
    return EnsureLuts() ? m_pLutRanks : nullptr;
}

const uint32_t* CEquityEngine::GetLutSuitsEvals() const
{
    return EnsureLuts() ? m_pLutSuitsEvals : nullptr;
}

void CEquityEngine::Shutdown()
{
    m_bReady = false;
    m_pPreflopEquities.reset();
    std::lock_guard<std::mutex> lock(m_mutexLuts);
    m_bLutsBuilt.store(false);
    FreeLut(m_pLutSuitsEvals);
    m_pLutSuitsEvals = nullptr;
    // The mapped block stays for the life of the process.
    if (m_pLutRanks && m_pLutRanks != GetMappedLutRanks())
        FreeLut(m_pLutRanks);
    m_pLutRanks = nullptr;
}

int CEquityEngine::GetPartCount() const
{
    return m_nPartCount > 0 ? m_nPartCount : std::max(1, m_nProcessorCount);
}

CEquityEngine& GetEquityEngine()
{
    static CEquityEngine s_engine;
    return s_engine;
}

int InitEquityEngine(const std::string& strKeyword)
{
    CWorkerPool::Get().Prestart();
    return GetEquityEngine().Start(strKeyword);
}

void ShutdownEquityEngine()
{
    GetEquityEngine().Shutdown();
}

int GetEquityPartCount()
{
    return GetEquityEngine().GetPartCount();
}

int GetSamplingPartCount()
{
    return s_nPartCountSet > 0 ? s_nPartCountSet : GetEquityEngine().GetProcessorCount();
}

void SetEquityPartCount(int nParts)
{
    s_nPartCountSet = std::max(nParts, 0);
    GetEquityEngine().SetPartCount(nParts);
}

int CountAvailableProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) != 0)
        return 1;
    return std::max(1, CPU_COUNT(&set));
}
