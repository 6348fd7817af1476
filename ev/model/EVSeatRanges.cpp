// The hand at a node: the seats' ranges, the stacks and pots, the showdown board.
#include "ev/model/EVSeatRanges.h"

#include "common/AppSettings.h"
#include "ev/model/EVTreeBetting.h"
#include "ev/model/EVTreeData.h"

#include <algorithm>

EVHandEnd CEVSeatRanges::GetHandEnd(const CEVTreeNode* pNode, int nFolder) const
{
    EVHandEnd end;
    if (!pNode)
        return end;
    double adTotals[kEVSeats];
    CEVTreeBetting(m_tree).GetSeatTotals(pNode, adTotals);
    int anIn[kEVSeats];
    CEVTreeBetting(m_tree).CountActivePlayers(pNode, anIn, false);
    end.dDeadPot = std::max(0.0, m_tree.m_dPot);
    m_tree.GetSeatAntes(end.adAnte);
    for (int s = 0; s < kEVSeats; ++s) {
        if (!m_tree.m_bUsed[s])
            continue;
        end.abInGame[s] = 1;
        end.adStart[s] = std::max(0.0, m_tree.m_dStack[s]);
        end.adIn[s] = std::clamp(adTotals[s], 0.0, end.adStart[s]);
        end.abInHand[s] = anIn[s] && s != nFolder ? 1 : 0;
    }
    if (m_tree.m_bCashGame && m_tree.m_dRake != 0.0) {
        end.dRake = m_tree.m_dRake;
        end.dRakeCap = m_tree.m_dCap;
    }
    return end;
}

std::string CEVSeatRanges::GetSeatRangeText(const CEVTreeNode* pNode, int nSeat) const
{
    if (m_pFoldedAs && nSeat == m_nFoldedAsSeat)
        return m_strFoldedAs;
    for (const CEVTreeNode* pChild = pNode; pChild && pChild->m_pParent; pChild = pChild->m_pParent) {
        const CEVTreeNode& r = *pChild->m_pParent;
        const int nIndex = pChild->GetIndexInParent();
        if (nIndex < 0 || r.m_nPlayer != nSeat)
            continue;
        return GetActionRangeText(r, nIndex);
    }
    return m_settings.m_strRandom;
}

std::string CEVSeatRanges::GetActionRangeText(const CEVTreeNode& node, int nAction) const
{
    if (node.m_nStreet == 0)
        return PreflopActionHands(node, nAction);
    CHandRangeBase range(m_settings.m_strRandom);
    range = node.m_pActions[nAction]->m_HandRange;
    return range.GetText(0, m_settings.m_nDecimals);
}

std::string CEVSeatRanges::PreflopActionHands(const CEVTreeNode& node, int nAction) const
{
    const std::string& strRange = node.m_pActions[nAction]->RangeHands();
    return strRange == CEVTreeData::kAllRemainingHands
               ? node.GetRemainingHandsText(nAction, m_settings.m_strRandom, m_settings.m_nDecimals)
               : strRange;
}

std::string CEVSeatRanges::GetShowdownBoard() const
{
    // The cards given in a row from the flop on: a turn without its flop is no board to deal around.
    for (int nStreet = 2; nStreet >= 0; --nStreet) {
        const std::string strBoard = m_tree.GetBoardText(nStreet);
        if (strBoard.size() == size_t(2 * (nStreet + 3)))
            return strBoard;
    }
    return std::string();
}

CEVSeatRanges CEVSeatRanges::FoldedAs(const CEVTreeAction* pAction, int nSeat,
                                      const std::string& strRange) const
{
    CEVSeatRanges folded(*this);
    folded.m_pFoldedAs = pAction;
    folded.m_nFoldedAsSeat = nSeat;
    folded.m_strFoldedAs = strRange;
    return folded;
}
