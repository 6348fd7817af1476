// How often each action is taken, with card removal.
#include "ev/model/EVActionFrequencies.h"

#include "ev/model/EVConditionedDeals.h"
#include "ev/model/EVRandom128.h"
#include "ev/model/EVRunContext.h"
#include "ev/model/EVSeatRanges.h"
#include "ev/model/EVStop.h"
#include "ev/model/EVTreeNode.h"

#include "common/AppSettings.h"
#include "common/Formatting.h"
#include "core/engine/PartThreads.h"
#include "core/engine/RandomGenerators.h"
#include "core/engine/SampledPieces.h"
#include "core/engine/WorkerPool.h"
#include "ev/model/EVComboSlots.h"
#include "ev/model/EVDiagramTexts.h"

#include <algorithm>
#include <array>
#include <cmath>

struct CEVActionFrequencies::Combo
{
    int r1, s1, r2, s2;
    double dWeight; // percent
};

namespace {

using Combo = CEVActionFrequencies::Combo;

CHandRangeBase NewRange(const std::string& strText, const std::string& strKeyword)
{
    CHandRangeBase range(strKeyword);
    range.SetText(strText, kNoRankings);
    return range;
}

std::vector<Combo> ListCombos(const CHandRangeBase& range)
{
    std::vector<Combo> aCombos;
    ForEachComboSlot([&](int r1, int s1, int r2, int s2) {
        if (range.GetComboFlag(r1, s1, r2, s2))
            aCombos.push_back({r1, s1, r2, s2, range.GetComboWeight(r1, s1, r2, s2)});
    });
    return aCombos;
}

int CardOf(int nRank, int nSuit)
{
    return nRank * 4 + nSuit;
}

int ClassOf(const Combo& c)
{
    return c.r2 * 13 + c.r1;
}

// A combination's cards as bits (card c as bit c), its weight and its hand class.
struct CardBits
{
    std::uint64_t nCards;
    double dWeight;
    int nClass;
};

std::vector<CardBits> ListCardBits(const std::vector<Combo>& aCombos)
{
    std::vector<CardBits> aBits;
    aBits.reserve(aCombos.size());
    for (const Combo& c : aCombos)
        aBits.push_back({(std::uint64_t(1) << CardOf(c.r1, c.s1)) | (std::uint64_t(1) << CardOf(c.r2, c.s2)),
                         c.dWeight, ClassOf(c)});
    return aBits;
}

// Drops the combinations holding a card known at the node that is not the player's own.
void RemoveKnownCards(CHandRangeBase& range, const CEVTreeNode& node)
{
    for (int c = 0; c < node.m_nKnownCards && c < 52; ++c)
        if (node.m_nKnownCardSeat[c] != node.m_nPlayer)
            range.RemoveCardCombos(node.m_nKnownCardRank[c], node.m_nKnownCardSuit[c]);
}

// Drops the combinations holding a card of the board known at the node.
void RemoveBoardCards(CHandRangeBase& range, const CEVTreeNode& node)
{
    for (int c = 0; c < node.m_nKnownCards && c < 52; ++c)
        if (node.m_nKnownCardSeat[c] == -1)
            range.RemoveCardCombos(node.m_nKnownCardRank[c], node.m_nKnownCardSuit[c]);
}

// count / total as a percentage with its text; 0 and "0%" when the total is 0.
void SetShare(CEVTreeNodePercentage& holder, double dCount, double dTotal)
{
    holder.m_dCount = dCount;
    holder.m_dTotal = dTotal;
    holder.m_dPercent = dTotal > 0.0 ? dCount / dTotal * 100.0 : 0.0;
    holder.m_strText = FormatFigure(holder.m_dPercent, 2) + "%";
    holder.m_bValid = 1;
}

// The standard error of a sampled share; its text shows the margin wherever the margin could change the
// shown digits.
void SetShareError(CEVTreeNodePercentage& holder, double dError)
{
    holder.m_dError = dError;
    holder.m_strText = FormatEVFigure(holder.m_dPercent, dError) + "%";
}

// (error / value)^2 of a percentage; 0 for a value of 0.
double RelativeVariance(const CEVTreeNodePercentage& share)
{
    return share.m_dPercent > 0.0 ? (share.m_dError / share.m_dPercent) * (share.m_dError / share.m_dPercent)
                                  : 0.0;
}

double Count(CHandRangeBase range)
{
    return range.GetWeightedComboCount();
}

// The weight of a range's combinations (as shares of 1) in total, holding each card, and being each pair
// of cards: the weight of those sharing no card with a set of cards by inclusion and exclusion.
struct CardWeights
{
    explicit CardWeights(const std::vector<Combo>& aCombos) : adPair(52 * 52, 0.0)
    {
        for (const Combo& o : aCombos) {
            const double w = o.dWeight / 100.0;
            const int c1 = CardOf(o.r1, o.s1);
            const int c2 = CardOf(o.r2, o.s2);
            adCard[size_t(c1)] += w;
            adCard[size_t(c2)] += w;
            adPair[size_t(c1 * 52 + c2)] += w;
            adPair[size_t(c2 * 52 + c1)] += w;
            dTotal += w;
        }
    }
    double Pair(int a, int b) const { return adPair[size_t(a * 52 + b)]; }
    // Of combinations without the two cards.
    double Free(int a, int b) const { return dTotal - adCard[size_t(a)] - adCard[size_t(b)] + Pair(a, b); }
    // Of combinations without any of four different cards (a combination holds two cards at most).
    double Free(int a, int b, int c, int d) const
    {
        return Free(a, b) - adCard[size_t(c)] - adCard[size_t(d)] + Pair(a, c) + Pair(a, d) + Pair(b, c) +
               Pair(b, d) + Pair(c, d);
    }

    double dTotal = 0.0;
    std::array<double, 52> adCard{};
    std::vector<double> adPair;
};

// The combinations of the range without a card of the board.
std::vector<Combo> CombosOffBoard(const std::string& strRange, const std::string& strKeyword,
                                  const CEVTreeNode& node)
{
    std::vector<Combo> aCombos = ListCombos(NewRange(strRange, strKeyword));
    std::erase_if(aCombos, [&](const Combo& o) {
        for (int c = 0; c < node.m_nKnownCards && c < 52; ++c)
            if (node.m_nKnownCardSeat[c] == -1) {
                const int nCard = CardOf(node.m_nKnownCardRank[c], node.m_nKnownCardSuit[c]);
                if (nCard == CardOf(o.r1, o.s1) || nCard == CardOf(o.r2, o.s2))
                    return true;
            }
        return o.dWeight <= 0.0;
    });
    return aCombos;
}

// Whether the combinations are every hand the board leaves, all of one weight: they block every hand alike.
bool IsEveryHand(const std::vector<Combo>& aCombos, const CEVTreeNode& node)
{
    int nBoard = 0;
    for (int c = 0; c < node.m_nKnownCards && c < 52; ++c)
        nBoard += node.m_nKnownCardSeat[c] == -1 ? 1 : 0;
    const size_t nLeft = size_t(52 - nBoard);
    return aCombos.size() == nLeft * (nLeft - 1) / 2 &&
           std::all_of(aCombos.begin(), aCombos.end(),
                       [&](const Combo& o) { return o.dWeight == aCombos.front().dWeight; });
}

} // namespace

void CEVActionFrequencies::ComputeAllActionFrequencies(const Parts& parts, CEVTreeNode* pNode)
{
    if (!pNode || !parts.run.stop.BeginPiece())
        return;
    ComputeActionFrequencies(parts, pNode);
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i)
        ComputeAllActionFrequencies(parts, pNode->m_pActions[i]->m_pChild);
}

void CEVActionFrequencies::SetConditionedFrequencies(const Parts& parts, CEVTreeNode& node)
{
    // Below a decision on an open board that divides by the board: the frequencies of the hands and boards
    // on which the path holds.
    if (std::vector<double> adPercent, adError;
        node.m_nStreet >= 1 && parts.conditioned.DealFrequencies(parts.run, node, adPercent, adError)) {
        size_t nSlot = 0;
        for (int i = 0; i < node.GetActionCount(); ++i) {
            CEVTreeNodeTextInfo& info = node.m_pActions[i]->m_TextInfo;
            const int nLists = node.m_pActions[i]->m_Conditions.GetCount();
            for (int k = 0; k < nLists; ++k, ++nSlot) {
                if (k >= CEVTreeNodeTextInfo::kMaxLines)
                    continue;
                SetShare(info.m_AndFrequency[k], adPercent[nSlot], 100.0);
                SetShareError(info.m_AndFrequency[k], adError[nSlot]);
            }
        }
        for (int i = 0; i < node.GetActionCount(); ++i, ++nSlot) {
            CEVTreeAction& action = *node.m_pActions[i];
            SetShare(action.m_Frequency, adPercent[nSlot], 100.0);
            SetShareError(action.m_Frequency, adError[nSlot]);
            if (action.m_Conditions.GetCount() == 0) {
                SetShare(action.m_TextInfo.m_AndFrequency[0], adPercent[nSlot], 100.0);
                SetShareError(action.m_TextInfo.m_AndFrequency[0], adError[nSlot]);
            }
        }
    }
}

void CEVActionFrequencies::ComputeActionFrequencies(const Parts& parts, CEVTreeNode* pNode)
{
    if (!pNode)
        return;
    CEVTreeNode& node = *pNode;
    const int nActions = node.GetActionCount();
    const bool bPostflop = node.m_nStreet >= 1;

    CHandRangeBase all = NewRange(m_settings.m_strRandom, m_settings.m_strRandom);
    RemoveKnownCards(all, node);
    const double dAll = Count(all);
    CHandRangeBase own = NewRange(node.GetPlayerRangeText(m_settings.m_strRandom, m_settings.m_nDecimals),
                                  m_settings.m_strRandom);
    if (bPostflop)
        RemoveKnownCards(own, node);
    else
        RemoveBoardCards(own, node);
    const double dOwn = Count(own);

    for (int i = 0; i < nActions; ++i) {
        CEVTreeAction& action = *node.m_pActions[i];
        CEVTreeNodeTextInfo& info = action.m_TextInfo;
        if (bPostflop) {
            const int nLists = std::min(action.m_Conditions.GetCount(), int(CEVTreeNodeTextInfo::kMaxLines));
            for (int k = 0; k < nLists; ++k) {
                CHandRangeBase selected = action.m_Conditions.GetAt(k)->m_Range;
                RemoveKnownCards(selected, node);
                const double dSelected = Count(selected);
                SetShare(info.m_AndAllHandsShare[k], dSelected, dAll);
                SetShare(info.m_AndRangeShare[k], dSelected, dOwn);
            }
            // Without AND lists (the remaining hands) the action's one line holds its own hands.
            if (nLists == 0) {
                const double dSelected = Count(action.m_HandRange);
                SetShare(info.m_AndAllHandsShare[0], dSelected, dAll);
                SetShare(info.m_AndRangeShare[0], dSelected, dOwn);
            }
        } else {
            const std::string strHands = parts.run.ranges.PreflopActionHands(node, i);
            action.m_HandRange.Clear();
            action.m_HandRange.ClearComboFlags();
            if (strHands.empty()) {
                SetShare(info.m_AndAllHandsShare[0], 0.0, 0.0);
                SetShare(info.m_AndRangeShare[0], 0.0, 0.0);
            } else {
                action.m_HandRange.SetText(strHands, kNoRankings);
                RemoveKnownCards(action.m_HandRange, node);
                action.m_HandRange.UpdateClassFlags();
                const double dSelected = Count(action.m_HandRange);
                SetShare(info.m_AndAllHandsShare[0], dSelected, dAll);
                SetShare(info.m_AndRangeShare[0], dSelected, dOwn);
            }
        }
    }

    for (int i = 0; i < nActions; ++i) {
        CEVTreeAction& action = *node.m_pActions[i];
        const double dHands = Count(action.m_HandRange);
        SetShare(action.m_AllHandsShare, dHands, action.m_TextInfo.m_AndAllHandsShare[0].m_dTotal);
        SetShare(action.m_RangeShare, dHands, action.m_TextInfo.m_AndRangeShare[0].m_dTotal);
        // Hands divided on sampled boards.
        if (double dVariance = 0.0; parts.run.openBoard.GetHandCountVariance(action, dVariance))
            for (CEVTreeNodePercentage* pShare : {&action.m_AllHandsShare, &action.m_RangeShare})
                SetShareError(*pShare,
                              pShare->m_dTotal > 0.0 ? 100.0 * std::sqrt(dVariance) / pShare->m_dTotal : 0.0);
    }

    double S = 0.0;
    double dVarianceSum = 0.0;
    std::array<double, kMaxEVActions> adVariance{};
    std::array<std::array<double, CEVTreeNodeTextInfo::kMaxLines>, kMaxEVActions> adListVariance{};
    for (int i = 0; i < nActions; ++i) {
        CEVTreeAction& action = *node.m_pActions[i];
        action.m_Frequency.m_dShare = EstimateActionShare(parts, pNode, i, -1, &adVariance[size_t(i)]);
        if (bPostflop) {
            const int nLists = std::min(action.m_Conditions.GetCount(), int(CEVTreeNodeTextInfo::kMaxLines));
            // A single list holds the action's hands: one estimate for both, so the two shares agree (two
            // Monte Carlo estimates of the same hands would differ).
            for (int k = 0; k < nLists; ++k) {
                adListVariance[size_t(i)][size_t(k)] = adVariance[size_t(i)];
                action.m_TextInfo.m_AndFrequency[k].m_dShare =
                    nLists == 1
                        ? action.m_Frequency.m_dShare
                        : EstimateActionShare(parts, pNode, i, k, &adListVariance[size_t(i)][size_t(k)]);
            }
        }
        S += action.m_Frequency.m_dShare;
        dVarianceSum += adVariance[size_t(i)];
    }
    // The error of share / S where the shares were sampled (each share's own variance, and through S the
    // others').
    auto error = [&](double dShare, double dVariance) {
        if (S <= 0.0 || dVarianceSum <= 0.0)
            return 0.0;
        const double f = dShare / S;
        const double dOthers = std::max(0.0, dVarianceSum - dVariance);
        return 100.0 * std::sqrt((1.0 - f) * (1.0 - f) * dVariance + f * f * dOthers) / S;
    };
    for (int i = 0; i < nActions; ++i) {
        CEVTreeAction& action = *node.m_pActions[i];
        CEVTreeNodeTextInfo& info = action.m_TextInfo;
        if (bPostflop && action.m_Conditions.GetCount() > 0) {
            const int nLists = std::min(action.m_Conditions.GetCount(), int(CEVTreeNodeTextInfo::kMaxLines));
            for (int k = 0; k < nLists; ++k) {
                SetShare(info.m_AndFrequency[k], info.m_AndFrequency[k].m_dShare, S);
                SetShareError(info.m_AndFrequency[k],
                              error(info.m_AndFrequency[k].m_dShare, adListVariance[size_t(i)][size_t(k)]));
            }
        } else {
            info.m_AndFrequency[0].m_dShare = action.m_Frequency.m_dShare;
            SetShare(info.m_AndFrequency[0], action.m_Frequency.m_dShare, S);
            SetShareError(info.m_AndFrequency[0], error(action.m_Frequency.m_dShare, adVariance[size_t(i)]));
        }
        SetShare(action.m_Frequency, action.m_Frequency.m_dShare, S);
        SetShareError(action.m_Frequency, error(action.m_Frequency.m_dShare, adVariance[size_t(i)]));
    }

    SetConditionedFrequencies(parts, node);

    // How often the line down to the node is played: the range shares of the actions along the path.
    double dReach = 100.0;
    double dRelativeVariance = 0.0; // of the reach, from the sampled shares along the path
    for (const CEVTreeNode* pChild = pNode; pChild->m_pParent; pChild = pChild->m_pParent) {
        const int nIndex = pChild->GetIndexInParent();
        if (nIndex >= 0) {
            const CEVTreeNodePercentage& share = pChild->m_pParent->m_pActions[nIndex]->m_RangeShare;
            dReach *= share.m_dPercent / 100.0;
            dRelativeVariance += RelativeVariance(share);
        }
    }
    for (int i = 0; i < nActions; ++i) {
        CEVTreeAction& action = *node.m_pActions[i];
        SetShare(action.m_LineFrequency, action.m_RangeShare.m_dPercent * dReach / 100.0, 100.0);
        SetShareError(action.m_LineFrequency,
                      action.m_LineFrequency.m_dPercent *
                          std::sqrt(dRelativeVariance + RelativeVariance(action.m_RangeShare)));
    }
}

bool CEVActionFrequencies::DealFreeCounts(const Parts& parts, const std::vector<Combo>& aHero,
                                          const std::vector<std::vector<Combo>>& aOpponents,
                                          std::array<double, 169>& adFree, std::array<double, 169>& adCounted)
{
    const long long nDeals = (long long)std::max(m_settings.m_nEVIterations, 0) * 100;
    bool bDealable = true;
    for (const auto& aCombos : aOpponents)
        bDealable = bDealable && !aCombos.empty();
    // Dealt in pieces on the worker pool, each from a stream of its own: the same counts whatever the
    // number of threads.
    constexpr long long kDealsPerPiece = 4096;
    const long long nPieces = bDealable ? (nDeals + kDealsPerPiece - 1) / kDealsPerPiece : 0;
    const std::uint64_t nSeed = parts.seeds.Next64();
    std::vector<std::array<double, 169>> aPieceFree(static_cast<size_t>(nPieces));
    std::vector<std::array<double, 169>> aPieceCounted(static_cast<size_t>(nPieces));
    // The combinations' cards as bits, formed once for every deal.
    const std::vector<CardBits> aHeroBits = ListCardBits(aHero);
    std::vector<std::vector<CardBits>> aOpponentBits;
    for (const auto& aCombos : aOpponents)
        aOpponentBits.push_back(ListCardBits(aCombos));
    const bool bAll = parts.run.stop.RunPieces(std::uint64_t(nPieces), [&](std::uint64_t nPiece) {
        SplitMix64 random{PieceSeed(nSeed, nPiece)};
        auto next = [&] { return std::uint32_t(random.Next() >> 32); };
        std::array<double, 169>& adPieceFree = aPieceFree[size_t(nPiece)];
        std::array<double, 169>& adPieceCounted = aPieceCounted[size_t(nPiece)];
        adPieceFree.fill(0.0);
        adPieceCounted.fill(0.0);
        const long long nWanted = std::min(kDealsPerPiece, nDeals - (long long)nPiece * kDealsPerPiece);
        for (long long d = 0; d < nWanted; ++d) {
            bool bClash = false;
            std::uint64_t nUsed = 0;
            for (const std::vector<CardBits>& aBits : aOpponentBits) {
                const CardBits& dealt = aBits[next() % aBits.size()];
                bClash = bClash || (dealt.nCards & nUsed) != 0;
                nUsed |= dealt.nCards;
                // A combination of part weight is kept in that share of its draws.
                if (dealt.dWeight < 100.0)
                    bClash = bClash || next() / 4294967296.0 * 100.0 >= dealt.dWeight;
            }
            if (bClash)
                continue;
            const CardBits& h = aHeroBits[next() % aHeroBits.size()];
            adPieceCounted[size_t(h.nClass)] += 1.0;
            if (!(h.nCards & nUsed))
                adPieceFree[size_t(h.nClass)] += 1.0;
        }
    });
    if (!bAll)
        return 0.0; // stopped: the run ends cleared
    // Whole counts: the sums do not depend on the order the pieces finished in.
    for (size_t p = 0; p < aPieceFree.size(); ++p)
        for (size_t c = 0; c < adFree.size(); ++c) {
            adFree[c] += aPieceFree[p][c];
            adCounted[c] += aPieceCounted[p][c];
        }
    return true;
}

double CEVActionFrequencies::EstimateActionShare(const Parts& parts, CEVTreeNode* pNode, int nAction,
                                                 int nAndList, double* pVariance)
{
    if (pVariance)
        *pVariance = 0.0;
    if (!pNode || nAction < 0 || nAction >= pNode->GetActionCount())
        return 0.0;
    const CEVTreeAction& action = *pNode->m_pActions[nAction];
    CHandRangeBase hero(m_settings.m_strRandom);
    if (pNode->m_nStreet <= 0) {
        hero.SetText(parts.run.ranges.PreflopActionHands(*pNode, nAction), kNoRankings);
        RemoveBoardCards(hero, *pNode);
    } else if (nAndList < 0)
        hero = action.m_HandRange;
    else if (nAndList < action.m_Conditions.GetCount())
        hero = action.m_Conditions.GetAt(nAndList)->m_Range;
    else
        return 0.0;
    const std::vector<Combo> aHero = ListCombos(hero);
    if (aHero.empty())
        return 0.0;

    // A seat that may hold any hand blocks every hand alike and is left out.
    std::vector<std::vector<Combo>> aOpponents;
    for (const EVSeatRecord& seat : pNode->m_Seats)
        if (!seat.strRange.empty() && !seat.nHero)
            if (std::vector<Combo> aCombos = CombosOffBoard(seat.strRange, m_settings.m_strRandom, *pNode);
                !IsEveryHand(aCombos, *pNode))
                aOpponents.push_back(std::move(aCombos));
    // The seats that folded on the way hold hands from the ranges they folded with: their cards block the
    // player's as the opponents' do.
    const EVHandEnd end = parts.run.ranges.GetHandEnd(pNode);
    for (int s = 0; s < kEVSeats; ++s) {
        if (!end.abInGame[s] || end.abInHand[s] || s == pNode->m_nPlayer)
            continue;
        std::vector<Combo> aFolded =
            CombosOffBoard(parts.run.ranges.GetSeatRangeText(pNode, s), m_settings.m_strRandom, *pNode);
        if (!aFolded.empty() && !IsEveryHand(aFolded, *pNode))
            aOpponents.push_back(std::move(aFolded));
    }

    // Per hand class: the unblocked pairings and all pairings counted. Where they are counted exactly, each
    // combination keeps its own ratio as well: the combinations of a class may weigh differently (hands
    // divided by the board), and a class's ratio would then miss the count.
    std::array<double, 169> adFree{};
    std::array<double, 169> adCounted{};
    std::vector<double> adComboRatio;
    if (aOpponents.empty()) {
        for (const Combo& h : aHero) {
            adFree[size_t(ClassOf(h))] += 1.0;
            adCounted[size_t(ClassOf(h))] += 1.0;
        }
    } else if (aOpponents.size() == 1) {
        // Exact: every pair of a hero and an opponent combination, the pair counting with the opponent
        // combination's weight. Per card the weight of the opponent's combinations holding it gives the
        // blocked weight of a hero combination by inclusion and exclusion.
        const CardWeights other(aOpponents[0]);
        for (const Combo& h : aHero) {
            const double dFree = other.Free(CardOf(h.r1, h.s1), CardOf(h.r2, h.s2));
            adFree[size_t(ClassOf(h))] += dFree;
            adCounted[size_t(ClassOf(h))] += other.dTotal;
            adComboRatio.push_back(other.dTotal > 0.0 ? dFree / other.dTotal : 0.0);
        }
    } else if (aOpponents.size() == 2) {
        // Exact: every hero combination with every combination of the smaller range that shares no card
        // with it, weighing that combination's weight times the weight of the larger range's combinations
        // free of the four cards.
        const bool bFirstSmaller = aOpponents[0].size() <= aOpponents[1].size();
        const std::vector<Combo>& aOuter = aOpponents[bFirstSmaller ? 0 : 1];
        const CardWeights inner(aOpponents[bFirstSmaller ? 1 : 0]);
        std::vector<std::array<int, 2>> anOuter;
        std::vector<double> adOuter;
        double dTotal = 0.0;
        for (const Combo& o : aOuter) {
            anOuter.push_back({CardOf(o.r1, o.s1), CardOf(o.r2, o.s2)});
            adOuter.push_back(o.dWeight / 100.0);
            dTotal += adOuter.back() * inner.Free(anOuter.back()[0], anOuter.back()[1]);
        }
        for (const Combo& h : aHero) {
            const int c1 = CardOf(h.r1, h.s1);
            const int c2 = CardOf(h.r2, h.s2);
            double dFree = 0.0;
            for (size_t j = 0; j < anOuter.size(); ++j) {
                const auto [o1, o2] = anOuter[j];
                if (o1 != c1 && o1 != c2 && o2 != c1 && o2 != c2)
                    dFree += adOuter[j] * inner.Free(c1, c2, o1, o2);
            }
            adFree[size_t(ClassOf(h))] += dFree;
            adCounted[size_t(ClassOf(h))] += dTotal;
            adComboRatio.push_back(dTotal > 0.0 ? dFree / dTotal : 0.0);
        }
    } else if (!DealFreeCounts(parts, aHero, aOpponents, adFree, adCounted)) {
        return 0.0; // stopped: the run ends cleared
    }

    // Each hero combination's weight scaled by its unblocked ratio, or its class's where dealt (0 for a class
    // never counted). A class whose combinations weigh alike gets the same either way.
    double dCount = 0.0;
    double dHands = 0.0;
    std::array<double, 169> adClassWeight{};
    std::array<double, 169> adFirstWeight;
    std::array<bool, 169> abAlike;
    adFirstWeight.fill(-1.0);
    abAlike.fill(true);
    for (const Combo& h : aHero) {
        const size_t nClass = size_t(ClassOf(h));
        adFirstWeight[nClass] = adFirstWeight[nClass] < 0.0 ? h.dWeight : adFirstWeight[nClass];
        abAlike[nClass] = abAlike[nClass] && h.dWeight == adFirstWeight[nClass];
    }
    for (size_t i = 0; i < aHero.size(); ++i) {
        const Combo& h = aHero[i];
        const size_t nClass = size_t(ClassOf(h));
        const double dRatio = !abAlike[nClass] && i < adComboRatio.size() ? adComboRatio[i]
                              : adCounted[nClass] > 0.0                   ? adFree[nClass] / adCounted[nClass]
                                                                          : 0.0;
        dCount += h.dWeight / 100.0 * dRatio;
        dHands += h.dWeight / 100.0;
        adClassWeight[nClass] += h.dWeight / 100.0;
    }
    if (pVariance) {
        double dVariance = 0.0;
        // A dealt ratio is a share of its deals: binomial.
        if (aOpponents.size() > 2)
            for (size_t c = 0; c < adClassWeight.size(); ++c)
                if (adCounted[c] > 0.0) {
                    const double dRatio = adFree[c] / adCounted[c];
                    dVariance += adClassWeight[c] * adClassWeight[c] * dRatio * (1.0 - dRatio) / adCounted[c];
                }
        // Hands divided on sampled boards carry that sampling, scaled as the count is.
        if (nAndList < 0 && pNode->m_nStreet > 0 && dHands > 0.0)
            if (double dSampled = 0.0; parts.run.openBoard.GetHandCountVariance(action, dSampled))
                dVariance += dSampled * (dCount / dHands) * (dCount / dHands);
        *pVariance = dVariance;
    }
    return dCount;
}
