// The seats of a hand come from the players dealt in: a player sitting out, wherever he sits, takes no
// position in the list row, the main window's take or the EV take.
#include "common/CardText.h"
#include "ev/model/EVHandTake.h"
#include "ev/model/EVTreeEditor.h"
#include "ev/model/UndoStackEV.h"
#include "sharedobjects/model/EVHandImport.h"
#include "sharedobjects/model/HandHistoryParser.h"
#include "tests/sharedobjects/model/HandSeatsFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tree's seat names of the seats in use, first to act first.
std::string TreeSeats(const CEVTreeData& tree)
{
    std::string strSeats;
    for (int s = 0; s < kEVSeats; ++s)
        if (tree.m_bUsed[s])
            strSeats += (strSeats.empty() ? "" : ", ") + GetSeatName(tree.m_nTableSize + 2, 9 - s);
    return strSeats;
}

} // namespace

TEST(HandSeatsTest, PlayersSittingOutTakeNoPositionWhereverTheySit)
{
    struct Case
    {
        const char* pszName;
        const char* pszHand;
        int nSeatLines;          // the list's "#Players": the hand's seat lines
        const char* pszHero;     // the list's "Pos."
        const char* pszPreflop;  // the positions the main window fills, in the order they acted
        const char* pszTree;     // the EV take's seats, named as the EV window names them
        std::vector<int> anLine; // the seats of the tree's line of play
    };
    const Case aCases[] = {
        {"between the blinds",
         kStarsSitOutBetweenBlindsHand,
         6,
         "MP3",
         "MP3|CO|BU|SB|BB",
         "MP, CO, BU, SB, BB",
         {5, 6, 7, 8, 9, 8, 5, 8}},
        {"between the blinds and after the big blind",
         kStarsTwoSitOutHand,
         7,
         "MP3",
         "MP3|CO|BU|SB|BB",
         "MP, CO, BU, SB, BB",
         {5, 6, 7, 8, 9, 9, 5, 6, 9}},
        {"between the button and the small blind",
         kStarsSitOutBeforeSmallBlindHand,
         5,
         "CO",
         "CO|BU|SB|BB",
         "CO, BU, SB, BB",
         {6, 7, 8, 9, 6, 7}},
        {"888poker, between the button and the small blind",
         k888SitOutBeforeSmallBlindHand,
         5,
         "CO",
         "CO|BU|SB|BB",
         "CO, BU, SB, BB",
         {6, 7, 8, 9, 6, 7}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        CHandHistoryParser parser;
        parser.Parse(c.pszHand);
        ASSERT_TRUE(parser.IsParsed());
        EXPECT_EQ(parser.GetSeatCount(), c.nSeatLines);
        EXPECT_EQ(parser.GetHeroPosition(), c.pszHero);
        EXPECT_EQ(parser.GetPreflopPositions(), c.pszPreflop);

        const EVHand hand = MakeEVHand(parser);
        CEVTreeData tree(nullptr);
        ASSERT_EQ(CheckHandTake(hand, tree), "");
        CUndoStackEV undo;
        CUndoStackEV redo;
        std::string strFault;
        const CEVTreeNode* pEnd = CEVTreeEditor(tree, undo, redo).TakeHand(hand, &strFault);
        EXPECT_EQ(strFault, "");
        ASSERT_NE(pEnd, nullptr);
        EXPECT_EQ(pEnd->m_bFoldEnd, 1);
        EXPECT_EQ(TreeSeats(tree), c.pszTree);
        std::vector<int> anLine;
        for (const CEVTreeNode* pNode = tree.m_pRoot; pNode && pNode != pEnd;
             pNode = pNode->m_pActions[0] ? pNode->m_pActions[0]->m_pChild : nullptr)
            anLine.push_back(pNode->m_nPlayer);
        EXPECT_EQ(anLine, c.anLine);
    }
}

// The small blind of the hand with a player sitting out between the blinds sits at SB and, facing the
// hero's raise to 0.30, has 9.95 behind (10 less his blind) and 0.25 to call.
TEST(HandSeatsTest, TheSmallBlindBesideAPlayerSittingOutCallsWhatHeOwes)
{
    CHandHistoryParser parser;
    parser.Parse(kStarsSitOutBetweenBlindsHand);
    CEVTreeData tree(nullptr);
    CUndoStackEV undo;
    CUndoStackEV redo;
    CEVTreeEditor(tree, undo, redo).TakeHand(MakeEVHand(parser));
    const CEVTreeNode* pNode = tree.m_pRoot;
    for (int i = 0; i < 3 && pNode; ++i)
        pNode = pNode->m_pActions[0] ? pNode->m_pActions[0]->m_pChild : nullptr;
    ASSERT_NE(pNode, nullptr);
    EXPECT_EQ(pNode->m_nPlayer, 8);
    EXPECT_NEAR(pNode->m_dStack, 9.95, 1e-9);
    EXPECT_NEAR(pNode->m_dToCall, 0.25, 1e-9);
    EXPECT_NEAR(pNode->m_dPot, 0.45, 1e-9); // 0.05 + 0.10 + 0.30
}

// A player all in by less than the ante plays for as much of each ante as he put in: the tree keeps the
// antes per seat, its showdown pot is the hand's, and the tree saved and opened again is the same.
TEST(HandSeatsTest, APlayerAllInByLessThanTheAnteKeepsHisOwnAnte)
{
    struct Case
    {
        const char* pszName;
        const char* pszHand;
        double dEndPot;
        std::vector<double> adAnte; // of seats 7, 8 and 9
    };
    const Case aCases[] = {
        // Bo's 2 and 2 of Ab's 4; Ab's big blind and the other 2 go back to him.
        {"PokerStars heads-up, 2 of an ante of 4", kStarsAllInByLessThanTheAnteHand, 4, {0, 2, 4}},
        // 6 + 10 + 10 of antes and 2 x 100 of blinds: nothing goes back.
        {"888poker, three players, 6 of an ante of 10", k888AllInByLessThanTheAnteHand, 226, {6, 10, 10}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        CHandHistoryParser parser;
        parser.Parse(c.pszHand);
        const EVHand hand = MakeEVHand(parser);
        CEVTreeData tree(nullptr);
        ASSERT_EQ(CheckHandTake(hand, tree), "");
        CUndoStackEV undo;
        CUndoStackEV redo;
        const CEVTreeNode* pEnd = CEVTreeEditor(tree, undo, redo).TakeHand(hand);
        ASSERT_NE(pEnd, nullptr);
        EXPECT_EQ(pEnd->m_bShowdown, 1);
        EXPECT_NEAR(pEnd->m_dPot, c.dEndPot, 1e-9);
        EXPECT_EQ(std::vector<double>(std::begin(tree.m_dAnte) + 7, std::end(tree.m_dAnte)), c.adAnte);
        CEVTreeData reread(nullptr);
        ASSERT_TRUE(reread.ParseTreeText(tree.GetTreeText(), {}));
        EXPECT_EQ(reread.GetTreeText(), tree.GetTreeText());
    }
}
