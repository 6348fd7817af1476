/*
 * Checks two ways of measuring how often a range of hole cards hits a category on the flop.
 * CountRangeCategoryHits adds up stored flop counts scaled by the weight of each combination,
 * while CountRangeFlopHits unites sets of flops, so that overlapping categories count a flop once.
 * Both take their codes from filter arrays and write the results back into the filters;
 * CategoryCodeToIndex gives the place of a code's set. The flop sets come from a CPreflopInfos
 * table, which the fixture builds before its first test and frees after the last.
 */
#include "core/categories/FlopHitStatistics.h"

#include "common/UserNotices.h"
#include "core/categories/PreflopInfos.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A code without a single set of its own gives -1. The indexes do not rise with the codes (92
// gives 42, but 94 gives 40), so nothing may rely on their order.
TEST(CategoryCodeToIndexTest, MapsCodesToPreflopCategories)
{
    struct Case
    {
        int nCode;
        int nIndex;
    };
    const Case cases[] = {
        {0, 0},     {10, 1},    {11, 2},   {22, 5},   {31, 7},   {51, 11},   {52, -1},  {60, 12},
        {64, 16},   {70, 17},   {75, 22},  {80, 23},  {81, 24},  {90, 25},   {91, 26},  {92, 42},
        {93, 43},   {94, 40},   {95, 41},  {100, 27}, {110, 28}, {111, 29},  {112, -1}, {113, 35},
        {114, 36},  {115, 38},  {116, 37}, {120, 30}, {124, 34}, {126, 44},  {129, 47}, {1000, -1},
        {1050, -1}, {1110, -1}, {-1, -1},  {1, -1},   {125, -1}, {9999, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nCode);
        EXPECT_EQ(CategoryCodeToIndex(c.nCode), c.nIndex);
    }
}

// Filters whose condition's first code is the given code.
std::vector<HandCategoryFilter> FiltersWithCodes(std::initializer_list<const char*> conditions)
{
    // The array is longer than the lists passed in here, and this helper leaves the remaining
    // entries untouched. A list of more than 100 texts would write past the end.
    std::vector<HandCategoryFilter> filters(100);
    size_t i = 0;
    for (const char* pszCondition : conditions)
        filters[i++].m_Condition.SetText(pszCondition);
    return filters;
}

TEST(CountRangeCategoryHitsTest, PocketAcesAlone)
{
    // Codes 112 and 1050 have no index in CategoryCodeToIndex, yet here they must give the sum of
    // several categories: 512 + 1024 + 6976 + 128 = 8640 flops for 112. Code 9999 names nothing
    // and has to end at zero.
    std::vector<HandCategoryFilter> filters = FiltersWithCodes({"10", "70", "112", "9999", "1050"});
    EXPECT_EQ(CountRangeCategoryHits("100:AhAd", "", filters), 1);
    // Two hole cards leave 50 cards, so there are 50 * 49 * 48 / 6 = 19600 flops, the base of the
    // share for one combination.
    EXPECT_NEAR(filters[0].m_dPercent, 48 * 100.0 / 19600, 1e-9); // 0.2449 %
    EXPECT_NEAR(filters[0].m_dSum, 48, 1e-9);
    EXPECT_NEAR(filters[1].m_dPercent, 14080 * 100.0 / 19600, 1e-9); // 71.84 %
    EXPECT_NEAR(filters[2].m_dSum, 512 + 1024 + 6976 + 128, 1e-9);   // entries 31 to 34
    EXPECT_EQ(filters[3].m_dSum, 0.0);
    EXPECT_EQ(filters[3].m_dPercent, 0.0);
    EXPECT_NEAR(filters[4].m_dSum, 2112, 1e-9); // set + trips + board trips
    EXPECT_EQ(filters[99].m_dPercent, 0.0);
}

TEST(CountRangeCategoryHitsTest, WeightsScaleBothSides)
{
    struct Case
    {
        const char* pszRange;
        double dPercent; // code 71, top pair
    };
    // AKo and AKs both have 5,280 top-pair flops; 72o has entry 19 too.
    const double dAk = 5280 * 100.0 / 19600;
    // Ranks are counted down from the ace at 0, so [7][12] is a seven with a deuce.
    const double dSeven = g_aFlopCategoryCounts[7][12][19] * 100.0 / 19600;
    // A weight prefix stays in force for the combinations after it until the next prefix. In the
    // fourth row both hands therefore weigh 0.25, and their hits are divided by 0.5 * 19600. The
    // weight of a single hand cancels out, and a total weight of zero must give 0 instead of a
    // division by zero.
    const Case cases[] = {
        {"50:AhAd", 0.0},
        {"AhKd", dAk},
        {"50:AhKd,KhAh", dAk},
        {" 25 : Ah Kd , 7h2d", (0.25 * 5280 + 0.25 * g_aFlopCategoryCounts[7][12][19]) * 100 / (0.5 * 19600)},
        {"100:AhKd,100:7h2d", (dAk + dSeven) / 2},
        {"0:AhKd", 0.0},
        {"", 0.0},
        {"AhAh,xx,Ah", 0.0}, // nothing reads
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszRange);
        std::vector<HandCategoryFilter> filters = FiltersWithCodes({"71"});
        // Starts from a stale sum: if the count were added to it, the percentage would come out
        // too high.
        filters[0].m_dSum = 5;
        // The return value is 1 even where no combination can be read, unlike CountRangeFlopHits.
        // The three board cards do not change the expected shares, which still cover all 19600
        // flops.
        EXPECT_EQ(CountRangeCategoryHits(c.pszRange, "AsKsQs", filters), 1);
        EXPECT_NEAR(filters[0].m_dPercent, c.dPercent, 1e-9);
    }
}

// The class of a combination follows its suits, whatever the order of its cards.
TEST(CountRangeCategoryHitsTest, CardOrderDoesNotChangeTheClass)
{
    // Both texts go without a prefix and count at full weight. Taking the class from the card
    // order alone would send one of them to the offsuit class.
    std::vector<HandCategoryFilter> suited = FiltersWithCodes({"30"});
    std::vector<HandCategoryFilter> reversed = FiltersWithCodes({"30"});
    CountRangeCategoryHits("KhAh", "", suited);
    CountRangeCategoryHits("AhKh", "", reversed);
    EXPECT_NEAR(suited[0].m_dSum, 164, 1e-9);
    EXPECT_NEAR(reversed[0].m_dSum, 164, 1e-9);
}

// The tests share one table, built once for the suite, so none of them may change it.
class CountRangeFlopHitsTest : public testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        std::vector<std::string> messages;
        // Collects whatever the constructor reports to the user, so that a report makes the set-up
        // fail with its text.
        const UserMessageSink previous =
            SetUserMessageSink([&](const std::string& strText) { messages.push_back(strText); });
        s_pInfos = std::make_unique<CPreflopInfos>();
        // The lambda refers to the local vector, so the previous sink must be back before this
        // function returns, and the ASSERT below can return early.
        SetUserMessageSink(previous);
        ASSERT_TRUE(messages.empty()) << messages[0];
    }
    static void TearDownTestSuite() { s_pInfos.reset(); }

    static std::unique_ptr<CPreflopInfos> s_pInfos;
};

std::unique_ptr<CPreflopInfos> CountRangeFlopHitsTest::s_pInfos;

struct FlopHitsResult
{
    int nReturn;
    double dA;
    double dB;
    double dEither;
};

// Runs one condition text per side. On success it also checks that the first filter of each side
// received the same share as the matching output argument.
FlopHitsResult RunFlopHits(const CPreflopInfos* pInfos, const char* pszRange, const char* pszA,
                           const char* pszB)
{
    std::vector<HandCategoryFilter> a = FiltersWithCodes({pszA});
    std::vector<HandCategoryFilter> b = FiltersWithCodes({pszB});
    // An empty text switches the filter off, and the cases below expect a share of 0 for that
    // side.
    a[0].m_bUseCondition = *pszA ? 1 : 0;
    b[0].m_bUseCondition = *pszB ? 1 : 0;
    // No share can be -1, so a value that the call did not write stands out.
    FlopHitsResult result{-1, -1, -1, -1};
    result.nReturn = CountRangeFlopHits(pInfos, pszRange, a, b, result.dA, result.dB, result.dEither);
    if (result.nReturn == 1) {
        EXPECT_DOUBLE_EQ(a[0].m_dPercent, result.dA);
        EXPECT_DOUBLE_EQ(b[0].m_dPercent, result.dB);
    }
    return result;
}

// The flops are summed over the combinations, each with 19600 flops of its own: 164 flops from one
// of two hands give 164 * 100 / 39200, about 0.418 %.
double Percent(double dFlops, int nCombinations)
{
    return dFlops * 100.0 / (nCombinations * 19600.0);
}

TEST_F(CountRangeFlopHitsTest, UnionsOfPreflopSets)
{
    struct Case
    {
        const char* pszRange;
        const char* pszA;
        const char* pszB;
        double dA;
        double dB;
        double dEither;
    };
    // For the aces, 14080 is the 220 choices of three different ranks below the ace times 4 * 4 *
    // 4 suits. The last row has both sides switched off, which still counts as a result: the call
    // returns 1 with shares of zero.
    const Case cases[] = {
        // the same set on both sides counts each flop once in "either"
        {"AhAd", "70", "70", Percent(14080, 1), Percent(14080, 1), Percent(14080, 1)},
        // disjoint made hands add up
        {"AhAd", "10", "50", Percent(48, 1), Percent(2112, 1), Percent(2160, 1)},
        // alternatives of a group are one union; 52 has no set and is skipped
        {"AhAd", "10|50|52|70", "", Percent(48 + 2112 + 14080, 1), 0, Percent(48 + 2112 + 14080, 1)},
        // only the first group counts
        {"AhAd", "70&10", "", Percent(14080, 1), 0, Percent(14080, 1)},
        // weights play no part; each combination counts once
        {"10:AhAd, 100:KhAh", "30", "", Percent(0 + 164, 2), 0, Percent(164, 2)},
        // the made-hand categories with a set cover every flop but board trips (44 for AK)
        {"AhKd", "0|10|11|20|21|22|30|31|40|41|50|51|60|61|62|63|64|70|71|72|73|74|75|80|81|100", "",
         Percent(19600 - 44, 1), 0, Percent(19600 - 44, 1)},
        // the overlays are unions of their parts: 90 = 94 + 92 for a hand with an ace
        {"AhKd", "90", "94|92", Percent(13136, 1), Percent(13136, 1), Percent(13136, 1)},
        {"AhKd,7h2d", "", "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pszRange << " A " << c.pszA << " B " << c.pszB);
        const FlopHitsResult result = RunFlopHits(s_pInfos.get(), c.pszRange, c.pszA, c.pszB);
        EXPECT_EQ(result.nReturn, 1);
        EXPECT_NEAR(result.dA, c.dA, 1e-9);
        EXPECT_NEAR(result.dB, c.dB, 1e-9);
        EXPECT_NEAR(result.dEither, c.dEither, 1e-9);
    }
}

// Overpair and a backdoor flush draw overlap: "either" lies between the larger share and the sum, and
// equals A + B - both, where "both" is what the same sets give when intersected by hand.
TEST_F(CountRangeFlopHitsTest, EitherCountsAFlopInBothSetsOnce)
{
    const FlopHitsResult result = RunFlopHits(s_pInfos.get(), "AhAd", "70", "124");
    ASSERT_EQ(result.nReturn, 1);
    // The sets are addressed by the two rank indexes, 0 and 0 for aces, and by category. Within
    // one class the same bit stands for the same flop, so a bitwise AND followed by a bit count
    // gives the overlap.
    const std::uint8_t* pOverpair = s_pInfos->GetBitset(0, 0, CategoryCodeToIndex(70));
    const std::uint8_t* pBackdoor = s_pInfos->GetBitset(0, 0, CategoryCodeToIndex(124));
    int nBoth = 0;
    for (int i = 0; i < kPreflopBlockBytes; ++i)
        nBoth += __builtin_popcount(pOverpair[i] & pBackdoor[i]);
    // Without an overlap the union would be a plain sum, and the case could not tell the two
    // apart.
    EXPECT_GT(nBoth, 0);
    EXPECT_NEAR(result.dEither, Percent(14080 + 5016 - nBoth, 1), 1e-9);
    EXPECT_LT(result.dEither, result.dA + result.dB);
}

// Failure returns 0 and leaves outputs and filters as they were, which the preset values make
// visible. AhAh names one card twice and so yields no combination, just like a text of separators.
TEST_F(CountRangeFlopHitsTest, NoResultWithoutTableOrCombinations)
{
    struct Case
    {
        const CPreflopInfos* pInfos;
        const char* pszRange;
    };
    const Case cases[] = {
        {nullptr, "AhAd"}, {s_pInfos.get(), ""}, {s_pInfos.get(), " , ,"}, {s_pInfos.get(), "AhAh"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszRange);
        std::vector<HandCategoryFilter> a = FiltersWithCodes({"70"});
        std::vector<HandCategoryFilter> b = FiltersWithCodes({"70"});
        a[0].m_dSum = 7;
        double dA = -1;
        double dB = -1;
        double dEither = -1;
        EXPECT_EQ(CountRangeFlopHits(c.pInfos, c.pszRange, a, b, dA, dB, dEither), 0);
        EXPECT_EQ(dA, -1);
        EXPECT_EQ(dB, -1);
        EXPECT_EQ(dEither, -1);
        EXPECT_EQ(a[0].m_dSum, 7);
    }
}

TEST_F(CountRangeFlopHitsTest, UsesTheGivenTable)
{
    // The same filters go through a failed call and then a successful one, so the null table must
    // leave nothing behind that alters the second result.
    std::vector<HandCategoryFilter> a = FiltersWithCodes({"70"});
    std::vector<HandCategoryFilter> b = FiltersWithCodes({""});
    a[0].m_bUseCondition = 1;
    double dA = 0;
    double dB = 0;
    double dEither = 0;
    EXPECT_EQ(CountRangeFlopHits(nullptr, "AhAd", a, b, dA, dB, dEither), 0);
    EXPECT_EQ(CountRangeFlopHits(s_pInfos.get(), "AhAd", a, b, dA, dB, dEither), 1);
    EXPECT_NEAR(dA, Percent(14080, 1), 1e-9);
}

} // namespace
