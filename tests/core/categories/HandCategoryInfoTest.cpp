/*
 * Checks how the flags of a category record turn into display names and into answers to condition
 * codes. HasHandCategory tests a record against a code, and GetHandCategoryName builds its text
 * with one line per part. Some records are set up flag by flag and others come from the
 * classifier, because the code written into a record can differ from the code a condition must use
 * to find it.
 */
#include "core/categories/HandCategoryInfo.h"

#include "tests/core/categories/CategoryTestCards.h"

#include <gtest/gtest.h>

namespace {

// Sets flags directly, without the classifier, so a record may combine flags that no real hand
// has. Reset comes first, because the other values must not be left undefined.
HandCategoryInfo WithFlags(std::initializer_list<int> flags)
{
    HandCategoryInfo info;
    info.Reset();
    for (int p : flags)
        info.m_nValue[p] = 1;
    return info;
}

TEST(HandCategoryInfoTest, ResetRecordHasNoNameAndMatchesNoCode)
{
    HandCategoryInfo info;
    info.Reset();
    EXPECT_EQ(GetHandCategoryName(info), "");
    for (int nCode = -1; nCode <= 1000; ++nCode)
        EXPECT_EQ(HasHandCategory(nCode, info), 0) << nCode;
}

TEST(HandCategoryInfoTest, NameJoinsMadeHandAndDrawsWithLineBreaks)
{
    struct Case
    {
        std::initializer_list<int> m_flags;
        const char* m_pszName;
    };
    // The made hand comes first, then the flush draw, then the straight draw, so flags 91, 104 and
    // 128 give three lines. Two made-hand flags, as in 11 and 13, still give a single line.
    const Case cases[] = {
        {{63, 119}, "One pair, top pair, top kicker\r\nOESD, two hole cards"},
        {{11, 13}, "Full house, using a set"}, // 13 is looked at before 11
        {{51}, "Two pair, &lt;= 3rd pocket pair"},
        {{31}, "Nut straight, one hole card"},
        {{91, 104, 128}, "nothing\r\nWeak flush draw, one hole card\r\nGSSD, one hole card"},
        {{106, 137}, "Backdoor nut flush draw, two hole cards\r\nBDSD, 2-gap, two hole cards"},
        {{140}, "BDSD, 3-gap, two hole cards"}, // no made hand: the text starts with the draw
        {{82, 133}, "One pair, on board"},      // board-only backdoor straight kinds have no line
        {{6, 10, 15, 143}, ""},                 // group flags alone name nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_pszName);
        EXPECT_EQ(GetHandCategoryName(WithFlags(c.m_flags)), c.m_pszName);
    }
}

// For flags 137 and 140 the two codes are swapped: a hand written as 335 is found by condition
// 338, and one written as 338 by condition 335. Flags 138 and 141 do the same with 334 and 337.
// Making the numbers agree would change which hands a stored condition selects.
TEST(HandCategoryInfoTest, ConditionCodesThatDifferFromWrittenCodes)
{
    struct Case
    {
        int m_nFlag;
        int m_nWritten;
        // -1 means that no condition code finds this flag.
        int m_nTested;
    };
    // The decision-tree and grouping files store these numbers; they must never move.
    const Case cases[] = {
        {57, 145, 143},  {137, 335, 338}, {138, 334, 337}, {139, 333, -1},
        {140, 338, 335}, {141, 337, 334}, {142, 336, -1},  {133, 342, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_nFlag);
        const HandCategoryFlagCodes codes = GetHandCategoryFlagCodes(c.m_nFlag);
        EXPECT_EQ(codes.m_nWrittenCode, c.m_nWritten);
        EXPECT_EQ(codes.m_nConditionCode, c.m_nTested);
        const HandCategoryInfo info = WithFlags({c.m_nFlag});
        if (c.m_nTested >= 0) {
            EXPECT_EQ(HasHandCategory(c.m_nTested, info), 1);
        }
        // The written and tested codes differ in each row, so asking for the written one must find
        // nothing.
        EXPECT_EQ(HasHandCategory(c.m_nWritten, info), c.m_nWritten == c.m_nTested ? 1 : 0);
    }
}

TEST(HandCategoryInfoTest, Code143MatchesExactlyTheHandsWrittenAs145)
{
    const HandCategoryInfo written145 = categorytest::Classify("5s3c", "KhKc9d5h");
    ASSERT_EQ(written145.GetMadeHandCode(), 145);
    EXPECT_EQ(HasHandCategory(143, written145), 1);
    EXPECT_EQ(HasHandCategory(145, written145), 0);
    // Flag 59 answers to code 143 as well, not just flag 57, which is written as 145.
    EXPECT_EQ(HasHandCategory(143, WithFlags({59})), 1);

    const char* others[][2] = {
        {"9s3c", "KhKc9d5h"}, {"4s3c", "KhKc9d5h4d"}, {"7s2s", "Kh7c2d"}, {"AsKd", "Kh7c2d"}};
    for (const auto& hand : others) {
        SCOPED_TRACE(std::string(hand[0]) + " on " + hand[1]);
        EXPECT_EQ(HasHandCategory(143, categorytest::Classify(hand[0], hand[1])), 0);
    }
}

TEST(HandCategoryInfoTest, EveryWrittenMadeHandCodeIsInItsRangeOrAbsent)
{
    // Codes 120, 121, 143, 167, 173, 176, 179, 182 and 185 are never written.
    for (int p = 3; p <= 91; ++p) {
        const int nCode = GetHandCategoryFlagCodes(p).m_nWrittenCode;
        // A negative value means that the flag has no written code, so there is no range to check.
        if (nCode < 0)
            continue;
        EXPECT_TRUE(nCode >= 119 && nCode <= 197) << p;
        for (int nNever : {120, 121, 143, 167, 173, 176, 179, 182, 185})
            EXPECT_NE(nCode, nNever) << p;
    }
}

TEST(HandCategoryInfoTest, AppendLineSeparatesOnlyNonEmptyTargets)
{
    std::string strText;
    AppendLine("a", strText);
    EXPECT_EQ(strText, "a");
    // The break goes in front of the added line, so the text neither starts nor ends with an empty
    // one.
    AppendLine("b", strText);
    EXPECT_EQ(strText, "a\r\nb");
}

// The arguments are seven rank and suit pairs, the two hole cards first and then up to five board
// cards, with -1, -1 for a card not yet dealt. A card that appears twice gives an empty text
// instead of a category.
TEST(HandCategoryInfoTest, DescribeHandCategoriesClassifiesFirst)
{
    // 4h3h on Qh9h5h2h
    EXPECT_EQ(DescribeHandCategories(10, 1, 11, 1, 2, 1, 5, 1, 9, 1, 12, 1, -1, -1),
              "Weak flush, two hole cards\r\nOESD, two hole cards");
    // Ah on Ah-7c-2d: a hole card on the board
    EXPECT_EQ(DescribeHandCategories(0, 1, 1, 0, 0, 1, 7, 3, 12, 0, -1, -1, -1, -1), "");
}

} // namespace
