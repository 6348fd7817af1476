#include "core/range/HandRangeBase.h"

#include "tests/core/range/RangeTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {
// Rankings that all share one order: AA, KK, QQ, AKs, JJ, AKo, then every other class in class-index
// order. Positions in percent (a pair 600 / 1326, suited 400 / 1326, offsuit 1200 / 1326): AA 0,
// KK 0.4525, QQ 0.9050, AKs 1.3575, JJ 1.6591, AKo 2.1116 ... Ranking 1 is the same order backwards, so
// that a token read in the wrong ranking shows.
class CFakeRankings : public CHandRankingsSource
{
  public:
    explicit CFakeRankings(int nCount) : m_nCount(nCount)
    {
        std::vector<int> order = {PairClassIndex(0),      PairClassIndex(1), PairClassIndex(2),
                                  SuitedClassIndex(0, 1), PairClassIndex(3), OffsuitClassIndex(0, 1)};
        for (int nClass = 0; nClass < kClassCount; ++nClass)
            if (std::find(order.begin(), order.end(), nClass) == order.end())
                order.push_back(nClass);
        FillPositions(order, m_dPosition);
        std::reverse(order.begin(), order.end());
        FillPositions(order, m_dReversed);
    }
    int GetCount() const override { return m_nCount; }
    double GetClassPosition(int nRanking, int nGrid) const override
    {
        ++m_nReads;
        const int nClass = RankingsGridToClassIndex(nGrid);
        return nRanking == 1 ? m_dReversed[nClass] : m_dPosition[nClass];
    }

    int m_nCount;
    mutable int m_nReads = 0;

  private:
    static void FillPositions(const std::vector<int>& order, double* pPosition)
    {
        double dSum = 0.0;
        for (int nClass : order) {
            pPosition[nClass] = dSum;
            dSum += ClassComboCount(ClassRank1(nClass), ClassRank2(nClass)) * 100.0 / 1326.0;
        }
    }
    double m_dPosition[kClassCount] = {};
    double m_dReversed[kClassCount] = {};
};

class RankingTokensTest : public testing::Test
{
  protected:
    std::set<std::string> Hands(const std::string& strText) const
    {
        CHandRangeBase range;
        range.SetText(strText, m_choice);
        return SelectedHands(range);
    }

    CFakeRankings m_rankings{31}; // 29 predefined and two user rankings
    RankingChoice m_choice{&m_rankings, 2, 0};
};
} // namespace

TEST_F(RankingTokensTest, PercentagesSelectTheTopOfTheRanking)
{
    struct Case
    {
        const char* pszText;
        const char* pszHands;
    };
    const Case cases[] = {
        {"0%", ""},         {"0.1%", "AA"}, // the first class has position 0
        {"1%", "AA,KK,QQ"},                 // QQ's position 0.905 lies below 1
        {"1-2%", "JJ,AKs"},                 // positions 1.3575 and 1.6591
        {"2-1%", "JJ,AKs"}, {"1-2.2%", "JJ,AKs,AKo"}, {"0-0%", ""}, {"100%", "random"}, {"150.0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(Hands(c.pszText), HandsOfText(c.pszHands));
    }
}

TEST_F(RankingTokensTest, CodesNameRankings)
{
    struct Case
    {
        const char* pszCode;
        int nIndex;
    };
    const Case cases[] =
        {
            {"1", 0},   {"9", 8},   {"KS", 9},   {"HS", 11},   {"SMGO", 14},
            {"OM", 28}, {"U1", 29}, {"U2", 30},  {"U2.5", 30}, {"U99", 30}, // capped at the last ranking
            {"U0", -1}, {"ks", -1}, {"XYZ", -1}, {"U", -1},    {"U101", -1},
            {"10", -1}, {"", 2}, // the dialog's ranking
        };
    for (const Case& c : cases)
        EXPECT_EQ(CHandRangeBase::GetRankingIndex(c.pszCode, m_choice), c.nIndex) << c.pszCode;

    // The default ranking is clamped to the loaded ones.
    EXPECT_EQ(CHandRangeBase::GetRankingIndex("", {&m_rankings, 70, 0}), 30);
    EXPECT_EQ(CHandRangeBase::GetRankingIndex("", {&m_rankings, -4, 0}), 0);
}

TEST_F(RankingTokensTest, TokensReadTheRankingTheyNameOrTheDefaultOne)
{
    // Ranking 1 (code "2") is the fake order backwards: it starts with 22, the last class of ranking 0.
    struct Case
    {
        const char* pszText;
        int nDefaultRanking;
        const char* pszHands;
    };
    const Case cases[] = {
        {"0.1%", 0, "AA"},   {"0.1%", 1, "22"},       {"0.1%/1", 1, "AA"},
        {"0.1%/2", 0, "22"}, {"1-2%/1", 1, "JJ,AKs"}, {"50:0.1%", 1, "50:22"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pszText) + " default " + std::to_string(c.nDefaultRanking));
        CHandRangeBase range, expected;
        range.SetText(c.pszText, {&m_rankings, c.nDefaultRanking, 0});
        expected.SetText(c.pszHands, kNoRankings);
        EXPECT_EQ(SelectedHands(range), SelectedHands(expected));
        EXPECT_EQ(range.GetText(2, 2), expected.GetText(2, 2));
    }
}

TEST_F(RankingTokensTest, Validation)
{
    struct Case
    {
        const char* pszToken;
        int nValid;
    };
    const Case cases[] = {
        {"15%", 1},    {"15%/KS", 1},  {"12.5%/HS", 1}, {"5-15%", 1},  {"15-5%/U1", 1},
        {"100.0%", 1}, {".5%", 1},     {"15", 0},       {"15/KS", 0},  {"5-15", 0},
        {"5%-15%", 0}, {"150%", 0},    {"100.5%", 0},   {"ten%", 0},   {"10%/U0", 0},
        {"10%/ks", 0}, {"10%/XYZ", 0}, {"-5%", 0},      {"50:10%", 1},
    };
    CHandRangeBase range;
    for (const Case& c : cases)
        EXPECT_EQ(range.IsValidText(c.pszToken, m_choice), c.nValid) << c.pszToken;
    EXPECT_EQ(CHandRangeBase::IsPercentText(" 12,5% ", 1), 1);
    EXPECT_EQ(CHandRangeBase::IsPercentText("100", 0), 1);
    EXPECT_EQ(CHandRangeBase::IsPercentText("0100", 0), 1);
    EXPECT_EQ(CHandRangeBase::IsPercentText("00000000000000000000101", 0), 0);
}

TEST_F(RankingTokensTest, WeightedRankingTokensAddTheirClasses)
{
    CHandRangeBase range;
    range.SetText("50:1%", m_choice);
    EXPECT_EQ(SelectedHands(range), HandsOfText("QQ+"));
    EXPECT_EQ(WeightOf(range, "KhKd"), 50.0);

    // AA was selected before, so its weight adds up and is capped.
    range.SetText("AA,50:1%", m_choice);
    EXPECT_EQ(WeightOf(range, "AhAd"), 100.0);
    EXPECT_EQ(WeightOf(range, "QhQd"), 50.0);

    // The weight is written with the choice's decimals before the classes are added: 12.4 becomes 12
    // with none, stays 12.4 with one.
    range.SetText("12.4:0.1%", m_choice);
    EXPECT_EQ(WeightOf(range, "AhAd"), 12.0);
    range.SetText("12.4:0.1%", {&m_rankings, 2, 1});
    EXPECT_EQ(WeightOf(range, "AhAd"), 12.4);

    // All classes select every hand, weights unchanged, whatever the range's keyword.
    for (const char* pszKeyword : {"random", "any"}) {
        CHandRangeBase keyed(pszKeyword);
        keyed.SetText("50:100%", m_choice);
        EXPECT_EQ(keyed.CountCombos(), 1326) << pszKeyword;
        EXPECT_EQ(WeightOf(keyed, "7h2c"), 100.0) << pszKeyword;
    }

    // Adding and intersecting read the tokens as setting does.
    range.SetText("22", kNoRankings);
    range.AddText("1%", m_choice);
    EXPECT_EQ(SelectedHands(range), HandsOfText("QQ+,22"));
    range.IntersectText("0.5%", 0, m_choice);
    EXPECT_EQ(SelectedHands(range), HandsOfText("KK+"));
}

TEST_F(RankingTokensTest, SameTextAndChoiceGiveTheSameHandsWhateverWasReadBefore)
{
    // Every text is read with every choice, then again in the opposite order: reading one text or with
    // one choice leaves nothing behind that changes a later reading.
    const std::vector<std::string> texts = {"33.333:10%", "0.1%", "5-15%/KS", "1%/2", "AA,2%", "22,50:1-2%"};
    CFakeRankings few(2);
    const std::vector<RankingChoice> choices = {{}, m_choice, {&m_rankings, 1, 2}, {&few, 0, 0}};
    auto read = [](const std::string& strText, const RankingChoice& choice) {
        CHandRangeBase range;
        range.SetText(strText, choice);
        return range.GetText(4, 3);
    };
    std::vector<std::string> first;
    for (const std::string& strText : texts)
        for (const RankingChoice& choice : choices)
            first.push_back(read(strText, choice));
    for (size_t n = first.size(); n-- > 0;) {
        SCOPED_TRACE(texts[n / choices.size()] + " with choice " + std::to_string(n % choices.size()));
        EXPECT_EQ(read(texts[n / choices.size()], choices[n % choices.size()]), first[n]);
    }

    // The first text: 10 % of ranking 2 (code "3", the fake order) at 33.333 written with no decimals,
    // or 10 % of ranking 1 (the order backwards) at 33.333 written with two; nothing without rankings.
    CHandRangeBase range;
    range.SetText("33.333:10%", m_choice);
    EXPECT_EQ(WeightOf(range, "AhAd"), 33.0);
    EXPECT_EQ(FlagOf(range, "2h2d"), 0);
    range.SetText("33.333:10%", {&m_rankings, 1, 2});
    EXPECT_EQ(WeightOf(range, "2h2d"), 33.33);
    EXPECT_EQ(FlagOf(range, "AhAd"), 0);
    range.SetText("33.333:10%", kNoRankings);
    EXPECT_EQ(range.CountCombos(), 0);
    EXPECT_NE(first[1], first[2]);
    EXPECT_EQ(first[0], "");
}

TEST(RankingTokensWithoutRankingsTest, AreInvalidAndSelectNothing)
{
    CFakeRankings none(0);
    for (const RankingChoice& choice : {RankingChoice{}, RankingChoice{&none, 2, 0}}) {
        CHandRangeBase range;
        for (const char* pszText : {"15%", "15%/KS", "5-15%", "10%/U1", "50:10%"}) {
            SCOPED_TRACE(pszText);
            EXPECT_EQ(range.IsValidText(pszText, choice), 0);
            range.SetText(pszText, choice);
            EXPECT_EQ(range.CountCombos(), 0);
            range.SetText("AA", kNoRankings);
            range.RemoveText(pszText);
            EXPECT_EQ(range.CountCombos(), 6);
        }
        EXPECT_EQ(CHandRangeBase::GetRankingIndex("", choice), -1);
        EXPECT_EQ(CHandRangeBase::IsRankingToken("", choice), 0);
    }
    EXPECT_EQ(none.m_nReads, 0);
}
