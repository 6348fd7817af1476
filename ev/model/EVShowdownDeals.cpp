#include "ev/model/EVShowdownDeals.h"

#include "core/cards/HandEvaluator.h"
#include "core/engine/PartThreads.h"
#include "core/engine/RandomGenerators.h"
#include "core/engine/SampledPieces.h"
#include "core/engine/WorkerPool.h"
#include "ev/model/EVStop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <unordered_map>

namespace {

// Deals per piece: small enough that every thread gets pieces, large enough that a piece outweighs its
// start.
constexpr long long kDealsPerPiece = 4096;

// Draws a combination of a list by weight in constant time (Walker's alias method): a uniform slot, kept
// when the rest of the random value is below the slot's threshold, else its alias. Built once per list,
// read by every piece; the cards of each combination in the forms the deals read are formed here once.
class CComboDraw
{
  public:
    explicit CComboDraw(const std::vector<DealCombo>& aCombos)
        : m_aSlots(aCombos.size()), m_aCards(aCombos.size())
    {
        const size_t n = aCombos.size();
        double dTotal = 0.0;
        for (const DealCombo& c : aCombos)
            dTotal += c.dWeight;
        // Each slot's weight in units of the mean; slots under 1 take their rest from one over 1.
        std::vector<double> adScaled(n);
        std::vector<size_t> anSmall, anLarge;
        for (size_t i = 0; i < n; ++i) {
            m_aSlots[i] = {~0ull, std::uint32_t(i)};
            const DealCombo& c = aCombos[i];
            m_aCards[i] = {CardMaskOf(c.c1) | CardMaskOf(c.c2), CardKey(c.c1) + CardKey(c.c2),
                           (std::uint64_t(1) << c.c1) | (std::uint64_t(1) << c.c2), c.c1, c.c2};
            adScaled[i] = dTotal > 0.0 ? aCombos[i].dWeight * double(n) / dTotal : 1.0;
            (adScaled[i] < 1.0 ? anSmall : anLarge).push_back(i);
        }
        while (!anSmall.empty() && !anLarge.empty()) {
            const size_t s = anSmall.back();
            anSmall.pop_back();
            const size_t l = anLarge.back();
            m_aSlots[s] = {std::uint64_t(std::ldexp(std::max(0.0, adScaled[s]), 64)), std::uint32_t(l)};
            adScaled[l] -= 1.0 - adScaled[s];
            if (adScaled[l] < 1.0) {
                anLarge.pop_back();
                anSmall.push_back(l);
            }
        }
        // What is left is 1 up to rounding: kept whole.
    }

    // A combination's cards: as a mask, as the evaluator's key, as bits (card c as bit c) and by number.
    struct Cards
    {
        CardMask mask;
        HandKey nKey;
        std::uint64_t nBits;
        int c1, c2;
    };
    struct Slot
    {
        std::uint64_t nThreshold; // the slot kept when the rest of the random value is below
        std::uint32_t nAlias;
    };
    // What the deal loop reads, without the vectors between.
    struct View
    {
        const Slot* pSlots;
        const Cards* pCards;
        std::uint32_t nCombos;

        // The index of the combination drawn.
        std::uint32_t Draw(std::uint64_t nRandom) const
        {
            const std::uint32_t i = TakeRandomIndex(nRandom, nCombos);
            return nRandom < pSlots[i].nThreshold ? i : pSlots[i].nAlias;
        }
    };
    View GetView() const { return {m_aSlots.data(), m_aCards.data(), std::uint32_t(m_aSlots.size())}; }

  private:
    std::vector<Slot> m_aSlots;
    std::vector<Cards> m_aCards;
};

// The most seats whose cards a deal passes to the weighed lists.
constexpr size_t kMaxDealtSeats = 10;

// The bits of anHigher[card] & nSet over the cards: with the processor's popcount instruction where it
// has one (a generic build does not use it), else bit by bit.
int CountPairsBitwise(const std::uint64_t* anHigher, const int* pnCards, size_t nCards, std::uint64_t nSet)
{
    int nPairs = 0;
    for (size_t i = 0; i < nCards; ++i)
        for (std::uint64_t n = anHigher[pnCards[i]] & nSet; n; n &= n - 1)
            ++nPairs;
    return nPairs;
}

#if defined(__GNUC__) && defined(__x86_64__)
__attribute__((target("popcnt"))) int CountPairsPopcnt(const std::uint64_t* anHigher, const int* pnCards,
                                                       size_t nCards, std::uint64_t nSet)
{
    int nPairs = 0;
    for (size_t i = 0; i < nCards; ++i)
        nPairs += __builtin_popcountll(anHigher[pnCards[i]] & nSet);
    return nPairs;
}

const bool g_bPopcnt = __builtin_cpu_supports("popcnt");
#endif

int CountPairs(const std::uint64_t* anHigher, const int* pnCards, size_t nCards, std::uint64_t nSet)
{
#if defined(__GNUC__) && defined(__x86_64__)
    if (g_bPopcnt)
        return CountPairsPopcnt(anHigher, pnCards, nCards, nSet);
#endif
    return CountPairsBitwise(anHigher, pnCards, nCards, nSet);
}

// The weight of a list's combinations that share no card with a set of cards, by inclusion and exclusion
// over the cards of the set: all weight, less that of the combinations holding each card, plus that of the
// combinations of two of its cards. A list of few distinct weights counts those pairs by bit masks (per
// weight and card the higher cards it is combined with), others pair by pair.
class CFreeWeight
{
  public:
    explicit CFreeWeight(const std::vector<DealCombo>& aCombos)
    {
        for (const DealCombo& c : aCombos) {
            m_dAll += c.dWeight;
            m_adCard[size_t(c.c1)] += c.dWeight;
            m_adCard[size_t(c.c2)] += c.dWeight;
        }
        for (const DealCombo& c : aCombos) {
            auto it = std::find_if(m_aLevels.begin(), m_aLevels.end(),
                                   [&](const Level& level) { return level.dWeight == c.dWeight; });
            if (it == m_aLevels.end()) {
                if (m_aLevels.size() == kMaxLevels)
                    break;
                it = m_aLevels.insert(it, Level{c.dWeight, {}});
            }
            const int nLow = std::min(c.c1, c.c2);
            it->anHigher[size_t(nLow)] |= std::uint64_t(1) << std::max(c.c1, c.c2);
        }
        if (std::any_of(aCombos.begin(), aCombos.end(), [&](const DealCombo& c) {
                return std::none_of(m_aLevels.begin(), m_aLevels.end(),
                                    [&](const Level& level) { return level.dWeight == c.dWeight; });
            })) {
            m_aLevels.clear();
            m_adPair.assign(52 * 52, 0.0);
            for (const DealCombo& c : aCombos) {
                m_adPair[size_t(c.c1 * 52 + c.c2)] += c.dWeight;
                m_adPair[size_t(c.c2 * 52 + c.c1)] += c.dWeight;
            }
        }
        // A list of most hands: its most common weight's pairs counted as all pairs less the others and
        // those of no combination, so that every mask holds few bits.
        if (aCombos.size() > 52 * 51 / 4 && !m_aLevels.empty() && m_adPair.empty()) {
            std::array<std::uint64_t, 52> anAny{};
            for (const Level& level : m_aLevels)
                for (size_t c = 0; c < 52; ++c)
                    anAny[c] |= level.anHigher[c];
            Level absent{0.0, {}};
            for (size_t c = 0; c < 52; ++c)
                absent.anHigher[c] =
                    ~anAny[c] & ~((std::uint64_t(2) << c) - 1) & ((std::uint64_t(1) << 52) - 1);
            size_t nTop = 0;
            std::vector<int> anCount(m_aLevels.size(), 0);
            for (const DealCombo& c : aCombos)
                for (size_t l = 0; l < m_aLevels.size(); ++l)
                    anCount[l] += m_aLevels[l].dWeight == c.dWeight ? 1 : 0;
            for (size_t l = 1; l < m_aLevels.size(); ++l)
                nTop = anCount[l] > anCount[nTop] ? l : nTop;
            m_dCommon = m_aLevels[nTop].dWeight;
            m_aLevels.erase(m_aLevels.begin() + std::ptrdiff_t(nTop));
            m_aLevels.push_back(absent);
        }
    }

    // nSet: the cards as bits (card c as bit c).
    double Free(const int* pnCards, size_t nCards, std::uint64_t nSet) const
    {
        double d = m_dAll;
        for (size_t i = 0; i < nCards; ++i)
            d -= m_adCard[size_t(pnCards[i])];
        if (m_adPair.empty()) {
            // The pairs of the common weight, where counted as the rest: all pairs less the others.
            int nCommon = int(nCards * (nCards - 1) / 2);
            for (const Level& level : m_aLevels) {
                const int nPairs = CountPairs(level.anHigher.data(), pnCards, nCards, nSet);
                d += level.dWeight * nPairs;
                nCommon -= nPairs;
            }
            d += m_dCommon * nCommon;
        } else {
            for (size_t i = 0; i < nCards; ++i) {
                const double* pRow = &m_adPair[size_t(pnCards[i]) * 52];
                for (size_t j = i + 1; j < nCards; ++j)
                    d += pRow[pnCards[j]];
            }
        }
        return std::max(0.0, d);
    }

  private:
    static constexpr size_t kMaxLevels = 8;
    struct Level
    {
        double dWeight;
        std::array<std::uint64_t, 52> anHigher;
    };
    double m_dAll = 0.0;
    double m_dCommon = 0.0; // the weight of the pairs the levels leave (0: none counted so)
    std::array<double, 52> m_adCard{};
    std::vector<Level> m_aLevels;
    std::vector<double> m_adPair; // per two cards the weight of their combination, without levels
};

// The orders' sums are split into this many shares by a hash of the packed order.
constexpr size_t kOrderShares = 16;

size_t OrderShare(std::uint64_t nOrder)
{
    return size_t((nOrder * 0x9E3779B97F4A7C15ull) >> 60);
}

// Per piece and list: the weight of each order (packed four bits a player), the weights' sum and the sum
// of their squares.
struct PieceOrders
{
    double dWeight = 0.0;
    double dSquares = 0.0;
    // The orders' weights when the piece is done, by share of the orders: share s from anShareStart[s] on.
    std::vector<std::pair<std::uint64_t, double>> aByShare;
    std::array<std::uint32_t, kOrderShares + 1> anShareStart{};

    template <class Entries> void SortByShare(const Entries& entries)
    {
        size_t nEntries = 0;
        for (const auto& entry : entries) {
            ++anShareStart[OrderShare(entry.first) + 1];
            ++nEntries;
        }
        for (size_t i = 1; i <= kOrderShares; ++i)
            anShareStart[i] += anShareStart[i - 1];
        aByShare.resize(nEntries);
        std::array<std::uint32_t, kOrderShares> anNext{};
        std::copy(anShareStart.begin(), anShareStart.end() - 1, anNext.begin());
        for (const auto& entry : entries)
            aByShare[anNext[OrderShare(entry.first)]++] = entry;
    }
};

// The weights of the orders of one piece and list, each summed in the order of its deals. Up to four
// players an order has a slot of its own (two bits a player); more players' orders are hashed.
class COrderSums
{
  public:
    explicit COrderSums(size_t nPlayers) : m_bSlots(nPlayers <= kSlotPlayers) {}

    void Add(std::uint64_t nOrder, std::uint32_t nSlot, double w)
    {
        if (!m_bSlots) {
            m_hashed[nOrder] += w;
            return;
        }
        if (!(m_anTouched[nSlot / 64] & (std::uint64_t(1) << (nSlot % 64)))) {
            m_anTouched[nSlot / 64] |= std::uint64_t(1) << (nSlot % 64);
            m_aSlots[nSlot] = {nOrder, 0.0};
        }
        m_aSlots[nSlot].second += w;
    }
    // The orders and their weights into the piece's shares.
    void SortInto(PieceOrders& orders) const
    {
        if (!m_bSlots) {
            orders.SortByShare(m_hashed);
            return;
        }
        std::vector<std::pair<std::uint64_t, double>> aEntries;
        for (std::uint32_t n = 0; n < kSlots; ++n)
            if (m_anTouched[n / 64] & (std::uint64_t(1) << (n % 64)))
                aEntries.push_back(m_aSlots[n]);
        orders.SortByShare(aEntries);
    }

    static constexpr size_t kSlotPlayers = 4;

  private:
    static constexpr std::uint32_t kSlots = 1u << (2 * kSlotPlayers);
    const bool m_bSlots;
    std::array<std::uint64_t, kSlots / 64> m_anTouched{};
    std::array<std::pair<std::uint64_t, double>, kSlots> m_aSlots;
    std::unordered_map<std::uint64_t, double> m_hashed;
};

// Per player (four bits each) how many players hold a better hand: each pair compared once.
std::uint64_t OrderOf(const HandValue* anValue, size_t nPlayers)
{
    std::uint64_t nOrder = 0;
    for (size_t i = 0; i < nPlayers; ++i)
        for (size_t j = i + 1; j < nPlayers; ++j) {
            nOrder += std::uint64_t(anValue[j] > anValue[i]) << (4 * i);
            nOrder += std::uint64_t(anValue[i] > anValue[j]) << (4 * j);
        }
    return nOrder;
}

// The slot of an order of up to four players (two bits a player).
std::uint32_t SlotOf(std::uint64_t nOrder)
{
    return std::uint32_t((nOrder & 0x3u) | ((nOrder >> 2) & 0xCu) | ((nOrder >> 4) & 0x30u) |
                         ((nOrder >> 6) & 0xC0u));
}

// What every piece of one DealOrders call reads.
struct DealShape
{
    std::vector<CComboDraw::View> aSeats;
    size_t nPlayers = 0;
    CardMask fixedBoard;
    HandKey nFixedKey = 0;
    int nFixed = 0;
    const std::vector<CFreeWeight>* pFree = nullptr;
};

// The deals of one piece into its orders (per list).
void DealPiece(const DealShape& shape, long long nWanted, std::uint64_t nPieceSeed,
               std::vector<PieceOrders>& piece)
{
    SplitMix64 random{nPieceSeed};
    const std::vector<CFreeWeight>& aFree = *shape.pFree;
    const size_t nLists = piece.size();
    const size_t nSeats = shape.aSeats.size();
    const size_t nPlayers = shape.nPlayers;
    const CComboDraw::View* const pSeats = shape.aSeats.data();
    const bool bSlots = nPlayers <= COrderSums::kSlotPlayers;
    std::vector<COrderSums> aSums(nLists, COrderSums(nPlayers));
    std::vector<const CComboDraw::Cards*> apDrawn(nSeats);
    const CComboDraw::Cards** const ppDrawn = apDrawn.data();
    std::vector<HandValue> anValues(nPlayers);
    HandValue* const pnValues = anValues.data();
    int anDealt[2 * kMaxDealtSeats + 5];
    const size_t nHoleCards = std::min(nSeats, kMaxDealtSeats) * 2;
    long long nDealt = 0;
    for (long long nTries = 0; nDealt < nWanted && nTries < nWanted * 50; ++nTries) {
        CardMask used = shape.fixedBoard;
        size_t nDrawn = 0;
        for (; nDrawn < nSeats; ++nDrawn) {
            const CComboDraw::View& seat = pSeats[nDrawn];
            const CComboDraw::Cards& hole = seat.pCards[seat.Draw(random.Next())];
            if (used.Overlaps(hole.mask))
                break;
            used |= hole.mask;
            ppDrawn[nDrawn] = &hole;
        }
        if (nDrawn < nSeats)
            continue;
        CardMask board = shape.fixedBoard;
        HandKey nBoardKey = shape.nFixedKey;
        // The weighed lists count the free weight of every card dealt.
        size_t nCards = nHoleCards;
        for (int n = shape.nFixed; n < 5;) {
            const int c = int(ScaleRandom(std::uint32_t(random.Next() >> 32), 52));
            if (used.Contains(c))
                continue;
            used |= CardMaskOf(c);
            board |= CardMaskOf(c);
            nBoardKey += CardKey(c);
            anDealt[nCards++] = c;
            ++n;
        }
        for (size_t i = 0; i < nPlayers; ++i)
            pnValues[i] = EvaluateKeyed(nBoardKey + ppDrawn[i]->nKey, board | ppDrawn[i]->mask);
        const std::uint64_t nOrder = OrderOf(pnValues, nPlayers);
        const std::uint32_t nSlot = bSlots ? SlotOf(nOrder) : 0;
        ++nDealt;
        if (aFree.empty()) {
            aSums[0].Add(nOrder, nSlot, 1.0);
            piece[0].dWeight += 1.0;
            piece[0].dSquares += 1.0;
            continue;
        }
        std::uint64_t nSet = 0;
        for (size_t i = 0; i < nHoleCards / 2; ++i) {
            anDealt[2 * i] = ppDrawn[i]->c1;
            anDealt[2 * i + 1] = ppDrawn[i]->c2;
            nSet |= ppDrawn[i]->nBits;
        }
        for (size_t i = nHoleCards; i < nCards; ++i)
            nSet |= std::uint64_t(1) << anDealt[i];
        for (size_t k = 0; k < nLists; ++k) {
            const double w = aFree[k].Free(anDealt, nCards, nSet);
            if (w <= 0.0)
                continue;
            aSums[k].Add(nOrder, nSlot, w);
            piece[k].dWeight += w;
            piece[k].dSquares += w * w;
        }
    }
    for (size_t k = 0; k < nLists; ++k)
        aSums[k].SortInto(piece[k]);
}

// The deals of DealShowdownOrders; with weighed lists, each deal counts once per list with its free
// weight, without them once with weight 1. Returns per list the orders summed over the pieces in their
// order, so that the sums do not depend on the order the pieces finished in; every list empty once the
// stop (if any) says the run is to stop.
std::vector<WeighedOrders> DealOrders(const std::vector<std::vector<DealCombo>>& aCombos, size_t nRanked,
                                      const CardMask& fixedBoard, int nFixed, long long nDeals,
                                      std::uint64_t nSeed,
                                      const std::vector<std::vector<DealCombo>>& aWeighed, CEVStop* pStop)
{
    const size_t nLists = std::max<size_t>(aWeighed.size(), 1);
    std::vector<WeighedOrders> aResult(nLists);
    if (nRanked == 0 || nRanked > aCombos.size() || nDeals <= 0)
        return aResult;
    for (const std::vector<DealCombo>& list : aCombos)
        if (list.empty())
            return aResult;
    const size_t nPlayers = nRanked;
    std::vector<CComboDraw> aDraws;
    aDraws.reserve(aCombos.size());
    for (const std::vector<DealCombo>& list : aCombos)
        aDraws.emplace_back(list);
    std::vector<CFreeWeight> aFree;
    aFree.reserve(aWeighed.size());
    for (const std::vector<DealCombo>& list : aWeighed)
        aFree.emplace_back(list);
    DealShape shape;
    for (const CComboDraw& draw : aDraws)
        shape.aSeats.push_back(draw.GetView());
    shape.nPlayers = nPlayers;
    shape.fixedBoard = fixedBoard;
    shape.nFixedKey = MaskKey(fixedBoard);
    shape.nFixed = nFixed;
    shape.pFree = &aFree;
    const long long nPieces = (nDeals + kDealsPerPiece - 1) / kDealsPerPiece;
    std::vector<std::vector<PieceOrders>> aPieces(static_cast<size_t>(nPieces),
                                                  std::vector<PieceOrders>(nLists));
    auto runPieces = [&](std::uint64_t nCount, const std::function<void(std::uint64_t)>& fn) {
        return pStop ? pStop->RunPieces(nCount, fn) : RunPieces(nCount, GetSamplingPartCount(), fn);
    };
    const bool bDealt = runPieces(std::uint64_t(nPieces), [&](std::uint64_t nPiece) {
        const long long nWanted = std::min(kDealsPerPiece, nDeals - (long long)nPiece * kDealsPerPiece);
        DealPiece(shape, nWanted, PieceSeed(nSeed, nPiece), aPieces[size_t(nPiece)]);
    });
    // Summed by packed order first, so that each order is unpacked once: on the pool, each share of the
    // orders summed over the pieces in their order, as one pass would.
    const size_t nShares = kOrderShares * nLists;
    std::vector<std::map<std::uint64_t, double>> aPacked(nShares);
    if (!bDealt || !runPieces(nShares, [&](std::uint64_t nShare) {
            const size_t k = size_t(nShare) / kOrderShares;
            const size_t nOwn = size_t(nShare) % kOrderShares;
            std::map<std::uint64_t, double>& packed = aPacked[size_t(nShare)];
            for (const std::vector<PieceOrders>& piece : aPieces) {
                const PieceOrders& orders = piece[k];
                for (std::uint32_t i = orders.anShareStart[nOwn]; i < orders.anShareStart[nOwn + 1]; ++i)
                    packed[orders.aByShare[i].first] += orders.aByShare[i].second;
            }
        }))
        return std::vector<WeighedOrders>(nLists); // stopped: no deal kept
    for (const std::vector<PieceOrders>& piece : aPieces) {
        for (size_t k = 0; k < nLists; ++k) {
            aResult[k].dWeight += piece[k].dWeight;
            aResult[k].dSquares += piece[k].dSquares;
        }
    }
    for (size_t nShare = 0; nShare < nShares; ++nShare)
        for (const auto& [nOrder, dCount] : aPacked[nShare]) {
            std::vector<int> anRank(nPlayers);
            for (size_t i = 0; i < nPlayers; ++i)
                anRank[i] = int((nOrder >> (4 * i)) & 15u);
            aResult[nShare / kOrderShares].outcomes.emplace(std::move(anRank), dCount);
        }
    return aResult;
}

} // namespace

long long DealShowdownOrders(const std::vector<std::vector<DealCombo>>& aCombos, size_t nRanked,
                             const CardMask& fixedBoard, int nFixed, long long nDeals, std::uint64_t nSeed,
                             std::map<std::vector<int>, double>& outcomes, CEVStop* pStop)
{
    const WeighedOrders dealt =
        DealOrders(aCombos, nRanked, fixedBoard, nFixed, nDeals, nSeed, {}, pStop).front();
    for (const auto& [anRank, dCount] : dealt.outcomes)
        outcomes[anRank] += dCount;
    return (long long)dealt.dWeight;
}

std::vector<WeighedOrders> DealWeighedShowdownOrders(const std::vector<std::vector<DealCombo>>& aCombos,
                                                     size_t nRanked, const CardMask& fixedBoard, int nFixed,
                                                     long long nDeals, std::uint64_t nSeed,
                                                     const std::vector<std::vector<DealCombo>>& aWeighed,
                                                     CEVStop* pStop)
{
    if (aWeighed.empty())
        return {};
    return DealOrders(aCombos, nRanked, fixedBoard, nFixed, nDeals, nSeed, aWeighed, pStop);
}
