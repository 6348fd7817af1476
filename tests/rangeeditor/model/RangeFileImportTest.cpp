#include "controls/model/RangeTreeRecords.h"
#include "platform/base/Encoding.h"
#include "rangeeditor/model/HandRangeEditModel.h"
#include "rangeeditor/model/RangeFileImport.h"
#include "rangetools/model/RangeExportFiles.h"
#include "tests/support/DefaultDecimals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The settings the edit models read: the defaults.
static const CAppSettings kRangeFileImportTestSettings;

namespace {

std::string Hr(const std::string& strUtf8, bool bBom = true)
{
    return Utf8ToUtf16Le(strUtf8, bBom);
}

// Item i as "parent|label|range|note|hasRange".
std::string Describe(const ImportedRangeItem& item)
{
    return std::to_string(item.m_nParent) + "|" + item.m_strLabel + "|" + item.m_strRange + "|" +
           item.m_strNote + "|" + (item.m_bHasRange ? "1" : "0");
}

std::vector<std::string> DescribeAll(const std::vector<ImportedRangeItem>& items)
{
    std::vector<std::string> out;
    for (const ImportedRangeItem& item : items)
        out.push_back(Describe(item));
    return out;
}

TEST(RangeFileImportTest, HrLinesGiveItemsPlacedByDepth)
{
    // Depth jumps: "...B" under ".A" is a child of A; "...C" (deeper than B's depth 2) a child of B;
    // "..D" climbs from C to A. A line without dots returns to the user-defined root.
    const std::string strFile = "[Userdefined]\r\n"
                                ".Folder\r\n"
                                "..Set {AA,KK}{first~second}\r\n"
                                ".A\r\n"
                                "...B\r\n"
                                "...C {QQ\r\n"
                                "..D {<b>x</b>}\r\n"
                                "user-defined ranges\r\n"
                                "..E {JJ}\r\n"
                                "  \r\n"
                                ".none";
    const std::vector<std::string> expected = {
        "-1|Folder|||0",   "0|Set|AA,KK|first\r\nsecond|1", "-1|A|||0", "2|B|||0",
        "3|C|QQ||1", // range runs to the end without "}"
        "2|D|<b>x</b>||1",
        "-1|E|JJ||1",  // after the reset, a deeper line hangs from the root
        "-1|none|||1", // "none" loads (an empty range); the last line has no line break
    };
    EXPECT_EQ(DescribeAll(ReadHrImport(Hr(strFile))), expected);
    EXPECT_EQ(DescribeAll(ReadHrImport(Hr(strFile, false))), expected);
}

TEST(RangeFileImportTest, RangeExportImportsBackIntoTheSameTree)
{
    std::vector<RangeFileItem> tree = {
        {1, 2, "Cash", "", "", ""},
        {2, 3, "Open (3%)", " (3%)", "AA,KK,AKs", "line one\r\nline two"},
        {2, 2, "Calls", "", "", ""},
        {3, 3, "BB", "", "99-22,AJs", ""},
        {1, 3, "Grouped", "", "AA°0°0°192192192°°0°AA°1°0°255000000°Top°1°", ""},
    };
    int nRanges = 0;
    const std::string strBytes = EncodeRangeFile(BuildRangeFileText(tree, nRanges));
    const std::vector<std::string> expected = {"-1|Cash|||0", "0|Open|AA,KK,AKs|line one\r\nline two|1",
                                               "0|Calls|||0", "2|BB|99-22,AJs||1",
                                               "-1|Grouped|AA°0°0°192192192°°0°AA°1°0°255000000°Top°1°||1"};
    EXPECT_EQ(DescribeAll(ReadHrImport(strBytes)), expected);
}

TEST(RangeFileImportTest, DamagedHrFilesLoadWhatTheyCan)
{
    const std::string strGood = Hr(".A {AA}\n.B {KK}\n");
    // An odd byte count: the last byte is ignored.
    EXPECT_EQ(ReadHrImport(strGood + "x").size(), 2u);
    // Truncated inside the second line: its text so far is read.
    EXPECT_EQ(DescribeAll(ReadHrImport(strGood.substr(0, strGood.size() - 6))).back(), "-1|B|K||1");
    // A 2 MB line ends the reading; what came before stays.
    const std::string strLong = Hr(".A {AA}\n." + std::string(1000000, 'x') + "\n.C {QQ}\n");
    EXPECT_EQ(DescribeAll(ReadHrImport(strLong)), (std::vector<std::string>{"-1|A|AA||1"}));
    EXPECT_TRUE(ReadHrImport("").empty());
}

TEST(RangeFileImportTest, CancellingKeepsTheItemsReadSoFar)
{
    const std::string strFile = Hr(".A {AA}\n.B {KK}\n.C {QQ}\n.D {JJ}\n");
    int nCalls = 0;
    size_t nLastPosition = 0;
    const auto items = ReadHrImport(strFile, [&](size_t nPosition, size_t nSize) {
        EXPECT_EQ(nSize, strFile.size());
        EXPECT_GT(nPosition, nLastPosition);
        nLastPosition = nPosition;
        return ++nCalls < 2;
    });
    EXPECT_EQ(DescribeAll(items), (std::vector<std::string>{"-1|A|AA||1", "-1|B|KK||1"}));
}

// The record's colour for two "r,g,b" texts: each channel the mean of the two.
std::string MeanColor(int r1, int g1, int b1, int r2, int g2, int b2)
{
    char sz[40];
    std::snprintf(sz, sizeof(sz), "%03d%03d%03d", (r1 + r2) / 2, (g1 + g2) / 2, (b1 + b2) / 2);
    return sz;
}

TEST(RangeFileImportTest, PrtFoldersRangesAndColouredGroups)
{
    const std::string strFile =
        "<tree>\n"
        "\t<folder name=\"Custom Ranges\">\n"
        "\t\t<folder name=\"Opens\">\n"
        "\t\t\t<range name=\"a &gt; b &lt; c\" text=\"AA,KK\" usesColor=\"false\" />\n"
        "\t\t\t\t<range name=\"Value\" text=\"AA\" colorFrom=\"255,0,0\" colorTo=\"0,0,255\" />\n"
        "\t\t\t\t<range name=\"Bluff\" text=\"A5s\" colorFrom=\"10,20,30\" colorTo=\"30,40,50\" />\n"
        "\t\t\t\t\t<range name=\"\" text=\"A4s\" colorFrom=\"300,1,1\" colorTo=\"1,1,1\" />\n"
        "\t\t\t</range>\n"
        "\t\t</folder>\n"
        "\t\t<range name=\"\" text=\"QQ\" />\n"
        "</tree>\n";
    const std::vector<ImportedRangeItem> items = ReadPrtImport(strFile);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(Describe(items[0]), "-1|Opens|||0");
    EXPECT_EQ(items[1].m_nParent, 0);
    EXPECT_EQ(items[1].m_strLabel, "a > b < c");
    // Groups 1 and 2 under the entire range, group 3 (one TAB deeper) under group 2.
    const std::string strExpected = "AA,KK°0°0°192192192°°0°"
                                    "AA°1°0°" +
                                    MeanColor(255, 0, 0, 0, 0, 255) +
                                    "°Value°0°"
                                    "A5s°2°0°" +
                                    MeanColor(10, 20, 30, 30, 40, 50) +
                                    "°Bluff°0°"
                                    "A4s°3°2°" +
                                    MeanColor(300 % 256, 1, 1, 1, 1, 1) + "°<empty>°0°";
    EXPECT_EQ(items[1].m_strRange, strExpected);
    EXPECT_EQ(MeanColor(255, 0, 0, 0, 0, 255), "127000127");
    EXPECT_EQ(Describe(items[2]), "-1|<empty>|QQ||1"); // after "</folder" the depth climbs back
    const std::vector<GroupRecord> records = SplitGroupRecords(items[1].m_strRange);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[3].nParent, 2);
    // The range window reads the groups after the nameless entire range in their places (the groups
    // outside the entire range are cut to it).
    CHandRangeEditModel model(kRangeFileImportTestSettings);
    model.LoadRangeText(items[1].m_strRange);
    EXPECT_EQ(model.m_range.GetGroupText(0), "KK+");
    EXPECT_EQ(model.m_range.GetGroupText(1), "AA");
    EXPECT_EQ(model.m_range.GetGroupName(1), "Value");
    EXPECT_EQ(model.m_range.GetGroupColor(1), 0x7F007Fu); // 127, 0, 127
}

TEST(RangeFileImportTest, PrtNestingIsBoundedAndNumberingRestarts)
{
    // Twenty nested groups under one item, then a new folder whose first group starts again at 1.
    std::string strFile = "\t<range name=\"R\" text=\"AA\" />\n";
    for (int i = 0; i < 20; ++i)
        strFile += std::string(size_t(i + 2), '\t') +
                   "<range name=\"g\" text=\"AA\" colorFrom=\"1,1,1\" colorTo=\"1,1,1\" />\n";
    strFile += "\t</folder>\n\t<folder name=\"F\">\n\t\t<range name=\"S\" text=\"KK\" />\n"
               "\t\t\t<range name=\"h\" text=\"KK\" colorFrom=\"1,1,1\" colorTo=\"1,1,1\" />\n";
    strFile += std::string(200000, 'y') + "\n"; // an over-long line is cut, not carried into the next
    const std::vector<ImportedRangeItem> items = ReadPrtImport(strFile);
    ASSERT_EQ(items.size(), 3u);
    const std::vector<GroupRecord> records = SplitGroupRecords(items[0].m_strRange);
    ASSERT_EQ(records.size(), 21u);
    for (int i = 1; i <= 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[size_t(i)].nId, i);
        // Levels beyond the sixteenth attach to the deepest kept level (whose last group is 15).
        EXPECT_EQ(records[size_t(i)].nParent, i <= kPrtMaxGroupLevels ? i - 1 : 15);
    }
    EXPECT_EQ(SplitGroupRecords(items[2].m_strRange)[1].nId, 1);
}

TEST(RangeFileImportTest, PrtPathsWhateverTheLetterCase)
{
    struct Case
    {
        const char* pszPath;
        bool bPrt;
    };
    const Case cases[] = {{"/a/b.prt", true}, {"/a/B.PRT", true}, {"/a/b.Prt", true},
                          {"/a/b.hr", false}, {"prt", false},     {"/a/b.hrprt", true}};
    for (const Case& c : cases)
        EXPECT_EQ(IsPrtImportPath(c.pszPath), c.bPrt) << c.pszPath;
}

} // namespace

namespace {

TEST(RangeFileImportTest, ImportedGroupsLoadIntoTheEditor)
{
    const std::string strFile =
        "\t<range name=\"R\" text=\"AA,KK,QQ\" />\n"
        "\t\t<range name=\"Value\" text=\"AA\" colorFrom=\"254,0,0\" colorTo=\"0,0,254\" />\n"
        "\t\t<range name=\"Bluff\" text=\"KK,QQ\" colorFrom=\"0,100,0\" colorTo=\"0,100,0\" />\n"
        "\t\t\t<range name=\"Sub\" text=\"QQ\" colorFrom=\"0,0,0\" colorTo=\"0,0,0\" />\n";
    const std::vector<ImportedRangeItem> items = ReadPrtImport(strFile);
    ASSERT_EQ(items.size(), 1u);
    CHandRangeEditModel model(kRangeFileImportTestSettings);
    model.LoadRangeText(items[0].m_strRange);
    struct Case
    {
        int g;
        const char* pszText;
        int nParent;
        const char* pszName;
        COLORREF crColor;
    };
    const Case cases[] = {
        {0, "QQ+", 0, "", 0xC0C0C0},
        {1, "AA", 0, "Value", 0x7F007F}, // (254 + 0) / 2 = 127 for red and blue
        {2, "KK-QQ", 0, "Bluff", 0x006400},
        {3, "QQ", 2, "Sub", 0x000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.g);
        EXPECT_EQ(model.m_range.GetGroupRange(c.g).GetText(0, kDefaultDecimals), c.pszText);
        EXPECT_EQ(model.m_range.GetParentGroup(c.g), c.nParent);
        if (c.g > 0) {
            EXPECT_EQ(model.m_range.GetGroupName(c.g), c.pszName);
        }
        EXPECT_EQ(model.m_range.GetGroupColor(c.g), c.crColor);
    }
}

} // namespace
