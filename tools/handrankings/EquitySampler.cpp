/*
 * Estimates poker equities by dealing random cards, and counts by full enumeration which hand
 * categories a starting hand makes by the river. SampleEquity plays one hand against several
 * opponents, while CMatchupTable::Compute fills a table of class against class that RangeEquity
 * averages afterwards. Cards travel as a mask plus a summed key, so hole cards and board are
 * joined by one OR and one addition. The hero always holds the first combo of the class, which is
 * enough because suits are interchangeable. Results depend on seed and trial count, not on the
 * number of threads.
 */
#include "tools/handrankings/EquitySampler.h"

#include "core/cards/CardEnumeration.h"
#include "core/cards/HandEvaluator.h"

#include <algorithm>
#include <atomic>
#include <random>
#include <thread>

namespace {
// 64-bit Mersenne Twister (fully specified by the standard, so the same on every platform) with a
// multiply-shift draw below n.
class CDealer
{
  public:
    explicit CDealer(std::uint64_t nSeed) : m_rng(nSeed) {}
    // Takes the upper half of the 128-bit product, which is the draw scaled to 0..n-1: a draw of
    // 2^63 with n = 52 gives 26. In 64 bits the product would overflow.
    int Below(int n) { return int((static_cast<unsigned __int128>(m_rng()) * unsigned(n)) >> 64); }
    // Keeps the top 53 bits, as many as a double holds exactly, so the result is at least 0 and
    // below 1.
    double Unit() { return double(m_rng() >> 11) * 0x1.0p-53; }

  private:
    std::mt19937_64 m_rng;
};

struct Hole
{
    CardMask mask;
    HandKey nKey = 0;
};

Hole MakeHole(int c1, int c2)
{
    return {CardMaskOf(c1) | CardMaskOf(c2), CardKey(c1) + CardKey(c2)};
}

// Pot share of player 0 among the values.
double HeroShare(const HandValue* pValues, int nPlayers)
{
    // A higher value wins. Values of 7, 7, 5 give player 0 a half, and 5, 7 give nothing. Player 0
    // is among those tied when the division is reached, so the divisor is at least 1.
    HandValue nBest = 0;
    for (int i = 0; i < nPlayers; ++i)
        nBest = std::max(nBest, pValues[i]);
    if (pValues[0] != nBest)
        return 0.0;
    int nTied = 0;
    for (int i = 0; i < nPlayers; ++i)
        nTied += pValues[i] == nBest ? 1 : 0;
    return 1.0 / nTied;
}

// Draws the opponents' hands from the weighted classes; false when two hands share a card.
bool DrawRangeHands(CDealer& dealer, const std::vector<double>& cumulative, int nOpponents, CardMask& used,
                    Hole* pHoles)
{
    const std::vector<StartingHand>& hands = GetStartingHands();
    for (int i = 0; i < nOpponents; ++i) {
        const double dPick = dealer.Unit() * cumulative.back();
        // Finds the first sum above the pick, which passes over classes of weight zero: with sums
        // 6, 6, 10 a pick of 6 lands on index 2. Rounding can lift the pick to the last sum, so
        // the index is limited below.
        const size_t nClass =
            size_t(std::upper_bound(cumulative.begin(), cumulative.end(), dPick) - cumulative.begin());
        const StartingHand& hand = hands[std::min(nClass, hands.size() - 1)];
        const auto& combo = hand.m_combos[size_t(dealer.Below(hand.ComboCount()))];
        const Hole hole = MakeHole(combo.first, combo.second);
        // The whole deal is dropped, not just this hand, because redrawing one hand would distort
        // the odds of the combinations. The caller must reset the mask, which may already hold
        // earlier hands.
        if (used.Overlaps(hole.mask))
            return false;
        used |= hole.mask;
        pHoles[i] = hole;
    }
    return true;
}
} // namespace

double SampleEquity(const StartingHand& hero, const EquityTask& task)
{
    const std::vector<StartingHand>& hands = GetStartingHands();
    CDealer dealer(task.m_nSeed);
    const Hole heroHole = MakeHole(hero.m_combos[0].first, hero.m_combos[0].second);
    const bool bRandomHands = task.m_opponentWeights.empty();
    std::vector<double> cumulative;
    double dSum = 0.0;
    // Weights are per combo, so each class counts with its number of combos. The task needs one
    // weight for every class, or none at all for random hands.
    for (size_t n = 0; !bRandomHands && n < hands.size(); ++n)
        cumulative.push_back(dSum += task.m_opponentWeights[n] * hands[n].ComboCount());

    // Room for nine opponents, with the hero in values[0]; the task must not ask for more.
    Hole holes[9];
    HandValue values[10];
    int deck[kCardCount];
    double dShares = 0.0;
    for (int nTrial = 0; nTrial < task.m_nTrials; ++nTrial) {
        CardMask used = heroHole.mask;
        int nDealFromDeck = task.m_nBoardCards;
        if (bRandomHands) {
            nDealFromDeck += 2 * task.m_nOpponents;
        } else {
            // Repeats until no two hands share a card, so the weights must allow at least one such
            // deal.
            while (!DrawRangeHands(dealer, cumulative, task.m_nOpponents, used, holes))
                used = heroHole.mask;
        }
        int nDeck = 0;
        for (int c = 0; c < kCardCount; ++c)
            if (!used.Contains(c))
                deck[nDeck++] = c;
        // A partial shuffle: only the cards to be dealt are drawn, each evenly from those not yet
        // taken.
        for (int i = 0; i < nDealFromDeck; ++i)
            std::swap(deck[i], deck[i + dealer.Below(nDeck - i)]);
        const int* pBoard = deck;
        if (bRandomHands) {
            // Hole cards come off the deck first; with two opponents they use positions 0 to 3 and
            // the board starts at 4.
            for (int i = 0; i < task.m_nOpponents; ++i)
                holes[i] = MakeHole(deck[2 * i], deck[2 * i + 1]);
            pBoard = deck + 2 * task.m_nOpponents;
        }
        CardMask board;
        HandKey nBoardKey = 0;
        for (int i = 0; i < task.m_nBoardCards; ++i) {
            board |= CardMaskOf(pBoard[i]);
            nBoardKey += CardKey(pBoard[i]);
        }
        values[0] = EvaluateKeyed(nBoardKey + heroHole.nKey, board | heroHole.mask);
        for (int i = 0; i < task.m_nOpponents; ++i)
            values[i + 1] = EvaluateKeyed(nBoardKey + holes[i].nKey, board | holes[i].mask);
        dShares += HeroShare(values, task.m_nOpponents + 1);
    }
    return task.m_nTrials > 0 ? dShares / task.m_nTrials : 0.0;
}

void CMatchupTable::Compute(int nTrialsPerPair, std::uint64_t nSeed, int nThreads)
{
    const std::vector<StartingHand>& hands = GetStartingHands();
    const int nClasses = int(hands.size());
    // Both tables get their full size before the threads start, so workers only write separate
    // elements. A pair without possible villain combos keeps 0.5 and a count of 0.
    m_equity.assign(size_t(nClasses) * nClasses, 0.5);
    m_nCombos.assign(size_t(nClasses) * nClasses, 0);
    RunParallel(nClasses, nThreads, [&](int h) {
        const Hole hero = MakeHole(hands[size_t(h)].m_combos[0].first, hands[size_t(h)].m_combos[0].second);
        for (int v = 0; v < nClasses; ++v) {
            std::vector<Hole> villains;
            // Leaves out combos that need a hero card: against AKs, only 3 of the 6 combos of AA
            // remain.
            for (const auto& combo : hands[size_t(v)].m_combos) {
                const Hole hole = MakeHole(combo.first, combo.second);
                if (!hole.mask.Overlaps(hero.mask))
                    villains.push_back(hole);
            }
            m_nCombos[Index(h, v)] = int(villains.size());
            if (villains.empty())
                continue;
            // Each pair has its own seed, so its result does not depend on which thread computes
            // it or when.
            CDealer dealer(nSeed + std::uint64_t(h) * 1000 + std::uint64_t(v));
            // 1000 trials over 6 combos give 166 each, 996 in all; the average below divides by
            // that real number.
            const int nPerCombo = std::max(1, nTrialsPerPair / int(villains.size()));
            double dShares = 0.0;
            int deck[kCardCount];
            for (const Hole& villain : villains) {
                const CardMask used = hero.mask | villain.mask;
                int nDeck = 0;
                for (int c = 0; c < kCardCount; ++c)
                    if (!used.Contains(c))
                        deck[nDeck++] = c;
                for (int nTrial = 0; nTrial < nPerCombo; ++nTrial) {
                    CardMask board;
                    HandKey nBoardKey = 0;
                    for (int i = 0; i < 5; ++i) {
                        // The deck is not rebuilt between trials: it still holds the same cards,
                        // and a new draw from any order is just as even.
                        std::swap(deck[i], deck[i + dealer.Below(nDeck - i)]);
                        board |= CardMaskOf(deck[i]);
                        nBoardKey += CardKey(deck[i]);
                    }
                    const HandValue values[2] = {
                        EvaluateKeyed(nBoardKey + hero.nKey, board | hero.mask),
                        EvaluateKeyed(nBoardKey + villain.nKey, board | villain.mask)};
                    dShares += HeroShare(values, 2);
                }
            }
            m_equity[Index(h, v)] = dShares / (double(nPerCombo) * double(villains.size()));
        }
    });
}

// Weighs each class by the combos the hero's cards leave: equities 0.9 with 3 combos and 0.6 with
// 6, at equal weights, give 6.3 / 9 = 0.7. Returns 0 if nothing has weight.
double CMatchupTable::RangeEquity(int nHero, const std::vector<double>& weights) const
{
    double dSum = 0.0, dWeight = 0.0;
    for (size_t v = 0; v < weights.size(); ++v) {
        const double w = weights[v] * Combos(nHero, int(v));
        dSum += w * Equity(nHero, int(v));
        dWeight += w;
    }
    return dWeight > 0.0 ? dSum / dWeight : 0.0;
}

// Exact, not sampled: the counts add up to the 2,118,760 boards that 50 cards allow.
std::array<std::uint64_t, 9> RiverCategoryCounts(const StartingHand& hero)
{
    const Hole hole = MakeHole(hero.m_combos[0].first, hero.m_combos[0].second);
    std::array<std::uint64_t, 9> counts{};
    EnumerateCardSets(5, hole.mask, [&](CardMask board, HandKey nKey) {
        ++counts[size_t(HandValueCategory(EvaluateKeyed(nKey + hole.nKey, board | hole.mask)))];
    });
    return counts;
}

// Each worker takes the next free index from the atomic counter, so every index is handled once
// but in no fixed order, and f must allow concurrent calls. The calling thread works too, so a
// thread count of 1 or less starts no others. The joins must stay, since the workers use local
// variables by reference.
void RunParallel(int nCount, int nThreads, const std::function<void(int)>& f)
{
    std::atomic<int> nNext{0};
    auto work = [&]() {
        for (int n = nNext++; n < nCount; n = nNext++)
            f(n);
    };
    std::vector<std::thread> threads;
    for (int i = 1; i < nThreads; ++i)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();
}
