// Selecting hands by a typed or pasted range text.
#include "rangeeditor/model/HandRangeEditModel.h"

#include <algorithm>

// Merges a typed range into the edited group by the method, weight by weight. The candidates are
// the full range for group 0 and the parent's hands for another group; typed hands outside them
// are ignored. The merged result is stored as text, then known cards are removed, descendants
// clipped and sibling weights limited. METHOD_ADD respects what the siblings already use, whereas
// METHOD_OVERWRITE takes the typed hands away from them.
void CHandRangeEditModel::SelectByRangeText(const std::string& strText, int nMethod, bool bAbsolute,
                                            const RankingChoice& ranking)
{
    const int g = GetEditedGroup();
    CHandRangeBase current, candidates;
    int p = 0;
    if (g == 0) {
        current = m_range.GetGroupRange(0);
        candidates.SetText(m_settings.m_strRandom, kNoRankings);
    } else if (IsGroupIndex(g)) {
        current.SetText(m_range.GetGroupText(g), m_range.Ranking());
        p = m_range.GetParentGroup(g);
        candidates.SetText(m_range.GetGroupText(p), m_range.Ranking());
    }
    CHandRangeBase typed(m_settings.m_strRandom);
    typed.SetText(strText, ranking);

    double dRemaining[kSlotCount];
    std::fill(std::begin(dRemaining), std::end(dRemaining), 100.0);
    const std::vector<int> siblings = g >= 1 ? GetSiblings(g) : std::vector<int>{};
    if (nMethod == METHOD_ADD)
        for (int s : siblings) {
            const CHandRangeBase& sibling = m_range.GetGroupRange(s);
            for (int nSlot = 0; nSlot < kSlotCount; ++nSlot)
                if (IsValidSlot(nSlot) && sibling.m_bComboSelected[nSlot])
                    dRemaining[nSlot] = std::max(0.0, dRemaining[nSlot] - sibling.m_dComboWeight[nSlot]);
        }

    CHandRangeBase result(m_settings.m_strRandom);
    auto put = [&](int nSlot, double v) {
        // A hand whose weight falls to zero stays unselected instead of being stored at weight 0.
        if (v <= 0.0)
            return;
        result.m_bComboSelected[nSlot] = 1;
        result.m_dComboWeight[nSlot] = std::min(v, 100.0);
    };
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot) {
        if (!IsValidSlot(nSlot) || !candidates.m_bComboSelected[nSlot])
            continue;
        const double dShare = m_range.GetClassShare(g, SlotRank1(nSlot), SlotRank2(nSlot));
        const double wt = typed.m_dComboWeight[nSlot];
        // An absolute weight is rescaled by the class share: 25 typed at a share of 50 becomes 25
        // * 100 / 50 = 50. A share of 0 is excluded, which also avoids a division by zero.
        const double w = bAbsolute && dShare < 100.0 && dShare > 0.0 ? wt * 100.0 / dShare : wt;
        const bool bInText = typed.m_bComboSelected[nSlot] != 0;
        const bool bInGroup = current.m_bComboSelected[nSlot] != 0;
        const double wc = bInGroup ? current.m_dComboWeight[nSlot] : 0.0;
        switch (nMethod) {
        case METHOD_ADD:
            // With 40 in the group, 30 typed and a sibling holding 40, the sum of 70 is cut to the
            // remaining 60.
            if (bInGroup || bInText)
                put(nSlot, std::min(std::min(wc + (bInText ? w : 0.0), 100.0), dRemaining[nSlot]));
            break;
        case METHOD_COMBINE:
            if (bInGroup && bInText)
                put(nSlot, std::min(wc, w));
            break;
        case METHOD_OVERWRITE:
            if (bInText) {
                for (int s : siblings)
                    m_range.GetGroupRange(s).m_bComboSelected[nSlot] = 0;
                // A typed weight of 0, or one rescaled to 100 or more, is stored as 100.
                put(nSlot, w > 0.0 && w < 100.0 ? w : 100.0);
            }
            break;
        case METHOD_REMOVE:
            // A hand at 80 with 30 typed keeps 50; one that is not in the text keeps its weight.
            if (bInGroup)
                put(nSlot, bInText ? std::max(0.0, wc - w) : wc);
            break;
        default:
            break;
        }
    }
    // The slot loop cleared the siblings' hands in place, so their texts and class flags are out
    // of date until they are rebuilt and stored here.
    if (nMethod == METHOD_OVERWRITE)
        for (int s : siblings) {
            m_range.GetGroupRange(s).m_strText.clear();
            m_range.GetGroupRange(s).UpdateClassFlags();
            StoreGroupFromRange(s);
            ClipDescendantGroups(s);
        }
    result.UpdateClassFlags();
    m_range.UpdateGroupRange(result.GetText(0, Decimals()), CRangeWithGroups::kNoColor, g, p, 0, Decimals());
    RemoveKnownCards(g);
    // The result never receives the typed values, so they are written to the active range after
    // the update.
    if (typed.m_bHasValues) {
        CHandRangeBase& active = m_range.GetGroupActiveRange(g);
        active.m_bHasValues = 1;
        for (int nSlot = 0; nSlot < kSlotCount; ++nSlot)
            if (IsValidSlot(nSlot) && typed.m_bComboSelected[nSlot])
                active.m_dComboValue[nSlot] = typed.m_dComboValue[nSlot];
    }
    if (g == 0)
        m_rangeFull = m_range.GetGroupRange(0);
    ClipDescendantGroups(g);
    LimitSiblingWeights(g);
    m_bRangeChanged = m_bRangeChanged2 = true;
}
