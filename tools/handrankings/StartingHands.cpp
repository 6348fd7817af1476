/*
 * Builds the table of starting-hand classes once and converts rankings of them into range
 * positions and weights. The index of a class in this table is the key that rankings, positions
 * and weights share, so changing the build order changes what every index means. Weights are
 * derived from positions, and positions from the combination counts.
 */
#include "tools/handrankings/StartingHands.h"

namespace {
const char* const s_pszRankLetters = "23456789TJQKA";

std::vector<StartingHand> BuildStartingHands()
{
    std::vector<StartingHand> hands;
    auto add = [&hands](int nHigh, int nLow, bool bSuited) {
        StartingHand hand;
        hand.m_nHigh = nHigh;
        hand.m_nLow = nLow;
        hand.m_bSuited = bSuited;
        hand.m_strName = std::string{s_pszRankLetters[nHigh], s_pszRankLetters[nLow]};
        if (nHigh != nLow)
            hand.m_strName += bSuited ? 's' : 'o';
        for (int s1 = 0; s1 < kSuitCount; ++s1)
            for (int s2 = 0; s2 < kSuitCount; ++s2) {
                // Requiring s1 < s2 for a pair takes each two-card set once, giving 6; equal suits
                // give 4 and different suits 12.
                const bool bTake = nHigh == nLow ? s1 < s2 : (bSuited ? s1 == s2 : s1 != s2);
                if (bTake)
                    hand.m_combos.emplace_back(MakeCard(nHigh, s1), MakeCard(nLow, s2));
            }
        hands.push_back(std::move(hand));
    };
    for (int r = kRankAce; r >= 0; --r)
        add(r, r, false);
    for (bool bSuited : {true, false})
        for (int h = kRankAce; h >= 1; --h)
            for (int l = h - 1; l >= 0; --l)
                add(h, l, bSuited);
    return hands;
}
} // namespace

const std::vector<StartingHand>& GetStartingHands()
{
    // Built on the first call and shared from then on; initialisation of a local static is
    // thread-safe, so worker threads may call this.
    static const std::vector<StartingHand> s_hands = BuildStartingHands();
    return s_hands;
}

std::vector<double> RankingPositions(const std::vector<int>& ranking)
{
    const std::vector<StartingHand>& hands = GetStartingHands();
    std::vector<double> positions(hands.size(), 0.0);
    double dSum = 0.0;
    for (int nClass : ranking) {
        // The position is stored before the class's own share is added: the first class gets 0,
        // and after AA with 6 combinations the next gets about 0.45. The ranking should list each
        // class once, since an omitted class would keep position 0.
        positions[size_t(nClass)] = dSum;
        dSum += hands[size_t(nClass)].ComboCount() * 100.0 / 1326.0;
    }
    return positions;
}

std::vector<double> TopPercentWeights(const std::vector<int>& ranking, double dPercent)
{
    const std::vector<double> positions = RankingPositions(ranking);
    std::vector<double> weights(positions.size(), 0.0);
    // A class counts in full if it starts at or before the limit, so the selected combinations can
    // exceed dPercent.
    for (size_t n = 0; n < positions.size(); ++n)
        weights[n] = positions[n] <= dPercent ? 1.0 : 0.0;
    return weights;
}
