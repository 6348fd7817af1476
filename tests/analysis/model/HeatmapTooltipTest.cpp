#include "analysis/model/HeatmapModel.h"
#include "analysis/model/HeatmapTooltip.h"

#include "controls/model/CardBitmapTags.h"
#include "core/range/HandRangeBase.h"
#include "rangeeditor/model/ClassWeightsHtml.h"

#include "tests/support/TextCount.h"

#include <gtest/gtest.h>

namespace {

struct Fixture
{
    CHeatmapModel model;
    CHandRangeBase hero;
    HeatmapTooltipSource source;

    Fixture(const char* pszHero, const char* pszBoard)
    {
        hero.SetText(pszHero, kNoRankings);
        source.pModel = &model;
        source.pHero = &hero;
        source.strBoard = pszBoard;
    }
};

} // namespace

TEST(HeatmapTooltipTest, PairTableCountsAndFadedCardsOnTheBoard)
{
    // 88 is class (6, 6); its combinations are the cells j > i of the suit table.
    struct Case
    {
        const char* pszBoard;
        int nNormalCells;
        const char* pszCounts;
    };
    const Case aCases[] = {
        {"", 6, "<br>Combination contains 6 hands<br>Combination contains 100% hands"},
        {"8h2c3d", 3, "<br>Combination contains 3 hands<br>Combination contains 50% hands"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszBoard);
        Fixture f("88", c.pszBoard);
        for (int s1 = 0; s1 < 4; ++s1)
            for (int s2 = 0; s2 < s1; ++s2)
                if (!(std::string(c.pszBoard).find("8h") != std::string::npos && (s1 == 1 || s2 == 1)))
                    f.model.SetComboValues(6, 6, 60.0, 58.0, 4.0, 60.0, 1, s1, s2);
        const std::string strHtml = BuildHeatmapTooltipHtml(f.source, 6, 6);
        EXPECT_NE(strHtml.find("Combination has an equity of <font color=red><b>60%</b>"), std::string::npos);
        EXPECT_NE(strHtml.find("Combination is weighted by 100%<br><hr><br>"), std::string::npos);
        // Row d holds 8h8d, 8s8d, 8c8d: the card of the column's suit first.
        EXPECT_NE(strHtml.find(GetCardBitmapTag(6, 1, c.nNormalCells == 6) +
                               GetCardBitmapTag(6, 0, c.nNormalCells == 6)),
                  std::string::npos);
        EXPECT_EQ(CountOccurrences(strHtml, "bgcolors="), 6);
        EXPECT_EQ(CountOccurrences(strHtml, "<bmp idres=3353 mask><bmp idres=3353 mask>"), 10);
        EXPECT_EQ(CountOccurrences(strHtml, "100\xC2\xB0#ffffff|"), 6 - c.nNormalCells); // blocked: white
        EXPECT_NE(strHtml.find(c.pszCounts), std::string::npos);
        EXPECT_EQ(strHtml.find("multiple"), std::string::npos);
    }
}

TEST(HeatmapTooltipTest, SuitedClassWithMixedWeightsAndEquities)
{
    // AKs is class (1, 0): combinations (1, s, 0, s). Weights 100, 100, 50, 50.
    Fixture f("AdKd,AhKh,50:AsKs,AcKc", "");
    const double adEquity[4] = {60.0, 62.0, 64.0, 66.0};
    for (int s = 0; s < 4; ++s)
        f.model.SetComboValues(1, 0, adEquity[s], 50.0, 2.0, adEquity[s], 1, s, s);
    const std::string strHtml = BuildHeatmapTooltipHtml(f.source, 1, 0);
    EXPECT_NE(strHtml.find("<br>Combination contains <b>multiple equities</b>.<br>Hand " +
                           GetSmallCardBitmapTag(0, 0) + GetSmallCardBitmapTag(1, 0) +
                           " (equity = <font color=red>60%<font color=black>)<br>"),
              std::string::npos);
    EXPECT_NE(strHtml.find("<b>Average equity</b> is <font color=red><b>63%"), std::string::npos);
    EXPECT_NE(strHtml.find("<br>Combination contains <b>multiple weights</b>.<br>"), std::string::npos);
    EXPECT_NE(strHtml.find(" (weight = 50%)<br>"), std::string::npos);
    EXPECT_NE(strHtml.find("<b>Average weight</b> is 75%"), std::string::npos);
    EXPECT_NE(strHtml.find("Combination is weighted by 75%"), std::string::npos);
    EXPECT_NE(strHtml.find("<br>Combination contains 3 hands<br>Combination contains 75% hands"),
              std::string::npos);
    EXPECT_NE(strHtml.find("50\xC2\xB0#"), std::string::npos); // the weight share of a 50 % combination
}

TEST(HeatmapTooltipTest, OneWeightedHandReadsHandAndEmptyClassesHaveNoTip)
{
    Fixture f("50:AdKd,50:AhKh", "");
    const std::string strHtml = BuildHeatmapTooltipHtml(f.source, 1, 0);
    EXPECT_NE(strHtml.find("<br>Combination contains 1 hand<br>"), std::string::npos);
    EXPECT_EQ(strHtml.find("equity of"), std::string::npos); // no value yet
    EXPECT_EQ(BuildHeatmapTooltipHtml(f.source, 13, 0), "");
    EXPECT_EQ(BuildClassWeightsHtml(f.hero, 1, 0, 0), ""); // equal weights: no list
}
