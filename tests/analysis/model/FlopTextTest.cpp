#include "analysis/model/FlopText.h"

#include "analysis/model/FlopTable.h"
#include "common/CardText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(FlopTextTest, SortFlopTextGivesTheCanonicalText)
{
    struct Case
    {
        const char* pszIn;
        const char* pszOut;
    };
    const Case cases[] = {
        {"7cKdAh", "AhKd7c"},
        {"AhKd7c", "AhKd7c"},
        {"2c2d2h", "2d2h2c"}, // equal ranks go in suit order d, h, s, c
        {"tsTdTh", "TdThTs"}, // letters of either case
        {"9S8H7D", "9s8h7d"},
        {"QsAcQd", "AcQdQs"},
        {"", ""},
        {"AhKd7", ""},   // five characters
        {"AhKd7c ", ""}, // seven characters
        {"AhKd1c", ""},  // no rank 1
        {"AhKd7x", ""},  // no suit x
        {"AhAhKd", ""},  // a card given twice
        {"KdAhkd", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszIn);
        EXPECT_EQ(SortFlopText(c.pszIn), c.pszOut);
    }
}

TEST(FlopTextTest, CompareFlopTextsOrdersByRanksOnly)
{
    struct Case
    {
        const char* pszA;
        const char* pszB;
        int nExpected;
    };
    const Case cases[] = {
        {"AhKd7c", "KhQd7c", -1},                          // first card decides
        {"AhKd7c", "AhQd7c", -1},                          // then the second
        {"AhKd7c", "AhKd2c", -1},                          // then the third
        {"AhKd2c", "AhKd7c", 1},  {"AhKd7c", "AsKc7d", 0}, // suits are not compared
        {"2d2h2c", "3d2h2c", 1},  {"AhKd7c", "AhKd", -1},  // a missing card counts below a deuce
        {"AhKdXc", "AhKd2c", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pszA) + " " + c.pszB);
        EXPECT_EQ(CompareFlopTexts(c.pszA, c.pszB), c.nExpected);
        EXPECT_EQ(CompareFlopTexts(c.pszB, c.pszA), -c.nExpected);
    }
}

// The flop table's cards are an independent reading: every card order of a flop's text sorts to the
// table's text, and the flop order of two texts is the order of their rank triples.
TEST(FlopTextTest, AgreesWithTheFlopTableOnEveryFlop)
{
    auto pTable = std::make_unique<FlopTable>();
    BuildFlopTable(*pTable);
    std::vector<std::string> texts(kFlopCount);
    std::vector<std::array<int, 3>> ranks(kFlopCount);
    for (int n = 0; n < kFlopCount; ++n) {
        const FlopCards f = GetFlopCards(*pTable, n);
        std::array<std::string, 3> cards = {CardToHtml(f.nRank1, f.nSuit1, false, false, false),
                                            CardToHtml(f.nRank2, f.nSuit2, false, false, false),
                                            CardToHtml(f.nRank3, f.nSuit3, false, false, false)};
        texts[size_t(n)] = cards[0] + cards[1] + cards[2];
        ranks[size_t(n)] = {f.nRank1, f.nRank2, f.nRank3};
        std::sort(cards.begin(), cards.end());
        do {
            ASSERT_EQ(SortFlopText(cards[0] + cards[1] + cards[2]), texts[size_t(n)]);
        } while (std::next_permutation(cards.begin(), cards.end()));
    }
    for (size_t n = 0; n < size_t(kFlopCount); ++n) {
        const size_t m = (n * 7919 + 1) % size_t(kFlopCount); // a deterministic spread of partners
        const int nExpected = ranks[n] < ranks[m] ? -1 : (ranks[m] < ranks[n] ? 1 : 0);
        ASSERT_EQ(CompareFlopTexts(texts[n], texts[m]), nExpected) << texts[n] << " " << texts[m];
    }
}

} // namespace
