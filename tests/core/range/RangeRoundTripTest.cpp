#include "core/range/HandRangeBase.h"

#include "common/AppContext.h"
#include "tests/core/range/RangeTestSupport.h"

#include <gtest/gtest.h>

#include <random>

namespace {
// A random range whose unselected hands keep weight 100 (text carries no weights of unselected hands):
// whole classes at one weight, some of their hands dropped again, and single hands at their own weights.
// Weights are k / 100, so two decimals print them exactly.
CHandRangeBase RandomRange(std::mt19937& rng)
{
    std::uniform_int_distribution<int> classDist(0, kClassCount - 1), slotDist(0, kSlotCount - 1);
    std::uniform_int_distribution<int> weightDist(1, 10000), countDist(0, 40), shapeDist(0, 9);
    auto weight = [&] { return weightDist(rng) / 100.0; };
    CHandRangeBase range;
    const int nShape = shapeDist(rng);
    if (nShape == 0) {
        // Everything, at one weight or at two.
        range.SelectAll();
        for (int nSlot = 0; nSlot < kSlotCount; ++nSlot)
            if (IsValidSlot(nSlot))
                range.m_dComboWeight[nSlot] = 50.0;
        if (rng() % 2)
            range.SetClassWeight(4, 4, weight(), 1);
        return range;
    }
    // A few ranges with weights of 100 only.
    const bool bFullWeights = nShape == 1;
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

// Two decimals, so that every generated weight prints exactly.
class CHandRangeBaseRoundTripTest : public testing::Test
{
  protected:
    void SetUp() override { GetAppContext().m_nDecimals = 2; }
    void TearDown() override { GetAppContext().m_nDecimals = m_nSavedDecimals; }

    int m_nSavedDecimals = GetAppContext().m_nDecimals;
};
} // namespace

TEST_F(CHandRangeBaseRoundTripTest, CompactTextReadsBackToTheSameRange)
{
    std::mt19937 rng(20240611);
    for (int nRun = 0; nRun < 400; ++nRun) {
        CHandRangeBase range = RandomRange(rng);
        const std::string strText = range.GetText(0);
        SCOPED_TRACE(testing::Message() << "run " << nRun << ": " << strText);
        CHandRangeBase reread;
        ASSERT_EQ(reread.IsValidText(strText), 1);
        reread.SetText(strText);
        int nDiffering = 0;
        for (int nSlot = 0; nSlot < kSlotCount; ++nSlot) {
            if (reread.m_bComboSelected[nSlot] != range.m_bComboSelected[nSlot] ||
                reread.m_dComboWeight[nSlot] != range.m_dComboWeight[nSlot])
                ++nDiffering;
        }
        EXPECT_EQ(nDiffering, 0);
        for (int nClass = 0; nClass < kClassCount; ++nClass)
            EXPECT_EQ(reread.m_bClassSelected[nClass], range.m_bClassSelected[nClass]) << nClass;
        // And the text is stable.
        EXPECT_EQ(reread.GetText(0), strText);
        if (HasFailure())
            break;
    }
}

TEST_F(CHandRangeBaseRoundTripTest, OtherFormsReadBackToTheSameSelection)
{
    std::mt19937 rng(7);
    for (int nRun = 0; nRun < 100; ++nRun) {
        CHandRangeBase range = RandomRange(rng);
        for (int nForm = 1; nForm <= 4; ++nForm) {
            CHandRangeBase reread;
            reread.SetText(range.GetText(nForm));
            EXPECT_EQ(SelectedHands(reread), SelectedHands(range)) << "run " << nRun << " form " << nForm;
        }
    }
}
