#include "core/cards/HandEvaluator.h"

#include "core/cards/CardEnumeration.h"
#include "core/cards/Deck.h"
#include "tests/core/cards/ReferenceEvaluator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<int> Cards(const std::string& str)
{
    std::vector<int> cards;
    for (size_t n = 0; n + 1 < str.size(); n += 2) {
        int nCard = -1;
        EXPECT_TRUE(TextToCard(str.substr(n, 2), nCard)) << str;
        cards.push_back(nCard);
    }
    return cards;
}

HandValue Evaluate(const std::string& str)
{
    const std::vector<int> cards = Cards(str);
    return EvaluateCardList(cards.data(), static_cast<int>(cards.size()));
}

// The reference code of every five-card hand, mapped to the fast evaluator's value. Built once: the
// exhaustive five-card check fills it and the six- and seven-card checks look their best codes up in it.
class CFiveCardOrder
{
  public:
    static const CFiveCardOrder& Get()
    {
        static const CFiveCardOrder order;
        return order;
    }
    std::map<uint32_t, HandValue> m_values;
    std::vector<int64_t> m_anCategoryHands = std::vector<int64_t>(9, 0);
    int64_t m_nHands = 0;
    bool m_bConsistent = true;

  private:
    CFiveCardOrder()
    {
        int c[5];
        for (c[0] = 0; c[0] < kCardCount; ++c[0])
            for (c[1] = c[0] + 1; c[1] < kCardCount; ++c[1])
                for (c[2] = c[1] + 1; c[2] < kCardCount; ++c[2])
                    for (c[3] = c[2] + 1; c[3] < kCardCount; ++c[3])
                        for (c[4] = c[3] + 1; c[4] < kCardCount; ++c[4]) {
                            const uint32_t nCode = reference::FiveCardCode(c);
                            const HandValue nValue = EvaluateCardList(c, 5);
                            auto [it, bNew] = m_values.emplace(nCode, nValue);
                            if (!bNew && it->second != nValue)
                                m_bConsistent = false;
                            ++m_anCategoryHands[reference::CategoryOfCode(nCode)];
                            ++m_nHands;
                        }
    }
};

TEST(CHandEvaluatorTest, FiveCardHandsFollowTheReferenceOrder)
{
    const CFiveCardOrder& order = CFiveCardOrder::Get();
    EXPECT_EQ(order.m_nHands, 2598960);
    ASSERT_TRUE(order.m_bConsistent) << "hands with the same reference code got different values";
    // 7,462 distinct hands; the values must rise strictly with the reference codes.
    EXPECT_EQ(order.m_values.size(), 7462u);
    HandValue nPrevious = 0;
    for (const auto& [nCode, nValue] : order.m_values) {
        SCOPED_TRACE(nCode);
        EXPECT_GT(nValue, nPrevious);
        EXPECT_EQ(HandValueCategory(nValue), reference::CategoryOfCode(nCode));
        nPrevious = nValue;
    }
    // Known totals of five-card hands per category.
    const int64_t anExpected[9] = {1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 40};
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(order.m_anCategoryHands[c], anExpected[c]) << "category " << c;
}

void CheckRandomHands(int nCards, int nHands, uint32_t nSeed)
{
    const CFiveCardOrder& order = CFiveCardOrder::Get();
    std::mt19937 random(nSeed);
    std::uniform_int_distribution<int> pick(0, kCardCount - 1);
    int nMismatches = 0;
    for (int nHand = 0; nHand < nHands; ++nHand) {
        int c[7];
        CardMask mask;
        for (int n = 0; n < nCards; ++n) {
            do {
                c[n] = pick(random);
            } while (mask.Contains(c[n]));
            mask |= CardMaskOf(c[n]);
        }
        const HandValue nExpected = order.m_values.at(reference::BestCode(c, nCards));
        const HandValue nFromList = EvaluateCardList(c, nCards);
        const HandValue nFromMask = EvaluateCards(mask, nCards);
        if ((nFromList != nExpected || nFromMask != nExpected) && ++nMismatches <= 5) {
            ADD_FAILURE() << MaskToText(mask) << ": expected " << nExpected << ", list " << nFromList
                          << ", mask " << nFromMask;
        }
    }
    EXPECT_EQ(nMismatches, 0);
}

TEST(CHandEvaluatorTest, SixCardHandsMatchTheBestFiveOfTheReference)
{
    CheckRandomHands(6, 1000000, 6);
}

TEST(CHandEvaluatorTest, SevenCardHandsMatchTheBestFiveOfTheReference)
{
    CheckRandomHands(7, 2000000, 7);
}

TEST(CHandEvaluatorTest, SevenCardCategoryTotalsOverAllHands)
{
    // Every 7-card hand once, evaluated with the enumeration's incremental keys.
    int64_t anCounts[9] = {};
    int64_t nZero = 0;
    EnumerateCardSets(7, CardMask{}, [&](CardMask cards, HandKey nKey) {
        const HandValue nValue = EvaluateKeyed(nKey, cards);
        nZero += nValue == 0;
        ++anCounts[HandValueCategory(nValue) & 15];
    });
    EXPECT_EQ(nZero, 0);
    const int64_t anExpected[9] = {23294460, 58627800, 31433400, 6461620, 6180020,
                                   4047644,  3473184,  224848,   41584};
    int64_t nTotal = 0;
    for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(anCounts[c], anExpected[c]) << "category " << c;
        nTotal += anCounts[c];
    }
    EXPECT_EQ(nTotal, 133784560);
}

TEST(CHandEvaluatorTest, MaskKeyEqualsTheSumOfCardKeys)
{
    std::mt19937 random(11);
    for (int nHand = 0; nHand < 10000; ++nHand) {
        CardMask mask;
        HandKey nKey = 0;
        for (int n = 0; n < 7; ++n) {
            int nCard;
            do {
                nCard = static_cast<int>(random() % kCardCount);
            } while (mask.Contains(nCard));
            mask |= CardMaskOf(nCard);
            nKey += CardKey(nCard);
        }
        ASSERT_EQ(MaskKey(mask), nKey) << MaskToText(mask);
    }
}

TEST(CHandEvaluatorTest, RankKeysGiveTheValueWithoutFlushes)
{
    // Hands without five cards of a suit: the rank-only value is the hand's value.
    std::mt19937 random(13);
    int nChecked = 0;
    while (nChecked < 100000) {
        int c[7];
        CardMask mask;
        uint32_t nRankSum = 0;
        for (int n = 0; n < 7; ++n) {
            do {
                c[n] = static_cast<int>(random() % kCardCount);
            } while (mask.Contains(c[n]));
            mask |= CardMaskOf(c[n]);
            nRankSum += RankKey(CardRank(c[n]));
        }
        bool bFlush = false;
        for (int nSuit = 0; nSuit < kSuitCount; ++nSuit)
            bFlush = bFlush || std::popcount(mask.SuitRanks(nSuit)) >= 5;
        if (bFlush)
            continue;
        ASSERT_EQ(EvaluateRankKey(nRankSum), EvaluateCardList(c, 7)) << MaskToText(mask);
        ++nChecked;
    }
    // A suited A-K-Q-J-T judged on ranks alone is the ace-high straight.
    const uint32_t nRoyal =
        RankKey(kRankAce) + RankKey(kRankKing) + RankKey(kRankQueen) + RankKey(kRankJack) + RankKey(kRankTen);
    EXPECT_EQ(HandValueCategory(EvaluateRankKey(nRoyal)), kHandStraight);
}

// Calls f(counts, number of cards) for every multiset of 5 to 7 ranks with at most four of a rank.
template <class F> void ForEachRankMultiset(int nRank, int nLeft, std::array<int, kRankCount>& counts, F& f)
{
    if (nRank == kRankCount) {
        const int nCards = 7 - nLeft;
        if (nCards >= 5)
            f(counts, nCards);
        return;
    }
    for (int c = 0; c <= 4 && c <= nLeft; ++c) {
        counts[static_cast<size_t>(nRank)] = c;
        ForEachRankMultiset(nRank + 1, nLeft - c, counts, f);
    }
    counts[static_cast<size_t>(nRank)] = 0;
}

TEST(CHandEvaluatorTest, EveryRankMultisetHasTheValueOfTheReference)
{
    // Each multiset of ranks dealt in suits that hold at most two of its cards (no flush): the rank key's
    // value, and the value of the cards, is the reference's best five.
    const CFiveCardOrder& order = CFiveCardOrder::Get();
    int anMultisets[8] = {};
    int nMismatches = 0;
    std::array<int, kRankCount> counts{};
    auto check = [&](const std::array<int, kRankCount>& anCounts, int nCards) {
        ++anMultisets[nCards];
        int aCards[7], anSuitCards[kSuitCount] = {};
        int nDealt = 0;
        uint32_t nRankSum = 0;
        for (int r = 0; r < kRankCount; ++r) {
            bool abTaken[kSuitCount] = {};
            for (int n = 0; n < anCounts[static_cast<size_t>(r)]; ++n) {
                int nSuit = -1;
                for (int s = 0; s < kSuitCount; ++s) {
                    if (!abTaken[s] && (nSuit < 0 || anSuitCards[s] < anSuitCards[nSuit]))
                        nSuit = s;
                }
                abTaken[nSuit] = true;
                ++anSuitCards[nSuit];
                aCards[nDealt++] = MakeCard(r, nSuit);
                nRankSum += RankKey(r);
            }
        }
        const HandValue nExpected = order.m_values.at(reference::BestCode(aCards, nCards));
        const HandValue nFromKey = EvaluateRankKey(nRankSum);
        const HandValue nFromCards = EvaluateCardList(aCards, nCards);
        if ((nFromKey != nExpected || nFromCards != nExpected) && ++nMismatches <= 5) {
            std::string strCards;
            for (int n = 0; n < nCards; ++n)
                strCards += CardToText(aCards[n]);
            ADD_FAILURE() << strCards << ": expected " << nExpected << ", rank key " << nFromKey << ", cards "
                          << nFromCards;
        }
    };
    ForEachRankMultiset(0, 7, counts, check);
    EXPECT_EQ(nMismatches, 0);
    EXPECT_EQ(anMultisets[5], 6175);
    EXPECT_EQ(anMultisets[6], 18395);
    EXPECT_EQ(anMultisets[7], 49205);
}

TEST(CHandEvaluatorTest, NamedHandsCompareByTheRules)
{
    // Each hand beats the one before it.
    const char* aszAscending[] = {
        "7h5d4c3s2h", // lowest high card
        "AhKdQcJs9h", // ace high
        "2h2d3c4s6h", // lowest pair
        "AhAdKcQsJh", // aces with the best kickers
        "3h3d2c2sAh", // lowest two pair with an ace
        "AhAdKcKsQh", // best two pair
        "2h2d2c3s4h", // lowest trips
        "AhAdAcKsQh", // best trips
        "Ah2d3c4s5h", // five-high straight (ace plays low)
        "6h2d3c4s5h", // six-high straight
        "AhKdQcJsTh", // ace-high straight
        "7h5h4h3h2h", // lowest flush
        "AhKhQhJh9h", // best flush
        "2h2d2c3s3h", // lowest full house
        "AhAdAcKsKh", // best full house
        "2h2d2c2s3h", // lowest quads
        "AhAdAcAsKh", // best quads
        "Ah2h3h4h5h", // five-high straight flush
        "6h2h3h4h5h", // six-high straight flush
        "AsKsQsJsTs", // royal flush
    };
    HandValue nPrevious = 0;
    for (const char* psz : aszAscending) {
        SCOPED_TRACE(psz);
        const HandValue nValue = Evaluate(psz);
        EXPECT_GT(nValue, nPrevious);
        nPrevious = nValue;
    }
    EXPECT_EQ(HandValueCategory(Evaluate("Ah2d3c4s5h")), kHandStraight);
    EXPECT_EQ(HandValueCategory(Evaluate("Ah2h3h4h5h")), kHandStraightFlush);
}

TEST(CHandEvaluatorTest, SevenCardsPlayTheBestFive)
{
    struct Case
    {
        const char* pszBetter;
        const char* pszWorse;
    };
    const Case aCases[] = {
        // A wheel flush with a 6 of another suit: the straight flush counts, not the six-high straight.
        {"Ah2h3h4h5h6d9c", "6h2d3c4s5h9hTd"},
        // Two trips: a full house of the higher over the lower.
        {"KhKdKc7s7h7d2c", "KhKdKc6s6h6d2c"},
        // Three pairs: the kicker may be the third pair's rank.
        {"AhAdKcKsQhQd2c", "AhAdKcKsJhJd2c"},
        // Straight over trips when both are present.
        {"9h9d9c8s7h6d5c", "AhAdAc8s7h6d3c"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::string(c.pszBetter) + " vs " + c.pszWorse);
        EXPECT_GT(Evaluate(c.pszBetter), Evaluate(c.pszWorse));
    }
    // Kickers beyond the best five do not count.
    EXPECT_EQ(Evaluate("AhAdKcQsJh3c2d"), Evaluate("AhAdKcQsJh5c4d"));
    EXPECT_EQ(Evaluate("AhKhQhJhTh9h8h"), Evaluate("AhKhQhJhTh"));
}

TEST(CHandEvaluatorTest, InvalidCountsGiveZero)
{
    const std::vector<int> cards = Cards("AhKdQcJsTh9h8h7h");
    EXPECT_EQ(EvaluateCardList(cards.data(), 4), 0u);
    EXPECT_EQ(EvaluateCardList(cards.data(), 8), 0u);
    EXPECT_EQ(EvaluateCards(CardMask{}, 0), 0u);
    const int aDuplicate[5] = {1, 1, 2, 3, 4};
    EXPECT_EQ(EvaluateCardList(aDuplicate, 5), 0u);
    const int aOutOfRange[5] = {1, 2, 3, 4, 52};
    EXPECT_EQ(EvaluateCardList(aOutOfRange, 5), 0u);
}

} // namespace

TEST(CHandEvaluatorTest, TablesFileHoldsTheBuiltTablesAndIsRefusedWhenDamaged)
{
    // Whatever the tables were made from at start, building them anew gives the same bytes.
    const std::string atStart = SaveHandEvaluatorTables();
    BuildHandEvaluatorTables();
    const std::string built = SaveHandEvaluatorTables();
    ASSERT_EQ(atStart, built);
    ASSERT_TRUE(LoadHandEvaluatorTables(built));

    struct Case
    {
        const char* pszName;
        size_t nAt; // byte changed
    } const aCases[] = {
        {"format", 0},
        {"layout", 8},
        {"checksum", 16},
        {"a table byte", built.size() / 2},
        {"the last byte", built.size() - 1},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        std::string damaged = built;
        damaged[c.nAt] = static_cast<char>(damaged[c.nAt] ^ 0x40);
        EXPECT_FALSE(LoadHandEvaluatorTables(damaged));
    }
    EXPECT_FALSE(LoadHandEvaluatorTables(built.substr(0, built.size() - 1)));
    EXPECT_FALSE(LoadHandEvaluatorTables(built + '\0'));
    EXPECT_FALSE(LoadHandEvaluatorTables(""));
    // A refused file leaves the tables as they were.
    EXPECT_EQ(SaveHandEvaluatorTables(), built);
    EXPECT_EQ(HandValueCategory(Evaluate("AsKsQsJsTs2d3c")), kHandStraightFlush);
}

TEST(CHandEvaluatorTest, EveryHandWalkedInOrderHasTheValueOfItsKey)
{
    // Every 7-card hand once: five cards in nested loops with their rank rows, the last two as pairs.
    int64_t nHands = 0, nWrong = 0, nOutOfOrder = 0;
    for (int c1 = 51; c1 >= 6; --c1)
        for (int c2 = c1 - 1; c2 >= 5; --c2)
            for (int c3 = c2 - 1; c3 >= 4; --c3)
                for (int c4 = c3 - 1; c4 >= 3; --c4)
                    for (int c5 = c4 - 1; c5 >= 2; --c5) {
                        RankRow row = kNoRanks;
                        HandKey nKey = 0;
                        CardMask five;
                        for (const int c : {c1, c2, c3, c4, c5}) {
                            row = AddRank(row, CardRank(c));
                            nKey += CardKey(c);
                            five |= CardMaskOf(c);
                        }
                        int nLast = 52 * 52;
                        CLastTwoCards(row, nKey, five)
                            .ForEachPairBelow(c5, [&](int c6, int c7, HandValue nValue) {
                                ++nHands;
                                nOutOfOrder += c6 * 52 + c7 >= nLast || c7 >= c6;
                                nLast = c6 * 52 + c7;
                                nWrong += nValue != EvaluateKeyed(nKey + CardKey(c6) + CardKey(c7),
                                                                  five | CardMaskOf(c6) | CardMaskOf(c7));
                            });
                    }
    EXPECT_EQ(nHands, 133784560);
    EXPECT_EQ(nWrong, 0);
    EXPECT_EQ(nOutOfOrder, 0);
}

TEST(CHandEvaluatorTest, SixCardsGiveTheValueOfEachSeventhCard)
{
    // Random six-card hands, and hands with four, five and six cards of a suit.
    std::vector<std::string> hands = {"AhKhQhJh2c3d", "AhKhQhJh9h2c", "AhKhQhJhTh9h", "2s3s4s5sAdAc",
                                      "7c7d7h7sKcQc", "AsAhAdKsKhKd", "9d8d7d6d2d2c"};
    std::mt19937 random(17);
    while (hands.size() < 20000) {
        std::vector<int> deck(kCardCount);
        std::iota(deck.begin(), deck.end(), 0);
        std::shuffle(deck.begin(), deck.end(), random);
        std::string strHand;
        for (int n = 0; n < 6; ++n)
            strHand += CardToText(deck[static_cast<size_t>(n)]);
        hands.push_back(strHand);
    }
    for (const std::string& strHand : hands) {
        SCOPED_TRACE(strHand);
        const std::vector<int> six = Cards(strHand);
        ASSERT_EQ(six.size(), 6u);
        HandKey nKey = 0;
        CardMask cards;
        RankRow row = kNoRanks;
        for (const int c : six) {
            nKey += CardKey(c);
            cards |= CardMaskOf(c);
            row = AddRank(row, CardRank(c));
        }
        // The rank row looked up from the key, and formed card by card.
        const CSeventhCards byKey(nKey, cards);
        const CSeventhCards byRow(row, nKey, cards);
        for (int c = 0; c < kCardCount; ++c) {
            if (cards.Contains(c))
                continue;
            const HandValue nExpected = EvaluateKeyed(nKey + CardKey(c), cards | CardMaskOf(c));
            ASSERT_EQ(byKey.Value(c), nExpected) << CardToText(c);
            ASSERT_EQ(byRow.Value(c), nExpected) << CardToText(c);
        }
        // The cards below the lowest of the six, from the highest down.
        const int nLowest = *std::min_element(six.begin(), six.end());
        int nNext = nLowest - 1;
        byKey.ForEachBelow(nLowest, [&](int c, HandValue nValue) {
            ASSERT_EQ(c, nNext--);
            ASSERT_EQ(nValue, EvaluateKeyed(nKey + CardKey(c), cards | CardMaskOf(c))) << CardToText(c);
        });
        EXPECT_EQ(nNext, -1);
    }
}
