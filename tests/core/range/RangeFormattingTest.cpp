/*
 * Checks how a range is turned back into text. GetText takes a form number from 0 to 4 and a count
 * of decimals: form 0 joins classes into runs, 1 lists them singly, 2 puts a weight on each item,
 * 3 lists hands, and 4 lists hands with weights. Forms 0 and 3 write groups with a weight prefix
 * as soon as the range holds more than one weight. Marked hands have their own text, written like
 * form 0 but taken from the marks.
 */
#include "core/range/HandRangeBase.h"

#include "tests/core/range/RangeTestSupport.h"
#include "tests/support/DefaultDecimals.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
std::string Compact(const char* pszText)
{
    CHandRangeBase range;
    range.SetText(pszText, kNoRankings);
    return range.GetText(0, kDefaultDecimals);
}
} // namespace

TEST(CHandRangeBaseFormatTest, CompactRunsOfClasses)
{
    struct Case
    {
        const char* pszIn;
        const char* pszOut;
    };
    // A run that reaches the top of its line ends in "+", others are written from high to low:
    // AA,KK gives KK+, but KK,QQ,JJ gives KK-JJ because AA is missing. A single class stays bare,
    // and a gap starts a new run. Runs go along one high card, so KQs-76s falls apart into six
    // classes.
    const Case cases[] = {
        {"AA,QQ", "AA,QQ"},
        {"KK,QQ,JJ", "KK-JJ"},
        {"AA,KK", "KK+"},
        {"AA", "AA"},
        {"22+", "22+"},
        {"K9s,K8s", "K9s-K8s"},
        {"KQs,KJs,KTs,K9s,K8s,K7s,K6s,K5s,K4s,K3s,K2s", "K2s+"},
        {"32s", "32s"},
        {"AKs", "AKs"},
        {"AKs,AQs", "AQs+"},
        {"A9s,A8s,A7s,A6s", "A9s-A6s"},
        {"AKo,AQo,AJo,ATo", "ATo+"},
        {"TT+,AKs,AQs,AJs,ATs,A5s,KQo,AhKd", "TT+,ATs+,A5s,KQo,AhKd"},
        {"KQs-76s", "KQs,QJs,JTs,T9s,98s,87s,76s"},
        {"AA,KK,TT,99,AKs,AJs", "KK+,TT-99,AKs,AJs"},
        {"", ""},
        // Single combinations: the higher card first, a pair's lower suit first.
        {"AhKh", "AhKh"},
        {"KdAh", "AhKd"},
        {"AhAd", "AdAh"},
        {"KK,AsAc,AhKh", "KK,AsAc,AhKh"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Compact(c.pszIn), c.pszOut) << c.pszIn;
}

TEST(CHandRangeBaseFormatTest, FiveOfSixAcesInFormsZeroAndThree)
{
    CHandRangeBase range;
    range.SetText("AA", kNoRankings);
    // One missing hand breaks the class, so the other five are listed. All forms here go through
    // the slots in the same order, but form 0 writes the lower suit first and the others write the
    // cards as the slot holds them.
    range.SetComboFlag(0, 3, 0, 2, 0); // AsAc
    EXPECT_EQ(range.GetText(0, kDefaultDecimals), "AdAh,AdAs,AhAs,AdAc,AhAc");
    EXPECT_EQ(range.GetText(1, kDefaultDecimals), "AhAd,AsAd,AsAh,AcAd,AcAh");
    EXPECT_EQ(range.GetText(3, kDefaultDecimals), "AhAd,AsAd,AsAh,AcAd,AcAh");
}

TEST(CHandRangeBaseFormatTest, SingleCombinationsFollowTheirClassKind)
{
    // Pairs first, then suited (by class index: lower card K to 2, then higher card), then offsuit.
    CHandRangeBase range;
    range.SetText("Ah2c,3s2s,AdKd,QhQs,KhAd", kNoRankings);
    EXPECT_EQ(range.GetText(0, kDefaultDecimals), "QhQs,AdKd,3s2s,AdKh,Ah2c");
    // Form 1 does not sort by kind: the hands come by ascending (r1, r2), here (0,1), (0,12),
    // (1,0), (2,2) and (12,11). Suited hands therefore show the lower card first.
    EXPECT_EQ(range.GetText(1, kDefaultDecimals), "AdKh,Ah2c,KdAd,QsQh,2s3s");
}

TEST(CHandRangeBaseFormatTest, TheFiveForms)
{
    CHandRangeBase range;
    range.SetText("TT+,ATs+,A5s,KQo,AhKd", kNoRankings);
    EXPECT_EQ(range.GetText(1, kDefaultDecimals), "AA,KK,QQ,JJ,TT,AKs,AQs,AJs,ATs,A5s,KQo,AhKd");

    range.SetText("AA,50:AQs,75:AhKh", kNoRankings);
    EXPECT_EQ(range.GetText(2, kDefaultDecimals), "100:AA,50:AQs,75:KhAh");

    range.SetText("AhAd,50:AhKd", kNoRankings);
    EXPECT_EQ(range.GetText(4, kDefaultDecimals), "100:AhAd,50:AhKd");
    // Form 3 carries no weights per item, so several weights make groups.
    EXPECT_EQ(range.GetText(3, kDefaultDecimals), "100:AhAd,50:AhKd");
    EXPECT_EQ(range.GetText(0, kDefaultDecimals), "100:AdAh,50:AhKd");
    // The 50 of the previous text must not survive this call, or form 3 would write groups again.
    range.SetText("AhAd,AhKd", kNoRankings);
    EXPECT_EQ(range.GetText(3, kDefaultDecimals), "AhAd,AhKd");

    for (int nForm : {-1, 5, 99})
        EXPECT_EQ(range.GetText(nForm, kDefaultDecimals), "") << nForm;
}

TEST(CHandRangeBaseFormatTest, EmptyRangeGivesEmptyTextInEveryForm)
{
    CHandRangeBase range;
    for (int nForm = 0; nForm <= 4; ++nForm)
        EXPECT_EQ(range.GetText(nForm, kDefaultDecimals), "") << nForm;
    EXPECT_EQ(range.GetMarkedText(kDefaultDecimals), "");
}

TEST(CHandRangeBaseFormatTest, FullRange)
{
    EXPECT_EQ(Compact("random"), "random");
    EXPECT_EQ(Compact("50:random"), "50:random");
    CHandRangeBase custom("alle");
    custom.SelectAll();
    EXPECT_EQ(custom.GetText(0, kDefaultDecimals), "alle");
    custom.SetText("50:alle", kNoRankings);
    // The range reads its own keyword, but a full range with a weight prefix is written with the
    // built-in one.
    EXPECT_EQ(custom.GetText(0, kDefaultDecimals), "50:random");
    // The later token overrides the weight of the aces. The group at 100 then lacks AA, so its
    // pairs read KK-22 instead of 22+.
    EXPECT_EQ(Compact("random,50:AA"),
              "100:KK-22,A2s+,K2s+,Q2s+,J2s+,T2s+,92s+,82s+,72s+,62s+,52s+,42s+,32s,A2o+,K2o+,Q2o+,J2o+,T2o+,"
              "92o+,82o+,72o+,62o+,52o+,42o+,32o,50:AA");
}

TEST(CHandRangeBaseFormatTest, WeightGroupsInOrderOfFirstSlot)
{
    EXPECT_EQ(Compact("AA,50:KK"), "100:AA,50:KK");
    // AKo (class 1) comes before KK (class 14), AKs (class 13) before KK too.
    EXPECT_EQ(Compact("30:KK,50:AKo"), "50:AKo,30:KK");
    EXPECT_EQ(Compact("50:KK,30:AKs"), "30:AKs,50:KK");
    // The unselected hands still weigh 100, but a group without selected hands is left out.
    EXPECT_EQ(Compact("50:AA"), "50:AA");
    // The invalid slots weigh 100, so a group of 100 comes first.
    EXPECT_EQ(Compact("50:22,100:AKo"), "100:AKo,50:22");

    // Selected hands all at 100, one unselected hand at 40: still written as a group.
    CHandRangeBase range;
    range.SetText("AA,KK", kNoRankings);
    // 2c2s has no text of its own, yet its 40 is a second distinct weight, and that alone brings
    // in the "100:" prefix.
    range.SetComboWeight(12, 3, 12, 2, 40);
    EXPECT_EQ(range.GetText(0, kDefaultDecimals), "100:KK+");
    EXPECT_EQ(range.GetText(3, kDefaultDecimals),
              "100:AhAd,AsAd,AsAh,AcAd,AcAh,AcAs,KhKd,KsKd,KsKh,KcKd,KcKh,KcKs");
}

TEST(CHandRangeBaseFormatTest, DecimalsDecideHowWeightsPrint)
{
    CHandRangeBase range;
    range.SetText("33.3:AA,33.4:KK", kNoRankings);
    // Groups are formed from the unrounded weights, so two of them may print the same number.
    EXPECT_EQ(range.GetText(0, 0), "33:AA,33:KK");
    EXPECT_EQ(range.GetText(0, 2), "33.3:AA,33.4:KK");
    EXPECT_EQ(range.GetText(2, 2), "33.3:AA,33.4:KK");
    range.SetText("12.5:AA", kNoRankings);
    // The tie 12.5 prints as 12, not 13.
    EXPECT_EQ(range.GetText(4, 0).substr(0, 3), "12:");
    EXPECT_EQ(range.GetText(4, 1).substr(0, 5), "12.5:");
}

TEST(CHandRangeBaseFormatTest, FormTwoWritesAClassOfMixedWeightsAsItsHands)
{
    CHandRangeBase range;
    range.SetText("KK,60:AKs", kNoRankings);
    EXPECT_EQ(range.GetText(2, kDefaultDecimals), "100:KK,60:AKs");
    range.SetComboWeight(1, 1, 0, 1, 20); // KhAh: an average of 50 would lose both weights
    EXPECT_EQ(range.GetText(2, kDefaultDecimals), "100:KK,60:KdAd,20:KhAh,60:KsAs,60:KcAc");
}

TEST(CHandRangeBaseFormatTest, FormattingLeavesTheRangeAsItWas)
{
    CHandRangeBase range;
    range.SetText("50:AA,KQs,30:AhKd,72o", kNoRankings);
    range.SetComboMark(0, 1, 0, 0, 1);
    range.SetComboFlag(1, 2, 2, 2, 0); // KsQs: KQs no longer complete, flag stale
    // Settles the class flags before the snapshot, so that a later difference can only come from
    // the formatting.
    range.UpdateClassFlags();
    const CHandRangeBase before(range);
    for (int nForm = 0; nForm <= 4; ++nForm)
        range.GetText(nForm, kDefaultDecimals);
    range.GetMarkedText(kDefaultDecimals);
    // Whole arrays are compared, invalid slots included. The cached text is left out because form
    // 0 is meant to fill it.
    EXPECT_EQ(std::memcmp(before.m_bComboSelected, range.m_bComboSelected, sizeof(range.m_bComboSelected)),
              0);
    EXPECT_EQ(std::memcmp(before.m_dComboWeight, range.m_dComboWeight, sizeof(range.m_dComboWeight)), 0);
    EXPECT_EQ(std::memcmp(before.m_bComboMarked, range.m_bComboMarked, sizeof(range.m_bComboMarked)), 0);
    EXPECT_EQ(std::memcmp(before.m_bClassSelected, range.m_bClassSelected, sizeof(range.m_bClassSelected)),
              0);
}

TEST(CHandRangeBaseFormatTest, FormZeroIsCachedAndAnyChangeEmptiesTheCache)
{
    CHandRangeBase range;
    range.SetText("AA,50:KK", kNoRankings);
    EXPECT_EQ(range.m_strText, "");
    range.GetText(3, kDefaultDecimals);
    EXPECT_EQ(range.m_strText, "");
    range.GetText(0, kDefaultDecimals);
    EXPECT_EQ(range.m_strText, "100:AA,50:KK");
    // QQ is not selected, but changing its weight empties the cache all the same.
    range.SetClassWeight(2, 2, 10, 1);
    EXPECT_EQ(range.m_strText, "");
}

TEST(CHandRangeBaseFormatTest, MarkedText)
{
    CHandRangeBase range;
    range.SetText("AA,KK", kNoRankings);
    for (int s1 = 0; s1 < 4; ++s1)
        for (int s2 = 0; s2 < s1; ++s2)
            range.SetComboMark(1, s1, 1, s2, 1); // all of KK
    range.SetComboMark(0, 3, 0, 2, 1);           // AsAc
    range.SetComboMark(1, 0, 0, 0, 1);           // KdAd, not selected
    // This text carries no weights; GetMarkedText matches it only while the weights are all 100.
    EXPECT_EQ(range.FormatMarkedCombos(), "KK,AsAc,AdKd");
    EXPECT_EQ(range.GetMarkedText(kDefaultDecimals), "KK,AsAc,AdKd");

    range.SetComboWeight(1, 0, 0, 0, 25);
    EXPECT_EQ(range.GetMarkedText(kDefaultDecimals), "100:KK,AsAc,25:AdKd");

    CHandRangeBase all;
    // Only valid slots are marked and nothing is selected, so the keyword below comes from the
    // marks alone.
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot)
        all.m_bComboMarked[nSlot] = IsValidSlot(nSlot);
    EXPECT_EQ(all.GetMarkedText(kDefaultDecimals), "random");
}

TEST(CHandRangeBaseFormatTest, ClassRunsOfAGrid)
{
    // FormatClassRuns needs no range, just one flag per class, so the runs are tested here without
    // weights or single hands.
    int bFlags[kClassCount] = {};
    for (int r = 0; r <= 3; ++r)
        bFlags[PairClassIndex(r)] = 1; // AA to JJ
    for (int k = 1; k <= 3; ++k)
        bFlags[SuitedClassIndex(0, k)] = 1; // AKs to AJs
    bFlags[OffsuitClassIndex(0, 1)] = 1;    // AKo
    EXPECT_EQ(CHandRangeBase::FormatClassRuns(bFlags), "JJ+,AJs+,AKo");
}
