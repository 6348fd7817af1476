// The equity passes: what each node's actions hand to the engine, and the open-board range estimate.
#include "ev/model/EVCalculator.h"

#include "common/AppSettings.h"
#include "common/CardText.h"
#include "ev/model/EVComboSlots.h"

#include <algorithm>

namespace {

std::string CardText(int nRank, int nSuit)
{
    return RankIndexToText(nRank) + SuitIndexToText(nSuit);
}

// The cards of a board text as rank-suit pairs.
std::vector<std::pair<int, int>> BoardCards(const std::string& strBoard)
{
    std::vector<std::pair<int, int>> aCards;
    for (size_t i = 0; i + 1 < strBoard.size(); i += 2) {
        int nRank = -1;
        int nSuit = -1;
        ParseCardText(std::string_view(strBoard).substr(i, 2), nRank, nSuit);
        if (nRank >= 0 && nSuit >= 0)
            aCards.emplace_back(nRank, nSuit);
    }
    return aCards;
}

bool HoldsCard(const std::vector<std::pair<int, int>>& aCards, int nRank, int nSuit)
{
    return std::find(aCards.begin(), aCards.end(), std::make_pair(nRank, nSuit)) != aCards.end();
}

// One combination of the hero's hands with its weight.
struct HeroCombo
{
    int r1, s1, r2, s2;
    double dWeight;
    std::string strHand;
};

} // namespace

bool CEVCalculator::CalculatePreflopNodes(CEVTreeNode* pRoot, const NodeList& list, int nFrom, int nTo)
{
    if (!pRoot || !AutomaticOn())
        return false;
    for (CEVTreeNode* pNode : list)
        pNode->UpdateActionRanges(m_settings.m_strRandom, m_settings.m_nDecimals);
    if (m_pProgress)
        m_pProgress->SetBusy(true);
    const int n = m_tree.GetPlayerCount();
    if (n == 2) {
        CalculateHeadsUpPreflop(pRoot, true);
    } else if (n >= 3 && n <= kEVSeats && !list.empty()) {
        RunEngine(false, list, nFrom, nTo);
    }
    if (m_pProgress)
        m_pProgress->SetBusy(false);
    return !(IsProgressOpen() && m_pProgress->CheckCancel());
}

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
        int nOpponent = -1;
        int nOpponents = 0;
        for (int s = 0; s < kEVSeats; ++s)
            if (!input.aSeats[s].strRange.empty() && !input.aSeats[s].nHero) {
                nOpponent = s;
                ++nOpponents;
            }
        if (nOpponents != 1)
            continue;
        double adEquity[2] = {};
        double adWin[2] = {};
        double adTie[2] = {};
        const std::string strHero = input.aSeats[P].strRange;
        m_pSource->CalculateHeadsUpPreflopEquity(input.aSeats[nOpponent].strRange, strHero, adEquity, adWin,
                                                 adTie);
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
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        CEVTreeNode& node = **it;
        node.m_strActionBoard = m_tree.GetBoardText(node.m_nStreet - 1);
        node.m_strEquityBoard = node.m_strActionBoard;
        node.UpdateActionRanges(m_settings.m_strRandom, m_settings.m_nDecimals);
        m_tree.ApplyConditions(&node, node.m_strActionBoard);
        node.UpdateActionRanges(m_settings.m_strRandom, m_settings.m_nDecimals);
    }
    const int n = m_tree.GetPlayerCount();
    if (n == 2 && m_tree.GetBoardText(2).empty()) {
        CalculateHeadsUpPreflop(pRoot, false);
        return true;
    }
    if (AutomaticOn() && !list.empty()) {
        const int nHalf = nFrom + (nTo - nFrom) / 2;
        RunEngine(n == 2, list, nHalf, nTo);
    }
    return true;
}

std::string CEVCalculator::RandomCompleteBoard(const int anBoard[5][2])
{
    int anCards[5][2];
    for (int i = 0; i < 5; ++i) {
        const bool bSet =
            anBoard[i][0] >= 0 && anBoard[i][0] <= 12 && anBoard[i][1] >= 0 && anBoard[i][1] <= 3;
        anCards[i][0] = bSet ? anBoard[i][0] : -1;
        anCards[i][1] = bSet ? anBoard[i][1] : -1;
    }
    for (int i = 0; i < 5; ++i) {
        if (anCards[i][0] >= 0)
            continue;
        for (;;) {
            const int nRank = int(m_rand() % 13);
            const int nSuit = int(m_rand() % 4);
            bool bTaken = false;
            for (int j = 0; j < 5; ++j)
                bTaken = bTaken || (j != i && anCards[j][0] == nRank && anCards[j][1] == nSuit);
            if (!bTaken) {
                anCards[i][0] = nRank;
                anCards[i][1] = nSuit;
                break;
            }
        }
    }
    std::string strBoard;
    for (const auto& card : anCards)
        strBoard += CardText(card[0], card[1]);
    return strBoard;
}

bool CEVCalculator::CalculateUnknownBoardNodes(const NodeList& list, int nFrom, int nTo, int nMode)
{
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        CEVTreeNode& node = **it;
        node.m_strActionBoard = m_tree.GetBoardText(node.m_nStreet - 1);
        node.m_strEquityBoard = node.m_strActionBoard;
        if (node.m_pParent && node.m_pParent->m_nStreet < node.m_nStreet)
            node.m_strEquityBoard = m_tree.GetBoardText(node.m_nStreet - 2);
        node.UpdateActionRanges(m_settings.m_strRandom, m_settings.m_nDecimals);
    }
    if (!AutomaticOn())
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
        }
        pNode->m_bOpenBoardDone = 0;
    }

    std::vector<std::string> aBoards;
    if (nMode == 0) {
        for (int b = 0; b < 100; ++b)
            aBoards.push_back(RandomCompleteBoard(m_tree.m_nBoard));
    } else {
        const std::string strGiven = m_tree.GetBoardText(nMode == 1 ? 0 : 1);
        const auto aGiven = BoardCards(strGiven);
        for (int r = 0; r < 13; ++r)
            for (int s = 0; s < 4; ++s)
                if (!HoldsCard(aGiven, r, s))
                    aBoards.push_back(strGiven + CardText(r, s));
    }
    if (IsProgressOpen())
        m_pProgress->SetPos(nFrom);

    const bool bAllSubconditions = m_settings.m_bEvaluateAllSubconditions != 0;
    const long long nStepsTotal =
        std::max<long long>(1, 3LL * (long long)list.size() * (long long)aBoards.size());
    long long nSteps = 0;
    for (int nLevel = 1; nLevel <= 3; ++nLevel) {
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            CEVTreeNode& node = **it;
            const bool bHandled = node.m_nStreet == nLevel && !node.m_bOpenBoardDone;
            std::vector<HeroCombo> aHero;
            const int nActions = node.GetActionCount();
            if (bHandled) {
                node.UpdateActionRanges(m_settings.m_strRandom, m_settings.m_nDecimals);
                const int P = std::clamp(node.m_nPlayer, 0, kEVSeats - 1);
                // Every hand of the player takes an action when one of them takes the remaining hands.
                bool bAllHands = nActions > 0 && node.m_pActions[0]->m_Conditions.IsAllHands();
                for (int i = 0; i < nActions; ++i)
                    bAllHands = bAllHands || node.m_pActions[i]->TakesRemainingHands();
                CHandRangeBase hero(m_settings.m_strRandom);
                hero.SetText(bAllHands
                                 ? node.GetPlayerRangeText(m_settings.m_strRandom, m_settings.m_nDecimals)
                                 : node.m_Seats[P].strRange,
                             kNoRankings);
                ForEachComboSlot([&](int r1, int s1, int r2, int s2) {
                    if (hero.GetComboFlag(r1, s1, r2, s2))
                        aHero.push_back({r1, s1, r2, s2, hero.GetComboWeight(r1, s1, r2, s2),
                                         CardText(r1, s1) + CardText(r2, s2)});
                });
            }
            for (const std::string& strFullBoard : aBoards) {
                ++nSteps;
                if (IsProgressOpen()) {
                    const int nPos = int(nFrom + (long long)(nTo - nFrom) * nSteps / nStepsTotal);
                    m_pProgress->SetPos(nPos);
                    m_pProgress->SetPos(nPos + 1);
                    if (m_pProgress->CheckCancel())
                        return false;
                }
                if (!bHandled)
                    continue;
                const std::string strBoard = strFullBoard.substr(0, size_t(2 * (std::min(nLevel, 3) + 2)));
                const auto aBoard = BoardCards(strBoard);
                for (const HeroCombo& combo : aHero) {
                    // A hand holding a board card cannot be dealt with that board.
                    if (HoldsCard(aBoard, combo.r1, combo.s1) || HoldsCard(aBoard, combo.r2, combo.s2))
                        continue;
                    const double w = combo.dWeight;
                    double r = w;
                    bool bFinished = false;
                    for (int i = 0; i < nActions && r > 0.0 && !bFinished; ++i) {
                        // What the actions before it left of the combination on this board.
                        if (node.m_pActions[i]->TakesRemainingHands()) {
                            CHandRangeBase& rest = node.m_pActions[i]->m_HandRange;
                            rest.SetComboFlag(combo.r1, combo.s1, combo.r2, combo.s2, 1);
                            rest.SetComboWeight(combo.r1, combo.s1, combo.r2, combo.s2,
                                                std::clamp(r, 0.0, 100.0));
                            break;
                        }
                        CConditionsEVORList& conditions = node.m_pActions[i]->m_Conditions;
                        for (int k = 0; k < conditions.GetCount() && !bFinished; ++k) {
                            CConditionsEVANDList& list = *conditions.GetAt(k);
                            double p = 100.0;
                            if (!list.MatchesHand(combo.strHand, strBoard, m_settings.m_strRandom, p))
                                continue;
                            if (p >= 100.0 && w >= 100.0) {
                                // Later lists of the action see the whole combination too.
                                const double dWeight = r > 0.0 ? r : w;
                                list.m_Range.SetComboFlag(combo.r1, combo.s1, combo.r2, combo.s2, 1);
                                list.m_Range.SetComboWeight(combo.r1, combo.s1, combo.r2, combo.s2, dWeight);
                                r = 0.0;
                                bFinished = !bAllSubconditions;
                            } else if (r > 0.0) {
                                const double dShare = p * w / 100.0;
                                list.m_Range.SetComboFlag(combo.r1, combo.s1, combo.r2, combo.s2, 1);
                                list.m_Range.SetComboWeight(combo.r1, combo.s1, combo.r2, combo.s2,
                                                            std::clamp(dShare, 0.0, 100.0));
                                r = std::max(0.0, r - dShare);
                            }
                        }
                    }
                }
            }
            if (bHandled) {
                m_tree.CollectActionHandRanges(&node);
                node.m_bOpenBoardDone = 1;
            }
        }
    }
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        (*it)->UpdateActionRanges(m_settings.m_strRandom, m_settings.m_nDecimals);
    return true;
}

void CEVCalculator::ComputeNodeSeatEquities(CEVTreeNode* pNode)
{
    if (!pNode)
        return;
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i)
        ComputeNodeSeatEquities(pNode->m_pActions[i]->m_pChild);
    if (pNode->m_bFoldEnd || pNode->m_bShowdown) {
        const int nIndex = pNode->GetIndexInParent();
        if (nIndex >= 0) {
            const EVActionInput& input = pNode->m_pParent->m_pActions[nIndex]->m_Input;
            for (int s = 0; s < kEVSeats; ++s)
                CopySeatValues(pNode->m_Seats[s], input.aSeats[s]);
        }
    } else {
        for (int s = 0; s < kEVSeats; ++s) {
            double dEquity = 0.0;
            double dWin = 0.0;
            double dTie = 0.0;
            for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i) {
                const CEVTreeAction& action = *pNode->m_pActions[i];
                const double f = action.m_Frequency.m_dPercent;
                dEquity += f * action.m_Input.aSeats[s].dEquity;
                dWin += f * action.m_Input.aSeats[s].dWin;
                dTie += f * action.m_Input.aSeats[s].dTie;
            }
            pNode->m_Seats[s].dEquity = dEquity / 100.0;
            pNode->m_Seats[s].dWin = dWin / 100.0;
            pNode->m_Seats[s].dTie = dTie / 100.0;
        }
    }
    // Every node's equity is computed here, so that it is kept with the node (copies, undo, files).
    pNode->m_bEquityCalculated = 1;
    const int P = std::clamp(pNode->m_nPlayer, 0, kEVSeats - 1);
    pNode->m_dEquity = pNode->m_Seats[P].dEquity;
    pNode->m_dWin = pNode->m_Seats[P].dWin;
    pNode->m_dTie = pNode->m_Seats[P].dTie;
}
