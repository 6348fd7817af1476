/*
 * Follows category conditions from their text to their effect on a range. SetText splits a text
 * into groups at & and into alternatives at |, and Holds tests a classified hand against them.
 * MatchHandCategoryFilter applies one filter to one combination, adding its weight and flagging it
 * in the range. ApplyCategoryFilters walks a filter array for one combination, and also lists
 * matches as text and marks them.
 */
#include "core/categories/HandCategoryCondition.h"

#include "core/range/HandRangeBase.h"
#include "tests/core/categories/CategoryTestCards.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using categorytest::Classify;

bool ConditionHolds(const char* pszCondition, const HandCategoryInfo& info)
{
    HandCategoryCondition condition;
    condition.SetText(pszCondition);
    return condition.Holds(info);
}

TEST(HandCategoryConditionTest, AlternativesWithinGroupsAndAllGroups)
{
    struct Case
    {
        const char* m_pszCondition;
        const char* m_pszHand;
        const char* m_pszBoard;
        bool m_bHolds;
    };
    // The | binds tighter than the &: 125|124&413 needs 125 or 124, and 413 as well, so As5d with
    // its single overcard fails. An X ends the alternatives of its group, which leaves X|125 with
    // nothing to match, while an empty stretch between two & signs does not make the condition
    // fail.
    const Case cases[] = {
        {"125|124&413", "AsQd", "Jh7c2d", true}, // two overcards with an ace
        {"125|124&413", "KsQd", "Jh7c2d", true},
        {"125|124&413", "As5d", "Jh7c2d", false}, // one overcard
        {"X|125", "AsQd", "Jh7c2d", false},       // the empty first slot ends the group
        {"125|X", "AsQd", "Jh7c2d", true},
        {"143", "5s3c", "KhKc9d5h", true}, // written as 145
        {"145", "5s3c", "KhKc9d5h", false},
        {"143", "9s3c", "KhKc9d5h", false},
        {"417&419|420|421", "AhTh", "Kh7h2c", false}, // a flush draw without a straight draw
        {"417&419|420|421", "9h8h", "Th7h2c", true},  // flush draw and OESD
        {"409|423", "AsAd", "KhKc5d", true},
        {"409|423", "QsQd", "KhKc5d", false},
        {"", "5s4d", "Jh9c2d", true},     // no group: every hand
        {"abc", "5s4d", "Jh9c2d", false}, // reads as code 0, which names nothing
        {"119&&416", "5s4d", "Jh9c2d", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.m_pszCondition) + ": " + c.m_pszHand + " on " + c.m_pszBoard);
        EXPECT_EQ(ConditionHolds(c.m_pszCondition, Classify(c.m_pszHand, c.m_pszBoard)), c.m_bHolds);
    }
}

TEST(HandCategoryConditionTest, TextSetsGroupsAndSlots)
{
    HandCategoryCondition condition;
    // GetCodeCount stops at the first empty slot, but GetCode reads a slot directly. A loop over
    // the valid codes of a group must therefore be bounded by the count.
    condition.SetText("299|298|296& 417|X|350");
    ASSERT_EQ(condition.GetGroupCount(), 2);
    EXPECT_EQ(condition.GetCodeCount(0), 3);
    EXPECT_EQ(condition.GetCode(0, 2), 296);
    EXPECT_EQ(condition.GetCodeCount(1), 1); // the group ends at "X"
    EXPECT_EQ(condition.GetCode(1, 0), 417);
    EXPECT_EQ(condition.GetCode(1, 1), -1);
    EXPECT_EQ(condition.GetCode(1, 2), 350); // still stored behind the empty slot
    // Group 2 is within the limits but unused, hence 0; 10 and -1 lie outside the ten groups and
    // give -1.
    EXPECT_EQ(condition.GetCodeCount(2), 0);
    EXPECT_EQ(condition.GetCodeCount(10), -1);
    EXPECT_EQ(condition.GetCodeCount(-1), -1);
    EXPECT_EQ(condition.GetCode(0, 200), -1);
    EXPECT_EQ(condition.GetCode(-1, 0), -1);

    // A new text replaces the old one, so code 299 from above must be gone.
    condition.SetText("");
    EXPECT_EQ(condition.GetGroupCount(), 0);
    EXPECT_EQ(condition.GetCode(0, 0), -1);
}

// There is room for 10 groups and for 200 codes in a group. What goes beyond is dropped, and the
// part before it stays usable.
TEST(HandCategoryConditionTest, ExcessGroupsAndCodesAreDropped)
{
    std::string strText;
    for (int g = 0; g < 12; ++g)
        strText += g == 0 ? "416" : "&416";
    HandCategoryCondition condition;
    condition.SetText(strText);
    EXPECT_EQ(condition.GetGroupCount(), 10);

    strText.clear();
    for (int i = 0; i < 250; ++i)
        strText += i == 0 ? "119" : "|119";
    condition.SetText(strText);
    EXPECT_EQ(condition.GetGroupCount(), 1);
    EXPECT_EQ(condition.GetCodeCount(0), 200);
}

TEST(HandCategoryFilterTest, MatchAddsWeightAndSelectsCombination)
{
    auto pRange = std::make_unique<CHandRangeBase>();
    HandCategoryFilter filter;
    filter.m_bUseCondition = 1;
    filter.m_bAddToRange = 1;
    filter.m_Condition.SetText("125|124");

    // The cards are passed as rank and suit pairs, with ranks from 0 for the ace to 12 for the
    // deuce and suits 0 to 3 for d, h, s, c. So 0, 2, 2, 0 is AsQd, and its weight of 50 adds 50 /
    // 100 = 0.5.
    MatchHandCategoryFilter(filter, pRange.get(), 0, 2, 2, 0, 50, Classify("AsQd", "Jh7c2d"));
    EXPECT_DOUBLE_EQ(filter.m_dSum, 0.5);
    EXPECT_EQ(pRange->GetComboFlag(0, 2, 2, 0), 1);

    MatchHandCategoryFilter(filter, pRange.get(), 0, 2, 9, 0, 100, Classify("As5d", "Jh7c2d"));
    EXPECT_DOUBLE_EQ(filter.m_dSum, 0.5);
    EXPECT_EQ(pRange->GetComboFlag(0, 2, 9, 0), 0);

    filter.m_Condition.SetText(""); // used but empty: every hand
    // The sum carries on through a change of text: 0.5 + 1.0 = 1.5. A null range is allowed and
    // does not stop the weight from being added.
    MatchHandCategoryFilter(filter, nullptr, 0, 2, 9, 0, 100, Classify("As5d", "Jh7c2d"));
    EXPECT_DOUBLE_EQ(filter.m_dSum, 1.5);
    // A single match writes no text, even with m_bAddToRange set; the listing comes from
    // ApplyCategoryFilters.
    EXPECT_TRUE(filter.m_strText.empty());
}

TEST(HandCategoryFilterTest, ApplyRunsUpToFirstFilterWithoutGroupAndMarks)
{
    auto pRange = std::make_unique<CHandRangeBase>();
    std::vector<HandCategoryFilter> filters(4);
    filters[0].m_bUseCondition = 0; // every combination, listed and marked
    filters[0].m_bAddToRange = 1;
    // This code is not tested while m_bUseCondition is 0, but the group must exist, or the walk
    // would end at this filter.
    filters[0].m_Condition.SetText("119");
    filters[1].m_bUseCondition = 1; // two overcards only
    filters[1].m_Condition.SetText("413");
    filters[2].m_bUseCondition = 0; // no group: ends the array
    filters[3].m_bUseCondition = 0;
    // Would collect 1.5 like the first filter if the walk went past the one without a group.
    filters[3].m_Condition.SetText("119");

    // AhKh written ace first: the suited slot holds the lower rank first, the mark must still land there.
    ApplyCategoryFilters(filters, pRange.get(), 0, 1, 1, 1, 100, Classify("AhKh", "Jd7c2d"));
    ApplyCategoryFilters(filters, pRange.get(), 2, 2, 2, 3, 50, Classify("QsQc", "Jd7c2d"));

    EXPECT_DOUBLE_EQ(filters[0].m_dSum, 1.5);
    EXPECT_EQ(filters[0].m_strText, "AhKh,QsQc");
    EXPECT_DOUBLE_EQ(filters[1].m_dSum, 1.0);
    EXPECT_EQ(filters[1].m_strText, "");
    EXPECT_DOUBLE_EQ(filters[3].m_dSum, 0.0);
    EXPECT_EQ(pRange->GetComboMark(1, 1, 0, 1), 1); // KhAh
    EXPECT_EQ(pRange->GetComboMark(2, 2, 2, 3), 0); // the pair slot holds the higher suit first
    EXPECT_EQ(pRange->GetComboMark(2, 3, 2, 2), 1);
    // Two marked combinations count 2.0, not 1.5: the weight of 50 passed for QsQc goes into
    // m_dSum but not into the mark.
    EXPECT_DOUBLE_EQ(pRange->GetMarkedWeightedCount(), 2.0);
}

TEST(HandCategoryFilterTest, ApplyWithoutRangeStillListsMatches)
{
    std::vector<HandCategoryFilter> filters(1);
    filters[0].m_bUseCondition = 1;
    filters[0].m_bAddToRange = 1;
    filters[0].m_Condition.SetText("416");
    // With no range there is nothing to mark, but the text must still be written.
    ApplyCategoryFilters(filters, nullptr, 0, 1, 1, 0, 100, Classify("AhKd", "Jd7c2d"));
    EXPECT_EQ(filters[0].m_strText, "AhKd");
}

} // namespace
