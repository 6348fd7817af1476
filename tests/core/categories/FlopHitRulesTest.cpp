#include "tools/flophit/FlopHitRules.h"

#include "common/CardText.h"
#include "core/categories/HandClassifier.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

FlopCard Card(std::string_view strText)
{
    FlopCard card{-1, -1};
    ParseCardText(strText, card.r, card.s);
    return card;
}

struct Deal
{
    FlopCard h1;
    FlopCard h2;
    FlopCard board[3];
};

Deal ReadDeal(std::string_view strHand, std::string_view strBoard)
{
    return {Card(strHand.substr(0, 2)),
            Card(strHand.substr(2, 2)),
            {Card(strBoard.substr(0, 2)), Card(strBoard.substr(2, 2)), Card(strBoard.substr(4, 2))}};
}

// Single flops with their classifier codes: position 0 made hand, 1 flush draw, 2 straight draw.
TEST(FlopHitRulesTest, ClassifiesSingleFlops)
{
    struct Case
    {
        const char* pszHand;
        const char* pszBoard;
        int nPosition;
        int nCode;
    };
    const Case cases[] = {
        {"AhKd", "QcJsTd", 0, 169}, {"9h8d", "QcJsTd", 0, 166}, {"4h3d", "6c5s2d", 0, 169},
        {"3h2d", "6c5s4d", 0, 166}, {"Ah2d", "5c4s3c", 0, 166}, {"AhAd", "KcKs5d", 0, 153},
        {"QhQd", "KcKs5d", 0, 152}, {"3h3d", "KcKs5d", 0, 151}, {"2h2d", "AcAsKd", 0, 152},
        {"Ah5d", "KcKs5h", 0, 146}, {"Kh5d", "Kc7s5c", 0, 150}, {"7h2d", "Kc7s2c", 0, 149},
        {"AhKd", "Kc7s2c", 0, 140}, {"KhQd", "Kc7s2c", 0, 139}, {"KhJd", "Kc7s2c", 0, 138},
        {"KhTd", "Kc7s2c", 0, 137}, {"Ah7d", "Kc7s2c", 0, 135}, {"7hQd", "Kc7s2c", 0, 134},
        {"7hTd", "Kc7s2c", 0, 132}, {"2hAd", "Kc7s2c", 0, 130}, {"2h9d", "Kc7s2c", 0, 127},
        {"AhAd", "Kc7s2c", 0, 141}, {"QhQd", "Kc7s2c", 0, 136}, {"5h5d", "Kc7s2c", 0, 131},
        {"JhJd", "AcKsTc", 0, 136}, {"9h9d", "AcKsTc", 0, 131}, {"3h3d", "7c6s5c", 0, 136},
        {"Ah7d", "KcKs5d", 0, 126}, {"Ah3h", "Kh7h2h", 0, 187}, {"Kh3h", "Ah7h2h", 0, 187},
        {"Th9h", "Ah5h2h", 0, 178}, {"KhKd", "Kc9s9d", 0, 191}, {"Ah3h", "Kh7c2d", 1, 270},
        {"Ah3d", "Kh7c2h", 1, 269}, {"Kh3d", "Ah7c2h", 1, 269}, {"6h7d", "8cKs2d", 2, 344},
        {"6h7d", "9cKs2d", 2, 341}, {"6h7d", "TcKs2d", 2, 335}, {"6hTd", "8cKs2d", 2, 335},
        {"5h7d", "9cKs2d", 2, 335}, {"5h6d", "9cKs2d", 2, 338}, {"6h2d", "7c8sKd", 2, 343},
        {"3h2d", "6c7s8d", 2, 342}, {"6h7d", "JcKs2d", 2, -1},  {"9h9d", "AcTsKd", 2, 333},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pszHand << " on " << c.pszBoard);
        const Deal deal = ReadDeal(c.pszHand, c.pszBoard);
        const FlopCodes codes = ClassifyFlop(deal.h1, deal.h2, deal.board);
        const int nCodes[3] = {codes.m_nMade, codes.m_nFlushDraw, codes.m_nStraightDraw};
        EXPECT_EQ(nCodes[c.nPosition], c.nCode);
    }
}

std::uint64_t Entries(std::initializer_list<int> entries)
{
    std::uint64_t n = 0;
    for (int k : entries)
        n |= std::uint64_t{1} << k;
    return n;
}

// The entries of single flops, including the choices the published rows leave open.
TEST(FlopHitRulesTest, PutsSingleFlopsIntoEntries)
{
    struct Case
    {
        const char* pszHand;
        const char* pszBoard;
        std::uint64_t nEntries;
    };
    const Case cases[] = {
        // a board pair is ignored: two overcards with an ace
        {"AsKd", "7c7h2d", Entries({24, 40, 26})},
        // no ace: two overcards without an ace, "no pair without an ace"; a 2-gap backdoor straight draw
        {"Ks9d", "7c5h2s", Entries({24, 41, 27, 33})},
        // one-card backdoor flush draws: the 2nd nut is in 126, the 3rd nut in 127
        {"Kh2d", "Qh7h3c", Entries({25, 43, 27, 39, 44})},
        {"Jh2d", "Qh7h3c", Entries({28, 27, 39, 45})},
        // a double belly buster counts with the open-enders (110); ace high, one overcard
        {"Ah8d", "QcJsTd", Entries({25, 42, 26, 29})},
        // no draws beside a made flush: the gutshot of AKs on a suited board is dropped
        {"AsKs", "QsTs2s", Entries({6})},
        // pocket pair and board trips / two different hole cards on a full house
        {"9h9d", "KcKsKd", Entries({3})},
        {"AhKd", "AcAsKs", Entries({5})},
        // trips on the board without a hole card of its rank
        {"AhKd", "7c7s7d", Entries({12})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pszHand << " on " << c.pszBoard);
        const Deal deal = ReadDeal(c.pszHand, c.pszBoard);
        EXPECT_EQ(FlopHitEntries(deal.h1, deal.h2, deal.board), c.nEntries);
    }
}

// The table's flop classification agrees with the program's hand classifier on every flop of these
// combinations, so the flop-hit statistics and the board statistics name hands alike.
TEST(FlopHitRulesTest, AgreesWithTheHandClassifier)
{
    const char* const pszHands[] = {"AhAd", "AsKs", "AsKd", "7h6h", "Td9c", "2c2s", "Kd2h", "5s4s"};
    for (const char* pszHand : pszHands) {
        SCOPED_TRACE(pszHand);
        const FlopCard h1 = Card(std::string_view(pszHand).substr(0, 2));
        const FlopCard h2 = Card(std::string_view(pszHand).substr(2, 2));
        int nDifferent = 0;
        for (int x = 0; x < 52; ++x)
            for (int y = x + 1; y < 52; ++y)
                for (int z = y + 1; z < 52; ++z) {
                    const FlopCard board[3] = {{x / 4, x % 4}, {y / 4, y % 4}, {z / 4, z % 4}};
                    bool bClash = false;
                    for (const FlopCard& c : board)
                        bClash |= (c.r == h1.r && c.s == h1.s) || (c.r == h2.r && c.s == h2.s);
                    if (bClash)
                        continue;
                    const FlopCodes codes = ClassifyFlop(h1, h2, board);
                    HandCategoryInfo info;
                    ClassifyHand(h1.r, h1.s, h2.r, h2.s, board[0].r, board[0].s, board[1].r, board[1].s,
                                 board[2].r, board[2].s, -1, -1, -1, -1, info);
                    const bool bSame = codes.m_nMade == info.GetMadeHandCode() &&
                                       codes.m_nFlushDraw == info.GetFlushDrawCode() &&
                                       codes.m_nStraightDraw == info.GetStraightDrawCode();
                    if (!bSame && nDifferent++ < 3)
                        ADD_FAILURE() << "board " << x << " " << y << " " << z << ": " << codes.m_nMade << "/"
                                      << codes.m_nFlushDraw << "/" << codes.m_nStraightDraw << " against "
                                      << info.GetMadeHandCode() << "/" << info.GetFlushDrawCode() << "/"
                                      << info.GetStraightDrawCode();
                }
        EXPECT_EQ(nDifferent, 0);
    }
}

} // namespace
