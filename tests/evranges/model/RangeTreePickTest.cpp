/*
 * Checks what PickRangeTreeItem takes from a selected tree item and the items above it: the range
 * text, the group mode and the name. The chain starts with the selected item and goes up towards
 * the root, so a group entry can find the range it belongs to.
 */
#include "evranges/model/RangeTreePick.h"

#include <gtest/gtest.h>

namespace {

// Used both as an item's range and in the expected texts, so the rows show that it comes through
// unchanged, with at most a "$" and a group number added.
const std::string kGrouped = "AA,KK°1°0°255000000°Big°0°";

RangeTreeItemFacts Item(int nKind, const std::string& strRange, const std::string& strLabel,
                        const std::string& strSuffix = "", int nGroup = -1)
{
    // The third value follows from the text: an item with an empty range counts as having none, as
    // userRoot does.
    return {true, nKind, !strRange.empty(), strRange, nGroup, strLabel, strSuffix};
}

} // namespace

TEST(RangeTreePickTest, TextGroupAndName)
{
    const RangeTreeItemFacts userRoot = Item(1, "", "User-defined");
    const RangeTreeItemFacts grouped = Item(3, kGrouped, "Mine (12=0.9%)", " (12=0.9%)", 0);
    struct Case
    {
        const char* pszWhat;
        std::vector<RangeTreeItemFacts> chain;
        // When true, a range picked directly gets "$1": "QQ+" becomes "QQ+$1". A group entry uses
        // its own number instead, here "$3".
        bool bFirstChild;
        bool bTake;
        std::string strText;
        bool bGroupMode;
        // For a user range the label without its suffix: "Pairs (78=5.9%)" gives "Pairs".
        std::string strName;
    } aCases[] = {
        {"a folder takes nothing", {Item(2, "", "Folder"), userRoot}, false, false, "", true, ""},
        {"nothing selected", {}, false, false, "", true, ""},
        {"a predefined range keeps its whole label",
         {Item(0, "QQ+", "Top (18=1.4%)", " (18=1.4%)")},
         true,
         true,
         "QQ+$1",
         false,
         "Top (18=1.4%)"},
        {"a plain user range",
         {Item(3, "22+", "Pairs (78=5.9%)", " (78=5.9%)"), userRoot},
         false,
         true,
         "22+",
         false,
         "Pairs"},
        {"a grouped range without FirstChild", {grouped, userRoot}, false, true, kGrouped, false, "Mine"},
        {"a grouped range with FirstChild", {grouped, userRoot}, true, true, kGrouped + "$1", false, "Mine"},
        {"a group entry loads its range's text with its group",
         {Item(4, "KK", "Big (6)", " (6)", 3), grouped, userRoot},
         true,
         true,
         kGrouped + "$3",
         true,
         "Mine"},
        {"a group entry without a user range keeps its own text and label",
         {Item(4, "KK", "Big (6)", " (6)", 3), Item(0, "", "Predefined")},
         false,
         true,
         "KK$3",
         true,
         "Big (6)"},
        {"a suffix that is not in the label cuts nothing",
         {Item(3, "22+", "Pairs", " (78)")},
         false,
         true,
         "22+",
         false,
         "Pairs"},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        const RangeTreePick pick = PickRangeTreeItem(c.chain, c.bFirstChild);
        EXPECT_EQ(pick.bTake, c.bTake);
        // When nothing is taken, the row's text, mode and name are not compared.
        if (!c.bTake)
            continue;
        EXPECT_EQ(pick.strText, c.strText);
        EXPECT_EQ(pick.bGroupMode, c.bGroupMode);
        EXPECT_EQ(pick.strName, c.strName);
    }
}
