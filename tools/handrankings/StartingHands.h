#pragma once

#include "core/cards/CardMask.h"

#include <string>
#include <vector>

// The 169 starting-hand classes in the card layer's encoding (rank 0 = deuce ... 12 = ace).
struct StartingHand
{
    std::string m_strName; // "AA", "AKs", "AKo"
    int m_nHigh = 0;       // the higher rank
    int m_nLow = 0;        // the lower rank (equal for a pair)
    bool m_bSuited = false;
    // Every combination of the class as two cards (6, 4 or 12).
    std::vector<std::pair<int, int>> m_combos;

    bool IsPair() const { return m_nHigh == m_nLow; }
    int ComboCount() const { return int(m_combos.size()); }
    // The first combination; by suit symmetry it stands for the class against suit-blind opponents.
    CardMask RepresentativeMask() const
    {
        return CardMaskOf(m_combos[0].first) | CardMaskOf(m_combos[0].second);
    }
};

// The classes in a fixed order: pairs AA to 22, then suited AKs ... 32s, then offsuit AKo ... 32o. This
// order also breaks the last ties of every ranking.
const std::vector<StartingHand>& GetStartingHands();

// Percentage of the 1326 combinations taken by the classes ranked before each class, by class index, for
// a ranking given as class indices best first.
std::vector<double> RankingPositions(const std::vector<int>& ranking);

// The classes whose position in the ranking lies from 0 to dPercent, as the program's "x%" token selects
// them: a weight of 1 for each, 0 for the others.
std::vector<double> TopPercentWeights(const std::vector<int>& ranking, double dPercent);
