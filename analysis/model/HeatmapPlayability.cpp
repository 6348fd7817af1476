#include "analysis/model/HeatmapPlayability.h"

#include "core/cards/RangeEncoding.h"
#include "rangetools/model/Playabilities.h"

#include <algorithm>

double HeatmapPlayability::Apply(int r1, int r2, double dEquity) const
{
    int nKind = -1;
    double dFactor = 0.0;
    GetFactor(r1, r2, nKind, dFactor);
    double dResult = dEquity;
    if (nKind == 1)
        dResult = dEquity * dFactor / 100.0;
    else if (nKind == 0)
        dResult = dEquity + dFactor;
    return std::clamp(dResult, 0.0, 100.0);
}

int HeatmapPlayability::GetFactor(int r1, int r2, int& nKind, double& dFactor) const
{
    nKind = -1;
    dFactor = 0.0;
    if (!bUse)
        return nKind;
    nKind = bPercentage ? 1 : 0;
    if (IsRankIndex(r1) && IsRankIndex(r2))
        dFactor = adFactor[static_cast<size_t>(r2)][static_cast<size_t>(r1)];
    return nKind;
}

HeatmapPlayability MakeHeatmapPlayability(const CPlayabilities* pStore, int nProfile, bool bUse)
{
    HeatmapPlayability playability;
    if (!bUse || !pStore)
        return playability;
    playability.bUse = true;
    playability.bPercentage = pStore->IsPercentage(nProfile);
    for (int nRow = 0; nRow < kRankCount; ++nRow)
        for (int nColumn = 0; nColumn < kRankCount; ++nColumn)
            playability.adFactor[static_cast<size_t>(nRow)][static_cast<size_t>(nColumn)] =
                pStore->GetFactor(nProfile, nRow, nColumn);
    return playability;
}
