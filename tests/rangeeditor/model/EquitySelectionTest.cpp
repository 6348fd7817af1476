/*
 * Checks the choice of starting hands by their equity against other ranges. EvaluateHandEquities
 * turns candidate hands into entries sorted by equity, keeping those inside the from-to span, and
 * SelectEquityBand then cuts a percentage band out of that list by position. The reference values
 * come from CalculateEquity, which the fixture's engine setup must precede. Further tests cover
 * stopping through the progress interface, the playability correction applied to an equity, and
 * the comparison of doubles.
 */
#include "rangeeditor/model/EquitySelection.h"

#include "core/engine/EquityCalculation.h"
#include "core/engine/EquityEngine.h"
#include "core/range/HandRangeBase.h"
#include "rangeeditor/model/HandRangeEditModel.h"
#include "rangetools/model/Playabilities.h"
#include "tests/support/DefaultDecimals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

// The settings the edit models read: the defaults.
static const CAppSettings kEquitySelectionTestSettings;

namespace {

// The engine is set up once, before the first test of the suite. The band and comparison tests
// further down use plain TEST because they calculate no equity.
class EquitySelectionTest : public testing::Test
{
  protected:
    static void SetUpTestSuite() { InitEquityEngine("random"); }
};

// Builds the four-character text of one combination, rank and suit of each card in turn, as in
// AhQh.
std::string ComboText(int nSlot)
{
    return {kRangeRankLetters[SlotRank1(nSlot)], kRangeSuitLetters[SlotSuit1(nSlot)],
            kRangeRankLetters[SlotRank2(nSlot)], kRangeSuitLetters[SlotSuit2(nSlot)]};
}

// Gives the selected combinations as a set, so two ranges can be compared whatever text they were
// made from. Slot numbers that stand for no combination are passed over.
std::set<int> SelectionSlots(const CHandRangeBase& range)
{
    std::set<int> slots;
    for (int s = 0; s < kSlotCount; ++s)
        if (IsValidSlot(s) && range.m_bComboSelected[s])
            slots.insert(s);
    return slots;
}

// Exact equity of one hand text against the other range, dealt to the river.
double ExactEquity(const std::string& strHand, const std::string& strOther,
                   const std::string& strBoardAndDead)
{
    // The hand goes in as the first range, so index 0 of the result arrays belongs to it. A failed
    // calculation returns -1, which lies below each span used here and so counts as not selected.
    EquityRanges ranges{strHand, strOther};
    double adEquity[2] = {}, adWin[2] = {}, adTie[2] = {};
    if (CalculateEquity(ranges, strBoardAndDead, 0, adEquity, adWin, adTie, nullptr, nullptr,
                        EquityStreetRiver, nullptr) != 0)
        return -1.0;
    return adEquity[0];
}

// The selection by equity against one range on a flop, rebuilt from exact equities per combination: the
// hands in the span sorted by equity and cut to the band. Hands that swap places because of a sampling
// difference may differ only where their exact equity is within dTie of the band's edge.
TEST_F(EquitySelectionTest, OneOpponentOnAFlopEqualsExactEquities)
{
    const std::string strBoard = "Kh7c2d", strOther = "QQ+,AK,KQ,77,A7s";
    const std::string strRange = "88+,A9s+,KTs+,QJs,JTs,65s,AJo+,KQo";
    CHandRangeBase candidates;
    candidates.SetText(strRange, kNoRankings);
    // Combinations that hold a board card cannot be dealt and must go before the exact equities
    // are calculated.
    RemoveCardsFromRange(strBoard, &candidates);
    // Calculated once per combination and reused for all six cases, since the cases differ only in
    // span and band.
    std::map<int, double> exact;
    for (int s : SelectionSlots(candidates))
        exact[s] = ExactEquity(ComboText(s), strOther, strBoard);

    struct Case
    {
        double dFrom, dTo, dBestFrom, dBestTo;
    };
    for (const Case& c : std::vector<Case>{{35, 100, 0, 100},
                                           {0, 50, 0, 100},
                                           {40, 70, 0, 100},
                                           {0, 100, 80, 100},
                                           {20, 90, 0, 50},
                                           {0, 100, 50, 50}}) {
        SCOPED_TRACE(testing::Message()
                     << c.dFrom << "-" << c.dTo << " best " << c.dBestFrom << "-" << c.dBestTo);
        EquitySelectionInput input(kDefaultDecimals);
        input.otherRanges = {strOther};
        input.strBoard = strBoard;
        input.dEquityFrom = c.dFrom;
        input.dEquityTo = c.dTo;
        CHandRangeBase result;
        // The span is applied first and the band second, so the percentages of the band refer to
        // the hands left in the span and not to all candidates.
        SelectEquityBand(EvaluateHandEquities(candidates, input, nullptr), c.dBestFrom, c.dBestTo, result);

        // Equity comes first in the pair so that sorting orders by it; the slot only decides
        // between equal equities.
        std::vector<std::pair<double, int>> inSpan;
        for (const auto& [s, e] : exact)
            if (e >= c.dFrom && e <= c.dTo)
                inSpan.emplace_back(e, s);
        std::sort(inSpan.begin(), inSpan.end());
        const int n = int(inSpan.size());
        // Both positions are truncated and the upper one is exclusive. With 25 hands, 80-100 gives
        // positions 20 to 24, the best five, and 50-50 gives 12 to 12, which is empty.
        const int nLow = std::max(0, int(n * c.dBestFrom / 100)),
                  nHigh = std::min(n, int(n * c.dBestTo / 100));
        std::set<int> expected;
        for (int i = nLow; i < nHigh; ++i)
            expected.insert(inSpan[size_t(i)].second);
        const std::set<int> got = SelectionSlots(result);
        EXPECT_EQ(got.size(), expected.size());
        // A full band has no inner edge at which hands could swap places, so the sets must be
        // identical.
        if (c.dBestFrom == 0 && c.dBestTo == 100) {
            EXPECT_EQ(got, expected);
            continue;
        }
        // The clamp keeps the index inside the list: nHigh - 1 is -1 when nHigh is 0.
        auto edge = [&](int i) { return inSpan[size_t(std::clamp(i, 0, n - 1))].first; };
        for (int s : got)
            if (!expected.count(s)) {
                // The hand may lie near either edge, so the smaller distance counts, and it must
                // be below one percentage point. Looking at the extra hands is enough, because the
                // sizes are equal and each extra hand stands for a missing one.
                EXPECT_LT(std::min(std::fabs(exact[s] - edge(nLow)), std::fabs(exact[s] - edge(nHigh - 1))),
                          1.0)
                    << ComboText(s);
            }
    }
}

// Without a board, a complete class is evaluated as one hand and its entry carries the class text,
// which serves as the key for the comparison.
TEST_F(EquitySelectionTest, PreflopClassesAgreeWithTheEngine)
{
    CHandRangeBase candidates;
    candidates.SetText("AA,AKs,AKo,T9s,72o,22,AhQh", kNoRankings);
    EquitySelectionInput input(kDefaultDecimals);
    input.otherRanges = {"QQ"};
    input.dEquityFrom = 30;
    input.dEquityTo = 85;
    const std::vector<EquityEntry> entries = EvaluateHandEquities(candidates, input, nullptr);
    std::map<std::string, double> got;
    for (const EquityEntry& entry : entries)
        got[entry.strHand] = entry.dEquity;
    // Complete classes are one hand each; AhQh is alone in its class.
    std::set<std::string> expected;
    for (const char* pszHand : {"AA", "AKs", "AKo", "T9s", "72o", "22", "AhQh"}) {
        const double dExact = ExactEquity(pszHand, "QQ", "");
        if (dExact >= input.dEquityFrom && dExact <= input.dEquityTo) {
            expected.insert(pszHand);
            // A class missing from the result would be added here with equity 0 and fail, because
            // dExact is at least 30.
            EXPECT_NEAR(got[pszHand], dExact, 0.05) << pszHand;
        }
    }
    // Catches entries outside the span, which the loop above does not look for.
    EXPECT_EQ(got.size(), expected.size());
    // Makes sure that the span really divides the hands, with members on the inside and at least
    // one outside.
    EXPECT_TRUE(expected.count("AA") && expected.count("AKo") && !expected.count("72o"));
    EXPECT_TRUE(
        std::is_sorted(entries.begin(), entries.end(),
                       [](const EquityEntry& a, const EquityEntry& b) { return a.dEquity < b.dEquity; }));
}

TEST_F(EquitySelectionTest, SingleCombinationOpponentBlocksItsCards)
{
    CHandRangeBase candidates;
    candidates.SetText("AK,99", kNoRankings);
    EquitySelectionInput input(kDefaultDecimals);
    // AsAd is a single combination, so both cards are certain to be gone. QQ can be any of six
    // combinations and takes no particular card away.
    input.otherRanges = {"AsAd", "QQ"};
    input.strBoard = "Kh7c2d";
    const std::vector<EquityEntry> entries = EvaluateHandEquities(candidates, input, nullptr);
    // AK without As, Ad and the board's Kh: Ah or Ac with Kd, Ks or Kc; plus the six nines.
    ASSERT_EQ(entries.size(), 12u);
    for (const EquityEntry& entry : entries)
        EXPECT_TRUE(entry.strHand.find("As") == std::string::npos &&
                    entry.strHand.find("Ad") == std::string::npos)
            << entry.strHand;
}

// Progress receiver that asks for a stop at a given step and remembers the last position and total
// it was told.
class StopAfter : public ISelectionProgress
{
  public:
    explicit StopAfter(int nStep) : m_nStep(nStep) {}
    bool Step(int nPosition, int nCount) override
    {
        m_nLast = nPosition;
        m_nCount = nCount;
        // True asks the caller to stop. The hand just reported still counts, as the test below
        // shows.
        return nPosition >= m_nStep;
    }
    bool Refresh() override { return false; }
    int m_nStep, m_nLast = 0, m_nCount = 0;
};

TEST_F(EquitySelectionTest, StopEndsAfterTheCurrentHandAndKeepsWhatWasEvaluated)
{
    CHandRangeEditModel model(kEquitySelectionTestSettings);
    // The candidates come from the entire range and the result goes into the selected group 1, so
    // that group must be selected before SelectByEquity runs.
    model.SetEntireRangeText("JJ+,AK");
    ASSERT_TRUE(model.SelectGroup(1));
    EquitySelectionInput input(kDefaultDecimals);
    input.otherRanges = {"22+"};
    input.strBoard = "8c5d2h";
    StopAfter progress(3);
    model.SelectByEquity(input, CHandRangeEditModel::METHOD_OVERWRITE, &progress);
    EXPECT_EQ(progress.m_nLast, 3);
    EXPECT_EQ(progress.m_nCount, 40); // 4 x 6 pairs, 16 AK
    // With a board each hand is one combination, so three steps leave three combinations in the
    // group.
    EXPECT_EQ(model.m_range.GetGroupRange(1).CountCombos(), 3);
    EXPECT_EQ(model.m_range.GetParentGroup(1), 0);
}

// Two profiles are appended, each at the index equal to the count before it. The first works as a
// percentage factor and the second as a number added to the equity.
TEST_F(EquitySelectionTest, PlayabilityCorrectsTheTestedEquity)
{
    CPlayabilities profiles;
    const int nHalf = profiles.GetCount();
    // Only the first class, AA, gets a value; the other classes are left with factor 0.
    profiles.SetProfile(nHalf, "50", "~Half of AA", true);
    const int nPlus = profiles.GetCount();
    std::string strPlus;
    // There are 169 starting hand classes: 13 pairs, 78 suited and 78 offsuit.
    for (int i = 0; i < 169; ++i)
        strPlus += "10,";
    profiles.SetProfile(nPlus, strPlus, "Plus ten", true);
    struct Case
    {
        int nProfile;
        int r1, r2;
        bool bSuited;
        double dEquity, dExpected;
    };
    // Ranks count from the ace at 0. AA with 60 becomes 60 x 50 / 100 = 30. AKs with 95 would
    // reach 105 and is capped at 100, while AKo with 40 becomes 50.
    for (const Case& c : std::vector<Case>{{nHalf, 0, 0, false, 60, 30},
                                           {nHalf, 1, 1, false, 60, 0}, // factor 0 everywhere but AA
                                           {nPlus, 0, 1, true, 95, 100},
                                           {nPlus, 0, 1, false, 40, 50}}) {
        EquitySelectionInput input(kDefaultDecimals);
        input.pPlayabilities = &profiles;
        input.nPlayability = c.nProfile;
        input.bUsePlayability = true;
        EXPECT_DOUBLE_EQ(ApplyPlayabilityToEquity(input, c.r1, c.r2, c.bSuited, c.dEquity), c.dExpected);
        // Switched off, the equity passes through unchanged although the profile is still set.
        input.bUsePlayability = false;
        EXPECT_DOUBLE_EQ(ApplyPlayabilityToEquity(input, c.r1, c.r2, c.bSuited, c.dEquity), c.dEquity);
    }
}

TEST(EquityBandTest, BandPositionsAreTruncated)
{
    std::vector<EquityEntry> entries;
    // The size before each insertion serves as the equity, so 22 gets 0 and JJ gets 9, in
    // ascending order as the band cut expects.
    for (const char* psz : {"22", "33", "44", "55", "66", "77", "88", "99", "TT", "JJ"})
        entries.push_back({double(entries.size()), psz});
    struct Case
    {
        double dFrom, dTo;
        std::string strExpected;
    };
    // For 15-39 of ten hands the positions 1.5 and 3.9 become 1 and 3, which selects 33 and 44.
    // Rounding would give 2 and 4, that is 44 and 55.
    for (const Case& c :
         std::vector<Case>{{0, 100, "JJ-22"}, {80, 100, "JJ-TT"}, {50, 50, ""}, {15, 39, "44-33"}}) {
        CHandRangeBase result, expected;
        SelectEquityBand(entries, c.dFrom, c.dTo, result);
        expected.SetText(c.strExpected, kNoRankings);
        EXPECT_EQ(SelectionSlots(result), SelectionSlots(expected)) << c.dFrom << "-" << c.dTo;
    }
}

} // namespace

namespace {

// CompareDoubles takes pointers and answers -1, 0 or 1. Each comparison with NaN is false, so
// neither value counts as smaller and the result is 0; negative and positive zero are equal as
// well.
TEST(CompareDoublesTest, OrdersAscendingAndCallsUnorderedOrMissingValuesEqual)
{
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    const double dInf = std::numeric_limits<double>::infinity();
    struct Case
    {
        double dFirst;
        double dSecond;
        int nExpected;
    };
    for (const Case& c :
         {Case{1.0, 2.0, -1}, Case{2.0, 1.0, 1}, Case{42.5, 42.5, 0}, Case{-0.0, 0.0, 0},
          Case{-dInf, dInf, -1}, Case{dNaN, 1.0, 0}, Case{1.0, dNaN, 0}, Case{dNaN, dNaN, 0}}) {
        SCOPED_TRACE(testing::Message() << c.dFirst << " " << c.dSecond);
        EXPECT_EQ(CompareDoubles(&c.dFirst, &c.dSecond), c.nExpected);
    }
    const double d = 3.0;
    // With a missing pointer there is no value to read, and the answer is 0 whichever side is
    // missing.
    EXPECT_EQ(CompareDoubles(nullptr, &d), 0);
    EXPECT_EQ(CompareDoubles(&d, nullptr), 0);
    EXPECT_EQ(CompareDoubles(nullptr, nullptr), 0);
}

} // namespace
