#pragma once

#include "core/categories/HandCategoryInfo.h"

#include <span>
#include <string>
#include <string_view>

class CHandRangeBase;

// A condition on a classified hand: up to 10 groups that must all hold (AND), each a list of up to
// 200 condition codes (HasHandCategory) of which one must hold (OR).
//
// Text form: groups joined by "&", codes within a group by "|", each code a decimal number; "X" is an
// empty slot. A group ends at its first empty slot, so "X|125" has a group that never holds. Text
// beyond 10 groups or 200 codes in a group is dropped.
struct HandCategoryCondition
{
    static constexpr int kMaxGroups = 10;
    static constexpr int kMaxCodes = 200;

    int m_nCode[kMaxGroups][kMaxCodes]; // -1 = empty slot
    int m_nGroupCount;                  // 0 to 10

    // Every slot -1, no group.
    HandCategoryCondition();

    // Replaces the whole condition by the parsed text; an empty text gives the empty condition.
    void SetText(std::string_view text);

    int GetGroupCount() const { return m_nGroupCount; }
    // Slots before the first empty slot of the group (0-200); -1 when the group is not 0-9.
    int GetCodeCount(int nGroup) const;
    // The slot, -1 when the group is not 0-9 or the index not 0-199.
    int GetCode(int nGroup, int nIndex) const;

    // True when every group holds for info; the condition without groups holds for every hand.
    bool Holds(const HandCategoryInfo& info) const;
};

// A condition with two switches and the accumulated result of the combinations tested against it.
struct HandCategoryFilter
{
    int m_bUseCondition = 0; // 1 = test the condition, 0 = every combination matches
    int m_bAddToRange = 0;   // 1 = a matching combination is set (or marked) in the target range
    double m_dSum = 0.0;     // sum of weight / 100 of the matching combinations
    double m_dPercent = 0.0; // matched share of the range in percent, 0-100 for weights up to 100
    HandCategoryCondition m_Condition;
    std::string m_strText; // matched combinations, "AhKd,QsQc", written by ApplyCategoryFilters
};

// Tests one combination (cards r1 s1 r2 s2, weight 0-100, info filled by ClassifyHand): on a match adds
// weight / 100 to m_dSum and, with m_bAddToRange, selects the combination in pRange (may be null).
void MatchHandCategoryFilter(HandCategoryFilter& filter, CHandRangeBase* pRange, int r1, int s1, int r2,
                             int s2, int nWeight, const HandCategoryInfo& info);

// The same for filters[0], filters[1] ... up to the first filter whose condition has no group (or the
// end of the span). A match adds to m_dSum and, with m_bAddToRange, marks the combination in pRange
// (when given) and appends "," (unless the text is empty) and the two card texts to m_strText.
void ApplyCategoryFilters(std::span<HandCategoryFilter> filters, CHandRangeBase* pRange, int r1, int s1,
                          int r2, int s2, int nWeight, const HandCategoryInfo& info);
