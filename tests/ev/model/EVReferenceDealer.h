#pragma once

// A reference dealer for small decision trees, written from the rules alone: an action is worth what
// follows it less what folding leaves the player. Tests compare the calculator's figures with it.

#include "common/AppSettings.h"
#include "core/cards/HandEvaluator.h"
#include "core/engine/RandomGenerators.h"
#include "core/range/HandRangeBase.h"
#include "ev/model/ConditionsEVANDList.h"
#include "ev/model/EVTreeGameFit.h"
#include "ev/model/ConditionsEVORList.h"
#include "ev/model/EVCalculator.h"
#include "ev/model/EVTreeData.h"
#include "ev/model/EVTreeEditor.h"
#include "ev/model/TreeFileText.h"
#include "ev/model/UndoStackEV.h"
#include "platform/base/FileIO.h"
#include "tests/core/engine/EngineTestSupport.h"
#include "tests/ev/model/EVEditedTree.h"
#include "tests/ev/model/IcmOracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace reference_dealer {

// One hand of a range: its two cards (0-51, rank x 4 + suit, ace first) and its weight (0-1).
struct Hand
{
    int c1, c2;
    double w;
};
using Hands = std::vector<Hand>;

inline Hands HandsOf(const CHandRangeBase& range)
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

inline Hands HandsOf(const std::string& strRange)
{
    CHandRangeBase range(CAppSettings().m_strRandom);
    range.SetText(strRange, kNoRankings);
    return HandsOf(range);
}

inline std::pair<int, int> KeyOf(const Hand& h)
{
    return {std::min(h.c1, h.c2), std::max(h.c1, h.c2)};
}

// Engine card of a card 0-51 counted ace first (rank x 4 + suit, suits d h s c).
inline int EngineCard(int c)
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

// What a seat has after the hand: cash game, the chips it wins or loses in it before rake and the rake it
// pays; tournament, its prize equity. dVariance and dRakeVariance: of dValue and dRake, from the deals (the
// squares of their standard errors).
struct Worth
{
    double dValue = 0, dRake = 0, dVariance = 0, dRakeVariance = 0;
};
using Worths = std::vector<Worth>;

// Plays a tree out by dealing: every end of the hand deals nDeals times a hand to every seat from its range
// on that path (the seats still in the hand and the seats that folded on the way, each from the range it
// folded with; deals where two hands share a card are thrown away) and the board cards not given, cuts
// main and side pots and gives each to the best hand. Cash game: every pot won pays its part of the hand's
// rake, min(pots x rake %, cap) for the whole hand, in proportion to its own pot x rake %. Tournament:
// the final stacks by Malmuth-Harville, the seats busted in the hand below them, the larger stack at the
// start of the hand first, equal stacks sharing. Where the tree stops while a seat has not matched the
// bet, he gives the hand up. Below a node the actions are taken as often as the tree's frequencies say
// (bTreeFrequencies), or as often as the player's hand dealt with the others' falls into each.
class CReferenceDealer
{
  public:
    CReferenceDealer(const CEVTreeData& tree, int nDeals, bool bTreeFrequencies = false)
        : m_tree(tree), m_nDeals(nDeals), m_bTreeFrequencies(bTreeFrequencies)
    {
        for (double d : m_tree.m_dPayout)
            if (d > 0)
                m_adPayouts.push_back(d);
    }

    // What the action is worth to the player who takes it (before rake), the rake he pays, and the
    // variance of the dealt figure.
    Worth ActionEV(const CEVTreeNode& node, int nAction)
    {
        const Worth follow = Follow(*node.m_pActions[nAction]->m_pChild, node.m_nPlayer);
        const Worth fold = FoldWith(node, nAction);
        return {follow.dValue - fold.dValue, follow.dRake - fold.dRake, follow.dVariance + fold.dVariance,
                follow.dRakeVariance + fold.dRakeVariance};
    }

    // The seat's share of the pot where the hand is shown down at the end node (percent) and its standard
    // error: the hands dealt as the end's worths deal them. A value of -1 where a player's range holds no
    // hand clear of the board given.
    std::pair<double, double> ShowdownEquity(const CEVTreeNode& end, int nSeat)
    {
        const State st = StateAt(end, -1);
        unsigned long long nBoard = 0;
        for (int i = 0; i < 5 && m_tree.m_nBoard[i][0] >= 0 && m_tree.m_nBoard[i][1] >= 0; ++i)
            nBoard |= 1ull << (m_tree.m_nBoard[i][0] * 4 + m_tree.m_nBoard[i][1]);
        std::vector<int> anPlayers;
        for (int s = 0; s < 10; ++s) {
            if (!st.abIn[size_t(s)])
                continue;
            const Hands aRange = RangeAt(end, s);
            if (std::none_of(aRange.begin(), aRange.end(), [&](const Hand& h) {
                    return h.w > 0 && !(nBoard & ((1ull << h.c1) | (1ull << h.c2)));
                }))
                return {-1, 0};
            anPlayers.push_back(s);
        }
        // One deal serves every seat of the end.
        auto it = m_showdownOrders.find(&end);
        if (it == m_showdownOrders.end())
            it = m_showdownOrders.emplace(&end, DealOrders(end, st, anPlayers)).first;
        double dSum = 0, dSquares = 0;
        for (const auto& [anRank, nCount] : it->second) {
            int nBest = 0, nTied = 0;
            for (int s : anPlayers)
                nBest = std::max(nBest, anRank[size_t(s)]);
            for (int s : anPlayers)
                nTied += anRank[size_t(s)] == nBest ? 1 : 0;
            const double dShare = anRank[size_t(nSeat)] == nBest ? 1.0 / nTied : 0.0;
            dSum += nCount * dShare;
            dSquares += nCount * dShare * dShare;
        }
        const double dMean = dSum / m_nDeals;
        return {100 * dMean, 100 * std::sqrt(std::max(0.0, dSquares / m_nDeals - dMean * dMean) / m_nDeals)};
    }

  protected:
    // What folding leaves the player whose hand is one of the action's: his folded cards are those hands.
    // At a cash table he loses what he has put in whatever he holds, so the fold is dealt as it stands.
    Worth FoldWith(const CEVTreeNode& node, int nAction)
    {
        if (m_tree.m_bCashGame)
            return Fold(node, node.m_nPlayer);
        m_nFolder = node.m_nPlayer;
        m_aFolderHands = ActionRange(node, nAction);
        std::map<std::pair<const CEVTreeNode*, int>, Worths> ends;
        std::map<const CEVTreeNode*, std::vector<double>> shares;
        std::swap(ends, m_ends);
        std::swap(shares, m_shares);
        const Worth fold = Fold(node, node.m_nPlayer);
        std::swap(ends, m_ends);
        std::swap(shares, m_shares);
        m_nFolder = -1;
        return fold;
    }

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

    // The hands of the seat as his last action on the path to the node left them, within those he held where
    // he made it: a range naming hands the seat no longer holds there (or heavier) takes none of them.
    Hands RangeAt(const CEVTreeNode& node, int nSeat) const
    {
        if (nSeat == m_nFolder)
            return m_aFolderHands;
        for (const CEVTreeNode* p = &node; p->m_pParent; p = p->m_pParent) {
            const CEVTreeNode& r = *p->m_pParent;
            if (r.m_nPlayer != nSeat)
                continue;
            for (int k = 0; k < r.GetActionCount(); ++k)
                if (r.m_pActions[k]->m_pChild == p)
                    return Within(ActionRange(r, k), RangeAt(r, nSeat));
        }
        return HandsOf(CAppSettings().m_strRandom);
    }

    // The hands of aHands that aHeld holds, each at the smaller of its two weights.
    static Hands Within(const Hands& aHands, const Hands& aHeld)
    {
        std::map<std::pair<int, int>, double> held;
        for (const Hand& h : aHeld)
            held[KeyOf(h)] = h.w;
        Hands aWithin;
        for (const Hand& h : aHands) {
            const auto it = held.find(KeyOf(h));
            const double w = it == held.end() ? 0.0 : std::min(h.w, it->second);
            if (w > 1e-12)
                aWithin.push_back({h.c1, h.c2, w});
        }
        return aWithin;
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

    // One hand per range, no card twice; false when the deal failed.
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
        const std::vector<double> adShare = m_bTreeFrequencies ? TreeShares(node) : Shares(node);
        Worth value;
        std::vector<double> adBelow(adShare.size(), 0.0);
        for (int k = 0; k < node.GetActionCount(); ++k)
            if (adShare[size_t(k)] > 0) {
                const double f = adShare[size_t(k)];
                const Worth below = Follow(*node.m_pActions[k]->m_pChild, nSeat);
                adBelow[size_t(k)] = below.dValue;
                value.dValue += f * below.dValue;
                value.dRake += f * below.dRake;
                value.dVariance += f * f * below.dVariance;
                value.dRakeVariance += f * f * below.dRakeVariance;
            }
        // Dealt shares are a share of m_nDeals deals each: the value moves with them.
        for (size_t k = 0; !m_bTreeFrequencies && k < adShare.size(); ++k)
            value.dVariance +=
                adShare[k] * (adBelow[k] - value.dValue) * (adBelow[k] - value.dValue) / m_nDeals;
        return value;
    }

    Worth Fold(const CEVTreeNode& node, int nSeat)
    {
        for (int k = 0; k < node.GetActionCount(); ++k)
            if (node.m_pActions[k]->m_nKind == CEVTreeAction::kFold)
                return Follow(*node.m_pActions[k]->m_pChild, nSeat);
        return End(node, node.m_nPlayer)[size_t(nSeat)];
    }

    // How often each action is taken by the tree's frequencies (shares of 1).
    std::vector<double> TreeShares(const CEVTreeNode& node) const
    {
        std::vector<double> adShare;
        double dTotal = 0;
        for (int k = 0; k < node.GetActionCount(); ++k) {
            const CEVTreeAction& action = *node.m_pActions[k];
            adShare.push_back(action.m_pChild ? std::max(0.0, action.m_Frequency.m_dPercent) : 0.0);
            dTotal += adShare.back();
        }
        for (double& d : adShare)
            d = dTotal > 0 ? d / dTotal : 0.0;
        return adShare;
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
        // The seats that folded on the way hold cards too.
        for (int s = 0; s < 10; ++s)
            if (st.abGame[size_t(s)] && !st.abIn[size_t(s)] && s != node.m_nPlayer)
                if (Hands aFolded = RangeAt(node, s); !aFolded.empty())
                    aRanges.push_back(std::move(aFolded));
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
        const std::map<std::vector<int>, int> outcomes = DealOrders(node, st, anPlayers);
        std::vector<double> adSquares(10, 0.0), adRakeSquares(10, 0.0);
        for (const auto& [anRank, nCount] : outcomes) {
            const Worths prize = Prizes(st, anRank);
            for (int s = 0; s < 10; ++s) {
                const double dShare = double(nCount) / m_nDeals;
                value[size_t(s)].dValue += prize[size_t(s)].dValue * dShare;
                value[size_t(s)].dRake += prize[size_t(s)].dRake * dShare;
                adSquares[size_t(s)] += prize[size_t(s)].dValue * prize[size_t(s)].dValue * dShare;
                adRakeSquares[size_t(s)] += prize[size_t(s)].dRake * prize[size_t(s)].dRake * dShare;
            }
        }
        for (int s = 0; s < 10; ++s) {
            const double dMean = value[size_t(s)].dValue;
            value[size_t(s)].dVariance = std::max(0.0, adSquares[size_t(s)] - dMean * dMean) / m_nDeals;
            const double dRake = value[size_t(s)].dRake;
            value[size_t(s)].dRakeVariance =
                std::max(0.0, adRakeSquares[size_t(s)] - dRake * dRake) / m_nDeals;
        }
        return value;
    }

    // The orders of the players' hands at the end on m_nDeals deals (per seat, larger is better): the
    // players' hands dealt first, then those of the seats that folded on the way.
    std::map<std::vector<int>, int> DealOrders(const CEVTreeNode& node, const State& st,
                                               const std::vector<int>& anPlayers)
    {
        std::vector<Hands> aRanges;
        for (int s : anPlayers)
            aRanges.push_back(RangeAt(node, s));
        for (int s = 0; s < 10; ++s)
            if (st.abGame[size_t(s)] && !st.abIn[size_t(s)]) {
                Hands aFolded = RangeAt(node, s);
                if (!aFolded.empty())
                    aRanges.push_back(std::move(aFolded));
            }
        // The hand is shown down on every card the tree gives in a row from the flop on, whatever the
        // street it ends on.
        std::vector<int> anBoardGiven;
        for (int i = 0; i < 5 && m_tree.m_nBoard[i][0] >= 0 && m_tree.m_nBoard[i][1] >= 0; ++i)
            anBoardGiven.push_back(m_tree.m_nBoard[i][0] * 4 + m_tree.m_nBoard[i][1]);
        if (anBoardGiven.size() < 3)
            anBoardGiven.clear();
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
            for (size_t i = 0; i < anPlayers.size(); ++i) {
                const Hand& h = aDealt[i];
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
        return outcomes;
    }

    // The rake of one pot won before the hand's cap.
    double Rake(double dPot) const
    {
        if (!m_tree.m_bCashGame || m_tree.m_dRake == 0)
            return 0;
        return dPot * m_tree.m_dRake / 100;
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
        // The pots won, with their winners: the rake is taken once all are known.
        std::vector<std::pair<std::vector<int>, double>> aWon;
        auto award = [&](const std::vector<int>& anWinners, double dPot) {
            for (int s : anWinners)
                adStack[size_t(s)] += dPot / double(anWinners.size());
            aWon.emplace_back(anWinners, dPot);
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
        double dUncapped = 0;
        for (const auto& [anWinners, dPot] : aWon)
            dUncapped += Rake(dPot);
        const double dCapped = std::min(dUncapped, std::max(0.0, m_tree.m_dCap));
        for (const auto& [anWinners, dPot] : aWon)
            for (int s : anWinners)
                if (dUncapped > 0)
                    adRake[size_t(s)] += Rake(dPot) / dUncapped * dCapped / double(anWinners.size());
        Worths prize(10);
        if (m_tree.m_bCashGame) {
            for (int s = 0; s < 10; ++s)
                prize[size_t(s)] = {adStack[size_t(s)] - st.adStart[size_t(s)], adRake[size_t(s)]};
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
        std::vector<double> adTop(m_adPayouts.begin(),
                                  m_adPayouts.begin() + std::min(m_adPayouts.size(), anLive.size()));
        for (size_t i = 0; i < anLive.size(); ++i)
            prize[size_t(anLive[i])].dValue = IcmOracle(adLive, adTop, int(i));
        // A busted seat's place: below every live seat and every busted seat that started the hand with
        // more chips; the places of those that started with as many are shared.
        auto payout = [&](size_t p) { return p < m_adPayouts.size() ? m_adPayouts[p] : 0.0; };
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
    bool m_bTreeFrequencies;
    std::vector<double> m_adPayouts;
    std::mt19937_64 m_random{20240611};
    std::map<std::pair<const CEVTreeNode*, int>, Worths> m_ends;
    std::map<const CEVTreeNode*, std::vector<double>> m_shares;
    std::map<const CEVTreeNode*, std::map<std::vector<int>, int>> m_showdownOrders;
    // While a fold is valued for the hands of another action: the player and those hands.
    int m_nFolder = -1;
    Hands m_aFolderHands;
};

// Trees built with the editing operations on the real engine, blinds 100 / 200, payouts 50 / 30 / 20, no
// rake, no board; the engine's and the calculator's draws seeded.
class CDealtTreeTest : public ::testing::Test
{
  protected:
    CDealtTreeTest()
    {
        StartEngineForTests();
        SetUpTournament();
    }
    ~CDealtTreeTest() override
    {
        SetEngineRandomSeed(false);
        CEVTreeData::DeleteTree(m_tree.m_pRoot);
        m_tree.m_pRoot = nullptr;
    }

    // The tournament every test starts with, the draws seeded again.
    void SetUpTournament()
    {
        SetEngineRandomSeed(true, 11);
        m_calculator.SeedRandom(11);
        m_settings.m_nEVIterations = 400;
        m_tree.m_bCashGame = 0;
        m_tree.m_dSB = 100;
        m_tree.m_dBB = 200;
        m_tree.m_dPot = 0;
        m_tree.m_dRake = m_tree.m_dCap = m_tree.m_dRakeback = 0;
        const double adPayouts[] = {50, 30, 20};
        for (int s = 0; s < kEVSeats; ++s) {
            m_tree.m_dPayout[s] = s < 3 ? adPayouts[s] : 0;
            m_tree.m_dStack[s] = 0;
        }
        for (auto& an : m_tree.m_nBoard)
            an[0] = an[1] = -1;
    }

    // The program's tree as it saved it (tests/ev/model/data).
    void LoadTree(const char* pszFile)
    {
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(std::string(BRANTEL_EV_TREES) + "/" + pszFile, bytes));
        CEVTreeData::DeleteTree(m_tree.m_pRoot);
        m_tree.m_pRoot = nullptr;
        ASSERT_TRUE(m_tree.ParseTreeText(DecodeTreeFileBytes(bytes), {}));
    }
    // The game's blinds and one seat's stack changed as the game dialog changes them.
    void SetBlindsAndStack(double dSB, double dBB, int nSeat, double dStack)
    {
        EVGameFigures figures = m_tree.GetGameFigures();
        figures.dSB = dSB;
        figures.dBB = dBB;
        figures.adStack[nSeat] = dStack;
        m_tree.SetGameFigures(figures);
        CEVTreeGameFit(m_tree).RecomputeTree(true);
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
    // The board cards of the text ("Ks7d2c", up to five cards).
    void SetBoard(const char* pszCards)
    {
        for (int i = 0; i < 5 && pszCards[2 * i] && pszCards[2 * i + 1]; ++i) {
            m_tree.m_nBoard[i][0] = int(std::string("AKQJT98765432").find(pszCards[2 * i]));
            m_tree.m_nBoard[i][1] = int(std::string("dhsc").find(pszCards[2 * i + 1]));
        }
    }
    // Every action that is not a fold, by the program and by the dealer (200,000 deals an end of the hand),
    // within dTolerance (percent of the prize pool, or chips) or four standard errors of the two deals
    // where they are wider; every node's figure is the frequency-weighted one of its actions. With
    // bTreeFrequencies the dealer takes the tree's frequencies. pReport (may be null) gets a line an action:
    // its node, the program's figure and margin, the dealer's figure and standard error.
    void ExpectEveryActionMatchesTheOracle(double dTolerance, bool bTreeFrequencies = false,
                                           std::string* pReport = nullptr)
    {
        CReferenceDealer dealer(m_tree, 200000, bTreeFrequencies);
        std::vector<CEVTreeNode*> aNodes;
        CEVCalculator::CollectNodes(m_tree.m_pRoot, true, true, true, true, aNodes);
        std::reverse(aNodes.begin(), aNodes.end());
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
                const std::string strAction = m_tree.DescribeNode(*pNode) + " " + pNode->GetActionLabel(k);
                SCOPED_TRACE(strAction);
                const Worth expected = dealer.ActionEV(*pNode, k);
                // Both figures of a dealt showdown carry their standard error: four of them together.
                const double dErrors =
                    4 * std::sqrt(expected.dVariance + input.m_dEVError * input.m_dEVError) + 1e-9;
                EXPECT_NEAR(input.m_dUnrakedEV, expected.dValue, std::max(dTolerance, dErrors));
                // The program's rake comes from its own deals (EVIterations x 250), none where exact.
                const double dRakeErrors =
                    4 * std::sqrt(expected.dRakeVariance *
                                  (1 + 200000.0 / (250.0 * m_settings.m_nEVIterations))) +
                    1e-9;
                EXPECT_NEAR(input.m_dPaidRake, expected.dRake, std::max(dTolerance / 10, dRakeErrors));
                EXPECT_NEAR(input.m_dEV, input.m_dUnrakedEV - input.m_dPaidRake * (1 - dRakeback), 1e-9);
                if (pReport)
                    *pReport += strAction + ": " + FormatDouble(input.m_dUnrakedEV, 4) + " +- " +
                                FormatDouble(input.m_dEVError, 4) + ", dealer " +
                                FormatDouble(expected.dValue, 4) + " +- " +
                                FormatDouble(std::sqrt(expected.dVariance), 4) + "\n";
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

} // namespace reference_dealer
