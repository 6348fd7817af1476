#pragma once

// A dealer that deals the board with the hands, for trees whose actions take hands by conditions on boards
// not yet dealt. Written from the rules alone: every seat gets a hand from all hands and the board cards not
// given are dealt; the tree is then played out on that deal. Before the flop an action takes the hand in the
// share its range gives it of the player's hands; after it the action's AND lists are tested in order on the
// dealt hand and the dealt board of the node's street (an equity or board-texture condition drawn one in
// three), each list taking the whole hand or its percentage of it, an action of the remaining hands what the
// others left. Every figure is a mean over the deals weighted by how much of the dealt hands the path down
// to it takes.

#include "tests/ev/model/EVReferenceDealer.h"

namespace reference_dealer {

class CBoardDealer : public CReferenceDealer
{
  public:
    // A dealt figure and its standard error.
    struct Figure
    {
        double dValue = 0, dError = 0;
    };

    CBoardDealer(const CEVTreeData& tree, int nDeals) : CReferenceDealer(tree, nDeals)
    {
        for (int s = 0; s < 10; ++s)
            if (m_tree.m_bUsed[s])
                m_anSeats.push_back(s);
        for (int n = 0; n < nDeals;)
            if (DealOne())
                ++n;
    }

    // How often the action is taken at its node, percent.
    Figure Frequency(const CEVTreeNode& node, int k) const
    {
        const Sums& taken = Get(m_taken, node.m_pActions[k]);
        const Sums& all = Get(m_reached, &node);
        // sum w y / sum w over the same deals.
        const double f = all.dW > 0 ? taken.dWX / all.dW : 0;
        return {100 * f, 100 * std::sqrt(std::max(0.0, taken.dW2X2 - 2 * f * taken.dW2X + f * f * all.dW2)) /
                             std::max(all.dW, 1e-300)};
    }
    // The chips the action wins the player against folding (before rake).
    Figure ActionEV(const CEVTreeNode& node, int k) const
    {
        const Figure follow = Mean(Get(m_follow, node.m_pActions[k]));
        const Figure fold = Mean(Get(m_fold, &node));
        return {follow.dValue - fold.dValue, std::hypot(follow.dError, fold.dError)};
    }
    // The player's share of the pot at the showdown of the hands that take the action with those of the
    // seats it is played against, percent.
    Figure Equity(const CEVTreeNode& node, int k) const
    {
        const Figure e = Mean(Get(m_equity, node.m_pActions[k]));
        return {100 * e.dValue, 100 * e.dError};
    }

    // How many deals the figures at the node and those of the action rest on: (sum w)^2 / sum w^2 of the
    // deals that reach the node, and of those that take the action.
    double NodeDeals(const CEVTreeNode& node) const { return Effective(Get(m_reached, &node)); }
    double ActionDeals(const CEVTreeNode& node, int k) const
    {
        return Effective(Get(m_follow, node.m_pActions[k]));
    }

  private:
    // Sums of a weighted mean: sum w, sum w^2, sum w x, sum w^2 x, sum w^2 x^2.
    struct Sums
    {
        double dW = 0, dW2 = 0, dWX = 0, dW2X = 0, dW2X2 = 0;
        void Add(double w, double x)
        {
            dW += w;
            dW2 += w * w;
            dWX += w * x;
            dW2X += w * w * x;
            dW2X2 += w * w * x * x;
        }
    };
    template <class K> static const Sums& Get(const std::map<const K*, Sums>& sums, const K* key)
    {
        static const Sums s_none;
        const auto it = sums.find(key);
        return it == sums.end() ? s_none : it->second;
    }
    static double Effective(const Sums& s) { return s.dW2 > 0 ? s.dW * s.dW / s.dW2 : 0.0; }
    static Figure Mean(const Sums& s)
    {
        if (s.dW <= 0)
            return {};
        const double m = s.dWX / s.dW;
        return {m, std::sqrt(std::max(0.0, s.dW2X2 - 2 * m * s.dW2X + m * m * s.dW2)) / s.dW};
    }

    static std::string CardName(int c) { return std::string(1, "AKQJT98765432"[c / 4]) + "dhsc"[c % 4]; }

    // Deals every seat's hand and the board; false when two cards clash.
    bool DealOne()
    {
        unsigned long long nUsed = 0;
        m_anBoard.assign(5, -1);
        for (int i = 0; i < 5; ++i)
            if (m_tree.m_nBoard[i][0] >= 0 && m_tree.m_nBoard[i][1] >= 0) {
                m_anBoard[size_t(i)] = m_tree.m_nBoard[i][0] * 4 + m_tree.m_nBoard[i][1];
                nUsed |= 1ull << m_anBoard[size_t(i)];
            }
        m_aHands.assign(10, Hand{0, 0, 1});
        for (int s : m_anSeats) {
            const int a = int(m_random() % 52), b = int(m_random() % 52);
            if (a == b || ((nUsed >> a) & 1) || ((nUsed >> b) & 1))
                return false;
            nUsed |= (1ull << a) | (1ull << b);
            m_aHands[size_t(s)] = {std::min(a, b), std::max(a, b), 1};
        }
        for (int& c : m_anBoard)
            while (c < 0) {
                const int d = int(m_random() % 52);
                if (!((nUsed >> d) & 1)) {
                    c = d;
                    nUsed |= 1ull << d;
                }
            }
        Walk(*m_tree.m_pRoot, 1.0);
        return true;
    }

    // The share of the dealt hand of the node's player that each action takes.
    std::vector<double> Takes(const CEVTreeNode& node)
    {
        const int nActions = node.GetActionCount();
        const Hand& h = m_aHands[size_t(node.m_nPlayer)];
        std::vector<double> adTake(size_t(nActions), 0.0);
        if (node.m_nStreet == 0) {
            auto& weights = m_preflop[&node];
            if (weights.empty()) {
                weights.resize(size_t(nActions) + 1);
                for (const Hand& x : RangeAt(node, node.m_nPlayer))
                    weights[0][KeyOf(x)] = x.w;
                for (int k = 0; k < nActions; ++k)
                    for (const Hand& x : ActionRange(node, k))
                        weights[size_t(k) + 1][KeyOf(x)] = x.w;
            }
            const auto it = weights[0].find(KeyOf(h));
            if (it == weights[0].end() || it->second <= 0)
                return adTake;
            for (int k = 0; k < nActions; ++k) {
                const auto taken = weights[size_t(k) + 1].find(KeyOf(h));
                if (taken != weights[size_t(k) + 1].end())
                    adTake[size_t(k)] = std::min(1.0, taken->second / it->second);
            }
            return adTake;
        }
        std::string strBoard;
        for (int i = 0; i < std::min(node.m_nStreet, 3) + 2; ++i)
            strBoard += CardName(m_anBoard[size_t(i)]);
        const std::string strHand = CardName(h.c1) + CardName(h.c2);
        double r = 1;
        bool bFinished = false;
        for (int k = 0; k < nActions && r > 0 && !bFinished; ++k) {
            const CEVTreeAction& action = *node.m_pActions[k];
            if (action.TakesRemainingHands()) {
                adTake[size_t(k)] = r;
                break;
            }
            for (int j = 0; j < action.m_Conditions.GetCount() && !bFinished && r > 0; ++j) {
                double p = 100;
                const double q = action.m_Conditions.GetAt(j)->MatchChance(strHand, strBoard,
                                                                           CAppSettings().m_strRandom, p);
                if (q <= 0 || std::uniform_real_distribution<double>(0, 1)(m_random) >= q)
                    continue;
                const double dTake = p >= 100 ? r : std::min(r, p / 100);
                adTake[size_t(k)] += dTake;
                r -= dTake;
                bFinished = p >= 100;
            }
        }
        return adTake;
    }

    const State& StateOf(const CEVTreeNode& node, int nFolder)
    {
        const auto key = std::make_pair(&node, nFolder);
        if (const auto it = m_states.find(key); it != m_states.end())
            return it->second;
        return m_states[key] = StateAt(node, nFolder);
    }

    // The player's share of the pot if the seats of the action's equity record (those the action is played
    // against) show down now.
    double ShowdownShare(const CEVTreeAction& action, int nSeat)
    {
        std::vector<HandValue> anValue(10, 0);
        HandValue nBest = 0;
        for (int s : m_anSeats)
            if (!action.m_Input.aSeats[size_t(s)].strRange.empty()) {
                anValue[size_t(s)] = Value(m_aHands[size_t(s)]);
                nBest = std::max(nBest, anValue[size_t(s)]);
            }
        int nTied = 0;
        for (int s : m_anSeats)
            nTied +=
                !action.m_Input.aSeats[size_t(s)].strRange.empty() && anValue[size_t(s)] == nBest ? 1 : 0;
        return nTied > 0 && anValue[size_t(nSeat)] == nBest ? 1.0 / nTied : 0.0;
    }
    HandValue Value(const Hand& h) const
    {
        int anCards[7];
        for (int i = 0; i < 5; ++i)
            anCards[i] = EngineCard(m_anBoard[size_t(i)]);
        anCards[5] = EngineCard(h.c1);
        anCards[6] = EngineCard(h.c2);
        return EvaluateCardList(anCards, 7);
    }

    // Every seat's chips when the hand ends at the node on this deal.
    std::vector<double> EndValues(const CEVTreeNode& node, int nFolder)
    {
        State st = StateOf(node, nFolder);
        double dTop = 0;
        for (int s = 0; s < 10; ++s)
            if (st.abIn[size_t(s)])
                dTop = std::max(dTop, st.adIn[size_t(s)]);
        std::vector<int> anRank(10, 0);
        std::vector<int> anPlayers;
        for (int s = 0; s < 10; ++s) {
            if (st.abIn[size_t(s)] && st.adIn[size_t(s)] < dTop && st.adIn[size_t(s)] < st.adStart[size_t(s)])
                st.abIn[size_t(s)] = false;
            if (st.abIn[size_t(s)])
                anPlayers.push_back(s);
        }
        if (anPlayers.size() > 1)
            for (int a : anPlayers)
                for (int b : anPlayers)
                    anRank[size_t(a)] += Value(m_aHands[size_t(a)]) > Value(m_aHands[size_t(b)]) ? 1 : 0;
        const Worths prize = Prizes(st, anRank);
        std::vector<double> adValue(10);
        for (int s = 0; s < 10; ++s)
            adValue[size_t(s)] = prize[size_t(s)].dValue;
        return adValue;
    }

    // Plays the deal out below the node, the path down to it weighing w; returns every seat's chips.
    std::vector<double> Walk(const CEVTreeNode& node, double w)
    {
        if (IsEnd(node))
            return EndValues(node, -1);
        const int P = node.m_nPlayer;
        const std::vector<double> adTake = Takes(node);
        std::vector<double> adValue(10, 0.0);
        double dTaken = 0;
        for (double d : adTake)
            dTaken += d;
        // What folding leaves the player here (a cash player loses what he has put in).
        double dFold = -StateOf(node, -1).adIn[size_t(P)];
        if (!m_tree.m_bCashGame) {
            const CEVTreeNode* pFold = nullptr;
            for (int k = 0; k < node.GetActionCount(); ++k)
                if (node.m_pActions[k]->m_nKind == CEVTreeAction::kFold && node.m_pActions[k]->m_pChild)
                    pFold = node.m_pActions[k]->m_pChild;
            dFold = pFold ? Walk(*pFold, 0.0)[size_t(P)] : EndValues(node, P)[size_t(P)];
        }
        if (w > 0) {
            m_reached[&node].Add(w, 0);
            m_fold[&node].Add(w, dFold);
        }
        for (int k = 0; k < node.GetActionCount(); ++k) {
            const CEVTreeAction& action = *node.m_pActions[k];
            if (adTake[size_t(k)] <= 0 || !action.m_pChild)
                continue;
            const double wk = w * adTake[size_t(k)];
            const std::vector<double> adBelow = Walk(*action.m_pChild, wk);
            if (wk > 0) {
                m_taken[&action].Add(w, adTake[size_t(k)] / std::max(dTaken, 1e-300));
                m_follow[&action].Add(wk, adBelow[size_t(P)]);
                m_equity[&action].Add(wk, ShowdownShare(action, P));
            }
            for (int s = 0; s < 10; ++s)
                adValue[size_t(s)] += adTake[size_t(k)] / std::max(dTaken, 1e-300) * adBelow[size_t(s)];
        }
        return dTaken > 0 ? adValue : EndValues(node, -1);
    }

    std::vector<int> m_anSeats;
    std::vector<Hand> m_aHands;
    std::vector<int> m_anBoard;
    std::map<const CEVTreeNode*, std::vector<std::map<std::pair<int, int>, double>>> m_preflop;
    std::map<const CEVTreeNode*, Sums> m_reached, m_fold;
    std::map<std::pair<const CEVTreeNode*, int>, State> m_states;
    std::map<const CEVTreeAction*, Sums> m_taken, m_follow, m_equity;
};

} // namespace reference_dealer
