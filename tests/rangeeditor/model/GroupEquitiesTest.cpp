#include "rangeeditor/model/GroupEquities.h"

#include "core/engine/EquityCalculation.h"
#include "core/engine/EquityEngine.h"
#include "rangeeditor/model/HandRangeEditModel.h"

#include <gtest/gtest.h>

// The settings the edit models read: the defaults.
static const CAppSettings kGroupEquitiesTestSettings;

namespace {

class GroupEquitiesTest : public testing::Test
{
  protected:
    static void SetUpTestSuite() { InitEquityEngine("random"); }
};

TEST(OpponentRangesTest, OtherSlotsInOrderWithTheirSeparators)
{
    std::array<std::string, 10> others{};
    others[2] = "AA, KK,QQ";
    others[5] = "AKs";
    EXPECT_EQ(CollectOpponentRanges(others, 5, true), (std::vector<std::string>{"AA, KK, QQ"}));
    EXPECT_EQ(CollectOpponentRanges(others, 0, false), (std::vector<std::string>{"AA,KK,QQ", "AKs"}));
}

TEST(OpponentRangesTest, DescriptionListsRangesBoardAndDeadCards)
{
    std::array<std::string, 10> others{};
    EXPECT_EQ(DescribeOpponents(others, 0, "Kh7c2d", "").m_pieces,
              (std::vector<OpponentsPiece>{{OpponentsPiece::MESSAGE, kNoOpponentsMessage}}));
    others[1] = "AA,KK";
    others[3] = "50:QQ";
    others[4] = "JJ";
    const OpponentsDescription d = DescribeOpponents(others, 4, "Kh7c2d", "2s");
    EXPECT_EQ(d.m_nCount, 2);
    EXPECT_EQ(d.m_strAgainstText, "AA, KK vs. { 50:QQ } on board Kh7c2d with dead 2s");
    EXPECT_EQ(d.m_pieces.back(), (OpponentsPiece{OpponentsPiece::CARDS, "2s"}));
}

TEST_F(GroupEquitiesTest, OneOpponentGivesExactFiguresPerGroup)
{
    CHandRangeEditModel model(kGroupEquitiesTestSettings);
    model.SetEntireRangeText("AcKs,AhKh,QQ");
    model.m_range.SetGroup(1, "AcKs", CRangeWithGroups::kNoColor, 0);
    model.m_range.SetGroup(2, "AhKh", CRangeWithGroups::kNoColor, 0); // shares Ah with the opponent below
    model.m_range.SetGroup(4, "QQ", CRangeWithGroups::kNoColor, 0);
    model.m_bRangeChanged2 = true;
    EvaluateGroupEquities(model, {"QhQd"}, "", "", 2, nullptr);
    EXPECT_NEAR(model.m_range.GetGroupPercent1(1), 42.8352,
                0.01);                                         // the published AcKs vs QhQd, from the tables
    EXPECT_DOUBLE_EQ(model.m_range.GetGroupPercent1(3), -1.0); // no group
    EXPECT_FALSE(model.m_bRangeChanged2);

    // Dead cards take part: QQ against KK with Ks, Kh dead, against a sampled run of the same deal.
    EvaluateGroupEquities(model, {"KK"}, "", "KsKh", 2, nullptr);
    EXPECT_DOUBLE_EQ(model.m_range.GetGroupPercent1(1), -1.0); // AcKs holds a dead card
    EquityRanges ranges{"QQ", "KcKd"};
    double adEquity[2] = {}, adWin[2] = {}, adTie[2] = {};
    ASSERT_EQ(CalculateEquity(ranges, "|KsKh", 400000, adEquity, adWin, adTie, nullptr, nullptr, 2, nullptr),
              0);
    EXPECT_NEAR(model.m_range.GetGroupPercent1(4), adEquity[0], 0.5);
    EXPECT_GT(model.m_range.GetGroupPercent1(4), 20.0); // no king left for KK's set: QQ above its 18 %
    EvaluateGroupEquities(model, {"AhAd"}, "", "", 2, nullptr);
    EXPECT_DOUBLE_EQ(model.m_range.GetGroupPercent1(2), -1.0); // AhKh against AhAd cannot be dealt
}

TEST_F(GroupEquitiesTest, SeveralOpponentsRunPassesUntilStopped)
{
    struct Passes : ISelectionProgress
    {
        bool Step(int, int) override { return false; }
        bool Refresh() override { return ++nPasses >= 3; }
        int nPasses = 0;
    } progress;
    CHandRangeEditModel model(kGroupEquitiesTestSettings);
    model.SetEntireRangeText("AA,KK");
    model.m_range.SetGroup(1, "AA", CRangeWithGroups::kNoColor, 0);
    const std::string strBoard = "2c7d9s";
    EvaluateGroupEquities(model, {"QQ", "JJ"}, strBoard, "", 2, &progress);
    EXPECT_EQ(progress.nPasses, 3);
    for (int g : {0, 1}) {
        EquityRanges ranges{model.m_range.GetGroupText(g), "QQ", "JJ"};
        double adEquity[3] = {}, adWin[3] = {}, adTie[3] = {};
        ASSERT_EQ(CalculateEquity(ranges, strBoard, 0, adEquity, adWin, adTie, nullptr, nullptr, 2, nullptr),
                  0);
        // 3 x 30,000 deals per group: within about four standard errors.
        EXPECT_NEAR(model.m_range.GetGroupPercent1(g), adEquity[0], 1.0) << g;
    }
}

} // namespace
