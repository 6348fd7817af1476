// EVs of trees built with the editing operations or saved by the program, on the real engine, against the
// reference dealer: below an action every node's actions are taken as often as the player's hands fall
// into them (hands dealt for all the seats in the hand, card removal included), every end of the hand is
// dealt with the folded seats' hands, pots are cut and raked as the rules say.
#include "ev/model/EVCalculator.h"

#include "common/AppSettings.h"
#include "core/cards/HandEvaluator.h"
#include "core/engine/RandomGenerators.h"
#include "ev/model/ConditionsEVANDList.h"
#include "ev/model/ConditionsEVORList.h"
#include "ev/model/EVTreeEditor.h"
#include "ev/model/TreeFileText.h"
#include "ev/model/UndoStackEV.h"
#include "platform/base/FileIO.h"
#include "tests/core/engine/EngineTestSupport.h"
#include "tests/ev/model/EVBoardDealer.h"
#include "tests/ev/model/EVEditedTree.h"
#include "tests/ev/model/EVReferenceDealer.h"
#include "tests/ev/model/EVTreeExactShares.h"
#include "tests/ev/model/IcmOracle.h"
#include "tests/ev/model/PanelConditions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

class CEVTreeOracleTest : public reference_dealer::CDealtTreeTest
{
  protected:
    // After the flop: an action whose hands are those the hand-strength entry takes.
    CEVTreeNode* InsertMade(CEVTreeNode* pNode, int nKind, double dAmount, const int (&anPanel)[16])
    {
        CEVTreeNode* pChild = Insert(pNode, nKind, dAmount);
        if (pChild) {
            CConditionsEVORList conditions;
            auto pList = std::make_unique<CConditionsEVANDList>();
            pList->AddHandStrengthCondition(100.0, anPanel);
            conditions.Add(std::move(pList));
            m_editor.ApplyPostflopConditions(*pNode, pNode->GetActionCount() - 1, conditions);
        }
        return pChild;
    }
};

// Heads-up at 0.5 / 1 with 20 each on the flop AhAdKs, the small blind all in with any hand and the big
// blind calling with the hands of the range: the small blind's all-in against his fold, counted over every
// hand of his and every hand of the big blind's that share no card with it or the flop, and every turn and
// river.
double CountAllInOnTheFlop(const char* pszCalls)
{
    using namespace reference_dealer;
    const int anFlop[3] = {1, 0, 6}; // Ah Ad Ks, rank x 4 + suit (d h s c)
    std::uint64_t nFlop = 0;
    for (int c : anFlop)
        nFlop |= std::uint64_t(1) << c;
    const auto bits = [](const Hand& h) { return (std::uint64_t(1) << h.c1) | (std::uint64_t(1) << h.c2); };
    std::map<std::pair<int, int>, bool> calls;
    for (const Hand& h : HandsOf(pszCalls))
        calls[KeyOf(h)] = true;
    const Hands aAll = HandsOf("random");
    double dSum = 0.0;
    double dDeals = 0.0;
    for (const Hand& sb : aAll) {
        if (bits(sb) & nFlop)
            continue;
        for (const Hand& bb : aAll) {
            const std::uint64_t nUsed = nFlop | bits(sb) | bits(bb);
            if ((bits(sb) & bits(bb)) || (bits(bb) & nFlop))
                continue;
            dDeals += 1.0;
            if (!calls.count(KeyOf(bb))) {
                dSum += 1.5; // the blind won against the half blind lost by folding
                continue;
            }
            double dShare = 0.0;
            double dBoards = 0.0;
            for (int t = 0; t < 52; ++t)
                for (int r = t + 1; r < 52; ++r) {
                    if ((nUsed >> t & 1) || (nUsed >> r & 1))
                        continue;
                    int anSB[7] = {EngineCard(anFlop[0]), EngineCard(anFlop[1]), EngineCard(anFlop[2]),
                                   EngineCard(t),         EngineCard(r),         EngineCard(sb.c1),
                                   EngineCard(sb.c2)};
                    int anBB[7] = {anSB[0], anSB[1],           anSB[2],          anSB[3],
                                   anSB[4], EngineCard(bb.c1), EngineCard(bb.c2)};
                    const HandValue a = EvaluateCardList(anSB, 7);
                    const HandValue b = EvaluateCardList(anBB, 7);
                    dShare += a > b ? 1.0 : a == b ? 0.5 : 0.0;
                    dBoards += 1.0;
                }
            dSum += 40.0 * dShare / dBoards - 19.5; // a pot of 40 for the 20 put in, against -0.5
        }
    }
    return dSum / dDeals;
}

} // namespace

// Button 5000, small blind 3000, big blind 2000, blinds 100 / 200, payouts 50 / 30 / 20: the figures of
// the trees a player builds for push or fold and for limped pots, in percent of the prize pool.
TEST_F(CEVTreeOracleTest, ThreeHandedTreesGiveTheOraclesFigures)
{
    const std::vector<std::pair<int, double>> seats{{7, 5000}, {8, 3000}, {9, 2000}};
    {
        SCOPED_TRACE("push or fold, three ways all in");
        CEVTreeNode* pBU = NewTree(seats);
        const auto [pSB, pBBAfterCall, pBBAfterFold] = BuildPushOrFoldTree(m_editor, pBU);
        ASSERT_NE(pBBAfterFold, nullptr);
        ASSERT_TRUE(m_calculator.CalculateTree(pBU));
        // The big blind's call of both: -0.10 (when both blinds lose, the small blind, who started with
        // more, is second and the big blind third); the small blind's call with the big blind still to act:
        // -0.69; the big blind's call after the small blind's fold: 0.14.
        EXPECT_NEAR(pBBAfterCall->m_pActions[0]->m_Input.m_dEV, -0.10, 0.15);
        EXPECT_NEAR(pSB->m_pActions[0]->m_Input.m_dEV, -0.69, 0.15);
        EXPECT_NEAR(pBBAfterFold->m_pActions[0]->m_Input.m_dEV, 0.14, 0.15);
        // The node's figure: how often the call is made times its worth (the fold is worth 0).
        EXPECT_NEAR(pSB->m_dEV,
                    pSB->m_pActions[0]->m_Frequency.m_dPercent / 100 * pSB->m_pActions[0]->m_Input.m_dEV,
                    1e-12);
        ExpectEveryActionMatchesTheOracle(0.2);
    }
    {
        SCOPED_TRACE("limped and checked down");
        CEVTreeNode* pSB = Insert(NewTree(seats), CEVTreeAction::kCall);
        CEVTreeNode* pBB = Insert(pSB, CEVTreeAction::kCall);
        CEVTreeNode* pFlop = Insert(pBB, CEVTreeAction::kCall);
        ASSERT_EQ(pFlop->m_nStreet, 1);
        ASSERT_NE(m_editor.InsertCheckdown(*pFlop), nullptr);
        ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
        EXPECT_NEAR(m_tree.m_pRoot->m_pActions[0]->m_Input.m_dEV, 0.03, 0.15);
        EXPECT_NEAR(pSB->m_pActions[0]->m_Input.m_dEV, 0.33, 0.15);
        ExpectEveryActionMatchesTheOracle(0.2);
    }
    {
        SCOPED_TRACE("limped, then all in on the flop");
        CEVTreeNode* pSB = Insert(NewTree(seats), CEVTreeAction::kCall);
        CEVTreeNode* pBB = Insert(pSB, CEVTreeAction::kCall);
        CEVTreeNode* pFlop = Insert(pBB, CEVTreeAction::kCall);
        CEVTreeNode* pFlopBB = Insert(pFlop, CEVTreeAction::kCall);
        ASSERT_EQ(pFlopBB->m_nPlayer, 9);
        CEVTreeNode* pFlopBU = Insert(pFlopBB, CEVTreeAction::kBetRaise, 1800);
        ASSERT_EQ(pFlopBU->m_nPlayer, 7);
        CEVTreeNode* pFlopSB = Insert(pFlopBU, CEVTreeAction::kCall);
        ASSERT_EQ(pFlopSB->m_nPlayer, 8);
        Insert(pFlopSB, CEVTreeAction::kFold);
        ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
        EXPECT_NEAR(m_tree.m_pRoot->m_pActions[0]->m_Input.m_dEV, 0.01, 0.15);
        EXPECT_NEAR(pFlopBU->m_pActions[0]->m_Input.m_dEV, 0.60, 0.15);
        ExpectEveryActionMatchesTheOracle(0.2);
    }
}

// One player moves all in, each of the others calls with a range or folds: every combination, three and
// four players, as a tournament and at a cash table (blinds 100 / 200, 5 % rake capped at 150 a pot, 15 %
// back: the main pot of a three-way all-in pays the cap, its side pot less; the chips nobody called come
// back unraked).
TEST_F(CEVTreeOracleTest, PushFoldEveryFoldAndCallCombination)
{
    struct Table
    {
        const char* pszName;
        std::vector<std::pair<int, double>> seats;
        std::vector<const char*> apszCalls; // of the seats after the pusher
    };
    const Table aTables[] = {
        {"three players", {{7, 5000}, {8, 3000}, {9, 2000}}, {"77+,AJs+,AQo+", "99+,AK"}},
        {"four players", {{6, 4000}, {7, 2500}, {8, 2000}, {9, 1500}}, {"88+,AQ+", "77+,AJ+", "66+,AT+"}},
    };
    for (const bool bCash : {false, true}) {
        if (bCash)
            SetUpCash(100, 200, 5, 150, 15);
        for (const Table& t : aTables) {
            const int nOthers = int(t.apszCalls.size());
            for (int nMask = 0; nMask < (1 << nOthers); ++nMask) {
                SCOPED_TRACE(std::string(bCash ? "cash, " : "tournament, ") + t.pszName + ", calls " +
                             std::to_string(nMask));
                CEVTreeNode* pNode =
                    Insert(NewTree(t.seats), CEVTreeAction::kBetRaise, 5000, kPushOrFoldPushRange);
                for (int i = 0; i < nOthers; ++i)
                    pNode = (nMask >> i) & 1 ? Insert(pNode, CEVTreeAction::kCall, 0, t.apszCalls[size_t(i)])
                                             : Insert(pNode, CEVTreeAction::kFold);
                ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
                // Tournament: percent of the prize pool; cash: chips, with pots of thousands.
                ExpectEveryActionMatchesTheOracle(bCash ? 20.0 : 0.2);
            }
        }
    }
}

// Heads-up the call that ends the betting keeps its closed form: win, loss and tie stacks valued by ICM
// with the engine's own win and tie figures, against the push taking the blinds.
TEST_F(CEVTreeOracleTest, HeadsUpCallKeepsItsClosedForm)
{
    m_tree.m_dPayout[2] = 0;
    CEVTreeNode* pSB = NewTree({{8, 3000}, {9, 2000}});
    CEVTreeNode* pBB = Insert(pSB, CEVTreeAction::kBetRaise, 3000, "A2+,K5+,22+");
    Insert(pBB, CEVTreeAction::kCall, 0, "A8+,77+");
    Insert(pBB, CEVTreeAction::kFold);
    ASSERT_TRUE(m_calculator.CalculateTree(pSB));
    const EVSeatResult& me = pBB->m_pActions[0]->m_Input.aSeats[9];
    const double w = me.dWin / 100, t = me.dTie / 100;
    const std::vector<double> adPayouts{50, 30};
    // Win: 4000 against 1000; loss: 0 (second); tie: as before the hand; fold: 3200 against 1800.
    const double dCall = w * IcmOracle({1000, 4000}, adPayouts, 1) + (1 - w - t) * 30 +
                         t * IcmOracle({3000, 2000}, adPayouts, 1) - IcmOracle({3200, 1800}, adPayouts, 1);
    EXPECT_NEAR(pBB->m_pActions[0]->m_Input.m_dEV, dCall, 1e-9);
    EXPECT_NEAR(pBB->m_dEV, pBB->m_pActions[0]->m_Frequency.m_dPercent / 100 * dCall, 1e-9);
    ExpectEveryActionMatchesTheOracle(0.2);
}

// Two players bust in the same hand: four players, payouts 50 / 30 / 20, the cutoff moves all in and the
// button and the small blind call. With unequal stacks the one who started with more is third; with equal
// stacks they share third and fourth place.
TEST_F(CEVTreeOracleTest, PlayersBustingInOneHandArePlacedByTheirStartingStacks)
{
    struct Case
    {
        const char* pszName;
        double dButton, dSmallBlind;
    };
    for (const Case& c : {Case{"unequal stacks", 3000, 2000}, Case{"equal stacks", 2500, 2500},
                          Case{"the small blind larger", 2000, 3000}}) {
        SCOPED_TRACE(c.pszName);
        CEVTreeNode* pBU = Insert(NewTree({{6, 6000}, {7, c.dButton}, {8, c.dSmallBlind}, {9, 1500}}),
                                  CEVTreeAction::kBetRaise, 6000, "22+,A2+,K9+");
        CEVTreeNode* pSB = Insert(pBU, CEVTreeAction::kCall, 0, "99+,AJ+");
        Insert(pBU, CEVTreeAction::kFold);
        CEVTreeNode* pBB = Insert(pSB, CEVTreeAction::kCall, 0, "TT+,AQ+");
        Insert(pSB, CEVTreeAction::kFold);
        Insert(pBB, CEVTreeAction::kFold);
        ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
        ExpectEveryActionMatchesTheOracle(0.2);
    }
}

// A raise typed without s and o takes the same hands out of "all remaining hands" as its suited and
// offsuit form: the automatic fold holds the rest once, the raise is made with 382 of 1326 hands
// (28.81 %), and every frequency and EV is that of the s/o form.
TEST_F(CEVTreeOracleTest, ShorthandRangesGiveTheFiguresOfTheirSuitedAndOffsuitForms)
{
    struct Case
    {
        const char* pszRaise;
        const char* pszCall;
    };
    const Case aCases[] = {
        {"22+,A2s+,A2o+,K9s+,K9o+,QTs+,QTo+,JTs,JTo", "77+,A9s+,A9o+,KQs,KQo"},
        {"22+,A2+,K9+,QT+,JT", "77+,A9+,KQ"},
    };
    std::vector<double> adFigures[2];
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(aCases[n].pszRaise);
        SetEngineRandomSeed(true, 11);
        m_calculator.SeedRandom(11);
        CEVTreeNode* pBU = NewTree({{7, 5000}, {8, 3000}, {9, 2000}});
        CEVTreeNode* pSB = Insert(pBU, CEVTreeAction::kBetRaise, 5000, aCases[n].pszRaise);
        CEVTreeNode* pBB = Insert(pSB, CEVTreeAction::kCall, 0, aCases[n].pszCall);
        Insert(pBB, CEVTreeAction::kCall, 0, aCases[n].pszCall);
        m_editor.InsertFoldNodesAutomatically();
        ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
        EXPECT_NEAR(pBU->m_pActions[0]->m_Frequency.m_dPercent, 382.0 / 1326 * 100, 1e-9);
        ExpectEveryActionMatchesTheOracle(0.2);
        std::vector<CEVTreeNode*> aNodes;
        CEVCalculator::CollectNodes(m_tree.m_pRoot, true, true, true, true, aNodes);
        for (const CEVTreeNode* pNode : aNodes)
            for (int k = 0; k < pNode->GetActionCount(); ++k) {
                adFigures[n].push_back(pNode->m_pActions[k]->m_Frequency.m_dPercent);
                adFigures[n].push_back(pNode->m_pActions[k]->m_Input.m_dEV);
            }
    }
    ASSERT_EQ(adFigures[0].size(), adFigures[1].size());
    for (size_t i = 0; i < adFigures[0].size(); ++i)
        EXPECT_NEAR(adFigures[1][i], adFigures[0][i], 0.05) << i;
}

// A four-handed cash game, blinds 0.5 / 1, stacks 100, rake 5 % up to 3, rakeback 15 %, on the flop
// Ks 7d 2c: the cutoff raises to 3, the button calls, the big blind calls; on the flop the big blind checks,
// the cutoff bets 5 with his strong hands, then the button and the big blind call or fold, and the hand
// is checked down; when the cutoff checks, the others check it down. Every action against the oracle, in
// chips.
TEST_F(CEVTreeOracleTest, CashTreeWithPostflopBettingMatchesTheOracle)
{
    SetUpCash(0.5, 1, 5, 3, 15);
    SetBoard("Ks7d2c");
    CEVTreeNode* pCO = NewTree({{6, 100}, {7, 100}, {8, 100}, {9, 100}});
    CEVTreeNode* pBU = Insert(pCO, CEVTreeAction::kBetRaise, 3, "22+,A2s+,K9s+,QTs+,ATo+,KJo+");
    CEVTreeNode* pSB = Insert(pBU, CEVTreeAction::kCall, 0, "99-22,AJs-ATs,KQs,QJs");
    Insert(pBU, CEVTreeAction::kFold);
    CEVTreeNode* pBB = Insert(pSB, CEVTreeAction::kFold);
    CEVTreeNode* pFlop =
        Insert(pBB, CEVTreeAction::kCall, 0, "22+,A2s+,K2s+,Q8s+,J8s+,T8s+,98s,A9o+,KTo+,QTo+");
    Insert(pBB, CEVTreeAction::kFold);
    m_editor.InsertFoldNodesAutomatically();
    ASSERT_EQ(pFlop->m_nStreet, 1);
    ASSERT_EQ(pFlop->m_nPlayer, 9);
    CEVTreeNode* pFlopCO = InsertPostflop(pFlop, CEVTreeAction::kCall, 0, "");
    ASSERT_EQ(pFlopCO->m_nPlayer, 6);
    CEVTreeNode* pFacingBU = InsertPostflop(pFlopCO, CEVTreeAction::kBetRaise, 5, "KK+,77,22,AK,KQ");
    CEVTreeNode* pCheckedBU = InsertPostflop(pFlopCO, CEVTreeAction::kCall, 0, "");
    ASSERT_EQ(pFacingBU->m_nPlayer, 7);
    CEVTreeNode* pFacingBB = InsertPostflop(pFacingBU, CEVTreeAction::kCall, 5, "99+,KJ+,A7s");
    InsertPostflop(pFacingBU, CEVTreeAction::kFold, 0, "");
    ASSERT_EQ(pFacingBB->m_nPlayer, 9);
    CEVTreeNode* pTurn = InsertPostflop(pFacingBB, CEVTreeAction::kCall, 5, "TT+,KT+,77,22");
    InsertPostflop(pFacingBB, CEVTreeAction::kFold, 0, "");
    ASSERT_EQ(pTurn->m_nStreet, 2);
    ASSERT_NE(m_editor.InsertCheckdown(*pTurn), nullptr);
    ASSERT_NE(m_editor.InsertCheckdown(*pCheckedBU), nullptr);
    ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
    ExpectEveryActionMatchesTheOracle(0.1);
}

// The four trees as the program saved them (payouts 50 / 30 / 20 come from the settings, not the file):
// the three-handed tournament trees in percent of the prize pool, the limped three-handed cash pot
// (blinds 0.5 / 1, no rake) in big blinds.
TEST_F(CEVTreeOracleTest, SavedTreesGiveTheirFigures)
{
    struct Figure
    {
        int nNode;   // pre-order number
        int nAction; // of the node
        double dEV;
    };
    struct Case
    {
        const char* pszFile;
        bool bCash;
        std::vector<Figure> aFigures;
    };
    const Case aCases[] = {
        // The small blind's call with the big blind still to act; the big blind's call of both; his call
        // after the small blind's fold.
        {"push-fold-3-handed.bev", false, {{1, 0, -0.69}, {2, 0, -0.10}, {5, 0, 0.14}}},
        // The button's limp; the small blind's completion.
        {"limp-checked-down.bev", false, {{0, 0, 0.03}, {1, 0, 0.33}}},
        // The button's limp; his call of the big blind's all-in on the flop.
        {"limp-then-flop-all-in.bev", false, {{0, 0, 0.01}, {5, 0, 0.60}}},
        // The button's limp, the small blind's completion, the big blind's check; on the flop the small
        // blind's bet of 2 and his check (he folds to a bet), the big blind's check behind it and the
        // button's bet of 2 after the two checks.
        {"limped-pot-cash.bev",
         true,
         {{0, 0, 1.02},
          {1, 0, -0.09},
          {2, 0, 0.25},
          {3, 0, 2.62},
          {3, 1, 0.00},
          {25, 0, 0.28},
          {26, 0, 2.72}}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszFile);
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(std::string(BRANTEL_EV_TREES) + "/" + c.pszFile, bytes));
        CEVTreeData::DeleteTree(m_tree.m_pRoot);
        m_tree.m_pRoot = nullptr;
        ASSERT_TRUE(m_tree.ParseTreeText(DecodeTreeFileBytes(bytes), {}));
        EXPECT_EQ(m_tree.m_bCashGame, c.bCash ? 1 : 0);
        ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
        for (const Figure& f : c.aFigures) {
            const CEVTreeNode* pNode = CEVTreeData::FindNode(m_tree.m_pRoot, f.nNode);
            ASSERT_NE(pNode, nullptr);
            ASSERT_LT(f.nAction, pNode->GetActionCount());
            EXPECT_NEAR(pNode->m_pActions[f.nAction]->m_Input.m_dEV, f.dEV, 0.15) << f.nNode;
        }
        ExpectEveryActionMatchesTheOracle(c.bCash ? 0.1 : 0.2);
    }
}

// The given board cards are dealt before any hand: no seat holds one, on any street, and every figure counts
// only the hands the board leaves. Exact shares against their counts; every figure of the two trees against
// the board dealer (hands and board dealt together) within four standard errors of both.
TEST_F(CEVTreeOracleTest, GivenBoardCardsAreHeldByNoSeatOnAnyStreet)
{
    using reference_dealer::CBoardDealer;
    using reference_dealer::CExactShares;
    SetUpCash(0.5, 1, 0, 0, 0);
    std::string strReport;
    auto expectTheDealersFigures = [&] {
        CBoardDealer dealer(m_tree, 400000);
        CExactShares exact(m_tree, 40000000);
        reference_dealer::ForEachCountedAction(
            m_tree, exact, [&](const CEVTreeNode& node, int k, const std::string& strAction, double dExact) {
                const CEVTreeAction& action = *node.m_pActions[k];
                SCOPED_TRACE(strAction);
                if (dExact >= 0.0) {
                    EXPECT_NEAR(action.m_Frequency.m_dPercent, dExact, 1e-6);
                }
                // Figures of a line the dealer's deals hardly reach are not compared.
                if (action.m_nKind == CEVTreeAction::kFold || !(action.m_Frequency.m_dPercent > 0.0) ||
                    dealer.NodeDeals(node) < 200)
                    return;
                auto near = [&](const char* pszFigure, double dProgram, double dError,
                                const CBoardDealer::Figure& expected) {
                    EXPECT_NEAR(dProgram, expected.dValue, 4 * std::hypot(dError, expected.dError) + 1e-9)
                        << pszFigure;
                    strReport += strAction + " " + pszFigure + ": " + FormatDouble(dProgram, 4) + " +- " +
                                 FormatDouble(dError, 4) + ", dealer " + FormatDouble(expected.dValue, 4) +
                                 " +- " + FormatDouble(expected.dError, 4) + "\n";
                };
                const EVSeatResult& seat = action.m_Input.aSeats[size_t(node.m_nPlayer)];
                near("frequency", action.m_Frequency.m_dPercent, action.m_Frequency.m_dError,
                     dealer.Frequency(node, k));
                int nShowing = 0;
                for (const EVSeatResult& other : action.m_Input.aSeats)
                    nShowing += other.strRange.empty() ? 0 : 1;
                if (nShowing >= 2)
                    near("equity", seat.dEquity, seat.dEquityError, dealer.Equity(node, k));
                near("EV", action.m_Input.m_dUnrakedEV, action.m_Input.m_dEVError, dealer.ActionEV(node, k));
            });
    };
    {
        SCOPED_TRACE("flop AhAdKs given, the small blind all in, the big blind calls AA,KK,AK");
        SetBoard("AhAdKs");
        CEVTreeNode* pBB = Insert(NewTree({{8, 20}, {9, 20}}), CEVTreeAction::kBetRaise, 20, "random");
        Insert(pBB, CEVTreeAction::kCall, 0, "AA,KK,AK");
        Insert(pBB, CEVTreeAction::kFold);
        ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
        // Of the 1,176 hands the flop leaves, AsAc, the three pairs of Kh, Kd, Kc and the six aces with
        // kings call: 10.
        EXPECT_NEAR(pBB->m_pActions[0]->m_Frequency.m_dPercent, 100.0 * 10 / 1176, 1e-9);
        EXPECT_EQ(pBB->m_pActions[0]->m_Frequency.m_dError, 0.0);
        const CEVTreeAction& allIn = *m_tree.m_pRoot->m_pActions[0];
        EXPECT_NEAR(allIn.m_Input.m_dUnrakedEV, CountAllInOnTheFlop("AA,KK,AK"), 1e-6);
        expectTheDealersFigures();
    }
    {
        SCOPED_TRACE("board Kd7h2cAsKs given, a bet on the flop called with one pair or better");
        SetBoard("Kd7h2cAsKs");
        CEVTreeNode* pRoot = NewTree({{8, 100}, {9, 100}});
        CEVTreeNode* pBB = Insert(pRoot, CEVTreeAction::kBetRaise, 3, "TT+,AQ+");
        Insert(pRoot, CEVTreeAction::kFold);
        CEVTreeNode* pFlop = Insert(pBB, CEVTreeAction::kCall, 0, "AA,KK,QQ,AK");
        Insert(pBB, CEVTreeAction::kFold);
        ASSERT_EQ(pFlop->m_nStreet, 1);
        CEVTreeNode* pSB = InsertMade(pFlop, CEVTreeAction::kBetRaise, 10, kOnePairOrBetter);
        CEVTreeNode* pChecked = InsertPostflop(pFlop, CEVTreeAction::kCheck, 0, "");
        ASSERT_NE(m_editor.InsertCheckdown(*pChecked), nullptr);
        InsertMade(pSB, CEVTreeAction::kCall, 0, kOnePairOrBetter);
        Insert(pSB, CEVTreeAction::kFold);
        CEVTreeNode* pTurn = pSB->m_pActions[0]->m_pChild;
        ASSERT_NE(m_editor.InsertCheckdown(*pTurn), nullptr);
        ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
        // Pairs of a small blind hand of TT+,AQ+ and a big blind hand of AA,KK,QQ,AK, none holding a card
        // of the board: 456, of them 348 with a small blind hand of one pair or better on Kd7h2c (every
        // hand but AQ): 76.3158 %.
        EXPECT_NEAR(pSB->m_pActions[0]->m_Frequency.m_dPercent, 100.0 * 348 / 456, 1e-6);
        EXPECT_EQ(pSB->m_pActions[0]->m_Frequency.m_dError, 0.0);
        expectTheDealersFigures();
    }
    std::cout << strReport;
}
