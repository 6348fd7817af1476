#include "core/categories/HandClassifier.h"

#include "tests/core/categories/CategoryTestCards.h"

#include <gtest/gtest.h>

namespace {

using categorytest::Classify;

struct MadeCase
{
    const char* m_pszHand;
    const char* m_pszBoard;
    int m_nMadeHand;
};

void ExpectMadeHands(const MadeCase* pCases, size_t nCases)
{
    for (size_t i = 0; i < nCases; ++i) {
        const MadeCase& c = pCases[i];
        SCOPED_TRACE(std::string(c.m_pszHand) + " on " + c.m_pszBoard);
        const HandCategoryInfo info = Classify(c.m_pszHand, c.m_pszBoard);
        EXPECT_EQ(info.GetMadeHandCode(), c.m_nMadeHand);
        // Exactly one made-hand flag, and it is the one whose written code is in position 0.
        int nSet = 0;
        for (int p = 3; p <= 91; ++p) {
            const HandCategoryFlagCodes codes = GetHandCategoryFlagCodes(p);
            if (codes.m_nWrittenCode < 0 || info.GetFlag(p) == 0)
                continue;
            ++nSet;
            EXPECT_EQ(codes.m_nWrittenCode, c.m_nMadeHand) << "flag " << p;
        }
        EXPECT_EQ(nSet, 1);
    }
}

TEST(ClassifyHandTest, StraightFlushesByHoleCardsNeeded)
{
    const MadeCase cases[] = {
        {"Ah2c", "KhQhJhTh9h", 196}, // the ace raises the board's king-high straight flush
        {"8h2c", "KhQhJhTh9h", 195}, // the eight makes only a lower one
        {"2c3d", "KhQhJhTh9h", 195}, {"9h8h", "7h6h5h", 197},
        {"9h2c", "8h7h6h5h", 196},   {"AhKh", "QhJhTh9c2d", 197},
    };
    ExpectMadeHands(cases, std::size(cases));
}

TEST(ClassifyHandTest, QuadsAndFullHouses)
{
    const MadeCase cases[] = {
        {"KsKd", "KhKc9d", 194},     {"Ah2c", "9h9c9d9sKd", 192}, {"Ks9d", "KhKcKd", 193},
        {"KsKd", "Kh9c9d", 191},   // set of kings with the nines on the board
        {"9s9d", "KhKcKd9h", 189}, // kings full of nines needs one nine
        {"KsKd", "9h9c9d6s", 190}, // nines full of kings needs both kings
        {"Ks9s", "KhKd9c6d", 190},   {"Ks9s", "KhKd9c9d", 189},   {"9s6s", "KhKdKc9c9d", 188},
        {"9s9d", "KhKdKc8c3d", 190}, {"9s6s", "KhKdKc9c6d", 189}, {"9s3s", "KhKdKc9c6d", 189},
    };
    ExpectMadeHands(cases, std::size(cases));
}

TEST(ClassifyHandTest, FlushesByNutPositionAndHoleCards)
{
    const MadeCase cases[] = {
        {"Ah3h", "Kh7h2h", 187},     {"Kh3h", "Ah7h2h", 187}, // the ace is on the board
        {"Th9h", "Ah5h2h", 178},                              // K, Q, J are missing above the ten
        {"3h2h", "4hAhQh7h", 172},                            // turn: both hole hearts count
        {"3h2h", "4hAhQh7hKc", 171}, // river: the deuce is not among the five highest hearts
        {"3h2c", "Qh9h5h4h7h", 170}, {"3c2c", "AcKc9c7c", 172},
        {"3c2c", "AcKc9c7c5d", 171}, {"Qh3c", "Ah9h5h4h", 183}, // one hole card, K missing above the queen
    };
    ExpectMadeHands(cases, std::size(cases));
}

TEST(ClassifyHandTest, StraightsByNutsAndHoleCards)
{
    const MadeCase cases[] = {
        {"AsKd", "QhJcTd", 169},     {"9s8d", "QhJcTd", 166},
        {"4s3d", "6h5c2d", 169},     {"3s2d", "6h5c4d", 166},
        {"As2d", "KhQcJdTs", 168},   {"9s2d", "KhQcJdTs", 165},
        {"Ks9d", "QhJcTd8s2h", 165}, // the nine alone makes a straight
        {"5s4d", "Th9c8d7s6h", 166}, {"7s7d", "6h5c4d3s2h", 164},
        {"As2d", "5h4c3d", 166}, // the wheel with both cards; 7-6 is the nut straight
        {"AsKd", "QhJc3d", 125}, // A-K-Q-J alone is no straight
    };
    ExpectMadeHands(cases, std::size(cases));
}

TEST(ClassifyHandTest, SetsAndTrips)
{
    const MadeCase cases[] = {
        {"KsKd", "Kh7c2d", 163},     {"7s7d", "Kh7c2d", 162},     {"2s2c", "Kh7c2d", 161},
        {"7h7c", "AhKc9d7s2d", 160}, {"2s2c", "AhKc9d7s2d", 159}, {"AsKd", "KhKc2d", 158},
        {"KsQd", "KhKc2d", 157},     {"KsJd", "KhKc2d", 156},     {"KsTd", "KhKc2d", 155},
        {"Ah2d", "KhKcKd", 154},
    };
    ExpectMadeHands(cases, std::size(cases));
}

TEST(ClassifyHandTest, TwoPairCategories)
{
    const MadeCase cases[] = {
        {"AsAd", "KhKc5d", 153},
        {"QsQd", "KhKc5d", 152},
        {"3s3d", "KhKc5d", 151},
        {"2s2d", "AhAcKd", 152}, // A-K is one block, the gap runs down to the deuce
        {"As5s", "KhKc5d", 146},
        {"Ks5s", "Kh7c5d", 150},
        {"7s2s", "Kh7c2d", 149},
        {"7s2s", "AhKc7d2d", 148},
        {"5s2s", "AhKc9d5d2c", 147},
        {"9sTs", "KhKcTd9h", 146}, // kings and tens need one hole card
        {"5s3c", "KhKc9d5h", 145}, // flag 57 is written as 145
        {"4s3c", "KhKc9d5h4d", 144},
        {"8s4s", "8h4c3d3h", 150},
        {"2s2d", "9h9c5d5h", 142},
        {"AsQd", "KhKc9d9s2c", 142},
        {"7s7d", "9h9c5d5h", 152},
    };
    ExpectMadeHands(cases, std::size(cases));
}

TEST(ClassifyHandTest, OnePairByFamilyAndKicker)
{
    const MadeCase cases[] = {
        {"AsKd", "Kh7c2d", 140},   {"KsQd", "Kh7c2d", 139}, {"KsJd", "Kh7c2d", 138}, {"KsTd", "Kh7c2d", 137},
        {"As7d", "Kh7c2d", 135},   {"7sQd", "Kh7c2d", 134}, {"7sJd", "Kh7c2d", 133}, {"7sTd", "Kh7c2d", 132},
        {"2sAd", "Kh7c2d", 130},   {"2sQd", "Kh7c2d", 129}, {"2sJd", "Kh7c2d", 128}, {"2s9d", "Kh7c2d", 127},
        {"AsQd", "AhKc4d3s", 140}, {"AsAd", "Kh7c2d", 141}, {"QsQd", "Kh7c2d", 136}, {"5s5d", "Kh7c2d", 131},
        {"JsJd", "AhKcTd", 136},   {"9s9d", "AhKcTd", 131}, {"3s3d", "7h6c5d", 136},
    };
    ExpectMadeHands(cases, std::size(cases));
}

TEST(ClassifyHandTest, UnpairedHands)
{
    const MadeCase cases[] = {
        {"As7d", "KhKc5d", 126}, // a paired board outranks the overcard categories
        {"AsQd", "Jh7c2d", 125}, {"KsQd", "Jh7c2d", 124}, {"As5d", "Jh7c2d", 123},
        {"Ks5d", "Jh7c2d", 122}, {"5s4d", "Jh9c2d", 119},
    };
    ExpectMadeHands(cases, std::size(cases));
}

TEST(ClassifyHandTest, HoleCardOnBoardLeavesRecordReset)
{
    struct Case
    {
        const char* m_pszHand;
        const char* m_pszBoard;
    };
    const Case cases[] = {
        {"AhKd", "AhKc2d"},     // hole card on the flop
        {"AhKd", "Qc7c2dKd"},   // on the turn
        {"2c3c", "AsKsQsJs2c"}, // on the river
        {"AhAh", "Kc7c2d"},     // the same card twice in the hand
        {"AhKd", "Qc7cQc"},     // the same card twice on the board
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.m_pszHand) + " on " + c.m_pszBoard);
        HandCategoryInfo info = Classify("AsKs", "QsJsTs"); // leave something behind first
        info = Classify(c.m_pszHand, c.m_pszBoard);
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(info.m_nValue[p], -1);
        for (int p = 3; p < HandCategoryInfo::kSize; ++p)
            EXPECT_EQ(info.m_nValue[p], 0) << "flag " << p;
        EXPECT_EQ(GetHandCategoryName(info), "");
    }
}

TEST(ClassifyHandTest, ReusedRecordIsResetBeforeEachHand)
{
    HandCategoryInfo info;
    ClassifyHand(10, 1, 11, 1, 2, 1, 5, 1, 9, 1, 12, 1, -1, -1, info); // 4h3h on Qh9h5h2h: flush + OESD
    ASSERT_NE(info.GetStraightDrawCode(), -1);
    ClassifyHand(0, 2, 1, 0, 1, 1, 7, 3, 12, 0, -1, -1, -1, -1, info); // AsKd on Kh7c2d
    EXPECT_EQ(info.GetMadeHandCode(), 140);
    EXPECT_EQ(info.GetFlushDrawCode(), -1);
    EXPECT_EQ(info.GetStraightDrawCode(), -1);
    EXPECT_EQ(info.GetFlag(26), 0);
}

TEST(ClassifyHandTest, FlopWithRiverButNoTurnIsAFlop)
{
    // 9s8d on Th7c2d with a "river" 6h but no turn card: a flop OESD, not a made straight.
    HandCategoryInfo info;
    ClassifyHand(5, 2, 6, 0, 4, 1, 7, 3, 12, 0, -1, -1, 8, 1, info);
    EXPECT_EQ(info.GetMadeHandCode(), 119);
    EXPECT_EQ(info.GetStraightDrawCode(), 350);
}

TEST(ClassifyHandTest, MissingOrOutOfRangeCardsLeaveRecordReset)
{
    struct Case
    {
        int m_nCards[14];
    };
    const Case cases[] = {
        {{0, 2, 1, 0, 1, 1, 7, 3, -1, -1, -1, -1, -1, -1}}, // two board cards only
        {{0, 2, 1, 0, 1, 1, 7, 3, 13, 0, -1, -1, -1, -1}},  // rank 13
        {{0, 4, 1, 0, 1, 1, 7, 3, 12, 0, -1, -1, -1, -1}},  // suit 4
        {{-1, -1, 1, 0, 1, 1, 7, 3, 12, 0, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        const int* n = c.m_nCards;
        HandCategoryInfo info;
        ClassifyHand(n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8], n[9], n[10], n[11], n[12], n[13],
                     info);
        EXPECT_EQ(info.GetMadeHandCode(), -1);
        EXPECT_EQ(GetHandCategoryName(info), "");
    }
}

} // namespace
