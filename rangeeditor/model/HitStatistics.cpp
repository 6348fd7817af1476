/*
 * Computes how often a range hits the conditions of a tree and words three summary lines.
 * ComputeHitStatistics copies the tree items into a list of filters, has the range counted against
 * them, writes the figures back and only then sums the folders and cumulates. The summary reuses
 * the same filters: ConditionOf joins the checked single codes into one made-hand and one draw
 * condition for a second count over the flops.
 */
#include "rangeeditor/model/HitStatistics.h"

#include "core/categories/FlopHitStatistics.h"
#include "rangeeditor/model/ConditionTree.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <span>

namespace {
constexpr int kMadeHandCodes[] = {0,  10, 11, 20, 21, 22, 30, 31, 40, 41, 50, 51, 60, 61, 62,
                                  63, 64, 70, 71, 72, 73, 74, 75, 80, 81, 92, 93, 94, 95, 100};
constexpr int kDrawCodes[] = {110, 111, 120, 121, 122, 123, 126, 127, 128, 129, 113, 114, 115, 116};

// "a|b|..." of the listed codes that a checked single-code item names, in list order.
std::string ConditionOf(std::span<const int> codes, const std::vector<HandCategoryFilter>& filters)
{
    // The outer loop runs over the codes, so the text follows the list and not the tree: checked
    // items 20 and 10 give "10|20".
    std::string strText;
    for (int nCode : codes)
        for (const HandCategoryFilter& filter : filters) {
            const HandCategoryCondition& condition = filter.m_Condition;
            if (filter.m_bUseCondition && condition.GetGroupCount() == 1 && condition.GetCodeCount(0) == 1 &&
                condition.GetCode(0, 0) == nCode) {
                strText += (strText.empty() ? "" : "|") + std::to_string(nCode);
                // A code named by two checked items is written once.
                break;
            }
        }
    return strText;
}
} // namespace

HitSummary ComputeHitStatistics(CConditionTree& tree, const std::vector<bool>& abChecked,
                                const std::string& strRange, const std::string& strKnownCards, bool bSummary,
                                const CPreflopInfos* pInfos)
{
    const int nCount = tree.GetCount();
    std::vector<HandCategoryFilter> filters(static_cast<size_t>(kHitStatisticsItems));
    for (int i = 0; i < nCount && i < kHitStatisticsItems; ++i) {
        ConditionTreeItem& item = tree.GetItem(i);
        item.m_bChecked = size_t(i) < abChecked.size() && abChecked[size_t(i)];
        filters[size_t(i)].m_bAddToRange = item.IsFolder() ? 0 : 1;
        // 9999 is in neither code list, so a checked folder adds nothing to the summary
        // conditions.
        filters[size_t(i)].m_Condition.SetText(item.IsFolder() ? "9999" : item.m_strCondition);
        filters[size_t(i)].m_bUseCondition = item.m_bChecked;
    }
    CountRangeCategoryHits(strRange, strKnownCards, filters);
    for (int i = 0; i < nCount; ++i) {
        ConditionTreeItem& item = tree.GetItem(i);
        // Items past the filter list get zero figures, so no values of an earlier run remain.
        item.m_dHitCount = i < kHitStatisticsItems ? filters[size_t(i)].m_dSum : 0.0;
        item.m_dHitPercentage =
            i < kHitStatisticsItems ? std::min(filters[size_t(i)].m_dPercent, 100.0) : 0.0;
    }
    // Folder sums need the item figures written above, and cumulating comes after them.
    tree.SumFolders();
    tree.Cumulate();

    HitSummary summary;
    if (bSummary) {
        HandCategoryFilter made, draw;
        const std::string strMade = ConditionOf(kMadeHandCodes, filters);
        const std::string strDraw = ConditionOf(kDrawCodes, filters);
        made.m_Condition.SetText(strMade);
        // With no suitable item checked the text is empty and the filter is switched off.
        made.m_bUseCondition = !strMade.empty();
        draw.m_Condition.SetText(strDraw);
        draw.m_bUseCondition = !strDraw.empty();
        CountRangeFlopHits(pInfos, strRange, std::span(&made, 1), std::span(&draw, 1), summary.m_dShares[0],
                           summary.m_dShares[1], summary.m_dShares[2]);
    }
    const char* const aWhat[3] = {"a made hand", "a draw", "a made hand or a draw"};
    for (size_t k = 0; k < 3; ++k) {
        char szLine[128];
        // The escape is written in octal because "\x1bE" would take the E as another hex digit.
        if (bSummary)
            std::snprintf(szLine, sizeof szLine, "Range has hit \033E%0.2f %%\033F %s", summary.m_dShares[k],
                          aWhat[k]);
        else
            std::snprintf(szLine, sizeof szLine, "Range has hit <undertermined> %% %s", aWhat[k]);
        summary.m_strLines[k] = szLine;
    }
    return summary;
}
