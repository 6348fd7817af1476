#include "core/engine/PreflopShowdownSums.h"

#include "core/cards/EngineCards.h"
#include "core/engine/PartThreads.h"
#include "core/lut/LutTables.h"
#include "core/lut/ShowdownContext.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <numeric>
#include <utility>

namespace {

constexpr int kReportEvery = 100;
// Reports also come after this many evaluated deals without one, so that a stop request is always heard.
constexpr uint64_t kLongestSilence = 1000;
// The deals of the first two players are cut into at most this many tasks.
constexpr uint64_t kMaxTasks = 4096;
// Deals one part should have to be worth a thread of its own; with progress reports more, so that the
// calling thread's part, which reports, has deals of its own to count between reports.
constexpr uint64_t kDealsPerPart = 32;
constexpr uint64_t kDealsPerReportingPart = 2000;

struct CountedCombo
{
    int nCard1 = 0; // evaluator cards 1..52
    int nCard2 = 0;
    uint64_t nMask = 0;   // bit card - 1 per card
    double dWeight = 0.0; // fraction
};

// Evaluator card of an engine card: ranks agree, suits h d c s become hearts 2, diamonds 1, clubs 0, spades
// 3.
int EvaluatorCard(int nEngineCard)
{
    static const int s_anSuit[kSuitCount] = {2, 1, 0, 3};
    return 1 + 4 * CardRank(nEngineCard) + s_anSuit[CardSuit(nEngineCard)];
}

// Showdown counts of one deal, per position of its canonical form.
struct DealCounts
{
    uint64_t anKey[3] = {}; // canonical form; anKey[1] bit 63 marks a filled slot
    int anWins[kMaxEquityPlayers] = {};
    int anTies[kMaxEquityPlayers] = {};
    double adShare[kMaxEquityPlayers] = {}; // tie shares in boards
};

// Deals that differ only by a renaming of the suits that keeps the dead cards in place have the same
// counts. A deal's canonical form lists its hands by suit-blind key (suited, pair, ranks) with the suits
// renamed in order of appearance, the suits holding only dead cards named after them by their dead ranks,
// and the dead ranks of every renamed suit; the counts of recent forms are kept in a direct-mapped cache
// that all parts share (DealCache).
constexpr uint64_t kFilled = 1ull << 63;

struct CanonicalDeal
{
    uint64_t anKey[3] = {};
    int anPlayerAt[kMaxEquityPlayers] = {}; // player at each position
};

// The deal cache shared by the parts, each slot a sequence lock. A part that misses claims the slot (odd
// sequence) with the hash of the form it counts, and publishes the counts when done; another part looking
// for the same form meanwhile waits for them instead of counting it twice, one looking for another form
// counts without the cache. A reader takes a slot's counts only when the sequence is even and unchanged
// around its copy; slots are copied word by word through relaxed atomic accesses, so a torn copy is
// detected and never used.
class DealCache
{
  public:
    struct Slot;

    explicit DealCache(size_t nEntries)
        : m_pSlots(nEntries > 0 ? new Slot[nEntries] : nullptr), m_nShift(64 - std::countr_zero(nEntries))
    {
    }
    bool IsEmpty() const { return !m_pSlots; }

    // True with the counts of the key's form when a slot holds them. Otherwise pClaimed is the slot the
    // caller must Publish the counts to, or null when the slot is busy with another form.
    bool FindOrClaim(const uint64_t* pKey, DealCounts& counts, Slot*& pClaimed) const
    {
        const uint64_t nHash = Hash(pKey);
        Slot& slot = m_pSlots[nHash >> m_nShift];
        pClaimed = nullptr;
        while (true) {
            uint32_t nBefore = slot.nSequence.load(std::memory_order_acquire);
            if (nBefore & 1) {
                if (slot.nPendingHash.load(std::memory_order_relaxed) != nHash)
                    return false;
                std::this_thread::yield();
                continue;
            }
            uint64_t anWords[kWords];
            for (int i = 0; i < kWords; ++i)
                anWords[i] = std::atomic_ref<uint64_t>(slot.anWords[i]).load(std::memory_order_relaxed);
            std::atomic_thread_fence(std::memory_order_acquire);
            if (slot.nSequence.load(std::memory_order_relaxed) != nBefore)
                continue;
            std::memcpy(&counts, anWords, sizeof(counts));
            if (counts.anKey[0] == pKey[0] && counts.anKey[1] == pKey[1] && counts.anKey[2] == pKey[2])
                return true;
            if (slot.nSequence.compare_exchange_strong(nBefore, nBefore + 1, std::memory_order_relaxed)) {
                slot.nPendingHash.store(nHash, std::memory_order_relaxed);
                std::atomic_thread_fence(std::memory_order_release);
                pClaimed = &slot;
                return false;
            }
        }
    }

    // Stores the counts into the slot claimed for them and frees it.
    static void Publish(Slot& slot, const DealCounts& counts)
    {
        uint64_t anWords[kWords];
        std::memcpy(anWords, &counts, sizeof(counts));
        for (int i = 0; i < kWords; ++i)
            std::atomic_ref<uint64_t>(slot.anWords[i]).store(anWords[i], std::memory_order_relaxed);
        slot.nSequence.store(slot.nSequence.load(std::memory_order_relaxed) + 1, std::memory_order_release);
    }

    static constexpr int kWords = sizeof(DealCounts) / sizeof(uint64_t);
    static_assert(sizeof(DealCounts) % sizeof(uint64_t) == 0);
    struct Slot
    {
        std::atomic<uint32_t> nSequence{0};
        std::atomic<uint64_t> nPendingHash{0};
        alignas(8) uint64_t anWords[kWords] = {};
    };

  private:
    static uint64_t Hash(const uint64_t* pKey)
    {
        return (pKey[0] * 0x9E3779B97F4A7C15ull) ^ (pKey[1] * 0xC2B2AE3D27D4EB4Full) ^
               (pKey[2] * 0x165667B19E3779F9ull);
    }
    std::unique_ptr<Slot[]> m_pSlots;
    int m_nShift;
};

// A part's count of deals as the reporting part reads it, on a cache line of its own.
struct alignas(64) PartCount
{
    std::atomic<double> dDeals{0.0};
};

// Everything the parts read; not changed while they run, but for the task sums, each written only by the
// part running its task.
struct CountShared
{
    int nPlayers = 0;
    std::vector<CountedCombo> combos[kMaxEquityPlayers];
    double adDealsBelow[kMaxEquityPlayers] = {}; // deals one entry at depth p stands for
    double dTotalDeals = 0.0;
    uint64_t nDeadMask = 0;       // evaluator-card bits
    uint32_t anDeadRanks[4] = {}; // per evaluator suit: rank bits of its dead cards
    const uint32_t* pLutRanks = nullptr;
    const uint32_t* pLutSuitsEvals = nullptr;
    uint64_t nPairs = 0; // deals of the first two players
    uint64_t nTasks = 0;
    // The parts run the tasks in the order t x nTaskStride modulo nTasks (the stride is prime to nTasks):
    // neighbouring tasks often hold deals of one canonical form, and parts running them at the same time
    // would count the form twice before the cache holds it.
    uint64_t nTaskStride = 1;
    std::vector<ShowdownSums> taskSums;
    std::unique_ptr<std::atomic<bool>[]> pTaskDone;
    std::atomic<uint64_t> nNextTask{0};
    bool bRoundRobin = false; // part p takes tasks p, p + parts, ... instead of the next free task
    std::atomic<bool> bStop{false};
    std::unique_ptr<DealCache> pCache; // empty: every deal is evaluated
    int nParts = 1;
    std::unique_ptr<PartCount[]> pCounted; // per part: deals counted, skipped ones included
};

// One part's work area.
struct CountPart
{
    CountShared* pShared = nullptr;
    std::vector<uint32_t> lutSuitsEvals; // a copy of the engine's block: its flush cache is rewritten
    ShowdownContext showdown;
    const CountedCombo* apDeal[kMaxEquityPlayers] = {};
    int nIndex = 0;
    ShowdownSums* pSums = nullptr; // the running task's sums
    double dCounted = 0.0;         // deals counted, skipped ones included
    // The reporting part (part 0 with a progress function) only.
    ShowdownProgress pProgress = nullptr;
    void* pContext = nullptr;
    uint64_t nCounted = 0; // the same as an integer for the report step; saturates
    uint64_t nSinceReport = 0;
    bool bStopped = false;
    ShowdownSums reported; // the sums of the last report
};

void AddCounted(CountPart& part, double dDeals)
{
    part.dCounted += dDeals;
    part.pShared->pCounted[part.nIndex].dDeals.store(part.dCounted, std::memory_order_relaxed);
    const uint64_t nDeals = dDeals >= 1.8e19 ? UINT64_MAX : static_cast<uint64_t>(dDeals);
    part.nCounted = part.nCounted > UINT64_MAX - nDeals ? UINT64_MAX : part.nCounted + nDeals;
}

void AddSums(ShowdownSums& total, const ShowdownSums& sums, int nPlayers)
{
    for (int p = 0; p < nPlayers; ++p) {
        total.adWin[p] += sums.adWin[p];
        total.adTie[p] += sums.adTie[p];
        total.adTieShare[p] += sums.adTieShare[p];
    }
}

template <int N> CanonicalDeal MakeCanonicalDeal(const CountPart& part)
{
    const CountShared& s = *part.pShared;
    CanonicalDeal deal;
    int anSortKey[N];
    for (int p = 0; p < N; ++p) {
        const int c1 = part.apDeal[p]->nCard1 - 1;
        const int c2 = part.apDeal[p]->nCard2 - 1;
        const int r1 = c1 >> 2;
        const int r2 = c2 >> 2;
        const int nHigh = r1 > r2 ? r1 : r2;
        const int nLow = r1 > r2 ? r2 : r1;
        anSortKey[p] = (((c1 & 3) == (c2 & 3)) << 9) | ((r1 == r2) << 8) | (nHigh << 4) | nLow;
        // Insertion by key; equal keys keep the player order.
        int i = p;
        for (; i > 0 && anSortKey[deal.anPlayerAt[i - 1]] > anSortKey[p]; --i)
            deal.anPlayerAt[i] = deal.anPlayerAt[i - 1];
        deal.anPlayerAt[i] = p;
    }
    int anSuitName[4] = {-1, -1, -1, -1};
    int nNextName = 0;
    auto name = [&](int nSuit) {
        if (anSuitName[nSuit] < 0)
            anSuitName[nSuit] = nNextName++;
        return anSuitName[nSuit];
    };
    for (int i = 0; i < N; ++i) {
        int c1 = part.apDeal[deal.anPlayerAt[i]]->nCard1 - 1;
        int c2 = part.apDeal[deal.anPlayerAt[i]]->nCard2 - 1;
        // Higher rank first; within a pair a suit already named first.
        const bool bSwap =
            (c2 >> 2) > (c1 >> 2) || ((c2 >> 2) == (c1 >> 2) && anSuitName[c2 & 3] >= 0 &&
                                      (anSuitName[c1 & 3] < 0 || anSuitName[c2 & 3] < anSuitName[c1 & 3]));
        if (bSwap)
            std::swap(c1, c2);
        const int n1 = name(c1 & 3);
        const int n2 = name(c2 & 3);
        const uint64_t nHand = static_cast<uint64_t>((((c1 >> 2) << 2 | n1) << 6) | ((c2 >> 2) << 2 | n2));
        deal.anKey[i / 5] |= nHand << (12 * (i % 5));
    }
    if (s.nDeadMask != 0) {
        // Suits without a hole card: named by their dead ranks, more first (equal sets are interchangeable).
        int anOpen[4];
        int nOpen = 0;
        for (int nSuit = 0; nSuit < 4; ++nSuit)
            if (anSuitName[nSuit] < 0)
                anOpen[nOpen++] = nSuit;
        for (int i = 1; i < nOpen; ++i)
            for (int j = i; j > 0 && s.anDeadRanks[anOpen[j]] > s.anDeadRanks[anOpen[j - 1]]; --j)
                std::swap(anOpen[j], anOpen[j - 1]);
        for (int i = 0; i < nOpen; ++i)
            name(anOpen[i]);
        for (int nSuit = 0; nSuit < 4; ++nSuit)
            deal.anKey[2] |= static_cast<uint64_t>(s.anDeadRanks[nSuit]) << (13 * anSuitName[nSuit]);
    }
    deal.anKey[1] |= kFilled;
    return deal;
}

// Counts of the deal's boards by canonical position: from the cache, or from the showdown context.
template <int N> void CountDeal(CountPart& part, const CanonicalDeal& deal, DealCounts& counts)
{
    const DealCache& cache = *part.pShared->pCache;
    DealCache::Slot* pClaimed = nullptr;
    if (!cache.IsEmpty() && cache.FindOrClaim(deal.anKey, counts, pClaimed))
        return;
    ShowdownContext& context = part.showdown;
    ResetShowdown(&context);
    for (int i = 0; i < N; ++i) {
        const CountedCombo& combo = *part.apDeal[deal.anPlayerAt[i]];
        SetShowdownHand(&context, i + 1, combo.nCard1, combo.nCard2);
    }
    SetShowdownDeadCards(&context, part.pShared->nDeadMask);
    PrepareShowdown(&context);
    EvaluateShowdown(&context, part.pShared->pLutRanks, part.lutSuitsEvals.data());
    counts = DealCounts{};
    for (int k = 1; k <= N; ++k) {
        const ShowdownHand& hand = context.aHands[k];
        const int i = hand.nPlayer - 1;
        counts.anWins[i] = hand.nWins;
        counts.anTies[i] = hand.nTies;
        if constexpr (N <= 4)
            counts.adShare[i] = hand.nTies2 / 2.0 + hand.nTies3 / 3.0 + hand.nTies4 / 4.0 +
                                static_cast<double>(hand.nTiesAll) / N;
        else
            counts.adShare[i] = hand.dTieShare;
    }
    for (int j = 0; j < 3; ++j)
        counts.anKey[j] = deal.anKey[j];
    if (pClaimed)
        DealCache::Publish(*pClaimed, counts);
}

// The sums of the tasks done and of the reporting part's running task.
ShowdownSums SumsSoFar(const CountPart& part)
{
    const CountShared& s = *part.pShared;
    ShowdownSums sums;
    for (uint64_t t = 0; t < s.nTasks; ++t)
        if (s.pTaskDone[t].load(std::memory_order_acquire))
            AddSums(sums, s.taskSums[t], s.nPlayers);
    if (part.pSums)
        AddSums(sums, *part.pSums, s.nPlayers);
    return sums;
}

// Progress of the reporting part; false when a stop was asked.
bool Report(CountPart& part)
{
    CountShared& s = *part.pShared;
    double dCounted = 0.0;
    for (int i = 0; i < s.nParts; ++i)
        dCounted += s.pCounted[i].dDeals.load(std::memory_order_relaxed);
    const double dPercent = std::min(100.0, 100.0 * dCounted / s.dTotalDeals);
    part.reported = SumsSoFar(part);
    if (part.pProgress(part.pContext, dPercent, part.reported))
        return true;
    part.bStopped = true;
    s.bStop.store(true, std::memory_order_relaxed);
    return false;
}

// One deal: every board counted, weighed by w. False when the count stops.
template <int N> bool EvaluateDeal(CountPart& part, double w)
{
    const CanonicalDeal deal = MakeCanonicalDeal<N>(part);
    DealCounts counts;
    CountDeal<N>(part, deal, counts);
    ShowdownSums& sums = *part.pSums;
    for (int i = 0; i < N; ++i) {
        const int p = deal.anPlayerAt[i];
        sums.adWin[p] += w * counts.anWins[i];
        sums.adTie[p] += w * counts.anTies[i];
        sums.adTieShare[p] += w * counts.adShare[i];
    }
    AddCounted(part, 1.0);
    if (!part.pProgress)
        return !part.pShared->bStop.load(std::memory_order_relaxed);
    ++part.nSinceReport;
    if (part.nCounted % kReportEvery == 0 || part.nSinceReport >= kLongestSilence) {
        part.nSinceReport = 0;
        return Report(part);
    }
    return true;
}

// The player loops from depth D on; the nesting depth is fixed per player count N.
template <int D, int N> bool DealPlayers(CountPart& part, uint64_t nUsed, double dWeight)
{
    const CountShared& s = *part.pShared;
    for (const CountedCombo& combo : s.combos[D]) {
        if (combo.nMask & nUsed) {
            AddCounted(part, s.adDealsBelow[D]);
            continue;
        }
        part.apDeal[D] = &combo;
        const double w = dWeight * combo.dWeight;
        if constexpr (D + 1 == N) {
            if (!EvaluateDeal<N>(part, w))
                return false;
        } else {
            if (!DealPlayers<D + 1, N>(part, nUsed | combo.nMask, w))
                return false;
        }
    }
    return true;
}

// One task: its share of the deals of the first two players and everything below them.
template <int N> bool RunTask(CountPart& part, uint64_t nTask)
{
    const CountShared& s = *part.pShared;
    const uint64_t nFirst = nTask * s.nPairs / s.nTasks;
    const uint64_t nEnd = (nTask + 1) * s.nPairs / s.nTasks;
    const uint64_t nSecond = s.combos[1].size();
    for (uint64_t k = nFirst; k < nEnd; ++k) {
        const CountedCombo& a = s.combos[0][k / nSecond];
        const CountedCombo& b = s.combos[1][k % nSecond];
        if (a.nMask & b.nMask) {
            AddCounted(part, s.adDealsBelow[1]);
            continue;
        }
        part.apDeal[0] = &a;
        part.apDeal[1] = &b;
        const double w = a.dWeight * b.dWeight;
        if constexpr (N == 2) {
            if (!EvaluateDeal<2>(part, w))
                return false;
        } else {
            if (!DealPlayers<2, N>(part, a.nMask | b.nMask, w))
                return false;
        }
    }
    return true;
}

template <int N> void RunPart(CountPart& part)
{
    CountShared& s = *part.pShared;
    part.lutSuitsEvals.assign(s.pLutSuitsEvals, s.pLutSuitsEvals + kLutSuitsEvalsBytes / 4);
    for (uint64_t nOwn = static_cast<uint64_t>(part.nIndex); !s.bStop.load(std::memory_order_relaxed);
         nOwn += static_cast<uint64_t>(s.nParts)) {
        const uint64_t nTurn = s.bRoundRobin ? nOwn : s.nNextTask.fetch_add(1, std::memory_order_relaxed);
        if (nTurn >= s.nTasks)
            break;
        const uint64_t nTask =
            static_cast<uint64_t>((static_cast<unsigned __int128>(nTurn) * s.nTaskStride) % s.nTasks);
        // The sums grow in the part's own memory and are stored once the task is done.
        ShowdownSums taskSums;
        part.pSums = &taskSums;
        const bool bGoOn = RunTask<N>(part, nTask);
        part.pSums = nullptr;
        s.taskSums[nTask] = taskSums;
        s.pTaskDone[nTask].store(true, std::memory_order_release);
        if (!bGoOn)
            break;
    }
}

using PartFunction = void (*)(CountPart&);
const PartFunction s_apRunPart[kMaxEquityPlayers + 1] = {nullptr,    nullptr,    RunPart<2>, RunPart<3>,
                                                         RunPart<4>, RunPart<5>, RunPart<6>, RunPart<7>,
                                                         RunPart<8>, RunPart<9>, RunPart<10>};

} // namespace

double ShowdownSums::Total(int nPlayers) const
{
    double dTotal = 0.0;
    for (int p = 0; p < nPlayers; ++p)
        dTotal += adWin[p] + adTieShare[p];
    return dTotal;
}

bool SumPreflopShowdowns(int nPlayers, const std::vector<ShowdownCombo>* pLists, CardMask dead,
                         ShowdownSums& sums, ShowdownProgress pProgress, void* pContext)
{
    sums = ShowdownSums{};
    const CEquityEngine& engine = GetEquityEngine();
    if (nPlayers < 2 || nPlayers > kMaxEquityPlayers || !engine.GetLutRanks() || !engine.GetLutSuitsEvals())
        return true;
    auto pShared = std::make_unique<CountShared>();
    CountShared& s = *pShared;
    s.nPlayers = nPlayers;
    s.pLutRanks = engine.GetLutRanks();
    s.pLutSuitsEvals = engine.GetLutSuitsEvals();
    for (int c = 0; c < kCardCount; ++c) {
        if (!dead.Contains(c))
            continue;
        const int nCard = EvaluatorCard(c) - 1;
        s.nDeadMask |= 1ull << nCard;
        s.anDeadRanks[nCard & 3] |= 1u << (nCard >> 2);
    }
    for (int p = 0; p < nPlayers; ++p)
        for (const ShowdownCombo& combo : pLists[p]) {
            CountedCombo entry;
            entry.nCard1 = EvaluatorCard(combo.nCard1);
            entry.nCard2 = EvaluatorCard(combo.nCard2);
            entry.nMask = (1ull << (entry.nCard1 - 1)) | (1ull << (entry.nCard2 - 1));
            entry.dWeight = combo.dWeight;
            s.combos[p].push_back(entry);
        }
    // Counts as floating point: with many large ranges the product leaves the 64-bit range.
    s.dTotalDeals = 1.0;
    for (int p = nPlayers - 1; p >= 0; --p) {
        s.adDealsBelow[p] = s.dTotalDeals;
        s.dTotalDeals *= static_cast<double>(s.combos[p].size());
    }
    if (s.dTotalDeals == 0.0)
        return true;
    s.nPairs = static_cast<uint64_t>(s.combos[0].size()) * s.combos[1].size();
    s.nTasks = std::min(s.nPairs, kMaxTasks);
    s.nTaskStride = std::max<uint64_t>(1, s.nTasks * 5 / 8);
    while (std::gcd(s.nTaskStride, s.nTasks) != 1)
        ++s.nTaskStride;
    s.taskSums.resize(s.nTasks);
    s.pTaskDone = std::make_unique<std::atomic<bool>[]>(s.nTasks);
    // A single deal needs no cache; small counts a small one.
    size_t nCacheEntries = 0;
    if (s.dTotalDeals > 1.0)
        nCacheEntries = std::bit_ceil(static_cast<size_t>(std::clamp(s.dTotalDeals, 256.0, 65536.0)));
    s.pCache = std::make_unique<DealCache>(nCacheEntries);

    const double dDeals = std::min(s.dTotalDeals, 1e18);
    const int nParts =
        ChoosePartCount(static_cast<uint64_t>(dDeals), pProgress ? kDealsPerReportingPart : kDealsPerPart);
    s.nParts = nParts;
    // With progress reports the calling thread's part must have its share of the deals to report from.
    s.bRoundRobin = pProgress != nullptr;
    s.pCounted = std::make_unique<PartCount[]>(nParts);
    std::vector<std::unique_ptr<CountPart>> parts;
    for (int i = 0; i < nParts; ++i) {
        parts.push_back(std::make_unique<CountPart>());
        parts.back()->pShared = &s;
        parts.back()->nIndex = i;
    }
    CountPart& reporter = *parts[0];
    reporter.pProgress = pProgress;
    reporter.pContext = pContext;
    CPartThreads threads(nParts);
    threads.Run([&](int i) { s_apRunPart[nPlayers](*parts[i]); });
    if (reporter.bStopped) {
        sums = reporter.reported;
        return false;
    }
    for (uint64_t t = 0; t < s.nTasks; ++t)
        AddSums(sums, s.taskSums[t], nPlayers);
    return true;
}
