/*
 * Checks the conversions between card, hand and seat texts and their index numbers, and the sort
 * orders built on them. Ranks run from 0 for the ace to 12 for the two, and suits from 0 to 3 in
 * the order d, h, s, c, so a smaller rank index is the higher card. The sort values turn this
 * round with 12 - rank, so that a bigger number means a stronger hand. The functions differ in
 * whether they accept lower-case rank letters, and the tables pin this down for each one.
 */
#include "common/CardText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CardTextTest, RankAndSuitCharactersReadInEitherCase)
{
    // nCardRank: the rank as a card text reads it (upper-case letters only).
    struct Case
    {
        char c;
        int nRank;
        int nSuit;
        int nCardRank;
    };
    // Digits map to 14 minus their value: 9 gives 5 and 2 gives 12. -1 means that the character
    // isn't a rank or suit.
    const Case aCases[] = {
        {'A', 0, -1, 0},   {'a', 0, -1, -1},  {'K', 1, -1, 1},    {'k', 1, -1, -1},  {'Q', 2, -1, 2},
        {'J', 3, -1, 3},   {'T', 4, -1, 4},   {'t', 4, -1, -1},   {'9', 5, -1, 5},   {'2', 12, -1, 12},
        {'1', -1, -1, -1}, {'0', -1, -1, -1}, {'*', -1, -1, -1},  {'d', -1, 0, -1},  {'D', -1, 0, -1},
        {'h', -1, 1, -1},  {'H', -1, 1, -1},  {'s', -1, 2, -1},   {'S', -1, 2, -1},  {'c', -1, 3, -1},
        {'C', -1, 3, -1},  {'x', -1, -1, -1}, {'\0', -1, -1, -1}, {' ', -1, -1, -1},
    };
    for (const Case& c : aCases) {
        // Building the string from a count and a character also works for the null character,
        // which would end a C string.
        SCOPED_TRACE(std::string(1, c.c));
        EXPECT_EQ(ParseRankChar(c.c), c.nRank);
        EXPECT_EQ(ParseSuitChar(c.c), c.nSuit);
        EXPECT_EQ(ParseCardRankChar(c.c), c.nCardRank);
    }
}

// 255 stands for a text that is no rank, and 13 for the star, one past the last real rank.
TEST(CardTextTest, RankTextAcceptsOneUpperCaseCharacterOrStar)
{
    struct Case
    {
        const char* pszText;
        int nExpected;
    };
    const Case aCases[] = {
        {"A", 0},   {"K", 1},   {"T", 4},  {"9", 5},    {"2", 12},  {"*", 13},
        {"t", 255}, {"a", 255}, {"", 255}, {"AK", 255}, {"1", 255}, {"x", 255},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(int(ParseRankText(c.pszText)), c.nExpected);
    }
}

// ParseCardText changes its arguments only for the parts it can read, so a caller must set both
// beforehand. Rank and suit are read separately: ah keeps the rank 7 but sets suit 1. A text that
// isn't two characters long leaves both alone.
TEST(CardTextTest, CardTextWritesOnlyWhatItRecognises)
{
    struct Case
    {
        const char* pszText;
        int nRank; // expected, starting from rank 7 and suit 3
        int nSuit;
    };
    const Case aCases[] = {
        {"Ah", 0, 1}, {"2d", 12, 0}, {"TS", 4, 2}, {"ah", 7, 1}, // a lower-case rank letter is not read
        {"Ax", 0, 3}, {"xx", 7, 3},  {"A", 7, 3},  {"Ahh", 7, 3}, {"", 7, 3},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText);
        int nRank = 7;
        int nSuit = 3;
        ParseCardText(c.pszText, nRank, nSuit);
        EXPECT_EQ(nRank, c.nRank);
        EXPECT_EQ(nSuit, c.nSuit);
    }
}

// The validity test takes either case, so it accepts ah, although ParseCardText doesn't read that
// rank. A valid text is therefore no promise that ParseCardText sets both values.
TEST(CardTextTest, ValidCardAndHandTexts)
{
    EXPECT_TRUE(IsValidCardText("Ah"));
    EXPECT_TRUE(IsValidCardText("ah"));
    EXPECT_TRUE(IsValidCardText("tC"));
    EXPECT_FALSE(IsValidCardText("A"));
    EXPECT_FALSE(IsValidCardText("Ahh"));
    EXPECT_FALSE(IsValidCardText("hA"));
    // The cast gives the null pointer its text type, so the call is a test of a null text.
    EXPECT_FALSE(IsValidCardText(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(IsValidHandText("AhKd"));
    EXPECT_TRUE(IsValidHandText("AhAh")); // equal cards are not tested
    EXPECT_FALSE(IsValidHandText("AhK"));
    EXPECT_FALSE(IsValidHandText("AhKdQ"));
    EXPECT_FALSE(IsValidHandText("AKsd"));
    EXPECT_FALSE(IsValidHandText(static_cast<const char*>(nullptr)));
}

TEST(CardTextTest, RankIndexOutOfRangeGivesQuestionMark)
{
    EXPECT_EQ(RankIndexToText(0), "A");
    EXPECT_EQ(RankIndexToText(4), "T");
    EXPECT_EQ(RankIndexToText(12), "2");
    // 13 is what ParseRankText gives for the star, but it doesn't turn back into a star here.
    EXPECT_EQ(RankIndexToText(13), "?");
    EXPECT_EQ(RankIndexToText(-1), "?");
    EXPECT_EQ(SuitIndexToText(3), "c");
    EXPECT_EQ(SuitIndexToText(4), "?");
}

TEST(CardTextTest, CardToHtmlForms)
{
    struct Case
    {
        int nRank;
        int nSuit;
        bool bHtml, bSymbol, bRankOnly;
        const char* pszExpected;
    };
    const Case aCases[] = {
        {0, 1, false, false, false, "Ah"},
        {0, 1, false, true, true, "Ah"}, // without HTML the other flags do nothing
        {13, 5, false, false, false, "??"},
        {0, 1, true, false, false, "<font color=#EE0000>Ah</font>"},
        {0, 1, true, true, false, "<font color=#EE0000>A&#9829</font>"},
        {0, 1, true, true, true, "<font color=#EE0000>A&#9829</font>"}, // the symbol wins over rank-only
        {0, 1, true, false, true, "<font color=#EE0000>A</font>"},
        {12, 0, true, true, false, "<font color=#0000EE>2&#9830</font>"},
        {4, 2, true, false, false, "<font color=#000000>Ts</font>"},
        {1, 3, true, true, false, "<font color=#00EE00>K&#9827</font>"},
        {0, 4, true, false, false, "??"},
        {0, -1, true, true, false, "??"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszExpected);
        EXPECT_EQ(CardToHtml(c.nRank, c.nSuit, c.bHtml, c.bSymbol, c.bRankOnly), c.pszExpected);
    }
}

// -1 means that the first card comes earlier, which is the one with the smaller rank index. With
// equal ranks the smaller suit index comes first, so the king of diamonds precedes the king of
// hearts.
TEST(CardTextTest, CardsSortHighestFirstThenBySuit)
{
    RangeCard ace{0, 3}, king{1, 0}, kingHearts{1, 1};
    EXPECT_EQ(CompareCardsByRank(ace, king), -1);
    EXPECT_EQ(CompareCardsByRank(king, ace), 1);
    EXPECT_EQ(CompareCardsByRank(king, kingHearts), -1);
    EXPECT_EQ(CompareCardsByRank(king, king), 0);

    RangeCard a = king, b = ace;
    SortTwoCards(a, b);
    EXPECT_EQ(a.m_nRank, 0);
    EXPECT_EQ(b.m_nRank, 1);

    // Every order of three cards sorts to the same result.
    const RangeCard aCards[3] = {{5, 2}, {0, 1}, {5, 0}};
    const int aOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (const auto& order : aOrders) {
        // The sort reorders its arguments in place, so each order starts from fresh copies.
        RangeCard c1 = aCards[order[0]], c2 = aCards[order[1]], c3 = aCards[order[2]];
        SortThreeCards(c1, c2, c3);
        // Rank x 10 + suit puts a card into one number, without overlap because suits stay below
        // 10: rank 5 and suit 2 give 52.
        EXPECT_EQ(c1.m_nRank * 10 + c1.m_nSuit, 1);
        EXPECT_EQ(c2.m_nRank * 10 + c2.m_nSuit, 50);
        EXPECT_EQ(c3.m_nRank * 10 + c3.m_nSuit, 52);
    }
}

// Unlike the card texts inside a hand, a single card may have a lower-case rank: ks gives (12 - 1)
// x 100 + 2 = 1102. A text that is no card gives 0.
TEST(CardTextTest, CardSortValue)
{
    struct Case
    {
        const char* pszText;
        int nExpected;
    };
    const Case aCases[] = {
        {"Ad", 1200}, // (12 - 0) x 100 + 0
        {"2c", 3},    // (12 - 12) x 100 + 3
        {"ks", 1102}, {"Th", 801}, {"A", 0}, {"Adx", 0}, {"Ax", 0}, {"", 0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(GetCardSortValue(c.pszText), c.nExpected);
    }
}

// Cards are sorted before the key is built, so the order in the text doesn't matter. Two-card and
// three-card keys use different scales: 2c2d2h gives 13, far below AA with 1212000, so only hands
// with the same number of cards can be compared. The three-card keys start at 12 x 10^8 for an
// ace, which still fits a 32-bit int.
TEST(CardTextTest, HandSortValue)
{
    struct Case
    {
        const char* pszText;
        int nExpected;
    };
    const Case aCases[] = {
        {"AA", 1212000},          // 12 x 100,000 + 12 x 1,000
        {"AK", 1211000},          // 12 x 100,000 + 11 x 1,000
        {"KA", 1211000},          // sorted first
        {"ak", 1211000},          // rank-only texts ignore case
        {"AKs", 1211000},         // suits 0, 0
        {"AKo", 1211011},         // suits 1, 1
        {"AKS", 1211000},         // only the lower-case "o" is offsuit
        {"AKO", 1211000},         //
        {"AK5", 1211000},         //
        {"32o", 100011},          // 1 x 100,000 + 0 x 1,000 + 11
        {"AhKd", 1211010},        // 12 x 100,000 + 11 x 1,000 + 1 x 10 + 0
        {"KdAh", 1211010},        //
        {"AdAh", 1212001},        // equal ranks: diamonds before hearts
        {"AhAd", 1212001},        //
        {"AhKdQc", 1211100103},   // 12 x 10^8 + 11 x 10^6 + 10 x 10^4 + 1 x 100 + 0 x 10 + 3
        {"QcAhKd", 1211100103},   //
        {"AhKdQcJs", 1211100103}, // only the first three cards count
        {"2c2d2h", 13},           // ranks all 0 after 12 - 12; suits sorted d, h, c: 0 x 100 + 1 x 10 + 3
        {"", 0},
        {"A", 0},
        {"AhKdQ", 0},
        {"AX", 0},
        {"XKs", 0},
        {"ahkd", 0}, // card texts need an upper-case rank letter
        {"AhKx", 0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(GetHandSortValue(c.pszText), c.nExpected);
    }
}

TEST(CardTextTest, HandSortValuesOrderHandsByStrength)
{
    // Descending keys list the higher cards first.
    EXPECT_GT(GetHandSortValue("AA"), GetHandSortValue("AK"));
    // A step in the first rank is worth 100,000, more than the second rank and the suits can add
    // together: AK gives 1,211,000 and KQ 1,110,000.
    EXPECT_GT(GetHandSortValue("AK"), GetHandSortValue("KQ"));
    EXPECT_GT(GetHandSortValue("AhKd"), GetHandSortValue("AhQd"));
    // Here just the third card differs, queen against jack, a step of 10^4 that the suit digits
    // can't outweigh.
    EXPECT_GT(GetHandSortValue("AhKdQc"), GetHandSortValue("AhKdJc"));
}

// The two functions undo each other for 0-9. EP and MP are also accepted when parsing, as 4 and 5,
// but those numbers turn back into MP2 and MP3. Names must match exactly, including case and
// spaces.
TEST(CardTextTest, PositionNames)
{
    const char* aNames[10] = {"UTG", "UTG+1", "UTG+2", "MP1", "MP2", "MP3", "CO", "BU", "SB", "BB"};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(GetPositionName(i), aNames[i]);
        EXPECT_EQ(ParsePositionName(aNames[i]), i);
    }
    EXPECT_EQ(GetPositionName(-1), "");
    EXPECT_EQ(GetPositionName(10), "");

    struct Case
    {
        const char* pszName;
        int nExpected;
    };
    const Case aCases[] = {{"EP", 4}, {"MP", 5},     {"utg", -1}, {"UTG ", -1},
                           {"", -1},  {"UTG+3", -1}, {"bb", -1}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(ParsePositionName(c.pszName), c.nExpected);
    }
}

// Seats count from the big blind at 0, with the small blind at 1. A seat in 0-9 that the table
// doesn't have gives a dash, while a table size outside 2-10 or a seat outside 0-9 gives an empty
// text. So seat 9 at a table of 9 gives a dash, but seat 10 at a table of 10 gives nothing.
TEST(CardTextTest, SeatNamesByTableSize)
{
    struct Case
    {
        int nTableSize;
        int nSeat;
        const char* pszExpected;
    };
    const Case aCases[] = {
        {2, 0, "BB"},  {2, 1, "SB"},   {2, 2, "-"}, {6, 5, "EP"},    {6, 6, "-"},    {7, 4, "MP2"},
        {7, 6, "UTG"}, {9, 7, "UTG2"}, {9, 9, "-"}, {10, 7, "UTG3"}, {10, 9, "UTG"}, {10, 6, "MP"},
        {1, 0, ""},    {11, 0, ""},    {0, 0, ""},  {-3, 0, ""},     {10, 10, ""},   {10, -1, ""},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::to_string(c.nTableSize) + "/" + std::to_string(c.nSeat));
        EXPECT_EQ(GetSeatName(c.nTableSize, c.nSeat), c.pszExpected);
    }
}

} // namespace
