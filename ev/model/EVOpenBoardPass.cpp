// The open-board pass: on a board whose cards are not all given, every hand takes each conditioned action
// in the share of the boards on which the action's conditions hold for it.
#include "ev/model/EVOpenBoardPass.h"

#include "common/AppSettings.h"
#include "common/CardText.h"
#include "core/categories/HandClassifier.h"
#include "core/engine/PartThreads.h"
#include "core/engine/RandomGenerators.h"
#include "core/engine/WorkerPool.h"
#include "ev/model/ConditionCodes.h"
#include "ev/model/EVComboSlots.h"
#include "ev/model/EVOpenBoardDivide.h"
#include "ev/model/EVOpponentHands.h"
#include "ev/model/EVProgressSink.h"
#include "ev/model/EVSeatRanges.h"
#include "ev/model/EVStop.h"
#include "ev/model/EVTreeData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>

namespace {

// Boards classified per node and street at most; a pass that would need more samples the boards.
constexpr std::uint64_t kEnumerationBudget = 4000000;
// Boards a hand's count classifies between two questions whether to stop (well under a millisecond).
constexpr std::uint64_t kBoardsBetweenQuestions = 256;

int CardIndex(int nRank, int nSuit)
{
    return nRank * 4 + nSuit;
}

std::uint64_t CardBit(int nCard)
{
    return std::uint64_t(1) << nCard;
}

} // namespace

// How often each code key occurs over the boards of one hand: every board, or a sample of them.
struct CEVOpenBoardPass::CodeCounts
{
    std::vector<std::pair<std::uint32_t, double>> aCounts;
    double dBoards = 0.0;
    bool bSampled = false;
};

namespace {

using CodeCounts = CEVOpenBoardPass::CodeCounts;

std::uint64_t Binomial(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    std::uint64_t r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * std::uint64_t(n - k + i) / std::uint64_t(i);
    return r;
}

// The suit permutations that leave the hand's two cards and the taken cards where they are (as sets): boards
// that such a permutation maps onto each other give the hand the same codes.
std::vector<std::array<int, 4>> HandSymmetries(int c1, int c2, std::uint64_t nTaken)
{
    std::vector<std::array<int, 4>> aResult;
    std::array<int, 4> perm = {0, 1, 2, 3};
    auto image = [&perm](std::uint64_t nMask) {
        std::uint64_t nImage = 0;
        for (int c = 0; c < 52; ++c)
            if (nMask & CardBit(c))
                nImage |= CardBit(c / 4 * 4 + perm[size_t(c % 4)]);
        return nImage;
    };
    const std::uint64_t nHand = CardBit(c1) | CardBit(c2);
    do {
        if (image(nHand) == nHand && image(nTaken) == nTaken)
            aResult.push_back(perm);
    } while (std::next_permutation(perm.begin(), perm.end()));
    return aResult;
}

// Classifies the hand (cards c1, c2) on every completion of the given board cards by nMissing cards drawn
// from aFree (or on nSamples random completions when nSamples > 0). Enumerating, only one board of each
// set that the hand's suit symmetries map onto each other is classified, counted as often as the set is
// large. With the other seats' hands (pOthers, may be null) a board counts as much as the deals of their
// hands it leaves; sampling, their hands are dealt before the board.
CodeCounts CountCodes(int c1, int c2, const std::vector<int>& anGiven, const std::vector<int>& aFree,
                      int nMissing, std::uint64_t nSamples, std::uint64_t nSeed, std::uint64_t nTaken,
                      const CEVOpponentHands* pOthers)
{
    if (pOthers && pOthers->IsEmpty())
        pOthers = nullptr;
    std::vector<int> aDeck;
    for (int c : aFree)
        if (c != c1 && c != c2)
            aDeck.push_back(c);
    std::unordered_map<std::uint32_t, double> counts;
    int anBoard[5] = {-1, -1, -1, -1, -1};
    for (size_t i = 0; i < anGiven.size() && i < 5; ++i)
        anBoard[i] = anGiven[i];
    const int nGiven = int(anGiven.size());
    const int nCards = nGiven + nMissing;
    HandCategoryInfo info;
    auto classify = [&](double dTimes) {
        int r[5];
        int s[5];
        for (int i = 0; i < 5; ++i) {
            r[i] = i < nCards ? anBoard[i] / 4 : -1;
            s[i] = i < nCards ? anBoard[i] % 4 : -1;
        }
        ClassifyHand(c1 / 4, c1 % 4, c2 / 4, c2 % 4, r[0], s[0], r[1], s[1], r[2], s[2], r[3], s[3], r[4],
                     s[4], info);
        counts[COpenBoardDivide::KeyOf(info)] += dTimes;
    };
    CodeCounts result;
    const int n = int(aDeck.size());
    if (nMissing > n)
        return result;
    std::uint64_t nFixed = CardBit(c1) | CardBit(c2);
    for (int c : anGiven)
        nFixed |= CardBit(c);
    if (nSamples == 0) {
        // Every nMissing-card subset of the deck, in index order.
        std::vector<std::array<int, 4>> aSymmetries = HandSymmetries(c1, c2, nTaken);
        if (pOthers)
            std::erase_if(aSymmetries,
                          [&](const std::array<int, 4>& perm) { return !pOthers->IsInvariant(perm); });
        int anPick[5] = {0, 1, 2, 3, 4};
        for (std::uint64_t nBoard = 1;; ++nBoard) {
            // A stopped run keeps nothing of the piece.
            if (nBoard % kBoardsBetweenQuestions == 0 && PieceStopped())
                break;
            std::uint64_t nDrawn = 0;
            for (int i = 0; i < nMissing; ++i) {
                anBoard[nGiven + i] = aDeck[size_t(anPick[i])];
                nDrawn |= CardBit(anBoard[nGiven + i]);
            }
            // The board stands for its images when it is the least of them.
            std::uint64_t anImages[24];
            int nImages = 0;
            bool bLeast = true;
            for (const std::array<int, 4>& perm : aSymmetries) {
                std::uint64_t nImage = 0;
                for (int i = 0; i < nMissing; ++i) {
                    const int c = anBoard[nGiven + i];
                    nImage |= CardBit(c / 4 * 4 + perm[size_t(c % 4)]);
                }
                bLeast = bLeast && nDrawn <= nImage;
                if (std::find(anImages, anImages + nImages, nImage) == anImages + nImages)
                    anImages[nImages++] = nImage;
            }
            if (pOthers) {
                // The images of the board leave as many deals of the others as the board.
                if (bLeast) {
                    const double dWeight = double(std::max(nImages, 1)) * pOthers->Weight(nFixed | nDrawn);
                    classify(dWeight);
                    result.dBoards += dWeight;
                }
            } else {
                if (bLeast)
                    classify(double(std::max(nImages, 1)));
                result.dBoards += 1.0;
            }
            int i = nMissing - 1;
            while (i >= 0 && anPick[i] == n - nMissing + i)
                --i;
            if (i < 0)
                break;
            ++anPick[i];
            for (int j = i + 1; j < nMissing; ++j)
                anPick[j] = anPick[j - 1] + 1;
        }
    } else {
        SplitMix64 random{nSeed};
        for (std::uint64_t k = 0; k < nSamples; ++k) {
            if ((k + 1) % kBoardsBetweenQuestions == 0 && PieceStopped())
                break;
            std::uint64_t nOthers = nFixed;
            if (pOthers && !pOthers->Deal(random, nOthers))
                break;
            nOthers &= ~nFixed;
            // A partial shuffle draws the missing cards without repeats, none the others hold.
            for (int i = 0; i < nMissing; ++i) {
                int j = 0;
                do
                    j = i + int(ScaleRandom(std::uint32_t(random.Next() >> 32), std::uint32_t(n - i)));
                while (nOthers & CardBit(aDeck[size_t(j)]));
                std::swap(aDeck[size_t(i)], aDeck[size_t(j)]);
                anBoard[nGiven + i] = aDeck[size_t(i)];
            }
            classify(1.0);
            result.dBoards += 1.0;
        }
        result.bSampled = true;
    }
    result.aCounts.assign(counts.begin(), counts.end());
    std::sort(result.aCounts.begin(), result.aCounts.end());
    return result;
}

} // namespace

struct CEVOpenBoardPass::HeroHand
{
    int r1, s1, r2, s2;
    double dWeight;
    size_t nGroup; // the hand whose board codes it shares
};

// The board of a node: the cards given up to its street, the others drawn from what no seat holds.
struct CEVOpenBoardPass::NodeBoard
{
    explicit NodeBoard(const CEVTreeData& tree, const CEVTreeNode& node)
        : nCards(std::min(node.m_nStreet, 3) + 2)
    {
        for (int i = 0; i < nCards; ++i) {
            const int nRank = tree.m_nBoard[i][0];
            const int nSuit = tree.m_nBoard[i][1];
            if (nRank < 0 || nRank > 12 || nSuit < 0 || nSuit > 3 ||
                (nTaken & CardBit(CardIndex(nRank, nSuit))))
                continue;
            anGiven.push_back(CardIndex(nRank, nSuit));
            nTaken |= CardBit(anGiven.back());
        }
        nBoardCards = nTaken;
        for (int c = 0; c < node.m_nKnownCards && c < 52; ++c)
            if (node.m_nKnownCardSeat[c] >= 0 && node.m_nKnownCardRank[c] >= 0 &&
                node.m_nKnownCardSuit[c] >= 0)
                nTaken |= CardBit(CardIndex(node.m_nKnownCardRank[c], node.m_nKnownCardSuit[c]));
        for (int c = 0; c < 52; ++c)
            if (!(nTaken & CardBit(c)))
                aFree.push_back(c);
        nMissing = nCards - int(anGiven.size());
    }

    const int nCards;
    std::vector<int> anGiven;
    std::uint64_t nTaken = 0;
    std::uint64_t nBoardCards = 0; // the given cards
    std::vector<int> aFree;
    int nMissing = 0;
};

// The board codes of the hands, kept for every node of a pass with the same known cards.
struct CEVOpenBoardPass::Codes
{
    std::map<std::tuple<std::uint64_t, int, int, int, int>, CodeCounts> counts;
    // The other seats' hands the counts were weighed by, numbered as they come.
    std::map<std::string, int> others;
};

bool CEVOpenBoardPass::Run(const EVRunContext& run, CEVProgressSink* pProgress,
                           const std::vector<CEVTreeNode*>& list, int nFrom, int nTo, bool bAutomatic,
                           std::minstd_rand& random, std::uint64_t& nSeed)
{
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        CEVTreeNode& node = **it;
        node.m_strActionBoard = m_tree.GetBoardText(node.m_nStreet - 1);
        node.m_strEquityBoard = node.m_strActionBoard;
        if (node.m_pParent && node.m_pParent->m_nStreet < node.m_nStreet)
            node.m_strEquityBoard = m_tree.GetBoardText(node.m_nStreet - 2);
        node.UpdateActionRanges(m_settings.m_strRandom, m_settings.m_nDecimals);
    }
    if (!bAutomatic)
        return false;
    for (CEVTreeNode* pNode : list) {
        for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i) {
            CEVTreeAction& action = *pNode->m_pActions[i];
            for (int k = 0; k < action.m_Conditions.GetCount(); ++k)
                action.m_Conditions.GetAt(k)->m_Range.Clear();
            if (action.TakesRemainingHands()) {
                action.m_HandRange.Clear();
                action.m_HandRange.ClearComboFlags();
            }
            m_results.handCountVariance.erase(&action);
        }
        pNode->m_bOpenBoardDone = 0;
    }
    if (pProgress)
        pProgress->SetPos(nFrom);

    nSeed = (std::uint64_t(random()) << 32) ^ random();
    Codes codes;
    const bool bAllSubconditions = m_settings.m_bEvaluateAllSubconditions != 0;
    const long long nStepsTotal = std::max<long long>(1, 3LL * (long long)list.size());
    long long nSteps = 0;
    for (int nLevel = 1; nLevel <= 3; ++nLevel) {
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            CEVTreeNode& node = **it;
            ++nSteps;
            if (pProgress) {
                const int nPos = int(nFrom + (long long)(nTo - nFrom) * nSteps / nStepsTotal);
                pProgress->SetPos(nPos);
                pProgress->SetPos(nPos + 1);
                if (run.stop.Ask(true))
                    return false;
            }
            if (node.m_nStreet != nLevel || node.m_bOpenBoardDone)
                continue;
            if (!run.stop.BeginPiece())
                return false;
            ComputeNode(run, node, nSeed, bAllSubconditions, codes);
            if (run.stop.IsStopped())
                return false;
            node.m_bOpenBoardDone = 1;
        }
    }
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (!run.stop.BeginPiece())
            return false;
        (*it)->UpdateActionRanges(m_settings.m_strRandom, m_settings.m_nDecimals);
    }
    return true;
}

std::string CEVOpenBoardPass::CollectOthers(const EVRunContext& run, const CEVTreeNode& node,
                                            const NodeBoard& board, CEVOpponentHands& others) const
{
    const std::uint64_t nBoardCards = board.nBoardCards;
    const int nMissing = board.nMissing;
    // A seat that may hold any hand alike changes no board's share.
    std::string strOthers;
    const EVHandEnd end = run.ranges.GetHandEnd(&node);
    for (int s = 0; s < kEVSeats && nMissing > 0; ++s) {
        if (!end.abInGame[s] || s == node.m_nPlayer)
            continue;
        std::uint64_t nBlocked = nBoardCards;
        for (int c = 0; c < node.m_nKnownCards && c < 52; ++c)
            if (node.m_nKnownCardSeat[c] >= 0 && node.m_nKnownCardSeat[c] != s &&
                node.m_nKnownCardRank[c] >= 0 && node.m_nKnownCardSuit[c] >= 0)
                nBlocked |= CardBit(CardIndex(node.m_nKnownCardRank[c], node.m_nKnownCardSuit[c]));
        const std::string strRange = run.ranges.GetSeatRangeText(&node, s);
        CHandRangeBase range(m_settings.m_strRandom);
        range.SetText(strRange, kNoRankings);
        std::vector<CEVOpponentHands::Combo> aCombos;
        int nFits = 0;
        double dFirst = -1.0;
        bool bAlike = true;
        ForEachComboSlot([&](int r1, int s1, int r2, int s2) {
            const int c1 = CardIndex(r1, s1);
            const int c2 = CardIndex(r2, s2);
            if (nBlocked & (CardBit(c1) | CardBit(c2)))
                return;
            ++nFits;
            const double w = range.GetComboFlag(r1, s1, r2, s2) ? range.GetComboWeight(r1, s1, r2, s2) : 0.0;
            dFirst = dFirst < 0.0 ? w : dFirst;
            bAlike = bAlike && w > 0.0 && w == dFirst;
            if (w > 0.0)
                aCombos.push_back({c1, c2, w / 100.0});
        });
        if (bAlike && int(aCombos.size()) == nFits)
            continue;
        others.AddSeat(aCombos);
        strOthers += std::to_string(s) + ":" + strRange + "|";
    }
    return strOthers;
}

void CEVOpenBoardPass::ComputeNode(const EVRunContext& run, CEVTreeNode& node, std::uint64_t nSeed,
                                   bool bAllSubconditions, Codes& codes)
{
    auto& codeCache = codes.counts;
    node.UpdateActionRanges(m_settings.m_strRandom, m_settings.m_nDecimals);
    auto pDivider = std::make_shared<COpenBoardDivide>(node, bAllSubconditions, m_settings.m_strRandom);
    COpenBoardDivide& divider = *pDivider;
    m_results.divides[&node] = pDivider;
    // The player's hands as his last decision on the path left it, computed in this run (parents come
    // first): never the ranges this node's actions kept from an earlier run.
    CHandRangeBase hero(m_settings.m_strRandom);
    hero.SetText(node.GetPlayerRangeText(m_settings.m_strRandom, m_settings.m_nDecimals), kNoRankings);

    const NodeBoard board(m_tree, node);
    const int nCards = board.nCards;
    const std::vector<int>& anGiven = board.anGiven;
    const std::uint64_t nTaken = board.nTaken;
    const std::uint64_t nBoardCards = board.nBoardCards;
    const std::vector<int>& aFree = board.aFree;
    const int nMissing = board.nMissing;
    // Below another decision that divides by the board the frequencies and everything after them are dealt
    // with the boards (CEVConditionedDeals): the counts here only show the hands, on fewer boards.
    bool bDealtBelow = false;
    for (const CEVTreeNode* p = node.m_pParent; p && !bDealtBelow; p = p->m_pParent)
        if (const auto it = m_results.divides.find(p); it != m_results.divides.end())
            bDealtBelow = it->second->DependsOnBoard();
    // The other seats hold hands too (those that folded on the way theirs): a board counts as much as the
    // deals of their hands it leaves. Below a decision that divides by the board their ranges are shares over
    // boards, and the deals there count them.
    CEVOpponentHands others;
    const std::string strOthers = bDealtBelow ? std::string() : CollectOthers(run, node, board, others);
    const CEVOpponentHands* pOthers = others.IsEmpty() ? nullptr : &others;
    // With no card known the suits are alike: the hands of one class meet the same codes on as many boards,
    // so one hand of the class is classified for all of them.
    bool bSuitsAlike = nTaken == 0;
    if (bSuitsAlike && pOthers) {
        std::array<int, 4> perm = {0, 1, 2, 3};
        do
            bSuitsAlike = others.IsInvariant(perm);
        while (bSuitsAlike && std::next_permutation(perm.begin(), perm.end()));
    }
    const int nOthers = codes.others.emplace(strOthers, int(codes.others.size())).first->second;

    std::vector<HeroHand> aHands;
    std::vector<std::pair<int, int>> aGroups; // the cards of each group's classified hand
    std::map<int, size_t> groupOf;
    ForEachComboSlot([&](int r1, int s1, int r2, int s2) {
        if (!hero.GetComboFlag(r1, s1, r2, s2))
            return;
        const int c1 = CardIndex(r1, s1);
        const int c2 = CardIndex(r2, s2);
        if (nBoardCards & (CardBit(c1) | CardBit(c2)))
            return; // a hand holding a board card is never dealt with that board
        const int nKey = bSuitsAlike ? (r1 * 13 + r2) * 2 + (s1 == s2 ? 1 : 0) : c1 * 52 + c2;
        auto [it, bNew] = groupOf.emplace(nKey, aGroups.size());
        if (bNew)
            aGroups.emplace_back(c1, c2);
        aHands.push_back({r1, s1, r2, s2, hero.GetComboWeight(r1, s1, r2, s2), it->second});
    });

    // The codes of each group's hand on every board, or on a sample where that is too many.
    const std::uint64_t nBoards = Binomial(int(aFree.size()) - 2, nMissing);
    const std::uint64_t nGroups = std::max<std::uint64_t>(1, aGroups.size());
    const std::uint64_t nBudget = bDealtBelow ? kEnumerationBudget / 8 : kEnumerationBudget;
    // Where the others' deals are not counted exactly they are dealt with the boards.
    const bool bDealOthers = pOthers && !others.IsExact();
    const std::uint64_t nSamples =
        nBoards * nGroups <= nBudget && !bDealOthers ? 0 : std::max<std::uint64_t>(1000, nBudget / nGroups);
    std::vector<const CodeCounts*> apCounts(aGroups.size(), nullptr);
    std::vector<size_t> anToCount;
    for (size_t g = 0; g < aGroups.size(); ++g) {
        const auto key = std::make_tuple(nTaken, nCards, aGroups[g].first, aGroups[g].second, nOthers);
        if (const auto found = codeCache.find(key); found != codeCache.end())
            apCounts[g] = &found->second;
        else
            anToCount.push_back(g);
    }
    // Where no hand strength is asked the boards change nothing: one board stands for all of them.
    static const CodeCounts s_anyBoard{{{0u, 1.0}}, 1.0, false};
    if (!divider.DependsOnBoard()) {
        std::fill(apCounts.begin(), apCounts.end(), &s_anyBoard);
        anToCount.clear();
    }
    std::vector<CodeCounts> aCounted(anToCount.size());
    if (!run.stop.RunPieces(anToCount.size(), [&](std::uint64_t nPiece) {
            const auto [c1, c2] = aGroups[anToCount[nPiece]];
            SplitMix64 mix{nSeed ^ (std::uint64_t(c1 * 52 + c2) << 40) ^ (std::uint64_t(nCards) << 56) ^
                           nTaken};
            aCounted[nPiece] =
                CountCodes(c1, c2, anGiven, aFree, nMissing, nSamples, mix.Next(), nTaken, pOthers);
            // A hand that no deal of the others fits keeps the boards' plain shares.
            if (pOthers && !(aCounted[nPiece].dBoards > 0.0))
                aCounted[nPiece] =
                    CountCodes(c1, c2, anGiven, aFree, nMissing, nSamples, mix.Next(), nTaken, nullptr);
        }))
        return;
    for (size_t k = 0; k < anToCount.size(); ++k) {
        const size_t g = anToCount[k];
        const auto key = std::make_tuple(nTaken, nCards, aGroups[g].first, aGroups[g].second, nOthers);
        apCounts[g] = &(codeCache[key] = std::move(aCounted[k]));
    }

    EnterMeanTakes(run, node, divider, aHands, aGroups.size(), apCounts);
}

void CEVOpenBoardPass::EnterMeanTakes(const EVRunContext& run, CEVTreeNode& node, COpenBoardDivide& divider,
                                      const std::vector<HeroHand>& aHands, size_t nGroups,
                                      const std::vector<const CodeCounts*>& apCounts)
{
    const int nActions = node.GetActionCount();
    // The lists' hand-strength tests taken once for every code key that occurs.
    std::vector<std::uint32_t> anKeys;
    for (const CodeCounts* pCounts : apCounts)
        for (const auto& [nKey, dCount] : pCounts->aCounts)
            anKeys.push_back(nKey);
    std::sort(anKeys.begin(), anKeys.end());
    anKeys.erase(std::unique(anKeys.begin(), anKeys.end()), anKeys.end());
    divider.PrepareKeys(anKeys);
    const int nLists = divider.GetListCount();
    const size_t nSlots = divider.GetSlotCount();
    auto divide = [&](const HeroHand& h, std::uint32_t nKey, double* adTake) {
        divider.Divide(h.r1, h.s1, h.r2, h.s2, nKey, h.dWeight, adTake);
    };

    // Per hand the mean take over its boards; per action the sampling variance of its weighted count (the
    // hands of a group share their boards, so a group's takes vary together).
    std::vector<double> adMean(aHands.size() * nSlots, 0.0);
    std::vector<std::vector<size_t>> aMembers(nGroups);
    for (size_t h = 0; h < aHands.size(); ++h)
        aMembers[aHands[h].nGroup].push_back(h);
    std::vector<double> adGroupVariance(nGroups * size_t(nActions), 0.0);
    const bool bAllGroups = run.stop.RunPieces(nGroups, [&](std::uint64_t g) {
        const CodeCounts& counts = *apCounts[g];
        if (counts.dBoards <= 0.0)
            return;
        std::vector<double> adTake(nSlots);
        std::vector<double> adSum(static_cast<size_t>(nActions), 0.0);
        std::vector<double> adSquares(size_t(nActions), 0.0);
        std::vector<double> adMeanSum(size_t(nActions), 0.0);
        for (const auto& [nKey, dCount] : counts.aCounts) {
            std::fill(adSum.begin(), adSum.end(), 0.0);
            for (size_t h : aMembers[g]) {
                divide(aHands[h], nKey, adTake.data());
                double* pMean = adMean.data() + h * nSlots; // no slots: an empty vector
                for (size_t s = 0; s < nSlots; ++s)
                    pMean[s] += dCount * adTake[s];
                for (int i = 0; i < nActions; ++i)
                    adSum[size_t(i)] += adTake[size_t(nLists + i)] / 100.0;
            }
            for (int i = 0; i < nActions; ++i) {
                adMeanSum[size_t(i)] += dCount * adSum[size_t(i)];
                adSquares[size_t(i)] += dCount * adSum[size_t(i)] * adSum[size_t(i)];
            }
        }
        for (size_t h : aMembers[g])
            for (size_t s = 0; s < nSlots; ++s)
                adMean[h * nSlots + s] /= counts.dBoards;
        if (counts.bSampled)
            for (int i = 0; i < nActions; ++i) {
                const double dMean = adMeanSum[size_t(i)] / counts.dBoards;
                adGroupVariance[g * size_t(nActions) + size_t(i)] =
                    std::max(0.0, adSquares[size_t(i)] / counts.dBoards - dMean * dMean) / counts.dBoards;
            }
    });
    if (!bAllGroups)
        return;

    // The hands enter the lists and actions with their mean takes.
    auto enter = [](CHandRangeBase& range, const HeroHand& h, double dWeight) {
        range.SetComboFlag(h.r1, h.s1, h.r2, h.s2, 1);
        range.SetComboWeight(h.r1, h.s1, h.r2, h.s2, std::clamp(dWeight, 0.0, 100.0));
    };
    for (size_t h = 0; h < aHands.size(); ++h) {
        int nList = 0;
        for (int i = 0; i < nActions; ++i) {
            CEVTreeAction& action = *node.m_pActions[i];
            if (action.TakesRemainingHands()) {
                if (adMean[h * nSlots + size_t(nLists + i)] > 0.0)
                    enter(action.m_HandRange, aHands[h], adMean[h * nSlots + size_t(nLists + i)]);
                continue;
            }
            for (int k = 0; k < action.m_Conditions.GetCount(); ++k, ++nList)
                if (adMean[h * nSlots + size_t(nList)] > 0.0)
                    enter(action.m_Conditions.GetAt(k)->m_Range, aHands[h],
                          adMean[h * nSlots + size_t(nList)]);
        }
    }
    m_tree.CollectActionHandRanges(&node);
    // An action with several lists takes a hand on the boards where any of them holds: its weight is the
    // mean of what the lists together took, not the largest of the lists' means.
    for (size_t h = 0; h < aHands.size(); ++h) {
        const HeroHand& hand = aHands[h];
        for (int i = 0; i < nActions; ++i) {
            CEVTreeAction& action = *node.m_pActions[i];
            if (!action.TakesRemainingHands() && action.m_Conditions.GetCount() > 1 &&
                action.m_HandRange.GetComboFlag(hand.r1, hand.s1, hand.r2, hand.s2))
                action.m_HandRange.SetComboWeight(
                    hand.r1, hand.s1, hand.r2, hand.s2,
                    std::clamp(adMean[h * nSlots + size_t(nLists + i)], 0.0, 100.0));
        }
    }
    for (int i = 0; i < nActions; ++i) {
        double dVariance = 0.0;
        for (size_t g = 0; g < nGroups; ++g)
            dVariance += adGroupVariance[g * size_t(nActions) + size_t(i)];
        if (dVariance > 0.0)
            m_results.handCountVariance[node.m_pActions[i]] = dVariance;
    }
}

CEVOpenBoardPass::CEVOpenBoardPass(CEVTreeData& tree, const CAppSettings& settings)
    : m_tree(tree), m_settings(settings)
{
}

CEVOpenBoardPass::~CEVOpenBoardPass() = default;

void CEVOpenBoardPass::Clear()
{
    m_results.divides.clear();
    m_results.handCountVariance.clear();
}
