/*
 * Checks the precomputed heads-up equity tables for the flop, turn and river: their size, their
 * values, their inner consistency and how the loader treats bad files. Value tests turn card texts
 * into rank and suit numbers, look the pair up through the engine's tables and compare the answer
 * with known figures or with a count of each board dealt by the evaluator. Loader tests write
 * table files into a scratch folder and build a separate CPreflopEquities on it, so the engine's
 * own tables stay untouched. Where messages matter, a sink is installed just before that
 * construction and the previous one is put back right after it.
 */
#include "core/engine/PreflopEquities.h"

#include "core/cards/Deck.h"
#include "core/cards/HandEvaluator.h"
#include "common/UserNotices.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/base/ProgramFileList.h"
#include "tests/core/engine/EngineTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Range-model cards of a card text ("Ah": rank 0 = A, suit 0 = d, 1 = h, 2 = s, 3 = c).
struct ModelCard
{
    int r;
    int s;
};

// The position in each string is the number, so "Ks" gives rank 1 and suit 2. The order of both
// strings must match the numbering of the tables. Only the first two characters are read.
ModelCard ModelCardOf(const std::string& strCard)
{
    const std::string strRanks = "AKQJT98765432";
    const std::string strSuits = "dhsc";
    return {static_cast<int>(strRanks.find(strCard[0])), static_cast<int>(strSuits.find(strCard[1]))};
}

// Equity, win and tie share are percentages of the first hand. The tie share is half of the ties,
// the part of the pot that falls to one of the two hands.
struct LookupResult
{
    int nFound = 0;
    double dEquity = 0.0;
    double dWin = 0.0;
    double dTieShare = 0.0;
};

// Each hand is a text of four characters, split after the second: "AhKs" becomes Ah and Ks.
// Streets 0, 1 and 2 stand for boards of 3, 4 and 5 cards.
LookupResult LookUp(const std::string& strA, const std::string& strB, int nStreet)
{
    const ModelCard a1 = ModelCardOf(strA.substr(0, 2)), a2 = ModelCardOf(strA.substr(2, 2));
    const ModelCard b1 = ModelCardOf(strB.substr(0, 2)), b2 = ModelCardOf(strB.substr(2, 2));
    LookupResult result;
    // The lookup takes rank and suit by turns for the four cards, the first hand before the
    // second, and fills the three percentages through references.
    result.nFound = LookupPreflopEquity(a1.r, a1.s, a2.r, a2.s, b1.r, b1.s, b2.r, b2.s, result.dEquity,
                                        result.dWin, result.dTieShare, nStreet);
    return result;
}

// Board-by-board count of hand A's wins and ties over every board of nBoardCards cards.
void CountBoards(const std::string& strA, const std::string& strB, int nBoardCards, long long& nWins,
                 long long& nTies, long long& nBoards)
{
    const std::vector<int> a = CardsOf(strA);
    const std::vector<int> b = CardsOf(strB);
    // With four different hole cards 48 cards are left, so there are 17,296 flops, 194,580 boards
    // to the turn and 1,712,304 to the river.
    std::vector<int> deck;
    for (int c = 0; c < 52; ++c)
        if (c != a[0] && c != a[1] && c != b[0] && c != b[1])
            deck.push_back(c);
    // The counters are reset here, so a caller may pass them in uninitialized.
    nWins = nTies = nBoards = 0;
    int anIndex[5];
    // The hole cards stay in places 0 and 1; each board overwrites the places from 2 on, up to 6
    // on the river.
    int anHandA[7] = {a[0], a[1]};
    int anHandB[7] = {b[0], b[1]};
    // A lambda cannot name itself, so it gets itself as the argument self to recurse. Each depth
    // chooses one board card, and nFrom keeps the deck positions rising, which makes every set of
    // cards come up once instead of once per order.
    auto deal = [&](auto&& self, int nDepth, int nFrom) -> void {
        if (nDepth == nBoardCards) {
            for (int i = 0; i < nBoardCards; ++i)
                anHandA[2 + i] = anHandB[2 + i] = deck[anIndex[i]];
            // Both hands are valued on the same 5, 6 or 7 cards, according to the street.
            const HandValue vA = EvaluateCardList(anHandA, 2 + nBoardCards);
            const HandValue vB = EvaluateCardList(anHandB, 2 + nBoardCards);
            ++nBoards;
            // A comparison adds 0 or 1. Losses are not counted, as they are what remains of
            // nBoards.
            nWins += vA > vB;
            nTies += vA == vB;
            return;
        }
        // Near the end of the deck too few cards may be left to fill the board; such a branch runs
        // out of cards and counts nothing.
        for (int i = nFrom; i < static_cast<int>(deck.size()); ++i) {
            anIndex[nDepth] = i;
            self(self, nDepth + 1, i + 1);
        }
    };
    deal(deal, 0, 0);
}

// The engine is started before each test, because the value tests read the tables that
// GetEquityEngine() holds.
class CPreflopEquitiesTest : public ::testing::Test
{
  protected:
    void SetUp() override { StartEngineForTests(); }
};

} // namespace

// There are 52 x 51 / 2 = 1326 two-card hands. A table has a record of four bytes for every
// ordered pair of them, including pairs that share a card, so its size is fixed.
TEST_F(CPreflopEquitiesTest, TableFilesHaveTheExactSize)
{
    const char* const apszNames[] = {"Flop.bin", "Turn.bin", "River.bin"};
    for (int nStreet = 0; nStreet < 3; ++nStreet) {
        SCOPED_TRACE(apszNames[nStreet]);
        EXPECT_EQ(std::filesystem::file_size(GetProgramFilePath(apszNames[nStreet])),
                  7033104u); // 1326 x 1326 x 4
        // The right size on disk does not show that the content was accepted, so the engine is
        // asked as well.
        EXPECT_TRUE(GetEquityEngine().GetPreflopEquities()->IsStreetLoaded(nStreet));
    }
}

// Wins are 1,426,798 / 1,712,304 = 83.33 % for the aces, and half of the 7,872 ties is 0.23 %. The
// kings' win is what remains after the aces' win and both tie shares: 100 - 83.33 - 0.46 = 16.21.
TEST_F(CPreflopEquitiesTest, KnownAllInResults)
{
    struct Case
    {
        const char* pszA;
        const char* pszB;
        double dWin;      // percent, rounded to hundredths
        double dTieShare; // percent
    } const aCases[] = {
        // 1,426,798 wins and 7,872 ties of 1,712,304 boards.
        {"AcAd", "KcQc", 83.33, 0.23},
        {"KcQc", "AcAd", 100.0 - 83.33 - 0.46, 0.23},
        // 37,210 wins each and 1,637,884 ties.
        {"AhKd", "AsKc", 2.17, 47.83},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::string(c.pszA) + " vs " + c.pszB);
        const LookupResult result = LookUp(c.pszA, c.pszB, 2);
        EXPECT_EQ(result.nFound, 1);
        EXPECT_NEAR(result.dWin, c.dWin, 1e-9);
        EXPECT_NEAR(result.dTieShare, c.dTieShare, 1e-9);
    }
    // The exact all-in equity of AcKs against QhQd is 42.8352 %, shown as 42.84.
    EXPECT_NEAR(LookUp("AcKs", "QhQd", 2).dEquity, 42.84, 1e-9);
    // The other side is 57.1648 % exactly and rounds to 57.16, so the two shown equities still add
    // up to 100.
    EXPECT_NEAR(LookUp("QhQd", "AcKs", 2).dEquity, 57.16, 1e-9);
}

// The tables are held against an independent count, street by street. Reversed pairs are included
// because each order has a record of its own.
TEST_F(CPreflopEquitiesTest, EveryStreetMatchesCountingEachBoard)
{
    // Both orders of each pair; AcKs v QhQd is 42.8352 % to the river, AhKd v AsKc ties 95.654 %.
    const char* const apszPairs[][2] = {{"AhKh", "QhJh"}, {"7c7d", "AsKs"}, {"5d4d", "5h4h"},
                                        {"AcKs", "QhQd"}, {"QhQd", "AcKs"}, {"AhKd", "AsKc"}};
    for (const auto& pair : apszPairs) {
        for (int nStreet = 0; nStreet < 3; ++nStreet) {
            SCOPED_TRACE(std::string(pair[0]) + " vs " + pair[1] + " street " + std::to_string(nStreet));
            long long nWins, nTies, nBoards;
            // Street 0 deals three board cards, street 2 five.
            CountBoards(pair[0], pair[1], 3 + nStreet, nWins, nTies, nBoards);
            const LookupResult result = LookUp(pair[0], pair[1], nStreet);
            // The equity is the exact one rounded half up to hundredths of a percent, to its shown digits;
            // the tie share too, so the tie (twice it) is off by 0.01 at most.
            const double dExactEquity = 100.0 * (nWins + nTies / 2.0) / nBoards;
            // Adding 0.5 before the cast cuts off the fraction rounds half up: 42.8352 becomes
            // 4283.52, then 4284.02, then 4284, which is 42.84.
            EXPECT_NEAR(result.dEquity, static_cast<long long>(100.0 * dExactEquity + 0.5) / 100.0, 1e-9);
            // The factor 5000 is one half times 100 for percent times 100 for hundredths. For AhKd
            // against AsKc, 5000 x 1,637,884 / 1,712,304 is about 4782.7, which rounds to 4783, or
            // 47.83 %.
            EXPECT_NEAR(result.dTieShare, static_cast<long long>(5000.0 * nTies / nBoards + 0.5) / 100.0,
                        1e-9);
            // The win gets a wider tolerance than the other two: equity and tie share are each
            // rounded by up to 0.005, so a win that is their difference can be off by up to 0.01.
            EXPECT_NEAR(result.dWin, 100.0 * nWins / nBoards, 0.01);
        }
    }
}

// The win of A, the win of B and the two tie shares cover every board, so the two records of a
// pair must add up to 10000 hundredths of a percent. For AcAd and KcQc-like figures of 83.33,
// 16.21 and twice 0.23 that is 8333 + 1621 + 23 + 23.
TEST_F(CPreflopEquitiesTest, BothRecordsOfEveryPairAddUpAndCollisionsHaveNoEntry)
{
    const auto& hands = GetPreflopTableHands();
    for (int nStreet = 0; nStreet < 3; ++nStreet) {
        // Failures are counted and checked once per street; an expectation for each of the
        // 1,758,276 cells would flood the output if a table were wrong.
        int nBad = 0;
        for (int a = 0; a < kPreflopTableHands; ++a) {
            for (int b = 0; b < kPreflopTableHands; ++b) {
                const auto cellAB = GetEquityEngine().GetPreflopEquities()->GetCell(a, b, nStreet);
                const auto cellBA = GetEquityEngine().GetPreflopEquities()->GetCell(b, a, nStreet);
                const PreflopTableHand& x = hands[a];
                const PreflopTableHand& y = hands[b];
                // Two hands collide when any card of one equals a card of the other in both rank
                // and suit. A hand paired with itself falls under this too, and such a deal cannot
                // happen, so its record has to be zero.
                const bool bCollide = (x.r1 == y.r1 && x.s1 == y.s1) || (x.r1 == y.r2 && x.s1 == y.s2) ||
                                      (x.r2 == y.r1 && x.s2 == y.s1) || (x.r2 == y.r2 && x.s2 == y.s2);
                if (bCollide)
                    nBad += cellAB.nWin != 0 || cellAB.nTieShare != 0;
                else
                    nBad += cellAB.nWin + cellAB.nTieShare + cellBA.nWin + cellBA.nTieShare != 10000 ||
                            cellAB.nTieShare != cellBA.nTieShare;
            }
        }
        EXPECT_EQ(nBad, 0) << "street " << nStreet;
    }
}

// The results are compared for exact equality, not within a tolerance: every order of the cards
// must lead to the same record.
TEST_F(CPreflopEquitiesTest, LookupIgnoresTheOrderOfTheCards)
{
    const LookupResult forward = LookUp("AhKs", "9c8c", 2);
    for (const auto& order :
         {std::pair{"KsAh", "9c8c"}, std::pair{"AhKs", "8c9c"}, std::pair{"KsAh", "8c9c"}}) {
        const LookupResult result = LookUp(order.first, order.second, 2);
        EXPECT_EQ(result.nFound, 1);
        EXPECT_EQ(result.dWin, forward.dWin);
        EXPECT_EQ(result.dTieShare, forward.dTieShare);
    }
}

TEST_F(CPreflopEquitiesTest, LookupsWithoutAnEntryAnswerZero)
{
    // The values start at 7 so that the zeros checked below must have been written by the lookup.
    double dEquity = 7, dWin = 7, dTie = 7;
    // The same card twice (the ace of hearts) is no hand.
    EXPECT_EQ(LookupPreflopEquity(0, 1, 0, 1, 1, 0, 1, 2, dEquity, dWin, dTie, 2), 0);
    EXPECT_EQ(dEquity + dWin + dTie, 0.0);
    // Here the two hands share the ace of hearts, whereas above one hand holds it twice.
    EXPECT_EQ(LookUp("AhAd", "AhKs", 2).nFound, 0);
    // The streets run from 0 to 2; a number beyond either end has to answer "not found" rather
    // than read outside the tables.
    EXPECT_EQ(LookUp("AhAd", "KhKs", 5).nFound, 0);
    EXPECT_EQ(LookUp("AhAd", "KhKs", -1).nFound, 0);
    // Ranks run from 0 for the ace to 12 for the deuce, so 13 is the first one out of range.
    EXPECT_EQ(LookupPreflopEquity(13, 0, 0, 1, 1, 0, 1, 2, dEquity, dWin, dTie, 2), 0);
}

// Each street stands alone: a missing or refused file must leave the lookups of the other streets
// working. Turn.bin is left out at first, then written one record too short.
TEST_F(CPreflopEquitiesTest, MissingOrDamagedFileEmptiesOnlyItsStreet)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("tables");
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(GetProgramFilePath("Flop.bin"), bytes, kPreflopTableBytes));
    ASSERT_TRUE(WriteFileAtomic(JoinPath(strFolder, "Flop.bin"), bytes));
    // The buffer now holds the river table, which the damaged files further down are made from.
    ASSERT_TRUE(ReadFileBytes(GetProgramFilePath("River.bin"), bytes, kPreflopTableBytes));
    ASSERT_TRUE(WriteFileAtomic(JoinPath(strFolder, "River.bin"), bytes));

    const CPreflopEquities tables(strFolder);
    EXPECT_TRUE(tables.IsStreetLoaded(0));
    EXPECT_FALSE(tables.IsStreetLoaded(1));
    EXPECT_TRUE(tables.IsStreetLoaded(2));
    double dEquity, dWin, dTie;
    // AcKs against QhQd.
    EXPECT_EQ(tables.Lookup(0, 3, 1, 2, 2, 1, 2, 0, dEquity, dWin, dTie, 1), 0);
    // The arguments are rank and suit by turns: 0,3 is Ac, 1,2 is Ks, 2,1 is Qh and 2,0 is Qd.
    EXPECT_EQ(tables.Lookup(0, 3, 1, 2, 2, 1, 2, 0, dEquity, dWin, dTie, 2), 1);
    EXPECT_NEAR(dEquity, 42.84, 1e-9);

    // A truncated table and one with an impossible record are refused whole.
    ASSERT_TRUE(WriteFileAtomic(JoinPath(strFolder, "Turn.bin"), bytes.substr(0, bytes.size() - 4)));
    // Byte 1 is the part of the first record's win below one percent, which can be 0 to 99 only,
    // so 200 cannot occur in a real table.
    bytes[1] = static_cast<char>(200);
    ASSERT_TRUE(WriteFileAtomic(JoinPath(strFolder, "River.bin"), bytes));
    // A new object is needed to see the changed files; the one above was built from the earlier
    // state of the folder.
    const CPreflopEquities damaged(strFolder);
    EXPECT_FALSE(damaged.IsStreetLoaded(1));
    EXPECT_FALSE(damaged.IsStreetLoaded(2));
    EXPECT_TRUE(damaged.IsStreetLoaded(0));
}

// Another street's table is whole in every other respect: a table the folder does not list must hold its
// own street, both ways round the streets.
TEST_F(CPreflopEquitiesTest, AnUnlistedTableOfAnotherStreetIsRefused)
{
    const char* const apszNames[] = {"Flop.bin", "Turn.bin", "River.bin"};
    std::string tables[3];
    for (int nStreet = 0; nStreet < 3; ++nStreet)
        ASSERT_TRUE(
            ReadFileBytes(GetProgramFilePath(apszNames[nStreet]), tables[nStreet], kPreflopTableBytes));
    // With shift 1 the flop's file holds the turn table, the turn's the river table and the
    // river's the flop table. Shift 2 gives the other three wrong pairings.
    for (int nShift : {1, 2}) {
        SCOPED_TRACE("each street's file holds the table of street + " + std::to_string(nShift));
        const std::string strFolder = CTestEnvironment::MakeScratchFolder("streets");
        for (int nStreet = 0; nStreet < 3; ++nStreet)
            ASSERT_TRUE(
                WriteFileAtomic(JoinPath(strFolder, apszNames[nStreet]), tables[(nStreet + nShift) % 3]));
        std::vector<std::string> messages;
        // The sink refers to the local vector, so it has to be replaced again before messages goes
        // out of scope.
        const UserMessageSink previous =
            SetUserMessageSink([&](const std::string& strText) { messages.push_back(strText); });
        const CPreflopEquities refused(strFolder);
        SetUserMessageSink(previous);
        for (int nStreet = 0; nStreet < 3; ++nStreet) {
            EXPECT_EQ(refused.GetTableState(nStreet), CPreflopEquities::TableState::Damaged) << nStreet;
            std::vector<CPreflopEquities::Cell> cells;
            // The same bytes decode well and are recognized as their true street, which shows that
            // the refusal comes from the street check and not from the format.
            EXPECT_TRUE(CPreflopEquities::ReadTable(tables[(nStreet + nShift) % 3], cells));
            EXPECT_FALSE(CPreflopEquities::HoldsStreet(cells, nStreet));
            EXPECT_TRUE(CPreflopEquities::HoldsStreet(cells, (nStreet + nShift) % 3));
        }
        // The three refusals arrive as one message, with the flop's path first after the word
        // "damaged".
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("damaged: " + JoinPath(strFolder, "Flop.bin")), std::string::npos)
            << messages[0];
    }
}

namespace {
// One record of a table file: A's win and tie share in hundredths of a percent.
void PutRecord(std::string& bytes, int nA, int nB, int nWin, int nTieShare)
{
    // Rows belong to hand A and columns to hand B. Each value is split into whole percents and
    // hundredths, so 9778 is stored as the bytes 97 and 78. The buffer must already have the full
    // table size, since nothing is appended.
    const size_t nOffset = (static_cast<size_t>(nA) * kPreflopTableHands + nB) * 4;
    bytes[nOffset] = static_cast<char>(nWin / 100);
    bytes[nOffset + 1] = static_cast<char>(nWin % 100);
    bytes[nOffset + 2] = static_cast<char>(nTieShare / 100);
    bytes[nOffset + 3] = static_cast<char>(nTieShare % 100);
}
} // namespace

// Records in range that no exact table holds are refused, and every unusable table is named once.
TEST_F(CPreflopEquitiesTest, InRangeGarbageIsRefusedAndNamed)
{
    std::string bytes, flop;
    ASSERT_TRUE(ReadFileBytes(GetProgramFilePath("River.bin"), bytes, kPreflopTableBytes));
    ASSERT_TRUE(ReadFileBytes(GetProgramFilePath("Flop.bin"), flop, kPreflopTableBytes));
    // TableIndex takes rank, suit, rank, suit: these are AhAd and KcKs.
    const int nAA = CPreflopEquities::TableIndex(0, 1, 0, 0), nKK = CPreflopEquities::TableIndex(1, 3, 1, 2);
    struct Case
    {
        const char* pszName;
        std::function<void(std::string&)> damage;
    };
    // Each case breaks a different rule. With every byte 0x11, for example, each win and tie share
    // reads 17 x 100 + 17 = 1717, so the two records of a pair add up to 6868 instead of 10000.
    const Case cases[] = {
        // AhAd against KcKs at 2.02 %: the two records no longer add up.
        {"one record changed", [&](std::string& s) { PutRecord(s, nAA, nKK, 202, 0); }},
        // Both records agree, but AhAd against QcQs still says 81.xx %: renaming suits disagrees.
        {"a pair changed together",
         [&](std::string& s) {
             // 202 + 10 + 9778 + 10 = 10000 and the tie shares are equal, so this pair passes the
             // check of its two records.
             PutRecord(s, nAA, nKK, 202, 10);
             PutRecord(s, nKK, nAA, 10000 - 202 - 20, 10);
         }},
        {"hands that share a card with an outcome", [&](std::string& s) { PutRecord(s, nAA, nAA, 5000, 0); }},
        {"every byte the same", [&](std::string& s) { std::fill(s.begin(), s.end(), '\x11'); }},
        {"one byte short", [&](std::string& s) { s.pop_back(); }},
        {"one byte over", [&](std::string& s) { s.push_back('\0'); }},
    };
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("garbage");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Every case starts from the whole river table, so one damage never hides behind another.
        std::string damaged = bytes;
        c.damage(damaged);
        ASSERT_TRUE(WriteFileAtomic(JoinPath(strFolder, "River.bin"), damaged));
        ASSERT_TRUE(WriteFileAtomic(JoinPath(strFolder, "Flop.bin"), flop)); // whole
        std::vector<std::string> messages;
        const UserMessageSink previous =
            SetUserMessageSink([&](const std::string& strText) { messages.push_back(strText); });
        // Turn.bin is never written to this folder, so each case meets a loaded, a missing and a
        // damaged table in one construction.
        const CPreflopEquities tables(strFolder);
        SetUserMessageSink(previous);
        EXPECT_EQ(tables.GetTableState(0), CPreflopEquities::TableState::Loaded);
        EXPECT_EQ(tables.GetTableState(1), CPreflopEquities::TableState::Missing);
        EXPECT_EQ(tables.GetTableState(2), CPreflopEquities::TableState::Damaged);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("missing: " + JoinPath(strFolder, "Turn.bin")), std::string::npos)
            << messages[0];
        EXPECT_NE(messages[0].find("damaged: " + JoinPath(strFolder, "River.bin")), std::string::npos)
            << messages[0];
        // A table that loaded must not be named in the message.
        EXPECT_EQ(messages[0].find("Flop.bin"), std::string::npos) << messages[0];
    }
}

// A table listed with the hash of its content in the folder's list is taken without a check and read when
// its street is first needed; a listed name whose file has changed since is refused.
TEST_F(CPreflopEquitiesTest, TablesListedAsCheckedAreReadWhenFirstNeeded)
{
    // All three names get the river table. The list vouches for these very bytes, so the flop and
    // turn entries can show what is taken on its word.
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(GetProgramFilePath("River.bin"), bytes, kPreflopTableBytes));
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("listed");
    std::string strSum;
    for (const char* pszName : {"Flop.bin", "Turn.bin", "River.bin"}) {
        ASSERT_TRUE(WriteFileAtomic(JoinPath(strFolder, pszName), bytes));
        // Each line ties a file name to the content it has now; changes made after this point no
        // longer match.
        strSum += FormatProgramFileListLine(pszName, bytes);
    }
    ASSERT_TRUE(WriteFileAtomic(JoinPath(strFolder, kProgramFileList), strSum));
    // Turn.bin damaged after the list was written: its content differs, so it is refused.
    std::string damaged = bytes;
    damaged[1] = static_cast<char>(200);
    ASSERT_TRUE(WriteFileAtomic(JoinPath(strFolder, "Turn.bin"), damaged));
    // River.bin removed after the list was written.
    ASSERT_EQ(0, std::remove(JoinPath(strFolder, "River.bin").c_str()));

    std::vector<std::string> messages;
    const UserMessageSink previous =
        SetUserMessageSink([&](const std::string& strText) { messages.push_back(strText); });
    // The changed and the removed file are both noticed during construction, before any lookup
    // asks for their streets.
    const CPreflopEquities tables(strFolder);
    SetUserMessageSink(previous);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("damaged: " + JoinPath(strFolder, "Turn.bin")), std::string::npos)
        << messages[0];
    EXPECT_NE(messages[0].find("missing: " + JoinPath(strFolder, "River.bin")), std::string::npos)
        << messages[0];
    EXPECT_EQ(messages[0].find("Flop.bin"), std::string::npos) << messages[0];

    // Flop.bin (a copy of the river table) is read on the first lookup.
    EXPECT_FALSE(tables.IsStreetCheckedInFull(0));
    double dEquity, dWin, dTie;
    // Street 0 answers with the river figure of 42.84, so a listed table is not tested for holding
    // its own street; an unlisted one in this place would be refused.
    EXPECT_EQ(tables.Lookup(0, 3, 1, 2, 2, 1, 2, 0, dEquity, dWin, dTie, 0), 1); // AcKs against QhQd
    EXPECT_NEAR(dEquity, 42.84, 1e-9);
    EXPECT_TRUE(tables.IsStreetLoaded(0));
    EXPECT_EQ(tables.GetTableState(0), CPreflopEquities::TableState::Loaded);
    EXPECT_FALSE(tables.IsStreetLoaded(1));
    EXPECT_FALSE(tables.IsStreetLoaded(2));

    // A listed file that is gone by its first use leaves its street empty.
    ASSERT_TRUE(WriteFileAtomic(JoinPath(strFolder, "River.bin"), bytes));
    // The list is replaced by one that names River.bin alone, with a hash matching the file just
    // restored.
    ASSERT_TRUE(WriteFileAtomic(JoinPath(strFolder, kProgramFileList),
                                FormatProgramFileListLine("River.bin", bytes)));
    const CPreflopEquities later(strFolder);
    // The file is there while the object is built and goes away before the first lookup. The state
    // afterwards is therefore Damaged, not Missing, and the lookup answers 0.
    ASSERT_EQ(0, std::remove(JoinPath(strFolder, "River.bin").c_str()));
    EXPECT_EQ(later.Lookup(0, 3, 1, 2, 2, 1, 2, 0, dEquity, dWin, dTie, 2), 0);
    EXPECT_EQ(later.GetTableState(2), CPreflopEquities::TableState::Damaged);
}

// A copy of the program folder (an installer, an archive, cp -r: new inodes and times) keeps the build's
// check of its tables: they are taken without being decoded again; a table damaged in the copy, or
// another street's table under its name, is refused and told.
TEST_F(CPreflopEquitiesTest, CopiedProgramFolderTrustsItsTablesAndTellsADamagedOne)
{
    namespace fs = std::filesystem;
    const std::vector<std::string> files = {"Flop.bin", "Turn.bin", "River.bin", kProgramFileList};
    auto copyProgramFolder = [&](const std::string& strName) {
        const std::string strFolder = CTestEnvironment::MakeScratchFolder(strName);
        // copy_file without options fails if the target exists, so the scratch folder must not
        // already contain these files, even when its name is used again.
        for (const std::string& strFile : files)
            fs::copy_file(GetProgramFilePath(strFile), JoinPath(strFolder, strFile));
        return strFolder;
    };
    // Keeps the tables together with the messages of their construction; later lookups add nothing
    // to it.
    struct Loaded
    {
        std::vector<std::string> messages;
        std::unique_ptr<CPreflopEquities> pTables;
    };
    auto load = [](const std::string& strFolder) {
        Loaded loaded;
        const UserMessageSink previous =
            SetUserMessageSink([&](const std::string& strText) { loaded.messages.push_back(strText); });
        loaded.pTables = std::make_unique<CPreflopEquities>(strFolder);
        // The sink holds a reference to the local variable loaded, so it must be gone before the
        // function returns.
        SetUserMessageSink(previous);
        return loaded;
    };

    const std::string strCopy = copyProgramFolder("copied");
    for (const std::string& strFile : files) {
        const fs::path built = GetProgramFilePath(strFile), copied = JoinPath(strCopy, strFile);
        // equivalent() is true for two paths to the same file. It must be false here, or the test
        // would read the build's own files instead of a copy.
        ASSERT_FALSE(fs::equivalent(built, copied)) << strFile;
    }
    const Loaded copy = load(strCopy);
    EXPECT_TRUE(copy.messages.empty());
    for (int nStreet = 0; nStreet < kPreflopStreets; ++nStreet) {
        SCOPED_TRACE(nStreet);
        // Loaded without a full check means that the table was accepted because its content
        // matches the copied list.
        EXPECT_FALSE(copy.pTables->IsStreetCheckedInFull(nStreet));
        EXPECT_EQ(copy.pTables->GetTableState(nStreet), CPreflopEquities::TableState::Loaded);
    }
    double dEquity, dWin, dTie;
    EXPECT_EQ(copy.pTables->Lookup(0, 3, 1, 2, 2, 1, 2, 0, dEquity, dWin, dTie, 2), 1); // AcKs against QhQd
    EXPECT_NEAR(dEquity, 42.84, 1e-9);

    const int nAA = CPreflopEquities::TableIndex(0, 1, 0, 0), nKK = CPreflopEquities::TableIndex(1, 3, 1, 2);
    struct Case
    {
        const char* pszName;
        const char* pszFile;
        std::function<void(std::string&)> change;
    };
    // Each change is made after the list was copied, so the content no longer matches its entry.
    // The last two cases put in tables that are sound in themselves and have the right size; the
    // list is what gives them away.
    const Case cases[] = {
        // AhAd against KcKs at 2.02 %, and KcKs against AhAd to match: only the renamed suits disagree.
        {"a pair of records changed together", "Turn.bin",
         [&](std::string& s) {
             // The two records still add up to 10000, as 202 + 10 + 9778 + 10.
             PutRecord(s, nAA, nKK, 202, 10);
             PutRecord(s, nKK, nAA, 10000 - 202 - 20, 10);
         }},
        {"a record out of range", "River.bin", [](std::string& s) { s[1] = static_cast<char>(200); }},
        {"one byte short", "Flop.bin", [](std::string& s) { s.pop_back(); }},
        // A sound table of the same size, but not the one the list names.
        {"the river's table as the flop's", "Flop.bin",
         [](std::string& s) {
             ASSERT_TRUE(ReadFileBytes(GetProgramFilePath("River.bin"), s, kPreflopTableBytes));
         }},
        {"the turn's table as the river's", "River.bin",
         [](std::string& s) {
             ASSERT_TRUE(ReadFileBytes(GetProgramFilePath("Turn.bin"), s, kPreflopTableBytes));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        // A new copy for each case keeps the other two tables whole, so exactly one street may be
        // refused.
        const std::string strFolder = copyProgramFolder("damaged");
        const std::string strPath = JoinPath(strFolder, c.pszFile);
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(strPath, bytes, kPreflopTableBytes));
        c.change(bytes);
        ASSERT_TRUE(WriteFileAtomic(strPath, bytes));
        const Loaded loaded = load(strFolder);
        for (int nStreet = 0; nStreet < kPreflopStreets; ++nStreet) {
            SCOPED_TRACE(nStreet);
            // Finds the street whose file was changed by comparing names; the other streets must
            // still load.
            const bool bChanged = PreflopTableFileName(nStreet) == std::string(c.pszFile);
            EXPECT_FALSE(loaded.pTables->IsStreetCheckedInFull(nStreet));
            EXPECT_EQ(loaded.pTables->GetTableState(nStreet), bChanged
                                                                  ? CPreflopEquities::TableState::Damaged
                                                                  : CPreflopEquities::TableState::Loaded);
        }
        // One message, naming the full path of the changed file, is expected whatever the kind of
        // damage.
        ASSERT_EQ(loaded.messages.size(), 1u);
        EXPECT_NE(loaded.messages[0].find("damaged: " + strPath), std::string::npos) << loaded.messages[0];
    }
}
