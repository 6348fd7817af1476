#include "core/range/HandRangeBase.h"

#include "tests/core/range/RangeTestSupport.h"

#include <gtest/gtest.h>

namespace {
// Every combination of the class text ("AA", "AKs") carries the weight and is selected.
void ExpectClass(const CHandRangeBase& range, const char* pszClass, double dWeight)
{
    SCOPED_TRACE(pszClass);
    const std::set<std::string> hands = HandsOfText(pszClass);
    ASSERT_FALSE(hands.empty());
    for (const std::string& strHand : hands) {
        EXPECT_EQ(FlagOf(range, strHand.c_str()), 1) << strHand;
        EXPECT_EQ(WeightOf(range, strHand.c_str()), dWeight) << strHand;
    }
}

void ExpectNoClass(const CHandRangeBase& range, const char* pszClass)
{
    for (const std::string& strHand : HandsOfText(pszClass))
        EXPECT_EQ(FlagOf(range, strHand.c_str()), 0) << strHand;
}
} // namespace

TEST(CHandRangeBaseParseTest, WeightPrefixCarriesToFollowingTokens)
{
    CHandRangeBase range;
    range.SetText("50:AA,KK,75:QQ,JJ", kNoRankings);
    ExpectClass(range, "AA", 50);
    ExpectClass(range, "KK", 50);
    ExpectClass(range, "QQ", 75);
    ExpectClass(range, "JJ", 75);
    EXPECT_EQ(range.CountCombos(), 24);

    range.SetText("AA,0:KK", kNoRankings);
    EXPECT_EQ(SelectedHands(range), HandsOfText("AA"));

    // A malformed prefix is read by its leading number and clamped: 5%: gives 5, -5: gives 0.
    range.SetText("5%:AA,-5:KK,150:QQ", kNoRankings);
    ExpectClass(range, "AA", 5);
    ExpectNoClass(range, "KK");
    ExpectClass(range, "QQ", 100);
    EXPECT_EQ(range.IsValidText("5%:AA", kNoRankings), 0);
    EXPECT_EQ(range.IsValidText("-5:AA", kNoRankings), 0);
}

TEST(CHandRangeBaseParseTest, BlanksAroundTokensAreIgnoredWhenReading)
{
    const std::set<std::string> expected = HandsOfText("AA,KK");
    for (const char* pszText : {"AA ,KK,", " AA , KK ", "AA, KK", ",AA,,KK,"}) {
        SCOPED_TRACE(pszText);
        EXPECT_EQ(HandsOfText(pszText), expected);
        EXPECT_EQ(CHandRangeBase().IsValidText(pszText, kNoRankings), 1);
    }
    // After a prefix a blank reads but does not validate.
    CHandRangeBase range;
    range.SetText("50: AA", kNoRankings);
    ExpectClass(range, "AA", 50);
    EXPECT_EQ(range.IsValidText("50: AA", kNoRankings), 0);
}

TEST(CHandRangeBaseParseTest, SetTextCases)
{
    CHandRangeBase range;
    range.SetText("AKs", kNoRankings);
    range.SetText("", kNoRankings);
    EXPECT_EQ(range.CountCombos(), 0);
    EXPECT_EQ(range.CountDistinctWeights(), 1);

    range.SetText("40:random", kNoRankings);
    EXPECT_EQ(range.CountCombos(), 1326);
    EXPECT_EQ(WeightOf(range, "7h2c"), 40.0);
    EXPECT_EQ(range.CountDistinctWeights(), 1);

    // A colon and "**" anywhere make the weighted all-hands form.
    range.SetText("50:**h", kNoRankings);
    EXPECT_EQ(range.CountCombos(), 1326);
    EXPECT_EQ(WeightOf(range, "7s2c"), 50.0);

    range.SetText("50:AKs,AKs", kNoRankings);
    ExpectClass(range, "AKs", 50);

    range.SetText("50:AhKd", kNoRankings);
    EXPECT_EQ(WeightOf(range, "AhKd"), 50.0);
    EXPECT_EQ(range.CountCombos(), 1);
}

TEST(CHandRangeBaseParseTest, WeightedAllHandsNeedsALeadingNumber)
{
    // "AA,50:random" does not begin with a weight: read token by token, the keyword selects all hands
    // with their weights unchanged.
    CHandRangeBase range;
    range.SetText("AA,50:random", kNoRankings);
    EXPECT_EQ(range.CountCombos(), 1326);
    EXPECT_EQ(WeightOf(range, "AhAd"), 100.0);
    EXPECT_EQ(WeightOf(range, "7h2c"), 100.0);
    EXPECT_EQ(range.IsValidText("50:random", kNoRankings), 1);
    EXPECT_EQ(range.IsValidText("150:random", kNoRankings), 0);
}

TEST(CHandRangeBaseParseTest, AddTextOfAHeartWildcardAddsToClasses)
{
    CHandRangeBase range;
    range.SetText("AKs", kNoRankings);
    range.AddText("50:**h", kNoRankings);
    EXPECT_EQ(range.CountCombos(), 585 + 3); // every hand with a heart, plus AdKd, AsKs, AcKc
    // AKs was at 100: +50 capped; a class touched for the first time: 100 + 50 capped as well.
    ExpectClass(range, "AKs", 100);
    EXPECT_EQ(WeightOf(range, "7h2c"), 100.0);

    CHandRangeBase lowered;
    lowered.SetText("20:QQ", kNoRankings);
    lowered.AddText("50:**h", kNoRankings);
    EXPECT_EQ(WeightOf(lowered, "QhQd"), 70.0);
    EXPECT_EQ(WeightOf(lowered, "QsQc"), 70.0); // the whole class is written
    EXPECT_EQ(FlagOf(lowered, "QsQc"), 1);
}

TEST(CHandRangeBaseParseTest, AddTextWeightArithmetic)
{
    struct Case
    {
        const char* pszStart;
        const char* pszAdd;
        const char* pszHand;
        double dWeight;
    };
    const Case cases[] = {
        {"", "50:AKs", "AhKh", 50},         // new class: replace
        {"50:AKs", "50:AKs", "AhKh", 100},  // present: add
        {"80:AKs", "30:AKs", "AhKh", 100},  // capped
        {"", "50:AhKd", "AhKd", 100},       // a single combination always adds: 100 + 50 capped
        {"20:AhKd", "50:AhKd", "AhKd", 70}, //
        {"20:AA", "30:AA", "AsAc", 50},     // pair present
        {"20:AsAc", "30:AA", "AsAc", 30},   // pair whose heart-diamond hand was not selected: replace
        {"20:AhAd", "30:AA", "AhAd", 50},   // heart-diamond selected: add on every hand of the class
        {"20:AhAd", "30:AA", "AsAc", 100},  // whose stored weights differ
        {"AA", "50:random", "AhAd", 100},   // the keyword leaves weights alone
        {"AA", "50:random", "7h2c", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pszStart << " + " << c.pszAdd);
        CHandRangeBase range;
        range.SetText(c.pszStart, kNoRankings);
        range.AddText(c.pszAdd, kNoRankings);
        EXPECT_EQ(WeightOf(range, c.pszHand), c.dWeight);
        EXPECT_EQ(FlagOf(range, c.pszHand), 1);
    }
}

TEST(CHandRangeBaseParseTest, AddTextSwitchesToReplaceAtTheFirstNewClass)
{
    // 99 held at 80, TT and 88 not: TT is new, so the rest of the token replaces.
    CHandRangeBase range;
    range.SetText("80:99", kNoRankings);
    range.AddText("50:TT-88", kNoRankings);
    ExpectClass(range, "TT", 50);
    ExpectClass(range, "99", 50);
    ExpectClass(range, "88", 50);

    // TT and 88 held at 80, 99 not: TT adds, 99 is new and from there on the token replaces.
    range.SetText("80:TT,80:88", kNoRankings);
    range.AddText("50:TT-88", kNoRankings);
    ExpectClass(range, "TT", 100);
    ExpectClass(range, "99", 50);
    ExpectClass(range, "88", 50);

    // Form 12 has no such rule: every touched class adds.
    range.SetText("80:KK", kNoRankings);
    range.AddText("10:Kr", kNoRankings);
    ExpectClass(range, "KK", 90);
    EXPECT_EQ(WeightOf(range, "Kh2c"), 100.0);
}

TEST(CHandRangeBaseParseTest, ValueSuffixSetsTheCombinationValue)
{
    CHandRangeBase range;
    EXPECT_EQ(range.IsValidText("AhKd(1.5)", kNoRankings), 0);
    range.SetText("AhKd(1.5)", kNoRankings);
    EXPECT_EQ(range.m_bHasValues, 1);
    EXPECT_EQ(FlagOf(range, "AhKd"), 1);
    EXPECT_EQ(range.GetComboValue(0, 1, 1, 0), 1.5);

    // The CSV import's "weight:combination(value)".
    range.SetText("25.000000:QsJc(-0.75),KhKd", kNoRankings);
    EXPECT_EQ(WeightOf(range, "QsJc"), 25.0);
    EXPECT_EQ(range.GetComboValue(2, 2, 3, 3), -0.75);
    // Once values are on, a combination without a suffix writes 0.
    range.SetText("AhKd(1.5)", kNoRankings);
    range.SetText("AhKd", kNoRankings);
    EXPECT_EQ(range.GetComboValue(0, 1, 1, 0), 0.0);
    // A value on a class token is read and ignored.
    CHandRangeBase classes;
    classes.SetText("AKs(3)", kNoRankings);
    EXPECT_EQ(classes.m_bHasValues, 1);
    EXPECT_EQ(classes.CountCombos(), 4);
    EXPECT_EQ(classes.GetComboValue(1, 1, 0, 1), 0.0);
}

TEST(CHandRangeBaseParseTest, RemoveTextLowersWeights)
{
    struct Case
    {
        const char* pszStart;
        const char* pszRemove;
        const char* pszHand;
        int nFlag;
        double dWeight;
    };
    const Case cases[] = {
        {"AA", "AA", "AhAd", 0, 0},
        {"AA", "50:AA", "AhAd", 1, 50},
        {"AA", "50:AA", "AsAc", 1, 50},
        {"AK", "AKs", "AhKh", 0, 0},
        {"AK", "AKs", "AhKd", 1, 100},
        {"AK", "60:AK", "AhKd", 1, 40},
        {"TT+", "QQ-JJ", "QhQd", 0, 0},
        {"TT+", "QQ-JJ", "KhKd", 1, 100},
        {"AhKd,KK", "30:AhKd", "AhKd", 1, 70},
        // Forms 11 to 28 remove nothing.
        {"A2s+,A2o+", "A2+", "AhKh", 1, 100},
        {"A2s+,A2o+", "Ax", "AhKd", 1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pszStart << " - " << c.pszRemove << " " << c.pszHand);
        CHandRangeBase range;
        range.SetText(c.pszStart, kNoRankings);
        range.RemoveText(c.pszRemove);
        EXPECT_EQ(FlagOf(range, c.pszHand), c.nFlag);
        EXPECT_EQ(WeightOf(range, c.pszHand), c.dWeight);
    }
}

TEST(CHandRangeBaseParseTest, RemoveTextNeverAddsHands)
{
    // Removing 50:AA from a range without AA must leave AA out (and its weight alone).
    CHandRangeBase range;
    range.SetText("KK", kNoRankings);
    range.RemoveText("50:AA");
    EXPECT_EQ(SelectedHands(range), HandsOfText("KK"));
    EXPECT_EQ(WeightOf(range, "AhAd"), 100.0);

    // Partly selected: only the selected hands lose weight.
    range.SetText("AhAd,AsAc", kNoRankings);
    range.RemoveText("30:AA");
    EXPECT_EQ(range.CountCombos(), 2);
    EXPECT_EQ(WeightOf(range, "AhAd"), 70.0);
    EXPECT_EQ(WeightOf(range, "AhAs"), 100.0);
    EXPECT_EQ(range.m_bClassSelected[PairClassIndex(0)], 0);
}

TEST(CHandRangeBaseParseTest, RemoveTextOfEverything)
{
    for (const char* pszText : {"random", "**"}) {
        CHandRangeBase range;
        range.SetText("50:AA,KK", kNoRankings);
        range.SetComboMark(0, 1, 0, 0, 1);
        range.RemoveText(pszText);
        EXPECT_EQ(range.CountCombos(), 0) << pszText;
        EXPECT_EQ(range.GetComboMark(0, 1, 0, 0), 0) << pszText;
        EXPECT_EQ(range.CountDistinctWeights(), 1) << pszText;
    }
    // Ranking tokens remove nothing.
    CHandRangeBase range;
    range.SetText("AA", kNoRankings);
    range.RemoveText("15%");
    EXPECT_EQ(range.CountCombos(), 6);
}

TEST(CHandRangeBaseParseTest, IntersectTextKeepsCommonHands)
{
    CHandRangeBase range;
    range.SetText("AA,QQ", kNoRankings);
    range.IntersectText("AA,KK", 0, kNoRankings);
    EXPECT_EQ(SelectedHands(range), HandsOfText("AA"));
    EXPECT_EQ(range.m_bClassSelected[PairClassIndex(0)], 1);
    EXPECT_EQ(range.m_bClassSelected[PairClassIndex(2)], 0);

    range.SetText("50:AA,QQ", kNoRankings);
    range.IntersectText("AA,KK", 1, kNoRankings);
    EXPECT_EQ(SelectedHands(range), HandsOfText("AA"));
    ExpectClass(range, "AA", 50);

    range.SetText("AA,QQ", kNoRankings);
    range.IntersectText("30:AA", 1, kNoRankings);
    ExpectClass(range, "AA", 30);
    range.IntersectText("30:AA", 0, kNoRankings);
    ExpectClass(range, "AA", 30);
}

TEST(CHandRangeBaseParseTest, ValidationCases)
{
    struct Case
    {
        const char* pszText;
        int nValid;
    };
    const Case cases[] = {
        {"AA,,KK,", 1}, {"AA ,KK", 1},    {"", 1},          {"random", 1},
        {"**", 1},      {"50:random", 1}, {"100:**", 1},    {"12.5:AKs", 1},
        {":AA", 1},     {"50:", 0},       {"AKs-Q5s", 0},   {"AA,KQs-T8s", 0},
        {"a:AA", 0},    {"AA KK", 0},     {"AhKd(1.5)", 0}, {"or,AhKd-AhTd", 1},
    };
    CHandRangeBase range;
    for (const Case& c : cases)
        EXPECT_EQ(range.IsValidText(c.pszText, kNoRankings), c.nValid) << c.pszText;
    EXPECT_EQ(range.IsValidToken("  AA  ", kNoRankings), 1);
}

TEST(CHandRangeBaseParseTest, InvalidTokensAreSkippedOthersRead)
{
    CHandRangeBase range;
    range.SetText("AA,KQs-T8s,X5,KK", kNoRankings);
    EXPECT_EQ(SelectedHands(range), HandsOfText("AA,KK"));
}
