/*
 * Tests the reader of the grouping tables, which turns lines of text into sections, groups and
 * entries. Most tests pass a small table to the fixture's Load, which writes it to a scratch file
 * and constructs a CAutomaticGrouping from it, and then inspect the resulting arrays and counts.
 * The user message sink and the program close request outlive a single test, so the fixture sets
 * them up before each one and resets them afterwards. The last test reads the two real tables and
 * checks their condition codes against those the category flags define.
 */
#include "core/categories/AutomaticGrouping.h"

#include "common/UserNotices.h"
#include "core/categories/HandCategoryInfo.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Red sits in the low byte, as COLORREF requires: Rgb(1, 2, 3) is 1 + 2 x 256 + 3 x 65536 =
// 197121. Nothing is masked, so the parts must be 0 to 255.
constexpr COLORREF Rgb(int r, int g, int b)
{
    return static_cast<COLORREF>(r | g << 8 | b << 16);
}

// Gives each test its own message list and diverts user messages into it, so a test can assert on
// the text or on its absence.
class AutomaticGroupingTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        m_strFolder = CTestEnvironment::MakeScratchFolder("grouping");
        // The lambda captures this, so TearDown has to put the previous sink back before the
        // fixture is destroyed.
        m_previous =
            SetUserMessageSink([this](const std::string& strText) { m_messages.push_back(strText); });
        // A request left by earlier code would make the close checks below meaningless.
        ClearProgramCloseRequest();
    }
    void TearDown() override
    {
        SetUserMessageSink(m_previous);
        ClearProgramCloseRequest();
    }

    // A table read from a file of that text.
    std::unique_ptr<CAutomaticGrouping> Load(const std::string& strText)
    {
        const std::string strPath = m_strFolder + "/table.ini";
        // EXPECT, not ASSERT: the fatal macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_TRUE(WriteFileAtomic(strPath, strText));
        auto pTable = std::make_unique<CAutomaticGrouping>(strPath);
        // Load is only for tables that read without complaint; a test that expects a message
        // constructs the table itself.
        EXPECT_TRUE(m_messages.empty());
        return pTable;
    }

    std::string m_strFolder;
    std::vector<std::string> m_messages;
    UserMessageSink m_previous;
};

TEST_F(AutomaticGroupingTest, ReadsSectionsGroupsAndEntries)
{
    // The text mixes both line endings, indents one entry line and ends without a newline, so
    // these variations are covered along with the fields.
    const auto pTable = Load("; comment before any section is ignored\n"
                             "[Made hands]\r\n"
                             "Strong;255;0;0;1\r\n"
                             ".Sets;0;0;255;0;405\r\n"
                             "  .Two pair;10;20;30;1;408|153\r\n"
                             "Weak;256;-1;511;7\n"
                             "[x\n"
                             "Lonely;1;2;3;0");
    ASSERT_EQ(pTable->m_nSectionCount, 2);
    const AutomaticGroupingSection& made = pTable->m_Sections[0];
    EXPECT_EQ(made.m_strName, "Made hands");
    ASSERT_EQ(made.m_nGroupCount, 2);

    const AutomaticGroupingGroup& strong = made.m_Groups[0];
    EXPECT_EQ(strong.m_strName, "Strong");
    ASSERT_EQ(strong.m_nEntryCount, 2);
    EXPECT_EQ(strong.m_strEntryNames[0], "Sets");
    EXPECT_EQ(strong.m_strEntryNames[1], "Two pair");
    // the first entry line replaces the group line's colour and flag in slot 0
    EXPECT_EQ(strong.GetColor(), Rgb(0, 0, 255));
    EXPECT_EQ(strong.GetFlag(), 0);
    const AutomaticGroupingEntry& twoPair = strong.GetEntry(1);
    EXPECT_EQ(twoPair.m_crColor, Rgb(10, 20, 30));
    EXPECT_EQ(twoPair.m_bFlag, 1);
    EXPECT_EQ(twoPair.m_strCondition, "408|153");
    EXPECT_EQ(twoPair.m_Filter.m_Condition.GetGroupCount(), 1);
    // The bar separates codes within one group: 408 is code 0 and 153 is code 1, while the group
    // count stays 1.
    EXPECT_EQ(twoPair.m_Filter.m_Condition.GetCode(0, 1), 153);
    EXPECT_EQ(twoPair.m_Filter.m_bUseCondition, 0);
    EXPECT_EQ(twoPair.m_Filter.m_bAddToRange, 0);

    // 256 keeps its low 8 bits (0), -1 gives 255; a flag other than 1 reads 0
    const AutomaticGroupingGroup& weak = made.m_Groups[1];
    // 511 also loses its high bits: 511 - 256 = 255.
    EXPECT_EQ(weak.GetColor(), Rgb(0, 255, 255));
    EXPECT_EQ(weak.GetFlag(), 0);
    // The colour and flag above are readable although no entry is counted, because the group line
    // itself fills slot 0.
    EXPECT_EQ(weak.m_nEntryCount, 0);

    // "[x" lacks its closing bracket, yet it still opens a section, with an empty name, and takes
    // the group line after it.
    EXPECT_EQ(pTable->m_Sections[1].m_strName, "");
    EXPECT_EQ(pTable->m_Sections[1].m_nGroupCount, 1);
    EXPECT_EQ(pTable->m_Sections[1].m_Groups[0].GetColor(), Rgb(1, 2, 3));
}

TEST_F(AutomaticGroupingTest, EmptyLinesLeaveUnnamedSlots)
{
    // In [S] both group lines and empty lines advance the group index: First 0, empty 1, Third 2,
    // empty 3, Last 4. The dotted lines leave it alone and go to the current group, here 3.
    const auto pTable = Load("[S]\n"
                             "First;1;1;1;1\n"
                             "\n"
                             "Third;3;3;3;0\n"
                             "\n"
                             ".Moved;9;9;9;1;119\n"
                             ".\n"
                             ".After gap;8;8;8;0;126\n"
                             "Last;5;5;5;0\n"
                             "[T]\n"
                             "Only;2;2;2;0\n"
                             "\n"
                             ".Orphan;7;7;7;0;119\n");
    const AutomaticGroupingSection& s = pTable->m_Sections[0];
    // an empty line between two group lines puts the second two places on
    ASSERT_EQ(s.m_nGroupCount, 5);
    EXPECT_EQ(s.m_Groups[0].m_strName, "First");
    EXPECT_EQ(s.m_Groups[1].m_strName, "");
    EXPECT_EQ(s.m_Groups[1].m_nEntryCount, 0);
    EXPECT_EQ(s.m_Groups[2].m_strName, "Third");
    EXPECT_EQ(s.m_Groups[2].m_nEntryCount, 0);
    EXPECT_EQ(s.m_Groups[2].GetColor(), Rgb(3, 3, 3));
    // an empty line between a group and its entries moves them to an unnamed group
    EXPECT_EQ(s.m_Groups[3].m_strName, "");
    // The bare "." takes up slot 1, so two real entries give a count of 3.
    ASSERT_EQ(s.m_Groups[3].m_nEntryCount, 3);
    EXPECT_EQ(s.m_Groups[3].m_strEntryNames[0], "Moved");
    EXPECT_EQ(s.m_Groups[3].m_strEntryNames[1], ""); // "." alone only advances the index
    EXPECT_EQ(s.m_Groups[3].m_strEntryNames[2], "After gap");
    EXPECT_EQ(s.m_Groups[3].GetEntry(2).m_Filter.m_Condition.GetCode(0, 0), 126);
    EXPECT_EQ(s.m_Groups[4].m_strName, "Last");
    // ... and that group counts only when a later group line follows in the section
    EXPECT_EQ(pTable->m_Sections[1].m_nGroupCount, 1);
    // Orphan is stored in group 1 although the section counts one group, so a loop bounded by
    // m_nGroupCount does not reach it.
    EXPECT_EQ(pTable->m_Sections[1].m_Groups[1].m_nEntryCount, 1);
}

TEST_F(AutomaticGroupingTest, BlanksAfterTheDotStayInTheName)
{
    // The tab before the dot is skipped and the line still counts as an entry; only what follows
    // the dot belongs to the name.
    const auto pTable = Load("[S]\nG;0;0;0;0\n\t. Padded;1;2;3;1;119\n");
    EXPECT_EQ(pTable->m_Sections[0].m_Groups[0].m_strEntryNames[0], " Padded");
}

TEST_F(AutomaticGroupingTest, LimitsDropTheRest)
{
    // Each level goes past its limit: 9 sections for 8, 11 groups for 10, and 52 entries for 50.
    std::string strText;
    for (int nSection = 0; nSection < 9; ++nSection) {
        strText.append("[Section ").append(std::to_string(nSection)).append("]\n");
        for (int nGroup = 0; nGroup < 11; ++nGroup) {
            strText.append("G").append(std::to_string(nGroup)).append(";1;2;3;1\n");
            // Only the first group overflows its entries; the others have two, so a stray entry
            // would show up in their counts.
            const int nEntries = nGroup == 0 ? 52 : 2;
            for (int nEntry = 0; nEntry < nEntries; ++nEntry)
                strText.append(".E").append(std::to_string(nEntry)).append(";4;5;6;0;119\n");
        }
    }
    const auto pTable = Load(strText);
    EXPECT_EQ(pTable->m_nSectionCount, 8);
    EXPECT_EQ(pTable->m_Sections[7].m_strName, "Section 7");
    const AutomaticGroupingSection& s = pTable->m_Sections[0];
    EXPECT_EQ(s.m_nGroupCount, 10); // the eleventh group line and its entries are ignored
    EXPECT_EQ(s.m_Groups[9].m_strName, "G9");
    // Still 2, not 4: the entries under the dropped eleventh group must not be added to the tenth.
    EXPECT_EQ(s.m_Groups[9].m_nEntryCount, 2);
    EXPECT_EQ(s.m_Groups[0].m_nEntryCount, 50);
    EXPECT_EQ(s.m_Groups[0].m_strEntryNames[49], "E49");
    // Index 50 is where the 51st entry would have gone; the empty condition shows it was not
    // stored past the count.
    EXPECT_EQ(s.m_Groups[0].GetEntry(50).m_strCondition, "");
}

TEST_F(AutomaticGroupingTest, LongLinesAreReadInPieces)
{
    // a group line of 1,999 + 5 bytes: the last 5, "Tail;", are read as a group line of their own
    const std::string strName(1999 - 9, 'n');
    // ";1;2;3;1;" is 9 characters, so with a name of 1,990 the first piece ends exactly before
    // "Tail;".
    const auto pTable = Load("[S]\n" + strName + ";1;2;3;1;" + "Tail;\n");
    const AutomaticGroupingSection& s = pTable->m_Sections[0];
    ASSERT_EQ(s.m_nGroupCount, 2);
    EXPECT_EQ(s.m_Groups[0].m_strName, strName);
    EXPECT_EQ(s.m_Groups[1].m_strName, "Tail");
}

TEST_F(AutomaticGroupingTest, MissingFileReportsAndAsksToClose)
{
    // Constructed directly, since Load would write the file first and expect no message.
    CAutomaticGrouping table(m_strFolder + "/AutomaticGrouping.ini");
    EXPECT_EQ(table.m_nSectionCount, 0);
    // Fatal on a mismatch, because the next check indexes the first message.
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "Can't open the file " + m_strFolder +
                                 "/AutomaticGrouping.ini, application is corrupted.\nThe program closes.");
    EXPECT_TRUE(IsProgramCloseRequested());
}

// The condition codes that name a flag.
std::set<int> KnownConditionCodes()
{
    std::set<int> codes;
    // A negative condition code marks a flag that no condition can name, so it is left out.
    for (int p = HandCategoryInfo::kFirstFlag; p < HandCategoryInfo::kSize; ++p)
        if (const int nCode = GetHandCategoryFlagCodes(p).m_nConditionCode; nCode >= 0)
            codes.insert(nCode);
    return codes;
}

// The two files of the program folder load whole, and every condition names real categories.
TEST_F(AutomaticGroupingTest, ShippedTablesLoad)
{
    const std::set<int> known = KnownConditionCodes();
    // The constructor taking a number picks one of the program's own tables, and the nested traces
    // name the file, section, group and entry of a failure.
    for (int nWhich : {0, 1}) {
        SCOPED_TRACE(CAutomaticGrouping::FileName(nWhich));
        CAutomaticGrouping table(nWhich);
        EXPECT_TRUE(m_messages.empty());
        EXPECT_FALSE(IsProgramCloseRequested());
        ASSERT_GE(table.m_nSectionCount, 2);
        for (int s = 0; s < table.m_nSectionCount; ++s) {
            const AutomaticGroupingSection& section = table.m_Sections[s];
            SCOPED_TRACE(section.m_strName);
            // As the tests above show, a malformed header gives an empty section name and a stray
            // empty line an unnamed group, so the name checks catch such slips in the tables.
            EXPECT_FALSE(section.m_strName.empty());
            ASSERT_GE(section.m_nGroupCount, 2);
            for (int g = 0; g < section.m_nGroupCount; ++g) {
                const AutomaticGroupingGroup& group = section.m_Groups[g];
                SCOPED_TRACE(group.m_strName);
                EXPECT_FALSE(group.m_strName.empty());
                ASSERT_GE(group.m_nEntryCount, 1);
                for (int e = 0; e < group.m_nEntryCount; ++e) {
                    const AutomaticGroupingEntry& entry = group.GetEntry(e);
                    SCOPED_TRACE(group.m_strEntryNames[e]);
                    EXPECT_FALSE(group.m_strEntryNames[e].empty());
                    const HandCategoryCondition& condition = entry.m_Filter.m_Condition;
                    // Without this, a condition that yields no groups would pass unnoticed, as the
                    // loop below would have nothing to check.
                    ASSERT_GE(condition.GetGroupCount(), 1) << entry.m_strCondition;
                    for (int i = 0; i < condition.GetGroupCount(); ++i) {
                        ASSERT_GE(condition.GetCodeCount(i), 1) << entry.m_strCondition;
                        for (int j = 0; j < condition.GetCodeCount(i); ++j)
                            EXPECT_TRUE(known.count(condition.GetCode(i, j))) << entry.m_strCondition;
                    }
                }
            }
        }
    }
}

} // namespace
