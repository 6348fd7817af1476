#include "ev/model/EVCalculator.h"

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

// Blinds 0.5 / 1, rake 5 % up to 3, rakeback 15 %. The small blind raises 22 to 3 or folds the rest; the big
// blind calls 2 with AA (equity 80 %) or folds the rest. The shares come from the frequency pass.
TEST_F(CEVCalculatorEVTest, HeadsUpCashTreeMatchesTheHandComputedEVs)
{
    CEVTreeNode* pRoot = Root({8, 9});
    CEVTreeNode* pBB = Act(pRoot, CEVTreeAction::kBetRaise, 3.0, 9, 0, "22");
    Act(pRoot, CEVTreeAction::kFold, 0.0, 9, 0, CEVTreeData::kAllRemainingHands)->m_bFoldEnd = 1;
    Act(pBB, CEVTreeAction::kCall, 2.0, 8, 4, "AA")->m_bShowdown = 1;
    Act(pBB, CEVTreeAction::kFold, 0.0, 8, 0, CEVTreeData::kAllRemainingHands)->m_bFoldEnd = 1;
    m_source.m_values["AA"] = {80.0, 79.0, 2.0};
    m_source.m_values["22"] = {20.0, 19.0, 2.0};
    ASSERT_TRUE(m_calculator.CalculateTree(pRoot));

    // Big blind: pot 0.5 + 1 + 2.5 = 4, call 2 into a pot of 6 after it.
    ASSERT_DOUBLE_EQ(pBB->m_dPot, 4.0);
    const double dCall = 4 * 0.8 - 2 * 0.2;                 // 2.8
    const double dCallRake = std::min(6 * 0.05, 3.0) * 0.8; // 0.3 paid in proportion to the equity: 0.24
    EXPECT_NEAR(pBB->m_pActions[0]->m_Input.m_dUnrakedEV, dCall, 1e-9);
    EXPECT_NEAR(pBB->m_pActions[0]->m_Input.m_dPaidRake, dCallRake, 1e-9);
    EXPECT_NEAR(pBB->m_pActions[0]->m_Input.m_dRakeback, dCallRake * 0.15, 1e-9);
    EXPECT_NEAR(EV(pBB, 0), 2.8 - 0.24 + 0.036, 1e-9);
    EXPECT_EQ(EV(pBB, 1), 0.0);
    // AA is played 6 of 1225 times (see the frequency test): node EV before rake 6 / 1225 x 2.8.
    const double dNode = 6.0 / 1225.0 * dCall;
    EXPECT_NEAR(pBB->m_dUnrakedEV, dNode, 1e-9);
    EXPECT_NEAR(pBB->m_dPaidRake, dNode * 0.05, 1e-9);
    EXPECT_NEAR(pBB->m_dEV, dNode - dNode * 0.05 + dNode * 0.05 * 0.15, 1e-9);
    // The raise: pot after it 4, less the big blind's EV, less the 2.5 the raise adds; the small blind
    // has no opponent in that record (equity 0), so it pays no rake.
    const double dRaise = 4 - dNode - 2.5;
    EXPECT_NEAR(EV(pRoot, 0), dRaise, 1e-9);
    EXPECT_EQ(EV(pRoot, 1), 0.0);
    const double dRoot = 6.0 / 1326.0 * dRaise;
    EXPECT_NEAR(pRoot->m_dEV, dRoot - dRoot * 0.05 + dRoot * 0.05 * 0.15, 1e-9);
    // Seat values: the call's end node copies its action, the big blind's node averages over actions.
    EXPECT_EQ(pBB->m_pActions[0]->m_pChild->m_Seats[9].dEquity, 80.0);
    EXPECT_TRUE(pBB->m_pActions[0]->m_pChild->m_bEquityCalculated);
}

// Three seats (button 7, blinds 8 and 9), two streets, frequencies and equities put in by hand.
// Preflop: the button raises to 3 (25 %, equity 60 %) or folds; the small blind folds; the big blind
// calls 2 (70 %, equity 40 %) or folds. Flop: the big blind checks (equity 35 %), the button bets 4
// (equity 70 %), the big blind folds (60 %) or calls 4 (40 %, equity 30 %).
TEST_F(CEVCalculatorEVTest, ThreeWayCashTreeMatchesTheHandComputedEVs)
{
    CEVTreeNode* pBU = Root({7, 8, 9});
    CEVTreeNode* pSB = Act(pBU, CEVTreeAction::kBetRaise, 3.0, 8);
    Act(pBU, CEVTreeAction::kFold, 0.0, 8)->m_bFoldEnd = 1;
    CEVTreeNode* pBB = Act(pSB, CEVTreeAction::kFold, 0.0, 9);
    CEVTreeNode* pFlopBB = Act(pBB, CEVTreeAction::kCall, 2.0, 9, 1);
    Act(pBB, CEVTreeAction::kFold, 0.0, 7)->m_bFoldEnd = 1;
    CEVTreeNode* pFlopBU = Act(pFlopBB, CEVTreeAction::kCheck, 0.0, 7, 1);
    CEVTreeNode* pFacing = Act(pFlopBU, CEVTreeAction::kBetRaise, 4.0, 9, 1);
    Act(pFacing, CEVTreeAction::kFold, 0.0, 7, 1)->m_bFoldEnd = 1;
    Act(pFacing, CEVTreeAction::kCall, 4.0, 7, 4)->m_bShowdown = 1;
    // Pots: 1.5 at the root, 4.5 after the raise, 6.5 after the call, 10.5 after the bet, 14.5 at showdown.
    ASSERT_DOUBLE_EQ(pFacing->m_dPot, 10.5);
    ASSERT_DOUBLE_EQ(pFlopBB->m_dPot, 6.5);
    SetAction(pBU, 0, 25, 60);
    SetAction(pBU, 1, 75, 0);
    SetAction(pSB, 0, 100, 0);
    SetAction(pBB, 0, 70, 40);
    SetAction(pBB, 1, 30, 0);
    SetAction(pFlopBB, 0, 100, 35);
    SetAction(pFlopBU, 0, 100, 70);
    SetAction(pFacing, 0, 60, 0);
    SetAction(pFacing, 1, 40, 30);

    struct Case
    {
        const char* pszName;
        double dRake, dCap, dRakeback;
        // Expected EVs: the call facing the bet, its node, the bet, the flop check, the big blind's
        // preflop call and node, the button's raise and the root node.
        double adExpected[8];
    };
    const Case aCases[] = {
        {"rake 5 % cap 3, rakeback 15 %",
         5,
         3,
         15,
         {
             // call: 10.5 x 0.3 - 4 x 0.7 = 0.35; rake min(14.5 x 5 %, 3) = 0.725 x 0.3 = 0.2175, back
             // 0.032625
             0.35 - 0.2175 + 0.032625,
             // node: 0.4 x 0.35 = 0.14; rake 0.14 x 5 % = 0.007, back 0.00105
             0.14 - 0.007 + 0.00105,
             // bet: 10.5 - 0.14 - 4 = 6.36; rake 10.5 x 5 % = 0.525 x 0.7 = 0.3675, back 0.055125
             6.36 - 0.3675 + 0.055125,
             // check: 6.5 x 0.35 = 2.275; rake 6.5 x 5 % = 0.325 x 0.35 = 0.11375, back 0.0170625
             2.275 - 0.11375 + 0.0170625,
             // preflop call: 4.5 x 0.4 - 2 x 0.6 = 0.6; rake 0.325 x 0.4 = 0.13, back 0.0195
             0.6 - 0.13 + 0.0195,
             // node: 0.7 x 0.6 = 0.42; rake 0.021, back 0.00315
             0.42 - 0.021 + 0.00315,
             // raise: 4.5 - 0 (the small blind's node) - 3 = 1.5; rake 4.5 x 5 % = 0.225 x 0.6 = 0.135
             1.5 - 0.135 + 0.02025,
             // root: 0.25 x 1.5 = 0.375; rake 0.01875, back 0.0028125
             0.375 - 0.01875 + 0.0028125,
         }},
        {"rake 0 takes no rake whatever the cap", 0, 3, 15, {0.35, 0.14, 6.36, 2.275, 0.6, 0.42, 1.5, 0.375}},
        {"cap 0.2 limits every rake",
         5,
         0.2,
         50,
         {0.35 - 0.06 + 0.03, 0.14 - 0.007 + 0.0035, 6.36 - 0.14 + 0.07, 2.275 - 0.07 + 0.035,
          0.6 - 0.08 + 0.04, 0.42 - 0.021 + 0.0105, 1.5 - 0.12 + 0.06, 0.375 - 0.01875 + 0.009375}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        m_tree.m_dRake = c.dRake;
        m_tree.m_dCap = c.dCap;
        m_tree.m_dRakeback = c.dRakeback;
        m_calculator.ComputeCashGameEVs(pBU);
        const double adActual[8] = {EV(pFacing, 1), pFacing->m_dEV, EV(pFlopBU, 0), EV(pFlopBB, 0),
                                    EV(pBB, 0),     pBB->m_dEV,     EV(pBU, 0),     pBU->m_dEV};
        for (int i = 0; i < 8; ++i)
            EXPECT_NEAR(adActual[i], c.adExpected[i], 1e-9) << i;
        for (const CEVTreeNode* p : {pBU, pSB, pBB, pFacing}) {
            for (int i = 0; i < p->GetActionCount(); ++i) {
                if (p->m_pActions[i]->m_nKind == CEVTreeAction::kFold) {
                    EXPECT_EQ(EV(p, i), 0.0);
                }
            }
        }
        if (c.dRake == 0) {
            EXPECT_EQ(pBU->m_dPaidRake, 0.0);
            EXPECT_EQ(pFacing->m_pActions[1]->m_Input.m_dRakeback, 0.0);
        }
    }

    // A losing call: 10.5 x 0.1 - 4 x 0.9 = -2.55, node 0.4 x -2.55 = -1.02; a loss pays no rake.
    m_tree.m_dRake = 5;
    m_tree.m_dCap = 3;
    SetAction(pFacing, 1, 40, 10);
    m_calculator.ComputeNodeCashGameEV(pFacing);
    EXPECT_NEAR(pFacing->m_dUnrakedEV, -1.02, 1e-9);
    EXPECT_EQ(pFacing->m_dPaidRake, 0.0);
    EXPECT_EQ(pFacing->m_dRakeback, 0.0);
    EXPECT_NEAR(pFacing->m_dEV, -1.02, 1e-9);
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
    // The node shows its call.
    EXPECT_NEAR(pBB->m_dEV, dCall - dFold, 1e-9);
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
    // Without a call the node shows the frequency-weighted worth of its actions.
    EXPECT_NEAR(pSB->m_dEV, pSB->m_pActions[0]->m_Frequency.m_dPercent / 100 * dPush, 1e-9);
    // The button's fold is worth nothing.
    EXPECT_EQ(pBU->m_pActions[0]->m_Input.m_dEV, 0.0);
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
        const EVHandEnd end = m_calculator.GetHandEnd(c.pNode, c.nFolder);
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
