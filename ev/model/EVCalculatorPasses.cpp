// The equity passes: what each node's actions hand to the engine, and the open-board range estimate.
#include "ev/model/EVCalculator.h"

#include "common/AppSettings.h"

#include <algorithm>
#include <cmath>

// Fills the equity records of the tree's actions and turns them into figures per node. The preflop
// and postflop passes first set each listed node's boards and rebuild its actions' ranges, since
// the equity calls read the range texts in those records. Two players take a recursive walk from
// the root before the flop, and later while the last street's card is open; otherwise the listed
// nodes go to RunEngine. ComputeNodeSeatEquities then reads the finished action records, so it
// belongs after both passes.
bool CEVCalculator::CalculatePreflopNodes(CEVTreeNode* pRoot, const NodeList& list, int nFrom, int nTo)
{
    if (!pRoot || !AutomaticOn())
        return false;
    // Where the tree gives the board, a hand before the flop is shown down on it.
    const std::string strBoard = m_ranges.GetShowdownBoard();
    for (CEVTreeNode* pNode : list) {
        pNode->m_strEquityBoard = strBoard;
        pNode->UpdateActionRanges(m_settings.m_strRandom, m_settings.m_nDecimals);
    }
    if (m_pProgress)
        m_pProgress->SetBusy(true);
    const int n = m_tree.GetPlayerCount();
    // The heads-up walk starts at pRoot and does not use the list; with three or more seats only
    // the listed nodes are computed.
    if (n == 2) {
        CalculateHeadsUpPreflop(pRoot, true);
    } else if (n >= 3 && n <= kEVSeats && !list.empty()) {
        RunEngine(false, list, nFrom, nTo);
    }
    if (m_pProgress)
        m_pProgress->SetBusy(false);
    return !m_stop.Ask(true);
}

// Visits the children before testing the street, so a node the mode skips still passes the walk on
// to the streets below it. bPreflop picks nodes of street 0; without it, the later streets of a
// two-player tree whose street 3 board text is empty.
void CEVCalculator::CalculateHeadsUpPreflop(CEVTreeNode* pNode, bool bPreflop)
{
    if (!pNode)
        return;
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i)
        CalculateHeadsUpPreflop(pNode->m_pActions[i]->m_pChild, bPreflop);
    if (bPreflop) {
        if (pNode->m_nStreet > 0)
            return;
    } else {
        if (pNode->m_nStreet <= 0 || m_tree.GetPlayerCount() > 2 || !m_tree.GetBoardText(2).empty())
            return;
    }
    const int P = std::clamp(pNode->m_nPlayer, 0, kEVSeats - 1);
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i) {
        EVActionInput& input = pNode->m_pActions[i]->m_Input;
        // An opponent is a seat with a range that is not marked as hero. Only an action with
        // exactly one is computed here; with none or several its record stays untouched.
        int nOpponent = -1;
        int nOpponents = 0;
        for (int s = 0; s < kEVSeats; ++s)
            if (!input.aSeats[s].strRange.empty() && !input.aSeats[s].nHero) {
                nOpponent = s;
                ++nOpponents;
            }
        if (nOpponents != 1)
            continue;
        // The figures start at 0 and are stored even when the source refuses the ranges, so a
        // failed call leaves 0 in the record rather than an older result.
        double adEquity[2] = {};
        double adWin[2] = {};
        double adTie[2] = {};
        const std::string strHero = input.aSeats[P].strRange;
        const std::string& strBoard = pNode->m_strEquityBoard;
        if (!bPreflop || strBoard.empty()) {
            if (m_pSource->CalculateHeadsUpPreflopEquity(input.aSeats[nOpponent].strRange, strHero, adEquity,
                                                         adWin, adTie) != 0)
                NoteRefusedTable();
        } else if (m_pSource->CalculateHeadsUpShowdown(input.aSeats[nOpponent].strRange, strHero, strBoard,
                                                       adWin, adTie) == 0) {
            // Index 0 is the opponent and 1 the hero, following the argument order. The showdown
            // call gives only wins and ties, so equity is built here: 40 won and 10 tied make 45.
            for (int k = 0; k < 2; ++k)
                adEquity[k] = adWin[k] + adTie[k] / 2.0;
        }
        EVSeatRecord& opponent = input.aSeats[nOpponent];
        opponent.dEquity = adEquity[0];
        opponent.dWin = adWin[0];
        opponent.dTie = adTie[0];
        EVSeatRecord& hero = input.aSeats[P];
        hero.dEquity = adEquity[1];
        hero.dWin = adWin[1];
        hero.dTie = adTie[1];
        hero.nHero = 1;
        hero.strRange = strHero;
        input.dHeroEquity = hero.dEquity;
        input.dHeroWin = hero.dWin;
        input.dHeroTie = hero.dTie;
        // Each computed action overwrites the node's figures, so the last one stands until
        // ComputeNodeSeatEquities weighs all actions.
        pNode->m_dEquity = hero.dEquity;
        pNode->m_dWin = hero.dWin;
        pNode->m_dTie = hero.dTie;
        pNode->m_bEquityCalculated = 1;
    }
}

bool CEVCalculator::CalculatePostflopNodes(CEVTreeNode* pRoot, const NodeList& list, int nFrom, int nTo)
{
    if (!pRoot)
        return false;
    // Walks the list backwards: one that holds children first, as CollectNodes delivers, is
    // prepared from the parents down.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        CEVTreeNode& node = **it;
        // Streets count from 1 after the flop while board texts count from 0, so street 3 reads
        // text 2, the one tested below for an open board.
        node.m_strActionBoard = m_tree.GetBoardText(node.m_nStreet - 1);
        // The conditions read the street's cards; the hands are shown down on every card the tree gives.
        const std::string strShowdown = m_ranges.GetShowdownBoard();
        // The longer text wins: with a flop of 6 characters and a showdown board of 10, the equity
        // uses all five cards while the conditions still read three.
        node.m_strEquityBoard =
            strShowdown.size() > node.m_strActionBoard.size() ? strShowdown : node.m_strActionBoard;
        node.UpdateActionRanges(m_settings.m_strRandom, m_settings.m_nDecimals);
        m_tree.ApplyConditions(&node, node.m_strActionBoard);
        // Repeated because the first call ran before the conditions were applied; the engine must
        // get the ranges as they stand afterwards.
        node.UpdateActionRanges(m_settings.m_strRandom, m_settings.m_nDecimals);
    }
    const int n = m_tree.GetPlayerCount();
    if (n == 2 && m_tree.GetBoardText(2).empty()) {
        CalculateHeadsUpPreflop(pRoot, false);
        return true;
    }
    if (AutomaticOn() && !list.empty()) {
        // The engine gets the upper half of the span: 20 to 80 becomes 50 to 80.
        const int nHalf = nFrom + (nTo - nFrom) / 2;
        RunEngine(n == 2, list, nHalf, nTo);
    }
    return !m_stop.IsStopped();
}

// Reads only action records, the node's own or its parent's, never another node's seats, so the
// order of the recursion does not affect the result.
void CEVCalculator::ComputeNodeSeatEquities(CEVTreeNode* pNode)
{
    if (!pNode)
        return;
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i)
        ComputeNodeSeatEquities(pNode->m_pActions[i]->m_pChild);
    // A decision without actions yet has the figures its seats have in the action that leads to it (its own
    // ranges stay); without such an action (a root), or when that action takes no hand, it has none.
    const bool bOpenDecision =
        !pNode->m_bFoldEnd && !pNode->m_bShowdown && !pNode->m_bAutoFold && pNode->GetActionCount() == 0;
    if (bOpenDecision) {
        const int nIndex = pNode->GetIndexInParent();
        // The index test must come first: a root has no parent to read.
        if (nIndex < 0 || !(pNode->m_pParent->m_pActions[nIndex]->m_Frequency.m_dPercent > 0.0)) {
            pNode->m_dEquity = pNode->m_dWin = pNode->m_dTie = 0.0;
            pNode->m_bEquityCalculated = 0;
            return;
        }
        const EVActionInput& input = pNode->m_pParent->m_pActions[nIndex]->m_Input;
        for (int s = 0; s < kEVSeats; ++s) {
            EVSeatRecord& seat = pNode->m_Seats[s];
            seat.dEquity = input.aSeats[s].dEquity;
            seat.dWin = input.aSeats[s].dWin;
            seat.dTie = input.aSeats[s].dTie;
            seat.dEquityError = input.aSeats[s].dEquityError;
        }
    } else if (pNode->m_bFoldEnd || pNode->m_bShowdown) {
        const int nIndex = pNode->GetIndexInParent();
        if (nIndex >= 0) {
            const EVActionInput& input = pNode->m_pParent->m_pActions[nIndex]->m_Input;
            // The ranges matter here too: ComputeShowdownSeats compares them with the seats in the
            // hand to decide whether this copy serves.
            for (int s = 0; s < kEVSeats; ++s)
                CopySeatValues(pNode->m_Seats[s], input.aSeats[s]);
        }
    } else {
        // The player's equity is computed only in actions that had an opponent; a decision whose every
        // action played had none (an open raise nobody has answered yet) has no equity to show.
        const int P = std::clamp(pNode->m_nPlayer, 0, kEVSeats - 1);
        bool bAnyOpponent = false;
        for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i) {
            const CEVTreeAction& action = *pNode->m_pActions[i];
            // Actions taken 0% of the time are passed over, so an opponent found only there does
            // not count.
            for (int q = 0; q < kEVSeats && action.m_Frequency.m_dPercent > 0.0; ++q)
                bAnyOpponent = bAnyOpponent || (q != P && !action.m_Input.aSeats[q].strRange.empty());
        }
        if (!bAnyOpponent) {
            pNode->m_dEquity = pNode->m_dWin = pNode->m_dTie = 0.0;
            pNode->m_bEquityCalculated = 0;
            return;
        }
        for (int s = 0; s < kEVSeats; ++s) {
            double dEquity = 0.0;
            double dWin = 0.0;
            double dTie = 0.0;
            double dVariance = 0.0;
            for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i) {
                const CEVTreeAction& action = *pNode->m_pActions[i];
                const double f = action.m_Frequency.m_dPercent;
                const EVSeatRecord& seat = action.m_Input.aSeats[s];
                // Weights are percentages, hence the division by 100 below: 60% at equity 50 and
                // 40% at equity 30 give (3000 + 1200) / 100 = 42.
                dEquity += f * seat.dEquity;
                dWin += f * seat.dWin;
                dTie += f * seat.dTie;
                dVariance += f * f * seat.dEquityError * seat.dEquityError;
            }
            EVSeatRecord& seat = pNode->m_Seats[s];
            seat.dEquity = dEquity / 100.0;
            seat.dWin = dWin / 100.0;
            seat.dTie = dTie / 100.0;
            // Sampled frequencies move the node's equity by each action's distance from it.
            for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i) {
                const CEVTreeAction& action = *pNode->m_pActions[i];
                const double dDistance = action.m_Input.aSeats[s].dEquity - seat.dEquity;
                // Needs the finished mean, hence a second loop. Two actions 10 points either side
                // of it, each with a frequency error of 1, add 200 to the variance, about 0.14
                // points of error.
                dVariance +=
                    action.m_Frequency.m_dError * action.m_Frequency.m_dError * dDistance * dDistance;
            }
            seat.dEquityError = std::sqrt(dVariance) / 100.0;
        }
    }
    // Every node's equity is computed here, so that it is kept with the node (copies, undo, files).
    pNode->m_bEquityCalculated = 1;
    const int P = std::clamp(pNode->m_nPlayer, 0, kEVSeats - 1);
    pNode->m_dEquity = pNode->m_Seats[P].dEquity;
    pNode->m_dWin = pNode->m_Seats[P].dWin;
    pNode->m_dTie = pNode->m_Seats[P].dTie;
}
