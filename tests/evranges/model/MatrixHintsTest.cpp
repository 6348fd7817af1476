#include "evranges/model/MatrixHints.h"

#include "controls/model/CardBitmapTags.h"
#include "core/range/RangeWithGroups.h"
#include "tests/support/DefaultDecimals.h"

#include <gtest/gtest.h>

namespace {

int Count(const std::string& strText, const std::string& strPart)
{
    int n = 0;
    for (size_t nAt = strText.find(strPart); nAt != std::string::npos; nAt = strText.find(strPart, nAt + 1))
        ++n;
    return n;
}

// Group 0 from the text, groups from (text, parent, colour, name) records.
struct GroupSpec
{
    const char* pszText;
    int nParent;
    COLORREF crColor;
    const char* pszName;
};

void Fill(CRangeWithGroups& range, const char* pszEntire, std::initializer_list<GroupSpec> groups)
{
    range.UpdateGroupRange(pszEntire, CRangeWithGroups::kNoColor, 0, 0, 0, kDefaultDecimals);
    int g = 1;
    for (const GroupSpec& group : groups) {
        range.UpdateGroupRange(group.pszText, group.crColor, g, group.nParent, 0, kDefaultDecimals);
        range.SetGroupName(g, group.pszName);
        ++g;
    }
}

const MatrixHintOptions s_options{2, 2, 0x0000FF};

} // namespace

TEST(MatrixHintsTest, PlainViewOfAFullPair)
{
    CRangeWithGroups range;
    Fill(range, "AA", {});
    const std::string strHint = BuildMatrixHint(range, false, 0, 0, s_options);
    EXPECT_EQ(strHint.find("Combination is weighted by 100%<br><hr><br>"), 0u);
    // Six combinations of a pair above the diagonal, all plain cards; no weights block.
    EXPECT_EQ(Count(strHint, "bgcolors="), 6);
    EXPECT_EQ(Count(strHint, "100\xC2\xB0#ff0000|"), 6);
    EXPECT_EQ(Count(strHint, GetCardBitmapTag(0, 0, 0)), 0); // no pale ace of diamonds
    EXPECT_EQ(strHint.find("multiple weights"), std::string::npos);
    EXPECT_NE(strHint.find("<br>Combination contains 6 hands<br>Combination contains 100% hands"),
              std::string::npos);
}

TEST(MatrixHintsTest, WeightedAndSingleCombinationClasses)
{
    struct Case
    {
        const char* pszRange;
        int nRow, nColumn;
        const char* pszCounts;
        bool bWeightsBlock;
    } aCases[] = {
        // AhKh alone: one of four suited combinations, singular.
        {"AhKh", 0, 1, "Combination contains 1 hand<br>Combination contains 25% hands", false},
        // At weight 50: half a hand.
        {"50:AhKh", 0, 1, "Combination contains 0.5 hands<br>", false},
        // KK at two weights: the block lists the two selected combinations and the average 75.
        {"50:KdKh,100:KsKc", 1, 1, "Combination contains 1.5 hands", true},
        // AKo (row 1, column 0) of 12.
        {"AKo", 1, 0, "Combination contains 12 hands<br>Combination contains 100% hands", false},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszRange);
        CRangeWithGroups range;
        Fill(range, c.pszRange, {});
        const std::string strHint = BuildMatrixHint(range, false, c.nRow, c.nColumn, s_options);
        EXPECT_NE(strHint.find(c.pszCounts), std::string::npos) << strHint;
        EXPECT_EQ(strHint.find("<b>multiple weights</b>") != std::string::npos, c.bWeightsBlock);
    }
    CRangeWithGroups mixed;
    Fill(mixed, "50:KdKh,100:KsKc", {});
    const std::string strBlock = BuildClassWeightsHtml(&mixed.GetGroupRange(0), 1, 1, 2);
    EXPECT_EQ(Count(strBlock, "Hand "), 2);
    EXPECT_NE(strBlock.find("(weight = 50%)"), std::string::npos);
    EXPECT_NE(strBlock.find("<b>Average weight</b> is 75%"), std::string::npos);
    EXPECT_EQ(BuildClassWeightsHtml(nullptr, 1, 1, 2), "");
}

TEST(MatrixHintsTest, GroupViewOfNestedGroups)
{
    CRangeWithGroups range;
    // Group 1 under the entire range, group 2 (the edited one) and group 3 under group 1.
    Fill(range, "QQ+",
         {{"QQ+", 0, 0x00FF00, "Value"}, {"KK+", 1, 0xFF0000, "Top"}, {"QQ", 1, 0x00FFFF, "Mid"}});
    range.m_nCurrentGroup = 2;
    const std::string strHint = BuildMatrixHint(range, true, 1, 1, s_options); // KK
    EXPECT_EQ(strHint.find("Parent groups:<br>"), 0u);
    EXPECT_NE(strHint.find("<b>Value</b> (weight by 100%)<br>"), std::string::npos);
    EXPECT_NE(strHint.find("<b>Entire range</b> (weight by 100%)<br>"), std::string::npos);
    EXPECT_NE(strHint.find("Recursivly parent groups are weighted by 100%"), std::string::npos);
    EXPECT_NE(strHint.find("Current group:<br>"), std::string::npos);
    EXPECT_NE(strHint.find("<b>Top</b> (weight = 100%, 6 hands)<br>"), std::string::npos);
    EXPECT_EQ(strHint.find("<b>Mid</b>"), std::string::npos);
    EXPECT_EQ(Count(strHint, "100\xC2\xB0#0000ff|"), 6); // group 2's colour behind its combinations
    // A class no group of the level holds.
    const std::string strNone = BuildMatrixHint(range, true, 3, 3, s_options); // JJ
    EXPECT_EQ(strNone.find("No groups used in current combo.<br><hr><br>"), 0u);
    EXPECT_NE(strNone.find("Combination contains 0 hands<br>Combination contains 0% hands"),
              std::string::npos);
    // A level right under the entire range.
    range.m_nCurrentGroup = 1;
    EXPECT_EQ(BuildMatrixHint(range, true, 1, 1, s_options).find("Parent group:<br>"), 0u);
}
