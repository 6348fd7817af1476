#include "core/range/HandRangeBase.h"

#include "core/range/HandRankingsSource.h"
#include "tests/core/range/RangeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Rankings that all share one order: AA, KK, QQ, AKs, JJ, AKo, then every other class in class-index
// order. Positions in percent (a pair 600 / 1326, suited 400 / 1326, offsuit 1200 / 1326): AA 0,
// KK 0.4525, QQ 0.9050, AKs 1.3575, JJ 1.6591, AKo 2.1116 ...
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
        double dSum = 0.0;
        for (int nClass : order) {
            m_dPosition[nClass] = dSum;
            dSum += ClassComboCount(ClassRank1(nClass), ClassRank2(nClass)) * 100.0 / 1326.0;
        }
    }
    int GetCount() const override { return m_nCount; }
    int GetDialogRanking() const override { return m_nDialogRanking; }
    int GetWeightDecimals() const override { return m_nWeightDecimals; }
    void SelectPercentRange(int nRanking, double dTo, double dFrom) override
    {
        m_nCurrent = nRanking;
        m_dTo = dTo;
        m_dFrom = dFrom;
        for (int nClass = 0; nClass < kClassCount; ++nClass)
            m_bSelected[nClass] = dTo > 0.0 && m_dPosition[nClass] >= dFrom && m_dPosition[nClass] <= dTo;
    }
    std::string GetSelectionText() const override
    {
        if (std::all_of(std::begin(m_bSelected), std::end(m_bSelected), [](int b) { return b != 0; }))
            return "random";
        return CHandRangeBase::FormatClassRuns(m_bSelected);
    }

    int m_nCount;
    int m_nDialogRanking = 2;
    int m_nWeightDecimals = 0;
    int m_nCurrent = -1;
    double m_dTo = -1.0, m_dFrom = -1.0;
    double m_dPosition[kClassCount] = {};
    int m_bSelected[kClassCount] = {};
};

class RankingTokensTest : public testing::Test
{
  protected:
    void SetUp() override { SetHandRankingsSource(&m_rankings); }
    void TearDown() override { SetHandRankingsSource(nullptr); }

    CFakeRankings m_rankings{31}; // 29 predefined and two user rankings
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
        EXPECT_EQ(HandsOfText(c.pszText), HandsOfText(c.pszHands));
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
        EXPECT_EQ(CHandRangeBase::GetRankingIndex(c.pszCode), c.nIndex) << c.pszCode;

    m_rankings.m_nDialogRanking = 70;
    EXPECT_EQ(CHandRangeBase::GetRankingIndex(""), 30);
    m_rankings.m_nDialogRanking = -4;
    EXPECT_EQ(CHandRangeBase::GetRankingIndex(""), 0);

    CHandRangeBase range;
    range.SetText("10%/U1");
    EXPECT_EQ(m_rankings.m_nCurrent, 29);
    EXPECT_EQ(m_rankings.m_dTo, 10.0);
    EXPECT_EQ(m_rankings.m_dFrom, 0.0);
    range.SetText("15-5%/KS");
    EXPECT_EQ(m_rankings.m_nCurrent, 9);
    EXPECT_EQ(m_rankings.m_dTo, 15.0);
    EXPECT_EQ(m_rankings.m_dFrom, 5.0);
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
        EXPECT_EQ(range.IsValidText(c.pszToken), c.nValid) << c.pszToken;
    EXPECT_EQ(CHandRangeBase::IsPercentText(" 12,5% ", 1), 1);
    EXPECT_EQ(CHandRangeBase::IsPercentText("100", 0), 1);
    EXPECT_EQ(CHandRangeBase::IsPercentText("0100", 0), 1);
    EXPECT_EQ(CHandRangeBase::IsPercentText("00000000000000000000101", 0), 0);
}

TEST_F(RankingTokensTest, WeightedRankingTokensAddTheirClasses)
{
    CHandRangeBase range;
    range.SetText("50:1%");
    EXPECT_EQ(SelectedHands(range), HandsOfText("QQ+"));
    EXPECT_EQ(WeightOf(range, "KhKd"), 50.0);

    // AA was selected before, so its weight adds up and is capped.
    range.SetText("AA,50:1%");
    EXPECT_EQ(WeightOf(range, "AhAd"), 100.0);
    EXPECT_EQ(WeightOf(range, "QhQd"), 50.0);

    // The weight is written with the rankings' decimals before the classes are added: 12.4 becomes 12
    // with none, stays 12.4 with one.
    range.SetText("12.4:0.1%");
    EXPECT_EQ(WeightOf(range, "AhAd"), 12.0);
    m_rankings.m_nWeightDecimals = 1;
    range.SetText("12.4:0.1%");
    EXPECT_EQ(WeightOf(range, "AhAd"), 12.4);
    m_rankings.m_nWeightDecimals = 0;

    // All classes give the keyword: every hand, weights unchanged.
    range.SetText("50:100%");
    EXPECT_EQ(range.CountCombos(), 1326);
    EXPECT_EQ(WeightOf(range, "7h2c"), 100.0);
}

TEST(RankingTokensWithoutRankingsTest, AreInvalidAndSelectNothing)
{
    ASSERT_EQ(GetHandRankingsSource(), nullptr);
    CHandRangeBase range;
    for (const char* pszText : {"15%", "15%/KS", "5-15%", "10%/U1"}) {
        EXPECT_EQ(range.IsValidText(pszText), 0) << pszText;
        range.SetText(pszText);
        EXPECT_EQ(range.CountCombos(), 0) << pszText;
    }
    EXPECT_EQ(CHandRangeBase::GetRankingIndex(""), -1);
    EXPECT_EQ(CHandRangeBase::IsRankingToken(""), 0);

    CFakeRankings none(0);
    SetHandRankingsSource(&none);
    EXPECT_EQ(range.IsValidText("15%"), 0);
    EXPECT_EQ(GetLoadedRankingCount(), 0);
    SetHandRankingsSource(nullptr);
}
