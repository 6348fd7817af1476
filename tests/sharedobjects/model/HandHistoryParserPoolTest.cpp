/*
 * Checks how hand histories travel from raw bytes or a file, through decoding and cutting at empty
 * lines, into a pool of parsed hands, and how that pool is then sorted. The input is built from a
 * few fixture hands, changed by the helpers below, and a hand is mostly recognised by its hand
 * number, so a list of numbers shows both which hands arrived and in what order. The progress
 * object is the one piece of state shared between a load and its caller: the load writes its
 * counts there and reads the stop request from it. Pools are built anew in each test, so no test
 * depends on another having run.
 */
#include "platform/base/Encoding.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "sharedobjects/model/HandHistoryParserPool.h"
#include "tests/sharedobjects/model/HandHistoryFixtures.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <thread>

namespace {
// The fixture hand with another hand number and hole cards.
std::string CashHand(const std::string& strNumber, const std::string& strCards)
{
    // Works on a copy, and each replace changes just the first match. The lengths 12 and 7 are
    // those of the searched texts, so the new number or cards may be longer or shorter. If the
    // fixture loses either text, find returns npos and replace throws std::out_of_range. The cards
    // come without brackets: "Kh Kd" ends up as "[Kh Kd]".
    std::string strHand = kStarsCashHand;
    strHand.replace(strHand.find("123456789012"), 12, strNumber);
    strHand.replace(strHand.find("[Ts 9c]"), 7, "[" + strCards + "]");
    return strHand;
}

// UTF-16 big-endian bytes of the text, with the byte-order mark FE FF.
std::string Utf16Be(const std::string& strUtf8)
{
    std::string strBytes = Utf8ToUtf16Le(strUtf8, true);
    // Swapping the two bytes of every unit turns the order around, so "A" goes from 41 00 to 00 41
    // and the mark from FF FE to FE FF. Testing i + 1 against the size, rather than i against
    // size() - 1, keeps the unsigned arithmetic from wrapping on an empty string.
    for (size_t i = 0; i + 1 < strBytes.size(); i += 2)
        std::swap(strBytes[i], strBytes[i + 1]);
    return strBytes;
}

// Gives the numbers in the pool's current order, so the result changes after a Sort and can be
// compared with an expected order directly.
std::vector<std::string> HandNumbers(const CHandHistoryParserPool& pool)
{
    std::vector<std::string> aNumbers;
    for (int i = 0; i < pool.GetSize(); ++i)
        aNumbers.push_back(pool.GetAt(i)->GetHandNumber());
    return aNumbers;
}
} // namespace

TEST(HandHistoryParserPoolTest, FilesAreCutIntoHandsAtEmptyLines)
{
    const std::string strCash = kStarsCashHand;
    const std::string str888 = k888CashHand;
    struct Case
    {
        const char* pszName;
        std::string strBytes;
        std::vector<std::string> numbers;
    };
    // Every line feed becomes CR LF, including the empty line between the hands, so the cutter has
    // to see "\r\n" alone as an empty line.
    std::string strCrLf;
    for (char c : strCash + "\n" + str888)
        strCrLf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // The added "\n" follows a hand that already ends its own last line, so it forms the empty
    // line between two hands. The binary case passes its length of 10 because the literal starts
    // with a zero byte, at which a plain C string would end; the bytes taken run up to the "1" of
    // "Seat 1".
    const Case aCases[] = {
        {"one empty line between", strCash + "\n" + str888, {"123456789012", "555000111"}},
        // The last hand ends without an empty line, its last line without a line end.
        {"no empty line at the end",
         strCash + "\n" + str888.substr(0, str888.size() - 1),
         {"123456789012", "555000111"}},
        {"two empty lines", strCash + "\n\n" + str888, {"123456789012", "555000111"}},
        {"CR LF line ends", strCrLf, {"123456789012", "555000111"}},
        {"byte-order mark", "\xEF\xBB\xBF" + str888 + "\n" + strCash, {"555000111", "123456789012"}},
        {"UTF-16", Utf8ToUtf16Le(strCash, true), {"123456789012"}},
        {"UTF-16 big-endian", Utf16Be(str888 + "\n" + strCash), {"555000111", "123456789012"}},
        {"no hand", "hello\n\nworld\n", {}},
        {"binary", std::string("\0\xFF\xFE\x01Seat 1:\0", 10), {}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        CHandHistoryParserPool pool;
        const HandHistoryLoadResult result = LoadHandHistoryBytes(c.strBytes, pool);
        // An empty list of expected numbers doubles as the expectation of NoHands, so a case needs
        // no result field of its own.
        EXPECT_EQ(result, c.numbers.empty() ? HandHistoryLoadResult::NoHands : HandHistoryLoadResult::Ok);
        EXPECT_EQ(HandNumbers(pool), c.numbers);
    }
    // Each hand text: trimmed lines ended by CR LF, with the empty line that ends it.
    const std::vector<std::string> aHands = SplitHandHistoryText("  a \n b\n\n c");
    EXPECT_EQ(aHands, (std::vector<std::string>{"a\r\nb\r\n\r\n", "c\r\n"}));
}

TEST(HandHistoryParserPoolTest, UnreadableAndHugeFilesLeaveThePool)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("handhistory");
    CHandHistoryParserPool pool;
    // The pool starts with one hand so that the failed loads below have something they could
    // wrongly clear. ASSERT is used since the later size check means nothing without that hand.
    ASSERT_EQ(LoadHandHistoryBytes(kStarsCashHand, pool), HandHistoryLoadResult::Ok);
    EXPECT_EQ(LoadHandHistoryFile(JoinPath(strFolder, "missing.txt"), pool),
              HandHistoryLoadResult::Unreadable);
    // A folder exists but has no content to read as a file, and must give the same result as a
    // missing path.
    EXPECT_EQ(LoadHandHistoryFile(strFolder, pool), HandHistoryLoadResult::Unreadable);
    EXPECT_EQ(pool.GetSize(), 1);
    const std::string strPath = JoinPath(strFolder, "hands.txt");
    ASSERT_TRUE(WriteFileAtomic(strPath, std::string(kStarsTournamentHand) + "\n" + kStarsCashHand));
    // A successful load replaces what the pool held: the two numbers expected next are those of
    // the file, without the cash hand loaded at the start in front of them.
    EXPECT_EQ(LoadHandHistoryFile(strPath, pool), HandHistoryLoadResult::Ok);
    EXPECT_EQ(HandNumbers(pool), (std::vector<std::string>{"987654321", "123456789012"}));
}

// A load on another thread counts the hand texts it has parsed and stops at the request between two hands.
TEST(HandHistoryParserPoolTest, ALoadReportsItsProgressAndStopsWhenAsked)
{
    std::string strFile;
    for (int i = 0; i < 50; ++i)
        strFile += CashHand(std::to_string(1000 + i), "Ah Kd") + "\n";
    strFile += "no hand\n\n"; // a text that is no hand counts as read as well
    struct Case
    {
        const char* pszName;
        bool bStopAtStart;
    };
    for (const Case& c : {Case{"whole", false}, Case{"stopped", true}}) {
        SCOPED_TRACE(c.pszName);
        HandHistoryLoadProgress progress;
        // The request is set before the load begins, so the stopped case must end with no text
        // read and an empty pool. The whole case reads 51 texts but keeps 50 hands.
        progress.bStop = c.bStopAtStart;
        CHandHistoryParserPool pool;
        const HandHistoryLoadResult result = LoadHandHistoryBytes(strFile, pool, &progress);
        EXPECT_EQ(result, c.bStopAtStart ? HandHistoryLoadResult::Stopped : HandHistoryLoadResult::Ok);
        EXPECT_EQ(pool.GetSize(), c.bStopAtStart ? 0 : 50);
        EXPECT_EQ(progress.nHandsRead, c.bStopAtStart ? 0u : 51u);
    }
    // Stopped half-way from another thread: the pool holds the hands read until then, in file order.
    HandHistoryLoadProgress progress;
    CHandHistoryParserPool pool;
    std::string strMany;
    for (int i = 0; i < 20; ++i)
        strMany += strFile;
    // The thread and the load share progress by reference. The wait ends even if the load finishes
    // first, because its 1020 texts take the count past 100.
    std::thread stopper([&] {
        while (progress.nHandsRead < 100)
            std::this_thread::yield();
        progress.bStop = true;
    });
    const HandHistoryLoadResult result = LoadHandHistoryBytes(strMany, pool, &progress);
    // Joining comes before the checks: a std::thread destroyed while still joinable terminates the
    // program, and the thread uses progress until it ends.
    stopper.join();
    // The total covers all 20 * 51 texts, whether or not the load was stopped before parsing them.
    EXPECT_EQ(progress.nHandsTotal, 1020u);
    if (result == HandHistoryLoadResult::Stopped) {
        // Among the first 100 texts one is no hand, the 51st, which makes 99 hands; the bound of
        // 98 leaves one to spare. The stop may also be noticed much later, hence the wide range up
        // to 1000.
        EXPECT_GE(pool.GetSize(), 98);
        EXPECT_LE(pool.GetSize(), 1000);
    } else {
        EXPECT_EQ(result, HandHistoryLoadResult::Ok); // a machine fast enough to end first
        EXPECT_EQ(pool.GetSize(), 1000);
    }
    CHandHistoryParserPool other;
    // Swapping with an empty pool moves the hands over and leaves the source empty. The size is
    // asserted before GetAt(0) so that a hand is there to ask for.
    other.SwapHands(pool);
    EXPECT_EQ(pool.GetSize(), 0);
    ASSERT_GT(other.GetSize(), 0);
    EXPECT_EQ(other.GetAt(0)->GetHandNumber(), "1000");
}

// The rooms put two or three empty lines between hands: the progress counts hands, not the empty texts
// between them.
TEST(HandHistoryParserPoolTest, TheProgressCountsHandsNotEmptyLines)
{
    struct Case
    {
        const char* pszName;
        const char* pszBetween;
    };
    for (const Case& c : {Case{"one empty line", "\n"}, Case{"two empty lines", "\n\n"},
                          Case{"three empty lines with blanks", "\n  \n\t\n"}}) {
        SCOPED_TRACE(c.pszName);
        std::string strFile;
        // Were the empty texts counted, two empty lines after each hand would add 30 to the total
        // and give 60. The last case shows that a line of blanks or a tab separates hands just as
        // an empty one does.
        for (int i = 0; i < 30; ++i)
            strFile += CashHand(std::to_string(1000 + i), "Ah Kd") + c.pszBetween;
        HandHistoryLoadProgress progress;
        CHandHistoryParserPool pool;
        ASSERT_EQ(LoadHandHistoryBytes(strFile, pool, &progress), HandHistoryLoadResult::Ok);
        EXPECT_EQ(pool.GetSize(), 30);
        EXPECT_EQ(progress.nHandsTotal, 30u);
        EXPECT_EQ(progress.nHandsRead, 30u);
    }
}

// A file of several megabytes is decoded in pieces and cut into hands with the stop request asked on the
// way: every hand arrives once, in order, and a stop during the cutting ends it early.
TEST(HandHistoryParserPoolTest, ALargeFileLoadsWholeAndItsCuttingStopsWhenAsked)
{
    std::string strFile;
    int nHands = 0;
    // Grows the text to at least 3 MiB, 3145728 bytes, and counts the hands on the way, since
    // their number depends on the fixture's length. The numbers run from 1000 to 1000 + nHands -
    // 1.
    while (strFile.size() < (3u << 20))
        strFile += CashHand(std::to_string(1000 + nHands++), "Ah Kd") + "\n";
    CHandHistoryParserPool pool;
    HandHistoryLoadProgress progress;
    ASSERT_EQ(LoadHandHistoryBytes(strFile, pool, &progress), HandHistoryLoadResult::Ok);
    ASSERT_EQ(pool.GetSize(), nHands);
    EXPECT_EQ(pool.GetAt(0)->GetHandNumber(), "1000");
    EXPECT_EQ(pool.GetAt(nHands - 1)->GetHandNumber(), std::to_string(1000 + nHands - 1));
    int nAsked = 0;
    // The first question is answered with no, so some hands are cut, and the second with yes. A
    // final count of exactly 2 proves that the cutter does not ask again once told to stop.
    const std::vector<std::string> aCut = SplitHandHistoryText(strFile, [&] { return ++nAsked >= 2; });
    EXPECT_EQ(nAsked, 2);
    EXPECT_GT(aCut.size(), 0u);
    EXPECT_LT(aCut.size(), size_t(nHands));
}

TEST(HandHistoryParserPoolTest, EachColumnSortsBothWays)
{
    const std::string aTexts[] = {kStarsCashHand, kStarsTournamentHand, k888CashHand, k888TournamentHand};
    struct Case
    {
        int nColumn;
        std::vector<std::string> ascending; // hand numbers, smallest key first
    };
    // Hand numbers: 123456789012 (stars cash), 987654321 (stars tournament), 555000111 (888 cash), 777.
    const Case aCases[] = {
        {CHandHistoryParserPool::COLUMN_HAND, {"777", "555000111", "987654321", "123456789012"}},
        // 2009, 2012-01-01, 2012-08-17, 2013.
        {CHandHistoryParserPool::COLUMN_DATE, {"123456789012", "987654321", "555000111", "777"}},
        // 0.01, 0.05, 10, 100.
        {CHandHistoryParserPool::COLUMN_BLINDS, {"123456789012", "555000111", "987654321", "777"}},
        // Seats: 3 (888 tournament, then 888 cash as the later of equals first), 4.
        {CHandHistoryParserPool::COLUMN_PLAYERS, {"777", "555000111", "987654321", "123456789012"}},
        // SB 8 (888 tournament) ... positions BU 7, BU 7, BB 9; equal keys: the later hand first.
        {CHandHistoryParserPool::COLUMN_POSITION, {"555000111", "123456789012", "777", "987654321"}},
        {CHandHistoryParserPool::COLUMN_WINNER, {"777", "555000111", "987654321", "123456789012"}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nColumn);
        // Each column gets a new pool filled in the same order, because equal keys are ordered by
        // their place in the pool and an earlier sort would change that.
        CHandHistoryParserPool pool;
        for (const std::string& strText : aTexts)
            ASSERT_TRUE(pool.AddHand(strText));
        pool.Sort(c.nColumn, false);
        // In the hand, date and blinds columns the four keys all differ, so the descending order
        // is exactly the ascending one reversed. Equal keys, as with players and position, allow
        // no such conclusion, so these columns are checked in one direction.
        if (c.nColumn != CHandHistoryParserPool::COLUMN_PLAYERS &&
            c.nColumn != CHandHistoryParserPool::COLUMN_POSITION &&
            c.nColumn != CHandHistoryParserPool::COLUMN_WINNER) {
            EXPECT_EQ(HandNumbers(pool), c.ascending);
            pool.Sort(c.nColumn, true);
            EXPECT_EQ(HandNumbers(pool), std::vector<std::string>(c.ascending.rbegin(), c.ascending.rend()));
        } else {
            EXPECT_EQ(HandNumbers(pool), c.ascending);
        }
    }
}

TEST(HandHistoryParserPoolTest, CardColumnsPutHandsWithoutCardsLastBothWays)
{
    CHandHistoryParserPool pool;
    ASSERT_TRUE(pool.AddHand(CashHand("1", "2c 3d")));
    ASSERT_TRUE(pool.AddHand(kStarsTournamentHand)); // no flop, hole cards AcAd
    ASSERT_TRUE(pool.AddHand(CashHand("3", "Kh Kd")));
    std::string strNoCards = CashHand("4", "Kh Kd");
    // The + 1 removes the line end together with the "Dealt to" line, so no empty line stays
    // behind inside the hand.
    strNoCards.erase(strNoCards.find("Dealt to"),
                     strNoCards.find('\n', strNoCards.find("Dealt to")) - strNoCards.find("Dealt to") + 1);
    ASSERT_TRUE(pool.AddHand(strNoCards));
    pool.Sort(CHandHistoryParserPool::COLUMN_HOLE_CARDS, false);
    EXPECT_EQ(HandNumbers(pool), (std::vector<std::string>{"1", "3", "987654321", "4"}));
    pool.Sort(CHandHistoryParserPool::COLUMN_HOLE_CARDS, true);
    EXPECT_EQ(HandNumbers(pool), (std::vector<std::string>{"987654321", "3", "1", "4"}));
    pool.Sort(CHandHistoryParserPool::COLUMN_FLOP, true);
    // Only the last place is checked, since the other three hands come from the same fixture and
    // share its flop.
    EXPECT_EQ(HandNumbers(pool).back(), "987654321");
    pool.Sort(CHandHistoryParserPool::COLUMN_FLOP, false);
    EXPECT_EQ(HandNumbers(pool).back(), "987654321");
}

TEST(HandHistoryParserPoolTest, LongHandNumbersAndDatesCompareAsNumbers)
{
    struct Case
    {
        const char *pszA, *pszB;
        // The sign is the reverse of strcmp's: 1 means that a has the smaller number and goes
        // first, as with 99999999999 against 100000000000.
        int nAscending; // CompareHands(a, b) on the hand column
    };
    // Compared as text, "18" would come before "9" and "100000000000" before "99999999999".
    // 2147483648 is one more than a signed 32-bit integer can hold.
    const Case aCases[] = {
        {"99999999999", "100000000000", 1}, {"2147483648", "2147483647", -1}, {"18", "9", -1}, {"5", "5", 0}};
    for (const Case& c : aCases) {
        CHandHistoryParser a;
        a.Parse(CashHand(c.pszA, "Ts 9c"));
        CHandHistoryParser b;
        b.Parse(CashHand(c.pszB, "Ts 9c"));
        EXPECT_EQ(CHandHistoryParserPool::CompareHands(a, b, CHandHistoryParserPool::COLUMN_HAND, false),
                  c.nAscending)
            << c.pszA << " vs " << c.pszB;
        EXPECT_EQ(CHandHistoryParserPool::CompareHands(a, b, CHandHistoryParserPool::COLUMN_HAND, true),
                  -c.nAscending);
    }
    // The key strings year, month, day, hour, minute and second together as one number, so later
    // dates are larger whichever layout they came in. Its 14 digits need a 64-bit type. The time
    // zone is left out, and text without a date gives 0.
    EXPECT_EQ(CHandHistoryParserPool::GetDateKey("2009/08/11 22:00:00 CET"), 20090811220000);
    EXPECT_EQ(CHandHistoryParserPool::GetDateKey(" 17 08 2012 15:02:03"), 20120817150203);
    EXPECT_EQ(CHandHistoryParserPool::GetDateKey("yesterday"), 0);
    // An empty or unknown name gets index 0, the same as UTG, and so sorts along with it.
    const std::pair<const char*, int> aPositions[] = {{"UTG", 0}, {"EP", 4}, {"MP", 5},
                                                      {"BB", 9},  {"", 0},   {"xx", 0}};
    for (const auto& [pszName, nIndex] : aPositions)
        EXPECT_EQ(CHandHistoryParserPool::GetPositionSortIndex(pszName), nIndex);
}

// A seat line is read whole however long its player's name: a megabyte name keeps its seat in the list.
TEST(HandHistoryParserPoolTest, ASeatLineWithAMegabyteNameKeepsItsSeat)
{
    std::string strHand = kStarsCashHand;
    const size_t nSeat = strHand.find("Seat 1: ");
    ASSERT_NE(nSeat, std::string::npos);
    const std::string strName(1u << 20, 'N');
    // "Seat 1: " is 8 characters long, so the megabyte of N goes right in front of the player's
    // name and becomes part of it.
    strHand.insert(nSeat + 8, strName);
    CHandHistoryParserPool pool;
    ASSERT_EQ(LoadHandHistoryBytes(strHand, pool), HandHistoryLoadResult::Ok);
    // The unchanged fixture supplies the expected seat count: a dropped long line would leave the
    // pool's hand one seat short of it.
    CHandHistoryParser plain;
    plain.Parse(kStarsCashHand);
    EXPECT_EQ(pool.GetAt(0)->GetSeatCount(), plain.GetSeatCount());
    // Seat 1 holds the button (position 2).
    EXPECT_EQ(pool.GetAt(0)->GetSeatLine(2), "Seat 1: " + strName + "Hero ($2.00 in chips)");
}
