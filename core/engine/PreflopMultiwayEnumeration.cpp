// EnumeratePreflopMultiwayEquity: every deal of hole cards from three to ten ranges, each deal counted over
// all its boards at once by the lookup-table evaluator.

#include "core/engine/MultiwayEquity.h"

#include "core/cards/CardMask.h"
#include "core/engine/RangeCombos.h"
#include "core/lut/LutTables.h"
#include "core/lut/ShowdownContext.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kReportEvery = 100;
// Reports also come after this many evaluated deals without one, so that a stop request is always heard.
constexpr uint64_t kLongestSilence = 1000;

struct PreflopCombo
{
    int nCard1 = 0; // evaluator cards 1..52
    int nCard2 = 0;
    uint64_t nMask = 0;   // bit card - 1 per card
    double dWeight = 0.0; // fraction: weight / 100
};

// Showdown counts of one deal, per position of its canonical form.
struct DealCounts
{
    uint64_t anKey[2] = {}; // canonical form; anKey[1] bit 63 marks a filled slot
    int anWins[kMaxEquityPlayers] = {};
    int anTies[kMaxEquityPlayers] = {};
    double adShare[kMaxEquityPlayers] = {}; // tie shares in boards
};

// Deals that differ only by a renaming of the suits have the same counts. A deal's canonical form lists
// its hands by suit-blind key (suited, pair, ranks) with the suits renamed in order of appearance; the
// counts of recent forms are kept in a direct-mapped cache.
constexpr int kDealCacheBits = 16;
constexpr uint64_t kFilled = 1ull << 63;

struct CanonicalDeal
{
    uint64_t anKey[2] = {};
    int anPlayerAt[kMaxEquityPlayers] = {}; // player at each position
};

struct PreflopEnumeration
{
    int nPlayers = 0;
    std::vector<PreflopCombo> combos[kMaxEquityPlayers];
    double adDealsBelow[kMaxEquityPlayers] = {}; // deals one entry at depth p stands for
    double adWin[kMaxEquityPlayers] = {};
    double adTie[kMaxEquityPlayers] = {};
    double adTieEquity[kMaxEquityPlayers] = {};
    double adPercent[kMaxEquityPlayers] = {};
    double dCounted = 0.0; // deals counted, skipped ones included
    double dTotalDeals = 0.0;
    uint64_t nCounted = 0; // the same as an integer for the report step; saturates
    uint64_t nSinceReport = 0;
    const PreflopCombo* apDeal[kMaxEquityPlayers] = {};
    std::vector<DealCounts> cache; // empty: every deal is evaluated
    const uint32_t* pLutRanks = nullptr;
    std::vector<uint32_t> lutSuitsEvals; // a copy of the engine's block: its flush cache is rewritten
    ShowdownContext showdown;
    void* pContext = nullptr;
    EquityProgressCallback pCallback = nullptr;
    bool bStopped = false;
};

// Evaluator card of an engine card: ranks agree, suits h d c s become hearts 2, diamonds 1, clubs 0, spades
// 3.
int EvaluatorCard(int nEngineCard)
{
    static const int s_anSuit[kSuitCount] = {2, 1, 0, 3};
    return 1 + 4 * CardRank(nEngineCard) + s_anSuit[CardSuit(nEngineCard)];
}

std::vector<PreflopCombo> ReadPreflopCombos(const std::string& strRange)
{
    const std::vector<RangeCombo> list = ListRangeCombos(strRange, GetEquityEngine().GetKeyword());
    bool bUniform = true;
    for (const RangeCombo& combo : list)
        bUniform = bUniform && combo.dWeight == list.front().dWeight;
    std::vector<PreflopCombo> combos;
    combos.reserve(list.size());
    for (const RangeCombo& combo : list) {
        PreflopCombo entry;
        entry.nCard1 = EvaluatorCard(combo.nCard1);
        entry.nCard2 = EvaluatorCard(combo.nCard2);
        entry.nMask = (1ull << (entry.nCard1 - 1)) | (1ull << (entry.nCard2 - 1));
        entry.dWeight = (bUniform ? 100.0 : combo.dWeight) / 100.0;
        combos.push_back(entry);
    }
    return combos;
}

double TotalWeight(const PreflopEnumeration& e)
{
    double dTotal = 0.0;
    for (int p = 0; p < e.nPlayers; ++p)
        dTotal += e.adWin[p] + e.adTieEquity[p];
    return dTotal;
}

void UpdatePercentages(PreflopEnumeration& e)
{
    const double dTotal = TotalWeight(e);
    for (int p = 0; p < e.nPlayers; ++p)
        e.adPercent[p] = dTotal > 0.0 ? 100.0 * (e.adWin[p] + e.adTieEquity[p]) / dTotal : 0.0;
}

void AddCounted(PreflopEnumeration& e, double dDeals)
{
    e.dCounted += dDeals;
    const uint64_t nDeals = dDeals >= 1.8e19 ? UINT64_MAX : static_cast<uint64_t>(dDeals);
    e.nCounted = e.nCounted > UINT64_MAX - nDeals ? UINT64_MAX : e.nCounted + nDeals;
}

template <int N> CanonicalDeal MakeCanonicalDeal(const PreflopEnumeration& e)
{
    CanonicalDeal deal;
    int anSortKey[N];
    for (int p = 0; p < N; ++p) {
        const int c1 = e.apDeal[p]->nCard1 - 1;
        const int c2 = e.apDeal[p]->nCard2 - 1;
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
        int c1 = e.apDeal[deal.anPlayerAt[i]]->nCard1 - 1;
        int c2 = e.apDeal[deal.anPlayerAt[i]]->nCard2 - 1;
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
    deal.anKey[1] |= kFilled;
    return deal;
}

// Counts of the deal's boards by canonical position: from the cache, or from the showdown context.
template <int N>
const DealCounts& CountDeal(PreflopEnumeration& e, const CanonicalDeal& deal, DealCounts& scratch)
{
    DealCounts* pCounts = &scratch;
    if (!e.cache.empty()) {
        const uint64_t nHash =
            (deal.anKey[0] * 0x9E3779B97F4A7C15ull) ^ (deal.anKey[1] * 0xC2B2AE3D27D4EB4Full);
        pCounts = &e.cache[nHash >> (64 - kDealCacheBits)];
        if (pCounts->anKey[0] == deal.anKey[0] && pCounts->anKey[1] == deal.anKey[1])
            return *pCounts;
    }
    ShowdownContext& context = e.showdown;
    ResetShowdown(&context);
    for (int i = 0; i < N; ++i) {
        const PreflopCombo& combo = *e.apDeal[deal.anPlayerAt[i]];
        SetShowdownHand(&context, i + 1, combo.nCard1, combo.nCard2);
    }
    PrepareShowdown(&context);
    EvaluateShowdown(&context, e.pLutRanks, e.lutSuitsEvals.data());
    for (int k = 1; k <= N; ++k) {
        const ShowdownHand& hand = context.aHands[k];
        const int i = hand.nPlayer - 1;
        pCounts->anWins[i] = hand.nWins;
        pCounts->anTies[i] = hand.nTies;
        if constexpr (N <= 4)
            pCounts->adShare[i] = hand.nTies2 / 2.0 + hand.nTies3 / 3.0 + hand.nTies4 / 4.0 +
                                  static_cast<double>(hand.nTiesAll) / N;
        else
            pCounts->adShare[i] = hand.dTieShare;
    }
    pCounts->anKey[0] = deal.anKey[0];
    pCounts->anKey[1] = deal.anKey[1];
    return *pCounts;
}

// One deal: every board counted, weighed by w. False when a stop was asked.
template <int N> bool EvaluateDeal(PreflopEnumeration& e, double w)
{
    const CanonicalDeal deal = MakeCanonicalDeal<N>(e);
    DealCounts scratch;
    const DealCounts& counts = CountDeal<N>(e, deal, scratch);
    for (int i = 0; i < N; ++i) {
        const int p = deal.anPlayerAt[i];
        e.adWin[p] += w * counts.anWins[i];
        e.adTie[p] += w * counts.anTies[i];
        e.adTieEquity[p] += w * counts.adShare[i];
    }

    AddCounted(e, 1.0);
    ++e.nSinceReport;
    if (e.pCallback && (e.nCounted % kReportEvery == 0 || e.nSinceReport >= kLongestSilence)) {
        e.nSinceReport = 0;
        UpdatePercentages(e);
        double dProgress = 100.0 * e.dCounted / e.dTotalDeals;
        dProgress = dProgress > 100.0 ? 100.0 : dProgress;
        if (e.pCallback(e.pContext, 0, dProgress, e.adPercent) == 0) {
            e.bStopped = true;
            return false;
        }
    }
    return true;
}

// The player loops, player D at this depth; the nesting depth is fixed per player count N.
template <int D, int N> bool DealPlayers(PreflopEnumeration& e, uint64_t nUsed, double dWeight)
{
    for (const PreflopCombo& combo : e.combos[D]) {
        if (combo.nMask & nUsed) {
            AddCounted(e, e.adDealsBelow[D]);
            continue;
        }
        e.apDeal[D] = &combo;
        const double w = dWeight * combo.dWeight;
        if constexpr (D + 1 == N) {
            if (!EvaluateDeal<N>(e, w))
                return false;
        } else {
            if (!DealPlayers<D + 1, N>(e, nUsed | combo.nMask, w))
                return false;
        }
    }
    return true;
}

template <int N> bool DealAll(PreflopEnumeration& e)
{
    return DealPlayers<0, N>(e, 0, 1.0);
}

using DealAllFunction = bool (*)(PreflopEnumeration&);
const DealAllFunction s_apDealAll[kMaxEquityPlayers + 1] = {nullptr,    nullptr,    DealAll<2>, DealAll<3>,
                                                            DealAll<4>, DealAll<5>, DealAll<6>, DealAll<7>,
                                                            DealAll<8>, DealAll<9>, DealAll<10>};

} // namespace

int EnumeratePreflopMultiwayEquity(int nPlayers, const EquityRanges& ranges, double* pEquity, double* pWin,
                                   double* pTie, void* pContext, EquityProgressCallback pCallback)
{
    const CEquityEngine& engine = GetEquityEngine();
    if (!engine.IsReady() || !engine.GetLutRanks() || !engine.GetLutSuitsEvals())
        return -3;
    if (!pEquity || !pWin || !pTie)
        return -4;
    if (pCallback)
        pCallback(pContext, 1, 0.0, nullptr);
    if (nPlayers < 2 || nPlayers > kMaxEquityPlayers)
        return -9;

    auto pEnumeration = std::make_unique<PreflopEnumeration>();
    PreflopEnumeration& e = *pEnumeration;
    e.nPlayers = nPlayers;
    e.pLutRanks = engine.GetLutRanks();
    e.lutSuitsEvals.assign(engine.GetLutSuitsEvals(), engine.GetLutSuitsEvals() + kLutSuitsEvalsBytes / 4);
    e.pContext = pContext;
    e.pCallback = pCallback;
    for (int p = 0; p < nPlayers; ++p) {
        pEquity[p] = pWin[p] = pTie[p] = 0.0;
        e.combos[p] = ReadPreflopCombos(ranges[p]);
    }
    // Counts as floating point: with many large ranges the product leaves the 64-bit range.
    e.dTotalDeals = 1.0;
    for (int p = nPlayers - 1; p >= 0; --p) {
        e.adDealsBelow[p] = e.dTotalDeals;
        e.dTotalDeals *= static_cast<double>(e.combos[p].size());
    }

    // A single deal needs no cache.
    if (e.dTotalDeals > 1.0)
        e.cache.resize(1u << kDealCacheBits);
    if (e.dTotalDeals > 0.0)
        s_apDealAll[nPlayers](e);

    UpdatePercentages(e);
    const double dTotal = TotalWeight(e);
    if (dTotal == 0.0) {
        pEquity[0] = 0.0;
        pEquity[1] = 0.0;
        return -9;
    }
    if (pCallback)
        pCallback(pContext, 0, 100.0, e.adPercent);
    for (int p = 0; p < nPlayers; ++p) {
        pEquity[p] = 100.0 * (e.adWin[p] + e.adTieEquity[p]) / dTotal;
        pWin[p] = 100.0 * e.adWin[p] / dTotal;
        pTie[p] = 100.0 * e.adTie[p] / dTotal;
    }
    return 0;
}
