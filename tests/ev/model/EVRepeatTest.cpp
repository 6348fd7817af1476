// Figures of a seed are the same whatever the number of threads; figures of different seeds differ by no
// more than the margins they carry.
#include "ev/model/EVCalculator.h"
#include "ev/model/EVShowdownDeals.h"

#include "common/Formatting.h"
#include "core/cards/HandEvaluator.h"
#include "core/engine/EquityEngine.h"
#include "core/engine/RandomGenerators.h"
#include "ev/model/TreeFileText.h"
#include "platform/base/FileIO.h"
#include "tests/core/engine/EngineTestSupport.h"
#include "tests/ev/model/EVCalculatorFakes.h"
#include "tests/ev/model/PanelConditions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <memory>

namespace {

// One figure of a run with its standard error (0: the same in every run).
struct Figure
{
    std::string strName;
    double dValue;
    double dError;
    std::string strShown; // the text the diagram shows for it, where the calculation writes one
};

class CEVRepeatTest : public ::testing::Test, public CEVCalculatorFixture
{
  protected:
    CEVRepeatTest()
    {
        StartEngineForTests();
        m_calculator.SetEquitySource(nullptr);
        m_settings.m_nEVIterations = 40;
    }
    ~CEVRepeatTest() override
    {
        SetEngineRandomSeed(false);
        SetEquityPartCount(0);
    }

    // Three-handed at 0.5/1, 100 each: all limp; on a flop not given the small blind bets 3 with two pair or
    // better and checks the rest; the button calls a bet with three of a kind or better (the big blind
    // folds first); after the check both check behind into a three-way showdown.
    void BuildConditionedFlopTree()
    {
        m_tree.m_dRake = 0.0;
        for (int s = 7; s <= 9; ++s)
            m_tree.m_dStack[s] = 100.0;
        CEVTreeNode* pRoot = Root({7, 8, 9});
        CEVTreeNode* pSB = Act(pRoot, CEVTreeAction::kCall, 1.0, 8, 0, "random");
        CEVTreeNode* pBB = Act(pSB, CEVTreeAction::kCall, 0.5, 9, 0, "random");
        CEVTreeNode* pFlop = Act(pBB, CEVTreeAction::kCheck, 0.0, 8, 1, "random");
        CEVTreeNode* pBBFacing = Act(pFlop, CEVTreeAction::kBetRaise, 3.0, 9, 1);
        CEVTreeNode* pBBChecked = Act(pFlop, CEVTreeAction::kCheck, 0.0, 9, 1);
        Condition(*pFlop, 0, kTwoPairOrBetter);
        pFlop->m_pActions[1]->RangeText() = CEVTreeData::kAllRemainingHands;
        CEVTreeNode* pBU = Act(pBBFacing, CEVTreeAction::kFold, 0.0, 7, 1);
        Act(pBU, CEVTreeAction::kCall, 3.0, 7, 1);
        Act(pBU, CEVTreeAction::kFold, 0.0, 7, 1)->m_bFoldEnd = 1;
        Condition(*pBU, 0, kTripsOrBetter);
        pBU->m_pActions[1]->RangeText() = CEVTreeData::kAllRemainingHands;
        CEVTreeNode* pBUChecked = Act(pBBChecked, CEVTreeAction::kCheck, 0.0, 7, 1);
        Act(pBUChecked, CEVTreeAction::kCheck, 0.0, 7, 1)->m_bShowdown = 1;
    }
    // Heads-up at 0.5/1, 100 each, flop and turn not given: the small blind completes, the flop is checked
    // through; on the turn the small blind bets 3, the big blind raises to 99 with two pair or better and
    // folds the rest, the small blind calls 96.
    void BuildConditionedTurnTree()
    {
        m_tree.m_dRake = 0.0;
        for (int s = 8; s <= 9; ++s)
            m_tree.m_dStack[s] = 100.0;
        CEVTreeNode* pRoot = Root({8, 9});
        CEVTreeNode* pNode = Act(pRoot, CEVTreeAction::kCall, 0.5, 9, 0, "random");
        pNode = Act(pNode, CEVTreeAction::kCheck, 0.0, 8, 1, "random");
        pNode = Act(pNode, CEVTreeAction::kCheck, 0.0, 9, 1);
        pNode = Act(pNode, CEVTreeAction::kCheck, 0.0, 8, 2);
        CEVTreeNode* pBB = Act(pNode, CEVTreeAction::kBetRaise, 3.0, 9, 2);
        CEVTreeNode* pSB = Act(pBB, CEVTreeAction::kBetRaise, 99.0, 8, 2);
        Act(pBB, CEVTreeAction::kFold, 0.0, 8, 2)->m_bFoldEnd = 1;
        Condition(*pBB, 0, kTwoPairOrBetter);
        pBB->m_pActions[1]->RangeText() = CEVTreeData::kAllRemainingHands;
        Act(pSB, CEVTreeAction::kCall, 96.0, 9, 2)->m_bShowdown = 1;
    }
    // Heads-up at 0.5/1, 100 each: the small blind limps, the big blind checks; on a flop not given the big
    // blind bets 3 with one pair or better and checks with all hands; the small blind calls the bet and
    // checks behind the check, both into a showdown.
    void BuildOnePairBetTree()
    {
        m_tree.m_dRake = 0.0;
        for (int s = 8; s <= 9; ++s)
            m_tree.m_dStack[s] = 100.0;
        CEVTreeNode* pRoot = Root({8, 9});
        CEVTreeNode* pBB = Act(pRoot, CEVTreeAction::kCall, 0.5, 9, 0, "random");
        CEVTreeNode* pFlop = Act(pBB, CEVTreeAction::kCheck, 0.0, 9, 1, "random");
        CEVTreeNode* pSBFacing = Act(pFlop, CEVTreeAction::kBetRaise, 3.0, 8, 1);
        CEVTreeNode* pSBChecked = Act(pFlop, CEVTreeAction::kCheck, 0.0, 8, 1);
        Condition(*pFlop, 0, kOnePairOrBetter);
        Act(pSBFacing, CEVTreeAction::kCall, 3.0, 9, 1)->m_bShowdown = 1;
        Act(pSBChecked, CEVTreeAction::kCheck, 0.0, 9, 1)->m_bShowdown = 1;
    }
    static void Condition(CEVTreeNode& node, int nAction, const int (&anCondition)[16])
    {
        auto pList = std::make_unique<CConditionsEVANDList>();
        pList->AddHandStrengthCondition(100.0, anCondition);
        node.m_pActions[nAction]->m_Conditions.RemoveAll();
        node.m_pActions[nAction]->m_Conditions.Add(std::move(pList));
    }
    // Every node's and action's EV and every action's frequency and equity of a run with the seed, pre-order.
    std::vector<Figure> Run(std::uint32_t nSeed, int nThreads)
    {
        SetEquityPartCount(nThreads);
        SetEngineRandomSeed(true, nSeed);
        m_calculator.SeedRandom(nSeed);
        EXPECT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
        std::vector<Figure> aFigures;
        Collect(m_tree.m_pRoot, "", aFigures);
        return aFigures;
    }
    static void Collect(const CEVTreeNode* pNode, const std::string& strPath, std::vector<Figure>& aFigures)
    {
        if (!pNode || pNode->GetActionCount() == 0)
            return;
        aFigures.push_back({strPath + " node EV", pNode->m_dEV, pNode->m_dEVError});
        for (int i = 0; i < pNode->GetActionCount(); ++i) {
            const CEVTreeAction& action = *pNode->m_pActions[i];
            const std::string strAction = strPath + "/" + pNode->GetActionLabel(i);
            aFigures.push_back({strAction + " EV", action.m_Input.m_dEV, action.m_Input.m_dEVError});
            aFigures.push_back({strAction + " frequency", action.m_Frequency.m_dPercent,
                                action.m_Frequency.m_dError, action.m_Frequency.m_strText});
            const EVSeatRecord& seat = action.m_Input.aSeats[std::clamp(pNode->m_nPlayer, 0, kEVSeats - 1)];
            aFigures.push_back({strAction + " equity", seat.dEquity, seat.dEquityError});
            Collect(action.m_pChild, strAction, aFigures);
        }
    }
};

TEST_F(CEVRepeatTest, ASeedGivesTheSameFiguresWhateverTheNumberOfThreads)
{
    const char* const apszTrees[] = {"push-fold-3-handed.bev", "three-way-unknown-flop.bev", ""};
    for (const char* pszTree : apszTrees) {
        SCOPED_TRACE(*pszTree ? pszTree : "conditioned actions on a flop not given");
        if (*pszTree)
            ASSERT_TRUE(LoadTree(pszTree));
        else
            BuildConditionedFlopTree();
        const std::vector<Figure> aOne = Run(5, 1);
        const std::vector<Figure> aMany = Run(5, 4);
        ASSERT_EQ(aOne.size(), aMany.size());
        for (size_t i = 0; i < aOne.size(); ++i) {
            SCOPED_TRACE(aOne[i].strName);
            EXPECT_EQ(aOne[i].dValue, aMany[i].dValue);
            EXPECT_EQ(aOne[i].dError, aMany[i].dError);
        }
    }
}

// An open push that nobody has answered yet is played against nobody: the pusher's decision has no equity
// to show ("EQ: -", not 0 %), while the seats that answer it have theirs.
TEST_F(CEVRepeatTest, ADecisionWhoseActionsHadNoOpponentHasNoEquity)
{
    ASSERT_TRUE(LoadTree("push-fold-3-handed.bev"));
    Run(5, 0);
    const CEVTreeNode& root = *m_tree.m_pRoot;
    EXPECT_EQ(root.m_bEquityCalculated, 0);
    EXPECT_EQ(root.m_dEquity, 0.0);
    int nAnswering = 0;
    for (int i = 0; i < root.GetActionCount(); ++i) {
        const CEVTreeNode* pChild = root.m_pActions[i]->m_pChild;
        if (root.m_pActions[i]->m_nKind == CEVTreeAction::kFold || !pChild || pChild->GetActionCount() == 0)
            continue;
        SCOPED_TRACE(m_tree.DescribeNode(*pChild));
        EXPECT_EQ(pChild->m_bEquityCalculated, 1);
        EXPECT_GT(pChild->m_dEquity, 0.0);
        ++nAnswering;
    }
    EXPECT_GT(nAnswering, 0);
}

// Ten seeds: a figure without a margin is the same in all of them; one with a margin stays within four
// of its standard errors of the runs' mean, and within 1.96 of them (the 95 % margin) in nearly all runs. A
// shown text that changes between runs carries its margin.
void ExpectRunsWithinTheirMargins(const std::function<std::vector<Figure>(std::uint32_t)>& run)
{
    constexpr int kRuns = 10;
    std::vector<std::vector<Figure>> aRuns;
    for (int r = 0; r < kRuns; ++r)
        aRuns.push_back(run(std::uint32_t(100 + r)));
    int nMargined = 0;
    int nInside = 0;
    std::string strTable;
    for (size_t i = 0; i < aRuns[0].size(); ++i) {
        SCOPED_TRACE(aRuns[0][i].strName);
        double dMean = 0.0;
        double dLow = aRuns[0][i].dValue, dHigh = dLow, dMargin = 0.0;
        for (const auto& run : aRuns) {
            dMean += run[i].dValue / kRuns;
            dLow = std::min(dLow, run[i].dValue);
            dHigh = std::max(dHigh, run[i].dValue);
            dMargin = std::max(dMargin, 1.96 * run[i].dError);
        }
        if (dHigh > dLow)
            strTable += "| " + aRuns[0][i].strName + " | " + FormatDouble(dLow, 4) + " ... " +
                        FormatDouble(dHigh, 4) + " | ± " + FormatDouble(dMargin, 4) + " |\n";
        for (const auto& run : aRuns) {
            const Figure& f = run[i];
            if (f.dError == 0.0) {
                EXPECT_NEAR(f.dValue, aRuns[0][i].dValue, 1e-9);
                continue;
            }
            EXPECT_LE(std::fabs(f.dValue - dMean), 4.0 * f.dError);
            if (f.strShown != aRuns[0][i].strShown) {
                EXPECT_NE(f.strShown.find("\u00b1"), std::string::npos) << f.strShown;
                EXPECT_NE(aRuns[0][i].strShown.find("\u00b1"), std::string::npos) << aRuns[0][i].strShown;
            }
            ++nMargined;
            nInside += std::fabs(f.dValue - dMean) <= 1.96 * f.dError ? 1 : 0;
        }
    }
    // The sampled frequencies and the dealt showdowns carry margins. The figures above one dealt showdown
    // move together, so nearly all counts runs more than figures: three runs in four.
    EXPECT_GT(nMargined, 0);
    EXPECT_GE(nInside, nMargined * 3 / 4);
    std::cout << "[ seeds ] figure | lowest ... highest of ten seeds | largest 95 % margin shown\n"
              << strTable;
}

TEST_F(CEVRepeatTest, FiguresOfRepeatedRunsStayWithinTheirMargins)
{
    for (const bool bTurn : {false, true}) {
        SCOPED_TRACE(bTurn ? "heads-up, a raise on a turn not given"
                           : "three-way, conditions on a flop not given");
        CEVTreeData::DeleteTree(m_tree.m_pRoot);
        m_tree.m_pRoot = nullptr;
        if (bTurn)
            BuildConditionedTurnTree();
        else
            BuildConditionedFlopTree();
        ExpectRunsWithinTheirMargins([&](std::uint32_t nSeed) { return Run(nSeed, 0); });
    }
}

// A run starts from the tree as built, not from the ranges an earlier run left in it: ten runs in a row on
// conditioned actions over a flop not given give the first run's figures within their margins.
TEST_F(CEVRepeatTest, RepeatedRunsOnAConditionedFlopNotGivenKeepTheFirstFigures)
{
    const std::function<void()> afnBuild[] = {[this] { BuildOnePairBetTree(); },
                                              [this] { BuildConditionedFlopTree(); }};
    for (const auto& fnBuild : afnBuild) {
        CEVTreeData::DeleteTree(m_tree.m_pRoot);
        m_tree.m_pRoot = nullptr;
        fnBuild();
        const std::vector<Figure> aFirst = Run(9, 0);
        ASSERT_FALSE(aFirst.empty());
        for (int r = 1; r < 10; ++r) {
            SCOPED_TRACE("run " + std::to_string(r + 1));
            EXPECT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
            std::vector<Figure> aRun;
            Collect(m_tree.m_pRoot, "", aRun);
            ASSERT_EQ(aRun.size(), aFirst.size());
            for (size_t i = 0; i < aRun.size(); ++i) {
                SCOPED_TRACE(aFirst[i].strName);
                const double dMargin = 4.5 * std::hypot(aFirst[i].dError, aRun[i].dError);
                EXPECT_NEAR(aRun[i].dValue, aFirst[i].dValue, dMargin + 1e-9);
            }
        }
    }
}

// Dealt showdowns rank the players only; the seats after them take their cards out of the deck.
// The list of a seat holding the given hands ("AhAsKcKd"), equal weights.
std::vector<DealCombo> DealListOf(const std::string& strHands)
{
    std::vector<DealCombo> aCombos;
    const std::vector<int> anCards = CardsOf(strHands);
    for (size_t i = 0; i + 1 < anCards.size(); i += 2)
        aCombos.push_back({anCards[i], anCards[i + 1], 1.0});
    return aCombos;
}

TEST(CEVShowdownDealsTest, FoldedSeatsTakeCardsButGetNoPlace)
{
    struct Case
    {
        const char* pszName;
        std::vector<std::string> astrSeats; // the players' hands, then the folded seats'
        size_t nRanked;
        long long nExpectedDeals;
        double dMinTies; // share of the deals the players tie, at least
    };
    const Case aCases[] = {
        // Aces against kings with a folded ace: the players' orders only, every deal made.
        {"folded seat beside two players", {"AhAs", "KhKs", "AdQc"}, 2, 5000, 0.0},
        // The folded seat holds the only kings player 1 could have: no deal fits.
        {"folded seat holds a player's only hand", {"AhAs", "KhKs", "KsKh"}, 2, 0, 0.0},
        // The folded seat holds player 0's kings: he always has the other aces, so the two players split
        // but for the rare flush (kings kept would lose most deals).
        {"folded seat's cards out of a player's range", {"KhKsAdAc", "AhAs", "KsKh"}, 2, 5000, 0.9},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        std::vector<std::vector<DealCombo>> aCombos;
        for (const std::string& str : c.astrSeats)
            aCombos.push_back(DealListOf(str));
        std::map<std::vector<int>, double> outcomes;
        const long long nDealt = DealShowdownOrders(aCombos, c.nRanked, CardMask(), 0,
                                                    c.nExpectedDeals ? c.nExpectedDeals : 5000, 7, outcomes);
        EXPECT_EQ(nDealt, c.nExpectedDeals);
        double dTotal = 0;
        for (const auto& [anOrder, dCount] : outcomes) {
            EXPECT_EQ(anOrder.size(), c.nRanked);
            dTotal += dCount;
        }
        EXPECT_EQ(dTotal, double(nDealt));
        if (nDealt > 0) {
            EXPECT_GE(outcomes[std::vector<int>(c.nRanked, 0)] / double(nDealt), c.dMinTies);
        }
    }
}

// Every seat's hand is dealt by the weights of its list among the deals whose hands share no card: the
// chance of each order of the players on a given board, counted over every fitting deal one by one. The
// last folded seat weighed rather than dealt gives, for each of its lists, the chances that seat dealt
// from that list gives.
TEST(CEVShowdownDealsTest, DealsFollowTheWeightsOfEveryFittingDeal)
{
    struct Hand
    {
        const char* pszCards;
        double dWeight;
    };
    struct Case
    {
        const char* pszName;
        std::vector<std::vector<Hand>> aSeats; // the players' lists, then the folded seats'
        size_t nRanked;
        std::vector<Hand> aOtherLast; // another list of the last folded seat, weighed beside its own
    };
    const Case aCases[] = {
        {"two players, one folded seat holding their cards often",
         {{{"AhAs", 100}, {"KhKs", 40}, {"AdKd", 70}},
          {{"AhKh", 100}, {"AsAc", 25}, {"KcKd", 60}, {"QhQs", 80}},
          {{"AcKc", 100}, {"AdAc", 50}, {"KsQc", 90}, {"3h4h", 10}}},
         2,
         {{"AsKs", 100}, {"KhQh", 30}, {"AhQd", 60}}},
        {"three players, two folded seats",
         {{{"AhAs", 10}, {"KhKs", 90}, {"7h7s", 50}},
          {{"AhKh", 100}, {"AsKs", 5}, {"QcQd", 60}, {"JcTc", 30}},
          {{"KcKd", 30}, {"AcAd", 70}, {"QhQs", 100}},
          {{"AcQc", 100}, {"KdQd", 100}, {"5h6h", 20}},
          {{"AsAd", 20}, {"KsKc", 80}, {"8h8s", 40}}},
         3,
         {{"AhAd", 100}, {"QsQd", 50}, {"7s7c", 25}}},
    };
    const std::vector<int> anBoard = CardsOf("2c7d9sJh3s");
    CardMask board;
    for (int c : anBoard)
        board = board | CardMaskOf(c);
    auto listOf = [](const std::vector<Hand>& seat) {
        std::vector<DealCombo> aList;
        for (const Hand& h : seat) {
            const std::vector<int> an = CardsOf(h.pszCards);
            aList.push_back({an[0], an[1], h.dWeight});
        }
        return aList;
    };
    // The exact chance of each order: every tuple of hands, weighted, that shares no card.
    auto exactOrders = [&](const std::vector<std::vector<DealCombo>>& aCombos, size_t nRanked) {
        std::map<std::vector<int>, double> exact;
        double dExactTotal = 0.0;
        std::vector<size_t> anPick(aCombos.size(), 0);
        for (;;) {
            CardMask used = board;
            double dWeight = 1.0;
            bool bFits = true;
            for (size_t i = 0; i < anPick.size() && bFits; ++i) {
                const DealCombo& h = aCombos[i][anPick[i]];
                bFits = !used.Contains(h.c1) && !used.Contains(h.c2);
                used = used | CardMaskOf(h.c1) | CardMaskOf(h.c2);
                dWeight *= h.dWeight;
            }
            if (bFits) {
                std::vector<int> anOrder(nRanked, 0);
                for (size_t i = 0; i < nRanked; ++i)
                    for (size_t j = 0; j < nRanked; ++j) {
                        const DealCombo& a = aCombos[i][anPick[i]];
                        const DealCombo& b = aCombos[j][anPick[j]];
                        anOrder[i] += EvaluateMask(board | CardMaskOf(b.c1) | CardMaskOf(b.c2)) >
                                              EvaluateMask(board | CardMaskOf(a.c1) | CardMaskOf(a.c2))
                                          ? 1
                                          : 0;
                    }
                exact[anOrder] += dWeight;
                dExactTotal += dWeight;
            }
            size_t k = 0;
            while (k < anPick.size() && ++anPick[k] == aCombos[k].size())
                anPick[k++] = 0;
            if (k == anPick.size())
                break;
        }
        EXPECT_GT(dExactTotal, 0.0);
        for (auto& [anOrder, dWeight] : exact)
            dWeight /= dExactTotal;
        return exact;
    };
    // The dealt shares against the exact chances, within the deals' error.
    auto expectShares = [](const std::map<std::vector<int>, double>& exact,
                           const std::map<std::vector<int>, double>& dealt, double dTotal, double dDeals) {
        for (const auto& [anOrder, dCount] : dealt)
            EXPECT_GT(exact.count(anOrder), 0u) << "an order no fitting deal gives";
        for (const auto& [anOrder, p] : exact) {
            const auto it = dealt.find(anOrder);
            const double dShare = it == dealt.end() ? 0.0 : it->second / dTotal;
            EXPECT_NEAR(dShare, p, 4.5 * std::sqrt(p * (1.0 - p) / dDeals) + 1e-12);
        }
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        std::vector<std::vector<DealCombo>> aCombos;
        for (const std::vector<Hand>& seat : c.aSeats)
            aCombos.push_back(listOf(seat));
        const long long nDeals = 200000;
        std::map<std::vector<int>, double> dealt;
        ASSERT_EQ(DealShowdownOrders(aCombos, c.nRanked, board, 5, nDeals, 11, dealt), nDeals);
        expectShares(exactOrders(aCombos, c.nRanked), dealt, double(nDeals), double(nDeals));

        // The last seat weighed: its own list, the other one, a list of most hands in two weights and one
        // of many weights, from one deal of the rest.
        std::vector<DealCombo> aMost;
        std::vector<DealCombo> aManyWeights;
        for (int c1 = 0; c1 < 52; ++c1)
            for (int c2 = c1 + 1; c2 < 52; ++c2)
                if (!board.Contains(c1) && !board.Contains(c2)) {
                    if ((c1 + c2) % 5 != 0)
                        aMost.push_back({c1, c2, c1 % 13 == 12 ? 40.0 : 100.0});
                    if (c2 == c1 + 1 && c1 % 3 == 0)
                        aManyWeights.push_back({c1, c2, 5.0 + 4.0 * double(aManyWeights.size())});
                }
        const std::vector<std::vector<DealCombo>> aWeighed{aCombos.back(), listOf(c.aOtherLast), aMost,
                                                           aManyWeights};
        std::vector<std::vector<DealCombo>> aRest(aCombos.begin(), aCombos.end() - 1);
        const std::vector<WeighedOrders> aDealt =
            DealWeighedShowdownOrders(aRest, c.nRanked, board, 5, nDeals, 11, aWeighed);
        ASSERT_EQ(aDealt.size(), aWeighed.size());
        for (size_t k = 0; k < aWeighed.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "weighed list " << k);
            aRest.push_back(aWeighed[k]);
            ASSERT_GT(aDealt[k].dWeight, 0.0);
            // Weights that differ are worth fewer deals than there were, never more.
            EXPECT_LE(aDealt[k].EffectiveDeals(), double(nDeals) + 1e-6);
            EXPECT_GT(aDealt[k].EffectiveDeals(), 0.3 * double(nDeals));
            expectShares(exactOrders(aRest, c.nRanked), aDealt[k].outcomes, aDealt[k].dWeight,
                         aDealt[k].EffectiveDeals());
            aRest.pop_back();
        }
    }
}

} // namespace
