// Conditioned actions on boards given and not given: each hand taken in the share of the boards and draws
// on which its condition holds.
#include "ev/model/EVCalculator.h"

#include "core/cards/CardConversion.h"
#include "core/cards/HandEvaluator.h"
#include "core/engine/EquityEngine.h"
#include "common/AppSettings.h"
#include "ev/model/ConditionCodes.h"
#include "ev/model/EVComboSlots.h"
#include "tests/ev/model/EVCalculatorFakes.h"
#include "tests/ev/model/PanelConditions.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kOnePairOrBetter[16] = {8, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// The share in percent of (hand, board completion) pairs in which a random hand makes at least the
// evaluator's category: every hand of two cards and every completion of the given board by the cards no
// hand holds, each classified by the hand evaluator.
double CountMadeShare(const std::vector<int>& anBoard, int nCards, int nCategory)
{
    CardMask given{};
    for (int c : anBoard)
        given = given | CardMaskOf(c);
    std::vector<int> aDeck;
    for (int c = 0; c < 52; ++c)
        if (!given.Contains(c))
            aDeck.push_back(c);
    const int nMissing = nCards - int(anBoard.size());
    double dMade = 0.0;
    double dAll = 0.0;
    const int n = int(aDeck.size());
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            const CardMask hand = given | CardMaskOf(aDeck[size_t(a)]) | CardMaskOf(aDeck[size_t(b)]);
            auto walk = [&](auto&& self, int nFrom, int nLeft, CardMask cards) -> void {
                if (nLeft == 0) {
                    dMade += HandValueCategory(EvaluateMask(cards)) >= nCategory ? 1.0 : 0.0;
                    dAll += 1.0;
                    return;
                }
                for (int k = nFrom; k < n; ++k)
                    if (!cards.Contains(aDeck[size_t(k)]))
                        self(self, k + 1, nLeft - 1, cards | CardMaskOf(aDeck[size_t(k)]));
            };
            walk(walk, 0, nMissing, hand);
        }
    return dMade / dAll * 100.0;
}

// One AND list of the raise: a hand-strength condition at a percentage, with an equity or a board-texture
// condition beside it (or neither).
struct ListSpec
{
    const int (*panHandStrength)[16];
    double dPercentage;
    int nDrawnKind; // 1 equity, 3 board texture, 0 none
};

class CEVOpenBoardTest : public ::testing::Test, public CEVCalculatorFixture
{
  protected:
    // A new heads-up tree without rake on the board's given cards; returns its root.
    CEVTreeNode* NewHeadsUpTree(const char* pszBoard)
    {
        CEVTreeData::DeleteTree(m_tree.m_pRoot);
        m_tree.m_pRoot = nullptr;
        m_tree.m_dRake = 0.0;
        SetBoard(pszBoard);
        return Root({8, 9});
    }
    // Heads-up at 0.5/1: the small blind completes, the big blind checks; on the street the small blind
    // bets 3 and the big blind raises 99 with the hands the lists name and folds the rest. Earlier
    // postflop streets are checked through. Returns the big blind's node.
    CEVTreeNode* BuildRaiseSpot(const char* pszBoard, int nStreet, const std::vector<ListSpec>& aLists)
    {
        CEVTreeNode* pRoot = NewHeadsUpTree(pszBoard);
        CEVTreeNode* pNode = Act(pRoot, CEVTreeAction::kCall, 0.5, 9, 0, "random");
        pNode = Act(pNode, CEVTreeAction::kCheck, 0.0, 8, 1, "random");
        for (int s = 1; s < nStreet; ++s) {
            pNode = Act(pNode, CEVTreeAction::kCheck, 0.0, 9, s);
            pNode = Act(pNode, CEVTreeAction::kCheck, 0.0, 8, s + 1);
        }
        CEVTreeNode* pBB = Act(pNode, CEVTreeAction::kBetRaise, 3.0, 9, nStreet);
        Act(pBB, CEVTreeAction::kBetRaise, 99.0, 8, nStreet);
        Act(pBB, CEVTreeAction::kFold, 0.0, 8, nStreet)->m_bFoldEnd = 1;
        CEVTreeAction& raise = *pBB->m_pActions[0];
        raise.m_Conditions.RemoveAll();
        for (const ListSpec& wanted : aLists) {
            auto pList = std::make_unique<CConditionsEVANDList>();
            pList->AddHandStrengthCondition(wanted.dPercentage, *wanted.panHandStrength);
            if (wanted.nDrawnKind == 1)
                pList->AddEquityCondition(100.0, 10, 90, 0, 100, 0, 0, 2);
            if (wanted.nDrawnKind == 3) {
                int anBoard[CConditionsEVEntry::kBoardFlags] = {1};
                pList->AddBoardCondition(100.0, anBoard);
            }
            raise.m_Conditions.Add(std::move(pList));
        }
        pBB->m_pActions[1]->RangeText() = CEVTreeData::kAllRemainingHands;
        return pBB;
    }
    // Heads-up cash at 0.5/1, stacks 100: the small blind raises to 3 with TT+,AQ+ and folds the rest, the
    // big blind calls with the bettor's hands and folds the rest; earlier postflop streets are checked
    // through; on the street the big blind bets 97 and the small blind calls with one pair or better and
    // folds the rest. Returns the small blind's node.
    CEVTreeNode* BuildCallSpot(const char* pszBoard, int nStreet, const char* pszBettor)
    {
        CEVTreeNode* pRoot = NewHeadsUpTree(pszBoard);
        CEVTreeNode* pBB = Act(pRoot, CEVTreeAction::kBetRaise, 3.0, 9, 0, "TT+,AQ+");
        Act(pRoot, CEVTreeAction::kFold, 0.0, 9, 0, CEVTreeData::kAllRemainingHands)->m_bFoldEnd = 1;
        CEVTreeNode* pNode = Act(pBB, CEVTreeAction::kCall, 2.0, 9, 1, pszBettor);
        Act(pBB, CEVTreeAction::kFold, 0.0, 8, 0, CEVTreeData::kAllRemainingHands)->m_bFoldEnd = 1;
        for (int s = 1; s < nStreet; ++s) {
            pNode = Act(pNode, CEVTreeAction::kCheck, 0.0, 8, s);
            pNode = Act(pNode, CEVTreeAction::kCheck, 0.0, 9, s + 1);
        }
        CEVTreeNode* pSB = Act(pNode, CEVTreeAction::kBetRaise, 97.0, 8, nStreet);
        Act(pSB, CEVTreeAction::kCall, 97.0, 9, nStreet)->m_bShowdown = 1;
        Act(pSB, CEVTreeAction::kFold, 0.0, 9, nStreet)->m_bFoldEnd = 1;
        auto pList = std::make_unique<CConditionsEVANDList>();
        pList->AddHandStrengthCondition(100.0, kOnePairOrBetter);
        pSB->m_pActions[0]->m_Conditions.RemoveAll();
        pSB->m_pActions[0]->m_Conditions.Add(std::move(pList));
        pSB->m_pActions[1]->RangeText() = CEVTreeData::kAllRemainingHands;
        return pSB;
    }
};

// The share of the small blind's hands and boards on which the list holds, counted over every small blind
// hand of his range, every big blind hand of his range that shares no card with it and every completion of
// the given board to the street's cards by the cards neither holds, each classified by the list itself.
double CountCalledShare(const CConditionsEVANDList& list, const std::string& strCaller,
                        const std::string& strBettor, const std::string& strBoard, int nCards)
{
    auto combos = [](const std::string& strRange) {
        CHandRangeBase range(CAppSettings().m_strRandom);
        range.SetText(strRange, kNoRankings);
        std::vector<std::pair<std::array<int, 2>, double>> aCombos;
        ForEachComboSlot([&](int r1, int s1, int r2, int s2) {
            if (range.GetComboFlag(r1, s1, r2, s2) && range.GetComboWeight(r1, s1, r2, s2) > 0.0)
                aCombos.push_back({{r1 * 4 + s1, r2 * 4 + s2}, range.GetComboWeight(r1, s1, r2, s2) / 100.0});
        });
        return aCombos;
    };
    auto name = [](int c) { return std::string(1, "AKQJT98765432"[c / 4]) + "dhsc"[c % 4]; };
    std::uint64_t nGiven = 0;
    std::vector<int> anGiven;
    for (size_t i = 0; i + 1 < strBoard.size(); i += 2) {
        anGiven.push_back(int(std::string("AKQJT98765432").find(strBoard[i])) * 4 +
                          int(std::string("dhsc").find(strBoard[i + 1])));
        nGiven |= std::uint64_t(1) << anGiven.back();
    }
    const auto aBettor = combos(strBettor);
    double dTaken = 0.0;
    double dAll = 0.0;
    for (const auto& [hand, dWeight] : combos(strCaller)) {
        const std::uint64_t nHand = (std::uint64_t(1) << hand[0]) | (std::uint64_t(1) << hand[1]);
        if (nHand & nGiven)
            continue;
        // Each completion of the board counts once per hand of the bettor that fits it and the caller's hand.
        // clang before 16 captures no structured binding by name.
        auto walk = [&, &hand = hand, dWeight = dWeight](auto&& self, int nFrom, std::uint64_t nUsed,
                                                         std::vector<int>& anBoard) -> void {
            if (int(anBoard.size()) == nCards) {
                double dFits = 0.0;
                for (const auto& [other, dOther] : aBettor)
                    if (!(nUsed & ((std::uint64_t(1) << other[0]) | (std::uint64_t(1) << other[1]))))
                        dFits += dOther;
                if (dFits <= 0.0)
                    return;
                std::string strCards;
                for (int c : anBoard)
                    strCards += name(c);
                double dPercentage = 100.0;
                const double q = list.MatchChance(name(hand[0]) + name(hand[1]), strCards,
                                                  CAppSettings().m_strRandom, dPercentage);
                dTaken += dWeight * dFits * q * dPercentage / 100.0;
                dAll += dWeight * dFits;
                return;
            }
            for (int c = nFrom; c < 52; ++c)
                if (!(nUsed & (std::uint64_t(1) << c))) {
                    anBoard.push_back(c);
                    self(self, c + 1, nUsed | (std::uint64_t(1) << c), anBoard);
                    anBoard.pop_back();
                }
        };
        std::vector<int> anBoard = anGiven;
        walk(walk, 0, nGiven | nHand, anBoard);
    }
    return dAll > 0.0 ? 100.0 * dTaken / dAll : 0.0;
}

// On a board not yet dealt a conditioned action takes each hand in the share of the boards on which the
// condition holds for it, so its frequency is the chance that the condition holds.
TEST_F(CEVOpenBoardTest, ConditionedActionOnAnOpenBoardTakesTheChanceItsConditionHolds)
{
    struct Case
    {
        const char* pszName;
        int nStreet;          // 1 flop, 2 turn, 3 river
        const char* pszBoard; // the cards given
        const int (*panCondition)[16];
        int nCategory;
    };
    const Case aCases[] = {
        {"two pair or better, unknown flop", 1, "", &kTwoPairOrBetter, kHandTwoPair},
        {"three of a kind or better, unknown flop", 1, "", &kTripsOrBetter, kHandThreeOfAKind},
        {"two pair or better, unknown turn", 2, "Kd7h2c", &kTwoPairOrBetter, kHandTwoPair},
        {"two pair or better, unknown river", 3, "Kd7h2c9s", &kTwoPairOrBetter, kHandTwoPair},
    };
    InitEquityEngine("random");
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        const CEVTreeAction& raise =
            *BuildRaiseSpot(c.pszBoard, c.nStreet, {{c.panCondition, 100.0, 0}})->m_pActions[0];
        ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
        std::vector<int> anBoard;
        for (int i = 0; i < 5; ++i)
            if (m_tree.m_nBoard[i][0] >= 0)
                anBoard.push_back(RangeCardToEngineCard(m_tree.m_nBoard[i][0], m_tree.m_nBoard[i][1]));
        // The small blind's range is every hand: it blocks every hand of the big blind alike, so the
        // frequency is the plain share over hands and boards.
        const double dExpected = CountMadeShare(anBoard, c.nStreet + 2, c.nCategory);
        EXPECT_NEAR(raise.m_Frequency.m_dPercent, dExpected, 1e-6);
    }
}

// A narrowed range holds cards the boards cannot: the share of a call on a board not yet dealt counts only
// the boards that fit both players' hands, exactly.
TEST_F(CEVOpenBoardTest, AConditionedShareOnAnOpenBoardLeavesOutTheOtherPlayersCards)
{
    struct Case
    {
        const char* pszName;
        const char* pszBoard;
        int nStreet;
        const char* pszBettor; // the big blind's call before the flop
    };
    const Case aCases[] = {
        {"unknown flop, the bettor holds AA or KK", "", 1, "AA,KK"},
        {"unknown flop, a wider bettor", "", 1, "22+,A2+,K9+,QT+,JT"},
        {"unknown turn after Kd7h2c", "Kd7h2c", 2, "AA,KK"},
        {"unknown river after Kd7h2c9s", "Kd7h2c9s", 3, "AA,KK"},
    };
    InitEquityEngine("random");
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        const CEVTreeNode& caller = *BuildCallSpot(c.pszBoard, c.nStreet, c.pszBettor);
        ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
        const CEVTreeAction& call = *caller.m_pActions[0];
        const double dExpected =
            CountCalledShare(*call.m_Conditions.GetAt(0), "TT+,AQ+", c.pszBettor, c.pszBoard, c.nStreet + 2);
        EXPECT_NEAR(call.m_Frequency.m_dPercent, dExpected, 1e-6);
        EXPECT_EQ(call.m_Frequency.m_dError, 0.0);
        EXPECT_NEAR(caller.m_pActions[1]->m_Frequency.m_dPercent, 100.0 - dExpected, 1e-6);
    }
}

// On a known board an equity or board-texture condition holds in one case of three: every combination is
// divided as those draws divide it on average, the same in every run, checked against each combination
// classified by the hand evaluator.
TEST_F(CEVOpenBoardTest, DrawnConditionsOnAKnownBoardTakeEachHandInTheirChance)
{
    // q1, q2: the chance that list 1 and list 2 hold for a combination, 1/3 times whether its made hand
    // meets the list's hand strength (1/3 again for the second list when it has a drawn condition).
    struct Case
    {
        const char* pszName;
        const char* pszBoard;
        int nStreet;
        std::vector<ListSpec> aLists;
        bool bAllSubconditions;
    };
    const Case aCases[] = {
        // raise = 100 q1, fold = 100 (1 - q1)
        {"two pair or better and an equity condition, flop",
         "Kd7h2c",
         1,
         {{&kTwoPairOrBetter, 100, 1}},
         false},
        {"two pair or better and a board texture, river",
         "Kd7h2c9s4d",
         3,
         {{&kTwoPairOrBetter, 100, 3}},
         false},
        // the list takes half of what holds: raise = 50 q1, fold = 100 - 50 q1
        {"at 50 %, turn", "Kd7h2c9s", 2, {{&kTwoPairOrBetter, 50, 1}}, false},
        // list 2 only sees what list 1 left: raise = 100 (q1 + (1 - q1) q2)
        {"two lists, the first takes the hand",
         "Kd7h2c",
         1,
         {{&kTwoPairOrBetter, 100, 1}, {&kOnePairOrBetter, 100, 3}},
         false},
        // every list sees the whole hand: list 2 = 100 q2, raise = 100 (1 - (1 - q1)(1 - q2))
        {"two lists, all subconditions",
         "Kd7h2c",
         1,
         {{&kTwoPairOrBetter, 100, 1}, {&kOnePairOrBetter, 100, 3}},
         true},
        // a decided list beside a drawn one: q1 = [two pair or better], q2 = [pair or better] / 3
        {"a decided list first",
         "Kd7h2c",
         1,
         {{&kTwoPairOrBetter, 100, 0}, {&kOnePairOrBetter, 100, 1}},
         false},
    };
    // The tree's own settings: the calculator's mirror does not reach how it divides the hands.
    CAppSettings settings;
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        settings.m_bEvaluateAllSubconditions = c.bAllSubconditions ? 1 : 0;
        m_tree.SetSettings(settings);
        std::vector<double> adFrequency;
        for (std::uint32_t nSeed : {3u, 11u}) {
            CEVTreeNode* pBB = BuildRaiseSpot(c.pszBoard, c.nStreet, c.aLists);
            m_calculator.SeedRandom(nSeed);
            SeedConditionRandom(nSeed);
            ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
            const CEVTreeAction& raise = *pBB->m_pActions[0];
            const CEVTreeAction& fold = *pBB->m_pActions[1];
            adFrequency.push_back(raise.m_Frequency.m_dPercent);
            EXPECT_EQ(raise.m_Frequency.m_dError, 0.0);

            CardMask board{};
            for (int i = 0; i < c.nStreet + 2; ++i)
                board =
                    board | CardMaskOf(RangeCardToEngineCard(m_tree.m_nBoard[i][0], m_tree.m_nBoard[i][1]));
            double dRaised = 0.0;
            double dAll = 0.0;
            ForEachComboSlot([&](int r1, int s1, int r2, int s2) {
                const int c1 = RangeCardToEngineCard(r1, s1);
                const int c2 = RangeCardToEngineCard(r2, s2);
                if (board.Contains(c1) || board.Contains(c2)) {
                    EXPECT_FALSE(raise.m_HandRange.GetComboFlag(r1, s1, r2, s2));
                    return;
                }
                const int nCategory =
                    HandValueCategory(EvaluateMask(board | CardMaskOf(c1) | CardMaskOf(c2)));
                double aq[2] = {};
                for (size_t k = 0; k < c.aLists.size(); ++k) {
                    const ListSpec& wanted = c.aLists[k];
                    const int nNeeded =
                        wanted.panHandStrength == &kTwoPairOrBetter ? kHandTwoPair : kHandPair;
                    aq[k] = (nCategory >= nNeeded ? 1.0 : 0.0) * (wanted.nDrawnKind ? 1.0 / 3.0 : 1.0);
                }
                const double q1 = aq[0];
                const double q2 = aq[1];
                const double p1 = c.aLists[0].dPercentage;
                const double dRaise = c.aLists.size() == 1  ? p1 * q1
                                      : c.bAllSubconditions ? 100.0 * (1.0 - (1.0 - q1) * (1.0 - q2))
                                                            : 100.0 * (q1 + (1.0 - q1) * q2);
                const double dList2 = c.aLists.size() < 2   ? 0.0
                                      : c.bAllSubconditions ? 100.0 * q2
                                                            : 100.0 * (1.0 - q1) * q2;
                auto weight = [&](const CHandRangeBase& range) {
                    return range.GetComboFlag(r1, s1, r2, s2) ? range.GetComboWeight(r1, s1, r2, s2) : 0.0;
                };
                EXPECT_NEAR(weight(raise.m_HandRange), dRaise, 1e-9);
                EXPECT_NEAR(weight(fold.m_HandRange), 100.0 - dRaise, 1e-9);
                EXPECT_NEAR(weight(raise.m_Conditions.GetAt(0)->m_Range), p1 * q1, 1e-9);
                if (c.aLists.size() > 1) {
                    EXPECT_NEAR(weight(raise.m_Conditions.GetAt(1)->m_Range), dList2, 1e-9);
                }
                dRaised += dRaise;
                dAll += 100.0;
            });
            // The small blind holds every hand: he blocks each of the big blind's hands alike.
            EXPECT_NEAR(raise.m_Frequency.m_dPercent, dRaised / dAll * 100.0, 1e-6);
        }
        EXPECT_EQ(adFrequency[0], adFrequency[1]);
    }
}

// Sixteen lists that each take a part of a hand where a draw lets them hold: every way the draws fall
// would be 65,536 ways a hand; what each list takes and what is left for the fold stay exact on average,
// list k taking p_k / 3 of what the lists before it left (p_k its percentage), the fold the rest.
TEST_F(CEVOpenBoardTest, ManyDrawnListsTakeTheirAverageShareOfEachHand)
{
    std::vector<ListSpec> aLists;
    for (int k = 0; k < 16; ++k)
        aLists.push_back({&kOnePairOrBetter, 20.0 + 3.0 * k, 1});
    CEVTreeNode* pBB = BuildRaiseSpot("Kd7h2c", 1, aLists);
    ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
    const CEVTreeAction& raise = *pBB->m_pActions[0];
    const CEVTreeAction& fold = *pBB->m_pActions[1];
    CardMask board{};
    for (int i = 0; i < 3; ++i)
        board = board | CardMaskOf(RangeCardToEngineCard(m_tree.m_nBoard[i][0], m_tree.m_nBoard[i][1]));
    ForEachComboSlot([&](int r1, int s1, int r2, int s2) {
        const int c1 = RangeCardToEngineCard(r1, s1);
        const int c2 = RangeCardToEngineCard(r2, s2);
        if (board.Contains(c1) || board.Contains(c2))
            return;
        const bool bPair =
            HandValueCategory(EvaluateMask(board | CardMaskOf(c1) | CardMaskOf(c2))) >= kHandPair;
        auto weight = [&](const CHandRangeBase& range) {
            return range.GetComboFlag(r1, s1, r2, s2) ? range.GetComboWeight(r1, s1, r2, s2) : 0.0;
        };
        double dLeft = 100.0;
        for (size_t k = 0; k < aLists.size(); ++k) {
            const double dTake = bPair ? dLeft * aLists[k].dPercentage / 300.0 : 0.0;
            EXPECT_NEAR(weight(raise.m_Conditions.GetAt(int(k))->m_Range), dTake, 1e-9);
            dLeft -= dTake;
        }
        EXPECT_NEAR(weight(fold.m_HandRange), dLeft, 1e-9);
    });
}

} // namespace
