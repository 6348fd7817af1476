#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

// The equity engine: free functions over one process-wide engine object, started once by InitEquityEngine
// and released once by ShutdownEquityEngine. One calculation at a time; callers guard against re-entry.
// Everything a calculation needs of its caller (result arrays, callback, context, street) travels as
// arguments; the engine object holds only what lives from start-up to shutdown.
//
// Return codes of every engine routine: 0 results written (also after a stop requested by the progress
// callback), -3 engine not ready, -4 a result array missing, -9 input unusable or no deal possible (the
// result arrays then hold zeros). Results are percentages, 0 to 100. The weight of a deal is the product
// over the players of their combination weights / 100.

class CPreflopEquities;

// How far a calculation deals: 0 only to the flop, 1 only to the turn, 2 to the river.
enum EquityStreet : int
{
    EquityStreetFlop = 0,
    EquityStreetTurn = 1,
    EquityStreetRiver = 2,
};

// Up to ten range texts; the players are the leading non-empty texts.
constexpr int kMaxEquityPlayers = 10;
using EquityRanges = std::array<std::string, kMaxEquityPlayers>;

// Progress and cancellation, always called on the thread that called the engine:
// - (context, 1, 0.0, nullptr): a calculation (or its sampling or enumeration stage) starts;
// - (context, 0, value, equities): progress; value is the percent done of an enumeration, or 1.5 x the
//   trials drawn by the Monte Carlo sampler; equities are the interim equities in percent. Returning 0
//   stops the run, which then writes the results so far and returns 0;
// - (context, 0, 100.0, equities): the last call of an exact routine; its return value is ignored.
using EquityProgressCallback = int (*)(void* pContext, int nFlag, double dValue, double* pData);

// The engine's state from start-up to shutdown: the precomputed preflop tables, the lookup-table
// evaluator's blocks, the all-hands keyword and the processor count. Read-only while calculations run;
// worker threads read the tables and copy the "LUT Suits Evals" block for a flush cache of their own.
class CEquityEngine
{
  public:
    CEquityEngine();
    ~CEquityEngine();
    CEquityEngine(const CEquityEngine&) = delete;
    CEquityEngine& operator=(const CEquityEngine&) = delete;

    // Reads the precomputed preflop tables from the program folder (a missing file leaves its street
    // without entries), counts the processors this process may run on and keeps the keyword; the
    // lookup-table blocks are built when first asked for (once: a second start keeps them). Returns 0.
    int Start(const std::string& strKeyword);
    // Releases the tables and clears the ready flag: calculations answer -3 until the next start.
    void Shutdown();

    bool IsReady() const { return m_bReady; }
    const std::string& GetKeyword() const { return m_strKeyword; }
    // Null before start-up and after shutdown.
    const CPreflopEquities* GetPreflopEquities() const { return m_pPreflopEquities.get(); }
    // The "LUT Ranks" and "LUT Suits Evals" blocks (core/lut/LutTables.h); null before start-up and after
    // shutdown. The second block's flush cache is rewritten by every showdown evaluation, so an evaluation
    // works on a copy of its own.
    // Built on the first call after start-up; any thread may call them.
    const uint32_t* GetLutRanks() const;
    const uint32_t* GetLutSuitsEvals() const;

    // Processors in this process's CPU affinity, at least 1.
    int GetProcessorCount() const { return m_nProcessorCount; }
    // Parts a parallel calculation is cut into: the count set by SetPartCount, else the processor count;
    // part 0 runs on the calling thread, the others on the worker pool (core/engine/WorkerPool.h).
    int GetPartCount() const;
    // nParts above 0 fixes the part count (tests, benchmarks); 0 goes back to the processor count.
    void SetPartCount(int nParts) { m_nPartCount = nParts > 0 ? nParts : 0; }

  private:
    bool m_bReady = false;
    int m_nProcessorCount = 1;
    int m_nPartCount = 0; // 0: from the processor count
    std::string m_strKeyword;
    // Tells a LutRanks.bin the folder's list does not name and that is not the table the program builds.
    static void TellUnlistedLutRanks();

    std::unique_ptr<CPreflopEquities> m_pPreflopEquities;
    // Builds the lookup-table blocks unless they are built.
    void BuildLuts() const;
    // Builds the blocks when needed; false before start-up and after shutdown.
    bool EnsureLuts() const;

    mutable std::mutex m_mutexLuts;
    mutable std::atomic<bool> m_bLutsBuilt{false};
    mutable uint32_t* m_pLutRanks = nullptr;
    mutable uint32_t* m_pLutSuitsEvals = nullptr;
};

// The process-wide engine object.
CEquityEngine& GetEquityEngine();

// Starts the process-wide engine (CEquityEngine::Start). Call once before the first calculation, on the
// user-interface thread.
int InitEquityEngine(const std::string& strKeyword);

// Releases the process-wide engine's tables and clears its ready flag; calculations answer -3 afterwards.
void ShutdownEquityEngine();

// The process-wide engine's part count (CEquityEngine::GetPartCount) and its override.
int GetEquityPartCount();
void SetEquityPartCount(int nParts);

// Processors in the CPU affinity of this process (sched_getaffinity), at least 1.
int CountAvailableProcessors();
