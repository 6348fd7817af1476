/*
 * Exercises ComputeRangeTreeLabel, which takes a range text, a number of decimals and a ranking
 * choice and returns a suffix such as " (12=0.9%)": the combination count and its share of all
 * 1326 hands. The text is either a plain range or a chain of group records put together with
 * RecordText. With records, the first one supplies the count of the whole range, and the groups
 * after it come back as entries whose suffix adds their share of the parent. Later tests compare
 * these shares with CRangeWithGroups and feed in odd or too many records.
 */
#include "controls/model/RangeTreeItems.h"
#include "controls/model/RangeTreeLabels.h"
#include "core/range/RangeWithGroups.h"
#include "tests/controls/model/GroupRecordText.h"
#include "tests/core/range/PairRankings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

TEST(RangeTreeLabelsTest, PlainRangesShowTheirWeightedCount)
{
    struct Case
    {
        const char* pszRange;
        int nDecimals;
        const char* pszSuffix;
    };
    const Case cases[] = {
        {"AA", 1, " (6=0.5%)"},        // 6 x 100 / 1326 = 0.45
        {"AA,KK", 1, " (12=0.9%)"},    // 0.905
        {"50:AA", 1, " (3=0.2%)"},     // half weight: 3 combinations, 0.226
        {"AKs", 2, " (4=0.3%)"},       // 0.3017 to two decimals: 0.30, trailing zero dropped
        {"22+", 0, " (78=6%)"},        // 13 pairs x 6
        {"AKo", 3, " (12=0.905%)"},    // 1200 / 1326 = 0.90498
        {"random", 1, " (1326=100%)"}, // every hand
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszRange);
        // The last argument is the ranking choice; {} will do here because none of these ranges
        // holds a percentage token.
        const RangeTreeLabelInfo info = ComputeRangeTreeLabel(c.pszRange, c.nDecimals, {});
        EXPECT_TRUE(info.bHasSuffix);
        EXPECT_FALSE(info.bGrouped);
        EXPECT_EQ(info.strSuffix, c.pszSuffix);
        EXPECT_TRUE(info.entries.empty());
    }
    // Empty text yields no suffix at all, unlike a range that selects nothing, which shows "
    // (0=0%)" in the next test.
    EXPECT_FALSE(ComputeRangeTreeLabel("", 1, {}).bHasSuffix);
}

TEST(RangeTreeLabelsTest, PercentageTokensCountTheClassesOfTheChoice)
{
    // "1%" is QQ+ in the pair rankings (18 combinations), "1%/2" (the second ranking) 44-22; without rankings
    // a token selects nothing.
    const std::string strGrouped =
        RecordText("1%", 0, 0, "  0  0  0", "All", 0) + RecordText("50:1%/2", 1, 0, "255  0  0", "Low", 1);
    struct Case
    {
        std::string strText;
        RankingChoice ranking;
        const char* pszSuffix;
        const char* pszEntry;
    };
    // Shares are taken of 1326: 18 gives 1.357, 22 gives 1.659 and 9 gives 0.679, each rounded to
    // one decimal. The group's 9 is half of the 18 combinations in 44-22, and 9 of its parent's 18
    // is 50 %. In the last case the parent counts 0 combinations, and the share of it must read 0
    // % rather than come from a division by zero.
    const Case cases[] = {
        {"1%", PairRankingChoice(), " (18=1.4%)", ""},
        {"1%,AKs", PairRankingChoice(), " (22=1.7%)", ""},
        {"50:1%", PairRankingChoice(), " (9=0.7%)", ""},
        {"1%", {}, " (0=0%)", ""},
        {strGrouped, PairRankingChoice(), " (18=1.4%)", " (9=0.7%, 9=50%)"},
        {strGrouped, {}, " (0=0%)", " (0=0%, 0=0%)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strText);
        const RangeTreeLabelInfo info = ComputeRangeTreeLabel(c.strText, 1, c.ranking);
        EXPECT_EQ(info.strSuffix, c.pszSuffix);
        // An empty pszEntry marks a plain range, which must have no entries; the assertion also
        // keeps the index below within bounds.
        ASSERT_EQ(info.entries.size(), *c.pszEntry ? 1u : 0u);
        if (!info.entries.empty()) {
            EXPECT_EQ(info.entries[0].strSuffix, c.pszEntry);
        }
    }
}

TEST(RangeTreeLabelsTest, GroupEntriesShowShareOfAllHandsAndOfTheirParent)
{
    // The arguments of RecordText are range, id, parent, colour, name and depth. The colour is
    // three fields of three characters without separators, so "  0255  0" reads as 0, 255, 0.
    const std::string strText = RecordText("AA,KK,QQ", 0, 0, "  0  0  0", "All", 0) +
                                RecordText("AA,KK", 1, 0, "255  0  0", "Top", 1) +
                                RecordText("AA", 2, 1, "  0255  0", "Aces", 2) +
                                RecordText("QQ", 3, 0, "  0  0255", "Queens", 1);
    const RangeTreeLabelInfo info = ComputeRangeTreeLabel(strText, 1, {});
    EXPECT_TRUE(info.bGrouped);
    EXPECT_EQ(info.strRange, strText); // already in parent order
    EXPECT_EQ(info.strSuffix, " (18=1.4%)");
    // Record 0 is the whole range and gets no entry, so entries[0] is the group with id 1.
    ASSERT_EQ(info.entries.size(), 3u);
    // Top: 12 of 1326 = 0.9 %, 12 of the whole range's 18 = 66.7 %.
    EXPECT_EQ(info.entries[0].strName, "Top");
    EXPECT_EQ(info.entries[0].nParent, 0);
    // Red sits in the lowest byte: "255  0  0" becomes 0x0000FF, and the pure green of Aces below
    // becomes 0x00FF00.
    EXPECT_EQ(info.entries[0].crColor, 0x0000FFu);
    EXPECT_EQ(info.entries[0].strSuffix, " (12=0.9%, 12=66.7%)");
    // Aces under Top: 6 of Top's 12 = 50 %.
    EXPECT_EQ(info.entries[1].nParent, 1);
    EXPECT_EQ(info.entries[1].crColor, 0x00FF00u);
    EXPECT_EQ(info.entries[1].strSuffix, " (6=0.5%, 6=50%)");
    // Queens hangs under the whole range again, so its second share is 6 of 18 and not 6 of Top's
    // 12.
    EXPECT_EQ(info.entries[2].strSuffix, " (6=0.5%, 6=33.3%)");
}

TEST(RangeTreeLabelsTest, SharesAgreeWithARangeWithGroups)
{
    // Weights of the ancestors discount a group class by class; the range-with-groups object is the
    // reference for those shares.
    struct Group
    {
        int nId;
        int nParent;
        const char* pszRange;
    };
    // Each parent stands before its children, so the records are in parent order and SetGroup is
    // never given a parent that has not been set yet. Group 5 shows the discount: KK at 20 % under
    // KK at full weight under KK at 50 % is 6 x 0.2 x 0.5 = 0.6 combinations.
    const Group groups[] = {
        {0, 0, "50:AA,KK,80:QQ,AKs,AQo"},
        {1, 0, "AA,QQ,AKs"},
        {2, 1, "70:QQ,AKs"},
        {3, 0, "KK,AQo"},
        {4, 2, "AhKh"},
        {5, 3, "20:KK"},
    };
    std::string strText;
    auto pReference = std::make_unique<CRangeWithGroups>();
    for (const Group& group : groups) {
        // The depth is 1 in every record, even for group 4, which is three levels down, so the
        // expected shares can only follow from the parent ids.
        strText += RecordText(group.pszRange, group.nId, group.nParent, "  0  0  0",
                              "G" + std::to_string(group.nId), 1);
        pReference->SetGroup(group.nId, group.pszRange, 0, group.nParent);
    }
    const RangeTreeLabelInfo info = ComputeRangeTreeLabel(strText, 3, {});
    ASSERT_EQ(info.entries.size(), std::size(groups) - 1);
    // The whole range has no entry; its count is in info.dCombos and matches group 0 of the
    // reference.
    EXPECT_NEAR(info.dCombos, pReference->GetGroupComboShare(0), 1e-9);
    for (const RangeTreeGroupEntry& entry : info.entries) {
        SCOPED_TRACE(entry.nId);
        // The reference is asked by the entry's id, not by its position in the list.
        EXPECT_NEAR(entry.dCombos, pReference->GetGroupComboShare(entry.nId), 1e-9);
    }
    // Group 4 (AhKh) under 2 (AKs at 70 %) under 1 (AKs) under 0 (AKs at 80 %, the weight carries over
    // from "80:QQ"): 0.7 x 0.8 = 0.56 of a combination.
    EXPECT_NEAR(info.entries[3].dCombos, 0.56, 1e-12);
}

TEST(RangeTreeLabelsTest, OddRecordsAreReadWithoutHarm)
{
    struct Case
    {
        const char* pszName;
        std::string strText;
        size_t nEntries;
        int nFirstParent;
    };
    // In the last case id 1 occurs twice and the second record names itself as its parent. Both
    // records give an entry, and the first entry's parent is still 0.
    const Case cases[] = {
        // A parent that has no range yet counts as the whole range.
        {"unknown parent",
         RecordText("AA,KK", 0, 0, "  0  0  0", "All", 0) + RecordText("KK", 1, 7, "  0  0  0", "K", 1), 1,
         0},
        // Ids outside 0 .. 4,999 are left out instead of growing the groups.
        {"id out of range",
         RecordText("AA,KK", 0, 0, "  0  0  0", "All", 0) +
             RecordText("KK", 2000000000, 0, "  0  0  0", "Huge", 1) +
             RecordText("AA", 5000, 0, "  0  0  0", "Edge", 1),
         0, 0},
        {"own parent",
         RecordText("AA,KK", 0, 0, "  0  0  0", "All", 0) + RecordText("KK", 1, 0, "  0  0  0", "K", 1) +
             RecordText("AA", 1, 1, "  0  0  0", "Again", 1),
         2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        const RangeTreeLabelInfo info = ComputeRangeTreeLabel(c.strText, 1, {});
        ASSERT_EQ(info.entries.size(), c.nEntries);
        // Cases without entries have no first parent to compare; their nFirstParent is a filler.
        if (c.nEntries) {
            EXPECT_EQ(info.entries[0].nParent, c.nFirstParent);
        }
    }
}

TEST(RangeTreeLabelsTest, SixThousandRecordsAreCutToTheRoomOfTheReader)
{
    std::string strText = RecordText("AA,KK", 0, 0, "  0  0  0", "All", 0);
    // Ids run without gaps up to 5,999, so the position of a record equals its id and the cut can
    // be read off the ids.
    for (int i = 1; i < 6000; ++i)
        strText += RecordText(i % 2 ? "AA" : "KK", i, 0, "  0  0  0", "G", 1);
    const RangeTreeLabelInfo info = ComputeRangeTreeLabel(strText, 1, {});
    // Ids 1 .. 4,999 get entries; the reader keeps 5,001 records, the last one with id 5,000 is left out.
    EXPECT_EQ(info.entries.size(), 4999u);
    // The suffix depends on record 0 alone, so cutting the tail leaves its 12 combinations of
    // AA,KK as they are.
    EXPECT_EQ(info.strSuffix, " (12=0.9%)");
}
