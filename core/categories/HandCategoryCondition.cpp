/*
 * Parses condition texts into a fixed table of codes and tests classified hands against it,
 * requiring one code from every group. The two filter functions build on this test: each adds the
 * weight of a matching hand to the filter's sum and can select the hand in a range. One handles a
 * single filter and sets a flag, while the other walks a list, sets marks and also records the
 * matching cards as text.
 */
#include "core/categories/HandCategoryCondition.h"

#include "common/CardText.h"
#include "common/StringTokenizer.h"
#include "core/range/HandRangeBase.h"
#include "platform/base/NumberText.h"

namespace {

bool IsCardInRange(int nRank, int nSuit)
{
    return nRank >= 0 && nRank <= 12 && nSuit >= 0 && nSuit <= 3;
}

// The range's setters take the cards untested; a combination that does not read as two different
// cards is counted but never set.
bool IsSettableCombo(int r1, int s1, int r2, int s2)
{
    return IsCardInRange(r1, s1) && IsCardInRange(r2, s2) && (r1 != r2 || s1 != s2);
}

} // namespace

HandCategoryCondition::HandCategoryCondition()
{
    SetText("");
}

void HandCategoryCondition::SetText(std::string_view text)
{
    // All slots are cleared first because a group ends at its first -1; codes left from an earlier
    // text would otherwise lengthen a shorter new group.
    for (auto& group : m_nCode) {
        for (int& nCode : group)
            nCode = -1;
    }
    m_nGroupCount = 0;

    CStringTokenizer groups(U'&');
    groups.SetText(text);
    for (std::string strGroup = groups.NextToken(); !strGroup.empty(); strGroup = groups.NextToken()) {
        if (m_nGroupCount == kMaxGroups)
            break; // groups beyond the record's ten are dropped
        CStringTokenizer codes(U'|');
        codes.SetText(strGroup);
        int nSlot = 0;
        for (std::string strCode = codes.NextToken(); !strCode.empty() && nSlot < kMaxCodes;
             strCode = codes.NextToken()) {
            // An "X" ends the group for every reader, so "125|X|126" stores 126 in slot 2 but only
            // 125 is ever tested.
            m_nCode[m_nGroupCount][nSlot++] = strCode == "X" ? -1 : LeadingIntC(strCode);
        }
        ++m_nGroupCount;
    }
}

int HandCategoryCondition::GetCodeCount(int nGroup) const
{
    // As unsigned, a negative index becomes a huge number, so one comparison checks both bounds.
    if (static_cast<unsigned>(nGroup) >= kMaxGroups)
        return -1;
    int nCount = 0;
    while (nCount < kMaxCodes && m_nCode[nGroup][nCount] != -1)
        ++nCount;
    return nCount;
}

int HandCategoryCondition::GetCode(int nGroup, int nIndex) const
{
    if (static_cast<unsigned>(nGroup) >= kMaxGroups || static_cast<unsigned>(nIndex) >= kMaxCodes)
        return -1;
    return m_nCode[nGroup][nIndex];
}

bool HandCategoryCondition::Holds(const HandCategoryInfo& info) const
{
    // For "125|124&299" a hand with 124 passes the first group and then still needs 299. A group
    // without codes leaves bGroup false and fails the whole condition.
    for (int g = 0; g < m_nGroupCount; ++g) {
        bool bGroup = false;
        for (int i = 0; i < kMaxCodes && m_nCode[g][i] != -1 && !bGroup; ++i)
            bGroup = HasHandCategory(m_nCode[g][i], info) == 1;
        if (!bGroup)
            return false;
    }
    return true;
}

void MatchHandCategoryFilter(HandCategoryFilter& filter, CHandRangeBase* pRange, int r1, int s1, int r2,
                             int s2, int nWeight, const HandCategoryInfo& info)
{
    if (filter.m_bUseCondition && !filter.m_Condition.Holds(info))
        return;
    filter.m_dSum += nWeight / 100.0;
    if (filter.m_bAddToRange && pRange != nullptr && IsSettableCombo(r1, s1, r2, s2))
        pRange->SetComboFlag(r1, s1, r2, s2, 1);
}

void ApplyCategoryFilters(std::span<HandCategoryFilter> filters, CHandRangeBase* pRange, int r1, int s1,
                          int r2, int s2, int nWeight, const HandCategoryInfo& info)
{
    for (HandCategoryFilter& filter : filters) {
        // This test comes before the switch is looked at, so a filter that matches every hand
        // still needs a group in its condition, and one without also ends the walk for the filters
        // after it.
        if (filter.m_Condition.GetGroupCount() < 1)
            break;
        if (filter.m_bUseCondition && !filter.m_Condition.Holds(info))
            continue;
        filter.m_dSum += nWeight / 100.0;
        if (!filter.m_bAddToRange)
            continue;
        if (pRange != nullptr && IsSettableCombo(r1, s1, r2, s2)) {
            // The mark goes to the combination's own slot whichever card the caller named first.
            int nr1 = r1, ns1 = s1, nr2 = r2, ns2 = s2;
            // Works on copies, because the text below keeps the cards in the caller's order.
            CHandRangeBase::NormalizeCombo(nr1, ns1, nr2, ns2);
            pRange->SetComboMark(nr1, ns1, nr2, ns2, 1);
        }
        // The text grows even when pRange is null or the cards cannot be set.
        if (!filter.m_strText.empty())
            filter.m_strText += ',';
        filter.m_strText += CardToHtml(r1, s1, false, false, false);
        filter.m_strText += CardToHtml(r2, s2, false, false, false);
    }
}
