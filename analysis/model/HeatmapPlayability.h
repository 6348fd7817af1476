#pragma once

#include <array>

class CPlayabilities;

// The playability profile a heat-map run applies, copied from the profile store when it is chosen, so
// that worker threads never read the store while the user edits it.
struct HeatmapPlayability
{
    bool bUse = false;
    bool bPercentage = false;
    // Factor of class (r1, r2) at [r2][r1] (the profile's row and column, RangeEncoding.h classes).
    std::array<std::array<double, 13>, 13> adFactor{};

    // The playability equity of equity x (percent) for class (r1, r2): x x f / 100 for a percentage
    // profile, x + f for an offset profile, x without a profile; always limited to 0-100.
    double Apply(int r1, int r2, double dEquity) const;
    // The kind (1 percentage, 0 offset, -1 no profile in use) and factor (0 without a profile) of class
    // (r1, r2); returns the kind.
    int GetFactor(int r1, int r2, int& nKind, double& dFactor) const;
};

// Profile nProfile of the store (a profile outside the store gives factors of 0); bUse false or no store:
// no profile.
HeatmapPlayability MakeHeatmapPlayability(const CPlayabilities* pStore, int nProfile, bool bUse);
