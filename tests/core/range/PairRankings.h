#pragma once

#include "core/cards/RangeEncoding.h"
#include "core/range/HandRankingsSource.h"

// Two rankings that rank only the pairs, every other class last (at 100 %): ranking 0 (code "1") from AA
// down to 22, ranking 1 (code "2") from 22 up to AA. A pair ranked k-th (from 0) sits at k x 6 x 100 / 1326
// = k x 0.4525 %, so "1%" takes three pairs: QQ+ in ranking 0, 44,33,22 in ranking 1.
class CPairRankings : public CHandRankingsSource
{
  public:
    int GetCount() const override { return 2; }
    double GetClassPosition(int nRanking, int nGrid) const override
    {
        const int nClass = RankingsGridToClassIndex(nGrid);
        const int nRank = ClassRank1(nClass);
        if (nRank != ClassRank2(nClass))
            return 100.0;
        const int nPlace = nRanking == 0 ? nRank : kRankCount - 1 - nRank;
        return nPlace * 6 * 100.0 / 1326.0;
    }
};

// What the readers under test are handed: the pair rankings, the given default ranking and two decimals
// of weights.
inline RankingChoice PairRankingChoice(int nDefaultRanking = 0)
{
    static const CPairRankings s_rankings;
    return {&s_rankings, nDefaultRanking, 2};
}
