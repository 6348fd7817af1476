#include "app/model/RowEntryRules.h"

#include "core/range/HandRangeBase.h"
#include "tests/support/DefaultDecimals.h"

#include <gtest/gtest.h>

namespace {

TEST(RowEntryRulesTest, TypedShortcutIsOOrORInAnyCase)
{
    struct Case
    {
        const char* pszText;
        const char* pszWant;
    };
    const Case aCases[] = {{"or", "OR"}, {" o ", "O"}, {"Or", "OR"}, {"ORA", ""}, {"", ""}, {"QQ+", ""}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(GetTypedShortcut(c.pszText), c.pszWant);
    }
}

TEST(RowEntryRulesTest, PasteIsALengthJumpOfMoreThanFive)
{
    EXPECT_FALSE(LooksPasted("AKs,AQs", "AKs,AQ"));
    EXPECT_FALSE(LooksPasted("QQ+,A", ""));  // 5 characters at once
    EXPECT_TRUE(LooksPasted("QQ+,AK", ""));  // 6 characters at once
    EXPECT_TRUE(LooksPasted("", "QQ+,AKs")); // cut away
    EXPECT_EQ(ChoosePastedText("Combo", "Combo,Weight,EV\nAhKd,1,0"), "Combo,Weight,EV\nAhKd,1,0");
    EXPECT_EQ(ChoosePastedText("QQ+", "AKs"), "QQ+");
    EXPECT_EQ(ChoosePastedText("", "AKs"), "");
}

TEST(RowEntryRulesTest, DuplicateCardGuard)
{
    struct Case
    {
        const char* pszText;
        const char* pszKnown;
        bool bChanged;
        const char* pszWant;
    };
    const Case aCases[] = {
        {"Ah", "AhKd7c", true, "A"}, // Ah on the flop
        {"KdKd", "", true, "KdK"},   // the second card repeats the first
        {"AhKd", "Kd", true, "AhK"}, // the second card is known
        {"AhKd", "AhKd", true, "A"}, // both are known
        {"AhKd", "Qs", false, ""},   // free
        {"AhK", "Ah", false, ""},    // three characters are left alone
        {"AKs", "", false, ""},      // not a two-card hand
        {" Ah ", "Ah", true, "A"},   // trimmed first
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::string(c.pszText) + " | " + c.pszKnown);
        std::string strGuarded;
        EXPECT_EQ(GuardRowHandText(c.pszText, c.pszKnown, strGuarded), c.bChanged);
        if (c.bChanged) {
            EXPECT_EQ(strGuarded, c.pszWant);
        }
    }
}

TEST(RowEntryRulesTest, CtrlAddsAndCtrlShiftRemovesHands)
{
    CHandRangeBase oracle;
    oracle.SetText("QQ+,AKs", kNoRankings);
    const int nBase = oracle.CountCombos(); // 18 + 4 = 22
    ASSERT_EQ(nBase, 22);

    CHandRangeBase added;
    added.SetText(CombineRangeTexts("QQ+,AKs", "JJ", false, "random", kDefaultDecimals, {}), kNoRankings);
    EXPECT_EQ(added.CountCombos(), 28); // + 6 combinations of JJ

    CHandRangeBase removed;
    removed.SetText(CombineRangeTexts("QQ+,AKs", "KK", true, "random", kDefaultDecimals, {}), kNoRankings);
    EXPECT_EQ(removed.CountCombos(), 16); // - 6 combinations of KK
    EXPECT_EQ(removed.GetComboFlag(1, 0, 1, 1), 0);
    EXPECT_NE(removed.GetComboFlag(0, 0, 0, 1), 0);
}

TEST(RowEntryRulesTest, StoredRangeItemIsTheSecondField)
{
    EXPECT_EQ(GetStoredRangeItemText("Name\xC2\xB0QQ+,AKs\xC2\xB0"
                                     "3\xC2\xB0"),
              "QQ+,AKs");
    EXPECT_EQ(GetStoredRangeItemText("Name\xC2\xB0QQ+"), "QQ+");
    EXPECT_EQ(GetStoredRangeItemText("QQ+"), "");
}

TEST(RowEntryRulesTest, ReceivedTextsCarryGroupRecordsAndStoredIndexes)
{
    const ReceivedRangeText grouped = ParseReceivedRangeText("QQ+\xC2\xB0Group\xC2\xB0"
                                                             "1\xC2\xB0");
    EXPECT_EQ(grouped.m_strText, "QQ+");
    EXPECT_EQ(grouped.m_strGrouped, "QQ+\xC2\xB0Group\xC2\xB0"
                                    "1\xC2\xB0");
    EXPECT_EQ(grouped.m_nStoredIndex, -1);

    const ReceivedRangeText stored = ParseReceivedRangeText("JJ+$3");
    EXPECT_EQ(stored.m_strText, "JJ+");
    EXPECT_EQ(stored.m_strGrouped, "");
    EXPECT_EQ(stored.m_nStoredIndex, 3);

    const ReceivedRangeText plain = ParseReceivedRangeText("AKs");
    EXPECT_EQ(plain.m_strText, "AKs");
    EXPECT_EQ(plain.m_nStoredIndex, -1);
}

TEST(RowEntryRulesTest, SnakeOnlyInTheFourthRow)
{
    EXPECT_TRUE(IsSnakeWord(3, "SNAKE"));
    EXPECT_TRUE(IsSnakeWord(3, "snAKe"));
    EXPECT_FALSE(IsSnakeWord(2, "snake"));
    EXPECT_FALSE(IsSnakeWord(3, "snakes"));
}

} // namespace
