#include "core/categories/HandClassifier.h"

#include "tests/core/categories/CategoryTestCards.h"

#include <gtest/gtest.h>

namespace {

using categorytest::Classify;

struct DrawCase
{
    const char* m_pszHand;
    const char* m_pszBoard;
    int m_nFlushDraw;
    int m_nStraightDraw;
};

void ExpectDraws(const DrawCase* pCases, size_t nCases)
{
    for (size_t i = 0; i < nCases; ++i) {
        const DrawCase& c = pCases[i];
        SCOPED_TRACE(std::string(c.m_pszHand) + " on " + c.m_pszBoard);
        const HandCategoryInfo info = Classify(c.m_pszHand, c.m_pszBoard);
        EXPECT_EQ(info.GetFlushDrawCode(), c.m_nFlushDraw);
        EXPECT_EQ(info.GetStraightDrawCode(), c.m_nStraightDraw);
        // At most one flag of each draw family, carrying the written code.
        int nFlush = 0;
        int nStraight = 0;
        for (int p = 93; p <= 142; ++p) {
            const HandCategoryFlagCodes codes = GetHandCategoryFlagCodes(p);
            if (codes.m_nWrittenCode < 0 || info.GetFlag(p) == 0)
                continue;
            if (p <= 117) {
                ++nFlush;
                EXPECT_EQ(codes.m_nWrittenCode, c.m_nFlushDraw) << "flag " << p;
            } else {
                ++nStraight;
                EXPECT_EQ(codes.m_nWrittenCode, c.m_nStraightDraw) << "flag " << p;
            }
        }
        EXPECT_EQ(nFlush, c.m_nFlushDraw < 0 ? 0 : 1);
        EXPECT_EQ(nStraight, c.m_nStraightDraw < 0 ? 0 : 1);
    }
}

TEST(ClassifyDrawsTest, BackdoorStraightDrawKindsOnTheFlop)
{
    const DrawCase cases[] = {
        {"6s7d", "8hKc2d", -1, 344}, // 9 or 5 open-ended, T or 4 gutshot: (2, 2) with both cards
        {"6s7d", "9hKc2d", -1, 341}, // (1, 2)
        {"6s7d", "ThKc2d", -1, 335}, // (0, 2), the "2-gap" kind written 335
        {"6sTd", "8hKc2d", -1, 335},
        {"5s7d", "9hKc2d", -1, 335},
        {"5s6d", "9hKc2d", -1, 338}, // (0, 4), the "3-gap" kind written 338
        {"6s2d", "7h8cKd", -1, 343}, // the six alone gives (2, 2)
        {"3s2d", "6h7c8d", -1, 342}, // the board alone gives (2, 2)
        {"6s7d", "JhKc2d", -1, -1},
        {"9s9d", "AhTcKd", -1, 333}, // board A-K-T: a queen or a jack makes a gutshot
    };
    ExpectDraws(cases, std::size(cases));
}

TEST(ClassifyDrawsTest, FlushDrawsByNutPosition)
{
    // The straight-draw column follows from the ranks: A-3 with a deuce, or 3 with A-2, draws to the
    // wheel with a four or a five on the turn (the backdoor "2-gap" kind).
    const DrawCase cases[] = {
        {"Ah3h", "Kh7c2d", 270, 335},   {"Ah3d", "Kh7c2h", 269, 335},
        {"Kh3d", "Ah7c2h", 269, 334}, // the ace is on the board; the three alone draws to the wheel
        {"AhTh", "Kh7h2c", 299, 335}, // A-K-Q-T or A-K-J-T with a queen or a jack
        {"Kh3h", "Ah7h2c", 299, 334},   {"Qh3h", "Kh7h2c", 296, -1},
        {"Ah3c", "Kh7h2h", 298, 335},   {"Th3c", "Ah9h2h", 289, 334}, // K, Q, J missing above the ten
        {"4h3c", "Ah9h2h", 283, 347},                                 // A-2-3-4
        {"Jh3h", "AhKhQd7c", 296, 346},                               // turn, two hole cards; A-K-Q-J
        {"Ah3h", "Kh7h2h", -1, 335},                                  // a made flush is no draw
        {"Ah3h", "Kh7c2d5s", -1, 347}, // turn: no backdoor draws; A-3 with 5-2 is a gutshot
    };
    ExpectDraws(cases, std::size(cases));
}

TEST(ClassifyDrawsTest, FlopStraightDraws)
{
    const DrawCase cases[] = {
        {"9s8d", "Th7c2d", -1, 350}, {"9s2c", "Th8c7d", -1, 349},
        {"9s9d", "Th8c7d", -1, 349}, // the pocket pair adds one rank only
        {"9s8d", "JhTc9d", -1, 349}, // the third board card pairs a hole card
        {"Qs8d", "Th9c6d", -1, 352}, // Q-T-9-8-6
        {"As2c", "KhQcTd", -1, 346}, {"9s6d", "8h5c2d", -1, 347},
        {"9s8d", "Th7c6d", -1, -1}, // a made straight
    };
    ExpectDraws(cases, std::size(cases));
}

TEST(ClassifyDrawsTest, TurnStraightDraws)
{
    const DrawCase cases[] = {
        {"KsQd", "JhTc9d7s", -1, 351}, // straight with both cards and still K with J-T-9-7
        {"4h3h", "Qh9h5h2h", -1, 350}, // beside a made flush
        {"6s8d", "QhJcTd9s", -1, 347}, // a one-card straight does not stop the two-card gutshot
        {"9s2c", "Th8c7d3s", -1, 349},
        {"2s3c", "Th9c8d7s", -1, -1},  // the board's own four-run needs no hole card
        {"Js2c", "9h8c7dKs", -1, 346}, // J-9-8-7
    };
    ExpectDraws(cases, std::size(cases));
}

TEST(ClassifyDrawsTest, RiverHasNoDraws)
{
    const char* boards[] = {"Th7c2d3h4s", "Kh7h2h5c9d", "Th8c7d3s2h"};
    for (const char* pszBoard : boards) {
        SCOPED_TRACE(pszBoard);
        const HandCategoryInfo info = Classify("9h8h", pszBoard);
        EXPECT_NE(info.GetMadeHandCode(), -1);
        EXPECT_EQ(info.GetFlushDrawCode(), -1);
        EXPECT_EQ(info.GetStraightDrawCode(), -1);
        for (int p = 93; p <= 142; ++p)
            EXPECT_EQ(info.GetFlag(p), 0) << "flag " << p;
    }
}

TEST(ClassifyDrawsTest, MadeHandAndDrawsTogether)
{
    const HandCategoryInfo info = Classify("4h3h", "Qh9h5h2h");
    EXPECT_EQ(info.GetMadeHandCode(), 172);
    EXPECT_EQ(info.GetStraightDrawCode(), 350);
    const HandCategoryInfo straight = Classify("KsQd", "JhTc9d7s");
    EXPECT_EQ(straight.GetMadeHandCode(), 169);
    const HandCategoryInfo gutshot = Classify("6s8d", "QhJcTd9s");
    EXPECT_EQ(gutshot.GetMadeHandCode(), 165);
}

TEST(ClassifyDrawsTest, GroupFlags)
{
    struct Case
    {
        const char* m_pszHand;
        const char* m_pszBoard;
        int m_nCode;
        int m_nExpected;
    };
    const Case cases[] = {
        {"AsAd", "KhKc5d", 423, 1}, // over pocket pair on a paired board counts as top pair
        {"AsAd", "KhKc5d", 424, 0},
        {"QsQd", "KhKc5d", 424, 1}, // 2nd pocket pair on a paired board counts as
                                    // 2nd pair
        {"QsQd", "KhKc5d", 423, 0},
        {"Ks5s", "Kh7c5d", 423, 0}, // two pair on an unpaired board
        {"Ks5s", "Kh7c5d", 408, 1},
        {"Ks5s", "Kh7c5d", 412, 1},
        {"AsKd", "Kh7c2d", 409, 1},
        {"AsKd", "Kh7c2d", 423, 1},
        {"AsKd", "Kh7c2d", 408, 0},
        {"KsKd", "Kh9c9d", 402, 1},
        {"KsKd", "Kh9c9d", 403, 1},
        {"KsKd", "Kh9c9d", 401, 0},
        {"Ah3h", "Kh7h2h", 403, 1},
        {"Ah3h", "Kh7h2h", 404, 1},
        {"Ah3h", "Kh7h2h", 407, 1},
        {"7s7d", "Kh7c2d", 405, 1},
        {"7s7d", "Kh7c2d", 406, 0},
        {"AsQd", "Jh7c2d", 413, 1},
        {"AsQd", "Jh7c2d", 415, 1},
        {"AsQd", "Jh7c2d", 416, 1},
        {"As5d", "Jh7c2d", 414, 1},
        {"5s4d", "Jh9c2d", 416, 1},
        {"5s4d", "Jh9c2d", 415, 0},
        {"AhTh", "Kh7h2c", 417, 1},
        {"Ah3h", "Kh7c2d", 418, 1},
        {"9s8d", "Th7c2d", 419, 1},
        {"Qs8d", "Th9c6d", 420, 1},
        {"As2c", "KhQcTd", 421, 1},
        {"6s7d", "8hKc2d", 422, 1},
        {"9s9d", "AhTcKd", 422, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.m_pszHand) + " on " + c.m_pszBoard + " code " + std::to_string(c.m_nCode));
        EXPECT_EQ(HasHandCategory(c.m_nCode, Classify(c.m_pszHand, c.m_pszBoard)), c.m_nExpected);
    }
}

TEST(ClassifyDrawsTest, BoardOnlyBackdoorStraightDrawMatchesOnlyItsGroup)
{
    const HandCategoryInfo info = Classify("9s9d", "AhTcKd");
    EXPECT_EQ(info.GetFlag(139), 1);
    EXPECT_EQ(info.GetStraightDrawCode(), 333);
    for (int nCode = 333; nCode <= 352; ++nCode)
        EXPECT_EQ(HasHandCategory(nCode, info), 0) << nCode;
    EXPECT_EQ(HasHandCategory(422, info), 1);
    EXPECT_EQ(GetHandCategoryName(info), "One pair, &lt;= 3rd pocket pair");
}

} // namespace
