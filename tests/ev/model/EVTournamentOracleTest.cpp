// Tournament EVs of trees built with the editing operations, on the real engine, against an oracle
// written here from the rules alone: an action is worth the prize equity of what follows it less that of
// folding. Below the action every node's actions are taken as often as the player's hands fall into
// them (hands dealt for all the seats in the hand, card removal included); every end of the hand deals
// the hands of the seats still in it from their ranges on that path, cuts main and side pots, gives each
// to the best hand and values the final stacks by Malmuth-Harville, the seats busted in the hand sharing
// the places below. Where the tree stops while a seat has not matched the bet, he gives the hand up.
#include "ev/model/EVCalculator.h"

#include "common/AppSettings.h"
#include "core/cards/HandEvaluator.h"
#include "core/engine/RandomGenerators.h"
#include "ev/model/EVTreeEditor.h"
#include "ev/model/TreeFileText.h"
#include "ev/model/UndoStackEV.h"
#include "platform/base/FileIO.h"
#include "tests/core/engine/EngineTestSupport.h"
#include "tests/ev/model/EVEditedTree.h"
#include "tests/ev/model/IcmOracle.h"
#include "tests/support/DefaultDecimals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

const std::vector<double> s_adPayouts{50, 30, 20};

// One hand of a range: its two cards (0-51, rank x 4 + suit, ace first) and its weight (0-1).
struct Hand
{
    int c1, c2;
    double w;
};

std::vector<Hand> HandsOf(const CHandRangeBase& range)
{
    std::vector<Hand> aHands;
    for (int r1 = 0; r1 < 13; ++r1)
        for (int r2 = 0; r2 < 13; ++r2)
            for (int s1 = 0; s1 < 4; ++s1)
                for (int s2 = 0; s2 < 4; ++s2)
                    if (CHandRangeBase::IsValidCombo(r1, s1, r2, s2) && range.GetComboFlag(r1, s1, r2, s2) &&
                        range.GetComboWeight(r1, s1, r2, s2) > 0)
                        aHands.push_back(
                            {r1 * 4 + s1, r2 * 4 + s2, range.GetComboWeight(r1, s1, r2, s2) / 100});
    return aHands;
}

std::vector<Hand> HandsOf(const std::string& strRange)
{
    CHandRangeBase range(CAppSettings().m_strRandom);
    range.SetText(strRange);
    return HandsOf(range);
}

// Engine card of a card 0-51 counted ace first (rank x 4 + suit, suits d h s c).
int EngineCard(int c)
{
    static const std::vector<int> anDeck = [] {
        std::vector<int> an;
        for (int r = 0; r < 13; ++r)
            for (const char* s : {"d", "h", "s", "c"})
                an.push_back(CardsOf(std::string(1, "AKQJT98765432"[r]) + s)[0]);
        return an;
    }();
    return anDeck[size_t(c)];
}

// The hand as the oracle sees it at a node: what each seat started with and has put in, who still plays.
struct State
{
    std::vector<double> adStart, adIn;
    std::vector<bool> abGame, abIn;
};

class COracle
{
  public:
    COracle(const CEVTreeData& tree, int nDeals) : m_tree(tree), m_nDeals(nDeals) {}

    // What the action is worth to the player who takes it.
    double ActionEV(const CEVTreeNode& node, int nAction)
    {
        return Follow(*node.m_pActions[nAction]->m_pChild, node.m_nPlayer) - Fold(node, node.m_nPlayer);
    }

  private:
    State StateAt(const CEVTreeNode& node, int nFolder) const
    {
        std::vector<const CEVTreeNode*> aPath{&node};
        while (aPath.back()->m_pParent)
            aPath.push_back(aPath.back()->m_pParent);
        std::reverse(aPath.begin(), aPath.end());
        State st{std::vector<double>(10), std::vector<double>(10), std::vector<bool>(10),
                 std::vector<bool>(10)};
        double adStreet[10][5] = {};
        for (int s = 0; s < 10; ++s) {
            st.abGame[size_t(s)] = st.abIn[size_t(s)] = m_tree.m_bUsed[s] != 0;
            st.adStart[size_t(s)] = st.abGame[size_t(s)] ? m_tree.m_dStack[s] : 0.0;
        }
        adStreet[8][0] = m_tree.m_dSB;
        adStreet[9][0] = m_tree.m_dBB;
        for (size_t i = 0; i + 1 < aPath.size(); ++i) {
            const CEVTreeNode& r = *aPath[i];
            const CEVTreeAction* pAction = nullptr;
            for (int k = 0; k < r.GetActionCount(); ++k)
                if (r.m_pActions[k]->m_pChild == aPath[i + 1])
                    pAction = r.m_pActions[k];
            const int q = r.m_nPlayer;
            if (pAction->m_nKind == CEVTreeAction::kFold)
                st.abIn[size_t(q)] = false;
            else if (pAction->m_nKind == CEVTreeAction::kCall)
                adStreet[q][r.m_nStreet] += pAction->m_dAmount;
            else if (pAction->m_nKind == CEVTreeAction::kBetRaise)
                adStreet[q][r.m_nStreet] = pAction->m_dAmount;
        }
        for (int s = 0; s < 10; ++s) {
            double d = 0;
            for (double x : adStreet[s])
                d += x;
            st.adIn[size_t(s)] = std::min(d, st.adStart[size_t(s)]);
        }
        if (nFolder >= 0)
            st.abIn[size_t(nFolder)] = false;
        return st;
    }

    // The range of the seat as his last action on the path to the node left it.
    std::string RangeAt(const CEVTreeNode& node, int nSeat) const
    {
        for (const CEVTreeNode* p = &node; p->m_pParent; p = p->m_pParent) {
            const CEVTreeNode& r = *p->m_pParent;
            if (r.m_nPlayer != nSeat)
                continue;
            for (int k = 0; k < r.GetActionCount(); ++k)
                if (r.m_pActions[k]->m_pChild == p)
                    return ActionRange(r, k);
        }
        return CAppSettings().m_strRandom;
    }

    static std::string ActionRange(const CEVTreeNode& r, int k)
    {
        if (r.m_nStreet > 0) {
            CHandRangeBase range = r.m_pActions[k]->m_HandRange;
            return range.GetText(0, kDefaultDecimals);
        }
        const std::string& strText = r.m_pActions[k]->RangeText();
        return strText == CEVTreeData::kAllRemainingHands ? r.GetRemainingHandsText(k, kDefaultDecimals)
                                                          : strText;
    }

    // One hand per seat from the ranges, no card twice; false when the deal failed.
    bool Deal(const std::vector<std::vector<Hand>>& aRanges, std::vector<Hand>& aDealt,
              unsigned long long& nUsed)
    {
        nUsed = 0;
        aDealt.clear();
        for (const std::vector<Hand>& range : aRanges) {
            const Hand& h = range[m_random() % range.size()];
            const unsigned long long m = (1ull << h.c1) | (1ull << h.c2);
            if ((nUsed & m) || std::uniform_real_distribution<double>(0, 1)(m_random) >= h.w)
                return false;
            nUsed |= m;
            aDealt.push_back(h);
        }
        return true;
    }

    bool IsEnd(const CEVTreeNode& node) const
    {
        return node.m_bFoldEnd || node.m_bShowdown || node.m_bAutoFold || node.GetActionCount() == 0;
    }

    double Follow(const CEVTreeNode& node, int nSeat)
    {
        if (IsEnd(node))
            return End(node, -1)[size_t(nSeat)];
        const std::vector<double> adShare = Shares(node);
        double dValue = 0;
        for (int k = 0; k < node.GetActionCount(); ++k)
            if (adShare[size_t(k)] > 0)
                dValue += adShare[size_t(k)] * Follow(*node.m_pActions[k]->m_pChild, nSeat);
        return dValue;
    }

    double Fold(const CEVTreeNode& node, int nSeat)
    {
        for (int k = 0; k < node.GetActionCount(); ++k)
            if (node.m_pActions[k]->m_nKind == CEVTreeAction::kFold)
                return Follow(*node.m_pActions[k]->m_pChild, nSeat);
        return End(node, node.m_nPlayer)[size_t(nSeat)];
    }

    // How often each action is taken: the player's hand dealt with those of everybody still in the hand.
    std::vector<double> Shares(const CEVTreeNode& node)
    {
        if (const auto it = m_shares.find(&node); it != m_shares.end())
            return it->second;
        return m_shares[&node] = CountShares(node);
    }
    std::vector<double> CountShares(const CEVTreeNode& node)
    {
        const int nActions = node.GetActionCount();
        std::vector<double> adShare(size_t(nActions), 0.0);
        if (nActions == 1) {
            adShare[0] = 1;
            return adShare;
        }
        std::vector<std::map<std::pair<int, int>, double>> aActionHands(static_cast<size_t>(nActions));
        for (int k = 0; k < nActions; ++k)
            for (const Hand& h : HandsOf(ActionRange(node, k)))
                aActionHands[size_t(k)][{std::min(h.c1, h.c2), std::max(h.c1, h.c2)}] = h.w;
        const State st = StateAt(node, -1);
        std::vector<std::vector<Hand>> aRanges{HandsOf(RangeAt(node, node.m_nPlayer))};
        for (int s = 0; s < 10; ++s)
            if (st.abIn[size_t(s)] && s != node.m_nPlayer)
                aRanges.push_back(HandsOf(RangeAt(node, s)));
        std::vector<Hand> aDealt;
        unsigned long long nUsed;
        double dTotal = 0;
        for (int n = 0; n < m_nDeals;) {
            if (!Deal(aRanges, aDealt, nUsed))
                continue;
            ++n;
            const std::pair<int, int> key{std::min(aDealt[0].c1, aDealt[0].c2),
                                          std::max(aDealt[0].c1, aDealt[0].c2)};
            for (int k = 0; k < nActions; ++k) {
                const auto it = aActionHands[size_t(k)].find(key);
                if (it != aActionHands[size_t(k)].end()) {
                    adShare[size_t(k)] += it->second;
                    dTotal += it->second;
                }
            }
        }
        for (double& d : adShare)
            d /= dTotal;
        return adShare;
    }

    // The prize equity of every seat when the hand ends at the node.
    std::vector<double> End(const CEVTreeNode& node, int nFolder)
    {
        const auto key = std::make_pair(&node, nFolder);
        if (const auto it = m_ends.find(key); it != m_ends.end())
            return it->second;
        return m_ends[key] = DealEnd(node, nFolder);
    }
    std::vector<double> DealEnd(const CEVTreeNode& node, int nFolder)
    {
        State st = StateAt(node, nFolder);
        double dTop = 0;
        for (int s = 0; s < 10; ++s)
            if (st.abIn[size_t(s)])
                dTop = std::max(dTop, st.adIn[size_t(s)]);
        std::vector<int> anPlayers;
        for (int s = 0; s < 10; ++s) {
            if (st.abIn[size_t(s)] && st.adIn[size_t(s)] < dTop && st.adIn[size_t(s)] < st.adStart[size_t(s)])
                st.abIn[size_t(s)] = false; // gives up: has not matched the bet and could
            if (st.abIn[size_t(s)])
                anPlayers.push_back(s);
        }
        std::vector<double> adValue(10, 0.0);
        if (anPlayers.size() == 1) {
            std::vector<int> anRank(10, 0);
            return Prizes(st, anRank);
        }
        std::vector<std::vector<Hand>> aRanges;
        for (int s : anPlayers)
            aRanges.push_back(HandsOf(RangeAt(node, s)));
        std::vector<int> anBoardGiven;
        const int nGiven = node.m_nStreet <= 0 ? 0 : std::min(node.m_nStreet + 2, 5);
        for (int i = 0; i < nGiven; ++i)
            if (m_tree.m_nBoard[i][0] >= 0 && m_tree.m_nBoard[i][1] >= 0)
                anBoardGiven.push_back(m_tree.m_nBoard[i][0] * 4 + m_tree.m_nBoard[i][1]);
        std::map<std::vector<int>, int> outcomes;
        std::vector<Hand> aDealt;
        unsigned long long nUsed;
        for (int n = 0; n < m_nDeals;) {
            if (!Deal(aRanges, aDealt, nUsed))
                continue;
            std::vector<int> anBoard;
            bool bClash = false;
            for (int c : anBoardGiven) {
                bClash = bClash || (nUsed & (1ull << c));
                nUsed |= 1ull << c;
                anBoard.push_back(c);
            }
            if (bClash)
                continue;
            while (anBoard.size() < 5) {
                const int c = int(m_random() % 52);
                if (nUsed & (1ull << c))
                    continue;
                nUsed |= 1ull << c;
                anBoard.push_back(c);
            }
            ++n;
            std::vector<HandValue> anValue;
            for (const Hand& h : aDealt) {
                int anCards[7];
                for (int i = 0; i < 5; ++i)
                    anCards[i] = EngineCard(anBoard[size_t(i)]);
                anCards[5] = EngineCard(h.c1);
                anCards[6] = EngineCard(h.c2);
                anValue.push_back(EvaluateCardList(anCards, 7));
            }
            std::vector<int> anRank(10, 0); // larger is better, per seat
            for (size_t i = 0; i < anPlayers.size(); ++i)
                for (size_t j = 0; j < anPlayers.size(); ++j)
                    anRank[size_t(anPlayers[i])] += anValue[i] > anValue[j] ? 1 : 0;
            ++outcomes[anRank];
        }
        for (const auto& [anRank, nCount] : outcomes) {
            const std::vector<double> adPrize = Prizes(st, anRank);
            for (int s = 0; s < 10; ++s)
                adValue[size_t(s)] += adPrize[size_t(s)] * nCount / m_nDeals;
        }
        return adValue;
    }

    // Pots peeled off from the smallest total of a seat still in the hand; each to the best hand that
    // reaches it. Then the final stacks are valued.
    std::vector<double> Prizes(const State& st, const std::vector<int>& anRank) const
    {
        std::vector<double> adLeft = st.adIn;
        std::vector<double> adStack(10, 0.0);
        for (int s = 0; s < 10; ++s)
            adStack[size_t(s)] = st.adStart[size_t(s)] - st.adIn[size_t(s)];
        auto best = [&](const std::vector<int>& anSeats) {
            std::vector<int> anBest;
            for (int s : anSeats)
                if (anBest.empty() || anRank[size_t(s)] > anRank[size_t(anBest[0])])
                    anBest.assign(1, s);
                else if (anRank[size_t(s)] == anRank[size_t(anBest[0])])
                    anBest.push_back(s);
            return anBest;
        };
        std::vector<int> anInHand;
        for (int s = 0; s < 10; ++s)
            if (st.abIn[size_t(s)])
                anInHand.push_back(s);
        double dPot = m_tree.m_dPot;
        std::vector<int> anWinners;
        for (;;) {
            double dLevel = 0;
            for (int s : anInHand)
                if (adLeft[size_t(s)] > 1e-9 && (dLevel == 0 || adLeft[size_t(s)] < dLevel))
                    dLevel = adLeft[size_t(s)];
            if (dLevel == 0) {
                // What nobody still in the hand reached (a folded seat's larger bet) goes with the last pot.
                for (double& d : adLeft)
                    dPot += d;
                if (anWinners.empty())
                    anWinners = best(anInHand);
                for (int s : anWinners)
                    adStack[size_t(s)] += dPot / double(anWinners.size());
                break;
            }
            std::vector<int> anEligible;
            for (int s : anInHand)
                if (adLeft[size_t(s)] >= dLevel - 1e-9)
                    anEligible.push_back(s);
            for (double& d : adLeft) {
                const double dTaken = std::min(d, dLevel);
                dPot += dTaken;
                d -= dTaken;
            }
            // This pot waits for the chips above it that nobody in the hand reaches.
            bool bMore = false;
            for (int s : anInHand)
                bMore = bMore || adLeft[size_t(s)] > 1e-9;
            anWinners = best(anEligible);
            if (!bMore)
                continue;
            for (int s : anWinners)
                adStack[size_t(s)] += dPot / double(anWinners.size());
            dPot = 0;
        }
        // Places: seats with chips by Malmuth-Harville over the first places, the busted ones below them.
        std::vector<int> anLive, anBusted;
        for (int s = 0; s < 10; ++s)
            if (st.abGame[size_t(s)])
                (adStack[size_t(s)] > 1e-9 ? anLive : anBusted).push_back(s);
        std::vector<double> adLive, adPrize(10, 0.0);
        for (int s : anLive)
            adLive.push_back(adStack[size_t(s)]);
        std::vector<double> adTop(s_adPayouts.begin(),
                                  s_adPayouts.begin() + std::min(s_adPayouts.size(), anLive.size()));
        for (size_t i = 0; i < anLive.size(); ++i)
            adPrize[size_t(anLive[i])] = IcmOracle(adLive, adTop, int(i));
        // The busted seats, ordered by nothing, each take any of the places left with the same chance.
        for (int s : anBusted)
            for (size_t p = anLive.size(); p < anLive.size() + anBusted.size(); ++p)
                adPrize[size_t(s)] +=
                    (p < s_adPayouts.size() ? s_adPayouts[p] : 0.0) / double(anBusted.size());
        return adPrize;
    }

    const CEVTreeData& m_tree;
    int m_nDeals;
    std::mt19937_64 m_random{20240611};
    std::map<std::pair<const CEVTreeNode*, int>, std::vector<double>> m_ends;
    std::map<const CEVTreeNode*, std::vector<double>> m_shares;
};

class CEVTournamentOracleTest : public ::testing::Test
{
  protected:
    CEVTournamentOracleTest()
    {
        StartEngineForTests();
        SetEngineRandomSeed(true, 11);
        m_calculator.SeedRandom(11);
        m_settings.m_nEVIterations = 400;
        m_tree.m_bCashGame = 0;
        m_tree.m_dSB = 100;
        m_tree.m_dBB = 200;
        m_tree.m_dPot = 0;
        for (int s = 0; s < kEVSeats; ++s) {
            m_tree.m_dPayout[s] = s < 3 ? s_adPayouts[size_t(s)] : 0;
            m_tree.m_dStack[s] = 0;
        }
        for (auto& an : m_tree.m_nBoard)
            an[0] = an[1] = -1;
    }
    ~CEVTournamentOracleTest() override
    {
        SetEngineRandomSeed(false);
        CEVTreeData::DeleteTree(m_tree.m_pRoot);
        m_tree.m_pRoot = nullptr;
    }

    // A new tree for the seats with their stacks, as the New command starts it.
    CEVTreeNode* NewTree(const std::vector<std::pair<int, double>>& seats)
    {
        std::vector<int> anSeats;
        for (const auto& [s, d] : seats) {
            anSeats.push_back(s);
            m_tree.m_dStack[s] = d;
        }
        return StartEditedTree(m_tree, anSeats);
    }
    CEVTreeNode* Insert(CEVTreeNode* pNode, int nKind, double dAmount = 0.0, const char* pszHands = nullptr)
    {
        return InsertEdited(m_editor, pNode, nKind, dAmount, pszHands);
    }
    // Every action that is not a fold, by the program and by the oracle, within Monte Carlo tolerance.
    void ExpectEveryActionMatchesTheOracle(double dTolerance)
    {
        COracle oracle(m_tree, 200000);
        std::vector<CEVTreeNode*> aNodes;
        CEVCalculator::CollectNodes(m_tree.m_pRoot, true, true, true, true, aNodes);
        for (const CEVTreeNode* pNode : aNodes)
            for (int k = 0; k < pNode->GetActionCount(); ++k) {
                const CEVTreeAction& action = *pNode->m_pActions[k];
                if (action.m_nKind == CEVTreeAction::kFold || action.m_Frequency.m_dPercent <= 0)
                    continue;
                SCOPED_TRACE("seat " + std::to_string(pNode->m_nPlayer) + " street " +
                             std::to_string(pNode->m_nStreet) + " " + pNode->GetActionLabel(k));
                EXPECT_NEAR(action.m_Input.m_dEV, oracle.ActionEV(*pNode, k), dTolerance);
            }
    }

    CEVTreeData m_tree{nullptr};
    CAppSettings m_settings;
    CEVCalculator m_calculator{m_tree, m_settings, nullptr};
    CUndoStackEV m_undo;
    CUndoStackEV m_redo;
    CEVTreeEditor m_editor{m_tree, m_undo, m_redo};
};

const char* const s_pszPush = "22+,A2s+,K9s+,A2o+,K9o+";

} // namespace

// Button 5000, small blind 3000, big blind 2000, blinds 100 / 200, payouts 50 / 30 / 20: the figures of
// the trees a player builds for push or fold and for limped pots, in percent of the prize pool.
TEST_F(CEVTournamentOracleTest, ThreeHandedTreesGiveTheOraclesFigures)
{
    const std::vector<std::pair<int, double>> seats{{7, 5000}, {8, 3000}, {9, 2000}};
    {
        SCOPED_TRACE("push or fold, three ways all in");
        CEVTreeNode* pBU = NewTree(seats);
        CEVTreeNode* pSB = Insert(pBU, CEVTreeAction::kBetRaise, 5000, s_pszPush);
        Insert(pBU, CEVTreeAction::kFold);
        CEVTreeNode* pBBAfterCall = Insert(pSB, CEVTreeAction::kCall, 0, "55+,A8s+,KTs+,QTs+,JTs,ATo+,KJo+");
        CEVTreeNode* pBBAfterFold = Insert(pSB, CEVTreeAction::kFold);
        Insert(pBBAfterCall, CEVTreeAction::kCall, 0, "TT+,AKs,AKo");
        Insert(pBBAfterCall, CEVTreeAction::kFold);
        Insert(pBBAfterFold, CEVTreeAction::kCall, 0, "22+,A2s+,K9s+,QTs+,A7o+,KTo+");
        Insert(pBBAfterFold, CEVTreeAction::kFold);
        ASSERT_TRUE(m_calculator.CalculateTree(pBU));
        // The big blind's call of both: 0.99; the small blind's call with the big blind still to act: -0.72.
        EXPECT_NEAR(pBBAfterCall->m_pActions[0]->m_Input.m_dEV, 0.99, 0.15);
        EXPECT_NEAR(pSB->m_pActions[0]->m_Input.m_dEV, -0.72, 0.15);
        EXPECT_DOUBLE_EQ(pSB->m_dEV, pSB->m_pActions[0]->m_Input.m_dEV);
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
        EXPECT_NEAR(pSB->m_pActions[0]->m_Input.m_dEV, 0.35, 0.15);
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
// four players.
TEST_F(CEVTournamentOracleTest, PushFoldEveryFoldAndCallCombination)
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
    for (const Table& t : aTables) {
        const int nOthers = int(t.apszCalls.size());
        for (int nMask = 0; nMask < (1 << nOthers); ++nMask) {
            SCOPED_TRACE(std::string(t.pszName) + ", calls " + std::to_string(nMask));
            CEVTreeNode* pNode = Insert(NewTree(t.seats), CEVTreeAction::kBetRaise, 5000, s_pszPush);
            for (int i = 0; i < nOthers; ++i)
                pNode = (nMask >> i) & 1 ? Insert(pNode, CEVTreeAction::kCall, 0, t.apszCalls[size_t(i)])
                                         : Insert(pNode, CEVTreeAction::kFold);
            ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
            ExpectEveryActionMatchesTheOracle(0.2);
        }
    }
}

// Heads-up the call that ends the betting keeps its closed form: win, loss and tie stacks valued by ICM
// with the engine's own win and tie figures, against the push taking the blinds.
TEST_F(CEVTournamentOracleTest, HeadsUpCallKeepsItsClosedForm)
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
    EXPECT_NEAR(pBB->m_dEV, dCall, 1e-9);
    ExpectEveryActionMatchesTheOracle(0.2);
}

// The three-handed trees as the program saved them (payouts 50 / 30 / 20 come from the settings, not the
// file): the calls of the push-or-fold tree and of the limped pots, in percent of the prize pool.
TEST_F(CEVTournamentOracleTest, SavedTreesGiveTheFiguresOfTheirCalls)
{
    struct Figure
    {
        int nNode; // pre-order number
        double dEV;
    };
    struct Case
    {
        const char* pszFile;
        std::vector<Figure> aFigures;
    };
    const Case aCases[] = {
        // The small blind's call with the big blind still to act; the big blind's call of both.
        {"push-fold-3-handed.bev", {{1, -0.72}, {2, 0.99}}},
        // The button's limp; the small blind's completion.
        {"limp-checked-down.bev", {{0, 0.03}, {1, 0.35}}},
        // The button's limp; his call of the big blind's all-in on the flop.
        {"limp-then-flop-all-in.bev", {{0, 0.01}, {5, 0.60}}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszFile);
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(std::string(BRANTEL_EV_TREES) + "/" + c.pszFile, bytes));
        CEVTreeData::DeleteTree(m_tree.m_pRoot);
        m_tree.m_pRoot = nullptr;
        ASSERT_TRUE(m_tree.ParseTreeText(DecodeTreeFileBytes(bytes), {}));
        EXPECT_EQ(m_tree.m_bCashGame, 0);
        ASSERT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
        for (const Figure& f : c.aFigures) {
            const CEVTreeNode* pNode = CEVTreeData::FindNode(m_tree.m_pRoot, f.nNode);
            ASSERT_NE(pNode, nullptr);
            ASSERT_EQ(pNode->m_pActions[0]->m_nKind, CEVTreeAction::kCall) << f.nNode;
            EXPECT_NEAR(pNode->m_pActions[0]->m_Input.m_dEV, f.dEV, 0.15) << f.nNode;
            // The diagram shows the call's figure under the caller's node.
            EXPECT_EQ(pNode->m_dEV, pNode->m_pActions[0]->m_Input.m_dEV) << f.nNode;
        }
    }
}
