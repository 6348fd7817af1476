#pragma once

#include "analysis/model/HeatmapPlayability.h"
#include "common/ElapsedTime.h"
#include "core/cards/CardMask.h"
#include "core/engine/EquityEngine.h"
#include "core/range/HandRankingsSource.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

class CHeatmapModel;
class CHeatMapEnumeration;

// How a heat-map run computes its equities.
enum class HeatmapRoute
{
    None,       // nothing to compute: the run ends at once
    Lookup,     // two players, no cards known: the precomputed hand-against-hand tables
    Threaded,   // two players, a board of three to five cards: every runout, on worker threads
    MonteCarlo, // everything else: sampling until stopped or out of time
    Exact,      // three or more players on a board of three or more cards, when every runout and every
                // set of hands can be counted in less than the time limit (CHeatMapEnumeration)
};

// The route for nPlayers non-empty ranges, nBoardCards board cards (after the street's cut), dead cards
// given or not, and whether an opponent range holds single combinations of incomplete classes. Two
// players with a board of one or two cards sample (the runout table holds two cards to come at most); a
// board of more than five cards, no players, and fewer than two players without known cards and without
// single combinations compute nothing.
HeatmapRoute ChooseHeatmapRoute(int nPlayers, int nBoardCards, bool bDeadCards, bool bSingleCombos);

// The board as far as the street reaches: the first 6 characters for street 0 (flop), 8 for street 1
// (turn), all of it for street 2 (river).
std::string CutBoardToStreet(const std::string& strBoard, int nStreet);

// One combination of a range: range-model ranks and suits (a valid slot, RangeEncoding.h) and its cards.
struct HeatmapCombo
{
    int r1 = -1;
    int s1 = -1;
    int r2 = -1;
    int s2 = -1;
    CardMask mask;
    double dWeight = 100.0; // percent, as stored in the range (may exceed 100 only if the range allows)
};

// Every selected combination of the range text, r1, r2, s1, s2 each from 0 upwards (read with the
// all-hands keyword strKeyword).
std::vector<HeatmapCombo> ExpandRangeToCombos(const std::string& strText, const std::string& strKeyword);

// What one run computes.
struct HeatmapInput
{
    EquityRanges astrRanges; // [0] the hero's; the players are the leading non-empty texts
    std::string strBoard;    // card texts, "" before the flop
    std::string strDead;
    int nStreet = EquityStreetRiver; // 0 to the flop, 1 to the turn, 2 to the river
    std::string strKeyword = "random";
    int nDecimals = 0;     // most decimals of the weights in range texts
    RankingChoice ranking; // what the percentage tokens of the range texts are read with
};

// How a run ended.
enum class HeatmapRunEnd
{
    Completed, // every combination computed (never for the Monte Carlo route)
    Stopped,   // Stop was called, or the time limit passed
    Nothing,   // no route: nothing was computed
    Busy,      // a run was already under way (a call from inside its pumping): nothing was done
};

// The pump hook of a window that follows a run. A run reports after every combination, far more often
// than a window can follow: the hook handles the window's events (pump) at most every kHeatmapPumpMs and
// redraws from the latest totals (draw) at most every kHeatmapDrawMs, so that the sampling parts are
// never held up by the drawing. A drawing that took long (a machine busy with other work) puts the next
// one off by kHeatmapDrawSpacing times its length, so that between drawings the window's thread answers
// its events (Stop, a close) at once.
constexpr int kHeatmapPumpMs = 40;
constexpr int kHeatmapDrawMs = 250;
constexpr int kHeatmapDrawSpacing = 4;
std::function<void()> MakeHeatmapFollowHook(std::function<void()> draw, std::function<void()> pump);

// The heat-map calculation: chooses the route and writes every computed combination into the model with
// mark 1 (equity, win and tie in percent and the playability equity of the current profile). Runs on the
// user-interface thread and calls the pump hook between its steps so that the window stays usable;
// worker threads write only into the model and are all joined before Calculate returns.
class CHeatmapCalculation
{
  public:
    explicit CHeatmapCalculation(CHeatmapModel& model);
    CHeatmapCalculation(const CHeatmapCalculation&) = delete;
    CHeatmapCalculation& operator=(const CHeatmapCalculation&) = delete;

    // Called on the calling thread between steps (the window handles its pending events there); the
    // threaded, sampling and exact routes call it while their parts and reports run on other threads.
    void SetPumpHook(std::function<void()> pump) { m_pump = std::move(pump); }
    // Called after every report of the sampling route, every step of the exact route and every combination
    // the threaded route writes, on the thread that makes them: ends a run at the same point whatever the
    // timing (Stop from inside it), or holds it there until the window has acted.
    void SetReportHook(std::function<void()> report) { m_report = std::move(report); }
    // Threads of the threaded and the sampling routes, at least 1 (default: the processors this process
    // may use); the sampling route runs one of them on the calling thread.
    void SetThreadCount(int nThreads);
    int GetThreadCount() const { return m_nThreads; }
    // Seconds a Monte Carlo run may take, 0 = no limit. Three or more players on a board are counted
    // exactly instead when that takes less than this limit (10 s without a limit).
    void SetTimeLimit(int nSeconds) { m_nTimeLimitSeconds = nSeconds; }
    // The profile applied to the values written from now on.
    void SetPlayability(const HeatmapPlayability& playability);
    HeatmapPlayability GetPlayability() const;

    // Empties the model and runs one calculation to its end or until stopped. Before the flop with three
    // or more players every class then shows its mean equity and mean playability equity on all its
    // combinations, with mark -1. Returns Busy, without touching anything, while a run is under way.
    HeatmapRunEnd Calculate(const HeatmapInput& input);
    // Ends the run under way at its next step: workers end after their current combination without
    // writing it. No effect when nothing runs.
    void Stop() { m_bStop.store(true); }
    // Whether the run under way ends at its next step (Stop, or its time is up).
    bool IsStopping() const { return m_bStop.load(); }
    bool IsBusy() const { return m_bBusy; }
    HeatmapRoute GetLastRoute() const { return m_lastRoute; }
    // The model the runs write (its values are atomics: it may be read while a run writes).
    const CHeatmapModel& GetModel() const { return m_model; }
    // Why the last run computed nothing, for the user ("" when it could compute): a board of more than
    // five cards, no hand of the hero's range or of an opponent's range that the known cards leave,
    // ranges that cannot be dealt together (found before the run, whatever the order of the players, or
    // by a sampling run that never dealt a hand, which then ends), no opponent and no known cards, or, for
    // two players without known cards, a precomputed table the program refused (named by path).
    const std::string& GetNothingReason() const { return m_strNothingReason; }

  private:
    std::string FindNothingReason(const HeatmapInput& input, int nPlayers, int nBoardCards, CardMask known,
                                  bool bDead, bool bSingleCombos) const;
    HeatmapRunEnd RunLookup(const HeatmapInput& input);
    HeatmapRunEnd RunThreaded(const HeatmapInput& input, const std::string& strBoard);
    HeatmapRunEnd RunMonteCarlo(const HeatmapInput& input, const std::string& strBoard, int nPlayers);
    HeatmapRunEnd RunExact(CHeatMapEnumeration& enumeration, const std::vector<HeatmapCombo>& heroes);
    bool ExactIsCheaper(const CHeatMapEnumeration& enumeration) const;
    void WriteResult(const HeatmapCombo& combo, double dEquity, double dWin, double dTie);
    void WriteClassMeans();
    void Pump();
    static int MonteCarloCallback(void* pContext, int nFlag, int r1, int r2, int s1, int s2,
                                  double dEquitySum, double dWinSum, double dTieSum, double dCount);

    CHeatmapModel& m_model;
    std::function<void()> m_pump;
    std::function<void()> m_report;
    int m_nThreads = 1;
    int m_nTimeLimitSeconds = 0;
    mutable std::mutex m_mutexPlayability;
    HeatmapPlayability m_playability;
    std::atomic<bool> m_bStop{false};
    bool m_bBusy = false;
    HeatmapRoute m_lastRoute = HeatmapRoute::None;
    std::string m_strNothingReason;
    TimeStamp m_timeStart;
    int64_t m_nSampledHeroes = 0;  // hero combinations of the sampling run
    int64_t m_nUndealtReports = 0; // its reports before any hand was dealt
    bool m_bDealtAny = false;
    bool m_bNeverDealt = false;
};
