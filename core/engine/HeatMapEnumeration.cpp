/*
 * Finds win, tie and equity sums for many hero hands at once against two or more other players, by
 * going through the runouts of a board that has at least three cards. Prepare checks the input and
 * lists the other players' hands and the runouts; Run then works through a slice of the runouts on
 * several threads and may be called again for further slices. Each thread owns one sweep object,
 * so the shared lists are only read while threads run. Afterwards Run adds the sweeps' sums to the
 * totals per hero, which Prepare resets.
 */
#include "core/engine/HeatMapEnumeration.h"

#include "core/cards/HandEvaluator.h"
#include "core/engine/ComboEquityTable.h"
#include "core/engine/EngineText.h"
#include "core/engine/PartThreads.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

namespace {

// Bits of a CardMask: the running sums are indexed by bit position.
constexpr int kBits = 64;

// One set of hands of the other players on a runout: the best value among them, how many hold it, the
// product of their weights and their cards.
struct HandSet
{
    uint32_t nBest = 0;
    int nSharing = 0;
    double dWeight = 0.0;
    uint64_t nCards = 0;
};

// The two bit positions of a hero combination, lower first.
struct HeroBits
{
    // The mask must hold exactly two cards. With bits 3 and 17 set, the trailing zeros give 3 and
    // 63 minus the 46 leading zeros gives 17. Query relies on b1 being the lower, because pair
    // sums are stored only under that order.
    int b1 = 0;
    int b2 = 0;
    explicit HeroBits(CardMask mask) : b1(std::countr_zero(mask.nBits)), b2(63 - std::countl_zero(mask.nBits))
    {
    }
};

} // namespace

// One part's work area: the sets of one runout and the running sums of the sweep, by the number of
// other players sharing the best value (class j holds the sets where j + 1 of them do).
class CHeatMapSweep
{
  public:
    CHeatMapSweep(int nOthers, size_t nHeroes)
        : m_nOthers(nOthers), m_running(static_cast<size_t>(nOthers) * kClassSize), m_sums(nHeroes)
    {
    }

    std::vector<HeatMapCellSums>& Sums() { return m_sums; }

    // Sorts the others' sets and the heroes by value, then walks both lists once, so that a hero
    // costs a few table reads instead of a pass over the sets. Results are added to m_sums, which
    // keeps growing from runout to runout until Run collects it.
    void RunRunout(const std::vector<CardMask>& heroes, const std::vector<HandKey>& heroKeys,
                   const std::vector<std::vector<DealableCombo>>& others, CardMask board, CardMask runout)
    {
        const CardMask full = board | runout;
        const HandKey nBoardKey = MaskKey(full);
        // The other players' values on this runout, 0 for a hand that meets the runout.
        m_values.resize(others.size());
        for (size_t i = 0; i < others.size(); ++i) {
            m_values[i].resize(others[i].size());
            for (size_t k = 0; k < others[i].size(); ++k) {
                const DealableCombo& combo = others[i][k];
                // 0 doubles as the mark for a hand that cannot be held here, and AddSets skips it;
                // a real hand must therefore never be valued 0.
                m_values[i][k] = combo.mask.Overlaps(runout)
                                     ? 0u
                                     : EvaluateKeyed(nBoardKey + combo.nKey, full | combo.mask);
            }
        }
        m_sets.clear();
        AddSets(others, 0, runout.nBits, runout.nBits, 0, 0, 1.0);
        std::sort(m_sets.begin(), m_sets.end(),
                  [](const HandSet& a, const HandSet& b) { return a.nBest < b.nBest; });

        m_heroOrder.clear();
        for (size_t h = 0; h < heroes.size(); ++h)
            if (heroKeys[h] != 0 && !heroes[h].Overlaps(runout))
                m_heroOrder.emplace_back(EvaluateKeyed(nBoardKey + heroKeys[h], full | heroes[h]),
                                         static_cast<int>(h));
        std::sort(m_heroOrder.begin(), m_heroOrder.end());

        // The running sums belong to one runout and must start at zero. m_less needs no clearing:
        // each position is written in the first loop of its group before the second loop reads it.
        std::fill(m_running.begin(), m_running.end(), 0.0);
        m_less.resize(static_cast<size_t>(m_nOthers) * m_heroOrder.size());
        size_t t = 0;
        for (size_t g = 0; g < m_heroOrder.size();) {
            const uint32_t a = m_heroOrder[g].first;
            size_t gEnd = g;
            while (gEnd < m_heroOrder.size() && m_heroOrder[gEnd].first == a)
                ++gEnd;
            // Only sets strictly below the group's value are in the running sums when the first
            // queries are made, so these give the weight the heroes beat. The cursor t never moves
            // back, since both lists ascend.
            while (t < m_sets.size() && m_sets[t].nBest < a)
                Add(m_sets[t++]);
            for (size_t q = g; q < gEnd; ++q) {
                const HeroBits bits(heroes[static_cast<size_t>(m_heroOrder[q].second)]);
                for (int j = 0; j < m_nOthers; ++j)
                    m_less[q * static_cast<size_t>(m_nOthers) + static_cast<size_t>(j)] = Query(j, bits);
            }
            // Adding the sets of equal value now makes the growth since the first query the tied
            // weight. Merging this step with the one above would count ties as wins.
            while (t < m_sets.size() && m_sets[t].nBest == a)
                Add(m_sets[t++]);
            for (size_t q = g; q < gEnd; ++q) {
                const HeroBits bits(heroes[static_cast<size_t>(m_heroOrder[q].second)]);
                HeatMapCellSums& sums = m_sums[static_cast<size_t>(m_heroOrder[q].second)];
                for (int j = 0; j < m_nOthers; ++j) {
                    const double dLess = m_less[q * static_cast<size_t>(m_nOthers) + static_cast<size_t>(j)];
                    const double dTie = Query(j, bits) - dLess;
                    sums.dWin += dLess;
                    sums.dTie += dTie;
                    // dTie keeps the full weight of the tied sets, while equity takes only the
                    // hero's share: with j = 1 two others tie with the hero, the pot splits three
                    // ways and a third is added.
                    sums.dEquity += dLess + dTie / (j + 2); // j + 1 others share the best value with the hero
                }
            }
            g = gEnd;
        }
        // Sets that beat all heroes count neither as win nor tie, but they belong in dTotal, so
        // they are added before the final queries.
        while (t < m_sets.size())
            Add(m_sets[t++]);
        for (const auto& [nValue, h] : m_heroOrder) {
            const HeroBits bits(heroes[static_cast<size_t>(h)]);
            for (int j = 0; j < m_nOthers; ++j)
                m_sums[static_cast<size_t>(h)].dTotal += Query(j, bits);
        }
    }

  private:
    // Per class: the total, 64 sums per card and 64 x 64 per pair of cards (lower bit first).
    static constexpr size_t kClassSize = 1 + kBits + kBits * kBits;

    // Picks one hand per player recursively, passing over hands that meet the runout or a hand
    // already picked. Values 500, 700, 700 take (nBest, nSharing) through (500, 1), (700, 1) and
    // (700, 2). As usable values exceed the initial 0, a finished set has nSharing of at least 1,
    // which Add needs for its class index.
    void AddSets(const std::vector<std::vector<DealableCombo>>& others, size_t i, uint64_t nUsed,
                 uint64_t nRunout, uint32_t nBest, int nSharing, double dWeight)
    {
        if (i == others.size()) {
            // nUsed still contains all runout bits, so the exclusive or strips them and leaves
            // just the players' cards.
            m_sets.push_back({nBest, nSharing, dWeight, nUsed ^ nRunout});
            return;
        }
        const std::vector<DealableCombo>& list = others[i];
        const std::vector<uint32_t>& values = m_values[i];
        for (size_t k = 0; k < list.size(); ++k) {
            const uint32_t v = values[k];
            if (v == 0 || (list[k].mask.nBits & nUsed) != 0)
                continue;
            AddSets(others, i + 1, nUsed | list[k].mask.nBits, nRunout, v > nBest ? v : nBest,
                    v > nBest    ? 1
                    : v == nBest ? nSharing + 1
                                 : nSharing,
                    dWeight * list[k].dWeight);
        }
    }

    // Enters the set's weight in its class once in total, once per card and once per pair of
    // cards: for two players' hands 1 + 4 + 6 additions. Bits are taken out in ascending order,
    // which puts the lower one first in the pair index.
    void Add(const HandSet& set)
    {
        double* pClass = m_running.data() + static_cast<size_t>(set.nSharing - 1) * kClassSize;
        int anBits[2 * kMaxEquityPlayers];
        int n = 0;
        for (uint64_t nCards = set.nCards; nCards != 0; nCards &= nCards - 1)
            anBits[n++] = std::countr_zero(nCards);
        pClass[0] += set.dWeight;
        double* pCards = pClass + 1;
        double* pPairs = pClass + 1 + kBits;
        for (int x = 0; x < n; ++x) {
            pCards[anBits[x]] += set.dWeight;
            for (int y = x + 1; y < n; ++y)
                pPairs[anBits[x] * kBits + anBits[y]] += set.dWeight;
        }
    }

    // Weight of the sets of class j added so far that share no card with the hero.
    double Query(int j, const HeroBits& bits) const
    {
        // A set holding both hero cards is subtracted twice, so the pair sum puts it back once.
        // With a total of 10, 3 on the first card, 2 on the second and 1 on both, 10 - 3 - 2 + 1 =
        // 6 remains.
        const double* pClass = m_running.data() + static_cast<size_t>(j) * kClassSize;
        return pClass[0] - pClass[1 + bits.b1] - pClass[1 + bits.b2] +
               pClass[1 + kBits + bits.b1 * kBits + bits.b2];
    }

    int m_nOthers;
    std::vector<double> m_running;
    std::vector<HeatMapCellSums> m_sums;
    std::vector<std::vector<uint32_t>> m_values;
    std::vector<HandSet> m_sets;
    // Value and hero index, ascending by value. m_less is indexed by position in this list, not by
    // hero index.
    std::vector<std::pair<uint32_t, int>> m_heroOrder;
    std::vector<double> m_less;
};

CHeatMapEnumeration::CHeatMapEnumeration() = default;
CHeatMapEnumeration::~CHeatMapEnumeration() = default;

// Returns false with m_others empty, which makes EstimateWork give 0 and Run do nothing. ranges[0]
// is not read, as the hero hands come from heroes.
bool CHeatMapEnumeration::Prepare(const std::vector<CardMask>& heroes, int nPlayers,
                                  const EquityRanges& ranges, const std::string& strBoard,
                                  const std::string& strDead, int nStreet, const std::string& strKeyword)
{
    m_heroes.clear();
    m_heroKeys.clear();
    m_others.clear();
    m_runouts.clear();
    m_sums.clear();
    m_order.clear();
    // Sweeps are sized for the number of other players and heroes at construction, so old ones
    // cannot serve new input.
    m_sweeps.clear();
    if (nPlayers < 3 || nPlayers > kMaxEquityPlayers)
        return false;
    CardMask dead;
    const int nBoardCards = CardsTextToMask(KeepStreetBoard(strBoard, nStreet), m_board);
    const int nDeadCards = CardsTextToMask(strDead, dead);
    const int nToCome = (nStreet == 0 ? 3 : nStreet == 1 ? 4 : 5) - nBoardCards;
    // A text whose card count differs from the distinct cards in its mask is refused, for instance
    // one naming a card twice.
    if (nBoardCards != CountMaskCards(m_board) || nDeadCards != CountMaskCards(dead) ||
        m_board.Overlaps(dead) || nBoardCards < 3 || nToCome < 0 || nToCome > 2)
        return false;
    m_known = m_board | dead;
    for (int i = 1; i < nPlayers; ++i) {
        m_others.push_back(ListDealableCombos(ranges[static_cast<size_t>(i)], m_known, strKeyword));
        if (m_others.back().empty()) {
            m_others.clear();
            return false;
        }
    }
    m_runouts.resize(kMaxRunouts);
    const int nRunouts = ListRunouts(m_known, nToCome, m_runouts.data());
    m_runouts.resize(static_cast<size_t>(std::max(nRunouts, 0)));
    if (m_runouts.empty()) {
        m_others.clear();
        return false;
    }
    m_heroes = heroes;
    // An unusable hero keeps its place with key 0, so indexes still match the caller's list;
    // RunRunout skips it and its sums stay zero.
    for (const CardMask hero : heroes)
        m_heroKeys.push_back(CountMaskCards(hero) == 2 && !hero.Overlaps(m_known) ? MaskKey(hero) : 0);
    m_sums.assign(heroes.size(), HeatMapCellSums{});
    // A stride through the runouts with no common factor with their count visits each once, spread over
    // the whole list.
    const int R = static_cast<int>(m_runouts.size());
    // For 10 runouts the stride starts at 6, shares the factor 2 and becomes 7, giving the order
    // 0, 7, 4, 1, 8, 5, 2, 9, 6, 3. Even a short first slice thus samples the whole list.
    int nStride = std::max(1, static_cast<int>(R * 0.6180339887));
    while (std::gcd(nStride, R) != 1)
        ++nStride;
    for (int i = 0; i < R; ++i)
        m_order.push_back(static_cast<int>((static_cast<int64_t>(i) * nStride) % R));
    return true;
}

double CHeatMapEnumeration::EstimateWork() const
{
    if (m_others.empty())
        return 0.0;
    const double k = static_cast<double>(m_others.size());
    double dSets = 1.0;
    double dHands = 0.0;
    for (const auto& list : m_others) {
        dSets *= static_cast<double>(list.size());
        dHands += static_cast<double>(list.size());
    }
    const double H = static_cast<double>(m_heroes.size());
    // Sorting plus the additions made by Add, per set. dSets is an upper bound, because it also
    // counts combinations whose cards collide.
    const double dPerSet = std::log2(std::max(dSets, 2.0)) + 1 + 2 * k + k * (2 * k - 1);
    const double dPerRunout = dSets * dPerSet + H * (8 * k + std::log2(std::max(H, 2.0))) + dHands +
                              k * static_cast<double>(1 + kBits + kBits * kBits);
    return static_cast<double>(m_runouts.size()) * dPerRunout;
}

// Handles positions nFirst to nEnd - 1 of m_order, clamped to the list. Returns false when a part
// saw the stop flag; the runouts finished by then are still added, and none is half counted
// because the flag is read between runouts.
bool CHeatMapEnumeration::Run(int nFirst, int nEnd, int nParts, const std::atomic<bool>* pStop)
{
    nFirst = std::clamp(nFirst, 0, GetRunoutCount());
    nEnd = std::clamp(nEnd, nFirst, GetRunoutCount());
    if (m_others.empty() || nFirst == nEnd)
        return true;
    nParts = std::clamp(nParts, 1, nEnd - nFirst);
    // Created before the threads start, so m_sweeps does not change under them, and kept for later
    // calls to reuse their buffers.
    while (static_cast<int>(m_sweeps.size()) < nParts)
        m_sweeps.push_back(
            std::make_unique<CHeatMapSweep>(static_cast<int>(m_others.size()), m_heroes.size()));
    std::atomic<bool> bStopped{false};
    CPartThreads parts(nParts);
    parts.Run([&](int p) {
        CHeatMapSweep& sweep = *m_sweeps[static_cast<size_t>(p)];
        // Parts interleave: with 3 parts from position 10, part 0 takes 10, 13, 16 and so on.
        for (int i = nFirst + p; i < nEnd; i += nParts) {
            if (pStop && pStop->load(std::memory_order_relaxed)) {
                bStopped.store(true);
                return;
            }
            sweep.RunRunout(m_heroes, m_heroKeys, m_others, m_board,
                            m_runouts[static_cast<size_t>(m_order[static_cast<size_t>(i)])]);
        }
    });
    // Parts' sums in part order.
    for (const auto& pSweep : m_sweeps) {
        std::vector<HeatMapCellSums>& part = pSweep->Sums();
        for (size_t h = 0; h < m_sums.size(); ++h) {
            m_sums[h].dEquity += part[h].dEquity;
            m_sums[h].dWin += part[h].dWin;
            m_sums[h].dTie += part[h].dTie;
            m_sums[h].dTotal += part[h].dTotal;
            // Without this reset the next call would add the same sums again. It also lets the
            // loop include sweeps left idle by a call with fewer parts, which contribute zero.
            part[h] = HeatMapCellSums{};
        }
    }
    return !bStopped.load();
}
