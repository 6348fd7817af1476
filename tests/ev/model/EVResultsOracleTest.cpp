// Trees built with the editing operations, computed by the calculator, and every EV checked against
// arithmetic written here: Malmuth-Harville ICM over the stacks after each outcome for tournaments, pot
// odds with rake and rakeback for cash games.
#include "ev/model/EVCalculator.h"

#include "core/engine/HeadsUpPreflopEquity.h"
#include "core/engine/RandomGenerators.h"
#include "ev/model/EVDiagramTexts.h"
#include "ev/model/EVTreeEditor.h"
#include "ev/model/UndoStackEV.h"
#include "tests/core/engine/EngineTestSupport.h"
#include "tests/ev/model/EVCalculatorFakes.h"
#include "tests/ev/model/EVEditedTree.h"
#include "tests/ev/model/IcmOracle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

namespace {

class CEVResultsOracleTest : public ::testing::Test, public CEVCalculatorFixture
{
  protected:
    ~CEVResultsOracleTest() override
    {
        CEVTreeData::DeleteTree(m_tree.m_pRoot);
        m_tree.m_pRoot = nullptr;
    }

    // A new tree for the seats, as the New command starts it.
    CEVTreeNode* NewTree(std::initializer_list<int> seats) { return StartEditedTree(m_tree, seats); }
    // Inserts one action through the editor; a call takes the hands given.
    CEVTreeNode* Insert(CEVTreeNode* pNode, int nKind, double dAmount = 0.0, const char* pszHands = nullptr)
    {
        return InsertEdited(m_editor, pNode, nKind, dAmount, pszHands);
    }

    // Button 5000, small blind 3000, big blind 2000 chips, blinds 100 / 200, payouts 50 / 30 / 20.
    void SetUpThreeHandedGame()
    {
        m_tree.m_dSB = 100;
        m_tree.m_dBB = 200;
        m_tree.m_dPot = 0;
        m_tree.m_dStack[7] = 5000;
        m_tree.m_dStack[8] = 3000;
        m_tree.m_dStack[9] = 2000;
        for (double& d : m_tree.m_dPayout)
            d = 0;
        m_tree.m_dPayout[0] = 50;
        m_tree.m_dPayout[1] = 30;
        m_tree.m_dPayout[2] = 20;
    }

    // No node of the tree and no node record of its file holds a stack below 0.
    void ExpectNoNegativeStack()
    {
        int nCounter = 0;
        CEVTreeData::NumberNodes(m_tree.m_pRoot, nCounter);
        for (int n = 0; n < nCounter; ++n)
            EXPECT_GE(CEVTreeData::FindNode(m_tree.m_pRoot, n)->m_dStack, 0.0) << "node " << n;
        std::istringstream text(m_tree.GetTreeText());
        std::string strLine;
        std::getline(text, strLine); // the header
        while (std::getline(text, strLine)) {
            std::vector<std::string> aFields;
            std::istringstream fields(strLine);
            for (std::string f; std::getline(fields, f, '|');)
                aFields.push_back(f);
            ASSERT_GT(aFields.size(), 9u);
            EXPECT_GE(std::stod(aFields[9]), 0.0)
                << strLine; // depth, index, number, parent, street, player, pot, call, odds, stack
        }
    }

    CUndoStackEV m_undo;
    CUndoStackEV m_redo;
    CEVTreeEditor m_editor{m_tree, m_undo, m_redo};
};

struct Stacks
{
    double bu, sb, bb;
};

std::vector<double> Vec(const Stacks& s)
{
    return {s.bu, s.sb, s.bb};
}

} // namespace

// Three-handed, stacks button 5000, small blind 3000, big blind 2000, blinds 100 / 200. The button moves
// all in for 5000; the small blind and the big blind each fold or call, every combination. A call larger
// than the caller's stack is a call of his stack.
TEST_F(CEVResultsOracleTest, ThreeHandedPushFoldMatchesIcmAndPotOdds)
{
    SetUpThreeHandedGame();
    m_source.m_values["88+"] = {58.0, 55.0, 6.0};
    m_source.m_values["TT+"] = {64.0, 61.0, 6.0};
    const double aPayouts[] = {50, 30, 20};
    const std::vector<double> adPayouts(std::begin(aPayouts), std::end(aPayouts));

    // The call of the small blind: 2900 of the 4900 asked, into a pot of 100 + 200 + 3000 of the button's.
    // Win: button 2000, small blind 6200, big blind 1800; loss: the button takes 8200; tie: 3100 each; fold:
    // the button takes 5300.
    const Stacks sbWin{2000, 6200, 1800}, sbLoss{8200, 0, 1800}, sbTie{5100, 3100, 1800},
        sbFold{5300, 2900, 1800};
    struct Call
    {
        double dToCall, dPot; // at the caller's node, limited to his stack
        double dPotAfter;     // of the node the call leads to
        Stacks win, loss, tie, fold;
        double dWin, dTie; // of the calling hands, percent
    };
    const Call sbCall{2900, 3300, 4200, sbWin, sbLoss, sbTie, sbFold, 55, 6};
    struct Case
    {
        const char* pszName;
        bool bSBCalls, bBBCalls;
        bool bCash;
        // The big blind's call, when he calls.
        Call bbCall;
        double dShowdownPot; // 0: the hand ends without showdown
    };
    const Case aCases[] = {
        // Both fold: the button takes the blinds.
        {"fold, fold", false, false, false, {}, 0},
        // Big blind: 1800 left of 2000, asked 4800; pot 2000 of the button's + 100 + 200. Win: 4100 (the
        // button gets back the 3000 nobody matched); loss: the button 3000 + 4100; tie: 2050 each; fold: the
        // button takes 5300.
        {"fold, call",
         false,
         true,
         false,
         {1800,
          2300,
          4100,
          {3000, 2900, 4100},
          {7100, 2900, 0},
          {5050, 2900, 2050},
          {5300, 2900, 1800},
          61,
          6},
         4100},
        // The big blind's fold leaves two all-in players: the button's 2000 over the small blind's 3000 go
        // back, 3000 + 3000 + 200 are played for.
        {"call, fold", true, false, false, {}, 6200},
        // (Both calling is a three-way showdown: EVTreeOracleTest deals it, as a tournament and for cash.)
        {"cash: fold, call", false, true, true, {1800, 2300, 4100, {}, {}, {}, {}, 61, 6}, 4100},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        m_tree.m_bCashGame = c.bCash ? 1 : 0;
        CEVTreeNode* pBU = NewTree({7, 8, 9});
        CEVTreeNode* pSB = Insert(pBU, CEVTreeAction::kBetRaise, 5000);
        // A blind who folds may hold any hand: his cards change nobody's figures.
        CEVTreeNode* pBB =
            c.bSBCalls ? Insert(pSB, CEVTreeAction::kCall, 0, "88+") : Insert(pSB, CEVTreeAction::kFold);
        CEVTreeNode* pEnd =
            c.bBBCalls ? Insert(pBB, CEVTreeAction::kCall, 0, "TT+") : Insert(pBB, CEVTreeAction::kFold);
        ASSERT_TRUE(pEnd);
        ASSERT_TRUE(m_calculator.CalculateTree(pBU));
        ExpectNoNegativeStack();
        EXPECT_EQ(pEnd->m_bShowdown, c.dShowdownPot > 0 ? 1 : 0);
        EXPECT_EQ(pEnd->m_bFoldEnd, c.dShowdownPot > 0 ? 0 : 1);
        if (c.dShowdownPot > 0) {
            EXPECT_DOUBLE_EQ(pEnd->m_dPot, c.dShowdownPot);
        }

        auto expectCall = [&](const CEVTreeNode* pNode, const Call& call, int nSeat) {
            ASSERT_EQ(pNode->m_nPlayer, nSeat);
            EXPECT_DOUBLE_EQ(pNode->m_dToCall, call.dToCall);
            EXPECT_DOUBLE_EQ(pNode->m_dPot, call.dPot);
            const CEVTreeAction& action = *pNode->m_pActions[0];
            EXPECT_DOUBLE_EQ(action.m_dAmount, call.dToCall);
            double dExpected;
            if (c.bCash) {
                // Heads-up to the showdown, pot odds: the big blind wins 4100 (the 3000 nobody matched go
                // back to the button) against the 1800 he keeps by folding. The pot pays 5 % up to 3, paid by
                // its winner, 15 % of it back.
                const double q = (call.dWin + call.dTie / 2) / 100;
                const double dRake = std::min(call.dPotAfter * 0.05, 3.0) * q;
                dExpected = call.dPot * q - call.dToCall * (1 - q) - dRake + dRake * 0.15;
            } else {
                const int nMe = nSeat - 7;
                const double w = call.dWin / 100, t = call.dTie / 100;
                dExpected = w * IcmOracle(Vec(call.win), adPayouts, nMe) +
                            (1 - w - t) * IcmOracle(Vec(call.loss), adPayouts, nMe) +
                            t * IcmOracle(Vec(call.tie), adPayouts, nMe) -
                            IcmOracle(Vec(call.fold), adPayouts, nMe);
            }
            EXPECT_NEAR(action.m_Input.m_dEV, dExpected, 1e-9);
        };
        if (c.bSBCalls)
            expectCall(pSB, sbCall, 8);
        if (c.bBBCalls)
            expectCall(pBB, c.bbCall, 9);
        for (const CEVTreeNode* p : {pBU, pSB, pBB})
            if (p->m_pActions[0]->m_nKind == CEVTreeAction::kFold) {
                EXPECT_EQ(p->m_pActions[0]->m_Input.m_dEV, 0.0);
            }
    }
}

// The oracle on known figures.
TEST(CEVIcmOracleTest, ReproducesKnownFigures)
{
    const std::vector<double> adPayouts{50, 30, 20};
    EXPECT_NEAR(IcmOracle({5000, 3000, 2000}, adPayouts, 0), 38.39, 0.01);
    EXPECT_NEAR(IcmOracle({5000, 3000, 2000}, adPayouts, 1), 32.75, 0.01);
    EXPECT_NEAR(IcmOracle({5000, 3000, 2000}, adPayouts, 2), 28.86, 0.01);
    EXPECT_NEAR(IcmOracle({5000, 0, 2000}, adPayouts, 1), 20.0, 1e-12); // out first: third place
    EXPECT_NEAR(IcmOracle({5000, 3000}, {100}, 1), 37.5, 1e-12);
}

// The tree of the button's all-in with the small blind folding and the big blind calling, random hands
// throughout, on the real engine: the big blind's call of his last 1800 is worth about -0.25 % of the
// prize pool, exactly.
TEST_F(CEVResultsOracleTest, CallAfterAFoldOnTheRealEngine)
{
    StartEngineForTests();
    // The engine's deals repeat from a fixed seed: a clock seed misses the 0.5 bound in about one run of 25.
    struct FixedEngineSeed
    {
        FixedEngineSeed() { SetEngineRandomSeed(true, 7); }
        ~FixedEngineSeed() { SetEngineRandomSeed(false); }
    } fixedSeed;
    CEVCalculator calculator(m_tree, m_settings, nullptr);
    calculator.SeedRandom(7);
    m_tree.m_bCashGame = 0;
    SetUpThreeHandedGame();
    m_settings.m_nEVIterations = 200;
    CEVTreeNode* pBU = NewTree({7, 8, 9});
    CEVTreeNode* pSB = Insert(pBU, CEVTreeAction::kBetRaise, 5000);
    CEVTreeNode* pBB = Insert(pSB, CEVTreeAction::kFold);
    Insert(pBB, CEVTreeAction::kCall);
    ASSERT_TRUE(calculator.CalculateTree(pBU));
    const EVSeatResult& me = pBB->m_pActions[0]->m_Input.aSeats[9];
    // Monte Carlo of random against random: 50 % within 0.5.
    EXPECT_NEAR(me.dEquity, 50.0, 0.5);
    ExpectNoNegativeStack();
    // The showdown is valued with the exact heads-up figures of random against random (win 47.97 %, tie
    // 4.06 %), not with the sampled equity: the call is worth about -0.25, win 35.73, loss 20, tie 29.08
    // against 28.16 for the fold, the same in every run.
    EquityRanges ranges;
    ranges[0] = "random";
    ranges[1] = "random";
    double adEquity[2] = {}, adWin[2] = {}, adTie[2] = {};
    ASSERT_EQ(CalculateHeadsUpPreflopEquity(ranges, adEquity, adWin, adTie, nullptr, nullptr, 2), 0);
    const std::vector<double> adPayouts{50, 30, 20};
    const double we = adWin[1] / 100, te = adTie[1] / 100;
    const double dExact = we * IcmOracle({3000, 2900, 4100}, adPayouts, 2) +
                          (1 - we - te) * IcmOracle({7100, 2900, 0}, adPayouts, 2) +
                          te * IcmOracle({5050, 2900, 2050}, adPayouts, 2) -
                          IcmOracle({5300, 2900, 1800}, adPayouts, 2);
    EXPECT_NEAR(dExact, -0.25, 0.005);
    EXPECT_NEAR(pBB->m_dEV, dExact, 1e-9);
    EXPECT_EQ(pBB->m_dEVError, 0.0);
}

// Heads-up cash game, blinds 0.5 / 1, rake 5 % up to 3, rakeback 15 %, random against random (50 %).
// The small blind's limp is worth what the big blind's decision leaves him: the pot of 2 less the big
// blind's 1 less the 0.5 it adds = 0.5 before rake, whether the big blind checks or the tree ends there.
TEST_F(CEVResultsOracleTest, HeadsUpLimpTakesItsValueFromTheBigBlindsOption)
{
    m_tree.m_bCashGame = 1;
    m_source.m_values["random"] = {50.0, 47.97, 4.06};
    struct Case
    {
        const char* pszName;
        bool bCheck;
    };
    for (const Case& c : {Case{"the big blind checks", true}, Case{"the tree ends after the limp", false}}) {
        SCOPED_TRACE(c.pszName);
        CEVTreeNode* pSB = NewTree({8, 9});
        CEVTreeNode* pBB = Insert(pSB, CEVTreeAction::kCall);
        ASSERT_EQ(pBB->m_nPlayer, 9);
        EXPECT_DOUBLE_EQ(pBB->m_dPot, 2.0);
        if (c.bCheck)
            Insert(pBB, CEVTreeAction::kCall);
        ASSERT_TRUE(m_calculator.CalculateTree(pSB));
        const EVActionInput& limp = pSB->m_pActions[0]->m_Input;
        // The limp is played against the big blind's random hand.
        EXPECT_DOUBLE_EQ(limp.aSeats[8].dEquity, 50.0);
        EXPECT_DOUBLE_EQ(pSB->m_dEquity, 50.0);
        EXPECT_TRUE(pSB->m_bEquityCalculated);
        // Action: rake min(2 x 5 %, 3) = 0.1 x 0.5, 15 % back: 0.5 - 0.05 + 0.0075.
        EXPECT_NEAR(limp.m_dUnrakedEV, 0.5, 1e-9);
        EXPECT_NEAR(limp.m_dEV, 0.4575, 1e-9);
        // Node: its only action, the limp, taken every time; no second rake.
        EXPECT_NEAR(pSB->m_dEV, 0.4575, 1e-9);
        if (c.bCheck) {
            // The big blind's check: 2 x 0.5 = 1 before rake, rake 0.1 x 0.5, 15 % back; the node the same.
            EXPECT_NEAR(pBB->m_pActions[0]->m_Input.m_dEV, 0.9575, 1e-9);
            EXPECT_NEAR(pBB->m_pActions[0]->m_Input.m_dUnrakedEV, 1.0, 1e-9);
            EXPECT_NEAR(pBB->m_dEV, 0.9575, 1e-9);
        }
        ExpectNoNegativeStack();
    }
}

// Figures that rest on dealt showdowns say how far a run can move them; figures of two-player showdowns are
// exact in a tree of any size, and the same in every run. Three-handed tournament on the real engine, random
// hands: the button moves all in, the small blind folds or calls, the big blind calls.
TEST_F(CEVResultsOracleTest, DealtShowdownsCarryTheirMarginAndTwoPlayerOnesAreExact)
{
    StartEngineForTests();
    SetUpThreeHandedGame();
    m_tree.m_bCashGame = 0;
    m_settings.m_nEVIterations = 20; // 5,000 deals a showdown: a wide margin
    struct Run
    {
        double dEV, dError;
    };
    auto run = [&](bool bSBCalls, std::uint32_t nSeed) {
        CEVTreeData::DeleteTree(m_tree.m_pRoot);
        m_tree.m_pRoot = nullptr;
        CEVTreeNode* pBU = NewTree({7, 8, 9});
        CEVTreeNode* pSB = Insert(pBU, CEVTreeAction::kBetRaise, 5000);
        CEVTreeNode* pBB = Insert(pSB, bSBCalls ? CEVTreeAction::kCall : CEVTreeAction::kFold);
        Insert(pBB, CEVTreeAction::kCall);
        CEVCalculator calculator(m_tree, m_settings, nullptr);
        calculator.SeedRandom(nSeed);
        EXPECT_TRUE(calculator.CalculateTree(pBU));
        const EVActionInput& call = pBB->m_pActions[0]->m_Input;
        EXPECT_DOUBLE_EQ(pBB->m_dEVError, call.m_dEVError); // one action taken always
        return Run{call.m_dEV, call.m_dEVError};
    };
    {
        SCOPED_TRACE("two players at the showdown");
        const Run a = run(false, 1);
        const Run b = run(false, 2);
        EXPECT_EQ(a.dEV, b.dEV);
        EXPECT_EQ(a.dError, 0.0);
    }
    {
        SCOPED_TRACE("three players at the showdown");
        const Run a = run(true, 1);
        const Run b = run(true, 2);
        EXPECT_NE(a.dEV, b.dEV);
        // One deal moves the big blind's prize equity by some 10 to 30 points of the pool: over 5,000 deals
        // the standard error is a few tenths, and two runs differ by no more than their margins.
        for (const Run& r : {a, b}) {
            EXPECT_GT(r.dError, 0.05);
            EXPECT_LT(r.dError, 1.0);
        }
        EXPECT_LT(std::abs(a.dEV - b.dEV), 1.96 * std::hypot(a.dError, b.dError) * 2);
        // The figure shows its margin.
        EXPECT_NE(FormatEVFigure(a.dEV, a.dError).find(" \u00b1 "), std::string::npos);
    }
}

TEST(CEVFigureTextTest, AMarginShowsOnlyWhereItReachesTheShownDigits)
{
    struct Case
    {
        double dEV, dError;
        const char* pszText;
    };
    const Case aCases[] = {
        {0.4, 0.0, "0.4"},
        {-1.2305, 0.002, "-1.23"},      // 1.96 x 0.002 = 0.004: -1.2344 ... -1.2266 all show -1.23
        {0.4, 0.15, "0.4 \u00b1 0.29"}, // 1.96 x 0.15 = 0.294
        {295.0061, 3.0, "295.01 \u00b1 5.88"},
    };
    for (const Case& c : aCases)
        EXPECT_EQ(FormatEVFigure(c.dEV, c.dError), c.pszText) << c.dEV << " " << c.dError;
}
