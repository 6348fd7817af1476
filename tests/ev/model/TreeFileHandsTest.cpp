// The hands a tree file gives its seats: a range naming hands its seat cannot hold at its node, a hand no
// deal gives beside the board or another seat's hand, and margins beyond the game the opening leaves. Each
// is repaired or refused with a line when the file is opened as the window opens it, and what the repaired
// tree saves opens again as it was saved.
#include "ev/model/EVCalculator.h"
#include "ev/model/EVTreeHandRepair.h"
#include "ev/model/EVTreeRepair.h"

#include "tests/ev/model/EVBoardDealer.h"
#include "tests/ev/model/EVTreeExactShares.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using reference_dealer::CBoardDealer;
using reference_dealer::CExactShares;

// "0,100.00,7,1,...": the hand-strength list "Two pair or better" of the predefined conditions.
constexpr const char* kTwoPairOrBetter = "0,100.00,7,1,0,0,-1,0,0,0,-1,0,-1,0,0,-1,0,-1";

// A tree file opened as the window opens it: read, repaired, and refused where its values or hands are no
// tree's.
struct Opened
{
    std::vector<std::string> astrRefused;
    std::vector<std::string> astrRepaired;
    std::string strSaved;
};

Opened Open(const std::string& strText)
{
    CEVTreeData tree(nullptr);
    Opened opened;
    EXPECT_TRUE(tree.ParseTreeText(strText, nullptr));
    opened.astrRefused = tree.GetReadFaults().astrRefused;
    opened.astrRepaired = tree.GetReadFaults().astrRepaired;
    for (std::string& strLine : RepairLoadedTree(tree))
        opened.astrRepaired.push_back(std::move(strLine));
    for (std::string& strLine : FindHandsNoDealGives(tree))
        opened.astrRefused.push_back(std::move(strLine));
    opened.strSaved = tree.GetTreeText();
    CEVTreeData::DeleteTree(tree.m_pRoot);
    return opened;
}

class CTreeFileHandsTest : public reference_dealer::CDealtTreeTest
{
  protected:
    // Heads-up cash at 0.5/1, 100 each: the SB raises to 3 with strFirst (folds the rest), the BB raises to
    // 9 with every hand, the SB calls with strSecond (folds the rest); on the flop the BB bets 6, the SB
    // calls with two pair or better (checked down) and folds the rest. Returns the SB's flop node.
    CEVTreeNode* BuildReraisedTree(const char* pszFirst, const char* pszSecond, const char* pszBoard)
    {
        SetUpCash(0.5, 1, 0, 0, 0);
        for (auto& anCard : m_tree.m_nBoard)
            anCard[0] = anCard[1] = -1;
        SetBoard(pszBoard);
        CEVTreeNode* pRoot = NewTree({{8, 100}, {9, 100}});
        CEVTreeNode* pBB = Insert(pRoot, CEVTreeAction::kBetRaise, 3, pszFirst);
        Insert(pRoot, CEVTreeAction::kFold);
        CEVTreeNode* pSB = Insert(pBB, CEVTreeAction::kBetRaise, 9, "random");
        // The fold takes the hands a call of none leaves; then the call takes its own.
        CEVTreeNode* pFlop = Insert(pSB, CEVTreeAction::kCall, 0, "");
        Insert(pSB, CEVTreeAction::kFold);
        pSB->m_pActions[0]->RangeText() = pszSecond;
        CEVTreeNode* pFacing = Insert(pFlop, CEVTreeAction::kBetRaise, 6);
        CEVTreeNode* pCalled = Insert(pFacing, CEVTreeAction::kCall);
        m_editor.ApplyPostflopConditions(*pFacing, 0, *CConditionsEVORList::ParseSaveText(kTwoPairOrBetter));
        Insert(pFacing, CEVTreeAction::kFold);
        if (pCalled)
            m_editor.InsertCheckdown(*pCalled);
        return pFacing;
    }
    // The tree saved and opened again in place of the one in memory, as the window opens a file.
    Opened Reopen()
    {
        const std::string strText = m_tree.GetTreeText();
        CEVTreeData::DeleteTree(m_tree.m_pRoot);
        m_tree.m_pRoot = nullptr;
        EXPECT_TRUE(m_tree.ParseTreeText(strText, nullptr));
        Opened opened;
        opened.astrRepaired = RepairLoadedTree(m_tree);
        opened.astrRefused = FindHandsNoDealGives(m_tree);
        return opened;
    }
};

TEST_F(CTreeFileHandsTest, HandsNoSeatHoldsAreRepairedOrRefusedWithALineEach)
{
    struct Case
    {
        const char* pszName;
        const char* pszFirst; // the SB's raise
        const char* pszBBRaise;
        const char* pszSecond; // the SB's call of the BB's raise
        const char* pszBoard;
        std::vector<std::string> astrRepaired;
        std::vector<std::string> astrRefused;
        const char* pszBoardOpened;
    };
    const Case aCases[] = {
        {"a call of every hand after five",
         "AhAd,KhKd,QhQd,AsKs,7c7d",
         "random",
         "random",
         "",
         {"SB preflop: Call 6 (\"random\") names hands the SB does not hold there; it takes those he holds "
          "(\"AdAh,KdKh,QdQh,7d7c,AsKs\")"},
         {},
         ""},
        {"a call heavier than the raise",
         "50:AA",
         "random",
         "AA",
         "Js7h2c",
         {"SB preflop: Call 6 (\"AA\") names hands the SB does not hold there; it takes those he holds "
          "(\"50:AA\")"},
         {},
         "Js7h2c"},
        {"a hand the flop holds",
         "AhAd",
         "random",
         "AhAd",
         "Ah7c2d",
         {"Board: every hand of SB preflop: Raise 3 (\"AhAd\") holds a card the board gives (Ah); the flop, "
          "turn "
          "and river are not given now"},
         {},
         ""},
        {"a hand the turn holds",
         "AhAd",
         "random",
         "AhAd",
         "9c7c2dAh",
         {"Board: every hand of SB preflop: Raise 3 (\"AhAd\") holds a card the board gives (Ah); the turn "
          "and "
          "river are not given now"},
         {},
         "9c7c2d"},
        {"two seats holding AhAd",
         "AhAd",
         "AhAd",
         "AhAd",
         "",
         {},
         {"BB preflop: Raise 9 (\"AhAd\"): the hand shares a card with the hand the SB holds there (AdAh); "
          "no "
          "deal gives both",
          "SB preflop: Call 6 (\"AhAd\"): the hand shares a card with the hand the BB holds there (AdAh); no "
          "deal gives both",
          "SB preflop: Fold (\"AdAh\"): the hand shares a card with the hand the BB holds there (AdAh); no "
          "deal "
          "gives both"},
         ""},
        {"hands the others leave", "AhAd,KhKd", "AcKc", "AhAd,KhKd", "", {}, {}, ""},
        // Two hands that both hold a board card: the action takes no hand, the board stays.
        {"a range the flop leaves without hands",
         "AhAd,AhKh",
         "random",
         "AhAd,AhKh",
         "Ah7c2d",
         {},
         {},
         "Ah7c2d"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        BuildReraisedTree(c.pszFirst, c.pszSecond, c.pszBoard);
        m_tree.m_pRoot->m_pActions[0]->m_pChild->m_pActions[0]->RangeText() = c.pszBBRaise;
        const Opened opened = Open(m_tree.GetTreeText());
        EXPECT_EQ(opened.astrRepaired, c.astrRepaired);
        EXPECT_EQ(opened.astrRefused, c.astrRefused);
        // A repaired tree opens the second time as it was saved.
        const Opened again = Open(opened.strSaved);
        EXPECT_TRUE(again.astrRepaired.empty());
        EXPECT_EQ(again.strSaved, opened.strSaved);
        CEVTreeData read(nullptr);
        ASSERT_TRUE(read.ParseTreeText(opened.strSaved, nullptr));
        EXPECT_EQ(read.GetBoardText(2), c.pszBoardOpened);
        CEVTreeData::DeleteTree(read.m_pRoot);
    }
}

// A seat the header lists whom no node lets act leaves the game on opening, and with his chips the bound of
// every EV margin: a margin the file gave within the old bound is no margin of the game that is left.
TEST_F(CTreeFileHandsTest, MarginsAreBoundedByTheGameTheOpeningLeaves)
{
    SetUpCash(0.5, 1, 0, 0, 0);
    CEVTreeNode* pBU = NewTree({{7, 100}, {8, 100}, {9, 100}});
    Insert(pBU, CEVTreeAction::kCall, 0, "AA");
    Insert(pBU, CEVTreeAction::kFold);
    m_tree.m_bUsed[6] = 1;
    m_tree.m_dStack[6] = 6000;
    pBU->m_bEVCalculated = 1;
    pBU->m_dEV = -1.02;
    pBU->m_dEVError = 6300;
    const std::string strText = m_tree.GetTreeText();
    ASSERT_NE(strText.find("|margins|0|6300\n"), std::string::npos) << strText;
    const Opened opened = Open(strText);
    EXPECT_TRUE(opened.astrRefused.empty());
    EXPECT_EQ(
        opened.astrRepaired,
        (std::vector<std::string>{"CO (stack 6000): taken out of the game, no node lets the seat act",
                                  "BU preflop: the margin of the EV (6300) is larger than a margin of the "
                                  "EV can be (300); the EV is computed again"}));
    EXPECT_EQ(opened.strSaved.find("margins"), std::string::npos) << opened.strSaved;
    const Opened again = Open(opened.strSaved);
    EXPECT_TRUE(again.astrRepaired.empty());
    EXPECT_EQ(again.strSaved, opened.strSaved);
}

// The SB raises with five hands and then calls the BB's raise with "random", as a file may give it: on the
// flop, where the BB bets, the SB calls with two pair or better. Opened as a file, the call takes only the
// five hands the SB holds: its share is the exhaustive count of them (about 81 %, not the 25.5 % of every
// hand), and the EVs of the call and of the BB's bet above it are the dealer's.
TEST_F(CTreeFileHandsTest, ACallOfHandsTheSeatNoLongerHoldsCountsOnlyThoseHeHolds)
{
    BuildReraisedTree("AhAd,KhKd,QhQd,AsKs,7c7d", "random", "JcJs2h");
    m_tree.m_pRoot->m_pActions[0]->m_pChild->m_pActions[0]->RangeText() = "77+,A9s+,KTs+,QJs,ATo+,KQo";
    const Opened opened = Reopen();
    ASSERT_EQ(opened.astrRepaired.size(), 1u);
    EXPECT_TRUE(opened.astrRefused.empty());
    m_calculator.SeedRandom(7);
    ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
    const CEVTreeNode& bet =
        *m_tree.m_pRoot->m_pActions[0]->m_pChild->m_pActions[0]->m_pChild->m_pActions[0]->m_pChild;
    const CEVTreeNode& facing = *bet.m_pActions[0]->m_pChild;
    const CEVTreeAction& call = *facing.m_pActions[0];
    std::vector<double> adCount;
    ASSERT_TRUE(CExactShares(m_tree, 4e7).Count(facing, adCount));
    // AhAd, KhKd, QhQd and 7c7d make two pair or better on JcJs2h, AsKs does not: four of five hands, each
    // weighed by the BB's hands it leaves.
    EXPECT_NEAR(adCount[0], 81.081, 0.001);
    EXPECT_EQ(call.m_Frequency.m_dError, 0.0);
    EXPECT_NEAR(call.m_Frequency.m_dPercent, adCount[0], 0.005);
    const CBoardDealer dealer(m_tree, 400000);
    for (const auto& [pNode, pszAction] : {std::pair{&facing, "call"}, std::pair{&bet, "bet"}}) {
        SCOPED_TRACE(pszAction);
        const CEVTreeAction& action = *pNode->m_pActions[0];
        const CBoardDealer::Figure expected = dealer.ActionEV(*pNode, 0);
        EXPECT_NEAR(action.m_Input.m_dUnrakedEV, expected.dValue,
                    0.01 + 4 * std::hypot(expected.dError, action.m_Input.m_dEVError));
        std::printf("%s: EV %.4f +- %.4f, dealer %.4f +- %.4f; share %.3f count %.3f\n", pszAction,
                    action.m_Input.m_dUnrakedEV, action.m_Input.m_dEVError, expected.dValue, expected.dError,
                    call.m_Frequency.m_dPercent, adCount[0]);
    }
}

} // namespace
