#include "core/lut/LutTables.h"

#include "core/cards/CardMask.h"
#include "core/cards/HandEvaluator.h"
#include "platform/base/FileIO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---- Reference values, written from the rules for exactly five ranks (1 = deuce ... 13 = ace) ----

uint32_t Value(int nCategory, int nHigherPair, int nMain, uint32_t nKickers)
{
    return uint32_t(nCategory) << 24 | uint32_t(nHigherPair) << 20 | uint32_t(nMain) << 16 | nKickers;
}

uint32_t Bit(int r)
{
    return 1u << (r - 1);
}

// Top rank of a straight of five ranks (5 for A-2-3-4-5 given as 13,4,3,2,1), 0 when not a straight.
int StraightTopOfFive(std::vector<int> ranks)
{
    std::sort(ranks.rbegin(), ranks.rend());
    for (int n = 1; n < 5; ++n) {
        if (ranks[n] == ranks[n - 1])
            return 0;
    }
    if (ranks[0] - ranks[4] == 4)
        return ranks[0];
    if (ranks[0] == 13 && ranks[1] == 4)
        return 4;
    return 0;
}

// Value of five ranks judged without suits (never a flush).
uint32_t FiveRankValue(const std::vector<int>& ranks)
{
    std::map<int, int> counts;
    for (int r : ranks)
        ++counts[r];
    std::vector<std::pair<int, int>> groups; // (count, rank), largest groups and ranks first
    for (auto [r, c] : counts)
        groups.push_back({c, r});
    std::sort(groups.rbegin(), groups.rend());
    uint32_t nSingles = 0;
    for (auto [c, r] : groups) {
        if (c == 1)
            nSingles |= Bit(r);
    }
    if (groups[0].first == 4)
        return Value(7, 0, groups[0].second + 1, Bit(groups[1].second));
    if (groups[0].first == 3 && groups[1].first == 2)
        return Value(6, 0, groups[0].second + 1, Bit(groups[1].second));
    if (int nTop = StraightTopOfFive(ranks))
        return Value(4, 0, nTop + 1, 0);
    if (groups[0].first == 3)
        return Value(3, 0, groups[0].second + 1, nSingles);
    if (groups[0].first == 2 && groups[1].first == 2)
        return Value(2, groups[0].second + 1, groups[1].second + 1, nSingles);
    if (groups[0].first == 2)
        return Value(1, 0, groups[0].second + 1, nSingles);
    return Value(0, 0, 0, nSingles);
}

// Value of five distinct ranks in one suit.
uint32_t FiveSuitedValue(const std::vector<int>& ranks)
{
    if (int nTop = StraightTopOfFive(ranks))
        return Value(8, 0, nTop + 1, 0);
    uint32_t nBits = 0;
    for (int r : ranks)
        nBits |= Bit(r);
    return Value(5, 0, 0, nBits);
}

// Best value over all five-rank subsets (the layout orders values of five cards correctly).
template <class F> uint32_t BestOfFive(const std::vector<int>& ranks, F value)
{
    const int n = static_cast<int>(ranks.size());
    uint32_t nBest = 0;
    for (int nMask = 0; nMask < (1 << n); ++nMask) {
        if (__builtin_popcount(nMask) != 5)
            continue;
        std::vector<int> five;
        for (int i = 0; i < n; ++i) {
            if (nMask & (1 << i))
                five.push_back(ranks[i]);
        }
        nBest = std::max(nBest, value(five));
    }
    return nBest;
}

// ---- Walking the tables ----

class CLutTablesTest : public testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        s_pRanks = AllocLutRanks();
        BuildLutRanks(s_pRanks);
        s_pSuits = AllocLutSuitsEvals();
        BuildLutSuitsEvals(s_pSuits);
    }
    static void TearDownTestSuite()
    {
        FreeLut(s_pSuits);
        FreeLut(s_pRanks);
        s_pSuits = s_pRanks = nullptr;
    }

    // State reached from the root by the ranks, in the order given.
    static uint32_t Walk(const uint32_t* pBlock, const std::vector<int>& ranks)
    {
        uint32_t nState = 0;
        for (int r : ranks)
            nState = pBlock[nState + r];
        return nState;
    }

    // Every multiset of nSize ranks with at most nMax of a rank, as non-decreasing rank lists.
    static void Multisets(int nSize, int nMax, std::vector<std::vector<int>>& out, std::vector<int>& current,
                          int nFrom = 1)
    {
        if (static_cast<int>(current.size()) == nSize) {
            out.push_back(current);
            return;
        }
        for (int r = nFrom; r <= 13; ++r) {
            if (std::count(current.begin(), current.end(), r) >= nMax)
                continue;
            current.push_back(r);
            Multisets(nSize, nMax, out, current, r);
            current.pop_back();
        }
    }
    static std::vector<std::vector<int>> Multisets(int nSize, int nMax)
    {
        std::vector<std::vector<int>> out;
        std::vector<int> current;
        Multisets(nSize, nMax, out, current);
        return out;
    }

    static bool AllDistinct(const std::vector<int>& ranks)
    {
        return std::set<int>(ranks.begin(), ranks.end()).size() == ranks.size();
    }

    // Table value of five to seven ranks: rank-only, or as one suit (distinct ranks).
    static uint32_t TableValue(const std::vector<int>& ranks, bool bOneSuit)
    {
        const uint32_t nSuitSlot = bOneSuit ? 14 : 0;
        if (ranks.size() < 7)
            return s_pRanks[Walk(s_pRanks, ranks) + nSuitSlot];
        return s_pRanks[Walk(s_pRanks, {ranks.begin(), ranks.begin() + 6}) + nSuitSlot + ranks[6]];
    }

    static uint32_t* s_pRanks;
    static uint32_t* s_pSuits;
};

uint32_t* CLutTablesTest::s_pRanks = nullptr;
uint32_t* CLutTablesTest::s_pSuits = nullptr;

TEST_F(CLutTablesTest, BlocksHaveTheirFixedSizes)
{
    // LUT Ranks: 4 + 52 x 2,380 (levels 0-4) + 56 x 4,889 + 60 x 1,287 (level 5 and its sink)
    // + 56 x 16,680 + 112 x 1,716 (level 6 and its sink).
    EXPECT_EQ(kLutRanksBytes, 4u + 52 * 2380 + 56 * 4889 + 60 * 1287 + 56 * 16680 + 112 * 1716);
    EXPECT_EQ(kLutRanksBytes, 1601040u);
    // LUT Suits Evals: 4 + 52 x 93 + 84 x 1,003 + 32 x 1,288.
    EXPECT_EQ(kLutSuitsEvalsBytes, 4u + 52 * 93 + 84 * 1003 + 32 * 1288);
    EXPECT_EQ(kLutSuitsEvalsBytes, 130308u);
}

TEST_F(CLutTablesTest, RankStatesPerLevelMatchTheMultisetCounts)
{
    constexpr size_t nSlots = kLutRanksBytes / 4;
    // Multisets of k ranks with at most four of a rank: 13, 91, 455, 1,820, 6,175, 18,395.
    const size_t anExpected[7] = {1, 13, 91, 455, 1820, 6175, 18395};
    for (int nLevel = 1; nLevel <= 6; ++nLevel) {
        SCOPED_TRACE(nLevel);
        std::set<uint32_t> states;
        for (const auto& ranks : Multisets(nLevel, 4)) {
            const uint32_t nState = Walk(s_pRanks, ranks);
            // The state's slots lie inside the block: slots 0-13, 0-14 for five distinct ranks, 0-27 for six.
            const bool bDistinct = AllDistinct(ranks);
            const uint32_t nStateSlots = nLevel == 6 && bDistinct ? 28 : nLevel == 5 && bDistinct ? 15 : 14;
            ASSERT_LE(nState + nStateSlots, nSlots);
            states.insert(nState);
        }
        EXPECT_EQ(states.size(), anExpected[nLevel]);
    }
}

TEST_F(CLutTablesTest, EveryArrivalOrderReachesTheSameState)
{
    std::mt19937 random(5);
    for (const auto& sorted : Multisets(6, 4)) {
        std::vector<int> ranks = sorted;
        const uint32_t nState = Walk(s_pRanks, ranks);
        for (int n = 0; n < 3; ++n) {
            std::shuffle(ranks.begin(), ranks.end(), random);
            ASSERT_EQ(Walk(s_pRanks, ranks), nState);
        }
    }
    std::vector<int> ranks = {13, 13, 12, 12, 7, 3, 3};
    const uint32_t nValue = s_pRanks[Walk(s_pRanks, {13, 13, 12, 12, 7, 3}) + 3];
    std::sort(ranks.begin(), ranks.end());
    do {
        ASSERT_EQ(s_pRanks[Walk(s_pRanks, {ranks.begin(), ranks.begin() + 6}) + ranks[6]], nValue);
    } while (std::next_permutation(ranks.begin(), ranks.end()));
}

TEST_F(CLutTablesTest, RankValuesMatchTheBestFiveOfTheReference)
{
    int nChecked = 0;
    for (const auto& ranks : Multisets(5, 4)) {
        ASSERT_EQ(s_pRanks[Walk(s_pRanks, ranks)], FiveRankValue(ranks));
        if (AllDistinct(ranks)) {
            ASSERT_EQ(s_pRanks[Walk(s_pRanks, ranks) + 14], FiveSuitedValue(ranks));
        }
        ++nChecked;
    }
    for (const auto& ranks : Multisets(6, 4)) {
        const uint32_t nState = Walk(s_pRanks, ranks);
        ASSERT_EQ(s_pRanks[nState], BestOfFive(ranks, FiveRankValue));
        if (AllDistinct(ranks)) {
            ASSERT_EQ(s_pRanks[nState + 14], BestOfFive(ranks, FiveSuitedValue));
            for (int r = 1; r <= 13; ++r) {
                std::vector<int> seven = ranks;
                seven.push_back(r);
                const uint32_t nExpected = AllDistinct(seven) ? BestOfFive(seven, FiveSuitedValue) : 0;
                ASSERT_EQ(s_pRanks[nState + 14 + r], nExpected) << "rank " << r;
            }
        }
        ++nChecked;
    }
    for (const auto& ranks : Multisets(7, 4)) {
        const uint32_t nState = Walk(s_pRanks, {ranks.begin(), ranks.begin() + 6});
        ASSERT_EQ(s_pRanks[nState + ranks[6]], BestOfFive(ranks, FiveRankValue));
        ++nChecked;
    }
    EXPECT_EQ(nChecked, 6175 + 18395 + 49205);
}

TEST_F(CLutTablesTest, NamedRankSetsGiveTheirValues)
{
    struct Case
    {
        std::vector<int> ranks;
        uint32_t nValue;
    };
    const Case aCases[] = {
        // A A A A K K K: four aces (14) with a king kicker (bit 11).
        {{13, 13, 13, 13, 12, 12, 12}, Value(7, 0, 14, Bit(12))},
        // A K Q J T 9 8: the ace-high straight.
        {{13, 12, 11, 10, 9, 8, 7}, Value(4, 0, 14, 0)},
        // Three pairs A A K K Q Q 2: aces and kings, the queen of the third pair as kicker.
        {{13, 13, 12, 12, 11, 11, 1}, Value(2, 14, 13, Bit(11))},
        // Two three of a kinds K K K 7 7 7 2: kings full of sevens.
        {{12, 12, 12, 6, 6, 6, 1}, Value(6, 0, 13, Bit(6))},
        // A A K Q J 3 2 + a pair of aces with king, queen and jack.
        {{13, 13, 12, 11, 10, 2, 1}, Value(1, 0, 14, Bit(12) | Bit(11) | Bit(10))},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nValue);
        const uint32_t nState = Walk(s_pRanks, {c.ranks.begin(), c.ranks.begin() + 6});
        EXPECT_EQ(s_pRanks[nState + c.ranks[6]], c.nValue);
    }
    // A 5 4 3 2: the five-high straight, and as one suit the five-high straight flush.
    const uint32_t nWheel = Walk(s_pRanks, {13, 4, 3, 2, 1});
    EXPECT_EQ(s_pRanks[nWheel], Value(4, 0, 5, 0));
    EXPECT_EQ(s_pRanks[nWheel + 14], Value(8, 0, 5, 0));
    // Seven distinct ranks in one suit: six plus the seventh through slot 14 + r.
    const uint32_t nSix = Walk(s_pRanks, {13, 12, 11, 10, 2, 1});
    EXPECT_EQ(s_pRanks[nSix + 14 + 9], Value(8, 0, 14, 0)); // the ten completes the royal flush
    EXPECT_EQ(s_pRanks[nSix + 14 + 13], 0u);                // the ace is already among the six
}

TEST_F(CLutTablesTest, AFifthCardOfARankLeadsToZeroValues)
{
    const uint32_t nFour = Walk(s_pRanks, {7, 7, 7, 7});
    const uint32_t nSink5 = s_pRanks[nFour + 7];
    EXPECT_EQ(s_pRanks[nSink5], 0u);
    const uint32_t nSink6 = s_pRanks[nSink5 + 3];
    EXPECT_EQ(s_pRanks[nSink6], 0u);
    for (int r = 1; r <= 13; ++r) {
        EXPECT_EQ(s_pRanks[nSink5 + r], nSink6);
        EXPECT_EQ(s_pRanks[nSink6 + r], 0u);
    }
    // From level 5 and from level 6 as well.
    EXPECT_EQ(s_pRanks[s_pRanks[Walk(s_pRanks, {7, 7, 7, 7, 2}) + 7]], 0u);
    EXPECT_EQ(s_pRanks[Walk(s_pRanks, {7, 7, 7, 7, 2, 3}) + 7], 0u);
}

TEST_F(CLutTablesTest, SuitStatesAreSetsOfDistinctRanks)
{
    constexpr size_t nSlots = kLutSuitsEvalsBytes / 4;
    // Sets of k distinct ranks: 13, 78, 286, 715, 1,287; slots per state 13, 13, 21, 21, 8.
    const size_t anExpected[6] = {1, 13, 78, 286, 715, 1287};
    const uint32_t anLastSlot[6] = {13, 13, 13, 21, 21, 8};
    for (int nLevel = 1; nLevel <= 5; ++nLevel) {
        SCOPED_TRACE(nLevel);
        std::set<uint32_t> states;
        for (const auto& ranks : Multisets(nLevel, 1)) {
            const uint32_t nState = Walk(s_pSuits, ranks);
            ASSERT_LT(nState + anLastSlot[nLevel], nSlots);
            // The cache slots stay 0 after the build.
            if (nLevel >= 3) {
                for (uint32_t n = nLevel == 5 ? 1 : 14; n <= anLastSlot[nLevel]; ++n)
                    ASSERT_EQ(s_pSuits[nState + n], 0u);
            }
            states.insert(nState);
        }
        EXPECT_EQ(states.size(), anExpected[nLevel]);
        // Any order of the same set meets in one state.
        EXPECT_EQ(Walk(s_pSuits, {9, 3, 12, 1, 7}), Walk(s_pSuits, {1, 3, 7, 9, 12}));
    }
    // A repeated rank leads to the sink of the next level, and sinks lead to sinks.
    const uint32_t nPair = Walk(s_pSuits, {5, 5});
    const uint32_t nSet = Walk(s_pSuits, {5, 6});
    EXPECT_NE(nPair, nSet);
    EXPECT_EQ(Walk(s_pSuits, {4, 5, 5}), Walk(s_pSuits, {5, 5, 4}));
    EXPECT_EQ(Walk(s_pSuits, {1, 2, 3, 4, 4}), Walk(s_pSuits, {6, 6, 1, 2, 3}));
    for (uint32_t n = 1; n <= 8; ++n)
        EXPECT_EQ(s_pSuits[Walk(s_pSuits, {6, 6, 1, 2, 3}) + n], 0u);
}

// The card evaluator as a second oracle: the table values order every five to seven ranks as the
// evaluator orders the same ranks dealt as cards (spread over the suits, so that no flush forms, or all in
// spades): same categories, same ties, same order.
TEST_F(CLutTablesTest, OrderAgreesWithTheCardEvaluator)
{
    for (int nCount = 5; nCount <= 7; ++nCount) {
        for (const bool bOneSuit : {false, true}) {
            SCOPED_TRACE(std::to_string(nCount) + (bOneSuit ? " ranks of one suit" : " ranks"));
            std::vector<std::pair<uint32_t, HandValue>> values;
            for (const std::vector<int>& ranks : Multisets(nCount, bOneSuit ? 1 : 4)) {
                std::vector<int> cards;
                for (size_t i = 0; i < ranks.size(); ++i)
                    cards.push_back(MakeCard(ranks[i] - 1, bOneSuit ? kSuitSpades : int(i % 4)));
                values.emplace_back(TableValue(ranks, bOneSuit), EvaluateCardList(cards.data(), nCount));
            }
            std::sort(values.begin(), values.end());
            int nFaults = 0;
            for (size_t i = 0; i < values.size(); ++i) {
                nFaults += int(values[i].first >> 24) != HandValueCategory(values[i].second);
                if (i > 0) {
                    nFaults += (values[i - 1].first == values[i].first) !=
                               (values[i - 1].second == values[i].second);
                    nFaults += values[i - 1].second > values[i].second;
                }
            }
            EXPECT_EQ(nFaults, 0);
        }
    }
}

TEST_F(CLutTablesTest, ProgramFolderFileMapsToTheBuiltRanksBlock)
{
    // The build writes the file beside the test program.
    const uint32_t* pMapped = GetMappedLutRanks();
    ASSERT_NE(pMapped, nullptr);
    EXPECT_EQ(std::memcmp(pMapped, s_pRanks, kLutRanksBytes), 0);
    EXPECT_EQ(GetMappedLutRanks(), pMapped);
}

TEST_F(CLutTablesTest, OnlyAWholeRanksFileOfThisFormatIsMapped)
{
    std::string strFolder = (std::filesystem::temp_directory_path() / "brantel-lut-XXXXXX").string();
    ASSERT_NE(mkdtemp(strFolder.data()), nullptr);
    const std::string strPath = strFolder + "/" + kLutRanksFile;
    const std::string saved = SaveLutRanks(s_pRanks);
    std::string otherMagic = saved;
    otherMagic[7] ^= 1;
    std::string otherSize = saved;
    otherSize[8] ^= 1;
    struct Case
    {
        const char* pszName;
        std::string bytes;
        bool bMapped;
    };
    const Case aCases[] = {
        {"whole", saved, true},
        {"one byte short", saved.substr(0, saved.size() - 1), false},
        {"one byte more", saved + '\0', false},
        {"other format", otherMagic, false},
        {"other block size", otherSize, false},
        {"empty", "", false},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        ASSERT_TRUE(WriteFileAtomic(strPath, c.bytes));
        const uint32_t* pMapped = MapLutRanksFile(strPath);
        EXPECT_EQ(pMapped != nullptr, c.bMapped);
        if (pMapped) {
            EXPECT_EQ(std::memcmp(pMapped, s_pRanks, kLutRanksBytes), 0);
            UnmapLutRanks(pMapped);
        }
    }
    std::filesystem::remove_all(strFolder);
    EXPECT_EQ(MapLutRanksFile(strPath), nullptr); // missing
}

TEST(CLutBinomialTest, TableHoldsTheBinomialCoefficients)
{
    struct Case
    {
        int n, k;
        int64_t nExpected;
    };
    const Case aCases[] = {
        {0, 0, 1},       {52, 0, 1}, {52, 1, 52}, {52, 5, 2598960}, {48, 5, 1712304},    {44, 5, 1086008},
        {32, 5, 201376}, {4, 2, 6},  {3, 4, 0},   {0, 9, 0},        {52, 9, 3679075400}, // larger than 2^31 -
                                                                                         // 1
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.n << " " << c.k);
        EXPECT_EQ(Binomial(c.n, c.k), c.nExpected);
    }
    // Pascal's rule over the whole table.
    for (int k = 1; k <= 9; ++k)
        for (int n = 1; n <= 52; ++n)
            ASSERT_EQ(Binomial(n, k), Binomial(n - 1, k - 1) + Binomial(n - 1, k)) << n << " " << k;
}

TEST(CLutFatalErrorDeathTest, WritesTheMessageAndEndsTheProcess)
{
    EXPECT_EXIT(LutFatalError("LUT Ranks Couldn't allocate memory for lookup table"),
                testing::ExitedWithCode(255),
                "FATAL ERROR: LUT Ranks Couldn't allocate memory for lookup table\n");
}

} // namespace
