#include "ev/model/EVTreePercentages.h"

#include "core/range/HandRangeBase.h"
#include "ev/model/EVTreeData.h"
#include "tests/core/range/PairRankings.h"
#include "tests/ev/model/EVTreeBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
std::string TreeTextWithPercentages(const std::string& strPreflop = "50:1%,AKs",
                                    const std::string& strCondition = "1%/2",
                                    const std::string& strBeside = "1%,AKs")
{
    CEVTreeData tree(nullptr);
    tree.m_bUsed[8] = tree.m_bUsed[9] = 1;
    CEVTreeBuilder build(tree);
    CEVTreeNode* pRoot = build.Root({8, 9}, 8);
    CEVTreeNode* pBB = build.Act(pRoot, CEVTreeAction::kCall, 0.5, 9);
    pRoot->m_pActions[0]->RangeText() = strPreflop;
    build.Act(pRoot, CEVTreeAction::kFold, 0, 9)->m_bFoldEnd = 1;
    pRoot->m_pActions[1]->RangeText() = CEVTreeData::kAllRemainingHands;
    CEVTreeNode* pFlop = build.Act(pBB, CEVTreeAction::kCheck, 0, 9, 1);
    CEVTreeAction* pBet = pFlop->AddAction();
    pBet->m_nKind = CEVTreeAction::kBetRaise;
    pBet->m_dAmount = 1.25;
    pBet->m_Conditions.Add(CConditionsEVANDList::ParseSaveText("2," + strCondition));
    pBet->m_Conditions.Add(
        CConditionsEVANDList::ParseSaveText("0,100.00,8,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0&2," + strBeside));
    pFlop->AddAction()->m_nKind = CEVTreeAction::kCheck;
    const std::string strText = tree.GetTreeText();
    CEVTreeData::DeleteTree(tree.m_pRoot);
    return strText;
}

// The hands a range condition lets through (on no board): those of a few classes, at their share.
std::string MatchedHands(const CConditionsEVANDList& list)
{
    std::string strMatched;
    for (const char* pszHand : {"AcAd", "QcQd", "JcJd", "4c4d", "2c2d", "AcKc", "AcKd"}) {
        double dPercentage = 0.0;
        if (list.MatchesHand(pszHand, "", "random", dPercentage))
            strMatched += std::string(pszHand) + "@" + std::to_string(int(dPercentage)) + " ";
    }
    return strMatched;
}

// What the tree's readers take from each text of a tree: the hands left to the catch-all fold after the
// preflop range, and the hands each range condition lets through.
std::vector<std::string> ReadHands(const CEVTreeData& tree)
{
    const CEVTreeAction& bet = *tree.m_pRoot->m_pActions[0]->m_pChild->m_pActions[0]->m_pChild->m_pActions[0];
    return {Combos(tree.m_pRoot->GetRemainingHandsText(1, "random", 2)),
            MatchedHands(*bet.m_Conditions.GetAt(0)), MatchedHands(*bet.m_Conditions.GetAt(1))};
}

TEST(TreePercentagesTest, ALoadedTreeKeepsItsTextsAndSelectsTheClassesOfTheChoice)
{
    const std::string strText = TreeTextWithPercentages();
    CEVTreeData tree(nullptr);
    ASSERT_TRUE(tree.ParseTreeText(strText, nullptr));
    const std::vector<std::string> unread = ReadHands(tree);
    ResolveTreePercentages(tree, PairRankingChoice());
    // What is shown and saved keeps the tokens as written.
    EXPECT_EQ(tree.GetTreeText(), strText);
    const CEVTreeAction& bet = *tree.m_pRoot->m_pActions[0]->m_pChild->m_pActions[0]->m_pChild->m_pActions[0];
    EXPECT_NE(bet.m_TextInfo.m_strLine[0].find("1%/2"), std::string::npos);

    // The hands read from each text are those of the same tree written with the classes the choice reads
    // ("1%" is QQ+ in ranking 0, "1%/2" 44-22); before the tokens were read they were others.
    CEVTreeData same(nullptr);
    ASSERT_TRUE(same.ParseTreeText(TreeTextWithPercentages("50:QQ+,AKs", "44,33,22", "QQ+,AKs"), nullptr));
    const std::vector<std::string> read = ReadHands(tree);
    const std::vector<std::string> expected = ReadHands(same);
    const char* const apszWhere[] = {"preflop range", "range condition", "range condition beside another"};
    ASSERT_EQ(read.size(), std::size(apszWhere));
    for (size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(apszWhere[i]);
        EXPECT_EQ(read[i], expected[i]);
        EXPECT_NE(read[i], unread[i]);
    }
    // A copy of the tree (an undo step) reads the same.
    CEVTreeNode* pCopy = CEVTreeNode::DeepCopy(tree.m_pRoot);
    CEVTreeData::DeleteTree(tree.m_pRoot);
    tree.m_pRoot = pCopy;
    EXPECT_EQ(ReadHands(tree), expected);
    CEVTreeData::DeleteTree(tree.m_pRoot);
    CEVTreeData::DeleteTree(same.m_pRoot);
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
