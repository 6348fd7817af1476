#include "ev/model/EVHandEnd.h"

#include "ev/model/ICMEquity.h"

#include <algorithm>

namespace {

constexpr double kChipEpsilon = 1e-9;

// The rake of a pot before the cap.
double UncappedRake(const EVHandEnd& end, double dPot)
{
    if (!(end.dRake > 0.0) || dPot <= kChipEpsilon)
        return 0.0;
    return dPot * end.dRake / 100.0;
}

// What the hand's pots pay together: their uncapped rake up to the cap, shared between the pots in
// proportion to their uncapped rake. Returns the factor that takes a pot's uncapped rake to what it pays.
double CappedShare(const EVHandEnd& end, double dUncapped)
{
    if (dUncapped <= 0.0)
        return 0.0;
    return std::clamp(end.dRakeCap, 0.0, dUncapped) / dUncapped;
}

// The seat in the hand that put in more than every other seat (antes per seat counted), and by how much
// (chips nobody called); -1 when there is none.
int UncalledSeat(const EVHandEnd& end, double& dUncalled)
{
    int nTop = -1;
    double dTop = 0.0;
    double dSecond = 0.0;
    for (int s = 0; s < kEVSeats; ++s) {
        const double dIn = end.adAnte[s] + end.adIn[s];
        if (dIn > dTop) {
            dSecond = dTop;
            dTop = dIn;
            nTop = s;
        } else {
            dSecond = std::max(dSecond, dIn);
        }
    }
    dUncalled = dTop - dSecond;
    if (nTop < 0 || !end.abInHand[nTop] || dUncalled <= kChipEpsilon) {
        dUncalled = 0.0;
        return -1;
    }
    return nTop;
}

} // namespace

int EVHandEnd::CountInHand() const
{
    return int(std::count(std::begin(abInHand), std::end(abInHand), 1));
}

double EVHandEnd::GetPlayedPot() const
{
    double dPot = dDeadPot;
    for (double d : adIn)
        dPot += d;
    double dUncalled = 0.0;
    UncalledSeat(*this, dUncalled);
    return dPot - dUncalled;
}

void EVHandEnd::TakeWholePot(double adFinal[kEVSeats], double adRake[kEVSeats]) const
{
    double dPot = dDeadPot;
    int nTaker = -1;
    for (int s = 0; s < kEVSeats; ++s) {
        adFinal[s] = adStart[s] - adIn[s];
        if (adRake)
            adRake[s] = 0.0;
        dPot += adIn[s];
        if (abInHand[s] && nTaker < 0)
            nTaker = s;
    }
    if (nTaker < 0)
        return;
    adFinal[nTaker] += dPot;
    if (adRake) {
        double dUncalled = 0.0;
        UncalledSeat(*this, dUncalled);
        const double dRaked = UncappedRake(*this, dPot - dUncalled);
        adRake[nTaker] = dRaked * CappedShare(*this, dRaked);
    }
}

void EVHandEnd::SharePots(const std::uint32_t anValue[kEVSeats], double adFinal[kEVSeats],
                          double adRake[kEVSeats]) const
{
    // What each seat plays for: its chips and, where antes are per seat, its ante; the rest of the
    // starting pot is no seat's.
    double adPut[kEVSeats];
    double dNobodys = dDeadPot;
    std::vector<double> adLevels;
    for (int s = 0; s < kEVSeats; ++s) {
        adFinal[s] = adStart[s] - adIn[s];
        if (adRake)
            adRake[s] = 0.0;
        adPut[s] = adAnte[s] + adIn[s];
        dNobodys -= adAnte[s];
    }
    double dUncalled = 0.0;
    if (const int nTop = UncalledSeat(*this, dUncalled); nTop >= 0) {
        adPut[nTop] -= dUncalled;
        adFinal[nTop] += dUncalled;
    }
    // A seat in the hand that put nothing in (all in by its ante) plays for the starting pot alone: it is a
    // pot of its own below the others.
    bool bNothingIn = false;
    for (int s = 0; s < kEVSeats; ++s) {
        if (abInHand[s] && adPut[s] > kChipEpsilon)
            adLevels.push_back(adPut[s]);
        bNothingIn = bNothingIn || (abInHand[s] && adPut[s] <= kChipEpsilon);
    }
    std::sort(adLevels.begin(), adLevels.end());
    adLevels.erase(std::unique(adLevels.begin(), adLevels.end(),
                               [](double a, double b) { return b - a <= kChipEpsilon; }),
                   adLevels.end());
    if (adLevels.empty() || bNothingIn)
        adLevels.insert(adLevels.begin(), 0.0);
    // Each pot's winners and their uncapped rake first: the cap holds for the hand, not for each pot.
    struct Pot
    {
        double dChips;
        std::uint32_t nBest;
        int nWinners;
        double dHigh;
    };
    std::vector<Pot> aPots;
    double dUncappedRake = 0.0;
    double dLow = 0.0;
    for (size_t k = 0; k < adLevels.size(); ++k) {
        const bool bLast = k + 1 == adLevels.size();
        const double dHigh = adLevels[k];
        Pot pot{k == 0 ? dNobodys : 0.0, 0, 0, dHigh};
        for (int s = 0; s < kEVSeats; ++s) {
            // Chips above the highest total of a seat in the hand (a folded raise) fall into the last layer.
            const double dTop = bLast ? adPut[s] : std::min(adPut[s], dHigh);
            pot.dChips += std::max(0.0, dTop - dLow);
        }
        for (int s = 0; s < kEVSeats; ++s) {
            if (!abInHand[s] || adPut[s] < dHigh - kChipEpsilon)
                continue;
            if (pot.nWinners == 0 || anValue[s] > pot.nBest) {
                pot.nBest = anValue[s];
                pot.nWinners = 1;
            } else if (anValue[s] == pot.nBest) {
                ++pot.nWinners;
            }
        }
        if (pot.nWinners > 0)
            dUncappedRake += UncappedRake(*this, pot.dChips);
        aPots.push_back(pot);
        dLow = dHigh;
    }
    const double dShare = CappedShare(*this, dUncappedRake);
    for (const Pot& pot : aPots) {
        const double dPotRake = pot.nWinners > 0 && adRake ? UncappedRake(*this, pot.dChips) * dShare : 0.0;
        for (int s = 0; s < kEVSeats && pot.nWinners > 0; ++s)
            if (abInHand[s] && adPut[s] >= pot.dHigh - kChipEpsilon && anValue[s] == pot.nBest) {
                adFinal[s] += pot.dChips / pot.nWinners;
                if (adRake)
                    adRake[s] += dPotRake / pot.nWinners;
            }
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
    // The seats that lost all their chips take the places below the live ones, the larger stack at the
    // start of the hand first; equal starting stacks share their places.
    std::stable_sort(anBusted.begin(), anBusted.end(),
                     [&](int a, int b) { return end.adStart[a] > end.adStart[b]; });
    size_t nPlace = anLive.size();
    for (size_t k = 0; k < anBusted.size();) {
        size_t nEnd = k + 1;
        while (nEnd < anBusted.size() &&
               end.adStart[anBusted[k]] - end.adStart[anBusted[nEnd]] <= kChipEpsilon)
            ++nEnd;
        double dShared = 0.0;
        for (size_t j = k; j < nEnd; ++j)
            dShared += payout(nPlace++);
        for (size_t j = k; j < nEnd; ++j)
            adEquity[anBusted[j]] = dShared / double(nEnd - k);
        k = nEnd;
    }
}
