#include "core/lut/LutTables.h"

#include "core/cards/CardMask.h"
#include "core/cards/HandEvaluator.h"
#include "tests/core/multiway/ShowdownTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t kRanksSlots = kLutRanksBytes / 4;
constexpr uint32_t kSuitsSlots = kLutSuitsEvalsBytes / 4;

// Ranks 1..13 of a text such as "AAAAKKK".
std::vector<int> Ranks(const std::string& strRanks)
{
    std::vector<int> ranks;
    for (char c : strRanks)
        ranks.push_back(static_cast<int>(std::string("23456789TJQKA").find(c)) + 1);
    return ranks;
}

// The state reached from the root by the ranks.
uint32_t Walk(const uint32_t* pBlock, const std::vector<int>& ranks, size_t nCount)
{
    uint32_t nState = 0;
    for (size_t i = 0; i < nCount; ++i)
        nState = pBlock[nState + ranks[i]];
    return nState;
}

// Rank-only value of five to seven ranks.
LutHandValue RankValue(const std::vector<int>& ranks)
{
    const uint32_t* pRanks = TestLutRanks();
    if (ranks.size() == 7)
        return pRanks[Walk(pRanks, ranks, 6) + ranks[6]];
    return pRanks[Walk(pRanks, ranks, ranks.size())];
}

// One-suit value of five to seven distinct ranks.
LutHandValue OneSuitValue(const std::vector<int>& ranks)
{
    const uint32_t* pRanks = TestLutRanks();
    if (ranks.size() == 7)
        return pRanks[Walk(pRanks, ranks, 6) + 14 + ranks[6]];
    return pRanks[Walk(pRanks, ranks, ranks.size()) + 14];
}

LutHandValue Value(int nCategory, int nHigherPair, int nMain, std::vector<int> kickers)
{
    LutHandValue nValue = static_cast<LutHandValue>(nCategory) << 24 | nHigherPair << 20 | nMain << 16;
    for (int r : kickers)
        nValue |= 1u << (r - 1);
    return nValue;
}

// Every multiset of nCount ranks with at most four of a rank, ranks descending.
void ForEachMultiset(int nCount, const std::function<void(const std::vector<int>&)>& visit)
{
    std::vector<int> ranks;
    std::function<void(int)> next = [&](int nMax) {
        if (static_cast<int>(ranks.size()) == nCount) {
            visit(ranks);
            return;
        }
        for (int r = nMax; r >= 1; --r) {
            const size_t n = ranks.size();
            if (n >= 4 && ranks[n - 4] == r)
                continue;
            ranks.push_back(r);
            next(r);
            ranks.pop_back();
        }
    };
    next(13);
}

// Card-layer value of the ranks dealt in suits: all in one suit, or spread so that no suit holds five.
HandValue CardValue(const std::vector<int>& ranks, bool bOneSuit)
{
    std::vector<int> cards;
    for (size_t i = 0; i < ranks.size(); ++i)
        cards.push_back(MakeCard(ranks[i] - 1, bOneSuit ? kSuitSpades : static_cast<int>(i % 4)));
    return EvaluateCardList(cards.data(), static_cast<int>(cards.size()));
}

// The two value lists order the hands alike: same order, same ties, same categories.
void ExpectSameOrder(std::vector<std::pair<LutHandValue, HandValue>> values, const std::string& strWhat)
{
    SCOPED_TRACE(strWhat);
    std::sort(values.begin(), values.end());
    int nFaults = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        if (static_cast<int>(values[i].first >> 24) != HandValueCategory(values[i].second))
            ++nFaults;
        if (i > 0 && (values[i - 1].first == values[i].first) != (values[i - 1].second == values[i].second))
            ++nFaults;
        if (i > 0 && values[i - 1].second > values[i].second)
            ++nFaults;
    }
    EXPECT_EQ(nFaults, 0);
}

TEST(LutTablesTest, BlockSizesAndStatesPerLevel)
{
    EXPECT_EQ(kLutRanksBytes, 1601040u);
    EXPECT_EQ(kLutSuitsEvalsBytes, 130308u);

    // "LUT Ranks": every order of a multiset meets in one state; 13, 91, 455, 1,820, 6,175 and 18,395 states.
    const uint32_t* pRanks = TestLutRanks();
    const size_t anRankStates[7] = {1, 13, 91, 455, 1820, 6175, 18395};
    for (int k = 1; k <= 6; ++k) {
        std::map<std::vector<int>, uint32_t> states;
        bool bInside = true;
        bool bOrderFree = true;
        ForEachMultiset(k, [&](const std::vector<int>& ranks) {
            std::vector<int> order = ranks;
            const uint32_t nState = Walk(pRanks, order, k);
            std::reverse(order.begin(), order.end());
            bOrderFree = bOrderFree && Walk(pRanks, order, k) == nState;
            bInside = bInside && nState < kRanksSlots;
            states[ranks] = nState;
        });
        std::set<uint32_t> distinct;
        for (const auto& entry : states)
            distinct.insert(entry.second);
        EXPECT_EQ(distinct.size(), anRankStates[k]) << "level " << k;
        EXPECT_TRUE(bInside) << "level " << k;
        EXPECT_TRUE(bOrderFree) << "level " << k;
    }

    // "LUT Suits Evals": 13, 78, 286, 715 and 1,287 sets of distinct ranks.
    const uint32_t* pSuits = TestLutSuitsEvals();
    const size_t anSuitStates[6] = {1, 13, 78, 286, 715, 1287};
    for (int k = 1; k <= 5; ++k) {
        std::set<uint32_t> distinct;
        for (uint32_t nMask = 0; nMask < (1u << 13); ++nMask) {
            if (std::popcount(nMask) != k)
                continue;
            std::vector<int> ranks;
            for (int r = 13; r >= 1; --r)
                if (nMask & (1u << (r - 1)))
                    ranks.push_back(r);
            const uint32_t nState = Walk(pSuits, ranks, k);
            std::reverse(ranks.begin(), ranks.end());
            EXPECT_EQ(Walk(pSuits, ranks, k), nState);
            EXPECT_LT(nState + (k == 5 ? 8u : k >= 3 ? 21u : 13u), kSuitsSlots);
            distinct.insert(nState);
        }
        EXPECT_EQ(distinct.size(), anSuitStates[k]) << "level " << k;
    }
}

TEST(LutTablesTest, ValuesOfKnownRankSets)
{
    struct Case
    {
        const char* pszRanks;
        bool bOneSuit;
        LutHandValue nExpected;
    };
    const Case aCases[] = {
        {"AAAAKKK", false, Value(7, 0, 14, {12})},      // four aces, king kicker
        {"AKQJT98", false, Value(4, 0, 14, {})},        // ace-high straight
        {"A5432", false, Value(4, 0, 5, {})},           // the lowest straight, top card 5
        {"A5432", true, Value(8, 0, 5, {})},            // ... and its straight flush
        {"AAQJT", false, Value(1, 0, 14, {11, 10, 9})}, // aces with queen, jack, ten: bits 8, 9, 10
        {"KK9955A", false, Value(2, 13, 9, {13})},      // three pairs: the two highest and the ace
        {"KK99553", false, Value(2, 13, 9, {4})},       // ... the kicker may be the third pair
        {"9995552", false, Value(6, 0, 9, {4})},        // two three of a kind: nines full of fives
        {"AKQJT9", true, Value(8, 0, 14, {})},          // royal flush among six suited ranks
        {"AK9742", true, Value(5, 0, 0, {13, 12, 8, 6, 3})},
        {"KQ97532", false, Value(0, 0, 0, {12, 11, 8, 6, 4})},
        {"6543A2K", true, Value(8, 0, 6, {})}, // six-high straight flush beats the wheel
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszRanks);
        std::vector<int> ranks = Ranks(c.pszRanks);
        EXPECT_EQ(c.bOneSuit ? OneSuitValue(ranks) : RankValue(ranks), c.nExpected);
        // Any order of the same ranks reaches the same value.
        std::mt19937 rng(7);
        for (int i = 0; i < 5; ++i) {
            std::shuffle(ranks.begin(), ranks.end(), rng);
            EXPECT_EQ(c.bOneSuit ? OneSuitValue(ranks) : RankValue(ranks), c.nExpected);
        }
    }
}

TEST(LutTablesTest, FifthCardOfARankAndRepeatedSuitRanksGiveZero)
{
    const uint32_t* pRanks = TestLutRanks();
    EXPECT_EQ(RankValue(Ranks("AAAAK")), Value(7, 0, 14, {12}));
    EXPECT_EQ(pRanks[Walk(pRanks, Ranks("AAAAA"), 5)], 0u);
    EXPECT_EQ(RankValue(Ranks("AAAAKKA")), 0u);
    EXPECT_EQ(pRanks[Walk(pRanks, Ranks("AAAAKA"), 6)], 0u);
    // Slot 14 + r of six distinct ranks is 0 when r is one of them.
    const uint32_t nSix = Walk(pRanks, Ranks("AKQJ92"), 6);
    for (int r : Ranks("AKQJ92"))
        EXPECT_EQ(pRanks[nSix + 14 + r], 0u);
    EXPECT_EQ(pRanks[nSix + 14 + Ranks("T")[0]], Value(8, 0, 14, {}));
}

TEST(LutTablesTest, OrderAgreesWithTheCardEvaluator)
{
    for (int nCount = 5; nCount <= 7; ++nCount) {
        std::vector<std::pair<LutHandValue, HandValue>> rankValues;
        std::vector<std::pair<LutHandValue, HandValue>> suitValues;
        ForEachMultiset(nCount, [&](const std::vector<int>& ranks) {
            rankValues.emplace_back(RankValue(ranks), CardValue(ranks, false));
            if (std::adjacent_find(ranks.begin(), ranks.end()) == ranks.end())
                suitValues.emplace_back(OneSuitValue(ranks), CardValue(ranks, true));
        });
        ExpectSameOrder(rankValues, std::to_string(nCount) + " ranks");
        ExpectSameOrder(suitValues, std::to_string(nCount) + " ranks of one suit");
    }
}

TEST(LutTablesTest, Binomials)
{
    struct Case
    {
        int n;
        int k;
        int64_t nExpected;
    };
    const Case aCases[] = {{52, 5, 2598960}, {48, 5, 1712304}, {46, 5, 1370754},    {32, 5, 201376},
                           {0, 0, 1},        {5, 7, 0},        {52, 9, 3679075400}, {47, 1, 47}};
    for (const Case& c : aCases)
        EXPECT_EQ(Binomial(c.n, c.k), c.nExpected) << c.n << " " << c.k;
}

} // namespace
