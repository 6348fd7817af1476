/*
 * Checks how a range keeps its hands: each combination has a slot addressed by (r1, s1, r2, s2)
 * that carries a selected flag, a weight, a value and a mark. The tests fill a range through text
 * or setters and read it back through counts, averages or the raw arrays. Much rests on the slot
 * order, which IsValidCombo defines and NormalizeCombo restores. The class flags are a second
 * record of the selection and lag behind single-hand changes until UpdateClassFlags runs.
 */
#include "core/range/HandRangeBase.h"

#include "tests/core/range/RangeTestSupport.h"
#include "tests/support/DefaultDecimals.h"

#include <gtest/gtest.h>

// Range-model ranks and suits used below.
namespace {
// Ranks count down from the ace, so the higher card has the smaller index; the slot rule depends
// on this.
constexpr int rA = 0, rK = 1, rQ = 2, r2 = 12;
constexpr int sD = 0, sH = 1, sS = 2, sC = 3;
} // namespace

TEST(CHandRangeBaseTest, FreshRangeIsEmptyWithFullWeights)
{
    CHandRangeBase range;
    EXPECT_EQ(range.m_strKeyword, "random");
    EXPECT_EQ(range.m_bHasValues, 0);
    EXPECT_EQ(range.CountCombos(), 0);
    // The answer is 1, not 0: the weights start at 100 whether or not a hand is selected.
    EXPECT_EQ(range.CountDistinctWeights(), 1);
    EXPECT_EQ(range.GetComboWeight(rA, sH, rA, sD), 100.0);
    EXPECT_EQ(range.GetComboValue(rA, sH, rA, sD), 0.0);
    EXPECT_EQ(CHandRangeBase("alle").m_strKeyword, "alle");
}

// Equal ranks need s1 > s2. With r1 > r2 the cell is suited, lower card first, and needs equal
// suits; with r1 < r2 it is offsuit and needs different suits.
TEST(CHandRangeBaseTest, ValidCombosFollowTheSlotRule)
{
    struct Case
    {
        int r1, s1, r2, s2, nValid;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0}, // the same card twice
        {0, 1, 0, 0, 1}, // AhAd
        {1, 2, 0, 2, 1}, // KsAs as class AKs
        {0, 2, 1, 2, 0}, // AsKs in the offsuit cell
        {0, 2, 1, 3, 1}, // AsKc
        {0, 0, 0, 1, 0}, // a pair with s1 < s2
        {1, 2, 0, 3, 0}, // suited cell, different suits
        {0, 4, 1, 0, 0}, // suit out of range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r1 << c.s1 << c.r2 << c.s2);
        EXPECT_EQ(CHandRangeBase::IsValidCombo(c.r1, c.s1, c.r2, c.s2), c.nValid);
    }
}

TEST(CHandRangeBaseTest, NormalizeComboPutsCardsIntoTheirSlot)
{
    struct Case
    {
        int in[4], out[4];
    };
    const Case cases[] = {
        {{0, 0, 0, 1}, {0, 1, 0, 0}}, // AdAh -> AhAd
        {{0, 2, 1, 2}, {1, 2, 0, 2}}, // AsKs -> KsAs
        {{1, 3, 0, 0}, {0, 0, 1, 3}}, // KcAd -> AdKc
        {{0, 1, 1, 0}, {0, 1, 1, 0}}, // AhKd stays
    };
    for (const Case& c : cases) {
        int r1 = c.in[0], s1 = c.in[1], r2 = c.in[2], s2 = c.in[3];
        CHandRangeBase::NormalizeCombo(r1, s1, r2, s2);
        EXPECT_EQ((std::vector<int>{r1, s1, r2, s2}), (std::vector<int>(c.out, c.out + 4)));
        EXPECT_TRUE(CHandRangeBase::IsValidCombo(r1, s1, r2, s2));
    }
    // Flags are found whichever card comes first.
    CHandRangeBase range;
    // Kc before Ad is the wrong order for an offsuit hand. The flag setter and getter reorder the
    // cards themselves, so both spellings reach one slot, as the count of 1 confirms.
    range.SetComboFlag(rK, sC, rA, sD, 1);
    EXPECT_EQ(range.GetComboFlag(rA, sD, rK, sC), 1);
    EXPECT_EQ(range.GetComboFlag(rK, sC, rA, sD), 1);
    EXPECT_EQ(range.CountCombos(), 1);
}

TEST(CHandRangeBaseTest, SelectAllAndRemovingACard)
{
    CHandRangeBase range;
    range.SelectAll();
    // 13 pairs x 6 + 78 suited classes x 4 + 78 offsuit classes x 12 = 1326.
    EXPECT_EQ(range.CountCombos(), 1326);
    EXPECT_DOUBLE_EQ(range.GetWeightedComboCount(), 1326.0);
    range.RemoveCardCombos(rA, sD);
    // 51 hands hold the ace of diamonds.
    EXPECT_EQ(range.CountCombos(), 1275);
    EXPECT_FALSE(range.IsClassComplete(rA, rA));
    for (int k = 1; k <= 12; ++k) {
        EXPECT_FALSE(range.IsClassComplete(k, rA)) << k; // AXs
        EXPECT_FALSE(range.IsClassComplete(rA, k)) << k; // AXo
    }
    EXPECT_TRUE(range.IsClassComplete(rK, rK));
    EXPECT_EQ(range.CountClassCombos(rA, rA), 3); // AA without Ad
    EXPECT_EQ(range.CountClassCombos(rA, rK), 3); // AKs: (r1, r2) = (K, A), second rank first
    // Out-of-range cards change nothing.
    range.RemoveCardCombos(13, 0);
    range.RemoveCardCombos(0, 4);
    range.RemoveCardCombos(-1, 0);
    EXPECT_EQ(range.CountCombos(), 1275);
}

TEST(CHandRangeBaseTest, ClassFlagWaitsForUpdateButCompletenessDoesNot)
{
    CHandRangeBase range;
    for (int s1 = 0; s1 < 4; ++s1)
        for (int s2 = 0; s2 < s1; ++s2)
            range.SetComboFlag(rA, s1, rA, s2, 1);
    // SetComboFlag writes only the hand, so the class flag is still 0 after the sixth pair of
    // aces. IsClassComplete looks at the hands, and HasSingleCombos also finds nothing outside a
    // full class.
    EXPECT_EQ(range.m_bClassSelected[PairClassIndex(rA)], 0);
    EXPECT_TRUE(range.IsClassComplete(rA, rA));
    EXPECT_EQ(range.HasSingleCombos(), 0);
    range.UpdateClassFlags();
    EXPECT_EQ(range.m_bClassSelected[PairClassIndex(rA)], 1);
    range.SetComboFlag(rA, sH, rA, sD, 0);
    // The stale class flag still counts as complete until the flags are updated.
    EXPECT_EQ(range.HasSingleCombos(), 0);
    range.UpdateClassFlags();
    EXPECT_EQ(range.HasSingleCombos(), 1);
    EXPECT_EQ(range.HasAnyComboInClass(rA, rA), 1);
    EXPECT_EQ(range.HasAnyComboInClass(rK, rK), 0);
}

TEST(CHandRangeBaseTest, ClassWeightsAddWithACapButNoFloor)
{
    CHandRangeBase range;
    range.SetClassWeight(rA, rA, 50, 1);
    range.SetClassWeight(rA, rA, 70, 0);
    EXPECT_EQ(WeightOf(range, "AhAd"), 100.0); // 50 + 70 capped
    range.SetClassWeight(rA, rA, 50, 1);
    // 50 - 80 gives -30: adding stops at 100 but has no lower limit, so a caller who needs weights
    // from 0 up must ensure that.
    range.SetClassWeight(rA, rA, -80, 0);
    EXPECT_EQ(WeightOf(range, "AsAc"), -30.0);
    // Only valid slots of the class are written.
    EXPECT_EQ(range.m_dComboWeight[ComboSlot(rA, sD, rA, sH)], 100.0);
}

TEST(CHandRangeBaseTest, ClassAveragesAndMixedWeights)
{
    CHandRangeBase range;
    EXPECT_EQ(range.GetClassAverageWeight(rA, rK), 100.0);
    EXPECT_EQ(range.GetClassAverageValue(rA, rK), 0.0);
    EXPECT_EQ(range.GetClassAverageWeight(13, 0), 100.0);
    EXPECT_EQ(range.GetClassAverageValue(0, 13), 0.0);
    range.SetText("AKs", kNoRankings);
    range.SetComboWeight(rK, sH, rA, sH, 20);
    range.SetComboValue(rK, sH, rA, sH, 4);
    EXPECT_EQ(range.HasMixedClassWeights(rK, rA), 1);
    // (20 + 100 + 100 + 100) / 4 and (4 + 0 + 0 + 0) / 4.
    EXPECT_DOUBLE_EQ(range.GetClassAverageWeight(rK, rA), 80.0);
    EXPECT_DOUBLE_EQ(range.GetClassAverageValue(rK, rA), 1.0);
    // These counts name the cell by its second rank first, so (rA, rK) is the AKs that the
    // averages address as (rK, rA). The weighted count is (20 + 100 + 100 + 100) / 100 = 3.2.
    EXPECT_DOUBLE_EQ(range.GetWeightedClassComboCount(rA, rK), 3.2);
    EXPECT_DOUBLE_EQ(range.GetClassComboCount(rA, rK), 4.0);
    // Weights of unselected combinations do not make a class mixed.
    range.SetComboFlag(rK, sH, rA, sH, 0);
    EXPECT_EQ(range.HasMixedClassWeights(rK, rA), 0);
    EXPECT_EQ(range.HasMixedClassWeights(rQ, rQ), 0);
}

TEST(CHandRangeBaseTest, InvalidSlotsAnswerNeutrally)
{
    CHandRangeBase range;
    EXPECT_EQ(range.GetComboWeight(rA, sD, rK, sD), -1.0); // AdKd written offsuit-first
    EXPECT_EQ(range.GetComboValue(rA, sD, rA, sD), -1.0);
    EXPECT_EQ(range.GetComboWeight(rA, sH, 13, sD), -1.0);
    // Weights and values, unlike flags, are not reordered into their slot: a hand in the wrong
    // order is ignored. The arrays are read directly because the getters answer -1 for such a
    // slot.
    range.SetComboWeight(rA, sD, rK, sD, 10);
    range.SetComboValue(rA, sD, rK, sD, 10);
    EXPECT_EQ(range.m_dComboWeight[ComboSlot(rA, sD, rK, sD)], 100.0);
    EXPECT_EQ(range.m_dComboValue[ComboSlot(rA, sD, rK, sD)], 0.0);
    EXPECT_EQ(range.CountDistinctWeights(), 1);
}

TEST(CHandRangeBaseTest, SubtractingDeselectsAtZero)
{
    CHandRangeBase range;
    range.SetComboWeight(rA, sH, rA, sD, 60);
    range.SetComboFlag(rA, sH, rA, sD, 1);
    // Both ranks come first here, then both suits, unlike in the setters. 60 - 100 stops at 0, and
    // a hand that reaches 0 is deselected.
    range.SubtractComboWeight(rA, rA, sH, sD, 100);
    EXPECT_EQ(WeightOf(range, "AhAd"), 0.0);
    EXPECT_EQ(FlagOf(range, "AhAd"), 0);
    range.SetComboWeight(rA, sH, rA, sD, 60);
    // SetComboWeight does not select a hand, but this call does: 60 - 20 leaves 40, and a
    // remainder above 0 turns the flag back on.
    range.SubtractComboWeight(rA, rA, sH, sD, 20);
    EXPECT_EQ(WeightOf(range, "AhAd"), 40.0);
    EXPECT_EQ(FlagOf(range, "AhAd"), 1);
}

TEST(CHandRangeBaseTest, DistinctWeightsCountUnselectedCombos)
{
    CHandRangeBase range;
    range.SetComboWeight(r2, sC, r2, sS, 50);
    EXPECT_EQ(range.CountDistinctWeights(), 2);
    range.SetComboWeight(rA, sH, rK, sD, 50);
    EXPECT_EQ(range.CountDistinctWeights(), 2);
    // Weights are compared unrounded, so 50.5 is a third one beside 100 and 50.
    range.SetComboWeight(rA, sH, rK, sD, 50.5);
    EXPECT_EQ(range.CountDistinctWeights(), 3);
}

TEST(CHandRangeBaseTest, ClearKeepsValues)
{
    CHandRangeBase range;
    range.SetText("AhKd(2.5),QQ", kNoRankings);
    ASSERT_EQ(range.m_bHasValues, 1);
    range.SetComboMark(rA, sH, rK, sD, 1);
    // Only the selection and the marks go; a caller who wants a range without values needs more
    // than this call.
    range.Clear();
    EXPECT_EQ(range.CountCombos(), 0);
    EXPECT_EQ(range.GetComboMark(rA, sH, rK, sD), 0);
    EXPECT_EQ(range.m_bHasValues, 1);
    EXPECT_EQ(range.GetComboValue(rA, sH, rK, sD), 2.5);
}

TEST(CHandRangeBaseTest, MarkedWeightedCountUsesMarksNotSelection)
{
    CHandRangeBase range;
    range.SetText("50:AA", kNoRankings);
    range.SetComboMark(rA, sH, rA, sD, 1);
    range.SetComboMark(rK, sH, rK, sD, 1); // not selected, weight 100
    // Each marked hand counts weight / 100: 0.5 for AhAd and 1 for KhKd. The other five aces are
    // selected but add nothing.
    EXPECT_DOUBLE_EQ(range.GetMarkedWeightedCount(), 1.5);
    range.ClearComboMarks();
    EXPECT_DOUBLE_EQ(range.GetMarkedWeightedCount(), 0.0);
}

TEST(CHandRangeBaseTest, CopyConstructorCopiesStringsAssignmentKeepsThem)
{
    CHandRangeBase source("alle");
    source.SetText("50:AA,AhKd(3)", kNoRankings);
    source.SetComboMark(rQ, sH, rQ, sD, 1);
    // Called only to fill m_strText, where form 0 caches its text; comparing two empty strings
    // below would prove nothing.
    source.GetText(0, kDefaultDecimals);
    ASSERT_FALSE(source.m_strText.empty());

    CHandRangeBase copy(source);
    EXPECT_EQ(copy.m_strKeyword, "alle");
    EXPECT_EQ(copy.m_strText, source.m_strText);

    CHandRangeBase target("random");
    // The planted text shows that assignment leaves both strings of the target alone, while flags,
    // weights, values and marks come over.
    target.m_strText = "cached";
    target = source;
    EXPECT_EQ(target.m_strKeyword, "random");
    EXPECT_EQ(target.m_strText, "cached");
    for (const CHandRangeBase* p : {&copy, &target}) {
        EXPECT_EQ(p->m_bHasValues, 1);
        EXPECT_EQ(SelectedHands(*p), SelectedHands(source));
        EXPECT_EQ(WeightOf(*p, "AhAd"), 50.0);
        EXPECT_EQ(p->GetComboValue(rA, sH, rK, sD), 3.0);
        EXPECT_EQ(p->GetComboMark(rQ, sH, rQ, sD), 1);
        EXPECT_EQ(p->m_bClassSelected[PairClassIndex(rA)], 1);
    }
}

TEST(CHandRangeBaseTest, TextHelpers)
{
    struct Case
    {
        const char* pszText;
        int nCard;
    };
    const Case cards[] = {{"Ah", 1}, {"ah", 1},  {"TD", 1}, {"2c", 1},
                          {"1c", 0}, {"Ahh", 0}, {"A", 0},  {"", 0}};
    for (const Case& c : cards)
        EXPECT_EQ(CHandRangeBase::IsValidCardText(c.pszText), c.nCard) << c.pszText;

    std::string strText;
    CHandRangeBase::AppendComma(strText);
    EXPECT_EQ(strText, "");
    strText = "AA";
    CHandRangeBase::AppendComma(strText);
    CHandRangeBase::AppendComma(strText);
    EXPECT_EQ(strText, "AA,");

    // Blanks and commas go from both ends only; the empty item in the middle stays.
    strText = " , AA, ,KK , ";
    CHandRangeBase::TrimSeparators(strText);
    EXPECT_EQ(strText, "AA, ,KK");
    strText = " ,, ";
    CHandRangeBase::TrimSeparators(strText);
    EXPECT_EQ(strText, "");

    std::string strLeft = "10%/KS", strRight;
    CHandRangeBase::SplitAtSlash(strLeft, strRight);
    EXPECT_EQ(strLeft, "10%");
    EXPECT_EQ(strRight, "KS");
    // Without a slash neither string is written, so a caller who reuses the second one must empty
    // it first if old text matters.
    strLeft = "10%";
    strRight = "keep";
    CHandRangeBase::SplitAtSlash(strLeft, strRight);
    EXPECT_EQ(strLeft, "10%");
    EXPECT_EQ(strRight, "keep");
}
