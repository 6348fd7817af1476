#pragma once

#include "tools/handrankings/StartingHands.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// Equity figures of the starting-hand classes, from the card layer's evaluator. Every figure is
// reproducible: each sampled figure has its own seed, so neither thread count nor order changes it.
// Equities are shares of the pot from 0 to 1, a tie sharing the pot equally among the tied hands.

// One Monte Carlo question: the class's representative hand against nOpponents hands, dealt nBoardCards
// board cards (3 flop only, 4 to the turn, 5 to the river).
struct EquityTask
{
    int m_nOpponents = 1;
    // Per class a weight (0 = never); each opponent's hand is drawn from the classes by weight x
    // combinations, so every combination of a class with weight 1 is equally likely. Empty: any hand.
    std::vector<double> m_opponentWeights;
    int m_nBoardCards = 5;
    int m_nTrials = 100000;
    std::uint64_t m_nSeed = 1;
};

double SampleEquity(const StartingHand& hero, const EquityTask& task);

// Heads-up equities of every class against every class: row hand's representative combination against
// a random combination of the column class that it leaves possible, on a random board.
class CMatchupTable
{
  public:
    // nTrialsPerPair deals per ordered pair of classes, spread evenly over the column's combinations.
    void Compute(int nTrialsPerPair, std::uint64_t nSeed, int nThreads);

    double Equity(int nHero, int nVillain) const { return m_equity[Index(nHero, nVillain)]; }
    // Combinations of the villain class that do not share a card with the hero's representative.
    int Combos(int nHero, int nVillain) const { return m_nCombos[Index(nHero, nVillain)]; }
    // Equity of the hero class against a range given as a weight per class, counting each class by its
    // weight and its possible combinations.
    double RangeEquity(int nHero, const std::vector<double>& weights) const;

  private:
    static size_t Index(int h, int v) { return size_t(h) * 169 + size_t(v); }
    std::vector<double> m_equity;
    std::vector<int> m_nCombos;
};

// Number of boards (of the 2,118,760 five-card boards the representative hand leaves) on which the hand's
// best five cards fall into each made-hand category (HandCategory, 0 high card ... 8 straight flush).
// Counts, not shares, so equal chances compare equal.
std::array<std::uint64_t, 9> RiverCategoryCounts(const StartingHand& hero);

// Runs f(0) ... f(nCount - 1) on up to nThreads threads.
void RunParallel(int nCount, int nThreads, const std::function<void(int)>& f);
