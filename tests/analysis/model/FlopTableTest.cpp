/*
 * Checks the flop table, the matching of single filter options, known cards and flop texts, partly
 * against the slow flopref model and partly against named flops. A mask is indexed by position in
 * the table in use, full or distinct, so a test must set m_bDistinct before it interprets an
 * index. CardNumber and FullIndex turn card texts into such positions, and ClassKey tells which
 * flops are equal but for their suits. In distinct mode the model reads its cards from the table
 * itself, so the test of the distinct table has to vouch for those.
 */
#include "analysis/model/FlopTable.h"

#include "common/AppSettings.h"
#include "tests/analysis/model/FlopReference.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>

namespace {

using flopref::Card;

std::unique_ptr<FlopTable> NewTable()
{
    auto pTable = std::make_unique<FlopTable>();
    BuildFlopTable(*pTable);
    return pTable;
}

// The smallest sorted card list among the 24 renamings of the suits: equal for flops of one class.
std::array<int, 3> ClassKey(std::array<Card, 3> cards)
{
    // Has to start in ascending order: next_permutation then goes through all 24 arrangements
    // before it returns false.
    std::array<int, 4> perm{0, 1, 2, 3};
    std::array<int, 3> best{99, 99, 99};
    do {
        std::array<int, 3> numbers;
        for (int i = 0; i < 3; ++i)
            numbers[static_cast<size_t>(i)] = cards[static_cast<size_t>(i)].nRank * 4 +
                                              perm[static_cast<size_t>(cards[static_cast<size_t>(i)].nSuit)];
        // A renaming can turn round cards of equal rank: AdAh with d and h exchanged is 1, 0.
        // Sorting makes the lists comparable. AhKhQd, numbers 1, 5, 8, ends at 0, 4, 9, the key of
        // AdKdQh.
        std::sort(numbers.begin(), numbers.end());
        best = std::min(best, numbers);
    } while (std::next_permutation(perm.begin(), perm.end()));
    return best;
}

// "7s" gives 7 x 4 + 2 = 30. Ranks must be upper case and suits lower case; a character that is
// not found would give a meaningless number.
int CardNumber(const char* psz)
{
    const std::string strRanks = "AKQJT98765432", strSuits = "dhsc";
    return static_cast<int>(strRanks.find(psz[0]) * 4 + strSuits.find(psz[1]));
}

// The flop index of three card texts in the full table.
int FullIndex(const char* a, const char* b, const char* c)
{
    std::array<int, 3> cards{CardNumber(a), CardNumber(b), CardNumber(c)};
    // AllFlops holds ascending triples, so an unsorted one would not be found and the result would
    // be the size of the list, past the last flop.
    std::sort(cards.begin(), cards.end());
    const auto flops = flopref::AllFlops();
    return static_cast<int>(std::find(flops.begin(), flops.end(), cards) - flops.begin());
}

// FullIndex and ReferenceMask use a position in AllFlops as an index into masks of the full table.
// This test shows that the two orders agree for all 22,100 flops (52 x 51 x 50 / 6).
TEST(FlopTableTest, FullTableHoldsEveryCardTripleInOrder)
{
    const auto pTable = NewTable();
    const auto flops = flopref::AllFlops();
    ASSERT_EQ(static_cast<int>(flops.size()), kFlopCount);
    for (int n = 0; n < kFlopCount; ++n) {
        const auto& f = flops[static_cast<size_t>(n)];
        const auto cards = flopref::TableCards(*pTable, n);
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(cards[static_cast<size_t>(i)].nRank * 4 + cards[static_cast<size_t>(i)].nSuit,
                      f[static_cast<size_t>(i)])
                << n;
        }
    }
    EXPECT_EQ(GetFlopText(*pTable, 0, FLOP_TEXT_PLAIN), "AdAhAs");
    EXPECT_EQ(GetFlopText(*pTable, 1, FLOP_TEXT_PLAIN), "AdAhAc");
    EXPECT_EQ(GetFlopText(*pTable, kFlopCount - 1, FLOP_TEXT_PLAIN), "2h2s2c");
}

TEST(FlopTableTest, DistinctTableHoldsOneFlopOfEachSuitClassInItsOrder)
{
    auto pTable = NewTable();
    std::set<std::array<int, 3>> allClasses;
    for (const auto& f : flopref::AllFlops())
        allClasses.insert(ClassKey(flopref::CardsOfNumbers(f[0], f[1], f[2])));
    ASSERT_EQ(allClasses.size(), static_cast<size_t>(kDistinctFlopCount));

    pTable->m_bDistinct = 1;
    ASSERT_EQ(GetFlopTableSize(*pTable), kDistinctFlopCount);
    std::set<std::array<int, 3>> seen;
    std::array<int, 3> previousRanks{-1, -1, -1};
    int nPreviousKind = 0; // 3 distinct ranks first, then 2, then 1
    for (int n = 0; n < kDistinctFlopCount; ++n) {
        const auto cards = flopref::TableCards(*pTable, n);
        // Cards within a flop in table order: by rank, equal ranks by suit.
        for (int i = 0; i < 2; ++i) {
            const Card& a = cards[static_cast<size_t>(i)];
            const Card& b = cards[static_cast<size_t>(i + 1)];
            ASSERT_TRUE(a.nRank < b.nRank || (a.nRank == b.nRank && a.nSuit < b.nSuit)) << n;
        }
        // No class may come twice here, and the comparison after the loop shows that none is left
        // out.
        EXPECT_TRUE(seen.insert(ClassKey(cards)).second) << "class twice at " << n;
        const std::set<int> ranks{cards[0].nRank, cards[1].nRank, cards[2].nRank};
        const int nKind = 4 - static_cast<int>(ranks.size());
        ASSERT_GE(nKind, nPreviousKind) << n;
        const std::array<int, 3> rankKey{cards[0].nRank, cards[1].nRank, cards[2].nRank};
        // Ranks fall where the kind changes: 4-3-2 is followed by A-A-K. Paired flops go by rank
        // pair, with both pairings together, so A-K-K (0, 1, 1) comes before A-A-Q (0, 0, 2) and a
        // plain comparison would fail.
        if (nKind == nPreviousKind && nKind != 2) {
            ASSERT_GE(rankKey, previousRanks) << n;
        }
        nPreviousKind = nKind;
        previousRanks = rankKey;
    }
    EXPECT_EQ(seen, allClasses);
    // The suit patterns of the first unpaired rank triple and of the first paired rank pair, in order.
    const char* apszExpected[] = {"AdKdQd", "AdKdQh", "AdKhQh", "AdKhQd", "AdKhQs"};
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(GetFlopText(*pTable, n, FLOP_TEXT_PLAIN), apszExpected[n]);
    const char* apszPaired[] = {"AdAhKh", "AdAhKs", "AdKhKs", "AhKhKs"};
    // 286 rank triples with 5 suit patterns each fill 0 to 1429, so the paired flops begin at
    // 1430. The 78 rank pairs take 4 entries each, and 13 trips bring the total to 1,755.
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(GetFlopText(*pTable, 1430 + n, FLOP_TEXT_PLAIN), apszPaired[n]);
    EXPECT_EQ(GetFlopText(*pTable, kDistinctFlopCount - 1, FLOP_TEXT_PLAIN), "2d2h2s");
    EXPECT_EQ(GetFlopText(*pTable, kDistinctFlopCount, FLOP_TEXT_PLAIN), "");
}

// Every option over both tables, wheels on and off, with and without known cards and with narrowed
// ranks, against the reference model.
TEST(FlopTableTest, EveryOptionAgreesWithTheReferenceModel)
{
    auto pTable = NewTable();
    std::mt19937 random(38);
    FlopMask result;
    for (int bDistinct = 0; bDistinct < 2; ++bDistinct)
        for (int bWheels = 0; bWheels < 2; ++bWheels)
            for (int nVariant = 0; nVariant < 3; ++nVariant) {
                // Rebuilt for each variant, then altered. ReferenceMask reads the switches, known
                // cards and rank flags back from this same table, so both sides work from one
                // state.
                BuildFlopTable(*pTable);
                pTable->m_bDistinct = bDistinct;
                pTable->m_bWheels = bWheels;
                // Variant 1 adds four known cards, and variant 2 narrows the ranks on top of that.
                // For the distinct table the reference ignores known cards, so the marks have to
                // change nothing there.
                if (nVariant >= 1)
                    for (int c : {CardNumber("Ah"), CardNumber("Kd"), CardNumber("5c"), CardNumber("2s")})
                        pTable->m_bKnownCard[c] = 1;
                if (nVariant == 2) {
                    // Each rank flag cleared with probability one in three.
                    for (int r = 0; r < 13; ++r) {
                        for (int& b : pTable->m_bUnpairedRanks[r])
                            b = random() % 3 != 0;
                        for (int& b : pTable->m_bPairedRanks[r])
                            b = random() % 3 != 0;
                        pTable->m_bTripsRanks[r] = random() % 3 != 0;
                    }
                }
                for (int nOption = 0; nOption < kFlopFilterOptionCount; ++nOption) {
                    SCOPED_TRACE(testing::Message() << "distinct " << bDistinct << " wheels " << bWheels
                                                    << " variant " << nVariant << " option " << nOption);
                    EXPECT_EQ(MatchFlopFilterOption(*pTable, nOption, result), 1);
                    ASSERT_EQ(result, flopref::ReferenceMask(*pTable, nOption));
                }
            }
    // -1 and 38 lie just outside the options 0 to 37. The return value is 1 all the same, so only
    // the mask tells; result still holds the previous option's mask and has to be cleared.
    for (int nOption : {-1, 38, 1000}) {
        EXPECT_EQ(MatchFlopFilterOption(*pTable, nOption, result), 1);
        EXPECT_EQ(CountMarkedFlops(result), 0);
    }
}

TEST(FlopTableTest, WheelReadingsOfNamedFlops)
{
    struct Case
    {
        const char *a, *b, *c;
        int nOption;
        int bWheels;
        int bDistinct;
        bool bExpected;
    };
    // Gaps of 4 and more count as 4. With wheels on, an unpaired ace flop passes if either reading
    // fits, so A-K-6 passes two gap options: ace high gives 0 and 6, ace low gives 6 and 4. For a
    // paired flop of an ace and a 5 to 2, the low reading replaces the high one in top and bottom
    // paired, while the gap options accept both.
    const Case cases[] = {
        {"Ad", "3h", "2s", GetGapOption(0, 0), 1, 0, true}, // read 3-2-A: no gaps, no gaps
        {"Ad", "3h", "2s", GetGapOption(0, 0), 0, 0, false},
        {"Ad", "3h", "2s", GetGapOption(4, 0), 1, 0, true}, // read A-3-2: 9 gaps, no gaps
        {"Ad", "3h", "2s", GetGapOption(4, 0), 0, 0, true},
        {"Ad", "Kh", "6s", GetGapOption(0, 4), 1, 0, true},
        {"Ad", "Kh", "6s", GetGapOption(4, 4), 1, 0, true}, // K-6 gap 6, 6 down to a low ace gap 4
        {"Ad", "2h", "2s", FLOP_OPTION_TOP_PAIRED, 1, 0, true},
        {"Ad", "2h", "2s", FLOP_OPTION_BOTTOM_PAIRED, 1, 0, false},
        {"Ad", "2h", "2s", FLOP_OPTION_TOP_PAIRED, 0, 0, false},
        {"Ad", "Ah", "2s", FLOP_OPTION_BOTTOM_PAIRED, 1, 0, true},
        {"Ad", "Ah", "2s", FLOP_OPTION_TOP_PAIRED, 1, 0, false},
        {"Ad", "Ah", "6s", FLOP_OPTION_TOP_PAIRED, 1, 0, true},           // 6 is no wheel card
        {"Ad", "Ah", "3s", FLOP_OPTION_PAIRED_FIRST_GAP + 1, 1, 0, true}, // 3 down to a low ace: 1 gap
        {"Ad", "Ah", "Ks", FLOP_OPTION_PAIRED_WIDE_GAP, 1, 0, true},
        {"Ad", "Ah", "Ks", FLOP_OPTION_PAIRED_WIDE_GAP, 0, 0, false},
        {"Ad", "Ah", "Kh", FLOP_OPTION_PAIRED_WIDE_GAP, 1, 1,
         false}, // no wheel reading in the distinct table
        {"Ad", "Kh", "Ks", FLOP_OPTION_PAIRED_WIDE_GAP, 1, 0, false}, // A-x-x keeps its ace-high gap
    };
    auto pTable = NewTable();
    FlopMask result;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.a << c.b << c.c << " option " << c.nOption << " wheels " << c.bWheels);
        pTable->m_bWheels = c.bWheels;
        pTable->m_bDistinct = c.bDistinct;
        MatchFlopFilterOption(*pTable, c.nOption, result);
        int nIndex = FullIndex(c.a, c.b, c.c);
        // FullIndex does not fit the distinct table, so the flop is searched by its text. The case
        // has to name the very suits the table holds: AdAhKh is there, AhAsKs of the same class is
        // not.
        if (c.bDistinct) {
            nIndex = -1;
            for (int n = 0; n < kDistinctFlopCount; ++n)
                if (GetFlopText(*pTable, n, FLOP_TEXT_PLAIN) == std::string(c.a) + c.b + c.c)
                    nIndex = n;
            ASSERT_GE(nIndex, 0);
        }
        EXPECT_EQ(result[static_cast<size_t>(nIndex)] != 0, c.bExpected);
    }
}

TEST(FlopTableTest, KnownCardsAreMarkedAndCounted)
{
    struct Case
    {
        const char *pszDead, *pszPlayer, *pszTurn, *pszRiver;
        std::vector<const char*> marked;
        int nCount;
    };
    // The count goes by character pairs and the marks by readable cards, so the two can differ:
    // "Zz" adds 1 to the count but marks nothing, and "ahKD" counts 2 but marks Kd alone.
    const Case cases[] = {
        {"", "AhKd", "", "", {"Ah", "Kd"}, 2},
        {"2c", "AhKdQs", "7d", "7h", {"2c", "Ah", "Kd", "Qs", "7d", "7h"}, 6},
        {"Zz", "Ah5", "", "", {"Ah"}, 2}, // an unreadable pair counts; the lone "5" does not
        {"", "", "7d ", "T", {}, 0},      // turn and river only as exactly two characters
        {"ahKD", "", "", "", {"Kd"}, 2},  // rank letters upper case only
    };
    auto pTable = NewTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.pszDead << "|" << c.pszPlayer << "|" << c.pszTurn << "|" << c.pszRiver);
        SetKnownCards(*pTable, CAppSettings{}, c.pszDead, c.pszPlayer, c.pszTurn, c.pszRiver);
        std::set<int> expected;
        for (const char* psz : c.marked)
            expected.insert(CardNumber(psz));
        // All 52 entries are checked and the table is reused, so a mark left over from the case
        // before would show. The global count likewise has to start anew with each call.
        for (int card = 0; card < 52; ++card)
            EXPECT_EQ(pTable->m_bKnownCard[card] != 0, expected.count(card) == 1) << card;
        EXPECT_EQ(g_nKnownCardCount, c.nCount);
    }
}

TEST(FlopTableTest, KnownCardsTakeTheSettingsSwitches)
{
    auto pTable = NewTable();
    for (int nDistinct = 0; nDistinct < 2; ++nDistinct)
        for (int nWheels = 0; nWheels < 2; ++nWheels) {
            CAppSettings settings;
            settings.m_nFlopFilterDistinct = nDistinct;
            settings.m_nFlopFilterWheels = nWheels;
            // Wheels goes from 1 back to 0 on the third pass, so the call has to clear a switch as
            // well as set it.
            SetKnownCards(*pTable, settings, "", "", "", "");
            EXPECT_EQ(pTable->m_bDistinct, nDistinct);
            EXPECT_EQ(pTable->m_bWheels, nWheels);
        }
}

TEST(FlopTableTest, AvailableFlopsAreThoseAvoidingTheKnownCards)
{
    const auto flops = flopref::AllFlops();
    // f[0] is the lowest card of a flop, so f[0] >= n means that it holds none of the first n
    // cards. The expected value is C(52 - n, 3): 19,600 for n = 2, 1 for 49, and 0 from 50 on.
    for (int n = 0; n <= 52; ++n) {
        // Known: the first n cards of the deck.
        const int nAvoiding = static_cast<int>(std::count_if(
            flops.begin(), flops.end(), [n](const std::array<int, 3>& f) { return f[0] >= n; }));
        EXPECT_EQ(GetAvailableFlopCount(n), nAvoiding) << n;
    }
    // Counts out of range answer as for 52 and for 0 known cards.
    EXPECT_EQ(GetAvailableFlopCount(60), 0);
    EXPECT_EQ(GetAvailableFlopCount(-3), kFlopCount);
}

TEST(FlopTableTest, FlopTextFormats)
{
    auto pTable = NewTable();
    const int nIndex = FullIndex("Ah", "Kd", "7c");
    struct Case
    {
        int nFormat;
        std::string strExpected;
    };
    const Case cases[] = {
        {FLOP_TEXT_PLAIN, "AhKd7c"},
        {FLOP_TEXT_IMAGES, "<img src=\"res://brantel/bitmap_card_Ah.png\">&nbsp;"
                           "<img src=\"res://brantel/bitmap_card_Kd.png\">&nbsp;"
                           "<img src=\"res://brantel/bitmap_card_7c.png\">&nbsp;"},
        {FLOP_TEXT_COLOURED_SHORT,
         "<font color=#EE0000>A</font><font color=#0000EE>K</font><font color=#00EE00>7</font>"},
        {FLOP_TEXT_COLOURED_LONG,
         "<font color=#EE0000>Ah</font><font color=#0000EE>Kd</font><font color=#00EE00>7c</font>"},
        {FLOP_TEXT_COLOURED_SYMBOL, "<font color=#EE0000>A&#9829</font><font color=#0000EE>K&#9830</font>"
                                    "<font color=#00EE00>7&#9827</font>"},
        {5, ""},
        {-1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetFlopText(*pTable, nIndex, c.nFormat), c.strExpected) << c.nFormat;
    // One before the first flop and one past the last: both give an empty text.
    EXPECT_EQ(GetFlopText(*pTable, -1, FLOP_TEXT_PLAIN), "");
    EXPECT_EQ(GetFlopText(*pTable, kFlopCount, FLOP_TEXT_PLAIN), "");
}

TEST(FlopTableTest, CountMarkedFlopsCountsNonZeroEntries)
{
    FlopMask mask = MakeFlopMask();
    EXPECT_EQ(CountMarkedFlops(mask), 0);
    // Indexes go up to 1754 x 3 = 5262, well inside the mask. 878 entries are -7 and 877 are 1, so
    // adding them up would give -5269 instead of 1755.
    for (int n = 0; n < kDistinctFlopCount; ++n)
        mask[static_cast<size_t>(n * 3)] = n % 2 ? 1 : -7;
    EXPECT_EQ(CountMarkedFlops(mask), 1755);
}

TEST(FlopTableTest, MarkedFlopCardsComeFromTheTableTheMaskIndexes)
{
    FlopMask mask = MakeFlopMask();
    mask.front() = 1;
    mask.back() = 1;
    const std::vector<FlopCards> full = GetMarkedFlopCards(mask, false);
    ASSERT_EQ(full.size(), 2u);
    // The first and last flops of the full table: Ad Ah As and 2h 2s 2c.
    EXPECT_EQ((std::array<int, 6>{full[0].nRank1, full[0].nSuit1, full[0].nRank2, full[0].nSuit2,
                                  full[0].nRank3, full[0].nSuit3}),
              (std::array<int, 6>{0, 0, 0, 1, 0, 2}));
    EXPECT_EQ((std::array<int, 6>{full[1].nRank1, full[1].nSuit1, full[1].nRank2, full[1].nSuit2,
                                  full[1].nRank3, full[1].nSuit3}),
              (std::array<int, 6>{12, 1, 12, 2, 12, 3}));
    // The distinct table has 1,755 entries: the last mark lies past it.
    EXPECT_EQ(GetMarkedFlopCards(mask, true).size(), 1u);
    // A mask sized for the full table may go with the distinct table, and an empty mask gives an
    // empty list.
    EXPECT_EQ(GetMarkedFlopCards(FlopMask(kFlopCount, 1), true).size(), size_t(kDistinctFlopCount));
    EXPECT_TRUE(GetMarkedFlopCards(FlopMask(), false).empty());
}

} // namespace
