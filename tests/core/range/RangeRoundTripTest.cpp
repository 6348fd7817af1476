#include "core/range/HandRangeBase.h"

#include "tests/core/range/RangeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {
// A random range whose unselected hands keep weight 100 (text carries no weights of unselected hands):
// whole classes at one weight, some of their hands dropped again, and single hands at their own weights.
// Weights are k / 100, so two decimals print them exactly.
CHandRangeBase RandomRange(std::mt19937& rng)
{
    std::uniform_int_distribution<int> classDist(0, kClassCount - 1), slotDist(0, kSlotCount - 1);
    std::uniform_int_distribution<int> weightDist(1, 10000), countDist(0, 40), shapeDist(0, 11);
    auto weight = [&] { return weightDist(rng) / 100.0; };
    CHandRangeBase range;
    const int nShape = shapeDist(rng);
    if (nShape == 0) {
        // Everything, at one weight (0 included) or at two. Weight 0 stands alone: hands at 0 beside
        // others at a weight have no text ("0:" items select nothing).
        range.SelectAll();
        const double dAll = rng() % 4 == 0 ? 0.0 : weight();
        for (int nSlot = 0; nSlot < kSlotCount; ++nSlot)
            if (IsValidSlot(nSlot))
                range.m_dComboWeight[nSlot] = dAll;
        if (dAll > 0.0 && rng() % 2)
            range.SetClassWeight(4, 4, weight(), 1);
        return range;
    }
    if (nShape == 1) {
        // One weight on every hand, selected or not, as "50:*h*" leaves it: a text without prefixes
        // would read back at 100.
        const double dAll = weight();
        for (int nSlot = 0; nSlot < kSlotCount; ++nSlot)
            if (IsValidSlot(nSlot)) {
                range.m_dComboWeight[nSlot] = dAll;
                range.m_bComboSelected[nSlot] = rng() % 3 == 0;
            }
        range.UpdateClassFlags();
        return range;
    }
    // A few ranges with weights of 100 only.
    const bool bFullWeights = nShape == 2;
    for (int i = countDist(rng); i > 0; --i) {
        const int nClass = classDist(rng);
        range.SetClassFlag(ClassRank1(nClass), ClassRank2(nClass), 1);
        range.SetClassWeight(ClassRank1(nClass), ClassRank2(nClass), bFullWeights ? 100.0 : weight(), 1);
    }
    for (int i = countDist(rng) / 4; i > 0; --i) {
        const int nSlot = slotDist(rng);
        if (!IsValidSlot(nSlot))
            continue;
        range.m_bComboSelected[nSlot] = 0;
        range.m_dComboWeight[nSlot] = 100.0;
    }
    for (int i = countDist(rng); i > 0; --i) {
        const int nSlot = slotDist(rng);
        if (!IsValidSlot(nSlot))
            continue;
        range.m_bComboSelected[nSlot] = 1;
        range.m_dComboWeight[nSlot] = bFullWeights ? 100.0 : weight();
    }
    range.UpdateClassFlags();
    return range;
}

// Selected hands whose selection or weight differ after reading the text back; weights within dSlack.
int CountDifferingHands(const CHandRangeBase& range, const std::string& strText, double dSlack)
{
    CHandRangeBase reread;
    reread.SetText(strText, kNoRankings);
    int nDiffering = 0;
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot) {
        if (!IsValidSlot(nSlot))
            continue;
        if (reread.m_bComboSelected[nSlot] != range.m_bComboSelected[nSlot] ||
            (range.m_bComboSelected[nSlot] &&
             std::abs(reread.m_dComboWeight[nSlot] - range.m_dComboWeight[nSlot]) > dSlack))
            ++nDiffering;
    }
    return nDiffering;
}

// Two decimals, so that every generated weight prints exactly.
class CHandRangeBaseRoundTripTest : public testing::Test
{
  protected:
    static constexpr int kDecimals = 2;
};
} // namespace

TEST_F(CHandRangeBaseRoundTripTest, CompactTextReadsBackToTheSameRange)
{
    std::mt19937 rng(20240611);
    for (int nRun = 0; nRun < 400; ++nRun) {
        CHandRangeBase range = RandomRange(rng);
        const std::string strText = range.GetText(0, kDecimals);
        SCOPED_TRACE(testing::Message() << "run " << nRun << ": " << strText);
        CHandRangeBase reread;
        ASSERT_EQ(reread.IsValidText(strText, kNoRankings), 1);
        reread.SetText(strText, kNoRankings);
        EXPECT_EQ(CountDifferingHands(range, strText, 0.0), 0);
        for (int nClass = 0; nClass < kClassCount; ++nClass)
            EXPECT_EQ(reread.m_bClassSelected[nClass], range.m_bClassSelected[nClass]) << nClass;
        // And the text is stable.
        EXPECT_EQ(reread.GetText(0, kDecimals), strText);
        if (HasFailure())
            break;
    }
}

TEST_F(CHandRangeBaseRoundTripTest, EveryFormReadsBackToTheSameSelectionAndWeights)
{
    std::mt19937 rng(7);
    for (int nRun = 0; nRun < 300; ++nRun) {
        CHandRangeBase range = RandomRange(rng);
        for (int nForm = 0; nForm <= 4; ++nForm) {
            const std::string strText = range.GetText(nForm, kDecimals);
            EXPECT_EQ(CountDifferingHands(range, strText, 0.0), 0)
                << "run " << nRun << " form " << nForm << ": " << strText.substr(0, 200);
        }
        if (HasFailure())
            break;
    }
}

// Texts whose range once lost its weights or its hands on the way back.
TEST_F(CHandRangeBaseRoundTripTest, NamedTextsReadBackInEveryForm)
{
    struct Case
    {
        const char* pszText;
        int nDecimals;
        double dSlack; // half a unit of the last printed decimal
    };
    const Case aCases[] = {
        {"50:*h*", 2, 0.0},    // 585 hands at 50, every other hand's weight 50 too
        {"0:random", 2, 0.0},  // every hand at weight 0
        {"0:**", 0, 0.0},      // the same
        {"40:random", 0, 0.0}, // every hand at 40
        {"AA,50:KK,12.5:AhKd", 1, 0.05},
        {"0.3:AA,KK", 0, 0.3},       // 0.3 would print as 0 with no decimals, which selects nothing
        {"33.3:AA,33.4:KK", 0, 0.5}, // both print as 33
        {"20:*s*,70:AA", 0, 0.0},
    };
    for (const Case& c : aCases) {
        CHandRangeBase range;
        range.SetText(c.pszText, kNoRankings);
        ASSERT_GT(range.CountCombos(), 0) << c.pszText;
        for (int nForm = 0; nForm <= 4; ++nForm) {
            const std::string strText = range.GetText(nForm, c.nDecimals);
            EXPECT_EQ(CountDifferingHands(range, strText, c.dSlack), 0)
                << c.pszText << " form " << nForm << ": " << strText.substr(0, 200);
        }
    }
}
