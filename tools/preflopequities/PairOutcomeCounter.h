#pragma once

#include <array>
#include <cstdint>

// Exact outcome counts of two known two-card hands over every board of 3, 4 or 5 cards from the 48
// remaining cards, counted by board rank pattern instead of board by board.
//
// Cards are engine cards (rank + 13 x suit, rank 0 = deuce ... 12 = ace). Each hand is valued as the
// best five of its two cards and the board, as the card layer's evaluator does.

struct PairOutcome
{
    int64_t nWinA = 0;
    int64_t nWinB = 0;
    int64_t nTie = 0;
    int64_t nBoards = 0; // C(48, board cards)
};

class CPairOutcomeCounter
{
  public:
    // Builds the suit-free tables (flush values of every set of 5 to 7 ranks of one suit).
    CPairOutcomeCounter();

    // Counts every board of nBoardCards (3, 4 or 5) cards for hands {a1, a2} and {b1, b2}; the four
    // cards must be distinct.
    PairOutcome Count(int a1, int a2, int b1, int b2, int nBoardCards) const;

  private:
    // Value of the best five-card hand that ignores suits, for 5 to 7 cards given as the sum of RankKey
    // over their ranks.
    static uint32_t RankOnlyValue(uint64_t nRankPart);

    std::array<uint32_t, 8192> m_aFlushValue{}; // by set of ranks of one suit; 0 below five ranks
};
