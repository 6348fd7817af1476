#include "rangeeditor/model/HitStatistics.h"

#include "core/categories/PreflopInfos.h"
#include "rangeeditor/model/ConditionTree.h"

#include <gtest/gtest.h>

namespace {

CConditionTree MakeTree()
{
    CConditionTree tree;
    auto add = [&](int nDepth, const char* pszLabel, const char* pszCondition) {
        ConditionTreeItem item;
        item.m_strCondition = pszCondition;
        item.m_bCumulate = 1;
        tree.AppendByDepth(nDepth, pszLabel, item);
    };
    add(0, "Made hands", "X");
    add(1, "Set", "50");
    add(1, "Two pair with a pocket pair", "60|61"); // several codes: never part of the summary
    add(0, "Open-ender", "110");
    return tree;
}

TEST(HitStatisticsTest, SummaryTakesOnlyCheckedSingleCodeItems)
{
    CPreflopInfos infos;
    ASSERT_TRUE(infos.IsLoaded());
    CConditionTree tree = MakeTree();
    const HitSummary summary = ComputeHitStatistics(tree, {true, true, true, false},
                                                    "AhAd,AhAs,AhAc,AdAs,AdAc,AsAc", "", true, &infos);
    // Exactly a set: one of the two other aces and two other cards that do not pair, 2 x (1128 - 72) of
    // the 19,600 flops.
    EXPECT_NEAR(summary.m_dShares[0], 100.0 * 2112 / 19600, 1e-9);
    EXPECT_DOUBLE_EQ(summary.m_dShares[1], 0.0);
    EXPECT_NEAR(summary.m_dShares[2], summary.m_dShares[0], 1e-9);
    EXPECT_EQ(summary.m_strLines[0], "Range has hit \033E10.78 %\033F a made hand");
    EXPECT_NEAR(tree.GetItem(1).m_dHitPercentage, 100.0 * 2112 / 19600, 1e-9);
    // The checked folder sums its checked children; the unchecked open-ender adds nothing cumulated.
    EXPECT_NEAR(tree.GetItem(0).m_dHitPercentage,
                tree.GetItem(1).m_dHitPercentage + tree.GetItem(2).m_dHitPercentage, 1e-9);
    EXPECT_DOUBLE_EQ(tree.GetItem(3).m_dCumulatedPercentage, 0.0);
}

TEST(HitStatisticsTest, UndeterminedLinesWithoutTheSummary)
{
    CConditionTree tree = MakeTree();
    const HitSummary summary = ComputeHitStatistics(tree, {}, "AhAd", "", false, nullptr);
    EXPECT_EQ(summary.m_strLines[2], "Range has hit <undertermined> % a made hand or a draw");
    for (int i = 0; i < tree.GetCount(); ++i)
        EXPECT_FALSE(tree.GetItem(i).m_bChecked);
}

} // namespace
