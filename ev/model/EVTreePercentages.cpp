/*
 * Walks a tree from its root and stores, beside each preflop range text and each range condition,
 * the hands its percentage tokens select under the given ranking. ResolveNode handles one node and
 * recurses into the children of its actions; nodes after the flop comes go through
 * ResolveConditionPercentages, which also serves a single list.
 */
#include "ev/model/EVTreePercentages.h"

#include "core/range/HandRangeBase.h"
#include "core/range/PercentageTokens.h"
#include "ev/model/ConditionsEVORList.h"
#include "ev/model/EVTreeData.h"

namespace {

void ResolveNode(CEVTreeNode* pNode, const RankingChoice& ranking, const std::string& strKeyword)
{
    if (!pNode)
        return;
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i) {
        CEVTreeAction& action = *pNode->m_pActions[i];
        if (pNode->m_nStreet != 0)
            ResolveConditionPercentages(action.m_Conditions, ranking, strKeyword);
        else if (action.RangeText() != CEVTreeData::kAllRemainingHands)
            action.SetRangeHands(ResolvePercentageTokens(action.RangeText(), ranking, strKeyword));
        ResolveNode(action.m_pChild, ranking, strKeyword);
    }
}

} // namespace

void ResolveConditionPercentages(CConditionsEVORList& conditions, const RankingChoice& ranking,
                                 const std::string& strKeyword)
{
    for (int n = 0; n < conditions.GetCount(); ++n) {
        CConditionsEVANDList& list = *conditions.GetAt(n);
        for (int k = 0; k < list.GetCount(); ++k) {
            CConditionsEVEntry& entry = *list.GetAt(k);
            // Entries of other kinds keep their m_strRangeHands.
            if (entry.m_nKind == 2)
                entry.m_strRangeHands = ResolvePercentageTokens(entry.m_strRange, ranking, strKeyword);
        }
    }
}

void ResolveTreePercentages(CEVTreeData& tree, const RankingChoice& ranking)
{
    ResolveNode(tree.m_pRoot, ranking, tree.Settings().m_strRandom);
}
