#pragma once

#include <array>
#include <cstdint>
#include <string>

// The equity engine: free functions over one process-wide state, started once by InitEquityEngine and
// released once by ShutdownEquityEngine. One calculation at a time; callers guard against re-entry.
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

// Process-wide engine state.
extern int g_bEngineReady;                   // 1 after InitEquityEngine, never cleared
extern int g_nProcessorCount;                // processors of the machine, at least 1
extern std::string g_strEngineKeyword;       // the all-hands keyword given to InitEquityEngine
extern CPreflopEquities* g_pPreflopEquities; // owned; null before start-up and after shutdown
extern int g_nEvalCards; // cards per evaluated hand in the heads-up enumeration: 7, 6 or 5
// The lookup-table evaluator's "LUT Ranks" and "LUT Suits Evals" blocks (core/lut/LutTables.h), owned;
// null before start-up and after shutdown. The flush cache of the second is rewritten by every showdown
// evaluation of the preflop multiway enumeration.
extern uint32_t* g_pLutRanks;
extern uint32_t* g_pLutSuitsEvals;

// The current calculation: the caller's equity array, callback and context, kept by CalculateEquity for
// the routines that report interim equities.
extern double* g_pCurrentEquity;
extern EquityProgressCallback g_pCurrentCallback;
extern void* g_pCurrentContext;

// Builds the engine state: reads the precomputed preflop tables from the program folder (a missing file
// leaves its street without entries), counts the processors, keeps the keyword and builds the evaluator
// tables. Returns 0. Call once before the first calculation, on the user-interface thread.
int InitEquityEngine(const std::string& strKeyword);

// Releases the tables. The ready flag stays set; no calculation may follow.
void ShutdownEquityEngine();

// Number of parts a parallel enumeration is cut into: processors - 1, at least 1.
int GetEquityPartCount();
