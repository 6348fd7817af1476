#include "ev/model/EVCalculator.h"

#include "tests/ev/model/EVCalculatorFakes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class CEVFrequencyTest : public ::testing::Test, public CEVCalculatorFixture
{
  protected:
    // The small blind raises "22"; the big blind calls with AA, raises KK and folds the rest.
    CEVTreeNode* BuildPreflop()
    {
        CEVTreeNode* pRoot = Root({8, 9});
        CEVTreeNode* pBB = Act(pRoot, CEVTreeAction::kBetRaise, 3.0, 9, 0, "22");
        Act(pRoot, CEVTreeAction::kFold, 0.0, 9, 0, CEVTreeData::kAllRemainingHands)->m_bFoldEnd = 1;
        Act(pBB, CEVTreeAction::kCall, 2.0, 8, 4, "AA")->m_bShowdown = 1;
        Act(pBB, CEVTreeAction::kBetRaise, 9.0, 8, 0, "KK");
        Act(pBB, CEVTreeAction::kFold, 0.0, 8, 0, CEVTreeData::kAllRemainingHands)->m_bFoldEnd = 1;
        return pBB;
    }
};

struct Combo
{
    int c1, c2; // card = rank x 4 + suit
    double w;   // 0-1
};

std::vector<Combo> CombosOf(const std::string& strRange)
{
    CHandRangeBase range("random");
    range.SetText(strRange, kNoRankings);
    std::vector<Combo> a;
    for (int r1 = 0; r1 < 13; ++r1)
        for (int r2 = 0; r2 < 13; ++r2)
            for (int s1 = 0; s1 < 4; ++s1)
                for (int s2 = 0; s2 < 4; ++s2)
                    if (CHandRangeBase::IsValidCombo(r1, s1, r2, s2) && range.GetComboFlag(r1, s1, r2, s2))
                        a.push_back({r1 * 4 + s1, r2 * 4 + s2, range.GetComboWeight(r1, s1, r2, s2) / 100.0});
    return a;
}

bool Clash(const Combo& a, const Combo& b)
{
    return a.c1 == b.c1 || a.c1 == b.c2 || a.c2 == b.c1 || a.c2 == b.c2;
}

// Slow and plain: every hero combination's weight times the weighted share of the opponents' deals it
// is not blocked by; the opponents' deals are every tuple of their combinations without a shared card.
double ExpectedShare(const std::string& strHero, const std::vector<std::string>& opponents)
{
    const std::vector<Combo> hero = CombosOf(strHero);
    std::vector<std::vector<Combo>> opp;
    for (const std::string& s : opponents)
        opp.push_back(CombosOf(s));
    double dShare = 0.0;
    for (const Combo& h : hero) {
        double dFree = 0.0;
        double dAll = 0.0;
        std::vector<const Combo*> dealt(opp.size());
        auto walk = [&](auto&& self, size_t j, double w) -> void {
            if (j == opp.size()) {
                bool bBlocked = false;
                for (const Combo* p : dealt)
                    bBlocked = bBlocked || Clash(h, *p);
                // One opponent: every pair counts with its weight; several: each deal once.
                const double dWeight = opp.size() == 1 ? w : 1.0;
                dAll += dWeight;
                dFree += bBlocked ? 0.0 : dWeight;
                return;
            }
            for (const Combo& o : opp[j]) {
                bool bClash = false;
                for (size_t k = 0; k < j; ++k)
                    bClash = bClash || Clash(o, *dealt[k]);
                if (bClash)
                    continue;
                dealt[j] = &o;
                self(self, j + 1, w * o.w);
            }
        };
        walk(walk, 0, 1.0);
        dShare += h.w * dFree / dAll;
    }
    return dShare;
}

} // namespace

TEST_F(CEVFrequencyTest, PreflopSharesCountTheHandsTheOpponentLeaves)
{
    CEVTreeNode* pBB = BuildPreflop();
    ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
    // Against one 22 combination the big blind holds one of C(50, 2) = 1225 hands. AA and KK are never
    // blocked: 6 each. The rest (1326 - 12 = 1314 combinations): 22 itself keeps 1 of 6 (5 of the 6
    // opponent combinations share a card), the 192 hands with one deuce keep half (3 of 6), the
    // other 1116 keep all: 1 + 96 + 1116 = 1213. 6 + 6 + 1213 = 1225.
    const double adExpected[] = {6.0 / 1225.0 * 100.0, 6.0 / 1225.0 * 100.0, 1213.0 / 1225.0 * 100.0};
    double dSum = 0.0;
    for (int i = 0; i < 3; ++i) {
        const CEVTreeAction& a = *pBB->m_pActions[i];
        EXPECT_NEAR(a.m_Frequency.m_dPercent, adExpected[i], 1e-9) << i;
        EXPECT_EQ(a.m_TextInfo.m_AndFrequency[0].m_dPercent, a.m_Frequency.m_dPercent);
        dSum += a.m_Frequency.m_dPercent;
    }
    EXPECT_NEAR(dSum, 100.0, 1e-9);
    EXPECT_EQ(pBB->m_pActions[0]->m_Frequency.m_strText, "0.49%");
    // Range shares: 6 of the big blind's 1326 hands; 1314 for the rest.
    EXPECT_NEAR(pBB->m_pActions[0]->m_RangeShare.m_dPercent, 6.0 / 1326.0 * 100.0, 1e-9);
    EXPECT_NEAR(pBB->m_pActions[2]->m_AllHandsShare.m_dPercent, 1314.0 / 1326.0 * 100.0, 1e-9);
    EXPECT_DOUBLE_EQ(pBB->m_pActions[2]->m_AllHandsShare.m_dTotal, 1326.0);
    // Nobody has acted before the root: no blocking, 6 and 1320 of 1326.
    EXPECT_NEAR(m_tree.m_pRoot->m_pActions[0]->m_Frequency.m_dPercent, 6.0 / 1326.0 * 100.0, 1e-9);
    // Lines: the root raise is played with 6 / 1326 of the range, the call below it with 6 / 1326 of that.
    EXPECT_NEAR(m_tree.m_pRoot->m_pActions[0]->m_LineFrequency.m_dPercent, 600.0 / 1326.0, 1e-12);
    EXPECT_NEAR(pBB->m_pActions[0]->m_LineFrequency.m_dPercent, 600.0 / 1326.0 * 6.0 / 1326.0, 1e-12);
}

TEST_F(CEVFrequencyTest, OneOpponentSharesAreExactAndSeveralRepeatWithASeed)
{
    struct Case
    {
        const char* pszHero;
        std::vector<std::string> opponents;
        double dTolerance; // relative; 0 = exact to 1e-9
    };
    const Case aCases[] = {
        {"AKs,50:QQ", {"AA,75:KQ"}, 0.0},
        {"random", {"AKo,JJ+,25:72o"}, 0.0},
        {"AK,QQ,T9s", {"AA"}, 0.0},
        // Several opponents: 1000 x 100 seeded deals, within 2 % of the exact value.
        {"AKs,QQ", {"AA", "KK,QQ"}, 0.02},
        {"T9s,JJ", {"AA,KK", "QQ,AKs", "JTs"}, 0.02},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszHero);
        CEVTreeData::DeleteTree(m_tree.m_pRoot);
        auto* pNode = new CEVTreeNode();
        m_tree.m_pRoot = pNode;
        pNode->m_nPlayer = 0;
        pNode->AddAction()->RangeText() = c.pszHero;
        for (size_t j = 0; j < c.opponents.size(); ++j)
            pNode->m_Seats[j + 1].strRange = c.opponents[j];
        const double dExpected = ExpectedShare(c.pszHero, c.opponents);
        m_calculator.SeedRandom(11);
        const double dShare = m_calculator.EstimateActionShare(pNode, 0, -1);
        if (c.dTolerance == 0.0) {
            EXPECT_NEAR(dShare, dExpected, 1e-9);
        } else {
            EXPECT_NEAR(dShare, dExpected, dExpected * c.dTolerance);
            m_calculator.SeedRandom(11);
            EXPECT_EQ(m_calculator.EstimateActionShare(pNode, 0, -1), dShare);
        }
    }
}

TEST_F(CEVFrequencyTest, EmptyRangesAndZeroSharesGiveZeroNeverNaN)
{
    CEVTreeNode* pRoot = Root({8, 9});
    Act(pRoot, CEVTreeAction::kCall, 0.5, 9, 0, "");
    Act(pRoot, CEVTreeAction::kFold, 0.0, 9, 0, "");
    m_calculator.ComputeAllActionFrequencies(pRoot);
    for (int i = 0; i < 2; ++i) {
        const CEVTreeAction& a = *pRoot->m_pActions[i];
        for (const CEVTreeNodePercentage* p :
             {&a.m_Frequency, &a.m_RangeShare, &a.m_AllHandsShare, &a.m_LineFrequency,
              &a.m_TextInfo.m_AndAllHandsShare[0], &a.m_TextInfo.m_AndRangeShare[0]}) {
            EXPECT_EQ(p->m_dPercent, 0.0);
            EXPECT_EQ(p->m_strText, "0%");
        }
    }
    // Frequencies all 0: the node's EV before rake is 0 and it pays no rake.
    m_calculator.ComputeNodeCashGameEV(pRoot);
    EXPECT_EQ(pRoot->m_dUnrakedEV, 0.0);
    EXPECT_EQ(pRoot->m_dPaidRake, 0.0);
    EXPECT_FALSE(std::isnan(pRoot->m_dEV));
}

TEST_F(CEVFrequencyTest, PostflopSharesFollowTheAndListsAndAddUpPerNode)
{
    // Heads-up to a known flop; on the flop the big blind bets the hands of a first list and checks
    // the rest (all hands).
    CEVTreeNode* pRoot = Root({8, 9});
    CEVTreeNode* pFlop = Act(pRoot, CEVTreeAction::kCall, 0.5, 9, 1, "AK,QQ,JJ");
    Act(pFlop, CEVTreeAction::kBetRaise, 2.0, 8, 1);
    Act(pFlop, CEVTreeAction::kCheck, 0.0, 8, 1);
    auto list = std::make_unique<CConditionsEVANDList>();
    list->AddRangeTextCondition("QQ");
    pFlop->m_pActions[0]->m_Conditions.RemoveAll();
    pFlop->m_pActions[0]->m_Conditions.Add(std::move(list));
    SetBoard("2c3h4s");
    ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
    // The big blind has not acted before: his range is all hands less the board cards; the bet takes QQ
    // (6 of 1176 = C(49, 2) hands), the check all the rest that reaches it.
    const CEVTreeAction& bet = *pFlop->m_pActions[0];
    EXPECT_NEAR(bet.m_TextInfo.m_AndAllHandsShare[0].m_dPercent, 6.0 / 1176.0 * 100.0, 1e-9);
    EXPECT_NEAR(bet.m_TextInfo.m_AndRangeShare[0].m_dPercent, 6.0 / 1176.0 * 100.0, 1e-9);
    double dSum = 0.0;
    for (int i = 0; i < 2; ++i)
        dSum += pFlop->m_pActions[i]->m_Frequency.m_dPercent;
    EXPECT_NEAR(dSum, 100.0, 1e-9);
    EXPECT_NEAR(bet.m_TextInfo.m_AndFrequency[0].m_dPercent, bet.m_Frequency.m_dPercent, 1e-9);
    // The line: the root call (16 + 6 + 6 = 28 of the 1176 hands the flop leaves: no seat holds a given
    // board card, before the flop neither) times the bet's range share.
    EXPECT_NEAR(bet.m_LineFrequency.m_dPercent, 2800.0 / 1176.0 * bet.m_RangeShare.m_dPercent / 100.0, 1e-9);
}

// Three-handed the shares are estimated by dealing: an action with one AND list shows the same share on
// its label and on its line.
TEST_F(CEVFrequencyTest, ASingleListShowsTheActionsShareWithSeveralOpponents)
{
    CEVTreeNode* pRoot = Root({7, 8, 9});
    CEVTreeNode* pSB = Act(pRoot, CEVTreeAction::kCall, 1.0, 8, 0, "22+,AT+");
    CEVTreeNode* pBB = Act(pSB, CEVTreeAction::kCall, 0.5, 9, 0, "random");
    CEVTreeNode* pFlop = Act(pBB, CEVTreeAction::kCheck, 0.0, 8, 1, "random");
    Act(pFlop, CEVTreeAction::kCheck, 0.0, 9, 1);
    SetBoard("2c3h4s");
    ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
    const CEVTreeAction& check = *pFlop->m_pActions[0];
    ASSERT_EQ(check.m_Conditions.GetCount(), 1);
    EXPECT_DOUBLE_EQ(check.m_Frequency.m_dPercent, 100.0);
    EXPECT_DOUBLE_EQ(check.m_TextInfo.m_AndFrequency[0].m_dPercent, 100.0);
}
