// The three sampling routines of AnalysisEquity.h that run until their callback stops them.

#include "core/engine/AnalysisEquity.h"

#include "core/cards/CardConversion.h"
#include "core/cards/EngineCards.h"
#include "core/engine/DealSampler.h"
#include "core/engine/EngineText.h"
#include "core/engine/PartThreads.h"
#include "core/engine/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace {

constexpr uint64_t kScenarioReportStep = 2000;
constexpr uint64_t kHeatMapReportStep = 1024;
// How often the caller is asked whether to go on while it waits for a round.
constexpr int kHeatMapTickMs = 40;
constexpr int kHeatMapBoardsPerDraw = 100;
constexpr int kGroupTrialsPerPass = 30000;

// Cells of the heat map, one per combination slot ((r1 x 13 + r2) x 4 + s1) x 4 + s2 of the range model.
constexpr int kHeatMapCells = kRankCount * kRankCount * kSuitCount * kSuitCount;

// Board and dead cards of a routine's texts.
struct KnownCards
{
    CardMask board;
    CardMask dead;
    int nBoardCards = 0;
    bool bValid = false; // no card given twice, none both on the board and dead

    KnownCards(const std::string& strBoard, const std::string& strDead)
    {
        nBoardCards = CardsTextToMask(strBoard, board);
        const int nDeadCards = CardsTextToMask(strDead, dead);
        bValid = nBoardCards == CountMaskCards(board) && nDeadCards == CountMaskCards(dead) &&
                 !board.Overlaps(dead);
    }
    CardMask Known() const { return board | dead; }
};

// The dealable combinations of ranges[nFirst .. nFirst + nCount - 1]; false when one has none.
bool ListPlayers(const EquityRanges& ranges, int nFirst, int nCount, CardMask known,
                 std::vector<DealableComboList>& lists)
{
    lists.clear();
    for (int i = nFirst; i < nFirst + nCount; ++i) {
        lists.push_back(ListDealableCombos(ranges[i], known, GetEquityEngine().GetKeyword()));
        if (lists.back().empty())
            return false;
    }
    return true;
}

struct ScenarioState
{
    const std::string* pText = nullptr;
    CardMask board;
    CardMask known;
    HandKey nBoardKey = 0;
    int nToCome = 0;
    bool bDealable = false;
    SamplerSums sums; // player 1's
};

} // namespace

int SimulateScenarioEquity(const std::vector<std::string>& scenarios, int nPlayers,
                           const EquityRanges& ranges, const std::string& strBoard,
                           const std::string& strDead, int nTrialLimit, void* pContext,
                           ScenarioProgressCallback pCallback)
{
    // Only the callback ends the run; without one it would never end.
    if (!pCallback || nPlayers < 1 || nPlayers > kMaxEquityPlayers)
        return -9;
    pCallback(pContext, 1, std::string(), 0.0);
    if (scenarios.empty())
        return 0;
    SeedSamplingRun();

    const KnownCards cards(strBoard, strDead);
    const CardMask known = cards.Known();
    std::vector<DealableComboList> lists;
    const bool bPlayersDealable = cards.bValid && ListPlayers(ranges, 0, nPlayers, known, lists);
    SamplerTrial trial(known, nPlayers);
    trial.SetLists(lists, 0);

    std::vector<ScenarioState> states(scenarios.size());
    for (size_t s = 0; s < scenarios.size(); ++s) {
        ScenarioState& state = states[s];
        state.pText = &scenarios[s];
        CardMask added;
        const int nAdded = CardsTextToMask(scenarios[s], added);
        state.board = cards.board | added;
        state.known = known | added;
        state.nBoardKey = MaskKey(state.board);
        state.nToCome = SamplerCardsToCome(EquityStreetRiver, cards.nBoardCards + nAdded);
        state.bDealable = bPlayersDealable && nAdded == CountMaskCards(added) && !added.Overlaps(known) &&
                          SamplerHasRoom(state.known, nPlayers, state.nToCome);
    }

    RandomLease rng;
    auto next128 = [&rng] { return rng.Next128(); };
    uint64_t nDrawn = 0;
    uint64_t nThreshold = kScenarioReportStep;
    for (;;) {
        for (ScenarioState& state : states) {
            ++nDrawn;
            if (!state.bDealable)
                continue;
            CardMask used = state.known;
            if (!trial.DrawHands(used, next128))
                continue;
            trial.Showdown(used, state.board, state.nBoardKey, state.nToCome, next128);
            state.sums.Credit(trial, 1);
        }
        if (nDrawn < nThreshold)
            continue;
        nThreshold += kScenarioReportStep;
        rng.Return();
        for (const ScenarioState& state : states) {
            const double dEquity =
                state.sums.dTotal > 0.0 ? 100.0 * state.sums.adEquity[0] / state.sums.dTotal : -1.0;
            if (pCallback(pContext, 0, *state.pText, dEquity) == 0)
                return 0;
        }
    }
}

namespace {

// One hero combination of the heat map, with its own random stream and sums so that parts can take any
// hero without changing what it draws.
struct alignas(64) HeatMapHero
{
    DealableCombo combo;
    int nSlot = -1;         // its cell, -1 when the cards cannot form a hand
    int nNextSameSlot = -1; // the next hero of the same cell, -1 for none
    bool bDealable = false;
    SplitMix64 stream;
    SamplerSums sums; // player 0 is the hero
};

// Draws of one hero in a pass: villain hands from the hero's stream and, when nothing collides, the
// boards of the draw.
class CHeatMapDrawer
{
  public:
    CHeatMapDrawer(const std::vector<DealableComboList>& lists, CardMask known, CardMask board, int nPlayers,
                   int nToCome)
        : m_trial(known, nPlayers), m_known(known), m_board(board), m_nBoardKey(MaskKey(board)),
          m_nToCome(nToCome),
          m_draws(std::max(nToCome, 0),
                  static_cast<uint32_t>(std::max(0, kCardCount - CountMaskCards(known) - 2 * nPlayers))),
          m_bByRank(HasFastBitDeposit())
    {
        m_trial.SetLists(lists, 1);
    }

    void Draw(HeatMapHero& hero)
    {
        SplitMix64& rng = hero.stream;
        auto next32 = [&rng] { return static_cast<uint32_t>(rng.Next() >> 32); };
        CardMask used = m_known | hero.combo.mask;
        m_trial.apDrawn[0] = &hero.combo;
        if (!m_trial.DrawHands(used, next32, 1))
            return;
        for (int b = 0; b < kHeatMapBoardsPerDraw; ++b) {
            if (m_bByRank)
                m_trial.ShowdownByRank(used, m_board, m_nBoardKey, m_draws, rng.Next());
            else
                m_trial.Showdown(used, m_board, m_nBoardKey, m_nToCome, next32);
            hero.sums.Credit(m_trial, 1);
        }
    }

  private:
    SamplerTrial m_trial;
    CardMask m_known;
    CardMask m_board;
    HandKey m_nBoardKey;
    int m_nToCome;
    RankDraws m_draws;
    bool m_bByRank;
};

// The hero's own sums at the end of a round, all a report needs.
struct HeatMapHeroTotals
{
    double dEquity = 0.0;
    double dWin = 0.0;
    double dTie = 0.0;
    double dTotal = 0.0;
};

// A condition threads wait for that costs the threads changing it nothing while nobody waits: a waiter counts
// itself in before it checks the condition, a notifier reads the count after its change (each with a full
// fence between), so either the waiter sees the change or the notifier sees the waiter.
class CWaitPoint
{
  public:
    // Returns once isDone() holds. Every change that can make it hold is followed by Notify().
    template <class Predicate> void Wait(Predicate isDone)
    {
        if (isDone())
            return;
        std::unique_lock<std::mutex> lock(m_mutex);
        CWaiter waiter(m_nWaiters);
        m_changed.wait(lock, isDone);
    }

    // As Wait, calling fnGoOn about every nTickMs while isDone() does not hold: false once fnGoOn does.
    template <class Predicate>
    bool WaitTicking(Predicate isDone, int nTickMs, const std::function<bool()>& fnGoOn)
    {
        if (isDone())
            return true;
        std::unique_lock<std::mutex> lock(m_mutex);
        CWaiter waiter(m_nWaiters);
        while (!m_changed.wait_for(lock, std::chrono::milliseconds(nTickMs), isDone)) {
            lock.unlock();
            const bool bGoOn = fnGoOn();
            lock.lock();
            if (!bGoOn)
                return false;
        }
        return true;
    }

    // Wakes the waiters, if any, after a change made before the call.
    void Notify()
    {
        std::atomic_thread_fence(std::memory_order_seq_cst);
        if (m_nWaiters.load(std::memory_order_relaxed) == 0)
            return;
        {
            // A waiter between its check and its sleep holds the mutex: the wake-up comes after its sleep.
            std::lock_guard<std::mutex> lock(m_mutex);
        }
        m_changed.notify_all();
    }

  private:
    class CWaiter
    {
      public:
        explicit CWaiter(std::atomic<int>& nWaiters) : m_nWaiters(nWaiters)
        {
            m_nWaiters.fetch_add(1, std::memory_order_relaxed);
            std::atomic_thread_fence(std::memory_order_seq_cst);
        }
        ~CWaiter() { m_nWaiters.fetch_sub(1, std::memory_order_relaxed); }
        CWaiter(const CWaiter&) = delete;
        CWaiter& operator=(const CWaiter&) = delete;

      private:
        std::atomic<int>& m_nWaiters;
    };

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::atomic<int> m_nWaiters{0};
};

// The rounds of a heat-map run: round k holds the passes that bring every hero's draws up to the k-th
// report point (1024 draws, then 1024 more each time, at least one pass), and ends with a copy of every
// hero's totals for the reports. A unit of work is one hero's passes of one round; the parts take the units
// in order (round by round, hero by hero), whichever part is free, a unit waiting only for the hero's
// unit of the round before. The parts may run ahead of the reports by as many rounds as the copies fit in
// kHeatMapAheadBytes (at least kHeatMapMinRoundsAhead, at most kHeatMapMaxRoundsAhead), so that reporting
// on the calling thread, and a window drawing there between reports, does not hold the sampling up; as
// every hero draws from its own stream, each round's copy is the same whatever the timing and the part
// count.
constexpr size_t kHeatMapAheadBytes = size_t{4} << 20;
constexpr uint64_t kHeatMapMinRoundsAhead = 4;
constexpr uint64_t kHeatMapMaxRoundsAhead = 1024;

class CHeatMapRounds
{
  public:
    explicit CHeatMapRounds(std::vector<HeatMapHero>& heroes)
        : m_heroes(heroes), m_anRoundsDone(heroes.size()), m_nDraws(heroes.size(), 0),
          m_nRoundsAhead(std::clamp<uint64_t>(
              kHeatMapAheadBytes / (sizeof(HeatMapHeroTotals) * std::max<size_t>(1, heroes.size())),
              kHeatMapMinRoundsAhead, kHeatMapMaxRoundsAhead)),
          m_totals(m_nRoundsAhead * heroes.size()),
          m_anDone(std::make_unique<std::atomic<uint64_t>[]>(m_nRoundsAhead))
    {
    }
    CHeatMapRounds(const CHeatMapRounds&) = delete;
    CHeatMapRounds& operator=(const CHeatMapRounds&) = delete;

    // Every hero's totals at the end of round nRound, by hero; valid until Release(nRound). While the round
    // runs, fnGoOn is called about every kHeatMapTickMs; null once it returns false.
    const HeatMapHeroTotals* WaitForRound(uint64_t nRound, const std::function<bool()>& fnGoOn)
    {
        std::atomic<uint64_t>& nDone = m_anDone[nRound % m_nRoundsAhead];
        const uint64_t nCount = m_heroes.size();
        if (!m_roundDone.WaitTicking([&] { return nDone.load(std::memory_order_acquire) == nCount; },
                                     kHeatMapTickMs, fnGoOn))
            return nullptr;
        return RoundTotals(nRound);
    }

    // Lets the parts reuse the copy of round nRound.
    void Release(uint64_t nRound)
    {
        m_anDone[nRound % m_nRoundsAhead].store(0, std::memory_order_relaxed);
        m_nReleased.store(nRound + 1, std::memory_order_release);
        m_released.Notify();
    }

    // Ends the parts: they return after their current pass.
    void End()
    {
        m_bEnd.store(true);
        m_nReleased.fetch_add(m_nRoundsAhead, std::memory_order_release);
        m_released.Notify();
    }

    // One part: takes units until End.
    void Part(CHeatMapDrawer& drawer)
    {
        const uint64_t nCount = m_heroes.size();
        for (;;) {
            const uint64_t nUnit = m_nNextUnit.fetch_add(1, std::memory_order_relaxed);
            const uint64_t nRound = nUnit / nCount;
            const size_t i = static_cast<size_t>(nUnit % nCount);
            m_released.Wait([&] {
                return m_bEnd.load() || nRound < m_nReleased.load(std::memory_order_acquire) + m_nRoundsAhead;
            });
            // The hero's unit of the round before, taken earlier, is running or done; it ends soon after
            // End too.
            std::atomic<uint64_t>& nHeroRounds = m_anRoundsDone[i];
            m_heroDone.Wait([&] { return nHeroRounds.load(std::memory_order_acquire) == nRound; });
            if (m_bEnd.load()) {
                // Lets a part waiting for this hero's next unit see the end too.
                nHeroRounds.store(nRound + 1, std::memory_order_release);
                m_heroDone.Notify();
                return;
            }
            // Passes that bring the hero's draws up to the round's report point.
            const uint64_t nThreshold = (nRound + 1) * kHeatMapReportStep;
            const uint64_t nPasses =
                std::max<uint64_t>(1, (nThreshold - std::min(nThreshold, m_nDraws[i]) + nCount - 1) / nCount);
            m_nDraws[i] += nPasses * nCount;
            HeatMapHero& hero = m_heroes[i];
            if (hero.bDealable)
                for (uint64_t k = 0; k < nPasses && !m_bEnd.load(std::memory_order_relaxed); ++k)
                    drawer.Draw(hero);
            RoundTotals(nRound)[i] = {hero.sums.adEquity[0], hero.sums.adWin[0], hero.sums.adTie[0],
                                      hero.sums.dTotal};
            nHeroRounds.store(nRound + 1, std::memory_order_release);
            m_heroDone.Notify();
            if (m_anDone[nRound % m_nRoundsAhead].fetch_add(1, std::memory_order_acq_rel) + 1 == nCount)
                m_roundDone.Notify();
        }
    }

  private:
    HeatMapHeroTotals* RoundTotals(uint64_t nRound)
    {
        return m_totals.data() + nRound % m_nRoundsAhead * m_heroes.size();
    }

    std::vector<HeatMapHero>& m_heroes;
    std::vector<std::atomic<uint64_t>> m_anRoundsDone; // per hero: rounds finished
    std::vector<uint64_t> m_nDraws;                    // per hero: draws so far, in units of its passes
    const uint64_t m_nRoundsAhead;
    std::vector<HeatMapHeroTotals> m_totals;           // per round ahead: every hero's copy
    std::unique_ptr<std::atomic<uint64_t>[]> m_anDone; // per round ahead: heroes copied
    std::atomic<uint64_t> m_nNextUnit{0};
    std::atomic<uint64_t> m_nReleased{0}; // rounds the reports are done with
    std::atomic<bool> m_bEnd{false};
    CWaitPoint m_roundDone; // the reports wait for a round's last hero
    CWaitPoint m_released;  // parts wait for the reports to free a round's copy
    CWaitPoint m_heroDone;  // parts wait for a hero's unit of the round before
};

} // namespace

int CalculateHeatMapEquities(int nCount, const int* pR1, const int* pR2, const int* pS1, const int* pS2,
                             int nPlayers, const EquityRanges& ranges, const std::string& strBoard,
                             const std::string& strDead, void* pContext, HeatMapProgressCallback pCallback,
                             int nStreet, int nParts)
{
    if (!pCallback || nCount < 0 || nPlayers < 1 || nPlayers > kMaxEquityPlayers ||
        (nCount > 0 && (!pR1 || !pR2 || !pS1 || !pS2)))
        return -9;
    pCallback(pContext, 1, 0, 0, 0, 0, 0.0, 0.0, 0.0, 0.0);
    if (nCount == 0)
        return 0;
    SeedSamplingRun();

    const KnownCards cards(KeepStreetBoard(strBoard, nStreet), strDead);
    const CardMask known = cards.Known();
    const int nToCome = SamplerCardsToCome(nStreet, cards.nBoardCards);
    std::vector<DealableComboList> lists;
    const bool bVillainsDealable = cards.bValid && nToCome >= 0 &&
                                   ListPlayers(ranges, 1, nPlayers - 1, known, lists) &&
                                   SamplerHasRoom(known, nPlayers, nToCome);

    std::vector<HeatMapHero> heroes(static_cast<size_t>(nCount));
    std::vector<int> firstOfSlot(kHeatMapCells, -1);
    const uint64_t nStreamBase = g_EngineRandom.Next64();
    for (int i = nCount - 1; i >= 0; --i) {
        HeatMapHero& hero = heroes[static_cast<size_t>(i)];
        // Streams far apart in the generator's cycle, one per hero.
        hero.stream.nState =
            SplitMix64{nStreamBase + 0xD1B54A32D192ED03ull * static_cast<uint64_t>(i)}.Next();
        const int nCard1 = RangeCardToEngineCard(pR1[i], pS1[i]);
        const int nCard2 = RangeCardToEngineCard(pR2[i], pS2[i]);
        if (nCard1 < 0 || nCard2 < 0 || nCard1 == nCard2)
            continue;
        hero.nSlot = ComboSlot(pR1[i], pS1[i], pR2[i], pS2[i]);
        hero.nNextSameSlot = firstOfSlot[static_cast<size_t>(hero.nSlot)];
        firstOfSlot[static_cast<size_t>(hero.nSlot)] = i;
        hero.combo.mask = g_aCardMasks[nCard1] | g_aCardMasks[nCard2];
        hero.combo.nKey = CardKey(nCard1) + CardKey(nCard2);
        hero.combo.dWeight = 1.0;
        hero.combo.nCard1 = nCard1;
        hero.combo.nCard2 = nCard2;
        hero.bDealable = bVillainsDealable && !hero.combo.mask.Overlaps(known);
    }
    // The cell of a hero at the end of a round: the sums of every hero of its slot.
    const auto cellOf = [&](const HeatMapHeroTotals* pTotals, int i) {
        HeatMapHeroTotals cell;
        const int nSlot = heroes[static_cast<size_t>(i)].nSlot;
        for (int j = nSlot < 0 ? -1 : firstOfSlot[static_cast<size_t>(nSlot)]; j >= 0;
             j = heroes[static_cast<size_t>(j)].nNextSameSlot) {
            const HeatMapHeroTotals& hero = pTotals[j];
            cell.dEquity += hero.dEquity;
            cell.dWin += hero.dWin;
            cell.dTie += hero.dTie;
            cell.dTotal += hero.dTotal;
        }
        return cell;
    };

    // Every hero draws from its own stream, so the sums do not depend on the part count.
    if (nParts <= 0)
        nParts = GetSamplingPartCount();
    nParts = std::clamp(nParts, 1, nCount);
    CHeatMapRounds rounds(heroes);
    CWorkerPool::Get().RunAlongside(
        nParts,
        [&](int) {
            CHeatMapDrawer drawer(lists, known, cards.board, nPlayers, nToCome);
            rounds.Part(drawer);
        },
        [&] {
            // Between reports the caller is asked now and then whether to go on, so that it can end the run
            // while a round takes long.
            const auto goOn = [&] { return pCallback(pContext, 2, 0, 0, 0, 0, 0.0, 0.0, 0.0, 0.0) != 0; };
            for (uint64_t nRound = 0;; ++nRound) {
                const HeatMapHeroTotals* pCells = rounds.WaitForRound(nRound, goOn);
                if (!pCells) {
                    rounds.End();
                    return;
                }
                for (int k = 0; k < nCount; ++k) {
                    const int i = static_cast<int>(ScaleRandom(NextRandom(), static_cast<uint32_t>(nCount)));
                    const HeatMapHeroTotals cell = cellOf(pCells, i);
                    if (pCallback(pContext, 0, pR1[i], pR2[i], pS1[i], pS2[i], cell.dEquity, cell.dWin,
                                  cell.dTie, cell.dTotal) == 0) {
                        rounds.End();
                        return;
                    }
                }
                rounds.Release(nRound);
            }
        });
    return 0;
}

int MonteCarloGroupEquities(const EquityRanges& playerRanges, int nOtherPlayers,
                            const std::vector<std::string>& groupRanges, const std::vector<int>& groupIds,
                            const std::string& strBoard, const std::string& strDead, void* pContext,
                            GroupProgressCallback pCallback, int nStreet)
{
    if (!pCallback || nOtherPlayers < 1 || nOtherPlayers >= kMaxEquityPlayers || groupRanges.empty() ||
        groupRanges.size() != groupIds.size())
        return -9;
    SeedSamplingRun();

    const KnownCards cards(KeepStreetBoard(strBoard, nStreet), strDead);
    const CardMask known = cards.Known();
    const int nToCome = SamplerCardsToCome(nStreet, cards.nBoardCards);
    const int nPlayers = nOtherPlayers + 1;
    std::vector<DealableComboList> others;
    if (!cards.bValid || !SamplerHasRoom(known, nPlayers, nToCome) ||
        !ListPlayers(playerRanges, 1, nOtherPlayers, known, others))
        return -9;
    std::vector<DealableComboList> groups;
    bool bAnyGroup = false;
    for (const std::string& strGroup : groupRanges) {
        groups.push_back(ListDealableCombos(strGroup, known, GetEquityEngine().GetKeyword()));
        bAnyGroup = bAnyGroup || !groups.back().empty();
    }
    if (!bAnyGroup)
        return -9;
    SamplerTrial trial(known, nPlayers);
    trial.SetLists(others, 1);

    std::vector<SamplerSums> sums(groups.size());
    const HandKey nBoardKey = MaskKey(cards.board);
    RandomLease rng;
    auto next32 = [&rng] { return rng.Next32(); };
    auto next128 = [&rng] { return rng.Next128(); };
    uint64_t nDrawn = 0;
    uint64_t nAccepted = 0;
    for (;;) {
        for (size_t g = 0; g < groups.size(); ++g) {
            SamplerSums& group = sums[g];
            if (!groups[g].empty()) {
                trial.apLists[0] = &groups[g];
                for (int t = 0; t < kGroupTrialsPerPass; ++t) {
                    ++nDrawn;
                    if (nAccepted == 0 && nDrawn > kSamplerTrialsBeforeGivingUp)
                        return -9;
                    CardMask used = known;
                    if (!trial.DrawHands(used, next128))
                        continue;
                    ++nAccepted;
                    trial.Showdown(used, cards.board, nBoardKey, nToCome, next32);
                    group.Credit(trial, 1);
                }
            }
            const double dScale = group.dTotal > 0.0 ? 100.0 / group.dTotal : 0.0;
            rng.Return();
            if (pCallback(pContext, 1, groupIds[g], group.adEquity[0] * dScale, group.adWin[0] * dScale,
                          group.adTie[0] * dScale) == 0)
                return 0;
        }
        if (pCallback(pContext, 0, 0, 0.0, 0.0, 0.0) == 0)
            return 0;
    }
}
