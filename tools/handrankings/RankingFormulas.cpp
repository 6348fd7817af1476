/*
 * Turns a starting hand, or one row of the heads-up matchup table, into a number, and a list of
 * such numbers into a ranking. The point count and the high-card score read the hand alone; the
 * other scores walk the hero's whole row, so the table must be computed first. Nothing is kept
 * between calls.
 */
#include "tools/handrankings/RankingFormulas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

// Sorts class indices rather than scores. Both vectors are indexed by class, so tieBreak must be
// at least as long as scores.
std::vector<int> RankByScore(const std::vector<double>& scores, const std::vector<double>& tieBreak)
{
    std::vector<int> ranking(scores.size());
    std::iota(ranking.begin(), ranking.end(), 0);
    // The sort must be stable: classes equal in both scores then keep their rising index order.
    std::stable_sort(ranking.begin(), ranking.end(), [&](int a, int b) {
        if (scores[size_t(a)] != scores[size_t(b)])
            return scores[size_t(a)] > scores[size_t(b)];
        return tieBreak[size_t(a)] > tieBreak[size_t(b)];
    });
    return ranking;
}

double ChenPoints(const StartingHand& hand)
{
    auto cardPoints = [](int nRank) {
        switch (nRank) {
        case kRankAce:
            return 10.0;
        case kRankKing:
            return 8.0;
        case kRankQueen:
            return 7.0;
        case kRankJack:
            return 6.0;
        default:
            return (nRank + 2) / 2.0; // ten 5, nine 4.5 ... deuce 1
        }
    };
    double dPoints = cardPoints(hand.m_nHigh);
    if (hand.IsPair())
        return std::ceil(std::max(2.0 * dPoints, 5.0));
    if (hand.m_bSuited)
        dPoints += 2.0;
    const int nGap = hand.m_nHigh - hand.m_nLow - 1;
    static const double s_aGapPenalty[] = {0.0, 1.0, 2.0, 4.0, 5.0};
    // A2 has 11 ranks between its cards and 72 has 4; both use the last entry, 5.
    dPoints -= s_aGapPenalty[std::min(nGap, 4)];
    if (nGap <= 1 && hand.m_nHigh < kRankQueen)
        dPoints += 1.0;
    // ceil moves negative halves up too: 72o has 3.5 - 5 = -1.5 and scores -1.
    return std::ceil(dPoints);
}

double SklanskyChubukovNumber(const CMatchupTable& table, int nHero)
{
    const int nClasses = int(GetStartingHands().size());
    double dHands = 0.0;
    for (int v = 0; v < nClasses; ++v)
        dHands += table.Combos(nHero, v);
    // Result of the small blind when moving all-in with stack S: the big blind folds (+1) or calls with a
    // hand it wins e against (2 S (1 - e) - S > -1 when calling beats folding) for 2 S e - S.
    auto pushResult = [&](double dStack) {
        double dResult = 0.0;
        for (int v = 0; v < nClasses; ++v) {
            const double dShare = table.Combos(nHero, v) / dHands;
            const double e = table.Equity(nHero, v);
            // With a stack of 10 this is 20 (1 - e) - 10 > -1, so the big blind calls when e is
            // below 0.55.
            const bool bCall = 2.0 * dStack * (1.0 - e) - dStack > -1.0;
            dResult += dShare * (bCall ? 2.0 * dStack * e - dStack : 1.0);
        }
        return dResult;
    };
    // Folding the small blind loses 0.5; scan the stacks from the top down on a fine geometric grid.
    for (double dStack = kUnbounded; dStack >= 0.5; dStack *= 0.999)
        if (pushResult(dStack) >= -0.5)
            return dStack;
    // Reached when no scanned stack down to 0.5 qualifies.
    return 0.0;
}

double FavouriteShare(const CMatchupTable& table, int nHero)
{
    const int nClasses = int(GetStartingHands().size());
    double dFavoured = 0.0, dAll = 0.0;
    for (int v = 0; v < nClasses; ++v) {
        dAll += table.Combos(nHero, v);
        // An equity of exactly 0.5 does not count as favourite.
        if (table.Equity(nHero, v) > 0.5)
            dFavoured += table.Combos(nHero, v);
    }
    return dAll > 0.0 ? dFavoured / dAll : 0.0;
}

double WorstMatchup(const CMatchupTable& table, int nHero)
{
    const int nClasses = int(GetStartingHands().size());
    double dWorst = 1.0;
    for (int v = 0; v < nClasses; ++v)
        if (table.Combos(nHero, v) > 0)
            dWorst = std::min(dWorst, table.Equity(nHero, v));
    return dWorst;
}

double HighCardScore(const StartingHand& hand)
{
    // A low rank is below 13, so it cannot outweigh one step of the high rank, and doubling leaves
    // room for the suited bit: AKo 334, AKs 335, AA 336.
    return (hand.m_nHigh * 13 + hand.m_nLow) * 2 + (hand.m_bSuited ? 1 : 0);
}
