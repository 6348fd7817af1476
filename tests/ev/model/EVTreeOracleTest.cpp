// EVs of trees built with the editing operations or saved by the program, on the real engine, against an
// oracle written here from the rules alone: an action is worth what follows it less what folding leaves the
// player. Below the action every node's actions are taken as often as the player's hands fall into them
// (hands dealt for all the seats in the hand, card removal included); every end of the hand deals the
// hands of the seats still in it from their ranges on that path, gives back the chips nobody called, cuts
// main and side pots and gives each to the best hand. Cash game: the chips after the hand, every pot won
// paying min(pot x rake %, cap) from its winners. Tournament: the final stacks by Malmuth-Harville, the
// seats busted in the hand below them, the larger stack at the start of the hand first, equal stacks
// sharing. Where the tree stops while a seat has not matched the bet, he gives the hand up.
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
#include "tests/ev/model/EVEditedTree.h"
#include "tests/ev/model/IcmOracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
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
using Hands = std::vector<Hand>;

Hands HandsOf(const CHandRangeBase& range)
{
    Hands aHands;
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

Hands HandsOf(const std::string& strRange)
{
    CHandRangeBase range(CAppSettings().m_strRandom);
    range.SetText(strRange, kNoRankings);
    return HandsOf(range);
}

std::pair<int, int> KeyOf(const Hand& h)
{
    return {std::min(h.c1, h.c2), std::max(h.c1, h.c2)};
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

// What a seat has after the hand: cash game, its chips before rake and the rake it pays; tournament, its
// prize equity.
struct Worth
{
    double dValue = 0, dRake = 0;
};
using Worths = std::vector<Worth>;

class COracle
{
  public:
    COracle(const CEVTreeData& tree, int nDeals) : m_tree(tree), m_nDeals(nDeals) {}

    // What the action is worth to the player who takes it (before rake), and the rake he pays.
    Worth ActionEV(const CEVTreeNode& node, int nAction)
    {
        const Worth follow = Follow(*node.m_pActions[nAction]->m_pChild, node.m_nPlayer);
        const Worth fold = Fold(node, node.m_nPlayer);
        return {follow.dValue - fold.dValue, follow.dRake - fold.dRake};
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

    // The hands of the seat as his last action on the path to the node left them.
    Hands RangeAt(const CEVTreeNode& node, int nSeat) const
    {
        for (const CEVTreeNode* p = &node; p->m_pParent; p = p->m_pParent) {
            const CEVTreeNode& r = *p->m_pParent;
            if (r.m_nPlayer != nSeat)
                continue;
            for (int k = 0; k < r.GetActionCount(); ++k)
                if (r.m_pActions[k]->m_pChild == p)
                    return ActionRange(r, k);
        }
        return HandsOf(CAppSettings().m_strRandom);
    }

    // The hands of action k: after the flop those its conditions selected; before it its range text, and
    // "all remaining hands" the player's hands less what the actions before it take.
    Hands ActionRange(const CEVTreeNode& r, int k) const
    {
        if (r.m_nStreet > 0)
            return HandsOf(r.m_pActions[k]->m_HandRange);
        if (r.m_pActions[k]->RangeText() != CEVTreeData::kAllRemainingHands)
            return HandsOf(r.m_pActions[k]->RangeText());
        std::map<std::pair<int, int>, double> taken;
        for (int j = 0; j < k; ++j) {
            if (r.m_pActions[j]->RangeText() == CEVTreeData::kAllRemainingHands)
                return {};
            for (const Hand& h : HandsOf(r.m_pActions[j]->RangeText()))
                taken[KeyOf(h)] += h.w;
        }
        Hands aLeft;
        for (const Hand& h : RangeAt(r, r.m_nPlayer)) {
            const auto it = taken.find(KeyOf(h));
            const double w = std::min(h.w, 1.0 - (it == taken.end() ? 0.0 : std::min(it->second, 1.0)));
            if (w > 1e-12)
                aLeft.push_back({h.c1, h.c2, w});
        }
        return aLeft;
    }

    // One hand per seat from the ranges, no card twice; false when the deal failed.
    bool Deal(const std::vector<Hands>& aRanges, Hands& aDealt, unsigned long long& nUsed)
    {
        nUsed = 0;
        aDealt.clear();
        for (const Hands& range : aRanges) {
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

    Worth Follow(const CEVTreeNode& node, int nSeat)
    {
        if (IsEnd(node))
            return End(node, -1)[size_t(nSeat)];
        const std::vector<double> adShare = Shares(node);
        Worth value;
        for (int k = 0; k < node.GetActionCount(); ++k)
            if (adShare[size_t(k)] > 0) {
                const Worth below = Follow(*node.m_pActions[k]->m_pChild, nSeat);
                value.dValue += adShare[size_t(k)] * below.dValue;
                value.dRake += adShare[size_t(k)] * below.dRake;
            }
        return value;
    }

    Worth Fold(const CEVTreeNode& node, int nSeat)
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
            for (const Hand& h : ActionRange(node, k))
                aActionHands[size_t(k)][KeyOf(h)] = h.w;
        const State st = StateAt(node, -1);
        std::vector<Hands> aRanges{RangeAt(node, node.m_nPlayer)};
        for (int s = 0; s < 10; ++s)
            if (st.abIn[size_t(s)] && s != node.m_nPlayer)
                aRanges.push_back(RangeAt(node, s));
        Hands aDealt;
        unsigned long long nUsed;
        double dTotal = 0;
        for (int n = 0; n < m_nDeals;) {
            if (!Deal(aRanges, aDealt, nUsed))
                continue;
            ++n;
            for (int k = 0; k < nActions; ++k) {
                const auto it = aActionHands[size_t(k)].find(KeyOf(aDealt[0]));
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

    // What every seat has when the hand ends at the node.
    Worths End(const CEVTreeNode& node, int nFolder)
    {
        const auto key = std::make_pair(&node, nFolder);
        if (const auto it = m_ends.find(key); it != m_ends.end())
            return it->second;
        return m_ends[key] = DealEnd(node, nFolder);
    }
    Worths DealEnd(const CEVTreeNode& node, int nFolder)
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
        Worths value(10);
        if (anPlayers.size() == 1)
            return Prizes(st, std::vector<int>(10, 0));
        std::vector<Hands> aRanges;
        for (int s : anPlayers)
            aRanges.push_back(RangeAt(node, s));
        std::vector<int> anBoardGiven;
        const int nGiven = node.m_nStreet <= 0 ? 0 : std::min(node.m_nStreet + 2, 5);
        for (int i = 0; i < nGiven; ++i)
            if (m_tree.m_nBoard[i][0] >= 0 && m_tree.m_nBoard[i][1] >= 0)
                anBoardGiven.push_back(m_tree.m_nBoard[i][0] * 4 + m_tree.m_nBoard[i][1]);
        std::map<std::vector<int>, int> outcomes;
        Hands aDealt;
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
            const Worths prize = Prizes(st, anRank);
            for (int s = 0; s < 10; ++s) {
                value[size_t(s)].dValue += prize[size_t(s)].dValue * nCount / m_nDeals;
                value[size_t(s)].dRake += prize[size_t(s)].dRake * nCount / m_nDeals;
            }
        }
        return value;
    }

    // The rake of one pot won.
    double Rake(double dPot) const
    {
        if (!m_tree.m_bCashGame || m_tree.m_dRake == 0)
            return 0;
        return std::min(dPot * m_tree.m_dRake / 100, m_tree.m_dCap);
    }

    // The chips nobody called go back; then pots are peeled off from the smallest total of a seat still in
    // the hand, each to the best hand that reaches it. Then the final stacks are valued.
    Worths Prizes(const State& st, const std::vector<int>& anRank) const
    {
        std::vector<double> adLeft = st.adIn;
        std::vector<double> adStack(10, 0.0), adRake(10, 0.0);
        for (int s = 0; s < 10; ++s)
            adStack[size_t(s)] = st.adStart[size_t(s)] - st.adIn[size_t(s)];
        std::vector<int> anBySize{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        std::sort(anBySize.begin(), anBySize.end(),
                  [&](int a, int b) { return adLeft[size_t(a)] > adLeft[size_t(b)]; });
        const size_t nTop = size_t(anBySize[0]);
        if (st.abIn[nTop]) {
            const double dUncalled = adLeft[nTop] - adLeft[size_t(anBySize[1])];
            adStack[nTop] += dUncalled;
            adLeft[nTop] -= dUncalled;
        }
        auto best = [&](const std::vector<int>& anSeats) {
            std::vector<int> anBest;
            for (int s : anSeats)
                if (anBest.empty() || anRank[size_t(s)] > anRank[size_t(anBest[0])])
                    anBest.assign(1, s);
                else if (anRank[size_t(s)] == anRank[size_t(anBest[0])])
                    anBest.push_back(s);
            return anBest;
        };
        auto award = [&](const std::vector<int>& anWinners, double dPot) {
            for (int s : anWinners) {
                adStack[size_t(s)] += dPot / double(anWinners.size());
                adRake[size_t(s)] += Rake(dPot) / double(anWinners.size());
            }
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
                award(anWinners, dPot);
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
            award(anWinners, dPot);
            dPot = 0;
        }
        Worths prize(10);
        if (m_tree.m_bCashGame) {
            for (int s = 0; s < 10; ++s)
                prize[size_t(s)] = {adStack[size_t(s)], adRake[size_t(s)]};
            return prize;
        }
        // Places: seats with chips by Malmuth-Harville over the first places, the busted ones below them.
        std::vector<int> anLive, anBusted;
        for (int s = 0; s < 10; ++s)
            if (st.abGame[size_t(s)])
                (adStack[size_t(s)] > 1e-9 ? anLive : anBusted).push_back(s);
        std::vector<double> adLive;
        for (int s : anLive)
            adLive.push_back(adStack[size_t(s)]);
        std::vector<double> adTop(s_adPayouts.begin(),
                                  s_adPayouts.begin() + std::min(s_adPayouts.size(), anLive.size()));
        for (size_t i = 0; i < anLive.size(); ++i)
            prize[size_t(anLive[i])].dValue = IcmOracle(adLive, adTop, int(i));
        // A busted seat's place: below every live seat and every busted seat that started the hand with
        // more chips; the places of those that started with as many are shared.
        auto payout = [](size_t p) { return p < s_adPayouts.size() ? s_adPayouts[p] : 0.0; };
        for (int s : anBusted) {
            size_t nAbove = anLive.size(), nSame = 0;
            for (int t : anBusted) {
                nAbove += st.adStart[size_t(t)] > st.adStart[size_t(s)] ? 1 : 0;
                nSame += st.adStart[size_t(t)] == st.adStart[size_t(s)] ? 1 : 0;
            }
            for (size_t p = nAbove; p < nAbove + nSame; ++p)
                prize[size_t(s)].dValue += payout(p) / double(nSame);
        }
        return prize;
    }

    const CEVTreeData& m_tree;
    int m_nDeals;
    std::mt19937_64 m_random{20240611};
    std::map<std::pair<const CEVTreeNode*, int>, Worths> m_ends;
    std::map<const CEVTreeNode*, std::vector<double>> m_shares;
};

class CEVTreeOracleTest : public ::testing::Test
{
  protected:
    CEVTreeOracleTest()
    {
        StartEngineForTests();
        SetEngineRandomSeed(true, 16);
        m_calculator.SeedRandom(16);
        m_settings.m_nEVIterations = 400;
        m_tree.m_bCashGame = 0;
        m_tree.m_dSB = 100;
        m_tree.m_dBB = 200;
        m_tree.m_dPot = 0;
        m_tree.m_dRake = m_tree.m_dCap = m_tree.m_dRakeback = 0;
        for (int s = 0; s < kEVSeats; ++s) {
            m_tree.m_dPayout[s] = s < 3 ? s_adPayouts[size_t(s)] : 0;
            m_tree.m_dStack[s] = 0;
        }
        for (auto& an : m_tree.m_nBoard)
            an[0] = an[1] = -1;
    }
    ~CEVTreeOracleTest() override
    {
        SetEngineRandomSeed(false);
        CEVTreeData::DeleteTree(m_tree.m_pRoot);
        m_tree.m_pRoot = nullptr;
    }

    // A cash table with the blinds, rake in percent, its cap and the rakeback in percent.
    void SetUpCash(double dSB, double dBB, double dRake, double dCap, double dRakeback)
    {
        m_tree.m_bCashGame = 1;
        m_tree.m_dSB = dSB;
        m_tree.m_dBB = dBB;
        m_tree.m_dRake = dRake;
        m_tree.m_dCap = dCap;
        m_tree.m_dRakeback = dRakeback;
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
    // After the flop: an action whose hands are those of the range (all hands when empty).
    CEVTreeNode* InsertPostflop(CEVTreeNode* pNode, int nKind, double dAmount, const char* pszHands)
    {
        CEVTreeNode* pChild = Insert(pNode, nKind, dAmount);
        if (pChild && *pszHands) {
            CConditionsEVORList conditions;
            auto pList = std::make_unique<CConditionsEVANDList>();
            pList->AddRangeTextCondition(pszHands);
            conditions.Add(std::move(pList));
            m_editor.ApplyPostflopConditions(*pNode, pNode->GetActionCount() - 1, conditions);
        }
        return pChild;
    }
    void SetFlop(const char* pszCards)
    {
        for (int i = 0; i < 3; ++i) {
            m_tree.m_nBoard[i][0] = int(std::string("AKQJT98765432").find(pszCards[2 * i]));
            m_tree.m_nBoard[i][1] = int(std::string("dhsc").find(pszCards[2 * i + 1]));
        }
    }
    // Every action that is not a fold, by the program and by the oracle, within Monte Carlo tolerance
    // (percent of the prize pool, or chips); every node's figure is the frequency-weighted one of its
    // actions.
    void ExpectEveryActionMatchesTheOracle(double dTolerance)
    {
        COracle oracle(m_tree, 200000);
        std::vector<CEVTreeNode*> aNodes;
        CEVCalculator::CollectNodes(m_tree.m_pRoot, true, true, true, true, aNodes);
        const double dRakeback = m_tree.m_dRakeback / 100;
        for (const CEVTreeNode* pNode : aNodes) {
            double dWeighted = 0;
            for (int k = 0; k < pNode->GetActionCount(); ++k) {
                const CEVTreeAction& action = *pNode->m_pActions[k];
                const EVActionInput& input = action.m_Input;
                dWeighted += action.m_Frequency.m_dPercent / 100 * input.m_dUnrakedEV;
                if (action.m_nKind == CEVTreeAction::kFold || action.m_Frequency.m_dPercent <= 0) {
                    EXPECT_EQ(input.m_dEV, 0.0);
                    continue;
                }
                SCOPED_TRACE("seat " + std::to_string(pNode->m_nPlayer) + " street " +
                             std::to_string(pNode->m_nStreet) + " " + pNode->GetActionLabel(k));
                const Worth expected = oracle.ActionEV(*pNode, k);
                EXPECT_NEAR(input.m_dUnrakedEV, expected.dValue, dTolerance);
                EXPECT_NEAR(input.m_dPaidRake, expected.dRake, dTolerance / 10);
                EXPECT_NEAR(input.m_dEV, input.m_dUnrakedEV - input.m_dPaidRake * (1 - dRakeback), 1e-9);
            }
            if (pNode->GetActionCount() > 0 && pNode->m_bEVCalculated) {
                EXPECT_NEAR(pNode->m_dUnrakedEV, dWeighted, 1e-9) << "node of seat " << pNode->m_nPlayer;
            }
        }
    }

    CEVTreeData m_tree{nullptr};
    CAppSettings m_settings;
    CEVCalculator m_calculator{m_tree, m_settings, nullptr};
    CUndoStackEV m_undo;
    CUndoStackEV m_redo;
    CEVTreeEditor m_editor{m_tree, m_undo, m_redo};
};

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
    SetFlop("Ks7d2c");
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

// A figure is 0 only when it is 0 up to the rounding of its own sums: a button with a stack of
// 1,000,000,000 (the dialogs' largest) in the limped cash pot changes no figure beyond that rounding; they
// stay those of the tree with the 100 it saved (the small blind's completion -0.09, not 0).
TEST_F(CEVTreeOracleTest, AHugeStackLeavesTheOtherFiguresAsTheyAre)
{
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(std::string(BRANTEL_EV_TREES) + "/limped-pot-cash.bev", bytes));
    ASSERT_TRUE(m_tree.ParseTreeText(DecodeTreeFileBytes(bytes), {}));
    // Every action's EV, in pre-order.
    const auto figures = [&] {
        SetEngineRandomSeed(true, 11);
        m_calculator.SeedRandom(11);
        EXPECT_TRUE(m_calculator.CalculateTree(m_tree.m_pRoot));
        std::vector<double> adEV;
        const auto collect = [&](auto&& self, const CEVTreeNode* pNode) -> void {
            for (int i = 0; pNode && i < pNode->GetActionCount(); ++i) {
                adEV.push_back(pNode->m_pActions[i]->m_Input.m_dEV);
                self(self, pNode->m_pActions[i]->m_pChild);
            }
        };
        collect(collect, m_tree.m_pRoot);
        return adEV;
    };
    const std::vector<double> adSaved = figures();
    m_tree.m_dStack[7] = 1e9;
    const std::vector<double> adHuge = figures();
    ASSERT_EQ(adHuge.size(), adSaved.size());
    // The button's own figures carry the rounding of his 1,000,000,000 (about 10^-7).
    for (size_t i = 0; i < adSaved.size(); ++i)
        EXPECT_NEAR(adHuge[i], adSaved[i], 1e-5) << i;
    const CEVTreeNode* pSB = CEVTreeData::FindNode(m_tree.m_pRoot, 1);
    ASSERT_NE(pSB, nullptr);
    EXPECT_EQ(pSB->m_nPlayer, 8);
    EXPECT_NEAR(pSB->m_pActions[0]->m_Input.m_dEV, -0.09, 0.05);
}
