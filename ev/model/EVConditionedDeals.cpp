// Figures below a decision on a board not yet dealt whose share of a hand depends on the board: every seat's
// hand and the board cards not given are dealt, each deal weighing what the actions on the path take of the
// dealt hands on the dealt board, so that a figure counts only the hands and boards its path holds on.
#include "ev/model/EVConditionedDeals.h"

#include "common/AppSettings.h"
#include "core/cards/CardConversion.h"
#include "core/cards/HandEvaluator.h"
#include "core/engine/PartThreads.h"
#include "core/engine/RandomGenerators.h"
#include "core/engine/SampledPieces.h"
#include "core/engine/WorkerPool.h"
#include "ev/model/EVComboSlots.h"
#include "ev/model/EVOpenBoardDivide.h"
#include "ev/model/EVSeatRanges.h"
#include "ev/model/EVStop.h"
#include "ev/model/EVTreeData.h"
#include "ev/model/EVTreeNode.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

// Deals per piece of the worker pool.
constexpr long long kDealsPerPiece = 4096;
// Deals tried between two questions whether to stop (each classifies the hands on the board: about a
// millisecond in all).
constexpr long long kTriesBetweenQuestions = 64;

// A seat's hands with their cumulative weights, drawn by weight.
struct SeatHands
{
    std::vector<std::array<int, 2>> aCards; // rank x 4 + suit
    std::vector<double> adCumulative;

    int Draw(std::uint64_t nRandom) const
    {
        const double u = double(nRandom >> 11) * 0x1.0p-53 * adCumulative.back();
        const auto it = std::upper_bound(adCumulative.begin(), adCumulative.end(), u);
        return int(std::min<size_t>(size_t(it - adCumulative.begin()), adCumulative.size() - 1));
    }
};

// One decision of the path: the node's division of its player's hand, the action taken, the board cards of
// its street, and where the deals keep the codes of its player's hand on them (-1: not needed).
struct PathStep
{
    const COpenBoardDivide* pDivide;
    int nAction;
    int nSeat;
    int nCards;
    int nKeySlot;
};

} // namespace

struct CEVConditionedDeals::Path
{
    std::vector<PathStep> aSteps;
    const CEVTreeNode* pTop = nullptr; // the first decision on an open board, where the deals start
    std::vector<int> anSeats;          // the seats dealt: every seat in the game
    std::vector<SeatHands> aHands;     // per dealt seat, its hands at pTop
    std::array<int, 5> anGiven{};      // the board cards given (rank x 4 + suit), -1 where not
    int nSlot[kEVSeats];               // the dealt seat's index, -1 for a seat not dealt
};

namespace {

// One deal: each dealt seat's two cards and the board (rank x 4 + suit).
struct Deal
{
    std::array<std::array<std::uint8_t, 2>, kEVSeats> aHole;
    std::array<std::uint8_t, 5> anBoard;
};

int EngineCardOf(int c)
{
    return RangeCardToEngineCard(c / 4, c % 4);
}

} // namespace

// The deals shared by every figure below one decision on an open board: each seat's hand from its range
// there and the whole board, and for each deal the codes of the hands that the decisions below test, each
// on the board of its street (classified once for all figures).
struct CEVConditionedDeals::Deals
{
    // The deals of each piece in piece order, and per deal of a piece the codes of its slots, one per slot.
    // Kept as dealt: neither copied together nor freed before the run's next start, so that no step of a
    // run spends long on the memory.
    std::vector<std::vector<Deal>> aPieceDeals;
    std::vector<std::vector<std::uint32_t>> aPieceKeys;
    std::vector<std::pair<int, int>> aKeySlots; // seat and board cards of each code kept
    bool bDealt = false;                        // every piece dealt (false: the run stopped first)

    int FindSlot(int nSeat, int nCards) const
    {
        const auto it = std::find(aKeySlots.begin(), aKeySlots.end(), std::make_pair(nSeat, nCards));
        return it == aKeySlots.end() ? -1 : int(it - aKeySlots.begin());
    }
};

namespace {

// The weight of the path for the dealt hands and board: the product of what each decision takes.
double PathWeight(const CEVConditionedDeals::Path& path, const Deal& deal, const std::uint32_t* pnKeys,
                  std::vector<double>& adTake)
{
    double w = 1.0;
    for (const PathStep& step : path.aSteps) {
        const auto& hole = deal.aHole[size_t(path.nSlot[step.nSeat])];
        adTake.resize(step.pDivide->GetSlotCount());
        step.pDivide->Divide(hole[0] / 4, hole[0] % 4, hole[1] / 4, hole[1] % 4,
                             step.nKeySlot >= 0 ? pnKeys[step.nKeySlot] : 0u, 100.0, adTake.data());
        w *= adTake[size_t(step.pDivide->GetListCount() + step.nAction)] / 100.0;
        if (w <= 0.0)
            return 0.0;
    }
    return w;
}

// Deals nDeals times on the worker pool, in pieces of their own streams: every seat's hand by the weights of
// its range (a deal where two hands share a card is dealt again) and the board cards not given; keeps the
// codes of the slots' hands.
void DealHands(CEVStop& stop, const CEVConditionedDeals::Path& path, long long nDeals, std::uint64_t nSeed,
               CEVConditionedDeals::Deals& deals)
{
    // A seat with no hand left off the board is never dealt: no deal.
    for (const SeatHands& hands : path.aHands)
        if (hands.aCards.empty())
            nDeals = 0;
    const long long nPieces = (nDeals + kDealsPerPiece - 1) / kDealsPerPiece;
    deals.aPieceDeals.resize(static_cast<size_t>(nPieces));
    deals.aPieceKeys.resize(static_cast<size_t>(nPieces));
    const size_t nSlots = deals.aKeySlots.size();
    deals.bDealt = stop.RunPieces(std::uint64_t(nPieces), [&](std::uint64_t nPiece) {
        const long long nWanted = std::min(kDealsPerPiece, nDeals - (long long)nPiece * kDealsPerPiece);
        SplitMix64 random{PieceSeed(nSeed, nPiece)};
        std::vector<Deal>& aDeals = deals.aPieceDeals[size_t(nPiece)];
        std::vector<std::uint32_t>& anKeys = deals.aPieceKeys[size_t(nPiece)];
        Deal deal{};
        for (long long nTries = 0; (long long)aDeals.size() < nWanted && nTries < nWanted * 50; ++nTries) {
            // Stopped: bDealt stays false, no deal is visited.
            if ((nTries + 1) % kTriesBetweenQuestions == 0 && PieceStopped())
                return;
            std::uint64_t nUsed = 0;
            for (int c : path.anGiven)
                if (c >= 0)
                    nUsed |= std::uint64_t(1) << c;
            bool bClash = false;
            for (size_t i = 0; i < path.aHands.size() && !bClash; ++i) {
                const std::array<int, 2>& hole =
                    path.aHands[i].aCards[size_t(path.aHands[i].Draw(random.Next()))];
                const std::uint64_t nHole = (std::uint64_t(1) << hole[0]) | (std::uint64_t(1) << hole[1]);
                bClash = (nUsed & nHole) != 0;
                nUsed |= nHole;
                deal.aHole[i] = {std::uint8_t(hole[0]), std::uint8_t(hole[1])};
            }
            if (bClash)
                continue;
            int anBoard[5];
            for (int i = 0; i < 5; ++i) {
                int c = path.anGiven[size_t(i)];
                while (c < 0) {
                    const int d = int(ScaleRandom(std::uint32_t(random.Next() >> 32), 52));
                    if (!(nUsed & (std::uint64_t(1) << d)))
                        c = d;
                }
                nUsed |= std::uint64_t(1) << c;
                anBoard[i] = c;
                deal.anBoard[size_t(i)] = std::uint8_t(c);
            }
            aDeals.push_back(deal);
            for (size_t k = 0; k < nSlots; ++k) {
                const auto& hole = deal.aHole[size_t(path.nSlot[deals.aKeySlots[k].first])];
                anKeys.push_back(
                    COpenBoardDivide::ClassifyKey(hole[0], hole[1], anBoard, deals.aKeySlots[k].second));
            }
        }
    });
}

// Calls visit(deal, weight, piece) for every deal of positive weight on the path, the pieces on the worker
// pool; false when the run stopped first.
template <class Visit>
bool VisitDeals(CEVStop& stop, const CEVConditionedDeals::Path& path, const CEVConditionedDeals::Deals& deals,
                Visit visit)
{
    const size_t nSlots = deals.aKeySlots.size();
    if (!deals.bDealt)
        return false;
    return stop.RunPieces(std::uint64_t(deals.aPieceDeals.size()), [&](std::uint64_t nPiece) {
        const std::vector<Deal>& aDeals = deals.aPieceDeals[size_t(nPiece)];
        const std::uint32_t* pnKeys = deals.aPieceKeys[size_t(nPiece)].data();
        std::vector<double> adTake;
        for (size_t d = 0; d < aDeals.size(); ++d) {
            const double w = PathWeight(path, aDeals[d], pnKeys + d * nSlots, adTake);
            if (w > 0.0)
                visit(aDeals[d], pnKeys + d * nSlots, w, size_t(nPiece));
        }
    });
}

// The value of each dealt player's hand on the full board.
void EvaluatePlayers(const CEVConditionedDeals::Path& path, const Deal& deal,
                     const std::vector<int>& anPlayers, std::vector<HandValue>& anValue)
{
    CardMask board{};
    for (int c : deal.anBoard)
        board = board | CardMaskOf(EngineCardOf(c));
    anValue.resize(anPlayers.size());
    for (size_t i = 0; i < anPlayers.size(); ++i) {
        const auto& hole = deal.aHole[size_t(path.nSlot[anPlayers[i]])];
        anValue[i] =
            EvaluateMask(board | CardMaskOf(EngineCardOf(hole[0])) | CardMaskOf(EngineCardOf(hole[1])));
    }
}

// The variance of a weighted mean m = sum(w x) / W from the sums of w^2 x^2, w^2 x and w^2.
double MeanVariance(double dW, double dW2X2, double dW2X, double dW2, double dMean)
{
    return dW > 0.0 ? std::max(0.0, dW2X2 - 2.0 * dMean * dW2X + dMean * dMean * dW2) / (dW * dW) : 0.0;
}

// The decisions of the open-board pass on the path down to the node (and its action nAction, unless -1), with
// every seat's hands where the first of them is taken. False where none of them divides by the board.
bool FindConditionedPath(const CEVSeatRanges& ranges, const CEVTreeData& tree, const CEVTreeNode* pNode,
                         int nAction,
                         const std::map<const CEVTreeNode*, std::shared_ptr<COpenBoardDivide>>& divides,
                         const std::string& strKeyword, CEVConditionedDeals::Path& path)
{
    if (!pNode || divides.empty())
        return false;
    bool bConditioned = false;
    const CEVTreeNode* pTop = nullptr;
    auto add = [&](const CEVTreeNode& r, int nIndex) {
        const auto it = divides.find(&r);
        if (it == divides.end() || nIndex < 0 || nIndex >= it->second->GetActionCount())
            return;
        path.aSteps.push_back({it->second.get(), nIndex, std::clamp(r.m_nPlayer, 0, kEVSeats - 1),
                               std::min(r.m_nStreet, 3) + 2, -1});
        bConditioned = bConditioned || it->second->DependsOnBoard();
        pTop = &r;
    };
    if (nAction >= 0)
        add(*pNode, nAction);
    for (const CEVTreeNode* pChild = pNode; pChild->m_pParent; pChild = pChild->m_pParent)
        add(*pChild->m_pParent, pChild->GetIndexInParent());
    if (!bConditioned)
        return false;
    path.pTop = pTop;
    std::fill(std::begin(path.nSlot), std::end(path.nSlot), -1);
    path.anGiven.fill(-1);
    for (int i = 0; i < 5; ++i) {
        const int r = tree.m_nBoard[i][0];
        const int s = tree.m_nBoard[i][1];
        const int c = r * 4 + s;
        if (r >= 0 && r <= 12 && s >= 0 && s <= 3 &&
            std::find(path.anGiven.begin(), path.anGiven.end(), c) == path.anGiven.end())
            path.anGiven[size_t(i)] = c;
    }
    std::uint64_t nBoard = 0;
    for (int c : path.anGiven)
        if (c >= 0)
            nBoard |= std::uint64_t(1) << c;
    for (int s = 0; s < kEVSeats; ++s) {
        if (!tree.m_bUsed[s])
            continue;
        CHandRangeBase range(strKeyword);
        range.SetText(ranges.GetSeatRangeText(pTop, s), kNoRankings);
        SeatHands hands;
        double dTotal = 0.0;
        ForEachComboSlot([&](int r1, int s1, int r2, int s2) {
            if (!range.GetComboFlag(r1, s1, r2, s2))
                return;
            const double w = range.GetComboWeight(r1, s1, r2, s2);
            const int c1 = r1 * 4 + s1;
            const int c2 = r2 * 4 + s2;
            if (w <= 0.0 || (nBoard & ((std::uint64_t(1) << c1) | (std::uint64_t(1) << c2))))
                return;
            dTotal += w;
            hands.aCards.push_back({c1, c2});
            hands.adCumulative.push_back(dTotal);
        });
        path.nSlot[s] = int(path.anSeats.size());
        path.anSeats.push_back(s);
        path.aHands.push_back(std::move(hands));
    }
    return true;
}

// The deals kept below one decision: EVIterations x 250, as a dealt showdown, up to two million (they are
// held for all the figures below it).
long long ConditionedDealCount(const CAppSettings& settings)
{
    return std::min<long long>((long long)std::clamp(settings.m_nEVIterations, 10, 100000) * 250, 2000000);
}

} // namespace

namespace {

// The deals below the path's first open-board decision, dealt at the first figure that asks for them; the
// path's steps learn where their codes are kept.
const CEVConditionedDeals::Deals&
SharedDeals(CEVStop& stop, std::map<const CEVTreeNode*, std::shared_ptr<CEVConditionedDeals::Deals>>& cache,
            const std::map<const CEVTreeNode*, std::shared_ptr<COpenBoardDivide>>& divides, long long nDeals,
            std::uint64_t nSeed, CEVConditionedDeals::Path& path)
{
    std::shared_ptr<CEVConditionedDeals::Deals>& pDeals = cache[path.pTop];
    if (!pDeals) {
        pDeals = std::make_shared<CEVConditionedDeals::Deals>();
        // The codes the decisions below need: each player's hand on the board of his street.
        std::vector<const CEVTreeNode*> aBelow{path.pTop};
        for (size_t i = 0; i < aBelow.size(); ++i) {
            const CEVTreeNode& node = *aBelow[i];
            const auto it = divides.find(&node);
            const std::pair<int, int> slot(std::clamp(node.m_nPlayer, 0, kEVSeats - 1),
                                           std::min(node.m_nStreet, 3) + 2);
            if (it != divides.end() && it->second->DependsOnBoard() && path.nSlot[slot.first] >= 0 &&
                pDeals->FindSlot(slot.first, slot.second) < 0)
                pDeals->aKeySlots.push_back(slot);
            for (int k = 0; k < node.GetActionCount(); ++k)
                if (node.m_pActions[k]->m_pChild)
                    aBelow.push_back(node.m_pActions[k]->m_pChild);
        }
        DealHands(stop, path, nDeals, nSeed, *pDeals);
    }
    for (PathStep& step : path.aSteps)
        step.nKeySlot = step.pDivide->DependsOnBoard() ? pDeals->FindSlot(step.nSeat, step.nCards) : -1;
    return *pDeals;
}

} // namespace

CEVConditionedDeals::CEVConditionedDeals(CEVTreeData& tree, const CAppSettings& settings)
    : m_tree(tree), m_settings(settings)
{
}

CEVConditionedDeals::~CEVConditionedDeals() = default;

void CEVConditionedDeals::Clear()
{
    m_deals.clear();
    m_dealtRecords.clear();
    m_nSeed = m_nStreams = 0;
}

void CEVConditionedDeals::MixSeed(std::uint64_t nSeed)
{
    m_nSeed = SplitMix64{nSeed ^ m_nSeed}.Next();
}

template <class Sums, class Accept, class Visit, class Merge>
CEVConditionedDeals::Summed CEVConditionedDeals::SumDeals(const EVRunContext& run, const CEVTreeNode* pNode,
                                                          int nAction, Accept accept, const Sums& empty,
                                                          Visit visit, Merge merge)
{
    Path path;
    if (!FindConditionedPath(run.ranges, m_tree, pNode, nAction, run.openBoard.divides,
                             m_settings.m_strRandom, path) ||
        !accept(path))
        return Summed::kNone;
    const Deals& deals =
        SharedDeals(run.stop, m_deals, run.openBoard.divides, ConditionedDealCount(m_settings),
                    PieceSeed(m_nSeed, m_nStreams++), path);
    std::vector<Sums> aPieces(deals.aPieceDeals.size(), empty);
    if (!VisitDeals(run.stop, path, deals,
                    [&](const Deal& deal, const std::uint32_t* pnKeys, double w, size_t nPiece) {
                        visit(path, deals, deal, pnKeys, w, aPieces[nPiece]);
                    }))
        return Summed::kStopped;
    for (const Sums& sums : aPieces)
        merge(sums);
    return Summed::kDone;
}

bool CEVConditionedDeals::DealOrders(const EVRunContext& run, const CEVTreeNode* pNode,
                                     const std::vector<int>& anPlayers,
                                     std::map<std::vector<int>, std::array<double, 2>>& orders)
{
    // Per piece: the weight and squared weight of each order, packed four bits a player.
    using PieceOrders = std::unordered_map<std::uint64_t, std::array<double, 2>>;
    std::map<std::vector<int>, std::array<double, 2>> merged;
    double dTotal = 0.0;
    const Summed summed = SumDeals(
        run, pNode, -1, [](const Path&) { return true; }, PieceOrders(),
        [&](const Path& path, const Deals&, const Deal& deal, const std::uint32_t*, double w,
            PieceOrders& sums) {
            std::vector<HandValue> anValue;
            EvaluatePlayers(path, deal, anPlayers, anValue);
            std::uint64_t nOrder = 0;
            for (size_t i = 0; i < anValue.size(); ++i) {
                std::uint64_t nBetter = 0;
                for (HandValue v : anValue)
                    nBetter += v > anValue[i] ? 1 : 0;
                nOrder |= nBetter << (4 * i);
            }
            std::array<double, 2>& order = sums[nOrder];
            order[0] += w;
            order[1] += w * w;
        },
        [&](const PieceOrders& piece) {
            std::vector<std::pair<std::uint64_t, std::array<double, 2>>> aSorted(piece.begin(), piece.end());
            std::sort(aSorted.begin(), aSorted.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& [nOrder, sums] : aSorted) {
                std::vector<int> anRank(anPlayers.size());
                for (size_t i = 0; i < anPlayers.size(); ++i)
                    anRank[i] = int((nOrder >> (4 * i)) & 15u);
                merged[anRank][0] += sums[0];
                merged[anRank][1] += sums[1];
                dTotal += sums[0];
            }
        });
    if (summed == Summed::kNone)
        return false;
    orders.clear();
    // Stopped: no order (the run ends cleared).
    if (summed == Summed::kDone && dTotal > 0.0)
        for (const auto& [anRank, sums] : merged)
            orders[anRank] = {sums[0] / dTotal, sums[1] / (dTotal * dTotal)};
    return true;
}

bool CEVConditionedDeals::DealFrequencies(const EVRunContext& run, const CEVTreeNode& node,
                                          std::vector<double>& adPercent, std::vector<double>& adError)
{
    const auto it = run.openBoard.divides.find(&node);
    if (it == run.openBoard.divides.end())
        return false;
    const COpenBoardDivide& divide = *it->second;
    const size_t nSlots = divide.GetSlotCount();
    const int nLists = divide.GetListCount();
    const int nCards = std::min(node.m_nStreet, 3) + 2;
    const int P = std::clamp(node.m_nPlayer, 0, kEVSeats - 1);
    // Per slot y: sum w y, sum w^2 y^2, sum w^2 y t; then sum w t and sum w^2 t^2 (t: the hand's take by all
    // actions).
    struct Sums
    {
        explicit Sums(size_t n) : adWY(n, 0.0), adW2Y2(n, 0.0), adW2YT(n, 0.0) {}
        std::vector<double> adWY, adW2Y2, adW2YT;
        double dWT = 0.0, dW2T2 = 0.0;
    };
    Sums total(nSlots);
    const Summed summed = SumDeals(
        run, &node, -1, [&](const Path& path) { return path.nSlot[P] >= 0; }, Sums(nSlots),
        [&](const Path& path, const Deals& deals, const Deal& deal, const std::uint32_t* pnKeys, double w,
            Sums& sums) {
            const auto& hole = deal.aHole[size_t(path.nSlot[P])];
            const int nKeySlot = divide.DependsOnBoard() ? deals.FindSlot(P, nCards) : -1;
            const std::uint32_t nKey = nKeySlot >= 0 ? pnKeys[nKeySlot] : 0u;
            std::vector<double> adTake(nSlots);
            divide.Divide(hole[0] / 4, hole[0] % 4, hole[1] / 4, hole[1] % 4, nKey, 100.0, adTake.data());
            double t = 0.0;
            for (int i = 0; i < divide.GetActionCount(); ++i)
                t += adTake[size_t(nLists + i)] / 100.0;
            for (size_t k = 0; k < nSlots; ++k) {
                const double y = adTake[k] / 100.0;
                sums.adWY[k] += w * y;
                sums.adW2Y2[k] += w * w * y * y;
                sums.adW2YT[k] += w * w * y * t;
            }
            sums.dWT += w * t;
            sums.dW2T2 += w * w * t * t;
        },
        [&](const Sums& piece) {
            for (size_t k = 0; k < nSlots; ++k) {
                total.adWY[k] += piece.adWY[k];
                total.adW2Y2[k] += piece.adW2Y2[k];
                total.adW2YT[k] += piece.adW2YT[k];
            }
            total.dWT += piece.dWT;
            total.dW2T2 += piece.dW2T2;
        });
    if (summed != Summed::kDone || !(total.dWT > 0.0))
        return false;
    adPercent.assign(nSlots, 0.0);
    adError.assign(nSlots, 0.0);
    for (size_t k = 0; k < nSlots; ++k) {
        // f = sum w y / sum w t: a ratio of sums over the same deals.
        const double f = total.adWY[k] / total.dWT;
        adPercent[k] = 100.0 * f;
        adError[k] =
            100.0 * std::sqrt(MeanVariance(total.dWT, total.adW2Y2[k], total.adW2YT[k], total.dW2T2, f));
    }
    return true;
}

bool CEVConditionedDeals::DealRecord(const EVRunContext& run, const CEVTreeNode& node, int nAction,
                                     EVEquityInput& input)
{
    std::vector<int> anPlayers;
    // Per piece: sum w, sum w^2, and per player sum w win, sum w tie, sum w e, sum w^2 e^2, sum w^2 e (e: his
    // share of the pot).
    struct Sums
    {
        double dW = 0.0, dW2 = 0.0;
        std::vector<std::array<double, 5>> aPlayers;
    };
    Sums total;
    const Summed summed = SumDeals(
        run, &node, nAction,
        [&](const Path& path) {
            for (int s = 0; s < kEVSeats; ++s)
                if (!input.aSeats[size_t(s)].strRange.empty() && path.nSlot[s] >= 0)
                    anPlayers.push_back(s);
            total.aPlayers.assign(anPlayers.size(), {});
            return anPlayers.size() >= 2;
        },
        Sums(),
        [&](const Path& path, const Deals&, const Deal& deal, const std::uint32_t*, double w, Sums& sums) {
            std::vector<HandValue> anValue;
            EvaluatePlayers(path, deal, anPlayers, anValue);
            const HandValue nBest = *std::max_element(anValue.begin(), anValue.end());
            const double dBest = double(std::count(anValue.begin(), anValue.end(), nBest));
            sums.aPlayers.resize(anPlayers.size());
            sums.dW += w;
            sums.dW2 += w * w;
            for (size_t i = 0; i < anPlayers.size(); ++i) {
                const bool bBest = anValue[i] == nBest;
                const double e = bBest ? 1.0 / dBest : 0.0;
                std::array<double, 5>& a = sums.aPlayers[i];
                a[0] += bBest && dBest == 1.0 ? w : 0.0;
                a[1] += bBest && dBest > 1.0 ? w : 0.0;
                a[2] += w * e;
                a[3] += w * w * e * e;
                a[4] += w * w * e;
            }
        },
        [&](const Sums& piece) {
            total.dW += piece.dW;
            total.dW2 += piece.dW2;
            for (size_t i = 0; i < piece.aPlayers.size(); ++i)
                for (size_t k = 0; k < 5; ++k)
                    total.aPlayers[i][k] += piece.aPlayers[i][k];
        });
    if (summed == Summed::kNone)
        return false;
    if (summed == Summed::kStopped)
        return true; // the run ends cleared
    for (size_t i = 0; i < anPlayers.size(); ++i) {
        EVSeatResult& seat = input.aSeats[size_t(anPlayers[i])];
        const std::array<double, 5>& a = total.aPlayers[i];
        if (!(total.dW > 0.0)) {
            seat.dEquity = seat.dWin = seat.dTie = seat.dEquityError = 0.0;
            continue;
        }
        const double dEquity = a[2] / total.dW;
        seat.dWin = 100.0 * a[0] / total.dW;
        seat.dTie = 100.0 * a[1] / total.dW;
        seat.dEquity = 100.0 * dEquity;
        seat.dEquityError = 100.0 * std::sqrt(MeanVariance(total.dW, a[3], a[4], total.dW2, dEquity));
        if (seat.nHero) {
            input.dHeroEquity = seat.dEquity;
            input.dHeroWin = seat.dWin;
            input.dHeroTie = seat.dTie;
        }
    }
    return true;
}

bool CEVConditionedDeals::IsBelowBoardDivide(const Divides& boardDivides, const CEVTreeNode* pNode)
{
    auto divides = [&](const CEVTreeNode* pDecision) {
        const auto it = boardDivides.find(pDecision);
        return it != boardDivides.end() && it->second->DependsOnBoard();
    };
    if (pNode && divides(pNode))
        return true;
    for (const CEVTreeNode* pChild = pNode; pChild && pChild->m_pParent; pChild = pChild->m_pParent)
        if (pChild->GetIndexInParent() >= 0 && divides(pChild->m_pParent))
            return true;
    return false;
}

void CEVConditionedDeals::DealRecords(const EVRunContext& run, const std::vector<CEVTreeNode*>& list)
{
    for (CEVTreeNode* pNode : list)
        for (int i = 0; i < pNode->GetActionCount() && run.stop.BeginPiece(); ++i)
            if (DealRecord(run, *pNode, i, pNode->m_pActions[i]->m_Input))
                m_dealtRecords.insert(&pNode->m_pActions[i]->m_Input);
}
