// Small trees against the reference dealer, which deals every seat's hand at every end of the hand (the
// folded seats' from the ranges they folded with) and plays the tree out by its frequencies: every action's
// EV agrees with the dealt one within four standard errors of the two. Trees whose actions take hands by
// conditions on boards not yet dealt are checked against a dealer that deals the board with the hands.
#include "ev/model/EVCalculator.h"

#include "ev/model/TreeFileText.h"
#include "platform/base/FileIO.h"
#include "tests/ev/model/EVBoardDealer.h"
#include "tests/ev/model/EVCalculatorFakes.h"
#include "tests/ev/model/EVReferenceDealer.h"
#include "tests/ev/model/PanelConditions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <numeric>
#include <string>

namespace {

class CEVReferenceDealerTest : public reference_dealer::CDealtTreeTest
{
  protected:
    // Three-handed cash game, blinds 0.5 / 1, rake 5 % up to 3, 15 % back: the button (stack 100) moves all
    // in or folds, the small blind (stack 50 unless given) calls or folds, the big blind (100) calls or
    // folds. Returns the big blind's node after the small blind's call.
    CEVTreeNode* BuildSidePotTree(double dSmallBlindStack = 50)
    {
        SetUpCash(0.5, 1, 5, 3, 15);
        CEVTreeNode* pSB = Insert(NewTree({{7, 100}, {8, dSmallBlindStack}, {9, 100}}),
                                  CEVTreeAction::kBetRaise, 100, "22+,A2s+,K9s+,QTs+,A9o+,KJo+");
        CEVTreeNode* pBB = Insert(pSB, CEVTreeAction::kCall, 0, "88+,AJs+,AQo+");
        Insert(pBB, CEVTreeAction::kCall, 0, "TT+,AKs,AKo");
        m_editor.InsertFoldNodesAutomatically();
        return pBB;
    }
};

} // namespace

TEST_F(CEVReferenceDealerTest, EveryActionOfSmallTreesMatchesTheDealer)
{
    struct Case
    {
        const char* pszName;
        std::function<void()> build;
        // The dealer takes the actions as often as the hands he deals fall into them, the folded seats'
        // cards dealt too, instead of by the tree's frequencies.
        bool bDealtShares = false;
    };
    // Every hand but JJ+ and AK: a seat that folds the others is sure to hold cards the others need.
    static constexpr const char* kAllButTheBest =
        "22-TT,A2s-AQs,K2s+,Q2s+,J2s+,T2s+,92s+,82s+,72s+,62s+,52s+,42s+,32s,"
        "A2o-AQo,K2o+,Q2o+,J2o+,T2o+,92o+,82o+,72o+,62o+,52o+,42o+,32o";
    // Cash 0.5 / 1, stacks 100: the button limps, the small blind completes all but the best hands and
    // folds those, the big blind checks; after the flop the big blind checks, the button bets 2 with his
    // better hands or checks, the big blind calls or folds.
    const auto limpedAfterFold = [&](const char* pszBoard) {
        SetUpCash(0.5, 1, 0, 0, 0);
        SetBoard(pszBoard);
        CEVTreeNode* pBU = NewTree({{7, 100}, {8, 100}, {9, 100}});
        CEVTreeNode* pSB =
            Insert(pBU, CEVTreeAction::kCall, 0, "22+,A2s+,K2s+,Q5s+,J7s+,T7s+,97s+,A2o+,K8o+,QTo+");
        Insert(pSB, CEVTreeAction::kCall, 0, kAllButTheBest);
        CEVTreeNode* pBB = Insert(pSB, CEVTreeAction::kFold);
        CEVTreeNode* pFlop = Insert(pBB, CEVTreeAction::kCheck, 0, "random");
        m_editor.InsertFoldNodesAutomatically();
        CEVTreeNode* pFlopBU = InsertPostflop(pFlop, CEVTreeAction::kCall, 0, "");
        CEVTreeNode* pFacing = InsertPostflop(pFlopBU, CEVTreeAction::kBetRaise, 2, "TT+,AK,AQ,AJs,KQs");
        CEVTreeNode* pChecked = InsertPostflop(pFlopBU, CEVTreeAction::kCall, 0, "");
        CEVTreeNode* pCalled = InsertPostflop(pFacing, CEVTreeAction::kCall, 0, "77+,AT+,KJ+,QJs");
        InsertPostflop(pFacing, CEVTreeAction::kFold, 0, "");
        m_editor.InsertCheckdown(*pCalled);
        m_editor.InsertCheckdown(*pChecked);
    };
    const Case aCases[] = {
        {"cash, rake capped, side pot", [&] { BuildSidePotTree(); }},
        {"tournament, push or fold",
         [&] {
             BuildPushOrFoldTree(m_editor, NewTree({{7, 5000}, {8, 3000}, {9, 2000}}));
         }},
        // Cash, 100 big blinds, flop Kd 7h 2c: the button folds what he does not raise; the small blind
        // completes, the big blind checks; on the flop the big blind moves all in after the small blind's
        // check and the small blind calls or folds: two players at the showdown, the button's cards dealt
        // from his folding range.
        {"cash, folded third player, all in on the flop",
         [&] {
             SetUpCash(0.5, 1, 0, 0, 0);
             SetBoard("Kd7h2c");
             CEVTreeNode* pBU = NewTree({{7, 100}, {8, 100}, {9, 100}});
             Insert(pBU, CEVTreeAction::kBetRaise, 3, "22+,A2s+,K9s+,QTs+,ATo+,KJo+");
             CEVTreeNode* pSB = Insert(pBU, CEVTreeAction::kFold);
             CEVTreeNode* pBB =
                 Insert(pSB, CEVTreeAction::kCall, 0, "22+,A2s+,K2s+,Q5s+,J7s+,A2o+,K8o+,QTo+");
             CEVTreeNode* pFlop = Insert(pBB, CEVTreeAction::kCall, 0, "random");
             m_editor.InsertFoldNodesAutomatically();
             CEVTreeNode* pFlopBB = InsertPostflop(pFlop, CEVTreeAction::kCall, 0, "");
             CEVTreeNode* pFacing =
                 InsertPostflop(pFlopBB, CEVTreeAction::kBetRaise, 99, "KK+,77,22,AK,KQ,KJ");
             CEVTreeNode* pChecked = InsertPostflop(pFlopBB, CEVTreeAction::kCall, 0, "");
             InsertPostflop(pFacing, CEVTreeAction::kCall, 0, "KT+,77,22,AA");
             InsertPostflop(pFacing, CEVTreeAction::kFold, 0, "");
             m_editor.InsertCheckdown(*pChecked);
         }},
        // The same as a tournament: the button moves all in, the small blind folds his weaker hands and the
        // big blind calls: heads-up with the small blind's folded hand.
        {"tournament, folded small blind",
         [&] {
             CEVTreeNode* pSB = Insert(NewTree({{7, 4000}, {8, 3000}, {9, 3000}}), CEVTreeAction::kBetRaise,
                                       4000, "22+,A2s+,K9s+,A7o+,KTo+");
             Insert(pSB, CEVTreeAction::kCall, 0, "TT+,AQs+,AKo");
             CEVTreeNode* pBB = Insert(pSB, CEVTreeAction::kFold);
             Insert(pBB, CEVTreeAction::kCall, 0, "66+,A9s+,ATo+,KQs");
             m_editor.InsertFoldNodesAutomatically();
         }},
        // The limped cash pot at blinds 0.01 / 0.02 with the button at 1,000,000,000.
        {"cash, huge stack",
         [&] {
             LoadTree("limped-pot-cash.bev");
             SetBlindsAndStack(0.01, 0.02, 7, 1e9);
         }},
        // Four-handed, a preflop raise and two calls, then a flop bet that the big blind folds to: the cutoff
        // and the button check it down with the big blind's cards dealt from his folding range.
        {"cash, four-handed, checked down after a fold",
         [&] {
             SetUpCash(0.5, 1, 5, 3, 15);
             SetBoard("Ks7d2c");
             CEVTreeNode* pCO = NewTree({{6, 100}, {7, 100}, {8, 100}, {9, 100}});
             CEVTreeNode* pBU = Insert(pCO, CEVTreeAction::kBetRaise, 3, "22+,A2s+,K9s+,QTs+,ATo+,KJo+");
             CEVTreeNode* pSB = Insert(pBU, CEVTreeAction::kCall, 0, "99-22,AJs-ATs,KQs,QJs");
             CEVTreeNode* pBB = Insert(pSB, CEVTreeAction::kFold);
             Insert(pBB, CEVTreeAction::kCall, 0, "22+,A2s+,K2s+,Q8s+,J8s+,T8s+,98s,A9o+,KTo+,QTo+");
             m_editor.InsertFoldNodesAutomatically();
             CEVTreeNode* pFlop = pBB->m_pActions[0]->m_pChild;
             CEVTreeNode* pFlopCO = InsertPostflop(pFlop, CEVTreeAction::kCall, 0, "");
             CEVTreeNode* pFacingBU = InsertPostflop(pFlopCO, CEVTreeAction::kBetRaise, 5, "KK+,77,22,AK,KQ");
             CEVTreeNode* pCheckedBU = InsertPostflop(pFlopCO, CEVTreeAction::kCall, 0, "");
             CEVTreeNode* pFacingBB = InsertPostflop(pFacingBU, CEVTreeAction::kCall, 5, "99+,KJ+,A7s");
             InsertPostflop(pFacingBU, CEVTreeAction::kFold, 0, "");
             CEVTreeNode* pTurn = InsertPostflop(pFacingBB, CEVTreeAction::kCall, 5, "TT+,KT+,77,22");
             CEVTreeNode* pTurnAfterFold = InsertPostflop(pFacingBB, CEVTreeAction::kFold, 0, "");
             m_editor.InsertCheckdown(*pTurn);
             m_editor.InsertCheckdown(*pTurnAfterFold);
             m_editor.InsertCheckdown(*pCheckedBU);
         }},
        // Trees with a seat that folded before the others play on: how often the others take their actions
        // and what folding leaves a player (for the hands of the action he folds instead of) count the
        // folded cards.
        {"cash, limped pot after the small blind's fold, flop Kd 7h 2c", [&] { limpedAfterFold("Kd7h2c"); },
         true},
        {"cash, limped pot after the small blind's fold, unknown flop", [&] { limpedAfterFold(""); }, true},
        // Tournament 100 / 200, the big blind all in for 150: the button limps, the small blind completes
        // or folds; both end the hand at a showdown with the big blind.
        {"tournament, big blind all in for less",
         [&] {
             m_settings.m_nEVIterations = 4000;
             CEVTreeNode* pSB = Insert(NewTree({{7, 5000}, {8, 3000}, {9, 150}}), CEVTreeAction::kCall, 0,
                                       "22+,A2s+,K2s+,Q8s+,J9s+,A7o+,KTo+,QJo");
             Insert(pSB, CEVTreeAction::kCall, 0, "55+,A9s+,KTs+,QJs,ATo+,KQo");
             Insert(pSB, CEVTreeAction::kFold);
             m_editor.InsertFoldNodesAutomatically();
         },
         true},
        {"tournament, push or fold, the dealer's own frequencies",
         [&] {
             BuildPushOrFoldTree(m_editor, NewTree({{7, 5000}, {8, 3000}, {9, 2000}}));
         },
         true},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        SetUpTournament();
        c.build();
        ASSERT_NE(m_tree.m_pRoot, nullptr);
        ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
        std::string strReport;
        ExpectEveryActionMatchesTheOracle(0.0, !c.bDealtShares, &strReport);
        std::cout << "[ dealer ] " << c.pszName << "\n" << strReport;
    }
}

// A seat with the dialogs' largest stack, 1,000,000,000, in the limped cash pot at blinds 0.01 / 0.02 (flop
// Ks 7d 2c): every
// figure and every margin is that of the tree with the 100 it saved (what a seat wins or loses is the same
// whatever it keeps behind), so its dealt three-way calls keep their margin and the small blind's
// completion stays below 0.
TEST_F(CEVReferenceDealerTest, AHugeStackChangesNoFigureAndNoMargin)
{
    // Every action's EV and margin, in pre-order.
    const auto figures = [&](int nSeat, double dStack) {
        SetUpTournament();
        m_settings.m_nEVIterations = 40; // 10,000 deals a showdown: margins wide enough to compare
        LoadTree("limped-pot-cash.bev");
        SetBlindsAndStack(0.01, 0.02, nSeat, dStack);
        SetBoard("Ks7d2c"); // spares the unknown flop's many boards
        EXPECT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
        std::vector<std::pair<double, double>> aFigures;
        const auto collect = [&](auto&& self, const CEVTreeNode* pNode) -> void {
            for (int i = 0; pNode && i < pNode->GetActionCount(); ++i) {
                const EVActionInput& input = pNode->m_pActions[i]->m_Input;
                aFigures.emplace_back(input.m_dEV, input.m_dEVError);
                self(self, pNode->m_pActions[i]->m_pChild);
            }
        };
        collect(collect, m_tree.m_pRoot);
        return aFigures;
    };
    struct Case
    {
        const char* pszName;
        int nSeat;
    };
    for (const Case& c : {Case{"button", 7}, Case{"small blind", 8}}) {
        SCOPED_TRACE(c.pszName);
        const auto aSaved = figures(c.nSeat, 100);
        const auto aHuge = figures(c.nSeat, 1e9);
        ASSERT_EQ(aHuge.size(), aSaved.size());
        for (size_t i = 0; i < aSaved.size(); ++i) {
            EXPECT_NEAR(aHuge[i].first, aSaved[i].first, 1e-12) << i;
            EXPECT_NEAR(aHuge[i].second, aSaved[i].second, 1e-12) << i;
        }
        // The small blind's completion (node 1, pre-order) and the margin of a dealt three-way showdown.
        const CEVTreeNode* pSB = CEVTreeData::FindNode(m_tree.m_pRoot, 1);
        ASSERT_NE(pSB, nullptr);
        EXPECT_EQ(pSB->m_nPlayer, 8);
        EXPECT_LT(pSB->m_pActions[0]->m_Input.m_dEV, -0.0005);
        const auto nMargins =
            std::count_if(aHuge.begin(), aHuge.end(), [](const auto& f) { return f.second > 0; });
        EXPECT_GT(nMargins, 0);
    }
}

// Cash, no rake, stacks 100: the button raises 22+, A2s+, K9s+, QTs+, ATo+, KJo+ and folds the rest; the
// small blind raises to 3 with AK, KQ, QQ, the big blind calls with JJ+, AQ+ and they check it down. Given
// the turn or the river, the small blind's showdown is counted exactly with the button's folded hand: the
// same as a count over every small blind, big blind and button hand (and river card) that share no card,
// +3 for a win, -3 for a loss. With the small blind all in on the river after checks and the big blind's
// call, the call shows the equity of that count.
TEST_F(CEVReferenceDealerTest, TwoPlayersAtTheShowdownCountTheFoldedHandExactly)
{
    using namespace reference_dealer;
    struct Case
    {
        const char* pszBoard;
        bool bAllIn;
    };
    for (const auto [pszBoard, bAllIn] :
         {Case{"Kd7h2c9s4d", false}, Case{"Kd7h2c9s", false}, Case{"Kd7h2c9s4d", true}}) {
        SCOPED_TRACE(pszBoard);
        SCOPED_TRACE(bAllIn);
        SetUpTournament();
        SetUpCash(0.5, 1, 0, 0, 0);
        SetBoard(pszBoard);
        const char* pszRaise = "22+,A2s+,K9s+,QTs+,ATo+,KJo+";
        CEVTreeNode* pBU = NewTree({{7, 100}, {8, 100}, {9, 100}});
        Insert(pBU, CEVTreeAction::kBetRaise, 3, pszRaise);
        CEVTreeNode* pSB = Insert(pBU, CEVTreeAction::kFold);
        CEVTreeNode* pBB = Insert(pSB, CEVTreeAction::kBetRaise, 3, "AK,KQ,QQ");
        CEVTreeNode* pEnd = Insert(pBB, CEVTreeAction::kCall, 0, "JJ+,AQ+");
        m_editor.InsertFoldNodesAutomatically();
        CEVTreeNode* pCaller = nullptr;
        if (bAllIn) {
            for (int nCheck = 0; nCheck < 4 && pEnd; ++nCheck)
                pEnd = InsertPostflop(pEnd, CEVTreeAction::kCall, 0, "");
            ASSERT_NE(pEnd, nullptr);
            pCaller = InsertPostflop(pEnd, CEVTreeAction::kBetRaise, 97, "");
            pEnd = InsertPostflop(pCaller, CEVTreeAction::kCall, 0, "");
            ASSERT_NE(pEnd, nullptr);
        } else {
            ASSERT_NE(m_editor.InsertCheckdown(*pEnd), nullptr);
        }
        while (pEnd && !pEnd->m_bShowdown && pEnd->GetActionCount() > 0)
            pEnd = pEnd->m_pActions[0]->m_pChild;
        ASSERT_TRUE(pEnd && pEnd->m_bShowdown);
        ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));

        std::vector<int> anBoard;
        for (size_t i = 0; pszBoard[i]; i += 2)
            anBoard.push_back(int(std::string("AKQJT98765432").find(pszBoard[i])) * 4 +
                              int(std::string("dhsc").find(pszBoard[i + 1])));
        unsigned long long nBoard = 0;
        for (int c : anBoard)
            nBoard |= 1ull << c;
        auto mask = [](const Hand& h) { return (1ull << h.c1) | (1ull << h.c2); };
        // The button's folds: every hand his raise does not hold.
        Hands aRaise = HandsOf(pszRaise), aFolds;
        for (const Hand& h : HandsOf("random"))
            if (std::none_of(aRaise.begin(), aRaise.end(),
                             [&](const Hand& r) { return KeyOf(r) == KeyOf(h); }))
                aFolds.push_back(h);
        double dSum = 0, dCount = 0, dWins = 0, dTies = 0;
        for (int nRiver = 0; nRiver < 52; ++nRiver) {
            if (anBoard.size() == 5 ? nRiver > 0 : (nBoard >> nRiver) & 1)
                continue;
            std::vector<int> anFull = anBoard;
            if (anBoard.size() == 4)
                anFull.push_back(nRiver);
            unsigned long long nUsed = 0;
            for (int c : anFull)
                nUsed |= 1ull << c;
            auto value = [&](const Hand& h) {
                int anCards[7];
                for (int i = 0; i < 5; ++i)
                    anCards[i] = EngineCard(anFull[size_t(i)]);
                anCards[5] = EngineCard(h.c1);
                anCards[6] = EngineCard(h.c2);
                return EvaluateCardList(anCards, 7);
            };
            for (const Hand& sb : HandsOf("AK,KQ,QQ"))
                for (const Hand& bb : HandsOf("JJ+,AQ+")) {
                    if ((mask(sb) & mask(bb)) || ((mask(sb) | mask(bb)) & nUsed))
                        continue;
                    const HandValue a = value(sb), b = value(bb);
                    const double dResult = a > b ? 3.0 : a < b ? -3.0 : 0.0;
                    for (const Hand& bu : aFolds)
                        if (!(mask(bu) & (mask(sb) | mask(bb) | nUsed))) {
                            dSum += dResult;
                            ++dCount;
                            dWins += dResult < 0 ? 1 : 0;
                            dTies += dResult == 0 ? 1 : 0;
                        }
                }
        }
        ASSERT_GT(dCount, 0);
        const CEVEndWorths::SeatWorth sb = m_calculator.GetEndWorths(pEnd)[8];
        if (bAllIn) {
            // All in for 100: +100 a win, -100 a loss; the big blind's call shows his share of the count.
            EXPECT_NEAR(sb.dValue, dSum / dCount / 3 * 100, 1e-9);
            const EVSeatRecord& bb = pCaller->m_pActions[0]->m_Input.aSeats[9];
            EXPECT_NEAR(bb.dEquity, (dWins + dTies / 2) / dCount * 100, 1e-9);
            EXPECT_NEAR(bb.dWin, dWins / dCount * 100, 1e-9);
            EXPECT_EQ(bb.dEquityError, 0.0);
        } else {
            EXPECT_NEAR(sb.dValue, dSum / dCount, 1e-9);
        }
        EXPECT_EQ(sb.dVariance, 0.0);
    }
}

// Four seats, cash game 0.5 / 1, 100 each: the CO raises to 3 with AK, the button folds AA,KK,QQ,AK and the
// hand goes on, the small and the big blind call with every hand, all check down. The button's folded hands
// hold cards the three cannot: each seat's equity at the showdown and in every action played against both
// others (after the flop where the flop is given) is the dealer's, who deals the button's hand from his
// folds with theirs (the CO about 43.9 %, 48.9 % with the button's cards left in the deck), and the
// showdown's EVs rest on the same deals: the CO's worth there is his equity of the pot of 9 less his 3.
TEST_F(CEVReferenceDealerTest, AShowdownOfThreeCountsTheHandsOfASeatThatFoldedEarlier)
{
    for (const char* pszBoard : {"", "Ad8c3h"}) {
        SCOPED_TRACE(pszBoard);
        SetUpTournament();
        SetUpCash(0.5, 1, 0, 0, 0);
        SetBoard(pszBoard);
        CEVTreeNode* pBU =
            Insert(NewTree({{6, 100}, {7, 100}, {8, 100}, {9, 100}}), CEVTreeAction::kBetRaise, 3, "AK");
        CEVTreeNode* pSB = Insert(pBU, CEVTreeAction::kFold, 0, "AA,KK,QQ,AK");
        CEVTreeNode* pBB = Insert(pSB, CEVTreeAction::kCall, 0, "random");
        CEVTreeNode* pFlop = Insert(pBB, CEVTreeAction::kCall, 0, "random");
        ASSERT_NE(pFlop, nullptr);
        ASSERT_NE(m_editor.InsertCheckdown(*pFlop), nullptr);
        CEVTreeNode* pEnd = pFlop;
        while (pEnd && !pEnd->m_bShowdown && pEnd->GetActionCount() > 0)
            pEnd = pEnd->m_pActions[0]->m_pChild;
        ASSERT_TRUE(pEnd && pEnd->m_bShowdown);
        ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));

        reference_dealer::CReferenceDealer dealer(m_tree, 400000);
        std::map<int, std::pair<double, double>> dealt;
        for (int s : {6, 8, 9}) {
            dealt[s] = dealer.ShowdownEquity(*pEnd, s);
            const EVSeatRecord& seat = pEnd->m_Seats[s];
            std::printf(
                "[ dealer ] board '%s' seat %d at the showdown: program %.2f +- %.2f %%, dealer %.2f +- "
                "%.2f %%\n",
                pszBoard, s, seat.dEquity, seat.dEquityError, dealt[s].first, dealt[s].second);
            EXPECT_NEAR(seat.dEquity, dealt[s].first,
                        0.05 + 4 * std::hypot(seat.dEquityError, dealt[s].second))
                << "seat " << s;
        }
        // The actions played against both others (the big blind's call and every check).
        for (const CEVTreeNode* pNode = pBB; pNode && pNode != pEnd; pNode = pNode->m_pActions[0]->m_pChild) {
            if (pNode->m_nStreet == 0 && *pszBoard)
                continue;
            const EVSeatRecord& seat = pNode->m_pActions[0]->m_Input.aSeats[size_t(pNode->m_nPlayer)];
            SCOPED_TRACE(m_tree.DescribeNode(*pNode));
            const auto& expected = dealt[pNode->m_nPlayer];
            EXPECT_NEAR(seat.dEquity, expected.first,
                        0.05 + 4 * std::hypot(seat.dEquityError, expected.second));
        }
        const CEVEndWorths::SeatWorth co = m_calculator.GetEndWorths(pEnd)[6];
        EXPECT_NEAR(co.dValue, pEnd->m_Seats[6].dEquity / 100 * 9 - 3, 1e-9);
    }
}

// Tournament, flop Ad8c3h: MP raises to 600 with AK, the CO folds AA,KK,QQ,AK, the button, the small blind
// and the big blind (all in for 600) call with every hand. On the flop the small blind checks, MP bets all
// in, the button calls with every hand and so does the small blind, whose fold takes none and leads to the
// showdown of three. The small blind holds no hand there: the showdown counts the CO's folded hands alone,
// as the dealer does, and not the plain equities of the three.
TEST_F(CEVReferenceDealerTest, AFoldThatTakesNoHandLeavesTheShowdownToTheOtherFoldedHands)
{
    m_settings.m_nEVIterations = 1600;
    SetBoard("Ad8c3h");
    CEVTreeNode* pCO = Insert(NewTree({{5, 5000}, {6, 5000}, {7, 5000}, {8, 5000}, {9, 600}}),
                              CEVTreeAction::kBetRaise, 600, "AK");
    CEVTreeNode* pBU = Insert(pCO, CEVTreeAction::kFold, 0, "AA,KK,QQ,AK");
    CEVTreeNode* pSB = Insert(pBU, CEVTreeAction::kCall, 0, "random");
    CEVTreeNode* pBB = Insert(pSB, CEVTreeAction::kCall, 0, "random");
    CEVTreeNode* pFlop = Insert(pBB, CEVTreeAction::kCall, 0, "random");
    ASSERT_NE(pFlop, nullptr);
    CEVTreeNode* pMP = InsertPostflop(pFlop, CEVTreeAction::kCall, 0, "");
    ASSERT_NE(pMP, nullptr);
    ASSERT_EQ(pMP->m_nPlayer, 5);
    CEVTreeNode* pFlopBU = InsertPostflop(pMP, CEVTreeAction::kBetRaise, 4400, "");
    ASSERT_NE(pFlopBU, nullptr);
    CEVTreeNode* pFacing = InsertPostflop(pFlopBU, CEVTreeAction::kCall, 0, "");
    ASSERT_NE(pFacing, nullptr);
    InsertPostflop(pFacing, CEVTreeAction::kCall, 0, "AK");
    const CEVTreeNode* pEnd = InsertPostflop(pFacing, CEVTreeAction::kFold, 0, "");
    ASSERT_TRUE(pEnd && pEnd->m_bShowdown);
    // The call widened to every hand once the fold is there.
    CConditionsEVORList conditions;
    auto pList = std::make_unique<CConditionsEVANDList>();
    pList->AddRangeTextCondition("random");
    conditions.Add(std::move(pList));
    m_editor.ApplyPostflopConditions(*pFacing, 0, conditions);
    ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
    ASSERT_EQ(pFacing->m_pActions[1]->m_Frequency.m_dPercent, 0.0);

    reference_dealer::CReferenceDealer dealer(m_tree, 400000);
    for (int s : {5, 7, 9}) {
        const auto [dValue, dError] = dealer.ShowdownEquity(*pEnd, s);
        const EVSeatRecord& seat = pEnd->m_Seats[s];
        EXPECT_NEAR(seat.dEquity, dValue, 0.05 + 4 * std::hypot(seat.dEquityError, dError)) << "seat " << s;
    }
}

// The side-pot tree all in three ways: the main pot of 150 and the side pot of 100 would pay 7.5 and 5, the
// one pot of equal stacks 15; the hand pays the cap of 3 in every deal, whoever wins which pot.
TEST_F(CEVReferenceDealerTest, TheRakeCapHoldsForTheWholeHandWhateverItsPots)
{
    for (const double dSmallBlindStack : {50.0, 100.0}) {
        SCOPED_TRACE(dSmallBlindStack);
        SetUpTournament();
        CEVTreeNode* pBB = BuildSidePotTree(dSmallBlindStack);
        ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
        const CEVTreeNode* pEnd = pBB->m_pActions[0]->m_pChild;
        ASSERT_TRUE(pEnd->m_bShowdown);
        const CEVEndWorths::SeatWorths worths = m_calculator.GetEndWorths(pEnd);
        double dRake = 0;
        for (const CEVEndWorths::SeatWorth& w : worths)
            dRake += w.dRake;
        EXPECT_NEAR(dRake, 3.0, 1e-9);
    }
}

namespace {

constexpr int kPairOrBetter[16] = {8, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

class CEVBoardDealerTest : public ::testing::Test, public CEVCalculatorFixture
{
  protected:
    CEVBoardDealerTest()
    {
        StartEngineForTests();
        SetEngineRandomSeed(true, 5);
        m_calculator.SetEquitySource(nullptr);
        m_calculator.SetProgressSink(nullptr);
        m_calculator.SetWarningSink(nullptr);
        m_settings.m_nEVIterations = 400;
    }
    ~CEVBoardDealerTest() override { SetEngineRandomSeed(false); }

    // A cash table at 0.5 / 1 without rake, the seats at 100, the board's given cards.
    CEVTreeNode* NewTree(const std::vector<int>& anSeats, const char* pszBoard)
    {
        CEVTreeData::DeleteTree(m_tree.m_pRoot);
        m_tree.m_pRoot = nullptr;
        for (int s = 0; s < kEVSeats; ++s)
            m_tree.m_bUsed[s] = 0;
        m_tree.m_bCashGame = 1;
        m_tree.m_dRake = m_tree.m_dCap = m_tree.m_dRakeback = 0.0;
        for (int s : anSeats)
            m_tree.m_dStack[s] = 100.0;
        SetBoard(pszBoard);
        return Root(anSeats);
    }
    // Action nAction takes the hands of the hand-strength condition; the next one the hands left.
    static void Condition(CEVTreeNode& node, int nAction, const int (&anCondition)[16])
    {
        auto pList = std::make_unique<CConditionsEVANDList>();
        pList->AddHandStrengthCondition(100.0, anCondition);
        node.m_pActions[nAction]->m_Conditions.RemoveAll();
        node.m_pActions[nAction]->m_Conditions.Add(std::move(pList));
        node.m_pActions[nAction + 1]->RangeText() = CEVTreeData::kAllRemainingHands;
    }
    // Checked through from the first postflop street to nStreet; returns the node that opens nStreet.
    CEVTreeNode* CheckThrough(CEVTreeNode* pNode, const std::vector<int>& anOrder, int nStreet)
    {
        for (int s = 1; s < nStreet; ++s)
            for (size_t i = 0; i < anOrder.size(); ++i) {
                const bool bLast = i + 1 == anOrder.size();
                pNode = Act(pNode, CEVTreeAction::kCheck, 0.0, anOrder[(i + 1) % anOrder.size()],
                            bLast ? s + 1 : s);
            }
        return pNode;
    }

    // Heads-up: the small blind completes, the big blind checks; on the street the small blind bets 3, the
    // big blind raises to 99 with the hands of pRaise and folds the rest, the small blind calls 96 (with the
    // hands of pCall, folding the rest, where given). With pBet the small blind bets 3 on the flop with those
    // hands and checks the rest, and the big blind calls, before the street; earlier streets are checked
    // through.
    void BuildHeadsUp(const char* pszBoard, int nStreet, const int (*pRaise)[16], const int (*pCall)[16],
                      const int (*pBet)[16] = nullptr)
    {
        CEVTreeNode* pRoot = NewTree({8, 9}, pszBoard);
        CEVTreeNode* pNode = Act(pRoot, CEVTreeAction::kCall, 0.5, 9, 0);
        pNode = Act(pNode, CEVTreeAction::kCheck, 0.0, 8, 1);
        const double dIn = pBet ? 3.0 : 0.0; // put in on the flop before the street
        if (pBet) {
            CEVTreeNode* pFacing = Act(pNode, CEVTreeAction::kBetRaise, 3.0, 9, 1);
            CEVTreeNode* pChecked = Act(pNode, CEVTreeAction::kCheck, 0.0, 9, 1);
            Condition(*pNode, 0, *pBet);
            Act(pChecked, CEVTreeAction::kCheck, 0.0, 8, 2)->m_bShowdown = 1;
            pNode = Act(pFacing, CEVTreeAction::kCall, 3.0, 8, 2);
        } else {
            pNode = CheckThrough(pNode, {8, 9}, nStreet);
        }
        CEVTreeNode* pBB = Act(pNode, CEVTreeAction::kBetRaise, 3.0, 9, nStreet);
        CEVTreeNode* pSB = Act(pBB, CEVTreeAction::kBetRaise, 99.0 - dIn, 8, nStreet);
        Act(pBB, CEVTreeAction::kFold, 0.0, 8, nStreet)->m_bFoldEnd = 1;
        Condition(*pBB, 0, *pRaise);
        Act(pSB, CEVTreeAction::kCall, 96.0 - dIn, 9, nStreet)->m_bShowdown = 1;
        if (pCall) {
            Act(pSB, CEVTreeAction::kFold, 0.0, 9, nStreet)->m_bFoldEnd = 1;
            Condition(*pSB, 0, *pCall);
        }
    }
    // Three-handed, all limp: on the street the small blind checks, the big blind bets 3 with two pair or
    // better and checks the rest; the button calls with the hands of pCall and folds the rest, and the small
    // blind folds; after the check the button checks behind into a three-way showdown.
    void BuildThreeWay(const char* pszBoard, int nStreet, const int (&anCall)[16])
    {
        CEVTreeNode* pRoot = NewTree({7, 8, 9}, pszBoard);
        CEVTreeNode* pNode = Act(pRoot, CEVTreeAction::kCall, 1.0, 8, 0);
        pNode = Act(pNode, CEVTreeAction::kCall, 0.5, 9, 0);
        pNode = Act(pNode, CEVTreeAction::kCheck, 0.0, 8, 1);
        pNode = CheckThrough(pNode, {8, 9, 7}, nStreet);
        CEVTreeNode* pBB = Act(pNode, CEVTreeAction::kCheck, 0.0, 9, nStreet);
        CEVTreeNode* pBU = Act(pBB, CEVTreeAction::kBetRaise, 3.0, 7, nStreet);
        CEVTreeNode* pChecked = Act(pBB, CEVTreeAction::kCheck, 0.0, 7, nStreet);
        Condition(*pBB, 0, kTwoPairOrBetter);
        CEVTreeNode* pCalled = Act(pBU, CEVTreeAction::kCall, 3.0, 8, nStreet);
        CEVTreeNode* pFolded = Act(pBU, CEVTreeAction::kFold, 0.0, 8, nStreet);
        Condition(*pBU, 0, anCall);
        Act(pCalled, CEVTreeAction::kFold, 0.0, 9, nStreet)->m_bShowdown = 1;
        Act(pFolded, CEVTreeAction::kFold, 0.0, 9, nStreet)->m_bFoldEnd = 1;
        Act(pChecked, CEVTreeAction::kCheck, 0.0, 8, nStreet)->m_bShowdown = 1;
    }
};

// Every action that is taken: its frequency, the acting seat's equity and its EV, by the program and by the
// dealer, within four standard errors of the two (and a small rounding allowance).
TEST_F(CEVBoardDealerTest, FiguresBelowConditionsOnOpenBoardsMatchTheDealer)
{
    struct Case
    {
        const char* pszName;
        std::function<void()> build;
    };
    const Case aCases[] = {
        {"heads-up, unknown flop, raise with two pair or better",
         [&] { BuildHeadsUp("", 1, &kTwoPairOrBetter, nullptr); }},
        {"heads-up, unknown flop, raise with one pair or better",
         [&] { BuildHeadsUp("", 1, &kPairOrBetter, nullptr); }},
        {"heads-up, unknown turn after Kd7h2c",
         [&] { BuildHeadsUp("Kd7h2c", 2, &kTwoPairOrBetter, nullptr); }},
        {"heads-up, unknown river after Kd7h2c9s",
         [&] { BuildHeadsUp("Kd7h2c9s", 3, &kTwoPairOrBetter, nullptr); }},
        {"heads-up, unknown flop and turn, raise on the turn",
         [&] { BuildHeadsUp("", 2, &kTwoPairOrBetter, nullptr); }},
        {"heads-up, unknown flop, the call conditioned too",
         [&] { BuildHeadsUp("", 1, &kTwoPairOrBetter, &kPairOrBetter); }},
        {"heads-up, unknown flop and turn, a flop bet with one pair or better",
         [&] { BuildHeadsUp("", 2, &kTwoPairOrBetter, nullptr, &kPairOrBetter); }},
        {"three-way, unknown flop, the button calls with two pair or better",
         [&] { BuildThreeWay("", 1, kTwoPairOrBetter); }},
        {"three-way, unknown turn after Kd7h2c", [&] { BuildThreeWay("Kd7h2c", 2, kTwoPairOrBetter); }},
        {"heads-up, known flop Kd7h2c", [&] { BuildHeadsUp("Kd7h2c", 1, &kTwoPairOrBetter, nullptr); }},
    };
    std::string strTable;
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        c.build();
        ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
        reference_dealer::CBoardDealer dealer(m_tree, 250000);
        strTable += std::string("| ") + c.pszName + " | | | |\n";
        std::vector<CEVTreeNode*> aNodes;
        CEVCalculator::CollectNodes(m_tree.m_pRoot, true, true, true, true, aNodes);
        std::reverse(aNodes.begin(), aNodes.end());
        for (const CEVTreeNode* pNode : aNodes)
            for (int k = 0; k < pNode->GetActionCount(); ++k) {
                const CEVTreeAction& action = *pNode->m_pActions[k];
                if (action.m_nKind == CEVTreeAction::kFold || action.m_Frequency.m_dPercent <= 0)
                    continue;
                const std::string strAction = m_tree.DescribeNode(*pNode) + " " + pNode->GetActionLabel(k);
                SCOPED_TRACE(strAction);
                const auto frequency = dealer.Frequency(*pNode, k);
                const auto equity = dealer.Equity(*pNode, k);
                const auto ev = dealer.ActionEV(*pNode, k);
                const EVSeatResult& seat = action.m_Input.aSeats[size_t(pNode->m_nPlayer)];
                EXPECT_NEAR(action.m_Frequency.m_dPercent, frequency.dValue,
                            0.05 + 4 * std::hypot(action.m_Frequency.m_dError, frequency.dError));
                EXPECT_NEAR(seat.dEquity, equity.dValue,
                            0.2 + 4 * std::hypot(seat.dEquityError, equity.dError));
                EXPECT_NEAR(action.m_Input.m_dUnrakedEV, ev.dValue,
                            0.02 + 4 * std::hypot(action.m_Input.m_dEVError, ev.dError));
                char sz[400];
                std::snprintf(sz, sizeof sz,
                              "| %s | %.3f ± %.3f %% / %.3f ± %.3f %% | %.2f ± %.2f %% / %.2f ± %.2f %% | "
                              "%.3f ± %.3f / "
                              "%.3f ± %.3f |\n",
                              strAction.c_str(), action.m_Frequency.m_dPercent, action.m_Frequency.m_dError,
                              frequency.dValue, frequency.dError, seat.dEquity, seat.dEquityError,
                              equity.dValue, equity.dError, action.m_Input.m_dUnrakedEV,
                              action.m_Input.m_dEVError, ev.dValue, ev.dError);
                strTable += sz;
            }
    }
    std::cout
        << "[ dealer ] action | frequency program / dealer | equity program / dealer | EV program / dealer\n"
        << strTable;
}

} // namespace
