// EVs of cash games and tournaments: every action valued by what follows it in the tree, against folding.
#include "ev/model/EVCalculator.h"

#include "common/AppSettings.h"
#include "common/Formatting.h"
#include "core/cards/CardConversion.h"
#include "core/cards/Deck.h"
#include "core/cards/HandEvaluator.h"
#include "ev/model/EVComboSlots.h"
#include "ev/model/EVShowdownDeals.h"
#include "ev/model/EVTreeBetting.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsHandEnd(const CEVTreeNode& node)
{
    return node.m_bFoldEnd || node.m_bShowdown || node.m_bAutoFold || node.GetActionCount() == 0;
}

// The most ends of the hand below a fold that are dealt again with the hands of each action it is compared
// with.
constexpr int kFoldedAsEnds = 1;

// The ends of the hand in the subtree (a node without a fold action counts as the one end its fold makes).
int CountHandEnds(const CEVTreeNode* pNode)
{
    if (!pNode || IsHandEnd(*pNode))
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

// A fold is worth nothing by definition; an action not chosen yet leads nowhere.
bool IsValued(const CEVTreeAction& action)
{
    return action.m_nKind != CEVTreeAction::kFold && action.m_nKind != CEVTreeAction::kNotChosen &&
           action.m_pChild;
}

// The EV blocks of the node and its actions back to 0.
void ClearEVs(CEVTreeNode& node)
{
    node.m_dEV = node.m_dUnrakedEV = node.m_dPaidRake = node.m_dRakeback = node.m_dEVError = 0.0;
    node.m_bEVCalculated = 0;
    for (int i = 0; i < kMaxEVActions && node.m_pActions[i]; ++i) {
        EVActionInput& input = node.m_pActions[i]->m_Input;
        input.m_dEV = input.m_dUnrakedEV = input.m_dPaidRake = input.m_dRakeback = input.m_dEVError = 0.0;
    }
}

// A figure back to exactly 0 where it is 0 up to the floating-point rounding of its own sums, dScale being
// the largest amount they add or take away (what folding leaves a player less what an action leaves him is
// such a difference of nearly equal amounts). Other seats' chips that never enter it do not count.
double DropResidue(double dValue, double dScale)
{
    return dValue == 0.0 ? 0.0 : DropRoundingResidue(dValue, dScale);
}

// The node's figures: its actions' figures (each with the scale of its own sums) weighted by how often
// each is taken, residue dropped.
void SumActionEVs(CEVTreeNode& node, const double (&adScale)[kMaxEVActions])
{
    double dVariance = 0.0;
    double dNodeScale = 0.0;
    for (int i = 0; i < kMaxEVActions && node.m_pActions[i]; ++i) {
        EVActionInput& input = node.m_pActions[i]->m_Input;
        for (double* p : {&input.m_dEV, &input.m_dUnrakedEV, &input.m_dPaidRake, &input.m_dRakeback})
            *p = DropResidue(*p, adScale[i]);
        dNodeScale = std::max(dNodeScale, adScale[i]);
        const double f = node.m_pActions[i]->m_Frequency.m_dPercent / 100.0;
        node.m_dUnrakedEV += f * input.m_dUnrakedEV;
        node.m_dPaidRake += f * input.m_dPaidRake;
        node.m_dRakeback += f * input.m_dRakeback;
        node.m_dEV += f * input.m_dEV;
        dVariance += f * f * input.m_dEVError * input.m_dEVError;
    }
    // A sampled frequency moves the node's figure by the distance of its action's figure from it.
    for (int i = 0; i < kMaxEVActions && node.m_pActions[i]; ++i) {
        const double dError = node.m_pActions[i]->m_Frequency.m_dError / 100.0;
        const double dDistance = node.m_pActions[i]->m_Input.m_dEV - node.m_dEV;
        dVariance += dError * dError * dDistance * dDistance;
    }
    node.m_dEVError = std::sqrt(dVariance);
    for (double* p : {&node.m_dEV, &node.m_dUnrakedEV, &node.m_dPaidRake, &node.m_dRakeback})
        *p = DropResidue(*p, dNodeScale);
    node.m_bEVCalculated = 1;
}

} // namespace

void CEVCalculator::ComputeTreeEVs(CEVTreeNode* pNode, void (CEVCalculator::*pfnNode)(CEVTreeNode*))
{
    if (!pNode)
        return;
    m_endWorths.clear();
    m_adPayouts.clear();
    for (double d : m_tree.m_dPayout)
        if (d > 0.0)
            m_adPayouts.push_back(d);
    m_showdowns.SeedDeals((std::uint64_t(NextRandom128()) << 32) | NextRandom128());
    std::vector<CEVTreeNode*> aNodes;
    CollectNodes(pNode, true, true, true, true, aNodes);
    // CollectNodes puts children first; the values do not depend on the order, the deals do.
    std::reverse(aNodes.begin(), aNodes.end());
    for (size_t i = 0; i < aNodes.size() && !m_stop.IsStopped(); ++i)
        (this->*pfnNode)(aNodes[i]);
}

void CEVCalculator::ComputeCashGameEVs(CEVTreeNode* pNode)
{
    ComputeTreeEVs(pNode, &CEVCalculator::ComputeNodeCashGameEV);
}

void CEVCalculator::ComputeNodeCashGameEV(CEVTreeNode* pNode)
{
    if (!pNode)
        return;
    CEVTreeNode& node = *pNode;
    ClearEVs(node);
    // A decision without actions yet has no EV of its own (as in a tournament).
    if (node.GetActionCount() == 0 && !node.m_bFoldEnd && !node.m_bShowdown && !node.m_bAutoFold)
        return;
    const double dRakeback = m_tree.m_dRakeback / 100.0;
    double adScale[kMaxEVActions] = {};
    if (!IsHandEnd(node) && node.m_nPlayer >= 0 && node.m_nPlayer < kEVSeats) {
        const int P = node.m_nPlayer;
        const SeatWorth fold = GetFoldWorth(pNode, P);
        for (int i = 0; i < kMaxEVActions && node.m_pActions[i]; ++i) {
            CEVTreeAction& action = *node.m_pActions[i];
            if (!IsValued(action))
                continue;
            EVActionInput& input = action.m_Input;
            const SeatWorth follow = GetFollowingWorth(action.m_pChild, P);
            input.m_dUnrakedEV = follow.dValue - fold.dValue;
            input.m_dPaidRake = std::max(0.0, follow.dRake - fold.dRake);
            input.m_dRakeback = input.m_dPaidRake * dRakeback;
            input.m_dEV = input.m_dUnrakedEV - input.m_dPaidRake + input.m_dRakeback;
            input.m_dEVError = std::sqrt(follow.dVariance + fold.dVariance);
            // Both worths are what the player wins or loses in the hand: chips he keeps behind never enter.
            adScale[i] = std::max({std::fabs(follow.dValue), std::fabs(fold.dValue), std::fabs(follow.dRake),
                                   std::fabs(fold.dRake)});
        }
    }
    // The actions' EVs already hold the rake of every pot won below them: the node takes none of its own.
    SumActionEVs(node, adScale);
}

void CEVCalculator::ComputeTournamentEVs(CEVTreeNode* pNode)
{
    ComputeTreeEVs(pNode, &CEVCalculator::ComputeNodeTournamentEV);
}

void CEVCalculator::ComputeNodeTournamentEV(CEVTreeNode* pNode)
{
    if (!pNode)
        return;
    CEVTreeNode& node = *pNode;
    // No value of a cash-game run stays behind.
    ClearEVs(node);
    if (m_adPayouts.empty() || IsHandEnd(node) || node.m_nPlayer < 0 || node.m_nPlayer >= kEVSeats)
        return;
    const int P = node.m_nPlayer;
    double adScale[kMaxEVActions] = {};
    for (int i = 0; i < kMaxEVActions && node.m_pActions[i]; ++i) {
        CEVTreeAction& action = *node.m_pActions[i];
        if (!IsValued(action))
            continue;
        EVActionInput& input = action.m_Input;
        // What folding leaves the hands that take the action: their cards, folded, change who wins among
        // the others. Where the hand goes on after the fold (its end would be dealt again for every action),
        // the fold is valued with the hands that fold.
        // Below a board-dividing decision the fold's end is dealt with every seat's hand from above it.
        m_ranges.SetFoldedAs(CountHandEnds(FoldChild(node)) <= kFoldedAsEnds &&
                                     !m_conditioned.IsBelowBoardDivide(pNode)
                                 ? &action
                                 : nullptr,
                             P, m_ranges.GetActionRangeText(node, i));
        const SeatWorth fold = GetFoldWorth(pNode, P);
        m_ranges.ClearFoldedAs();
        const double dFold = fold.dValue;
        const SeatWorth follow = GetFollowingWorth(action.m_pChild, P);
        const double dFollow = follow.dValue;
        input.m_dEV = dFollow - dFold;
        input.m_dEVError = std::sqrt(follow.dVariance + fold.dVariance);
        // No rake in a tournament.
        input.m_dUnrakedEV = input.m_dEV;
        adScale[i] = std::max(std::fabs(dFollow), std::fabs(dFold));
    }
    SumActionEVs(node, adScale);
}

CEVCalculator::SeatWorths CEVCalculator::GetEndWorths(const CEVTreeNode* pNode, int nFolder)
{
    const auto key = std::make_tuple(pNode, nFolder, m_ranges.GetFoldedAs());
    if (const auto it = m_endWorths.find(key); it != m_endWorths.end())
        return it->second;
    SeatWorths result{};
    // A stop leaves the ends not yet valued undone (the run then keeps no figure).
    if (!m_stop.BeginPiece())
        return result;
    EVHandEnd end = m_ranges.GetHandEnd(pNode, nFolder);
    // Where the tree stops before the betting is over, a seat that has not matched the bet and could
    // still put chips in gives up the hand: nothing in the tree has him pay more.
    double dTop = 0.0;
    for (int s = 0; s < kEVSeats; ++s)
        if (end.abInHand[s])
            dTop = std::max(dTop, end.adIn[s]);
    for (int s = 0; s < kEVSeats; ++s)
        if (end.abInHand[s] && end.adIn[s] < dTop - 1e-9 && end.adIn[s] < end.adStart[s] - 1e-9)
            end.abInHand[s] = 0;
    // At a cash table the worth is what the seat wins or loses in the hand: the pots are shared from
    // stacks of 0, so that a deep stack neither swamps the sums nor cancels in the variance.
    EVHandEnd played = end;
    if (m_tree.m_bCashGame)
        std::fill(std::begin(played.adStart), std::end(played.adStart), 0.0);
    double adFinal[kEVSeats];
    double adRake[kEVSeats];
    // The worth of the stacks after the hand, weighted; adSquares sums the weighted squares of the values
    // where the outcomes' weights are sampled shares.
    double adSquares[kEVSeats] = {};
    auto addStacks = [&](double dWeight) {
        double adEquity[kEVSeats];
        if (m_tree.m_bCashGame)
            std::copy(std::begin(adFinal), std::end(adFinal), adEquity);
        else
            GetPrizeEquities(m_adPayouts, end, adFinal, adEquity);
        for (int s = 0; s < kEVSeats; ++s) {
            result[size_t(s)].dValue += dWeight * adEquity[s];
            result[size_t(s)].dRake += dWeight * adRake[s];
            adSquares[s] += dWeight * adEquity[s] * adEquity[s];
        }
    };
    std::vector<int> anPlayers;
    for (int s = 0; s < kEVSeats; ++s)
        if (end.abInHand[s])
            anPlayers.push_back(s);
    if (anPlayers.size() <= 1) {
        played.TakeWholePot(adFinal, adRake);
        addStacks(1.0);
        return m_endWorths[key] = result;
    }

    // The hand is shown down on the board its showdowns show: every card the tree holds from the flop on.
    CardMask fixedBoard{};
    int nFixed = 0;
    const std::string strShowdownBoard = m_ranges.GetShowdownBoard();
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
        astrRanges.push_back(m_ranges.GetSeatRangeText(pNode, s));
    // The seats that folded on the way hold hands from the ranges they folded with: cards the players at
    // the showdown cannot hold. A seat that may hold any hand changes nothing and is left out.
    // A seat whose fold is valued against its other actions as well: its hands are weighed, not dealt, so
    // that one deal serves the end for each of them.
    std::vector<FoldVariant> aVariants;
    const int nVaried = anPlayers.size() >= 3 ? GetFoldVariants(pNode, nFolder, aVariants) : -1;
    std::vector<std::vector<DealCombo>> aFolded;
    std::vector<std::string> astrFolded;
    for (int s = 0; s < kEVSeats; ++s) {
        if (!end.abInGame[s] || end.abInHand[s])
            continue;
        astrFolded.push_back(m_ranges.GetSeatRangeText(pNode, s));
        std::vector<DealCombo> aHands = m_showdowns.GetDealableCombos(astrFolded.back(), fixedBoard);
        if (s != nVaried && !aHands.empty() && !CEVFoldedShowdowns::HoldsEveryHand(aHands, nFixed))
            aFolded.push_back(std::move(aHands));
    }
    // The value of one order of the hands: anRank[i] = how many players hold a better hand than player i.
    auto addOutcome = [&](const std::vector<int>& anRank, double dWeight) {
        std::uint32_t anValue[kEVSeats] = {};
        for (size_t i = 0; i < anPlayers.size(); ++i)
            anValue[anPlayers[i]] = std::uint32_t(kEVSeats - anRank[i]);
        played.SharePots(anValue, adFinal, adRake);
        addStacks(dWeight);
    };
    // Player 0 of two wins with w, ties with t (fractions).
    auto addHeadsUp = [&](double w, double t) {
        addOutcome({0, 1}, w);
        addOutcome({1, 0}, std::max(0.0, 1.0 - w - t));
        addOutcome({0, 0}, t);
    };

    // Below a decision on an open board that divides by the board: the hands and boards the path holds on.
    if (std::map<std::vector<int>, std::array<double, 2>> orders;
        m_conditioned.DealOrders(pNode, anPlayers, orders)) {
        if (orders.empty())
            addOutcome(std::vector<int>(anPlayers.size(), 0), 1.0); // no deal holds: the pots are shared
        for (const auto& [anOrder, shares] : orders)
            addOutcome(anOrder, shares[0]);
        double adVariance[kEVSeats] = {};
        // A weighted mean's variance: the squared weights' shares times each order's squared distance.
        for (const auto& [anOrder, shares] : orders) {
            const SeatWorths mean = result;
            result = {};
            addOutcome(anOrder, 1.0);
            for (int s = 0; s < kEVSeats; ++s) {
                const double d = result[size_t(s)].dValue - mean[size_t(s)].dValue;
                adVariance[s] += shares[1] * d * d;
            }
            result = mean;
        }
        for (int s = 0; s < kEVSeats; ++s)
            result[size_t(s)].dVariance = adVariance[s];
        return m_endWorths[key] = result;
    }

    // Two players with no folded range to count: their showdown exactly, the same in every run.
    if (anPlayers.size() == 2 && aFolded.empty()) {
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
                        bSame =
                            record.aSeats[size_t(s)].strRange == astrRanges[size_t(it - anPlayers.begin())];
                }
                // The record serves only when it was computed on the showdown's board.
                bSame = bSame && pChild->m_pParent->m_strEquityBoard == strShowdownBoard;
                if (!bSame || record.aSeats[size_t(anPlayers[0])].dEquity +
                                      record.aSeats[size_t(anPlayers[1])].dEquity <
                                  50.0)
                    continue;
                // The figures of the player who took the action (the other's are their complement).
                const int h = record.aSeats[size_t(anPlayers[1])].nHero ? 1 : 0;
                const double w = record.aSeats[size_t(anPlayers[size_t(h)])].dWin / 100.0;
                const double t = record.aSeats[size_t(anPlayers[size_t(h)])].dTie / 100.0;
                addHeadsUp(h == 0 ? w : std::max(0.0, 1.0 - w - t), t);
                return m_endWorths[key] = result;
            }
        }
        // Otherwise the two ranges' showdown enumerated exactly, so that the figure is the same every run.
        std::string strBoard = MaskToText(fixedBoard);
        strBoard.erase(std::remove(strBoard.begin(), strBoard.end(), ' '), strBoard.end());
        double dWin = 0.0;
        double dTie = 0.0;
        if (m_showdowns.GetHeadsUpShowdown(astrRanges[0], astrRanges[1], strBoard, dWin, dTie)) {
            addHeadsUp(dWin / 100.0, dTie / 100.0);
            return m_endWorths[key] = result;
        }
    }

    // Two players with folded seats: the showdown the equities of the two show, folded hands counted.
    if (anPlayers.size() == 2) {
        CEVFoldedShowdowns::FoldedShowdown showdown;
        size_t nVariedEntry = size_t(-1);
        std::vector<std::string> astrVariants;
        GetFoldedVariantRanges(pNode, nFolder, end, nVariedEntry, astrVariants);
        if (m_showdowns.GetFoldedShowdown(astrRanges[0], astrRanges[1], astrFolded, fixedBoard, showdown,
                                          true, nVariedEntry, astrVariants)) {
            addHeadsUp(showdown.dWin, showdown.dTie);
            for (int s = 0; showdown.dDeals > 0.0 && s < kEVSeats; ++s) {
                const double dMean = result[size_t(s)].dValue;
                result[size_t(s)].dVariance = std::max(0.0, adSquares[s] - dMean * dMean) / showdown.dDeals;
            }
            return m_endWorths[key] = result;
        }
    }

    // Otherwise deal: each player's hand from his range, each folded seat's from the range he folded with
    // (a deal where two hands share a card is thrown away), the board cards not given at random.
    std::vector<std::vector<DealCombo>> aCombos;
    bool bDealable = true;
    for (const std::string& strRange : astrRanges) {
        aCombos.push_back(m_showdowns.GetDealableCombos(strRange, fixedBoard));
        bDealable = bDealable && !aCombos.back().empty();
    }
    for (std::vector<DealCombo>& aHands : aFolded)
        aCombos.push_back(std::move(aHands));
    const long long nDeals = (long long)std::clamp(m_settings.m_nEVIterations, 10, 100000) * 250;
    // The worths of one list of dealt orders, each order's weight, their sum and the deals they are worth.
    auto worths = [&](const std::map<std::vector<int>, double>& outcomes, double dTotal, double dDeals) {
        result = {};
        std::fill(std::begin(adSquares), std::end(adSquares), 0.0);
        if (!(dTotal > 0.0)) {
            // No deal fits the ranges: the pots are shared.
            addOutcome(std::vector<int>(anPlayers.size(), 0), 1.0);
            return result;
        }
        for (const auto& [anOrder, dCount] : outcomes)
            addOutcome(anOrder, dCount / dTotal);
        // The sampled mean's variance: the spread of one deal's value over the number of deals.
        for (int s = 0; s < kEVSeats; ++s) {
            const double dMean = result[size_t(s)].dValue;
            result[size_t(s)].dVariance = std::max(0.0, adSquares[s] - dMean * dMean) / dDeals;
        }
        return result;
    };
    if (nVaried >= 0) {
        std::vector<std::vector<DealCombo>> aWeighed;
        for (const FoldVariant& variant : aVariants)
            aWeighed.push_back(m_showdowns.GetDealableCombos(variant.strRange, fixedBoard));
        const std::vector<WeighedOrders> aDealt =
            bDealable ? DealWeighedShowdownOrders(aCombos, anPlayers.size(), fixedBoard, nFixed, nDeals,
                                                  m_showdowns.NextDealSeed(), aWeighed)
                      : std::vector<WeighedOrders>(aWeighed.size());
        for (size_t k = 0; k < aVariants.size(); ++k)
            m_endWorths.emplace(std::make_tuple(pNode, nFolder, aVariants[k].pAction),
                                worths(aDealt[k].outcomes, aDealt[k].dWeight, aDealt[k].EffectiveDeals()));
        return m_endWorths[key];
    }
    std::map<std::vector<int>, double> outcomes;
    const long long nDealt = bDealable ? DealShowdownOrders(aCombos, anPlayers.size(), fixedBoard, nFixed,
                                                            nDeals, m_showdowns.NextDealSeed(), outcomes)
                                       : 0;
    return m_endWorths[key] = worths(outcomes, double(nDealt), double(nDealt));
}

int CEVCalculator::GetFoldVariants(const CEVTreeNode* pEnd, int nFolder,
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
        aVariants.push_back({nullptr, m_ranges.GetActionRangeText(*pDecision, nIndex)});
    } else if (FoldChild(*pEnd)) {
        return -1;
    }
    const int nSeat = pDecision->m_nPlayer;
    if (nSeat < 0 || nSeat >= kEVSeats || (nFolder >= 0 && nFolder != nSeat) ||
        CountHandEnds(FoldChild(*pDecision)) > kFoldedAsEnds || m_conditioned.IsBelowBoardDivide(pDecision)) {
        aVariants.clear();
        return -1;
    }
    // As ComputeNodeTournamentEV values the fold.
    for (int i = 0; i < kMaxEVActions && pDecision->m_pActions[i]; ++i)
        if (IsValued(*pDecision->m_pActions[i]))
            aVariants.push_back({pDecision->m_pActions[i], m_ranges.GetActionRangeText(*pDecision, i)});
    // The end asked for must be one of them.
    const CEVTreeAction* pAsked = m_ranges.GetFoldedAsSeat() == nSeat ? m_ranges.GetFoldedAs() : nullptr;
    const bool bAsked = std::any_of(aVariants.begin(), aVariants.end(),
                                    [&](const FoldVariant& v) { return v.pAction == pAsked; });
    if (!bAsked || aVariants.size() < 2) {
        aVariants.clear();
        return -1;
    }
    return nSeat;
}

bool CEVCalculator::GetFoldedVariantRanges(const CEVTreeNode* pEnd, int nFolder, const EVHandEnd& end,
                                           size_t& nVaried, std::vector<std::string>& astrVariants) const
{
    std::vector<FoldVariant> aVariants;
    const int nSeat = GetFoldVariants(pEnd, nFolder, aVariants);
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

CEVCalculator::SeatWorth CEVCalculator::GetFollowingWorth(const CEVTreeNode* pNode, int nSeat)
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
            const SeatWorth below = aBelow[size_t(i)] = GetFollowingWorth(action.m_pChild, nSeat);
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
    return GetEndWorths(pNode)[size_t(std::clamp(nSeat, 0, kEVSeats - 1))];
}

CEVCalculator::SeatWorth CEVCalculator::GetFoldWorth(const CEVTreeNode* pNode, int nSeat)
{
    if (!pNode)
        return {};
    const int nSlot = std::clamp(nSeat, 0, kEVSeats - 1);
    // At a cash table a player who folds loses what he has put in, whatever the others do.
    if (m_tree.m_bCashGame && nSeat == pNode->m_nPlayer) {
        const EVHandEnd end = m_ranges.GetHandEnd(pNode, nSeat);
        return {-end.adIn[nSlot], 0.0};
    }
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i) {
        const CEVTreeAction& action = *pNode->m_pActions[i];
        if (action.m_nKind == CEVTreeAction::kFold && action.m_pChild)
            return GetFollowingWorth(action.m_pChild, nSeat);
    }
    // The tree has no fold here: the others play the hand out as it stands.
    return GetEndWorths(pNode, pNode->m_nPlayer)[size_t(nSlot)];
}
