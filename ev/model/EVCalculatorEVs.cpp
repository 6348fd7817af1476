// EVs of cash games and tournaments: every action valued by what follows it in the tree, against folding.
#include "ev/model/EVCalculator.h"

#include "common/Formatting.h"

#include <algorithm>
#include <cmath>

namespace {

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
    m_worths.BeginPass();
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
    if (!CEVEndWorths::IsHandEnd(node) && node.m_nPlayer >= 0 && node.m_nPlayer < kEVSeats) {
        const int P = node.m_nPlayer;
        const EVRunContext run = Context();
        const CEVEndWorths::SeatWorth fold = m_worths.GetFoldWorth(WorthParts(run), pNode, P);
        for (int i = 0; i < kMaxEVActions && node.m_pActions[i]; ++i) {
            CEVTreeAction& action = *node.m_pActions[i];
            if (!CEVEndWorths::IsValued(action))
                continue;
            EVActionInput& input = action.m_Input;
            const CEVEndWorths::SeatWorth follow =
                m_worths.GetFollowingWorth(WorthParts(run), action.m_pChild, P);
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
    if (!m_worths.HasPayouts() || CEVEndWorths::IsHandEnd(node) || node.m_nPlayer < 0 ||
        node.m_nPlayer >= kEVSeats)
        return;
    const int P = node.m_nPlayer;
    const EVRunContext run = Context();
    double adScale[kMaxEVActions] = {};
    for (int i = 0; i < kMaxEVActions && node.m_pActions[i]; ++i) {
        CEVTreeAction& action = *node.m_pActions[i];
        if (!CEVEndWorths::IsValued(action))
            continue;
        EVActionInput& input = action.m_Input;
        // What folding leaves the hands that take the action: their cards, folded, change who wins among
        // the others. Where the hand goes on after the fold (its end would be dealt again for every action),
        // the fold is valued with the hands that fold.
        // Below a board-dividing decision the fold's end is dealt with every seat's hand from above it.
        const CEVSeatRanges folded =
            m_ranges.FoldedAs(m_worths.ValuesFoldAsActions(run, node) ? &action : nullptr, P,
                              m_ranges.GetActionRangeText(node, i));
        const EVRunContext foldRun = Context(folded);
        const CEVEndWorths::SeatWorth fold = m_worths.GetFoldWorth(WorthParts(foldRun), pNode, P);
        const double dFold = fold.dValue;
        const CEVEndWorths::SeatWorth follow =
            m_worths.GetFollowingWorth(WorthParts(run), action.m_pChild, P);
        const double dFollow = follow.dValue;
        input.m_dEV = dFollow - dFold;
        input.m_dEVError = std::sqrt(follow.dVariance + fold.dVariance);
        // No rake in a tournament.
        input.m_dUnrakedEV = input.m_dEV;
        adScale[i] = std::max(std::fabs(dFollow), std::fabs(dFold));
    }
    SumActionEVs(node, adScale);
}
