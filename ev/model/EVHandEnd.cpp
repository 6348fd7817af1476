#include "ev/model/EVHandEnd.h"

#include "ev/model/ICMEquity.h"

#include <algorithm>

namespace {

constexpr double kChipEpsilon = 1e-9;

} // namespace

int EVHandEnd::CountInHand() const
{
    return int(std::count(std::begin(abInHand), std::end(abInHand), 1));
}

void EVHandEnd::TakeWholePot(double adFinal[kEVSeats]) const
{
    double dPot = dDeadPot;
    int nTaker = -1;
    for (int s = 0; s < kEVSeats; ++s) {
        adFinal[s] = adStart[s] - adIn[s];
        dPot += adIn[s];
        if (abInHand[s] && nTaker < 0)
            nTaker = s;
    }
    if (nTaker >= 0)
        adFinal[nTaker] += dPot;
}

void EVHandEnd::SharePots(const std::uint32_t anValue[kEVSeats], double adFinal[kEVSeats]) const
{
    std::vector<double> adLevels;
    for (int s = 0; s < kEVSeats; ++s) {
        adFinal[s] = adStart[s] - adIn[s];
        if (abInHand[s] && adIn[s] > kChipEpsilon)
            adLevels.push_back(adIn[s]);
    }
    std::sort(adLevels.begin(), adLevels.end());
    adLevels.erase(std::unique(adLevels.begin(), adLevels.end(),
                               [](double a, double b) { return b - a <= kChipEpsilon; }),
                   adLevels.end());
    if (adLevels.empty())
        adLevels.push_back(0.0);
    double dLow = 0.0;
    for (size_t k = 0; k < adLevels.size(); ++k) {
        const bool bLast = k + 1 == adLevels.size();
        const double dHigh = adLevels[k];
        double dLayer = k == 0 ? dDeadPot : 0.0;
        for (int s = 0; s < kEVSeats; ++s) {
            // Chips above the highest total of a seat in the hand (a folded raise) fall into the last layer.
            const double dTop = bLast ? adIn[s] : std::min(adIn[s], dHigh);
            dLayer += std::max(0.0, dTop - dLow);
        }
        std::uint32_t nBest = 0;
        int nWinners = 0;
        for (int s = 0; s < kEVSeats; ++s) {
            if (!abInHand[s] || adIn[s] < dHigh - kChipEpsilon)
                continue;
            if (nWinners == 0 || anValue[s] > nBest) {
                nBest = anValue[s];
                nWinners = 1;
            } else if (anValue[s] == nBest) {
                ++nWinners;
            }
        }
        for (int s = 0; s < kEVSeats && nWinners > 0; ++s)
            if (abInHand[s] && adIn[s] >= dHigh - kChipEpsilon && anValue[s] == nBest)
                adFinal[s] += dLayer / nWinners;
        dLow = dHigh;
    }
}

void GetPrizeEquities(const std::vector<double>& adPayouts, const EVHandEnd& end,
                      const double adFinal[kEVSeats], double adEquity[kEVSeats])
{
    std::fill(adEquity, adEquity + kEVSeats, 0.0);
    std::vector<int> anLive;
    std::vector<int> anBusted;
    for (int s = 0; s < kEVSeats; ++s) {
        if (!end.abInGame[s])
            continue;
        (adFinal[s] > kChipEpsilon ? anLive : anBusted).push_back(s);
    }
    auto payout = [&](size_t nPlace) { return nPlace < adPayouts.size() ? adPayouts[nPlace] : 0.0; };
    if (!anLive.empty() && !adPayouts.empty()) {
        std::vector<double> adStacks;
        for (int s : anLive)
            adStacks.push_back(adFinal[s]);
        const int nPayouts = int(std::min(adPayouts.size(), anLive.size()));
        for (size_t i = 0; i < anLive.size(); ++i)
            adEquity[anLive[i]] =
                CalculateICMEquity(adPayouts.data(), nPayouts, adStacks.data(), int(adStacks.size()), int(i));
    }
    // The seats that lost all their chips share the places below the live ones: the chips that order the
    // places are gone for all of them alike.
    double dShared = 0.0;
    for (size_t k = 0; k < anBusted.size(); ++k)
        dShared += payout(anLive.size() + k);
    for (int s : anBusted)
        adEquity[s] = dShared / double(anBusted.size());
}
