#include "platform/base/FileFaults.h"
#include "sharedobjects/model/BoardManagerPool.h"
#include "tests/support/PoolTestFixture.h"
#include "tests/support/UserMessageRecorder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

using BoardManagerPoolTest = CPoolTestFixture;

// The boards of a pool as "flop turn river dead category" texts, in pool order.
std::vector<std::string> Boards(const CBoardManagerPool& pool)
{
    std::vector<std::string> boards;
    for (int i = 0; i < pool.GetSize(); ++i) {
        const CBoardManagerPoolEntry* p = pool.GetAt(i);
        boards.push_back(p->GetFlop() + " " + p->GetTurn() + " " + p->GetRiver() + " " + p->GetDead() + " " +
                         p->GetCategory());
    }
    return boards;
}

TEST_F(BoardManagerPoolTest, FileIsWrittenInItsExactForm)
{
    {
        CBoardManagerPool pool;
        ASSERT_TRUE(pool.AddEntry("9s8s2d", "Tc", "", "2h3h", "Wet"));
        ASSERT_TRUE(pool.AddEntry("AhKd7c", "", "", "", ""));
    }
    EXPECT_EQ(ReadDataFile("BoardManager.ini"), "[Global]\r\n"
                                                "Board0=AhKd7c|-|-|-|-\r\n"
                                                "Board1=9s8s2d|Tc|-|2h3h|Wet\r\n");
}

// Saving and loading again keeps the order and the fields. Fields are read as the file can hold them: a
// lone CR or blanks at the end of a field that is not the line's end would otherwise be written back at
// the line's end and read shorter.
TEST_F(BoardManagerPoolTest, FileReadsBackInItsOrderAcrossRestarts)
{
    struct Case
    {
        const char* pszFile;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"[Global]\r\n"
         "Board0=AhKd7c|-|-|-|-\r\n"
         "Board1=9s8s2d|Tc|5h|2h3h|Wet\r\n"
         "Board2=QcJc2c|-|-|-|Monotone\r\n",
         {"AhKd7c    ", "9s8s2d Tc 5h 2h3h Wet", "QcJc2c    Monotone"}},
        {"[Global]\r\n"
         "Board0=AhKd7c|2s|-|Qc|Dry\r|Qc|Dry\r\n"
         "Board1=9s8s2d | Tc |-|-|Wet  |x\r\n"
         "Board2=QcJc2c|-|-|-|Mono\rtone\r\n",
         {"AhKd7c 2s  Qc Dry", "9s8s2d Tc   Wet", "QcJc2c    Mono tone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszFile);
        WriteDataFile("BoardManager.ini", c.pszFile);
        {
            CBoardManagerPool pool;
            EXPECT_EQ(Boards(pool), c.expected);
        }
        CBoardManagerPool again;
        EXPECT_EQ(Boards(again), c.expected);
    }
}

TEST_F(BoardManagerPoolTest, OnlyBoardKeysAreRead)
{
    WriteDataFile("BoardManager.ini", "[Global]\n"
                                      "board0=AhKd7c|-|-|-|-\n" // the key is case-sensitive
                                      "Other=2c3c4c|-|-|-|-\n"
                                      "Board7\n" // no "="
                                      "\n"
                                      "  Board42=KsKd2h|-|-|-|x=y  \n"
                                      "Board1=7h6h|-|-\n"); // missing fields read empty
    CBoardManagerPool pool;
    EXPECT_EQ(Boards(pool), (std::vector<std::string>{"KsKd2h    x=y", "7h6h    "}));
}

TEST_F(BoardManagerPoolTest, LastLineWithoutLineBreakIsKept)
{
    WriteDataFile("BoardManager.ini", "[Global]\r\nBoard0=AhKd7c|-|-|-|-\r\nBoard1=2c3c4c|-|-|-|-");
    CBoardManagerPool pool;
    EXPECT_EQ(pool.GetSize(), 2);
}

TEST_F(BoardManagerPoolTest, SavedDuplicateMovesToTheTop)
{
    CBoardManagerPool pool;
    pool.AddEntry("AhKd7c", "", "", "", "Dry");
    pool.AddEntry("2c3c4c", "", "", "", "");
    pool.AddEntry("AhKd7c", "", "", "", "Dry");
    EXPECT_EQ(Boards(pool), (std::vector<std::string>{"AhKd7c    Dry", "2c3c4c    "}));
    // A different category is a different board; the comparison is case-sensitive.
    pool.AddEntry("AhKd7c", "", "", "", "dry");
    EXPECT_EQ(pool.GetSize(), 3);
}

TEST_F(BoardManagerPoolTest, DuplicateLinesOfTheFileLeaveTheUpperOne)
{
    WriteDataFile("BoardManager.ini",
                  "[Global]\nBoard0=AhKd7c|-|-|-|-\nBoard1=2c3c4c|-|-|-|-\nBoard2=AhKd7c|-|-|-|-\n");
    CBoardManagerPool pool;
    EXPECT_EQ(Boards(pool), (std::vector<std::string>{"AhKd7c    ", "2c3c4c    "}));
}

TEST_F(BoardManagerPoolTest, AtMostFiveHundredBoardsAreWritten)
{
    {
        CBoardManagerPool pool;
        // 22 x 23 = 506 distinct boards: two cards of the flop vary.
        const char* pszCards[] = {"2c", "3c", "4c", "5c", "6c", "7c", "8c", "9c", "Tc", "Jc", "Qc", "Kc",
                                  "Ac", "2d", "3d", "4d", "5d", "6d", "7d", "8d", "9d", "Td", "Jd"};
        for (int a = 0; a < 22; ++a)
            for (int b = 0; b < 23; ++b)
                pool.AddEntry(std::string("As") + pszCards[a] + pszCards[b], "", "", "", "");
        ASSERT_EQ(pool.GetSize(), 506);
    }
    CBoardManagerPool pool;
    ASSERT_EQ(pool.GetSize(), 500);
    // The newest 500 survive: the last added board is still on top.
    EXPECT_EQ(pool.GetAt(0)->GetFlop(), "AsTdJd");
}

TEST_F(BoardManagerPoolTest, EmptyPoolLeavesNoFile)
{
    WriteDataFile("BoardManager.ini", "[Global]\nBoard0=AhKd7c|-|-|-|-\n");
    {
        CBoardManagerPool pool;
        ASSERT_EQ(pool.GetSize(), 1);
        EXPECT_TRUE(pool.RemoveEntry(0));
        EXPECT_FALSE(pool.RemoveEntry(0));
    }
    EXPECT_FALSE(FileExists(DataPath("BoardManager.ini")));
}

TEST_F(BoardManagerPoolTest, FieldsTheFileCannotHoldAreRefused)
{
    CBoardManagerPool pool;
    struct Case
    {
        const char* pszCategory;
        bool bTaken;
    };
    const Case cases[] = {{"Dry|wet", false}, {"-", false},  {"two\nlines", false}, {" padded", false},
                          {"", true},         {"A-B", true}, {"--", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszCategory);
        const int nBefore = pool.GetSize();
        EXPECT_EQ(pool.AddEntry("AhKd7c", "", "", "", c.pszCategory), c.bTaken);
        EXPECT_EQ(pool.GetSize(), nBefore + (c.bTaken ? 1 : 0));
    }
    EXPECT_FALSE(pool.AddEntry("AhKd7c", "|", "", "", ""));
}

// Keys: GetHandSortValue of flop + turn + river (first three cards) and of the dead cards.
TEST_F(BoardManagerPoolTest, SortOrdersHoldBothWays)
{
    CBoardManagerPool pool;
    // Added in reverse, so the pool reads top to bottom: K-high, A-high, 2-high, no board.
    pool.AddEntry("", "", "", "", "beta");
    pool.AddEntry("4c3d2h", "", "", "Ks", "alpha");
    pool.AddEntry("AhKd7c", "", "", "AcAd", "Gamma");
    pool.AddEntry("KsQs2s", "", "", "2c3c", "alpha");

    struct Case
    {
        int nColumn;
        bool bDescending;
        std::vector<std::string> flops; // expected order by flop
    };
    const Case cases[] = {
        {0, false, {"4c3d2h", "KsQs2s", "AhKd7c", ""}}, // low to high, no board last
        {0, true, {"AhKd7c", "KsQs2s", "4c3d2h", ""}},  // high to low, no board last
        // Dead cards: "Ks" (one card) and "" have no key and follow, equal ones in reverse pool order.
        {1, false, {"KsQs2s", "AhKd7c", "", "4c3d2h"}},
        {1, true, {"AhKd7c", "KsQs2s", "4c3d2h", ""}},
        {2, false, {"4c3d2h", "KsQs2s", "", "AhKd7c"}}, // alpha, alpha, beta, Gamma; equal ones reversed
        {2, true, {"AhKd7c", "", "KsQs2s", "4c3d2h"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("column " + std::to_string(c.nColumn) + (c.bDescending ? " descending" : " ascending"));
        pool.SortEntries(c.nColumn, c.bDescending);
        std::vector<std::string> flops;
        for (int i = 0; i < pool.GetSize(); ++i)
            flops.push_back(pool.GetAt(i)->GetFlop());
        EXPECT_EQ(flops, c.flops);
    }
}

TEST(BoardManagerCompareTest, KeysWithoutValueFollowTheOthers)
{
    const CBoardManagerPoolEntry high("AhKd7c", "", "", "", "");
    const CBoardManagerPoolEntry low("4c3d2h", "", "", "", "");
    const CBoardManagerPoolEntry none("", "", "", "", "");
    struct Case
    {
        const CBoardManagerPoolEntry* pA;
        const CBoardManagerPoolEntry* pB;
        bool bDescending;
        int nExpected;
    };
    const Case cases[] = {
        {&low, &high, false, 1},  {&low, &high, true, -1}, {&high, &low, false, -1}, {&high, &low, true, 1},
        {&high, &none, false, 1}, {&high, &none, true, 1}, {&none, &low, false, -1}, {&none, &low, true, -1},
        {&none, &none, false, 0}, {&low, &low, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pA->GetFlop() + " vs " + c.pB->GetFlop() + (c.bDescending ? " desc" : " asc"));
        EXPECT_EQ(CBoardManagerPool::CompareEntries(*c.pA, *c.pB, 0, c.bDescending), c.nExpected);
    }
}

TEST_F(BoardManagerPoolTest, FailedSaveKeepsTheOldBoards)
{
    const std::string strOld = "[Global]\r\nBoard0=AhKd7c|-|-|-|-\r\n";
    WriteDataFile("BoardManager.ini", strOld);
    CUserMessageRecorder messages;
    {
        CBoardManagerPool pool;
        ASSERT_TRUE(pool.AddEntry("9s8s2d", "", "", "", ""));
        CFileFault full(FileCall::Write, "BoardManager.ini", ENOSPC);
        EXPECT_FALSE(pool.Save());
    } // the closing save works again
    EXPECT_EQ(ReadDataFile("BoardManager.ini"),
              "[Global]\r\nBoard0=9s8s2d|-|-|-|-\r\nBoard1=AhKd7c|-|-|-|-\r\n");
    {
        CFileFault full(FileCall::Write, "BoardManager.ini", ENOSPC);
        CBoardManagerPool pool;
        ASSERT_TRUE(pool.AddEntry("2c3c4c", "", "", "", ""));
    } // the closing save fails: the file stays whole and the user is told
    EXPECT_EQ(ReadDataFile("BoardManager.ini"),
              "[Global]\r\nBoard0=9s8s2d|-|-|-|-\r\nBoard1=AhKd7c|-|-|-|-\r\n");
    EXPECT_EQ(messages.GetMessages().size(), 1u);
}

} // namespace
