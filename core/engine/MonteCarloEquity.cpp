#include "core/engine/MonteCarloEquity.h"

#include "core/cards/EngineCards.h"
#include "core/cards/HandEvaluator.h"
#include "core/engine/DealSampler.h"
#include "core/engine/DealableCombos.h"
#include "core/engine/EngineText.h"
#include "core/engine/PartThreads.h"
#include "core/engine/RandomGenerators.h"
#include "core/engine/SampledPieces.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

namespace {

constexpr uint64_t kTrialsBeforeGivingUp = 100000;
constexpr int kComboListLength = 1326; // entries per player in the prepared lists

// Players are drawn in groups. A group's tuple list holds every choice of one combination per member in
// which no two share a card, so one uniform draw from the list deals the whole group without a
// rejection; only hands of different groups can still collide, and a collision rejects the whole trial,
// so every card-disjoint set of hands stays equally likely. A group grows while the product of its
// members' list lengths (the tuples examined to build its list) stays within kMaxGroupProduct, and
// within the trial count when that is larger than kMinGroupProduct, so that short runs do not spend
// more time on the lists than on their trials.
constexpr uint64_t kMaxGroupProduct = 1u << 18;
constexpr uint64_t kMinGroupProduct = 1u << 12;

struct SampleCombo
{
    CardMask mask;
    HandKey nKey = 0;
    double dWeight = 1.0; // fraction
};

struct SamplePlayer
{
    std::vector<SampleCombo> combos;
    bool bFolded = false;
};

// A group's members are consecutive places of the sampling order (see SamplePlan).
struct SampleGroup
{
    int nFirst = 0; // place of the first member
    int nMembers = 0;
    std::vector<uint32_t> tuples;
};

// One place of the sampling order: a player and how its combination comes out of its group's tuple.
struct SamplePlace
{
    const SampleCombo* pList = nullptr;
    // At a group's first member: the number of the group's tuples, of which each trial draws one (for a
    // player alone in its group, the number of its combinations); 0 elsewhere.
    uint32_t nDraw = 0;
    // The group's tuples; null for a player alone, whose drawn number is its combination index.
    const uint32_t* pTuples = nullptr;
    // The draw takes a new 64-bit random number f, or shares the last one: its number is then taken
    // from f x nMultiplier (modulo 2^64), nMultiplier being the product of the counts drawn from f
    // before, which gives the numbers TakeRandomIndex would take one after another from f (see
    // RankDraws) without a chain from draw to draw. The product stays within 2^32, which keeps the
    // chance of every outcome within 2^-32 of itself.
    bool bFreshFraction = false;
    uint64_t nMultiplier = 1;
    // The combination index is (tuple >> nShift) & nIndexMask.
    int nShift = 0;
    uint32_t nIndexMask = 0;
    uint32_t nFoldMask = 0; // 0 for a folded player, all ones otherwise
};

// The players in sampling order (groups one after another) with their groups.
struct SamplePlan
{
    int nPlayers = 0;
    int anPlayers[kMaxEquityPlayers] = {}; // the caller's player at each place
    SamplePlace aPlaces[kMaxEquityPlayers];
    std::vector<SampleGroup> groups;
};

// Weighted outcomes of nPlayers players and the trial counts.
template <int nPlayers> struct OutcomeSums
{
    double adWin[nPlayers] = {};
    double adTie[nPlayers] = {};
    double adTieShare[nPlayers] = {};
    double dTotal = 0.0;
    uint64_t nDrawn = 0;
    uint64_t nAccepted = 0;
};

// Indexed by the caller's player.
using SampleSums = OutcomeSums<kMaxEquityPlayers>;

// Called at the progress thresholds with the sums so far; false stops the run.
using SampleProgress = bool (*)(void* pContext, const SampleSums& sums);

// Adds to group.tuples every card-disjoint choice for members nMember and up, given the cards and the
// packed indices of the members before them.
void ListTuples(const SamplePlan& plan, SampleGroup& group, const int* pnCounts, int nMember, CardMask used,
                uint32_t nPacked)
{
    if (nMember == group.nMembers) {
        group.tuples.push_back(nPacked);
        return;
    }
    const SamplePlace& place = plan.aPlaces[group.nFirst + nMember];
    for (int k = 0; k < pnCounts[nMember]; ++k)
        if (!place.pList[k].mask.Overlaps(used))
            ListTuples(plan, group, pnCounts, nMember + 1, used | place.pList[k].mask,
                       nPacked | (static_cast<uint32_t>(k) << place.nShift));
}

// Orders the players shortest list first, groups them for a run of nTrials trials and lists each group's
// tuples. A group's list is empty only when no deal is possible at all.
SamplePlan PlanSampling(const std::vector<SamplePlayer>& players, uint64_t nTrials)
{
    const uint64_t nGroupLimit = std::min(kMaxGroupProduct, std::max(kMinGroupProduct, nTrials));
    SamplePlan plan;
    plan.nPlayers = static_cast<int>(players.size());
    std::iota(plan.anPlayers, plan.anPlayers + plan.nPlayers, 0);
    std::stable_sort(plan.anPlayers, plan.anPlayers + plan.nPlayers,
                     [&](int a, int b) { return players[a].combos.size() < players[b].combos.size(); });
    int anCounts[kMaxEquityPlayers];
    uint64_t nProduct = 0;
    int nBits = 0; // bits of the tuple taken by the group's members so far
    for (int k = 0; k < plan.nPlayers; ++k) {
        const SamplePlayer& player = players[plan.anPlayers[k]];
        SamplePlace& place = plan.aPlaces[k];
        place.pList = player.combos.data();
        place.nFoldMask = player.bFolded ? 0u : ~0u;
        anCounts[k] = static_cast<int>(player.combos.size());
        const uint64_t nLength = player.combos.size();
        const int nWidth = std::bit_width(nLength - 1);
        // The product bound keeps a tuple within 32 bits: each member adds at most one bit more than
        // the binary logarithm of its list length.
        if (plan.groups.empty() || nProduct * nLength > nGroupLimit || nBits + nWidth > 32) {
            plan.groups.emplace_back();
            plan.groups.back().nFirst = k;
            nProduct = 1;
            nBits = 0;
        }
        ++plan.groups.back().nMembers;
        place.nShift = nBits;
        place.nIndexMask = static_cast<uint32_t>((1ull << nWidth) - 1);
        nProduct *= nLength;
        nBits += nWidth;
    }
    // The first place draws from a random number of its own (RunTrials draws it a trial ahead).
    uint64_t nFractionUse = UINT64_MAX;
    for (SampleGroup& group : plan.groups) {
        SamplePlace& place = plan.aPlaces[group.nFirst];
        if (group.nMembers == 1) {
            place.nDraw = static_cast<uint32_t>(anCounts[group.nFirst]);
        } else {
            ListTuples(plan, group, anCounts + group.nFirst, 0, CardMask{}, 0);
            place.pTuples = group.tuples.data();
            place.nDraw = static_cast<uint32_t>(group.tuples.size());
        }
        if (group.nFirst > 0) {
            place.bFreshFraction = nFractionUse > (1ull << 32) / place.nDraw;
            place.nMultiplier = place.bFreshFraction ? 1 : nFractionUse;
            nFractionUse = place.nMultiplier * place.nDraw;
        }
    }
    return plan;
}

// The hands and the board of an accepted trial, waiting to be valued.
template <int kPlayers> struct DealtTrial
{
    const SampleCombo* apDrawn[kPlayers];
    uint64_t nBoard; // board mask
    HandKey nKey;    // board key
};

// Values the hands of a dealt trial and adds its weight to the winners in sums (indexed by place).
template <int kPlayers>
inline void CreditTrial(const DealtTrial<kPlayers>& trial, const SamplePlace* pPlaces,
                        OutcomeSums<kPlayers>& sums)
{
    HandValue anValues[kPlayers];
    HandValue nBest = 0;
    double dWeight = 1.0;
    for (int k = 0; k < kPlayers; ++k) {
        const SampleCombo& combo = *trial.apDrawn[k];
        dWeight *= combo.dWeight;
        anValues[k] = EvaluateKeyed(trial.nKey + combo.nKey, CardMask{trial.nBoard | combo.mask.nBits}) &
                      pPlaces[k].nFoldMask;
        nBest = anValues[k] > nBest ? anValues[k] : nBest;
    }
    uint32_t nWinners = 0; // bit k: place k holds the best hand
    for (int k = 0; k < kPlayers; ++k)
        nWinners |= static_cast<uint32_t>(anValues[k] == nBest) << k;
    sums.dTotal += dWeight;
    // Equity is win plus tie share; it is formed when the results are written.
    if ((nWinners & (nWinners - 1)) == 0) [[likely]] {
        sums.adWin[__builtin_ctz(nWinners)] += dWeight; // one bit set
    } else {
        const double dShare = dWeight / std::popcount(nWinners);
        for (int k = 0; k < kPlayers; ++k)
            if (nWinners & (1u << k)) {
                sums.adTieShare[k] += dShare;
                sums.adTie[k] += dWeight;
            }
    }
}

// The trials of one part of a run: a plan of kPlayers players whose every group list is non-empty,
// dealing nToCome (0 to 5) board cards from its own random stream. bHardwareDeposit: the processor has a
// fast pdep. RunTo continues where the last call ended, so a run can meet its caller between calls and
// still draw one unbroken sequence per part.
//
// The work of a trial is a long chain (random numbers, tuple, hands, board, values, sums) with little
// to do beside it, so the loop overlaps trials: it values the last accepted deal while it deals a trial,
// and draws the first group's tuple two trials ahead.
template <int kPlayers, bool bHardwareDeposit> class TrialStream
{
  public:
    TrialStream(const SamplePlan& plan, CardMask board, CardMask known, int nToCome, uint64_t nSeed)
        : m_pPlaces(plan.aPlaces), m_board(board), m_nToCome(nToCome), m_deck(known),
          // Every accepted set of hands leaves the same number of cards for the board.
          m_draws(nToCome, static_cast<uint32_t>(kCardCount - CountMaskCards(known) - 2 * kPlayers)),
          m_nBoardKey(MaskKey(board)), m_mix{nSeed}, m_pFirstTuples(plan.aPlaces[0].pTuples)
    {
        m_nNextIndex = DrawFirst();
        m_nIndexAfter = DrawFirst();
    }

    // Sums by place in the sampling order.
    const OutcomeSums<kPlayers>& GetSums() const { return m_sums; }

    // Draws trials until this part has drawn nTarget in all, and values every accepted deal.
    void RunTo(uint64_t nTarget)
    {
        const SamplePlace* const pPlaces = m_pPlaces;
        const uint32_t* const pFirstTuples = m_pFirstTuples;
        DealtTrial<kPlayers> pending{};
        bool bPending = false;
        while (m_sums.nDrawn < nTarget) {
            ++m_sums.nDrawn;
            uint32_t nTuple = pFirstTuples ? pFirstTuples[m_nNextIndex] : m_nNextIndex;
            m_nNextIndex = m_nIndexAfter;
            m_nIndexAfter = DrawFirst();
            if (bPending)
                CreditTrial(pending, pPlaces, m_sums);
            bPending = false;

            // One tuple per group; a card held in two groups rejects the trial (no two members of a group
            // share one).
            DealtTrial<kPlayers> dealt;
            uint64_t nHands = 0;
            uint64_t nFraction = 0;
            bool bCollision = false;
            for (int k = 0; k < kPlayers; ++k) {
                const SamplePlace& place = pPlaces[k];
                if (k == 0 || place.nDraw == 0) {
                    dealt.apDrawn[k] = &place.pList[(nTuple >> place.nShift) & place.nIndexMask];
                } else {
                    if (place.bFreshFraction)
                        nFraction = m_mix.Next();
                    uint64_t nPart = nFraction * place.nMultiplier;
                    const uint32_t nIndex = TakeRandomIndex(nPart, place.nDraw);
                    if (place.pTuples) [[unlikely]] {
                        // A group's first member holds the lowest bits of its tuple.
                        nTuple = place.pTuples[nIndex];
                        dealt.apDrawn[k] = &place.pList[nTuple & place.nIndexMask];
                    } else {
                        dealt.apDrawn[k] = &place.pList[nIndex];
                    }
                }
                const uint64_t nCards = dealt.apDrawn[k]->mask.nBits;
                bCollision = (nCards & nHands) != 0;
                if (bCollision)
                    break;
                nHands |= nCards;
            }
            if (bCollision)
                continue;
            // Every board completion is equally likely for every accepted set of hands, so the missing
            // board cards come from the cards the hands leave.
            CardMask cards = m_board;
            dealt.nKey = m_nBoardKey;
            CardMask used{nHands};
            if (m_nToCome > 0) {
                if (bHardwareDeposit)
                    m_deck.DealByRank(m_draws, used, cards, dealt.nKey, m_mix.Next());
                else
                    m_deck.Deal(m_nToCome, used, cards, dealt.nKey,
                                [this] { return static_cast<uint32_t>(m_mix.Next() >> 32); });
            }
            dealt.nBoard = cards.nBits;
            ++m_sums.nAccepted;
            pending = dealt;
            bPending = true;
        }
        if (bPending)
            CreditTrial(pending, pPlaces, m_sums);
    }

  private:
    // Place 0 opens the first group. Its draws run two trials ahead, and the tuple is fetched into the
    // cache when it is drawn, so that reading it a trial later does not hold the loop up.
    uint32_t DrawFirst()
    {
        uint64_t nFraction = m_mix.Next();
        const uint32_t nIndex = TakeRandomIndex(nFraction, m_pPlaces[0].nDraw);
        if (m_pFirstTuples)
            __builtin_prefetch(m_pFirstTuples + nIndex);
        return nIndex;
    }

    const SamplePlace* m_pPlaces;
    CardMask m_board;
    int m_nToCome;
    SamplerDeck m_deck;
    RankDraws m_draws;
    HandKey m_nBoardKey;
    SplitMix64 m_mix;
    const uint32_t* m_pFirstTuples;
    uint32_t m_nNextIndex = 0;
    uint32_t m_nIndexAfter = 0;
    OutcomeSums<kPlayers> m_sums;
};

// Trials of a piece (SampledPieces.h).
constexpr uint64_t kTrialsPerPiece = 1u << 14;

template <int kPlayers> void AddSums(OutcomeSums<kPlayers>& total, const OutcomeSums<kPlayers>& part)
{
    for (int k = 0; k < kPlayers; ++k) {
        total.adWin[k] += part.adWin[k];
        total.adTie[k] += part.adTie[k];
        total.adTieShare[k] += part.adTieShare[k];
    }
    total.dTotal += part.dTotal;
    total.nDrawn += part.nDrawn;
    total.nAccepted += part.nAccepted;
}

// Runs the trials of a plan of kPlayers players in pieces on the engine's parts (SampledPieces.h). The
// trials are drawn in rounds that end at the progress thresholds (when progress is asked), at the
// give-up point and at the trial count; a piece cut by a round's end continues its stream in the next
// round, so the rounds do not change the figures either. Progress is asked between rounds on the
// calling thread. Returns false when no deal was accepted within the first trials.
template <int kPlayers, bool bHardwareDeposit>
bool RunTrials(const SamplePlan& plan, CardMask board, CardMask known, int nToCome, uint64_t nTrials,
               SampleSums& sums, SampleProgress pProgress, void* pContext)
{
    using Stream = TrialStream<kPlayers, bHardwareDeposit>;
    const uint64_t nRunSeed = g_EngineRandom.Next64();
    auto makePiece = [&](uint64_t nPiece) {
        return std::make_unique<Stream>(plan, board, known, nToCome, PieceSeed(nRunSeed, nPiece));
    };
    CSampledPieces<Stream, OutcomeSums<kPlayers>, decltype(makePiece)> pieces(
        nTrials, kTrialsPerPiece, GetSamplingPartCount(), makePiece);
    auto publish = [&] {
        const OutcomeSums<kPlayers> total = pieces.GetSums();
        for (int k = 0; k < kPlayers; ++k) {
            sums.adWin[plan.anPlayers[k]] = total.adWin[k];
            sums.adTie[plan.anPlayers[k]] = total.adTie[k];
            sums.adTieShare[plan.anPlayers[k]] = total.adTieShare[k];
        }
        sums.dTotal = total.dTotal;
        sums.nDrawn = total.nDrawn;
        sums.nAccepted = total.nAccepted;
    };

    const uint64_t nGiveUp = std::min(nTrials, kTrialsBeforeGivingUp);
    uint64_t nThreshold = pProgress ? 1024 : UINT64_MAX;
    const uint64_t nStep = static_cast<uint64_t>(1024 / kPlayers) * 1024;
    while (pieces.GetDrawn() < nTrials) {
        const uint64_t nDrawnBefore = pieces.GetDrawn();
        uint64_t nEnd = std::min(nTrials, nThreshold);
        if (nDrawnBefore < nGiveUp)
            nEnd = std::min(nEnd, nGiveUp);
        pieces.RunTo(nEnd);
        publish();
        if (nEnd == nGiveUp && sums.nAccepted == 0)
            return false;
        if (nEnd >= nThreshold) {
            if (sums.nAccepted > 0 && !pProgress(pContext, sums))
                break;
            nThreshold += nStep;
        }
    }
    publish();
    return true;
}

using TrialRunner = bool (*)(const SamplePlan&, CardMask, CardMask, int, uint64_t, SampleSums&,
                             SampleProgress, void*);

// The loops for 1 to kMaxEquityPlayers players with one way of dealing the board.
template <bool bHardwareDeposit, int... kCounts>
constexpr std::array<TrialRunner, sizeof...(kCounts)> TrialRunners(std::integer_sequence<int, kCounts...>)
{
    return {RunTrials<kCounts + 1, bHardwareDeposit>...};
}

// Runs the sampler on the players' lists, dealing nToCome (0 to 5) board cards. Returns false when no
// deal is possible or none was accepted within the first trials.
bool RunSampler(const std::vector<SamplePlayer>& players, CardMask board, CardMask known, int nToCome,
                uint64_t nTrials, SampleSums& sums, SampleProgress pProgress, void* pContext)
{
    const SamplePlan plan = PlanSampling(players, nTrials);
    for (const SampleGroup& group : plan.groups)
        if (group.nMembers > 1 && group.tuples.empty())
            return false;
    static constexpr auto s_hardware =
        TrialRunners<true>(std::make_integer_sequence<int, kMaxEquityPlayers>{});
    static constexpr auto s_portable =
        TrialRunners<false>(std::make_integer_sequence<int, kMaxEquityPlayers>{});
    const TrialRunner pRun = (HasFastBitDeposit() ? s_hardware : s_portable)[plan.nPlayers - 1];
    return pRun(plan, board, known, nToCome, nTrials, sums, pProgress, pContext);
}

// False when the deal cannot be sampled: no player, a player without combinations, or too few cards
// left for the hands and the board.
bool CanSample(const std::vector<SamplePlayer>& players, CardMask known, int nToCome)
{
    if (players.empty() || players.size() > kMaxEquityPlayers || nToCome < 0)
        return false;
    for (const SamplePlayer& player : players)
        if (player.combos.empty())
            return false;
    return kCardCount - CountMaskCards(known) - 2 * static_cast<int>(players.size()) >= nToCome;
}

int CardsToCome(int nStreet, int nBoardCards)
{
    return (nStreet == 0 ? 3 : nStreet == 1 ? 4 : 5) - nBoardCards;
}

} // namespace

int MonteCarloMultiwayEquity(int nPlayers, const EquityRanges& ranges, const std::string& strBoard,
                             const std::string& strDead, int nTrials, double* pEquity, double* pWin,
                             double* pTie, void* pContext, EquityProgressCallback pCallback, int nStreet,
                             const int* pFolded)
{
    if (pCallback)
        pCallback(pContext, 1, 0.0, nullptr);
    SeedSamplingRun();

    CardMask board;
    CardMask dead;
    const int nBoardCards = CardsTextToMask(KeepStreetBoard(strBoard, nStreet), board);
    CardsTextToMask(strDead, dead);
    if (nBoardCards != CountMaskCards(board))
        return -9;
    const CardMask known = board | dead;

    if (nPlayers < 1 || nPlayers > kMaxEquityPlayers || nTrials < 0)
        return -9;
    std::vector<SamplePlayer> players(nPlayers);
    for (int i = 0; i < nPlayers; ++i) {
        for (const DealableCombo& combo :
             ListDealableCombos(ranges[i], known, GetEquityEngine().GetKeyword()))
            players[i].combos.push_back({combo.mask, combo.nKey, combo.dWeight});
        players[i].bFolded = pFolded && pFolded[i] != 0;
    }
    const int nToCome = CardsToCome(nStreet, nBoardCards);
    if (!CanSample(players, known, nToCome))
        return -9;

    SampleSums sums;
    auto writeEquities = [&](const SampleSums& s) {
        if (s.dTotal != 0.0)
            for (int i = 0; i < nPlayers; ++i)
                pEquity[i] = 100.0 * (s.adWin[i] + s.adTieShare[i]) / s.dTotal;
    };
    struct Reporter
    {
        decltype(writeEquities)& write;
        EquityProgressCallback pCallback;
        void* pContext;
        double* pEquity;
    } reporter{writeEquities, pCallback, pContext, pEquity};
    const SampleProgress pProgress = [](void* p, const SampleSums& s) {
        Reporter& r = *static_cast<Reporter*>(p);
        r.write(s);
        return r.pCallback(r.pContext, 0, 1.5 * static_cast<double>(s.nDrawn), r.pEquity) != 0;
    };
    const bool bAccepted = RunSampler(players, board, known, nToCome, static_cast<uint64_t>(nTrials), sums,
                                      pCallback ? pProgress : nullptr, &reporter);
    if (!bAccepted || sums.dTotal <= 0.0)
        return -9;
    writeEquities(sums);
    if (pCallback)
        pCallback(pContext, 0, 1.5 * sums.nDrawn, pEquity);
    for (int i = 0; i < nPlayers; ++i) {
        pEquity[i] = 100.0 * (sums.adWin[i] + sums.adTieShare[i]) / sums.dTotal;
        pWin[i] = 100.0 * sums.adWin[i] / sums.dTotal;
        pTie[i] = 100.0 * sums.adTie[i] / sums.dTotal;
    }
    return 0;
}

int MonteCarloComboEquity(const CardMask* pMasks, const double* pWeights, const int* pCounts, int nPlayers,
                          CardMask board, int nBoardCards, CardMask known, int nTrials, double* pWin,
                          double* pTieShare, int nStreet)
{
    SeedSamplingRun();
    if (nPlayers < 1 || nPlayers > kMaxEquityPlayers || nTrials < 0 || nBoardCards != CountMaskCards(board))
        return -9;
    known |= board;
    std::vector<SamplePlayer> players(nPlayers);
    for (int i = 0; i < nPlayers; ++i) {
        const int nCount =
            pCounts[i] < 0 ? 0 : (pCounts[i] > kComboListLength ? kComboListLength : pCounts[i]);
        for (int k = 0; k < nCount; ++k) {
            const CardMask mask = pMasks[i * kComboListLength + k];
            const double dWeight = pWeights[i * kComboListLength + k];
            if (CountMaskCards(mask) != 2 || mask.Overlaps(known) || dWeight <= 0.0)
                continue;
            players[i].combos.push_back({mask, MaskKey(mask), dWeight / 100.0});
        }
    }
    const int nToCome = CardsToCome(nStreet, nBoardCards);
    if (!CanSample(players, known, nToCome))
        return -9;

    SampleSums sums;
    const bool bAccepted =
        RunSampler(players, board, known, nToCome, static_cast<uint64_t>(nTrials), sums, nullptr, nullptr);
    if (!bAccepted || sums.dTotal <= 0.0)
        return -9;
    for (int i = 0; i < nPlayers; ++i) {
        pWin[i] = 100.0 * sums.adWin[i] / sums.dTotal;
        pTieShare[i] = 100.0 * sums.adTieShare[i] / sums.dTotal;
    }
    return 0;
}
