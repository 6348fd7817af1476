/*
 * Tests the shipped filter file in two passes. The first reads its raw lines, checks their fixed
 * layout and collects the names. The second loads the file through CFlopFilterPool, compares the
 * names in order and runs each filter over one flop table under all four settings of the distinct
 * and wheels flags. Each flop a filter marks is turned into a Flop and must satisfy the rule
 * stored in NameRules under the filter's name, so a filter without an entry of exactly that name
 * stops the test.
 */
#include "analysis/model/FlopFilter.h"
#include "analysis/model/FlopFilterPool.h"

#include "tests/analysis/model/FlopReference.h"
#include "tests/support/PoolTestFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using ShippedFlopFiltersTest = CPoolTestFixture;

// A flop as the rules of the filter names read it.
struct Flop
{
    std::array<int, 3> anValue; // face values, highest first (A = 14)
    int nSuits;                 // number of different suits
    int nRanks;                 // number of different ranks
    bool bWheels;

    // The value orders the flop can be read in: as dealt, and with a low ace when wheels count.
    std::vector<std::array<int, 3>> Readings() const
    {
        // With wheels A-3-2 reads as {14, 3, 2} and as {3, 2, 1}. Just one ace moves to the end,
        // so the rules ask for readings only when the three ranks differ.
        std::vector<std::array<int, 3>> readings{anValue};
        if (bWheels && anValue[0] == 14)
            readings.push_back({anValue[1], anValue[2], 1});
        return readings;
    }
    bool AnyReading(const std::function<bool(int, int, int)>& fits) const
    {
        for (const auto& r : Readings())
            if (fits(r[0], r[1], r[2]))
                return true;
        return false;
    }
    // In descending order the middle card of a paired flop belongs to the pair: K-K-7 gives 13
    // with kicker 7, K-7-7 gives 7 with kicker 13. Both methods have a meaning only when nRanks is
    // 2.
    int Pair() const { return anValue[1]; }
    int Kicker() const { return anValue[0] == anValue[1] ? anValue[2] : anValue[0]; }
};

using Rule = std::function<bool(const Flop&)>;

// What each shipped filter's name promises.
const std::map<std::string, Rule>& NameRules()
{
    // The rules are applied to marked flops alone, so each one limits what its filter may select.
    static const std::map<std::string, Rule> s_rules = {
        {"Rainbow flops", [](const Flop& f) { return f.nSuits == 3; }},
        {"Two-tone flops", [](const Flop& f) { return f.nSuits == 2; }},
        {"Monotone flops", [](const Flop& f) { return f.nSuits == 1; }},
        {"Unpaired flops", [](const Flop& f) { return f.nRanks == 3; }},
        {"Paired flops", [](const Flop& f) { return f.nRanks == 2; }},
        {"Paired flops, top card paired",
         [](const Flop& f) {
             // With wheels an ace over a pair may read as the pair over a low ace.
             return f.nRanks == 2 && (f.Pair() > f.Kicker() || (f.bWheels && f.Kicker() == 14));
         }},
        {"Paired flops, bottom card paired",
         [](const Flop& f) {
             // A-A-5 passes with wheels, as the aces may be read as ones below the 5.
             return f.nRanks == 2 && (f.Pair() < f.Kicker() || (f.bWheels && f.Pair() == 14));
         }},
        {"Trip flops", [](const Flop& f) { return f.nRanks == 1; }},
        {"Connected flops (three in a row)",
         [](const Flop& f) {
             return f.nRanks == 3 &&
                    f.AnyReading([](int a, int b, int c) { return a - b == 1 && b - c == 1; });
         }},
        {"Straight-possible flops (within five ranks)",
         [](const Flop& f) {
             // Five ranks in a row span 4, so 9-7-5 fits. A-5-3 needs wheels: 14 - 3 = 11 is too
             // wide, 5 - 1 = 4 is not.
             return f.nRanks == 3 && f.AnyReading([](int a, int, int c) { return a - c <= 4; });
         }},
        {"Gapped flops (one gap)",
         [](const Flop& f) {
             // Between three different ranks a span of 3 means one step of 1 and one of 2, as in
             // 9-8-6 or 9-7-6.
             return f.nRanks == 3 && f.AnyReading([](int a, int, int c) { return a - c == 3; });
         }},
        {"Broadway flops (T or higher)", [](const Flop& f) { return f.anValue[2] >= 10; }},
        {"Ace-high flops", [](const Flop& f) { return f.anValue[0] == 14; }},
        {"Low flops (nine or lower)", [](const Flop& f) { return f.anValue[0] <= 9; }},
        {"Dry flops (rainbow, unconnected)",
         [](const Flop& f) {
             if (f.nSuits != 3 || f.nRanks == 1)
                 return false;
             // One fitting reading is enough: A-K-4 fails as dealt (14 - 13 = 1) but passes with
             // wheels as 13, 4, 1 with steps of 9 and 3.
             if (f.nRanks == 3)
                 return f.AnyReading([](int a, int b, int c) { return a - b >= 3 && b - c >= 3; });
             // Paired: the two ranks at least three apart (four ranks between them, counting a low ace).
             const int nHigh = std::max(f.Pair(), f.Kicker()), nLow = std::min(f.Pair(), f.Kicker());
             // A-Q-Q fails on 14 - 12 = 2 and passes with wheels on 12 - 1 = 11.
             return nHigh - nLow >= 4 || (f.bWheels && nHigh == 14 && nLow - 1 >= 4);
         }},
        {"Wet flops (suited and connected)",
         [](const Flop& f) {
             return f.nSuits < 3 && f.nRanks == 3 &&
                    f.AnyReading([](int a, int b, int c) { return a - b <= 2 && b - c <= 2; });
         }},
    };
    return s_rules;
}

TEST_F(ShippedFlopFiltersTest, EveryFilterLoadsAndSelectsWhatItsNameSays)
{
    CopyShippedFile(CFlopFilterPool::kFileName);
    std::string strBytes;
    // Read directly from the source data, so the layout check does not depend on the pool's own
    // parsing.
    ASSERT_TRUE(ReadFileBytes(JoinPath(BRANTEL_SOURCE_DATA, CFlopFilterPool::kFileName), strBytes));
    // Every definition line has the exact layout: fillers in their places, "0" or "1" elsewhere.
    std::vector<std::string> names;
    for (const std::string& strLine : SplitLines(strBytes)) {
        if (strLine.empty())
            continue;
        if (strLine[0] == '[') {
            ASSERT_EQ(strLine.back(), ']');
            names.push_back(strLine.substr(1, strLine.size() - 2));
            continue;
        }
        // A name line must precede the first definition line, because back() needs a non-empty
        // list.
        SCOPED_TRACE(names.back());
        // 118 digits and three filler groups of ten.
        ASSERT_EQ(strLine.size(), 148u);
        for (size_t i = 0; i < strLine.size(); ++i) {
            const bool bFiller = (i >= 29 && i < 39) || (i >= 88 && i < 98) || (i >= 125 && i < 135);
            if (bFiller)
                ASSERT_EQ(strLine[i], '-') << i;
            else
                ASSERT_TRUE(strLine[i] == '0' || strLine[i] == '1') << i;
        }
    }

    CFlopFilterPool pool(1);
    EXPECT_TRUE(m_messages.empty());
    // Has to stop on a mismatch, since the loop below uses pool positions to index names.
    ASSERT_EQ(pool.GetCount(), static_cast<int>(names.size()));
    ASSERT_GE(pool.GetCount(), 10);
    std::set<std::string> unique;
    auto pTable = std::make_unique<FlopTable>();
    BuildFlopTable(*pTable);
    FlopMask result;
    for (int i = 0; i < pool.GetCount(); ++i) {
        const CFlopFilterPoolEntry& filter = *pool.GetAt(i);
        SCOPED_TRACE(filter.m_strName);
        EXPECT_EQ(filter.m_strName, names[static_cast<size_t>(i)]);
        EXPECT_EQ(filter.m_bUserDefined, 0);
        EXPECT_TRUE(unique.insert(filter.m_strName).second);
        const auto rule = NameRules().find(filter.m_strName);
        ASSERT_NE(rule, NameRules().end()) << "no rule for this name";
        for (int bDistinct = 0; bDistinct < 2; ++bDistinct)
            for (int bWheels = 0; bWheels < 2; ++bWheels) {
                SCOPED_TRACE(testing::Message() << "distinct " << bDistinct << " wheels " << bWheels);
                // The table is built once and reused, so both flags are set anew in each round,
                // before the filter's ranks are copied in and matched.
                pTable->m_bDistinct = bDistinct;
                pTable->m_bWheels = bWheels;
                CopyFilterRanks(filter, *pTable);
                MatchFlopFilter(*pTable, filter, result);
                // With nothing marked, the loop below would pass without testing a single flop.
                EXPECT_GT(CountMarkedFlops(result), 0);
                for (int n = 0; n < GetFlopTableSize(*pTable); ++n) {
                    if (!result[static_cast<size_t>(n)])
                        continue;
                    const auto cards = flopref::TableCards(*pTable, n);
                    // The values go in unsorted, so the highest-first order that Flop relies on
                    // must come from TableCards. The sets drop repeats: two hearts and a club
                    // count as 2 suits.
                    Flop flop{{flopref::Value(cards[0].nRank), flopref::Value(cards[1].nRank),
                               flopref::Value(cards[2].nRank)},
                              static_cast<int>(
                                  std::set<int>{cards[0].nSuit, cards[1].nSuit, cards[2].nSuit}.size()),
                              static_cast<int>(
                                  std::set<int>{cards[0].nRank, cards[1].nRank, cards[2].nRank}.size()),
                              bWheels != 0};
                    ASSERT_TRUE(rule->second(flop)) << GetFlopText(*pTable, n, FLOP_TEXT_PLAIN);
                }
            }
    }
}

} // namespace
