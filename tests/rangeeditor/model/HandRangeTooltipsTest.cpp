/*
 * Checks the HTML strings built for a range cell, a group button and an automatic grouping
 * section. Each test on a range fills m_range through SetGroup, where group 0 is the entire range
 * and the last argument names the parent group, then calls a builder and compares fragments of the
 * returned text. The group tips also depend on m_nCurrentGroup, so it is set before the builder
 * runs. Ranks are indexes with 0 for the ace, and suits run d, h, s, c from 0 to 3.
 */
#include "rangeeditor/model/HandRangeTooltips.h"

#include "common/AppSettings.h"
#include "controls/model/CardBitmapTags.h"
#include "core/categories/AutomaticGrouping.h"
#include "core/range/RangeWithGroups.h"

#include "tests/support/TextCount.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest constructs a new fixture for each test, so groups and the card removal flag never
// carry over from one test to the next.
class HandRangeTooltipsTest : public ::testing::Test
{
  protected:
    // A test later turns card removal on by assigning m_nCardRemoval without repeating this call,
    // so the range has to notice the change through this one link.
    void SetUp() override { m_range.FollowCardRemoval(m_nCardRemoval); }

    // Declared before m_range so that it is constructed first and destroyed last, outliving the
    // range tied to it.
    int m_nCardRemoval = 0;
    CRangeWithGroups m_range;
};

// Two masked bitmaps, one per card, fill a suit cell that has no combination.
constexpr const char* s_pszBlank = "<bmp idres=3353 mask><bmp idres=3353 mask>";

} // namespace

TEST_F(HandRangeTooltipsTest, PlainTipTablesByClassKind)
{
    m_range.SetGroup(0, "88,AKs,KQo", 0, 0);
    struct Case
    {
        // Equal indexes mean a pair, r1 above r2 a suited hand and r1 below r2 an offsuit one: 1,0
        // is AKs while 1,2 is KQo.
        int r1, r2;
        // Counts the combinations the hand class has, not those in the range, so JTs still draws 4
        // cells with 0 hands.
        int nCells;
        const char* pszCounts;
    };
    const Case aCases[] = {
        {6, 6, 6, "<br>Combination contains 6 hands<br>Combination contains 100% hands"},   // 88
        {1, 0, 4, "<br>Combination contains 4 hands<br>Combination contains 100% hands"},   // AKs
        {1, 2, 12, "<br>Combination contains 12 hands<br>Combination contains 100% hands"}, // KQo
        {4, 3, 4, "<br>Combination contains 0 hands<br>Combination contains 0% hands"},     // JTs: none
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.r1 << "," << c.r2);
        const std::string strHtml = BuildRangeCellTooltipHtml(m_range, c.r1, c.r2, false, 0, 1);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(strHtml.rfind("Combination is weighted by ", 0), 0u);
        EXPECT_EQ(CountOccurrences(strHtml, "bgcolors=>"), c.nCells); // plain: every background empty
        // The table is 4 by 4 suits, so the cells without a combination are blank: 10 for a pair,
        // 12 for suited and 4 for offsuit.
        EXPECT_EQ(CountOccurrences(strHtml, s_pszBlank), 16 - c.nCells);
        EXPECT_NE(strHtml.find(c.pszCounts), std::string::npos);
    }
    // 88's first row: 8h8d, 8s8d, 8c8d, the card of the column's suit first.
    const std::string strPair = BuildRangeCellTooltipHtml(m_range, 6, 6, false, 0, 1);
    // The first cell is blank because a pair cannot hold the same card twice.
    EXPECT_NE(strPair.find("<tr><td width=44 height=31>" + std::string(s_pszBlank) +
                           "</td><td width=44 bgcolors=>" + GetCardBitmapTag(6, 1, 1) +
                           GetCardBitmapTag(6, 0, 1) + "</td>"),
              std::string::npos);
    // AKs: the ace first.
    EXPECT_NE(BuildRangeCellTooltipHtml(m_range, 1, 0, false, 0, 1)
                  .find(GetCardBitmapTag(0, 0, 1) + GetCardBitmapTag(1, 0, 1)),
              std::string::npos);
}

TEST_F(HandRangeTooltipsTest, PlainTipWeightsAndBlockedCombinations)
{
    // The 50: prefix stays in force for the hands after it, so AcKc is weighted 50 as well.
    m_range.SetGroup(0, "AdKd,AhKh,50:AsKs,AcKc", 0, 0);
    std::string strHtml = BuildRangeCellTooltipHtml(m_range, 1, 0, false, 0, 1);
    EXPECT_NE(strHtml.find("Combination is weighted by 75%"), std::string::npos); // 100, 100, 50, 50
    EXPECT_NE(strHtml.find("<b>multiple weights</b>"), std::string::npos);
    EXPECT_EQ(CountOccurrences(strHtml, " (weight = "), 4);
    // Hands are summed by weight: 1 + 1 + 0.5 + 0.5 = 3 of 4, or 75%.
    EXPECT_NE(strHtml.find("<br>Combination contains 3 hands<br>Combination contains 75% hands"),
              std::string::npos);

    // With card removal the board's Ah takes AhKh out: faded cards, 2.5 hands.
    m_nCardRemoval = 1;
    m_range.UpdateSecondRanges("Ah7c2d", -1);
    strHtml = BuildRangeCellTooltipHtml(m_range, 1, 0, false, 0, 1);
    // A last argument of 0 selects the faded card bitmap, 1 the normal one.
    EXPECT_NE(strHtml.find(GetCardBitmapTag(0, 1, 0) + GetCardBitmapTag(1, 1, 0)), std::string::npos);
    // AdKd gives 1, AsKs and AcKc 0.5 each, so 2 hands. The percentage is still taken of all 4
    // combinations, hence 50%.
    EXPECT_NE(strHtml.find("<br>Combination contains 2 hands<br>Combination contains 50% hands"),
              std::string::npos);

    // One weighted hand reads "hand".
    m_nCardRemoval = 0;
    // Card removal must be off again here, since the board set above still holds Ah. Then 0.5 +
    // 0.5 makes exactly 1.
    m_range.SetGroup(0, "50:AdKd,50:AhKh", 0, 0);
    EXPECT_NE(BuildRangeCellTooltipHtml(m_range, 1, 0, false, 0, 1).find("contains 1 hand<br>"),
              std::string::npos);
}

TEST_F(HandRangeTooltipsTest, GroupTipListsSiblingGroupsAndTheirColours)
{
    // Entire range AKs; group 1 (AdKd, AhKh) and group 2 (AhKh at 50, AsKs) under it; group 2 is edited.
    m_range.SetGroup(0, "AKs", 0, 0);
    // COLORREF keeps red in the low byte, so 0x0000FF appears as #ff0000 in the HTML.
    m_range.SetGroup(1, "AdKd,AhKh", 0x0000FF, 0);
    // Markup in the name shows that the tip escapes it instead of letting it act as a tag.
    m_range.SetGroupName(1, "Value <b>");
    m_range.SetGroup(2, "AsKs,50:AhKh", 0x00FF00, 0);
    m_range.SetGroupName(2, "Bluff");
    m_range.m_nCurrentGroup = 2;
    const std::string strHtml = BuildRangeCellTooltipHtml(m_range, 1, 0, true, 0, 1);
    EXPECT_EQ(strHtml.rfind("Parent group:<br><font face=Arial color=#000000>", 0), 0u) << strHtml;
    EXPECT_NE(strHtml.find("<b>Entire range</b> (weight = 100%)<br><hr>"), std::string::npos);
    EXPECT_NE(strHtml.find("Current groups:<br>"), std::string::npos);
    EXPECT_NE(
        strHtml.find("<font face=Arial color=#ff0000>\xE2\x96\x88\xE2\x96\x88</font> <b>Value &lt;b&gt;</b> "
                     "(weight = 100%, 2 hands)<br>"),
        std::string::npos);
    // The weight is the mean over the group's own two combinations, (100 + 50) / 2, while the hand
    // count is their sum.
    EXPECT_NE(strHtml.find("<b>Bluff</b> (weight = 75%, 1.5 hands)<br>"), std::string::npos);
    // AhKh is in both: 100 / 150 red and 50 / 150 green.
    EXPECT_EQ(BuildComboGroupColors(m_range, 1, 1, 0, 1, 0), "66.67\xC2\xB0#ff0000|33.33\xC2\xB0#00ff00|");
    EXPECT_EQ(BuildComboGroupColors(m_range, 1, 3, 0, 3, 0), ""); // AcKc: no group
    // 2 + 1.5 hands of 4, AcKc in no group: its cards are faded.
    EXPECT_NE(strHtml.find("<br>Combination contains 3.5 hands<br>Combination contains 87.5% hands"),
              std::string::npos);
    EXPECT_NE(strHtml.find(GetCardBitmapTag(0, 3, 0) + GetCardBitmapTag(1, 3, 0)), std::string::npos);
}

TEST_F(HandRangeTooltipsTest, GroupTipWithOneNoneAndManyGroups)
{
    m_range.SetGroup(0, "QQ", 0, 0);
    m_range.SetGroup(1, "QhQd", 0x0000FF, 0);
    m_range.m_nCurrentGroup = 1;
    EXPECT_NE(BuildRangeCellTooltipHtml(m_range, 2, 2, true, 0, 1).find("Current group:<br>"),
              std::string::npos);
    EXPECT_NE(BuildRangeCellTooltipHtml(m_range, 3, 3, true, 0, 1)
                  .find("No groups used in current combo.<br><hr><br>"),
              std::string::npos); // JJ: no group holds it

    // Eighteen sibling groups each holding QQ: sixteen lines and "... and 2 more groups ...", hands capped
    // at 6.
    for (int g = 1; g <= 18; ++g)
        m_range.SetGroup(g, "QQ", COLORREF(g), 0);
    // The eighteen groups add up to 18 * 6 = 108 hands, yet the total may not exceed the 6
    // combinations QQ has.
    const std::string strHtml = BuildRangeCellTooltipHtml(m_range, 2, 2, true, 0, 1);
    EXPECT_EQ(CountOccurrences(strHtml, " hands)<br>"), 16);
    EXPECT_NE(strHtml.find("<br><b>... and 2 more groups ...</b><br>\n"), std::string::npos);
    EXPECT_NE(strHtml.find("<br>Combination contains 6 hands<br>Combination contains 100% hands"),
              std::string::npos);
}

TEST_F(HandRangeTooltipsTest, NestedGroupShowsItsParentChain)
{
    m_range.SetGroup(0, "AA,KK", 0, 0);
    m_range.SetGroup(1, "50:AA", 0x0000FF, 0);
    m_range.SetGroupName(1, "Top");
    m_range.SetGroup(2, "AA", 0x00FF00, 1);
    m_range.SetGroupName(2, "Inner");
    m_range.m_nCurrentGroup = 2;
    const std::string strHtml = BuildRangeCellTooltipHtml(m_range, 0, 0, true, 0, 1);
    // Two ancestors, Top and the entire range, turn the heading plural.
    EXPECT_EQ(strHtml.rfind("Parent groups:<br>", 0), 0u);
    EXPECT_NE(strHtml.find("<b>Top</b> (weight by 50%)<br>"), std::string::npos);
    EXPECT_NE(
        strHtml.find(
            "<b>Entire range</b> (weight by 100%)<br>Recursivly parent groups are weighted by 50%<br><hr>"),
        std::string::npos);
    EXPECT_NE(strHtml.find("Current group:<br>"), std::string::npos);
    // The group's own weight stays at 100%, but its hands are scaled by the parent chain: 6 * 100%
    // * 50% = 3.
    EXPECT_NE(strHtml.find("<b>Inner</b> (weight = 100%, 3 hands)"), std::string::npos);
}

TEST_F(HandRangeTooltipsTest, GroupButtonAndGroupingTips)
{
    m_range.SetGroup(0, "AA,KK", 0, 0);
    // Empty text and no name, to bring out both placeholders in the button tip.
    m_range.SetGroup(1, "", 0x0000FF, 0);
    m_range.SetGroup(2, "QQ", 0x00FF00, 0);
    m_range.SetGroupName(2, "a&b");
    EXPECT_EQ(BuildGroupButtonTooltipHtml(m_range, 0),
              "<font color=darkblue><b>Range: </b></font>AA, KK<br><font color=darkblue><b>Group: "
              "</b></font>Entire range<br>");
    EXPECT_EQ(BuildGroupButtonTooltipHtml(m_range, 1),
              "<font color=darkblue><b>Range: </b></font>&lt;empty&gt;<br><font color=darkblue><b>Group: "
              "</b></font>"
              "&lt;no name&gt;<br>");
    EXPECT_NE(BuildGroupButtonTooltipHtml(m_range, 2).find("a&amp;b<br>"), std::string::npos);

    CAutomaticGrouping grouping(CAutomaticGrouping::MadeHands);
    EXPECT_EQ(BuildAutomaticGroupingHtml(grouping, -1), "");
    EXPECT_EQ(BuildAutomaticGroupingHtml(grouping, grouping.m_nSectionCount), ""); // the "no made hand" item
    // Stops the test when there are no sections, because index 0 below would then be the "no made
    // hand" item.
    ASSERT_GT(grouping.m_nSectionCount, 0);
    const std::string strHtml = BuildAutomaticGroupingHtml(grouping, 0);
    EXPECT_EQ(strHtml.rfind("<font color=#", 0), 0u);
    EXPECT_NE(strHtml.find("&#x2588</font><font color=black><b>"), std::string::npos);
}
