#pragma once

// An exhaustive count of how often a node's actions are taken, written from the rules alone: every hand of
// the player's range at the node, every hand of every other seat's range there (the seats that folded on
// the way from the ranges they folded with) sharing no card with it or each other, and after the flop every
// completion of the given board to the node's street by the cards nobody holds; each deal weighs its hands'
// weights, each action takes of the player's hand what it takes on that board (a drawn condition holding in
// one case of three, counted as its chance). A seat whose range is every hand alike leaves every deal of the
// others as many hands, so it is left out.

#include "tests/ev/model/EVReferenceDealer.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace reference_dealer {

class CExactShares : public CReferenceDealer
{
  public:
    // dBudget: the most classifications of a hand on a board one count may make.
    CExactShares(const CEVTreeData& tree, double dBudget) : CReferenceDealer(tree, 1), m_dBudget(dBudget) {}

    // The node's action frequencies in percent; false where the count is not made: a decision on a board
    // not yet dealt that tests the hand's strength lies above the node (the figures there are dealt), or the
    // count would exceed the budget.
    bool Count(const CEVTreeNode& node, std::vector<double>& adPercent)
    {
        const int nActions = node.GetActionCount();
        if (nActions < 2 || IsEnd(node))
            return false;
        // The given board cards are dealt before any hand: on every street, the preflop ones too.
        std::vector<int> anGiven;
        for (int i = 0; i < 5 && m_tree.m_nBoard[i][0] >= 0 && m_tree.m_nBoard[i][1] >= 0; ++i)
            anGiven.push_back(m_tree.m_nBoard[i][0] * 4 + m_tree.m_nBoard[i][1]);
        const int nCards = node.m_nStreet == 0 ? 0 : std::min(node.m_nStreet, 3) + 2;
        for (const CEVTreeNode* p = node.m_pParent; p; p = p->m_pParent)
            if (p->m_nStreet > 0 && int(anGiven.size()) < std::min(p->m_nStreet, 3) + 2 && TestsStrength(*p))
                return false;
        std::uint64_t nGiven = 0;
        for (int c : anGiven)
            nGiven |= Bit(c);
        const int nMissing = std::max(0, nCards - int(anGiven.size()));
        const Hands aHero = RangeAt(node, node.m_nPlayer);
        std::vector<Hands> aOthers;
        for (int s = 0; s < 10; ++s)
            if (m_tree.m_bUsed[s] && s != node.m_nPlayer)
                if (Hands aHands = RangeAt(node, s); !IsEveryHandAlike(aHands, nGiven))
                    aOthers.push_back(std::move(aHands));
        double dWork = double(aHero.size()) * Completions(52 - int(anGiven.size()) - 2, nMissing);
        const double dClassifications = node.m_nStreet > 0 ? dWork * nActions : 0.0;
        for (const Hands& others : aOthers)
            dWork *= double(others.size());
        if (dClassifications > m_dBudget || dWork > 50 * m_dBudget)
            return false;
        std::vector<std::map<std::pair<int, int>, double>> aTaken(static_cast<size_t>(nActions));
        for (int k = 0; k < nActions && node.m_nStreet == 0; ++k)
            for (const Hand& h : ActionRange(node, k))
                aTaken[size_t(k)][KeyOf(h)] = h.w;

        std::vector<double> adSum(size_t(nActions), 0.0);
        double dTotal = 0.0;
        std::vector<int> anBoard;
        for (const Hand& h : aHero) {
            const std::uint64_t nHand = Bit(h.c1) | Bit(h.c2);
            if (nHand & nGiven)
                continue;
            std::function<void(int, std::uint64_t)> walk = [&](int nFrom, std::uint64_t nUsed) {
                if (int(anBoard.size()) == std::max(nCards, int(anGiven.size()))) {
                    const double w = h.w * OthersWeight(aOthers, 0, nUsed);
                    if (w <= 0.0)
                        return;
                    const std::vector<double> adTake = ExpectedTakes(node, h, anBoard, nCards, aTaken);
                    for (int k = 0; k < nActions; ++k) {
                        adSum[size_t(k)] += w * adTake[size_t(k)];
                        dTotal += w * adTake[size_t(k)];
                    }
                    return;
                }
                for (int c = nFrom; c < 52; ++c)
                    if (!(nUsed & Bit(c))) {
                        anBoard.push_back(c);
                        walk(c + 1, nUsed | Bit(c));
                        anBoard.pop_back();
                    }
            };
            anBoard = anGiven;
            walk(0, nGiven | nHand);
        }
        if (!(dTotal > 0.0))
            return false;
        adPercent.assign(size_t(nActions), 0.0);
        for (int k = 0; k < nActions; ++k)
            adPercent[size_t(k)] = 100.0 * adSum[size_t(k)] / dTotal;
        return true;
    }

  private:
    static std::uint64_t Bit(int c) { return std::uint64_t(1) << c; }
    static std::string CardName(int c) { return std::string(1, "AKQJT98765432"[c / 4]) + "dhsc"[c % 4]; }
    static double Completions(int n, int k)
    {
        double d = 1.0;
        for (int i = 0; i < k; ++i)
            d = d * double(n - i) / double(i + 1);
        return d;
    }

    static bool TestsStrength(const CEVTreeNode& node)
    {
        for (int k = 0; k < node.GetActionCount(); ++k) {
            const CConditionsEVORList& lists = node.m_pActions[k]->m_Conditions;
            for (int j = 0; j < lists.GetCount(); ++j)
                for (int e = 0; e < lists.GetAt(j)->GetCount(); ++e)
                    if (lists.GetAt(j)->GetAt(e)->m_nKind == 0 && !lists.GetAt(j)->GetAt(e)->IsAllHands())
                        return true;
        }
        return false;
    }

    // Every hand free of the given cards, all of one weight.
    static bool IsEveryHandAlike(const Hands& aHands, std::uint64_t nGiven)
    {
        const int nLeft = 52 - __builtin_popcountll(nGiven);
        int nFree = 0;
        for (const Hand& h : aHands) {
            if (nGiven & (Bit(h.c1) | Bit(h.c2)))
                continue;
            if (h.w != aHands.front().w)
                return false;
            ++nFree;
        }
        return nFree == nLeft * (nLeft - 1) / 2;
    }

    // The weight of the deals of the other seats from seat i on that share no card with nUsed or each other.
    static double OthersWeight(const std::vector<Hands>& aOthers, size_t i, std::uint64_t nUsed)
    {
        if (i == aOthers.size())
            return 1.0;
        double d = 0.0;
        for (const Hand& o : aOthers[i])
            if (!(nUsed & (Bit(o.c1) | Bit(o.c2))))
                d += o.w * OthersWeight(aOthers, i + 1, nUsed | Bit(o.c1) | Bit(o.c2));
        return d;
    }

    // What each action takes of the hand on the board: before the flop its share of the player's range;
    // after it the AND lists in order, a list that holds taking the whole hand (or its percentage of it),
    // averaged over the draws of drawn conditions, the remaining hands what the others left.
    std::vector<double> ExpectedTakes(const CEVTreeNode& node, const Hand& h, const std::vector<int>& anBoard,
                                      int nCards,
                                      const std::vector<std::map<std::pair<int, int>, double>>& aTaken)
    {
        const int nActions = node.GetActionCount();
        std::vector<double> adTake(size_t(nActions), 0.0);
        if (node.m_nStreet == 0) {
            for (int k = 0; k < nActions; ++k) {
                const auto it = aTaken[size_t(k)].find(KeyOf(h));
                adTake[size_t(k)] = it == aTaken[size_t(k)].end() ? 0.0 : std::min(1.0, it->second / h.w);
            }
            return adTake;
        }
        std::string strBoard;
        for (int i = 0; i < nCards; ++i)
            strBoard += CardName(anBoard[size_t(i)]);
        const std::string strHand = CardName(h.c1) + CardName(h.c2);
        // Each list: the chance it holds and its percentage.
        std::vector<std::vector<std::pair<double, double>>> aLists(static_cast<size_t>(nActions));
        for (int k = 0; k < nActions; ++k)
            if (!node.m_pActions[k]->TakesRemainingHands())
                for (int j = 0; j < node.m_pActions[k]->m_Conditions.GetCount(); ++j) {
                    double p = 100;
                    const double q = node.m_pActions[k]->m_Conditions.GetAt(j)->MatchChance(
                        strHand, strBoard, CAppSettings().m_strRandom, p);
                    aLists[size_t(k)].push_back({q, p});
                }
        // Walks the lists in order, branching on each drawn list holding or not.
        std::function<void(int, size_t, double, double)> walk = [&](int k, size_t j, double r,
                                                                    double dChance) {
            if (k == nActions || r <= 0.0 || dChance <= 0.0)
                return;
            if (node.m_pActions[k]->TakesRemainingHands()) {
                adTake[size_t(k)] += dChance * r;
                return;
            }
            if (j == aLists[size_t(k)].size()) {
                walk(k + 1, 0, r, dChance);
                return;
            }
            const auto [q, p] = aLists[size_t(k)][j];
            if (q > 0.0) {
                const double dTake = p >= 100 ? r : std::min(r, p / 100);
                adTake[size_t(k)] += dChance * q * dTake;
                if (p < 100)
                    walk(k, j + 1, r - dTake, dChance * q);
            }
            walk(k, j + 1, r, dChance * (1.0 - q));
        };
        walk(0, 0, 1.0, 1.0);
        return adTake;
    }

    double m_dBudget;
};

// Calls f(node, action index, the action described ("SB flop Bet 10"), the count's percentage) for every
// action of the tree, parents first; the percentage is -1 where the count is not made or the program shows
// the share as dealt.
template <class F> void ForEachCountedAction(const CEVTreeData& tree, CExactShares& exact, F f)
{
    std::vector<CEVTreeNode*> aNodes;
    CEVCalculator::CollectNodes(tree.m_pRoot, true, true, true, true, aNodes);
    std::reverse(aNodes.begin(), aNodes.end());
    for (const CEVTreeNode* pNode : aNodes) {
        std::vector<double> adExact;
        const bool bExact = exact.Count(*pNode, adExact);
        for (int k = 0; k < pNode->GetActionCount(); ++k) {
            const bool bCounted = bExact && pNode->m_pActions[k]->m_Frequency.m_dError == 0.0;
            f(*pNode, k, tree.DescribeNode(*pNode) + " " + pNode->GetActionLabel(k),
              bCounted ? adExact[size_t(k)] : -1.0);
        }
    }
}

} // namespace reference_dealer
