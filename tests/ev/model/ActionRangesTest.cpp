#include "ev/model/EVTreeData.h"
#include "tests/ev/model/EVTreeBuilder.h"
#include "tests/support/DefaultDecimals.h"

#include <gtest/gtest.h>

namespace {

class CActionRangesTest : public ::testing::Test
{
  protected:
    ~CActionRangesTest() override { CEVTreeData::DeleteTree(m_tree.m_pRoot); }

    CEVTreeData m_tree{nullptr};
    CEVTreeBuilder m_build{m_tree};
};

double Weight(const std::string& strRange, const char* pszCombo)
{
    CHandRangeBase range("random");
    range.SetText(strRange, kNoRankings);
    CHandRangeBase combo("random");
    combo.SetText(pszCombo, kNoRankings);
    for (int r1 = 0; r1 < 13; ++r1)
        for (int r2 = 0; r2 < 13; ++r2)
            for (int s1 = 0; s1 < 4; ++s1)
                for (int s2 = 0; s2 < 4; ++s2)
                    if (CHandRangeBase::IsValidCombo(r1, s1, r2, s2) && combo.GetComboFlag(r1, s1, r2, s2))
                        return range.GetComboFlag(r1, s1, r2, s2) ? range.GetComboWeight(r1, s1, r2, s2)
                                                                  : 0.0;
    return -1;
}

} // namespace

TEST_F(CActionRangesTest, PlayerRangeIsHisLastDecisionOnThePath)
{
    CEVTreeNode* pRoot = m_build.Root({8, 9}, 8);
    CEVTreeNode* pBB = m_build.Act(pRoot, CEVTreeAction::kCall, 0.5, 9);
    pRoot->m_pActions[0]->RangeText() = "AA,KK,QQ";
    EXPECT_EQ(pBB->GetPlayerRangeText("random", kDefaultDecimals),
              "random");                                                // the big blind has not acted yet
    EXPECT_EQ(pBB->GetPlayerRangeText("any", kDefaultDecimals), "any"); // in the keyword handed in
    CEVTreeNode* pFlop = m_build.Act(pBB, CEVTreeAction::kCall, 0, 9, 1);
    pBB->m_pActions[0]->RangeText() = "JJ,TT";
    m_build.Act(pBB, CEVTreeAction::kBetRaise, 3, 8);
    pBB->m_pActions[1]->RangeText() = "AKs";
    // The big blind checked preflop and acts first on the flop: his check's range, not the raise's.
    EXPECT_EQ(pFlop->GetPlayerRangeText("random", kDefaultDecimals), "JJ,TT");

    std::string astrRanges[kEVSeats];
    EXPECT_EQ(CEVTreeData::GetPathRanges(pFlop, astrRanges), 2);
    EXPECT_EQ(astrRanges[8], "AA,KK,QQ");
    EXPECT_EQ(astrRanges[9], "JJ,TT");
}

TEST_F(CActionRangesTest, RemainingHandsLeaveOutEarlierActions)
{
    CEVTreeNode* pRoot = m_build.Root({0, 8, 9}, 0);
    for (const char* pszRange : {"AA,KK", "all remaining hands", "QQ"}) {
        CEVTreeAction* pAction = pRoot->AddAction();
        pAction->m_nKind = CEVTreeAction::kCall;
        pAction->RangeText() = pszRange;
    }
    const std::string strRemaining = pRoot->GetRemainingHandsText(1, "random", kDefaultDecimals);
    EXPECT_EQ(strRemaining.rfind("100:", 0), std::string::npos);
    EXPECT_EQ(Weight(strRemaining, "AhAd"), 0.0);
    EXPECT_EQ(Weight(strRemaining, "KhKd"), 0.0);
    EXPECT_EQ(Weight(strRemaining, "QhQd"), 100.0);
    EXPECT_EQ(pRoot->GetRemainingHandsText(2, "random", kDefaultDecimals), ""); // after "all remaining hands"
    EXPECT_EQ(pRoot->GetTakenHandsText("random", kDefaultDecimals), "QQ+");     // AA, KK and QQ
}

// Every notation the range text takes leaves "all remaining hands" the hands its own text form (with s and
// o written out) leaves: none of them is held a second time by the action after it.
TEST_F(CActionRangesTest, EveryNotationTakesItsHandsOutOfTheRemainingHands)
{
    struct Case
    {
        const char* pszTaken;
        const char* pszHand; // one of its hands
        double dLeft;        // that hand's weight left
    };
    const Case aCases[] = {
        {"A9+", "Ah9d", 0},   {"KQ", "KhQh", 0},  {"QT+", "QhJd", 0},     {"22+,A2+,K9+,QT+,JT", "JhTh", 0},
        {"Ax", "Ah2d", 0},    {"Kh*", "KhQs", 0}, {"50:A9+", "AsTs", 50}, {"T9s-54s", "6h5h", 0},
        {"AKs", "AhKd", 100},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszTaken);
        CHandRangeBase taken("random");
        taken.SetText(c.pszTaken, kNoRankings);
        const std::string strWritten = taken.GetText(0, kDefaultDecimals);
        std::string astrRemaining[2];
        for (int n = 0; n < 2; ++n) {
            CEVTreeData::DeleteTree(m_tree.m_pRoot);
            CEVTreeNode* pRoot = m_build.Root({0, 8, 9}, 0);
            for (const std::string& strRange : {n == 0 ? std::string(c.pszTaken) : strWritten,
                                                std::string(CEVTreeData::kAllRemainingHands)}) {
                CEVTreeAction* pAction = pRoot->AddAction();
                pAction->m_nKind = CEVTreeAction::kCall;
                pAction->RangeText() = strRange;
            }
            astrRemaining[n] = pRoot->GetRemainingHandsText(1, "random", kDefaultDecimals);
        }
        EXPECT_EQ(astrRemaining[0], astrRemaining[1]);
        EXPECT_EQ(Weight(astrRemaining[0], c.pszHand), c.dLeft);
        // Taken and left make every hand once.
        CHandRangeBase left("random");
        left.SetText(astrRemaining[0], kNoRankings);
        EXPECT_NEAR(left.GetWeightedComboCount() + taken.GetWeightedComboCount(), 1326.0, 1e-9);
    }
}

TEST_F(CActionRangesTest, SeatRecordsOfNodeAndActions)
{
    CEVTreeNode* pRoot = m_build.Root({0, 8, 9}, 0);
    CEVTreeNode* pSB = m_build.Act(pRoot, CEVTreeAction::kBetRaise, 3, 8);
    pRoot->m_pActions[0]->RangeText() = "QQ+";
    CEVTreeNode* pBB = m_build.Act(pSB, CEVTreeAction::kFold, 0, 9);
    pSB->m_pActions[0]->RangeText() = "all remaining hands";
    pBB->AddAction()->m_nKind = CEVTreeAction::kCall;
    pBB->m_pActions[0]->RangeText() = "AK";
    pBB->UpdateActionRanges("random", kDefaultDecimals);
    const EVActionInput& input = pBB->m_pActions[0]->m_Input;
    EXPECT_EQ(input.aSeats[9].strRange, "AK");
    EXPECT_EQ(input.aSeats[9].nHero, 1);
    EXPECT_EQ(input.aSeats[0].strRange, "QQ+");
    EXPECT_EQ(input.aSeats[8].strRange, ""); // the small blind folded
    EXPECT_EQ(pBB->m_Seats[9].strRange, "AKs,AKo");
    EXPECT_EQ(pBB->m_Seats[0].strRange, "QQ+");
    EXPECT_EQ(pBB->m_Seats[8].strRange, ""); // a fold to a node that is not terminal
    EXPECT_EQ(pBB->m_nSeatCount, 1);
}

TEST_F(CActionRangesTest, KnownBoardSharesCombinationsAcrossActions)
{
    CEVTreeNode* pRoot = m_build.Root({8, 9}, 8, 1);
    for (const char* pszConditions :
         {"0,50.00,12,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "0,100.00,12,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"}) {
        CEVTreeAction* pAction = pRoot->AddAction();
        pAction->m_nKind = CEVTreeAction::kCall;
        pAction->m_Conditions.Add(CConditionsEVANDList::ParseSaveText(pszConditions));
    }
    m_tree.ApplyConditions(pRoot, "2c7d9s");
    // Every combination enters the first list at half its weight and keeps the other half for the second.
    const std::string strFirst =
        CHandRangeBase(pRoot->m_pActions[0]->m_HandRange).GetText(0, kDefaultDecimals);
    const std::string strSecond =
        CHandRangeBase(pRoot->m_pActions[1]->m_HandRange).GetText(0, kDefaultDecimals);
    EXPECT_EQ(Weight(strFirst, "AhKd"), 50.0);
    EXPECT_EQ(Weight(strSecond, "AhKd"), 50.0);
    EXPECT_EQ(Weight(strFirst, "7h7s"), 50.0);
    EXPECT_EQ(pRoot->m_pActions[0]->m_Conditions.GetAt(0)->m_strRange, strFirst);
}

TEST_F(CActionRangesTest, FoldInsertionIsIdempotent)
{
    CEVTreeNode* pRoot = m_build.Root({0, 8, 9}, 0);
    CEVTreeNode* pSB = m_build.Act(pRoot, CEVTreeAction::kCall, 1, 8);
    pRoot->m_pActions[0]->RangeText() = "QQ+";
    pRoot->AddAction(); // childless, kind 4
    pRoot->m_dPot = 2.5;
    pSB->AddAction()->RangeText() = "random"; // takes every hand: no fold
    m_tree.InsertFoldNodes(pRoot);
    const CEVTreeAction& fold = *pRoot->m_pActions[1];
    ASSERT_NE(fold.m_pChild, nullptr);
    EXPECT_EQ(fold.m_nKind, CEVTreeAction::kFold);
    EXPECT_EQ(fold.RangeText(), "all remaining hands");
    const CEVTreeNode& n = *fold.m_pChild;
    EXPECT_EQ(n.m_bAutoFold, 1);
    EXPECT_EQ(n.m_pParent, pRoot);
    EXPECT_EQ(n.m_nDepth, 1);
    EXPECT_EQ(n.m_bUsed[0], 0);
    EXPECT_EQ(n.m_nPlayer, 8);
    EXPECT_EQ(n.m_dPot, 2.5);
    EXPECT_EQ(pSB->m_pActions[0]->m_pChild, nullptr);
    const std::string strOnce = m_tree.GetTreeText();
    m_tree.InsertFoldNodes(pRoot);
    EXPECT_EQ(m_tree.GetTreeText(), strOnce);
}

// A small blind (8) all in with what he posted never acts: the tree passes over him on his street or begins
// the next street without him. Every node then counts him with all hands, a seat still to act it does not.
TEST_F(CActionRangesTest, ABlindWhoNeverActsIsASeatOfEveryNode)
{
    struct Case
    {
        const char* pszName;
        int nRootPlayer, nKind, nNextPlayer, nNextStreet;
        bool bNeverActs;
    };
    const Case aCases[] = {
        {"passed over between the button and the big blind", 7, CEVTreeAction::kBetRaise, 9, 0, true},
        {"the flop begun without him", 9, CEVTreeAction::kCheck, 7, 1, true},
        {"still to act", 7, CEVTreeAction::kBetRaise, 8, 0, false},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        CEVTreeData::DeleteTree(m_tree.m_pRoot);
        CEVTreeNode* pRoot = m_build.Root({7, 8, 9}, c.nRootPlayer);
        CEVTreeNode* pNext = m_build.Act(pRoot, c.nKind, c.nKind == CEVTreeAction::kCheck ? 0 : 1,
                                         c.nNextPlayer, c.nNextStreet);
        pRoot->m_pActions[0]->RangeText() = "QQ+";
        pNext->AddAction()->m_nKind = CEVTreeAction::kCheck;
        const std::string strSeat = c.bNeverActs ? "random" : "";
        for (CEVTreeNode* pNode : {pRoot, pNext}) {
            SCOPED_TRACE(pNode->m_nPlayer);
            pNode->UpdateActionRanges("random", kDefaultDecimals);
            if (pNode->m_nPlayer != 8) {
                EXPECT_EQ(pNode->m_Seats[8].strRange, strSeat);
                EXPECT_EQ(pNode->m_pActions[0]->m_Input.aSeats[8].strRange, strSeat);
            }
            // The seats that acted on the path and those that never act.
            EXPECT_EQ(pNode->m_nSeatCount, (pNode == pNext ? 1 : 0) + (c.bNeverActs ? 1 : 0));
        }
        EXPECT_EQ(pNext->m_Seats[c.nRootPlayer].strRange, "QQ+");
    }
}
