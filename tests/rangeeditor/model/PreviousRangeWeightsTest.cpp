/*
 * Checks that each class of the current range gets as its weight the share of deals in which it
 * holds no card of the earlier ranges. With one earlier range the result is compared with a full
 * count over pairs of combinations, with several the sampled result is compared with an
 * enumeration of every possible draw. The helpers expand range texts into card strings and read
 * class weights back from the model. The remaining tests cover when the calculation is offered and
 * how a playability profile corrects weights.
 */
#include "rangeeditor/model/PreviousRangeWeights.h"

#include "rangeeditor/model/HandRangeEditModel.h"
#include "rangetools/model/Playabilities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

// The settings the edit models read: the defaults.
static const CAppSettings kPreviousRangeWeightsTestSettings;

namespace {

std::string CardsOf(int nSlot)
{
    return {kRangeRankLetters[SlotRank1(nSlot)], kRangeSuitLetters[SlotSuit1(nSlot)],
            kRangeRankLetters[SlotRank2(nSlot)], kRangeSuitLetters[SlotSuit2(nSlot)]};
}

// Compares the cards at offsets 0 and 2 of both hands, so "AhKs" and "KsQd" share a card whatever
// its position.
bool Share(const std::string& a, const std::string& b)
{
    for (size_t i : {0u, 2u})
        for (size_t j : {0u, 2u})
            if (a.compare(i, 2, b, j, 2) == 0)
                return true;
    return false;
}

// Lists each combination of a range text with the average weight of its class: "50:AA" gives six
// entries of 50.
std::vector<std::pair<std::string, double>> CombosOf(const std::string& strText)
{
    CHandRangeBase range;
    range.SetText(strText, kNoRankings);
    std::vector<std::pair<std::string, double>> combos;
    for (int s = 0; s < kSlotCount; ++s)
        if (IsValidSlot(s) && range.m_bComboSelected[s])
            combos.emplace_back(CardsOf(s),
                                range.GetClassAverageWeight(unsigned(SlotRank1(s)), unsigned(SlotRank2(s))));
    return combos;
}

// Finds the class by loading its text into a probe range and taking the first class that has a
// combination. Returns 0 if the entire range no longer holds the class, and -1 if the text names
// none, so the two can be told apart.
double ClassWeight(CHandRangeEditModel& model, const std::string& strClass)
{
    CHandRangeBase probe;
    probe.SetText(strClass, kNoRankings);
    for (int c = 0; c < kClassCount; ++c)
        if (probe.HasAnyComboInClass(ClassRank1(c), ClassRank2(c))) {
            CHandRangeBase& entire = model.m_range.GetGroupRange(0);
            return entire.HasAnyComboInClass(ClassRank1(c), ClassRank2(c))
                       ? entire.GetClassAverageWeight(unsigned(ClassRank1(c)), unsigned(ClassRank2(c)))
                       : 0.0;
        }
    return -1.0;
}

TEST(PreviousRangeWeightsTest, OneEarlierRangeEqualsABruteForceCount)
{
    // A weight prefix holds until the next one, so KK and AK also count 50. For AA the total is 3
    // + 3 + 8 + 1.8 = 15.8. Free of shared cards are one AA, all KK, 8 of 16 AK and all QQ, or 0.5
    // + 3 + 4 + 1.8 = 9.3, which gives about 58.9.
    const std::string strEarlier = "50:AA,KK,AK,30:QQ", strCurrent = "AA,KK,QQ,AKs,AQo,KQs,JJ";
    CHandRangeEditModel model(kPreviousRangeWeightsTestSettings);
    model.SetEntireRangeText(strCurrent);
    // A single earlier range is counted exactly, so neither a random source nor a progress object
    // is passed.
    CalculateWeightsFromPreviousRanges(model, {strEarlier}, nullptr, nullptr);
    // Per class of the current range: the earlier combinations' class weights, summed over every pair of a
    // current and an earlier combination, and the part that shares no card.
    std::map<std::string, std::pair<double, double>> sums; // class text -> (free, total)
    const auto earlier = CombosOf(strEarlier);
    for (const char* pszClass : {"AA", "KK", "QQ", "AKs", "AQo", "KQs", "JJ"})
        for (const auto& [strHero, dHeroWeight] : CombosOf(pszClass))
            for (const auto& [strVillain, dWeight] : earlier) {
                // The first access creates the entry with both sums at zero. Only the earlier
                // combination's weight counts; the current one's is left out.
                sums[pszClass].second += dWeight / 100;
                if (!Share(strHero, strVillain))
                    sums[pszClass].first += dWeight / 100;
            }
    for (const auto& [strClass, sum] : sums) {
        SCOPED_TRACE(strClass);
        // The range text keeps whole weights.
        EXPECT_NEAR(ClassWeight(model, strClass), 100.0 * sum.first / sum.second, 0.5);
    }
}

TEST(PreviousRangeWeightsTest, KnownShares)
{
    CHandRangeEditModel model(kPreviousRangeWeightsTestSettings);
    model.SetEntireRangeText("AKs");
    CalculateWeightsFromPreviousRanges(model, {"AA"}, nullptr, nullptr);
    EXPECT_NEAR(ClassWeight(model, "AKs"), 50.0, 1e-9); // each AKs meets the 3 of 6 aces holding its ace

    // A class whose every hand is always blocked leaves the range.
    model.SetEntireRangeText("AsKs,KQs");
    CalculateWeightsFromPreviousRanges(model, {"AsAh"}, nullptr, nullptr);
    EXPECT_EQ(ClassWeight(model, "AKs"), 0.0);
    EXPECT_NEAR(ClassWeight(model, "KQs"), 100.0, 1e-9);
}

// The Monte Carlo shares against exact enumeration of the same draw: earlier combinations drawn uniformly
// and accepted when they share no card, then a current combination drawn uniformly.
TEST(PreviousRangeWeightsTest, MonteCarloLandsNearTheEnumeratedShares)
{
    // Ends the sampling after a fixed amount of work: Refresh answers true on its sixth call, and
    // the count is checked afterwards to make sure that the run stopped there.
    struct StopAfter : ISelectionProgress
    {
        bool Step(int, int) override { return false; }
        bool Refresh() override { return ++nRefreshes >= 6; }
        int nRefreshes = 0;
    };
    const std::vector<std::vector<std::string>> cases = {{"AA,KK,AK", "QQ+,AQs"},
                                                         {"AA,KK", "AK,KQ", "AQs,QQ"}};
    for (const auto& earlierTexts : cases) {
        SCOPED_TRACE(earlierTexts.size());
        const std::string strCurrent = "AA,KK,QQ,AKs,AQo,KQs,JJ";
        CHandRangeEditModel model(kPreviousRangeWeightsTestSettings);
        model.SetEntireRangeText(strCurrent);
        // The fixed seed makes the run repeatable. The lambda captures the generator by reference
        // so that its state moves on between draws.
        std::mt19937 rng(12345);
        StopAfter progress;
        CalculateWeightsFromPreviousRanges(
            model, earlierTexts, [&] { return std::uint32_t(rng()); }, &progress);
        EXPECT_EQ(progress.nRefreshes, 6);

        std::vector<std::vector<std::pair<std::string, double>>> lists;
        for (const std::string& str : earlierTexts)
            lists.push_back(CombosOf(str));
        for (const char* pszClass : {"AA", "KK", "QQ", "AKs", "AQo", "KQs", "JJ"}) {
            double dFree = 0, dTotal = 0;
            const auto heroes = CombosOf(pszClass);
            // One index per earlier range, together naming one draw. Each list must hold at least
            // one combination, since index 0 is read right away.
            std::vector<size_t> idx(lists.size(), 0);
            for (;;) {
                bool bDisjoint = true;
                // Draws whose earlier combinations collide among themselves are left out of both
                // sums, matching the rejection in the sampling.
                for (size_t i = 0; i < lists.size(); ++i)
                    for (size_t j = 0; j < i; ++j)
                        bDisjoint = bDisjoint && !Share(lists[i][idx[i]].first, lists[j][idx[j]].first);
                if (bDisjoint)
                    for (const auto& [strHero, w] : heroes) {
                        // Each accepted draw meets every combination of the class once, so all of
                        // them weigh the same.
                        dTotal += 1;
                        bool bFree = true;
                        for (size_t i = 0; i < lists.size(); ++i)
                            bFree = bFree && !Share(strHero, lists[i][idx[i]].first);
                        dFree += bFree;
                    }
                // Counts up like an odometer: an index that reaches the end of its list returns to
                // 0 and carries into the next. With lists of 28 and 22 entries, (27, 0) is
                // followed by (0, 1). A carry out of the last list means that all draws are done.
                size_t k = 0;
                while (k < lists.size() && ++idx[k] == lists[k].size())
                    idx[k++] = 0;
                if (k == lists.size())
                    break;
            }
            const double dShare = 100.0 * dFree / dTotal;
            SCOPED_TRACE(pszClass);
            // The sum is exactly 0 when no pair was free, so the comparison is reliable. Such a
            // class must have left the range.
            if (dShare == 0.0)
                EXPECT_EQ(ClassWeight(model, pszClass), 0.0);
            else // 6 x 200,000 passes: a class's share is off by well under one point
                EXPECT_NEAR(ClassWeight(model, pszClass), std::min(dShare + 0.5, 100.0), 1.0);
        }
    }
}

TEST(PreviousRangeWeightsTest, EnabledOnlyWithAnEarlierRange)
{
    std::array<std::string, 10> others{};
    EXPECT_FALSE(CanCalculateWeightsFromPreviousRanges(3, others, true));
    others[5] = "AA";
    EXPECT_FALSE(CanCalculateWeightsFromPreviousRanges(3, others, true)); // a later slot does not count
    others[1] = "KK";
    EXPECT_TRUE(CanCalculateWeightsFromPreviousRanges(3, others, true));
    EXPECT_FALSE(CanCalculateWeightsFromPreviousRanges(3, others, false));
    // Position 0 has nothing before it, so even a filled slot 0 does not enable it.
    others[0] = "QQ";
    EXPECT_FALSE(CanCalculateWeightsFromPreviousRanges(0, others, true));
    // Slots below 3 are collected in slot order; the empty slot 2 is dropped and slot 5 lies too
    // late.
    EXPECT_EQ(CollectEarlierRanges(others, 3), (std::vector<std::string>{"QQ", "KK"}));
}

TEST(PreviousRangeWeightsTest, PlayabilityProfileCorrectsEveryWeight)
{
    CPlayabilities profiles;
    // Appends a profile with the same factor for all 169 classes and returns its index.
    auto add = [&](const std::string& strName, const std::string& strFactor) {
        std::string strValues;
        for (int i = 0; i < 169; ++i)
            strValues += strFactor + ",";
        profiles.SetProfile(profiles.GetCount(), strValues, strName, true);
        return profiles.GetCount() - 1;
    };
    struct Case
    {
        int nProfile;
        double dExpected; // from a weight of 80
    };
    // The "~" profile scales, 80 x 50 / 100 = 40, while the others add: 80 - 30 = 50, and 80 + 40
    // is held to 100. An index outside the profiles leaves the weight alone. Braced elements are
    // evaluated from left to right, so GetCount() already includes the three added profiles.
    for (const Case& c : {Case{add("~Half", "50"), 40}, Case{add("Minus", "-30"), 50},
                          Case{add("Plus", "40"), 100}, Case{-1, 80}, Case{profiles.GetCount() + 5, 80}}) {
        CHandRangeEditModel model(kPreviousRangeWeightsTestSettings);
        model.SetEntireRangeText("80:AKs,QQ");
        AssignPlayabilityToRange(model, profiles, c.nProfile);
        EXPECT_NEAR(ClassWeight(model, "AKs"), c.dExpected, 1e-9) << c.nProfile;
        EXPECT_NEAR(ClassWeight(model, "QQ"), c.dExpected, 1e-9) << c.nProfile;
    }
}

} // namespace
