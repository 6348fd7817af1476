#include "ev/model/EVTreePercentages.h"

#include "common/AppSettings.h"
#include "core/range/HandRangeBase.h"
#include "core/range/PercentageTokens.h"
#include "ev/model/EVTreeData.h"

namespace {

void ResolveNode(CEVTreeNode* pNode, const RankingChoice& ranking, bool bLong, int nDecimals)
{
    if (!pNode)
        return;
    const std::string& strKeyword = CHandRangeBase::DefaultKeyword();
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i) {
        CEVTreeAction& action = *pNode->m_pActions[i];
        if (pNode->m_nStreet == 0) {
            if (action.RangeText() != CEVTreeData::kAllRemainingHands)
                action.RangeText() = ResolvePercentageTokens(action.RangeText(), ranking, strKeyword);
        } else {
            for (int n = 0; n < action.m_Conditions.GetCount(); ++n) {
                CConditionsEVANDList& list = *action.m_Conditions.GetAt(n);
                bool bChanged = false;
                for (int k = 0; k < list.GetCount(); ++k) {
                    CConditionsEVEntry& entry = *list.GetAt(k);
                    if (entry.m_nKind != 2)
                        continue;
                    const std::string strRange =
                        ResolvePercentageTokens(entry.m_strRange, ranking, strKeyword);
                    bChanged = bChanged || strRange != entry.m_strRange;
                    entry.m_strRange = strRange;
                }
                if (bChanged && n < CEVTreeNodeTextInfo::kMaxLines)
                    action.m_TextInfo.m_strLine[n] = list.GetDisplayText(bLong, nDecimals);
            }
        }
        ResolveNode(action.m_pChild, ranking, bLong, nDecimals);
    }
}

} // namespace

void ResolveTreePercentages(CEVTreeData& tree, const RankingChoice& ranking)
{
    ResolveNode(tree.m_pRoot, ranking, tree.Settings().m_nEVPostflopLongNames != 0,
                tree.Settings().m_nDecimalsPercentages);
}
