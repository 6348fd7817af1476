#pragma once

// Malmuth-Harville prize equities written out place by place, for checking the EV calculation.

#include <cstddef>
#include <vector>

namespace icm_oracle_detail {

// nPlayer's value from place nPlace on, the players in abPlaced having taken the places before it. Marks
// and clears abPlaced in place: one set of marks for the whole recursion.
inline double ValueFrom(const std::vector<double>& adStacks, const std::vector<double>& adPayouts,
                        int nPlayer, std::vector<bool>& abPlaced, size_t nPlace)
{
    if (nPlace >= adPayouts.size())
        return 0.0;
    double dChips = 0.0;
    for (size_t i = 0; i < adStacks.size(); ++i)
        if (!abPlaced[i])
            dChips += adStacks[i];
    if (dChips <= 0.0) {
        // Only players without chips are left: the one left takes the place.
        int nLeft = 0;
        for (size_t i = 0; i < adStacks.size(); ++i)
            nLeft += abPlaced[i] ? 0 : 1;
        return nLeft == 1 && !abPlaced[size_t(nPlayer)] ? adPayouts[nPlace] : 0.0;
    }
    double dValue = 0.0;
    for (size_t i = 0; i < adStacks.size(); ++i) {
        if (abPlaced[i] || adStacks[i] <= 0.0)
            continue;
        const double dChance = adStacks[i] / dChips;
        if (int(i) == nPlayer) {
            dValue += dChance * adPayouts[nPlace];
            continue;
        }
        abPlaced[i] = true;
        dValue += dChance * ValueFrom(adStacks, adPayouts, nPlayer, abPlaced, nPlace + 1);
        abPlaced[i] = false;
    }
    return dValue;
}

} // namespace icm_oracle_detail

// The value of one player: places are handed out from the first, each to a player with chips with a
// chance proportional to his chips; players without chips take the places left when no chips are.
inline double IcmOracle(const std::vector<double>& adStacks, const std::vector<double>& adPayouts,
                        int nPlayer)
{
    std::vector<bool> abPlaced(adStacks.size(), false);
    return icm_oracle_detail::ValueFrom(adStacks, adPayouts, nPlayer, abPlaced, 0);
}
