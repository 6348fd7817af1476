#include "ev/model/EVTreePercentages.h"

#include "core/range/HandRangeBase.h"
#include "ev/model/EVTreeData.h"
#include "tests/core/range/PairRankings.h"
#include "tests/ev/model/EVTreeBuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The weighted combinations of a text as the main window's range field reads it with the choice.
std::string Combos(const std::string& strText, const RankingChoice& ranking = {})
{
    CHandRangeBase range;
    range.SetText(strText, ranking);
    return range.GetText(4, 2);
}

// A heads-up tree as a file would hold it: percentage tokens in a preflop range and in two range
// conditions of a flop bet, one of them beside a hand-strength condition.
std::string TreeTextWithPercentages()
{
    CEVTreeData tree(nullptr);
    tree.m_bUsed[8] = tree.m_bUsed[9] = 1;
    CEVTreeBuilder build(tree);
    CEVTreeNode* pRoot = build.Root({8, 9}, 8);
    CEVTreeNode* pBB = build.Act(pRoot, CEVTreeAction::kCall, 0.5, 9);
    pRoot->m_pActions[0]->RangeText() = "50:1%,AKs";
    build.Act(pRoot, CEVTreeAction::kFold, 0, 9)->m_bFoldEnd = 1;
    pRoot->m_pActions[1]->RangeText() = CEVTreeData::kAllRemainingHands;
    CEVTreeNode* pFlop = build.Act(pBB, CEVTreeAction::kCheck, 0, 9, 1);
    CEVTreeAction* pBet = pFlop->AddAction();
    pBet->m_nKind = CEVTreeAction::kBetRaise;
    pBet->m_dAmount = 1.25;
    pBet->m_Conditions.Add(CConditionsEVANDList::ParseSaveText("2,1%/2"));
    pBet->m_Conditions.Add(
        CConditionsEVANDList::ParseSaveText("0,100.00,8,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0&2,1%,AKs"));
    pFlop->AddAction()->m_nKind = CEVTreeAction::kCheck;
    const std::string strText = tree.GetTreeText();
    CEVTreeData::DeleteTree(tree.m_pRoot);
    return strText;
}

TEST(TreePercentagesTest, ALoadedTreeSelectsTheClassesOfTheChoice)
{
    CEVTreeData tree(nullptr);
    ASSERT_TRUE(tree.ParseTreeText(TreeTextWithPercentages(), nullptr));
    ResolveTreePercentages(tree, PairRankingChoice());
    CEVTreeAction& call = *tree.m_pRoot->m_pActions[0];
    CEVTreeAction& bet = *call.m_pChild->m_pActions[0]->m_pChild->m_pActions[0];
    ASSERT_EQ(bet.m_Conditions.GetCount(), 2);
    // Each text the tree's readers take, against the text as loaded read with the choice.
    struct Case
    {
        const char* pszWhere;
        std::string strRead;
        const char* pszLoaded;
    };
    const Case cases[] = {
        {"preflop range", call.RangeText(), "50:1%,AKs"},
        {"range condition", bet.m_Conditions.GetAt(0)->GetAt(0)->m_strRange, "1%/2"},
        {"range condition beside another", bet.m_Conditions.GetAt(1)->GetAt(1)->m_strRange, "1%,AKs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhere);
        EXPECT_EQ(c.strRead.find('%'), std::string::npos) << c.strRead;
        EXPECT_EQ(Combos(c.strRead), Combos(c.pszLoaded, PairRankingChoice()));
        EXPECT_GT(Combos(c.strRead).size(), 0u);
    }
    // The lines the window shows follow the conditions; the catch-all stays.
    for (int n = 0; n < 2; ++n)
        EXPECT_EQ(bet.m_TextInfo.m_strLine[n], bet.m_Conditions.GetAt(n)->GetDisplayText(true, 1));
    EXPECT_EQ(tree.m_pRoot->m_pActions[1]->RangeText(), CEVTreeData::kAllRemainingHands);
    CEVTreeData::DeleteTree(tree.m_pRoot);
}

TEST(TreePercentagesTest, WithoutRankingsTheTextsStayAsLoaded)
{
    CEVTreeData tree(nullptr);
    const std::string strText = TreeTextWithPercentages();
    ASSERT_TRUE(tree.ParseTreeText(strText, nullptr));
    ResolveTreePercentages(tree, {});
    EXPECT_EQ(tree.GetTreeText(), strText);
    CEVTreeData::DeleteTree(tree.m_pRoot);
}

} // namespace
