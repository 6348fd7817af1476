/*
 * Checks how CEVTreeData carries its settings through section EV of an ini profile, and how nodes,
 * actions and whole trees are copied, labelled, numbered and searched. The settings tests run in a
 * fixture that points the data folder at a scratch place. There the tree's constructor reads the
 * values and its destructor writes them, so object scopes decide when the section changes. The
 * other tests pass a null profile and need no folder. Trees made with CEVTreeBuilder are freed by
 * the tests themselves through DeleteTree.
 */
#include "common/IniProfile.h"
#include "common/SystemServices.h"
#include "common/AppSettings.h"
#include "ev/model/EVTreeData.h"
#include "tests/ev/model/EVTreeBuilder.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Each test gets a data folder of its own, so Brantel.ini starts missing.
class CEVTreeDataTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The old value is copied before setenv runs, because the pointer from getenv may not
        // survive the change. It is null when the variable is unset, and a std::string must not be
        // built from null.
        const char* psz = std::getenv("XDG_DATA_HOME");
        m_strSaved = psz ? psz : "";
        ::setenv("XDG_DATA_HOME", (CTestEnvironment::MakeScratchFolder("evtree") + "/data").c_str(), 1);
        // The reset has to follow the change of the variable, so that a folder worked out for an
        // earlier test is not used again.
        ResetFolderCaches();
    }
    // A variable that was unset comes back as an empty one; the XDG base directory rules treat
    // both alike.
    void TearDown() override
    {
        ::setenv("XDG_DATA_HOME", m_strSaved.c_str(), 1);
        ResetFolderCaches();
    }

  private:
    std::string m_strSaved;
};

} // namespace

TEST_F(CEVTreeDataTest, WithoutSettingsTheTreeHoldsTheDefaults)
{
    CIniProfile profile;
    // The profile is declared first and so outlives the tree, whose destructor still writes to it.
    CEVTreeData tree(&profile);
    EXPECT_EQ(tree.m_nTableSize, 2);
    EXPECT_EQ(tree.m_nStartTree, 0);
    EXPECT_EQ(tree.m_bCashGame, 1);
    EXPECT_EQ(tree.m_strCurrency, "\xE2\x82\xAC");
    EXPECT_EQ(tree.m_nZoom, 100);
    EXPECT_EQ(tree.m_dSB, 0.5);
    EXPECT_EQ(tree.m_dBB, 1.0);
    EXPECT_EQ(tree.m_dRake, 5.0);
    EXPECT_EQ(tree.m_dCap, 3.0);
    EXPECT_EQ(tree.m_dRakeback, 15.0);
    EXPECT_EQ(tree.m_dPot, 0.0);
    const char* apszNames[10] = {"UTG", "UTG2", "UTG3", "MP", "MP2", "MP3", "CO", "BU", "SB", "BB"};
    for (int s = 0; s < 10; ++s) {
        EXPECT_EQ(tree.m_strSeatName[s], apszNames[s]);
        EXPECT_EQ(tree.m_dStack[s], 100.0);
        EXPECT_EQ(tree.m_bUsed[s], 0);
        EXPECT_EQ(tree.m_dPayout[s], 100.0);
    }
    // A rank of -1 marks a card that is not set, which is why the board text below is empty even
    // for the river.
    for (auto& anCard : tree.m_nBoard)
        EXPECT_EQ(anCard[0], -1);
    EXPECT_EQ(tree.m_pRoot, nullptr);
    EXPECT_EQ(tree.GetBoardText(2), "");
}

// Zoom is held to 10..250, Tablesize to 0..8, and StartTree 9 comes down to 3. An empty amount
// keeps the default of 100, while a text without a leading number, such as "abc", reads as 0;
// "25x" gives 25.
TEST_F(CEVTreeDataTest, StoredValuesAreClampedAndAmountsReadAsLeadingNumbers)
{
    struct Case
    {
        const char* pszKey;
        const char* pszValue;
        double dExpected;
    };
    const Case aCases[] = {
        {"Zoom", "5", 10},
        {"Zoom", "300", 250},
        {"Zoom", "120", 120},
        {"Tablesize", "12", 8},
        {"Tablesize", "-3", 0},
        {"StartTree", "9", 3},
        {"Stacksize3", "12.34", 12.34},
        {"Stacksize3", "", 100},
        {"Stacksize3", "abc", 0},
        {"Payout1", "25x", 25},
        {"BB", "2", 2},
        {"Pot", "1.5", 1.5},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::string(c.pszKey) + "=" + c.pszValue);
        {
            // One profile object writes the value and another reads it, so the tree cannot lean on
            // state held by the writer. Each case sets its own key anew, since the tree of the
            // case before has written the whole section back.
            CIniProfile profile;
            profile.WriteString("EV", c.pszKey, c.pszValue);
        }
        CIniProfile profile;
        CEVTreeData tree(&profile);
        const std::string strKey = c.pszKey;
        // The integer settings widen to double here so that one comparison serves all cases. A key
        // not named in this chain falls through to the pot, so a case with a new key needs a
        // branch of its own.
        const double dValue = strKey == "Zoom"         ? tree.m_nZoom
                              : strKey == "Tablesize"  ? tree.m_nTableSize
                              : strKey == "StartTree"  ? tree.m_nStartTree
                              : strKey == "Stacksize3" ? tree.m_dStack[3]
                              : strKey == "Payout1"    ? tree.m_dPayout[1]
                              : strKey == "BB"         ? tree.m_dBB
                                                       : tree.m_dPot;
        EXPECT_DOUBLE_EQ(dValue, c.dExpected);
    }
}

TEST_F(CEVTreeDataTest, DestructorWritesSectionEVInOrderWithOneDecimal)
{
    CIniProfile profile;
    {
        // The inner scope ends the tree's life, and with it triggers the writing, before the
        // section is read.
        CEVTreeData tree(&profile);
        tree.m_nZoom = 80;
        tree.m_dStack[0] = 12.34; // one decimal: 12.3
        tree.m_dStack[1] = 0.04;  // below 10^-1: the exponent form
        tree.m_bUsed[9] = 1;
    }
    const std::vector<std::string> lines = profile.GetSectionLines("EV");
    ASSERT_EQ(lines.size(), 3u + 30u + 6u);
    EXPECT_EQ(lines[0], "Tablesize=2");
    EXPECT_EQ(lines[1], "StartTree=0");
    EXPECT_EQ(lines[2], "Zoom=80");
    EXPECT_EQ(lines[3], "Stacksize0=12.3");
    EXPECT_EQ(lines[4], "Used0=0");
    EXPECT_EQ(lines[5], "Payout0=100");
    EXPECT_EQ(lines[6], "Stacksize1=4.000000E-02");
    EXPECT_EQ(lines[3 + 27 + 1], "Used9=1");
    const char* apszTail[6] = {"SB=0.5", "BB=1", "Rake=5", "Cap=3", "Rakeback=15", "Pot=0"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(lines[33 + i], apszTail[i]);

    CEVTreeData reread(&profile);
    // The rounding is lasting: 12.34 was stored as 12.3 and comes back so. The 0.04 survives
    // because the exponent form keeps its digits.
    EXPECT_DOUBLE_EQ(reread.m_dStack[0], 12.3);
    EXPECT_DOUBLE_EQ(reread.m_dStack[1], 0.04);
    EXPECT_EQ(reread.m_nZoom, 80);
}

TEST(EVTreeDataBoard, BoardTextLeavesOutUnsetCards)
{
    CEVTreeData tree(nullptr);
    // Each pair is rank, then suit. Ranks count down from the ace: 0 is A, 1 is K, 4 is T and 12
    // is 2, so {12, 0} prints as 2d.
    const int anCards[5][2] = {{0, 1}, {12, 0}, {4, 3}, {-1, 2}, {1, 2}};
    for (int i = 0; i < 5; ++i) {
        tree.m_nBoard[i][0] = anCards[i][0];
        tree.m_nBoard[i][1] = anCards[i][1];
    }
    // The argument counts streets from the flop: -1 shows no card, 0 the first three, 1 adds the
    // turn and 2 the river. An unset turn is skipped without hiding the river behind it.
    EXPECT_EQ(tree.GetBoardText(-1), "");
    EXPECT_EQ(tree.GetBoardText(0), "Ah2dTc");
    EXPECT_EQ(tree.GetBoardText(1), "Ah2dTc"); // the turn has no rank
    EXPECT_EQ(tree.GetBoardText(2), "Ah2dTcKs");
}

// The source gets values that differ from those of a new node, so a field that is wrongly dropped
// or wrongly carried over shows up. A field added to the node has to be placed in one of the two
// groups below.
TEST(EVTreeNodeCopy, CopyTakesTheNodesOwnFieldsAndStartsTheRestAfresh)
{
    CEVTreeNode source;
    source.m_nStreet = 2;
    source.m_nPlayer = 7;
    source.m_dPot = 12;
    source.m_dToCall = 3;
    source.m_dOdds = 4;
    source.m_dStack = 90;
    source.m_dEquity = 40;
    source.m_bEquityCalculated = 1;
    source.m_dEV = 1.5;
    source.m_dPaidRake = 0.2;
    source.m_bEVCalculated = 1;
    source.m_nDepth = 3;
    source.m_bShowdown = 1;
    source.m_bUsed[4] = 1;
    source.m_dLastRaise = 9;
    source.m_nLastRaiseChoice = 2;
    source.m_strNote = "note";
    source.m_dInvested[2] = 6;
    source.m_rcCell = {1, 2, 3, 4};
    source.m_rcEVText = {5, 6, 7, 8};
    source.m_bHotEV = 1;
    source.m_nHotState = 3;
    source.m_Seats[4].strRange = "AA";
    source.m_Seats[4].nHero = 1;
    source.m_Seats[4].dEquity = 55;
    source.m_nSeatCount = 2;
    source.m_nKnownCards = 1;
    source.m_nKnownCardRank[0] = 3;
    source.m_nNumber = 17;
    source.m_strHistoryLine = "line";
    source.m_strEquityBoard = "AhKd2c";
    source.m_strActionBoard = "AhKd2c";
    source.m_bOpenBoardDone = 1;
    CEVTreeNode child;
    CEVTreeAction* pAction = source.AddAction();
    pAction->m_nKind = CEVTreeAction::kBetRaise;
    pAction->m_dAmount = 6;
    pAction->m_pChild = &child;
    pAction->m_Frequency.m_dPercent = 30;
    pAction->m_Frequency.m_dShare = 0.3;
    pAction->m_TextInfo.m_AndFrequency[1].m_dShare = 0.5;
    pAction->m_TextInfo.m_strLine[1] = "line 1";
    pAction->m_Input.m_dEV = 2.5;
    pAction->m_Input.aSeats[2].strRange = "KK";
    pAction->m_HandRange.SetText("QQ", kNoRankings);
    pAction->m_Conditions.Add(std::make_unique<CConditionsEVANDList>());

    CEVTreeNode copy(source);
    // Copied: structure and values.
    EXPECT_EQ(copy.m_nStreet, 2);
    EXPECT_EQ(copy.m_nPlayer, 7);
    EXPECT_EQ(copy.m_dPot, 12);
    EXPECT_EQ(copy.m_dToCall, 3);
    EXPECT_EQ(copy.m_dOdds, 4);
    EXPECT_EQ(copy.m_dStack, 90);
    EXPECT_EQ(copy.m_dEquity, 40);
    EXPECT_EQ(copy.m_bEquityCalculated, 1);
    EXPECT_EQ(copy.m_dEV, 1.5);
    EXPECT_EQ(copy.m_dPaidRake, 0.2);
    EXPECT_EQ(copy.m_bEVCalculated, 1);
    EXPECT_EQ(copy.m_nDepth, 3);
    EXPECT_EQ(copy.m_bShowdown, 1);
    EXPECT_EQ(copy.m_bUsed[4], 1);
    EXPECT_EQ(copy.m_dLastRaise, 9);
    EXPECT_EQ(copy.m_nLastRaiseChoice, 2);
    EXPECT_EQ(copy.m_strNote, "note");
    EXPECT_EQ(copy.m_dInvested[2], 6);
    EXPECT_EQ(copy.m_rcCell, (EVRect{1, 2, 3, 4}));
    EXPECT_EQ(copy.m_bHotEV, 1);
    EXPECT_EQ(copy.m_Seats[4].strRange, "AA");
    EXPECT_EQ(copy.m_Seats[4].nHero, 1);
    EXPECT_EQ(copy.m_Seats[4].dEquity, 55);
    // Not copied: they start as in a new node.
    EXPECT_EQ(copy.m_nSeatCount, 0);
    EXPECT_EQ(copy.m_nKnownCards, 0);
    EXPECT_EQ(copy.m_nKnownCardRank[0], -1);
    EXPECT_EQ(copy.m_nNumber, 0);
    EXPECT_EQ(copy.m_rcEVText, EVRect());
    EXPECT_EQ(copy.m_strHistoryLine, "");
    EXPECT_EQ(copy.m_strEquityBoard, "");
    EXPECT_EQ(copy.m_strActionBoard, "");
    EXPECT_EQ(copy.m_bOpenBoardDone, 0);
    EXPECT_EQ(copy.m_nHotState, 0);
    EXPECT_EQ(copy.m_pParent, nullptr);
    // Actions: new objects, the child pointer still into the source tree, shares not copied.
    ASSERT_EQ(copy.GetActionCount(), 1);
    const CEVTreeAction& a = *copy.m_pActions[0];
    EXPECT_NE(&a, pAction);
    EXPECT_EQ(a.m_pChild, &child);
    EXPECT_EQ(a.m_nKind, CEVTreeAction::kBetRaise);
    EXPECT_EQ(a.m_dAmount, 6);
    EXPECT_EQ(a.m_Frequency.m_dPercent, 30);
    // The percentage is carried over, but the shares next to it start again at zero.
    EXPECT_EQ(a.m_Frequency.m_dShare, 0.0);
    EXPECT_EQ(a.m_TextInfo.m_AndFrequency[1].m_dShare, 0.0);
    EXPECT_EQ(a.m_TextInfo.m_strLine[1], "line 1");
    EXPECT_EQ(a.m_Input.m_dEV, 2.5);
    EXPECT_EQ(a.m_Input.aSeats[2].strRange, "KK");
    // A pair has 4 * 3 / 2 = 6 combinations, so the copied range still holds QQ. The cast is there
    // because CountCombos is called on a const action.
    EXPECT_EQ(const_cast<CHandRangeBase&>(a.m_HandRange).CountCombos(), 6);
    EXPECT_EQ(a.m_Conditions.GetCount(), 1);
    // The count matches but the object differs, so the copy has its own condition lists.
    EXPECT_NE(a.m_Conditions.GetAt(0), pAction->m_Conditions.GetAt(0));
    // Both actions point at a node on the stack. It is destroyed after the copy but before the
    // source, so the pointers are cleared while it still exists.
    pAction->m_pChild = nullptr;
    copy.m_pActions[0]->m_pChild = nullptr;
}

// Unlike the copy constructor, which leaves child pointers in the source tree, DeepCopy duplicates
// the children too and links them to their new parents.
TEST(EVTreeNodeCopy, DeepCopySharesNothingWithTheSource)
{
    CEVTreeData tree(nullptr);
    CEVTreeBuilder build(tree);
    CEVTreeNode* pRoot = build.Root({8, 9}, 8);
    CEVTreeNode* pBB = build.Act(pRoot, CEVTreeAction::kCall, 0.5, 9);
    build.Act(pBB, CEVTreeAction::kBetRaise, 4, 8);
    build.Act(pRoot, CEVTreeAction::kFold, 0, 9)->m_bFoldEnd = 1;
    pRoot->m_pActions[0]->m_Conditions.Add(CConditionsEVANDList::ParseSaveText("2,AA"));

    CEVTreeNode* pCopy = CEVTreeNode::DeepCopy(pRoot);
    EXPECT_EQ(CEVTreeNode::DeepCopy(nullptr), nullptr);
    ASSERT_EQ(pCopy->GetActionCount(), 2);
    CEVTreeNode* pCopyBB = pCopy->m_pActions[0]->m_pChild;
    ASSERT_NE(pCopyBB, nullptr);
    EXPECT_NE(pCopyBB, pBB);
    EXPECT_EQ(pCopyBB->m_pParent, pCopy);
    EXPECT_EQ(pCopyBB->GetIndexInParent(), 0);
    EXPECT_EQ(pCopyBB->m_pActions[0]->m_pChild->m_pParent, pCopyBB);
    EXPECT_EQ(pCopy->m_pActions[1]->m_pChild->m_bFoldEnd, 1);

    // Changing and deleting the copy leaves the source whole (ASan would see a shared object).
    pCopyBB->m_pActions[0]->m_dAmount = 10;
    pCopy->m_pActions[0]->m_Conditions.RemoveAll();
    // The copy goes first, so the checks that follow read the source after the copy's memory has
    // been released.
    CEVTreeData::DeleteTree(pCopy);
    EXPECT_EQ(pBB->m_pActions[0]->m_dAmount, 4);
    EXPECT_EQ(pRoot->m_pActions[0]->m_Conditions.GetSaveText(), "2,AA");
    CEVTreeData::DeleteTree(tree.m_pRoot);
}

// A full node answers AddAction with null and keeps its count, so callers have to test the result.
// Labels and equity inputs accept an index past the end and return an empty text or null.
TEST(EVTreeNodeActions, TheTwentyFirstActionIsRefused)
{
    CEVTreeNode node;
    for (int i = 0; i < kMaxEVActions; ++i)
        ASSERT_NE(node.AddAction(), nullptr);
    EXPECT_EQ(node.AddAction(), nullptr);
    EXPECT_EQ(node.GetActionCount(), kMaxEVActions);
    EXPECT_EQ(node.GetActionLabel(kMaxEVActions), "");
    EXPECT_NE(node.GetEquityInput(kMaxEVActions - 1), nullptr);
    EXPECT_EQ(node.GetEquityInput(kMaxEVActions), nullptr);
}

TEST(EVTreeNodeActions, LabelsFollowTheKindAndTheFirstBetOfTheStreet)
{
    CEVTreeData tree(nullptr);
    CEVTreeBuilder build(tree);
    CEVTreeNode* pPre = build.Root({8, 9}, 8, 0);
    build.Act(pPre, CEVTreeAction::kBetRaise, 6, 9);
    // This second root replaces the first as the tree's root, so both pointers are kept and each
    // tree is deleted on its own.
    CEVTreeNode* pFlop = build.Root({8, 9}, 8, 1);
    build.Act(pFlop, CEVTreeAction::kBetRaise, 6, 9);
    build.Act(pFlop, CEVTreeAction::kFold, 0, 9);
    build.Act(pFlop, CEVTreeAction::kCall, 2.5, 9);
    build.Act(pFlop, CEVTreeAction::kCheck, 0, 9);
    pFlop->AddAction(); // kind 4
    // Before the flop the blinds already count as a bet, so the first bet is a raise. On the flop
    // nothing has been put in yet, and the same action is a bet.
    EXPECT_EQ(pPre->GetActionLabel(0), "Raise 6");
    EXPECT_EQ(pFlop->GetActionLabel(0), "Bet 6");
    EXPECT_EQ(pFlop->GetActionLabel(1), "Fold");
    EXPECT_EQ(pFlop->GetActionLabel(2), "Call 2.5");
    EXPECT_EQ(pFlop->GetActionLabel(3), "Check");
    EXPECT_EQ(pFlop->GetActionLabel(4), "");
    CEVTreeData::DeleteTree(pPre);
    CEVTreeData::DeleteTree(pFlop);
}

TEST(EVTreeDataTexts, ConditionLinesFollowTheLongNamesSetting)
{
    CEVTreeData tree(nullptr);
    CEVTreeBuilder build(tree);
    CEVTreeNode* pRoot = build.Root({8, 9}, 8, 1);
    CEVTreeNode* pChild = build.Act(pRoot, CEVTreeAction::kBetRaise, 2, 9);
    build.Act(pChild, CEVTreeAction::kCall, 2, 8);
    pRoot->m_pActions[0]->m_Conditions.Add(CConditionsEVANDList::ParseSaveText("0,100,12"));
    pChild->m_pActions[0]->m_Conditions.Add(CConditionsEVANDList::ParseSaveText("0,100,10"));
    pChild->m_pActions[0]->m_Conditions.Add(CConditionsEVANDList::ParseSaveText("0,100,8"));

    CAppSettings settings;
    tree.SetSettings(settings);
    for (int bLong : {0, 1}) {
        // The setting changes after the object was handed over, so the tree has to look at this
        // object and not at values taken earlier. The lines are stored in the actions, so they
        // need the update call before they are read.
        settings.m_nEVPostflopLongNames = bLong;
        tree.UpdateConditionTexts();
        EXPECT_EQ(pRoot->m_pActions[0]->m_TextInfo.m_strLine[0], bLong ? "all hands" : "**");
        EXPECT_EQ(pChild->m_pActions[0]->m_TextInfo.m_strLine[1], bLong ? "One pair" : "1p");
    }
    CEVTreeData::DeleteTree(tree.m_pRoot);
}

TEST(EVTreeDataNavigation, NumbersFindsAndSearches)
{
    CEVTreeData tree(nullptr);
    CEVTreeBuilder build(tree);
    CEVTreeNode* pRoot = build.Root({0, 8, 9}, 0);
    CEVTreeNode* pA = build.Act(pRoot, CEVTreeAction::kCall, 1, 8);
    CEVTreeNode* pB = build.Act(pA, CEVTreeAction::kCall, 0.5, 9);
    CEVTreeNode* pC = build.Act(pRoot, CEVTreeAction::kFold, 0, 8, 1);
    // The counter goes in as the first number and comes out as the next free one: four nodes get 0
    // to 3 and leave 4. FindNode looks for these numbers, so the numbering has to come first.
    int nCounter = 0;
    CEVTreeData::NumberNodes(pRoot, nCounter);
    EXPECT_EQ(nCounter, 4);
    EXPECT_EQ(pB->m_nNumber, 2); // pre-order: root, A, B, C
    EXPECT_EQ(CEVTreeData::FindNode(pRoot, 3), pC);
    EXPECT_EQ(CEVTreeData::FindNode(pRoot, 9), nullptr);
    // The arguments are street, then seat. Seat 9 acts only in B on street 0, and C is the one
    // node on street 1, with seat 8.
    EXPECT_TRUE(CEVTreeData::HasNodeOf(pRoot, 0, 9));
    EXPECT_TRUE(CEVTreeData::HasNodeOf(pRoot, 1, 8));
    EXPECT_FALSE(CEVTreeData::HasNodeOf(pRoot, 1, 9));
    EXPECT_EQ(pC->GetIndexInParent(), 1);
    EXPECT_EQ(pRoot->GetIndexInParent(), -1);
    // With seats 0, 8 and 9 in use, the search from 1 passes the empty seats and stops at 8.
    EXPECT_EQ(pRoot->GetNextUsedSeat(1), 8);
    EXPECT_EQ(pRoot->GetNextUsedSeat(10), 0); // wraps to the first used seat
    CEVTreeNode empty;
    // The result 9 does not prove that the seat is in use: a node without seats gives it as well.
    EXPECT_EQ(empty.GetNextUsedSeat(0), 9); // no seat in use
    CEVTreeData::DeleteTree(pRoot);
}
