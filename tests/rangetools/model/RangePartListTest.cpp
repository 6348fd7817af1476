/*
 * Checks how a grouped range text becomes the list of its parts. BuildRangePartList takes the
 * record text and a CRangeTreeItems object and returns the entries, the range for the field and
 * the selected index. A "$" and a number at the end of the text choose a part.
 * GetRangePartEntryRange takes the range back out of one entry's text.
 */
#include "controls/model/RangeTreeItems.h"
#include "rangetools/model/RangePartList.h"
#include "tests/controls/model/GroupRecordText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The whole range, two groups and a subgroup of the first group (written after the second group).
const std::string kGrouped = RecordText("AA,KK,QQ,JJ", 0, 0, "192192192", "Whole", 0) +
                             RecordText("AA,KK", 1, 0, "255000000", "Premium", 1) +
                             RecordText("QQ,JJ", 2, 0, "000255000", "Medium", 1) +
                             RecordText("AA", 3, 1, "000000255", "Aces", 2);

TEST(RangePartListTest, GroupsFollowTheWholeRangeWithSubgroupsAfterTheirGroup)
{
    auto pItems = std::make_unique<CRangeTreeItems>();
    const RangePartList list = BuildRangePartList(kGrouped, *pItems);
    std::vector<std::string> names;
    std::vector<int> data;
    for (const RangePartEntry& entry : list.entries) {
        // The name ends at the first degree sign, so only the part before it is compared.
        names.push_back(entry.strText.substr(0, entry.strText.find(kDegree)));
        data.push_back(entry.nData);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Whole", "Premium", "Aces", "Medium"}));
    EXPECT_EQ(data, (std::vector<int>{0, 1, 3, 2}));
    // name, range, depth and the colour 0x00BBGGRR in decimal (red 255: 255).
    EXPECT_EQ(list.entries[1].strText, "Premium" + kDegree + "AA,KK" + kDegree + "1" + kDegree + "255");
}

TEST(RangePartListTest, DollarNamesThePartInTheField)
{
    struct Case
    {
        std::string strText;
        std::string strField;
        // An index into the entries, not the part number: "$2" gives 3, because Aces (part 3) is
        // listed before Medium. With no matching part it is -1 and the field gets the whole range.
        int nSelected;
        size_t nEntries;
    };
    const Case aCases[] = {
        {kGrouped, "AA,KK,QQ,JJ", -1, 4},
        {kGrouped + "$2", "QQ,JJ", 3, 4}, // the second group
        {kGrouped + "$3", "AA", 2, 4},
        {kGrouped + "$9", "AA,KK,QQ,JJ", -1, 4}, // no such part
        {"AA,KK$1", "AA,KK", -1, 0},             // a plain range
        {"", "", -1, 0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.strText);
        auto pItems = std::make_unique<CRangeTreeItems>();
        const RangePartList list = BuildRangePartList(c.strText, *pItems);
        EXPECT_EQ(list.strFieldRange, c.strField);
        EXPECT_EQ(list.nSelected, c.nSelected);
        EXPECT_EQ(list.entries.size(), c.nEntries);
    }
}

TEST(RangePartListTest, EntryRangeLiesBetweenTheFirstTwoDegreeSigns)
{
    EXPECT_EQ(GetRangePartEntryRange("G" + kDegree + "AA,KK" + kDegree + "1" + kDegree + "255"), "AA,KK");
    // Without a second sign the range runs to the end of the text.
    EXPECT_EQ(GetRangePartEntryRange("G" + kDegree + "AA"), "AA");
    EXPECT_EQ(GetRangePartEntryRange("AA,KK"), "");
}

} // namespace
