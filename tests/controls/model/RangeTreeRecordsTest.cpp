/*
 * Exercises the reading, ordering and writing of group records, which are fields separated by
 * kDegree: range, id, parent, a nine-character colour, name and depth. NormalizeGroupRecords puts
 * each record behind its parent where that is possible. A text already in that order comes back
 * character for character, while one that needs sorting is written anew from its parsed records,
 * which changes the padding of its colours. SplitGroupRecords gives access to the single fields,
 * and FormatGroupRecord turns a record back into text.
 */
#include "controls/model/RangeTreeRecords.h"
#include "tests/controls/model/GroupRecordText.h"

#include <gtest/gtest.h>

#include <string>

TEST(NormalizeGroupRecordsTest, RecordsInParentOrderComeBackUnchanged)
{
    // Gaps in the ids (0, then 5) do not count as disorder. The colour "  9 99999" is 9, 99 and
    // 999, and it stays even though 999 is above 255. Empty text and a plain range without records
    // pass through untouched.
    const std::string cases[] = {
        // Zero-padded colours stay zero-padded.
        RecordText("AA,KK,QQ", 0, 0, "000000000", "All", 0) +
            RecordText("AA,KK", 1, 0, "255000000", "Top", 1) + RecordText("AA", 2, 1, "000255000", "Aces", 2),
        RecordText("AA,KK", 0, 0, "  0  0  0", "All", 0) + RecordText("KK", 5, 0, "  9 99999", "K", 1),
        // The first record's parent is not looked at.
        RecordText("AA", 0, 7, "  0  0  0", "All", 0),
        "",
        "AA,KK",
    };
    for (const std::string& strText : cases) {
        SCOPED_TRACE(strText);
        EXPECT_EQ(NormalizeGroupRecords(strText), strText);
    }
}

TEST(NormalizeGroupRecordsTest, ChildBeforeItsParentIsMovedBehindItWithBlankPaddedColours)
{
    // Record 2 stands before its parent 1, which forces the rewrite. The first record keeps its
    // place, yet its "000000000" turns into "  0  0  0" as well, because all records are written
    // anew.
    const std::string strText = RecordText("AA,KK,QQ,JJ", 0, 0, "000000000", "All", 0) +
                                RecordText("JJ", 2, 1, "000255000", "Jacks", 2) +
                                RecordText("KK,QQ,JJ", 1, 0, "255000000", "Big", 1);
    const std::string strExpected = RecordText("AA,KK,QQ,JJ", 0, 0, "  0  0  0", "All", 0) +
                                    RecordText("KK,QQ,JJ", 1, 0, "255  0  0", "Big", 1) +
                                    RecordText("JJ", 2, 1, "  0255  0", "Jacks", 2);
    EXPECT_EQ(NormalizeGroupRecords(strText), strExpected);
}

TEST(NormalizeGroupRecordsTest, EachStepTakesTheFirstSortedRecordWhoseParentIsPlaced)
{
    // Sorted by parent, then id: (0,0) (0,3) (1,2) (3,1). After (0,3), record (1,2) still waits for its
    // parent 1, so (3,1) comes first, then (1,2).
    const std::string strText =
        RecordText("R", 0, 0, "  0  0  0", "All", 0) + RecordText("B", 2, 1, "  0  0  0", "Two", 3) +
        RecordText("C", 1, 3, "  0  0  0", "One", 2) + RecordText("D", 3, 0, "  0  0  0", "Three", 1);
    // D is last in the input but second here, because its parent 0 is in place from the start.
    // Placing D lets C follow, and C in turn lets B follow.
    const std::string strExpected =
        RecordText("R", 0, 0, "  0  0  0", "All", 0) + RecordText("D", 3, 0, "  0  0  0", "Three", 1) +
        RecordText("C", 1, 3, "  0  0  0", "One", 2) + RecordText("B", 2, 1, "  0  0  0", "Two", 3);
    EXPECT_EQ(NormalizeGroupRecords(strText), strExpected);
    // A normalized text is in parent order, so it stays as it is.
    EXPECT_EQ(NormalizeGroupRecords(strExpected), strExpected);
}

TEST(NormalizeGroupRecordsTest, RecordsThatCannotBePlacedFollowAtTheEnd)
{
    struct Case
    {
        const char* pszName;
        std::string strText;
        std::string strExpected;
    };
    // Records that cannot be placed are kept, not dropped, and follow in the sorted order by
    // parent, then id. In the second case the record with parent 1 (id 2) therefore comes before
    // the one with parent 2 (id 1), the reverse of the input.
    const Case cases[] = {
        {"parent that no record has",
         RecordText("AA", 0, 0, "  0  0  0", "All", 0) + RecordText("KK", 4, 9, "  0  0  0", "Orphan", 1) +
             RecordText("QQ", 1, 0, "  0  0  0", "Q", 1),
         RecordText("AA", 0, 0, "  0  0  0", "All", 0) + RecordText("QQ", 1, 0, "  0  0  0", "Q", 1) +
             RecordText("KK", 4, 9, "  0  0  0", "Orphan", 1)},
        {"two records that are each other's parent",
         RecordText("AA", 0, 0, "  0  0  0", "All", 0) + RecordText("KK", 1, 2, "  0  0  0", "A", 1) +
             RecordText("QQ", 2, 1, "  0  0  0", "B", 1),
         RecordText("AA", 0, 0, "  0  0  0", "All", 0) + RecordText("QQ", 2, 1, "  0  0  0", "B", 1) +
             RecordText("KK", 1, 2, "  0  0  0", "A", 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(NormalizeGroupRecords(c.strText), c.strExpected);
    }
}

TEST(SplitGroupRecordsTest, FieldsSplitExactlyAndALastRecordWithoutSeparatorCounts)
{
    // The second record is put together by hand because it must end right after its depth, without
    // the closing separator that RecordText writes.
    const std::string strText = RecordText("AA", 0, 0, "255  0 12", "", 0) + "KK" + kDegree + "3" + kDegree +
                                "0" + kDegree + "  1  2  3" + kDegree + "Kings" + kDegree + "1";
    const std::vector<GroupRecord> records = SplitGroupRecords(strText);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].strName, ""); // an empty field stays empty here
    EXPECT_EQ(records[0].nRed, 255);
    // The blank-padded field " 12" reads as 12.
    EXPECT_EQ(records[0].nBlue, 12);
    EXPECT_EQ(records[1].strRange, "KK");
    EXPECT_EQ(records[1].nId, 3);
    EXPECT_EQ(records[1].strName, "Kings");
    EXPECT_EQ(records[1].nDepth, 1);
    // Formatting adds the closing separator that the input lacked, so the result equals a full
    // RecordText.
    EXPECT_EQ(FormatGroupRecord(records[1]), RecordText("KK", 3, 0, "  1  2  3", "Kings", 1));
}

TEST(NormalizeGroupRecordsTest, SixThousandRecordsInReverseOrderAreOrdered)
{
    // A chain 1 <- 2 <- ... written deepest first: every record must move.
    std::string strText = RecordText("AA", 0, 0, "  0  0  0", "All", 0);
    const int nCount = 6000;
    // Record i has parent i - 1, so at first only record 1, the last in the text, has its parent
    // in place. Each placement then frees exactly one more record.
    for (int i = nCount; i >= 1; --i)
        strText += RecordText("AA", i, i - 1, "  0  0  0", "G", i);
    const std::vector<GroupRecord> records = SplitGroupRecords(NormalizeGroupRecords(strText));
    // Nothing is cut here: all 6,001 records survive, more than the 5,001 that the label reader
    // keeps.
    ASSERT_EQ(records.size(), size_t(nCount) + 1);
    // ASSERT ends the test at the first wrong id instead of reporting thousands of them.
    for (int i = 0; i <= nCount; ++i)
        ASSERT_EQ(records[size_t(i)].nId, i);
}
