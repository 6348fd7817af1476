// After a bet or raise every seat still in the hand with chips behind that has not matched it acts
// before the street ends or the hand goes to the showdown: inserted actions, automatic fold nodes and
// loaded trees alike.
#include "ev/model/ConditionsEVANDList.h"
#include "ev/model/EVTreeBetting.h"
#include "ev/model/EVCalculator.h"
#include "ev/model/EVDiagramTexts.h"
#include "ev/model/EVTreeEditor.h"
#include "ev/model/TreeFileText.h"
#include "ev/model/UndoStackEV.h"
#include "platform/base/FileIO.h"
#include "tests/ev/model/EVCalculatorFakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

enum
{
    kFold = CEVTreeAction::kFold,
    kCall = CEVTreeAction::kCall,
    kRaise = CEVTreeAction::kBetRaise,
    kCheck = CEVTreeAction::kCheck,
    kF7 = -1 // the automatic fold: the hands the node before takes no action for fold
};

struct Step
{
    int nKind;
    double dAmount = 0;            // a bet or raise: the player's total on the street
    bool bTwoPairOrBetter = false; // after the flop: taken only with two pair or better
};

// The filter "(Two pair) or better".
CConditionsEVORList TwoPairOrBetter()
{
    auto pList = std::make_unique<CConditionsEVANDList>();
    const int anTwoPairOrBetter[16] = {7, 1};
    pList->AddHandStrengthCondition(100.0, anTwoPairOrBetter);
    CConditionsEVORList conditions;
    conditions.Add(std::move(pList));
    return conditions;
}

// How many of the node's actions take the remaining hands.
int CountRemainingHandsActions(const CEVTreeNode& node)
{
    int n = 0;
    for (int i = 0; i < node.GetActionCount(); ++i)
        n += node.m_pActions[i]->TakesRemainingHands() ? 1 : 0;
    return n;
}

// What the node after the last step shows.
struct Expected
{
    int nPlayer;
    int nStreet;
    double dToCall;
    double dPot;
    int bShowdown;
    int bFoldEnd;
    int bAutoFold = 0; // the end node of the automatic fold
};

struct Spot
{
    const char* pszName;
    std::vector<std::pair<int, double>> aStacks; // seat, stack; blinds 100 / 200
    std::vector<Step> aSteps;
    Expected expected;
};

class CReopenedBettingTest : public ::testing::Test
{
  protected:
    CReopenedBettingTest()
    {
        m_tree.SetSettings(m_settings);
        m_calculator.SetEquitySource(&m_source);
        m_calculator.SetProgressSink(&m_progress);
        m_calculator.SetWarningSink(&m_warning);
        m_calculator.SeedRandom(7);
        m_tree.m_bCashGame = 1;
        m_tree.m_dRake = m_tree.m_dCap = m_tree.m_dRakeback = 0;
        SetBoard("");
    }
    ~CReopenedBettingTest() override { CEVTreeData::DeleteTree(m_tree.m_pRoot); }

    // The flop as "Kd7h2c", or no card for "".
    void SetBoard(const std::string& strCards)
    {
        for (auto& anCard : m_tree.m_nBoard)
            anCard[0] = anCard[1] = -1;
        for (size_t i = 0; i + 1 < strCards.size(); i += 2) {
            m_tree.m_nBoard[i / 2][0] = int(std::string("AKQJT98765432").find(strCards[i]));
            m_tree.m_nBoard[i / 2][1] = int(std::string("dhsc").find(strCards[i + 1]));
        }
    }

    // A new tree for the seats and stacks, as the New command starts it.
    CEVTreeNode* Start(const std::vector<std::pair<int, double>>& aStacks)
    {
        CEVTreeData::DeleteTree(m_tree.m_pRoot);
        m_tree.m_pRoot = nullptr;
        m_tree.m_dSB = 100;
        m_tree.m_dBB = 200;
        m_tree.m_dPot = 0;
        for (int s = 0; s < kEVSeats; ++s)
            m_tree.m_bUsed[s] = 0;
        for (const auto& [nSeat, dStack] : aStacks) {
            m_tree.m_bUsed[nSeat] = 1;
            m_tree.m_dStack[nSeat] = dStack;
        }
        m_tree.m_nTableSize = int(aStacks.size()) - 2;
        return m_tree.CreateRoot();
    }

    // Each step inserted at the node the previous one made; every preflop action but the last takes only
    // m_strPreflopHands ("AA") so that a second action can still go to its node. F7 folds the other hands
    // of the node the last step was taken at and goes on below that fold.
    CEVTreeNode* Play(CEVTreeNode* pNode, const std::vector<Step>& aSteps)
    {
        for (const Step& step : aSteps) {
            if (step.nKind == kF7) {
                CEVTreeNode* pAt = pNode->m_pParent;
                EXPECT_NE(pAt, nullptr);
                if (!pAt)
                    return nullptr;
                m_editor.InsertFoldNodesAutomatically();
                const CEVTreeAction& fold = *pAt->m_pActions[pAt->GetActionCount() - 1];
                EXPECT_EQ(fold.m_nKind, kFold);
                EXPECT_EQ(fold.RangeText(), CEVTreeData::kAllRemainingHands);
                pNode = fold.m_pChild;
                continue;
            }
            CEVTreeNode* pChild = m_editor.InsertAction(*pNode, step.nKind, step.dAmount);
            EXPECT_NE(pChild, nullptr);
            if (!pChild)
                return nullptr;
            const int nAction = pNode->GetActionCount() - 1;
            if (pNode->m_nStreet == 0)
                pNode->m_pActions[nAction]->RangeText() = m_strPreflopHands;
            if (step.bTwoPairOrBetter)
                m_editor.ApplyPostflopConditions(*pNode, nAction, TwoPairOrBetter());
            pNode = pChild;
        }
        return pNode;
    }

    CAppSettings m_settings;
    CEVTreeData m_tree{nullptr};
    CUndoStackEV m_undo;
    CUndoStackEV m_redo;
    CEVTreeEditor m_editor{m_tree, m_undo, m_redo};
    std::string m_strPreflopHands = "AA";
    CFakeEquitySource m_source;
    CFakeProgress m_progress;
    CFakeWarning m_warning;
    CEVCalculator m_calculator{m_tree, m_settings, nullptr};
};

} // namespace

TEST_F(CReopenedBettingTest, EverySeatWithChipsAnswersTheLastBetBeforeTheRoundEnds)
{
    const std::vector<std::pair<int, double>> aHeadsUp = {{8, 7000}, {9, 3000}};
    const std::vector<std::pair<int, double>> aThree = {{7, 5000}, {8, 3000}, {9, 2000}};
    const std::vector<std::pair<int, double>> aShortBB = {{7, 5000}, {8, 3000}, {9, 150}};
    const std::vector<std::pair<int, double>> aShortSB = {{7, 5000}, {8, 60}, {9, 5000}};
    const Spot aSpots[] = {
        // SB limps, BB all in for 3000: SB (200 in) is asked for 2800; pot 200 + 3000.
        {"heads-up limp, all in", aHeadsUp, {{kCall, 0}, {kRaise, 3000}}, {8, 0, 2800, 3200, 0, 0}},
        {"... SB calls", aHeadsUp, {{kCall, 0}, {kRaise, 3000}, {kCall, 0}}, {8, 1, 0, 6000, 1, 0}},
        {"... SB folds", aHeadsUp, {{kCall, 0}, {kRaise, 3000}, {kFold, 0}}, {9, 1, 0, 3200, 0, 1}},
        // BU raises to 600, SB all in for 3000; BB folds: BU (600 in) is asked for 2400; pot 600 + 3000 +
        // 200.
        {"BU raise, SB all in, BB folds",
         aThree,
         {{kRaise, 600}, {kRaise, 3000}, {kFold, 0}},
         {7, 0, 2400, 3800, 0, 0}},
        // BB calls all in for 1800 more: BU is still asked; pot 600 + 3000 + 2000.
        {"BU raise, SB all in, BB calls",
         aThree,
         {{kRaise, 600}, {kRaise, 3000}, {kCall, 0}},
         {7, 0, 2400, 5600, 0, 0}},
        {"... BB folded, BU calls",
         aThree,
         {{kRaise, 600}, {kRaise, 3000}, {kFold, 0}, {kCall, 0}},
         {7, 1, 0, 6200, 1, 0}},
        {"... BB folded, BU folds",
         aThree,
         {{kRaise, 600}, {kRaise, 3000}, {kFold, 0}, {kFold, 0}},
         {8, 1, 0, 3800, 0, 1}},
        // SB and BB all in, BU folds: the two of them show down; the SB's 1000 nobody matched go back.
        {"... BB called, BU folds",
         aThree,
         {{kRaise, 600}, {kRaise, 3000}, {kCall, 0}, {kFold, 0}},
         {8, 1, 0, 4600, 1, 0}},
        // A short all-in, less than a full raise (to 700 over 600): BU still owes 100.
        {"short all-in",
         {{7, 5000}, {8, 700}, {9, 5000}},
         {{kRaise, 600}, {kRaise, 700}, {kFold, 0}},
         {7, 0, 100, 1500, 0, 0}},
        {"short all-in called",
         {{7, 5000}, {8, 700}, {9, 5000}},
         {{kRaise, 600}, {kRaise, 700}, {kCall, 0}},
         {7, 0, 100, 2000, 0, 0}},
        // An all-in call for less (SB has 400): BB decides (pot 600 + 400 + 200); after his fold the hand is
        // shown down, BU's 200 over the SB's 400 back to him.
        {"all-in caller",
         {{7, 5000}, {8, 400}, {9, 5000}},
         {{kRaise, 600}, {kCall, 0}},
         {9, 0, 400, 1200, 0, 0}},
        {"all-in caller, BB folds",
         {{7, 5000}, {8, 400}, {9, 5000}},
         {{kRaise, 600}, {kCall, 0}, {kFold, 0}},
         {7, 1, 0, 1000, 1, 0}},
        // BB calls: BU and BB play the flop, BB first (the SB is all in); pot 600 + 400 + 600.
        {"all-in caller, BB calls",
         {{7, 5000}, {8, 400}, {9, 5000}},
         {{kRaise, 600}, {kCall, 0}, {kCall, 0}},
         {9, 1, 0, 1600, 0, 0}},
        // Four seats: CO raises to 500, BU all in for 1500, SB calls, BB folds: CO owes 1000.
        {"several seats",
         {{6, 5000}, {7, 1500}, {8, 5000}, {9, 5000}},
         {{kRaise, 500}, {kRaise, 1500}, {kCall, 0}, {kFold, 0}},
         {6, 0, 1000, 3700, 0, 0}},
        {"several seats, CO calls",
         {{6, 5000}, {7, 1500}, {8, 5000}, {9, 5000}},
         {{kRaise, 500}, {kRaise, 1500}, {kCall, 0}, {kFold, 0}, {kCall, 0}},
         {8, 1, 0, 4700, 0, 0}},
        // Nothing reopened: BU 600, SB calls, BB folds: the flop, SB first.
        {"called raise", aThree, {{kRaise, 600}, {kCall, 0}, {kFold, 0}}, {8, 1, 0, 1400, 0, 0}},
        // On the flop: BB bets his last 2800 after a limped pot; SB has to answer it.
        {"flop all-in bet", aHeadsUp, {{kCall, 0}, {kCheck, 0}, {kRaise, 2800}}, {8, 1, 2800, 3200, 0, 0}},
        // The flop bet is raised all in by the SB: BB calls his last 2400 and the hand is shown down.
        {"flop raise all in",
         aHeadsUp,
         {{kCall, 0}, {kCheck, 0}, {kRaise, 400}, {kRaise, 6800}, {kCall, 0}},
         {9, 2, 0, 6000, 1, 0}},
        // F7 folds the other hands: the seat that still owes an answer decides, as after a fold from the
        // menu. BU 600, SB all in 3000, BB calls with AA and folds the rest: BU owes 2400; pot 600 + 3000 +
        // 200.
        {"F7 after the BB's call of the all-in",
         aThree,
         {{kRaise, 600}, {kRaise, 3000}, {kCall}, {kF7}},
         {7, 0, 2400, 3800, 0, 0}},
        // BU 900, SB calls with AA and folds the rest: BB owes 700; pot 900 + 100 + 200.
        {"F7 after the SB's call", aThree, {{kRaise, 900}, {kCall}, {kF7}}, {9, 0, 700, 1200, 0, 0}},
        // Four seats: CO all in for 2000, BU folds, SB calls with AA and folds the rest: BB owes 1800;
        // pot 2000 + 100 + 200.
        {"F7 of the SB after a push",
         {{6, 2000}, {7, 5000}, {8, 5000}, {9, 5000}},
         {{kRaise, 2000}, {kFold}, {kCall}, {kF7}},
         {9, 0, 1800, 2300, 0, 0}},
        // Nobody owes an answer: BU 600, SB calls, BB calls with AA and folds the rest; the round is over,
        // the fold ends the tree (the flop would start with the SB; pot 600 + 600 + 200).
        {"F7 closing the round", aThree, {{kRaise, 600}, {kCall}, {kCall}, {kF7}}, {8, 1, 0, 1400, 0, 0, 1}},
        // A big blind posted all in for 150: the others still call the 200, the pot holds his 150 (100 +
        // 150), he never acts.
        {"short big blind", aShortBB, {}, {7, 0, 200, 250, 0, 0}},
        {"short big blind, BU calls", aShortBB, {{kCall}}, {8, 0, 100, 450, 0, 0}},
        {"short big blind, both call: the flop", aShortBB, {{kCall}, {kCall}}, {8, 1, 0, 550, 0, 0}},
        // BU raises to 600, SB folds: BU and the big blind show down for 150 each, the SB's 100 with them.
        {"short big blind, raise, SB folds", aShortBB, {{kRaise, 600}, {kFold}}, {7, 1, 0, 400, 1, 0}},
        // A small blind posted all in for 60: the bet to call stays 200; he is passed over.
        {"short small blind", aShortSB, {}, {7, 0, 200, 260, 0, 0}},
        {"short small blind, BU raises", aShortSB, {{kRaise, 600}}, {9, 0, 400, 860, 0, 0}},
        {"short small blind, BB calls: the flop", aShortSB, {{kRaise, 600}, {kCall}}, {9, 1, 0, 1260, 0, 0}},
        // Heads-up: the SB completes to 200 against the big blind's 150; called, the two show down 150 each.
        {"heads-up short big blind", {{8, 5000}, {9, 150}}, {}, {8, 0, 100, 250, 0, 0}},
        {"heads-up short big blind, SB calls", {{8, 5000}, {9, 150}}, {{kCall}}, {8, 1, 0, 300, 1, 0}},
        // The SB all in with his 60 has nothing to decide: the big blind opens; his check shows down 60 each.
        {"heads-up short small blind", {{8, 60}, {9, 5000}}, {}, {9, 0, 0, 260, 0, 0}},
        {"heads-up short small blind, BB checks", {{8, 60}, {9, 5000}}, {{kCheck}}, {9, 1, 0, 120, 1, 0}},
    };
    for (const Spot& spot : aSpots) {
        SCOPED_TRACE(spot.pszName);
        CEVTreeNode* pNode = Play(Start(spot.aStacks), spot.aSteps);
        ASSERT_NE(pNode, nullptr);
        const Expected& e = spot.expected;
        EXPECT_EQ(pNode->m_nPlayer, e.nPlayer);
        EXPECT_EQ(pNode->m_nStreet, e.nStreet);
        EXPECT_DOUBLE_EQ(pNode->m_dToCall, e.dToCall);
        EXPECT_DOUBLE_EQ(pNode->m_dPot, e.dPot);
        EXPECT_EQ(pNode->m_bShowdown, e.bShowdown);
        EXPECT_EQ(pNode->m_bFoldEnd, e.bFoldEnd);
        EXPECT_EQ(pNode->m_bAutoFold, e.bAutoFold);
        if (!e.bShowdown && !e.bFoldEnd && !e.bAutoFold) {
            EXPECT_GT(pNode->m_dStack, 0.0);
            EXPECT_TRUE(m_editor.CanInsertAction(*pNode));
        }
    }
}

// The fold F7 makes leads to the decision of a seat that still owes an answer; otherwise it ends the tree
// there, naming what comes next, and its text says whether the others show down.
TEST_F(CReopenedBettingTest, AutomaticFoldNodesFollowTheBetting)
{
    struct Case
    {
        const char* pszName;
        double dBUBet;
        double dSBBet; // 0: SB calls
        int nPlayer;
        int nStreet;
        int bAutoFold;
        const char* pszText; // "" for a decision
    };
    const Case aCases[] = {
        // BU 600, SB all in 3000: after the BB's fold BU decides.
        {"SB all in over the raise", 600, 3000, 7, 0, 0, ""},
        // BU 3000, SB calls all in: after the BB's fold nobody is left to bet, the two show down.
        {"BU covers, SB calls all in", 3000, 0, 7, 1, 1, "showdown"},
        // BU 600, SB calls: BU and SB play the flop, SB first.
        {"raise called", 600, 0, 8, 1, 1, "folded"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        CEVTreeNode* pBU = Start({{7, 5000}, {8, 3000}, {9, 2000}});
        std::vector<Step> aSteps = {{kRaise, c.dBUBet}};
        aSteps.push_back(c.dSBBet > 0 ? Step{kRaise, c.dSBBet} : Step{kCall, 0});
        CEVTreeNode* pBB = Play(pBU, aSteps);
        ASSERT_NE(pBB, nullptr);
        ASSERT_EQ(pBB->m_nPlayer, 9);
        ASSERT_NE(Play(pBB, {{kCall, 0}}), nullptr); // BB calls with AA
        m_editor.InsertFoldNodesAutomatically();
        ASSERT_EQ(pBB->GetActionCount(), 2);
        const CEVTreeNode* pFold = pBB->m_pActions[1]->m_pChild;
        ASSERT_NE(pFold, nullptr);
        EXPECT_EQ(pFold->m_bAutoFold, c.bAutoFold);
        EXPECT_EQ(pFold->m_bShowdown, 0);
        EXPECT_EQ(pFold->m_bFoldEnd, 0);
        EXPECT_EQ(pFold->m_nPlayer, c.nPlayer);
        EXPECT_EQ(pFold->m_nStreet, c.nStreet);
        EXPECT_EQ(pFold->m_bUsed[9], 0);
        EXPECT_EQ(GetEndNodeText(m_tree, *pFold), c.pszText);
    }
}

// F7 once more inserts nothing, wherever the folds it made lead now: at the decision of a seat that
// still owes an answer, with that seat's answers added, or at the end of the hand.
TEST_F(CReopenedBettingTest, AnotherF7InsertsNothingWhereItsFoldsAlreadyAre)
{
    struct Case
    {
        const char* pszName;
        std::vector<std::pair<int, double>> aStacks;
        std::vector<Step> aSteps; // the last is F7
    };
    const std::vector<std::pair<int, double>> aThree = {{7, 5000}, {8, 3000}, {9, 2000}};
    const Case aCases[] = {
        {"F7 after the BB's call of the all-in", aThree, {{kRaise, 600}, {kRaise, 3000}, {kCall}, {kF7}}},
        {"F7 after the SB's call", aThree, {{kRaise, 900}, {kCall}, {kF7}}},
        {"F7 of the SB after a push",
         {{6, 2000}, {7, 5000}, {8, 5000}, {9, 5000}},
         {{kRaise, 2000}, {kFold}, {kCall}, {kF7}}},
        {"F7 closing the round", aThree, {{kRaise, 600}, {kCall}, {kCall}, {kF7}}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        CEVTreeNode* pAfterFold = Play(Start(c.aStacks), c.aSteps);
        ASSERT_NE(pAfterFold, nullptr);
        CEVTreeNode& folded = *pAfterFold->m_pParent;
        const int nActions = folded.GetActionCount();
        // The seat that owes an answer answers: it calls, and folds what it can fold.
        if (!pAfterFold->m_bAutoFold) {
            ASSERT_NE(m_editor.InsertAction(*pAfterFold, kCall), nullptr);
            if (m_editor.CanInsertAction(*pAfterFold)) {
                ASSERT_NE(m_editor.InsertAction(*pAfterFold, kFold), nullptr);
            }
        }
        std::string strText;
        for (int nRun = 0; nRun < 3; ++nRun) {
            SCOPED_TRACE(nRun);
            m_editor.InsertFoldNodesAutomatically();
            EXPECT_EQ(folded.GetActionCount(), nActions);
            EXPECT_EQ(CountRemainingHandsActions(folded), 1);
            EXPECT_EQ(folded.m_pActions[nActions - 1]->m_pChild, pAfterFold);
            // Whatever the run after the answers folded, every later run leaves the tree as it is.
            if (nRun > 0) {
                EXPECT_EQ(m_tree.GetTreeText(), strText);
            }
            strText = m_tree.GetTreeText();
        }
        // A node whose actions take all of the player's hands gets no fold of none.
        if (!pAfterFold->m_bAutoFold) {
            EXPECT_EQ(CountRemainingHandsActions(*pAfterFold), 0);
        }
    }
}

// After the flop F7's fold takes the hands the node's conditioned action does not: "(Two pair) or better"
// raising or calling on an unknown flop and on Kd 7h 2c, and calling a check-raise. On the known flop the
// two share the player's hands exactly (two pair or better there: three sets of 3 and three two pairs of
// 9 combinations, 36 in all); on the unknown flop every hand that misses on a board folds. Saved and read
// back the fold still takes the remaining hands, and F7 again inserts nothing.
TEST_F(CReopenedBettingTest, F7AfterAConditionedFlopActionFoldsTheHandsItLeaves)
{
    struct Case
    {
        const char* pszName;
        const char* pszFlop;
        std::vector<Step> aSteps; // the last is F7; the one before it has the condition
    };
    // Heads-up at 100 / 200, 20000 each: the small blind limps, the big blind checks, the big blind acts
    // first on the flop.
    const std::vector<Step> aRaise = {{kCall}, {kCheck}, {kRaise, 400}, {kRaise, 19800, true}, {kF7}};
    const std::vector<Step> aCall = {{kCall},         {kCheck},         {kRaise, 400},
                                     {kRaise, 19800}, {kCall, 0, true}, {kF7}};
    const std::vector<Step> aCheckRaise = {{kCall},        {kCheck},         {kCheck}, {kRaise, 600},
                                           {kRaise, 1800}, {kCall, 0, true}, {kF7}};
    const Case aCases[] = {
        {"raise, unknown flop", "", aRaise},
        {"call, unknown flop", "", aCall},
        {"check-raise called, unknown flop", "", aCheckRaise},
        {"raise, Kd7h2c", "Kd7h2c", aRaise},
        {"call, Kd7h2c", "Kd7h2c", aCall},
        {"check-raise called, Kd7h2c", "Kd7h2c", aCheckRaise},
    };
    m_strPreflopHands = "random";
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        SetBoard(c.pszFlop);
        CEVTreeNode* pAfterFold = Play(Start({{8, 20000}, {9, 20000}}), c.aSteps);
        ASSERT_NE(pAfterFold, nullptr);
        CEVTreeNode& node = *pAfterFold->m_pParent;
        ASSERT_EQ(node.m_nStreet, 1);
        ASSERT_EQ(node.GetActionCount(), 2);
        const CEVTreeAction& conditioned = *node.m_pActions[0];
        const CEVTreeAction& fold = *node.m_pActions[1];
        ASSERT_EQ(conditioned.m_Conditions.GetCount(), 1);
        EXPECT_EQ(fold.m_nKind, kFold);
        EXPECT_TRUE(fold.TakesRemainingHands());

        ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
        const double dCall = conditioned.m_Frequency.m_dPercent;
        const double dFold = fold.m_Frequency.m_dPercent;
        EXPECT_NEAR(dCall + dFold, 100.0, 1e-9);
        EXPECT_GT(dFold, 1.0);
        EXPECT_GT(fold.m_RangeShare.m_dPercent, 1.0);
        EXPECT_EQ(fold.m_TextInfo.m_AndFrequency[0].m_strText, fold.m_Frequency.m_strText);
        if (*c.pszFlop) {
            CHandRangeBase dealt("random");
            dealt.SetText(node.GetPlayerRangeText("random", 0), kNoRankings);
            for (int i = 0; i < 3; ++i)
                dealt.RemoveCardCombos(m_tree.m_nBoard[i][0], m_tree.m_nBoard[i][1]);
            EXPECT_DOUBLE_EQ(conditioned.m_HandRange.GetWeightedComboCount(), 36.0);
            EXPECT_DOUBLE_EQ(fold.m_HandRange.GetWeightedComboCount(), dealt.GetWeightedComboCount() - 36.0);
            EXPECT_GT(dFold, 90.0);
        }

        const std::string strText = m_tree.GetTreeText();
        m_editor.InsertFoldNodesAutomatically();
        EXPECT_EQ(m_tree.GetTreeText(), strText);
        // The file keeps no text for a fold after the flop: "…|0|-|0|0|-", kind, available hands, amount,
        // no condition line, no note; the margins of dealt figures may follow.
        EXPECT_TRUE(strText.find("|0|-|0|0|-\n") != std::string::npos ||
                    strText.find("|0|-|0|0|-|margins|") != std::string::npos);
        CEVTreeData reloaded(nullptr);
        reloaded.SetSettings(m_settings);
        ASSERT_TRUE(reloaded.ParseTreeText(strText, {}));
        EXPECT_EQ(reloaded.GetTreeText(), strText);
        CUndoStackEV undo;
        CUndoStackEV redo;
        CEVTreeEditor(reloaded, undo, redo).InsertFoldNodesAutomatically();
        EXPECT_EQ(reloaded.GetTreeText(), strText);
        const CEVTreeNode* pRead = CEVTreeData::FindNode(reloaded.m_pRoot, node.m_nNumber);
        ASSERT_NE(pRead, nullptr);
        ASSERT_EQ(pRead->GetActionCount(), 2);
        EXPECT_TRUE(pRead->m_pActions[1]->TakesRemainingHands());
        CEVTreeData::DeleteTree(reloaded.m_pRoot);
        reloaded.m_pRoot = nullptr;
    }
}

// Built, saved and read back, the tree is the same: the reopened decisions stay decisions.
TEST_F(CReopenedBettingTest, SavedTreesKeepTheReopenedDecisions)
{
    CEVTreeNode* pBU = Start({{7, 5000}, {8, 3000}, {9, 2000}});
    CEVTreeNode* pBB = Play(pBU, {{kRaise, 600}, {kRaise, 3000}});
    ASSERT_NE(pBB, nullptr);
    CEVTreeNode* pAfterCall = Play(pBB, {{kCall, 0}});
    ASSERT_NE(Play(pAfterCall, {{kCall, 0}}), nullptr);
    CEVTreeNode* pAfterFold = Play(pBB, {{kFold, 0}});
    ASSERT_NE(pAfterFold, nullptr);
    ASSERT_EQ(pAfterFold->m_nPlayer, 7);
    m_editor.InsertFoldNodesAutomatically();
    const std::string strText = m_tree.GetTreeText();

    CEVTreeData reloaded(nullptr);
    ASSERT_TRUE(reloaded.ParseTreeText(strText, {}));
    EXPECT_EQ(reloaded.GetTreeText(), strText);
    const CEVTreeNode* pBBAgain = reloaded.m_pRoot->m_pActions[0]->m_pChild->m_pActions[0]->m_pChild;
    ASSERT_NE(pBBAgain, nullptr);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const CEVTreeNode* pBUAgain = pBBAgain->m_pActions[i]->m_pChild;
        ASSERT_NE(pBUAgain, nullptr);
        EXPECT_EQ(pBUAgain->m_nPlayer, 7);
        EXPECT_EQ(pBUAgain->m_nStreet, 0);
        EXPECT_EQ(pBUAgain->m_bShowdown, 0);
        EXPECT_EQ(pBUAgain->m_bAutoFold, 0);
    }
    CEVTreeData::DeleteTree(reloaded.m_pRoot);
    reloaded.m_pRoot = nullptr;
}

// A tree saved when the betting ended at an unanswered all-in holds a showdown there; read back, the
// node is the decision of the seat that has to answer, and nothing else changes.
TEST_F(CReopenedBettingTest, LoadingAsksTheSeatAnOlderTreeSkipped)
{
    CEVTreeNode* pSB = Start({{8, 7000}, {9, 3000}});
    CEVTreeNode* pAnswer = Play(pSB, {{kCall, 0}, {kRaise, 3000}});
    ASSERT_NE(pAnswer, nullptr);
    const std::string strGood = m_tree.GetTreeText();
    // As the older build wrote it: the flop's showdown of the limped pot.
    pAnswer->m_nStreet = 1;
    pAnswer->m_bShowdown = 1;
    pAnswer->m_dPot = 400;
    pAnswer->m_dToCall = 0;
    pAnswer->m_dOdds = 0;
    pAnswer->m_dStack = 6800;
    const std::string strOld = m_tree.GetTreeText();
    ASSERT_NE(strOld, strGood);

    CEVTreeData reloaded(nullptr);
    ASSERT_TRUE(reloaded.ParseTreeText(strOld, {}));
    EXPECT_EQ(reloaded.GetTreeText(), strGood);
    CEVTreeData::DeleteTree(reloaded.m_pRoot);
    reloaded.m_pRoot = nullptr;
}

// A tree saved while F7's fold ended the hand before the BU, who still owed 2400, reads back with the
// BU's decision there: whether the file holds the figures of that decision (the file keeps no end flag of
// the automatic fold) or those an older build gave the fold node (nothing to call, no stack, nothing in).
TEST_F(CReopenedBettingTest, LoadingAsksTheSeatAnAutomaticFoldSkipped)
{
    struct Case
    {
        const char* pszName;
        bool bOlderFigures;
    };
    for (const Case& c : {Case{"as saved", false}, Case{"older figures", true}}) {
        SCOPED_TRACE(c.pszName);
        CEVTreeNode* pBU =
            Play(Start({{7, 5000}, {8, 3000}, {9, 2000}}), {{kRaise, 600}, {kRaise, 3000}, {kCall}, {kF7}});
        ASSERT_NE(pBU, nullptr);
        const std::string strGood = m_tree.GetTreeText();
        if (c.bOlderFigures) {
            pBU->m_dToCall = pBU->m_dOdds = pBU->m_dStack = 0;
            std::fill(std::begin(pBU->m_dInvested), std::end(pBU->m_dInvested), 0.0);
            ASSERT_NE(m_tree.GetTreeText(), strGood);
        }
        CEVTreeData reloaded(nullptr);
        ASSERT_TRUE(reloaded.ParseTreeText(m_tree.GetTreeText(), {}));
        EXPECT_EQ(reloaded.GetTreeText(), strGood);
        const CEVTreeNode* pBB = reloaded.m_pRoot->m_pActions[0]->m_pChild->m_pActions[0]->m_pChild;
        ASSERT_NE(pBB, nullptr);
        ASSERT_EQ(pBB->GetActionCount(), 2);
        const CEVTreeNode& read = *pBB->m_pActions[1]->m_pChild;
        EXPECT_EQ(read.m_bAutoFold, 0);
        EXPECT_EQ(read.m_nPlayer, 7);
        EXPECT_EQ(read.m_dToCall, 2400);
        EXPECT_EQ(read.m_dPot, 3800);
        EXPECT_EQ(GetEndNodeText(reloaded, read), "");
        CEVTreeData::DeleteTree(reloaded.m_pRoot);
        reloaded.m_pRoot = nullptr;
    }
}

// The stored trees read back and write out as they were, but for the end node where a seat still owes an
// answer: in the push-or-fold tree the button's automatic fold led to an end node, yet the small blind has
// to answer the big blind; read back, it is his decision (pot 300, 100 to call, odds 3, 2900 behind, the
// small blind in).
TEST_F(CReopenedBettingTest, StoredTreesLoadAsSavedButForUnansweredBets)
{
    struct Case
    {
        const char* pszName;
        const char* pszSavedLine; // a node line that reads back changed, or null
        const char* pszReadLine;
    };
    const Case aCases[] = {
        {"heads-up-known-flop.bev", nullptr, nullptr},
        {"limp-checked-down.bev", nullptr, nullptr},
        {"limp-then-flop-all-in.bev", nullptr, nullptr},
        {"push-fold-3-handed.bev", "1|1|8|0|0|8|300|0|0|0|0|0|0|0|0|0|-|0|0|0|0|",
         "1|1|8|0|0|8|300|100|3|2900|0|0|0|0|0|0|-|100|0|0|0|"},
        {"three-way-unknown-flop.bev", nullptr, nullptr},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(std::string(BRANTEL_EV_TREES) + "/" + c.pszName, bytes));
        const std::string strText = DecodeTreeFileBytes(bytes);
        CEVTreeData tree(nullptr);
        ASSERT_TRUE(tree.ParseTreeText(strText, {}));
        std::string strExpected = strText;
        for (size_t n = strExpected.find('\r'); n != std::string::npos; n = strExpected.find('\r', n))
            strExpected.erase(n, 1);
        if (c.pszSavedLine) {
            const size_t n = strExpected.find(c.pszSavedLine);
            ASSERT_NE(n, std::string::npos);
            strExpected.replace(n, std::string(c.pszSavedLine).size(), c.pszReadLine);
        }
        EXPECT_EQ(tree.GetTreeText(), strExpected);
        CEVTreeData::DeleteTree(tree.m_pRoot);
        tree.m_pRoot = nullptr;
    }
}

// A raise is offered only where another seat in the hand has chips behind to answer it; one inserted
// where nobody could is the call it plays as.
TEST_F(CReopenedBettingTest, RaiseOnlyWhereSomebodyCouldAnswerIt)
{
    struct Case
    {
        const char* pszName;
        std::vector<std::pair<int, double>> aStacks;
        std::vector<Step> aSteps;
        bool bCanRaise;
    };
    const std::vector<std::pair<int, double>> aHeadsUp = {{8, 7000}, {9, 3000}};
    const std::vector<std::pair<int, double>> aThree = {{7, 5000}, {8, 3000}, {9, 2000}};
    const Case aCases[] = {
        {"heads-up, facing the BB's all-in", aHeadsUp, {{kCall}, {kRaise, 3000}}, false},
        {"heads-up, facing a raise the BB can follow", aHeadsUp, {{kCall}, {kRaise, 1000}}, true},
        // BB folded, the SB all in: the button can only call or fold.
        {"three-handed, the other two all in or out",
         aThree,
         {{kRaise, 600}, {kRaise, 3000}, {kFold}},
         false},
        // The BB's 2000 do not cover the 3000: he cannot raise whatever the others hold.
        {"stack below the bet", aThree, {{kRaise, 600}, {kRaise, 3000}}, false},
        // CO all in; the SB and the BB can still answer the button's raise.
        {"four-handed, after the push", {{6, 2000}, {7, 5000}, {8, 5000}, {9, 5000}}, {{kRaise, 2000}}, true},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        CEVTreeNode* pNode = Play(Start(c.aStacks), c.aSteps);
        ASSERT_NE(pNode, nullptr);
        EXPECT_EQ(CEVTreeBetting(m_tree).CanRaise(pNode), c.bCanRaise);
    }

    // Heads-up facing the all-in, a raise to 6000 is inserted as the call to the showdown.
    CEVTreeNode* pSB = Play(Start(aHeadsUp), {{kCall}, {kRaise, 3000}});
    ASSERT_NE(pSB, nullptr);
    CEVTreeNode* pEnd = m_editor.InsertAction(*pSB, kRaise, 6000);
    ASSERT_NE(pEnd, nullptr);
    EXPECT_EQ(pSB->m_pActions[0]->m_nKind, kCall);
    EXPECT_EQ(pSB->GetActionLabel(0), "Call 2800");
    EXPECT_EQ(pEnd->m_bShowdown, 1);
    EXPECT_EQ(pEnd->m_dPot, 6000);
}

// A tree saved with the condition lists in their older form (-1 in the details the panel stores as 0, which
// read as "none of these") is repaired on loading and named once; its raise then takes the two pair or
// better its condition names: on Kd7h2c K7, K2, 72 (9 each) and the sets (3 each), 36 of 1,176.
TEST_F(CReopenedBettingTest, ATreeSavedWithOlderConditionListsTakesWhatItsConditionsName)
{
    m_strPreflopHands = "random";
    SetBoard("Kd7h2c");
    CEVTreeNode* pAfterFold = Play(Start({{8, 20000}, {9, 20000}}),
                                   {{kCall}, {kCheck}, {kRaise, 400}, {kRaise, 19800, true}, {kF7}});
    ASSERT_NE(pAfterFold, nullptr);
    const std::string strNew = "0,100.00,7,1,0,0,-1,0,0,0,-1,0,-1,0,0,-1,0,-1"; // as the panel stores it
    const std::string strOld = "0,100.00,7,1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1";
    std::string strText = m_tree.GetTreeText();
    const int nNode = pAfterFold->m_pParent->m_nNumber; // as the text numbers it
    const std::string strBuilt = TwoPairOrBetter().GetSaveText();
    const size_t nAt = strText.find(strBuilt);
    ASSERT_NE(nAt, std::string::npos);
    ASSERT_EQ(strText.find(strBuilt, nAt + 1), std::string::npos);

    struct Case
    {
        const char* pszName;
        const std::string& strStored;
        bool bRepaired;
    };
    const Case aCases[] = {{"older form", strOld, true}, {"panel's form", strNew, false}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        const std::string strStored = std::string(strText).replace(nAt, strBuilt.size(), c.strStored);
        ASSERT_TRUE(m_tree.ParseTreeText(strStored, {}));
        const std::vector<std::string> astrExpected = {"SB flop: Raise 19800"};
        EXPECT_EQ(m_tree.GetRepairedConditions(), c.bRepaired ? astrExpected : std::vector<std::string>());
        // Repaired to the panel's form, and read again nothing is left to repair.
        const std::string strRead = m_tree.GetTreeText();
        EXPECT_NE(strRead.find(strNew), std::string::npos);
        EXPECT_EQ(strRead.find(strOld), std::string::npos);
        ASSERT_TRUE(m_tree.ParseTreeText(strRead, {}));
        EXPECT_TRUE(m_tree.GetRepairedConditions().empty());

        ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
        const CEVTreeNode* pNode = CEVTreeData::FindNode(m_tree.m_pRoot, nNode);
        ASSERT_NE(pNode, nullptr);
        ASSERT_EQ(pNode->GetActionCount(), 2);
        EXPECT_DOUBLE_EQ(pNode->m_pActions[0]->m_HandRange.GetWeightedComboCount(), 36.0);
        EXPECT_DOUBLE_EQ(pNode->m_pActions[1]->m_HandRange.GetWeightedComboCount(), 1176.0 - 36.0);
        EXPECT_NEAR(pNode->m_pActions[0]->m_Frequency.m_dPercent, 100.0 * 36 / 1176, 0.01); // 3.06 %
    }
}
