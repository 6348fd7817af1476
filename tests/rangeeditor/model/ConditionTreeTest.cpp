#include "rangeeditor/model/ConditionTree.h"

#include "core/categories/FlopHitCodes.h"
#include "core/range/HandRangeBase.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

TEST(ConditionTreeTest, LinesGiveDepthLabelAndFields)
{
    struct Case
    {
        const char* pszLine;
        int nDepth;
        const char* pszLabel;
        int nColorClass;
        const char* pszCondition;
        int bFlop, bTurn, bRiver, bCumulate;
        const char* pszRange;
    };
    const int D = 0xFFFFFF; // default colour class
    const Case cases[] = {
        // The comma inside the range text stays part of it.
        {"..Sets!4,X,111,1,AA,KK", 2, "Sets", 4, "X", 1, 1, 1, 1, "AA,KK"},
        {"Top pair!3,71,101,0,AKs", 0, "Top pair", 3, "71", 1, 0, 1, 0, "AKs"},
        {"No marks here  ", 0, "No marks here", D, "", 1, 1, 1, 0, ""},
        // An "!" as the first character of the label does not count.
        {".!odd", 1, "!odd", D, "", 1, 1, 1, 0, ""},
        // Fields missing from the end keep their defaults.
        {"A!5", 0, "A", 5, "", 1, 1, 1, 0, ""},
        {"A!5,50", 0, "A", 5, "50", 1, 1, 1, 0, ""},
        {"A!5,50,010", 0, "A", 5, "50", 0, 1, 0, 0, ""},
        {"A!5,50,01,1,KK", 0, "A", 5, "50", 1, 1, 1, 1, "KK"}, // short street field: flags unchanged
        {"A! ,,111,1", 0, "A", D, "", 1, 1, 1, 1, ""},         // a blank is no colour digit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszLine);
        int nDepth = -1;
        std::string strLabel;
        ConditionTreeItem item;
        ASSERT_TRUE(ParseHandStrengthPreflopLine(c.pszLine, nDepth, strLabel, item));
        EXPECT_EQ(nDepth, c.nDepth);
        EXPECT_EQ(strLabel, c.pszLabel);
        EXPECT_EQ(item.m_nColorClass, c.nColorClass);
        EXPECT_EQ(item.m_strCondition, c.pszCondition);
        EXPECT_EQ(item.m_bFlop, c.bFlop);
        EXPECT_EQ(item.m_bTurn, c.bTurn);
        EXPECT_EQ(item.m_bRiver, c.bRiver);
        EXPECT_EQ(item.m_bCumulate, c.bCumulate);
        EXPECT_EQ(item.m_strRange, c.pszRange);
    }
    int nDepth = 0;
    std::string strLabel;
    ConditionTreeItem item;
    EXPECT_FALSE(ParseHandStrengthPreflopLine(" \t ", nDepth, strLabel, item));
}

TEST(ConditionTreeTest, ItemsArePlacedByDepthFromTheItemBefore)
{
    // A jump of several levels makes only a child, and its sibling asks for the same dots; a shallower
    // line climbs from the previous item's parent one level per level of difference.
    struct Line
    {
        int nDots;
        int nParent; // expected
    };
    const Line lines[] = {{0, -1}, {3, 0}, {3, 0}, {1, -1}, {0, -1}, {2, 4}, {2, 4}, {3, 6}, {2, 4}};
    CConditionTree tree;
    for (size_t i = 0; i < std::size(lines); ++i) {
        SCOPED_TRACE(i);
        const int n = tree.AppendByDepth(lines[i].nDots, "x", ConditionTreeItem());
        EXPECT_EQ(tree.GetNode(n).m_nParent, lines[i].nParent);
    }
    EXPECT_EQ(tree.GetNode(2).m_nDepth, 1);
    EXPECT_EQ(tree.GetNode(7).m_nDepth, 2);
    EXPECT_EQ(tree.GetChildren(0), (std::vector<int>{1, 2}));
    EXPECT_EQ(tree.GetChildren(-1), (std::vector<int>{0, 3, 4}));
    EXPECT_EQ(tree.GetChildren(4), (std::vector<int>{5, 6, 8}));
}

TEST(ConditionTreeTest, FoldersSumTheirChildrenAndCheckedItemsCumulate)
{
    // X folder over two children of 30 % and 20 %, the second unchecked, then a cumulating 60 % item.
    CConditionTree tree;
    ConditionTreeItem folder;
    folder.m_strCondition = "X";
    ConditionTreeItem a, b, c;
    a.m_dHitPercentage = 30, a.m_dHitCount = 3, a.m_bCumulate = 1;
    b.m_dHitPercentage = 20, b.m_dHitCount = 2, b.m_bCumulate = 1, b.m_bChecked = 0;
    c.m_dHitPercentage = 80, c.m_dHitCount = 8, c.m_bCumulate = 1;
    tree.AppendByDepth(0, "folder", folder);
    tree.AppendByDepth(1, "a", a);
    tree.AppendByDepth(1, "b", b);
    tree.AppendByDepth(0, "c", c);

    tree.SumFolders();
    EXPECT_DOUBLE_EQ(tree.GetItem(0).m_dHitPercentage, 30); // checked: only checked children
    EXPECT_DOUBLE_EQ(tree.GetItem(0).m_dHitCount, 3);
    tree.GetItem(0).m_bChecked = 0;
    tree.SumFolders();
    EXPECT_DOUBLE_EQ(tree.GetItem(0).m_dHitPercentage, 50); // unchecked: all children
    tree.GetItem(2).m_dHitPercentage = 90;
    tree.SumFolders();
    EXPECT_DOUBLE_EQ(tree.GetItem(0).m_dHitPercentage, 100); // 30 + 90, capped

    tree.Cumulate();
    EXPECT_DOUBLE_EQ(tree.GetItem(0).m_dCumulatedPercentage, 0); // not cumulating
    EXPECT_DOUBLE_EQ(tree.GetItem(1).m_dCumulatedPercentage, 30);
    EXPECT_DOUBLE_EQ(tree.GetItem(2).m_dCumulatedPercentage, 0);   // unchecked
    EXPECT_DOUBLE_EQ(tree.GetItem(3).m_dCumulatedPercentage, 100); // 30 + 80, capped
    // The drawn row: colour class, counts, the cumulated column only for cumulating items.
    const HandStrengthRowData row = tree.GetItem(1).ToRowData();
    EXPECT_DOUBLE_EQ(row.m_dPercent2, 30);
    EXPECT_EQ(tree.GetItem(0).ToRowData().m_dPercent2, 0);
    // A row with hits carries its label as info text (its tip), a row without none.
    tree.GetItem(1).m_dHitCount = 12;
    tree.GetItem(2).m_dHitCount = 0;
    EXPECT_EQ(tree.GetRowData(1).m_strInfo, "a");
    EXPECT_EQ(tree.GetRowData(2).m_strInfo, "");
}

TEST(ConditionTreeTest, ShippedFileUsesKnownCodesAndValidRanges)
{
    CConditionTree tree;
    LoadHandStrengthPreflopTree(std::string(BRANTEL_SOURCE_DATA) + "/HandStrengthPreflop.ini", tree);
    ASSERT_GT(tree.GetCount(), 0);
    auto pRange = std::make_unique<CHandRangeBase>();
    int nFolders = 0, nCumulating = 0;
    for (int i = 0; i < tree.GetCount(); ++i) {
        const ConditionTreeItem& item = tree.GetItem(i);
        SCOPED_TRACE(tree.GetNode(i).m_strLabel);
        if (item.IsFolder()) {
            ++nFolders;
            EXPECT_FALSE(tree.GetChildren(i).empty());
        } else {
            // One code the flop-hit statistics know, written as a plain number.
            char* pEnd = nullptr;
            const long nCode = std::strtol(item.m_strCondition.c_str(), &pEnd, 10);
            EXPECT_EQ(*pEnd, '\0');
            EXPECT_NE(FindFlopHitCode(int(nCode)), nullptr);
        }
        nCumulating += item.m_bCumulate;
        EXPECT_GE(item.m_nColorClass, 1);
        EXPECT_LE(item.m_nColorClass, 9);
        EXPECT_FALSE(item.m_strRange.empty());
        EXPECT_TRUE(pRange->IsValidText(item.m_strRange, kNoRankings));
    }
    EXPECT_GT(nFolders, 0);
    EXPECT_GT(nCumulating, 0);
}

TEST(ConditionTreeTest, MissingFileGivesAnEmptyTree)
{
    CConditionTree tree;
    tree.AppendByDepth(0, "old", ConditionTreeItem());
    LoadHandStrengthPreflopTree("/nonexistent/HandStrengthPreflop.ini", tree);
    EXPECT_EQ(tree.GetCount(), 0);
}

} // namespace
