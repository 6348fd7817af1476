#pragma once

#include "core/cards/HandEvaluator.h"

#include <cstdint>
#include <vector>

// The order of all 7,462 distinct five-card poker hands, used to fill the evaluator's tables. Judges
// rank multisets and one-suit rank sets by the rules of poker and turns the result into a HandValue.
class CHandRanking
{
  public:
    CHandRanking();

    // Value of the best hand of 5 to 7 ranks judged without suits (never a flush or straight flush);
    // anCounts[r] = cards of rank r (0-4).
    HandValue RankOnlyValue(const int* anCounts) const;

    // Value of the best hand of a set of ranks of one suit (straight flush or flush); 0 for fewer than
    // five ranks. Bit r of nRanks = rank r.
    HandValue FlushValue(uint32_t nRanks) const;

    // Number of distinct hands of a category.
    int CategorySize(int nCategory) const;

  private:
    HandValue ValueOfCode(uint32_t nCode) const;

    std::vector<uint32_t> m_anCodes;
    int m_anCategoryStart[10] = {};
};
