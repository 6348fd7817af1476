/*
 * Checks hand strength filters from their text lines to their export. Entry lines are parsed,
 * BuildHandStrengthTree keeps those flagged for a street and nests them by their leading dots, and
 * the resulting tree feeds both the saved check states and the export rows. States travel as text
 * between tree, store and ini files, so their lengths have to match the tree they are meant for.
 * Two tests read the authored data files, so an edit there can fail here without a code change.
 */
#include "analysis/model/HandStrengthConditions.h"
#include "analysis/model/HandStrengthExport.h"

#include "core/categories/HandCategoryCondition.h"
#include "core/categories/HandCategoryInfo.h"
#include "platform/base/IniFile.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::string SourcePath(const char* pszFile)
{
    return std::string(BRANTEL_SOURCE_DATA) + "/" + pszFile;
}

// "label@depth" of every item.
std::vector<std::string> Shape(const CConditionTree& tree)
{
    std::vector<std::string> shape;
    for (int i = 0; i < tree.GetCount(); ++i)
        shape.push_back(tree.GetNode(i).m_strLabel + "@" + std::to_string(tree.GetNode(i).m_nDepth));
    return shape;
}

TEST(HandStrengthFilesTest, EntriesKeepTheirDefaultsWhereFieldsAreNotClosed)
{
    struct Case
    {
        const char* pszEntry;
        const char* pszLabel;
        int nColor;
        const char* pszCondition;
        int nFlop, nTurn, nRiver, nCumulate;
    };
    // An entry reads label, "!", colour class, condition, three street flags, cumulate flag. All
    // fields but the last count only once a comma closes them: in "Open!5,141" the 141 runs to the
    // end of the text, so the condition stays empty.
    const Case aCases[] = {
        {".Label!3,X,100", "Label", 3, "X", 1, 1, 1, 0}, // flags without a closing ","
        {".Label!3,X,100,0", "Label", 3, "X", 1, 0, 0, 0},
        {"Made!2,141|140,011,1", "Made", 2, "141|140", 0, 1, 1, 1},
        {"Open!5,141", "Open", 5, "", 1, 1, 1, 0},                        // condition without a closing ","
        {"!Bang!4,X,111,0", "!Bang!4,X,111,0", 0xFFFFFF, "", 1, 1, 1, 0}, // a leading "!": all text
        {"Plain text", "Plain text", 0xFFFFFF, "", 1, 1, 1, 0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszEntry);
        int nDepth = 0;
        std::string strLabel;
        ConditionTreeItem item;
        ASSERT_TRUE(ParseHandStrengthEntry(c.pszEntry, nDepth, strLabel, item));
        EXPECT_EQ(strLabel, c.pszLabel);
        EXPECT_EQ(item.m_nColorClass, c.nColor);
        EXPECT_EQ(item.m_strCondition, c.pszCondition);
        EXPECT_EQ((std::vector<int>{item.m_bFlop, item.m_bTurn, item.m_bRiver, item.m_bCumulate}),
                  (std::vector<int>{c.nFlop, c.nTurn, c.nRiver, c.nCumulate}));
    }
    int nDepth = 0;
    std::string strLabel;
    ConditionTreeItem item;
    // What follows the slash would parse as an entry, so the slash alone makes the parser refuse
    // it.
    EXPECT_FALSE(ParseHandStrengthEntry("   ", nDepth, strLabel, item));
    EXPECT_FALSE(ParseHandStrengthEntry("/ a comment!1,X,111,0", nDepth, strLabel, item));
}

TEST(HandStrengthFilesTest, DepthsAttachToTheLastInsertedItemOfTheStreet)
{
    // The expected depth is the smaller of the number of dots and one more than the depth of the
    // item inserted before. E has two dots after D at depth 3 and lands at min(2, 4) = 2. U
    // follows F on the flop and gets min(2, 1) = 1, but follows T on the turn and gets min(2, 2) =
    // 2.
    const std::vector<std::string> aEntries = {"A!1,X,111,0",     "..B!1,X,111,0", "...C!1,X,111,0",
                                               "....D!1,X,111,0", "..E!1,X,111,0", "F!1,X,111,0",
                                               ".T!1,X,010,0",    "..U!1,X,111,0", ".G!1,X,111,0"};
    CConditionTree flop;
    BuildHandStrengthTree(aEntries, 0, flop);
    // B under A (two dots after a top-level item), E after a depth-3 item goes to depth 2's level... its
    // grandparent; T (turn only) is left out and U attaches to F.
    EXPECT_EQ(Shape(flop),
              (std::vector<std::string>{"A@0", "B@1", "C@2", "D@3", "E@2", "F@0", "U@1", "G@1"}));
    CConditionTree turn;
    BuildHandStrengthTree(aEntries, 1, turn);
    EXPECT_EQ(Shape(turn),
              (std::vector<std::string>{"A@0", "B@1", "C@2", "D@3", "E@2", "F@0", "T@1", "U@2", "G@1"}));
}

TEST(HandStrengthFilesTest, StateTextRoundTripsThroughAFreshTree)
{
    CConditionTree tree;
    BuildHandStrengthTree(IniGetSectionLines(SourcePath("HandStrength.ini"), "Predefined"), 0, tree);
    // A data file that could not be read would leave the loops below with nothing to compare, so
    // the test stops here.
    ASSERT_GT(tree.GetCount(), 10);
    for (int i = 0; i < tree.GetCount(); ++i)
        tree.GetItem(i).m_bChecked = i % 3 != 0;
    // One flag for each parent item, not for each item of the tree.
    std::vector<bool> abExpanded(static_cast<size_t>(CountParentItems(tree)));
    abExpanded[1] = true;
    const std::string strState = FormatConditionTreeState(GetConditionTreeState(tree, abExpanded, 4));

    CConditionTree fresh;
    BuildHandStrengthTree(IniGetSectionLines(SourcePath("HandStrength.ini"), "Predefined"), 0, fresh);
    ConditionTreeState state;
    ASSERT_TRUE(ParseConditionTreeState(strState, state));
    ApplyConditionTreeChecks(fresh, state.strChecked);
    EXPECT_EQ(state.nFirstVisible, 4);
    EXPECT_EQ(state.strExpanded.size(), abExpanded.size());
    EXPECT_EQ(state.strExpanded[1], '1');
    for (int i = 0; i < tree.GetCount(); ++i)
        EXPECT_EQ(fresh.GetItem(i).m_bChecked, tree.GetItem(i).m_bChecked);
    // One part short of the three that the state texts here have, so parsing fails.
    EXPECT_FALSE(ParseConditionTreeState("10|11", state));
}

TEST(HandStrengthFilesTest, StoreReadsTheUserSectionFirstAndTheFileWhileItIsEmpty)
{
    const std::vector<std::string> aFile = {"Made hands=1|10|0", "Draws=1|01|0"};
    CConditionStateStore store;
    store.Load({}, aFile);
    // Two names and the nameless entry at index 0 make 3. Draws comes before Made hands although
    // the file lists it second, so an index does not follow the line order.
    ASSERT_EQ(store.GetCount(), 3);
    EXPECT_EQ(store.GetEntry(0).strName, "");
    EXPECT_EQ(store.GetEntry(1).strName, "Draws");
    // The user's own states replace the list; the same name twice (any case) is taken once; a user's state
    // under a ready-made name stays as saved; states of 27 to 63 characters keep their length.
    const std::string strLong(40, '1');
    // Four lines give two named entries: MINE repeats Mine and is dropped with its state, and the
    // line without a name adds no entry. Draws is gone because the file's lines are not mixed with
    // the user's.
    store.Load({"made hands=0|00|0", "Mine=" + strLong + "|1|0", "MINE=x|y|0", "=nameless"}, aFile);
    ASSERT_EQ(store.GetCount(), 3);
    EXPECT_EQ(store.GetEntry(store.Find("Made Hands")).strState, "0|00|0");
    EXPECT_EQ(store.GetEntry(store.Find("mine")).strState, strLong + "|1|0");
    EXPECT_EQ(store.FindPrefix("mi"), store.Find("Mine"));
    store.Remove(store.Find("Mine"));
    EXPECT_EQ(store.GetStoredEntries(),
              (std::vector<std::pair<std::string, std::string>>{{"made hands", "0|00|0"}}));
}

TEST(HandStrengthFilesTest, AuthoredFilesUseRealCodesAndFitTheirTrees)
{
    std::set<int> codes;
    for (int p = HandCategoryInfo::kFirstFlag; p < HandCategoryInfo::kSize; ++p)
        if (GetHandCategoryFlagCodes(p).m_nConditionCode >= 0)
            codes.insert(GetHandCategoryFlagCodes(p).m_nConditionCode);
    const std::vector<std::string> aEntries =
        IniGetSectionLines(SourcePath("HandStrength.ini"), "Predefined");
    size_t nChars = 0;
    // Each line counts one character more than its text, and the section one more at the end:
    // three lines of 10 characters come to 3 x 11 + 1 = 34.
    for (const std::string& strEntry : aEntries)
        nChars += strEntry.size() + 1;
    EXPECT_LT(nChars + 1, kHandStrengthSectionChars);
    for (int nStreet = 0; nStreet < kHandStrengthStreets; ++nStreet) {
        SCOPED_TRACE(nStreet);
        CConditionTree tree;
        BuildHandStrengthTree(aEntries, nStreet, tree);
        ASSERT_GT(tree.GetCount(), 10);
        for (int i = 0; i < tree.GetCount(); ++i) {
            const std::string& strCondition = tree.GetItem(i).m_strCondition;
            SCOPED_TRACE(tree.GetNode(i).m_strLabel);
            // An entry whose condition is not closed by a comma parses with an empty condition, so
            // this catches such a slip in the file.
            ASSERT_FALSE(strCondition.empty());
            if (strCondition == "X")
                continue;
            HandCategoryCondition condition;
            condition.SetText(strCondition);
            ASSERT_GT(condition.GetGroupCount(), 0);
            for (int g = 0; g < condition.GetGroupCount(); ++g)
                for (int c = 0; c < condition.GetCodeCount(g); ++c)
                    EXPECT_TRUE(codes.count(condition.GetCode(g, c))) << condition.GetCode(g, c);
        }
        const std::vector<std::string> aStates = IniGetSectionLines(
            SourcePath("HandStrengthPredefinedConditions.ini"), GetPredefinedSectionName(nStreet));
        ASSERT_FALSE(aStates.empty());
        for (const std::string& strLine : aStates) {
            SCOPED_TRACE(strLine);
            ConditionTreeState state;
            // Without a "=" find gives npos, and npos + 1 wraps to 0, so the whole line is then
            // parsed as the state.
            ASSERT_TRUE(ParseConditionTreeState(strLine.substr(strLine.find('=') + 1), state));
            // Both lengths belong to this street's tree. Adding, removing or re-nesting an entry
            // in HandStrength.ini, or changing its street flags, therefore means updating the
            // state lines of the streets concerned.
            EXPECT_EQ(state.strExpanded.size(), static_cast<size_t>(CountParentItems(tree)));
            EXPECT_EQ(state.strChecked.size(), static_cast<size_t>(tree.GetCount()));
        }
    }
}

// Gives the export test a small tree, Made with the children Pair and Air. The 25.54 of Pair shows
// rounding, and Air, unchecked and without a count, is the row that either row filter drops.
class HandStrengthExportTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        BuildHandStrengthTree({"Made!1,X,111,0", ".Pair!1,141,111,1", ".Air!2,119,111,1"}, 0, m_tree);
        m_tree.GetItem(0).m_dHitCount = 12;
        m_tree.GetItem(0).m_dHitPercentage = 25.5;
        m_tree.GetItem(1).m_dHitCount = 12;
        m_tree.GetItem(1).m_dHitPercentage = 25.54;
        m_tree.GetItem(1).m_dCumulatedPercentage = 40;
        m_tree.GetItem(2).m_bChecked = 0;
    }
    std::string Text(const HandStrengthExportOptions& options)
    {
        return BuildHandStrengthExportText("AA, KK on board AhKd7c", BuildHandStrengthExportRows(m_tree),
                                           "AA", options);
    }
    CConditionTree m_tree;
};

TEST_F(HandStrengthExportTest, TextFollowsTheOptions)
{
    // The defaults print both ranges and all four columns, and also rows that are unchecked or
    // have no count. Percentages get one decimal and a decimal comma, so 25.54 becomes 25,5, and a
    // child row is indented by two spaces.
    HandStrengthExportOptions all;
    EXPECT_EQ(Text(all), "Original hand range\r\nAA, KK on board AhKd7c\r\n\r\n"
                         "Hand strength;Count;Frequency;Frequency cummulated\r\n"
                         "Made;12;25,5;0,0\r\n  Pair;12;25,5;40,0\r\n  Air;0;0,0;0,0\r\n"
                         "\r\nModified hand range\r\nAA\r\n");
    HandStrengthExportOptions counts;
    counts.bOriginalRange = counts.bModifiedRange = false;
    counts.abColumns = {false, true, false, false};
    counts.bOnlyWithCount = true;
    EXPECT_EQ(Text(counts), "Count\r\n12\r\n12\r\n\r\n");
    // With no column on, the header and each row still take a line. Six line ends follow the
    // board: its own, a blank line, the empty header, the rows Made and Pair, and the blank line
    // before the second heading.
    HandStrengthExportOptions ranges;
    ranges.abColumns = {false, false, false, false};
    ranges.bOnlyChecked = true;
    EXPECT_EQ(Text(ranges), "Original hand range\r\nAA, KK on board AhKd7c\r\n\r\n\r\n\r\n\r\n\r\n"
                            "Modified hand range\r\nAA\r\n");
    HandStrengthExportOptions none;
    none = HandStrengthExportOptions{false, false, {false, false, false, false}, false, false};
    EXPECT_FALSE(none.AnyChecked());
    // An empty folder falls back to the third argument and an empty name to the default file name;
    // with both given, the third argument plays no part.
    EXPECT_EQ(GetHandStrengthExportPath("", "", "/home/u/Documents"),
              "/home/u/Documents/Brantel hand range distribution.csv");
    EXPECT_EQ(GetHandStrengthExportPath("/tmp/x", "a.csv", "/home"), "/tmp/x/a.csv");
}

} // namespace
