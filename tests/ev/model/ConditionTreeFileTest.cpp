#include "common/SystemServices.h"
#include "controls/model/ConditionTreeFile.h"
#include "ev/model/ConditionsEVORList.h"
#include "platform/base/FileFaults.h"
#include "platform/base/FileIO.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

std::string DataFile(const char* pszName)
{
    return GetDataFolder() + "/" + pszName;
}

std::vector<RangeTreeLine> UserLines()
{
    // Root, a folder, a list in it, a list at the root's level below it, a folder without lists.
    return {
        {0, "Userdefined conditions", "", "", -1},
        {1, "Turn", "", "", -1},
        {2, "Pair+ or FD",
         "0,100.00,8,1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1|0,50.00,12,0,-1,-1,-1,-1,1,0,-1,-1,-1,"
         "-1,-1,-1,-1,-1",
         "", -1},
        {1, "Range only", "2,AA-TT,AKs", "", -1},
        {1, "Empty folder", "", "", -1},
    };
}

void ExpectSameLines(const std::vector<RangeTreeLine>& a, const std::vector<RangeTreeLine>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].nDepth, b[i].nDepth);
        EXPECT_EQ(a[i].strLabel, b[i].strLabel);
        EXPECT_EQ(a[i].strRange, b[i].strRange);
    }
}

TEST(ConditionTreeFileTest, EveryAuthoredListParsesAndGivesItsTextBack)
{
    const std::vector<RangeTreeLine> lines =
        ReadPredefinedConditionFile(std::string(BRANTEL_SOURCE_DATA) + "/PredefinedConditionsEV.ini");
    ASSERT_GE(lines.size(), 20u);
    int nLists = 0, nFolders = 0;
    for (const RangeTreeLine& line : lines) {
        SCOPED_TRACE(line.strLabel);
        EXPECT_FALSE(line.strLabel.empty());
        if (line.strRange.empty()) {
            ++nFolders;
            continue;
        }
        ++nLists;
        const auto pList = CConditionsEVORList::ParseSaveText(line.strRange);
        ASSERT_TRUE(pList);
        EXPECT_EQ(pList->GetSaveText(), line.strRange);
        EXPECT_FALSE(pList->GetDisplayText(true, 1, {}).empty());
    }
    EXPECT_GE(nLists, 18);
    EXPECT_GE(nFolders, 3);
    EXPECT_EQ(lines.front().nDepth, 0);
}

TEST(ConditionTreeFileTest, UserFileRoundTripsByteForByte)
{
    const std::string strPath = DataFile("UserdefinedConditionsEV.ini");
    ASSERT_TRUE(WriteUserConditionFile(strPath, UserLines()));
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(strPath, bytes));
    // UTF-16LE without a byte-order mark, starting with "[Userdefined]" and a single line feed.
    ASSERT_GE(bytes.size(), 30u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("[\0U\0", 4));
    EXPECT_EQ(bytes.substr(26, 2), std::string("\n\0", 2));
    const std::vector<RangeTreeLine> lines = ReadUserConditionFile(strPath, "Userdefined conditions");
    ExpectSameLines(lines, UserLines());
    EXPECT_EQ(EncodeUserConditionFile(lines), bytes);
}

TEST(ConditionTreeFileTest, ProfileSectionFormIsReadTheFirstWay)
{
    const std::string strPath = DataFile("ProfileForm.ini");
    // An 8-bit profile file: its header line is the section, never an item.
    ASSERT_TRUE(WriteTextFile(strPath, "[Userdefined]\nUserdefined conditions\n.Mine {2,KK+}\n..Deep\n"));
    const std::vector<RangeTreeLine> lines = ReadUserConditionFile(strPath, "My conditions");
    ExpectSameLines(
        lines, {{0, "My conditions", "", "", -1}, {1, "Mine", "2,KK+", "", -1}, {2, "Deep", "", "", -1}});
}

TEST(ConditionTreeFileTest, SecondWayRenamesTheOldRootLabel)
{
    const std::string strPath = DataFile("OldRoot.ini");
    std::vector<RangeTreeLine> lines = UserLines();
    lines[0].strLabel = "user-defined conditions";
    ASSERT_TRUE(WriteUserConditionFile(strPath, lines));
    lines[0].strLabel = "Userdefined conditions";
    ExpectSameLines(ReadUserConditionFile(strPath, "Userdefined conditions"), lines);
    // A missing file gives nothing.
    EXPECT_TRUE(ReadUserConditionFile(DataFile("Missing.ini"), "x").empty());
}

TEST(ConditionTreeFileTest, FailedWriteIsReportedAndKeepsTheOldFile)
{
    EXPECT_FALSE(WriteUserConditionFile(DataFile("no/such/folder/UserdefinedConditionsEV.ini"), UserLines()));
    const std::string strPath = DataFile("Kept.ini");
    ASSERT_TRUE(WriteUserConditionFile(strPath, UserLines()));
    std::string before;
    ASSERT_TRUE(ReadFileBytes(strPath, before));
    // A folder where the temporary file cannot be made: the write fails and the file stays.
    {
        CFileFault fault(FileCall::CreateTemp, GetDataFolder(), EACCES);
        EXPECT_FALSE(WriteUserConditionFile(strPath, {{0, "Other", "", "", -1}}));
    }
    std::string after;
    ASSERT_TRUE(ReadFileBytes(strPath, after));
    EXPECT_EQ(after, before);
}

} // namespace
