#include "core/categories/RangeClassification.h"

#include "common/CardText.h"
#include "core/range/HandRangeBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(ClassifyHandTextTest, ReadsHandAndBoardTexts)
{
    struct Case
    {
        const char* m_pszHand;
        const char* m_pszBoard;
        int m_nMade;
        int m_nFlush;
        int m_nStraight;
    };
    const Case cases[] = {
        {"AsKd", "Kh7c2d", 140, -1, -1},
        {"Ah3h", "Kh7c2d", 123, 270, 335},
        {"KsQd", "JhTc9d7s", 169, -1, 351},
        {"KsQd", "JhTc9d7s2", 169, -1, 351}, // nine characters: the ninth is ignored, a turn
        {"4h3h", "Qh9h5h2hKc", 172, -1, -1}, // ten characters: a river, no draws
        {"AhKd", "AhKc2d", -1, -1, -1},      // a hole card on the board
        {"AhKd", "Kh7c", -1, -1, -1},        // two board cards only
        {"ahKd", "Qc7c2d", -1, -1, -1},      // lower-case rank letters do not read
        {"", "Qc7c2d", -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.m_pszHand) + " on " + c.m_pszBoard);
        int nMade = 0, nFlush = 0, nStraight = 0;
        ClassifyHandText(c.m_pszHand, c.m_pszBoard, nMade, nFlush, nStraight);
        EXPECT_EQ(nMade, c.m_nMade);
        EXPECT_EQ(nFlush, c.m_nFlush);
        EXPECT_EQ(nStraight, c.m_nStraight);
        int nMadeDead = 0, nFlushDead = 0, nStraightDead = 0;
        ClassifyHandText(c.m_pszHand, c.m_pszBoard, "2c3c", nMadeDead, nFlushDead, nStraightDead);
        EXPECT_EQ(nMadeDead, c.m_nMade);
    }
}

// Filters of one test: every condition set is used, each filter marks and lists its matches.
std::vector<HandCategoryFilter> MakeFilters(std::initializer_list<const char*> conditions)
{
    std::vector<HandCategoryFilter> filters(400);
    size_t i = 0;
    for (const char* pszCondition : conditions) {
        filters[i].m_bUseCondition = 1;
        filters[i].m_bAddToRange = 1;
        filters[i].m_Condition.SetText(pszCondition);
        ++i;
    }
    return filters;
}

// Board Q-7-2 rainbow: Qc 7h 2d.
int ClassifyOnQ72(std::string_view strRange, std::vector<HandCategoryFilter>& filters, CHandRangeBase* pRange)
{
    return ClassifyRangeOnBoard(strRange, filters, pRange, 2, 3, 7, 1, 12, 0, -1, -1, -1, -1);
}

TEST(ClassifyRangeOnBoardTest, SharesAndReducedRange)
{
    auto pRange = std::make_unique<CHandRangeBase>();
    std::vector<HandCategoryFilter> filters = MakeFilters({"125|124", "409", "412&X"});
    // AKo and KJo (overcards), AhQd (top pair top kicker), 6s5s (nothing): 4 combinations of weight 100.
    ASSERT_EQ(ClassifyOnQ72("AhKd, KsJc,AhQd ,6s5s", filters, pRange.get()), 1);

    EXPECT_DOUBLE_EQ(filters[0].m_dSum, 1.0);      // AhKd; KJ has only the king above the queen
    EXPECT_DOUBLE_EQ(filters[0].m_dPercent, 25.0); // 1 of 4
    EXPECT_EQ(filters[0].m_strText, "AhKd");
    EXPECT_DOUBLE_EQ(filters[1].m_dSum, 1.0);
    EXPECT_EQ(filters[1].m_strText, "AhQd");
    EXPECT_DOUBLE_EQ(filters[2].m_dSum, 0.0); // a group that starts with X never holds
    EXPECT_EQ(pRange->GetComboMark(0, 1, 1, 0), 1);
    EXPECT_EQ(pRange->GetComboMark(0, 1, 2, 0), 1);
    EXPECT_EQ(pRange->GetComboMark(1, 2, 3, 3), 0);
}

TEST(ClassifyRangeOnBoardTest, WeightCases)
{
    struct Case
    {
        const char* m_pszRange;
        double m_dSum;     // of the filter "two overcards" (A-K on the queen-high board)
        double m_dPercent; // of the whole range
    };
    const Case cases[] = {
        {"50:AhKd,AsKs", 1.0, 100.0},              // both weigh 50: total 1.0
        {"150:AhKd,AsKs", 2.5, 100.0},             // 1.5 + 1.0, the carried weight is clamped to 100
        {"150:AhKd,6h6d", 1.5, 60.0},              // 1.5 of 2.5
        {"50.5:AhKd", 0.5, 0.5 * 100.0 / 0.505},   // the filters take the whole-number weight
        {"AhKd,AKs,AhKc", 2.0, 2.0 * 100.0 / 3.0}, // AKs counts in the total only
        {"AhKd,QcJs", 1.0, 50.0},                  // QcJs shares the queen of clubs with the board
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_pszRange);
        std::vector<HandCategoryFilter> filters = MakeFilters({"413"});
        ClassifyOnQ72(c.m_pszRange, filters, nullptr);
        EXPECT_DOUBLE_EQ(filters[0].m_dSum, c.m_dSum);
        EXPECT_DOUBLE_EQ(filters[0].m_dPercent, c.m_dPercent);
    }
}

TEST(ClassifyRangeOnBoardTest, CollisionCountsOnlyInFiltersWithoutCondition)
{
    std::vector<HandCategoryFilter> filters = MakeFilters({"416"});
    filters[1].m_bUseCondition = 0;
    filters[1].m_bAddToRange = 1;
    filters[1].m_Condition.SetText("416");
    auto pRange = std::make_unique<CHandRangeBase>();
    ClassifyOnQ72("QcJs", filters, pRange.get());
    EXPECT_DOUBLE_EQ(filters[0].m_dSum, 0.0);
    EXPECT_DOUBLE_EQ(filters[1].m_dSum, 1.0);
    EXPECT_DOUBLE_EQ(filters[1].m_dPercent, 100.0);
    EXPECT_EQ(filters[1].m_strText, "QcJs");
    EXPECT_EQ(pRange->GetComboMark(2, 3, 3, 2), 1);
}

TEST(ClassifyRangeOnBoardTest, EmptyTextAndMissingBoard)
{
    std::vector<HandCategoryFilter> filters = MakeFilters({"416"});
    filters[0].m_dSum = 7.0;
    filters[399].m_dPercent = 3.0;
    EXPECT_EQ(ClassifyOnQ72("", filters, nullptr), 1);
    EXPECT_DOUBLE_EQ(filters[0].m_dSum, 0.0);
    EXPECT_DOUBLE_EQ(filters[399].m_dPercent, 0.0);

    filters[0].m_dSum = 7.0;
    EXPECT_EQ(ClassifyRangeOnBoard("AhKd", filters, nullptr, -1, -1, 7, 1, 12, 0, -1, -1, -1, -1), 0);
    EXPECT_DOUBLE_EQ(filters[0].m_dSum, 7.0); // nothing changed
}

TEST(ClassifyRangeOnBoardTest, FullRangeSharesMatchCombinatorics)
{
    // Every live combination on Qc 7h 2d: C(49, 2) = 1176. No straight or flush is possible, so the
    // made hands split by simple counting (40 live cards of ranks not on the board, 8 of them aces
    // and kings, 32 below the queen):
    //   sets 3 x C(3,2) = 9, two pair 3 x 3 x 3 = 27, one board pair 3 x 3 x 40 = 360: 396 (412)
    //   pocket pairs A, K: 12 (141); J-T-9-8 inside the gap: 24 (136); 6-5-4-3: 24 (131)
    //   A-K offsuit or suited 16 (413), one overcard 8 x 32 = 256 (414), nothing C(32,2) - 8 x 6 = 448 (119)
    // The group 416 is built from 412, 413, 414 and 119 and so leaves out the 60 pocket pairs.
    std::string strRange;
    for (int c1 = 0; c1 < 52; ++c1) {
        for (int c2 = c1 + 1; c2 < 52; ++c2) {
            const auto onBoard = [](int c) { return c == 2 * 4 + 3 || c == 7 * 4 + 1 || c == 12 * 4 + 0; };
            if (onBoard(c1) || onBoard(c2))
                continue;
            if (!strRange.empty())
                strRange += ',';
            strRange += CardToHtml(c1 / 4, c1 % 4, false, false, false) +
                        CardToHtml(c2 / 4, c2 % 4, false, false, false);
        }
    }
    std::vector<HandCategoryFilter> filters =
        MakeFilters({"416", "412", "141", "136", "131", "413", "414", "119", "413|414|119&416"});
    ClassifyOnQ72(strRange, filters, nullptr);
    const double dExpected[] = {1116, 396, 12, 24, 24, 16, 256, 448, 720};
    for (size_t i = 0; i < std::size(dExpected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(filters[i].m_dSum, dExpected[i]);
        EXPECT_NEAR(filters[i].m_dPercent, dExpected[i] * 100.0 / 1176.0, 1e-9);
    }
}

} // namespace
