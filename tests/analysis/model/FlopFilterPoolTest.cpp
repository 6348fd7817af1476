/*
 * Checks how a pool of named flop filters is read from a predefined and a user file, searched,
 * changed and written back. Definition texts come from kAllSet and Definition, and ExpectPool
 * compares a whole pool with a list. A pool made with 0 starts empty and is filled through
 * LoadFile; one made with 1 loads both files itself and writes the user file when it is destroyed.
 * That is why several tests keep the pool in an inner block and read the file after it.
 */
#include "analysis/model/FlopFilterPool.h"

#include "platform/base/FileFaults.h"
#include "tests/support/PoolTestFixture.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

using FlopFilterPoolTest = CPoolTestFixture;

// The text of a new record: '1' at each flag and rank, '-' at the thirty filler positions. The
// definitions below are derived from it.
const std::string kAllSet = CFlopFilterPoolEntry().GetDefinitionText();

// Swaps the '1' characters only, so the fillers stay '-' and the text reads back unchanged.
// Definition('0') has every flag and rank off.
std::string Definition(char cFlags)
{
    std::string str = kAllSet;
    for (char& c : str)
        if (c == '1')
            c = cFlags;
    return str;
}

struct Expected
{
    std::string strName;
    std::string strDefinition; // as written back
    int bUserDefined;
};

// Order counts as well as content. The ASSERT on the size leaves this helper before expected is
// indexed past its end, but the calling test runs on.
void ExpectPool(const CFlopFilterPool& pool, const std::vector<Expected>& expected)
{
    ASSERT_EQ(pool.GetCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < pool.GetCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pool.GetName(i), expected[static_cast<size_t>(i)].strName);
        EXPECT_EQ(pool.GetAt(i)->GetDefinitionText(), expected[static_cast<size_t>(i)].strDefinition);
        EXPECT_EQ(pool.GetAt(i)->m_bUserDefined, expected[static_cast<size_t>(i)].bUserDefined);
    }
}

TEST_F(FlopFilterPoolTest, FilesLoadByTheReadingRules)
{
    const std::string strZeros = Definition('0');
    // A header's own text read as a definition: "[" and letters are no "1", the rest is padded with "1".
    CFlopFilterPoolEntry headerAsDefinition;
    headerAsDefinition.ReadDefinitionText("[Last]");
    struct Case
    {
        const char* pszName;
        std::string strPredefined;
        std::string strUser;
        std::vector<Expected> expected;
    };
    // A header takes the line right after it as its definition, even an empty one, which gives all
    // set; blank and stray lines elsewhere are skipped. The name is the trimmed header without its
    // first and last character, so "[abc" gives "ab".
    const Case cases[] = {
        {"stray lines and blanks",
         "text before\n[First]\n" + strZeros + "\nstray\n\n  [Second]  \n  " + kAllSet + "  \n",
         "",
         {{"First", strZeros, 0}, {"Second", kAllSet, 0}}},
        {"empty definition line",
         "[Empty]\n\n[Next]\n" + strZeros + "\n",
         "",
         {{"Empty", kAllSet, 0}, {"Next", strZeros, 0}}},
        {"header as last line",
         "[A]\n" + strZeros + "\n[Last]\n",
         "",
         {{"A", strZeros, 0}, {"Last", headerAsDefinition.GetDefinitionText(), 0}}},
        {"last line without a line break",
         "[A]\n" + strZeros,
         "[B]\r\n1", // "1" padded: all set
         {{"A", strZeros, 0}, {"B", kAllSet, 1}}},
        {"CRLF and a missing bracket",
         "[abc\r\n" + strZeros + "\r\n",
         "[Mine]\r\n" + strZeros + "\r\n\r\n",
         {{"ab", strZeros, 0}, {"Mine", strZeros, 1}}},
        {"duplicate names kept",
         "[Same]\n" + kAllSet + "\n",
         "[Same]\n" + strZeros + "\n",
         {{"Same", kAllSet, 0}, {"Same", strZeros, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        WriteProgramFile(CFlopFilterPool::kFileName, c.strPredefined);
        WriteDataFile(CFlopFilterPool::kUserFileName, c.strUser);
        CFlopFilterPool pool(0);
        ASSERT_TRUE(pool.LoadFile(JoinPath(m_strProgramFolder, CFlopFilterPool::kFileName), false));
        ASSERT_TRUE(pool.LoadFile(DataPath(CFlopFilterPool::kUserFileName), true));
        ExpectPool(pool, c.expected);
    }
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(FlopFilterPoolTest, LookupsUpdatesAndRemovals)
{
    WriteProgramFile(CFlopFilterPool::kFileName, "[Same]\n" + kAllSet + "\n[Other]\n" + kAllSet + "\n");
    WriteDataFile(CFlopFilterPool::kUserFileName, "[Same]\r\n" + Definition('0') + "\r\n\r\n");
    {
        CFlopFilterPool pool(1);
        EXPECT_EQ(pool.FindByName("Same"), 0); // the predefined one comes first
        EXPECT_EQ(pool.FindByName("same"), -1);
        EXPECT_EQ(pool.FindByName("Missing"), -1);
        // An existing name keeps its place and its kind; a new one is a user filter at the end.
        EXPECT_EQ(pool.AddOrUpdate(Definition('0'), "Other"), 1);
        EXPECT_EQ(pool.AddOrUpdate("", "New"), 3);
        ExpectPool(pool, {{"Same", kAllSet, 0},
                          {"Other", Definition('0'), 0},
                          {"Same", Definition('0'), 1},
                          {"New", kAllSet, 1}});
        // Index 2 is the user's "Same"; "New" then moves down to 2. Index 7 lies past the end:
        // removal answers 0 and the name is empty.
        EXPECT_EQ(pool.RemoveAt(2), 1);
        EXPECT_EQ(pool.RemoveAt(7), 0);
        EXPECT_EQ(pool.GetName(7), "");
    }
    // Only user filters are written, each as header, definition and an empty line.
    EXPECT_EQ(ReadDataFile(CFlopFilterPool::kUserFileName), "[New]\r\n" + kAllSet + "\r\n\r\n");
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(FlopFilterPoolTest, UserFileRoundTripsByteForByte)
{
    WriteProgramFile(CFlopFilterPool::kFileName, "[Shipped]\n" + kAllSet + "\n");
    std::string strOdd = Definition('0');
    // One flag (5) and one trips rank (140 = 135 + 5) differ from the rest, so a shifted character
    // would show in the comparison.
    strOdd[5] = strOdd[140] = '1';
    // Names in UTF-8 (not cut to bytes), many filters (no cut at 500).
    std::string strExpected;
    {
        CFlopFilterPool pool(1);
        for (int i = 0; i < 600; ++i) {
            const std::string strName = "Filter ° " + std::to_string(i) + " Ŝ";
            pool.AddOrUpdate(i % 2 ? strOdd : kAllSet, strName);
            strExpected += "[" + strName + "]\r\n" + (i % 2 ? strOdd : kAllSet) + "\r\n\r\n";
        }
    }
    const std::string strWritten = ReadDataFile(CFlopFilterPool::kUserFileName);
    EXPECT_EQ(strWritten, strExpected);
    {
        CFlopFilterPool pool(1);
        // 600 user filters follow the one predefined filter, so the last, number 599, sits at
        // index 600.
        ASSERT_EQ(pool.GetCount(), 601);
        EXPECT_EQ(pool.GetName(600), "Filter ° 599 Ŝ");
    }
    EXPECT_EQ(ReadDataFile(CFlopFilterPool::kUserFileName), strWritten);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(FlopFilterPoolTest, FailedWriteIsReportedAndKeepsTheOldFile)
{
    ForgetReportedFileFailures();
    // Empty but present: the pool then holds just the user's entries.
    WriteProgramFile(CFlopFilterPool::kFileName, "");
    const std::string strOld = "[Old]\r\n" + kAllSet + "\r\n\r\n";
    WriteDataFile(CFlopFilterPool::kUserFileName, strOld);
    {
        CFlopFilterPool pool(1);
        pool.AddOrUpdate("", "Added");
        {
            // Makes writing this file fail as on a full disk until the inner block ends. The
            // pool's own write at its destruction comes after that and gets through.
            CFileFault fault(FileCall::Write, CFlopFilterPool::kUserFileName, ENOSPC);
            pool.WriteUserFileOrReport();
        }
        EXPECT_EQ(ReadDataFile(CFlopFilterPool::kUserFileName), strOld);
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_NE(m_messages[0].find(CFlopFilterPool::kUserFileName), std::string::npos);
    }
    // The write at the end succeeds.
    EXPECT_EQ(ReadDataFile(CFlopFilterPool::kUserFileName), strOld + "[Added]\r\n" + kAllSet + "\r\n\r\n");
    ForgetReportedFileFailures();
}

TEST_F(FlopFilterPoolTest, UnreadableUserFileIsNeverWrittenOver)
{
    WriteProgramFile(CFlopFilterPool::kFileName, "");
    const std::string strOld = "[Old]\r\n" + kAllSet + "\r\n\r\n";
    WriteDataFile(CFlopFilterPool::kUserFileName, strOld);
    {
        // Declared before the pool, so it is destroyed after it: opening the file fails while the
        // pool loads and still fails when the pool ends.
        CFileFault fault(FileCall::Open, CFlopFilterPool::kUserFileName, EACCES);
        CFlopFilterPool pool(1);
        EXPECT_EQ(pool.GetCount(), 0);
        // The pool now holds a new user filter, yet the old file has to survive its destruction.
        pool.AddOrUpdate("", "Added");
    }
    EXPECT_EQ(ReadDataFile(CFlopFilterPool::kUserFileName), strOld);
    EXPECT_FALSE(m_messages.empty());
}

// The start-up check of the program folder tells the missing file; the pool goes on with the user's own.
TEST_F(FlopFilterPoolTest, MissingPredefinedFileKeepsUserFiltersWithoutAWord)
{
    WriteDataFile(CFlopFilterPool::kUserFileName, "[Mine]\r\n" + kAllSet + "\r\n\r\n");
    CFlopFilterPool pool(1);
    EXPECT_TRUE(m_messages.empty());
    EXPECT_FALSE(IsProgramCloseRequested());
    ExpectPool(pool, {{"Mine", kAllSet, 1}});
}

} // namespace
