/*
 * These tests run the calculation history through its text file: entries are added to a pool,
 * saved by an explicit call or by the pool's destructor, and then checked as raw bytes or through
 * a second pool that reads them back. That is why many tests put the writing pool in a block of
 * its own, since the closing brace triggers the save. Other tests write the file by hand first, to
 * pin down what the reader accepts. The last ones make reads or writes fail and check that the
 * file on disk survives and that the user is told once.
 */
#include "platform/base/FileFaults.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "sharedobjects/model/HistoryPool.h"
#include "tests/common/DataHomeFixture.h"
#include "tests/support/UserMessageRecorder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

class HistoryPoolTest : public CDataHomeFixture
{
  protected:
    // The result of the read is dropped here, so a test that has to know whether the file is there
    // asks HistoryFileExists instead.
    static std::string ReadHistoryFile()
    {
        std::string strBytes;
        ReadFileBytes(CHistoryPool::GetFilePath(), strBytes);
        return strBytes;
    }
    // ASSERT_TRUE needs a function returning void, and on failure it leaves just this helper: the
    // failure is recorded, but the calling test carries on.
    static void WriteHistoryFile(const std::string& strBytes)
    {
        ASSERT_TRUE(WriteFileAtomic(CHistoryPool::GetFilePath(), strBytes));
    }
    // Existence is judged by a successful read, so a file that is present but unreadable counts as
    // absent too.
    static bool HistoryFileExists()
    {
        std::string strBytes;
        return ReadFileBytes(CHistoryPool::GetFilePath(), strBytes);
    }
};

// Flop AhKd7c and turn 2s ticked, Monte Carlo; AA (row 0) against KK (row 3).
CHistoryPoolEntry MakeAcesAgainstKings()
{
    CHistoryPoolEntry e;
    e.m_strFlop = "AhKd7c";
    e.m_bFlop = 1;
    e.m_strTurn = "2s";
    e.m_bTurn = 1;
    e.m_bEnumerateAll = 0;
    e.m_strRange[0] = "AA";
    e.m_bActive[0] = 1;
    e.m_dWin[0] = 81.95;
    e.m_dTie[0] = 0.45;
    // Equity is the win share plus half the tie: 81.95 + 0.225 = 82.175. The third decimal
    // matters, because the file keeps two and the tests check how it is rounded.
    e.m_dEquity[0] = 82.175;
    e.m_nRow[0] = 0;
    e.m_strRange[1] = "KK";
    e.m_bActive[1] = 1;
    e.m_bFolded[1] = 1;
    e.m_dWin[1] = 17.6;
    e.m_dTie[1] = 0.45;
    e.m_dEquity[1] = 17.825;
    e.m_nRow[1] = 3;
    return e;
}

// The count is 10 leading fields (time, four card texts each with its flag, enumeration mode), 10
// slots of 5 fields, the shorthanded flag and 10 equities: 10 + 50 + 1 + 10 = 71. Within a slot
// the active and folded flags share one field, so AA gives "10" and the folded KK gives "11".
TEST_F(HistoryPoolTest, RecordHasTheSeventyOneFieldsInOrder)
{
    CHistoryPoolEntry e = MakeAcesAgainstKings();
    e.m_tTime = 1700000000;
    // An unused slot still takes up its five fields, with "-" for the empty range, so the later
    // fields keep their positions.
    const std::string strEmptySlot = "|-|00|0.00|0.00|0";
    std::string strExpected = "1700000000|AhKd7c|1|2s|1|-|0|-|0|0"
                              "|AA|10|81.95|0.45|0"
                              "|KK|11|17.60|0.45|3";
    for (int k = 2; k < 10; ++k)
        strExpected += strEmptySlot;
    // Shorthanded flag, then ten equities (82.175 is written as printf rounds its binary value).
    strExpected += "|0|82.17|17.82|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00";
    EXPECT_EQ(CHistoryPool::FormatRecord(e), strExpected);
}

TEST_F(HistoryPoolTest, FileRoundTripsThroughAFreshPool)
{
    // The older entry is added first and must still come out second, as the pool puts the newest
    // at index 0.
    const std::int64_t tOld = 1600000000, tNew = 1700000000;
    {
        CHistoryPool pool;
        EXPECT_EQ(pool.GetSize(), 0);
        CHistoryPoolEntry older = MakeAcesAgainstKings();
        older.m_strRange[0] = "QQ+,AKs";
        older.m_strDead = "2c3c";
        older.m_bDead = 1;
        pool.AddEntry(older, &tOld);
        pool.AddEntry(MakeAcesAgainstKings(), &tNew);
        ASSERT_TRUE(pool.Save());
    }
    // A search with rfind from position 0 can match only at the start, so a result of 0 means the
    // file begins with this text.
    const std::string strFile = ReadHistoryFile();
    EXPECT_EQ(strFile.rfind("[Global]\r\nScenarioEWT0=1700000000|AhKd7c|1|2s|1|-|0|-|0|0|AA|10|81.95|", 0),
              0u);
    EXPECT_NE(strFile.find("\r\nScenarioEWT1=1600000000|AhKd7c|1|2s|1|-|0|2c3c|1|0|QQ+,AKs|10|"),
              std::string::npos);

    CHistoryPool again;
    ASSERT_EQ(again.GetSize(), 2);
    const CHistoryPoolEntry* p = again.GetAt(0);
    EXPECT_EQ(p->m_tTime, tNew);
    EXPECT_EQ(p->m_strFlop, "AhKd7c");
    EXPECT_EQ(p->m_strTurn, "2s");
    // The empty river was written as "-" and has to come back as an empty string, not as a dash.
    EXPECT_EQ(p->m_strRiver, "");
    EXPECT_EQ(p->m_bEnumerateAll, 0);
    EXPECT_EQ(p->m_strRange[1], "KK");
    EXPECT_EQ(p->m_bActive[1], 1);
    EXPECT_EQ(p->m_bFolded[1], 1);
    EXPECT_EQ(p->m_nRow[1], 3);
    EXPECT_DOUBLE_EQ(p->m_dWin[1], 17.6);
    // The entry held 82.175, but two decimals went to the file, so a reread pool has 82.17.
    EXPECT_DOUBLE_EQ(p->m_dEquity[0], 82.17);
    EXPECT_EQ(p->m_strRange[2], "");
    EXPECT_EQ(again.GetAt(1)->m_strRange[0], "QQ+,AKs");
    EXPECT_EQ(again.GetAt(1)->m_strDead, "2c3c");
}

TEST_F(HistoryPoolTest, FileKeepsTheFiftyNewestNewestFirst)
{
    {
        CHistoryPool pool;
        for (int i = 0; i < 60; ++i) {
            CHistoryPoolEntry e = MakeAcesAgainstKings();
            // Each entry needs a range of its own; identical scenarios would be merged and the
            // pool would never reach sixty.
            e.m_strRange[0] = std::string("R") += std::to_string(i);
            const std::int64_t t = 1000000 + i;
            pool.AddEntry(e, &t);
        }
    }
    const std::string strFile = ReadHistoryFile();
    // Of the times 1000000 to 1000059 the fifty newest are 1000010 to 1000059, so index 49 holds
    // R10 and there is no index 50.
    EXPECT_NE(strFile.find("ScenarioEWT49=1000010|"), std::string::npos);
    EXPECT_EQ(strFile.find("ScenarioEWT50="), std::string::npos);
    CHistoryPool again;
    ASSERT_EQ(again.GetSize(), 50);
    EXPECT_EQ(again.GetAt(0)->m_strRange[0], "R59");
    EXPECT_EQ(again.GetAt(49)->m_strRange[0], "R10");
}

// Adding a scenario that is already in the pool replaces it at the top: three calls leave two
// entries, the repeated one first with the equity of the latest run.
TEST_F(HistoryPoolTest, SameScenarioMovesToTheTopWithNewResults)
{
    CHistoryPool pool;
    CHistoryPoolEntry first = MakeAcesAgainstKings();
    pool.AddEntry(first, nullptr);
    CHistoryPoolEntry other = MakeAcesAgainstKings();
    other.m_strRange[0] = "JJ";
    pool.AddEntry(other, nullptr);
    CHistoryPoolEntry again = MakeAcesAgainstKings();
    again.m_dEquity[0] = 80.0; // another Monte Carlo run
    pool.AddEntry(again, nullptr);
    ASSERT_EQ(pool.GetSize(), 2);
    EXPECT_DOUBLE_EQ(pool.GetAt(0)->m_dEquity[0], 80.0);
    EXPECT_EQ(pool.GetAt(1)->m_strRange[0], "JJ");

    // Each case alters one input field of the entry, and that alone must make it a different
    // scenario. Results are not part of the comparison, as the changed equity above shows, while
    // card texts are compared with regard to case.
    struct Case
    {
        const char* pszName;
        void (*change)(CHistoryPoolEntry&);
    };
    const Case cases[] = {
        {"folded box", [](CHistoryPoolEntry& e) { e.m_bFolded[0] = 1; }},
        {"mode", [](CHistoryPoolEntry& e) { e.m_bEnumerateAll = 1; }},
        {"row", [](CHistoryPoolEntry& e) { e.m_nRow[1] = 4; }},
        {"flop case", [](CHistoryPoolEntry& e) { e.m_strFlop = "ahKd7c"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CHistoryPoolEntry changed = MakeAcesAgainstKings();
        c.change(changed);
        EXPECT_FALSE(changed.IsSameScenario(MakeAcesAgainstKings()));
    }
}

TEST_F(HistoryPoolTest, EmptyPoolLeavesNoFile)
{
    // The file must exist beforehand, otherwise its absence at the end would prove nothing. The
    // record stops after its first slot and is still accepted.
    WriteHistoryFile("[Global]\r\nScenarioEWT0=5|-|0|-|0|-|0|-|0|1|AA|10|1|1|0\r\n");
    {
        CHistoryPool pool;
        ASSERT_EQ(pool.GetSize(), 1);
        pool.RemoveAllEntries();
    }
    EXPECT_FALSE(HistoryFileExists());
}

TEST_F(HistoryPoolTest, ReaderSkipsForeignLinesAndReadsTheOlderForm)
{
    // Two of the six lines count as records. The numbers after the prefix need not start at 0 or
    // be consecutive, bare line feeds are enough, and the last line needs no line end.
    WriteHistoryFile("[Global]\n"
                     "Scenario3=100|-|0|-|0|-|0|-|0|1|AA|10|80.5|1.25|0|KK|10|18.25|1.25|1\n"
                     "scenarioEWT1=200|-|0|-|0|-|0|-|0|1|QQ|10|1|1|0\n" // prefix in another case
                     "ScenarioEWT2=\n"                                  // empty value
                     "ScenarioEWT4 no equals sign\n"
                     "Other=300|-|0|-|0|-|0|-|0|1|JJ|10|1|1|0\n"
                     "ScenarioEWT5=-5|-|0|-|0|-|0|-|0|1|-|10|1|1|0");
    CHistoryPool pool;
    ASSERT_EQ(pool.GetSize(), 2);
    const CHistoryPoolEntry* p = pool.GetAt(0);
    EXPECT_EQ(p->m_tTime, 100);
    // The older form has no equities: win + tie.
    EXPECT_DOUBLE_EQ(p->m_dEquity[0], 81.75);
    // The full tie is added here, not half of it: 18.25 + 1.25 = 19.5.
    EXPECT_DOUBLE_EQ(p->m_dEquity[1], 19.5);
    EXPECT_EQ(p->m_nRow[1], 1);
    // A range of exactly "-" is an empty slot; fields missing at the end read as 0.
    EXPECT_EQ(pool.GetAt(1)->m_tTime, -5);
    EXPECT_EQ(pool.GetAt(1)->m_strRange[0], "");
    // Win and tie are both 1 in this record, yet the equity stays 0: the sum is formed for the
    // older prefix, not for a newer record whose equities are missing.
    EXPECT_DOUBLE_EQ(pool.GetAt(1)->m_dEquity[0], 0.0);
}

TEST_F(HistoryPoolTest, TimesAfter2038AreWrittenAsNegativeThirtyTwoBitNumbers)
{
    // 2^31 + 10 seconds is written as its low 32 bits, signed.
    const std::int64_t tLate = 2147483658LL;
    {
        CHistoryPool pool;
        pool.AddEntry(MakeAcesAgainstKings(), &tLate);
    }
    // 2147483658 - 4294967296 = -2147483638. The reader does not undo this, so the reread entry
    // has a negative time.
    EXPECT_EQ(ReadHistoryFile().rfind("[Global]\r\nScenarioEWT0=-2147483638|", 0), 0u);
    CHistoryPool again;
    ASSERT_EQ(again.GetSize(), 1);
    EXPECT_EQ(again.GetAt(0)->m_tTime, -2147483638LL);
}

TEST_F(HistoryPoolTest, TextsAreStoredAsUtf8)
{
    {
        CHistoryPool pool;
        CHistoryPoolEntry e = MakeAcesAgainstKings();
        // The separator takes two bytes in UTF-8, and both must come back unchanged.
        e.m_strRange[0] = "AA,KK\xC2\xB0x"; // a group-record separator
        const std::int64_t t = 10;
        pool.AddEntry(e, &t);
    }
    CHistoryPool again;
    ASSERT_EQ(again.GetSize(), 1);
    EXPECT_EQ(again.GetAt(0)->m_strRange[0], "AA,KK\xC2\xB0x");
}

TEST_F(HistoryPoolTest, FailedSaveLeavesTheOldFileWhole)
{
    const std::string strOld = "[Global]\r\nScenarioEWT0=5|-|0|-|0|-|0|-|0|1|AA|10|1|1|0\r\n";
    WriteHistoryFile(strOld);
    CHistoryPool pool;
    pool.AddEntry(MakeAcesAgainstKings(), nullptr);
    // A folder in the way of the temporary file's rename target cannot be replaced by a file.
    const std::string strPath = CHistoryPool::GetFilePath();
    // The old file is moved aside after the pool has read it, which frees its path for the folder
    // and keeps its bytes for the comparison below.
    ASSERT_EQ(std::rename(strPath.c_str(), (strPath + ".keep").c_str()), 0);
    ASSERT_TRUE(MakeFolders(strPath));
    EXPECT_FALSE(pool.Save());
    std::string strBytes;
    EXPECT_TRUE(ReadFileBytes(strPath + ".keep", strBytes));
    EXPECT_EQ(strBytes, strOld);
    // The pool outlives this line, so it is emptied and the folder removed before its destructor
    // runs and finds entries to save.
    pool.RemoveAllEntries();
    ::rmdir(strPath.c_str());
}

TEST_F(HistoryPoolTest, LinesLongerThanTheReadBufferAreReadInPieces)
{
    // The first 19,999 bytes are a record whose last range is cut; the rest is a piece of its own that is
    // no record.
    std::string strLine = "ScenarioEWT0=7|-|0|-|0|-|0|-|0|1|AA|10|1|1|0|";
    // The prefix has 45 bytes and 20,054 letters follow, 20,099 in all. The first piece therefore
    // keeps 19,954 letters as its second range, and 100 letters are left for the next piece.
    strLine += std::string(19999 - strLine.size() + 100, 'K');
    WriteHistoryFile("[Global]\r\n" + strLine + "\r\n");
    CHistoryPool pool;
    ASSERT_EQ(pool.GetSize(), 1);
    EXPECT_EQ(pool.GetAt(0)->m_strRange[1].size(),
              19999 - std::string("ScenarioEWT0=7|-|0|-|0|-|0|-|0|1|AA|10|1|1|0|").size());
}

TEST_F(HistoryPoolTest, SortOrders)
{
    CHistoryPool pool;
    // Ranges, flops and times are paired so that each column gives a different order; the range
    // doubles as the entry's label in the results.
    const char* apszFirstRange[] = {"KK", "AhKd", "QQ", "AsAd"};
    const char* apszFlop[] = {"", "2c3c4c", "AhKd7c", "xx"};
    for (int i = 0; i < 4; ++i) {
        CHistoryPoolEntry e;
        e.m_strRange[0] = apszFirstRange[i];
        e.m_strFlop = apszFlop[i];
        const std::int64_t t = 100 + i;
        pool.AddEntry(e, &t);
    }
    // Sort rearranges the pool itself, so each call starts from the order the previous one left.
    const auto order = [&](int nColumn, bool bDescending) {
        pool.Sort(nColumn, bDescending);
        std::string strOrder;
        for (int i = 0; i < pool.GetSize(); ++i)
            strOrder += std::string(pool.GetAt(i)->m_strRange[0]) + " ";
        return strOrder;
    };
    EXPECT_EQ(order(0, true), "AsAd QQ AhKd KK ");
    EXPECT_EQ(order(0, false), "KK AhKd QQ AsAd ");
    // Boards: AhKd7c is stronger than 2c3c4c; boards that are no flop go last both ways.
    EXPECT_EQ(order(1, true), "QQ AhKd KK AsAd ");
    EXPECT_EQ(order(1, false), "AhKd QQ KK AsAd ");
    // Slot 0: single hands first (AsAd above AhKd when descending), then texts.
    EXPECT_EQ(order(2, true), "AsAd AhKd QQ KK ");
    // Single hands stay in front in both directions, and the direction applies within each group.
    // The other ranges compare as text, so KK comes before QQ when ascending.
    EXPECT_EQ(order(2, false), "AhKd AsAd KK QQ ");
}

TEST_F(HistoryPoolTest, FailedSavesKeepTheOldFileAndAreReportedOnceAtTheEnd)
{
    CUserMessageRecorder messages;
    {
        CHistoryPool pool;
        pool.AddEntry(MakeAcesAgainstKings(), nullptr);
        ASSERT_TRUE(pool.Save());
    }
    const std::string strSaved = ReadHistoryFile();
    {
        // The fault is declared before the pool and so is destroyed after it, which keeps it in
        // force during the destructor's save.
        CFileFault full(FileCall::Write, "History.ini", ENOSPC);
        CHistoryPool pool;
        CHistoryPoolEntry other = MakeAcesAgainstKings();
        other.m_strRange[0] = "QQ";
        pool.AddEntry(other, nullptr);
        EXPECT_FALSE(pool.Save());
    } // the closing save fails too: told once
    EXPECT_EQ(ReadHistoryFile(), strSaved);
    // Two saves failed, the explicit one and the closing one, but a single message is expected.
    ASSERT_EQ(messages.GetMessages().size(), 1u);
    EXPECT_EQ(messages.GetMessages()[0].rfind(
                  "The file " + CHistoryPool::GetFilePath() + " could not be saved.", 0),
              0u);
}

TEST_F(HistoryPoolTest, UnreadableFileIsNeverWrittenOver)
{
    {
        CHistoryPool pool;
        pool.AddEntry(MakeAcesAgainstKings(), nullptr);
        ASSERT_TRUE(pool.Save());
    }
    const std::string strSaved = ReadHistoryFile();
    CUserMessageRecorder messages;
    {
        // Holding the fault by pointer lets the test end it while the pool lives on: it covers the
        // constructor's read and nothing later.
        std::unique_ptr<CFileFault> pUnreadable =
            std::make_unique<CFileFault>(FileCall::Read, "History.ini", EIO);
        CHistoryPool pool; // reads nothing
        pUnreadable.reset();
        EXPECT_EQ(pool.GetSize(), 0);
        pool.AddEntry(MakeAcesAgainstKings(), nullptr);
        // The file could be read and written again by now. Save still refuses, because the pool
        // remembers that its read failed and writing would replace entries it never saw.
        EXPECT_FALSE(pool.Save());
    }
    EXPECT_EQ(ReadHistoryFile(), strSaved);
    ASSERT_EQ(messages.GetMessages().size(), 1u);
    EXPECT_NE(messages.GetMessages()[0].find("History.ini exists but could not be read."), std::string::npos);
}

} // namespace
