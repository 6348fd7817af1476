#include "controls/model/XHtmlTreeModel.h"

#include <gtest/gtest.h>

namespace {

// Root "All" with "Made hands" (Pair, Two pair, a separator, disabled Set) and "Draws" (Flush draw).
struct Fixture
{
    CXHtmlTreeModel tree;
    int nAll, nMade, nPair, nTwoPair, nSeparator, nSet, nDraws, nFlush;
    Fixture()
    {
        tree.m_bSmartCheck = true;
        XHTMLTREEDATA separator, disabled;
        separator.m_bSeparator = true;
        disabled.m_bEnabled = false;
        nAll = tree.InsertItem(-1, "All");
        nMade = tree.InsertItem(nAll, "Made hands");
        nPair = tree.InsertItem(nMade, "Pair");
        nTwoPair = tree.InsertItem(nMade, "Two pair");
        nSeparator = tree.InsertItem(nMade, "", &separator);
        nSet = tree.InsertItem(nMade, "Set", &disabled);
        nDraws = tree.InsertItem(nAll, "Draws");
        nFlush = tree.InsertItem(nDraws, "Flush draw");
    }
};

TEST(XHtmlTreeModelTest, CheckingAParentSkipsDisabledAndSeparators)
{
    Fixture f;
    EXPECT_TRUE(f.tree.SetCheck(f.nMade, true));
    EXPECT_TRUE(f.tree.GetData(f.nPair)->m_bChecked);
    EXPECT_TRUE(f.tree.GetData(f.nTwoPair)->m_bChecked);
    EXPECT_FALSE(f.tree.GetData(f.nSet)->m_bChecked); // the disabled item keeps its flag
    EXPECT_FALSE(f.tree.GetData(f.nSeparator)->m_bChecked);
    EXPECT_EQ(f.tree.GetStateImage(f.nSeparator), 0);
    EXPECT_EQ(f.tree.GetStateImage(f.nSet), 5); // unchecked + disabled
    // The root: some of its descendants are checked.
    EXPECT_EQ(f.tree.GetStateImage(f.nAll), 3);
    EXPECT_FALSE(f.tree.GetCheck(f.nAll));
    EXPECT_TRUE(f.tree.SetCheck(f.nFlush, true));
    EXPECT_FALSE(f.tree.SetCheck(f.nSet, true)); // disabled: nothing, no message
    EXPECT_FALSE(f.tree.SetCheck(f.nSeparator, true));
    // Unchecking a child makes its parents partly checked again.
    f.tree.SetCheck(f.nPair, false);
    EXPECT_EQ(f.tree.GetStateImage(f.nMade), 3);
    EXPECT_FALSE(f.tree.GetData(f.nMade)->m_bChecked);
    // A click checks a partly checked item (its flag is clear) with its subtree, a second click unchecks.
    f.tree.SetCheck(f.nAll, !f.tree.GetCheck(f.nAll));
    EXPECT_EQ(f.tree.GetStateImage(f.nPair), 2);
    f.tree.SetCheck(f.nAll, !f.tree.GetCheck(f.nAll));
    for (int n : {f.nAll, f.nMade, f.nPair, f.nTwoPair, f.nDraws, f.nFlush})
        EXPECT_EQ(f.tree.GetStateImage(n), 1) << n;
}

TEST(XHtmlTreeModelTest, WithoutCheckBoxesNothingIsChecked)
{
    Fixture f;
    f.tree.m_bCheckBoxes = false;
    EXPECT_FALSE(f.tree.SetCheck(f.nPair, true));
    EXPECT_FALSE(f.tree.GetCheck(f.nPair));
    EXPECT_EQ(f.tree.GetStateImage(f.nPair), 0);
    EXPECT_TRUE(f.tree.EnableItem(99, false)); // no item: answers enabled
}

TEST(XHtmlTreeModelTest, VisibleItemsFollowExpansion)
{
    Fixture f;
    EXPECT_EQ(f.tree.GetVisibleItems(), (std::vector<int>{f.nAll}));
    EXPECT_TRUE(f.tree.Expand(f.nAll, XHTML_EXPAND));
    EXPECT_FALSE(f.tree.Expand(f.nAll, XHTML_EXPAND));  // no change
    EXPECT_FALSE(f.tree.Expand(f.nPair, XHTML_TOGGLE)); // no children
    EXPECT_TRUE(f.tree.Expand(f.nDraws, XHTML_TOGGLE));
    EXPECT_EQ(f.tree.GetVisibleItems(), (std::vector<int>{f.nAll, f.nMade, f.nDraws, f.nFlush}));
    EXPECT_EQ(f.tree.GetDepth(f.nFlush), 2);
}

TEST(XHtmlTreeModelTest, TreeStateTextsRoundTripAndShortTextUnchecks)
{
    Fixture f;
    f.tree.Expand(f.nAll, XHTML_EXPAND);
    f.tree.Expand(f.nDraws, XHTML_EXPAND);
    f.tree.SetCheck(f.nTwoPair, true);
    f.tree.SetCheck(f.nFlush, true);
    // Items with children in pre-order: All, Made hands, Draws.
    EXPECT_EQ(f.tree.GetTreeStateText(), "101");
    // Pre-order: All, Made, Pair, Two pair, separator, Set, Draws, Flush draw.
    const std::string strChecks = f.tree.GetCheckStateText();
    EXPECT_EQ(strChecks, "00010011");
    Fixture g;
    g.tree.ApplyTreeState("101", strChecks);
    EXPECT_EQ(g.tree.GetTreeStateText(), "101");
    EXPECT_EQ(g.tree.GetCheckStateText(), strChecks);
    // A shorter text leaves the rest unchecked.
    g.tree.ApplyTreeState("1", "0001");
    EXPECT_EQ(g.tree.GetCheckStateText(), "00010000");
    EXPECT_EQ(g.tree.GetTreeStateText(), "100");
}

TEST(XHtmlTreeModelTest, StateKeysByStreet)
{
    EXPECT_EQ(GetTreeStateKey("TreeState", -1), "TreeStatePreflop");
    EXPECT_EQ(GetTreeStateKey("CheckState", 0), "CheckStateFlop");
    EXPECT_EQ(GetTreeStateKey("FirstVisible", 2), "FirstVisibleRiver");
    EXPECT_EQ(GetTreeStateKey("TreeState", 5), "TreeState");
}

TEST(XHtmlTreeModelTest, RowArithmetic)
{
    struct ValueCase
    {
        double dValue;
        const char* pszText;
    };
    for (const ValueCase& c :
         {ValueCase{3.0, "3"}, {12.5, "12.5"}, {0.04, "0"}, {0.5, "0.5"}, {100.0, "100"}})
        EXPECT_EQ(GetRowValueText(c.dValue), c.pszText);
    struct BarCase
    {
        int nWidth;
        double dPercent;
        int nBar;
    };
    // 200 x 0.3 = 60, / 100 = 0, raised to 1; 200 x 50 / 100 = 100.
    for (const BarCase& c :
         {BarCase{200, 0.3, 1}, {200, 100, 200}, {200, 140, 200}, {200, 50, 100}, {200, 0, 0}})
        EXPECT_EQ(GetRowBarWidth(c.nWidth, c.dPercent), c.nBar) << c.dPercent;
    EXPECT_EQ(GetRowPercentText(12.34, 0, false), "12.3%");
    EXPECT_EQ(GetRowPercentText(12.34, 5.5, false), "12.3% (5.5%)");
    EXPECT_EQ(GetRowPercentText(12.345, 5.5, true), "12.35% (5.50%)");
    EXPECT_EQ(GetRowKindColor(4, false, 0xFFFFFF), COLORREF(0xC5FFFF));
    EXPECT_EQ(GetRowKindColor(4, true, 0xFFFFFF), COLORREF(0xD4D4D4));
    EXPECT_EQ(GetRowKindColor(0, false, 0x123456), COLORREF(0x123456));
}

} // namespace
