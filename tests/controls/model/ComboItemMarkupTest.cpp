/*
 * Checks how combo box strings with runs of the degree sign become items, and the lookups and size
 * sums that go with such items. In an ordinary item the length of the run picks the kind, while in
 * a group item single signs separate the fields. Marks builds these runs for the parsing tests,
 * which compare the returned fields one by one. The other tests pass plain numbers and flags. The
 * tests share no state, so they can run in any order.
 */
#include "controls/model/ComboItemMarkup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "°" written n times.
std::string Marks(int n)
{
    std::string str;
    // Each pass adds two bytes, so Marks(7) is 14 bytes long but stands for a run of seven. Zero
    // or a negative n gives an empty string.
    for (int i = 0; i < n; ++i)
        str += "\xC2\xB0";
    return str;
}

// Runs of one to seven signs map to seven different kinds, and a text without a run is ordinary.
// The run of four is the one followed by a number here, and that number must not stay in the text.
TEST(ComboItemMarkupTest, DegreeRunsChooseTheKindAndAreStripped)
{
    struct Case
    {
        std::string strItem;
        ComboItemKind nKind;
        std::string strText;
    };
    const Case aCases[] = {
        {"Tight range", COMBO_ITEM_ORDINARY, "Tight range"},
        {"My range" + Marks(1), COMBO_ITEM_USER_DEFINED, "My range"},
        {"Sit & Go" + Marks(2), COMBO_ITEM_HEADING, "Sit & Go"},
        {"No Limit" + Marks(2), COMBO_ITEM_HEADING, "No Limit"},
        {"Flush draw" + Marks(3), COMBO_ITEM_SUB_ENTRY, "Flush draw"},
        {"Three of a kind" + Marks(5), COMBO_ITEM_PLAIN, "Three of a kind"},
        {"AhKd7c" + Marks(6), COMBO_ITEM_THREE_CARDS, "AhKd7c"},
        {"Equity: 45%" + Marks(7), COMBO_ITEM_LABEL_VALUE, "Equity: 45%"},
        {"Group 1: top" + Marks(4) + "255", COMBO_ITEM_SWATCH, "Group 1: top"},
        // Empty texts: nothing to strip, or only the mark.
        {"", COMBO_ITEM_ORDINARY, ""},
        {Marks(1), COMBO_ITEM_USER_DEFINED, ""},
        // Text after a long run is cut away with the run.
        {"Label: v" + Marks(7) + "tail", COMBO_ITEM_LABEL_VALUE, "Label: v"},
    };
    for (const Case& c : aCases) {
        // The trace adds the raw string to a failure, since the checks below print just the kind
        // and the text.
        SCOPED_TRACE(c.strItem);
        const ComboItem item = ParseComboItem(c.strItem);
        EXPECT_EQ(item.m_nKind, c.nKind);
        EXPECT_EQ(item.m_strText, c.strText);
    }
}

TEST(ComboItemMarkupTest, SwatchItemCountsLeadingBlanksAndReadsItsColour)
{
    // The two leading blanks are counted into the indent and also removed from the text, so they
    // must not appear in both.
    const ComboItem item = ParseComboItem("  Group 2: calls" + Marks(4) + "255");
    EXPECT_EQ(item.m_nKind, COMBO_ITEM_SWATCH);
    EXPECT_EQ(item.m_nIndent, 2);
    EXPECT_EQ(item.m_strText, "Group 2: calls");
    // COLORREF keeps red in its lowest byte, so the decimal 255 after the run is pure red.
    EXPECT_EQ(item.m_crSwatch, COLORREF(0x0000FF));

    // RGB(0, 128, 255) = 0xFF8000 = 16744448.
    const ComboItem blue = ParseComboItem("Group 3" + Marks(4) + "16744448");
    EXPECT_EQ(blue.m_nIndent, 0);
    EXPECT_EQ(blue.m_crSwatch, COLORREF(0xFF8000));

    // The run alone makes the item a swatch. Without a number after it the colour reads as 0,
    // which is black.
    const ComboItem noNumber = ParseComboItem("Group 4" + Marks(4));
    EXPECT_EQ(noNumber.m_nKind, COMBO_ITEM_SWATCH);
    EXPECT_EQ(noNumber.m_crSwatch, COLORREF(0));
}

TEST(ComboItemMarkupTest, ThreeCardItemReadsItsFirstSixCharacters)
{
    // The characters are read in pairs of rank and suit, so "Ah" fills index 0, "Kd" index 1 and
    // "7c" index 2.
    const ComboItem item = ParseComboItem("AhKd7c" + Marks(6));
    // Rank index A = 0, K = 1, 7 = 7; suit index d = 0, h = 1, c = 3.
    EXPECT_EQ(item.m_aRank[0], 0);
    EXPECT_EQ(item.m_aSuit[0], 1);
    EXPECT_EQ(item.m_aRank[1], 1);
    EXPECT_EQ(item.m_aSuit[1], 0);
    EXPECT_EQ(item.m_aRank[2], 7);
    EXPECT_EQ(item.m_aSuit[2], 3);

    // One bad half voids the whole card: X is no rank, so the valid d beside it is dropped too,
    // and the final 7 has no suit. The first card is still read.
    const ComboItem broken = ParseComboItem("AhXd7" + Marks(6));
    EXPECT_EQ(broken.m_aRank[0], 0);
    EXPECT_EQ(broken.m_aRank[1], COMBO_NO_CARD);
    EXPECT_EQ(broken.m_aSuit[1], COMBO_NO_CARD);
    EXPECT_EQ(broken.m_aRank[2], COMBO_NO_CARD);
}

TEST(ComboItemMarkupTest, LabelAndValueSplitAfterTheFirstColon)
{
    // The colon stays with the label and the blank after it stays with the value. The second colon
    // is ordinary text of the value.
    const ComboItem item = ParseComboItem("Range: AA, KK: QQ" + Marks(7));
    EXPECT_TRUE(item.m_bHasColon);
    EXPECT_EQ(item.m_strLabel, "Range:");
    EXPECT_EQ(item.m_strValue, " AA, KK: QQ");

    const ComboItem noColon = ParseComboItem("No colon" + Marks(7));
    EXPECT_FALSE(noColon.m_bHasColon);
}

TEST(ComboItemMarkupTest, GroupItemsHoldFourFields)
{
    const ComboGroupItem item =
        ParseComboGroupItem("Value" + Marks(1) + "AA, KK" + Marks(1) + "2" + Marks(1) + "255");
    EXPECT_EQ(item.m_strLabel, "Value");
    EXPECT_EQ(item.m_strText, "AA, KK");
    EXPECT_EQ(item.m_nDepth, 2);
    EXPECT_EQ(item.m_crColor, COLORREF(255));

    // Missing fields stay empty; a bad depth is kept in range; a depth outside 0 to the maximum is clamped.
    const ComboGroupItem shortItem = ParseComboGroupItem("Only label");
    EXPECT_EQ(shortItem.m_strLabel, "Only label");
    EXPECT_EQ(shortItem.m_strText, "");
    EXPECT_EQ(shortItem.m_nDepth, 0);
    const ComboGroupItem deep =
        ParseComboGroupItem("a" + Marks(1) + "b" + Marks(1) + "99999" + Marks(1) + "1");
    // Comparing with the constant keeps this check right if the maximum changes, as long as it
    // stays below 99999.
    EXPECT_EQ(deep.m_nDepth, COMBO_MAX_DEPTH);
    const ComboGroupItem negative =
        ParseComboGroupItem("a" + Marks(1) + "b" + Marks(1) + "-4" + Marks(1) + "1");
    EXPECT_EQ(negative.m_nDepth, 0);
}

TEST(ComboItemMarkupTest, IconsAndSuffixesFollowKindAndState)
{
    // The flag changes the icon of the same kind: ordinary goes from 1 to 2, heading from 3 to 5
    // and sub-entry from 4 to 2. Ordinary and sub-entry therefore share icon 2.
    EXPECT_EQ(GetComboItemIcon(COMBO_ITEM_USER_DEFINED, false), 0);
    EXPECT_EQ(GetComboItemIcon(COMBO_ITEM_ORDINARY, false), 1);
    EXPECT_EQ(GetComboItemIcon(COMBO_ITEM_ORDINARY, true), 2);
    EXPECT_EQ(GetComboItemIcon(COMBO_ITEM_HEADING, false), 3);
    EXPECT_EQ(GetComboItemIcon(COMBO_ITEM_SUB_ENTRY, false), 4);
    EXPECT_EQ(GetComboItemIcon(COMBO_ITEM_HEADING, true), 5);
    EXPECT_EQ(GetComboItemIcon(COMBO_ITEM_SUB_ENTRY, true), 2);
    EXPECT_EQ(GetComboItemIcon(COMBO_ITEM_PLAIN, false), -1);
    // Just 1 and 2 have a suffix; their neighbours 0 and 3 give an empty string.
    EXPECT_EQ(GetComboItemDataSuffix(1), "(equity offsets)");
    EXPECT_EQ(GetComboItemDataSuffix(2), "(percentage of equity realization)");
    EXPECT_EQ(GetComboItemDataSuffix(0), "");
    EXPECT_EQ(GetComboItemDataSuffix(3), "");
}

TEST(ComboItemMarkupTest, CopyCursorFollowsTheModifierKeys)
{
    // The first flag is required. With it, either of the other two gives 1011 and both together
    // give 1012; without it the result is 0 even when both are set.
    EXPECT_EQ(GetCopyCursorId(true, true, false), 1011);
    EXPECT_EQ(GetCopyCursorId(true, false, true), 1011);
    EXPECT_EQ(GetCopyCursorId(true, true, true), 1012);
    EXPECT_EQ(GetCopyCursorId(true, false, false), 0);
    EXPECT_EQ(GetCopyCursorId(false, true, true), 0);
}

TEST(ComboItemMarkupTest, VisibleItemsArithmetic)
{
    // 10 x 13 + 18 + 2 = 150.
    EXPECT_EQ(GetVisibleItemsHeight(10, 13, 18), 150);
    // With no items the two fixed parts remain: 18 + 2 = 20.
    EXPECT_EQ(GetVisibleItemsHeight(0, 13, 18), 20);
    EXPECT_EQ(GetVisibleItemsHeight(5, 29, 24), 171);

    // Widest 120 + average 6, scroll bar 15, edges 2 x 2, plus 18: 163.
    EXPECT_EQ(GetDroppedListWidth({40, 120, 80}, 6, 15, 2), 163);
    // An empty list gives 0, not the sum of the fixed parts, which would be 6 + 15 + 4 + 18 = 43.
    EXPECT_EQ(GetDroppedListWidth({}, 6, 15, 2), 0);
}

} // namespace
