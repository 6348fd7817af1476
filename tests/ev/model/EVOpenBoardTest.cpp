#include "ev/model/EVCalculator.h"

#include "core/cards/CardConversion.h"
#include "core/cards/HandEvaluator.h"
#include "core/engine/EquityEngine.h"
#include "tests/ev/model/EVCalculatorFakes.h"
#include "tests/ev/model/PanelConditions.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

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

class CEVOpenBoardTest : public ::testing::Test, public CEVCalculatorFixture
{
  protected:
    // Heads-up at 0.5/1: the small blind completes, the big blind checks; on the street the small blind
    // bets 3 and the big blind raises 99 with the hands the condition names and folds the rest. Earlier
    // postflop streets are checked through. Returns the big blind's raise.
    const CEVTreeAction& BuildRaiseSpot(int nStreet, const int (&anCondition)[16])
    {
        m_tree.m_dRake = 0.0;
        CEVTreeNode* pRoot = Root({8, 9});
        CEVTreeNode* pNode = Act(pRoot, CEVTreeAction::kCall, 0.5, 9, 0, "random");
        pNode = Act(pNode, CEVTreeAction::kCheck, 0.0, 8, 1, "random");
        for (int s = 1; s < nStreet; ++s) {
            pNode = Act(pNode, CEVTreeAction::kCheck, 0.0, 9, s);
            pNode = Act(pNode, CEVTreeAction::kCheck, 0.0, 8, s + 1);
        }
        CEVTreeNode* pBB = Act(pNode, CEVTreeAction::kBetRaise, 3.0, 9, nStreet);
        Act(pBB, CEVTreeAction::kBetRaise, 99.0, 8, nStreet);
        Act(pBB, CEVTreeAction::kFold, 0.0, 8, nStreet)->m_bFoldEnd = 1;
        auto pList = std::make_unique<CConditionsEVANDList>();
        pList->AddHandStrengthCondition(100.0, anCondition);
        CEVTreeAction& raise = *pBB->m_pActions[0];
        raise.m_Conditions.RemoveAll();
        raise.m_Conditions.Add(std::move(pList));
        pBB->m_pActions[1]->RangeText() = CEVTreeData::kAllRemainingHands;
        return raise;
    }
};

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
        CEVTreeData::DeleteTree(m_tree.m_pRoot);
        m_tree.m_pRoot = nullptr;
        SetBoard(c.pszBoard);
        const CEVTreeAction& raise = BuildRaiseSpot(c.nStreet, *c.panCondition);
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

} // namespace
