// Trees built from real hand histories: the pot, stacks, amounts to call and actions of each node are the
// hand's own figures (antes, blinds posted all in for less, names with brackets).
#include "common/CardText.h"
#include "controls/model/CardBitmapTags.h"
#include "core/cards/CardConversion.h"
#include "core/cards/HandEvaluator.h"
#include "core/range/HandRangeBase.h"
#include "ev/ChildFormViewEV.h"
#include "ev/StacksizesDialog.h"
#include "ev/model/EVComboSlots.h"
#include "ev/model/EVTreeBetting.h"
#include "ev/model/EVTreeData.h"
#include "ev/model/EVTreeGameFit.h"
#include "ev/model/TreeFileText.h"
#include "platform/base/FileIO.h"
#include "sharedobjects/model/HandHistoryParser.h"
#include "sharedobjects/model/HandHistoryParserPool.h"
#include "tests/gui/ev/TreeEditingFixture.h"
#include "tests/sharedobjects/model/HandHistoryFixtures.h"
#include "tests/sharedobjects/model/HandSeatsFixtures.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WindowShot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <wx/textctrl.h>

namespace {

using A = CEVTreeAction;

// One node on the line of play and the action taken there.
struct Step
{
    int nPlayer;
    double dPot; // not compared when negative
    double dToCall, dStack;
    int nKind;
    double dAmount;
};

// The game a take sets: blinds, the pot before the first action, cash game or not, table size.
struct Game
{
    double dSB, dBB, dPot;
    int bCashGame, nTableSize;
};

// One seat's hands on a given board with their weights.
struct DealtHand
{
    CardMask mask;
    HandValue nValue;
    double dWeight;
};

std::vector<DealtHand> DealtHands(const std::string& strRange, CardMask board)
{
    CHandRangeBase range("random");
    range.SetText(strRange, kNoRankings);
    std::vector<DealtHand> aHands;
    ForEachComboSlot([&](int r1, int s1, int r2, int s2) {
        const CardMask mask = RangeHandMask(r1, s1, r2, s2);
        if (range.GetComboFlag(r1, s1, r2, s2) && !mask.Overlaps(board))
            aHands.push_back({mask, EvaluateMask(mask | board), range.GetComboWeight(r1, s1, r2, s2)});
    });
    return aHands;
}

CardMask BoardMask(const std::string& strBoard)
{
    CardMask board{};
    for (size_t i = 0; i + 1 < strBoard.size(); i += 2) {
        int nRank = -1;
        int nSuit = -1;
        ParseCardText(std::string_view(strBoard).substr(i, 2), nRank, nSuit);
        board |= RangeCardMask(nRank, nSuit);
    }
    return board;
}

// Each seat's share of the pot (percent) when every hand of the ranges is dealt out on the 5-card board,
// weighted as the ranges weight them, ties shared.
std::vector<double> ThreeWayShares(const std::string& strBoard, const std::vector<std::string>& astrRanges)
{
    std::vector<std::vector<DealtHand>> aaHands;
    for (const std::string& strRange : astrRanges)
        aaHands.push_back(DealtHands(strRange, BoardMask(strBoard)));
    std::vector<double> adShare(3, 0.0);
    double dTotal = 0.0;
    for (const DealtHand& a : aaHands[0])
        for (const DealtHand& b : aaHands[1]) {
            if (a.mask.Overlaps(b.mask))
                continue;
            for (const DealtHand& c : aaHands[2]) {
                if (c.mask.Overlaps(a.mask | b.mask))
                    continue;
                const double w = a.dWeight * b.dWeight * c.dWeight;
                const HandValue anValue[] = {a.nValue, b.nValue, c.nValue};
                const HandValue nBest = std::max({a.nValue, b.nValue, c.nValue});
                const int nWinners = int(std::count(std::begin(anValue), std::end(anValue), nBest));
                for (int i = 0; i < 3; ++i)
                    if (anValue[i] == nBest)
                        adShare[size_t(i)] += w / nWinners;
                dTotal += w;
            }
        }
    for (double& d : adShare)
        d = dTotal > 0.0 ? 100.0 * d / dTotal : 0.0;
    return adShare;
}

class CHandTakeTest : public CTreeEditingTest
{
  protected:
    // Takes the hand into the window's tree; false when it is no valid hand or the take refuses it.
    bool Take(const char* pszText)
    {
        CHandHistoryParser hand;
        hand.Parse(pszText);
        if (!hand.IsParsed())
            return false;
        return m_pView->TakeHandFromHistory(hand) && m_tree.m_pRoot != nullptr;
    }

    // The game the take set: blinds, the pot before the first action, cash game or not, table size.
    void ExpectGame(double dSB, double dBB, double dPot, int bCashGame, int nTableSize) const
    {
        EXPECT_EQ(m_tree.m_dSB, dSB);
        EXPECT_EQ(m_tree.m_dBB, dBB);
        EXPECT_EQ(m_tree.m_dPot, dPot);
        EXPECT_EQ(m_tree.m_bCashGame, bCashGame);
        EXPECT_EQ(m_tree.m_nTableSize, nTableSize);
    }

    // The figure "EQ: x%" of the node, -1 without one.
    double FigureEquity(const CEVTreeNode& node) const
    {
        for (const std::string& strFigure : m_pView->GetFigureTexts(node))
            if (strFigure.rfind("EQ: ", 0) == 0)
                return std::stod(strFigure.substr(4));
        ADD_FAILURE() << "no EQ figure";
        return -1;
    }

    // Compares the line from the root (each node with one action) with the expected steps; the node the
    // line ends at.
    const CEVTreeNode* ExpectLine(const std::vector<Step>& aSteps)
    {
        const CEVTreeNode* pNode = m_tree.m_pRoot;
        for (size_t i = 0; i < aSteps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i + 1));
            const Step& step = aSteps[i];
            if (!pNode || pNode->GetActionCount() != 1) {
                ADD_FAILURE() << "the line ends before this step";
                return pNode;
            }
            EXPECT_EQ(pNode->m_nPlayer, step.nPlayer);
            if (step.dPot >= 0) {
                EXPECT_NEAR(pNode->m_dPot, step.dPot, 1e-9);
            }
            EXPECT_NEAR(pNode->m_dToCall, step.dToCall, 1e-9);
            EXPECT_NEAR(pNode->m_dStack, step.dStack, 1e-9);
            EXPECT_EQ(pNode->m_pActions[0]->m_nKind, step.nKind);
            EXPECT_NEAR(pNode->m_pActions[0]->m_dAmount, step.dAmount, 1e-9);
            pNode = pNode->m_pActions[0]->m_pChild;
        }
        EXPECT_NE(pNode, nullptr);
        if (pNode) {
            EXPECT_EQ(pNode->GetActionCount(), 0) << "an action nobody made";
        }
        return pNode;
    }
};

} // namespace

// Antes 4 x 50, blinds 400/800, the cut-off all in for the 3425 the ante left her: the antes are the pot
// before the first action, the stacks are what the antes leave, and the all-in call ends at the showdown.
TEST_F(CHandTakeTest, AntesAreThePotBeforeTheFirstActionAndComeOffTheStacks)
{
    std::fill(std::begin(m_tree.m_dPayout), std::end(m_tree.m_dPayout), 100.0); // never chosen
    ASSERT_TRUE(Take(kStarsAnteAllInHand));
    ExpectGame(400, 800, 200, 0, 2);
    // Cut-off, button, small and big blind in seats 6 to 9, each stack less the ante.
    const double adStacks[] = {3425, 11150, 8910, 15280};
    for (int s = 6; s <= 9; ++s) {
        EXPECT_EQ(m_tree.m_bUsed[s], 1) << s;
        EXPECT_EQ(m_tree.m_dStack[s], adStacks[s - 6]) << s;
    }
    // Root pot 200 + 400 + 800; after the raise to 3425: 4825; the big blind calls 3425 - 800.
    const CEVTreeNode* pEnd = ExpectLine({{6, 1400, 800, 3425, A::kBetRaise, 3425},
                                          {7, 4825, 3425, 11150, A::kFold, 0},
                                          {8, 4825, 3025, 8510, A::kFold, 0},
                                          {9, 4825, 2625, 14480, A::kCall, 2625}});
    ASSERT_NE(pEnd, nullptr);
    EXPECT_EQ(pEnd->m_bShowdown, 1);
    EXPECT_NEAR(pEnd->m_dPot, 7450, 1e-9); // "Total pot 7450"
    // A tournament tree with payouts nobody chose gets the usual three places.
    EXPECT_EQ(std::vector<double>(std::begin(m_tree.m_dPayout), std::begin(m_tree.m_dPayout) + 4),
              (std::vector<double>{50, 30, 20, 0}));
    // Payouts chosen before are kept.
    const double adChosen[kEVSeats] = {65, 35};
    std::copy(std::begin(adChosen), std::end(adChosen), m_tree.m_dPayout);
    ASSERT_TRUE(Take(kStarsAnteAllInHand));
    EXPECT_EQ(std::vector<double>(std::begin(m_tree.m_dPayout), std::begin(m_tree.m_dPayout) + 3),
              (std::vector<double>{65, 35, 0}));
}

// The big blind posts 11 of 20 all in (antes 8 x 3): the blinds stay 10/20, the big blind is all in with
// 11 and never acts; the hero calls the whole 20, the 9 over the big blind's 11 go back to him.
TEST_F(CHandTakeTest, ABigBlindPostedAllInForLessStaysTheLevel)
{
    ASSERT_TRUE(Take(kStarsAllInBlindHand));
    ExpectGame(10, 20, 24, 0, 6);
    EXPECT_EQ(m_tree.m_dStack[9], 11.0);
    EXPECT_EQ(m_tree.m_dStack[4], 1497.0); // the hero, MP2
    // Seats 2 to 8 act, the big blind (9) never: he is all in. Root pot 24 + 10 + 11; after the hero's
    // call 65.
    const CEVTreeNode* pEnd = ExpectLine({{2, 45, 20, 1477, A::kFold, 0},
                                          {3, 45, 20, 2207, A::kFold, 0},
                                          {4, 45, 20, 1497, A::kCall, 20},
                                          {5, 65, 20, 887, A::kFold, 0},
                                          {6, 65, 20, 1372, A::kFold, 0},
                                          {7, 65, 20, 1647, A::kFold, 0},
                                          {8, 65, 10, 1497, A::kFold, 0}});
    ASSERT_NE(pEnd, nullptr);
    EXPECT_EQ(pEnd->m_bShowdown, 1);
    EXPECT_NEAR(pEnd->m_dPot, 56, 1e-9); // "Total pot 56": 24 + 10 + 11 + 11
    SaveWindowShot(m_pFrame, "ev-window-all-in-blind-tree");
}

// The same on 888poker, where only the hand line names the level: antes 3 x 25, the big blind all in with
// 125, the small blind completes to 200 and the 75 over the big blind's 125 go back to him.
TEST_F(CHandTakeTest, An888BigBlindPostedAllInForLessStaysTheLevel)
{
    ASSERT_TRUE(Take(k888AllInBlindHand));
    ExpectGame(100, 200, 75, 0, 1);
    EXPECT_EQ(m_tree.m_dStack[9], 125.0);
    const CEVTreeNode* pEnd =
        ExpectLine({{7, 300, 200, 4975, A::kFold, 0}, {8, 300, 100, 5875, A::kCall, 100}});
    ASSERT_NE(pEnd, nullptr);
    EXPECT_EQ(pEnd->m_bShowdown, 1);
    EXPECT_NEAR(pEnd->m_dPot, 325, 1e-9); // "Emil collected [ 325 ]"
}

// Hands taken to their showdown: the seats in use with their stacks, the line of play with its pots and
// amounts, and the showdown with the hand's total pot and the players who showed down. A blind posted all in
// for less keeps his seat and reaches the showdown; chips of a caller who folds later stay in the pot;
// amounts written with decimal commas are the hand's amounts.
TEST_F(CHandTakeTest, ATakenHandRunsAsPlayedToItsShowdown)
{
    struct Case
    {
        const char* pszName;
        const char* pszHand;
        Game game;
        std::vector<double> adStacks; // of the seats in use, the big blind (9) last
        std::vector<Step> aSteps;
        double dTotalPot;            // "Total pot" of the hand
        std::vector<int> anShowdown; // the seats that show down
        const char* pszShot = nullptr;
    };
    // Cut-off 6, button 7, small blind 8 all in for 0.06, big blind 9. Root pot 0.25 + 0.06; the raise to
    // 1 (1.56), the cut-off's call (2.31); the flop bet of 1.50 called: 0.06 + 0.25 + 3 x 1 + 2 x 1.50.
    const std::vector<Step> aSmallBlindAllIn = {
        {6, 0.31, 0.25, 20, A::kCall, 0.25}, {7, 0.56, 0.25, 25, A::kBetRaise, 1},
        {9, 1.56, 0.75, 9.75, A::kFold, 0},  {6, 1.56, 0.75, 19.75, A::kCall, 0.75},
        {6, 2.31, 0, 19, A::kCheck, 0},      {7, 2.31, 0, 24, A::kBetRaise, 1.50},
        {6, 3.81, 1.50, 19, A::kCall, 1.50}, {6, 5.31, 0, 17.50, A::kCheck, 0},
        {7, 5.31, 0, 22.50, A::kCheck, 0},   {6, 5.31, 0, 17.50, A::kCheck, 0},
        {7, 5.31, 0, 22.50, A::kCheck, 0}};
    const std::vector<Step> aAnteAllIn = {
        {4, 138, 60, 1792, A::kFold, 0},    {6, 138, 60, 2992, A::kBetRaise, 260},
        {7, 398, 260, 1992, A::kFold, 0},   {8, 398, 230, 1462, A::kFold, 0},
        {9, 398, 200, 2432, A::kCall, 200}, {9, 598, 0, 2232, A::kCheck, 0},
        {6, 598, 0, 2732, A::kCheck, 0},    {9, 598, 0, 2232, A::kCheck, 0},
        {6, 598, 0, 2732, A::kCheck, 0},    {9, 598, 0, 2232, A::kCheck, 0},
        {6, 598, 0, 2732, A::kCheck, 0}};
    const Case aCases[] = {
        // Antes 30 + 25 + 11 = 66 at the root; the hero raises to 180 (246), Olga calls (426); on the flop
        // the hero bets 300 (726), Olga folds and the 300 go back: 30 + 25 + 11 + 180 + 180.
        {"tournament, antes, big blind all in for 11",
         kStarsAllInBlindFoldedCallerHand,
         {25, 50, 30, 0, 4},
         {1885, 2345, 1255, 3000, 1470, 11},
         {{4, 66, 50, 1885, A::kFold, 0},
          {5, 66, 50, 2345, A::kBetRaise, 180},
          {6, 246, 180, 1255, A::kCall, 180},
          {7, 426, 180, 3000, A::kFold, 0},
          {8, 426, 155, 1445, A::kFold, 0},
          {5, 426, 0, 2165, A::kBetRaise, 300},
          {6, 726, 300, 1075, A::kFold, 0}},
         426,
         {5, 9}},
        // 50 + 40 = 90 at the root; raise to 300 (390), call (690), the flop bet of 450 folded to and
        // returned: 50 + 40 + 300 + 300.
        {"cash, big blind all in for 40",
         kStarsCashAllInBlindFoldedCallerHand,
         {50, 100, 0, 1, 3},
         {12000, 9500, 10000, 8000, 40},
         {{5, 90, 100, 12000, A::kBetRaise, 300},
          {6, 390, 300, 9500, A::kCall, 300},
          {7, 690, 300, 10000, A::kFold, 0},
          {8, 690, 250, 7950, A::kFold, 0},
          {5, 690, 0, 11700, A::kBetRaise, 450},
          {6, 1140, 450, 9200, A::kFold, 0}},
         690,
         {5, 9}},
        {"cash, small blind all in for 0.06, no antes",
         kStarsSmallBlindAllInHand,
         {0.10, 0.25, 0, 1, 2},
         {20, 25, 0.06, 10},
         aSmallBlindAllIn,
         5.31,
         {6, 7, 8}},
        {"888poker, small blind all in for 0.06, no antes",
         k888SmallBlindAllInHand,
         {0.10, 0.25, 0, 1, 2},
         {20, 25, 0.06, 10},
         aSmallBlindAllIn,
         5.31,
         {6, 7, 8},
         "ev-window-small-blind-all-in-tree"},
        // Button 7, small blind 8, big blind 9, every amount with a decimal comma: root 0.15, the raise to
        // 0.30 (0.45), the call (0.65); 0.50 bet and called (1.65), 1.40 bet and called (4.45).
        {"888poker, decimal commas, river showdown",
         k888DecimalCommaShowdownHand,
         {0.05, 0.10, 0, 1, 1},
         {10.50, 5, 12.25},
         {{7, 0.15, 0.10, 10.50, A::kBetRaise, 0.30},
          {8, 0.45, 0.25, 4.95, A::kFold, 0},
          {9, 0.45, 0.20, 12.15, A::kCall, 0.20},
          {9, 0.65, 0, 11.95, A::kCheck, 0},
          {7, 0.65, 0, 10.20, A::kBetRaise, 0.50},
          {9, 1.15, 0.50, 11.95, A::kCall, 0.50},
          {9, 1.65, 0, 11.45, A::kBetRaise, 1.40},
          {7, 3.05, 1.40, 9.70, A::kCall, 1.40},
          {9, 4.45, 0, 10.05, A::kCheck, 0},
          {7, 4.45, 0, 8.30, A::kCheck, 0}},
         4.45,
         {7, 9},
         "ev-window-decimal-comma-tree"},
        // Antes 6 x 8, Eli (MP, seat 5) all in by his: EP 4, CO 6, BU 7, SB 8, BB 9 act, MP never. Root pot
        // 48 + 30 + 60; the raise to 260 (398), the big blind's call (598), checked down: 48 of it Eli's.
        {"tournament, an ante puts a player all in",
         kStarsAnteAllInShowdownHand,
         {30, 60, 48, 0, 4},
         {1792, 0, 2992, 1992, 1492, 2492},
         aAnteAllIn,
         598,
         {5, 6, 9},
         "ev-window-ante-all-in-tree"},
        {"888poker tournament, an ante puts a player all in",
         k888AnteAllInShowdownHand,
         {30, 60, 48, 0, 4},
         {1792, 0, 2992, 1992, 1492, 2492},
         aAnteAllIn,
         598,
         {5, 6, 9}},
        // "45,300 in chips" less the 200 ante: 45,100; the raise to 4,500, the flop bet of 6,000 raised all
        // in
        // to 33,500 and called: 800 + 1,000 + 2 x 4,500 + 2 x 33,500.
        {"tournament, thousands grouped with commas",
         kStarsThousandsTournamentHand,
         {1000, 2000, 800, 0, 2},
         {52275, 45100, 61650, 38000},
         {{6, 3800, 2000, 52275, A::kBetRaise, 4500},
          {7, 8300, 4500, 45100, A::kFold, 0},
          {8, 8300, 3500, 60650, A::kFold, 0},
          {9, 8300, 2500, 36000, A::kCall, 2500},
          {9, 10800, 0, 33500, A::kCheck, 0},
          {6, 10800, 0, 47775, A::kBetRaise, 6000},
          {9, 16800, 6000, 33500, A::kBetRaise, 33500},
          {6, 50300, 27500, 41775, A::kCall, 27500}},
         77800,
         {6, 9},
         "ev-window-thousands-tree"},
        // "$1,500", "$2,250.50", "$1,980"; the three-bet to $1,100, the flop bet of Ann's last $400 called.
        {"cash, thousands grouped with commas",
         kStarsThousandsCashHand,
         {5, 10, 0, 1, 1},
         {1500, 2250.50, 1980},
         {{7, 15, 10, 1500, A::kBetRaise, 35},
          {8, 50, 30, 2245.50, A::kBetRaise, 1100},
          {9, 1145, 1090, 1970, A::kFold, 0},
          {7, 1145, 1065, 1465, A::kCall, 1065},
          {8, 2210, 0, 1150.50, A::kBetRaise, 400},
          {7, 2610, 400, 400, A::kCall, 400}},
         3010,
         {7, 8}},
        // "50 000" and "50,000" less the 100 ante; the hero calls all in for his last 42,900 of Jon's 47,400.
        {"888poker tournament, thousands grouped with a blank and with commas",
         k888ThousandsTournamentHand,
         {500, 1000, 300, 0, 1},
         {48400, 49900, 49900},
         {{7, 1800, 1000, 48400, A::kBetRaise, 2500},
          {8, 4300, 2000, 49400, A::kFold, 0},
          {9, 4300, 1500, 48900, A::kCall, 1500},
          {9, 5800, 0, 47400, A::kCheck, 0},
          {7, 5800, 0, 45900, A::kBetRaise, 3000},
          {9, 8800, 3000, 47400, A::kBetRaise, 47400},
          {7, -1, 42900, 42900, A::kCall, 42900}},
         97600,
         {7, 9}},
        // "1.234,50 \xE2\x82\xAC": a point groups the thousands, the comma is the decimal point.
        {"888poker cash in euros, a point grouping thousands and a decimal comma",
         k888EuroCashHand,
         {0.5, 1, 0, 1, 1},
         {1234.5, 800, 95.25},
         {{7, 1.5, 1, 1234.5, A::kBetRaise, 3},
          {8, 4.5, 2.5, 799.5, A::kFold, 0},
          {9, 4.5, 2, 94.25, A::kCall, 2},
          {9, 6.5, 0, 92.25, A::kCheck, 0},
          {7, 6.5, 0, 1231.5, A::kBetRaise, 4.5},
          {9, 11, 4.5, 92.25, A::kCall, 4.5},
          {9, 15.5, 0, 87.75, A::kCheck, 0},
          {7, 15.5, 0, 1227, A::kCheck, 0},
          {9, 15.5, 0, 87.75, A::kBetRaise, 10},
          {7, 25.5, 10, 1227, A::kCall, 10}},
         35.5,
         {7, 9},
         "ev-window-euro-thousands-tree"},
    };
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("evhandtake");
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        ASSERT_TRUE(Take(c.pszHand));
        ExpectGame(c.game.dSB, c.game.dBB, c.game.dPot, c.game.bCashGame, c.game.nTableSize);
        const int nFirst = kEVSeats - int(c.adStacks.size());
        for (int s = 0; s < kEVSeats; ++s) {
            EXPECT_EQ(m_tree.m_bUsed[s], s >= nFirst ? 1 : 0) << s;
            if (s >= nFirst) {
                EXPECT_NEAR(m_tree.m_dStack[s], c.adStacks[size_t(s - nFirst)], 1e-9) << s;
            }
        }
        const CEVTreeNode* pEnd = ExpectLine(c.aSteps);
        ASSERT_NE(pEnd, nullptr);
        EXPECT_EQ(pEnd->m_bShowdown, 1);
        EXPECT_NEAR(pEnd->m_dPot, c.dTotalPot, 1e-9);
        int anIn[kEVSeats] = {};
        CEVTreeBetting(m_tree).CountActivePlayers(pEnd, anIn, false);
        std::vector<int> anShowdown;
        for (int s = 0; s < kEVSeats; ++s)
            if (anIn[s])
                anShowdown.push_back(s);
        EXPECT_EQ(anShowdown, c.anShowdown);
        // A seat at the showdown that never acts (all in by a blind or an ante) is a seat of every node on
        // the way, with all his hands.
        for (int s : c.anShowdown) {
            if (std::any_of(c.aSteps.begin(), c.aSteps.end(),
                            [&](const Step& step) { return step.nPlayer == s; }))
                continue;
            for (const CEVTreeNode* pNode = m_tree.m_pRoot; pNode != pEnd;
                 pNode = pNode->m_pActions[0]->m_pChild) {
                EXPECT_EQ(pNode->m_Seats[s].strRange, "random") << pNode->m_strHistoryLine << ", seat " << s;
            }
            EXPECT_EQ(pEnd->m_Seats[s].strRange, "random") << s;
        }
        if (c.pszShot) {
            ScrollInto(m_pView->GetEquityTextRect(*pEnd));
            SaveWindowShot(m_pFrame, c.pszShot);
        }
        // The game check that opening a tree runs takes the tree, and the file saved opens as it was saved.
        CEVTreeGameFit fit(m_tree);
        EXPECT_EQ(fit.CheckGameFigures(), "");
        EXPECT_TRUE(fit.FitsItsGame());
        const std::string strPath = strFolder + "/taken.bev";
        ASSERT_TRUE(WriteFileAtomic(strPath, EncodeTreeFileBytes(m_tree.GetTreeText())));
        // The taken tree is the user's: opening another asks first; No lets it go.
        CMessageBoxRecorder recorder;
        recorder.QueueAnswer(IDNO);
        ASSERT_TRUE(m_pFrame->OpenTreeFile(strPath));
        ASSERT_EQ(recorder.GetBoxes().size(), 1u);
        EXPECT_TRUE(recorder.GetLastText().StartsWith("Save changes to ")) << recorder.GetLastText();
        ExpectLine(c.aSteps);
    }
}

// The big blind all in for less, a raiser and a caller who folds to the flop bet: the showdown is the
// raiser's against the big blind on the whole board, whatever the folder held. Random against random on a
// given board shares the pot equally.
TEST_F(CHandTakeTest, TheShowdownOfAHandWhoseCallerFoldedLaterNamesThePlayersAtIt)
{
    ASSERT_TRUE(Take(kStarsCashAllInBlindFoldedCallerHand));
    // The caller (Xena, seat 6) with aces only.
    CEVTreeNode* pCaller = m_tree.m_pRoot->m_pActions[0]->m_pChild;
    ASSERT_EQ(pCaller->m_nPlayer, 6);
    pCaller->m_pActions[0]->RangeText() = "AA";
    m_pView->Calculate(true);
    const CEVTreeNode* pEnd = m_tree.m_pRoot;
    while (pEnd->GetActionCount() == 1)
        pEnd = pEnd->m_pActions[0]->m_pChild;
    ASSERT_EQ(pEnd->m_bShowdown, 1);
    ASSERT_EQ(pEnd->m_bEquityCalculated, 1);
    EXPECT_EQ(pEnd->m_nPlayer, 5); // the raiser
    const std::vector<std::string> astrFigures = m_pView->GetFigureTexts(*pEnd);
    EXPECT_NE(std::find(astrFigures.begin(), astrFigures.end(), "EQ: 50%"), astrFigures.end());
    for (int s = 0; s < kEVSeats; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(pEnd->m_Seats[s].strRange.empty(), s != 5 && s != 9);
    }

    ScrollInto(m_pView->GetEquityTextRect(*pEnd));
    const wxString strTip = TipAt(Centre(m_pView->GetEquityTextRect(*pEnd)));
    // The raiser (seat 5, MP of five) and the big blind, each with half the pot; not the folder.
    EXPECT_TRUE(strTip.Contains("<td><b>MP</b></td>\n\t\t<td align=right><font color=red>&nbsp;50%"))
        << strTip;
    EXPECT_TRUE(strTip.Contains("<td><b>BB</b></td>\n\t\t<td align=right><font color=red>&nbsp;50%"))
        << strTip;
    EXPECT_FALSE(strTip.Contains("<td><b>CO</b></td>")) << strTip;
    // The board of the showdown: flop, turn and river.
    auto tag = [](const char* pszCard) {
        int nRank = -1;
        int nSuit = -1;
        ParseCardText(pszCard, nRank, nSuit);
        return GetCardBitmapTag(nRank, nSuit, 0);
    };
    const std::string strBoard = tag("9h") + tag("6c") + tag("2d") + " " + tag("Ts") + " " + tag("3h");
    EXPECT_TRUE(strTip.Contains(strBoard)) << strTip;
    SaveWindowShot(m_pView->GetToolTip().GetTipWindow(), "ev-showdown-tip-after-a-later-fold");
}

// The small blind posted all in for 0.06 never acts, yet stays in the hand to the showdown: every node counts
// him among its seats (not the big blind, who is still to act, then folds), and the river nodes' "EQ:" is the
// player's share of the three-way pot, as at the showdown. With the cut-off's aces it is what dealing out
// every hand of the three seats on the board gives; with every seat on all hands, a third each.
TEST_F(CHandTakeTest, EveryNodeCountsTheBlindAllInForLessWhoNeverActs)
{
    struct Case
    {
        const char* pszCall; // the cut-off's call of the raise
        bool bBruteForce;
        const char* pszShot;
    };
    for (const Case& c :
         {Case{"random", false, "ev-river-equity-with-a-blind-all-in"}, Case{"AA", true, nullptr}}) {
        SCOPED_TRACE(c.pszCall);
        ASSERT_TRUE(Take(k888SmallBlindAllInHand));
        CEVTreeNode* pCall =
            m_tree.m_pRoot->m_pActions[0]->m_pChild->m_pActions[0]->m_pChild->m_pActions[0]->m_pChild;
        ASSERT_EQ(pCall->m_nPlayer, 6);
        pCall->m_pActions[0]->RangeText() = c.pszCall;
        m_pView->Calculate(true);
        std::vector<const CEVTreeNode*> apLine;
        const CEVTreeNode* pEnd = m_tree.m_pRoot;
        for (; pEnd->GetActionCount() == 1; pEnd = pEnd->m_pActions[0]->m_pChild)
            apLine.push_back(pEnd);
        ASSERT_EQ(pEnd->m_bShowdown, 1);
        ASSERT_EQ(apLine.size(), 11u);
        for (const CEVTreeNode* pNode : apLine) {
            SCOPED_TRACE(pNode->m_strHistoryLine);
            EXPECT_EQ(pNode->m_Seats[8].strRange, "random");
            if (pNode->m_nPlayer != 9) {
                EXPECT_EQ(pNode->m_Seats[9].strRange, "");
            }
        }

        std::vector<double> adShares(3, 100.0 / 3.0);
        if (c.bBruteForce)
            adShares = ThreeWayShares(m_tree.GetBoardText(2), {c.pszCall, "random", "random"});
        // Three seats' deals are sampled: within a point.
        for (int s = 6; s <= 8; ++s) {
            EXPECT_NEAR(pEnd->m_Seats[s].dEquity, adShares[size_t(s - 6)], 1.0) << s;
        }
        for (const CEVTreeNode* pNode : {apLine[9], apLine[10]}) {
            SCOPED_TRACE(pNode->m_strHistoryLine);
            ASSERT_EQ(pNode->m_nStreet, 3);
            EXPECT_NEAR(FigureEquity(*pNode), adShares[size_t(pNode->m_nPlayer - 6)], 1.0);
            EXPECT_NEAR(FigureEquity(*pNode), pEnd->m_Seats[pNode->m_nPlayer].dEquity, 1.0);
        }
        if (c.pszShot) {
            ScrollInto(m_pView->GetEquityTextRect(*pEnd));
            SaveWindowShot(m_pFrame, c.pszShot);
            // The tip of the cut-off's river check has a row of the small blind's, none of the big blind's.
            const wxString strTip = TipAt(Centre(m_pView->GetLabelRect(*apLine[9], 0)));
            EXPECT_TRUE(strTip.Contains("<td><b>SB</b></td>")) << strTip;
            EXPECT_FALSE(strTip.Contains("<td><b>BB</b></td>")) << strTip;
            SaveWindowShot(m_pView->GetToolTip().GetTipWindow(), "ev-river-equity-tip-with-a-blind-all-in");
        }
    }
}

// Names with brackets take their own seats; nothing of the tree taken before stays.
TEST_F(CHandTakeTest, NamesWithBracketsTakeTheirSeats)
{
    ASSERT_TRUE(Take(kStarsAnteAllInHand));
    m_tree.m_dStack[9] = 17100.8;
    m_tree.m_strNote = "the tree before";
    ASSERT_TRUE(Take(kStarsBracketNamesHand));
    ExpectGame(0.05, 0.10, 0, 1, 4);
    EXPECT_EQ(m_tree.m_strNote, "");
    EXPECT_EQ(m_tree.GetBoardText(1), "8c5h2dKs");
    // EP Zed, MP J.R., CO hero, BU Büro.Max 2, SB Ann (NL), BB Bo (Two Words) in seats 4 to 9.
    const double adStacks[] = {12.30, 4.75, 10.12, 10.40, 9.85, 10};
    for (int s = 0; s < kEVSeats; ++s) {
        EXPECT_EQ(m_tree.m_bUsed[s], s >= 4 ? 1 : 0) << s;
        if (s >= 4) {
            EXPECT_EQ(m_tree.m_dStack[s], adStacks[s - 4]) << s;
        }
    }
    // Preflop to 1 each (pot 2.10 with the big blind's 0.10), the flop bet of 1.20 called, the turn bet
    // folded to.
    const CEVTreeNode* pEnd = ExpectLine({{4, 0.15, 0.10, 12.30, A::kFold, 0},
                                          {5, 0.15, 0.10, 4.75, A::kFold, 0},
                                          {6, 0.15, 0.10, 10.12, A::kBetRaise, 0.30},
                                          {7, 0.45, 0.30, 10.40, A::kFold, 0},
                                          {8, 0.45, 0.25, 9.80, A::kBetRaise, 1},
                                          {9, 1.40, 0.90, 9.90, A::kFold, 0},
                                          {6, 1.40, 0.70, 9.82, A::kCall, 0.70},
                                          {8, 2.10, 0, 8.85, A::kBetRaise, 1.20},
                                          {6, 3.30, 1.20, 9.12, A::kCall, 1.20},
                                          {8, 4.50, 0, 7.65, A::kCheck, 0},
                                          {6, 4.50, 0, 7.92, A::kBetRaise, 2.10},
                                          {8, 6.60, 2.10, 7.65, A::kFold, 0}});
    ASSERT_NE(pEnd, nullptr);
    EXPECT_EQ(pEnd->m_bFoldEnd, 1);
    EXPECT_EQ(m_tree.m_pRoot->m_strHistoryLine, "Zed folds");
}

// Hands whose amounts make no game are refused by the take with the hand and the line named, and the tree
// on screen stays as it was: a stack below or at 0, an ante above the stack, a raise to a negative amount, a
// bet above the stack.
TEST_F(CHandTakeTest, AHandWhoseAmountsMakeNoGameIsRefusedWithItsLine)
{
    struct Case
    {
        const char* pszName;
        const char* pszHand;
        const char* pszLine;   // the line of the hand replaced
        const char* pszFaulty; // by this one
        const char* pszReason;
    };
    const Case aCases[] = {
        {"PokerStars cash, a stack below 0", kStarsThousandsCashHand, "Seat 3: Hero ($1,980 in chips)",
         "Seat 3: Hero (-$5 in chips)",
         "The hand #240000000002 was not taken: the stack (-5) must be above 0."},
        {"PokerStars cash, a raise to a negative amount", kStarsThousandsCashHand, "Ann: raises $25 to $35",
         "Ann: raises $-3 to $-2", "The hand #240000000002 was not taken: a negative amount (-2)."},
        {"PokerStars tournament, a bet above the stack", kStarsThousandsTournamentHand, "Hero: bets 6,000",
         "Hero: bets 60,000",
         "The hand #240000000001 was not taken: no stack can make 60000 (the player has 47775)."},
        {"888poker tournament, a stack of 0", k888ThousandsTournamentHand, "Seat 1: Ida ( 50 000 )",
         "Seat 1: Ida ( 0 )", "The hand #600100400 was not taken: the stack (0) must be above 0."},
        {"888poker tournament, an ante above the stack", k888ThousandsTournamentHand,
         "Seat 1: Ida ( 50 000 )", "Seat 1: Ida ( 50 )",
         "The hand #600100400 was not taken: the ante is more than the stack (50)."},
    };
    ASSERT_TRUE(Take(kStarsAnteAllInHand));
    const std::string strShown = m_tree.GetTreeText();
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        std::string strHand = c.pszHand;
        const size_t nLine = strHand.find(c.pszLine);
        ASSERT_NE(nLine, std::string::npos);
        strHand.replace(nLine, std::string(c.pszLine).size(), c.pszFaulty);
        CMessageBoxRecorder recorder;
        EXPECT_FALSE(Take(strHand.c_str()));
        ASSERT_EQ(recorder.GetBoxes().size(), 1u);
        // The line named is the one of the hand: the ante's line where the ante is too much.
        const std::string strLine = std::string(c.pszReason).find("ante") != std::string::npos
                                        ? std::string("Ida posts ante [100]")
                                        : std::string(c.pszFaulty);
        EXPECT_EQ(recorder.GetLastText(), wxString::FromUTF8(std::string(c.pszReason) + "\n" + strLine));
        EXPECT_EQ(m_tree.GetTreeText(), strShown);
    }
}

// A big blind all in by his ante posts no blind: he keeps his seat (9, stack 0) and the others theirs, the
// blinds are the table's 50/100, and the hand runs to its showdown of three: antes 60, the small blind's
// 50, the hero's raise to 300 (410) called by the small blind (660), checked down.
TEST_F(CHandTakeTest, ABigBlindAllInByHisAnteKeepsEverySeat)
{
    const std::vector<Step> aSteps = {
        {4, 110, 100, 1790, A::kFold, 0},       {5, 110, 100, 2190, A::kFold, 0},
        {6, 110, 100, 3990, A::kBetRaise, 300}, {7, 410, 300, 2990, A::kFold, 0},
        {8, 410, 250, 2440, A::kCall, 250},     {8, 660, 0, 2190, A::kCheck, 0},
        {6, 660, 0, 3690, A::kCheck, 0},        {8, 660, 0, 2190, A::kCheck, 0},
        {6, 660, 0, 3690, A::kCheck, 0},        {8, 660, 0, 2190, A::kCheck, 0},
        {6, 660, 0, 3690, A::kCheck, 0}};
    for (const char* pszHand : {kStarsBigBlindAllInByAnteHand, k888BigBlindAllInByAnteHand}) {
        SCOPED_TRACE(pszHand == kStarsBigBlindAllInByAnteHand ? "PokerStars" : "888poker");
        ASSERT_TRUE(Take(pszHand));
        ExpectGame(50, 100, 60, 0, 4);
        // EP Dee, MP Eli, CO the hero, BU Abe, SB Bix, BB Cal, each less his ante of 10.
        const double adStacks[] = {1790, 2190, 3990, 2990, 2440 + 50, 0};
        for (int s = 0; s < kEVSeats; ++s) {
            EXPECT_EQ(m_tree.m_bUsed[s], s >= 4 ? 1 : 0) << s;
            if (s >= 4) {
                EXPECT_EQ(m_tree.m_dStack[s], adStacks[s - 4]) << s;
            }
        }
        const CEVTreeNode* pEnd = ExpectLine(aSteps);
        ASSERT_NE(pEnd, nullptr);
        EXPECT_EQ(pEnd->m_bShowdown, 1);
        EXPECT_NEAR(pEnd->m_dPot, 660, 1e-9); // "Total pot 660"
        int anIn[kEVSeats] = {};
        CEVTreeBetting(m_tree).CountActivePlayers(pEnd, anIn, false);
        EXPECT_EQ(std::vector<int>(std::begin(anIn) + 4, std::end(anIn)),
                  (std::vector<int>{0, 0, 1, 0, 1, 1}));
    }
    ScrollInto(m_pView->GetEquityTextRect(*m_tree.m_pRoot));
    SaveWindowShot(m_pFrame, "ev-window-big-blind-all-in-by-ante");
}

// Hands with one line the game cannot make as written are refused through the window with the hand, what is
// wrong and the line, and the tree on screen stays as it was.
TEST_F(CHandTakeTest, AHandTheGameCannotPlayAsWrittenLeavesTheTree)
{
    struct Case
    {
        const char* pszName;
        const char* pszHand;
        const char* pszLine;   // the line of the hand replaced
        const char* pszFaulty; // by this one ("" cuts the hand after the line)
        const char* pszReason;
        const char* pszNamed; // the line the refusal names
    };
    const Case aCases[] = {
        {"a raise to less than the big blind", kStarsRaiseAndBetHand, "Di: raises 150 to 250",
         "Di: raises 150 to 50", "a raise to 50 is not above the bet of 100", "Di: raises 150 to 50"},
        {"a raise to less than the bet faced", kStarsRaiseAndBetHand, "Di: calls 300",
         "Di: raises 100 to 150", "a raise to 150 is not above the bet of 300", "Di: raises 100 to 150"},
        {"888poker, a letter O in a bet", k888RaiseAndBetHand, "Cy bets [300]", "Cy bets [3OO]",
         "the amount (3OO) is not a number", "Cy bets [3OO]"},
        {"a small blind all in who then folds", kStarsSmallBlindAllInHand, "Hero: raises $0.75 to $1",
         "Sam: folds", "the player is all in and acts no more", "Sam: folds"},
        {"a hand cut in the middle of the flop", kStarsRaiseAndBetHand, "Cy: bets 300", "",
         "the hand stops before its end (the CO is to act)", "Cy: bets 300"},
        {"a call above the caller's stack", kStarsThousandsCashHand, "Ann: calls $1,065",
         "Ann: calls $9,999,999", "a call of 9999999 is more than the player has (1465)",
         "Ann: calls $9,999,999"},
        {"a stack that is no number", kStarsThousandsCashHand, "Seat 3: Hero ($1,980 in chips)",
         "Seat 3: Hero ($nan in chips)", "the stack ($nan) is not a number", "Seat 3: Hero ($nan in chips)"},
        {"a stack with a letter in it", kStarsThousandsCashHand, "Seat 3: Hero ($1,980 in chips)",
         "Seat 3: Hero (22x0 in chips)", "the stack (22x0) is not a number", "Seat 3: Hero (22x0 in chips)"},
    };
    ASSERT_TRUE(Take(kStarsAnteAllInHand));
    const std::string strShown = m_tree.GetTreeText();
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        std::string strHand = c.pszHand;
        const size_t nLine = strHand.find(std::string(c.pszLine) + "\n");
        ASSERT_NE(nLine, std::string::npos);
        if (*c.pszFaulty)
            strHand.replace(nLine, std::string(c.pszLine).size(), c.pszFaulty);
        else
            strHand.erase(nLine + std::string(c.pszLine).size() + 1);
        CHandHistoryParser parser;
        parser.Parse(strHand);
        CMessageBoxRecorder recorder;
        EXPECT_FALSE(Take(strHand.c_str()));
        ASSERT_EQ(recorder.GetBoxes().size(), 1u);
        EXPECT_EQ(recorder.GetLastText(),
                  wxString::FromUTF8("The hand #" + parser.GetHandNumber() +
                                     " was not taken: " + c.pszReason + ".\n" + c.pszNamed));
        EXPECT_EQ(m_tree.GetTreeText(), strShown);
    }
}

namespace {

// The prize equity of the seat (Malmuth-Harville: the chance of each order of finishing, a seat finishing
// next in proportion to its chips); seats without chips take the places below the others, the larger stack
// before the hand first.
double PrizeEquity(const std::vector<double>& adPayouts, const std::vector<double>& adStacks,
                   const std::vector<double>& adBefore, size_t nSeat)
{
    auto payout = [&](size_t nPlace) { return nPlace < adPayouts.size() ? adPayouts[nPlace] : 0.0; };
    if (adStacks[nSeat] <= 0.0) {
        size_t nPlace = 0;
        for (size_t i = 0; i < adStacks.size(); ++i)
            nPlace += adStacks[i] > 0.0 || (i != nSeat && adBefore[i] > adBefore[nSeat]) ? 1 : 0;
        return payout(nPlace);
    }
    std::vector<bool> abPlaced(adStacks.size(), false);
    auto equity = [&](auto& self, size_t nPlace, double dProbability) -> double {
        if (nPlace >= adPayouts.size())
            return 0.0;
        double dLeft = 0.0;
        for (size_t i = 0; i < adStacks.size(); ++i)
            dLeft += abPlaced[i] ? 0.0 : adStacks[i];
        double dSum = 0.0;
        for (size_t i = 0; i < adStacks.size(); ++i) {
            if (abPlaced[i] || adStacks[i] <= 0.0)
                continue;
            const double p = dProbability * adStacks[i] / dLeft;
            if (i == nSeat) {
                dSum += p * payout(nPlace);
                continue;
            }
            abPlaced[i] = true;
            dSum += self(self, nPlace + 1, p);
            abPlaced[i] = false;
        }
        return dSum;
    };
    return equity(equity, 0, 1.0);
}

} // namespace

// The EVs of a taken hand's decisions are what the hand's end is worth to the player against what folding
// at the decision is worth, both counted here on the whole board the tree holds: every hand of the ranges at
// the showdown (and of a folded seat that holds no random hand) dealt out on it, the pots shared by who put
// in how much (antes in the first pot, a seat all in by its ante playing for that pot alone), and the
// stacks after the hand valued by ICM (tournaments, payouts 50/30/20) or as chips won (cash). All in
// preflop, on the flop with turn and river dealt, and with a player all in by his ante.
TEST_F(CHandTakeTest, TheEVsOfATakenAllInAreThoseOfItsWholeBoard)
{
    struct Case
    {
        const char* pszName;
        const char* pszHand;
        int nRangeStep; // the line's decision whose range the user sets, preflop
        const char* pszRange;
        const char* pszShot = nullptr;
    };
    const Case aCases[] = {
        {"PokerStars tournament, all in preflop", kStarsAnteAllInHand, 0, "TT+,AK"},
        {"PokerStars tournament, all in on the flop", kStarsThousandsTournamentHand, 0, "KK+,AKs",
         "ev-window-flop-all-in-evs"},
        {"PokerStars cash, all in on the flop", kStarsThousandsCashHand, 1, "QQ+,AKs"},
        {"888poker tournament, all in on the flop", k888ThousandsTournamentHand, 0, "JJ+,AQs+"},
        {"PokerStars tournament, a player all in by his ante", kStarsAnteAllInShowdownHand, 1, "AA,KK",
         "ev-window-ante-all-in-evs"},
        {"888poker tournament, a player all in by his ante", k888AnteAllInShowdownHand, 1, "AA,KK"},
    };
    const std::vector<double> adPayouts = {50, 30, 20};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        std::fill(std::begin(m_tree.m_dPayout), std::end(m_tree.m_dPayout), 0.0);
        std::copy(adPayouts.begin(), adPayouts.end(), m_tree.m_dPayout);
        // No rake: a cash hand's worth is the chips won.
        m_tree.m_dRake = 0.0;
        ASSERT_TRUE(Take(c.pszHand));
        std::vector<CEVTreeNode*> apLine;
        CEVTreeNode* pEnd = m_tree.m_pRoot;
        for (; pEnd->GetActionCount() == 1; pEnd = pEnd->m_pActions[0]->m_pChild)
            apLine.push_back(pEnd);
        ASSERT_EQ(pEnd->m_bShowdown, 1);
        ASSERT_LT(size_t(c.nRangeStep), apLine.size());
        apLine[size_t(c.nRangeStep)]->m_pActions[0]->RangeText() = c.pszRange;
        m_pView->Calculate(true);

        const std::string strBoard = m_tree.GetBoardText(2);
        ASSERT_EQ(strBoard.size(), 10u);
        const CardMask board = BoardMask(strBoard);
        const CEVTreeBetting betting(m_tree);
        // A seat's range at a node: that of its preflop decision above the node, else every hand.
        auto rangeAt = [&](const CEVTreeNode* pNode, int nSeat) {
            for (size_t i = 0; i < apLine.size() && apLine[i] != pNode; ++i)
                if (apLine[i]->m_nPlayer == nSeat && apLine[i]->m_nStreet == 0)
                    return std::string(i == size_t(c.nRangeStep) ? c.pszRange : "random");
            return std::string("random");
        };
        // Each seat's worth where the hand ends at the node with the seats in anIn, the others folded.
        auto worths = [&](const CEVTreeNode* pNode, const int anIn[kEVSeats]) {
            double adIn[kEVSeats];
            betting.GetSeatTotals(pNode, adIn);
            std::vector<int> anPlayers;
            for (int s = 0; s < kEVSeats; ++s)
                if (anIn[s])
                    anPlayers.push_back(s);
            // Outcome: the best hand's holders among each pot's seats share it.
            auto finals = [&](const std::vector<HandValue>& anValue) {
                std::vector<double> adFinal(kEVSeats, 0.0);
                std::vector<double> adPut(kEVSeats, 0.0);
                for (int s = 0; s < kEVSeats; ++s)
                    if (m_tree.m_bUsed[s]) {
                        adPut[size_t(s)] = std::min(adIn[s], m_tree.m_dStack[s]);
                        adFinal[size_t(s)] = m_tree.m_dStack[s] - adPut[size_t(s)];
                    }
                // Chips nobody matched go back.
                std::vector<double> adSorted = adPut;
                std::sort(adSorted.rbegin(), adSorted.rend());
                const int nTop = int(std::max_element(adPut.begin(), adPut.end()) - adPut.begin());
                if (anIn[nTop]) {
                    adFinal[size_t(nTop)] += adSorted[0] - adSorted[1];
                    adPut[size_t(nTop)] = adSorted[1];
                }
                std::vector<double> adLevels = {0.0};
                for (int s : anPlayers)
                    adLevels.push_back(adPut[size_t(s)]);
                std::sort(adLevels.begin(), adLevels.end());
                adLevels.erase(std::unique(adLevels.begin(), adLevels.end()), adLevels.end());
                for (size_t k = 0; k < adLevels.size(); ++k) {
                    const double dLow = k == 0 ? -1.0 : adLevels[k - 1];
                    const double dHigh = adLevels[k];
                    double dPot = k == 0 ? m_tree.m_dPot : 0.0;
                    for (int s = 0; s < kEVSeats; ++s)
                        dPot += std::max(0.0, (k + 1 == adLevels.size() ? adPut[size_t(s)]
                                                                        : std::min(adPut[size_t(s)], dHigh)) -
                                                  std::max(0.0, dLow));
                    std::vector<int> anWinners;
                    HandValue nBest = 0;
                    for (size_t i = 0; i < anPlayers.size(); ++i) {
                        const int s = anPlayers[i];
                        if (adPut[size_t(s)] < dHigh - 1e-9)
                            continue;
                        if (anWinners.empty() || anValue[i] > nBest) {
                            anWinners = {s};
                            nBest = anValue[i];
                        } else if (anValue[i] == nBest) {
                            anWinners.push_back(s);
                        }
                    }
                    for (int s : anWinners)
                        adFinal[size_t(s)] += dPot / double(anWinners.size());
                }
                return adFinal;
            };
            auto value = [&](const std::vector<double>& adFinal) {
                std::vector<double> adWorth(kEVSeats, 0.0);
                std::vector<double> adStacks;
                std::vector<double> adBefore;
                std::vector<int> anSeats;
                for (int s = 0; s < kEVSeats; ++s)
                    if (m_tree.m_bUsed[s]) {
                        adStacks.push_back(adFinal[size_t(s)]);
                        adBefore.push_back(m_tree.m_dStack[s]);
                        anSeats.push_back(s);
                    }
                for (size_t i = 0; i < anSeats.size(); ++i)
                    adWorth[size_t(anSeats[i])] =
                        m_tree.m_bCashGame ? adFinal[size_t(anSeats[i])] - m_tree.m_dStack[anSeats[i]]
                                           : PrizeEquity(adPayouts, adStacks, adBefore, i);
                return adWorth;
            };
            if (anPlayers.size() == 1)
                return value(finals({0}));
            // Deal every hand of the players, and of a folded seat whose range is not every hand.
            std::vector<std::vector<DealtHand>> aaHands;
            for (int s : anPlayers)
                aaHands.push_back(DealtHands(rangeAt(pNode, s), board));
            for (int s = 0; s < kEVSeats; ++s)
                if (m_tree.m_bUsed[s] && !anIn[s] && rangeAt(pNode, s) != "random")
                    aaHands.push_back(DealtHands(rangeAt(pNode, s), board));
            std::map<std::vector<HandValue>, double> outcomes;
            double dTotal = 0.0;
            std::vector<HandValue> anValue(aaHands.size());
            auto deal = [&](auto& self, size_t k, CardMask used, double dWeight) -> void {
                if (k == aaHands.size()) {
                    outcomes[std::vector<HandValue>(anValue.begin(),
                                                    anValue.begin() + long(anPlayers.size()))] += dWeight;
                    dTotal += dWeight;
                    return;
                }
                for (const DealtHand& h : aaHands[k]) {
                    if (h.mask.Overlaps(used))
                        continue;
                    anValue[k] = h.nValue;
                    self(self, k + 1, used | h.mask, dWeight * h.dWeight);
                }
            };
            deal(deal, 0, CardMask{}, 1.0);
            std::vector<double> adWorth(kEVSeats, 0.0);
            for (const auto& [anOutcome, dWeight] : outcomes) {
                const std::vector<double> adValue = value(finals(anOutcome));
                for (int s = 0; s < kEVSeats; ++s)
                    adWorth[size_t(s)] += dWeight / dTotal * adValue[size_t(s)];
            }
            return adWorth;
        };

        int anAtEnd[kEVSeats];
        betting.CountActivePlayers(pEnd, anAtEnd, false);
        const std::vector<double> adEnd = worths(pEnd, anAtEnd);
        for (const CEVTreeNode* pNode : apLine) {
            const CEVTreeAction& action = *pNode->m_pActions[0];
            if (action.m_nKind == A::kFold)
                continue;
            SCOPED_TRACE(pNode->m_strHistoryLine);
            const int P = pNode->m_nPlayer;
            double dFold = 0.0;
            double adIn[kEVSeats];
            betting.GetSeatTotals(pNode, adIn);
            if (m_tree.m_bCashGame) {
                // At a cash table folding loses what the player has put in.
                dFold = -adIn[P];
            } else {
                // The others play the hand out as it stands; a seat that has not matched the bet and has
                // chips gives up.
                int anIn[kEVSeats];
                betting.CountActivePlayers(pNode, anIn, false);
                anIn[P] = 0;
                double dTop = 0.0;
                for (int s = 0; s < kEVSeats; ++s)
                    dTop = anIn[s] ? std::max(dTop, adIn[s]) : dTop;
                for (int s = 0; s < kEVSeats; ++s)
                    if (anIn[s] && adIn[s] < dTop - 1e-9 && adIn[s] < m_tree.m_dStack[s] - 1e-9)
                        anIn[s] = 0;
                dFold = worths(pNode, anIn)[size_t(P)];
            }
            const double dCount = adEnd[size_t(P)] - dFold;
            // Two players' showdowns are exact; three players' are dealt: within four of the shown margins.
            const double dMargin = std::count(std::begin(anAtEnd), std::end(anAtEnd), 1) > 2
                                       ? 4.0 * action.m_Input.m_dEVError + 1e-3
                                       : 1e-6 * (1.0 + std::fabs(dCount));
            EXPECT_NEAR(action.m_Input.m_dEV, dCount, dMargin);
        }
        if (c.pszShot) {
            ScrollInto(m_pView->GetEquityTextRect(*apLine.back()));
            SaveWindowShot(m_pFrame, c.pszShot);
        }
    }
}

// Through the EV window's hand-history import: a hand refused leaves the tree and the window's file as they
// were; the next hand of the file is taken into a new, untitled tree.
TEST_F(CHandTakeTest, TheImportedHandListTakesOrRefusesAHand)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("evhandimport");
    std::string strFaulty = kStarsThousandsCashHand;
    const std::string strSeat = "Seat 3: Hero ($1,980 in chips)";
    strFaulty.replace(strFaulty.find(strSeat), strSeat.size(), "Seat 3: Hero (-$5 in chips)");
    const std::string strPath = strFolder + "/hands.txt";
    ASSERT_TRUE(WriteFileAtomic(strPath, strFaulty + "\n" + kStarsAnteAllInShowdownHand));
    const std::string strTree = strFolder + "/before.bev";
    ASSERT_TRUE(WriteFileAtomic(strTree, EncodeTreeFileBytes(m_tree.GetTreeText())));
    ASSERT_TRUE(m_pFrame->OpenTreeFile(strTree));
    // The hand list belongs to the main window, which this test program does not build: the pool is read.
    m_pFrame->ImportHandHistoryFile(strPath);
    const CHandHistoryParserPool& pool = *TestWindowContext().Shared().m_pHandHistoryParserPoolEV;
    ASSERT_EQ(pool.GetSize(), 2);
    auto indexOf = [&](const std::string& strNumber) {
        for (int i = 0; i < pool.GetSize(); ++i)
            if (pool.GetAt(i)->GetHandNumber() == strNumber)
                return i;
        return -1;
    };
    const std::string strShown = m_tree.GetTreeText();
    {
        CMessageBoxRecorder recorder;
        m_pFrame->TakeHand(indexOf("240000000002"));
        EXPECT_TRUE(recorder.GetLastText().StartsWith("The hand #240000000002 was not taken"));
    }
    EXPECT_EQ(m_tree.GetTreeText(), strShown);
    EXPECT_EQ(m_pFrame->GetTitle(), "before - Brantel EV-Calculation");
    m_pFrame->TakeHand(indexOf("230000000001"));
    EXPECT_EQ(m_pFrame->GetTitle(), "Untitled - Brantel EV-Calculation");
    EXPECT_EQ(m_tree.m_bUsed[5], 1);
    EXPECT_EQ(m_tree.m_dStack[5], 0.0);
    const CEVTreeNode* pEnd = m_tree.m_pRoot;
    while (pEnd->GetActionCount() == 1)
        pEnd = pEnd->m_pActions[0]->m_pChild;
    EXPECT_EQ(pEnd->m_bShowdown, 1);
    EXPECT_NEAR(pEnd->m_dPot, 598, 1e-9);
    SaveWindowShot(m_pFrame, "ev-window-imported-ante-all-in");
}

// Stack sizes opened on a taken tree keep the 0 of a seat all in by his ante (OK takes it, the tree keeps
// its line); a 0 typed for another seat is refused.
TEST_F(CHandTakeTest, StackSizesKeepTheSeatAllInByHisAnte)
{
    ASSERT_TRUE(Take(kStarsAnteAllInShowdownHand));
    const std::string strTaken = m_tree.GetTreeText();
    for (const bool bOtherZero : {false, true}) {
        SCOPED_TRACE(bOtherZero ? "the hero's stack typed as 0" : "as taken");
        CMessageBoxRecorder recorder;
        AnswerModal([&](wxDialog& dialog) {
            if (bOtherZero) {
                auto* pHero = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(IDC_SS_FIRST_STACK + 6));
                ASSERT_NE(pHero, nullptr);
                pHero->ChangeValue("0");
            }
            PressButton(&dialog, IDOK);
            if (bOtherZero)
                PressButton(&dialog, IDCANCEL);
        });
        m_pFrame->EditStackSizes();
        EXPECT_EQ(recorder.GetBoxes().size(), bOtherZero ? 1u : 0u);
        EXPECT_EQ(m_tree.GetTreeText(), strTaken);
    }
}

// Players sitting out between the blinds (and after the big blind) take no seat: the five players dealt in
// sit at MP, CO, BU, SB and BB, each with his 10, and the small blind, facing the hero's raise to 0.30,
// has 9.95 behind and 0.25 to call.
TEST_F(CHandTakeTest, PlayersSittingOutTakeNoSeat)
{
    struct Case
    {
        const char* pszName;
        const char* pszHand;
        std::vector<Step> aSteps;
    };
    const Case aCases[] = {
        {"one sitting out between the blinds",
         kStarsSitOutBetweenBlindsHand,
         {{5, 0.15, 0.10, 10, A::kBetRaise, 0.30},
          {6, 0.45, 0.30, 10, A::kFold, 0},
          {7, 0.45, 0.30, 10, A::kFold, 0},
          {8, 0.45, 0.25, 9.95, A::kCall, 0.25},
          {9, 0.70, 0.20, 9.90, A::kFold, 0},
          {8, 0.70, 0, 9.70, A::kCheck, 0},
          {5, 0.70, 0, 9.70, A::kBetRaise, 0.40},
          {8, 1.10, 0.40, 9.70, A::kFold, 0}}},
        {"two sitting out, between the blinds and after the big blind",
         kStarsTwoSitOutHand,
         {{5, 0.15, 0.10, 10, A::kBetRaise, 0.30},
          {6, 0.45, 0.30, 10, A::kCall, 0.30},
          {7, 0.75, 0.30, 10, A::kFold, 0},
          {8, 0.75, 0.25, 9.95, A::kFold, 0},
          {9, 0.75, 0.20, 9.90, A::kCall, 0.20},
          {9, 0.95, 0, 9.70, A::kCheck, 0},
          {5, 0.95, 0, 9.70, A::kBetRaise, 0.50},
          {6, 1.45, 0.50, 9.70, A::kFold, 0},
          {9, 1.45, 0.50, 9.70, A::kFold, 0}}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        ASSERT_TRUE(Take(c.pszHand));
        ExpectGame(0.05, 0.10, 0, 1, 3);
        std::string strSeats;
        for (int s = 0; s < kEVSeats; ++s) {
            EXPECT_EQ(m_tree.m_bUsed[s], s >= 5 ? 1 : 0) << s;
            if (m_tree.m_bUsed[s]) {
                EXPECT_EQ(m_tree.m_dStack[s], 10) << s;
                strSeats += (strSeats.empty() ? "" : ", ") + GetSeatName(m_tree.m_nTableSize + 2, 9 - s);
            }
        }
        EXPECT_EQ(strSeats, "MP, CO, BU, SB, BB");
        const CEVTreeNode* pEnd = ExpectLine(c.aSteps);
        ASSERT_NE(pEnd, nullptr);
        EXPECT_EQ(pEnd->m_bFoldEnd, 1);
    }
    SaveWindowShot(m_pFrame, "ev-window-two-sitting-out");
}
