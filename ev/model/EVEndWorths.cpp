// The worths of the seats at the ends of the hand: pots shared to the hands dealt from the seats' ranges.
#include "ev/model/EVEndWorths.h"

#include "common/AppSettings.h"
#include "core/cards/CardConversion.h"
#include "core/cards/Deck.h"
#include "ev/model/EVConditionedDeals.h"
#include "ev/model/EVFoldedShowdowns.h"
#include "ev/model/EVRunContext.h"
#include "ev/model/EVSeatRanges.h"
#include "ev/model/EVStop.h"
#include "ev/model/EVTreeData.h"
#include "ev/model/ICMEquity.h"

#include <algorithm>
#include <cmath>

namespace {

// The most ends of the hand below a fold that are dealt again with the hands of each action it is compared
// with.
constexpr int kFoldedAsEnds = 1;

// The ends of the hand in the subtree (a node without a fold action counts as the one end its fold makes).
int CountHandEnds(const CEVTreeNode* pNode)
{
    if (!pNode || CEVEndWorths::IsHandEnd(*pNode))
        return 1;
    int nEnds = 0;
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i)
        nEnds += CountHandEnds(pNode->m_pActions[i]->m_pChild);
    return nEnds;
}

// The node that the fold action at the node leads to; null without one.
const CEVTreeNode* FoldChild(const CEVTreeNode& node)
{
    for (int i = 0; i < kMaxEVActions && node.m_pActions[i]; ++i)
        if (node.m_pActions[i]->m_nKind == CEVTreeAction::kFold)
            return node.m_pActions[i]->m_pChild;
    return nullptr;
}

} // namespace

// The worth of the stacks after the hand at one end, weighted over the orders of the players' hands.
struct CEVEndWorths::Outcomes
{
    Outcomes(const EVHandEnd& endAtNode, bool bCashGame, const std::vector<double>& adPayoutsInUse)
        : end(endAtNode), played(endAtNode), bCash(bCashGame), adPayouts(adPayoutsInUse)
    {
        // At a cash table the worth is what the seat wins or loses in the hand: the pots are shared from
        // stacks of 0, so that a deep stack neither swamps the sums nor cancels in the variance.
        if (bCash)
            std::fill(std::begin(played.adStart), std::end(played.adStart), 0.0);
    }

    // The stacks of adFinal with their rake, weighted; adSquares sums the weighted squares of the values
    // where the outcomes' weights are sampled shares.
    void AddStacks(double dWeight)
    {
        double adEquity[kEVSeats];
        if (bCash)
            std::copy(std::begin(adFinal), std::end(adFinal), adEquity);
        else
            GetPrizeEquities(adPayouts, end, adFinal, adEquity);
        for (int s = 0; s < kEVSeats; ++s) {
            result[size_t(s)].dValue += dWeight * adEquity[s];
            result[size_t(s)].dRake += dWeight * adRake[s];
            adSquares[s] += dWeight * adEquity[s] * adEquity[s];
        }
    }
    // One order of the hands: anRank[i] = how many players hold a better hand than player i.
    void AddOutcome(const std::vector<int>& anRank, double dWeight)
    {
        std::uint32_t anValue[kEVSeats] = {};
        for (size_t i = 0; i < anPlayers.size(); ++i)
            anValue[anPlayers[i]] = std::uint32_t(kEVSeats - anRank[i]);
        played.SharePots(anValue, adFinal, adRake);
        AddStacks(dWeight);
    }
    // Player 0 of two wins with w, ties with t (fractions).
    void AddHeadsUp(double w, double t)
    {
        AddOutcome({0, 1}, w);
        AddOutcome({1, 0}, std::max(0.0, 1.0 - w - t));
        AddOutcome({0, 0}, t);
    }
    // The worths of dealt orders: each order's weight, their sum and the deals they are worth.
    const SeatWorths& SetDealt(const std::map<std::vector<int>, double>& outcomes, double dTotal,
                               double dDeals)
    {
        result = {};
        std::fill(std::begin(adSquares), std::end(adSquares), 0.0);
        if (!(dTotal > 0.0)) {
            // No deal fits the ranges: the pots are shared.
            AddOutcome(std::vector<int>(anPlayers.size(), 0), 1.0);
            return result;
        }
        for (const auto& [anOrder, dCount] : outcomes)
            AddOutcome(anOrder, dCount / dTotal);
        SetSampledVariance(dDeals);
        return result;
    }
    // The sampled mean's variance: the spread of one deal's value over the number of deals.
    void SetSampledVariance(double dDeals)
    {
        for (int s = 0; s < kEVSeats; ++s) {
            const double dMean = result[size_t(s)].dValue;
            result[size_t(s)].dVariance = std::max(0.0, adSquares[s] - dMean * dMean) / dDeals;
        }
    }

    const EVHandEnd end;
    EVHandEnd played;
    const bool bCash;
    const std::vector<double>& adPayouts;
    std::vector<int> anPlayers;
    SeatWorths result{};
    double adFinal[kEVSeats];
    double adRake[kEVSeats];
    double adSquares[kEVSeats] = {};
};

bool CEVEndWorths::IsHandEnd(const CEVTreeNode& node)
{
    return node.m_bFoldEnd || node.m_bShowdown || node.m_bAutoFold || node.GetActionCount() == 0;
}

bool CEVEndWorths::IsValued(const CEVTreeAction& action)
{
    return action.m_nKind != CEVTreeAction::kFold && action.m_nKind != CEVTreeAction::kNotChosen &&
           action.m_pChild;
}

bool CEVEndWorths::ValuesFoldAsActions(const EVRunContext& run, const CEVTreeNode& node) const
{
    return CountHandEnds(FoldChild(node)) <= kFoldedAsEnds &&
           !CEVConditionedDeals::IsBelowBoardDivide(run.openBoard.divides, &node);
}

void CEVEndWorths::BeginPass()
{
    m_endWorths.clear();
    m_adPayouts.clear();
    for (double d : m_tree.m_dPayout)
        if (d > 0.0)
            m_adPayouts.push_back(d);
}

CEVEndWorths::SeatWorths CEVEndWorths::GetEndWorths(const Parts& parts, const CEVTreeNode* pNode, int nFolder)
{
    const auto key = std::make_tuple(pNode, nFolder, parts.run.ranges.GetFoldedAs());
    if (const auto it = m_endWorths.find(key); it != m_endWorths.end())
        return it->second;
    // A stop leaves the ends not yet valued undone (the run then keeps no figure).
    if (!parts.run.stop.BeginPiece())
        return SeatWorths{};
    EVHandEnd end = parts.run.ranges.GetHandEnd(pNode, nFolder);
    // Where the tree stops before the betting is over, a seat that has not matched the bet and could
    // still put chips in gives up the hand: nothing in the tree has him pay more.
    double dTop = 0.0;
    for (int s = 0; s < kEVSeats; ++s)
        if (end.abInHand[s])
            dTop = std::max(dTop, end.adIn[s]);
    for (int s = 0; s < kEVSeats; ++s)
        if (end.abInHand[s] && end.adIn[s] < dTop - 1e-9 && end.adIn[s] < end.adStart[s] - 1e-9)
            end.abInHand[s] = 0;
    Outcomes o(end, m_tree.m_bCashGame, m_adPayouts);
    std::vector<int>& anPlayers = o.anPlayers;
    for (int s = 0; s < kEVSeats; ++s)
        if (end.abInHand[s])
            anPlayers.push_back(s);
    if (anPlayers.size() <= 1) {
        o.played.TakeWholePot(o.adFinal, o.adRake);
        o.AddStacks(1.0);
        return m_endWorths[key] = o.result;
    }

    // The hand is shown down on the board its showdowns show: every card the tree holds from the flop on.
    CardMask fixedBoard{};
    int nFixed = 0;
    const std::string strShowdownBoard = parts.run.ranges.GetShowdownBoard();
    const int nBoardCards = int(strShowdownBoard.size() / 2);
    for (int i = 0; i < nBoardCards; ++i) {
        const int c = RangeCardToEngineCard(m_tree.m_nBoard[i][0], m_tree.m_nBoard[i][1]);
        if (c >= 0 && !fixedBoard.Contains(c)) {
            fixedBoard = fixedBoard | CardMaskOf(c);
            ++nFixed;
        }
    }

    std::vector<std::string> astrRanges;
    for (int s : anPlayers)
        astrRanges.push_back(parts.run.ranges.GetSeatRangeText(pNode, s));
    // The seats that folded on the way hold hands from the ranges they folded with: cards the players at
    // the showdown cannot hold. A seat that may hold any hand changes nothing and is left out.
    std::vector<std::vector<DealCombo>> aFolded;
    std::vector<std::string> astrFolded;
    for (int s = 0; s < kEVSeats; ++s) {
        if (!end.abInGame[s] || end.abInHand[s])
            continue;
        astrFolded.push_back(parts.run.ranges.GetSeatRangeText(pNode, s));
        std::vector<DealCombo> aHands = parts.showdowns.GetDealableCombos(astrFolded.back(), fixedBoard);
        if (!aHands.empty() && !CEVFoldedShowdowns::HoldsEveryHand(aHands, nFixed))
            aFolded.push_back(std::move(aHands));
    }

    if (AddConditionedOrders(parts, pNode, o) ||
        (anPlayers.size() == 2 && aFolded.empty() &&
         AddHeadsUpShowdown(parts, pNode, o, astrRanges, strShowdownBoard, fixedBoard)))
        return m_endWorths[key] = o.result;

    // Three or more players with folded hands that count: the showdown the equities of the players show. A
    // seat whose fold is valued against its other actions as well: its hands are weighed, not dealt, so that
    // one deal serves the end for each of them.
    if (anPlayers.size() >= 3 && !astrFolded.empty()) {
        size_t nVariedEntry = size_t(-1);
        std::vector<std::string> astrVariants;
        GetFoldedVariantRanges(parts.run, pNode, nFolder, end, nVariedEntry, astrVariants);
        CEVFoldedShowdowns::FoldedOrders dealt;
        if (parts.showdowns.GetFoldedOrders(parts.run, astrRanges, astrFolded, fixedBoard, dealt,
                                            nVariedEntry, astrVariants)) {
            if (parts.run.stop.IsStopped())
                return SeatWorths{}; // the run ends cleared: no end is kept
            return m_endWorths[key] = o.SetDealt(dealt.outcomes, dealt.dTotal, dealt.dDeals);
        }
    }

    // Two players with folded seats: the showdown the equities of the two show, folded hands counted.
    if (anPlayers.size() == 2) {
        CEVFoldedShowdowns::FoldedShowdown showdown;
        size_t nVariedEntry = size_t(-1);
        std::vector<std::string> astrVariants;
        GetFoldedVariantRanges(parts.run, pNode, nFolder, end, nVariedEntry, astrVariants);
        if (parts.showdowns.GetFoldedShowdown(parts.run, astrRanges[0], astrRanges[1], astrFolded, fixedBoard,
                                              showdown, true, nVariedEntry, astrVariants)) {
            o.AddHeadsUp(showdown.dWin, showdown.dTie);
            if (showdown.dDeals > 0.0)
                o.SetSampledVariance(showdown.dDeals);
            return m_endWorths[key] = o.result;
        }
    }

    // Otherwise deal: each player's hand from his range, each folded seat's from the range he folded with
    // (a deal where two hands share a card is thrown away), the board cards not given at random.
    std::vector<std::vector<DealCombo>> aCombos;
    bool bDealable = true;
    for (const std::string& strRange : astrRanges) {
        aCombos.push_back(parts.showdowns.GetDealableCombos(strRange, fixedBoard));
        bDealable = bDealable && !aCombos.back().empty();
    }
    for (std::vector<DealCombo>& aHands : aFolded)
        aCombos.push_back(std::move(aHands));
    const long long nDeals = (long long)std::clamp(m_settings.m_nEVIterations, 10, 100000) * 250;
    std::map<std::vector<int>, double> outcomes;
    const long long nDealt =
        bDealable ? DealShowdownOrders(aCombos, anPlayers.size(), fixedBoard, nFixed, nDeals,
                                       parts.showdowns.NextDealSeed(), outcomes, &parts.run.stop)
                  : 0;
    if (parts.run.stop.IsStopped())
        return SeatWorths{};
    return m_endWorths[key] = o.SetDealt(outcomes, double(nDealt), double(nDealt));
}

bool CEVEndWorths::AddConditionedOrders(const Parts& parts, const CEVTreeNode* pNode, Outcomes& o)
{
    // Below a decision on an open board that divides by the board: the hands and boards the path holds on.
    std::map<std::vector<int>, std::array<double, 2>> orders;
    if (!parts.conditioned.DealOrders(parts.run, pNode, o.anPlayers, orders))
        return false;
    if (orders.empty())
        o.AddOutcome(std::vector<int>(o.anPlayers.size(), 0), 1.0); // no deal holds: the pots are shared
    for (const auto& [anOrder, shares] : orders)
        o.AddOutcome(anOrder, shares[0]);
    double adVariance[kEVSeats] = {};
    // A weighted mean's variance: the squared weights' shares times each order's squared distance.
    for (const auto& [anOrder, shares] : orders) {
        const SeatWorths mean = o.result;
        o.result = {};
        o.AddOutcome(anOrder, 1.0);
        for (int s = 0; s < kEVSeats; ++s) {
            const double d = o.result[size_t(s)].dValue - mean[size_t(s)].dValue;
            adVariance[s] += shares[1] * d * d;
        }
        o.result = mean;
    }
    for (int s = 0; s < kEVSeats; ++s)
        o.result[size_t(s)].dVariance = adVariance[s];
    return true;
}

bool CEVEndWorths::AddHeadsUpShowdown(const Parts& parts, const CEVTreeNode* pNode, Outcomes& o,
                                      const std::vector<std::string>& astrRanges,
                                      const std::string& strShowdownBoard, const CardMask& fixedBoard)
{
    const std::vector<int>& anPlayers = o.anPlayers;
    // Two players in a tree of two: the equity passes computed these two ranges exactly.
    if (m_tree.GetPlayerCount() <= 2) {
        for (const CEVTreeNode* pChild = pNode; pChild && pChild->m_pParent; pChild = pChild->m_pParent) {
            const int nIndex = pChild->GetIndexInParent();
            if (nIndex < 0)
                continue;
            const EVActionInput& record = pChild->m_pParent->m_pActions[nIndex]->m_Input;
            bool bSame = true;
            for (int s = 0; s < kEVSeats && bSame; ++s) {
                const auto it = std::find(anPlayers.begin(), anPlayers.end(), s);
                if (it == anPlayers.end())
                    bSame = record.aSeats[size_t(s)].strRange.empty();
                else
                    bSame = record.aSeats[size_t(s)].strRange == astrRanges[size_t(it - anPlayers.begin())];
            }
            // The record serves only when it was computed on the showdown's board.
            bSame = bSame && pChild->m_pParent->m_strEquityBoard == strShowdownBoard;
            if (!bSame ||
                record.aSeats[size_t(anPlayers[0])].dEquity + record.aSeats[size_t(anPlayers[1])].dEquity <
                    50.0)
                continue;
            // The figures of the player who took the action (the other's are their complement).
            const int h = record.aSeats[size_t(anPlayers[1])].nHero ? 1 : 0;
            const double w = record.aSeats[size_t(anPlayers[size_t(h)])].dWin / 100.0;
            const double t = record.aSeats[size_t(anPlayers[size_t(h)])].dTie / 100.0;
            o.AddHeadsUp(h == 0 ? w : std::max(0.0, 1.0 - w - t), t);
            return true;
        }
    }
    // Otherwise the two ranges' showdown enumerated exactly, so that the figure is the same every run.
    std::string strBoard = MaskToText(fixedBoard);
    strBoard.erase(std::remove(strBoard.begin(), strBoard.end(), ' '), strBoard.end());
    double dWin = 0.0;
    double dTie = 0.0;
    if (!parts.showdowns.GetHeadsUpShowdown(parts.run, astrRanges[0], astrRanges[1], strBoard, dWin, dTie))
        return false;
    o.AddHeadsUp(dWin / 100.0, dTie / 100.0);
    return true;
}

int CEVEndWorths::GetFoldVariants(const EVRunContext& run, const CEVTreeNode* pEnd, int nFolder,
                                  std::vector<FoldVariant>& aVariants) const
{
    aVariants.clear();
    if (!pEnd || m_tree.m_bCashGame)
        return -1;
    // The decision of the seat that folds: the end itself (a decision without a fold, played out as it
    // stands) or the decision whose fold leads to it.
    const CEVTreeNode* pDecision = pEnd;
    if (nFolder < 0) {
        const int nIndex = pEnd->GetIndexInParent();
        if (!pEnd->m_pParent || nIndex < 0 ||
            pEnd->m_pParent->m_pActions[nIndex]->m_nKind != CEVTreeAction::kFold)
            return -1;
        pDecision = pEnd->m_pParent;
        aVariants.push_back({nullptr, run.ranges.GetActionRangeText(*pDecision, nIndex)});
    } else if (FoldChild(*pEnd)) {
        return -1;
    }
    const int nSeat = pDecision->m_nPlayer;
    if (nSeat < 0 || nSeat >= kEVSeats || (nFolder >= 0 && nFolder != nSeat) ||
        CountHandEnds(FoldChild(*pDecision)) > kFoldedAsEnds ||
        CEVConditionedDeals::IsBelowBoardDivide(run.openBoard.divides, pDecision)) {
        aVariants.clear();
        return -1;
    }
    // As ComputeNodeTournamentEV values the fold.
    for (int i = 0; i < kMaxEVActions && pDecision->m_pActions[i]; ++i)
        if (IsValued(*pDecision->m_pActions[i]))
            aVariants.push_back({pDecision->m_pActions[i], run.ranges.GetActionRangeText(*pDecision, i)});
    // The end asked for must be one of them.
    const CEVTreeAction* pAsked = run.ranges.GetFoldedAsSeat() == nSeat ? run.ranges.GetFoldedAs() : nullptr;
    const bool bAsked = std::any_of(aVariants.begin(), aVariants.end(),
                                    [&](const FoldVariant& v) { return v.pAction == pAsked; });
    if (!bAsked || aVariants.size() < 2) {
        aVariants.clear();
        return -1;
    }
    return nSeat;
}

bool CEVEndWorths::GetFoldedVariantRanges(const EVRunContext& run, const CEVTreeNode* pEnd, int nFolder,
                                          const EVHandEnd& end, size_t& nVaried,
                                          std::vector<std::string>& astrVariants) const
{
    std::vector<FoldVariant> aVariants;
    const int nSeat = GetFoldVariants(run, pEnd, nFolder, aVariants);
    if (nSeat < 0 || !end.abInGame[nSeat] || end.abInHand[nSeat])
        return false;
    nVaried = 0;
    for (int s = 0; s < nSeat; ++s)
        nVaried += end.abInGame[s] && !end.abInHand[s] ? 1 : 0;
    astrVariants.clear();
    for (const FoldVariant& variant : aVariants)
        astrVariants.push_back(variant.strRange);
    return true;
}

CEVEndWorths::SeatWorth CEVEndWorths::GetFollowingWorth(const Parts& parts, const CEVTreeNode* pNode,
                                                        int nSeat)
{
    if (!pNode)
        return {};
    if (!IsHandEnd(*pNode)) {
        SeatWorth value;
        double dShares = 0.0;
        std::array<SeatWorth, kMaxEVActions> aBelow{};
        for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i) {
            const CEVTreeAction& action = *pNode->m_pActions[i];
            const double f = action.m_Frequency.m_dPercent;
            if (!action.m_pChild || f <= 0.0)
                continue;
            const SeatWorth below = aBelow[size_t(i)] = GetFollowingWorth(parts, action.m_pChild, nSeat);
            value.dValue += f * below.dValue;
            value.dRake += f * below.dRake;
            value.dVariance += f * f * below.dVariance;
            dShares += f;
        }
        if (dShares > 0.0) {
            // Sampled frequencies move the worth by each action's distance from it.
            const double dMean = value.dValue / dShares;
            for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i) {
                const CEVTreeAction& action = *pNode->m_pActions[i];
                if (!action.m_pChild || action.m_Frequency.m_dPercent <= 0.0)
                    continue;
                const double dError = action.m_Frequency.m_dError;
                const double dDistance = aBelow[size_t(i)].dValue - dMean;
                value.dVariance += dError * dError * dDistance * dDistance;
            }
            return {dMean, value.dRake / dShares, value.dVariance / (dShares * dShares)};
        }
    }
    // The hand ends here, or no hands reach any of the node's actions.
    return GetEndWorths(parts, pNode)[size_t(std::clamp(nSeat, 0, kEVSeats - 1))];
}

CEVEndWorths::SeatWorth CEVEndWorths::GetFoldWorth(const Parts& parts, const CEVTreeNode* pNode, int nSeat)
{
    if (!pNode)
        return {};
    const int nSlot = std::clamp(nSeat, 0, kEVSeats - 1);
    // At a cash table a player who folds loses what he has put in, whatever the others do.
    if (m_tree.m_bCashGame && nSeat == pNode->m_nPlayer) {
        const EVHandEnd end = parts.run.ranges.GetHandEnd(pNode, nSeat);
        return {-end.adIn[nSlot], 0.0};
    }
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i) {
        const CEVTreeAction& action = *pNode->m_pActions[i];
        if (action.m_nKind == CEVTreeAction::kFold && action.m_pChild)
            return GetFollowingWorth(parts, action.m_pChild, nSeat);
    }
    // The tree has no fold here: the others play the hand out as it stands.
    return GetEndWorths(parts, pNode, pNode->m_nPlayer)[size_t(nSlot)];
}
