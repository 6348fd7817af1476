#include "ev/model/EVCalculator.h"
#include "ev/model/EVTreeBetting.h"

#include "core/engine/HeadsUpPreflopEquity.h"
#include "ev/model/EmptyBoardRanges.h"
#include "ev/model/TreeFileText.h"
#include "platform/base/FileIO.h"
#include "tests/core/engine/EngineTestSupport.h"
#include "tests/ev/model/EVCalculatorFakes.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

class CEVCalculatorEVTest : public ::testing::Test, public CEVCalculatorFixture
{
  protected:
    static void SetAction(CEVTreeNode* pNode, int i, double dFrequency, double dEquity)
    {
        CEVTreeAction& a = *pNode->m_pActions[i];
        a.m_Frequency.m_dPercent = dFrequency;
        a.m_Input.aSeats[pNode->m_nPlayer].dEquity = dEquity;
    }
    static double EV(const CEVTreeNode* pNode, int i) { return pNode->m_pActions[i]->m_Input.m_dEV; }
};

double Sum(const double (&ad)[kEVSeats])
{
    return std::accumulate(std::begin(ad), std::end(ad), 0.0);
}

} // namespace

// Blinds 0.5 / 1, stacks 100. The small blind raises 22 to 3 or folds the rest; the big blind calls 2 with
// AA (win 79 %, tie 2 %) or folds the rest. The shares come from the frequency pass: the big blind calls
// 6 of 1225 times, the small blind raises 6 of 1326 times. Every pot won pays min(pot x rake %, cap), its
// winner paying it; the rakeback is that share of the rake paid.
TEST_F(CEVCalculatorEVTest, HeadsUpCashTreeMatchesTheHandComputedEVs)
{
    CEVTreeNode* pRoot = Root({8, 9});
    CEVTreeNode* pBB = Act(pRoot, CEVTreeAction::kBetRaise, 3.0, 9, 0, "22");
    Act(pRoot, CEVTreeAction::kFold, 0.0, 9, 0, CEVTreeData::kAllRemainingHands)->m_bFoldEnd = 1;
    Act(pBB, CEVTreeAction::kCall, 2.0, 8, 4, "AA")->m_bShowdown = 1;
    Act(pBB, CEVTreeAction::kFold, 0.0, 8, 0, CEVTreeData::kAllRemainingHands)->m_bFoldEnd = 1;
    m_source.m_values["AA"] = {80.0, 79.0, 2.0};
    m_source.m_values["22"] = {20.0, 19.0, 2.0};
    ASSERT_DOUBLE_EQ(pBB->m_dPot, 4.0);
    const double fCall = 6.0 / 1225.0;
    const double fRaise = 6.0 / 1326.0;
    // The call: win 0.79 x 4 (103 against the 99 of a fold), tie 0.02 x 1, loss 0.19 x -2.
    const double dCall = 0.79 * 4 + 0.02 * 1 - 0.19 * 2; // 2.8
    // The raise against the fold's 99.5: the big blind folds (the 2 nobody called come back, the pot of 2
    // is won: 101) or calls (win 0.19 x 3.5, tie 0.02 x 0.5, loss 0.79 x -2.5).
    const double dRaise =
        (1 - fCall) * 1.5 + fCall * (0.19 * 3.5 + 0.02 * 0.5 - 0.79 * 2.5); // 1.5 - 2.8 fCall
    struct Case
    {
        const char* pszName;
        double dRake, dCap, dRakeback;
        double dCallRake;  // the big blind's, of the pot of 6 he wins or shares
        double dRaiseRake; // the small blind's, of the pot of 2 and of the pot of 6
    };
    const Case aCases[] = {
        // 6 x 5 % = 0.3 x (0.79 + 0.02 / 2); 2 x 5 % = 0.1 when the big blind folds, 0.3 x 0.2 when he calls.
        {"rake 5 % cap 3, rakeback 15 %", 5, 3, 15, 0.3 * 0.8, (1 - fCall) * 0.1 + fCall * 0.3 * 0.2},
        {"rake 0 takes no rake whatever the cap", 0, 3, 15, 0, 0},
        // The pot of 6 pays the cap of 0.2, the pot of 2 its 0.1.
        {"cap 0.2 limits the rake of a pot", 5, 0.2, 50, 0.2 * 0.8, (1 - fCall) * 0.1 + fCall * 0.2 * 0.2},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        m_tree.m_dRake = c.dRake;
        m_tree.m_dCap = c.dCap;
        m_tree.m_dRakeback = c.dRakeback;
        ASSERT_TRUE(m_calculator.CalculateTree(pRoot));
        const double b = c.dRakeback / 100;
        const EVActionInput& call = pBB->m_pActions[0]->m_Input;
        EXPECT_NEAR(call.m_dUnrakedEV, dCall, 1e-9);
        EXPECT_NEAR(call.m_dPaidRake, c.dCallRake, 1e-9);
        EXPECT_NEAR(call.m_dRakeback, c.dCallRake * b, 1e-9);
        EXPECT_NEAR(EV(pBB, 0), dCall - c.dCallRake * (1 - b), 1e-9);
        EXPECT_EQ(EV(pBB, 1), 0.0);
        // A node: each figure its actions' same figure weighted by their frequencies (the fold's are 0); the
        // rake is already in the actions, the node takes none of its own.
        EXPECT_NEAR(pBB->m_dUnrakedEV, fCall * dCall, 1e-9);
        EXPECT_NEAR(pBB->m_dPaidRake, fCall * c.dCallRake, 1e-9);
        EXPECT_NEAR(pBB->m_dRakeback, fCall * c.dCallRake * b, 1e-9);
        EXPECT_NEAR(pBB->m_dEV, fCall * (dCall - c.dCallRake * (1 - b)), 1e-9);
        const EVActionInput& raise = pRoot->m_pActions[0]->m_Input;
        EXPECT_NEAR(raise.m_dUnrakedEV, dRaise, 1e-9);
        EXPECT_NEAR(raise.m_dPaidRake, c.dRaiseRake, 1e-9);
        EXPECT_NEAR(EV(pRoot, 0), dRaise - c.dRaiseRake * (1 - b), 1e-9);
        EXPECT_EQ(EV(pRoot, 1), 0.0);
        EXPECT_NEAR(pRoot->m_dEV, fRaise * (dRaise - c.dRaiseRake * (1 - b)), 1e-9);
    }
    // Seat values: the call's end node copies its action, the big blind's node averages over actions.
    EXPECT_EQ(pBB->m_pActions[0]->m_pChild->m_Seats[9].dEquity, 80.0);
    EXPECT_TRUE(pBB->m_pActions[0]->m_pChild->m_bEquityCalculated);

    // A losing call (win 9 %, tie 2 %): its EV is below 0, yet the pots it wins pay their rake (6 x 5 % x
    // (0.09 + 0.02 / 2)), and the node shows that share of it.
    m_source.m_values["AA"] = {10.0, 9.0, 2.0};
    m_source.m_values["22"] = {90.0, 89.0, 2.0};
    m_tree.m_dRake = 5;
    m_tree.m_dCap = 3;
    ASSERT_TRUE(m_calculator.CalculateTree(pRoot));
    EXPECT_NEAR(pBB->m_pActions[0]->m_Input.m_dUnrakedEV, 0.09 * 4 + 0.02 - 0.89 * 2, 1e-9);
    EXPECT_LT(pBB->m_dEV, 0.0);
    EXPECT_NEAR(pBB->m_pActions[0]->m_Input.m_dPaidRake, 0.3 * 0.1, 1e-9);
    EXPECT_NEAR(pBB->m_dPaidRake, fCall * 0.3 * 0.1, 1e-9);
    EXPECT_NEAR(pBB->m_dEV, fCall * EV(pBB, 0), 1e-9);
}

// Three players with 10 chips each: the button folds, the small blind moves all in (to 10), the big
// blind folds or calls 9 for all his chips. Payouts 50 / 30 / 20.
TEST_F(CEVCalculatorEVTest, TournamentCallIsWorthItsICMGainOverFolding)
{
    m_tree.m_bCashGame = 0;
    for (int s = 0; s < kEVSeats; ++s)
        m_tree.m_dPayout[s] = 0.0;
    m_tree.m_dPayout[0] = 50;
    m_tree.m_dPayout[1] = 30;
    m_tree.m_dPayout[2] = 20;
    m_tree.m_dSB = 0.5;
    m_tree.m_dBB = 1;
    for (int s : {7, 8, 9})
        m_tree.m_dStack[s] = 10;
    CEVTreeNode* pBU = Root({7, 8, 9});
    CEVTreeNode* pSB = Act(pBU, CEVTreeAction::kFold, 0.0, 8);
    CEVTreeNode* pBB = Act(pSB, CEVTreeAction::kBetRaise, 10.0, 9, -1, "22+");
    Act(pBB, CEVTreeAction::kFold, 0.0, 8, -1, "32o")->m_bFoldEnd = 1;
    Act(pBB, CEVTreeAction::kCall, 9.0, 8, 4, "QQ+")->m_bShowdown = 1;
    // The calling hands win 45 %, tie 5 %, lose 50 % against the small blind's push.
    m_source.m_values["QQ+"] = {47.5, 45.0, 5.0};
    m_source.m_values["22+"] = {52.5, 50.0, 5.0};
    ASSERT_TRUE(m_calculator.CalculateTree(pBU));

    // Win (10, 0, 20): first 20 / 30, else second: 2/3 x 50 + 1/3 x 30 = 43.333...; the small blind,
    // without chips, is third. Loss: the big blind is third: 20. Tie (10, 10, 10): 100 / 3 each.
    const double dCall = 0.45 * (2.0 / 3 * 50 + 1.0 / 3 * 30) + 0.50 * 20 + 0.05 * 100.0 / 3;
    // Fold (10, 11, 9): first 9/30; second after the button 10/30 x 9/20 or the small blind
    // 11/30 x 9/19; third the rest.
    const double dFirst = 9.0 / 30;
    const double dSecond = 10.0 / 30 * 9 / 20 + 11.0 / 30 * 9 / 19;
    const double dFold = 50 * dFirst + 30 * dSecond + 20 * (1 - dFirst - dSecond);
    EXPECT_NEAR(pBB->m_pActions[1]->m_Input.m_dEV, dCall - dFold, 1e-9);
    // The node shows its actions' worth weighted by how often each is taken (a fold is worth 0).
    EXPECT_NEAR(pBB->m_dEV, pBB->m_pActions[1]->m_Frequency.m_dPercent / 100 * (dCall - dFold), 1e-9);
    EXPECT_TRUE(pBB->m_bEVCalculated);
    EXPECT_EQ(pBB->m_pActions[0]->m_Input.m_dEV, 0.0);

    // The push is worth what the big blind's answers leave the small blind, against his fold (10, 9.5, 10.5).
    // Small blind's stacks: the fold of the big blind (10, 11, 9): 11; his call: 0 on a loss (third), 20 on a
    // win (1/3 x 50 + 2/3 x (10/10 x 30)... first 20/30, else second), 10 on a tie.
    const double fFold = pBB->m_pActions[0]->m_Frequency.m_dPercent / 100;
    const double fCall = pBB->m_pActions[1]->m_Frequency.m_dPercent / 100;
    ASSERT_NEAR(fFold + fCall, 1.0, 1e-9);
    auto icm3 = [](double a, double b, double c, int n) {
        // Malmuth-Harville for three players with chips, 50 / 30 / 20.
        const double ad[3] = {a, b, c};
        const double dTotal = a + b + c;
        double dValue = 50 * ad[n] / dTotal;
        for (int k = 0; k < 3; ++k) {
            if (k == n)
                continue;
            const int m = 3 - n - k;
            dValue += ad[k] / dTotal * (30 * ad[n] / (ad[n] + ad[m]) + 20 * ad[m] / (ad[n] + ad[m]));
        }
        return dValue;
    };
    const double dSBCall = 0.45 * 20 + 0.50 * (2.0 / 3 * 50 + 1.0 / 3 * 30) + 0.05 * 100.0 / 3;
    const double dPush = fFold * icm3(10, 11, 9, 1) + fCall * dSBCall - icm3(10, 9.5, 10.5, 1);
    EXPECT_NEAR(pSB->m_pActions[0]->m_Input.m_dEV, dPush, 1e-9);
    // The node shows the frequency-weighted worth of its actions.
    EXPECT_NEAR(pSB->m_dEV, pSB->m_pActions[0]->m_Frequency.m_dPercent / 100 * dPush, 1e-9);
    // The button's fold is worth nothing.
    EXPECT_EQ(pBU->m_pActions[0]->m_Input.m_dEV, 0.0);
}

// A blind posted all in for less is all in with what it posted and risks no more: heads-up cash at 0.5 / 1
// without rake, the other seat holds AA and calls or checks to the showdown.
TEST_F(CEVCalculatorEVTest, ABlindPostedAllInForLessRisksOnlyWhatItPosted)
{
    struct Case
    {
        const char* pszName;
        double dSBStack, dBBStack;
        int nActor; // the seat with a decision; the other one is all in with its blind
        int nKind;
        double dAmount;
        double dPot;       // at the root: both blinds as posted
        double dEV;        // of the action against folding
        double dTolerance; // of dEV
    };
    const Case aCases[] = {
        // The SB calls 0.5 to the level; the 0.4 the big blind cannot match come back: win 100.6 against
        // the fold's 99.5, tie 100, lose 99.4, with the equity pass's win 79 %, tie 2 %.
        {"big blind all in for 0.6", 100, 0.6, 8, CEVTreeAction::kCall, 0.5, 0.5 + 0.6,
         0.79 * 1.1 + 0.02 * 0.5 - 0.19 * 0.1, 1e-9},
        // The big blind checks; 0.3 of his 1 are matched: win 100.3 against the fold's 99, tie 100, lose
        // 99.7, that is 0.7 + 0.6 x equity. The check is shown down with the two ranges' exact showdown
        // figures (the source's: AA wins 79 %, ties 2 %).
        {"small blind all in for 0.3", 0.3, 100, 9, CEVTreeAction::kCheck, 0, 0.3 + 1, 0.7 + 0.6 * 0.80,
         1e-9},
    };
    m_tree.m_dRake = 0;
    m_source.m_values["AA"] = {80.0, 79.0, 2.0};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        CEVTreeData::DeleteTree(m_tree.m_pRoot);
        m_tree.m_pRoot = nullptr;
        m_tree.m_dStack[8] = c.dSBStack;
        m_tree.m_dStack[9] = c.dBBStack;
        const int nAllIn = c.nActor == 8 ? 9 : 8;
        CEVTreeNode* pRoot = Root({c.nActor, nAllIn});
        CEVTreeNode* pEnd = Act(pRoot, c.nKind, c.dAmount, nAllIn, 4, "AA");
        pEnd->m_bShowdown = 1;
        Act(pRoot, CEVTreeAction::kFold, 0.0, nAllIn, 0, CEVTreeData::kAllRemainingHands)->m_bFoldEnd = 1;
        EXPECT_DOUBLE_EQ(pRoot->m_dPot, c.dPot);
        int anWithChips[kEVSeats];
        EXPECT_EQ(CEVTreeBetting(m_tree).CountSeatsWithChips(pRoot, anWithChips), 1);
        EXPECT_EQ(anWithChips[c.nActor], 1);
        const EVHandEnd end = m_calculator.GetSeatRanges().GetHandEnd(pEnd);
        EXPECT_EQ(end.abInHand[nAllIn], 1);
        EXPECT_DOUBLE_EQ(end.adIn[nAllIn], end.adStart[nAllIn]);
        ASSERT_TRUE(m_calculator.CalculateTree(pRoot));
        EXPECT_NEAR(EV(pRoot, 0), c.dEV, c.dTolerance);
    }
}

// The end of a hand on the path: every chip in play is in some stack after the showdown, whatever the
// hands, and no stack is below 0.
TEST_F(CEVCalculatorEVTest, HandEndsHoldEveryChipInPlay)
{
    m_tree.m_dPot = 1.5; // antes
    const double adStacks[kEVSeats] = {0, 0, 0, 0, 0, 40, 55, 70, 100, 25};
    std::copy(std::begin(adStacks), std::end(adStacks), m_tree.m_dStack);
    CEVTreeNode* pRoot = Root({5, 6, 7, 8, 9});
    CEVTreeNode* p6 = Act(pRoot, CEVTreeAction::kBetRaise, 3.0, 6);
    CEVTreeNode* p7 = Act(p6, CEVTreeAction::kCall, 3.0, 7);
    CEVTreeNode* p8 = Act(p7, CEVTreeAction::kBetRaise, 12.0, 8);
    CEVTreeNode* p9 = Act(p8, CEVTreeAction::kFold, 0.0, 9);
    CEVTreeNode* p5 = Act(p9, CEVTreeAction::kFold, 0.0, 5);
    CEVTreeNode* pFlop = Act(p5, CEVTreeAction::kCall, 9.0, 6, 1);
    CEVTreeNode* pFlop8 = Act(pFlop, CEVTreeAction::kBetRaise, 60.0, 8, 1);
    CEVTreeNode* pAllIn = Act(pFlop8, CEVTreeAction::kCall, 52.0, 7, 1);
    const double dChips = 40 + 55 + 70 + 100 + 25 + 1.5;
    struct Case
    {
        const char* pszName;
        const CEVTreeNode* pNode;
        int nFolder;
        int nInHand;
    };
    const Case aCases[] = {
        {"two others to act", p7, -1, 5},
        {"two folded", p5, -1, 3},
        {"a seat folds instead of raising", p8, 8, 4},
        {"a bet on the flop", pFlop8, -1, 3},
        {"an all-in call for less than the bet", pAllIn, -1, 3},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        const EVHandEnd end = m_calculator.GetSeatRanges().GetHandEnd(c.pNode, c.nFolder);
        EXPECT_EQ(end.CountInHand(), c.nInHand);
        EXPECT_EQ(end.abInGame[0], 0);
        for (std::uint32_t nOrder = 0; nOrder < 27; ++nOrder) {
            std::uint32_t anValue[kEVSeats] = {};
            for (int s = 5, n = int(nOrder); s < kEVSeats; ++s, n /= 3)
                anValue[s] = std::uint32_t(n % 3);
            double adFinal[kEVSeats];
            end.SharePots(anValue, adFinal);
            EXPECT_NEAR(Sum(adFinal), dChips, 1e-9);
            for (int s = 0; s < kEVSeats; ++s)
                EXPECT_GE(adFinal[s], 0.0);
        }
    }
}

// Three seats in the hand: seat 7 all in for 10, seat 8 has 40 in, seat 9 30 (stacks 10, 50, 50); 10 %
// rake. The 10 of seat 8 nobody called come back unraked; the main pot of 30 and the side pot of 40 would
// pay 3 and 4. The cap holds for the hand: at a cap of 2.5 the pots pay 2.5 together, the main pot
// 2.5 x 3 / 7 and the side pot 2.5 x 4 / 7, each shared by its winners; at a cap of 10 each pays its own.
TEST_F(CEVCalculatorEVTest, TheHandsPotsPayOneCappedRakeAndUncalledChipsPayNone)
{
    EVHandEnd end;
    const double adStart[3] = {10, 50, 50}, adIn[3] = {10, 40, 30};
    for (int i = 0; i < 3; ++i) {
        end.abInGame[7 + i] = end.abInHand[7 + i] = 1;
        end.adStart[7 + i] = adStart[i];
        end.adIn[7 + i] = adIn[i];
    }
    end.dRake = 10;
    const double dMain = 2.5 * 3 / 7, dSide = 2.5 * 4 / 7;
    struct Case
    {
        const char* pszName;
        double dCap;
        std::uint32_t anValue[3]; // of seats 7, 8, 9
        double adFinal[3], adRake[3];
    };
    const Case aCases[] = {
        {"seat 7 best, then seat 8", 2.5, {3, 2, 1}, {30, 10 + 10 + 40, 20}, {dMain, dSide, 0}},
        {"seat 7 best, then seat 8, cap 10", 10, {3, 2, 1}, {30, 10 + 10 + 40, 20}, {3, 4, 0}},
        {"seat 9 best", 2.5, {1, 2, 3}, {0, 10 + 10, 20 + 70}, {0, 0, 2.5}},
        // Main pot 10 each, side pot 20 each to seats 8 and 9.
        {"all equal",
         2.5,
         {1, 1, 1},
         {10, 10 + 10 + 10 + 20, 20 + 10 + 20},
         {dMain / 3, dMain / 3 + dSide / 2, dMain / 3 + dSide / 2}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        end.dRakeCap = c.dCap;
        std::uint32_t anValue[kEVSeats] = {};
        std::copy(std::begin(c.anValue), std::end(c.anValue), anValue + 7);
        double adFinal[kEVSeats], adRake[kEVSeats];
        end.SharePots(anValue, adFinal, adRake);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(adFinal[7 + i], c.adFinal[i], 1e-9) << 7 + i;
            EXPECT_NEAR(adRake[7 + i], c.adRake[i], 1e-9) << 7 + i;
        }
    }
    // Seats 7 and 9 fold: seat 8 takes the pot; of his 40 the 10 over seat 9's 30 were never called, so
    // the pot won is 70: 7 at a cap of 10, 2.5 at a cap of 2.5.
    end.abInHand[7] = end.abInHand[9] = 0;
    for (const double dCap : {10.0, 2.5}) {
        end.dRakeCap = dCap;
        double adFinal[kEVSeats], adRake[kEVSeats];
        end.TakeWholePot(adFinal, adRake);
        EXPECT_NEAR(adFinal[8], 50 + 40, 1e-9);
        EXPECT_NEAR(adRake[8], std::min(7.0, dCap), 1e-9);
        EXPECT_EQ(adRake[7] + adRake[9], 0.0);
    }
}

// Payouts 50 / 30 / 20 / 10; seat 6 holds every chip after the hand, seats 7, 8 and 9 lost theirs in it.
// The one who started the hand with more chips finishes higher; equal starting stacks share their places.
TEST_F(CEVCalculatorEVTest, BustedSeatsArePlacedByTheirStacksAtTheStartOfTheHand)
{
    struct Case
    {
        const char* pszName;
        double adStart[3];    // of seats 7, 8, 9
        double adExpected[3]; // their prize equities
    };
    const Case aCases[] = {
        {"all unequal", {3000, 2000, 1000}, {30, 20, 10}},
        {"the two larger equal", {2000, 2000, 1000}, {25, 25, 10}},
        {"the two smaller equal", {1000, 2000, 2000}, {10, 25, 25}},
        {"all equal", {1500, 1500, 1500}, {20, 20, 20}},
    };
    const std::vector<double> adPayouts{50, 30, 20, 10};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        EVHandEnd end;
        double adFinal[kEVSeats] = {};
        adFinal[6] = 9000;
        end.abInGame[6] = 1;
        end.adStart[6] = 3000;
        for (int i = 0; i < 3; ++i) {
            end.abInGame[7 + i] = 1;
            end.adStart[7 + i] = c.adStart[i];
        }
        double adEquity[kEVSeats];
        GetPrizeEquities(adPayouts, end, adFinal, adEquity);
        EXPECT_NEAR(adEquity[6], 50, 1e-9);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(adEquity[7 + i], c.adExpected[i], 1e-9) << 7 + i;
    }
}

// The real engine: a heads-up preflop tree against the preflop tables called directly.
TEST_F(CEVCalculatorEVTest, HeadsUpPreflopTreeTakesTheEnginesPreflopEquities)
{
    StartEngineForTests();
    CEVTreeNode* pRoot = Root({8, 9});
    CEVTreeNode* pBB = Act(pRoot, CEVTreeAction::kBetRaise, 3.0, 9, 0, "AA,KK");
    Act(pBB, CEVTreeAction::kCall, 2.0, 8, 4, "QQ+,AK")->m_bShowdown = 1;
    Act(pBB, CEVTreeAction::kFold, 0.0, 8, 0, CEVTreeData::kAllRemainingHands)->m_bFoldEnd = 1;
    CEVCalculator calculator(m_tree, m_settings, nullptr);
    ASSERT_TRUE(calculator.CalculateTree(pRoot));

    EquityRanges ranges;
    ranges[0] = "AA,KK";
    ranges[1] = "QQ+,AK";
    double adEquity[2] = {};
    double adWin[2] = {};
    double adTie[2] = {};
    ASSERT_EQ(CalculateHeadsUpPreflopEquity(ranges, adEquity, adWin, adTie, nullptr, nullptr, 2), 0);
    const EVActionInput& call = pBB->m_pActions[0]->m_Input;
    EXPECT_DOUBLE_EQ(call.aSeats[8].dEquity, adEquity[0]);
    EXPECT_DOUBLE_EQ(call.aSeats[9].dEquity, adEquity[1]);
    EXPECT_DOUBLE_EQ(call.aSeats[9].dWin, adWin[1]);
    EXPECT_DOUBLE_EQ(call.aSeats[9].dTie, adTie[1]);
    EXPECT_DOUBLE_EQ(pBB->m_dEquity, pBB->m_Seats[9].dEquity);
    // The call's EV from those equities: pot 4, call 2.
    const double q = adEquity[1] / 100;
    EXPECT_NEAR(call.m_dUnrakedEV, 4 * q - 2 * (1 - q), 1e-9);
}

// The two sample trees of the benchmark, on the real engine: every node's frequencies add up, and on the
// known flop the big blind's check and his call of the bet hold the same hands against the same range.
TEST_F(CEVCalculatorEVTest, SampleTreesComputeEveryReachableAction)
{
    StartEngineForTests();
    m_settings.m_nEVIterations = 20;
    struct Case
    {
        const char* pszName;
        int nCheck;  // pre-order number of the big blind's flop node
        int nFacing; // of his node facing the flop bet
    };
    for (const Case& c : {Case{"heads-up-known-flop.bev", 2, 4}, Case{"three-way-unknown-flop.bev", 3, 5}}) {
        const char* pszName = c.pszName;
        SCOPED_TRACE(pszName);
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(std::string(BRANTEL_EV_TREES) + "/" + pszName, bytes));
        CEVTreeData tree(nullptr);
        CEmptyBoardRanges emptyBoardRanges(std::string(BRANTEL_SOURCE_DATA) + "/EmptyBoardRanges.ini");
        tree.m_pEmptyBoardRanges = &emptyBoardRanges;
        ASSERT_TRUE(tree.ParseTreeText(DecodeTreeFileBytes(bytes), {}));
        CEVCalculator calculator(tree, m_settings, nullptr);
        ASSERT_TRUE(calculator.CalculateTree(tree.m_pRoot));
        int nCounter = 0;
        CEVTreeData::NumberNodes(tree.m_pRoot, nCounter);
        for (int n = 0; n < nCounter; ++n) {
            const CEVTreeNode* pNode = CEVTreeData::FindNode(tree.m_pRoot, n);
            double dSum = 0.0;
            for (int i = 0; i < pNode->GetActionCount(); ++i)
                dSum += pNode->m_pActions[i]->m_Frequency.m_dPercent;
            if (pNode->GetActionCount() > 0) {
                EXPECT_NEAR(dSum, 100.0, 1e-9) << n;
            }
        }
        const CEVTreeNode* pCheck = CEVTreeData::FindNode(tree.m_pRoot, c.nCheck);
        const CEVTreeNode* pFacing = CEVTreeData::FindNode(tree.m_pRoot, c.nFacing);
        ASSERT_EQ(pFacing->m_pActions[0]->m_nKind, CEVTreeAction::kCall);
        EXPECT_GT(pCheck->m_pActions[0]->m_Input.aSeats[9].dEquity, 0.0);
        if (tree.GetPlayerCount() == 2) {
            EXPECT_DOUBLE_EQ(pCheck->m_pActions[0]->m_Input.aSeats[9].dEquity,
                             pFacing->m_pActions[0]->m_Input.aSeats[9].dEquity);
        }
        CEVTreeData::DeleteTree(tree.m_pRoot);
        tree.m_pRoot = nullptr;
    }
}
